/*
 * Compares page views and gives a field an OwnedView of its own only once something different is
 * written to it. Its word `bits_` has the low bit set when it holds the address of such a record.
 */
#include "engine/field/FieldShow.h"

#include <iterator>

#include "engine/memory/KeptText.h"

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

bool sameView(const FieldShow& a, const FieldShow& b) {
  // Texts are compared by address, so equal wording at two addresses makes two different views.
  return a.heading == b.heading && a.subheading == b.subheading && a.choices.data() == b.choices.data() &&
         a.choices.size() == b.choices.size() && a.group == b.group && a.answer == b.answer &&
         a.column == b.column && a.tick == b.tick && a.quebecOnly == b.quebecOnly &&
         a.jurisdiction == b.jurisdiction;
}

OwnedView& ShownAs::ownedRecord(std::uintptr_t& bits) {
  // The record starts from what the field showed until now, read before `bits` is overwritten.
  if (!(bits & 1)) bits = reinterpret_cast<std::uintptr_t>(new OwnedView{seen(bits)}) | 1;
  return *reinterpret_cast<OwnedView*>(bits & ~std::uintptr_t{1});
}

ShownAs::~ShownAs() {
  // Without the test, an untagged word would have a record made just to be deleted.
  if (bits_ & 1) delete &ownedRecord(bits_);
}

HelpPage& HelpPage::operator=(std::string_view anchor) {
  // An empty anchor on a field that holds nothing of its own changes nothing.
  if (anchor.empty() && !(bits_ & 1)) return *this;
  // Clearing the anchor keeps the record and nulls its help.
  ShownAs::ownedRecord(bits_).help = anchor.empty() ? nullptr : &keptText(anchor);
  return *this;
}

ShownAs& ShownAs::operator=(const FieldShow& show) {
  if (!sameView(get(), show)) owned(bits_) = show;
  return *this;
}

std::span<const Choice> provinceChoices() {
  // Drops the last row, so "MJ" must stay last: 15 rows give 14, "NR" included.
  return std::span<const Choice>(kJurisdictions, std::size(kJurisdictions) - 1);
}

std::span<const Choice> provinceOrMJChoices() { return kJurisdictions; }

}  // namespace ledger
