#pragma once
// The tax file's XML layout, shared by the writer, the reader and
// carry-forward: the skeleton "return.xml" with its document type, the
// separators recorded in the last file read, and the one safe way to parse
// a tax file (no network, no entities, no outside document type, checked
// against the program's own document type, never the file's).

#include <libxml/tree.h>

#include <memory>
#include <string>

namespace ledger {

inline constexpr const char* kNewTaxFileName = "newtaxfile.X19";
inline constexpr const char* kTaxFileType = "X19";

// The skeleton document: XML declaration, the document type as an internal
// subset, and the root "file" whose first child is an empty "return".
const std::string& returnXmlSkeleton();

// The separators of the file read most recently, and whether its values
// need converting to the program's.
struct TaxFileSeparators {
  std::string fileDecimalSep = ".";
  std::string fileGroupSep = ",";
  bool convSep = false;
};
TaxFileSeparators& taxFileSeparators();

// Rewrites a number written with the file's separators into the program's.
std::string convertSeparators(const std::string& text, const std::string& fileDecimal,
                              const std::string& fileGroup);

struct XmlDocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

// Reads and parses a tax file and checks it against the program's document
// type. On failure: none, and `message` says why ("Failed to parse <path>"
// or "Failed to validate <path>", a line break, the reason).
XmlDocPtr createXMLDocumentFromFile(const std::string& path, std::string& message);
// The same for a document held in memory (`name` stands for the path in
// messages).
XmlDocPtr createXMLDocumentFromMemory(const std::string& bytes, const std::string& name,
                                      std::string& message);

// The largest tax file the program opens.
inline constexpr std::size_t kMaxTaxFileBytes = 64u << 20;

// Text of an attribute, "" when absent; `present` tells which.
std::string attr(const xmlNode* node, const char* name, bool* present = nullptr);
// The character data of an element (text and CDATA sections together).
std::string textOf(const xmlNode* node);
bool isElement(const xmlNode* node, const char* name);

class FieldData;
// A calculated field: one with declared sources; its value in a file is
// never the user's.
bool isCalculated(const FieldData& field);

// The folder part of a path ("." when it has none).
std::string folderOf(const std::string& path);

}  // namespace ledger
