#include "engine/OptionBoxes.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "engine/Access.h"
#include "engine/Clearing.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/FormBase.h"
#include "engine/FormData.h"
#include "engine/FormList.h"
#include "engine/Helpers.h"
#include "engine/OtherJurisdictions.h"
#include "engine/Taxpayer.h"

namespace ledger {

namespace {

bool filled(const FieldData& f) {
  const Value v = f.fieldValue();
  return v.isText() ? !v.text().empty() : v.num() != 0;
}

bool oneOf(const std::string& name, std::initializer_list<const std::string*> group) {
  return std::any_of(group.begin(), group.end(), [&](const std::string* n) { return *n == name; });
}


}  // namespace

// ------------------------------------------------------------ option boxes

void clearOption(const std::string& name, FieldData& changed) {
  if (name.empty() || name == changed.fieldName || !changed.parent) return;
  FieldData* box = changed.parent->field(name);
  if (box && filled(*box)) box->setFieldValue("");
}

void optionBox(const std::string& a, const std::string& b, FieldData& changed) {
  if (!filled(changed)) return;  // emptying a box never fills the other
  if (changed.fieldName == a)
    clearOption(b, changed);
  else if (changed.fieldName == b)
    clearOption(a, changed);
}

void multiOptionBox(const std::string& n1, const std::string& n2, const std::string& n3,
                    const std::string& n4, const std::string& n5, const std::string& n6,
                    FieldData& changed) {
  if (!oneOf(changed.fieldName, {&n1, &n2, &n3, &n4, &n5, &n6})) return;
  if (upperCased(changed.value()) != "X") return;
  for (const std::string* n : {&n1, &n2, &n3, &n4, &n5, &n6}) clearOption(*n, changed);
}

void multiOptionBox1(FieldData& changed, const std::string& n1, const std::string& n2,
                     const std::string& n3, const std::string& n4, const std::string& n5) {
  const std::array<const std::string*, 5> names = {&n1, &n2, &n3, &n4, &n5};
  const std::size_t size = n3.empty() ? 2 : n4.empty() ? 3 : n5.empty() ? 4 : 5;
  const auto group = std::span(names).first(size);
  if (std::none_of(group.begin(), group.end(), [&](const std::string* n) { return *n == changed.fieldName; }))
    return;
  if (!filled(changed)) return;
  for (const std::string* n : group) clearOption(*n, changed);
}

// ------------------------------------------------------------ child copies

void setChildForm(FormData& owner, int slot, FormDataChild* child) {
  if (slot >= 0 && slot < static_cast<int>(owner.childForms.size()))
    owner.childForms[static_cast<std::size_t>(slot)] = child;
}

FormDataChild* childForm(const FormData& owner, int slot) {
  if (slot < 0 || slot >= static_cast<int>(owner.childForms.size())) return nullptr;
  return owner.childForms[static_cast<std::size_t>(slot)];
}

FormDataChild* getChildForm(const FormData* owner, int slot) { return owner ? childForm(*owner, slot) : nullptr; }

void coupleForms(FieldData& trigger, const std::string& childFormName, int slot) {
  Engine& e = engine();
  FormData* owner = trigger.parent;
  FormBase* ownerType = owner ? owner->parent : nullptr;
  Taxpayer* own = ownerType ? ownerType->parent : nullptr;
  auto* childType = own ? dynamic_cast<FormBaseChild*>(own->form(childFormName)) : nullptr;
  const std::string& value = trigger.value();
  // Only a declared place with this trigger: the file keeps no other child.
  const FormBase::ChildSlot* declared = ownerType ? ownerType->childSlot(slot) : nullptr;
  if (!owner || !childType || slot < 1 || slot > static_cast<int>(owner->childForms.size()) || !declared ||
      trigger.fieldName != declared->trigger) {
    logLine("No child form " + childFormName + " for " + (owner ? owner->formName() : std::string()) +
            " (" + trigger.fieldName + "): its form type declares no such place in childSlots");
    ui().navigatorGenerateFormList();
    return;
  }
  FormDataChild*& held = owner->childForms[static_cast<std::size_t>(slot - 1)];
  const bool filed = own->isFiled();
  const bool spouseFiled = own->otherReturnFiled();

  if (!value.empty()) {
    MsgBox("Child form " + childFormName + " is added.");
    if (held) {
      // Listed once only, even when the trigger is ticked again.
      if (getFormIndex(childType->formDatas, held) < 0) childType->add_formData(held);
      if (filed) held->add4ReFile = true;
      if (spouseFiled) held->spouse_add4ReFile = true;
    } else if (FormDataChild* child = childType->add_hideFormData()) {
      held = child;
      child->parentForm = owner;
      child->parentFormName = ownerType->formName;
      childType->add_formData(child);
      const int index = static_cast<int>(childType->formDatas.size()) - 1;
      const int savedIndex = e.calculationFormIndex;
      e.calculationFormIndex = index;
      childType->declareAllSources();
      child->init_value();
      e.calculationFormIndex = savedIndex;
      if (filed) child->add4ReFile = true;
      if (spouseFiled) child->spouse_add4ReFile = true;
      const int savedTaxpayer = e.currTaxpayer;
      e.currTaxpayer = own->index;
      calExternal(childFormName, index);
      e.currTaxpayer = savedTaxpayer;
    } else {
      logLine("Child form " + childFormName + " has no child copy class");
    }
  } else if (FormDataChild* child = held) {
    MsgBox("Child form " + childFormName + " is deleted.");
    const int position = getFormIndex(childType->formDatas, child);
    childType->delete_formData(child);
    if (position >= 0) recordDeletion(*child, position + 1);
    // Whatever the form type's own drop did, the copy is no longer shown and
    // nothing reads it.
    removeCopy(*childType, *child);
    held = nullptr;
  }
  ui().navigatorGenerateFormList();
}

// ------------------------------------------------------------ provincial sheets

void adjustSheets(const std::string& code) {
  Engine& e = engine();
  if (e.taxpayers.empty()) return;
  formlist* list = e.current().formList.get();
  if (!list) return;
  static const std::array<const char*, 13> kJurisdictions = {"AB", "BC", "MB", "NB", "NL", "NS", "NT",
                                                             "NU", "ON", "PE", "QC", "SK", "YT"};
  auto use = [&](int i, const std::string& name) {
    list->setFormUsed(i, true);
    calExternal(name, 0);
  };
  for (int i = 0; i < list->iFormcount; ++i) {
    const std::string name = list->getForm(i);
    const std::string prefix = name.substr(0, 2);
    // Multiple-jurisdiction forms follow other rules, and so do the forms
    // whose names only begin like a code.
    const bool ofJurisdiction = !endsWith(name, "MJ") && namedForJurisdiction(name, prefix);
    if (name == "S10") {
      if (code == "QC") use(i, name);
      else list->setFormUsed(i, false);
    } else if (name == "S14") {
      if (code == "AB" || code == "MB" || code == "ON" || code == "SK") use(i, name);
      else list->setFormUsed(i, false);
    } else if (ofJurisdiction && prefix == code) {
      use(i, name);
    } else if (isCreditForm(name) && multipleJurisdictions(e.currTaxpayer)) {
      // A credit form of a multiple-jurisdiction return: the residence's
      // keeps its mark, another jurisdiction's is in use while it takes part.
      if (prefix == e.currProvince) continue;
      if (jurisdictionOnT2203(prefix, e.currTaxpayer)) use(i, name);
      else takeOutOfUse(e.current(), i);
    } else if (ofJurisdiction &&
               std::find(kJurisdictions.begin(), kJurisdictions.end(), prefix) != kJurisdictions.end()) {
      list->setFormUsed(i, false);
    } else if (const FormBase* type = e.current().form(name)) {
      // A credit form named after its agency number goes out of use with
      // its jurisdiction, as the province's own forms do; the user puts it
      // in use again. Chosen, the jurisdiction works it out again from what
      // other forms (slips, the 428 form) gave it while it took no part.
      const std::string_view j = jurisdictionOfForm(*type);
      if (!j.empty() && j != code) list->setFormUsed(i, false);
      else if (!j.empty()) calExternal(name, 0);
    }
  }
}

std::vector<std::string> creditForms479(const std::string& code) {
  if (code == "MB" || code == "BC" || code == "NU") return {code + "479"};
  if (code == "YT") return {"YT479", "YT(S14)"};
  if (code == "ON") return {"ON479", "ON479-A"};
  return {};
}

namespace {

// The residence of return `t` on December 31.
std::string residenceOf(const Taxpayer& t) {
  const FieldData* f = findField("dec31_province", "ID", std::string("0"), std::to_string(t.index));
  return f ? f->value() : std::string();
}

void putInUse(Taxpayer& t, const std::string& name) {
  Engine& e = engine();
  t.addForm(name);
  const int saved = e.currTaxpayer;
  e.currTaxpayer = t.index;
  calExternal(name, 0);
  e.currTaxpayer = saved;
}

// Marks the jurisdiction's credit forms in or out of use in return `t`.
void markForms479(Taxpayer& t, const std::string& code, bool inUse) {
  if (code == residenceOf(t) || !t.formList) return;
  for (const std::string& name : creditForms479(code)) {
    const int i = t.formList->indexOf(name);
    if (i < 0 || t.formList->getFormUsed(i) == inUse) continue;
    if (inUse) putInUse(t, name);
    else takeOutOfUse(t, i);
  }
}

}  // namespace

bool isCreditForm(const std::string& name) {
  const std::string code = name.substr(0, 2);
  for (const std::string& form : creditForms479(code))
    if (form == name) return true;
  return false;
}

void takeOutOfUse(Taxpayer& t, int index) {
  formlist* list = t.formList.get();
  if (!list || index < 0 || index >= list->iFormcount || !list->getFormUsed(index)) return;
  list->setFormUsed(index, false);
  FormBase* type = t.form(list->getForm(index));
  FormData* c0 = type ? type->copy(0) : nullptr;
  if (!c0) return;
  // The filed copy is recorded once, as the first removal found it; a record
  // already standing is kept.
  const std::string before = type->delFormData4ReFile, spouseBefore = type->spouse_delFormData4ReFile;
  recordDeletion(*c0, 1);
  if (!before.empty()) type->delFormData4ReFile = before;
  if (!spouseBefore.empty()) type->spouse_delFormData4ReFile = spouseBefore;
}

void addForm479(Taxpayer& t, const std::string& code) { markForms479(t, code, true); }
void delForm479(Taxpayer& t, const std::string& code) { markForms479(t, code, false); }

void setCreditForms(Taxpayer& t, const std::string& code) {
  markForms479(t, code, jurisdictionOnT2203(code, t.index));
}

namespace {

// Works out every copy of each form type of the return that `takes` picks,
// each type once though the return may list it under several names.
template <class Takes>
void calculateEveryCopyOf(Taxpayer& t, Takes takes) {
  Engine& e = engine();
  const int saved = e.currTaxpayer;
  e.currTaxpayer = t.index;
  std::vector<const FormBase*> seen;
  for (FormBase* type : t.allForms.values()) {
    if (!type || !takes(*type)) continue;
    if (std::find(seen.begin(), seen.end(), type) != seen.end()) continue;
    seen.push_back(type);
    for (std::size_t k = 0; k < type->formDatas.size(); ++k) calExternal(type->formName, static_cast<int>(k));
  }
  e.currTaxpayer = saved;
}

}  // namespace

void calculateJurisdictionForms(Taxpayer& t, const std::string& code) {
  if (code == residenceOf(t)) return;
  calculateEveryCopyOf(t, [&](const FormBase& type) { return jurisdictionOfForm(type) == code; });
}

void calculateMultipleJurisdictionForms(Taxpayer& t) {
  // Each form follows what the others work out meanwhile, in any order.
  const MultipleJurisdictionFormsWhole whole(t.index);
  calculateEveryCopyOf(t, [](const FormBase& type) { return servesMultipleJurisdictions(type); });
}

void setMJForms(Taxpayer& t, const std::string& code) {
  formlist* list = t.formList.get();
  if (!list) return;
  // Outside a multiple-jurisdiction return a column entry may start or stop
  // the forms following their sources: worked out whole either way.
  if (!multipleJurisdictions(t.index)) calculateMultipleJurisdictionForms(t);
  // While the jurisdiction took no part its forms kept what they last
  // worked out; taking part, they follow the return as it stands now.
  if (jurisdictionOnT2203(code, t.index)) calculateJurisdictionForms(t, code);
  const bool apply = multipleJurisdictionFormsApply(code, t.index);
  for (int i = 0; i < list->iFormcount; ++i) {
    const std::string name = list->getForm(i);
    if (!isMultipleJurisdictionForm(name) || name.compare(0, 2, code) != 0) continue;
    const bool used = list->getFormUsed(i);
    if (apply && !used) putInUse(t, name);
    else if (!apply && used) takeOutOfUse(t, i);
  }
  setCreditForms(t, code);
  ui().navigatorGenerateFormList();
}

void setAllMJForms(Taxpayer& t) {
  // Becoming a multiple-jurisdiction return or ceasing to be one, the forms
  // that serve only such a return follow the return as it stands now.
  calculateMultipleJurisdictionForms(t);
  for (const char* code : kMultipleJurisdictionCodes) setMJForms(t, code);
}

bool isMultipleJurisdictionForm(const std::string& name) {
  return name.size() > 4 && endsWith(name, "MJ") && name != "S5AMJ";
}

}  // namespace ledger
