#include "efile/core/TaxDataFiles.h"

#include <libxml/parser.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <memory>

#include "engine/cascade/Access.h"
#include "engine/field/Limits.h"
#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Platform.h"

namespace ledger::taxdata {
namespace {

std::string nameOf(const xmlNode* n) { return n && n->name ? reinterpret_cast<const char*>(n->name) : std::string(); }

// The body: the root's first element, or the one after it when that is a
// header (in any letter case).
xmlNode* bodyOf(xmlDoc* doc) {
  xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
  xmlNode* b = netfile::elementChild(root, 0);
  if (b && upperCased(nameOf(b)) == "HEADER") b = netfile::elementChild(root, 1);
  return b;
}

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
  std::string bytes;
  netfile::Doc doc;
  bool entities = false;
  std::string refusal;
  if (readRegularFile(path, kMaxAgencyAnswerBytes, bytes) == FileRefusal::None)
    doc = netfile::readAgencyXml(bytes, nullptr, entities, refusal);
  if (entities) {
    MsgBox(format("The file %s declares entities, which no file from the agency does, so it was not read.",
                  path.c_str()));
    return doc;
  }
  if (!refusal.empty()) {
    MsgBox(format("The file %s was not read: %s, which no file from the agency has.", path.c_str(), refusal.c_str()));
    return doc;
  }
  if (!doc) {
    MsgBox(format("Failed to parse %s\n", path.c_str()));
    return doc;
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

std::optional<std::string> transformed(xmlDoc* doc, const std::string& styleSheetPath) {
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
