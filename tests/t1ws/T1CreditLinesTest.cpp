// The T1's non-refundable credit lines that choose between forms or
// provinces: the eligible dependant decision, the CPP and QPP selection
// tables, the EI and PPIP lines of Quebec residents, pension splitting, the
// spouse transfers, the medical expenses with their write-back to the
// appendix, and the credit rate.
#include <gtest/gtest.h>

#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "tests/support/InputsRegistry.h"
#include "tests/t1ws/WorksheetFixture.h"

namespace ledger::testing {
namespace {

// The T1 and its worksheet calculate; the forms around them are inputs the
// tests set, so a real Schedule 8 or slip cannot recompute what a case gives.
class T1Credits : public WorksheetTest {
 protected:
  // The derived fixtures with a SetUp of their own call this first, so the copies and entries they
  // add go into the engine booted here.
  void SetUp() override { boot(registryCalculating({"T1", "T1WS", "ID"})); }
};

// The first reading is taken before the test touches the rate, so it relies on the fixture
// starting with a rate that leaves the amount whole. The hand-worked totals further down start
// from the same 12069.
TEST_F(T1Credits, BasicPersonalAmountIsProrated) {
  EXPECT_DOUBLE_EQ(t1("line30000"), 12069);
  set("ID", "rate", "0.5");
  EXPECT_DOUBLE_EQ(t1("line30000"), 6034.5);  // 12069 x 0.5
}

TEST_F(T1Credits, CanadaEmploymentAmountStopsAt1222) {
  set("T1", "line10100", "1000");
  set("T1", "line10400", "100");
  EXPECT_DOUBLE_EQ(t1("line31260"), 1100);  // 1000 + 100
  set("T1", "line10400", "222");
  EXPECT_DOUBLE_EQ(t1("line31260"), 1222);  // exactly the amount
  set("T1", "line10100", "40000");
  EXPECT_DOUBLE_EQ(t1("line31260"), 1222);
}

// The lines combine the copies in different ways: some add them up, one takes the largest, and
// only some are prorated. The rate stays at 0.5 throughout, so a wrongly prorated line would show
// half its figure.
TEST_F(T1Credits, DependantAmountsAddOverTheDependantCopies) {
  use("S5A", 2);
  set("ID", "rate", "0.5");
  set("S5A", "chart2_line30499", "1", 0);
  set("S5A", "chart2_line30499", "2", 1);
  EXPECT_DOUBLE_EQ(t1("line30499"), 3);
  EXPECT_DOUBLE_EQ(t1("line30500"), 3345);  // 3 x 2230 x 0.5
  EXPECT_TRUE(enter("S5A", "chart2_amount30450", "1000", 0));
  EXPECT_TRUE(enter("S5A", "chart2_amount30450", "2000", 1));
  EXPECT_DOUBLE_EQ(t1("line30450"), 3000);
  // Each copy's tuition as its relationship lets it through (a child's).
  set("S5A", "chart2_amount32400_1", "600", 0);
  set("S5A", "chart2_amount32400_1", "400", 1);
  EXPECT_DOUBLE_EQ(t1("line32400"), 500);   // (600 + 400) x 0.5
  EXPECT_TRUE(enter("S5A", "line51106", "700", 0));
  EXPECT_TRUE(enter("S5A", "line51106", "900", 1));
  // A sum would give 1600 here, so the two different amounts tell the largest apart from the
  // total.
  EXPECT_DOUBLE_EQ(t1("line30400_1"), 900);  // the largest
  EXPECT_TRUE(enter("S5", "line30425_line5", "10"));
  EXPECT_TRUE(enter("S5A", "line30425_line5", "20", 0));
  EXPECT_TRUE(enter("S5A", "line30425_line5", "30", 1));
  EXPECT_DOUBLE_EQ(t1("line30425"), 60);     // 10 + 20 + 30
}

// ---------------------------------------------- eligible dependant (line 30400)

// One stored value of the situation.
struct Entry {
  const char* form;
  const char* field;
  const char* value;
  // Counted from 0. The default lets a row leave it out, and only the row with the reason on the
  // second S5A copy needs it.
  int copy = 0;
};

struct Dependant {
  const char* name;
  std::vector<Entry> given;
  double line30400;
};

class EligibleDependant : public T1Credits, public ::testing::WithParamInterface<Dependant> {
 protected:
  // Both copies hold an amount before a case adds its entries, so a 0 in the table is a refusal by
  // the decision and not a lack of amounts. The two differ, so adding them would show as 17069.
  void SetUp() override {
    T1Credits::SetUp();
    use("S5A", 2);
    EXPECT_TRUE(enter("S5A", "chart2_amount30400", "12069", 0));
    EXPECT_TRUE(enter("S5A", "chart2_amount30400", "5000", 1));
  }
};

// Shared by all rows but the first two. Alone it gives 0, so in a row that expects 12069 the
// entries after it are what restores the claim.
const Entry kMarried = {"ID", "married", "X"};

// The last two rows differ only in their final mark: with the same change of status and the same
// common-law union last year, widowedThisYear keeps the 12069 and marriedThisYear takes it away.
const Dependant kDependants[] = {
    {"single_takes_the_largest_not_the_sum", {}, 12069},
    {"never_with_a_spouse_amount", {{"S5", "line30300_line5", "1000"}}, 0},
    {"married_all_year", {kMarried}, 0},
    {"married_with_a_reason_on_a_dependant_copy", {kMarried, {"S5A", "line55290", "1", 1}}, 12069},
    {"married_separated_this_year", {kMarried, {"APPENDIX", "currYearSeparation", "X"}}, 12069},
    {"married_last_year_and_separated_this_year",
     {kMarried, {"APPENDIX", "marriedLastYear", "X"}, {"APPENDIX", "separatedThisYear", "X"}},
     12069},
    {"changed_status_from_single", {kMarried, {"APPENDIX", "marriageChange", "X"}}, 12069},
    {"changed_status_union_ended_by_death",
     {kMarried, {"APPENDIX", "marriageChange", "X"}, {"APPENDIX", "commonLawLastYear", "X"},
      {"APPENDIX", "widowedThisYear", "X"}},
     12069},
    // A union all year long, only its kind changed: no eligible dependant.
    {"changed_from_common_law_to_married",
     {kMarried, {"APPENDIX", "marriageChange", "X"}, {"APPENDIX", "commonLawLastYear", "X"},
      {"APPENDIX", "marriedThisYear", "X"}},
     0},
};

TEST_P(EligibleDependant, FollowsTheDecisionList) {
  // Each entry must be accepted. A misspelt field or a refused value would otherwise leave the
  // situation incomplete, and a row expecting 0 could pass for the wrong reason.
  for (const Entry& e : GetParam().given) EXPECT_TRUE(enter(e.form, e.field, e.value, e.copy));
  EXPECT_DOUBLE_EQ(t1("line30400"), GetParam().line30400);
}

// The row's name becomes the end of the test's name, so it must be unique and made of letters,
// digits and underscores; GoogleTest stops on a duplicate or on a name with spaces.
INSTANTIATE_TEST_SUITE_P(Decisions, EligibleDependant, ::testing::ValuesIn(kDependants),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------- CPP and QPP (lines 30800 and 31000)

struct Contributions {
  const char* name;
  const char* province;
  bool rc381;           // Schedule 8 hands over to RC381
  bool selfEmployed;    // T1 line 13500 not 0
  double t4box;         // T4 box 17 (box 16 for Quebec)
  double s8Employment;  // S8 line50339 (line50329 for Quebec)
  double testLine;      // the test line of line 31000's table
  double line30800, line31000;
};

// Every line of Schedule 8 and RC381 holds its own number (below), so the
// line chosen shows in the result.
const char* const kS8Lines[][2] = {
    {"part5_line24", "524"},   {"part5_line25", "525"},   {"QCpart4_line23", "423"},
    {"QCpart4_line24", "424"}, {"part3_line7", "307"},    {"part3_line9", "309"},
    {"QCpart2_line7", "207"},  {"QCpart2_line9", "209"},  {"part5_line41", "541"},
    {"part5_line26", "526"},   {"part4_line10", "410"},   {"QCpart4_line40", "440"},
    {"QCpart4_line25", "425"}, {"QCpart3_line10", "310"},
};
// In both tables a value is the part's digit followed by the line in two digits, so part5_line33
// holds 533. No value occurs in both, so a result also tells which form it was read from. A line
// added here must keep to that.
const char* const kRC381Lines[][2] = {
    {"part4_line34", "434"}, {"part4_line35", "435"}, {"part5_line33", "533"},
    {"part5_line34", "534"}, {"part3_line38", "338"}, {"part3_line45", "345"},
    {"part4_line51", "451"}, {"part4_line36", "436"}, {"part5_line50", "550"},
    {"part5_line35", "535"},
};

const Contributions kContributionCases[] = {
    {"rc381_self_employed", "ON", true, true, 1, 0, 1, 434, 451},      // min(434, 435); test > 0
    {"rc381_self_employed_test_zero", "ON", true, true, 1, 0, 0, 434, 436},
    {"rc381_self_employed_quebec", "QC", true, true, 1, 0, 1, 533, 550},  // min(533, 534)
    {"rc381_quebec_test_zero", "QC", true, true, 1, 0, 0, 533, 535},
    {"rc381_employee_only", "ON", true, false, 1, 0, 1, 338, 0},       // min(338, 345); no E
    {"s8_self_employed_with_employment", "ON", false, true, 0, 1, 1, 524, 541},
    {"s8_self_employed_test_zero", "ON", false, true, 0, 1, 0, 524, 526},
    {"s8_self_employed_only", "ON", false, true, 0, 0, 0, 524, 410},
    {"s8_quebec_self_employed", "QC", false, true, 0, 1, 1, 423, 440},
    {"s8_quebec_test_zero", "QC", false, true, 0, 1, 0, 423, 425},
    {"s8_quebec_self_employed_only", "QC", false, true, 0, 0, 0, 423, 310},
    {"s8_employee", "ON", false, false, 0, 0, 0, 307, 0},              // min(307, 309)
    {"s8_quebec_employee", "QC", false, false, 0, 0, 0, 207, 0},       // min(207, 209)
};

class ContributionLines : public T1Credits, public ::testing::WithParamInterface<Contributions> {};

TEST_P(ContributionLines, FollowTheSelectionTables) {
  const Contributions& c = GetParam();
  const bool qc = std::string(c.province) == "QC";
  province(c.province);
  // Both forms are filled in every case, whichever one applies. A line taken from the wrong form
  // then shows up as a wrong number rather than as 0.
  for (const auto& [line, value] : kS8Lines) EXPECT_TRUE(enter("S8", line, value));
  for (const auto& [line, value] : kRC381Lines) EXPECT_TRUE(enter("RC381", line, value));
  set("S8", "RC381", c.rc381 ? "1" : "0");
  // The case holds numbers while enter takes text, hence the conversion to two decimals.
  EXPECT_TRUE(enter("T4", qc ? "box16" : "box17", fixedText(c.t4box, 2)));
  EXPECT_TRUE(enter("S8", qc ? "line50329" : "line50339", fixedText(c.s8Employment, 2)));
  // One of four fields, by form and province; RC381 for Quebec gives part5_line32. None of the
  // four is in the tables above, so entering it does not overwrite a number that identifies a
  // line.
  const char* testLine = c.rc381 ? (qc ? "part5_line32" : "part4_line33")
                                 : (qc ? "QCpart4_line22" : "part5_line23");
  // The form is chosen by the same flag as the field name above. The two must stay in step, or the
  // field would be looked up on the wrong form.
  EXPECT_TRUE(enter(c.rc381 ? "RC381" : "S8", testLine, fixedText(c.testLine, 2)));
  set("T1", "line13500", c.selfEmployed ? "10000" : "0");
  EXPECT_DOUBLE_EQ(t1("line30800"), c.line30800);
  EXPECT_DOUBLE_EQ(t1("line31000"), c.line31000);
}

INSTANTIATE_TEST_SUITE_P(Tables, ContributionLines, ::testing::ValuesIn(kContributionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(T1Credits, ElectedEarningsCountAsSelfEmployment) {
  EXPECT_TRUE(enter("S8", "part4_line10", "410"));
  EXPECT_DOUBLE_EQ(t1("line31000"), 0);
  EXPECT_TRUE(enter("CPT20", "line12", "5000"));
  EXPECT_DOUBLE_EQ(t1("line31000"), 410);
}

// ---------------------------------------------- EI and PPIP premiums

TEST_F(T1Credits, EmploymentInsurancePremiumsByProvince) {
  EXPECT_TRUE(enter("T2204", "part2_line9", "500"));
  EXPECT_TRUE(enter("T2204", "part2_line12", "100"));
  EXPECT_TRUE(enter("T2204", "part2_line7", "300"));
  EXPECT_TRUE(enter("T2204", "part2_line10", "1000"));
  EXPECT_TRUE(enter("S10", "line22", "200"));
  EXPECT_TRUE(enter("S10", "line23", "150"));
  province("ON");
  EXPECT_DOUBLE_EQ(t1("line31200"), 300);  // min(500 - 100, 300, 1000)
  EXPECT_TRUE(enter("T2204", "part2_line12", "700"));
  EXPECT_DOUBLE_EQ(t1("line31200"), 0);    // min(max(0, 500 - 700), 300, 1000)
  // The T2204 entries still stand and would give 0, so the 150 shows that only the two S10 lines
  // count for Quebec.
  province("QC");
  EXPECT_DOUBLE_EQ(t1("line31200"), 150);  // min(200, 150)
}

TEST_F(T1Credits, ParentalInsurancePremiumsStopAt40239AndCountForQuebecOnly) {
  EXPECT_TRUE(enter("T4", "box55", "500"));
  EXPECT_TRUE(enter("S10", "line54388", "450"));
  EXPECT_TRUE(enter("S10", "line19", "100"));
  EXPECT_TRUE(enter("S10", "line12", "600"));
  province("ON");
  EXPECT_DOUBLE_EQ(t1("line31205"), 0);
  EXPECT_DOUBLE_EQ(t1("line31210"), 0);
  EXPECT_DOUBLE_EQ(t1("line31215"), 402.39);  // min(600, 402.39), in every province
  EXPECT_DOUBLE_EQ(t1("line33500_noSpouse"), 12069);  // the premiums left out
  province("QC");
  EXPECT_DOUBLE_EQ(t1("line31205"), 402.39);  // min(500, 450, 402.39)
  EXPECT_DOUBLE_EQ(t1("line31210"), 100);     // min(100, 402.39)
  // 12069 + 402.39 + 100 + 402.39
  EXPECT_DOUBLE_EQ(t1("line33500_noSpouse"), 12973.78);
  // No entry here separates the two subtotals, so the dependant's one has to equal
  // line33500_noSpouse.
  EXPECT_DOUBLE_EQ(t1("line31800_dependent"), 12973.78);
}

// ---------------------------------------------- pension splitting and disability

TEST_F(T1Credits, SplitPensionReplacesTheWorksheetAmount) {
  use("T1032");
  set("T1", "line11500", "1500");
  // An ASSERT, because the readings below only show a switch away from the worksheet if this
  // amount was there to begin with.
  ASSERT_DOUBLE_EQ(t1("line31400"), 1500);  // the worksheet's line A
  set("T1032", "lineG", "4000");  // above line F, which T1032 does not work out here: refused
  // An amount on line G is what makes the T1 turn to the form. T1032 is an input here, so line K
  // stays empty until the test enters it.
  EXPECT_DOUBLE_EQ(t1("line31400"), 0);     // line K, even when 0
  EXPECT_TRUE(enter("T1032", "lineK", "2500"));
  EXPECT_DOUBLE_EQ(t1("line31400"), 2000);  // min(2500, 2000)
}

TEST_F(T1Credits, TheReceivingSpouseTakesLineNOfTheOthersForm) {
  engine().taxpayerNumber = 2;
  // The last argument picks the return, 1 being the spouse's; in enter and set it follows the copy
  // number.
  use("T1032", 1, 1);
  set("T1", "line11500", "1800");
  EXPECT_TRUE(enter("T1032", "lineN", "1500", 0, 1));
  set("T1032", "lineG", "3000", 0, 1);  // above line F, which T1032 does not work out here: refused
  EXPECT_DOUBLE_EQ(t1("spouse_lineG_T1032"), 3000);
  EXPECT_DOUBLE_EQ(t1("spouse_lineN_T1032"), 1500);
  // Both amounts are below the limit of 2000, so the limit cannot hide which of them was taken.
  EXPECT_DOUBLE_EQ(t1("line31400"), 1500);  // the spouse's line N, not 1800
}

TEST_F(T1Credits, DisabilityAmountOnlyWhenClaimed) {
  EXPECT_TRUE(enter("ID", "DOB_year", "2005"));
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "3000"));
  EXPECT_DOUBLE_EQ(ws("line31600_line5"), 0);  // the box decides the supplement too
  EXPECT_DOUBLE_EQ(t1("line31600"), 0);
  EXPECT_TRUE(enter("T1", "claim31600", "X"));
  EXPECT_DOUBLE_EQ(ws("line31600_line5"), 4784);  // 4909 - (3000 - 2875)
  EXPECT_DOUBLE_EQ(t1("line31600"), 13200);        // 4784 + 8416
  // Clearing the box must withdraw the amount again, so that no 13200 from the earlier claim stays
  // behind.
  EXPECT_TRUE(enter("T1", "claim31600", ""));
  EXPECT_DOUBLE_EQ(t1("line31600"), 0);
}

// ---------------------------------------------- spouse transfers

TEST_F(T1Credits, AmountsFromTheSpouseNeedAUnion) {
  use("S2", 1);
  EXPECT_TRUE(enter("S2", "line10", "3000"));
  EXPECT_DOUBLE_EQ(t1("line32600"), 0);
  set("APPENDIX", "line57730", "2");
  EXPECT_DOUBLE_EQ(t1("line32600"), 0);
  set("APPENDIX", "line57730", "1");
  EXPECT_DOUBLE_EQ(t1("line32600"), 3000);
  EXPECT_DOUBLE_EQ(t1("line33500"), 15069);  // 12069 + 3000
  set("APPENDIX", "line57730", "0");
  EXPECT_TRUE(enter("ID", "common_law", "X"));
  EXPECT_DOUBLE_EQ(t1("line32600"), 3000);
}

TEST_F(T1Credits, ClaimOfTheSpouseAmountIsCopiedFromTheOtherReturn) {
  engine().taxpayerNumber = 2;
  // Entered on the spouse's return and read from the first one. The removal below must carry over
  // as well as the mark.
  EXPECT_TRUE(enter("T1", "claim30300", "X", 0, 1));
  EXPECT_EQ(disp("spouse_claim30300", "T1"), "X");
  EXPECT_TRUE(enter("T1", "claim30300", "", 0, 1));
  EXPECT_EQ(disp("spouse_claim30300", "T1"), "");
}

// ---------------------------------------------- medical expenses

class MedicalExpenses : public T1Credits {
 protected:
  void SetUp() override {
    T1Credits::SetUp();
    use("MEDICAL", 2);
    set("T1", "line23600", "20000");  // threshold 20000 x 3% = 600
  }
  // Reads the transfer as the appendix now holds it, which may be less than what was entered. It
  // names no return, so the test with two returns calls num with explicit indexes instead.
  double toSpouse() { return num("medicalToSpouse", "APPENDIX"); }
};

TEST_F(MedicalExpenses, TotalOfTheCopiesPlusAndMinusTheTransfers) {
  EXPECT_TRUE(enter("MEDICAL", "total", "2000", 0));
  EXPECT_TRUE(enter("MEDICAL", "total", "1000", 1));
  EXPECT_DOUBLE_EQ(t1("line33099"), 3000);
  EXPECT_DOUBLE_EQ(t1("line33099_2"), 2400);  // 3000 - 600
  EXPECT_TRUE(enter("APPENDIX", "medicalFromSpouse", "500"));
  EXPECT_TRUE(enter("APPENDIX", "medicalToSpouse", "1200"));
  EXPECT_DOUBLE_EQ(t1("line33099"), 2300);    // 3000 + 500 - min(3000, 1200)
  EXPECT_DOUBLE_EQ(t1("line33200"), 1700);    // 2300 - 600
  EXPECT_DOUBLE_EQ(t1("line33500"), 13769);   // 12069 + 1700
}

// The amount entered outlives its lowering: 2000 drops to 1500 with the expenses and returns to
// 2000 once they reach 2500. The steps build on one another, so their order matters.
TEST_F(MedicalExpenses, ATransferAboveTheExpensesIsLoweredToThem) {
  EXPECT_TRUE(enter("MEDICAL", "total", "3000", 0));
  EXPECT_TRUE(enter("APPENDIX", "medicalToSpouse", "2000"));
  ASSERT_DOUBLE_EQ(t1("line33099"), 1000);  // 3000 - 2000
  EXPECT_TRUE(enter("MEDICAL", "total", "1500", 0));
  EXPECT_DOUBLE_EQ(toSpouse(), 1500);       // lowered to the new total
  EXPECT_DOUBLE_EQ(t1("line33099"), 0);     // 1500 - min(1500, 1500)
  EXPECT_TRUE(enter("MEDICAL", "total", "2500", 0));
  EXPECT_DOUBLE_EQ(toSpouse(), 2000);       // the entry comes back
  EXPECT_DOUBLE_EQ(t1("line33099"), 500);   // 2500 - 2000
  set("MEDICAL", "total", "-100", 0);
  EXPECT_DOUBLE_EQ(toSpouse(), 0);          // held at zero, never negative
  EXPECT_TRUE(enter("MEDICAL", "total", "2500", 0));
  EXPECT_DOUBLE_EQ(toSpouse(), 2000);
  // A transfer entered above the expenses is lowered at once.
  set("APPENDIX", "medicalToSpouse", "4000");  // above the expenses: refused as entered
  // Had the 2000 entered earlier still counted, this would read 2000. The 4000 has replaced it and
  // is cut to the expenses of 2500.
  EXPECT_DOUBLE_EQ(toSpouse(), 2500);
  EXPECT_DOUBLE_EQ(t1("line33099"), 0);
}

TEST_F(MedicalExpenses, TheTransferLoweredIsThatOfTheReturnCalculated) {
  engine().taxpayerNumber = 2;
  use("MEDICAL", 1, 1);
  EXPECT_TRUE(enter("MEDICAL", "total", "3000", 0, 0));
  EXPECT_TRUE(enter("MEDICAL", "total", "3000", 0, 1));
  EXPECT_TRUE(enter("APPENDIX", "medicalToSpouse", "2000", 0, 0));
  EXPECT_TRUE(enter("APPENDIX", "medicalToSpouse", "2000", 0, 1));
  // The change below is made to return 0 while return 1 is the current one. A write-back aimed at
  // the current return would lower the spouse's 2000 and leave the filer's transfer above the 800
  // of expenses.
  engine().currTaxpayer = 1;  // the spouse's return is shown
  EXPECT_TRUE(enter("MEDICAL", "total", "800", 0, 0));
  engine().currTaxpayer = 0;
  EXPECT_DOUBLE_EQ(num("medicalToSpouse", "APPENDIX", 0, 0), 800);
  EXPECT_DOUBLE_EQ(num("medicalToSpouse", "APPENDIX", 0, 1), 2000);
}

TEST_F(MedicalExpenses, TheTransferKeepsItsValueWhileAFileIsLoaded) {
  EXPECT_TRUE(enter("MEDICAL", "total", "3000", 0));
  EXPECT_TRUE(enter("APPENDIX", "medicalToSpouse", "2000"));
  {
    // Batch mode lasts as long as this object, so the inner braces end it before the readings
    // below.
    BatchMode batch;
    EXPECT_TRUE(enter("MEDICAL", "total", "500", 0));
  }
  EXPECT_DOUBLE_EQ(toSpouse(), 2000);
  // The transfer on the appendix is still 2000, above the expenses of 500. The line limits it
  // again in its own subtraction, or it would come to -1500.
  EXPECT_DOUBLE_EQ(t1("line33099"), 0);  // 500 - min(500, 2000)
}

TEST_F(MedicalExpenses, ThresholdIsThreePercentOfNetIncomeAtMost2352) {
  set("T1", "line23600", "-5000");
  // 3% of -5000 would be -150, and a negative threshold would add to the expenses; it stops at 0.
  EXPECT_DOUBLE_EQ(t1("line33099_1"), 0);
  set("T1", "line23600", "78400");
  // The income at which 3% reaches the maximum exactly; above it the threshold no longer grows.
  EXPECT_DOUBLE_EQ(t1("line33099_1"), 2352);  // 78400 x 3%
  set("T1", "line23600", "100000");
  EXPECT_DOUBLE_EQ(t1("line33099_1"), 2352);
  EXPECT_TRUE(enter("MEDICAL", "total", "2000", 0));
  EXPECT_DOUBLE_EQ(t1("line33099_2"), 0);     // max(0, 2000 - 2352)
}

// ---------------------------------------------- totals and the credit rate

TEST_F(T1Credits, OtherFormsAmountsReachTheTotal) {
  use("S11", 1);
  EXPECT_TRUE(enter("S11", "line11", "1000"));
  EXPECT_TRUE(enter("S13", "line9", "200"));
  EXPECT_TRUE(enter("RC269", "line51200", "300"));
  EXPECT_TRUE(enter("T1", "line31900", "400"));
  EXPECT_TRUE(enter("T1", "line31270", "500"));
  use("S9", 1);
  EXPECT_TRUE(enter("S9", "line32", "75"));
  EXPECT_DOUBLE_EQ(t1("line32300"), 1000);
  EXPECT_DOUBLE_EQ(t1("line31217"), 200);
  // 12069 + 1000 + 200 + 300 + 400 + 500
  EXPECT_DOUBLE_EQ(t1("line33500"), 14469);
  EXPECT_DOUBLE_EQ(t1("line33800"), 2170.35);  // 14469 x 15%
  EXPECT_DOUBLE_EQ(t1("line35000"), 2245.35);  // 2170.35 + 75
}

TEST_F(T1Credits, QuebecResidentsUseTheirOwnRate) {
  province("ON");
  EXPECT_TRUE(enter("T1", "line31", "20"));
  EXPECT_DOUBLE_EQ(t1("line33800"), 2413.8);    // 12069 x 20%
  province("QC");
  EXPECT_DOUBLE_EQ(t1("line33800"), 1810.35);   // 12069 x 15% on line34_QC
  EXPECT_TRUE(enter("T1", "line31", "25"));
  // A rate of 25 would have given 3017.25.
  EXPECT_DOUBLE_EQ(t1("line33800"), 1810.35);   // line 31 has no effect
  EXPECT_TRUE(enter("T1", "line34_QC", "10"));
  EXPECT_DOUBLE_EQ(t1("line33800"), 1206.9);    // 12069 x 10%
}

}  // namespace
}  // namespace ledger::testing
