#pragma once
// The entry check the statements share: a percentage (of the partnership, of
// the income from web sites) can not be above 100.

#include <string_view>

#include "engine/FieldData.h"
#include "engine/Helpers.h"
#include "forms/federal/LineReads.h"

namespace ledger {

// False, with `message` shown, when `f` is `field` and the entry under check
// is above 100; true otherwise.
inline bool percentWithin100(const FieldData& f, std::string_view field, const char* message) {
  if (f.fieldName != field || lines::enteredAmount() <= 100) return true;
  setMsgBox(message);
  return false;
}

inline constexpr const char* kPartnershipShareAbove100 = "Percentage of partnership can't be greater than 100%.";

}  // namespace ledger
