#pragma once
// The small XML layer of the filing documents: owned documents, reading a
// template (checked against its document type or plain), elements named by
// a prefix the target document declares, text content escaped once by the
// XML library, and the texts the writers share (zero values, typographic
// quotes, lengths as filed).
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <libxml/tree.h>

namespace ledger::netfile {

struct DocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

// The program's help folder, "HelpFiles/" of the resource folder, with its "/".
std::string helpDir();

// Reads a template file. `validate`: checked against the document type it
// names ("Failed to validate %s" when it is not valid). A file that cannot be
// parsed shows "Failed to parse %s\n", a parser that cannot be made "Failed
// to allocate parser context\n"; nothing is returned then. Blank text nodes
// are dropped, parser messages suppressed, the network never used.
Doc readTemplate(const std::string& path, bool validate);
// Parses a document held in memory the way a saved file is read; `name` is
// what the failure message calls it.
Doc readText(const std::string& text, const std::string& name);

// An answer of the agency or a file downloaded from it, read through the
// door of every outside document (`readOutsideXml`, storage/TaxFileFormat.h)
// as `encoding` (nullptr: as the document says), blank text dropped. The
// agency never declares entities: a document that declares any, or refers to
// one, is refused whole (`declaresEntities` set), so no node of what is
// returned ever leads into a document type. Any other refusal of the door
// (an element with more attributes than the agency's documents carry, a name
// too long, an encoding other than UTF-8) leaves `refusal` saying why, as a
// phrase to go on a sentence ("an element of the file has more than 16
// attributes").
Doc readAgencyXml(std::string_view bytes, const char* encoding, bool& declaresEntities, std::string& refusal);

// The whole document with its declaration, UTF-8; "(null)" for none.
std::string xmlDocToString(const xmlDoc* doc);

// The agency namespace of a prefix: "comm", "netfile", "sfd", "t1" and "tp"
// at "/xmlns/<prefix>/2019/1-0-0", "sdt" at "/xmlns/sdt/2-0-0", under the
// namespace host of the settings; "" (no namespace) for any other prefix.
std::string getNS(const std::string& prefix);
// The namespace host the documents, envelopes and schemas share (setting
// "NetfileNamespaceHost").
std::string namespaceHost();

// A new element `prefix:name`, not yet placed: the prefix is taken from the
// declarations in scope at `scope`, else declared on the element itself; a
// prefix without a namespace gives an element of no namespace.
xmlNode* newElement(xmlDoc* doc, xmlNode* scope, const std::string& prefix, const std::string& name);
// Appends `text` as content (escaped once when written).
void addText(xmlNode* element, const std::string& text);
// Appends a new child holding `text`.
xmlNode* addChild(xmlDoc* doc, xmlNode* scope, xmlNode* parent, const std::string& prefix,
                  const std::string& name, const std::string& text);
// The text of an element that holds no element (its text and sections
// together, comments passed over); none when it holds one. A code, a token
// or an amount is such a text: all the text below an element would take in
// what an element nested inside it says.
std::optional<std::string> leafText(const xmlNode* element);
// The element has a child of any kind.
bool hasContent(const xmlNode* element);
// An attribute's text; nothing when it is absent.
bool attribute(const xmlNode* node, const char* name, std::string& out);
std::string attribute(const xmlNode* node, const char* name);
// The n-th element child (text nodes skipped), nullptr when there is none.
xmlNode* elementChild(xmlNode* node, int n);
// A SOAP envelope's parts, read past comments, processing instructions and
// blank text between them: those are XML like any other, and no part. An
// optional header comes first (its name in any letter case), then the body.
struct EnvelopeParts {
  xmlNode* header = nullptr;
  // The part after the header, or the first; nullptr when there is none.
  xmlNode* body = nullptr;
  // The first node that is none of those passed over and no element (text
  // where a part should stand). The parts are read past it all the same,
  // for a reader that takes the body of a file whatever else it holds.
  xmlNode* stray = nullptr;
  // A part follows the body: a second body could say the opposite of the first.
  bool more = false;
};
EnvelopeParts envelopeParts(xmlNode* envelope);
// The element's local name and its namespace prefix ("" when none).
std::string localName(const xmlNode* node);
std::string prefixOf(const xmlNode* node);

std::string trim(const std::string& s);
// A code the agency gives (a confirmation number, a sign-in token): 1 to
// `maxLength` ASCII letters and digits and the `marks` given, nothing else,
// so a code of invisible characters (no-break or zero-width spaces, a
// byte-order mark, line separators) is no code.
bool agencyCode(std::string_view text, std::string_view marks, std::size_t maxLength);
// “ ” ‘ ’ as "'".
std::string replaceQuotation(const std::string& text);
// Empty, "0", "-0", "0.00" or "-0.00", the last two also with the file's
// decimal separator: a value that files nothing.
bool isZeroValue(const std::string& value);
// The length of a value as filed, in UTF-16 code units of its characters
// ("&" is one character).
std::size_t filedLength(const std::string& utf8);

}  // namespace ledger::netfile
