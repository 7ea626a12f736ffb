// The British Columbia credit forms BC479 and BC(S12), and the mining
// exploration credit form T88, by case tables worked out by hand from the
// forms' 2019 amounts: the sales tax credit of 75 (and 75 for a spouse),
// less 2 % of the adjusted family income above 15,000 (18,000 with a
// spouse); the renovation credit at 10 % of at most 10,000; the venture
// capital credit at most 120,000; T88 at 20 % and 10 %.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "tests/provincial/ProvincialFixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

class BC479 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("BC", {"ID", "BC479", "BC(S12)", "T88"}); }
  double bc(const std::string& line) { return value("BC479", line); }
  double s12(const std::string& line) { return value("BC(S12)", line); }
  double t88(const std::string& line) { return value("T88", line); }
  void spouse(const char* netIncome) {
    EXPECT_TRUE(enter("ID", "married", "X"));
    EXPECT_TRUE(enter("ID", "spouse_net_income", netIncome));
    EXPECT_TRUE(enter("ID", "spouse_net_income", netIncome));
  }
};

// ---------------------------------------------------------- sales tax credit

TEST_F(BC479, SalesTaxCreditOfASinglePerson) {
  const struct {
    const char* income;
    double line8, line12, line13;
  } cases[] = {
      {"10000", 0, 0, 75},
      {"15000", 0, 0, 75},
      {"16000", 1000, 20, 55},
      {"18750", 3750, 75, 0},   // nothing left from 18,750
      {"30000", 15000, 300, 0},
  };
  EXPECT_DOUBLE_EQ(bc("line60330"), 75);
  for (const auto& c : cases) {
    set("T1", "line23600_TOSI", c.income);
    EXPECT_DOUBLE_EQ(bc("line6"), amountOf(c.income)) << c.income;
    EXPECT_DOUBLE_EQ(bc("line7"), 15000) << c.income;
    EXPECT_DOUBLE_EQ(bc("line8"), c.line8) << c.income;
    EXPECT_DOUBLE_EQ(bc("line12"), c.line12) << c.income;
    EXPECT_DOUBLE_EQ(bc("line13"), c.line13) << c.income;
    EXPECT_DOUBLE_EQ(bc("line28"), c.line13) << c.income;
  }
}

TEST_F(BC479, SalesTaxCreditOfACouple) {
  spouse("5000");
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  const struct {
    const char* income;
    double line6, line13;
  } cases[] = {
      {"10000", 15000, 150},
      {"20000", 25000, 10},   // 150 − 2 % of 7,000
      {"20500", 25500, 0},    // nothing left from 25,500
  };
  for (const auto& c : cases) {
    set("T1", "line23600_TOSI", c.income);
    EXPECT_DOUBLE_EQ(bc("line6"), c.line6) << c.income;
    EXPECT_DOUBLE_EQ(bc("line7"), 18000) << c.income;
    EXPECT_DOUBLE_EQ(bc("line11"), 150) << c.income;
    EXPECT_DOUBLE_EQ(bc("line13"), c.line13) << c.income;
  }
  // A spouse in prison: the spouse's income and credit are left out, the
  // family threshold stays.
  set("T1", "line23600_TOSI", "20000");
  EXPECT_TRUE(enter("BC479", "spouse_in_prison", "X"));
  EXPECT_DOUBLE_EQ(bc("line6"), 20000);
  EXPECT_DOUBLE_EQ(bc("line7"), 18000);
  EXPECT_DOUBLE_EQ(bc("line60350"), 0);
  EXPECT_DOUBLE_EQ(bc("line13"), 35);  // 75 − 2 % of 2,000
  EXPECT_TRUE(enter("BC479", "spouse_in_prison", ""));
  // A non-resident spouse: the single threshold and no spouse's credit.
  EXPECT_TRUE(enter("APPENDIX", "spouseNonResident", "X"));
  EXPECT_DOUBLE_EQ(bc("line6"), 20000);
  EXPECT_DOUBLE_EQ(bc("line7"), 15000);
  EXPECT_DOUBLE_EQ(bc("line60350"), 0);
  EXPECT_DOUBLE_EQ(bc("line13"), 0);  // 75 − 100
  EXPECT_TRUE(enter("APPENDIX", "spouseNonResident", ""));
  // No basic credit, no credit for the spouse either.
  EXPECT_TRUE(enter("BC479", "line60330", "0"));
  EXPECT_DOUBLE_EQ(bc("line60350"), 0);
}

// A final return claims no sales tax credit: the preset 75 goes once the
// date of death is whole, and a claim still on the line (typed, or kept by
// an older file) pays nothing, nor the spouse's 75 that follows it. At an
// income of 10,000 a living single person gets 75 − 0 = 75.
TEST_F(BC479, DeceasedClaimsNoSalesTaxCredit) {
  set("T1", "line23600_TOSI", "10000");
  EXPECT_DOUBLE_EQ(bc("line28"), 75);
  // Part of a date is no date of death.
  EXPECT_TRUE(enter("ID", "deceased_year", "2019"));
  EXPECT_TRUE(enter("ID", "deceased_month", "7"));
  EXPECT_DOUBLE_EQ(bc("line60330"), 75);
  EXPECT_DOUBLE_EQ(bc("line28"), 75);
  EXPECT_TRUE(enter("ID", "deceased_day", "15"));
  EXPECT_DOUBLE_EQ(bc("line60330"), 0);
  EXPECT_DOUBLE_EQ(bc("line13"), 0);
  EXPECT_DOUBLE_EQ(bc("line28"), 0);

  spouse("5000");
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_TRUE(enter("BC479", "line60330", "75"));
  EXPECT_DOUBLE_EQ(bc("line60350"), 0);
  EXPECT_DOUBLE_EQ(bc("line11"), 0);
  EXPECT_DOUBLE_EQ(bc("line13"), 0);
  EXPECT_DOUBLE_EQ(bc("line28"), 0);
  // Without the date the claim counts again: 150 − 2 % of (15,000 − 18,000 → 0).
  EXPECT_TRUE(enter("ID", "deceased_day", ""));
  EXPECT_DOUBLE_EQ(bc("line60350"), 75);
  EXPECT_DOUBLE_EQ(bc("line28"), 150);
}

// Nor is the spouse's 75 claimed for a spouse who died in the year: the
// survivor's return, widowed or still married beside the final return,
// claims her own 75 only. At 10,000 and a spouse's 5,000 that is 75 − 0.
TEST_F(BC479, NoSpousesCreditForASpouseWhoDiedInTheYear) {
  set("T1", "line23600_TOSI", "10000");
  spouse("5000");
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_DOUBLE_EQ(bc("line60350"), 75);
  EXPECT_TRUE(enter("APPENDIX", "decease_year", "2019"));
  EXPECT_TRUE(enter("APPENDIX", "decease_month", "7"));
  EXPECT_DOUBLE_EQ(bc("line60350"), 75);  // part of a date is no date of death
  EXPECT_TRUE(enter("APPENDIX", "decease_day", "15"));
  EXPECT_DOUBLE_EQ(bc("line60350"), 0);
  EXPECT_DOUBLE_EQ(bc("line11"), 75);
  EXPECT_DOUBLE_EQ(bc("line28"), 75);
}

TEST_F(BC479, AdjustedIncomeColumns) {
  set("T1", "line23600_TOSI", "20000");
  set("S3", "line52300", "1000");
  set("T1", "line21300", "300");
  set("T1", "adjusted_line11700", "1200");
  set("T1", "line12500", "100");
  EXPECT_DOUBLE_EQ(bc("col1_line3"), 19300);
  EXPECT_DOUBLE_EQ(bc("col1_line5"), 18000);  // 19300 − 1300
  // The spouse's child care benefit counts up to the spouse's net income
  // with the repayment: min(3000, 1000 + 500).
  spouse("1000");
  EXPECT_TRUE(enter("ID", "spouse_UCCB", "3000"));
  EXPECT_TRUE(enter("ID", "spouse_UCCB_repayment", "500"));
  EXPECT_DOUBLE_EQ(bc("col2_line4"), 1500);
  EXPECT_DOUBLE_EQ(bc("col2_line5"), 0);      // 1500 − 1500
  EXPECT_TRUE(enter("ID", "spouse_UCCB", "1200"));
  EXPECT_DOUBLE_EQ(bc("col2_line5"), 300);
  EXPECT_DOUBLE_EQ(bc("line6"), 18300);
}

// ---------------------------------------------------------- other credits

TEST_F(BC479, RenovationVentureCapitalAndEmployersCredits) {
  EXPECT_TRUE(enter("BC(S12)", "amount1", "8000"));
  EXPECT_TRUE(enter("BC(S12)", "amount24", "4000"));
  EXPECT_DOUBLE_EQ(s12("line1"), 12000);
  EXPECT_DOUBLE_EQ(s12("line5"), 10000);
  EXPECT_TRUE(enter("BC(S12)", "line2", "3000"));     // the limit after line 2
  EXPECT_DOUBLE_EQ(s12("line3"), 9000);
  EXPECT_DOUBLE_EQ(bc("line60480"), 9000);
  EXPECT_DOUBLE_EQ(bc("line60480_1"), 900);
  EXPECT_TRUE(enter("BC(S12)", "line4", "9500"));
  EXPECT_DOUBLE_EQ(s12("line5"), 0);
  EXPECT_EQ(printNum("BC(S12)"), -1);

  EXPECT_TRUE(enter("BC479", "line17", "50000"));
  EXPECT_TRUE(enter("BC479", "line60489", "20000"));
  EXPECT_DOUBLE_EQ(bc("line21"), 60000);
  EXPECT_TRUE(enter("BC479", "line60490", "50000"));
  EXPECT_TRUE(enter("BC479", "line60495", "30000"));
  EXPECT_DOUBLE_EQ(bc("line21"), 120000);

  set("T10142", "line4", "700");
  EXPECT_DOUBLE_EQ(bc("line60570"), 700);
  set("T10141", "line4", "400");
  EXPECT_DOUBLE_EQ(bc("line60570"), 0);  // never both employers' credits
  set("T1014", "line16", "100");
  EXPECT_DOUBLE_EQ(bc("line27"), 500);
  // 75 + 120000 + 500, the sales tax credit at an income of 0
  EXPECT_DOUBLE_EQ(bc("line28"), 120575);
  // For a resident of another province: the venture capital credit only.
  province("AB");
  calculateField(copyOf("BC479")->field("line28"));
  EXPECT_DOUBLE_EQ(bc("line28"), 120000);
}

TEST_F(BC479, EntryChecks) {
  EXPECT_TRUE(enter("ID", "DOB_year", "2006"));
  EXPECT_FALSE(enter("BC479", "line60330", "75"));
  EXPECT_EQ(lastAlert(), "You must be 14 or older to claim line 60330.");
  EXPECT_TRUE(enter("ID", "DOB_year", "2005"));
  EXPECT_TRUE(enter("BC479", "line60330", "75"));
  EXPECT_TRUE(enter("APPENDIX", "spouseNonResident", "X"));
  EXPECT_FALSE(enter("BC479", "line60890", "X"));
  EXPECT_EQ(lastAlert(),
            "You've indicated on form APPENDIX that your spouse is non-resident therefore you can't select "
            "line 60890.");
  // The mining exploration credit lines come from T88: nothing is entered on them.
  set("T1249", "line22", "100");  // through T88 line 22
  EXPECT_FALSE(enter("BC479", "line60530", "50"));
  EXPECT_EQ(lastAlert(), kCalculatedFieldRefusal);
  EXPECT_FALSE(enter("BC479", "line60510", "99"));
  EXPECT_DOUBLE_EQ(num("line60530", "BC479"), 100);
}

// ------------------------------------------------------------------- T88

TEST_F(BC479, MiningExplorationCredit) {
  EXPECT_TRUE(enter("T88", "col1_line1", "10000"));
  EXPECT_DOUBLE_EQ(t88("line12"), 10000);
  EXPECT_DOUBLE_EQ(t88("line14"), 2000);
  EXPECT_DOUBLE_EQ(t88("line23"), 2000);
  EXPECT_DOUBLE_EQ(bc("line60510"), 2000);
  EXPECT_TRUE(enter("T88", "line13", "25"));
  EXPECT_DOUBLE_EQ(t88("line14"), 2500);
  EXPECT_TRUE(enter("T88", "col2_line3", "10000"));
  EXPECT_DOUBLE_EQ(t88("line19"), 1000);
  // Reductions above the expenditures leave no credit, never a negative one.
  EXPECT_TRUE(enter("T88", "col1_line7", "12000"));
  EXPECT_TRUE(enter("T88", "col1_line8", "1000"));
  EXPECT_DOUBLE_EQ(t88("col1_line9"), 11000);
  EXPECT_DOUBLE_EQ(t88("line12"), 0);
  EXPECT_DOUBLE_EQ(t88("line14"), 0);
  EXPECT_TRUE(enter("T88", "col1_line8", "13000"));
  EXPECT_DOUBLE_EQ(t88("col1_line9"), 0);
  EXPECT_DOUBLE_EQ(t88("line14"), 2500);
  // A partnership's share: 2500 + 1000 + 300.
  set("T1249", "line22", "300");
  EXPECT_DOUBLE_EQ(t88("line23"), 3800);
  EXPECT_DOUBLE_EQ(bc("line60530"), 300);
  EXPECT_DOUBLE_EQ(bc("line60510"), 3800);
  EXPECT_EQ(printNum("T88"), 0);
  province("AB");
  EXPECT_EQ(printNum("T88"), -1);
}

TEST_F(BC479, TheTaxpayersNameAndNumberOnT88) {
  EXPECT_TRUE(enter("ID", "first_name", "Ada"));
  EXPECT_TRUE(enter("ID", "last_name", "Lovelace"));
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  EXPECT_EQ(disp("name", "T88"), "Ada Lovelace");
  EXPECT_FALSE(disp("SIN", "T88").empty());
  EXPECT_EQ(disp("SIN", "T88"), disp("SIN", "ID"));
}

}  // namespace
}  // namespace ledger::testing
