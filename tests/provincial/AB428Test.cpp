// The Alberta forms: the AB428 chart and credits, its tax after credits, the
// worksheet, schedules 2 and 11. Figures worked out by hand from the forms'
// 2019 amounts and rates: brackets 10 % to 131,220, 12 % (base 13,122) to
// 157,464, 13 % (base 16,271) to 209,952, 14 % (base 23,095) to 314,928,
// 15 % (base 37,791) above; basic, spouse and dependant amounts 19,369;
// credit rate 10 %; donations 10 % and 21 %.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/model/Engine.h"
#include "tests/provincial/ProvincialFixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

class AB428 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("AB", {"ID", "AB428", "AB428WS", "AB(S2)", "AB(S11)"}); }
  double ab(const std::string& line, int ret = 0) { return value("AB428", line, ret); }
  double ws(const std::string& line) { return value("AB428WS", line); }
  double s2(const std::string& line, int ret = 0) { return value("AB(S2)", line, ret); }
  double s11(const std::string& line) { return value("AB(S11)", line); }
};

// Money is kept to the cent, halves rounded away from zero.

// ------------------------------------------------------------------ chart

TEST_F(AB428, TaxOnTaxableIncomeByBracket) {
  const struct {
    const char* taxable;
    int column;
    double line46;
  } cases[] = {
      {"0", 1, 0},
      {"-100", 1, 0},
      {"50000", 1, 5000},
      {"131220", 1, 13122},         // the threshold stays in column 1
      {"131220.01", 2, 13122},      // 13122 + 0.0012, no cent
      {"157464", 2, 16271.28},      // 13122 + 26244 × 12 %
      {"157464.01", 3, 16271},
      {"209952", 3, 23094.44},      // 16271 + 52488 × 13 %
      {"314928", 4, 37791.64},      // 23095 + 104976 × 14 %
      {"400000", 5, 50551.8},       // 37791 + 85072 × 15 %
  };
  for (const auto& c : cases) {
    if (c.taxable[0] == '-') noReopenCheck("a negative taxable income, which no return holds, to show the chart takes it");
    set("T1", "line26000", c.taxable);
    EXPECT_NEAR(ab("line46"), c.line46, 1e-9) << c.taxable;
    for (int k = 1; k <= 5; ++k) {
      const std::string col = "col" + std::to_string(k);
      EXPECT_DOUBLE_EQ(ab(col + "_line1"), k == c.column ? amountOf(c.taxable) : 0) << c.taxable << " " << k;
    }
  }
  // Columns without the income keep their constants.
  EXPECT_DOUBLE_EQ(ab("col2_line2"), 131220);
  EXPECT_DOUBLE_EQ(ab("col2_line6"), 13122);
  EXPECT_NEAR(ab("col2_line4"), 0.12, 1e-12);
}

// The column follows an edited threshold: the income is never in a column
// whose floor is above it, nor taxed below the floor it is above.
TEST_F(AB428, AnEditedThresholdChoosesTheColumnItsExcessUses) {
  EXPECT_TRUE(enter("AB428", "col2_line2", "100000"));
  set("T1", "line26000", "120000");
  EXPECT_DOUBLE_EQ(ab("col1_line1"), 0);
  EXPECT_DOUBLE_EQ(ab("col2_line3"), 20000);
  EXPECT_DOUBLE_EQ(ab("line46"), 15522);  // 13122 + 20000 × 12 %
  EXPECT_TRUE(enter("AB428", "col2_line2", "131220"));
  EXPECT_DOUBLE_EQ(ab("line46"), 12000);  // back in column 1
}

// ---------------------------------------------------------------- credits

TEST_F(AB428, BasicAmountAndItsFactors) {
  set("T1", "line26000", "1000");
  EXPECT_DOUBLE_EQ(ab("line58040"), 19369);
  EXPECT_DOUBLE_EQ(ab("line58800"), 19369);
  EXPECT_DOUBLE_EQ(ab("line61500"), 1936.9);
  partYearRate("0.5");
  EXPECT_DOUBLE_EQ(ab("line58040"), 9684.5);
  // No spouse amount claimed: its chart's working lines stay empty; with
  // the claim, the base amount for the part of the year.
  EXPECT_DOUBLE_EQ(ab("line58120_1"), 0);
  EXPECT_DOUBLE_EQ(ab("line58120_3"), 0);
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_DOUBLE_EQ(ab("line58120_1"), 9684.5);
  EXPECT_TRUE(enter("T1", "claim30300", ""));
  partYearRate("1");
  set("APPENDIX", "bankruptRate", "0.5");
  EXPECT_DOUBLE_EQ(ab("line58040"), 9684.5);
}

TEST_F(AB428, SpouseAmount) {
  const struct {
    const char* income;
    bool claimed;
    double line58120_3, line58120;
  } cases[] = {
      {"5000", true, 14369, 14369},
      {"0", true, 19369, 19369},
      {"20000", true, 0, 0},
      {"5000", false, 0, 0},  // not claimed: the chart stays empty
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("T1", "claim30300", c.claimed ? "X" : ""));
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.income));
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.income));
    EXPECT_DOUBLE_EQ(ab("line58120_3"), c.line58120_3) << c.income;
    EXPECT_DOUBLE_EQ(ab("line58120"), c.line58120) << c.income;
  }
  // A part-year resident's spouse's income is the one of the appendix.
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  partYearRate("0.5");
  EXPECT_TRUE(enter("APPENDIX", "line52630", "2000"));
  EXPECT_DOUBLE_EQ(ab("line58120_2"), 2000);
  EXPECT_DOUBLE_EQ(ab("line58120"), 7684.5);  // 9684.5 − 2000
}

// The dependant's income comes from the S5A copies of a marked claim; the
// mark alone brings the amount in.
TEST_F(AB428, EligibleDependantFromTheMarkedS5AClaim) {
  set("S5A", "line30400_line1", "12069");
  set("S5A", "chart2_net_income_2", "4000");
  EXPECT_DOUBLE_EQ(ab("line58160"), 0);  // no claim marked
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X"));
  EXPECT_DOUBLE_EQ(ab("line58160_1"), 19369);
  EXPECT_DOUBLE_EQ(ab("line58160_2"), 4000);
  EXPECT_DOUBLE_EQ(ab("line58160"), 15369);
  // The largest income of the copies counts.
  copies("S5A", 2);
  set("S5A", "chart2_net_income_2", "6000", 1);
  EXPECT_DOUBLE_EQ(ab("line58160_2"), 6000);
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", ""));
  EXPECT_DOUBLE_EQ(ab("line58160_2"), 0);
  EXPECT_DOUBLE_EQ(ab("line58160"), 0);
}

TEST_F(AB428, CreditLinesLimitsAndTheProvinceGate) {
  set("T1", "line31400", "2000");
  EXPECT_DOUBLE_EQ(ab("line58360"), 1491);
  set("T1", "line33099", "3000");
  set("T1", "line23600", "100000");
  EXPECT_DOUBLE_EQ(ab("line58689_1"), 2503);  // 3 % would be 3000
  EXPECT_DOUBLE_EQ(ab("line58689_2"), 497);
  set("S5A", "chart58200_line5", "1000");
  set("S5A", "chart58729_line3", "300");
  EXPECT_DOUBLE_EQ(ab("line58200"), 1000);
  EXPECT_DOUBLE_EQ(ab("line58729"), 300);
  // Calculated for another province of residence (income allocated to
  // Alberta), the dependants' lines give nothing; the others compute.
  province("BC");
  for (const char* line : {"line58200", "line58729", "line58360"}) calculateField(copyOf("AB428")->field(line));
  EXPECT_DOUBLE_EQ(ab("line58200"), 0);
  EXPECT_DOUBLE_EQ(ab("line58729"), 0);
  EXPECT_DOUBLE_EQ(ab("line58360"), 1491);
  province("AB");
  // Donations: 200 at 10 % and 1,000 at 21 %.
  set("S9", "line16", "200");
  set("S9", "line17", "1000");
  EXPECT_DOUBLE_EQ(ab("line58969"), 230);
}

TEST_F(AB428, DisabilityAmountWithTheSupplement) {
  set("T1WS", "line31600_line1", "8416");
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "0"));
  EXPECT_DOUBLE_EQ(ws("line58440_line5"), 11212);
  EXPECT_DOUBLE_EQ(ab("line58440"), 0);  // no federal disability amount
  set("T1", "line31600", "8416");
  EXPECT_DOUBLE_EQ(ab("line58440"), 26152);   // 14940 + 11212
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "4057"));     // 1,000 of care over 3,057
  EXPECT_DOUBLE_EQ(ab("line58440"), 25152);
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "14269"));
  EXPECT_DOUBLE_EQ(ab("line58440"), 14940);
}

// ------------------------------------------------------------- worksheet

TEST_F(AB428, WorksheetAgeAmount) {
  set("T1WS", "line30100_line1", "7494");
  const struct {
    const char* income;
    double line7;
  } cases[] = {{"40179", 5397}, {"50000", 3923.85}, {"76159", 0}, {"20000", 5397}};
  for (const auto& c : cases) {
    set("T1", "line23600_TOSI", c.income);
    EXPECT_DOUBLE_EQ(ws("line58080_line7"), c.line7) << c.income;
    EXPECT_DOUBLE_EQ(ab("line58080"), c.line7) << c.income;
  }
  set("T1", "line23600_TOSI", "50000");
  EXPECT_DOUBLE_EQ(ws("line58080_line4"), 9821);
  EXPECT_DOUBLE_EQ(ws("line58080_line6"), 1473.15);
  partYearRate("0.5");
  EXPECT_DOUBLE_EQ(ws("line58080_line1"), 2698.5);
  EXPECT_DOUBLE_EQ(ws("line58080_line3"), 20089.5);
}

TEST_F(AB428, WorksheetDividendCredit) {
  set("T1", "line12000", "1380");
  EXPECT_DOUBLE_EQ(ws("line61520_line0"), 138);
  EXPECT_DOUBLE_EQ(ab("line61520"), 138);
  set("T1", "line12000", "2530");
  set("T1", "line12010", "1150");
  set("T1WS", "line12010", "1150");
  EXPECT_DOUBLE_EQ(ws("line61520_line3"), 1380);
  EXPECT_DOUBLE_EQ(ws("line61520_line4"), 25.07);
  EXPECT_DOUBLE_EQ(ws("line61520_line6"), 163.07);
  EXPECT_DOUBLE_EQ(ab("line61520"), 163.07);
}

TEST_F(AB428, PoliticalContributionCredit) {
  const struct {
    const char* given;
    double line60;
  } cases[] = {{"0", 0}, {"200", 150}, {"1100", 600}, {"2300", 999.96}, {"2300.01", 1000}, {"5000", 1000}};
  set("T1", "line26000", "100000");
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("AB428", "line60030", c.given));
    EXPECT_DOUBLE_EQ(ab("line60"), c.line60) << c.given;
  }
  EXPECT_TRUE(enter("AB428", "line60030", "2300.01"));
  for (int k = 1; k <= 3; ++k)
    EXPECT_DOUBLE_EQ(ws("line60_chart1_col" + std::to_string(k) + "_line7"), 0);
}

// ------------------------------------------------------------ tax lines

TEST_F(AB428, TaxDownToLine61AndTheAlbertaCredit) {
  set("T1", "line26000", "50000");         // 5000 of tax
  set("T1206", "line31", "100");
  EXPECT_DOUBLE_EQ(ab("line48"), 5100);
  set("T1", "line40427", "200");           // 35 % carried over
  EXPECT_DOUBLE_EQ(ab("line61540"), 70);
  // 5100 − (1936.90 + 70)
  EXPECT_DOUBLE_EQ(ab("line54"), 3093.1);
  set("T691", "line111", "1000");
  set("T691", "line114", "400");
  EXPECT_DOUBLE_EQ(ab("line55"), 210);     // 35 % of 600
  EXPECT_DOUBLE_EQ(ab("line56"), 3303.1);
  set("T2036", "amountCountry0", "300");
  EXPECT_DOUBLE_EQ(ab("line58"), 3003.1);
  EXPECT_TRUE(enter("AB428", "line60030", "200"));
  EXPECT_DOUBLE_EQ(ab("line61"), 2853.1);
  // Credits larger than the tax leave none, never a negative tax.
  set("T1", "line26000", "10000");
  EXPECT_DOUBLE_EQ(ab("line54"), 0);
  EXPECT_DOUBLE_EQ(ab("line56"), 210);     // the additional tax alone
  EXPECT_DOUBLE_EQ(ab("line58"), 0);       // less the foreign tax credit
  EXPECT_DOUBLE_EQ(ab("line61"), 0);
  EXPECT_TRUE(enter("AB428", "line60070", "50000"));
  EXPECT_TRUE(enter("AB428", "line63", "20000"));
  EXPECT_DOUBLE_EQ(ab("line64"), 60000);
}

// ---------------------------------------------------------- schedule 11

TEST_F(AB428, TuitionClaimTransferAndCarryForward) {
  set("S11", "line32000", "6000");
  set("S11", "line32020", "8");
  set("T1", "line26000", "22369");  // 3,000 of room above the basic amount
  EXPECT_DOUBLE_EQ(s11("line59180"), 6024);
  EXPECT_DOUBLE_EQ(s11("line5"), 12024);
  EXPECT_DOUBLE_EQ(s11("line9"), 3000);
  EXPECT_DOUBLE_EQ(s11("line10"), 0);
  EXPECT_DOUBLE_EQ(s11("line12"), 3000);
  EXPECT_DOUBLE_EQ(s11("line13"), 3000);
  EXPECT_DOUBLE_EQ(ab("line58560"), 3000);
  EXPECT_DOUBLE_EQ(s11("line16"), 9024);
  EXPECT_DOUBLE_EQ(s11("line17"), 5000);
  EXPECT_DOUBLE_EQ(s11("line19"), 2000);
  EXPECT_FALSE(enter("AB(S11)", "line59200", "2500"));
  EXPECT_EQ(lastAlert(), "Line 59200 can't be greater than line 19.");
  EXPECT_TRUE(enter("AB(S11)", "line59200", "2000"));
  EXPECT_DOUBLE_EQ(s11("line21"), 7024);
  // Part-time months count as full-time for a marked student: 12 × 753.
  set("S11", "line32010", "4");
  EXPECT_TRUE(enter("S11", "line32005", "X"));
  EXPECT_DOUBLE_EQ(s11("line59160"), 0);
  EXPECT_DOUBLE_EQ(s11("line59180"), 9036);
}

TEST_F(AB428, EarlierYearsAmountsAreClaimedFirst) {
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "4000"));
  set("S11", "line32000", "6000");
  set("T1", "line26000", "22369");
  EXPECT_DOUBLE_EQ(s11("line10"), 3000);
  EXPECT_DOUBLE_EQ(s11("line12"), 0);
  EXPECT_DOUBLE_EQ(s11("line19"), 5000);
}

// A first rate edited to 0 never divides: the tax at the lowest rate is
// then taken as nothing.
TEST_F(AB428, ALowestRateOfZeroGivesNoIncomeMeasure) {
  set("T1", "line26000", "150000");
  EXPECT_DOUBLE_EQ(s11("line7"), 153756);  // (13122 + 18780 × 12 %) / 10 %
  EXPECT_TRUE(enter("AB428", "col1_line4", "0"));
  EXPECT_TRUE(std::isfinite(s11("line7")));
  EXPECT_DOUBLE_EQ(s11("line7"), 0);
}

// ----------------------------------------------------------- schedule 2

TEST_F(AB428, SpouseTransferEntriesOnASingleReturn) {
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_FALSE(enter("AB(S2)", "line59020", "5398"));
  EXPECT_EQ(lastAlert(), "Line 59020 can't be more than $5,397.");
  EXPECT_TRUE(enter("AB(S2)", "line59020", "5000"));
  // The pension amount follows the spouse's Schedule 2 line 35500, up to its maximum.
  EXPECT_TRUE(enter("S2", "line35500", "1492"));
  EXPECT_DOUBLE_EQ(s2("line59050"), 1491);
  EXPECT_FALSE(enter("AB(S2)", "line59050", "1000"));
  EXPECT_EQ(lastAlert(), kCalculatedFieldRefusal);
  EXPECT_FALSE(enter("AB(S2)", "line59070", "14941"));
  EXPECT_EQ(lastAlert(), "Line 59070 can't be more than $14,940.");
  // A spouse under 18 has no age amount: the entry of the year of birth
  // takes it off, and the minor's larger disability amount opens.
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "2002"));
  EXPECT_DOUBLE_EQ(s2("line59020"), 0);
  EXPECT_TRUE(enter("AB(S2)", "line59070", "26152"));
  EXPECT_FALSE(enter("AB(S2)", "line59070", "26153"));
  EXPECT_EQ(lastAlert(), "Line 59070 can't be more than $26,152.");
  // The spouse's taxable income less own credits is taken off the total.
  EXPECT_TRUE(enter("AB(S2)", "line6", "25000"));
  EXPECT_TRUE(enter("AB(S2)", "line7", "20000"));
  EXPECT_DOUBLE_EQ(s2("line59120"), 5000);
  // 0 + 1491 + 26152 − 5000
  EXPECT_DOUBLE_EQ(s2("line9"), 22643);
  EXPECT_DOUBLE_EQ(ab("line58640"), 22643);
  // Without a marital status no amount is entered.
  EXPECT_TRUE(enter("ID", "married", ""));
  EXPECT_FALSE(enter("AB(S2)", "line7", "100"));
  EXPECT_DOUBLE_EQ(ab("line58640"), 0);
}

}  // namespace
}  // namespace ledger::testing
