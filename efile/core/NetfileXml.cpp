/*
 * Wraps libxml2 for the filing documents: parsing into owned documents, building elements, reading
 * them back, and testing or tidying the texts involved. The readers return a null Doc on failure;
 * the template and memory readers also show a message, while readAgencyXml reports through its
 * output arguments. To build an element, newElement settles the namespace, addText fills it and
 * addChild hangs it under its parent. Strings the library allocates are copied and freed here, so
 * callers have none to release.
 */
#include "efile/core/NetfileXml.h"

#include "efile/core/NetfileNamespaces.h"

#include <libxml/parser.h>

#include <cctype>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "platform/Platform.h"
#include "storage/TaxFileFormat.h"

namespace ledger::netfile {

namespace {

constexpr int kQuietOptions = XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NONET;

const char* c(const std::string& s) { return s.c_str(); }

// While a document is read, the library's own messages (a file it cannot
// open, a warning) go nowhere: the caller says what failed.
void silent(void*, xmlErrorPtr) {}
// Silence lasts for the lifetime of this object. The destructor sets the handler to none rather
// than to an earlier one, so a Quiet nested inside another would end the outer one's silence too.
struct Quiet {
  Quiet() { xmlSetStructuredErrorFunc(nullptr, silent); }
  ~Quiet() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
};
const xmlChar* x(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

}  // namespace

std::string helpDir() { return engine().configDir + "/HelpFiles/"; }

Doc readTemplate(const std::string& path, bool validate) {
  Quiet quiet;
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) {
    MsgBox("Failed to allocate parser context\n");
    return nullptr;
  }
  const int options = kQuietOptions | (validate ? XML_PARSE_DTDVALID : 0);
  Doc doc(xmlCtxtReadFile(ctxt, c(path), nullptr, options));
  // The verdict lives in the context, so it is read before the context is freed; the document
  // itself is separate and survives.
  const bool valid = ctxt->valid != 0;
  xmlFreeParserCtxt(ctxt);
  if (!doc) {
    MsgBox(format("Failed to parse %s\n", path.c_str()));
    return nullptr;
  }
  if (validate && !valid) {
    MsgBox(format("Failed to validate %s", path.c_str()));
    return nullptr;
  }
  return doc;
}

Doc readText(const std::string& text, const std::string& name) {
  Quiet quiet;
  Doc doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, kQuietOptions));
  if (!doc) MsgBox(format("Failed to parse %s\n", name.c_str()));
  return doc;
}

Doc readAgencyXml(std::string_view bytes, const char* encoding, bool& declaresEntities, std::string& refusal) {
  declaresEntities = false;
  refusal.clear();
  OutsideXml read = readOutsideXml(bytes, encoding, true);
  if (read.refusal == OutsideXml::Refusal::DocumentType) declaresEntities = true;
  if (read.refusal == OutsideXml::Refusal::Layout && !read.reason.empty()) {
    // Turns a sentence into a phrase: "A name is too long." becomes "a name is too long". The
    // reason is known not to be empty here, which refusal[0] and back() need.
    refusal = read.reason;
    refusal[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(refusal[0])));
    if (refusal.back() == '.') refusal.pop_back();
  }
  return Doc(read.doc.release());
}

std::string xmlDocToString(const xmlDoc* doc) {
  if (!doc) return "(null)";
  xmlChar* bytes = nullptr;
  int size = 0;
  xmlDocDumpFormatMemoryEnc(const_cast<xmlDoc*>(doc), &bytes, &size, "utf-8", 0);
  std::string out(bytes ? reinterpret_cast<const char*>(bytes) : "", bytes ? static_cast<std::size_t>(size) : 0);
  xmlFree(bytes);
  return out;
}

std::string namespaceHost() { return ui().setting("NetfileNamespaceHost", kDefaultNamespaceHost); }

std::string getNS(const std::string& prefix) {
  const std::string path = namespacePath(prefix);
  // An unknown prefix keeps an empty result, not the bare host, because newElement reads empty as
  // no namespace.
  return path.empty() ? path : namespaceHost() + path;
}

xmlNode* newElement(xmlDoc* doc, xmlNode* scope, const std::string& prefix, const std::string& name) {
  xmlNs* ns = nullptr;
  if (!prefix.empty()) {
    // The search climbs from scope through its ancestors. A declaration found there is shared by
    // pointer and stays owned by the node that declares it, so that node must outlive the new
    // element.
    ns = xmlSearchNs(doc, scope ? scope : xmlDocGetRootElement(doc), x(prefix));
    if (!ns) {
      const std::string uri = getNS(prefix);
      if (!uri.empty()) {
        xmlNode* e = xmlNewDocNode(doc, nullptr, x(name), nullptr);
        xmlSetNs(e, xmlNewNs(e, x(uri), x(prefix)));
        return e;
      }
    }
  }
  return xmlNewDocNode(doc, ns, x(name), nullptr);
}

void addText(xmlNode* element, const std::string& text) {
  // An empty text adds no node, so hasContent stays false for a fresh element.
  if (!text.empty()) xmlAddChild(element, xmlNewDocTextLen(element->doc, x(text), static_cast<int>(text.size())));
}

xmlNode* addChild(xmlDoc* doc, xmlNode* scope, xmlNode* parent, const std::string& prefix,
                  const std::string& name, const std::string& text) {
  // The new element has no parent yet, so the namespace search has to start from scope.
  xmlNode* e = newElement(doc, scope, prefix, name);
  addText(e, text);
  xmlAddChild(parent, e);
  return e;
}

std::optional<std::string> leafText(const xmlNode* element) {
  if (!element) return std::nullopt;
  std::string out;
  for (const xmlNode* c = element->children; c; c = c->next) {
    // An element with no children gives an empty string, while a nested element gives nullopt even
    // when text came before it.
    if (c->type == XML_ELEMENT_NODE) return std::nullopt;
    if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
      out += reinterpret_cast<const char*>(c->content);
  }
  return out;
}

bool hasContent(const xmlNode* element) { return element && element->children; }

bool attribute(const xmlNode* node, const char* name, std::string& out) {
  xmlChar* v = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!v) return false;
  out = reinterpret_cast<const char*>(v);
  xmlFree(v);
  return true;
}

std::string attribute(const xmlNode* node, const char* name) {
  std::string out;
  attribute(node, name, out);
  return out;
}

xmlNode* elementChild(xmlNode* node, int n) {
  if (!node) return nullptr;
  // n is lowered for element nodes alone, because && skips n-- on the others; n = 0 picks the
  // first element.
  for (xmlNode* k = node->children; k; k = k->next)
    if (k->type == XML_ELEMENT_NODE && n-- == 0) return k;
  return nullptr;
}

EnvelopeParts envelopeParts(xmlNode* envelope) {
  EnvelopeParts e;
  std::vector<xmlNode*> parts;
  for (xmlNode* c = envelope ? envelope->children : nullptr; c; c = c->next) {
    if (c->type == XML_ELEMENT_NODE) {
      parts.push_back(c);
    } else if (c->type == XML_TEXT_NODE) {
      const std::string_view text = c->content ? reinterpret_cast<const char*>(c->content) : "";
      if (!e.stray && text.find_first_not_of(" \t\r\n") != std::string_view::npos) e.stray = c;
    } else if (!e.stray && c->type != XML_COMMENT_NODE && c->type != XML_PI_NODE) {
      // A CDATA section lands here whatever it holds, since the blank-text test covers plain text
      // nodes alone.
      e.stray = c;
    }
  }
  std::size_t at = 0;
  // The name is compared without its prefix. Header and Body give body = parts[1]; a lone Body
  // gives body = parts[0]; a lone Header leaves body null.
  if (!parts.empty() && upperCased(reinterpret_cast<const char*>(parts[0]->name)) == "HEADER") e.header = parts[at++];
  if (at < parts.size()) e.body = parts[at++];
  e.more = at < parts.size();
  return e;
}

std::string localName(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

std::string prefixOf(const xmlNode* node) {
  return node->ns && node->ns->prefix ? reinterpret_cast<const char*>(node->ns->prefix) : "";
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

bool agencyCode(std::string_view text, std::string_view marks, std::size_t maxLength) {
  if (text.empty() || text.size() > maxLength) return false;
  for (const char c : text) {
    const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && marks.find(c) == std::string_view::npos) return false;
  }
  return true;
}

std::string replaceQuotation(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // U+2018, U+2019, U+201C, U+201D: E2 80 98/99/9C/9D
    if (i + 2 < text.size() && static_cast<unsigned char>(text[i]) == 0xE2 &&
        static_cast<unsigned char>(text[i + 1]) == 0x80) {
      const unsigned char t = static_cast<unsigned char>(text[i + 2]);
      // Three bytes shrink to one apostrophe; another character starting E2 80, such as the en
      // dash E2 80 93, is copied unchanged.
      if (t == 0x98 || t == 0x99 || t == 0x9C || t == 0x9D) {
        out += '\'';
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

bool isZeroValue(const std::string& v) {
  if (v.empty() || v == "0" || v == "-0" || v == "0.00" || v == "-0.00") return true;
  const char sep = engine().decimalSep;
  // With ',' as the separator this also catches "0,00" and "-0,00"; "0.0" does not count as zero.
  const std::string cents = std::string("0") + sep + "00";
  return v == cents || v == "-" + cents;
}

std::size_t filedLength(const std::string& s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte
    // The lead byte alone is counted: C3 A9 (é) adds 1 and a four-byte character adds 2.
    n += b >= 0xF0 ? 2 : 1;            // beyond the basic plane: a surrogate pair
  }
  return n;
}

}  // namespace ledger::netfile
