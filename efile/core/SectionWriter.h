#pragma once
// The section writer: one statement copy (or T1135 copy) written from its
// section template into the filing document: the template's elements with
// values from the copy's accessors and fields, its coded lines as
// "comm:ReturnLine" pairs and, for the farm statements, its commodity sales
// and purchases as "sfd:Commodity" entries.
#include <string>

#include <libxml/tree.h>

namespace ledger {
class FormData;
class FilingLines;
}

namespace ledger::netfile {

// The "sfd:Commodity" elements met since the statement writer last set it
// to 0: the first lists the sales, every later one the purchases.
int& commodityType();

// Writes the section of `copy` from template root `root` under `parent`;
// `scope` is where the target's prefixes are declared.
void createXMLSFD2(const xmlNode* root, xmlNode* parent, xmlNode* scope, FormData& copy);

// The text of a value expression for a copy: "$name" or "$name,n" its
// accessor, "(field)" its field, "(field,form)" a field of copy 0 of that
// form, anything else itself; typographic quotes as "'".
std::string getNodeValueSFD(const std::string& expression, FormData& copy);

// One coded line of the copy into a "comm:ReturnLine" element, or nothing.
void createXMLFieldSFD(xmlNode* element, xmlNode* scope, FormData& copy, int row);
// One commodity entry (table 1 sales, 2 purchases) into an "sfd:Commodity"
// element, or nothing.
void createCommodity(xmlNode* element, xmlNode* scope, FormData& copy, int entry, int table);

}  // namespace ledger::netfile
