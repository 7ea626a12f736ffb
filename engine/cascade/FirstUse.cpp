// The watch of a form waiting for its first use on the amounts other forms
// send it (engine/cascade/FirstUse.h).
#include "engine/cascade/FirstUse.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "engine/cascade/Access.h"
#include "engine/cascade/BatchCascade.h"
#include "engine/cascade/RecalculationFilter.h"
#include "engine/field/FieldDeclTable.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

namespace {

// The watch, on no page: it holds nothing and is never written.
const FieldSpec kWatch[] = {{kFirstUseWatch, kMoney, 0, nullptr, 0, nullptr, "Amounts sent by other forms"}};

// An optional form whose use the user decides (not one the return always
// holds, nor one the multiple-jurisdiction return puts in use).
bool optionalForm(const FormBase& t) {
  return (t.formType == "N" || t.formType == "P") && !t.isChildForm() && recalculationGroup(t) != kMultipleJurisdictionGroup;
}

// A form whose amounts exist only once the user takes it into use: an
// optional form that waits for its first use too. (The slips and statements
// the return holds from the start reach the forms they feed when those are
// opened; watching them would cost every entry on them a walk.)
bool sendsAmounts(const FormBase& s) { return s.deferrable && optionalForm(s); }

std::pair<std::string_view, std::string_view> split(std::string_view key) {
  const std::size_t plus = key.find('+');
  return {key.substr(0, plus), key.substr(plus + 1)};
}

// Whether a form working out its lines reads `f` of form `s`, besides `s`
// itself and the forms still waiting for their first use.
bool readElsewhere(const FieldData& f, const FormBase& s) {
  if (!f.calculation) return false;
  for (const auto& [key, dep] : f.calculation->destField) {
    const FormBase* reader = dep && dep->parent ? dep->parent->parent : nullptr;
    if (reader && reader != &s && !reader->internalField) return true;
  }
  return false;
}

}  // namespace

FieldData* sentAmount(const Taxpayer& r, const FormBase& t, std::string_view key) {
  const auto [form, field] = split(key);
  FormBase* s = r.form(std::string(form));
  if (!s || s == &t || !sendsAmounts(*s)) return nullptr;
  FormData* c0 = s->copy(0);
  FieldData* f = c0 ? c0->field(std::string(field)) : nullptr;
  return f && f->fieldType == kMoney && !readElsewhere(*f, *s) ? f : nullptr;
}

namespace {

// Links `t`'s watch to the sent amounts it reads of `sender` (any when
// nullptr) that exist, making the watch with its first link.
void linkWatch(FormBase& t, const FormBase* sender) {
  FormData* c0 = t.copy(0);
  if (!c0) return;
  Engine& e = engine();
  for (const std::string& key : otherFormSources(t)) {
    if (sender && split(key).first != sender->formName) continue;
    if (!sentAmount(*t.parent, t, key)) continue;
    FieldData* watch = c0->field(kFirstUseWatch);
    if (!watch) {
      FormData* savedInit = e.currInitForm;
      e.currInitForm = c0;
      c0->declare(kWatch);
      e.currInitForm = savedInit;
      watch = c0->field(kFirstUseWatch);
      if (!watch) return;
    }
    bool linked = false;
    for (const auto& [k, src] : watch->calculationLocal.srcField) linked = linked || k.str() == key;
    if (linked) continue;
    const int savedIndex = e.calculationFormIndex;
    e.calculationFormIndex = 0;
    t.add_src_key(kFirstUseWatch, key);
    e.calculationFormIndex = savedIndex;
  }
}

}  // namespace

// Whether another form reads a line of `t`'s copy 0 (its result lines, at
// registration): the amounts `t` takes in count in the return. A form only
// showing what others hold (the summary) has none.
bool feedsOtherForms(const FormBase& t) {
  const FormData* c0 = t.copy(0);
  if (!c0) return false;
  for (const FieldData* f : c0->fields())
    if (f->calculation)
      for (const auto& [key, dep] : f->calculation->destField)
        if (dep && dep->parent && dep->parent->parent != &t) return true;
  return false;
}

bool watchesFirstUse(const FormBase& t) {
  return t.internalField && !t.formMultiFormData && optionalForm(t) && feedsOtherForms(t);
}

const std::vector<std::string>& otherFormSources(FormBase& t) {
  static std::mutex lock;
  static auto* byForm = new std::unordered_map<std::string, std::vector<std::string>>;  // for the process
  std::lock_guard<std::mutex> hold(lock);
  if (auto it = byForm->find(t.formName); it != byForm->end()) return it->second;
  std::vector<std::string> keys = t.recordOtherFormSources();
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return byForm->emplace(t.formName, std::move(keys)).first->second;
}

void linkFirstUseWatches(Taxpayer& r, const FormBase* sender) {
  if (sender && !sendsAmounts(*sender)) return;
  for (FormBase* t : r.allForms.values())
    if (t != sender && watchesFirstUse(*t)) linkWatch(*t, sender);
}

// Whether a line of `t` that another form reads holds an amount.
bool feedsAnAmount(const FormBase& t) {
  const FormData* c0 = t.copy(0);
  if (!c0) return false;
  for (const FieldData* f : c0->fields())
    if (f->numValue != 0 && f->calculation)
      for (const auto& [key, dep] : f->calculation->destField)
        if (dep && dep->parent && dep->parent->parent != &t) return true;
  return false;
}

bool takeFirstUse(FieldData& watch) {
  if (watch.fieldName != kFirstUseWatch) return false;
  FormData* c = watch.parent;
  FormBase* t = c ? c->parent : nullptr;
  Engine& e = engine();
  // The form's own working out below reaches its watch again: nothing to do then.
  static thread_local bool working = false;
  if (working || !t || !t->parent || !t->parent->formList || e.clearing || !e.calculation_inited) return true;
  Taxpayer& r = *t->parent;
  const int row = r.formList->indexOf(t->formName);
  if (row < 0 || r.formList->getFormUsed(row)) return true;
  const bool sent = std::any_of(watch.calculationLocal.srcField.begin(), watch.calculationLocal.srcField.end(),
                                [](const auto& link) { return link.second && link.second->numValue != 0; });
  if (!sent) return true;
  const int savedTaxpayer = e.currTaxpayer;
  e.currTaxpayer = r.index;
  working = true;
  // Its lines worked out on what reaches it; in use once what it sends on
  // holds an amount (a form that takes an amount only as a limit of what
  // the user enters on it, such as the earned income of child care
  // expenses, waits for the user).
  // A form worked out before takes the amounts now: the cascade reaches its
  // lines after the watch, which its start linked first.
  if (t->internalField)
    r.formList->completeDeferred(t->formName);
  else
    calExternal(t->formName, 0);
  working = false;
  if (feedsAnAmount(*t)) r.addForm(t->formName);
  e.currTaxpayer = savedTaxpayer;
  return true;
}

// ---- a catalogue entry taken into use, and a deferred form type's first use

void formlist::setFormUsed(int index, bool used) {
  if (index < 0 || index >= iFormcount) return;
  FormItem& item = iFormList[static_cast<size_t>(index)];
  if (used && parent) {
    FormBase* t = parent->form(item.formName);
    if (t && t->internalField && t->copy(0)) initialiseDeferred(*t, item.formName);
  }
  // Taking a form out of use never undoes its initialisation.
  // A form serving only a multiple-jurisdiction return taken into use where
  // those forms followed no change: they follow the return again, worked
  // out whole.
  const JurisdictionRules& rules = jurisdictionRules();
  const bool catchUp = used && !item.formUsed && parent &&
                       recalculationGroup(item.formName, item.formType) == kMultipleJurisdictionGroup &&
                       rules.multipleJurisdictionFormsFollow && !rules.multipleJurisdictionFormsFollow(parent->index);
  if (item.formUsed != used) marks = ++marksMade_;
  item.formUsed = used;
  if (catchUp && rules.calculateMultipleJurisdictionForms) rules.calculateMultipleJurisdictionForms(*parent);
}

// The first use of a deferred form type: its internal fields, their sources
// and the initial values of copy 0, then what copy 0 takes from other forms.
void formlist::initialiseDeferred(FormBase& t, const std::string& name) {
  Engine& e = engine();
  info("Init form " + name + "...");
  FormData* c0 = t.copy(0);
  FormData* savedInit = e.currInitForm;
  e.currInitForm = c0;
  // Internal fields lie on no page, as when a whole copy is built.
  c0->pageNum = 0;
  c0->add_internal_fields();
  e.currInitForm = savedInit;
  // Sources are declared while the type is still deferred, so that their
  // dependants are linked as at start-up.
  const int savedIndex = e.calculationFormIndex;
  e.calculationFormIndex = 0;
  t.declareInternalSources();
  if (DeclTable* table = c0->fieldDecls()) closeSourceRun(declaredSources(*table));
  t.internalField = false;
  // The forms still waiting that read its amounts watch them from now on.
  linkFirstUseWatches(*parent, &t);
  filterInputsChanged();
  BatchCascade::DepthFirst starting;
  c0->init_value();
  // calExternal works on the current return: run it on the form's own.
  const int savedTaxpayer = e.currTaxpayer;
  e.currTaxpayer = parent->index;
  calExternal(name, 0);
  e.currTaxpayer = savedTaxpayer;
  e.calculationFormIndex = savedIndex;
  info("");
}

void formlist::completeDeferred(const std::string& name) {
  FormBase* t = parent ? parent->form(name) : nullptr;
  if (t && t->internalField && t->copy(0)) initialiseDeferred(*t, name);
}

}  // namespace ledger
