#pragma once
// The filing document builder: walks a field template into a target
// document (the plain NETFILE or T1135 document, or a request envelope),
// evaluating its value expressions against the template variables and the
// return's forms, and hands the return lines, the statements and the T1135
// categories to their writers. The same walk, run by the review, lists the
// missing and badly sized values as review errors at their fields.
//
// Document codes: a filing method's code (codeOf) for its request, and 3
// (NETFILE) and 13 (T1135) for the plain documents.
#include <string>

#include <libxml/tree.h>

#include "efile/core/FilingMethod.h"
#include "efile/core/NetfileXml.h"

namespace ledger::netfile {

// The document slots, each holding one parsed document until the next load.
struct DocumentSlots {
  Doc fieldTemplate;               // "xml.xml", "xmlT1135.xml" or "xmlReFile.xml"
  xmlNode* rootNode1 = nullptr;    // its root element
  Doc target;                      // the plain document or the envelope
  xmlNode* rootNode2 = nullptr;    // the insertion element
};
DocumentSlots& documentSlots();

// The field template of a method, the target
// document of a code, the plain document's code of a method (3 or 13).
std::string fieldTemplateOf(FilingMethod method);
std::string targetOf(int code);
int plainCodeOf(FilingMethod method);
// The schema the plain document of a code is checked against.
std::string schemaOf(int code);

// Loads the field template of a method, checked against its document type.
bool readXML1(FilingMethod method);
// Loads the target document of a code and finds its insertion element.
bool readXML2(int code);

// Walks the field template into the target, then finishes: in review mode
// nothing more; a request file (1, 11, 51) gets its header values and is
// written to `path`; a plain document (3, 13) is checked against its schema
// from memory, never written. 0 success, -1 failure (also when the walk set
// the work book's `errorno`).
int createXML1(const std::string& path, int code);

// The value of a template expression: "$name" a template variable, "(field,
// form)" a field of copy 0 of a form of the current return, anything else
// itself; typographic quotes as "'".
std::string getNodeValue(const std::string& expression);

// The request header values of the envelope in the target slot (the request
// element's element children by position).
void setSoapValue(int position, const std::string& text);
void addSoapValue(const std::string& prefix, const std::string& name, const std::string& text);
void insertSoapValue(const std::string& prefix, const std::string& name, const std::string& text, int position);

// The request element of the envelope in the target slot (nullptr without one).
xmlNode* requestElement();

// Both builder passes of a method: the plain document, then (when that
// succeeded) the envelope, written to `requestPath` for a file method
// outside review mode. The result is the work book's `errorno`.
int buildFilingDocuments(FilingMethod method, const std::string& requestPath);

// The review's filing-field pass (both passes in review mode).
void installFilingFieldPass();

}  // namespace ledger::netfile
