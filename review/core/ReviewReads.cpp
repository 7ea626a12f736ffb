/*
 * Gives the checks short ways to read fields of the current return or of a named one, and one way
 * to clear a box. The short forms pass the current return to their "In" counterparts, which mostly
 * run check() and then read through the engine. check() only takes notes: a name that does not
 * resolve goes into a shared set, and the read still goes ahead. That set grows until
 * clearUnresolvedReads() empties it.
 */
#include "review/core/ReviewReads.h"

#include <cmath>
#include <set>

#include "engine/cascade/Access.h"
#include "engine/cascade/Entry.h"
#include "engine/field/FieldDecl.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/Couple.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"

namespace ledger::review {

namespace {

std::string retText(int ret) { return std::to_string(ret); }

// One set serves all returns. Its entries name form and field but not the return, so the same miss
// in both returns of a couple appears once.
std::set<std::string>& misses() {
  static std::set<std::string> names;
  return names;
}

// Notes a read of a field its form does not declare (a form in use only:
// a deferred form has no fields to look at until then).
void check(int ret, const std::string& form, const std::string& field) {
  FormBase* type = findForm(form, ret);
  FormData* first = type && !type->internalField ? type->copy(0) : nullptr;
  // An unknown form is a miss at once. A known form is judged by its first copy; an internal form,
  // or one without a first copy, is passed over.
  if (!type || (first && !first->field(field))) misses().insert(form + "+" + field);
}
std::string mine() { return retText(engine().currTaxpayer); }

}  // namespace

double amountIn(int ret, const std::string& form, const std::string& field) {
  // The "0" passed below selects the first copy; the copy functions further down take an index
  // instead.
  check(ret, form, field);
  return getFieldValue(field, form, "0", retText(ret)).num();
}

std::string textIn(int ret, const std::string& form, const std::string& field) {
  check(ret, form, field);
  return getFieldValue(field, form, "0", retText(ret)).text();
}

std::string shownIn(int ret, const std::string& form, const std::string& field) {
  check(ret, form, field);
  FormBase* type = findForm(form, ret);
  // Internal forms show nothing here, whatever they hold.
  if (!type || type->internalField) return {};
  FieldData* f = findField(field, form, "0", retText(ret));
  return f ? dispValueOf(f) : std::string();
}

double sumIn(int ret, const std::string& form, const std::string& field) {
  check(ret, form, field);
  return getFieldSumValue(field, form, retText(ret));
}

double amount(const std::string& form, const std::string& field) {
  return amountIn(engine().currTaxpayer, form, field);
}

long long whole(const std::string& form, const std::string& field) {
  // Cuts toward zero: 12.9 gives 12 and -12.9 gives -12.
  return static_cast<long long>(std::trunc(amount(form, field)));
}

std::string text(const std::string& form, const std::string& field) {
  return textIn(engine().currTaxpayer, form, field);
}

// Whatever text the box holds counts as a tick; only empty text does not.
bool ticked(const std::string& form, const std::string& field) { return !text(form, field).empty(); }

std::string shown(const std::string& form, const std::string& field) {
  return shownIn(engine().currTaxpayer, form, field);
}

double sum(const std::string& form, const std::string& field) { return sumIn(engine().currTaxpayer, form, field); }

double count(const std::string& form, const std::string& field) {
  check(engine().currTaxpayer, form, field);
  return getFieldCountValue(field, form, mine());
}

double largest(const std::string& form, const std::string& field) {
  check(engine().currTaxpayer, form, field);
  return getFieldMaxValue(field, form, mine());
}

// The upper bound for the index of the copy functions: with 3 copies the indexes are 0 to 2. An
// unknown form has 0.
int copies(const std::string& form) {
  FormBase* type = findForm(form, engine().currTaxpayer);
  return type ? static_cast<int>(type->formDatas.size()) : 0;
}

// Callers must test for nullptr, which stands for an unknown or internal form as well as a field
// that was not found. The note taken by check() concerns the first copy, whichever index is asked
// for.
FieldData* copyFieldIn(int ret, const std::string& form, int index, const std::string& field) {
  check(ret, form, field);
  FormBase* type = findForm(form, ret);
  if (!type || type->internalField) return nullptr;
  return findField(field, form, std::to_string(index), retText(ret));
}

double copyAmountIn(int ret, const std::string& form, int index, const std::string& field) {
  FieldData* f = copyFieldIn(ret, form, index, field);
  // A missing field reads as 0, so the caller cannot tell it from a field that holds zero;
  // copyTextIn does the same with empty text.
  return f ? fieldValueOf(f).num() : 0;
}

std::string copyTextIn(int ret, const std::string& form, int index, const std::string& field) {
  FieldData* f = copyFieldIn(ret, form, index, field);
  return f ? fieldValueOf(f).text() : std::string();
}

FieldData* copyField(const std::string& form, int index, const std::string& field) {
  return copyFieldIn(engine().currTaxpayer, form, index, field);
}

double copyAmount(const std::string& form, int index, const std::string& field) {
  return copyAmountIn(engine().currTaxpayer, form, index, field);
}

std::string copyText(const std::string& form, int index, const std::string& field) {
  return copyTextIn(engine().currTaxpayer, form, index, field);
}

bool copyHoldsAmount(const std::string& form, int index) {
  FormBase* type = findForm(form, engine().currTaxpayer);
  // The index is checked here because formDatas is indexed directly below.
  if (!type || type->internalField || index < 0 || index >= static_cast<int>(type->formDatas.size())) return false;
  for (const FieldData* f : type->formDatas[static_cast<std::size_t>(index)]->fields()) {
    // Entered: a worked-out line holds amounts of the year's tables (the
    // lease limits) on every copy.
    if (fieldTypeOf(*f) != kMoney || numValueOf(*f) == 0 || !enteredField(*f)) continue;
    // A value of type 2 that still equals its declared default does not count, so a copy holding
    // nothing else answers false. One entered amount that differs is enough for true.
    if (valueTypeOf(*f) == 2 && std::string_view(valueOf(*f)) == declarationOf(*f).defaultValue()) continue;
    return true;
  }
  return false;
}

// This is the live set, not a snapshot: take a copy if the names are needed after
// clearUnresolvedReads().
const std::set<std::string>& unresolvedReads() { return misses(); }
void clearUnresolvedReads() { misses().clear(); }

bool couple() { return engine().taxpayerNumber == 2; }
int otherReturn() { return getSpouse(); }

// Being listed is weaker than being in use: a form can stand in the catalogue unused, where this
// answers true and inUse() false.
bool listed(const std::string& form) {
  formlist* list = engine().current().formList.get();
  return list && list->indexOf(form) >= 0;
}

bool inUse(const std::string& form) {
  formlist* list = engine().current().formList.get();
  if (!list) return false;
  const int index = list->indexOf(form);
  return index >= 0 && list->getFormUsed(index);
}

bool inUseOrUnlistedIn(int ret, const std::string& form) {
  formlist* list = engine().taxpayer(ret).formList.get();
  const int index = list ? list->indexOf(form) : -1;
  // A return without a catalogue gets -1, which answers true before list is touched. inUse()
  // answers false in that same case, so the two are not interchangeable.
  return index < 0 || list->getFormUsed(index);
}

void clearBox(const std::string& form, const std::string& field) {
  FieldData* f = copyField(form, 0, field);
  // A box that is already empty is left alone, so no change is recorded for it.
  if (!f || valueOf(f).empty()) return;
  // Must be read before the value is emptied, since the record of the change needs the old display
  // text.
  const std::string oldDisplay = dispValueOf(f);
  setValueOf(f, "");
  // The review is batch work, which records no change on its own; this one
  // is the user's return changing, so a re-filed return must carry it.
  if (dispValueOf(f) != oldDisplay) ui().editorAddField4ReFile(*f, nameOf(f), oldDisplay);
  // Only when the editor is on this form does it need to take up the emptied value.
  if (engine().currForm == form && editorHooks().restoreValue) editorHooks().restoreValue();
}

const std::string& province() { return engine().currProvince; }

}  // namespace ledger::review
