// The British Columbia forms: the BC428 chart and credits, its tax after
// credits (the tax reduction, the logging, political contribution and
// investment credits), the worksheet, schedules 2 and 11. Figures worked out
// by hand from the forms' 2019 amounts and rates: brackets 5.06 % to 40,707,
// 7.7 % (base 2,060) to 81,416, 10.5 % (base 5,195) to 93,476, 12.29 %
// (base 6,461) to 113,506, 14.7 % (base 8,923) to 153,900, 16.8 % (base
// 14,861) above; basic 10,682; spouse and dependant base 10,062 capped at
// 9,147; credit rate 5.06 %; donations 5.06 % and 16.8 %.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/BatchLimits.h"
#include "engine/model/Engine.h"
#include "tests/provincial/ProvincialFixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

class BC428 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("BC", {"ID", "BC428", "BC428WS", "BC(S2)", "BC(S11)"}); }
  double bc(const std::string& line, int ret = 0) { return value("BC428", line, ret); }
  double ws(const std::string& line) { return value("BC428WS", line); }
  double s11(const std::string& line) { return value("BC(S11)", line); }
};

// Money is kept to the cent, halves rounded away from zero.

// ------------------------------------------------------------------ chart

TEST_F(BC428, TaxOnTaxableIncomeByBracket) {
  const struct {
    const char* taxable;
    int column;
    double line49;
  } cases[] = {
      {"0", 1, 0},
      {"40707", 1, 2059.77},        // 40707 × 5.06 % = 2059.7742
      {"40707.01", 2, 2060},        // 2060 + 0.01 × 7.7 %, no cent
      {"81416", 2, 5194.59},        // 2060 + 40709 × 7.7 % = 5194.593
      {"93476", 3, 6461.3},         // 5195 + 12060 × 10.5 %
      {"113506", 4, 8922.69},       // 6461 + 20030 × 12.29 % = 8922.687
      {"153900", 5, 14860.92},      // 8923 + 40394 × 14.7 % = 14860.918
      {"200000", 6, 22605.8},       // 14861 + 46100 × 16.8 %
  };
  for (const auto& c : cases) {
    set("T1", "line26000", c.taxable);
    EXPECT_NEAR(bc("line49"), c.line49, 1e-9) << c.taxable;
    for (int k = 1; k <= 6; ++k) {
      const std::string col = "col" + std::to_string(k);
      EXPECT_DOUBLE_EQ(bc(col + "_line1"), k == c.column ? amountOf(c.taxable) : 0) << c.taxable << " " << k;
    }
  }
  EXPECT_NEAR(bc("col4_line4"), 0.1229, 1e-12);
  EXPECT_EQ(disp("col4_line4", "BC428"), "12.29%");
}

// ---------------------------------------------------------------- credits

// Only the spouse and dependant amounts take the bankruptcy factor.
TEST_F(BC428, BasicAmountProratedByResidenceOnly) {
  set("T1", "line26000", "1000");
  EXPECT_DOUBLE_EQ(bc("line58040"), 10682);
  EXPECT_DOUBLE_EQ(bc("line58840"), 540.51);  // 10682 × 5.06 % = 540.5092
  partYearRate("0.5");
  EXPECT_DOUBLE_EQ(bc("line58040"), 5341);
  partYearRate("1");
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_DOUBLE_EQ(bc("line58120_3"), 9147);  // 10062 limited to 9147
  set("APPENDIX", "bankruptRate", "0.5");
  EXPECT_DOUBLE_EQ(bc("line58040"), 10682);
  EXPECT_DOUBLE_EQ(bc("line58120"), 4573.5);
}

TEST_F(BC428, EligibleDependantIsCappedInTheAmountLine) {
  set("S5A", "line30400_line1", "12069");
  set("S5A", "chart2_net_income_2", "0");
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X"));
  EXPECT_DOUBLE_EQ(bc("line58160_3"), 10062);
  EXPECT_DOUBLE_EQ(bc("line58160"), 9147);
  set("S5A", "chart2_net_income_2", "4000");
  EXPECT_DOUBLE_EQ(bc("line58160"), 6062);
  // With a spouse amount claimed, no dependant amount.
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "5000"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "5000"));
  EXPECT_DOUBLE_EQ(bc("line58120"), 5062);
  EXPECT_DOUBLE_EQ(bc("line58160"), 0);
}

TEST_F(BC428, BritishColumbiasOwnCreditLines) {
  set("S5A", "chart58175_line5", "2000");
  EXPECT_DOUBLE_EQ(bc("line58175"), 2000);
  set("T1", "line31300", "5000");
  EXPECT_DOUBLE_EQ(bc("line58330"), 5000);
  set("T1", "line31400", "2000");
  EXPECT_DOUBLE_EQ(bc("line58360"), 1000);
  set("T1", "line23600", "100000");
  EXPECT_DOUBLE_EQ(bc("line58689_1"), 2221);
  // 10682 + 2000 + 5000 + 1000 at 5.06 %
  EXPECT_DOUBLE_EQ(bc("line58800"), 18682);
  EXPECT_DOUBLE_EQ(bc("line58840"), 945.31);  // 945.3092
  // Donations: 200 at 5.06 % and 1,000 at 16.8 %; farmers' food donations
  // at 25 %.
  set("S9", "line16", "200");
  set("S9", "line17", "1000");
  EXPECT_DOUBLE_EQ(bc("line58969"), 178.12);
  EXPECT_DOUBLE_EQ(bc("line38"), 1123.43);
  EXPECT_TRUE(enter("BC428", "line58980_1", "1000"));
  EXPECT_DOUBLE_EQ(bc("line58980"), 250);
  EXPECT_DOUBLE_EQ(bc("line61500"), 1373.43);
  province("AB");
  calculateField(copyOf("BC428")->field("line58175"));
  EXPECT_DOUBLE_EQ(bc("line58175"), 0);
}

TEST_F(BC428, DisabilityAmountWithTheSupplement) {
  set("T1", "line31600", "8416");
  set("T1WS", "line31600_line1", "8416");
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "0"));
  EXPECT_DOUBLE_EQ(ws("line58440_line5"), 4674);
  EXPECT_DOUBLE_EQ(bc("line58440"), 12686);
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "7388"));
  EXPECT_DOUBLE_EQ(ws("line58440_line5"), 0);
  EXPECT_DOUBLE_EQ(bc("line58440"), 8012);
}

// ------------------------------------------------------------ tax lines

struct ReductionCase {
  const char* income;
  double line61, line62, line64, line66, line67;
};

TEST_F(BC428, TaxReductionForLowIncomes) {
  const ReductionCase cases[] = {
      {"20000", 464, 20000, 0, 0, 464},
      {"25000", 464, 25000, 4332, 154.22, 309.78},  // 4332 × 3.56 % = 154.2192
      // 13033.99 × 3.56 % = 464.010044, just above 464
      {"33701.99", 464, 33701.99, 13033.99, 464.01, 0},
      {"33702", 0, 0, 0, 0, 0},
  };
  for (const ReductionCase& c : cases) {
    set("T1", "line23600_TOSI", c.income);
    EXPECT_DOUBLE_EQ(bc("line61"), c.line61) << c.income;
    EXPECT_DOUBLE_EQ(bc("line62"), c.line62) << c.income;
    EXPECT_DOUBLE_EQ(bc("line64"), c.line64) << c.income;
    EXPECT_DOUBLE_EQ(bc("line66"), c.line66) << c.income;
    EXPECT_DOUBLE_EQ(bc("line67"), c.line67) << c.income;
  }
}

TEST_F(BC428, TaxDownToLine80) {
  set("T1", "line26000", "50000");  // 2060 + 9293 × 7.7 % = 2775.561
  EXPECT_DOUBLE_EQ(bc("line49"), 2775.56);
  set("T1206", "line31", "100");
  EXPECT_DOUBLE_EQ(bc("line51"), 2875.56);
  // 2875.56 − 540.51
  EXPECT_DOUBLE_EQ(bc("line56"), 2335.05);
  set("T691", "line120", "1000");
  EXPECT_DOUBLE_EQ(bc("line57"), 337);
  set("T2036", "amountCountry0", "300");
  EXPECT_DOUBLE_EQ(bc("line60"), 2372.05);
  set("T1", "line23600_TOSI", "50000");
  EXPECT_DOUBLE_EQ(bc("line68"), 2372.05);  // no reduction at this income
  // The logging tax credit: the smaller of a third of 900 and half of 400.
  EXPECT_TRUE(enter("APPENDIX", "BCLoggingIncome", "9000"));  // the tax is held within the income
  EXPECT_TRUE(enter("APPENDIX", "BCLoggingTax", "900"));
  set("T1", "federal_logging_tax_credit", "400");
  EXPECT_DOUBLE_EQ(bc("line69"), 200);
  EXPECT_DOUBLE_EQ(bc("line71"), 2172.05);
  EXPECT_TRUE(enter("BC428", "line60400", "550"));
  EXPECT_DOUBLE_EQ(bc("line73"), 300);
  EXPECT_TRUE(enter("BC428", "line60450", "1500"));
  EXPECT_TRUE(enter("BC428", "line60470", "1000"));
  EXPECT_DOUBLE_EQ(bc("line77"), 2000);
  EXPECT_DOUBLE_EQ(bc("line78"), 0);       // 1872.05 − 2000, never negative
  EXPECT_TRUE(enter("BC428", "line60450", "0"));
  set("T1231", "line9", "500");
  EXPECT_DOUBLE_EQ(bc("line80"), 372.05);  // 1872.05 − 1000 − 500
}

TEST_F(BC428, PoliticalContributionCredit) {
  const struct {
    const char* given;
    double line73;
  } cases[] = {{"0", 0}, {"100", 75}, {"550", 300}, {"1150", 499.98}, {"1150.01", 500}};
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("BC428", "line60400", c.given));
    EXPECT_DOUBLE_EQ(bc("line73"), c.line73) << c.given;
  }
}

// ------------------------------------------------------------- worksheet

TEST_F(BC428, WorksheetAgeAmountAndDividends) {
  set("T1WS", "line30100_line1", "7494");
  const struct {
    const char* income;
    double line7;
  } cases[] = {{"35660", 4791}, {"50000", 2640}, {"67600", 0}};
  for (const auto& c : cases) {
    set("T1", "line23600_TOSI", c.income);
    EXPECT_DOUBLE_EQ(bc("line58080"), c.line7) << c.income;
  }
  set("T1", "line12000", "1380");
  EXPECT_DOUBLE_EQ(ws("line61520_line0"), 165.6);
  EXPECT_DOUBLE_EQ(ws("line61520_line6"), 0);
  set("T1", "line12000", "2530");
  set("T1", "line12010", "1150");
  set("T1WS", "line12010", "1150");
  EXPECT_DOUBLE_EQ(ws("line61520_line4"), 22.54);
  EXPECT_DOUBLE_EQ(ws("line61520_line6"), 188.14);
  EXPECT_DOUBLE_EQ(bc("line61520"), 188.14);
}

TEST_F(BC428, WorksheetTaxBeforeTheOverseasEmploymentCredit) {
  set("T1", "line26000", "10000");  // 506 of tax, 540.51 of credits
  EXPECT_DOUBLE_EQ(ws("BC_tax_before_overseas_employment_credit"), 0);
  set("T1", "line26000", "30000");  // 1518 − 540.51
  EXPECT_DOUBLE_EQ(ws("BC_tax_before_overseas_employment_credit"), 977.49);
  set("T1", "line43", "4500");
  set("T1", "line35000", "1800");
  set("T1", "line40425", "200");
  EXPECT_DOUBLE_EQ(ws("federal_tax_before_overseas_employment_credit"), 2500);
}

// ---------------------------------------------------------- schedule 11

TEST_F(BC428, TuitionFeesClaimedAndTheTransferLimit) {
  set("S11", "line32000", "7000");
  set("T1", "line26000", "40000");  // room: 40000 − 10682
  EXPECT_DOUBLE_EQ(s11("line9"), 7000);
  EXPECT_DOUBLE_EQ(bc("line58560"), 7000);
  EXPECT_DOUBLE_EQ(s11("line14"), 5000);
  EXPECT_DOUBLE_EQ(s11("line16"), 0);
  // 3,000 of room: 4,000 of this year's fees left, of which 2,000 within
  // the 5,000 transferable.
  set("T1", "line26000", "13682");
  EXPECT_DOUBLE_EQ(s11("line6"), 3000);
  EXPECT_DOUBLE_EQ(s11("line9"), 3000);
  EXPECT_DOUBLE_EQ(s11("line16"), 2000);
  EXPECT_FALSE(enter("BC(S11)", "line59200", "2500"));
  EXPECT_EQ(lastAlert(), "Line 59200 can't be greater than line 16.");
  EXPECT_TRUE(enter("BC(S11)", "line59200", "2000"));
  EXPECT_DOUBLE_EQ(s11("line18"), 2000);  // 7000 − 3000 − 2000
  // More room lowers the limit, and the transfer with it.
  set("T1", "line26000", "14682");
  EXPECT_DOUBLE_EQ(s11("line16"), 1000);
  EXPECT_DOUBLE_EQ(s11("line59200"), 1000);
  // Earlier years' amounts come first.
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "500"));
  EXPECT_DOUBLE_EQ(s11("line7"), 500);
  EXPECT_DOUBLE_EQ(s11("line9"), 3500);
  EXPECT_EQ(printNum("BC(S11)"), 0);
}

// While a file is loaded an entered transfer waits for its limit; the
// carry-forward is never below 0 meanwhile, and the limit holds once the
// file is in.
TEST_F(BC428, TuitionCarryForwardNeverBelowZeroWhileAFileIsLoaded) {
  set("S11", "line32000", "7000");
  set("T1", "line26000", "13682");  // 3,000 of room: line 16 is 2,000
  EXPECT_TRUE(enter("BC(S11)", "line59200", "2000"));
  {
    BatchMode batch;
    set("T1", "line26000", "40000");  // all 7,000 claimed: nothing left
  }
  EXPECT_DOUBLE_EQ(s11("line13"), 0);
  EXPECT_DOUBLE_EQ(s11("line16"), 0);
  EXPECT_DOUBLE_EQ(s11("line59200"), 2000);
  EXPECT_DOUBLE_EQ(s11("line18"), 0);  // 0 − 2000 would be −2,000
  applyLimitsAfterBatch();
  EXPECT_DOUBLE_EQ(s11("line59200"), 0);
  EXPECT_DOUBLE_EQ(s11("line18"), 0);
}

// ----------------------------------------------------------- schedule 2

TEST_F(BC428, SpouseTransferEntriesOnASingleReturn) {
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_FALSE(enter("BC(S2)", "line59020", "4792"));
  EXPECT_EQ(lastAlert(), "Line 59020 can't be more than $4,791.");
  EXPECT_TRUE(enter("BC(S2)", "line59020", "4791"));
  // The pension amount is the spouse's Schedule 2 line 35500, never entered.
  EXPECT_TRUE(enter("S2", "line35500", "2000", 0));
  EXPECT_FALSE(enter("BC(S2)", "line59050", "4000"));
  EXPECT_EQ(lastAlert(), kCalculatedFieldRefusal);
  EXPECT_FALSE(enter("BC(S2)", "line59070", "8013"));
  EXPECT_EQ(lastAlert(), "Line 59070 can't be more than $8,012.");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "2002"));
  EXPECT_FALSE(enter("BC(S2)", "line59070", "12687"));
  EXPECT_EQ(lastAlert(), "Line 59070 can't be more than $12,686.");
}

}  // namespace
}  // namespace ledger::testing
