#pragma once
// The entry check the statements share: a percentage (of the partnership, of
// the income from web sites) can not be above 100.

#include <string_view>

#include "engine/model/FieldAccess.h"
#include "engine/model/Messages.h"
#include "forms/common/LineReads.h"

namespace ledger {

// False, with `message` shown, when `f` is `field` and the entry under check
// is above 100; true otherwise.
inline bool percentWithin100(const FieldData& f, std::string_view field, const char* message) {
  if (nameOf(f) != field || lines::enteredAmount() <= 100) return true;
  setMsgBox(message);
  return false;
}

inline constexpr const char* kPartnershipShareAbove100 = "Percentage of partnership can't be greater than 100%.";

// The taxpayer's share of the partnership and each partner's
// ("partner<N>_percentage") are at most 100 %.
inline bool partnershipShareWithin100(const FieldData& f) {
  const std::string_view n = nameOf(f);
  const bool partner = n.starts_with("partner") && n.ends_with("_percentage");
  if (partner) return percentWithin100(f, n, kPartnershipShareAbove100);
  return percentWithin100(f, "percentage_of_partnership", kPartnershipShareAbove100);
}

// On the farm program statements: the participant's share ("your_share")
// and each partner's ("partner<N>_share").
inline bool programShareWithin100(const FieldData& f) {
  const std::string_view n = nameOf(f);
  const bool partner = n.starts_with("partner") && n.ends_with("_share");
  if (partner) return percentWithin100(f, n, kPartnershipShareAbove100);
  return percentWithin100(f, "your_share", kPartnershipShareAbove100);
}

}  // namespace ledger
