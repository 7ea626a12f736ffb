#pragma once
// The downloaded tax-data (".TD9") and notice-of-assessment (".NA9") files as
// the program reads them: parsed with no network and no document type within
// the size of an agency answer (a file that declares entities is refused),
// checked against the SIN of form "ID" by its hash, and turned into a page by
// a style sheet that may read or write no file and reach no network.
//
// The SIN's hash is worked out by the caller (the services library) and
// handed in, 64 upper-case hexadecimal digits.

#include <functional>
#include <optional>
#include <string>

#include "efile/core/NetfileXml.h"

struct _xsltTransformContext;

namespace ledger::taxdata {

// The SIN of form "ID" of the current return, its nine digits.
std::string sinOfId();
// The open panel for one downloaded file of `fileType` ("TD9", "NA9") in the
// folder of the last file chosen, which the choice then names; none when
// form "ID" has no SIN ("Please first enter SIN on form ID.", no panel) or
// the panel was cancelled.
std::optional<std::string> chooseDownloadedFile(const std::string& fileType);

// The file parsed, or none after the message that says why: the file could
// not be read (missing, a folder, not a regular file such as a FIFO, not
// readable, larger than a file from the agency can be: the words of
// File > Open), it is empty, it stops before its end, it is no XML ("Failed
// to parse <path>" and the parser's reason), it declares entities or names an
// outside document type, or its layout is none of the agency's (a part after the
// envelope's body among them).
netfile::Doc readDownloadedFile(const std::string& path);
// The file parsed and checked against the taxpayer: its SIN hash compared
// exactly with `sinDigest`; none after "Failed to parse %s\n" or after
// `refusal` (the file is another taxpayer's).
netfile::Doc readTaxpayersFile(const std::string& path, const std::string& sinDigest, const char* refusal);
// The text where the agency puts the hash of the taxpayer's SIN; "" when the
// document has no such place.
std::string hashedSin(xmlDoc* doc);
// The notice node of a notice of assessment: the first "T1Notice" among the
// notice element's second to fourth children, else the fourth; nullptr when
// the document has no such place.
xmlNode* noticeNode(xmlDoc* doc);
// The document through the style sheet, as the style sheet writes it out;
// none when either cannot be used. `prepare`, when given, readies the
// transform's context before it runs (the functions a style sheet calls).
std::optional<std::string> transformed(xmlDoc* doc, const std::string& styleSheetPath,
                                       const std::function<void(_xsltTransformContext*)>& prepare = {});

// The page of a notice of assessment of the current return: the file's SIN
// hash compared exactly with `sinDigest`, then the names of form "ID" and the
// masked SIN ("XXX XXX " and the SIN's last three digits) written in, then
// the style sheet "enoa/xnoa-html-transform.xsl". None after its message;
// nothing of the return is touched.
std::optional<std::string> noticePage(const std::string& path, const std::string& sinDigest);

}  // namespace ledger::taxdata
