// The provincial and territorial forms of Nova Scotia, the Northwest
// Territories, Nunavut, Prince Edward Island, Saskatchewan, Yukon,
// Newfoundland and Labrador and New Brunswick.
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Text.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewClock.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

// Married or common-law, or widowed but joined during the year.
bool spouseDuringYear() {
  // The two APPENDIX boxes count only together with the widowed box on ID; ticked by themselves
  // they don't make this true.
  return spouseStatus() || (ticked("ID", "widowed") && (ticked("APPENDIX", "marriedThisYear") ||
                                                        ticked("APPENDIX", "commonLawThisYear")));
}

// Like the other EPS checks here, this reports through add_review_list and returns true even after
// adding an error, so the return value doesn't tell whether anything was found.
bool EPSNS428() {
  if (province() != "NS") return true;
  if (amount("NS428", "line62150") > amount("S9", "line34000"))
    add_review_list("Line 62150 of NS428 can't be greater than line 34000 of S9.", kError, "line62150", "NS428");
  // The limit of 6 is compared with a difference of years. For tax year 2019, a child born in 2014
  // gives 5 and passes, while one born in 2013 gives 6 and is reported.
  youngChildren("NS428", "_month1", 6);
  return true;
}

bool EPST224() {
  const long long born = whole("ID", "DOB_year");
  // Age is what the person reaches during the tax year, because month and day of birth aren't
  // read. For 2019, a birth year of 2001 gives 18 and counts as under 19; 2000 gives 19 and
  // doesn't.
  const bool under19 = currTaxYear - born < 19;
  if (amount("T224", "line62300") != 0 && under19)
    add_review_list("Line 62300 of form T224 can't be claimed for taxpayer who is less than 19 years old.", kError,
                    "line62300", "T224");
  if (amount("T225", "line62250") != 0 && under19)
    add_review_list("Line 62250 of form T225 can't be claimed for taxpayer who is less than 19 years old.", kError,
                    "line62250", "T225");
  return true;
}

bool EPSNT479() {
  if (province() != "NT") return true;
  if (amount("NT479", "line62480") != 0) clearBox("APPENDIX", "spouseCreditZero");
  if (spouseStatus() && amount("NT479", "line7") != 0 && amount("NT479", "line62480") == 0 &&
      !ticked("APPENDIX", "spouseCreditZero"))
    add_review_list("Confirm line 62480, spouse or common-law partner's basic cost of living tax credit, on form NT479 "
                    "is 0.",
                    kError, "spouseCreditZero", "APPENDIX");
  return true;
}

bool EPSNT() {
  const bool settlement = ticked("ID", "NT_first_nation1_yes");
  // The names are written as the identification form writes them.
  if (ticked("ID", "NT_first_nation_yes") && settlement)
    add_review_list("You can reside either in a Tlicho community or on Tlicho lands or, on Deline Settlement Lands "
                    "or in the community of Deline. But not both.",
                    kError, "NT_first_nation_yes", "ID");
  // This holds whether the citizenship question has an answer at all, yes or no. The two tests
  // below use it to require an answer on settlement land and to refuse one elsewhere.
  const bool citizen = answered("ID", "NT_first_nation2_yes", "NT_first_nation2_no");
  if (settlement && !citizen)
    add_review_list("If yes, are you a Deline First Nation (DFN) Citizen represented by the Deline Got'ine "
                    "Government?",
                    kError, "NT_first_nation2_yes", "ID");
  if (!settlement && citizen)
    add_review_list("Answer the question if you are a Deline First Nation (DFN) Citizen only if you reside on Deline "
                    "Settlement Lands or in the community of Deline.",
                    kError, "NT_first_nation1_yes", "ID");
  return true;
}

bool EPSNU479() { return true; }
bool EPSSK428() { return true; }

bool EPSPE_S2() {
  // The comparisons with S2 apply only when the spouse_not_PE box is ticked; otherwise the two
  // forms may differ.
  if (province() != "PE" || !ticked("PE(S2)", "spouse_not_PE")) return true;
  // The match must be exact, so a difference in either direction is reported.
  if (amount("PE(S2)", "line59020") != amount("S2", "line35200"))
    add_review_list("You indicate that your spouse is not PEI resident on form PE(S2). In this case, line 59020 of "
                    "PE(S2) must be equal to line 35200 of S2.",
                    kError, "line59020", "PE(S2)");
  if (amount("PE(S2)", "line59070") != amount("S2", "line35700"))
    add_review_list("You indicate that your spouse is not PEI resident on form PE(S2). In this case, line 59070 of "
                    "PE(S2) must be equal to line 35700 of S2.",
                    kError, "line59070", "PE(S2)");
  return true;
}

bool EPSPE428() {
  if (province() == "PE") youngChildren("PE428", "_months", 7);
  return true;
}

bool EPSRC360() {
  // The program tests further down run only for SK; for other provinces the function ends inside
  // this block.
  if (province() != "SK") {
    if (text("ID", "self_employ_province") == "MJ" && inUse("RC360"))
      add_review_list("Only SK resident can claim form RC360. Please use menu Form->Delete to delete form RC360.", kError,
                      "dec31_province", "ID");
    return true;
  }
  // Field names of one program on RC360. The type selects the maximum rebate and the amount is
  // compared with it, while the third field matters only for completeness.
  struct Program {
    const char *type, *amount, *third;
  };
  static const Program kPrograms[] = {{"line59700", "line59720", "line59710"},
                                      {"line59730", "line59750", "line59740"},
                                      {"line59760", "line59780", "line59770"}};
  // An index is used here because the message numbers the programs from 1.
  for (int p = 0; p < 3; ++p) {
    const Program& g = kPrograms[p];
    // Each comparison adds 0 or 1, so filled runs from 0 to 3. Zero means the program is unused
    // and 3 means it is complete; 1 or 2 is a partial entry and is reported.
    const int filled = (amount("RC360", g.type) != 0) + (amount("RC360", g.amount) != 0) + (amount("RC360", g.third) != 0);
    if (filled == 1 || filled == 2)
      add_review_list("Enter all three fields for program " + std::to_string(p + 1) +
                          " for Saskatchewan graduate tuition rebate on form RC360, or none of them.",
                      kError, g.type, "RC360");
  }
  for (const Program& g : kPrograms) {
    const long long type = whole("RC360", g.type);
    // A program without a type has no maximum to look up. If its other fields are filled, the loop
    // above has already reported it.
    if (type == 0) continue;
    static const double kMaximum[] = {3000, 6400, 15000, 20000};
    // Types 1 to 4 index the table from 0, so type 2 gives 6400. The range test keeps other values
    // from reading outside the array; they get a maximum of 0, and then a nonzero rebate is an
    // error.
    const double maximum = type >= 1 && type <= 4 ? kMaximum[type - 1] : 0;
    const double rebate = amount("RC360", g.amount);
    // The rebate has to equal the maximum, so a smaller one is reported too: type 1 with 2500
    // fails against 3000. A zero rebate is left to the completeness test above.
    if (rebate != maximum && rebate != 0)
      add_review_list(format("Maximum Rebate for Saskatchewan graduate tuition rebate (form RC360) program type %lld "
                             "is:\n%d - $%.2f",
                             type, currTaxYear, maximum),
                      kError, g.amount, "RC360");
  }
  // Programs must be filled in order, and the type line alone decides whether one is in use. With
  // only program 3 entered, the message asks for program 1; once that is filled, the next run asks
  // for program 2.
  const long long first = whole("RC360", "line59700"), second = whole("RC360", "line59730");
  const long long third = whole("RC360", "line59760");
  if ((second != 0 || third != 0) && first == 0)
    add_review_list("Please first use fields for program 1 on form RC360.", kError, "line59700", "RC360");
  else if (third != 0 && second == 0)
    add_review_list("Please first use fields for program 2 on form RC360.", kError, "line59730", "RC360");
  return true;
}

bool EPSYT479() {
  if (province() != "YT") return true;
  // For tax year 2019 the date passed is December 31, 2022.
  if (deadlinePassed(currTaxYear + 3, 12, 31) && amount("YT479", "line63810") != 0)
    add_review_list("You can't claim line 63810 of YT479 after 3 years after the end of the year of the return.", kError,
                    "line63810", "YT479");
  // The return for 2019 is due April 30, 2020, and twelve months later is April 30, 2021, hence
  // the year plus 2.
  if (deadlinePassed(currTaxYear + 2, 4, 30) && amount("YT479", "line63840") != 0)
    add_review_list("You can't claim line 63840 of YT479 after 12 months after the filing due date of the return.",
                    kError, "line63840", "YT479");
  if (amount("YT479", "line63855") != 0 && !anyAmount("T1", {"line12200", "line12600"}) && !t1SelfEmployment())
    add_review_list("You must have self-employment income at line 12200, 12600, 13500, 13700, 13900, 14100 or 14300 on "
                    "form T1 to claim Yukon business carbon price rebate at line 63855 on form YT479.",
                    kError, "line63855", "YT479");
  if (!answered("YT(S14)", "line63790_yes", "line63790_no"))
    add_review_list("Please answer the question on YT(S14):\nDid you reside outside of Whitehorse on December 31, "
                    "2019?",
                    kError, "line63790_yes", "YT(S14)");
  return true;
}

bool EPSYT() {
  if (province() != "YT") return true;
  // False covers both a "no" and an unanswered question. An unanswered question with an
  // identification number present therefore produces two messages, the first asking for the answer
  // and the second rejecting the number.
  const bool settlement = ticked("ID", "YT_first_nation_yes");
  const bool id = ticked("ID", "YT_first_nation_ID");
  if (!answered("ID", "YT_first_nation_yes", "YT_first_nation_no"))
    add_review_list("Did you reside on the Settlement Land of a Self-Governing Yukon First Nation on December 31 of this "
                    "tax year?",
                    kError, "YT_first_nation_yes", "ID");
  if (!settlement && id)
    add_review_list("Enter identification number of Self-Governing First Nation only if you reside on the Settlement "
                    "Land of a Self-Governing Yukon First Nation.",
                    kError, "YT_first_nation_yes", "ID");
  if (settlement && !id)
    add_review_list("Please enter identification number of Self-Governing First Nation.", kError, "YT_first_nation_ID",
                    "ID");
  // Only a ticked "yes" conflicts with living elsewhere; a "no" is accepted without comment.
  if (!settlement && ticked("ID", "YT_citizen_yes"))
    add_review_list("Select if you are a citizen of the Self-Governing Yukon First Nation only if you reside on the "
                    "Settlement Land of a Self-Governing Yukon First Nation.",
                    kError, "YT_first_nation_yes", "ID");
  if (settlement && !answered("ID", "YT_citizen_yes", "YT_citizen_no"))
    add_review_list("Please select if you a citizen of the Self-Governing Yukon First Nation.", kError, "YT_citizen_yes",
                    "ID");
  return true;
}

bool EPST1272() {
  // For 2019 the limit is 2001: someone born that year turns 18 during it and passes, while a
  // birth year of 2002 is reported.
  if (amount("T1272", "line61770") != 0 && amount("ID", "DOB_year") > currTaxYear - 18)
    add_review_list("You must be 18 or older to claim line 61770 on form T1272", kError, "line61770", "T1272");
  return true;
}

// Shared wording for the NL428 and NB428 checks; the two conditions it lists are the ones
// spouseDuringYear tests.
std::string needsSpouse(const char* line, const char* form) {
  return std::string("To claim line ") + line + " of " + form +
         ", you should be:\n\n. Married or living common-law (form ID); or\n. Widowed (form ID) but married or living "
         "common-law at sometime during this year (form APPENDIX)";
}

bool EPSNL428() {
  if (province() == "NL" && amount("NL428", "line61860") != 0 && !spouseDuringYear())
    add_review_list(needsSpouse("61860", "NL428"), kError, "line61860", "NL428");
  return true;
}

// The argument picks the return of a couple, 0 or 1.
bool separationAppliesNB(int ret) {
  return separationApplies(ret, "NB(S12)", {"line60890", "line60890_1", "line60890_2"});
}

bool EPSNB428() {
  if (province() != "NB") return true;
  if (amount("NB428", "line61560") != 0 && !spouseDuringYear())
    add_review_list(needsSpouse("61560", "NB428"), kError, "line61560", "NB428");
  // The cap is lifted only if the separation applies to both returns; one alone leaves it in
  // force. Amounts of 6000 and 4000 total exactly 10000 and pass. Testing couple first means the
  // second return is read only when there is one.
  if (couple() && !(separationAppliesNB(0) && separationAppliesNB(1)) &&
      amountIn(0, "NB(S12)", "line60360") + amountIn(1, "NB(S12)", "line60360") > 10000)
    add_review_list("The total of line 60360 of NB(S12) on both returns can't be greater than $10,000 unless line 60890 "
                    "applies to both returns.",
                    kError, "line60360", "NB(S12)");
  return true;
}

// Pairs each check's name with its function. A new check in this file needs an entry here, since
// the functions are local to the file and are handed out only through this table.
constexpr ReviewCheck kChecks[] = {
    {"EPSNS428", &EPSNS428}, {"EPST224", &EPST224}, {"EPSNT479", &EPSNT479}, {"EPSNT", &EPSNT},
    {"EPSNU479", &EPSNU479}, {"EPSPE_S2", &EPSPE_S2}, {"EPSPE428", &EPSPE428}, {"EPSSK428", &EPSSK428},
    {"EPSRC360", &EPSRC360}, {"EPSYT479", &EPSYT479}, {"EPSYT", &EPSYT},     {"EPST1272", &EPST1272},
    {"EPSNL428", &EPSNL428}, {"EPSNB428", &EPSNB428},
};

}  // namespace

// The span points into kChecks without copying it, which stays valid because the table lives for
// the whole program.
std::span<const ReviewCheck> atlanticTerritorialChecks() { return kChecks; }

// Declared outside the unnamed namespace so that other files can call it too. The month stem is
// appended to the child's name, so "_month1" reads child1_month1 through child5_month1.
void youngChildren(const char* form, const char* monthStem, int tooOld) {
  for (int n = 1; n <= 5; ++n) {
    const std::string child = "child" + std::to_string(n);
    // The amount is tested first, so a row with nothing claimed is skipped and its birth year
    // doesn't matter.
    if (amount(form, child + monthStem) != 0 && currTaxYear - amount(form, child + "_year") >= tooOld)
      add_review_list(std::string("You can only claim line 58229 of ") + form + " for child under 6 years old.", kError,
                      child + "_year", form);
  }
}

}  // namespace ledger::review
