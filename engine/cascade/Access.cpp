/*
 * Finds fields from a form name, a copy and a return, then reads, writes, sums or counts what they
 * hold. Single-field calls go through resolve and calls over a form's copies through findForm,
 * which resolve uses too, so the return index meets one range check. Where no return is given the
 * engine's current one is used, so setLocalTaxpayer and restoreLocalTaxpayer change what later
 * calls reach.
 */
#include "engine/cascade/Access.h"

#include <algorithm>

#include "engine/cascade/BatchCascade.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

namespace {

// Only absent or empty text takes the fallback; text that holds no number, such as "abc", gives 0
// instead.
int indexFromText(const OptText& t, int fallback) {
  if (!t || t->empty()) return fallback;
  return static_cast<int>(leadingNumber(*t));
}

struct Address {
  FormBase* type = nullptr;
  FormData* copy = nullptr;
};

Address resolve(const std::string& form, const OptText& copy, const OptText& ret) {
  Engine& e = engine();
  const int r = copy ? indexFromText(ret, e.currTaxpayer) : e.currTaxpayer;
  const int c = indexFromText(copy, 0);
  Address a;
  a.type = findForm(form, r);
  // The sign is tested before the cast, as -1 would otherwise turn into a huge index.
  if (a.type && c >= 0) a.copy = a.type->copy(static_cast<std::size_t>(c));
  return a;
}

int returnIndex(const OptText& ret) { return indexFromText(ret, engine().currTaxpayer); }

}  // namespace

FormBase* findForm(const std::string& form, int ret) {
  Engine& e = engine();
  if (ret < 0 || ret >= static_cast<int>(e.taxpayers.size())) return nullptr;
  return e.taxpayers[static_cast<std::size_t>(ret)]->form(form);
}

FieldData* findField(const std::string& field, const std::string& form, OptText copy, OptText ret) {
  Address a = resolve(form, copy, ret);
  return a.copy ? a.copy->field(field) : nullptr;
}

Value getFieldValue(const std::string& field, const std::string& form, OptText copy, OptText ret) {
  Address a = resolve(form, copy, ret);
  if (!a.type) return {};
  // An internal form answers with an empty text, which a caller can tell from the empty Value
  // given for an unknown form or copy.
  if (a.type->internalField) return Value("");
  if (!a.copy) return {};
  FieldData* f = a.copy->field(field);
  return f ? f->fieldValue() : Value();
}

void setFieldValue(const std::string& value, const std::string& field, const std::string& form,
                   OptText copy, OptText ret) {
  Address a = resolve(form, copy, ret);
  if (!a.type || a.type->internalField || !a.copy) return;
  FieldData* f = a.copy->field(field);
  if (!f) return;
  // Taken before the store, as the old display cannot be had afterwards; the editor hears of the
  // change only if the shown text differs and no batch is running.
  const std::string oldDisplay = f->dispValue();
  f->setFieldValue(value);
  if (f->dispValue() != oldDisplay && !engine().inBatch()) ui().editorAddField4ReFile(*f, f->fieldName, oldDisplay);
}

double getFieldSumValue(const std::string& field, const std::string& form, OptText ret) {
  // No copy is named here, so the return given counts on its own, unlike in resolve.
  FormBase* t = findForm(form, returnIndex(ret));
  double sum = 0;
  if (t)
    for (FormData* c : t->formDatas)
      if (FieldData* f = c->field(field)) sum += f->numValue;
  return sum;
}

double getRoundSumValue(const std::string& field, const std::string& form, OptText ret) {
  return getFieldSumValue(field, form, std::move(ret));
}

double getFieldCountValue(const std::string& field, const std::string& form, OptText ret) {
  FormBase* t = findForm(form, returnIndex(ret));
  double count = 0;
  if (!t) return 0;
  for (FormData* c : t->formDatas) {
    FieldData* f = c->field(field);
    if (!f) continue;
    Value v = f->fieldValue();
    // A "0" held as text counts in an ordinary field, where being filled is enough, but not in a
    // scaled one, where the number must differ from 0.
    if (v.isText()) {
      if (f->fieldSubType == kScaled || f->fieldSubType == kScaledSigned)
        count += leadingNumber(v.text()) != 0 ? 1 : 0;
      else
        count += v.text().empty() ? 0 : 1;
    } else {
      count += v.num() != 0 ? 1 : 0;
    }
  }
  return count;
}

double getFieldMaxValue(const std::string& field, const std::string& form, OptText ret) {
  FormBase* t = findForm(form, returnIndex(ret));
  // Starting from 0 means copies holding only -5 and -2 give 0, as does a form without copies.
  double max = 0;
  if (t)
    for (FormData* c : t->formDatas)
      if (FieldData* f = c->field(field)) max = std::max(max, f->numValue);
  return max;
}

// Each call pushes the current return, even when it stays the same, so it needs one
// restoreLocalTaxpayer to match. With no field being calculated, or one without a return, index 1
// is chosen.
void setLocalTaxpayer() {
  Engine& e = engine();
  e.localTaxpayerStack.push_back(e.currTaxpayer);
  int owner = 1;
  if (FieldData* f = e.currCalculationField)
    if (Taxpayer* t = f->parent ? f->parent->taxpayer() : nullptr) owner = t->index == 0 ? 0 : 1;
  e.currTaxpayer = owner;
}

void restoreLocalTaxpayer() {
  Engine& e = engine();
  if (e.localTaxpayerStack.empty()) return;
  e.currTaxpayer = e.localTaxpayerStack.back();
  e.localTaxpayerStack.pop_back();
}

bool formUsed(const std::string& formName) {
  Engine& e = engine();
  if (e.taxpayers.empty()) return false;
  formlist* list = e.current().formList.get();
  if (!list) return false;
  for (int i = 0; i < list->iFormcount; ++i)
    if (list->getForm(i) == formName && list->getFormUsed(i)) return true;
  return false;
}

// Compares addresses, not contents, and gives -1 for a copy that is not in the list.
int getFormIndex(const std::vector<FormData*>& copies, const FormData* copy) {
  auto it = std::find(copies.begin(), copies.end(), copy);
  return it == copies.end() ? -1 : static_cast<int>(it - copies.begin());
}

int extractNumber(const std::string& caption) {
  const auto blank = caption.find(' ');
  if (blank == std::string::npos) return -1;
  // The search starts at the first blank to pass over brackets in the form's name: "T4A(P) (2)"
  // gives 2. A caption without a blank gives -1, and one with a blank but no bracketed part gives
  // 0.
  const auto open = caption.find('(', blank);
  const auto close = caption.find(')', blank);
  if (open == std::string::npos || close == std::string::npos || close < open) return 0;
  return static_cast<int>(leadingNumber(caption.substr(open + 1, close - open - 1)));
}

bool isAFRMsgSlip(const std::string& n) {
  return n == "T3" || n == "T4" || n == "T4A" || n == "T4A(P)" || n == "T4RSP" || n == "T4RIF" ||
         n == "T5";
}

void forms_init() {
  Engine& e = engine();
  e.currForm.clear();
  e.currPrintForm.clear();
  e.validValue.clear();
  // From here until returns are added again, findForm gives nullptr for every index and formUsed
  // gives false.
  e.taxpayers.clear();
}

void calExternal(const std::string& formName, int copyIndex) {
  FormBase* t = findForm(formName, engine().currTaxpayer);
  FormData* c = t && copyIndex >= 0 ? t->copy(static_cast<std::size_t>(copyIndex)) : nullptr;
  if (!c) return;
  // A field reads another copy when one of its sources stands outside the
  // copy's blocks: told by the link's address, without reading the source.
  const std::vector<FieldData*> fields = c->fields();
  for (FieldData* f : fields)
    for (const auto& [key, src] : f->calculationLocal.srcField)
      if (src && !c->holdsField(src)) {
        // While a batch stands this only marks the field for the batch's end; otherwise the field
        // is calculated at once, inside this loop.
        BatchCascade::reach(*f);
        // One outside source is enough; going on would reach the same field again for each further
        // one.
        break;
      }
}

}  // namespace ledger
