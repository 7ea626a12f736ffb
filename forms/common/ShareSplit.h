#pragma once
// A form whose copy can be shared with the spouse (the T5 and T3 slips,
// Schedule 3A): the copy carries the taxpayer's share in per cent, its
// split amounts (money sub-types 8 and 9) count at that share, and a copy
// linked to one in the spouse's return mirrors every entry but the share.
//
// The slips also file their foreign amounts under one of five country
// slots ("<box>_country0" ... "<box>_country4") that form T2209 totals.
#include <span>
#include <string>

#include "engine/field/FieldTypes.h"
#include "engine/model/FormData.h"
#include "forms/common/FieldRows.h"

namespace ledger::share {

constexpr int kSlots = 5;

// The share as entered, and the share applied (declared with "100", which
// init_value stores too).
constexpr FieldSpec enteredRow(int page = 1) {
  return rows::percent("percentage", page, "4", "Your share of the slip (%)");
}
constexpr FieldSpec appliedRow() { return rows::percent("percentage_internal", 0, "4", nullptr, "100"); }

// percentage_internal_cal of `copy`: the entered share, or 100 when none
// is entered. A share of 0 counts nothing: otherwise shares of 100 and 0 on
// two linked copies would count the slip in both returns.
void storeApplied(const FormData& copy);

// The entry check of "percentage": at most 100, and with a linked copy at
// most what the spouse's copy leaves. False (with the message shown) when
// refused; true for every other field.
bool checkEntry(const FormData& copy, const FieldData& f);

// After the user changed `f`: a new share is applied (a 0 typed into an
// empty share changes no number, so the engine would not pass it on) and,
// not being mirrored, reminds the user of the spouse's copy of form `form`;
// any other entry goes to the linked copy too (stored as an entry there,
// without the spouse copy's own reactions).
void afterEntry(FormData& copy, const FieldData& f, const std::string& form);

// After the user changed "foreign_country" to a slot other than 0.
void countryAdvice(const FieldData& f);

// "<box>_country<k>".
std::string slotField(const char* box, int slot);
// The five slot rows of each box, on page 0.
void declareSlots(FormData& copy, std::span<const char* const> boxes);
// Puts each box's counted amount into its slot `slot` and 0 into the
// others; a slot outside 0 to 4 leaves every slot at 0.
void fillSlots(FormData& copy, std::span<const char* const> boxes, int slot);

// Adds `amount` into slot `slot` of `base`: rows of one box and country add
// up. A slot outside 0 to 4 takes nothing.
void addToSlot(FormData& copy, const char* base, int slot, double amount);
// Adds `amount` into a slot field found already (nothing when there is none).
void addToSlot(FieldData* slotField, double amount);

}  // namespace ledger::share
