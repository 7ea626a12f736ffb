// The provincial forms and credit forms of British Columbia, Ontario and
// Manitoba, Quebec's RL-1 slips and the logging tax amounts.
#include <cmath>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Helpers.h"
#include "forms/provincial/mb/ResidenceChart.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewClock.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

// The tax year as text, for wording messages only. Comparisons in the checks use the number
// currTaxYear.
const std::string kYear = std::to_string(currTaxYear);

// All three parts have to be entered; a year of death without month or day does not yet count as a
// date.
bool dateOfDeath() {
  return whole("ID", "deceased_year") != 0 && whole("ID", "deceased_month") != 0 && whole("ID", "deceased_day") != 0;
}

// Only words the message; the caller does the date test and must pass the flag that matches it.
// The line is given as a bare number, which callers get by skipping the four letters of "line":
// "line60450" + 4 is "60450".
std::string tooLate(const std::string& line, const char* form, bool threeYears) {
  return "You can't claim line " + line + " of " + form +
         (threeYears ? " after 3 years after the end of the year of the return."
                     : " after 12 months after the filing due date of the return.");
}

// December 31 of the third year after the tax year, and April 30 of the
// second year.
bool threeYearsPassed() { return deadlinePassed(currTaxYear + 3, 12, 31); }
// Goes with the false flag of tooLate. For a 2019 return, due on April 30, 2020, the twelve months
// run to April 30, 2021.
bool twelveMonthsPassed() { return deadlinePassed(currTaxYear + 2, 4, 30); }

bool EPSBC428() {
  if (province() != "BC") return true;
  if (amount("BC428", "line58980_1") > amount("S9", "line34000"))
    add_review_list("Farmers' food donation amount on BC428 can't be greater than line 34000 of S9.", kError,
                    "line58980_1", "BC428");
  // The loop variable is the field name itself, so it serves to read the amount, to word the
  // message and to aim the row.
  for (const char* line : {"line60450", "line60470"})
    if (threeYearsPassed() && amount("BC428", line) != 0)
      add_review_list(tooLate(line + 4, "BC428", true), kError, line, "BC428");
  if (twelveMonthsPassed() && amount("T1231", "line9") != 0 && amount("T1231", "line68800") != 0)
    add_review_list(tooLate("68800", "T1231", false), kError, "line68800", "T1231");
  return true;
}

// A nine-digit number entered as text, and the amount it goes with.
void numberWithAmount(const char* number, const char* amountLine) {
  // Read as text because the number of characters matters in the tests below. The name passed in
  // must start with "line", since its first four characters are cut off for the messages.
  const std::string entry = text("BC479", number);
  const std::string line = number + 4;
  // One comparison covers both mismatches: an empty number beside an amount gives true == true,
  // and a number without an amount gives false == false. Number and amount both present, or both
  // absent, adds no row.
  if (entry.empty() == (amount("BC479", amountLine) != 0))
    add_review_list("An entry in " + line + " requires an entry in " + std::string(amountLine + 4) + " and vice versa.",
                    kError, number, "BC479");
  // Length and content are tested apart, and blanks skip both. "12A" gets two rows, while nine
  // characters with a letter among them get only the second.
  if (!entry.empty() && entry.size() != 9)
    add_review_list("The entry in " + line + " must be nine digits.", kError, number, "BC479");
  if (!entry.empty() && !isNumeric(entry))
    add_review_list("The entry in " + line + " must be a number.", kError, number, "BC479");
}

bool EPSBC479() {
  if (province() != "BC") return true;
  // Shared by the age rule and the rule on deceased filers, which both refuse the same credit.
  const bool rebate = amount("BC479", "line60330") != 0;
  // With a tax year of 2019 the bound is 2005: a filer born in 2005 reaches 14 in the year and
  // passes, one born in 2006 is refused. A blank year counts as 0 and raises nothing.
  if (rebate && amount("ID", "DOB_year") > currTaxYear - 14)
    add_review_list("You must be 14 or older to claim BC sales tax credit.", kError, "line60330", "BC479");
  // The limit of 10,000 is for both returns together, and it is lifted only if the separation
  // applies on both, not just one. 6,000 and 5,000 make 11,000 and give the row; exactly 10,000
  // passes. Returns 0 and 1 are named outright, so the outcome is the same whichever of them is
  // current.
  if (couple() && !(separationApplies(0, "BC479", {"line60890"}) && separationApplies(1, "BC479", {"line60890"})) &&
      amountIn(0, "BC479", "line60480") + amountIn(1, "BC479", "line60480") > 10000)
    add_review_list("The total of line 60480 of BC479 on both returns can't be greater than $10,000 unless line 60890 "
                    "applies to both returns.",
                    kError, "line60480", "BC479");
  if (rebate && dateOfDeath())
    add_review_list("Line 60330 of form BC479 cannot be claimed since the return is for a deceased taxpayer (form ID).",
                    kError, "line60330", "BC479");
  for (const char* line : {"line60560", "line60570"})
    if (threeYearsPassed() && amount("BC479", line) != 0)
      add_review_list(tooLate(line + 4, "BC479", true), kError, line, "BC479");
  // Three years after the end of the year, counted to June 30 for this line.
  if (deadlinePassed(currTaxYear + 3, 6, 30) && amount("BC479", "line60510") != 0)
    add_review_list(tooLate("60510", "BC479", true), kError, "line60510", "BC479");
  // Each call ties one number to its own amount, so the two pairs are judged separately.
  numberWithAmount("line60491", "line60490");
  numberWithAmount("line60496", "line60495");
  return true;
}

bool trainingCredit(const char* form, const char* credit) {
  if (amount(form, "line4") != 0 && !t1SelfEmployment())
    add_review_list(std::string("You must have self-employment income at line 13500, 13700, 13900, 14100 or 14300 on "
                                "form T1 to claim ") +
                        credit,
                    kError, "line4", form);
  return true;
}

// The form is "T10141" to the field reads but T1014-1 to the filer, so the two spellings are not
// interchangeable.
bool EPST1014_1() {
  return trainingCredit("T10141", "British Columbia Training Tax Credit (for employer) on form T1014-1.");
}

bool EPST1014_2() {
  return trainingCredit("T10142", "British Columbia Shipbuilding and Ship Repair Industry Tax Credit on form T1014-2.");
}

// Field names are put together from the province code: "BC" gives BCLoggingTax and
// BCLoggingIncome, "QC" the same pair for Quebec. Neither part depends on the province of the
// return.
bool EPSLogging() {
  for (const char* p : {"BC", "QC"}) {
    const std::string tax = std::string(p) + "LoggingTax";
    const double due = amount("APPENDIX", tax);
    // The second condition matters when the income is negative: a tax of 0 is greater than -50,
    // yet there is no tax to object to.
    if (due > amount("APPENDIX", std::string(p) + "LoggingIncome") && due != 0)
      add_review_list(std::string(p) + " logging tax can't be greater than " + p + " logging income. (form APPENDIX)",
                      kError, tax, "APPENDIX");
  }
  return true;
}

// Reads only the answers on form ID and does not ask for the province first. The two rows exclude
// each other, since one needs the land box unticked and the other needs it ticked.
bool EPSBC() {
  const bool land = ticked("ID", "BC_Nisgaa_land_yes");
  if (!land && ticked("ID", "BC_Nisgaa_citizen_yes"))
    add_review_list("Select if you are a citizen of the Nisga'a Nation only if you reside within Nisga'a Lands.", kError,
                    "BC_Nisgaa_land_yes", "ID");
  // Either answer will do; the row appears only while both yes and no are open.
  if (land && !answered("ID", "BC_Nisgaa_citizen_yes", "BC_Nisgaa_citizen_no"))
    add_review_list("Please select if you are a citizen of the Nisga'a Nation.", kError, "BC_Nisgaa_citizen_yes", "ID");
  return true;
}

bool EPSQC() {
  const double e = sum("RL-1", "boxE");
  // Boxes A and O together are the income that the tax in box E is measured against, so tax on box
  // O income alone is accepted.
  const double income = sum("RL-1", "boxA") + sum("RL-1", "boxO");
  if (e > income)
    add_review_list("Quebec tax deducted cannot exceed the income on which Quebec tax was withheld.", kError, "boxE",
                    "RL-1");
  // Requires both sides or neither. Tax of 500 with no income fails this test and the one above,
  // giving two rows; income of 500 with no tax fails this one only.
  if ((e != 0) != (income != 0))
    add_review_list("Quebec tax deducted and income on which Quebec tax was withheld must be both entered, or neither of "
                    "them.",
                    kError, "boxA", "RL-1");
  return true;
}

bool EPSON428() {
  if (province() != "ON") return true;
  if (ticked("ON-BEN", "line61080") && !spouseStatus())
    add_review_list("Your marital status is not married or living common-law. You can't claim involuntary separation on "
                    "form ON-BEN.",
                    kError, "line61080", "ON-BEN");
  if (amount("ON428", "line62150") > amount("S9", "line34000"))
    add_review_list("Line 62150 of ON428 can't be greater than line 34000 of S9.", kError, "line62150", "ON428");
  return true;
}

// The application boxes 61070, 61020 and 61040 and the claim lines must support each other. The
// first tests go from box to claim, the loops further down from claim to box.
bool EPSON_BEN() {
  if (province() != "ON") return true;
  const auto entry = [](const char* f) { return ticked("ON-BEN", f); };
  const auto claimed = [&](const char* f) {
    return std::string(f) == "line61140" ? entry(f) : amount("ON-BEN", f) != 0;
  };
  const bool benefits = amount("ON-BEN", "line61100") != 0 || amount("ON-BEN", "line61120") != 0 ||
                        amount("ON-BEN", "line61210") != 0 || amount("ON-BEN", "line61230") != 0;
  if (entry("line61070") && amount("ON-BEN", "line61120") == 0)
    add_review_list("To claim line 61070 on ON-BEN, line 61120 on ON-BEN is needed.", kError, "line61070", "ON-BEN");
  if (entry("line61020") && !benefits && !entry("line61140"))
    add_review_list("To claim line 61020 on ON-BEN, at least one of the lines 61100, 61120, 61140, 61210, and 61230 on "
                    "ON-BEN is needed.",
                    kError, "line61020", "ON-BEN");
  if (entry("line61040") && !benefits)
    add_review_list("To claim line 61040 on ON-BEN, at least one of the lines 61100, 61120, 61210, and 61230 on ON-BEN "
                    "is needed.",
                    kError, "line61040", "ON-BEN");
  // Separate from the test before it, so a box 61040 with neither a claim nor the residence
  // confirmed gets two rows.
  if (entry("line61040") && !entry("northern_residence"))
    add_review_list("To claim line 61040 on ON-BEN, please confirm you live in a principal residence in Northern Ontario "
                    "on December 31, 2019.",
                    kError, "northern_residence", "ON-BEN");
  static const char* const kClaims[] = {"line61100", "line61120", "line61140", "line61210", "line61230"};
  // One ticked box of the three is enough for every claim line in the first loop; whether it is
  // the fitting box is left to the tests above.
  const bool applied = entry("line61070") || entry("line61020") || entry("line61040");
  for (const char* line : kClaims)
    if (claimed(line) && !applied)
      add_review_list(std::string("To claim line ") + (line + 4) +
                          " on ON-BEN, at least one of the lines 61070, 61020 and 61040 on ON-BEN is needed.",
                      kError, line, "ON-BEN");
  // A second loop, so that the rows about a deceased filer follow those about missing boxes. A
  // claim with both problems appears in each group.
  for (const char* line : kClaims)
    if (claimed(line) && dateOfDeath())
      add_review_list(std::string("Line ") + (line + 4) +
                          " of form ON-BEN cannot be claimed since the return is for a deceased taxpayer (form ID).",
                      kError, line, "ON-BEN");
  return true;
}

bool EPSON479() {
  if (province() != "ON") return true;
  // The seniors' public transit credit: a file may hold expenses that the
  // entry check would refuse for the filer's age.
  if (amount("ON479", "line63100") != 0 && amount("ID", "DOB_year") > currTaxYear - 65)
    add_review_list("You must be 65 or older at the end of 2019 (born in 1954 or earlier) to claim line 63100 on "
                    "form ON479.",
                    kError, "line63100", "ON479");
  const bool answer = ticked("ON479", "line63265_yes") || ticked("ON479", "line63265_no");
  const bool partnership = ticked("ON479", "line63270");
  const bool credits = amount("ON479", "line63300") != 0 || amount("ON479", "line63280") != 0;
  const bool claimed = credits || amount("ON479", "line63255") != 0 || amount("ON479", "line63260") != 0 || answer ||
                       partnership;
  if (ticked("ON479", "line63265_yes") && !partnership)
    add_review_list("You claim line 63265 to Yes without line 63270 on form ON479.", kError, "line63265_yes", "ON479");
  // Together with the next test this ties the question to the credits both ways: an answer or a
  // partnership box needs a credit, and a credit needs an answer. The partnership box alone does
  // not satisfy the second.
  if ((answer || partnership) && !credits)
    add_review_list("You claim line 63265 or line 63270 without lines 63300 and 63280 on form ON479.", kError,
                    "line63265_yes", "ON479");
  if (!answer && credits)
    add_review_list("You claim lines 63300 or 63280 without line 63265 on form ON479.", kError, "line63300", "ON479");
  const std::string message = "You must be self-employed in year " + kYear +
                              " to claim Ontario tax credits for self-employed individuals on form ON479.\nYou also "
                              "need to indicate your province of self-employment in sheet ID.";
  // One row at most, although both conditions may fail. The missing province on form ID comes
  // first; income on T1 is looked at only once that is ticked.
  if (claimed && !ticked("ID", "self_employ_province"))
    add_review_list(message, kError, "self_employ_province", "ID");
  else if (claimed && !t1SelfEmployment())
    add_review_list(message, kError, "line63255", "ON479");
  return true;
}

bool EPSMB428() {
  if (province() != "MB") return true;
  // Any of the three separation boxes is enough to clash with a non-resident spouse, since only
  // one of the two grounds can be claimed.
  if ((ticked("MB479", "line60890") || ticked("MB479", "line60890_1") || ticked("MB479", "line60890_2")) &&
      ticked("APPENDIX", "spouseNonResident"))
    add_review_list("You claim involuntary separation on form MB479.\nYou also indicate that your spouse or common-law "
                    "partner was a non-resident in year " +
                        kYear + " on form APPENDIX.\nYou can only claim one of them.",
                    kError, "line60890", "MB479");
  if (amount("MB479", "line61120") != 0 && amount("MB479", "line61140") == 0 && !ticked("APPENDIX", "noMBAssistance"))
    add_review_list("Confirm no Manitoba Education/Property tax credit advance was received on line 61140 on form MB479 "
                    "in year " +
                        kYear,
                    kError, "noMBAssistance", "APPENDIX");
  if (amount("MB479", "line61140") != 0) clearBox("APPENDIX", "noMBAssistance");
  if (amount("T1", "line14500") != 0 && sum("T5007", "box14") == 0 && !ticked("MB479", "MBBenefit"))
    add_review_list("You have entered line 14500 of T1, social assistance payments.\n. If you received the payments from "
                    "other provinces or territories, nothing need to be done.\n. If you received the payments from "
                    "Manitoba for part of this tax year, enter the percentage in box 14 of form T5007.\n. If you "
                    "received the payments from Manitoba for entire year, designate it in corresponding box on form "
                    "MB479.",
                    kReview, "MBBenefit", "MB479");
  if (amount("MB479", "line61200") != 0 && amount("MB479", "line61220") == 0)
    add_review_list("Confirm you have no school tax paid in Manitoba in year " + kYear + " at line 61220 on form MB479.",
                    kReview, "line61220", "MB479");
  return true;
}

bool EPSMB479() {
  if (province() != "MB") return true;
  if (amount("MB479", "line61310") != 0 && amount("T1", "line12200") == 0 && !t1SelfEmployment())
    add_review_list("You must have self-employment income at line 12200, 13500, 13700, 13900, 14100 or 14300 on form T1 "
                    "to claim Manitoba Cooperative Education Tax Credit at line 61310 on form MB479.",
                    kError, "line61310", "MB479");
  const bool publishing = anyAmount("T1", {"line12200", "line13499", "line13699", "line13500", "line13700"});
  if (amount("MB479", "line61430") != 0 && !publishing)
    add_review_list("You must have self-employment income at line 12200, 13500 or 13700 on form T1 to claim Manitoba "
                    "Book Publishing Tax Credit at line 61430 on form MB479.",
                    kError, "line61430", "MB479");
  if (amount("MB479", "line61480") != 0 && !publishing)
    add_review_list("You must have self-employment income at line 12200, 13500, or 13700 on form T1 to claim Manitoba "
                    "Cultural Industries Printing Tax Credit at line 61480 on form MB479.",
                    kError, "line61480", "MB479");
  if (couple()) {
    const int other = otherReturn();
    const bool separated =
        ticked("MB479", "line60890") || ticked("MB479", "line60890_1") || ticked("MB479", "line60890_2");
    if (amount("MB479", "line7") != 0 && amountIn(other, "MB479", "line7") != 0 &&
        (!separated || amountIn(other, "MB479", "line9") != 0))
      add_review_list("You can't claim line 7 of MB479 since your spouse has claimed.", kError, "line7", "MB479");
  }
  struct Late {
    const char* line;
    const char* target;
  };
  for (const Late& l : {Late{"line19", "line19"}, Late{"line30", "line30"}, Late{"line40", "line41"},
                        Late{"line61240", "line61240"}})
    if (threeYearsPassed() && amount("MB479", l.line) != 0)
      add_review_list(tooLate(l.line + 4, "MB479", true), kError, l.target, "MB479");
  if (twelveMonthsPassed() && amount("MB479", "line61430") != 0)
    add_review_list(tooLate("61430", "MB479", false), kError, "line61430", "MB479");
  return true;
}

// The rent of line 61100 is the total of MB479's residence chart; a chart
// whose rent the line does not hold (a file of an earlier entry, a line
// typed over) leaves the education property tax credit short or wrong.
bool EPSMB479Rent() {
  if (province() != "MB") return true;
  double chart = 0;
  // Residences are numbered from 1, and the last one, kResidences, is included.
  for (int n = 1; n <= prov::mb479::kResidences; ++n) chart += amount("MB479", prov::mb479::residenceRent(n));
  const double line = amount("MB479", "line61100");
  // An empty chart gives nothing to compare. Otherwise both sides are rounded to whole dollars, so
  // cents alone raise no row: 8,400.40 in the chart matches 8,400 on the line, while 8,400.50
  // rounds to 8,401 and does not.
  if (chart == 0 || std::round(chart) == std::round(line)) return true;
  const std::string rent = "Rent of " + formatNumber(chart, 2) + " is entered in the residence chart on form MB479";
  // An empty line and a differing one need different advice, so the second message also quotes
  // what the line holds now.
  if (line == 0)
    add_review_list(rent + ", but line 61100 is empty. The education property tax credit counts 20 % of the rent "
                           "on line 61100 (at most $700): enter the chart's total rent on line 61100.",
                    kReview, "line61100", "MB479");
  else
    add_review_list(rent + ", but line 61100 holds " + formatNumber(line, 0) +
                        ". Line 61100 is the chart's total rent, 20 % of which counts for the education property "
                        "tax credit (at most $700): enter the chart's total there.",
                    kReview, "line61100", "MB479");
  return true;
}

// As in the pension checks, a function here runs through the table only. The name kChecks can be
// used in both places because each table sits in an unnamed namespace.
constexpr ReviewCheck kChecks[] = {
    {"EPSBC428", &EPSBC428},     {"EPSBC479", &EPSBC479},     {"EPST1014_1", &EPST1014_1},
    {"EPST1014_2", &EPST1014_2}, {"EPSLogging", &EPSLogging}, {"EPSBC", &EPSBC},
    {"EPSQC", &EPSQC},           {"EPSON428", &EPSON428},     {"EPSON_BEN", &EPSON_BEN},
    {"EPSON479", &EPSON479},     {"EPSMB428", &EPSMB428},     {"EPSMB479", &EPSMB479},
    {"EPSMB479Rent", &EPSMB479Rent},
};

}  // namespace

std::span<const ReviewCheck> provincialChecks() { return kChecks; }

// Takes the return by number, so a caller can ask about either spouse. One box with any text is
// enough and an empty list of boxes gives false. A non-resident spouse on APPENDIX of the same
// return overrides the boxes, as the two grounds cannot be combined.
bool separationApplies(int ret, const char* form, std::initializer_list<const char*> boxes) {
  bool any = false;
  for (const char* b : boxes) any = any || !textIn(ret, form, b).empty();
  return any && textIn(ret, "APPENDIX", "spouseNonResident").empty();
}

}  // namespace ledger::review
