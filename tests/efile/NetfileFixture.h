#pragma once
// The filing document's tests: a copy of coded lines whose rows and
// accessors a case gives, an element to write into, and reads of what was
// written.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <libxml/tree.h>

#include "efile/core/NetfileXml.h"
#include "forms/common/FilingLines.h"

namespace ledger::testing {

// A copy holding the rows and commodity entries a case declares, whose
// accessors answer from a table (a name ending in "?" answers yes or no).
class GivenLines : public FormDataSFD {
 public:
  struct Row {
    std::string code, type, source;
  };
  std::map<std::string, std::string> texts;
  std::map<std::string, bool> conditions;
  void rows(const std::vector<Row>& rows) {
    FilingLines::fieldCount = 0;
    for (const Row& r : rows) add_netfile_field(r.code, r.type, r.source);
  }
  FilingAnswer accessor(const std::string& name) const override {
    if (auto t = texts.find(name); t != texts.end()) return FilingAnswer::ofText(t->second);
    if (auto c = conditions.find(name); c != conditions.end()) return FilingAnswer::ofYesNo(c->second);
    return {};
  }
};

// A document whose root declares the agency prefixes, to write into.
class Sheet {
 public:
  Sheet() {
    const std::string host = netfile::namespaceHost();
    const std::string text = "<root xmlns:comm=\"" + netfile::getNS("comm") + "\" xmlns:sfd=\"" +
                             netfile::getNS("sfd") + "\"/>";
    doc_.reset(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, 0));
  }
  xmlDoc* doc() const { return doc_.get(); }
  xmlNode* root() const { return xmlDocGetRootElement(doc_.get()); }
  // A new element under the root.
  xmlNode* element(const char* prefix, const char* name) {
    xmlNode* e = netfile::newElement(doc(), root(), prefix, name);
    xmlAddChild(root(), e);
    return e;
  }
  std::string text() const { return netfile::xmlDocToString(doc_.get()); }

 private:
  netfile::Doc doc_;
};

// The element children of a node as "prefix:name=text" (text of leaves only).
inline std::vector<std::string> childrenOf(const xmlNode* node) {
  std::vector<std::string> out;
  for (const xmlNode* k = node ? node->children : nullptr; k; k = k->next) {
    if (k->type != XML_ELEMENT_NODE) continue;
    std::string item = netfile::prefixOf(k) + ":" + netfile::localName(k);
    const bool leaf = !k->children || (k->children->type == XML_TEXT_NODE && !k->children->next);
    if (leaf) {
      xmlChar* c = xmlNodeGetContent(k);
      item += "=" + std::string(c ? reinterpret_cast<const char*>(c) : "");
      xmlFree(c);
    }
    out.push_back(item);
  }
  return out;
}

}  // namespace ledger::testing

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "efile/core/DocumentBuilder.h"
#include "engine/model/Engine.h"
#include "review/core/ReviewList.h"
#include "storage/WorkBook.h"

namespace ledger::testing {

// The first pass of a method in review mode, which builds its plain
// document and neither checks nor writes it: the document's text, the
// pass's result in `result` (-2 when a template did not load).
inline std::string plainPassInReview(FilingMethod method, int& result) {
  WorkBook& wb = thisWorkBook();
  wb.inReview = true;
  wb.errorno = 0;
  const int code = netfile::plainCodeOf(method);
  const bool loaded = netfile::readXML1(method) && netfile::readXML2(code);
  result = loaded ? netfile::createXML1({}, code) : -2;
  wb.inReview = false;
  return netfile::xmlDocToString(netfile::documentSlots().target.get());
}

// No review items, no items already listed, numbering from 1.
inline void freshReview() {
  review::resetReview();
  thisWorkBook().added_review_fields.clear();
  thisWorkBook().reviewIndex = 0;
}

// A folder of the test's own ("HelpFiles/" with the files a case writes),
// read in place of the program's resources once pointed to; removed afterwards.
class OwnHelpFolder {
 public:
  OwnHelpFolder() {
    root_ = std::filesystem::path(::testing::TempDir()) /
            ("netfile-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(root_ / "HelpFiles");
  }
  // The engine reads its resources here until the folder goes (again after
  // a boot, which sets its own).
  void point() {
    if (!pointed_) before_ = engine().configDir;
    pointed_ = true;
    engine().configDir = root_.string();
  }
  ~OwnHelpFolder() {
    if (pointed_) engine().configDir = before_;
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void write(const std::string& name, const std::string& text) const {
    const std::filesystem::path p = root_ / "HelpFiles" / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  std::string path(const std::string& name) const { return (root_ / "HelpFiles" / name).string(); }
  // Every file the folder holds, relative to it.
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root_))
      if (e.is_regular_file()) out.push_back(std::filesystem::relative(e.path(), root_).string());
    return out;
  }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path root_;
  std::string before_;
  bool pointed_ = false;
};

}  // namespace ledger::testing
