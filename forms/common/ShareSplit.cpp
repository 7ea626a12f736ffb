/*
 * Keeps a slip shared between two spouses consistent and files its foreign amounts by country. A
 * typed share passes checkEntry first; afterEntry then recalculates the applied share, which
 * storeApplied derives from the entered one. Entries other than the share are copied to the linked
 * spouse copy. The slot functions work apart from this: declareSlots creates the fields, fillSlots
 * overwrites them and addToSlot accumulates into them.
 */
#include "forms/common/ShareSplit.h"

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"

namespace ledger::share {

namespace {

const char kEntered[] = "percentage";
const char kApplied[] = "percentage_internal";

// Gives per cent, not the fraction a percent field reads as: "40%" becomes 40, whereas the stored
// field reads 0.4.
double enteredPercent(const std::string& text) {
  std::string t = text;
  std::erase(t, '%');
  return leadingNumber(t);
}

}  // namespace

// The entered share is read as its text, so that an empty share (the slip
// is not shared) stays apart from a share of 0.
void storeApplied(const FormData& copy) {
  const FieldData* entered = copy.field(kEntered);
  const bool none = !entered || valueOf(entered).empty();
  // The field reads as a fraction, hence the factor: 0.4 is stored as 40.
  FormData::store(none ? 100 : fieldValue(kEntered).num() * 100);
}

bool checkEntry(const FormData& copy, const FieldData& f) {
  if (nameOf(f) != kEntered) return true;
  const double share = enteredPercent(FormFrame::checkedEntry());
  if (share > 100) {
    setMsgBox("Can't be greater than 100%.");
    return false;
  }
  // The spouse's applied share is tested, not the entered one, so an empty share there counts as
  // 100. With 40 applied there, 60 passes and 61 is refused; 1e-9 absorbs floating-point noise
  // from the multiplication.
  if (const FormData* other = copy.spouseForm)
    if (const FieldData* theirs = other->field(kApplied); theirs && share + numValueOf(theirs) * 100 > 100 + 1e-9) {
      setMsgBox(format("Your share and your spouse's share of this slip can't add up to more than "
                       "100%%. Your spouse's copy counts %s%%.",
                       formatNumber(numValueOf(theirs) * 100, 2).c_str()));
      return false;
    }
  return true;
}

void afterEntry(FormData& copy, const FieldData& f, const std::string& form) {
  if (nameOf(f) == kEntered)
    if (FieldData* applied = copy.field(kApplied)) calculateField(applied);
  const FormData* other = copy.spouseForm;
  if (!other || !other->taxpayer()) return;
  if (nameOf(f) == kEntered) {
    MsgBox("You might need to adjust the percentage of corresponding " + form +
           " in your spousal return as well.");
    // Leaving here keeps the share itself from being mirrored.
    return;
  }
  const int index = other->copyIndex();
  // A negative index names no copy to write to.
  if (index < 0) return;
  setFieldValue(dispValueOf(f), nameOf(f), form, std::to_string(index),
                std::to_string(other->taxpayer()->index));
}

void countryAdvice(const FieldData& f) {
  if (nameOf(f) == "foreign_country" && numValueOf(f) != 0)
    MsgBox("Don't designate foreign country if you only have foreign income from one country.");
}

std::string slotField(const char* box, int slot) {
  return std::string(box) + "_country" + std::to_string(slot);
}

void declareSlots(FormData& copy, std::span<const char* const> boxes) {
  copy.pageNum = 0;
  for (const char* box : boxes)
    for (int k = 0; k < kSlots; ++k) copy.new_field(slotField(box, k), kMoney);
}

void fillSlots(FormData& copy, std::span<const char* const> boxes, int slot) {
  for (const char* box : boxes)
    for (int k = 0; k < kSlots; ++k)
      if (k != slot)
        if (FieldData* f = copy.field(slotField(box, k)); f && numValueOf(f) != 0) setValueOf(f, "0");
  // Tested only after the clearing loop, so that an out-of-range slot still empties all five.
  if (slot < 0 || slot >= kSlots) return;
  for (const char* box : boxes)
    if (FieldData* f = copy.field(slotField(box, slot)))
      setValueOf(f, fixedText(fieldValue(box).num(), 6));
}

void addToSlot(FormData& copy, const char* base, int slot, double amount) {
  if (slot < 0 || slot >= kSlots) return;
  addToSlot(copy.field(slotField(base, slot)), amount);
}

// Adds to whatever the field already holds, so a recalculation has to start from cleared slots or
// the amounts count twice.
void addToSlot(FieldData* f, double amount) {
  if (f) setValueOf(f, fixedText(numValueOf(f) + amount, 6));
}

}  // namespace ledger::share
