#pragma once
// The review checks as a table of named entries. Each family of checks lives
// in its own source file and hands out its entries; the chains name the
// checks in their fixed order, and a chain position whose check is not built
// adds nothing. A check answers yes to let its chain go on.

#include <initializer_list>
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
// A return that cannot go over NETFILE is mailed: no Error of the return, but
// a notice the filer reads and ticks as a Review item. It keeps NETFILE from
// sending the return and never keeps the 2D barcode off its paper.
constexpr int kMailNotice = 2;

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
std::span<const ReviewCheck> provincialChecks();
std::span<const ReviewCheck> atlanticTerritorialChecks();
std::span<const ReviewCheck> multiJurisdictionChecks();
std::span<const ReviewCheck> investmentChecks();
std::span<const ReviewCheck> selfEmploymentChecks();
std::span<const ReviewCheck> fiscalPeriodChecks();
std::span<const ReviewCheck> farmProgramChecks();
std::span<const ReviewCheck> dateChecks();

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
// Any of these amounts of the form is non-zero.
bool anyAmount(const std::string& form, std::initializer_list<const char*> fields);
// Gross or net business, professional, commission, farming or fishing
// income on the T1 return.
bool t1SelfEmployment();
// Involuntary separation (line 60890) applies to return `ret` of a couple:
// one of the form's boxes is ticked and the spouse is not non-resident.
bool separationApplies(int ret, const char* form, std::initializer_list<const char*> boxes);
// Children 1 to 5 of a 428 form ("child1_year", and the months field named
// "child1" + `monthStem`): a child with months claimed whose age by years is
// `tooOld` or more is refused for line 58229.
void youngChildren(const char* form, const char* monthStem, int tooOld);
// The form's catalogue entry is in use, or the catalogue does not list it.
bool inUseOrUnlisted(const std::string& form);

}  // namespace ledger::review
