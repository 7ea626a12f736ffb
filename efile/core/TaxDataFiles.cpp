#include "efile/core/TaxDataFiles.h"

#include <libxml/parser.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cctype>
#include <memory>
#include <string_view>

#include "engine/cascade/Access.h"
#include "engine/field/Limits.h"
#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "storage/TaxFileFormat.h"

namespace ledger::taxdata {
namespace {

std::string nameOf(const xmlNode* n) { return n && n->name ? reinterpret_cast<const char*>(n->name) : std::string(); }

// The body: the envelope's first part, or the one after it when that is a
// header, read as the answer was.
xmlNode* bodyOf(xmlDoc* doc) { return netfile::envelopeParts(doc ? xmlDocGetRootElement(doc) : nullptr).body; }

// Follows a path of element positions; nullptr where one is missing.
xmlNode* at(xmlNode* n, std::initializer_list<int> path) {
  for (const int k : path) n = netfile::elementChild(n, k);
  return n;
}

// A downloaded file brings its data, never a document type of its own: the
// one it declared (entities refused before, so nothing leads into it) goes.
void dropDocumentType(xmlDoc* doc) {
  if (xmlDtd* dtd = doc->intSubset) {
    xmlUnlinkNode(reinterpret_cast<xmlNode*>(dtd));
    xmlFreeDtd(dtd);
    doc->intSubset = nullptr;
  }
}

// The bytes without a byte-order mark and the blanks around them.
std::string_view trimmedMarkup(std::string_view bytes) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  while (!bytes.empty() && blank(bytes.front())) bytes.remove_prefix(1);
  while (!bytes.empty() && blank(bytes.back())) bytes.remove_suffix(1);
  return bytes;
}

// Whether markup that could not be parsed stops before its end: it begins
// as XML does, but its first element's end tag never comes (or no element
// came after the declarations), as a download or a copy broken off leaves it.
bool stopsBeforeItsEnd(std::string_view bytes) {
  const std::string_view kept = trimmedMarkup(bytes);
  if (kept.empty() || kept.front() != '<') return false;
  std::size_t i = 0;
  const auto skipPast = [&](std::string_view end) {
    const std::size_t at = kept.find(end, i);
    if (at == std::string_view::npos) return false;
    i = at + end.size();
    return true;
  };
  for (;;) {
    while (i < kept.size() && (kept[i] == ' ' || kept[i] == '\t' || kept[i] == '\r' || kept[i] == '\n')) ++i;
    if (i >= kept.size()) return true;
    const std::string_view rest = kept.substr(i);
    if (rest.starts_with("<?")) {
      if (!skipPast("?>")) return true;
    } else if (rest.starts_with("<!--")) {
      if (!skipPast("-->")) return true;
    } else if (rest.starts_with("<!")) {
      const std::size_t open = rest.find('['), close = rest.find('>');
      if (!skipPast(open != std::string_view::npos && open < close ? "]>" : ">")) return true;
    } else {
      break;
    }
  }
  if (kept[i] != '<') return false;
  std::size_t end = i + 1;
  while (end < kept.size() && std::string_view(" \t\r\n/>").find(kept[end]) == std::string_view::npos) ++end;
  const std::string_view name = kept.substr(i + 1, end - i - 1);
  if (name.empty()) return false;
  // A root written empty ("<a/>") ends where it begins.
  const std::size_t close = kept.find('>', i);
  if (close != std::string_view::npos && close > i && kept[close - 1] == '/' && close + 1 == kept.size()) return false;
  return !kept.ends_with("</" + std::string(name) + ">");
}

void setText(xmlNode* n, const std::string& text) {
  while (n->children) {
    xmlNode* c = n->children;
    xmlUnlinkNode(c);
    xmlFreeNode(c);
  }
  netfile::addText(n, text);
}

struct StyleFree {
  void operator()(xsltStylesheet* s) const { xsltFreeStylesheet(s); }
};
struct PrefsFree {
  void operator()(xsltSecurityPrefs* p) const { xsltFreeSecurityPrefs(p); }
};
struct ContextFree {
  void operator()(xsltTransformContext* c) const { xsltFreeTransformContext(c); }
};

}  // namespace

std::string sinOfId() {
  std::string digits;
  for (const char c : getFieldValue("SIN", "ID").text())
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

std::optional<std::string> chooseDownloadedFile(const std::string& fileType) {
  if (sinOfId().empty()) {
    MsgBox("Please first enter SIN on form ID.");
    return std::nullopt;
  }
  const std::optional<std::string> chosen = ui().openPanel(startingFolder(ui()), fileType);
  if (!chosen || chosen->empty()) return std::nullopt;
  rememberFolderOf(ui(), *chosen);
  return chosen;
}

netfile::Doc readDownloadedFile(const std::string& path) {
  std::string bytes, message;
  if (!readFileBytes(path, FileKind{"a file from the agency", kMaxAgencyAnswerBytes}, bytes, message)) {
    MsgBox(message);
    return {};
  }
  // Named as File > Open names a file: a line break in its name would make
  // the message show lines the program never wrote.
  const std::string shown = nameShown(path);
  const std::string failed = format("Failed to parse %s\n", shown.c_str());
  if (trimmedMarkup(bytes).empty()) {
    MsgBox(failed + "The file is empty.");
    return {};
  }
  OutsideXml read = readOutsideXml(bytes, nullptr, true);
  switch (read.refusal) {
    case OutsideXml::Refusal::None:
      break;
    case OutsideXml::Refusal::DocumentType:
      MsgBox(read.reason == kOutsideDocumentType
                 ? format("The file %s names an outside document type, which no file from the agency does, so it "
                          "was not read.",
                          shown.c_str())
                 : format("The file %s declares entities, which no file from the agency does, so it was not read.",
                          shown.c_str()));
      return {};
    case OutsideXml::Refusal::Layout: {
      std::string why = read.reason;
      if (!why.empty()) why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
      if (!why.empty() && why.back() == '.') why.pop_back();
      MsgBox(format("The file %s was not read: %s, which no file from the agency has.", shown.c_str(), why.c_str()));
      return {};
    }
    case OutsideXml::Refusal::NotXml:
      MsgBox(failed + (stopsBeforeItsEnd(bytes) ? std::string("The file stops before its end: it may have been cut "
                                                              "short while it was downloaded or copied. Download it "
                                                              "again.")
                                                : read.reason));
      return {};
  }
  netfile::Doc doc(read.doc.release());
  // The SIN is checked in the envelope's body and the style sheets show the
  // first part that is no header: a part after the body (a second header
  // before it among them) would let the two read different parts.
  if (netfile::envelopeParts(xmlDocGetRootElement(doc.get())).more) {
    MsgBox(format("The file %s was not read: it holds more than one answer, which no file from the agency has.",
                  shown.c_str()));
    return {};
  }
  dropDocumentType(doc.get());
  return doc;
}

netfile::Doc readTaxpayersFile(const std::string& path, const std::string& sinDigest, const char* refusal) {
  netfile::Doc doc = readDownloadedFile(path);
  if (!doc) return doc;
  const std::string held = hashedSin(doc.get());
  if (held.empty() || held != sinDigest) {
    MsgBox(refusal);
    doc.reset();
  }
  return doc;
}

std::string hashedSin(xmlDoc* doc) {
  return netfile::leafText(at(bodyOf(doc), {0, 1, 0, 2, 0})).value_or("");
}

xmlNode* noticeNode(xmlDoc* doc) {
  xmlNode* o = at(bodyOf(doc), {0, 1, 1, 0});
  for (int k = 1; k <= 3; ++k) {
    xmlNode* n = netfile::elementChild(o, k);
    if (!n) return nullptr;
    if (nameOf(n) == "T1Notice" || k == 3) return n;
  }
  return nullptr;
}

std::optional<std::string> transformed(xmlDoc* doc, const std::string& styleSheetPath,
                                       const std::function<void(_xsltTransformContext*)>& prepare) {
  netfile::Doc sheetDoc = netfile::readTemplate(styleSheetPath, false);
  if (!sheetDoc) return std::nullopt;
  std::unique_ptr<xsltStylesheet, StyleFree> sheet(xsltParseStylesheetDoc(sheetDoc.get()));
  if (!sheet) {
    MsgBox(format("Failed to parse %s\n", styleSheetPath.c_str()));
    return std::nullopt;
  }
  sheetDoc.release();  // the style sheet owns it now
  // The style sheet turns a document into a page: it reads and writes no
  // file and reaches no network, whatever the document holds.
  std::unique_ptr<xsltSecurityPrefs, PrefsFree> prefs(xsltNewSecurityPrefs());
  for (const xsltSecurityOption option : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                          XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
    xsltSetSecurityPrefs(prefs.get(), option, xsltSecurityForbid);
  std::unique_ptr<xsltTransformContext, ContextFree> context(xsltNewTransformContext(sheet.get(), doc));
  if (!context || xsltSetCtxtSecurityPrefs(prefs.get(), context.get()) != 0) return std::nullopt;
  if (prepare) prepare(context.get());
  netfile::Doc result(xsltApplyStylesheetUser(sheet.get(), doc, nullptr, nullptr, nullptr, context.get()));
  if (!result || context->state != XSLT_STATE_OK) {
    MsgBox("The downloaded file could not be turned into a page.");
    return std::nullopt;
  }
  xmlChar* text = nullptr;
  int length = 0;
  if (xsltSaveResultToString(&text, &length, result.get(), sheet.get()) != 0) return std::nullopt;
  std::string page = text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)) : "";
  xmlFree(text);
  return page;
}

std::optional<std::string> noticePage(const std::string& path, const std::string& sinDigest) {
  const netfile::Doc doc =
      readTaxpayersFile(path, sinDigest, "Different SIN found in file. You cannot show NOA for the return.\n");
  if (!doc) return std::nullopt;
  xmlNode* notice = noticeNode(doc.get());
  xmlNode* first = netfile::elementChild(notice, 5);
  xmlNode* last = netfile::elementChild(notice, 6);
  xmlNode* sin = netfile::elementChild(notice, 10);
  if (!first || !last || !sin) {
    MsgBox("The notice of assessment in " + path + " lacks the taxpayer's name or SIN.");
    return std::nullopt;
  }
  const std::string digits = sinOfId();
  setText(first, getFieldValue("first_name", "ID").text());
  setText(last, getFieldValue("last_name", "ID").text());
  setText(sin, "XXX XXX " + (digits.size() > 6 ? digits.substr(6) : std::string()));
  return transformed(doc.get(), netfile::helpDir() + "enoa/xnoa-html-transform.xsl");
}

}  // namespace ledger::taxdata
