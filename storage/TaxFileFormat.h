#pragma once
// The tax file's XML layout, shared by the writer, the reader and
// carry-forward: the skeleton "return.xml" with its document type, the
// separators recorded in the last file read, and the one safe way to parse
// a tax file (no network, no entities, no outside document type, checked
// against the program's own document type, never the file's).

#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/cascade/Validators.h"  // valueRefusal, which the file's checks use
#include "engine/field/Limits.h"
#include "platform/Files.h"

namespace ledger {

inline constexpr const char* kNewTaxFileName = "newtaxfile.X19";
inline constexpr const char* kTaxFileType = "X19";

// The skeleton document: XML declaration, the document type as an internal
// subset, and the root "file" whose first child is an empty "return".
const std::string& returnXmlSkeleton();

// The separators of the tax file opened most recently (the program's where it
// names none; last year's file keeps its own apart), and whether its values
// need converting to the program's.
struct TaxFileSeparators {
  std::string fileDecimalSep = ".";
  std::string fileGroupSep = ",";
  bool convSep = false;
};
TaxFileSeparators& taxFileSeparators();

// True when a file's decimal and group separators can be told apart from the
// numbers and from each other.
bool separatorsUsable(const std::string& decimal, const std::string& group);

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

// The bytes of a file the program may open: a regular file (a folder, a
// pipe or a device is refused at once, without waiting on it) no larger than
// a tax file can be. On failure `message` is whole ("Failed to open <path>",
// a line break, the reason: nothing was parsed).
bool readFileBytes(const std::string& path, std::string& bytes, std::string& message);
// The same door for another kind of file the user chose: `kind` names it in
// the messages ("It is a folder, not <kind>.", "The file is larger than
// <kind> can be.") and `maxBytes` bounds it.
struct FileKind {
  const char* name;  // "a tax file"
  std::size_t maxBytes;
};
bool readFileBytes(const std::string& path, const FileKind& kind, std::string& bytes, std::string& message);

// The first line of the message of a file that could not be opened or read,
// which was never parsed ("Failed to open <path>" and a line break).
std::string failedToOpen(const std::string& path);
// "You do not have permission to read <name>."
std::string noPermissionToRead(const std::string& path);
// Why `bytes` could not be parsed, said to the filer: a file cut short (its
// markup begun, the tax file's end tag missing) as a damaged or incomplete
// file, else `why`, the parser's reason.
std::string parseFailureOf(std::string_view bytes, std::string why);

// Looks over a document's markup before any parser builds it, so that no
// file can make the parser slow or large: the number of elements, the
// attributes of one element and the length of names are bounded, and a
// document type that declares entities or refers to an outside one is
// refused. The look reads what the parser will read: a document in any
// encoding but UTF-8 (by its byte-order mark, its first bytes or its XML
// declaration) is refused before anything else, and comments, processing
// instructions, sections, strings and the declarations of the document
// type are told apart as XML tells them; markup the look cannot be sure the
// parser reads the same way (a "<" in a value, a "--" in a comment, an end
// tag with more than a name) is refused; the parser refuses it too.
// Gives "" when the document may be parsed, else the reason;
// `parseFailure` tells whether the reason is one of form (the file is not
// XML the program reads) rather than of layout.
struct Markup {
  // Where the file's own document type declaration lies, or where the
  // program's goes (before the root element) when the file has none.
  std::size_t doctypeBegin = 0;
  std::size_t doctypeEnd = 0;
  std::size_t doctypeLineBreaks = 0;
  std::string rootName;  // the first element's name
};
std::string precheckMarkup(std::string_view bytes, Markup& markup, bool& parseFailure);

// What the look refuses a document for, by kind: not XML, an encoding other
// than UTF-8, a document type that declares or uses entities or refers to
// an outside one, or a layout beyond the limits.
enum class LookRefusal { None, NotXml, Encoding, DocumentType, Layout };
inline constexpr const char* kOutsideDocumentType = "The file refers to an outside document type.";
inline constexpr const char* kDeclaresEntities = "The file declares entities.";
inline constexpr const char* kUsesEntities = "The file uses entities.";
std::string precheckMarkup(std::string_view bytes, Markup& markup, LookRefusal& kind);

// The document type declaration that begins at `begin` ("<!DOCTYPE"), read
// as XML reads it: `end` is the index past it, or the kind and reason it is
// refused for (not closed, an outside document type, entities, markup a
// document type never holds). The look and the quick read of a document
// ask it alike.
struct DoctypeLook {
  std::size_t end = std::string_view::npos;
  LookRefusal refusal = LookRefusal::None;
  std::string reason;
};
DoctypeLook lookAtDoctype(std::string_view bytes, std::size_t begin);

// The one door of every XML document read from outside the program other
// than a tax file or last year's file (which take the reader above): a
// snapshot a tax file carries, an agency answer, a downloaded file. The same
// look as a tax file's comes first (no entity declared, no outside document
// type, at most kMaxAttributesPerElement attributes an element, names and
// elements bounded), so nothing reaches the parser that could make it slow
// or large; the parser then never uses the network nor replaces an entity,
// and a document that refers to an entity anyway is refused. `encoding`
// nullptr reads the encoding the document gives; `dropBlanks` drops text
// of white space alone. Refused: no document, the kind and the reason (a
// sentence).
struct OutsideXml {
  enum class Refusal { None, NotXml, DocumentType, Layout };
  XmlDocPtr doc;
  Refusal refusal = Refusal::None;
  std::string reason;
};
OutsideXml readOutsideXml(std::string_view bytes, const char* encoding, bool dropBlanks);

// One node of a document as the streaming reader meets it.
class MarkupVisitor {
 public:
  virtual ~MarkupVisitor() = default;
  // The attributes of the element being started: the value of the one
  // named, none when absent. A value stays good until `start` returns, so a
  // visitor keeping one copies it.
  class Attribute {
   public:
    virtual std::optional<std::string_view> operator()(std::string_view name) const = 0;

   protected:
    ~Attribute() = default;
  };
  // Each gives "" to go on, or the reason the file is refused.
  virtual std::string start(int depth, std::string_view name, const Attribute& attribute,
                            bool empty) = 0;
  virtual std::string text(int depth, std::string_view content) = 0;
  virtual std::string end(int depth, std::string_view name) = 0;
  // A field read whole, as the quick read reads one written the writer's
  // way: its start (`tag`, `attribute`, `empty`), its text (when any) and
  // its end at once, its name and type besides as `attribute` gives them.
  // By default given to `start`, `text` and `end` in turn.
  struct WholeField {
    std::string_view tag;
    const Attribute& attribute;
    std::string_view name, type, text;
    bool empty;
  };
  virtual std::string field(int depth, const WholeField& f);
};

// Reads a tax file held in memory node by node, checked as it goes against
// the program's document type, never the file's (whose declaration is put
// aside unread): memory stays near the size of what the visitor keeps.
// False with `message` whole ("Failed to parse <name>" or "Failed to
// validate <name>", a line break, the reason). `fresh` gives the visitor,
// new for each read: a file in the writer's plain markup is looked over and
// read in one pass by `readPlainMarkup`, any other (and any the visitor
// refuses there) is looked over (`precheckMarkup`) and read again by
// libxml2 from the start, which says why a file is refused. `plainFirst`
// false reads with libxml2 alone.
bool streamTaxFile(const std::string& bytes, const std::string& name,
                   const std::function<MarkupVisitor&()>& fresh, std::string& message, bool plainFirst = true);

// Reads a document that passed `precheckMarkup` (its markup in `markup`)
// when it is in the plain markup the writer gives: UTF-8, names of ASCII
// letters, no processing instruction past the XML declaration, nothing but
// the predefined and character references, and the layout of the program's
// document type. Gives the visitor what libxml2's streaming read gives
// (text maybe cut elsewhere, blanks included) and true when the whole
// document was read so; false, what the visitor was given to be thrown
// away, when the document holds anything else or the visitor refused: it
// then takes only documents libxml2 takes, with the same content.
bool readPlainMarkup(std::string_view bytes, const Markup& markup, MarkupVisitor& visitor);
// The same for any document, its document type found as `precheckMarkup`
// finds it: true only for a document that check passes (with the root
// "file"), so that a file in the plain markup is looked over and read in
// one pass.
bool readPlainMarkup(std::string_view bytes, MarkupVisitor& visitor);


// What libxml2 found wrong with a document, in the program's words, by its
// error's code (its own words, "Excessive depth in document: 256 use
// XML_PARSE_HUGE option", mean nothing to a filer), with the line where
// that helps find the place. Every document read from outside is read
// through the sinks that ask this.
std::string xmlErrorWords(const xmlError& err);

// A name read from a file, cut to a length a message can show.
std::string readableName(std::string_view name);

// Text of an attribute, "" when absent; `present` tells which.
std::string attr(const xmlNode* node, const char* name, bool* present = nullptr);
// The character data of an element (text and CDATA sections together).
std::string textOf(const xmlNode* node);
bool isElement(const xmlNode* node, const char* name);

// Why a field of `fieldType` kept off the pages (the program's own state,
// never typed, so no rule of an entry applies) cannot hold `text` as the
// file carries it, with the program's separators; "" when it can. Such a
// field is bounded in size, and an amount, number or percentage holds a
// number as the program writes one. The writer asks it of what it writes
// and the reader of what it reads, so that the two agree.
std::string heldValueRefusal(std::string_view text, int fieldType);

// Why a couple's file cannot hold these provinces of residence of the
// principal's and the spouse's returns; "" when it can (the same province,
// or one of them not given). A couple's two returns are worked out for one
// province, as form ID keeps it, and the writer and the reader ask this
// alike.
std::string coupleProvincesRefusal(std::string_view principal, std::string_view spouse);

class FieldData;
// A calculated field: one with declared sources; its value in a file is
// never the user's.
bool isCalculated(const FieldData& field);

}  // namespace ledger
