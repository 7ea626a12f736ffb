// Pension income and retirement savings: RRSP contributions against the
// repayments, pension transfers, age limits, the pension split and the
// foreign retirement plan forms.
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewClock.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

// The checks on S7 are independent of one another, so one return can collect several rows. The
// result is true whether or not a row was added: findings travel only through add_review_list, and
// the return value carries none.
bool EPSRRSP() {
  if (amount("S7", "line9") > amount("S7", "line5"))
    add_review_list("The total of lines 24600 and 24620 is greater than line 5 (form S7). There is not enough RRSP "
                    "contribution for HBP/LLP repayment.",
                    kReview, amount("S7", "line24600") != 0 ? "line24600" : "line24620", "S7");
  if (sum("T3", "box22") + sum("T3", "box47") != 0 && amount("S7", "line24640") == 0)
    add_review_list("You have eligible pension income (box 22 and box 47 of T3) in this tax year. If you have "
                    "transferred some of the amounts to RRSP, please enter the transferred amount on line 24640 of "
                    "S7.",
                    kReview, "line24640", "S7");
  // Schedule 7 leaves the deduction uncapped while the limit is blank (an
  // entered 0 caps it): contributions deducted then rest on no limit at all.
  // A transfer on line 24640 needs no room and is not counted. A row to
  // confirm, not an Error: a blank limit is how a return is made without the
  // notice at hand, and the filer who has it enters it here.
  if (shown("S7", "RRSPLimit").empty() && amount("S7", "line15") > 0)
    add_review_list("Your RRSP/PRPP deduction limit for 2019 is not entered on form S7, yet RRSP/PRPP contributions "
                    "are deducted on line 20800. Enter the limit shown on your 2018 notice of assessment.",
                    kReview, "RRSPLimit", "S7");
  // Runs on every call, whatever the S7 tests above have found.
  treatyPensionItems();
  return true;
}

// Questions contributions of a filer who is past the age limit. The spouse's year of birth then
// decides whether there is a row and which wording it gets.
bool EPSF208() {
  // Born before 1948: over 71 at the end of the year. A year of birth not
  // entered says nothing about the age.
  const long long born = whole("ID", "DOB_year");
  // The comparison is strict. With a tax year of 2019 the bound is 1948: someone born in 1948
  // turns 71 that year and may still contribute, while 1947 is over. Without the test for 0, a
  // blank year would count as far below the bound.
  const bool over71 = born != 0 && born < currTaxYear - 71;
  if (!over71 || (amount("S7", "line2") == 0 && amount("S7", "line3") == 0) ||
      amount("S7", "line24500") <= amount("S7", "line24640"))
    return true;
  // Three outcomes: a year of 0 gives the row about the filer alone, a spouse who is also over 71
  // gives the row about both, and a spouse of 71 or younger gives none, since contributions to
  // that spouse's plan are still possible.
  const long long spouseBorn = whole("ID", "spouse_DOB_year");
  if (spouseBorn == 0)
    add_review_list("You can't make RRSP contribution on S7 since you are over 71 years old.", kError, "line2", "S7");
  else if (spouseBorn < currTaxYear - 71)
    add_review_list("You can't make RRSP contribution on S7 since you and your spouse are both over 71 years old.",
                    kError, "line2", "S7");
  return true;
}

// Asks for confirmation only, as a deduction without a pension adjustment can be right; hence
// kReview and not kError.
bool EPSF9922() {
  if (amount("T1", "line20700") != 0 && amount("T1", "line20600") == 0) {
    const bool slips = sum("T4", "box20") != 0;
    add_review_list("You entered line 20700 (form T1), registered pension plan deduction.\nConfirm you have no pension "
                    "adjustment on line 20600.\n(From box 52 of T4 slips and box 034 of T4A slips)",
                    kReview, slips ? "box52" : "line20600", slips ? "T4" : "T1");
  }
  return true;
}

// The HBP and LLP answers are tested apart, so a return with neither gets two rows. The tests look
// at the shown text and not the amount: an entered 0 is an answer and silences the row, a blank is
// not.
bool EPSF129() {
  if (amount("T1", "line12900") == 0) return true;
  if (shown("CARRY", "HBPRepay").empty())
    add_review_list("You entered line 12900, RRSP income. Please enter your Home Buyer's Plan (HBP) repayment amount "
                    "(income inclusion) on form CARRY.\nIf you don't have HBP repayment amount, enter 0.",
                    kError, "HBPRepay", "CARRY");
  if (shown("CARRY", "LLPRepay").empty())
    add_review_list("You entered line 12900, RRSP income. Please enter your Lifelong Learning Plan (LLP) repayment "
                    "amount (income inclusion) on form CARRY.\nIf you don't have LLP repayment amount, enter 0.",
                    kError, "LLPRepay", "CARRY");
  return true;
}

// With a tax year of 2019 the bound is 1954: a filer born in 1954 turns 65 in the year and passes,
// one born in 1955 gets the row. A birth year of 0 is not above the bound, so it needs no test of
// its own.
bool EPSF113() {
  if (amount("T1", "line11300") != 0 && whole("ID", "DOB_year") > currTaxYear - 65)
    add_review_list("You entered line 11300, Old Age Security pension (box 18 on the T4A(OAS) slip), but you are "
                    "younger than 65 years old.",
                    kError, "box18", "T4A(OAS)");
  return true;
}

bool EPSF115() {
  if (amount("T1", "line11500") != 0 && amount("APPENDIX", "line9907") == 0)
    add_review_list("You have pension income on line 11500 of T1. Please also enter any annuity income reported on "
                    "line 11500 on line 9907 of APPENDIX.",
                    kReview, "line9907", "APPENDIX");
  return true;
}

// Checks the joint election to split pension income. Line G is the elected amount: the first rows
// suggest an election when it is 0, while many of the later ones test an election already made and
// need it non-zero.
bool EPST1032() {
  const double lineG = amount("T1032", "lineG");
  // otherReturn() is asked for only when couple() holds. Without a second return the suggestion
  // rests on this filer's pension amount and marital status alone.
  if (!couple()) {
    if (amount("T1WS", "line31400_lineA") != 0 && spouseStatus() && lineG == 0)
      add_review_list("You have pension income in this tax year. Please check if you can split pension amount to your "
                      "spouse.",
                      kReview, "lineG", "T1032");
  } else {
    const int other = otherReturn();
    // Pension income on either return is enough to suggest the split, but a line G on either
    // return silences it, because the election has then been made.
    if ((amount("T1WS", "line31400_lineA") != 0 || amountIn(other, "T1WS", "line31400_lineA") != 0) && lineG == 0 &&
        amountIn(other, "T1032", "lineG") == 0)
      add_review_list("You and/or your spouse have pension income in this tax year. Please check if either of you can "
                      "split pension amount to the other person.",
                      kReview, "lineG", "T1032");
  }
  if (lineG > amount("T1032", "lineF"))
    add_review_list("Line G of T1032 can't exceed line F.", kError, "lineG", "T1032");
  const bool change = ticked("APPENDIX", "marriageChange");
  // A filer who is not married or common-law on form ID may still elect, but only with all three
  // parts on APPENDIX: the change itself, one of the two statuses during the year, and the
  // statement on the 90 days. If one is missing the row appears.
  if (lineG != 0 && !spouseStatus() &&
      !(change && (ticked("APPENDIX", "marriedThisYear") || ticked("APPENDIX", "commonLawThisYear")) &&
        ticked("APPENDIX", "No90DaySeparation")))
    add_review_list("Your marital status is NOT married or living common law on form ID. To claim joint election to "
                    "split pension income on form T1032, you need to make following selections on form APPENDIX (if "
                    "applicable). Otherwise, you can't make the claim.\n1. Marital status change in this tax "
                    "year.\n2. Marital status in this tax year (if different than Dec. 31) to be married or living "
                    "common law.\n3. You are not separated (because of a breakdown in the relationship) or widowed "
                    "for a period of 90 days or more that included December 31 of this tax year.",
                    kError, "marriageChange", "APPENDIX");
  const double taxWithheld = amount("T1032", "line68040");
  // The test for more than 0 comes first because a blank form would otherwise compare 0 with 0 and
  // raise the row. Equality counts as too much: 300 withheld against lines of 100, 100 and 100 is
  // refused, 299 is accepted.
  if (taxWithheld > 0 &&
      taxWithheld >= amount("T1032", "line68020") + amount("T1032", "line68026") + amount("T1032", "line68025"))
    add_review_list("Line 68040 of T1032 can't be equal to or greater than the sum of lines 68020, 68026 and "
                    "68025.\nPlease check slips T4A, T4RIF and T4RSP to make sure income tax is not equal to or "
                    "greater than pension income on the slips.",
                    kError, "line68040", "T1032");
  if (amount("T1", "line11600") != 0 && amount("T1", "line21000") != 0)
    add_review_list("You can't claim both line 11600 and line 21000 on form T1.", kError, "line11600", "T1");
  if (amount("T1032", "line68030") != 0 && amount("APPENDIX", "line57730") == 0 &&
      (!spouseStatus() || amount("T1", "line30300") == 0))
    add_review_list("You have claimed line 68030 on form T1032. Please designate your marital status change details on "
                    "form APPENDIX.\nIf your marital status does not change in " +
                        std::to_string(currTaxYear) + ", remove line 68030.",
                    kError, "marriageChange", "APPENDIX");
  if (lineG != 0 && change && amount("T1032", "line68030") == 0)
    add_review_list("You have designated marital status change on form APPENDIX. Please enter line 68030 on form T1032.",
                    kError, "line68030", "T1032");
  if (lineG != 0 && amount("T1032", "line68020") == 0 && amount("T1032", "line68026") != 0 &&
      amount("T1032", "line68026") > amount("T1", "line13000"))
    add_review_list("Line 68020 on form T1032 is 0. Line 68026 on form T1032 can't be greater than line 13000 of form "
                    "T1.",
                    kError, "line68026", "T1032");
  // Three calendar years after the filing due date of the return.
  if (deadlinePassed(currTaxYear + 4, 4, 30) && whole("T1032", "lineG") != 0)
    add_review_list("You can't claim T1032 after 3 calendar years after the filing due date of the return.", kError,
                    "lineG", "T1032");
  return true;
}

// Exactly one of two amounts is non-zero.
bool oneOf(const char* form, const char* a, const char* b) { return (amount(form, a) != 0) != (amount(form, b) != 0); }

bool EPSRC267() {
  if (oneOf("RC267", "line51220", "line51204"))
    add_review_list("You claim line 51220 but do not claim line 51204 on form RC267, or vice versa.", kError,
                    "line51220", "RC267");
  if (amount("RC267", "line51230") != 0 && amount("RC267", "line51204") == 0)
    add_review_list("You claim line 51230 but do not claim line 51204 on form RC267.", kError, "line51204", "RC267");
  return true;
}

bool EPSRC268() {
  if (amount("RC268", "line51230") != 0 && amount("RC268", "line51205") == 0)
    add_review_list("You claim line 51230 but do not claim line 51205 on form RC268.", kError, "line51205", "RC268");
  // Set once any of the four part 2 lines shows something. An entered 0 counts, which is why the
  // message tells the filer to enter 0 where an amount is zero.
  bool partTwo = false;
  for (const char* line : {"part2_line2", "part2_line3_1", "part2_line4", "part2_line5_1"})
    partTwo = partTwo || !shown("RC268", line).empty();
  if (!partTwo && amount("RC268", "line51205") != 0)
    add_review_list("You have entered line 51205 on form RC268. Please also enter applicable line(s) related to "
                    "calculation of line 51230 on form RC268. Enter 0 if an amount is zero.",
                    kError, "line51230", "RC268");
  return true;
}

bool EPSRC269() {
  const auto a = [](const char* line) { return amount("RC269", line); };
  if (oneOf("RC269", "line51180", "line51190"))
    add_review_list("You claim line 51180 but do not claim line 51190 on form RC269, or vice versa. Please claim both "
                    "lines.",
                    kError, "line51180", "RC269");
  if (a("line51190") > a("line51180"))
    add_review_list("Line 51190 cannot be greater than line 51180 on form RC269.", kError, "line51190", "RC269");
  if (a("line51190") > a("line51200") && a("line51220") == 0)
    add_review_list("Line 51190 is greater than line 51200 on form RC269. You must enter line 51220 on form RC269.",
                    kError, "line51220", "RC269");
  if (a("line51210") > 0 && a("line51220") == 0)
    add_review_list("You have entered line 51210 on form RC269. You must also enter line 51220 on form RC269.", kError,
                    "line51220", "RC269");
  if (a("line51220") != 0 && a("line51190") == 0 && a("line51210") == 0)
    add_review_list("You have entered line 51220 on form RC269. You must also enter line 51190 or line 51210 on form "
                    "RC269.",
                    kError, "line51220", "RC269");
  if (a("line51230") != 0 && a("line51190") == 0 && a("line51210") == 0)
    add_review_list("You have entered line 51230 on form RC269. You must also enter line 51190 or line 51210 on form "
                    "RC269.",
                    kError, "line51230", "RC269");
  return true;
}

bool EPSRCForms() {
  // A borrowed pointer; the current return keeps ownership of the list. Without a list there is
  // nothing to count, and the check ends quietly.
  const formlist* list = engine().current().formList.get();
  if (!list) return true;
  int used = 0;
  // Holds the used form that comes latest in list order, so the row opens a form that is really in
  // use. With RC267 and then RC269 used, it leads to RC269.
  std::string last;
  for (int i = 0; i < list->iFormcount; ++i) {
    const std::string& name = list->getForm(i);
    if ((name == "RC267" || name == "RC268" || name == "RC269") && list->getFormUsed(i)) {
      ++used;
      last = name;
    }
  }
  if (used > 1)
    add_review_list("You can only use one of the three forms: RC267, RC268, RC269.", kError, "line51230", last);
  return true;
}

// The checks have internal linkage, so this table is their only way out of the file: a new check
// does nothing until it is entered here. The quoted name is typed by hand and has to be kept in
// step with the function beside it.
constexpr ReviewCheck kChecks[] = {
    {"EPSRRSP", &EPSRRSP},   {"EPSF208", &EPSF208},   {"EPSF9922", &EPSF9922}, {"EPSF129", &EPSF129},
    {"EPSF113", &EPSF113},   {"EPSF115", &EPSF115},   {"EPST1032", &EPST1032}, {"EPSRC267", &EPSRC267},
    {"EPSRC268", &EPSRC268}, {"EPSRC269", &EPSRC269}, {"EPSRCForms", &EPSRCForms},
};

}  // namespace

// The span only views kChecks, which has static storage, so the caller may keep it for the whole
// run.
std::span<const ReviewCheck> pensionChecks() { return kChecks; }

}  // namespace ledger::review
