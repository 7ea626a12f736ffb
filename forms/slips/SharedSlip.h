#pragma once
// A slip that the spouse may share (T5, T3): the slip frame with the share
// piece of forms/common/ShareSplit — the share's entry check and mirroring,
// the applied share, and the country slots of the slip's foreign boxes.
#include <span>

#include "forms/common/ShareSplit.h"
#include "forms/slips/SlipForm.h"

namespace ledger {

// A page-1 amount of the slip counted at the copy's share (money sub-type 8,
// or 9 when it may be negative).
constexpr FieldSpec splitMoney(const char* name, const char* label, int subType = kScaled) {
  return {name, kMoney, subType, nullptr, 1, nullptr, label};
}

class SharedSlip : public SlipForm {
 public:
  SharedSlip(const SlipLayout& layout, std::span<const char* const> foreign, const char* form)
      : SlipForm(layout), foreign_(foreign), form_(form) {}

  void add_fields() override {
    SlipForm::add_fields();
    share::declareSlots(*this, foreign_);
  }
  void init_value() override;
  bool form_validate(FieldData& f) override { return share::checkEntry(*this, f); }
  void Form_Change(FieldData& f) override {
    share::countryAdvice(f);
    share::afterEntry(*this, f, form_);
    SlipForm::Form_Change(f);
  }

  void percentage_internal_cal() { share::storeApplied(*this); }
  void trigger1_cal();

 private:
  std::span<const char* const> foreign_;
  const char* form_;
};

}  // namespace ledger
