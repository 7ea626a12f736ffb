#include "storage/LastYearFile.h"

#include <libxml/parser.h>

#include <cmath>
#include <set>

#include "engine/cascade/Validators.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"

namespace ledger {

namespace {

void removeAll(std::string& text, const std::string& what) {
  if (what.empty()) return;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
    text.erase(at, what.size());
}

std::string trimmedText(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The type of a field of copy 0 of a form of the return being edited; text
// when this year has no such form or field.
int thisYearType(const std::string& form, const std::string& field) {
  if (isLine(field)) return kMoney;
  FormBase* type = engine().current().form(form);
  FormData* c0 = type ? type->copy(0) : nullptr;
  FieldData* f = c0 ? c0->field(field) : nullptr;
  return f ? fieldTypeOf(f) : kText;
}

// A number written with separators other than the program's holds none of
// the program's own beyond those the file names: in a file whose decimal
// separator is ",", "1.500" is no 1.5. Why the text is refused, "" when it
// is not.
std::string foreignSeparator(const std::string& text, const TaxFileSeparators& seps) {
  const Engine& e = engine();
  std::string rest = text;
  removeAll(rest, seps.fileGroupSep);
  removeAll(rest, seps.fileDecimalSep);
  for (const char sep : {e.decimalSep, e.groupSep})
    if (rest.find(sep) != std::string::npos)
      return "\"" + readableName(text) + "\" holds \"" + std::string(1, sep) +
             "\", which is no separator of last year's file (decimal \"" + readableName(seps.fileDecimalSep) +
             "\", group \"" + readableName(seps.fileGroupSep) + "\"); it was not carried forward.";
  return {};
}

}  // namespace

bool LastYearFile::createXpathFromFile(const std::string& path, std::string& message) {
  cleanupXpath();
  xmlInitParser();
  const std::string failed = "Error: unable to parse file \"" + nameShown(path) + "\".";
  std::string why;
  // A file that cannot be read (none of that name, a folder, a pipe, one
  // this user may not read) was never parsed: it is said as File > Open
  // says it, through the same read.
  std::string bytes;
  if (!readFileBytes(path, bytes, message)) return false;
  doc_ = createXMLDocumentFromMemory(bytes, path, why);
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
  return true;
}

// The limits a tax file is held to beyond its layout, and the separators it
// records, which are this file's alone.
std::string LastYearFile::checkShape() {
  const xmlNode* root = xmlDocGetRootElement(doc_.get());
  bool hasDecimal = false, hasGroup = false;
  const std::string decimal = attr(root, "decimalSep", &hasDecimal);
  const std::string group = attr(root, "groupSep", &hasGroup);
  const Engine& e = engine();
  TaxFileSeparators seps;
  seps.fileDecimalSep = hasDecimal ? decimal : std::string(1, e.decimalSep);
  seps.fileGroupSep = hasGroup ? group : std::string(1, e.groupSep);
  if ((hasDecimal || hasGroup) && !separatorsUsable(seps.fileDecimalSep, seps.fileGroupSep))
    return "The file's decimal and group separators (\"" + readableName(seps.fileDecimalSep) + "\", \"" +
           readableName(seps.fileGroupSep) + "\") cannot be told apart from the numbers.";
  returns_ = 0;
  copies_.clear();
  fields_.clear();
  std::size_t allCopies = 0;
  const bool file = isElement(root, "file");
  for (const xmlNode* r = root->children; r; r = r->next) {
    if (!isElement(r, "return")) continue;
    if (++returns_ > 2)
      return "The file holds more than two returns; a tax file holds the principal's return and at "
             "most the spouse's.";
    auto& forms = copies_.emplace_back();
    std::set<std::string> seen;
    for (const xmlNode* f = r->children; f; f = f->next) {
      if (!isElement(f, "form")) continue;
      bool named = false;
      const std::string name = attr(f, "name", &named);
      if (!seen.insert(name).second)
        return "The file holds form " + readableName(name) + " twice in one return.";
      std::vector<const xmlNode*>* list = file && named ? &forms[name] : nullptr;
      std::size_t copies = 0;
      for (const xmlNode* c = f->children; c; c = c->next)
        if (isElement(c, "formData")) {
          ++copies;
          if (list) list->push_back(c);
        }
      allCopies += copies;
      if (copies > kMaxCopiesPerForm)
        return "The file holds more copies of form " + readableName(name) + " than the program can open.";
      if (allCopies > kMaxCopiesPerFile) return "The file holds more copies than the program can open.";
    }
  }
  seps.convSep = seps.fileDecimalSep != std::string(1, e.decimalSep) ||
                 seps.fileGroupSep != std::string(1, e.groupSep);
  seps_ = seps;
  return {};
}

void LastYearFile::cleanupXpath() {
  copies_.clear();
  fields_.clear();
  doc_.reset();
  returns_ = 0;
  seps_ = {};
}

const std::unordered_map<std::string, LastYearFile::FieldNodes>& LastYearFile::fieldsOf(const xmlNode* copy) {
  auto [it, made] = fields_.try_emplace(copy);
  if (made)
    for (const xmlNode* f = copy->children; f; f = f->next) {
      bool named = false;
      if (!isElement(f, "field")) continue;
      std::string name = attr(f, "name", &named);
      if (!named) continue;
      // A name that stands twice keeps both, so that neither is taken for
      // the other.
      FieldNodes& nodes = it->second[std::move(name)];
      if (!nodes.first)
        nodes.first = f;
      else if (!nodes.second)
        nodes.second = f;
    }
  return it->second;
}

const xmlNode* LastYearFile::copyNode(const std::string& form, int copy, int ret) const {
  if (!doc_ || copy < 1 || ret < 1 || static_cast<std::size_t>(ret) > copies_.size()) return nullptr;
  const auto& forms = copies_[static_cast<std::size_t>(ret) - 1];
  const auto copies = forms.find(form);
  if (copies == forms.end() || static_cast<std::size_t>(copy) > copies->second.size()) return nullptr;
  return copies->second[static_cast<std::size_t>(copy) - 1];
}

const xmlNode* LastYearFile::childNode(const xmlNode* copy, int slot) {
  if (!copy) return nullptr;
  const std::string place = std::to_string(slot);
  for (const xmlNode* holder = copy->children; holder; holder = holder->next) {
    if (!isElement(holder, "form") || attr(holder, "name") != "child") continue;
    for (const xmlNode* c = holder->children; c; c = c->next)
      if (isElement(c, "formData") && attr(c, "index") == place) return c;
  }
  return nullptr;
}

LastYearText LastYearFile::shownText(const xmlNode* copy, const std::string& field, const std::string& thisForm,
                                  const std::string& thisField) {
  if (!copy) return {};
  const auto& fields = fieldsOf(copy);
  const auto found = fields.find(field);
  if (found == fields.end()) return {};
  const int type = thisYearType(thisForm, thisField.empty() ? field : thisField);
  const TaxFileSeparators& seps = seps_;
  const bool convert = seps.convSep && (type == kMoney || type == kNumber || type == kPercent);
  auto shown = [&](const xmlNode* node) {
    const std::string text = textOf(node);
    return convert ? convertSeparators(text, seps.fileDecimalSep, seps.fileGroupSep) : text;
  };
  LastYearText out;
  out.held = true;
  if (!found->second.second) {
    out.text = shown(found->second.first);
    if (convert) out.refusal = foreignSeparator(textOf(found->second.first), seps);
    return out;
  }
  out.twice = true;
  out.first = shown(found->second.first);
  out.second = shown(found->second.second);
  return out;
}

LastYearText LastYearFile::xmlField(const std::string& field, const std::string& form, int copy, int ret,
                                 const std::string& thisForm, const std::string& thisField) {
  return shownText(copyNode(form, copy, ret), field, thisForm.empty() ? form : thisForm, thisField);
}

std::string LastYearFile::xmlFieldValue(const std::string& field, const std::string& form, int copy,
                                        int ret, const std::string& thisForm,
                                        const std::string& thisField) {
  return xmlField(field, form, copy, ret, thisForm, thisField).text;
}

LastYearText LastYearFile::xmlChildField(const std::string& field, const std::string& form, int copy, int slot,
                                      int ret, const std::string& thisForm, const std::string& thisField) {
  return shownText(childNode(copyNode(form, copy, ret), slot), field, thisForm, thisField);
}

std::string LastYearFile::xmlChildFieldValue(const std::string& field, const std::string& form, int copy, int slot,
                                             int ret, const std::string& thisForm, const std::string& thisField) {
  return xmlChildField(field, form, copy, slot, ret, thisForm, thisField).text;
}

bool LastYearFile::xmlHasChild(const std::string& form, int copy, int slot, int ret) {
  return childNode(copyNode(form, copy, ret), slot) != nullptr;
}

int LastYearFile::xmlFormDataCount(const std::string& form, int ret) {
  if (!doc_ || ret < 1 || static_cast<std::size_t>(ret) > copies_.size()) return 0;
  const auto& forms = copies_[static_cast<std::size_t>(ret) - 1];
  const auto copies = forms.find(form);
  return copies == forms.end() ? 0 : static_cast<int>(copies->second.size());
}

FileNumber readNumber(const std::string& text, int kind, bool mayBeNegative) {
  std::string t = trimmedText(text);
  if (t.empty()) return {};
  // A sign stands where an amount's own sign goes, once: "$" first or last,
  // "%" last, a blank beside it allowed ("1 200,50 $" is written so). One
  // anywhere else ("1$200.50", "5%0", "%75") is left in, so the text is no
  // number, rather than read as the digits around it; a sign alone is no
  // number either.
  if (t.size() > 1 && kind == kMoney && t.front() == '$')
    t = trimmedText(t.substr(1));
  else if (t.size() > 1 && kind == kMoney && t.back() == '$')
    t = trimmedText(t.substr(0, t.size() - 1));
  else if (t.size() > 1 && kind == kPercent && t.back() == '%')
    t = trimmedText(t.substr(0, t.size() - 1));
  if (t.empty()) return {0, kind == kMoney ? "Amount must be a number." : "Field must be a number.", {}};
  const Engine& e = engine();
  // The rule of an entry of that kind, which refuses what is no number as a
  // whole ("1,2O0.00", "1e300", "nan"), a number too large for any return,
  // and a negative one where the field takes none.
  std::string why = valueRefusal(t, kind == kMoney ? kMoney : kNumber, mayBeNegative ? kSigned : 0, 0, false,
                                 e.taxpayerNumber);
  if (!why.empty()) return {0, std::move(why), {}};
  std::string entry = t;
  removeAll(t, std::string(1, e.groupSep));
  const double v = leadingNumber(t);
  return {kind == kMoney ? std::round(v * 100.0) / 100.0 : v, {}, std::move(entry)};
}

bool isLine(const std::string& name) {
  return name.size() > 4 && name.compare(0, 4, "line") == 0 && isNumeric(name.substr(name.size() - 3));
}

}  // namespace ledger
