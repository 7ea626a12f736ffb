// The marital status against the spouse's information, the marital status
// change section of APPENDIX and the lines that need a spouse.
#include <string>

#include "engine/model/Engine.h"
#include "forms/federal/FormID.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

// Built once, when the program's static objects are set up, and shared by the messages below.
// kLastYear is one less, for the wording about December 31 of the year before.
const std::string kYear = std::to_string(currTaxYear);
const std::string kLastYear = std::to_string(currTaxYear - 1);

// Like the other checks here, it returns true whether or not it found something. A finding exists
// only as an entry passed to add_review_list, with its text, its kind, and the field and form it
// points to.
bool EPSSpouseName() {
  if (spouseStatus() && text("ID", "spouse_first_name").empty())
    add_review_list("Spouse or common-law partner's name is missing on form ID.", kReview, "spouse_first_name",
                    "ID");
  return true;
}

// Runs a series of separate tests, not an if/else chain, so one return can draw several entries,
// some of them on the same marriageChange field. The flags are read once at the top and every
// later test combines those values.
bool EPSMarried() {
  const bool spouse = spouseStatus();
  const bool change = ticked("APPENDIX", "marriageChange");
  // Either kind of union counts, so marriage and common-law are treated alike in all the tests
  // that use this flag.
  const bool unionThisYear = ticked("APPENDIX", "marriedThisYear") || ticked("APPENDIX", "commonLawThisYear");
  if (spouse && amount("T1", "line30300") != 0 && change)
    add_review_list("Your marital status on form ID is married or living common-law and you claimed line 30300 on "
                    "form S1.\nYou should not claim marital status change on form APPENDIX.",
                    kError, "marriageChange", "APPENDIX");
  if (spouse && amount("T1", "line11700") != 0 && amount("ID", "spouse_UCCB") != 0)
    add_review_list("Your marital status on form ID is married or living common-law. Both you and your spouse "
                    "claimed UCCB.\nOnly one of you can claim UCCB.",
                    kError, "line11700", "T1");
  if (spouse && amount("T1", "line11700") != 0 && amount("T1", "line23600") > amount("ID", "spouse_net_income"))
    add_review_list("Your marital status on form ID is married or living common-law. The one of you with the lower "
                    "net income must report the UCCB (line11700 of form T1).",
                    kReview, "line11700", "T1");
  // This changes the return instead of reporting: without a spouse status the non-resident box is
  // cleared silently, with no entry in the list. It looks at the current status alone, so a
  // marital status change during the year doesn't keep the box.
  if (!spouse) clearBox("APPENDIX", "spouseNonResident");
  // The survivor beside the spouse's final return had the spouse until the
  // death, as the couple's returns show.
  const bool survivor = couple() && spouseDiedInTheYear(engine().currTaxpayer);
  // Spouse amounts without a spouse status are accepted only when both the change flag and a union
  // this year are ticked. Net income of 12,000 for the spouse with the change flag alone is still
  // reported, and so is a union this year without the flag. The survivor is exempt because the
  // spouse's figures are legitimate there.
  if (!spouse && !survivor && (ticked("T1", "claim30300") || amount("ID", "spouse_net_income") != 0) &&
      (!change || !unionThisYear))
    add_review_list("You claimed spouse or common-law partner's net income (form ID) or spouse amount (form S1) but "
                    "your marital status is not married or living common-law.\nYou must be married or living "
                    "common-law at any time during " +
                        kYear + ". Please complete the section Marital Status Change on form APPENDIX.",
                    kError, "marriageChange", "APPENDIX");
  // Asked only of a filer who had a union this year but has no spouse status now. The entry goes
  // away once the pair of boxes is answered.
  if (!spouse && unionThisYear && !answered("APPENDIX", "90DaySeparation", "No90DaySeparation"))
    add_review_list("Your marital status on form ID is not married or living common-law and you are married or "
                    "living common-law at any time during " +
                        kYear +
                        " (form APPENDIX).\nPlease confirm if you were separated because of a breakdown in your "
                        "relationship for a period of 90 days or more (including December 31).",
                    kError, "90DaySeparation", "APPENDIX");
  // A spouse status now and a union during the year describe the same state, so they don't show a
  // change by themselves. Here the flag is what gets reported, not the union boxes.
  if (spouse && unionThisYear && change)
    add_review_list("Your marital status on form ID is married or living common-law and you are married or living "
                    "common-law at any time during " +
                        kYear +
                        " (form APPENDIX).\nThis does not indicate a marital status change. Please remove the "
                        "marital status change flag on form APPENDIX.",
                    kError, "marriageChange", "APPENDIX");
  // Covers a couple who were together at the end of last year, separated during this one and are
  // together again now. Start and end agree, so the change flag is reported even though a
  // separation is ticked.
  if (spouse && (ticked("APPENDIX", "marriedLastYear") || ticked("APPENDIX", "commonLawLastYear")) &&
      ticked("APPENDIX", "separatedThisYear") && change)
    add_review_list("Your marital status on form ID is married or living common-law and your marital status on "
                    "December 31 of " +
                        kLastYear + " is married or living common-law (form APPENDIX). Also, you are separated at "
                                    "any time during " +
                        kYear +
                        " (form APPENDIX).\nThis does not indicate a marital status change. Please remove the "
                        "marital status change flag on form APPENDIX.",
                    kError, "marriageChange", "APPENDIX");
  return true;
}

// Shared opening of the messages for a filer with neither a spouse nor a status change. It ends in
// a space so the next sentence can follow directly, and callers wrap it in std::string because two
// character pointers can't be joined with +.
const char* kNoSpouse =
    "Your marital status is not married or living common-law, and you don't designate marital status change on "
    "form APPENDIX. ";

// Works in two halves: entries that are missing or disagree come first, then, for a filer without
// a spouse or a status change, spouse entries that shouldn't be there.
bool EPSSpouseIncome() {
  // A non-zero income contradicts the box that says there was none, so the box is cleared. This
  // has to come before the later tests that read the same box, or they would act on the stale
  // tick.
  if (amount("ID", "spouse_net_income") != 0 && ticked("APPENDIX", "spouseNoIncome"))
    clearBox("APPENDIX", "spouseNoIncome");
  const bool spouse = spouseStatusOrChange();
  // Looks at the field's text, not its amount, so that a typed 0 counts as an answer and only a
  // blank is reported. A couple's returns are exempt.
  if (spouse && !couple() && shownIn(0, "ID", "spouse_net_income").empty())
    add_review_list("Your marital status is married or living common-law, or you designate marital status change "
                    "on form APPENDIX. But you don't enter spouse or common-law partner's net income on form "
                    "ID.\nPlease enter it on form ID. If net income is NIL, enter 0.",
                    kReview, "spouse_net_income", "ID");
  // The split of the spouse's income applies only when the income is shown and both the month and
  // the day of entry are filled in.
  if (!shown("ID", "spouse_net_income").empty() && whole("ID", "entry_month") != 0 &&
      whole("ID", "entry_day") != 0) {
    // Both flags are true when their line is blank, so the branch below that compares the sum
    // needs both to be false.
    const bool first = shown("APPENDIX", "line52630").empty();
    const bool second = shown("APPENDIX", "line52670").empty();
    if (!first && !second) {
      // The two parts must add up exactly to the spouse's net income: 5,000 and 15,000 pass
      // against 20,000, while 5,000 and 14,000 are reported.
      if (amount("ID", "spouse_net_income") != amount("APPENDIX", "line52630") + amount("APPENDIX", "line52670"))
        add_review_list("Sum of lines 52630 and 52670 on form APPENDIX must be equal to spouse net income on form ID.",
                        kError, "spouse_net_income", "ID");
    } else {
      add_review_list("You have entered spouse or common-law partner's net income on form ID. Also, you have "
                      "entered entry date on form ID\nPlease enter lines 52630 and 52670 on form APPENDIX. If "
                      "spouse\u2019s corresponding net income is NIL, enter 0.",
                      kError, first ? "line52630" : "line52670", "APPENDIX");
    }
  }
  // A nil income needs a second confirmation through the box, so typing 0 satisfies the blank test
  // above but not this one.
  if (spouse && amount("ID", "spouse_net_income") == 0 && !ticked("APPENDIX", "spouseNoIncome"))
    add_review_list("Your marital status is married or living common-law, or you designate marital status change "
                    "on form APPENDIX. But net income of spouse or common-law partner on form ID is NIL.\nPlease "
                    "confirm at line 9918 on form APPENDIX that your spouse or common-law partner's net income is "
                    "NIL in year " +
                        kYear + ".",
                    kError, "spouseNoIncome", "APPENDIX");
  // From here on the filer has no spouse and no status change, so whatever the remaining tests
  // find doesn't belong on the return.
  if (spouse) return true;
  if (ticked("APPENDIX", "spouseNoIncome"))
    add_review_list(std::string(kNoSpouse) + "Line 9918 on form APPENDIX does not apply.", kError, "spouseNoIncome",
                    "APPENDIX");
  // The number serves both for the message and, with "line" in front, for the field name. Each
  // non-zero line gets its own entry, so up to three can appear.
  for (const char* line : {"52300", "55370", "55380"})
    if (amount("APPENDIX", std::string("line") + line) != 0)
      add_review_list(std::string(kNoSpouse) + "Line " + line + " on form APPENDIX does not apply.", kError,
                      std::string("line") + line, "APPENDIX");
  // Holds the first spouse field found filled in. The searches below stop looking once it is set,
  // so their order decides which field the single entry points to, however many are filled.
  const char* filled = nullptr;
  for (const char* f : {"spouse_SIN", "spouse_first_name"})
    if (!filled && ticked("ID", f)) filled = f;
  // These count only when non-zero, so a net income of 0 left on form ID doesn't trigger the
  // message.
  for (const char* f : {"spouse_DOB_year", "spouse_DOB_month", "spouse_DOB_day", "spouse_net_income", "spouse_UCCB",
                        "spouse_UCCB_repayment"})
    if (!filled && amount("ID", f) != 0) filled = f;
  if (!filled && ticked("ID", "spouse_self_employed")) filled = "spouse_self_employed";
  if (filled)
    add_review_list(std::string(kNoSpouse) + "You should not enter spouse related information on form ID.", kError,
                    filled, "ID");
  return true;
}

bool EPSSpouseUCCB() {
  if (!spouseStatusOrChange() || couple()) return true;
  // The benefit has not been paid since 2016: only a return that still
  // reports some (a late payment on line 11700, or a repayment on line 21300)
  // asks for the spouse's amounts of it.
  if (amount("T1", "line11700") == 0 && amount("T1", "line21300") == 0) return true;
  // This test and the next are independent, so a return with both fields blank gets two entries.
  // Each tests the text, which lets a typed 0 through.
  if (shownIn(0, "ID", "spouse_UCCB").empty())
    add_review_list("Your marital status is married or living common-law, or you designate marital status change "
                    "on form APPENDIX. But you don't enter Universal Child Care Benefit (UCCB) claimed by spouse or "
                    "common-law partner on form ID.\nPlease enter it on form ID. If UCCB is NIL, enter 0.",
                    kReview, "spouse_UCCB", "ID");
  if (shownIn(0, "ID", "spouse_UCCB_repayment").empty())
    add_review_list("Your marital status is married or living common-law, or you designate marital status change "
                    "on form APPENDIX. But you don't enter Universal Child Care Benefit (UCCB) repayment claimed by "
                    "spouse or common-law partner on form ID.\nPlease enter it on form ID. If UCCB repayment is "
                    "NIL, enter 0.",
                    kReview, "spouse_UCCB_repayment", "ID");
  return true;
}

// The claim box starts ticked: the advice is for a claim that gives an
// amount, not for a spouse whose income leaves line 30300 at 0.
bool EPSSpouseAmount() {
  // The comparison is strict: a spouse at 60,000 against a filer at 40,000 draws the advice, while
  // equal incomes don't.
  if (ticked("T1", "claim30300") && amount("T1", "line30300") != 0 &&
      amount("ID", "spouse_net_income") > amount("T1", "line23600"))
    add_review_list("You claimed line 30300 on form S1. However, your net income is lower than your spouse's. It is "
                    "usually more beneficial if the person with higher net income claims this amount.",
                    kReview, "claim30300", "T1");
  return true;
}

// Its two tests can't both fire, since the first needs a filer without spouse status and the
// second one with it.
bool EPSDivorced() {
  if (!spouseStatus() && !(ticked("ID", "separated") && ticked("APPENDIX", "No90DaySeparation")) &&
      amount("T1", "line30400") != 0 && ticked("APPENDIX", "marriageChange"))
    add_review_list("Your marital status on form ID isn't married or living common law and you claimed line 30400 "
                    "on form S1.\nYou should not claim marriage change on form APPENDIX.",
                    kReview, "marriageChange", "APPENDIX");
  if (spouseStatus() && largest("S5A", "chart2_amount30400") != 0 && amount("T1", "line30300") == 0 &&
      amount("T1", "line30400") == 0)
    add_review_list("You claimed an amount for an eligible dependant (line 30400) on form S5A but your marital "
                    "status is married or living common law.\nTo claim the credit, you need to indicate at least "
                    "one of the following situations on form APPENDIX:\nMarital status change: you were single, "
                    "divorced, separated or widowed at any time during year " +
                        kYear + ".\nCurrent year separation: your marital status is married or living common-law "
                                "on December 31, " +
                        kLastYear + " and you have separated but reconciled in the year " + kYear +
                        ". Or, at any time during the year " + kYear +
                        ", was not living with, supporting, or being supported by that person.",
                    kReview, "currYearSeparation", "APPENDIX");
  return true;
}

// Marital status isn't consulted; a non-zero split-pension line is enough to require the spouse's
// SIN.
bool EPSF116() {
  if (amount("T1", "line11600") != 0 && text("ID", "spouse_SIN").empty())
    add_review_list("You entered line 11600, elected split-pension amount, on form T1. Please also enter SIN for "
                    "your spouse on form ID.",
                    kError, "spouse_SIN", "ID");
  return true;
}

bool EPSF210() {
  if (amount("T1", "line21000") != 0 && text("ID", "spouse_SIN").empty())
    add_review_list("You entered line 21000, deduction for elected split-pension amount, on form T1. Please also "
                    "enter SIN for your spouse on form ID.",
                    kError, "spouse_SIN", "ID");
  return true;
}

bool EPSF326() {
  if (amount("S2", "line10") != 0 && amount("T1", "line32600") == 0 && !ticked("APPENDIX", "90DaySeparation"))
    add_review_list("You entered spouse or common-law partner amount on schedule 2, but your marital status is not "
                    "married or living common-law.\nYou must be married or living common-law at any time during " +
                        kYear + ". Please complete the section Marital Status Change on form APPENDIX.",
                    kError, "marriageChange", "APPENDIX");
  return true;
}

bool EPSF367() {
  // couple() is tested first so that the other return is read only when there is a couple. The
  // amounts aren't compared, because the same child can't be recognised from them; hence a request
  // to check, not an error.
  if (couple() && amount("T1", "line30500") != 0 && amountIn(otherReturn(), "T1", "line30500") != 0)
    add_review_list("You and your spouse both claimed line 30500 of S1. Please check if a child is claimed for the "
                    "same tax credit on both your tax returns.",
                    kReview, "line30500", "T1");
  return true;
}

bool EPSRC62() {
  // All or none: with three slips, 0 or 3 designations pass, and 1 or 2 are reported.
  const double designated = count("RC62", "designation");
  if (designated != 0 && designated != copies("RC62"))
    add_review_list("Please make designation on all RC62 slips, or none of them", kError, "designation", "RC62");
  return true;
}

// Pairs each check's name with its function. A new check has to be added here to be part of what
// spouseChecks() hands out.
constexpr ReviewCheck kChecks[] = {
    {"EPSSpouseName", &EPSSpouseName},     {"EPSMarried", &EPSMarried},
    {"EPSSpouseIncome", &EPSSpouseIncome}, {"EPSSpouseUCCB", &EPSSpouseUCCB},
    {"EPSSpouseAmount", &EPSSpouseAmount}, {"EPSDivorced", &EPSDivorced},
    {"EPSF116", &EPSF116},                 {"EPSF210", &EPSF210},
    {"EPSF326", &EPSF326},                 {"EPSF367", &EPSF367},
    {"EPSRC62", &EPSRC62},
};

}  // namespace

// The span doesn't own the rows. It stays valid after the return because kChecks has static
// storage.
std::span<const ReviewCheck> spouseChecks() { return kChecks; }

}  // namespace ledger::review
