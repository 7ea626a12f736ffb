/*
 * Takes one snapshot of the engine's returns and writes it back on demand. keep() records pointers
 * to the live fields and copies beside their contents, so those objects must outlive the snapshot.
 * putBack() leaves the snapshot in place and can run again from it, until the next keep() replaces
 * it.
 */
#include "planner/core/ReturnsKept.h"

#include <bit>
#include <cstdint>

#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "storage/WorkBook.h"

namespace ledger::planner {

namespace {

// Numbers are compared by their bits: a NaN equals itself and -0.0 differs from 0.0, which ==
// would have the other way round.
bool same(const FieldData& f, const FieldData::Held& h) {
  return std::bit_cast<std::uint64_t>(f.numValue) == std::bit_cast<std::uint64_t>(h.numValue) &&
         std::bit_cast<std::uint64_t>(f.roundValue()) == std::bit_cast<std::uint64_t>(h.roundValue) &&
         f.value() == h.value && f.dispValue() == h.dispValue;
}

template <class Fn>
void forEachCopy(Fn fn) {
  for (auto& t : engine().taxpayers)
    for (std::size_t k = 0; k < t->allForms.count(); ++k)
      if (FormBase* type = t->allForms.objectAtIndex(k))
        for (FormData* c : type->formDatas)
          if (c) fn(*c);
}

}  // namespace

void ReturnsKept::keep() {
  fields_.clear();
  copies_.clear();
  marks_.clear();
  forEachCopy([this](FormData& c) {
    copies_.push_back({&c, c.fields4ReFile, c.spouse_fields4ReFile});
    for (FieldData* f : c.fields())
      if (f) fields_.push_back({f, f->held()});
  });
  for (auto& t : engine().taxpayers) marks_.push_back({t->returnReviewed, t->reviewDone, t->barcodeReviewDone});
  saved_ = thisWorkBook().saved;
}

bool ReturnsKept::putBack() {
  bool changed = false;
  // Only fields count towards the result; the records, marks and saved state below are written
  // without a comparison.
  for (const KeptField& k : fields_) {
    if (same(*k.field, k.held)) continue;
    k.field->putBack(k.held);
    changed = true;
  }
  // These follow the fields so that they end as kept, whatever putting a field back did to them.
  for (const KeptCopy& k : copies_) {
    k.copy->fields4ReFile = k.fields4ReFile;
    k.copy->spouse_fields4ReFile = k.spouseFields4ReFile;
  }
  auto& returns = engine().taxpayers;
  for (std::size_t r = 0; r < marks_.size() && r < returns.size(); ++r) {
    returns[r]->returnReviewed = marks_[r].returnReviewed;
    returns[r]->reviewDone = marks_[r].reviewDone;
    returns[r]->barcodeReviewDone = marks_[r].barcodeReviewDone;
  }
  thisWorkBook().saved = saved_;
  return changed;
}

}  // namespace ledger::planner
