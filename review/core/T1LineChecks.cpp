// Single lines of the T1 return and its worksheet against each other, and
// the medical expenses that line 33099 leaves out.
#include <algorithm>
#include <string>

#include "forms/federal/MedicalPeriod.h"

#include "review/core/ReviewChecks.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

// One T1 line that may not exceed another.
struct LineLimit {
  const char* name;
  // The field that is tested, and also the one the entry points to.
  const char* line;
  const char* limit;
  int kind;
  const char* message;
};

// The position of a row matters: the table of checks below refers to rows by number, as in
// lineLimit<2> for EPSF220. Inserting or moving a row here without renumbering there would run a
// limit under another check's name.
constexpr LineLimit kLimits[] = {
    {"EPSF11900", "line11905", "line11900", kError, "Line 11905 on form T1 cannot be greater than line 11900."},
    {"EPSF10102", "line10120", "line10100", kError, "Line 10120 on form T1 cannot be greater than line 10100."},
    {"EPSF220", "line22000", "line21999", kError, "Line 22000 of form T1 can't be greater than line 21999."},
    {"EPSF244", "line24400", "line10100", kError, "Line 24400 of form T1 can't be greater than line 10100."},
    {"EPSF253", "line25300", "line12700", kReview,
     "Net capital losses of other years (line 25300 of form T1) can't be greater than current year taxable capital "
     "gains (line 12700 of form T1) unless you have a pre-1986 capital loss balance."},
};

// The row number is a template argument, which gives each row its own function without parameters,
// as the table of function pointers requires.
template <int N>
bool lineLimit() {
  const LineLimit& l = kLimits[N];
  if (amount("T1", l.line) > amount("T1", l.limit)) add_review_list(l.message, l.kind, l.line, "T1");
  return true;
}

bool EPSF465() {
  const double line = amount("T1", "line46500");
  // Applies to Ontario only. The test for 0 matters if the fund amount is negative, since an empty
  // claim would then count as greater than it.
  if (line != 0 && line > amount("T1", "ON_fund1") && province() == "ON")
    add_review_list("Line 46500 can't be greater than line 48400 (form T1).", kError, "line46500", "T1");
  return true;
}

bool EPSF232() {
  if (amount("T1", "line23200") != 0)
    add_review_list("You entered line 23200, other deductions. Check all the fields on form APPENDIX related to "
                    "field 23200.",
                    kReview, "line23200_11", "APPENDIX");
  return true;
}

// The employer's kind isn't examined, so each non-zero claim draws the entry and the filer has to
// judge whether it applies.
bool EPSF457() {
  if (amount("T1", "line45700") != 0)
    add_review_list("You do not qualify for GST/HST rebate on line 45700 of form T1 if your employer is a listed "
                    "financial institution.\nFix it if you are employed by a financial institution.",
                    kReview, "line45700", "T1");
  return true;
}

bool EPS121() {
  // joint_account is left out of this sum, although the second test below does accept it as an
  // entry in the chart.
  const double chart = amount("T1WS", "bank_interest") + amount("T1WS", "bond_interest") +
                       amount("T1WS", "trust_interest") + amount("T1WS", "mortgage_interest");
  const double line = amount("T1WS", "line12100");
  // Only an excess is an error: a chart of 300 against a line of 250 is reported, while a chart of
  // 200 passes.
  if (chart > line)
    add_review_list("Sum of all interest fields at the bottom of form T1WS can't exceed line 12100 on form T1WS.", kError,
                    "line12100", "T1WS");
  // Fires when the line has an amount and the chart is entirely blank or zero. One non-zero field
  // is enough to silence it, joint_account included.
  if (line != 0 && amount("T1WS", "bank_interest") == 0 && amount("T1WS", "bond_interest") == 0 &&
      amount("T1WS", "trust_interest") == 0 && amount("T1WS", "mortgage_interest") == 0 &&
      amount("T1WS", "joint_account") == 0)
    add_review_list("Enter different types of interest income included in line 12100 in the chart at the bottom of form "
                    "T1WS.",
                    kReview, "bank_interest", "T1WS");
  return true;
}

bool EPS240() {
  const double line = amount("S7", "line24640");
  const double income = amount("T1", "line11500") + amount("T1", "line12900") + std::max(0.0, amount("T1", "line13000"));
  // Both limits must hold, so the lower one decides.
  if (line != 0 && (line > income || line > amount("T1", "line20800")))
    add_review_list("Line 24640 in Schedule 7 cannot exceed line 11500 + line 12900 + line 13000,\nnor can it exceed "
                    "line 20800.",
                    kError, "line24640", "S7");
  return true;
}

bool EPS324() {
  // Pairs each province or territory code with its own form. A filer whose province isn't listed
  // passes without a test.
  static const char* const kForms[][2] = {{"AB", "AB428"}, {"BC", "BC428"}, {"MB", "MB428"}, {"NL", "NL428"},
                                          {"NS", "NS428"}, {"NT", "NT428"}, {"NU", "NU428"}, {"PE", "PE428"}};
  for (const auto& [code, form] : kForms) {
    if (province() != code) continue;
    // Compares whether each line is filled, not how much it holds: 500 against 700 passes, 500
    // against 0 is reported, in either direction.
    if ((amount("T1", "line32400") != 0) != (amount(form, "line58600") != 0))
      add_review_list("You entered line 32400, tuition & education amounts transferred from a child, on form S1,\nbut "
                      "you did not enter line 58600 on form provincial 428, or vice versa.",
                      kReview, "line32400", "T1");
  }
  return true;
}

// The medical expenses paid outside the twelve-month period the claim
// takes (the one the filer chose on form MEDICAL, else the one that claims
// the most): each is named, as the claim leaves it out.
bool EPSMedicalPeriod() {
  // Leaves before anything is read from copy 0 when the form isn't in use.
  if (!inUse("MEDICAL")) return true;
  // The period is taken from the first copy alone and applied to the rows of every copy.
  const medical::Period period = medical::endingOn(static_cast<medical::Day>(copyAmount("MEDICAL", 0, "period_last")));
  const std::string claimed = copyText("MEDICAL", 0, "period");
  for (int c = 0; c < copies("MEDICAL"); ++c)
    for (int row = 1; row <= medical::kRows; ++row) {
      const std::string n = std::to_string(row);
      const auto day = medical::dayOf(copyText("MEDICAL", c, "date" + n));
      // The missing date must be tested first, because the next condition dereferences it. Rows
      // without a usable date, inside the period or with a zero amount are skipped.
      if (!day || period.holds(*day) || copyAmount("MEDICAL", c, "amount" + n) == 0) continue;
      // Copies are counted from 0 in the loop but from 1 for the filer, hence c + 1 here and in
      // the last argument. Row 3 of the second copy is named as row 3 on form MEDICAL (2), and its
      // entry points to date3.
      add_review_list("The medical expense of row " + n + " on form MEDICAL (" + std::to_string(c + 1) + "), paid on " +
                          medical::textOf(*day) + ", is outside the 12-month period claimed (" + claimed +
                          ") and is not claimed.\nTo claim another period, enter its last day on form MEDICAL.",
                      kReview, "date" + n, "MEDICAL", c + 1);
    }
  return true;
}

// The numbers in lineLimit<0> to lineLimit<4> must match the row order of kLimits, and the names
// here are written out separately from those in that table.
constexpr ReviewCheck kChecks[] = {
    {"EPS121", &EPS121},   {"EPS240", &EPS240},   {"EPS324", &EPS324},
    {"EPSF232", &EPSF232}, {"EPSF11900", &lineLimit<0>}, {"EPSF10102", &lineLimit<1>},
    {"EPSF220", &lineLimit<2>}, {"EPSF244", &lineLimit<3>}, {"EPSF253", &lineLimit<4>},
    {"EPSF457", &EPSF457}, {"EPSF465", &EPSF465}, {"EPSMedicalPeriod", &EPSMedicalPeriod},
};

}  // namespace

std::span<const ReviewCheck> t1LineChecks() { return kChecks; }

}  // namespace ledger::review
