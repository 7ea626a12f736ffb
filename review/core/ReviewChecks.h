#pragma once
// The review checks as a table of named entries. Each family of checks lives
// in its own source file and hands out its entries; the chains name the
// checks in their fixed order, and a chain position whose check is not built
// adds nothing. A check answers yes to let its chain go on.

#include <span>
#include <string>

namespace ledger::review {

using CheckFn = bool (*)();

struct ReviewCheck {
  const char* name;
  CheckFn run;
};

// The kind argument of the adders.
constexpr int kError = 1;
constexpr int kReview = 0;

// One function per family of checks (each in its own source file).
std::span<const ReviewCheck> netfileChecks();
std::span<const ReviewCheck> refileChecks();
std::span<const ReviewCheck> identificationChecks();
std::span<const ReviewCheck> spouseChecks();
std::span<const ReviewCheck> t1LineChecks();
std::span<const ReviewCheck> cppChecks();
std::span<const ReviewCheck> pensionChecks();
std::span<const ReviewCheck> scheduleChecks();
std::span<const ReviewCheck> dependantChecks();

// ---- terms several families use, read in the return under review
// Married or living common-law on December 31 (form ID).
bool spouseStatus();
// Spouse status, or a marital status change given on APPENDIX.
bool spouseStatusOrChange();
// A yes/no pair is answered when either box is ticked.
bool answered(const std::string& form, const std::string& yes, const std::string& no);
// One Review item per T2209 copy with foreign non-business tax but no treaty
// pension included, when APPENDIX holds a treaty-exempt foreign pension.
void treatyPensionItems();
// The form's catalogue entry is in use, or the catalogue does not list it.
bool inUseOrUnlisted(const std::string& form);

}  // namespace ledger::review
