// The credit blocks of T2203: for all twelve the guard, the sources each
// line declares and the closing chain at each block's rates; the lines of
// Newfoundland and Labrador, Saskatchewan, Alberta and British Columbia,
// worked out by hand from their 2019 amounts and rates
// (NL 9,414, spouse base 8,462 capped at 7,692, 8.7 % and 18.3 %; SK 16,065,
// base 17,672 capped at 16,065, 10.5 % and 14.5 %; AB 19,369 with no cap,
// 10 % and 21 %; BC 10,682, base 10,062 capped at 9,147, 5.06 % and 16.8 %).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Helpers.h"
#include "forms/provincial/mj/MultiJurisdiction.h"
#include "tests/provincial/T2203BlocksFixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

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
  } kBlocks[] = {{"NL", 42, "line57890", 9414}, {"PE", 40, "line57900", 9160},  {"NS", 34, "line57910", 8481},
                 {"NB", 38, "line56940", 10264}, {"ON", 38, "line57920", 10582}, {"MB", 43, "line56930", 9626},
                 {"SK", 39, "line57930", 16065}, {"AB", 39, "line57940", 19369}, {"BC", 42, "line57950", 10682},
                 {"YT", 36, "line56950", 12069}, {"NT", 38, "line57980", 14811}, {"NU", 40, "line57990", 16000}};
  set("NS(WS)MJ", "line58040_line9", "8481");  // Nova Scotia's basic amount is its worksheet's
  // The entered lines keep their entries whatever the guard does.
  ASSERT_TRUE(enter("T2203", "PE_line58500", "500"));
  ASSERT_TRUE(enter("T2203", "MB_line58325", "300"));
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
  EXPECT_DOUBLE_EQ(t("PE_line58500"), 500);
  EXPECT_DOUBLE_EQ(t("MB_line58325"), 300);
  EXPECT_DOUBLE_EQ(t("PE_subtotal_noSpouse"), 0);
  EXPECT_DOUBLE_EQ(t("line56890_dependent"), 0);
}

TEST_F(T2203Blocks, AFreshFormShowsEveryBlockLineAsZero) {
  for (const char* code : {"NL", "PE", "NS", "NB", "ON", "MB", "SK", "AB", "BC", "YT", "NT", "NU"})
    for (const std::string& line : blockLines(code)) EXPECT_EQ(disp(line, "T2203"), "") << line;
  EXPECT_DOUBLE_EQ(t("NL_line58040"), 0);
  EXPECT_DOUBLE_EQ(t("BC_line58120_1"), 0);
}

TEST_F(T2203Blocks, AChangeOfLine30800ReachesEveryOpenBlockTotal) {
  const struct {
    const char* code;
    const char* total;
    double rate1;
  } kBlocks[] = {{"NL", "line57890", 0.087}, {"PE", "line57900", 0.098}, {"NS", "line57910", 0.0879},
                 {"NB", "line56940", 0.0968}, {"ON", "line57920", 0.0505}, {"MB", "line56930", 0.108},
                 {"SK", "line57930", 0.105}, {"AB", "line57940", 0.10},   {"BC", "line57950", 0.0506},
                 {"YT", "line56950", 0.064}, {"NT", "line57980", 0.059},  {"NU", "line57990", 0.04}};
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
  } kBlocks[] = {{"NL", 9414, 1740, 183, "line57890"},    // 20,000 × 8.7 %, 1,000 × 18.3 %
                 {"PE", 9160, 1960, 167, "line57900"},    // × 9.8 %, × 16.7 %
                 {"NS", 0, 1758, 210, "line57910"},       // × 8.79 %, × 21 % (no worksheet amount)
                 {"NB", 10264, 1936, 179.5, "line56940"}, // × 9.68 %, × 17.95 %
                 {"ON", 10582, 1010, 111.6, "line57920"}, // × 5.05 %, × 11.16 %
                 {"MB", 9626, 2160, 174, "line56930"},    // × 10.8 %, × 17.4 %
                 {"SK", 16065, 2100, 145, "line57930"},   // × 10.5 %, × 14.5 %
                 {"AB", 19369, 2000, 210, "line57940"},   // × 10 %, × 21 %
                 {"BC", 10682, 1012, 168, "line57950"},   // × 5.06 %, × 16.8 %
                 {"YT", 12069, 1280, 128, "line56950"},   // × 6.4 %, × 12.8 %
                 {"NT", 14811, 1180, 140.5, "line57980"}, // × 5.9 %, × 14.05 %
                 {"NU", 16000, 800, 115, "line57990"}};   // × 4 %, × 11.5 %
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
  // No claim mark: "0", and the working lines stay empty as the line does.
  EXPECT_TRUE(enter("T1", "claim30300", ""));
  EXPECT_DOUBLE_EQ(t("NL_line58120_1"), 0);
  EXPECT_DOUBLE_EQ(t("NL_line58120_3"), 0);
  EXPECT_EQ(stored("NL_line58120"), "0");
  // No spouse's income shown on ID: no claim either.
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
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
  EXPECT_TRUE(enter("APPENDIX", "currYearSeparation", "X"));
  EXPECT_DOUBLE_EQ(t("NL_line58160"), 7462);
  spouse("1000");
  EXPECT_DOUBLE_EQ(t("NL_line58120"), 7462);
  EXPECT_DOUBLE_EQ(t("NL_line58160"), 0);
}

TEST_F(T2203Blocks, NewfoundlandAndLabradorPartYearAmounts) {
  partYearRate("0.5");
  EXPECT_TRUE(enter("APPENDIX", "line52630", "0"));
  spouse("0");
  open("NL");
  EXPECT_DOUBLE_EQ(t("NL_line58040"), 4707);    // 9,414 × 0.5
  EXPECT_DOUBLE_EQ(t("NL_line58120_1"), 4231);  // 8,462 × 0.5
  EXPECT_DOUBLE_EQ(t("NL_line58120_3"), 3846);  // the maximum 7,692 × 0.5
  // A part-year resident's spouse's income is the one of the period of residence.
  EXPECT_TRUE(enter("APPENDIX", "line52630", "1000"));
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
  noReopenCheck("both volunteer amounts claimed at once, which no entry makes");
  for (const auto& c : kCases) {
    // Line 31900 is the person's own entry. The other rows are lines of
    // other forms, stored as they would work them out, and the two
    // volunteer amounts, stored as the subtotal below counts both (an entry
    // of one clears the other).
    if (std::string(c.field) == "line31900")
      EXPECT_TRUE(enter(c.form, c.field, c.amount)) << c.field;
    else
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
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X"));
  EXPECT_DOUBLE_EQ(t("AB_line58160_1"), 19369);
  EXPECT_DOUBLE_EQ(t("AB_line58160_2"), 15000);
  EXPECT_DOUBLE_EQ(t("AB_line58160"), 4369);
}

// ------------------------------------------------------------ British Columbia

TEST_F(T2203Blocks, BritishColumbiaPartYearAndDependants) {
  partYearRate("0.5");
  EXPECT_TRUE(enter("APPENDIX", "line52630", "0"));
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
  EXPECT_TRUE(enter("T1", "claim30300", ""));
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
  EXPECT_TRUE(enter("T1", "claim30300", ""));
  dependant(0, "0");
  EXPECT_DOUBLE_EQ(t("BC_line58160"), 4573.5);
  set("APPENDIX", "bankruptRate", "");  // an empty factor reads as 1
  EXPECT_DOUBLE_EQ(t("BC_line58160"), 9147);
}

TEST_F(T2203Blocks, BritishColumbiaResidentLines) {
  province("BC");
  open("BC");
  // Both volunteer amounts at once, to see each line of the block: an entry
  // of one clears the other, so they are stored.
  noReopenCheck("both volunteer amounts claimed at once, which no entry makes");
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
    {"XX_line58120_1", {"ID+rate", "T1+claim30300", "ID+spouse_net_income"}},
    {"XX_line58120_2",
     {"ID+rate", "APPENDIX+line52630", "ID+spouse_net_income_TOSI", "T1+claim30300", "ID+spouse_net_income"}},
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

// Table 1's lines of the twelve blocks ("" where the block has none).
struct Roles {
  const char* code;
  std::map<std::string, std::string> line;
};
Roles roles(const char* code, const char* l58200, const char* l58400, const char* l58440, const char* l58480,
            const char* l58600, const char* s2, const char* s2line, const char* s11, const char* l58729,
            const char* total) {
  return {code, {{"58200", l58200}, {"58400", l58400}, {"58440", l58440}, {"58480", l58480}, {"58600", l58600},
                 {"S2", s2}, {"S2line", s2line}, {"S11", s11}, {"58729", l58729}, {"total", total}}};
}
const Roles kRoles[] = {
    roles("NL", "line56150", "line56220", "line56290", "line56360", "line57740", "line56430", "line9", "line13", "line57810", "line57890"),
    roles("PE", "line56160", "line56230", "line56300", "line56370", "line57750", "line56440", "line9", "line10", "line57820", "line57900"),
    roles("NS", "line56170", "line56240", "line56310", "line56380", "line57760", "line56450", "line9", "line13", "line57830", "line57910"),
    roles("NB", "line59310", "line59320", "line59330", "line59340", "line59350", "line59360", "line9", "line12", "line59370", "line56940"),
    roles("ON", "", "", "line56320", "line56390", "", "line56460", "line8", "line5", "line57840", "line57920"),
    roles("MB", "line56860", "line56870", "line56880", "line56890", "line56900", "line56910", "line9", "line13", "line56920", "line56930"),
    roles("SK", "line56190", "line56260", "line56330", "line56400", "", "line56470", "line10", "line5", "line57850", "line57930"),
    roles("AB", "line56200", "line56270", "line56340", "line56410", "line57790", "line56480", "line9", "line13", "line57860", "line57940"),
    roles("BC", "", "", "line56350", "line56420", "line57800", "line56490", "line9", "line10", "line57870", "line57950"),
    roles("YT", "", "", "line59430", "line59440", "line59450", "line59460", "line10", "line10", "line59470", "line56950"),
    roles("NT", "line56760", "line56780", "line56800", "line56820", "line57960", "line56840", "line9", "line13", "line58000", "line57980"),
    roles("NU", "line56770", "line56790", "line56810", "line56830", "line57970", "line56850", "line10", "line17", "line58010", "line57990"),
};

std::string substitute(std::string text, const Roles& r) {
  for (std::size_t at; (at = text.find("XX")) != std::string::npos;) text.replace(at, 2, r.code);
  if (const std::size_t at = text.find('@'); at != std::string::npos) {
    const std::string role = text.substr(at + 1);
    text = text.substr(0, at) + r.line.at(role);
  }
  return text;
}

// Table 3: a line a block has beyond the pattern, the amount it follows in
// the declarations and the subtotals ("_58305", or a role "58200"), and
// whether the subtotals add it.
struct Extra {
  const char* after;
  const char* line;
  Sources sources;
  bool adds = true;
};
const std::string kResidence = "ID+dec31_province_internal", kBankrupt = "APPENDIX+bankruptRate", kRateSrc = "ID+rate";
Sources adoption(const std::string& code) {
  return {kResidence, "ID+married", "ID+common_law", "S5AMJ+" + code + "_chart2_amount58330_1",
          "S5AMJ+" + code + "_chart2_amount58330"};
}
Sources nunavutChildren() {
  Sources s;
  for (int k = 1; k <= 10; ++k) {
    s.insert("NU428MJ+child" + std::to_string(k) + "_name");
    s.insert("NU428MJ+child" + std::to_string(k) + "_year");
  }
  return s;
}
const std::map<std::string, std::vector<Extra>> kExtras = {
    {"NL",
     {{"_58305", "NL_line58315", {"T1+line31220"}},
      {"_58305", "NL_line58316", {"T1+line31240"}},
      {"_58305", "NL_line58320", {"T1+line21400"}},
      {"_58305", "NL_line58330", adoption("NL")}}},
    {"PE",
     {{"58200", "PE_line58229", {"PE428MJ+total_children_months"}, false},
      {"58200", "PE_line58230", {kResidence, "PE_line58229"}},
      {"58480", "PE_line58500", {}}}},  // an entry, no calculation
    {"NS",
     {{"58200", "NS_line58229", {"NS428MJ+total_month"}, false},
      {"58200", "NS_line58230", {kResidence, "NS_line58229"}}}},
    {"ON",
     {{"_58160", "ON_line58185",
       {kResidence, "S5AMJ+chart58185_line5", kBankrupt, "ON_line58120", "ID+married", "ID+common_law",
        "S5+line51090", kRateSrc, "APPENDIX+line52630", "ID+spouse_net_income_TOSI",
        "S5AMJ+ontario_spouse_copy"}},
      {"_58305", "ON_line58330", adoption("ON")},
      {"total", "line57880", {"ON(WS)MJ+lineME_line1"}, false}}},
    {"MB",
     {{"_58305", "MB_line58315", {kResidence, "T1+line31220"}},
      {"_58305", "MB_line58316", {kResidence, "T1+line31240"}},
      {"_58305", "MB_line58325", {}},  // an entry, no calculation
      {"_58305", "MB_line58326", {kResidence, "S5AMJ+MB_chart2_amount58326"}},
      {"_58305", "MB_line58330", adoption("MB")},
      {"S2", "MB_line61470", {"MB428MJ+A_line12"}, false}}},
    {"SK",
     {{"58200", "SK_line58210",
       {kResidence, "ID+deceased_year", "ID+deceased_month", "ID+deceased_day", "line58209", kRateSrc, kBankrupt}},
      {"58200", "SK_line58220", {kResidence, "T1WS+line30100_line1", kRateSrc, kBankrupt}},
      {"_58305", "SK_line58357", {}}}},  // an entry, no calculation
    {"AB", {{"_58305", "AB_line58330", adoption("AB")}}},
    {"BC",
     {{"_58160", "BC_line58175", {"S5AMJ+BC_chart2_amount58175"}},
      {"_58305", "BC_line58315", {"T1+line31220"}},
      {"_58305", "BC_line58316", {kResidence, "T1+line31240"}},
      {"_58305", "BC_line58330", {kResidence, "T1+line31300"}}}},
    {"YT",
     {{"_58120", "YT_line58170", {"T1+line30425"}},
      {"_58160", "YT_line58189", {kResidence, "T1+line30500"}},
      {"_58160", "YT_line58180", {"T1+line30450"}},
      {"_58305", "YT_line58310", {kResidence, "T1+line31260"}},
      {"_58305", "YT_line58326", {kResidence, "S5AMJ+YT_chart2_amount58326"}},
      {"_58305", "YT_line58330", {kResidence, "T1+line31300"}}}},
    {"NU",
     {{"58200", "NU_line63710", nunavutChildren(), false},
      {"58200", "NU_line58230", {kResidence, "NU_line63710", kRateSrc, kBankrupt}}}},
};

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
  const auto extras = kExtras.count(code) ? kExtras.at(code) : std::vector<Extra>{};
  for (const Extra& e : extras)
    if (!e.sources.empty()) out[e.line] = e.sources;

  // The subtotal lists: the pattern's amounts, each extra after its anchor.
  auto list = [&](std::vector<std::string>& to, std::initializer_list<const char*> anchors) {
    for (const std::string anchor : anchors) {
      const std::string line = anchor[0] == '_' ? named(anchor.c_str() + 1) : r.line.at(anchor);
      if (!line.empty()) to.push_back(line);
      for (const Extra& e : extras)
        if (e.adds && anchor == e.after) to.push_back(e.line);
    }
  };
  std::vector<std::string> dependent;
  list(dependent, {"_58040", "_58080", "_58120", "_58160", "58200", "_58240", "_58280", "_58300", "_58305", "_58360",
                   "58400"});
  std::vector<std::string> noSpouse = dependent;
  list(noSpouse, {"58440", "58480", "_58520", "_58560", "58600", "_58769_1"});
  noSpouse.push_back("RC269+line51200");
  out[r.line.at("58480") + "_dependent"] = Sources(dependent.begin(), dependent.end());
  out[code + "_subtotal_noSpouse"] = Sources(noSpouse.begin(), noSpouse.end());

  // No cap: the residence factor is no source of the cap's lines.
  if (code == "AB" || code == "NT" || code == "NU") {
    out[named("58120_3")].erase(kRateSrc);
    out[named("58160")].erase(kRateSrc);
  }
  // Alberta and British Columbia: the dependant's net income from S5A.
  if (code == "AB" || code == "BC")
    out[named("58160_2")] = {"S5A+chart2_claim30400", "S5A+chart2_amount30400", "S5A+chart2_net_income_2"};
  if (code == "PE") out[named("58160_3")].insert(kRateSrc);
  // Amounts worked out elsewhere, with no working lines.
  if (code == "NS" || code == "YT")
    for (const char* l : {"58120_1", "58120_2", "58120_3", "58160_1", "58160_2", "58160_3"}) out.erase(named(l));
  if (code == "NS") {
    out[named("58040")] = {"NS(WS)MJ+line58040_line9"};
    out[named("58080")] = {"NS(WS)MJ+line58080_line15"};
    out[named("58120")] = {"NS(WS)MJ+line58120_line13"};
    out[named("58160")] = {"NS(WS)MJ+line58160_line13"};
  }
  if (code == "YT") {
    out[named("58080")] = {"T1+line30100"};
    out[named("58120")] = {"T1+line30300"};
    out[named("58160")] = {"T1+line30400"};
    out["line59430"] = {"T1+line31600"};
    out["line59470"] = {kResidence, "T1+line33199"};
  }
  if (code == "SK" || code == "NU") out[r.line.at("58729")] = {"T1+line33199"};
  if (code == "ON") out[named("58689")].insert({"MEDICAL+ONcost", "MEDICAL+ONvan", "MEDICAL+ONmoving"});
  if (code == "MB") out["MB_subtotal"] = {"MB_subtotal_noSpouse", "line56910", "MB_line61470", "MB_donation1"};
  if (code == "BC") {
    // The bankruptcy factor only on the spouse and dependant amounts, as on
    // BC428 (the spouse amount keeps it, so a return's BC credits do not
    // change with the way it is filed).
    for (const std::string& line : {named("58040"), r.line.at("58440"), r.line.at("58480"), r.line.at("58600"),
                                    r.line.at("S2")})
      out[line].erase(kBankrupt);
    out["line57870"].insert(kResidence);
    out["BC_line35"] = {"BC_lineB", "BC_lineC"};
    out["BC_line58980"] = {"BC_line58980_1"};
    out["line57950"] = {"BC_line35", "BC_line58980"};
  }
  return out;
}

// Each block field is worded by its role in the block: the block's total
// and the lines of the return's credits by their number and the credit,
// the block's own lines by what they work out (a working field on page 0
// too).
TEST_F(T2203Blocks, EachBlockFieldIsWordedByItsRole) {
  const struct {
    const char* field;
    const char* label;
  } cases[] = {
      {"line57890", "57890 Total Newfoundland and Labrador non-refundable tax credits (line D of Form NL428MJ)"},
      {"line56150", "56150 Amount for infirm dependants age 18 or older (58200)"},
      {"line56290", "56290 Disability amount for self (58440)"},
      {"line57810", "57810 Medical expenses for other dependants (58729)"},
      {"NL_rate1", "Credit rate"},
      {"NL_rate2", "Credit rate on donations and gifts over $200"},
      {"NL_lineA", "Line A: credits times the credit rate"},
      {"NL_lineC", "Line C: line A"},
      {"NL_lineME", "Medical expenses less the threshold"},
      {"NL_subtotal", "Total of the credit amounts"},
      {"NL_donation1", "Donations and gifts: the first $200"},
      {"NL_subtotal_noSpouse", "Total of the credit amounts before the spouse's transfer"},
  };
  FormData* c = copyOf("T2203");
  ASSERT_NE(c, nullptr);
  for (const auto& k : cases) {
    const FieldData* f = c->field(k.field);
    ASSERT_NE(f, nullptr) << k.field;
    EXPECT_EQ(labelOf(*f).str(), k.label) << k.field;
  }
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
