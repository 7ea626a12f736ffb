#include "storage/TaxFileFormat.h"

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>

#include <cstdarg>
#include <cstring>
#include <fstream>

#include "engine/Engine.h"
#include "engine/FieldData.h"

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
      "<!ELEMENT netfileResults (NetfileXML?, ReFileXML?)>\n"
      "<!ELEMENT NetfileXML (#PCDATA)>\n"
      "<!ELEMENT ReFileXML (#PCDATA)>\n"
      "<!ELEMENT interviewFlag (flag*)>\n"
      "<!ELEMENT flag EMPTY>\n"
      "<!ATTLIST flag name CDATA #REQUIRED set CDATA #IMPLIED disabled CDATA #IMPLIED>\n"
      "<!ELEMENT interviewPage (page*)>\n"
      "<!ELEMENT page EMPTY>\n"
      "<!ATTLIST page name CDATA #REQUIRED showed CDATA #IMPLIED>\n"
      "<!ELEMENT form (formData*)>\n"
      "<!ATTLIST form name CDATA #REQUIRED delFormData4ReFile CDATA #IMPLIED\n"
      "  spouse_delFormData4ReFile CDATA #IMPLIED>\n"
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
  const Engine& e = engine();
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (!fileGroup.empty() && text.compare(i, fileGroup.size(), fileGroup) == 0) {
      out += e.groupSep;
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

namespace {

// Collects the first message libxml2 reports instead of printing it.
struct ErrorSink {
  std::string first;
  static void structured(void* self, const xmlError* err) {
    auto* sink = static_cast<ErrorSink*>(self);
    if (!sink->first.empty() || !err || !err->message) return;
    sink->first = err->message;
    while (!sink->first.empty() && (sink->first.back() == '\n' || sink->first.back() == ' '))
      sink->first.pop_back();
    if (err->line > 0) sink->first = "line " + std::to_string(err->line) + ": " + sink->first;
  }
  static void validity(void* self, const char* fmt, ...) {
    auto* sink = static_cast<ErrorSink*>(self);
    if (!sink->first.empty()) return;
    char buf[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    sink->first = buf;
    while (!sink->first.empty() && (sink->first.back() == '\n' || sink->first.back() == ' '))
      sink->first.pop_back();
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
  if (doc->extSubset) return "The file refers to an outside document type.";
  if (const xmlDtd* dtd = doc->intSubset) {
    if (dtd->ExternalID || dtd->SystemID) return "The file refers to an outside document type.";
    if (dtd->entities || dtd->pentities) return "The file declares entities.";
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
  const std::string parseFailed = "Failed to parse " + name + "\n";
  const std::string invalid = "Failed to validate " + name + "\n";
  if (bytes.size() > kMaxTaxFileBytes) {
    message = parseFailed + "The file is larger than a tax file can be.";
    return nullptr;
  }
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) {
    message = "Failed to allocate parser context\n";
    return nullptr;
  }
  ErrorSink sink;
  XmlDocPtr doc;
  {
    ScopedErrors route(sink);
    ScopedNoOutsideInput closed;
    // No network, no outside document type, entities kept as references
    // (never replaced), no default attributes from a document type.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    doc.reset(xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                nullptr, options));
  }
  xmlFreeParserCtxt(ctxt);
  if (!doc) {
    message = parseFailed + (sink.first.empty() ? "The file is not an XML document." : sink.first);
    return nullptr;
  }
  if (std::string trick = entityTrick(doc.get()); !trick.empty()) {
    message = invalid + trick;
    return nullptr;
  }
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!root || !isElement(root, "file")) {
    message = invalid + "The file is not a tax file: its root element is \"" +
              (root ? std::string(reinterpret_cast<const char*>(root->name)) : std::string()) +
              "\", not \"file\".";
    return nullptr;
  }
  if (holdsEntityReference(root)) {
    message = invalid + "The file uses entities.";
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

XmlDocPtr createXMLDocumentFromFile(const std::string& path, std::string& message) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    message = "Failed to parse " + path + "\nThe file cannot be read.";
    return nullptr;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) {
    message = "Failed to parse " + path + "\nThe file cannot be read.";
    return nullptr;
  }
  if (static_cast<std::size_t>(size) > kMaxTaxFileBytes) {
    message = "Failed to parse " + path + "\nThe file is larger than a tax file can be.";
    return nullptr;
  }
  in.seekg(0);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in.read(bytes.data(), size)) {
    message = "Failed to parse " + path + "\nThe file cannot be read.";
    return nullptr;
  }
  return createXMLDocumentFromMemory(bytes, path, message);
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

bool isCalculated(const FieldData& field) { return !field.calculationLocal.srcField.empty(); }

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace ledger
