// The CPP and QPP benefit slips, schedule 8's time limit, RC383, and the
// election to stop contributing to the CPP on self-employment earnings and
// its revocation.
#include <string>

#include "engine/model/Engine.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewClock.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

// Works slip by slip, checking that each benefit amount and its month count are entered together:
// box 14 with box 23 for retirement, box 16 with box 21 for disability. A last test then looks
// across the slips at the months.
bool EPSCPP() {
  // Only a form that is listed and not in use ends the check here. One that is not listed goes on
  // to the loop, which does nothing when there are no copies.
  if (listed("T4A(P)") && !inUse("T4A(P)")) return true;
  const int n = copies("T4A(P)");
  // Copies are read from index 0 but shown and jumped to from 1, so c goes to copyAmount and c + 1
  // to the label and to add_review_list. Mixing them would point the filer at the neighbouring
  // slip.
  for (int c = 0; c < n; ++c) {
    const std::string label = "T4A(P) (" + std::to_string(c + 1) + ")";
    const double box14 = copyAmount("T4A(P)", c, "box14"), box16 = copyAmount("T4A(P)", c, "box16");
    const double box20 = copyAmount("T4A(P)", c, "box20"), box21 = copyAmount("T4A(P)", c, "box21");
    const double box23 = copyAmount("T4A(P)", c, "box23");
    // Box 23 at 12 excuses a blank box 21: retirement months already fill the year, and any
    // disability month added would break the limit of 12 tested after the loop.
    if (box16 != 0 && box23 != 12 && box21 == 0)
      add_review_list("Enter the number of months CPP or QPP disability benefit were received on box 21 of slip " + label,
                      kError, "box21", "T4A(P)", c + 1);
    if (box14 != 0 && box23 == 0)
      add_review_list("Enter the number of months CPP or QPP retirement benefit were received on box 23 of slip " +
                          label,
                      kError, "box23", "T4A(P)", c + 1);
    // Goes by the month boxes, not by boxes 14 and 16. A slip with amounts but no months is caught
    // by the two tests above, and box 20 is asked for once the months are in.
    if (box20 == 0 && (box21 != 0 || box23 != 0))
      add_review_list("Enter the taxable CPP benefits on box 20 of slips " + label, kError, "box20", "T4A(P)", c + 1);
    if (box21 != 0 && box16 == 0)
      add_review_list("Enter the disability benefit included in CPP or QPP benefits on box 16 of slip " + label,
                      kError, "box16", "T4A(P)", c + 1);
    if (box23 != 0 && box14 == 0)
      add_review_list("Enter the retirement benefit included in CPP or QPP benefits on box 14 of slip " + label,
                      kError, "box14", "T4A(P)", c + 1);
    // Equal amounts pass, since the whole of box 20 may be exempt. With box 20 at 0, any positive
    // exempt amount is reported.
    if (copyAmount("T4A(P)", c, "exemptIncome") > box20)
      add_review_list("Tax-exempt CPP benefits can't be greater than box 20 on slip " + label, kError, "exemptIncome",
                      "T4A(P)", c + 1);
  }
  // Adds the largest box 21 to the largest box 23 rather than totalling all slips, so months
  // repeated on several slips count once. Two slips with 12 in box 23 give 12 and pass; 7 in box
  // 21 of one and 6 in box 23 of another give 13 and are reported.
  if (largest("T4A(P)", "box21") + largest("T4A(P)", "box23") > 12)
    add_review_list("Total number of months from boxes 21 and 23 of all T4A(P) slips can't be greater than 12", kError,
                    "box21", "T4A(P)");
  // The result is true whether or not items were added, as in the other checks here: findings
  // travel through the review list, not the return value.
  return true;
}

// Reports either S8 line that holds an amount once the time limit is over, and does nothing before
// then. A return for 2020 is due on April 30, 2021, so the date tested is April 30, 2022, hence
// the tax year plus 2.
bool EPSS8() {
  // Twelve months after the filing due date of the return.
  if (!deadlinePassed(currTaxYear + 2, 4, 30)) return true;
  // The loop holds the field names themselves, because each also serves as the jump target. Adding
  // 4 to the pointer skips the letters of \"line\", leaving \"50372\" for the message, so a name
  // added here must start with those four letters.
  for (const char* line : {"line50372", "line50374"})
    if (amount("S8", line) != 0)
      add_review_list(std::string("You can't claim ") + "line " + (line + 4) +
                          " of S8 after 12 months after the filing due date of the return.",
                      kError, line, "S8");
  return true;
}

bool EPSRC383() {
  if (amount("RC383", "line58830") + amount("RC383", "line58970") > amount("RC383", "line58820"))
    add_review_list("Sum of lines 58830 and 58970 can't be greater than line 58820 on form RC383.", kError,
                    "line58830", "RC383");
  if (amount("RC383", "line58750") + amount("RC383", "line58810") > amount("T90", "line10000"))
    add_review_list("Sum of lines 58750 and 58810 on form RC383 can't be greater than line 10000 on form T90.", kError,
                    "line58750", "RC383");
  return true;
}

bool EPSQCCPP() {
  if (amount("T1", "line31000") != 0 && province() == "QC")
    add_review_list("Check Schedule 8 for CPP and QPP contribution on self-employment and other earnings.", kReview,
                    "wc445_line3", "S8");
  return true;
}

// ------------------------------------------ the election to stop contributing

bool eligibleForElection() {
  // Age is a difference of years, so the birthday within the year plays no part. For tax year
  // 2020, birth years 1950 to 1955 give 70 down to 65 and qualify; 1949 gives 71 and does not.
  const long long age = currTaxYear - whole("ID", "DOB_year");
  return age >= 65 && age <= 70 && amount("T1", "line11400") != 0 && sum("T4A(P)", "box14") != 0 &&
         sum("T4A(P)", "box23_CPP") != 0;
}

bool selfEmploymentIncome() { return t1SelfEmployment(); }

bool employmentIncome() { return amount("S8", "nonQCEmploymentIncome") != 0; }
// Read from the T4 slips, while employmentIncome reads S8, so the two can disagree. It is used
// only by the tests that want CPT30 filed before S8.
double t4Employment() { return sum("T4", "box14noQC_1"); }

// The questions of APPENDIX: yes, no, or not answered.
bool yes(const char* q) { return ticked("APPENDIX", std::string(q) + "_yes"); }
// Not the opposite of yes: an unanswered question fails both. Tests below rely on this, so
// replacing no(q) with !yes(q) would report filers who have not answered yet.
bool no(const char* q) { return ticked("APPENDIX", std::string(q) + "_no"); }
bool answeredQ(const char* q) { return yes(q) || no(q); }

double s8(const char* field) { return amount("S8", field); }

constexpr const char* kNotEligibleStop =
    "You are not eligible to use line 50372 on S8 to elect to stop contributing to the Canada Pension Plan on "
    "self-employment earnings.";
constexpr const char* kNotEligibleRevoke =
    "You are not eligible to use line 50374 on S8 to revoke an election made in a prior year to stop contributing "
    "to the Canada Pension Plan on self-employment earnings.";
// Shared by two questions on APPENDIX: S8, put to a filer without employment income, and S8_1, put
// to one who has it. The jump field passed with it tells which box is meant.
constexpr const char* kStartingMonth =
    "You have entered the starting month on line 50372 of S8. Designate S8 election on form APPENDIX.";

// Asks an eligible filer for the answers the election needs and reports entries that contradict
// them. Employment income splits the path: without it only the S8 question matters; with it CPT30
// comes first, and S8_1 and S8_revoke_1 follow from the CPT30 answers.
void electionEligible() {
  const bool selfEmployed = selfEmploymentIncome();
  if (!selfEmployed && amount("T1", "line12200") == 0) {
    if (s8("line50372") != 0) add_review_list(kNotEligibleStop, kError, "line50372", "S8");
    if (s8("line50374") != 0) add_review_list(kNotEligibleRevoke, kError, "line50374", "S8");
  }
  // The election stops contributions on earnings: a pensioner with none has
  // nothing to stop, and is not asked.
  const bool earnings = employmentIncome() || selfEmployed || amount("T1", "line12200") != 0;
  if (earnings && !answeredQ("priorElection"))
    add_review_list("Designate if you have used form CPT30 and/or S8 for stop CPP contribution election in a "
                    "previous tax year.",
                    kError, "priorElection_yes", "APPENDIX");
  // This branch must end in a return: the rest of the function deals with CPT30 and with S8_1,
  // which is put only to filers with employment income.
  if (!employmentIncome()) {
    if (selfEmployed && !answeredQ("S8"))
      add_review_list("You have no employment income. Designate if you want to use S8 for stop CPP contribution "
                      "election on your self-employment income.",
                      kError, "S8_yes", "APPENDIX");
    else if (selfEmployed && no("S8") && s8("line50372") != 0)
      add_review_list("You have no employment income. Also you have designated that you don't want to use S8 for stop "
                      "CPP contribution election on your self-employment income (form APPENDIX).\nYou can't enter "
                      "line 50372 on S8.",
                      kError, "line50372", "S8");
    // Does not require self-employment, so it also covers a filer who was not asked above but has
    // entered a starting month.
    if (!answeredQ("S8") && s8("line50372") != 0) add_review_list(kStartingMonth, kError, "S8_yes", "APPENDIX");
    return;
  }
  // The CPT30 answer comes first because the follow-up questions on S8 depend on it; until it is
  // given, nothing else in this block is raised.
  if (!answeredQ("CPT30")) {
    add_review_list("Designate if you have used form CPT30 for stop CPP contribution election.", kError, "CPT30_yes",
                    "APPENDIX");
  } else {
    if (yes("CPT30") && selfEmployed) {
      if (!answeredQ("S8_1")) {
        add_review_list("Designate if you want to use S8 for stop CPP contribution election on your self-employment "
                        "income (on an earlier date than CPT30).",
                        kError, "S8_1_yes", "APPENDIX");
      } else if (no("S8_1")) {
        if (s8("line50372") != 0)
          add_review_list("You have both employment and self-employment income. Also you have designated that you "
                          "don't want to use S8 for stop CPP contribution election on your self-employment income "
                          "(form APPENDIX).\nYou can't enter line 50372 on S8.",
                          kError, "line50372", "S8");
      } else if ((s8("line50372") > s8("CPT30_month") && s8("CPT30_year") <= currTaxYear) ||
                 s8("CPT30_year") < currTaxYear) {
        add_review_list("Line 50372 on S8 should be earlier than the month of CPT30 election on S8.", kError,
                        "CPT30_month", "S8");
      }
    }
    if (no("CPT30") && answeredQ("S8_1") && t4Employment() != 0)
      add_review_list("First use CPT30 for election on employment income before using S8 for election on "
                      "self-employment income.",
                      kError, "CPT30_yes", "APPENDIX");
    // EPSCPPRevocation repeats this block with its own wording and the same conditions, so a
    // change to the rule has to be made in both places.
    if (yes("CPT30_revoke") && selfEmployed) {
      if (!answeredQ("S8_revoke_1")) {
        add_review_list("Designate if you want to use S8 for revoking stop CPP contribution election on your "
                        "self-employment income (on an earlier date than CPT30).",
                        kError, "S8_revoke_1_yes", "APPENDIX");
      } else if (no("S8_revoke_1")) {
        if (s8("line50374") != 0)
          add_review_list("You have both employment and self-employment income. Also you have designated that you "
                          "don't want to use S8 for revoking stop CPP contribution election on your self-employment "
                          "income (form APPENDIX).\nYou can't enter line 50374 on S8.",
                          kError, "line50374", "S8");
      } else if (s8("line50374") > s8("CPT30_revoke_month") && s8("CPT30_revoke_month") != 0 &&
                 s8("CPT30_revoke_year") == currTaxYear) {
        // The CPT30 month must be entered for this comparison, since otherwise any starting month
        // would exceed 0 and be reported as too late. The missing month itself is reported by
        // EPSCPPRevocation.
        add_review_list("Line 50374 on S8 should be earlier than the month of CPT30 revoking election on S8.", kError,
                        "CPT30_revoke_month", "S8");
      }
    }
    // Uses !yes rather than no, so an unanswered CPT30_revoke is reported as well as a refused
    // one.
    if (!yes("CPT30_revoke") && yes("S8_revoke_1") && t4Employment() != 0)
      add_review_list("First use CPT30 for revoking election on employment income before using S8 for revoking "
                      "election on self-employment income.",
                      kError, "CPT30_revoke_yes", "APPENDIX");
  }
  // Only filers with employment income get this far, which is why the jump goes to S8_1 and not
  // S8. It does not depend on the CPT30 answer.
  if (!answeredQ("S8_1") && s8("line50372") != 0) add_review_list(kStartingMonth, kError, "S8_1_yes", "APPENDIX");
}

// Asks nothing: for a filer who fails the gate, each yes answer and each amount on the two S8
// lines is an error, while a no or a blank passes.
void electionNotEligible() {
  if (yes("priorElection"))
    add_review_list("You are not eligible to use form CPT30 and/or S8 for the stop CPP contribution election.", kError,
                    "priorElection_yes", "APPENDIX");
  if (yes("CPT30"))
    add_review_list("You are not eligible to use form CPT30 for the stop CPP contribution election.", kError,
                    "CPT30_yes", "APPENDIX");
  // One item covers both questions, and the jump goes to S8 first if both are ticked yes. Once
  // that is cleared, the next run points at S8_1.
  if (yes("S8") || yes("S8_1"))
    add_review_list("You are not eligible to use form S8 for the stop CPP contribution election.", kError,
                    yes("S8") ? "S8_yes" : "S8_1_yes", "APPENDIX");
  if (s8("line50372") != 0) add_review_list(kNotEligibleStop, kError, "line50372", "S8");
  if (s8("line50374") != 0) add_review_list(kNotEligibleRevoke, kError, "line50374", "S8");
}

// Eligibility selects one of the two helpers. The tests after it run for both kinds of filer and
// compare the answers on APPENDIX with the dates and months on S8, in both directions.
bool EPSCPPElection() {
  if (eligibleForElection())
    electionEligible();
  else
    electionNotEligible();

  // A prior election may have been made on either form, so one complete pair is enough. A CPT30
  // year without its month still passes if both S8_year and S8_month are entered; the item is
  // raised only when both pairs are incomplete.
  if (yes("priorElection") && (s8("CPT30_year") == 0 || s8("CPT30_month") == 0) &&
      (s8("S8_year") == 0 || s8("S8_month") == 0))
    add_review_list("You have designated CPT30/S8 election on form APPENDIX. Enter the year and month of election on S8.",
                    kError, "CPT30_year", "S8");
  // Stricter than the test above: a yes to CPT30 needs the CPT30 pair itself, and the S8 pair
  // can't stand in for it.
  if (yes("CPT30") && (s8("CPT30_year") == 0 || s8("CPT30_month") == 0))
    add_review_list("You have designated CPT30 election on form APPENDIX. Enter the month of election on S8.", kError,
                    "CPT30_year", "S8");
  if ((yes("S8") || yes("S8_1")) && s8("line50372") == 0)
    add_review_list("You have designated S8 election on form APPENDIX. Enter the starting month on line 50372 of S8.",
                    kError, "line50372", "S8");
  // The reverse of the earlier test: a complete date without an answer. A year or a month alone is
  // not enough to raise it.
  if (!answeredQ("CPT30") && s8("CPT30_year") != 0 && s8("CPT30_month") != 0)
    add_review_list("You have entered the month of election on S8. Designate CPT30 election on form APPENDIX.", kError,
                    "CPT30_yes", "APPENDIX");
  if (no("CPT30") && s8("line50372") != 0)
    add_review_list("You have designated that you don't want to use CPT30 for stop CPP contribution election (form "
                    "APPENDIX).\nYou can't enter line 50372 on S8.",
                    kError, "line50372", "S8");
  // Limited to the current year because the same fields also hold the date of a prior election,
  // which a filer may rightly have alongside a no to CPT30.
  if (no("CPT30") && s8("CPT30_year") == currTaxYear && s8("CPT30_month") != 0)
    add_review_list("You have designated that you don't want to use CPT30 for stop CPP contribution election (form "
                    "APPENDIX).\nYou can't enter the month of election on S8.",
                    kError, "CPT30_year", "S8");
  // The common start of the next three messages, each of which adds the kind of election. They are
  // separate tests so that each jump lands on the box that conflicts with the prior election.
  const char* previous = "You have designated previous year CPT30/S8 stop CPP contribution election (form "
                         "APPENDIX).\nYou can't make current year ";
  if (yes("priorElection") && yes("CPT30"))
    add_review_list(std::string(previous) + "CPT30 election.", kError, "CPT30_yes", "APPENDIX");
  if (yes("priorElection") && yes("S8"))
    add_review_list(std::string(previous) + "S8 election.", kError, "S8_yes", "APPENDIX");
  if (yes("priorElection") && yes("S8_1"))
    add_review_list(std::string(previous) + "S8 election.", kError, "S8_1_yes", "APPENDIX");
  return true;
}

constexpr const char* kRevocationMonth =
    "You have entered the starting month of revocation of a previous year election on line 50374 of S8. Designate S8 "
    "revocation of a previous year election on form APPENDIX.";

// The counterpart of EPSCPPElection for undoing a prior election, with both eligibility branches
// written inline. Questions come first, then tests of answers against S8 entries that run for
// every filer, and last the requirement that a prior election exists.
bool EPSCPPRevocation() {
  if (eligibleForElection()) {
    const bool selfEmployed = selfEmploymentIncome();
    if (!employmentIncome()) {
      if (selfEmployed && !answeredQ("S8_revoke"))
        add_review_list("You have no employment income. Designate if you want to use S8 to revoke a previous year stop "
                        "CPP contribution election on your self-employment income.",
                        kError, "S8_revoke_yes", "APPENDIX");
      else if (selfEmployed && no("S8_revoke") && s8("line50374") != 0)
        add_review_list("You have no employment income. Also you have designated that you don't want to use S8 to "
                        "revoke a previous year stop CPP contribution election on your self-employment income (form "
                        "APPENDIX).\nYou can't enter line 50372 on S8.",
                        kError, "line50374", "S8");
      if (!answeredQ("S8_revoke") && s8("line50374") != 0)
        add_review_list(kRevocationMonth, kError, "S8_revoke_yes", "APPENDIX");
    } else {
      if (!answeredQ("CPT30_revoke"))
        add_review_list("Designate if you have used form CPT30 to revoke a previous year stop CPP contribution "
                        "election.",
                        kError, "CPT30_revoke_yes", "APPENDIX");
      if (yes("CPT30_revoke") && selfEmployed) {
        if (!answeredQ("S8_revoke_1")) {
          add_review_list("Designate if you want to use S8 to revoke a previous year stop CPP contribution election on "
                          "your self-employment income (on an earlier date than CPT30).",
                          kError, "S8_revoke_1_yes", "APPENDIX");
        } else if (no("S8_revoke_1")) {
          if (s8("line50374") != 0)
            add_review_list("You have both employment and self-employment income. Also you have designated that you "
                            "don't want to use S8 to revoke a previous year stop CPP contribution election on your "
                            "self-employment income (form APPENDIX).\nYou can't enter line 50374 on S8.",
                            kError, "line50374", "S8");
        } else if (s8("line50374") > s8("CPT30_revoke_month") && s8("CPT30_revoke_month") != 0 &&
                   s8("CPT30_revoke_year") == currTaxYear) {
          add_review_list("Line 50374 on S8 should be earlier than the month of CPT30 revocation of a previous year "
                          "election on S8.",
                          kError, "CPT30_revoke_month", "S8");
        }
      }
      // Applies whatever the CPT30_revoke answer is. The block above puts S8_revoke_1 only after a
      // yes and only to the self-employed, so this catches a month entered by the others.
      if (!answeredQ("S8_revoke_1") && s8("line50374") != 0)
        add_review_list(kRevocationMonth, kError, "S8_revoke_1_yes", "APPENDIX");
    }
  } else {
    if (yes("CPT30_revoke"))
      add_review_list("You are not eligible to use form CPT30 to revoke a previous year stop CPP contribution election.",
                      kError, "CPT30_revoke_yes", "APPENDIX");
    if (yes("S8_revoke") || yes("S8_revoke_1"))
      add_review_list("You are not eligible to use form S8 to revoke a previous year stop CPP contribution election.",
                      kError, yes("S8_revoke") ? "S8_revoke_yes" : "S8_revoke_1_yes", "APPENDIX");
  }

  // Either half missing raises the item: a yes with year 2020 but month 0 is reported just as one
  // with neither.
  if (yes("CPT30_revoke") && (s8("CPT30_revoke_month") == 0 || s8("CPT30_revoke_year") == 0))
    add_review_list("You have designated CPT30 revocation of a previous year election on form APPENDIX. Enter the month "
                    "of revocation of a previous year election on S8.",
                    kError, "CPT30_revoke_month", "S8");
  if ((yes("S8_revoke") || yes("S8_revoke_1")) && s8("line50374") == 0)
    add_review_list("You have designated S8 revocation of a previous year election on form APPENDIX. Enter the starting "
                    "month of revocation of a previous year election on line 50374 of S8.",
                    kError, "line50374", "S8");
  // Unlike the matching test for the election, the year must be the current one, so a revocation
  // date from another year does not call for an answer.
  if (!answeredQ("CPT30_revoke") && s8("CPT30_revoke_month") != 0 && s8("CPT30_revoke_year") == currTaxYear)
    add_review_list("You have entered the month of revocation of a previous year election on S8. Designate CPT30 "
                    "revocation of a previous year election on form APPENDIX.",
                    kError, "CPT30_revoke_yes", "APPENDIX");
  // Takes a no to either question and looks at neither eligibility nor self-employment, so it also
  // covers filers whom the branches above don't test for this conflict.
  if ((no("S8_revoke") || no("S8_revoke_1")) && s8("line50374") != 0)
    add_review_list("You have designated that you don't want to use S8 to revoke a previous year stop CPP contribution "
                    "election (form APPENDIX).\nYou can't enter line 50374 on S8.",
                    kError, "line50374", "S8");
  if (no("CPT30_revoke") && s8("CPT30_revoke_month") != 0 && s8("CPT30_revoke_year") == currTaxYear)
    add_review_list("You have designated that you don't want to use CPT30 to revoke a previous year stop CPP "
                    "contribution election (form APPENDIX).\nYou can't enter the month of revocation of a previous "
                    "year election on S8.",
                    kError, "CPT30_revoke_month", "S8");
  if (s8("line50372") != 0 && s8("line50374") != 0)
    add_review_list("You can't claim both lines 50372 and 50374 on S8 in the same year.", kError, "line50372", "S8");
  const char* none = "You have designated there is NO previous year CPT30/S8 stop CPP contribution election (form "
                     "APPENDIX).\nYou can't make current year ";
  // The mirror of the prior-election tests in EPSCPPElection: there a prior election rules out a
  // new one, here its absence rules out a revocation. Only an explicit no counts; a blank
  // priorElection is left to electionEligible, which asks for it when there are earnings.
  if (no("priorElection") && yes("CPT30_revoke"))
    add_review_list(std::string(none) + "CPT30 revocation.", kError, "CPT30_revoke_yes", "APPENDIX");
  if (no("priorElection") && yes("S8_revoke"))
    add_review_list(std::string(none) + "S8 revocation.", kError, "S8_revoke_yes", "APPENDIX");
  if (no("priorElection") && yes("S8_revoke_1"))
    add_review_list(std::string(none) + "S8 revocation.", kError, "S8_revoke_1_yes", "APPENDIX");
  return true;
}

constexpr ReviewCheck kChecks[] = {
    {"EPSCPP", &EPSCPP},
    {"EPSCPPElection", &EPSCPPElection},
    {"EPSCPPRevocation", &EPSCPPRevocation},
    {"EPSS8", &EPSS8},
    {"EPSRC383", &EPSRC383},
    {"EPSQCCPP", &EPSQCCPP},
};

}  // namespace

// The span only points at kChecks and copies nothing. That holds because the array is at namespace
// scope and lives as long as the program; a local array would leave the caller with a dangling
// view.
std::span<const ReviewCheck> cppChecks() { return kChecks; }

}  // namespace ledger::review
