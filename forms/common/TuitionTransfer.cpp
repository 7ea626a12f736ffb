/*
 * Builds the designation box's wording around the line number that the calling schedule passes.
 */
#include "forms/common/TuitionTransfer.h"

namespace ledger::tuition {

std::string designationLabel(std::string_view line) {
  return "The amount on line " + std::string(line) +
         " goes to a parent or grandparent, not to your spouse or common-law partner";
}

}  // namespace ledger::tuition
