#include "storage/TaxFileFormat.h"

#include "platform/Files.h"

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <fcntl.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdarg>
#include <cstring>
#include <deque>
#include <utility>

#include "engine/cascade/Validators.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/Limits.h"
#include "engine/field/SrcFields.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "platform/Platform.h"

namespace ledger {

const std::string& returnXmlSkeleton() {
  // Every attribute is optional for the parser; the reader decides what an
  // absent one means. "form" serves both as a form type and as the holder
  // of a copy's child copies (name "child").
  static const std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE file [\n"
      "<!ELEMENT file (return+)>\n"
      "<!ATTLIST file decimalSep CDATA #IMPLIED groupSep CDATA #IMPLIED>\n"
      "<!ELEMENT return (netfileResults?, interviewFlag?, interviewPage?, form*)>\n"
      "<!ELEMENT netfileResults (NetfileXML?, ReFileXML?, NetfileReceiptUnknown?, ReFileReceiptUnknown?,\n"
      "  T1135ReceiptUnknown?)>\n"
      "<!ELEMENT NetfileXML (#PCDATA)>\n"
      "<!ELEMENT ReFileXML (#PCDATA)>\n"
      "<!ELEMENT NetfileReceiptUnknown (#PCDATA)>\n"
      "<!ELEMENT ReFileReceiptUnknown (#PCDATA)>\n"
      "<!ELEMENT T1135ReceiptUnknown (#PCDATA)>\n"
      "<!ELEMENT interviewFlag (flag*)>\n"
      "<!ELEMENT flag EMPTY>\n"
      "<!ATTLIST flag name CDATA #REQUIRED set CDATA #IMPLIED disabled CDATA #IMPLIED>\n"
      "<!ELEMENT interviewPage (page*)>\n"
      "<!ELEMENT page EMPTY>\n"
      "<!ATTLIST page name CDATA #REQUIRED showed CDATA #IMPLIED>\n"
      "<!ELEMENT form (formData*)>\n"
      "<!ATTLIST form name CDATA #REQUIRED delFormData4ReFile CDATA #IMPLIED\n"
      "  spouse_delFormData4ReFile CDATA #IMPLIED inUse CDATA #IMPLIED>\n"
      "<!ELEMENT formData (field*, form?)>\n"
      "<!ATTLIST formData index CDATA #IMPLIED spouseForm CDATA #IMPLIED\n"
      "  add4ReFile CDATA #IMPLIED spouse_add4ReFile CDATA #IMPLIED\n"
      "  fields4ReFile CDATA #IMPLIED spouse_fields4ReFile CDATA #IMPLIED>\n"
      "<!ELEMENT field (#PCDATA)>\n"
      "<!ATTLIST field name CDATA #REQUIRED type CDATA #IMPLIED>\n"
      "]>\n"
      "<file><return/></file>\n";
  return text;
}

TaxFileSeparators& taxFileSeparators() {
  static TaxFileSeparators s;
  return s;
}

std::string convertSeparators(const std::string& text, const std::string& fileDecimal,
                              const std::string& fileGroup) {
  // One pass, so that no separator is converted twice whatever the two are.
  // A blank that groups digits groups only digits: one beside a sign or at
  // an end ("62,5 %", "1 200,50 $") is a blank, never a separator.
  const Engine& e = engine();
  const bool blankGroups = fileGroup == " " || fileGroup == "\xC2\xA0" || fileGroup == "\xE2\x80\xAF";
  const auto digitAt = [&](std::size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (!fileGroup.empty() && text.compare(i, fileGroup.size(), fileGroup) == 0) {
      const bool betweenDigits = i > 0 && digitAt(i - 1) && digitAt(i + fileGroup.size());
      out += blankGroups && !betweenDigits ? ' ' : e.groupSep;
      i += fileGroup.size();
    } else if (!fileDecimal.empty() && text.compare(i, fileDecimal.size(), fileDecimal) == 0) {
      out += e.decimalSep;
      i += fileDecimal.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

bool separatorsUsable(const std::string& decimal, const std::string& group) {
  // Each one character (one UTF-8 sequence), neither a digit nor a sign.
  auto usable = [](const std::string& s) {
    if (s.empty() || s.size() > 4) return false;
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (len != s.size()) return false;
    return !(len == 1 && (std::isdigit(lead) || lead == '-' || lead == '+'));
  };
  return usable(decimal) && usable(group) && decimal != group;
}

namespace {

// The text with every character that starts a new line in a message shown
// as a blank: the control characters (C0, DEL and C1, U+0085 among them) and
// the line and paragraph separators U+2028 and U+2029, which a message box
// breaks at as it does at a line end. Each is one blank, so the text keeps
// its count of characters.
std::string inOneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0; };
    if (c < 0x20 || c == 0x7f) {
      line += ' ';
    } else if (c == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
      line += ' ';
      i += 1;
    } else if (c == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
      line += ' ';
      i += 2;
    } else {
      line += static_cast<char>(c);
    }
  }
  return line;
}

constexpr const char* kNotLayout = "The file does not have the layout of a tax file";

// Collects the first message libxml2 reports instead of printing it.
struct ErrorSink {
  std::string first;
  static void structured(void* self, const xmlError* err) {
    auto* sink = static_cast<ErrorSink*>(self);
    if (!sink->first.empty() || !err) return;
    sink->first = xmlErrorWords(*err);
  }
  static void validity(void* self, const char*, ...) {
    auto* sink = static_cast<ErrorSink*>(self);
    if (sink->first.empty()) sink->first = std::string(kNotLayout) + ".";
  }
};

// Routes libxml2's messages of this thread to a sink while it lives.
class ScopedErrors {
 public:
  explicit ScopedErrors(ErrorSink& sink)
      : previous_(xmlStructuredError), previousContext_(xmlStructuredErrorContext) {
    xmlSetStructuredErrorFunc(&sink, reinterpret_cast<xmlStructuredErrorFunc>(&ErrorSink::structured));
  }
  ~ScopedErrors() { xmlSetStructuredErrorFunc(previousContext_, previous_); }
  ScopedErrors(const ScopedErrors&) = delete;
  ScopedErrors& operator=(const ScopedErrors&) = delete;

 private:
  xmlStructuredErrorFunc previous_;
  void* previousContext_;
};

// While a tax file is parsed nothing outside it is ever loaded, whatever
// it refers to (the options already say so; this holds even where an
// option would not).
xmlParserInputPtr refuseOutsideInput(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

class ScopedNoOutsideInput {
 public:
  ScopedNoOutsideInput() : previous_(xmlGetExternalEntityLoader()) {
    xmlSetExternalEntityLoader(&refuseOutsideInput);
  }
  ~ScopedNoOutsideInput() { xmlSetExternalEntityLoader(previous_); }
  ScopedNoOutsideInput(const ScopedNoOutsideInput&) = delete;
  ScopedNoOutsideInput& operator=(const ScopedNoOutsideInput&) = delete;

 private:
  xmlExternalEntityLoader previous_;
};

// Tax files never use entities or an outside document type; a file that
// declares them is refused before anything reads its content.
std::string entityTrick(const xmlDoc* doc) {
  if (doc->extSubset) return kOutsideDocumentType;
  if (const xmlDtd* dtd = doc->intSubset) {
    if (dtd->ExternalID || dtd->SystemID) return kOutsideDocumentType;
    if (dtd->entities || dtd->pentities) return kDeclaresEntities;
  }
  return {};
}

bool holdsEntityReference(const xmlNode* node) {
  for (const xmlNode* n = node; n; n = n->next) {
    if (n->type == XML_ENTITY_REF_NODE || n->type == XML_ENTITY_NODE) return true;
    if (n->type == XML_ELEMENT_NODE) {
      for (const xmlAttr* a = n->properties; a; a = a->next)
        if (holdsEntityReference(a->children)) return true;
      if (holdsEntityReference(n->children)) return true;
    }
  }
  return false;
}

// The program's own document type, parsed once from the skeleton.
const xmlDtd* programDtd() {
  static XmlDocPtr skeleton = [] {
    const std::string& s = returnXmlSkeleton();
    return XmlDocPtr(xmlReadMemory(s.data(), static_cast<int>(s.size()), nullptr, "UTF-8",
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  }();
  return skeleton ? skeleton->intSubset : nullptr;
}

}  // namespace

XmlDocPtr createXMLDocumentFromMemory(const std::string& bytes, const std::string& name,
                                      std::string& message) {
  const std::string parseFailed = "Failed to parse " + nameShown(name) + "\n";
  const std::string invalid = "Failed to validate " + nameShown(name) + "\n";
  if (bytes.size() > kMaxTaxFileBytes) {
    message = parseFailed + "The file is larger than a tax file can be.";
    return nullptr;
  }
  // Through the door of every document from outside: the same look, the
  // same parse and the same refusal of entities; then the tax file's own
  // checks.
  OutsideXml read = readOutsideXml(bytes, nullptr, false);
  if (!read.doc) {
    message = read.refusal == OutsideXml::Refusal::NotXml ? parseFailed + parseFailureOf(bytes, read.reason)
                                                          : invalid + read.reason;
    return nullptr;
  }
  XmlDocPtr doc = std::move(read.doc);
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!isElement(root, "file")) {
    message = invalid + "The file is not a tax file: its root element is \"" +
              std::string(reinterpret_cast<const char*>(root->name)) + "\", not \"file\".";
    return nullptr;
  }
  const xmlDtd* dtd = programDtd();
  xmlValidCtxtPtr vctxt = xmlNewValidCtxt();
  if (!dtd || !vctxt) {
    if (vctxt) xmlFreeValidCtxt(vctxt);
    message = "Failed to allocate parser context\n";
    return nullptr;
  }
  ErrorSink vsink;
  vctxt->userData = &vsink;
  vctxt->error = &ErrorSink::validity;
  vctxt->warning = nullptr;
  int valid;
  {
    ScopedErrors route(vsink);
    ScopedNoOutsideInput closed;
    valid = xmlValidateDtd(vctxt, doc.get(), const_cast<xmlDtd*>(dtd));
  }
  xmlFreeValidCtxt(vctxt);
  if (!valid) {
    message = invalid + (vsink.first.empty() ? "The file does not have the layout of a tax file."
                                             : vsink.first);
    return nullptr;
  }
  return doc;
}

std::string failedToOpen(const std::string& path) { return "Failed to open " + nameShown(path) + "\n"; }

std::string noPermissionToRead(const std::string& path) {
  return "You do not have permission to read " + nameShown(lastPartOf(path)) + ".";
}

std::string parseFailureOf(std::string_view bytes, std::string why) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t begin = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (begin < bytes.size() && blank(bytes[begin])) ++begin;
  std::size_t end = bytes.size();
  while (end > begin && blank(bytes[end - 1])) --end;
  const std::string_view kept = bytes.substr(begin, end - begin);
  if (kept.empty() || kept.front() != '<' || kept.ends_with("</file>")) return why;
  return "The file is damaged or incomplete: it stops before the end of the return (it may have been cut short "
         "while it was copied, downloaded or saved). Open a whole copy of it, a backup for example.";
}

namespace {

// Why a file could not be read, in words a person can act on: no file of
// the name, or a link to a file that is not there, said as such.
std::string unreadable(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? "There is no file of that name."
           : errno == EACCES                   ? noPermissionToRead(path)
                                               : "The file cannot be read.";
  std::string file;
  if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0 && errno == ENOENT && fileBehindLinks(path, file))
    return nameShown(lastPartOf(path)) + " is a link to " + nameShown(lastPartOf(file)) + ", which does not exist.";
  return "The file cannot be read.";
}

}  // namespace

bool readFileBytes(const std::string& path, std::string& bytes, std::string& message) {
  return readFileBytes(path, FileKind{"a tax file", kMaxTaxFileBytes}, bytes, message);
}

bool readFileBytes(const std::string& path, const FileKind& kind, std::string& bytes, std::string& message) {
  // Nothing was parsed: the file could not be opened or read.
  const std::string failed = failedToOpen(path);
  switch (readRegularFile(path, kind.maxBytes, bytes)) {
    case FileRefusal::None:
      return true;
    case FileRefusal::NoPermission:
      message = failed + noPermissionToRead(path);
      break;
    case FileRefusal::Folder:
      message = failed + "It is a folder, not " + kind.name + ".";
      break;
    case FileRefusal::NotRegular:
      message = failed + "It is not a regular file.";
      break;
    case FileRefusal::TooLarge:
      message = failed + "The file is larger than " + kind.name + " can be.";
      break;
    case FileRefusal::Unreadable:
      message = failed + unreadable(path);
      break;
  }
  return false;
}

XmlDocPtr createXMLDocumentFromFile(const std::string& path, std::string& message) {
  std::string bytes;
  if (!readFileBytes(path, bytes, message)) return nullptr;
  return createXMLDocumentFromMemory(bytes, path, message);
}

OutsideXml readOutsideXml(std::string_view bytes, const char* encoding, bool dropBlanks) {
  OutsideXml read;
  auto refuse = [&read](OutsideXml::Refusal kind, std::string why) {
    read.doc.reset();
    read.refusal = kind;
    read.reason = std::move(why);
    return std::move(read);
  };
  if (bytes.size() > kMaxTaxFileBytes) return refuse(OutsideXml::Refusal::Layout, "The file is larger than a tax file can be.");
  // The look first, so that no document makes the parser slow or large.
  Markup markup;
  LookRefusal kind = LookRefusal::None;
  if (std::string why = precheckMarkup(bytes, markup, kind); !why.empty()) {
    return refuse(kind == LookRefusal::NotXml        ? OutsideXml::Refusal::NotXml
                  : kind == LookRefusal::DocumentType ? OutsideXml::Refusal::DocumentType
                                                      : OutsideXml::Refusal::Layout,
                  std::move(why));
  }
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) return refuse(OutsideXml::Refusal::NotXml, "Failed to allocate parser context");
  ErrorSink sink;
  {
    ScopedErrors route(sink);
    ScopedNoOutsideInput closed;
    // No network, no outside document type, entities kept as references.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | (dropBlanks ? XML_PARSE_NOBLANKS : 0);
    read.doc.reset(xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()), nullptr, encoding, options));
  }
  xmlFreeParserCtxt(ctxt);
  if (!read.doc || !xmlDocGetRootElement(read.doc.get()))
    return refuse(OutsideXml::Refusal::NotXml, sink.first.empty() ? "The file is not an XML document." : sink.first);
  if (std::string trick = entityTrick(read.doc.get()); !trick.empty())
    return refuse(OutsideXml::Refusal::DocumentType, std::move(trick));
  if (holdsEntityReference(xmlDocGetRootElement(read.doc.get())))
    return refuse(OutsideXml::Refusal::DocumentType, kUsesEntities);
  return read;
}

namespace {

// An optional minus, digits with the group separator between them, and
// optionally the decimal separator with more digits; at least one digit.
bool writtenNumber(std::string_view text, char decimal, char group, std::string_view marks) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  bool digits = false, fraction = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == decimal && !fraction) {
      fraction = true;
    } else if (c == group && !fraction && digits) {
      continue;
    } else if (marks.find(c) == std::string_view::npos) {
      return false;
    }
  }
  return digits;
}

}  // namespace

std::string heldValueRefusal(std::string_view text, int fieldType) {
  if (!textFits(text)) return "It is longer than " + std::to_string(kMaxTextLength) + " characters.";
  if (text.empty()) return {};
  const Engine& e = engine();
  // The marks the store takes off an amount of the type.
  const std::string_view marks = fieldType == kMoney ? "$" : fieldType == kPercent ? "%" : "";
  const bool amount = fieldType == kMoney || fieldType == kNumber || fieldType == kPercent;
  if (amount && !writtenNumber(text, e.decimalSep, e.groupSep, marks))
    return "It is not a number.";
  return {};
}

std::string coupleProvincesRefusal(std::string_view principal, std::string_view spouse) {
  if (principal.empty() || spouse.empty() || principal == spouse) return {};
  return "The principal's return gives " + readableName(principal) +
         " as the province of residence on December 31 and the spouse's return gives " + readableName(spouse) +
         ": a couple's two returns are worked out for one province.";
}

std::string xmlErrorWords(const xmlError& err) {
  const std::string at = err.line > 0 ? " at line " + std::to_string(err.line) : std::string();
  const std::string_view detail = err.str1 ? err.str1 : "";
  const std::string notUtf8 = "The file is not UTF-8 text, as a tax file is: it holds bytes that are no character" + at + ".";
  if (err.domain == XML_FROM_VALID || err.domain == XML_FROM_DTD) {
    const auto named = [](const char* name) { return "\"" + readableName(name ? name : "") + "\""; };
    std::string what;
    switch (err.code) {
      case XML_DTD_UNKNOWN_ELEM:
        what = ": it holds an element " + named(err.str1) + ", which a tax file does not hold";
        break;
      case XML_DTD_CONTENT_MODEL:
      case XML_DTD_NOT_EMPTY:
      case XML_DTD_NOT_PCDATA:
        what = ": its element " + named(err.str1) + " holds what it does not hold in a tax file";
        break;
      case XML_DTD_MISSING_ATTRIBUTE:
        what = ": its element " + named(err.str1) + " lacks its attribute " + named(err.str2);
        break;
      case XML_DTD_UNKNOWN_ATTRIBUTE:
        what = ": its element " + named(err.str2) + " holds an attribute " + named(err.str1) +
               ", which it does not hold in a tax file";
        break;
      default:
        break;
    }
    return kNotLayout + at + what + ".";
  }
  switch (err.code) {
    case XML_ERR_INTERNAL_ERROR:
      // libxml2 tells its two limits apart by what it adds.
      if (detail == "Huge input lookup")
        return "The file is too large to be read: it holds a part larger than any a tax file holds.";
      if (!err.str1 && err.int1 > 0)
        return "The file is too deeply nested: it holds elements more than " + std::to_string(err.int1) +
               " levels one inside another, where a tax file's go a few levels deep.";
      break;
    case XML_ERR_NO_MEMORY:
      return "The file is too large to be read: it holds a text longer than any a tax file holds.";
    case XML_ERR_INVALID_CHAR:
      // A byte that starts no UTF-8 character: libxml2 gives the bytes.
      if (detail.starts_with("Bytes:")) return notUtf8;
      [[fallthrough]];
    case XML_ERR_INVALID_HEX_CHARREF:
    case XML_ERR_INVALID_DEC_CHARREF:
    case XML_ERR_INVALID_CHARREF:
      return "The file holds a character a tax file cannot hold, a control character or a reference to one" + at +
             ".";
    case XML_ERR_INVALID_ENCODING:
    case XML_ERR_UNSUPPORTED_ENCODING:
      return notUtf8;
    case XML_ERR_ATTRIBUTE_NOT_FINISHED:
      return "The file holds a value longer than any a tax file holds, or one whose quotes do not close" + at + ".";
    case XML_ERR_COMMENT_NOT_FINISHED:
      return "The file holds a comment longer than any a tax file holds, or one that does not end" + at + ".";
    case XML_ERR_NAME_TOO_LONG:
      return "The file holds a name longer than any a tax file holds" + at + ".";
    case XML_ERR_DOCUMENT_EMPTY:
      return "The file is not an XML document.";
    default:
      break;
  }
  return "The file is not an XML document as a tax file is: its markup is broken" + at + ".";
}

std::string readableName(std::string_view text) {
  // A line break a file holds would make the message (or a list of notes)
  // show lines the program never wrote. The text is cut first, so that a
  // name of a megabyte costs what one of the length shown does.
  constexpr std::size_t kShown = 60;
  std::size_t chars = 0, i = 0;
  for (; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == kShown) break;
  }
  if (i == text.size()) return inOneLine(text);
  return inOneLine(text.substr(0, i)) + "\xE2\x80\xA6";  // an ellipsis
}

// ------------------------------------------------------------ the streaming read

namespace {

// The program's document type on one line, to stand where the file's was.
const std::string& programDoctypeLine() {
  static const std::string line = [] {
    const std::string& s = returnXmlSkeleton();
    const std::size_t begin = s.find("<!DOCTYPE");
    const std::size_t end = s.find("]>", begin) + 2;
    std::string out = s.substr(begin, end - begin);
    for (char& c : out)
      if (c == '\n') c = ' ';
    return out;
  }();
  return line;
}

// The document as the parser sees it: the file before its declaration, the
// program's declaration (with the line breaks of the one put aside, so line
// numbers in messages stay the file's), the file after it.
struct Pieces {
  std::string_view parts[4];
  int at = 0;
  std::size_t offset = 0;
  static int read(void* self, char* out, int len) {
    auto* p = static_cast<Pieces*>(self);
    int given = 0;
    while (given < len && p->at < 4) {
      const std::string_view part = p->parts[p->at];
      const std::size_t n = std::min<std::size_t>(part.size() - p->offset, static_cast<std::size_t>(len - given));
      std::memcpy(out + given, part.data() + p->offset, n);
      given += static_cast<int>(n);
      p->offset += n;
      if (p->offset == part.size()) {
        ++p->at;
        p->offset = 0;
      }
    }
    return given;
  }
  static int close(void*) { return 0; }
};

struct StreamErrors {
  std::string first;
  bool validity = false;
  static void handler(void* self, xmlErrorPtr err) {
    auto* sink = static_cast<StreamErrors*>(self);
    if (!sink->first.empty() || !err || err->level == XML_ERR_WARNING) return;
    sink->first = xmlErrorWords(*err);
    sink->validity = err->domain == XML_FROM_VALID || err->domain == XML_FROM_DTD;
  }
};

// The attributes of the element the parser is at; each value asked for is
// kept until the element's start is given.
class ReaderAttributes final : public MarkupVisitor::Attribute {
 public:
  explicit ReaderAttributes(xmlTextReader* r) : r_(r) {}
  std::optional<std::string_view> operator()(std::string_view name) const override {
    const std::string wanted(name);
    xmlChar* v = xmlTextReaderGetAttribute(r_, reinterpret_cast<const xmlChar*>(wanted.c_str()));
    if (!v) return std::nullopt;
    const std::string& kept = values_.emplace_back(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return kept;
  }

 private:
  xmlTextReader* r_;
  mutable std::deque<std::string> values_;  // a deque keeps each in place
};

struct ReaderFree {
  void operator()(xmlTextReader* r) const { xmlFreeTextReader(r); }
};

}  // namespace

std::string MarkupVisitor::field(int depth, const WholeField& f) {
  if (std::string why = start(depth, f.tag, f.attribute, f.empty); !why.empty() || f.empty) return why;
  if (!f.text.empty())
    if (std::string why = text(depth + 1, f.text); !why.empty()) return why;
  return end(depth, f.tag);
}

bool streamTaxFile(const std::string& bytes, const std::string& name,
                   const std::function<MarkupVisitor&()>& fresh, std::string& message, bool plainFirst) {
  const std::string parseFailed = "Failed to parse " + nameShown(name) + "\n";
  const std::string invalid = "Failed to validate " + nameShown(name) + "\n";
  if (bytes.size() > kMaxTaxFileBytes) {
    message = parseFailed + "The file is larger than a tax file can be.";
    return false;
  }
  // A file in the plain markup is looked over as it is read: the quick read
  // takes only what the look passes. Any other is looked over first.
  if (plainFirst && readPlainMarkup(bytes, fresh())) return true;
  Markup markup;
  bool formFailure = false;
  if (std::string why = precheckMarkup(bytes, markup, formFailure); !why.empty()) {
    message = formFailure ? parseFailed + parseFailureOf(bytes, why) : invalid + why;
    return false;
  }
  if (markup.rootName != "file") {
    message = invalid + "The file is not a tax file: its root element is \"" + readableName(markup.rootName) +
              "\", not \"file\".";
    return false;
  }
  MarkupVisitor& visitor = fresh();
  static const std::string kBreaks(64, '\n');
  std::string breaks;
  for (std::size_t n = markup.doctypeLineBreaks; n > 0;) {
    const std::size_t k = std::min(n, kBreaks.size());
    breaks += kBreaks.substr(0, k);
    n -= k;
  }
  const std::string_view all(bytes);
  Pieces pieces{{all.substr(0, markup.doctypeBegin), programDoctypeLine(), breaks,
                 all.substr(markup.doctypeEnd)}};
  // No network, no entity replaced, no attribute defaults: the program's
  // document type only says what is valid.
  const int options = XML_PARSE_DTDVALID | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  StreamErrors errors;
  std::string refusal;
  bool rootChecked = false;
  int ret = 0;
  {
    ScopedNoOutsideInput closed;
    std::unique_ptr<xmlTextReader, ReaderFree> reader(
        xmlReaderForIO(&Pieces::read, &Pieces::close, &pieces, nullptr, nullptr, options));
    if (!reader) {
      message = "Failed to allocate parser context\n";
      return false;
    }
    xmlTextReaderSetStructuredErrorHandler(reader.get(), &StreamErrors::handler, &errors);
    xmlTextReader* r = reader.get();
    while ((ret = xmlTextReaderRead(r)) == 1) {
      const int type = xmlTextReaderNodeType(r);
      const int depth = xmlTextReaderDepth(r);
      if (type == XML_READER_TYPE_ELEMENT) {
        const char* local = reinterpret_cast<const char*>(xmlTextReaderConstName(r));
        const std::string_view elementName = local ? local : "";
        if (!rootChecked) {
          rootChecked = true;
          if (elementName != "file") {
            refusal = "The file is not a tax file: its root element is \"" + readableName(elementName) +
                      "\", not \"file\".";
            break;
          }
        }
        if (!errors.first.empty()) break;
        const ReaderAttributes attribute(r);
        refusal = visitor.start(depth, elementName, attribute, xmlTextReaderIsEmptyElement(r) == 1);
      } else if (type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_CDATA ||
                 type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE) {
        const char* v = reinterpret_cast<const char*>(xmlTextReaderConstValue(r));
        refusal = visitor.text(depth, v ? v : "");
      } else if (type == XML_READER_TYPE_END_ELEMENT) {
        const char* local = reinterpret_cast<const char*>(xmlTextReaderConstName(r));
        refusal = visitor.end(depth, local ? local : "");
      } else if (type == XML_READER_TYPE_ENTITY_REFERENCE) {
        refusal = kUsesEntities;
      }
      if (!refusal.empty() || !errors.first.empty()) break;
    }
    if (refusal.empty() && errors.first.empty() && ret == 0 && xmlTextReaderIsValid(r) != 1)
      errors.first = "The file does not have the layout of a tax file.", errors.validity = true;
  }
  if (!refusal.empty()) {
    message = invalid + refusal;
    return false;
  }
  if (!errors.first.empty()) {
    message = errors.validity ? invalid + errors.first : parseFailed + parseFailureOf(bytes, errors.first);
    return false;
  }
  if (ret != 0) {
    message = parseFailed + parseFailureOf(bytes, "The file is not an XML document.");
    return false;
  }
  return true;
}

std::string attr(const xmlNode* node, const char* name, bool* present) {
  xmlChar* v = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (present) *present = v != nullptr;
  if (!v) return {};
  std::string out(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return out;
}

std::string textOf(const xmlNode* node) {
  std::string out;
  for (const xmlNode* n = node->children; n; n = n->next)
    if ((n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) && n->content)
      out += reinterpret_cast<const char*>(n->content);
  return out;
}

bool isElement(const xmlNode* node, const char* name) {
  return node && node->type == XML_ELEMENT_NODE &&
         std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

bool isCalculated(const FieldData& field) { return !sourcesOf(field).srcField.empty(); }

}  // namespace ledger
