// The credit blocks of T2203 for Newfoundland and Labrador, Saskatchewan,
// Alberta and British Columbia: the guard, the sources each line declares,
// and each block's lines worked out by hand from its 2019 amounts and rates
// (NL 9,414, spouse base 8,462 capped at 7,692, 8.7 % and 18.3 %; SK 16,065,
// base 17,672 capped at 16,065, 10.5 % and 14.5 %; AB 19,369 with no cap,
// 10 % and 21 %; BC 10,682, base 10,062 capped at 9,147, 5.06 % and 16.8 %).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/FieldData.h"
#include "engine/FormBase.h"
#include "engine/Helpers.h"
#include "forms/provincial/mj/MultiJurisdiction.h"
#include "tests/provincial/ProvincialFixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

using Sources = std::set<std::string>;

class T2203Blocks : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("NL", {"ID", "T2203"});
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  }
  double t(const std::string& line) { return value("T2203", line); }
  std::string stored(const std::string& line) { return copyOf("T2203")->field(line)->value; }
  // A typed 0 in the jurisdiction's column 2 opens its block.
  void open(const std::string& code) { ASSERT_TRUE(enter("T2203", "column2_" + code, "0")); }
  // The declared sources of a T2203 field, in their order.
  std::vector<std::string> sourcesOf(const std::string& field) {
    std::vector<std::string> out;
    for (const auto& [key, src] : copyOf("T2203")->field(field)->calculationLocal.srcField) out.push_back(key.str());
    return out;
  }
  // The calculated lines of a block: every field that reads both the
  // jurisdiction's allocation line and its column 2.
  std::vector<std::string> blockLines(const std::string& code) {
    std::vector<std::string> out;
    for (const FieldData* f : copyOf("T2203")->fields()) {
      const std::vector<std::string> s = sourcesOf(f->fieldName);
      const Sources set(s.begin(), s.end());
      if (set.count(lineFromProvMJ(code)) && set.count("column2_" + code)) out.push_back(f->fieldName);
    }
    return out;
  }
  // A spouse's net income shown on ID, with the federal spouse amount claimed.
  void spouse(const char* income) {
    tick("T1", "claim30300");
    set("ID", "spouse_net_income", income);
  }
  // A dependant of S5A copy `copy` claimed for line 30400, as S5A holds it.
  void dependant(int copy, const char* netIncome, bool claimed = true) {
    copies("S5A", copy + 1);
    set("S5A", "chart2_net_income_2", netIncome, copy);
    if (!claimed) return;
    set("S5A", "chart2_claim30400", "X", copy);
    set("S5A", "line30400_line1", "12069", copy);
  }
};

// ------------------------------------------------------------ the guard

TEST_F(T2203Blocks, TheGuardZeroesEveryLineUntilIncomeOrAnEntryComes) {
  // Amounts every block would take.
  set("T1", "line23600", "60000");
  set("T1", "line30800", "2000");
  set("T1", "line31400", "2000");
  set("T1", "line33099", "5000");
  set("S9", "line16", "200");
  set("S9", "line17", "800");
  spouse("1000");
  const struct {
    const char* code;
    std::size_t lines;  // the calculated lines, total included
    const char* total;
    double basic;
  } kBlocks[] = {{"NL", 42, "line57890", 9414}, {"SK", 39, "line57930", 16065},
                 {"AB", 39, "line57940", 19369}, {"BC", 42, "line57950", 10682}};
  for (const auto& b : kBlocks) {
    SCOPED_TRACE(b.code);
    const std::string code = b.code, basic = code + "_line58040";
    const std::vector<std::string> lines = blockLines(code);
    EXPECT_EQ(lines.size(), b.lines);
    for (const std::string& line : lines) {
      EXPECT_DOUBLE_EQ(t(line), 0) << line;
      EXPECT_EQ(disp(line, "T2203"), "") << line;
    }
    // A typed 0 in column 2 computes the block in full.
    open(code);
    EXPECT_DOUBLE_EQ(t(basic), b.basic);
    EXPECT_GT(t(b.total), 0);
    EXPECT_DOUBLE_EQ(t(code + "_line58240"), 2000);
    // Cleared again, every line is 0 once more.
    ASSERT_TRUE(enter("T2203", "column2_" + code, ""));
    for (const std::string& line : lines) EXPECT_DOUBLE_EQ(t(line), 0) << line;
    EXPECT_EQ(stored(b.total), "0");
    EXPECT_EQ(stored(basic), "0");
    // Income allocated alone (column 3, column 2 blank) computes it too.
    ASSERT_TRUE(enter("T2203", "column3_" + code, "5000"));
    EXPECT_DOUBLE_EQ(t(lineFromProvMJ(code)), 5000);
    EXPECT_DOUBLE_EQ(t(basic), b.basic);
    EXPECT_EQ(stored(basic), fixedText(b.basic, 6));
    ASSERT_TRUE(enter("T2203", "column3_" + code, ""));
    EXPECT_EQ(stored(b.total), "0");
  }
}

TEST_F(T2203Blocks, AFreshFormShowsEveryBlockLineAsZero) {
  for (const char* code : {"NL", "SK", "AB", "BC"})
    for (const std::string& line : blockLines(code)) EXPECT_EQ(disp(line, "T2203"), "") << line;
  EXPECT_DOUBLE_EQ(t("NL_line58040"), 0);
  EXPECT_DOUBLE_EQ(t("BC_line58120_1"), 0);
}

TEST_F(T2203Blocks, AChangeOfLine30800ReachesEveryOpenBlockTotal) {
  const struct {
    const char* code;
    const char* total;
    double rate1;
  } kBlocks[] = {{"NL", "line57890", 0.087}, {"SK", "line57930", 0.105}, {"AB", "line57940", 0.10},
                 {"BC", "line57950", 0.0506}};
  std::map<std::string, double> before;
  for (const auto& b : kBlocks) {
    open(b.code);
    before[b.code] = t(b.total);
  }
  set("T1", "line30800", "1000");
  for (const auto& b : kBlocks) EXPECT_NEAR(t(b.total) - before[b.code], 1000 * b.rate1, 1e-9) << b.code;
}

// ------------------------------------------------------------ the closing chain

TEST_F(T2203Blocks, EachBlockClosesAtItsOwnRates) {
  // Line 30800 brings the subtotal to 20,000 over the basic amount; 1,000 of
  // donations above the first 200.
  const struct {
    const char* code;
    double basic, lineA, lineB;
    const char* total;
  } kBlocks[] = {{"NL", 9414, 1740, 183, "line57890"},   // 20,000 × 8.7 %, 1,000 × 18.3 %
                 {"SK", 16065, 2100, 145, "line57930"},  // × 10.5 %, × 14.5 %
                 {"AB", 19369, 2000, 210, "line57940"},  // × 10 %, × 21 %
                 {"BC", 10682, 1012, 168, "line57950"}}; // × 5.06 %, × 16.8 %
  set("S9", "line17", "1000");
  for (const auto& b : kBlocks) {
    SCOPED_TRACE(b.code);
    const std::string code = b.code;
    set("T1", "line30800", fixedText(20000 - b.basic, 0));
    open(code);
    EXPECT_DOUBLE_EQ(t(code + "_subtotal_noSpouse"), 20000);
    EXPECT_DOUBLE_EQ(t(code + "_subtotal"), 20000);
    EXPECT_NEAR(t(code + "_lineA"), b.lineA, 1e-9);
    EXPECT_NEAR(t(code + "_lineC"), b.lineA, 1e-9);
    EXPECT_NEAR(t(code + "_lineB"), b.lineB, 1e-9);
    EXPECT_NEAR(t(b.total), b.lineA + b.lineB, 1e-9);
    ASSERT_TRUE(enter("T2203", "column2_" + code, ""));
  }
}

TEST_F(T2203Blocks, TheFirst200OfDonationsCountsAtTheLowestRate) {
  set("S9", "line16", "200");
  set("S9", "line17", "800");
  open("NL");
  open("BC");
  // NL: (9,414 + 200) × 8.7 % = 836.418, kept to the cent as each line is;
  // 800 × 18.3 % = 146.40.
  EXPECT_DOUBLE_EQ(t("NL_subtotal"), 9614);
  EXPECT_NEAR(t("NL_lineA"), 836.42, 1e-9);
  EXPECT_NEAR(t("NL_lineB"), 146.4, 1e-9);
  EXPECT_NEAR(t("line57890"), 982.82, 1e-9);
  EXPECT_EQ(disp("line57890", "T2203"), "982.82");
  // BC: (10,682 + 200) × 5.06 % = 550.6292; 800 × 16.8 % = 134.40.
  EXPECT_NEAR(t("BC_lineA"), 550.63, 1e-9);
  EXPECT_NEAR(t("BC_line35"), 685.03, 1e-9);
  EXPECT_NEAR(t("line57950"), 685.03, 1e-9);
  // The farmers' food donation credit: a quarter of the amount donated.
  ASSERT_TRUE(enter("T2203", "BC_line58980_1", "1000"));
  EXPECT_DOUBLE_EQ(t("BC_line58980"), 250);
  EXPECT_NEAR(t("line57950"), 935.03, 1e-9);
  EXPECT_EQ(disp("line57950", "T2203"), "935.03");
  EXPECT_NEAR(t("BC_line35"), 685.03, 1e-9);
}

// ------------------------------------------------------------ Newfoundland and Labrador

TEST_F(T2203Blocks, NewfoundlandAndLabradorSpouseAmount) {
  open("NL");
  spouse("0");
  const struct {
    const char* income;
    double left;
  } kCases[] = {{"0", 7692}, {"770", 7692}, {"1000", 7462}, {"8462", 0}, {"9000", 0}};
  for (const auto& c : kCases) {
    ASSERT_TRUE(enter("ID", "spouse_net_income", c.income));
    EXPECT_DOUBLE_EQ(t("NL_line58120_1"), 8462) << c.income;
    EXPECT_DOUBLE_EQ(t("NL_line58120_2"), amountOf(c.income)) << c.income;
    EXPECT_DOUBLE_EQ(t("NL_line58120_3"), c.left) << c.income;
    EXPECT_DOUBLE_EQ(t("NL_line58120"), c.left) << c.income;
  }
  ASSERT_TRUE(enter("ID", "spouse_net_income", "1000"));
  EXPECT_EQ(stored("NL_line58120"), "7462.000000");
  // No claim mark: "0", though the working lines are worked out.
  set("T1", "claim30300", "");
  EXPECT_DOUBLE_EQ(t("NL_line58120_3"), 7462);
  EXPECT_EQ(stored("NL_line58120"), "0");
  // No spouse's income shown on ID: no claim either.
  tick("T1", "claim30300");
  ASSERT_TRUE(enter("ID", "spouse_net_income", ""));
  EXPECT_EQ(stored("NL_line58120"), "0");
}

TEST_F(T2203Blocks, NewfoundlandAndLabradorEligibleDependant) {
  open("NL");
  dependant(0, "1000");
  set("T1", "line30400_1", "1000");
  // Single: 8,462 − 1,000, below the 7,692 maximum.
  EXPECT_DOUBLE_EQ(t("NL_line58160_1"), 8462);
  EXPECT_DOUBLE_EQ(t("NL_line58160_2"), 1000);
  EXPECT_DOUBLE_EQ(t("NL_line58160_3"), 7462);
  EXPECT_DOUBLE_EQ(t("NL_line58160"), 7462);
  // No line 30400 base on S5A: nothing.
  set("S5A", "line30400_line1", "0");
  EXPECT_DOUBLE_EQ(t("NL_line58160"), 0);
  set("S5A", "line30400_line1", "12069");
  EXPECT_DOUBLE_EQ(t("NL_line58160"), 7462);
  // Married, with no change of status, no separation and no reason on S5A: nothing.
  ASSERT_TRUE(enter("ID", "married", "X"));
  EXPECT_DOUBLE_EQ(t("NL_line58160"), 0);
  // A separation this year allows it again; a spouse amount takes it away.
  set("APPENDIX", "currYearSeparation", "X");
  EXPECT_DOUBLE_EQ(t("NL_line58160"), 7462);
  spouse("1000");
  EXPECT_DOUBLE_EQ(t("NL_line58120"), 7462);
  EXPECT_DOUBLE_EQ(t("NL_line58160"), 0);
}

TEST_F(T2203Blocks, NewfoundlandAndLabradorPartYearAmounts) {
  partYearRate("0.5");
  set("APPENDIX", "line52630", "0");
  spouse("0");
  open("NL");
  EXPECT_DOUBLE_EQ(t("NL_line58040"), 4707);    // 9,414 × 0.5
  EXPECT_DOUBLE_EQ(t("NL_line58120_1"), 4231);  // 8,462 × 0.5
  EXPECT_DOUBLE_EQ(t("NL_line58120_3"), 3846);  // the maximum 7,692 × 0.5
  // A part-year resident's spouse's income is the one of the period of residence.
  set("APPENDIX", "line52630", "1000");
  EXPECT_DOUBLE_EQ(t("NL_line58120_2"), 1000);
  EXPECT_DOUBLE_EQ(t("NL_line58120_3"), 3231);
}

TEST_F(T2203Blocks, NewfoundlandAndLabradorOtherLines) {
  open("NL");
  const struct {
    const char* form;
    const char* field;
    const char* amount;
    const char* line;
    double expected;
  } kCases[] = {
      {"T1", "line31220", "3000", "NL_line58315", 3000},
      {"T1", "line31240", "3000", "NL_line58316", 3000},
      {"T1", "line21400", "4500", "NL_line58320", 4500},
      {"T1", "line31400", "2000", "NL_line58360", 1000},  // at most 1,000
      {"T1", "line31900", "450", "NL_line58520", 450},
      {"NL(S11)MJ", "line13", "5200", "NL_line58560", 5200},
      {"NL(WS)MJ", "line58080_line7", "5898", "NL_line58080", 5898},
      {"S5AMJ", "NL_chart58200_line5", "2000", "line56150", 2000},
      {"S5AMJ", "NL_chart58400_line5", "3000", "line56220", 3000},
      {"S5AMJ", "NL_chart58480_line7_2", "6352", "line56360", 6352},
      {"S5AMJ", "NL_chart2_amount58600", "1000", "line57740", 1000},
      {"T1", "line23600", "50000", "NL_line58689_1", 1500},  // 3 %
      {"T1", "line23600", "100000", "NL_line58689_1", 2050},  // at most 2,050
  };
  for (const auto& c : kCases) {
    set(c.form, c.field, c.amount);
    EXPECT_DOUBLE_EQ(t(c.line), c.expected) << c.line;
  }
  // The disability amount: 6,352 with the worksheet's supplement, at most 9,341.
  EXPECT_EQ(stored("line56290"), "0.000000");  // no federal amount: 0 worked out
  set("T1", "line31600", "8416");
  EXPECT_DOUBLE_EQ(t("line56290"), 6352);
  set("NL(WS)MJ", "line58440_line5", "5000");
  EXPECT_DOUBLE_EQ(t("line56290"), 9341);
  // Medical expenses over the threshold of 2,050, and the other dependants'.
  set("T1", "line33099", "2500");
  set("S5AMJ", "NL_chart58729_line3", "300");
  EXPECT_DOUBLE_EQ(t("NL_lineME"), 450);
  EXPECT_DOUBLE_EQ(t("line57810"), 300);
  EXPECT_DOUBLE_EQ(t("NL_line58769_1"), 750);
  // The subtotal adds each amount once, the medical copy and RC269 included.
  set("RC269", "line51200", "100");
  const double amounts = 9414 + 5898 + 2000 + 3000 + 3000 + 4500 + 1000 + 3000 + 9341 + 6352 + 450 + 5200 + 1000;
  EXPECT_DOUBLE_EQ(t("line56360_dependent"), 9414 + 5898 + 2000 + 3000 + 3000 + 4500 + 1000 + 3000);
  EXPECT_DOUBLE_EQ(t("NL_subtotal_noSpouse"), amounts + 750 + 100);
  // The spouse's transfer: for a couple, or with line 57730 at 1.
  set("NL(S2)MJ", "line9", "1500");
  EXPECT_EQ(stored("line56430"), "0");
  set("APPENDIX", "line57730", "1");
  EXPECT_DOUBLE_EQ(t("line56430"), 1500);
  EXPECT_DOUBLE_EQ(t("NL_subtotal"), amounts + 750 + 100 + 1500);
}

TEST_F(T2203Blocks, ResidentOnlyLinesFollowTheProvinceOfResidence) {
  open("NL");
  set("T1", "line31400", "2000");
  set("S5AMJ", "NL_chart2_amount58330_1", "5000");
  set("S5AMJ", "NL_chart2_amount58330", "3000");
  EXPECT_DOUBLE_EQ(t("NL_line58360"), 1000);
  EXPECT_DOUBLE_EQ(t("NL_line58330"), 5000);  // one person's chart
  ASSERT_TRUE(enter("ID", "married", "X"));
  EXPECT_DOUBLE_EQ(t("NL_line58330"), 3000);  // a couple's
  province("ON");
  EXPECT_EQ(stored("NL_line58330"), "0");
  EXPECT_EQ(stored("NL_line58360"), "0");
  province("NL");
  EXPECT_DOUBLE_EQ(t("NL_line58330"), 3000);
  EXPECT_DOUBLE_EQ(t("NL_line58360"), 1000);
}

// ------------------------------------------------------------ Saskatchewan

TEST_F(T2203Blocks, SaskatchewanOwnLines) {
  province("SK");
  open("SK");
  ASSERT_TRUE(enter("T2203", "line58209", "2"));
  EXPECT_DOUBLE_EQ(t("SK_line58210"), 12188);  // 2 × 6,094
  // A complete date of death takes it away; a partial one does not.
  ASSERT_TRUE(enter("ID", "deceased_year", "2019"));
  ASSERT_TRUE(enter("ID", "deceased_month", "6"));
  EXPECT_DOUBLE_EQ(t("SK_line58210"), 12188);
  ASSERT_TRUE(enter("ID", "deceased_day", "15"));
  EXPECT_EQ(stored("SK_line58210"), "0");
  ASSERT_TRUE(enter("ID", "deceased_day", ""));
  EXPECT_DOUBLE_EQ(t("SK_line58210"), 12188);
  // The senior supplementary amount comes with a federal age amount.
  EXPECT_EQ(stored("SK_line58220"), "0");
  set("T1WS", "line30100_line1", "7494");
  EXPECT_DOUBLE_EQ(t("SK_line58220"), 1292);
  // The home buyers' amount is entered and counted in both subtotals.
  ASSERT_TRUE(enter("T2203", "SK_line58357", "10000"));
  EXPECT_DOUBLE_EQ(t("line56400_dependent"), 16065 + 12188 + 1292 + 10000);
  // Disability: 9,464, with the supplement at most 18,928.
  set("T1", "line31600", "8416");
  EXPECT_DOUBLE_EQ(t("line56330"), 9464);
  set("SK(WS)MJ", "line58440_line5", "12000");
  EXPECT_DOUBLE_EQ(t("line56330"), 18928);
  // Medical: at most 2,268; the other dependants' amount is the federal one.
  set("T1", "line23600", "100000");
  EXPECT_DOUBLE_EQ(t("SK_line58689_1"), 2268);
  set("T1", "line33199", "640");
  EXPECT_DOUBLE_EQ(t("line57850"), 640);
  EXPECT_DOUBLE_EQ(t("SK_subtotal_noSpouse"), 16065 + 12188 + 1292 + 10000 + 18928 + 640);
  set("T1", "line31400", "1500");
  EXPECT_DOUBLE_EQ(t("SK_line58360"), 1000);
  // Not a resident of Saskatchewan: its own lines and the pension amount go.
  province("AB");
  for (const char* line : {"SK_line58210", "SK_line58220", "SK_line58360"}) EXPECT_EQ(stored(line), "0") << line;
  EXPECT_DOUBLE_EQ(t("line56330"), 18928);
}

TEST_F(T2203Blocks, SaskatchewanSpouseAmountIsCappedAtTheBasicAmount) {
  province("SK");
  open("SK");
  spouse("0");
  EXPECT_DOUBLE_EQ(t("SK_line58120_1"), 17672);
  EXPECT_DOUBLE_EQ(t("SK_line58120"), 16065);  // not the whole base
  ASSERT_TRUE(enter("ID", "spouse_net_income", "2000"));
  EXPECT_DOUBLE_EQ(t("SK_line58120"), 15672);
}

// ------------------------------------------------------------ Alberta

TEST_F(T2203Blocks, AlbertaDependantsAndPension) {
  province("AB");
  open("AB");
  dependant(0, "5000");
  dependant(1, "8000");
  // The largest dependant's net income, and no cap on the result.
  EXPECT_DOUBLE_EQ(t("AB_line58160_1"), 19369);
  EXPECT_DOUBLE_EQ(t("AB_line58160_2"), 8000);
  EXPECT_DOUBLE_EQ(t("AB_line58160_3"), 11369);
  EXPECT_DOUBLE_EQ(t("AB_line58160"), 11369);
  set("T1", "line31400", "2000");
  EXPECT_DOUBLE_EQ(t("AB_line58360"), 1491);
  // The spouse amount is the whole base less the income.
  spouse("0");
  EXPECT_DOUBLE_EQ(t("AB_line58120"), 19369);
  EXPECT_DOUBLE_EQ(t("AB_line58160"), 0);
  // The disability amount with the supplement, at most 26,152.
  set("T1", "line31600", "8416");
  set("AB(WS)MJ", "line58440_line5", "15000");
  EXPECT_DOUBLE_EQ(t("line56340"), 26152);
}

// Mend: the claim mark is a source of the dependant's base and income. A
// dependant whose income leaves no federal amount (above 12,069) still has
// Alberta's (below 19,369): ticking the claim alone brings it in.
TEST_F(T2203Blocks, TickingTheClaimAloneBringsTheDependantAmountIn) {
  province("AB");
  open("AB");
  copies("S5A", 1);
  set("S5A", "chart2_net_income_2", "15000");
  set("S5A", "line30400_line1", "12069");
  EXPECT_EQ(stored("AB_line58160_1"), "0");
  set("S5A", "chart2_claim30400", "X");
  EXPECT_DOUBLE_EQ(t("AB_line58160_1"), 19369);
  EXPECT_DOUBLE_EQ(t("AB_line58160_2"), 15000);
  EXPECT_DOUBLE_EQ(t("AB_line58160"), 4369);
}

// ------------------------------------------------------------ British Columbia

TEST_F(T2203Blocks, BritishColumbiaPartYearAndDependants) {
  partYearRate("0.5");
  set("APPENDIX", "line52630", "0");
  spouse("0");
  open("BC");
  EXPECT_DOUBLE_EQ(t("BC_line58040"), 5341);
  EXPECT_DOUBLE_EQ(t("BC_line58120_1"), 5031);
  EXPECT_DOUBLE_EQ(t("BC_line58120"), 4573.5);  // the maximum 9,147 × 0.5
}

TEST_F(T2203Blocks, BritishColumbiaSpouseAndDependantAmounts) {
  province("BC");
  open("BC");
  spouse("1000");
  EXPECT_DOUBLE_EQ(t("BC_line58120"), 9062);
  ASSERT_TRUE(enter("ID", "spouse_net_income", "915"));
  EXPECT_DOUBLE_EQ(t("BC_line58120"), 9147);
  // Single, two dependants, one claimed: the largest net income of the two.
  set("T1", "claim30300", "");
  dependant(0, "2000");
  dependant(1, "5000", false);
  EXPECT_DOUBLE_EQ(t("BC_line58160_2"), 5000);
  EXPECT_DOUBLE_EQ(t("BC_line58160"), 5062);
  set("S5AMJ", "BC_chart2_amount58175", "1200");
  EXPECT_DOUBLE_EQ(t("BC_line58175"), 1200);
  EXPECT_DOUBLE_EQ(t("line56420_dependent"), 10682 + 5062 + 1200);
}

// Mend: as on BC428, the bankruptcy factor takes the spouse amount with the
// eligible dependant amount, and no other British Columbia credit.
TEST_F(T2203Blocks, BritishColumbiaBankruptcyTakesTheSpouseAndDependantAmounts) {
  province("BC");
  open("BC");
  set("APPENDIX", "bankruptRate", "0.5");
  spouse("0");
  set("T1", "line31600", "8416");
  EXPECT_DOUBLE_EQ(t("BC_line58040"), 10682);
  EXPECT_DOUBLE_EQ(t("BC_line58120"), 4573.5);  // 9,147 × 0.5
  EXPECT_DOUBLE_EQ(t("line56350"), 8012);
  set("T1", "claim30300", "");
  dependant(0, "0");
  EXPECT_DOUBLE_EQ(t("BC_line58160"), 4573.5);
  set("APPENDIX", "bankruptRate", "");  // an empty factor reads as 1
  EXPECT_DOUBLE_EQ(t("BC_line58160"), 9147);
}

TEST_F(T2203Blocks, BritishColumbiaResidentLines) {
  province("BC");
  open("BC");
  set("T1", "line31220", "3000");
  set("T1", "line31240", "3000");
  set("T1", "line31300", "4000");
  set("T1", "line31400", "2000");
  EXPECT_DOUBLE_EQ(t("BC_line58316"), 3000);
  EXPECT_DOUBLE_EQ(t("BC_line58330"), 4000);
  EXPECT_DOUBLE_EQ(t("BC_line58360"), 1000);
  province("ON");
  for (const char* line : {"BC_line58316", "BC_line58330", "BC_line58360"}) EXPECT_EQ(stored(line), "0") << line;
  EXPECT_DOUBLE_EQ(t("BC_line58315"), 3000);
  set("T1", "line23600", "100000");
  EXPECT_DOUBLE_EQ(t("BC_line58689_1"), 2221);
}

// ------------------------------------------------------------ the sources

// Table 2 of the block pattern, written with "XX" for the block's code and
// "@" before a role whose line table 1 names per block.
struct Declared {
  const char* field;
  std::vector<std::string> sources;
};
const std::vector<Declared> kPattern = {
    {"XX_line58040", {"ID+rate", "APPENDIX+bankruptRate"}},
    {"XX_line58080", {"XX(WS)MJ+line58080_line7"}},
    {"XX_line58120_1", {"ID+rate"}},
    {"XX_line58120_2", {"ID+rate", "APPENDIX+line52630", "ID+spouse_net_income_TOSI"}},
    {"XX_line58120_3", {"XX_line58120_1", "XX_line58120_2", "ID+rate"}},
    {"XX_line58120", {"XX_line58120_3", "T1+claim30300", "ID+spouse_net_income", "APPENDIX+bankruptRate"}},
    // The claim mark beside the amount on 58160_1 (and on 58160_2 where it
    // reads S5A): ticking the box alone must bring the base amount in.
    {"XX_line58160_1", {"S5A+chart2_claim30400", "S5A+chart2_amount30400", "ID+rate"}},
    {"XX_line58160_2", {"T1+line30400_1"}},
    {"XX_line58160_3", {"XX_line58160_1", "XX_line58160_2"}},
    {"XX_line58160",
     {"XX_line58120", "ID+married", "ID+common_law", "APPENDIX+marriageChange", "APPENDIX+marriedLastYear",
      "APPENDIX+commonLawLastYear", "XX_line58160_3", "ID+rate", "APPENDIX+currYearSeparation",
      "S5A+line30400_line1", "S5A+line55290", "APPENDIX+bankruptRate"}},
    {"@58200", {"S5AMJ+XX_chart58200_line5", "APPENDIX+bankruptRate"}},
    {"XX_line58240", {"T1+line30800"}},
    {"XX_line58280", {"T1+line31000"}},
    {"XX_line58300", {"T1+line31200"}},
    {"XX_line58305", {"T1+line31217"}},
    {"XX_line58360", {"ID+dec31_province_internal", "T1+line31400"}},
    {"@58400", {"S5AMJ+XX_chart58400_line5", "APPENDIX+bankruptRate"}},
    {"@58440", {"T1+line31600", "ID+rate", "XX(WS)MJ+line58440_line5", "APPENDIX+bankruptRate"}},
    {"@58480", {"S5AMJ+XX_chart58480_line7_2", "APPENDIX+bankruptRate"}},
    {"XX_line58520", {"T1+line31900"}},
    {"XX_line58560", {"XX(S11)MJ+@S11"}},
    {"@58600", {"S5AMJ+XX_chart2_amount58600", "ID+rate", "APPENDIX+bankruptRate"}},
    {"@S2", {"ID+married", "ID+common_law", "APPENDIX+line57730", "XX(S2)MJ+@S2line", "APPENDIX+bankruptRate"}},
    {"XX_line58689", {"T1+line33099"}},
    {"XX_line58689_1", {"T1+line23600"}},
    {"XX_lineME", {"XX_line58689", "XX_line58689_1"}},
    {"@58729", {"S5AMJ+XX_chart58729_line3"}},
    {"XX_line58769", {"XX_lineME", "@58729"}},
    {"XX_line58769_1", {"XX_line58769"}},
    {"XX_donation1", {"S9+line16"}},
    {"XX_subtotal", {"XX_subtotal_noSpouse", "@S2", "XX_donation1"}},
    {"XX_lineA", {"XX_subtotal", "XX_rate1"}},
    {"XX_donation2", {"S9+line17"}},
    {"XX_lineB", {"XX_donation2", "XX_rate2"}},
    {"XX_lineC", {"XX_lineA"}},
    {"@total", {"XX_lineB", "XX_lineC"}},
};

// Table 1's lines of the four blocks ("" where the block has none).
struct Roles {
  const char* code;
  std::map<std::string, std::string> line;
};
const Roles kRoles[] = {
    {"NL", {{"58200", "line56150"}, {"58400", "line56220"}, {"58440", "line56290"}, {"58480", "line56360"},
            {"58600", "line57740"}, {"S2", "line56430"}, {"S2line", "line9"}, {"S11", "line13"},
            {"58729", "line57810"}, {"total", "line57890"}}},
    {"SK", {{"58200", "line56190"}, {"58400", "line56260"}, {"58440", "line56330"}, {"58480", "line56400"},
            {"58600", ""}, {"S2", "line56470"}, {"S2line", "line10"}, {"S11", "line5"},
            {"58729", "line57850"}, {"total", "line57930"}}},
    {"AB", {{"58200", "line56200"}, {"58400", "line56270"}, {"58440", "line56340"}, {"58480", "line56410"},
            {"58600", "line57790"}, {"S2", "line56480"}, {"S2line", "line9"}, {"S11", "line13"},
            {"58729", "line57860"}, {"total", "line57940"}}},
    {"BC", {{"58200", ""}, {"58400", ""}, {"58440", "line56350"}, {"58480", "line56420"},
            {"58600", "line57800"}, {"S2", "line56490"}, {"S2line", "line9"}, {"S11", "line10"},
            {"58729", "line57870"}, {"total", "line57950"}}},
};

std::string substitute(std::string text, const Roles& r) {
  for (std::size_t at; (at = text.find("XX")) != std::string::npos;) text.replace(at, 2, r.code);
  if (const std::size_t at = text.find('@'); at != std::string::npos) {
    const std::string role = text.substr(at + 1);
    text = text.substr(0, at) + r.line.at(role);
  }
  return text;
}

// The sets of tables 2 and 3 for one block, the two jurisdiction sources
// left out (they are checked first in every list).
std::map<std::string, Sources> expectedSources(const Roles& r) {
  const std::string code = r.code;
  auto named = [&](const char* suffix) { return code + "_line" + suffix; };
  std::map<std::string, Sources> out;
  for (const Declared& d : kPattern) {
    const std::string field = substitute(d.field, r);
    if (field.empty()) continue;  // a role the block lacks
    Sources s;
    for (const std::string& src : d.sources) s.insert(substitute(src, r));
    out[field] = s;
  }
  // The subtotal lists.
  std::vector<std::string> dependent = {named("58040"), named("58080"), named("58120"), named("58160")};
  auto addRole = [&](std::vector<std::string>& list, const char* role) {
    if (!r.line.at(role).empty()) list.push_back(r.line.at(role));
  };
  addRole(dependent, "58200");
  const std::string residence = "ID+dec31_province_internal", bankrupt = "APPENDIX+bankruptRate";
  if (code == "SK") {
    dependent.push_back(named("58210"));
    dependent.push_back(named("58220"));
    out[named("58210")] = {residence, "ID+deceased_year", "ID+deceased_month", "ID+deceased_day", "line58209",
                           "ID+rate", bankrupt};
    out[named("58220")] = {residence, "T1WS+line30100_line1", "ID+rate", bankrupt};
    out["line57850"] = {"T1+line33199"};
  }
  if (code == "BC") {
    dependent.push_back(named("58175"));
    out[named("58175")] = {"S5AMJ+BC_chart2_amount58175"};
  }
  for (const char* line : {"58240", "58280", "58300", "58305"}) dependent.push_back(named(line));
  const std::string adoption[] = {residence, "ID+married", "ID+common_law", "S5AMJ+" + code + "_chart2_amount58330_1",
                                  "S5AMJ+" + code + "_chart2_amount58330"};
  if (code == "NL") {
    for (const auto& [line, t1] : {std::pair{"58315", "line31220"}, {"58316", "line31240"}, {"58320", "line21400"}}) {
      dependent.push_back(named(line));
      out[named(line)] = {std::string("T1+") + t1};
    }
  }
  if (code == "NL" || code == "AB") {
    dependent.push_back(named("58330"));
    out[named("58330")] = Sources(std::begin(adoption), std::end(adoption));
  }
  if (code == "SK") dependent.push_back(named("58357"));
  if (code == "BC") {
    dependent.push_back(named("58315"));
    dependent.push_back(named("58316"));
    dependent.push_back(named("58330"));
    out[named("58315")] = {"T1+line31220"};
    out[named("58316")] = {residence, "T1+line31240"};
    out[named("58330")] = {residence, "T1+line31300"};
  }
  dependent.push_back(named("58360"));
  addRole(dependent, "58400");
  std::vector<std::string> noSpouse = dependent;
  addRole(noSpouse, "58440");
  addRole(noSpouse, "58480");
  noSpouse.push_back(named("58520"));
  noSpouse.push_back(named("58560"));
  addRole(noSpouse, "58600");
  noSpouse.push_back(named("58769_1"));
  noSpouse.push_back("RC269+line51200");
  const std::string dependentLine = r.line.at("58480") + "_dependent";
  out[dependentLine] = Sources(dependent.begin(), dependent.end());
  out[code + "_subtotal_noSpouse"] = Sources(noSpouse.begin(), noSpouse.end());

  // Alberta: no cap, so the residence factor is no source of the cap's lines.
  if (code == "AB") {
    out[named("58120_3")].erase("ID+rate");
    out[named("58160")].erase("ID+rate");
  }
  // Alberta and British Columbia: the dependant's net income from S5A.
  if (code == "AB" || code == "BC")
    out[named("58160_2")] = {"S5A+chart2_claim30400", "S5A+chart2_amount30400", "S5A+chart2_net_income_2"};
  if (code == "BC") {
    // The bankruptcy factor only on the spouse and dependant amounts, as on
    // BC428 (the spouse amount keeps it, so a return's BC credits do not
    // change with the way it is filed).
    for (const std::string& line : {named("58040"), r.line.at("58440"), r.line.at("58480"), r.line.at("58600"),
                                    r.line.at("S2")})
      out[line].erase(bankrupt);
    out["line57870"].insert(residence);
    out["BC_line35"] = {"BC_lineB", "BC_lineC"};
    out["BC_line58980"] = {"BC_line58980_1"};
    out["line57950"] = {"BC_line35", "BC_line58980"};
  }
  return out;
}

TEST_F(T2203Blocks, EveryLineDeclaresTheSourcesOfItsTables) {
  for (const Roles& r : kRoles) {
    SCOPED_TRACE(r.code);
    const std::string code = r.code;
    const std::map<std::string, Sources> expected = expectedSources(r);
    const std::vector<std::string> lines = blockLines(code);
    EXPECT_EQ(Sources(lines.begin(), lines.end()).size(), expected.size());
    for (const auto& [field, sources] : expected) {
      SCOPED_TRACE(field);
      const std::vector<std::string> declared = sourcesOf(field);
      ASSERT_GE(declared.size(), 2u);
      EXPECT_EQ(declared[0], lineFromProvMJ(code));
      EXPECT_EQ(declared[1], "column2_" + code);
      EXPECT_EQ(Sources(declared.begin() + 2, declared.end()), sources);
      EXPECT_EQ(declared.size(), sources.size() + 2) << "a source declared twice";
    }
  }
}

}  // namespace
}  // namespace ledger::testing
