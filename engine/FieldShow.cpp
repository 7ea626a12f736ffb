#include "engine/FieldShow.h"

#include <iterator>

namespace ledger {

namespace {

// In the order the agency lists them; "NR" and "MJ" come after the codes.
constexpr Choice kJurisdictions[] = {
    {"NL", "Newfoundland and Labrador"},
    {"PE", "Prince Edward Island"},
    {"NS", "Nova Scotia"},
    {"NB", "New Brunswick"},
    {"QC", "Quebec"},
    {"ON", "Ontario"},
    {"MB", "Manitoba"},
    {"SK", "Saskatchewan"},
    {"AB", "Alberta"},
    {"BC", "British Columbia"},
    {"YT", "Yukon"},
    {"NT", "Northwest Territories"},
    {"NU", "Nunavut"},
    {"NR", "Outside Canada (non-resident)"},
    {"MJ", "More than one province or territory"},
};

}  // namespace

std::span<const Choice> provinceChoices() {
  return std::span<const Choice>(kJurisdictions, std::size(kJurisdictions) - 1);
}

std::span<const Choice> provinceOrMJChoices() { return kJurisdictions; }

}  // namespace ledger
