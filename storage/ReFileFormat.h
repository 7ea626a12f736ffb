#pragma once
// The text formats of the re-filing change records, shared by the tax file
// (snapshots; the deleted copies the engine records through
// engine/model/WorkBookLink.h) and the editor (change lists).
//
// Changed-field lists ("fields4ReFile") hold "name=text" entries separated by
// "|"; the text is escaped ("%25", "%7C", "%3D") so that a "%", "|" or "="
// in it reads back the same. Deleted-copy lists ("delFormData4ReFile") hold
// "n=<snapshot XML>" entries separated by "|"; a "|" inside the XML is
// written as the character reference "&#124;", which parses to the same text.

#include <string>
#include <utility>
#include <vector>

#include "storage/TaxFileFormat.h"

namespace ledger::refile {

std::string escapeValue(const std::string& text);
std::string unescapeValue(const std::string& text);
// The entries of a changed-field list, texts unescaped, in list order.
std::vector<std::pair<std::string, std::string>> parseChangedFields(const std::string& list);
// The text a changed-field list recorded for `field` (its last entry); false
// when it has none.
bool recordedText(const std::string& list, const std::string& field, std::string& text);

// One entry of a deleted-copy list.
std::string deletionEntry(int number, const std::string& snapshotXml);
// The entries of a deleted-copy list: the copy number's text and the XML.
std::vector<std::pair<std::string, std::string>> parseDeletedCopies(const std::string& list);
// The document of a snapshot's XML (a deleted copy's, or the filing's of
// "ID" and "T1"), read through the door of outside documents: it comes from
// the tax file, and the program's own snapshot never has a document type,
// so one that has any (an entity above all) is refused with the rest of what
// the door refuses. None when refused.
XmlDocPtr readSnapshot(const std::string& xml);

}  // namespace ledger::refile
