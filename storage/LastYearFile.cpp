#include "storage/LastYearFile.h"

#include <libxml/parser.h>
#include <libxml/xpathInternals.h>

#include <cmath>
#include <set>

#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/FormBase.h"
#include "engine/FormData.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"
#include "engine/Value.h"

namespace ledger {

namespace {

// Names never enter the expressions: they are bound as variables, so a
// quote in a form or field name cannot change what is looked up.
constexpr const char* kFieldQuery =
    "/file/return[$ret]/form[@name=$form]/formData[$copy]/field[@name=$field]";
constexpr const char* kCopiesQuery = "/file/return[$ret]/form[@name=$form]/formData";

void removeAll(std::string& text, const std::string& what) {
  if (what.empty()) return;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
    text.erase(at, what.size());
}

double finiteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }

// The type of a field of copy 0 of a form of the return being edited; text
// when this year has no such form or field.
int thisYearType(const std::string& form, const std::string& field) {
  if (isLine(field)) return kMoney;
  FormBase* type = engine().current().form(form);
  FormData* c0 = type ? type->copy(0) : nullptr;
  FieldData* f = c0 ? c0->field(field) : nullptr;
  return f ? f->fieldType : kText;
}

}  // namespace

bool LastYearFile::createXpathFromFile(const std::string& path, std::string& message) {
  cleanupXpath();
  xmlInitParser();
  const std::string failed = "Error: unable to parse file \"" + path + "\".";
  std::string why;
  doc_ = createXMLDocumentFromFile(path, why);
  if (!doc_) {
    // The reader's first line repeats the path; its reason follows.
    const auto cut = why.find('\n');
    message = failed + (cut == std::string::npos ? std::string() : "\n" + why.substr(cut + 1));
    return false;
  }
  if (std::string shape = checkShape(); !shape.empty()) {
    message = failed + "\n" + shape;
    cleanupXpath();
    return false;
  }
  xpathCtx_ = xmlXPathNewContext(doc_.get());
  if (!xpathCtx_) {
    message = "Error: unable to create new XPath context.";
    cleanupXpath();
    return false;
  }
  return true;
}

// The limits a tax file is held to beyond its layout, and the separators it
// records, which become those of the file read most recently.
std::string LastYearFile::checkShape() {
  const xmlNode* root = xmlDocGetRootElement(doc_.get());
  bool hasDecimal = false, hasGroup = false;
  const std::string decimal = attr(root, "decimalSep", &hasDecimal);
  const std::string group = attr(root, "groupSep", &hasGroup);
  TaxFileSeparators seps = taxFileSeparators();
  if (hasDecimal) seps.fileDecimalSep = decimal;
  if (hasGroup) seps.fileGroupSep = group;
  if ((hasDecimal || hasGroup) && !separatorsUsable(seps.fileDecimalSep, seps.fileGroupSep))
    return "The file's decimal and group separators (\"" + readableName(seps.fileDecimalSep) + "\", \"" +
           readableName(seps.fileGroupSep) + "\") cannot be told apart from the numbers.";
  returns_ = 0;
  std::size_t allCopies = 0;
  for (const xmlNode* r = root->children; r; r = r->next) {
    if (!isElement(r, "return")) continue;
    if (++returns_ > 2)
      return "The file holds more than two returns; a tax file holds the principal's return and at "
             "most the spouse's.";
    std::set<std::string> seen;
    for (const xmlNode* f = r->children; f; f = f->next) {
      if (!isElement(f, "form")) continue;
      const std::string name = attr(f, "name");
      if (!seen.insert(name).second)
        return "The file holds form " + readableName(name) + " twice in one return.";
      std::size_t copies = 0;
      for (const xmlNode* c = f->children; c; c = c->next)
        if (isElement(c, "formData")) ++copies;
      allCopies += copies;
      if (copies > kMaxCopiesPerForm)
        return "The file holds more copies of form " + readableName(name) + " than the program can open.";
      if (allCopies > kMaxCopiesPerFile) return "The file holds more copies than the program can open.";
    }
  }
  const Engine& e = engine();
  seps.convSep = seps.fileDecimalSep != std::string(1, e.decimalSep) ||
                 seps.fileGroupSep != std::string(1, e.groupSep);
  taxFileSeparators() = seps;
  return {};
}

void LastYearFile::cleanupXpath() {
  if (xpathObj_) xmlXPathFreeObject(xpathObj_);
  xpathObj_ = nullptr;
  if (xpathCtx_) xmlXPathFreeContext(xpathCtx_);
  xpathCtx_ = nullptr;
  doc_.reset();
  returns_ = 0;
}

void LastYearFile::bind(const char* name, const std::string& text) {
  xmlXPathRegisterVariable(xpathCtx_, reinterpret_cast<const xmlChar*>(name),
                           xmlXPathNewString(reinterpret_cast<const xmlChar*>(text.c_str())));
}

void LastYearFile::bind(const char* name, int number) {
  xmlXPathRegisterVariable(xpathCtx_, reinterpret_cast<const xmlChar*>(name),
                           xmlXPathNewFloat(static_cast<double>(number)));
}

bool LastYearFile::evaluateXpathExpression(const char* expression) {
  if (xpathObj_) xmlXPathFreeObject(xpathObj_);
  xpathObj_ = nullptr;
  if (!xpathCtx_) return false;
  xpathObj_ = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression), xpathCtx_);
  if (!xpathObj_) {
    MsgBox(std::string("Error: unable to evaluate xpath expression \"") + expression + "\".");
    return false;
  }
  return true;
}

xmlNode* LastYearFile::selectSingleNode(const char* expression) {
  xmlNodeSet* set = selectNodes(expression);
  return set && set->nodeNr > 0 ? set->nodeTab[0] : nullptr;
}

xmlNodeSet* LastYearFile::selectNodes(const char* expression) {
  if (!evaluateXpathExpression(expression)) return nullptr;
  return xpathObj_->type == XPATH_NODESET ? xpathObj_->nodesetval : nullptr;
}

std::string LastYearFile::xmlFieldValue(const std::string& field, const std::string& form, int copy,
                                        int ret, const std::string& thisForm,
                                        const std::string& thisField) {
  if (!xpathCtx_ || copy < 1 || ret < 1) return {};
  bind("ret", ret);
  bind("form", form);
  bind("copy", copy);
  bind("field", field);
  const xmlNode* node = selectSingleNode(kFieldQuery);
  if (!node) return {};
  const std::string text = textOf(node);
  int type;
  if (thisForm.empty())
    type = thisYearType(form, field);
  else
    type = thisYearType(thisForm, thisField.empty() ? field : thisField);
  const TaxFileSeparators& seps = taxFileSeparators();
  if (seps.convSep && (type == kMoney || type == kNumber || type == kPercent))
    return convertSeparators(text, seps.fileDecimalSep, seps.fileGroupSep);
  return text;
}

double LastYearFile::xmlFieldAmount(const std::string& field, const std::string& form, int copy,
                                    int ret) {
  std::string text = xmlFieldValue(field, form, copy, ret);
  removeAll(text, std::string(1, engine().groupSep));
  removeAll(text, "$");
  if (text.empty()) return 0;
  return finiteOrZero(std::round(leadingNumber(text) * 100.0) / 100.0);
}

int LastYearFile::xmlFormDataCount(const std::string& form, int ret) {
  if (!xpathCtx_ || ret < 1) return 0;
  bind("ret", ret);
  bind("form", form);
  const xmlNodeSet* set = selectNodes(kCopiesQuery);
  return set ? set->nodeNr : 0;
}

double cDbl(const std::string& text) {
  std::string t = text;
  removeAll(t, std::string(1, engine().groupSep));
  return finiteOrZero(leadingNumber(t));
}

bool isLine(const std::string& name) {
  return name.size() > 4 && name.compare(0, 4, "line") == 0 && isNumeric(name.substr(name.size() - 3));
}

}  // namespace ledger
