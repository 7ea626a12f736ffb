// What a copy or a form type that goes takes with it: its fields' marks and
// levels in the batch, the sums kept over its type's copies, and the
// recalculation filter's watch on it. Defined here, above the batch, the
// sums and the filter, which the copies and form types know nothing of.
#include <algorithm>
#include <vector>

#include "engine/cascade/BatchCascade.h"
#include "engine/cascade/CopyGone.h"
#include "engine/cascade/CopySums.h"
#include "engine/cascade/RecalculationFilter.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

namespace {

// Never destroyed: copies still go as the program ends, after the
// function-local statics of this file would be.
std::vector<CopyGoneListener>& copyGoneListeners() {
  static auto* listeners = new std::vector<CopyGoneListener>;
  return *listeners;
}

}  // namespace

void listenForCopiesGone(CopyGoneListener listener) {
  auto& listeners = copyGoneListeners();
  if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

void copyGone(const FormData& copy) {
  for (CopyGoneListener listener : copyGoneListeners()) listener(copy);
}

FormData::~FormData() {
  copyGone(*this);
  filterInputsChanged();
  forgetCopySums(parent);
  BatchCascade::forget(*this);
}

FormBase::~FormBase() {
  filterTypeGone(this);
  forgetCopySums(this);
}

void FormBase::retire(FormData* copy) {
  if (copy) BatchCascade::forget(*copy);
  if (copy && std::find(retired_.begin(), retired_.end(), copy) == retired_.end())
    retired_.push_back(copy);
}

}  // namespace ledger
