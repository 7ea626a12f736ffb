// Schedule 6, pages 0 to 2: the eligibility test, the family working income
// and the adjusted family net income, with the field table and the declared
// sources of the whole form.
#include "forms/federal/FormS6.h"

#include <iterator>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/ResidenceSource.h"
#include "forms/federal/FormS5A.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

using namespace rows;

// The eligibility questions and the answers about the family: each pair of
// boxes is kept exclusive by the form.
#define LEDGER_S6_Q1                                                                       \
  "Question 1: Were you enrolled as a full-time student at a designated educational "      \
  "institution for more than 13 weeks in 2019?"
// The question texts are macros because the compiler joins adjacent string literals: the same text
// heads the group and, with " Yes" or " No" added, labels each box. A constant could not be joined
// that way.
#define LEDGER_S6_Q2                                                                       \
  "Question 2: Were you confined to a prison or similar institution for a period of 90 "   \
  "days or more in 2019?"
#define LEDGER_S6_Q3                                                                       \
  "Question 3: Were you exempt from paying tax in Canada at any time in 2019 because you " \
  "were an officer or servant of another country, such as a diplomat, or a family member " \
  "or employee of such a person?"
// Both boxes of a question name the same group through answers(). The group does not drive
// Form_Change, which goes by the field names in kPairs, so a new question needs a group here and a
// pair there.
constexpr BoxGroup kQ1{LEDGER_S6_Q1};
constexpr BoxGroup kQ2{LEDGER_S6_Q2};
constexpr BoxGroup kQ3{LEDGER_S6_Q3};
constexpr BoxGroup kDependant{"Did you have an eligible dependant on December 31, 2019?"};
constexpr BoxGroup kSpouse{
    "Did you have an eligible spouse or common-law partner on December 31, 2019?"};
constexpr BoxGroup kExemptIncome{
    "Do you want to include your working income that is exempt from tax?"};
constexpr BoxGroup kBasic{"Do you want to claim the basic amount of the Canada workers benefit?"};
constexpr BoxGroup kSupplement{"Do you want to claim the disability supplement?"};
// The answer feeds the reduction rate of the supplement: line38104_yes is a source of line38.
constexpr BoxGroup kSpouseDisability{
    "Is your eligible spouse or common-law partner also entitled to the disability tax credit?"};

// Fields wrapped in spouse() are worked out against the other return, so the method of line3_col2
// reads line3_col1 by its plain name and gets the spouse's figure. The remaining second-column
// lines, such as line9_col2, are ordinary fields that read this return's identification form and
// appendix or its own column 2. Wrapping or unwrapping a field changes whose data its method sees.
const FieldSpec kFields[] = {
    {"forceSave", kNumber, 0, nullptr, 0, "1"},
    {"eligible", kNumber, 0, nullptr, 0},
    spouse(text("spouse_line38101_yes", 0)),
    text("spouseNonEligible", 0),
    spouse(text("spouse_spouseNonEligible", 0)),
    spouse(text("line38105_yes_spouse", 0)),

    // ---- page 1: eligibility questions
    box("q1_yes", 1, LEDGER_S6_Q1 " Yes").under("Step 1 - Eligibility").answers(kQ1, "Yes"),
    box("q1_no", 1, LEDGER_S6_Q1 " No").answers(kQ1, "No"),
    box("q2_yes", 1, LEDGER_S6_Q2 " Yes").answers(kQ2, "Yes"),
    box("q2_no", 1, LEDGER_S6_Q2 " No").answers(kQ2, "No"),
    box("q3_yes", 1, LEDGER_S6_Q3 " Yes").answers(kQ3, "Yes"),
    box("q3_no", 1, LEDGER_S6_Q3 " No").answers(kQ3, "No"),

    // ---- page 2: working income and net income
    box("self_in_prison", 2, "Confined to a prison for 90 days or more in 2019").under("Working income and net income"),
    box("line38100_yes", 2, "38100 Eligible dependant: yes").answers(kDependant, "Yes"),
    box("line38100_no", 2, "38100 Eligible dependant: no").answers(kDependant, "No"),
    box("line38101_yes", 2, "38101 Eligible spouse or common-law partner: yes").answers(kSpouse, "Yes"),
    box("line38101_no", 2, "38101 Eligible spouse or common-law partner: no").answers(kSpouse, "No"),
    box("line38105_yes", 2, "38105 Exempt working income counted: yes").answers(kExemptIncome, "Yes"),
    box("line38105_no", 2, "38105 Exempt working income counted: no").answers(kExemptIncome, "No"),
    money("line3_col1", 2, "3 Employment income (lines 10100 and 10400), column 1"),
    spouse(money("line3_col2", 2, "3 Employment income, column 2")),
    money("line4_col1", 2, "4 Taxable part of scholarships (line 13010), column 1"),
    spouse(money("line38106", 2, "38106 Taxable part of scholarships, column 2")),
    money("line5_col1", 2, "5 Net self-employment income, column 1"),
    spouse(money("line5_col2", 2, "5 Net self-employment income, column 2")),
    money("line6_col1", 2, "6 Exempt working income, column 1"),
    spouse(money("line38107", 2, "38107 Exempt working income, column 2")),
    money("line7_col1", 2, "7 Working income: add lines 3 to 6, column 1"),
    money("line38108", 2, "38108 Working income, column 2"),
    money("line8", 2, "8 Family working income: line 7 plus line 38108"),
    money("line9_col1", 2, "9 Net income less the amount from line 52300, column 1"),
    money("line9_col2", 2, "9 Net income less the amount from line 52300, column 2"),
    money("line10_col1", 2, "10 Exempt income, column 1"),
    spouse(money("line38109", 2, "38109 Exempt income, column 2")),
    money("line11_col1", 2, "11 UCCB and RDSP repayments, column 1"),
    money("line11_col2", 2, "11 UCCB and RDSP repayments, column 2"),
    money("line12_col1", 2, "12 Add lines 9 to 11, column 1"),
    money("line12_col2", 2, "12 Add lines 9 to 11, column 2"),
    money("line13_col1", 2, "13 UCCB and RDSP income, column 1"),
    money("line13_col2", 2, "13 UCCB and RDSP income, column 2"),
    money("line14_col1", 2, "14 Adjusted net income: line 12 minus line 13, column 1"),
    money("line38110", 2, "38110 Adjusted net income, column 2"),
    money("line15", 2, "15 Adjusted family net income: line 14 plus line 38110"),
    box("line38102_yes", 2, "38102 Claim the basic amount: yes").answers(kBasic, "Yes"),
    box("line38102_no", 2, "38102 Claim the basic amount: no").answers(kBasic, "No"),
    box("line38103_yes", 2, "38103 Claim the disability supplement: yes").answers(kSupplement, "Yes"),
    box("line38103_no", 2, "38103 Claim the disability supplement: no").answers(kSupplement, "No"),
    box("line38104_yes", 2, "38104 Eligible spouse also entitled to the disability amount: yes").answers(kSpouseDisability, "Yes"),
    box("line38104_no", 2, "38104 Eligible spouse also entitled to the disability amount: no").answers(kSpouseDisability, "No"),

    // ---- page 3: basic benefit and disability supplement
    money("line16", 3, "16 Working income: amount from line 8").under("Basic benefit and disability supplement"),
    money("line17", 3, "17 Base amount", "3000"),
    money("line18", 3, "18 Line 16 minus line 17 (if negative, enter 0)"),
    percent("line19", 3, "1", "19 Phase-in rate", "26"),
    money("line20", 3, "20 Line 18 x line 19"),
    money("line21", 3, "21 Maximum basic amount"),
    money("line22_1", 3, "The lesser of line 20 and line 21"),
    money("line22", 3, "22 Basic amount before the reduction"),
    money("line23", 3, "23 Adjusted family net income: amount from line 15"),
    money("line24", 3, "24 Reduction threshold"),
    money("line25", 3, "25 Line 23 minus line 24 (if negative, enter 0)"),
    percent("line26", 3, "1", "26 Reduction rate", "12"),
    money("line27_1", 3, "Line 25 x line 26"),
    money("line27", 3, "27 Reduction"),
    money("line28", 3, "28 Basic amount: line 22 minus line 27 (if negative, enter 0)"),
    money("line29", 3, "29 Working income: amount from line 7"),
    money("line30", 3, "30 Base amount of the supplement", "1150"),
    money("line31", 3, "31 Line 29 minus line 30 (if negative, enter 0)"),
    percent("line32", 3, "1", "32 Phase-in rate of the supplement", "26"),
    money("line33", 3, "33 Line 31 x line 32"),
    money("line34_1", 3, "The lesser of line 33 and $700"),
    money("line34", 3, "34 Supplement before the reduction"),
    money("line35", 3, "35 Adjusted family net income: amount from line 15"),
    money("line36", 3, "36 Reduction threshold of the supplement"),
    money("line37", 3, "37 Line 35 minus line 36 (if negative, enter 0)"),
    percent("line38", 3, "1", "38 Reduction rate of the supplement"),
    money("line39_1", 3, "Line 37 x line 38"),
    money("line39", 3, "39 Reduction of the supplement"),
    money("line40", 3, "40 Disability supplement: line 34 minus line 39 (if negative, enter 0)"),
    money("line41", 3, "41 Basic amount: amount from line 28"),
    money("line42", 3, "42 Canada workers benefit: line 40 plus line 41 (to line 45300)"),
};

// Stops the build when a row is added or lost without the count being changed along with it.
static_assert(std::size(kFields) == 80, "Schedule 6 declares 80 fields");

#undef LEDGER_S6_Q1
#undef LEDGER_S6_Q2
#undef LEDGER_S6_Q3

// The column-2 working-income lines the user enters on a single return.
constexpr const char* kSpouseEntries[] = {"line3_col2", "line38106", "line5_col2", "line38107",
                                          "line38109"};

// The answer pairs made exclusive by the change handler.
constexpr const char* kPairs[][2] = {
    {"line38100_yes", "line38100_no"}, {"line38101_yes", "line38101_no"},
    {"line38102_yes", "line38102_no"}, {"line38103_yes", "line38103_no"},
    {"line38104_yes", "line38104_no"}, {"line38105_yes", "line38105_no"},
    {"q1_yes", "q1_no"},               {"q2_yes", "q2_no"},
    {"q3_yes", "q3_no"}};

// The statements whose income counts as working income.
constexpr const char* kIncomeStatements[] = {"T1163", "T1164", "T1273", "T1274",
                                             "T2042", "T2121", "T2125", "T5013"};

// The test is "more than", so exactly 3 months still passes and 4 does not.
constexpr double kMaximumStudyMonths = 3;

// The taxpayer's answers read from this return (ordinary fields) or, for a
// spouse field, through the other return's copies of them.
bool spouseColumnOpen() { return ticked("line38101_yes") && !ticked("spouseNonEligible"); }
// For fields wrapped in spouse(). Take returns A and B of a couple: A's line3_col2 is worked out
// with B's fields in view, and B's spouse_line38101_yes holds A's own answer. So A's answer opens
// A's column, although it is read on B. Using spouseColumnOpen there would test B's answer
// instead.
bool spouseColumnOpenFromSpouse() {
  return ticked("spouse_line38101_yes") && !ticked("spouse_spouseNonEligible");
}

using F = FormS6;

// What `s6::eligibleDependant` reads.
#define DEPENDANT "line38100_yes", "line38100_no", "S5A+workers_dependant"
// The two fields that spouseColumnOpen reads. A row whose method calls it lists them, or the
// column would not open or close when the answer changes.
#define OPEN "line38101_yes", "spouseNonEligible"
// The same for spouseColumnOpenFromSpouse, used by the five second-column rows that are worked out
// from the other return.
#define OPEN_FROM_SPOUSE "spouse_line38101_yes", "spouse_spouseNonEligible"

// Read twice: methods() takes the method of each row and add_cal_srcs its sources. In the rows of
// spouse fields a plain name means the field on the other return, so the source "line3_col1" of
// line3_col2 is the spouse's.
const Calc<F> kCalcs[] = {
    {"spouseNonEligible", &F::spouseNonEligible_cal,
     {"ID+married", "ID+common_law", "ID+widowed", "APPENDIX+line55220_1",
      "APPENDIX+spouseNonResident"}},
    {"eligible", &F::eligible_cal,
     {"self_in_prison", "ID+entry_month", "ID+entry_day", "ID+departure_month",
      "ID+departure_day", "ID+DOB_year", DEPENDANT, "line38101_yes", "S11+line32020"}},
    {"spouse_line38101_yes", &F::spouse_line38101_yes_cal, {"line38101_yes"}},
    {"spouse_spouseNonEligible", &F::spouse_spouseNonEligible_cal, {"spouseNonEligible"}},
    {"line38105_yes_spouse", &F::line38105_yes_spouse_cal, {"line38105_yes"}},

    {"line3_col1", &F::line3_col1_cal, {"T1+line10100", "T1+line10400"}},
    {"line4_col1", &F::line4_col1_cal, {"T1+line13010"}},
    {"line5_col1", &F::line5_col1_cal,
     {"T1163+only_income", "T1164+only_income", "T1273+only_income", "T1274+only_income",
      "T2042+only_income", "T2121+only_income", "T2125+only_income", "T5013+only_income"}},
    {"line6_col1", &F::line6_col1_cal, {"line38105_yes", "T90+line10000", "T1+line10105"}},
    {"line3_col2", &F::line3_col2_cal, {OPEN_FROM_SPOUSE, "line3_col1"}},
    {"line38106", &F::line38106_cal, {OPEN_FROM_SPOUSE, "line4_col1"}},
    {"line5_col2", &F::line5_col2_cal, {OPEN_FROM_SPOUSE, "line5_col1"}},
    {"line38107", &F::line38107_cal,
     {OPEN_FROM_SPOUSE, "line38105_yes_spouse", "T90+line10000", "T1+line10105"}},
    {"line7_col1", &F::line7_col1_cal, {"line3_col1", "line4_col1", "line5_col1", "line6_col1"}},
    {"line38108", &F::line38108_cal, {OPEN, "line3_col2", "line38106", "line5_col2", "line38107"}},
    {"line8", &F::line8_cal, {"line7_col1", "line38108"}},

    {"line9_col1", &F::line9_col1_cal, {"T1+line23600_TOSI", "S3+line52300"}},
    {"line9_col2", &F::line9_col2_cal, {OPEN, "ID+spouse_net_income_TOSI", "APPENDIX+line52300"}},
    {"line10_col1", &F::line10_col1_cal, {"line38105_yes", "T90+line10026", "T1+line10105"}},
    {"line38109", &F::line38109_cal,
     {OPEN_FROM_SPOUSE, "line38105_yes_spouse", "T90+line10026", "T1+line10105"}},
    {"line11_col1", &F::line11_col1_cal, {"T1+line21300", "APPENDIX+line23200_23"}},
    {"line11_col2", &F::line11_col2_cal, {OPEN, "ID+spouse_UCCB_repayment", "APPENDIX+line55380"}},
    {"line12_col1", &F::line12_col1_cal, {"line9_col1", "line10_col1", "line11_col1"}},
    {"line12_col2", &F::line12_col2_cal, {"line9_col2", "line38109", "line11_col2"}},
    {"line13_col1", &F::line13_col1_cal, {"T1+line11700", "T1+line12500"}},
    {"line13_col2", &F::line13_col2_cal, {OPEN, "ID+spouse_UCCB", "APPENDIX+line55370"}},
    {"line14_col1", &F::line14_col1_cal, {"line12_col1", "line13_col1"}},
    {"line38110", &F::line38110_cal, {OPEN, "line12_col2", "line13_col2"}},
    {"line15", &F::line15_cal, {OPEN, "line14_col1", "line38110"}},

    {"line16", &F::line16_cal, {"line38102_yes", "eligible", "line8"}},
    {"line17", &F::line17_cal, {kResidenceSource, "line38101_yes"}},
    {"line18", &F::line18_cal, {"line16", "line17"}},
    {"line19", &F::line19_cal, {kResidenceSource, DEPENDANT, "line38101_yes"}},
    {"line20", &F::line20_cal, {"line18", "line19"}},
    {"line21", &F::line21_cal, {kResidenceSource, DEPENDANT, "line38101_yes"}},
    {"line22_1", &F::line22_1_cal, {"line20", "line21"}},
    {"line22", &F::line22_cal, {"line22_1"}},
    {"line23", &F::line23_cal, {"line15"}},
    {"line24", &F::line24_cal, {kResidenceSource, DEPENDANT, "line38101_yes"}},
    {"line25", &F::line25_cal, {"line23", "line24"}},
    {"line26", &F::line26_cal, {kResidenceSource, DEPENDANT, "line38101_yes"}},
    {"line27_1", &F::line27_1_cal, {"line25", "line26"}},
    {"line27", &F::line27_cal, {"line27_1"}},
    {"line28", &F::line28_cal, {"line22", "line27"}},
    {"line29", &F::line29_cal, {"line38103_yes", "eligible", "line7_col1"}},
    {"line30", &F::line30_cal, {kResidenceSource}},
    {"line31", &F::line31_cal, {"line29", "line30"}},
    {"line32", &F::line32_cal, {kResidenceSource, "line38101_yes"}},
    {"line33", &F::line33_cal, {"line31", "line32"}},
    {"line34_1", &F::line34_1_cal, {kResidenceSource, "line33"}},
    {"line34", &F::line34_cal, {"line34_1"}},
    {"line35", &F::line35_cal, {"line38103_yes", "eligible", "line15"}},
    {"line36", &F::line36_cal, {kResidenceSource, DEPENDANT, "line38101_yes"}},
    {"line37", &F::line37_cal, {"line35", "line36"}},
    {"line38", &F::line38_cal, {kResidenceSource, "line38104_yes"}},
    {"line39_1", &F::line39_1_cal, {"line37", "line38"}},
    {"line39", &F::line39_cal, {"line39_1"}},
    {"line40", &F::line40_cal, {"line34", "line39"}},
    {"line41", &F::line41_cal, {"line28"}},
    {"line42", &F::line42_cal, {"line40", "line41"}},
};

#undef DEPENDANT
#undef OPEN
#undef OPEN_FROM_SPOUSE

}  // namespace

void FormS6::add_fields() {
  // The fields common to all forms come from the base class and are declared before this form's
  // own.
  FormData::add_fields();
  declare(kFields);
}

// A new return claims the basic amount; the thresholds show the general
// values until the lines are calculated.
void FormS6::init_value() {
  // A new return starts as eligible; eligible_cal replaces this once one of its sources changes.
  setValueOf(field("eligible"), "1");
  setValueOf(field("line38102_yes"), "X");
  setValueOf(field("line21"), "1355");
  setValueOf(field("line24"), "12820");
  setValueOf(field("line36"), "24111");
  setValueOf(field("line38"), "12");
  // On a return without a spouse's return these lines are typed in by the user, so they are marked
  // against automatic clearing. The marking goes by name, and a further line of this kind has to
  // be added to kSpouseEntries.
  for (const char* name : kSpouseEntries) noAutoClearOf(field(name)) = true;
  // Worked out now rather than at the first change of marital status, so a
  // return without a spouse is the same whether new or reopened.
  calculateField(field("spouseNonEligible"));
}

int FormS6::printNum() { return numValueOf(field("line42")) != 0 ? 0 : -1; }

// Only one spouse of a couple claims the basic amount; each may claim the
// disability supplement.
void FormS6::Form_Change(FieldData& f) {
  // Runs for each change before the check on the couple, so the pair of the changed box is settled
  // when the value of line38102_yes is read below.
  for (const auto& pair : kPairs) optionBox(pair[0], pair[1], f);
  // Goes on only when the basic amount has just been ticked by one of a couple. Clearing the box
  // gives an empty value and ends here, so taking a claim back shows no message.
  if (nameOf(f) != "line38102_yes" || valueOf(f).empty() || !isCouple()) return;
  // The other return is addressed by its number written as text.
  const std::string other = std::to_string(getSavedTaxpayer());
  // An empty box on the spouse's return means no clash, and this return's claim stands.
  if (getFieldValue("line38102_yes", "S6", "0", other).text().empty()) return;
  MsgBox("You cannot claim the credit since your spouse has claimed. (form S6)");
  // The later claim gives way: the box just ticked is cleared on this taxpayer's return and the
  // spouse's earlier claim is left alone. The No box is not ticked here.
  setFieldValue("", "line38102_yes", "S6", "0", std::to_string(taxpayer()->index));
}

// ---- eligibility

// A spouse for the benefit: married, common-law, or widowed with the spouse
// still counted for the year; a spouse not resident in Canada is not
// eligible.
void FormS6::spouseNonEligible_cal() {
  // A widowed person counts only when line55220_1 of the appendix is exactly 1.
  const bool spouse = ticked("married", "ID") || ticked("common_law", "ID") ||
                      (ticked("widowed", "ID") && amount("line55220_1", "APPENDIX") == 1);
  // The field is a mark that is later read with ticked(), so an eligible spouse must leave it
  // blank rather than 0. Married with a resident spouse gives "", married with a non-resident
  // spouse gives "1", and single gives "1" too, which keeps the second column closed.
  storeText(spouse && !ticked("spouseNonResident", "APPENDIX") ? "" : "1");
}

// Not eligible: in prison, resident for only part of the year, under 19
// without a spouse or dependant, or a full-time student for more than three
// months without a dependant.
void FormS6::eligible_cal() {
  // Stores the zero and returns nothing, so "return fail()" both records the result and leaves at
  // the first test that fails. The 1 at the end is reached when every test has passed.
  const auto fail = [] { store(0); };
  if (ticked("self_in_prison")) return fail();
  if (!residentThroughoutYear()) return fail();
  // Kept in a variable because both the age test and the student test need it.
  const bool dependant = s6::eligibleDependant();
  // For the tax year 2019 the limit is 2000. Someone born in 2001 is 18 at year end and needs a
  // spouse or a dependant, while someone born in 2000 turns 19 during the year and passes, even
  // with a birthday on December 31.
  if (amount("DOB_year", "ID") > currTaxYear - 19 && !dependant && !ticked("line38101_yes"))
    return fail();
  // A dependant lifts the limit on study months, but a spouse does not, unlike in the age test
  // above.
  if (!dependant && amount("line32020", "S11") > kMaximumStudyMonths) return fail();
  storeWhole(1);
}

namespace s6 {

// Uses the same year limit as the taxpayer's own age test: for 2019 a dependant born in 2001 is
// under 19 and one born in 2000 is not.
bool countsAsEligibleDependant(double line30400Base, int birthYear, std::string_view relationship) {
  const bool under19 = birthYear > currTaxYear - 19;
  return under19 && (s5a::knownRelationship(relationship) == "child" || line30400Base != 0);
}

// The copies' marks are added up as a kept sum: a change to one copy does
// not walk every other.
bool eligibleDependant() {
  // The user's answer goes before the calculated one, and Yes is tested before No. Schedule 5A is
  // consulted only while both boxes are blank.
  if (ticked("line38100_yes")) return true;
  if (ticked("line38100_no")) return false;
  // A nonzero sum means that at least one copy of Schedule 5A carries the mark.
  return total("S5A", "workers_dependant") != 0;
}

}  // namespace s6

// This and the next two copy text and not a number, so that a tick stays a tick and a blank stays
// blank for ticked(). As spouse fields they read the other return, which is how each return comes
// to hold its partner's answers.
void FormS6::spouse_line38101_yes_cal() { storeText(fieldValue("line38101_yes").text()); }
void FormS6::spouse_spouseNonEligible_cal() { storeText(fieldValue("spouseNonEligible").text()); }
void FormS6::line38105_yes_spouse_cal() { storeText(fieldValue("line38105_yes").text()); }

// ---- working income

void FormS6::line3_col1_cal() { store(amount("line10100", "T1") + amount("line10400", "T1")); }
void FormS6::line4_col1_cal() { store(amount("line13010", "T1")); }

void FormS6::line5_col1_cal() {
  double sum = 0;
  // total() adds up the copies of a statement, so several businesses on the same kind of form all
  // count. There is no floor at zero here, so a negative total lowers the others. A statement
  // added to kIncomeStatements also has to be added to the sources of line5_col1.
  for (const char* statement : kIncomeStatements) sum += total(statement, "only_income");
  store(sum);
}

void FormS6::line6_col1_cal() {
  // With neither box answered the exempt income stays out, just as with No.
  store(ticked("line38105_yes") ? amount("line10000", "T90") + amount("line10105", "T1") : 0);
}

// Column 2 from the other return's column 1, while this return says there is
// an eligible spouse.
void FormS6::line3_col2_cal() {
  if (!spouseColumnOpenFromSpouse()) return storeWhole(0);
  store(amount("line3_col1"));
}

void FormS6::line38106_cal() {
  if (!spouseColumnOpenFromSpouse()) return storeWhole(0);
  store(amount("line4_col1"));
}

void FormS6::line5_col2_cal() {
  if (!spouseColumnOpenFromSpouse()) return storeWhole(0);
  store(amount("line5_col1"));
}

void FormS6::line38107_cal() {
  // The second test is on the copied answer, not on the spouse's own line38105_yes. One return's
  // choice thus governs both of its columns, even when the spouse has answered differently on the
  // other return.
  if (!spouseColumnOpenFromSpouse() || !ticked("line38105_yes_spouse")) return storeWhole(0);
  store(amount("line10000", "T90") + amount("line10105", "T1"));
}

void FormS6::line7_col1_cal() {
  store(amount("line3_col1") + amount("line4_col1") + amount("line5_col1") + amount("line6_col1"));
}

void FormS6::line38108_cal() {
  // Tests this return's own answers, because this total is an ordinary field. Amounts typed into
  // the four lines above may stay there while the column is closed, and this test keeps them out
  // of the family income.
  if (!spouseColumnOpen()) return storeWhole(0);
  store(amount("line3_col2") + amount("line38106") + amount("line5_col2") + amount("line38107"));
}

// Needs no test of its own, since line38108 is already zero while the column is closed.
void FormS6::line8_cal() { store(amount("line7_col1") + amount("line38108")); }

// ---- adjusted net income

void FormS6::line9_col1_cal() {
  store(atLeastZero(amount("line23600_TOSI", "T1") - amount("line52300", "S3")));
}

// The spouse's net income comes from the identification form even when only
// one return is prepared.
void FormS6::line9_col2_cal() {
  if (!spouseColumnOpen()) return storeWhole(0);
  store(atLeastZero(amount("spouse_net_income_TOSI", "ID") - amount("line52300", "APPENDIX")));
}

void FormS6::line10_col1_cal() {
  store(ticked("line38105_yes") ? amount("line10026", "T90") + amount("line10105", "T1") : 0);
}

void FormS6::line38109_cal() {
  // The same two tests as for line38107, so the exempt income of the spouse enters working income
  // and net income together or not at all.
  if (!spouseColumnOpenFromSpouse() || !ticked("line38105_yes_spouse")) return storeWhole(0);
  store(amount("line10026", "T90") + amount("line10105", "T1"));
}

void FormS6::line11_col1_cal() {
  store(amount("line21300", "T1") + amount("line23200_23", "APPENDIX"));
}

void FormS6::line11_col2_cal() {
  // The repayments of the spouse come from the identification form and the appendix of this
  // return, so they count even without a second return.
  if (!spouseColumnOpen()) return storeWhole(0);
  store(amount("spouse_UCCB_repayment", "ID") + amount("line55380", "APPENDIX"));
}

void FormS6::line12_col1_cal() {
  store(amount("line9_col1") + amount("line10_col1") + amount("line11_col1"));
}

void FormS6::line12_col2_cal() {
  store(amount("line9_col2") + amount("line38109") + amount("line11_col2"));
}

void FormS6::line13_col1_cal() { store(amount("line11700", "T1") + amount("line12500", "T1")); }

void FormS6::line13_col2_cal() {
  if (!spouseColumnOpen()) return storeWhole(0);
  store(amount("spouse_UCCB", "ID") + amount("line55370", "APPENDIX"));
}

void FormS6::line14_col1_cal() {
  store(atLeastZero(amount("line12_col1") - amount("line13_col1")));
}

void FormS6::line38110_cal() {
  // Without this test an entered line38109, carried through line12_col2, would raise the family
  // net income of someone with no eligible spouse.
  if (!spouseColumnOpen()) return storeWhole(0);
  store(atLeastZero(amount("line12_col2") - amount("line13_col2")));
}

void FormS6::line15_cal() {
  store(amount("line14_col1") + (spouseColumnOpen() ? amount("line38110") : 0));
}

const MethodTable& FormS6::methods() const {
  // Built from kCalcs on the first call and then shared by all copies of the form, so it must hold
  // nothing that belongs to one return.
  static const MethodTable table = methodsOf<FormS6>(kCalcs);
  return table;
}

// The type behind the form's registration. It declares the sources from the same kCalcs that
// methods() uses, so a field's method and its sources come from a single row.
class FormS6s : public FormTypeOf<FormS6> {
 public:
  // "S6" is the name by which Form_Change reaches the form on the other return, so the two must
  // agree.
  FormS6s() : FormTypeOf("S6", "5000-S6") {}
  void add_cal_srcs() override { declareSources<FormS6>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormS6s)

}  // namespace ledger
