/*
 * Finds the fields that a calculated field draws on and works out where a click should lead.
 * SourceList collects the sources, sourceRowText() turns each into a row, and sourceJump() into a
 * target; changeRowJump() does the same from the text of a change row. takeFormIntoUse() switches
 * on a form that is not yet used. Which return counts as the spouse's is judged against the
 * engine's current taxpayer, so a list holds only for the return it was made in.
 */
#include "app/core/FieldSources.h"

#include <algorithm>

#include "app/core/ReFile.h"
#include "engine/cascade/Access.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/SrcFields.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"

namespace ledger {

namespace {

const std::string kSpouseSuffix = " (spouse return)";

FormBase* typeOf(const FieldData& f) { return parentOf(f) ? parentOf(f)->parent : nullptr; }

const std::string& formNameOf(const FieldData& f) {
  // The function returns a reference, so the empty name needs a lifetime beyond the call.
  static const std::string none;
  const FormBase* t = typeOf(f);
  return t ? t->formName : none;
}

int returnOf(const FieldData& f) {
  const Taxpayer* t = parentOf(f) ? parentOf(f)->taxpayer() : nullptr;
  // A field without a return counts as the current taxpayer's and so never gets the spouse mark.
  return t ? t->index : engine().currTaxpayer;
}

// Provincial forms count only for the province of residence; Quebec-only
// lines only for a resident of Quebec.
bool passesProvinceFilter(const FieldData& s) {
  const std::string& province = engine().currProvince;
  const FormBase* type = typeOf(s);
  const std::string& form = formNameOf(s);
  // The first two letters of a provincial form's name are its province: with "ON" as the
  // residence, a form starting with "BC" is dropped. Names ending in "MJ" skip this test and go on
  // to the Quebec rule.
  if (type && type->formType == "P" && !endsWith(form, "MJ")) return form.substr(0, 2) == province;
  return !(nameOf(s).size() > 3 && endsWith(nameOf(s), "_QC") && province != "QC");
}

// Calculated, as far as the highlight goes: it has sources (a spouse field
// of a single return is typed in), or its form is still waiting for first use.
bool highlightsAsCalculated(const FieldData& s) {
  const FormBase* type = typeOf(s);
  const bool calculated = !sourcesOf(s).srcField.empty() && !(isSpouseField(s) && engine().taxpayerNumber == 1);
  return calculated || (type && type->internalField);
}

bool numericForSum(int type) {
  switch (type) {
    case kMoney: case kNumber: case kPercent: case kYear: case kYear2: case kMonth: case kDay:
      return true;
    default:
      return false;
  }
}

// Blanks in a row give empty words, so the positions and the count of words stay exact for
// changeRowJump(). There is at least one word, even for an empty text.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(' ', start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return out;
}

}  // namespace

// ------------------------------------------------------------ listing

void SourceList::clear() {
  // genSrcList() adds to what is there, so the list has to be cleared before it is used for
  // another field.
  entries_.clear();
  hidden_.clear();
}

bool SourceList::has(const std::string& key) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const SourceEntry& e) { return e.key == key; });
}

void SourceList::addSources(FieldData& field) {
  Engine& e = engine();
  for (const auto& [sourceKey, source] : sourcesOf(field).srcField) {
    if (!source) continue;
    const bool spouse = returnOf(*source) != e.currTaxpayer;
    // The same field in the two returns gives two keys, F+X and F+X+spouse, and so two rows.
    const std::string key = formNameOf(*source) + "+" + nameOf(source) + (spouse ? "+spouse" : "");
    // A field on page 0 cannot be shown, so its own sources take its place, however deep they lie.
    if (pageNumOf(source) == 0) {
      if (std::find(hidden_.begin(), hidden_.end(), key) != hidden_.end()) continue;
      // Noted before the descent: hidden fields that draw on each other would otherwise recurse
      // without end.
      hidden_.push_back(key);
      addSources(*source);
      continue;
    }
    // Two paths can lead to one source; it is listed once. The province filter applies to listed
    // fields only, since hidden ones were already passed through above.
    if (has(key) || !passesProvinceFilter(*source)) continue;
    entries_.push_back({source, spouse, key});
  }
}

void SourceList::genSrcList(FieldData& field) {
  Engine& e = engine();
  // In a single return a spouse field is typed in, so it has no sources to list.
  if (isSpouseField(field) && e.taxpayerNumber == 1) return;
  const std::string& form = formNameOf(field);
  // A form still waiting for first use is completed before its sources are read.
  if (FormBase* type = e.current().form(form); type && type->internalField)
    e.current().formList->completeDeferred(form);
  addSources(field);
  // The sort key leaves out the spouse mark, so a field and its namesake in the other return stand
  // together, in the order they were found.
  std::stable_sort(entries_.begin(), entries_.end(), [](const SourceEntry& a, const SourceEntry& b) {
    return formNameOf(*a.field) + "+" + nameOf(a.field) < formNameOf(*b.field) + "+" + nameOf(b.field);
  });
}

std::string sourceRowText(const SourceEntry& entry, bool* hasValue) {
  const FieldData& s = *entry.field;
  std::string text = formNameOf(s) + " --> " + nameOf(s) + (entry.spouse ? kSpouseSuffix : "");
  // The value over every copy of the source's form: a sum for numbers, the
  // number of copies holding a text otherwise.
  double value = 0;
  if (const FormBase* type = typeOf(s)) {
    for (const FormData* copy : type->formDatas) {
      const FieldData* f = copy->field(nameOf(s));
      if (!f) continue;
      // Numbers are added up and texts counted, but the total is used only to tell whether it
      // differs from 0; the row shows a mark, not the amount.
      if (numericForSum(fieldTypeOf(s))) value += fieldValueOf(f).num();
      else if (!dispValueOf(f).empty()) value += 1;
    }
  }
  if (value != 0) text += "  <><><>";
  if (hasValue) *hasValue = value != 0;
  return text;
}

// ------------------------------------------------------------ jumping

void splitCaption(const std::string& word, std::string& form, int& copy) {
  form = word;
  copy = 0;
  if (word.size() < 2) return;
  // For "T4(2)" the bracket is found at 2, the number is "2" and the result is form "T4", copy 1,
  // since captions count from 1 and copies from 0. A word without a numbered bracket keeps its
  // whole text as the form, with copy 0.
  const std::size_t open = word.rfind('(', word.size() - 2);
  if (open == std::string::npos) return;
  const std::string number = word.substr(open + 1, word.size() - 2 - open);
  if (!isNumeric(number)) return;
  form = word.substr(0, open);
  copy = std::stoi(number) - 1;
}

JumpTarget sourceJump(const SourceEntry& entry) {
  const FieldData& s = *entry.field;
  JumpTarget t;
  t.form = formNameOf(s);
  const FormBase* type = typeOf(s);
  // A copy not found in its form's list falls back to the first one.
  t.copy = type ? std::max(0, getFormIndex(type->formDatas, parentOf(s))) : 0;
  t.page = pageNumOf(s);
  t.field = nameOf(s);
  t.colour = highlightsAsCalculated(s) ? 2 : 1;
  t.switchReturn = entry.spouse;
  t.dException = false;
  return t;
}

std::optional<JumpTarget> changeRowJump(const std::string& row, bool* deleted) {
  if (deleted) *deleted = false;
  // A row is its kind, a tab, then words parted by blanks. The kinds are compared to the letter,
  // including the three blanks in "Form   Added:".
  const std::size_t tab = row.find('\t');
  if (tab == std::string::npos) return std::nullopt;
  const std::string kind = row.substr(0, tab);
  const std::vector<std::string> parts = words(row.substr(tab + 1));
  if (kind == "Form Deleted:") {
    // A deleted form has nothing to jump to; `deleted` lets the caller tell this from a row that
    // could not be read.
    if (deleted) *deleted = true;
    return std::nullopt;
  }
  JumpTarget t;
  t.dException = true;
  if (kind == "Form   Added:") {
    splitCaption(parts[0], t.form, t.copy);
    t.page = 1;
    // The word count shows the return: an added form of the other return has three words, a
    // changed field of the other return five.
    t.switchReturn = parts.size() == 3;
    return t;
  }
  if (kind != "Field Changed:" || parts.size() < 3) return std::nullopt;
  splitCaption(parts[0], t.form, t.copy);
  t.switchReturn = parts.size() == 5;
  Engine& e = engine();
  // The field is looked up in the return the row belongs to.
  const int ret = t.switchReturn ? 1 - e.currTaxpayer : e.currTaxpayer;
  FormBase* type = e.taxpayer(ret).form(t.form);
  FormData* copy = type ? type->copy(static_cast<std::size_t>(std::max(0, t.copy))) : nullptr;
  FieldData* f = copy ? copy->field(parts[2]) : nullptr;
  // The form, copy or field may be gone since the row was written; then there is no jump.
  if (!f) return std::nullopt;
  t.field = nameOf(f);
  t.page = pageNumOf(f);
  t.colour = highlightsAsCalculated(*f) ? 2 : 1;
  return t;
}

void takeFormIntoUse(const std::string& form, bool dException) {
  Engine& e = engine();
  Taxpayer& t = e.current();
  const int row = t.formList->indexOf(form);
  if (row < 0 || t.formList->getFormUsed(row)) return;
  // Jumps from change rows carry dException, and for them a form of type "D" is left as it is.
  if (dException && t.formList->getFormType(row) == "D") return;
  t.formList->setFormUsed(row, true);
  if (FormBase* type = t.form(form); type && type->copy(0)) {
    FormData* c0 = type->copy(0);
    // Where a return has been filed, the first copy is marked for ReFILE, separately for the
    // current return and the spouse's.
    if (refile::returnFiled(e.currTaxpayer)) c0->add4ReFile = true;
    if (e.taxpayerNumber == 2 && refile::returnFiled(1 - e.currTaxpayer)) c0->spouse_add4ReFile = true;
  }
  // The form is already marked as used when the calculation runs, and the navigator's list is
  // rebuilt last, from the new state.
  calExternal(form, 0);
  ui().navigatorGenerateFormList();
}

}  // namespace ledger
