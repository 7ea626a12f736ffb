// ON(WS)MJ, the Ontario worksheet of a multiple-jurisdiction return, with
// ON428MJ working out the tax it reads back and the other forms holding what
// a test enters. Figures worked by hand from the worksheet's amounts: age
// 5,166 less 15 % over 38,463, supplement 4,987 less care over 2,920,
// dividends 10 % and 3.2863 %, the minimum tax at 33.67 % with the surtax
// (20 % over 4,740, 36 % over 6,067) at the Ontario share, and the premium
// chart's five bands.
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class ON_WS_MJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("ON", {"ID", "ON428MJ", "ON(WS)MJ"}); }
  double ws(const std::string& line) { return value("ON(WS)MJ", line); }
  std::string text(const std::string& line) { return valueOf(copyOf("ON(WS)MJ")->field(line)); }
  double on(const std::string& line) { return value("ON428MJ", line); }
  void allocated(const char* share, const char* taxable, const char* credits = "0") {
    set("T2203", "line52150", "1000");
    set("T2203", "column5_ON", share);
    set("T1", "line26000", taxable);
    set("T2203", "line57920", credits);
  }
};

TEST_F(ON_WS_MJ, TheAgeAmountSupplementAndDividendsFollowTheResidentWorksheetsAmounts) {
  set("T1WS", "line30100_line1", "7494");
  set("T1", "line23600_TOSI", "39463");  // 1,000 over 38,463: 150 off
  EXPECT_NEAR(ws("line58080_line7"), 5016, 0.005);
  set("T1WS", "line31600_line1", "1000");
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "3920"));  // 1,000 over 2,920
  EXPECT_NEAR(ws("line58440_line5"), 3987, 0.005);
  // 1,000 of dividends, 400 of them other than eligible: 400 x 3.2863 % =
  // 13.1452 and 600 x 10 % = 60; all eligible would give 100.
  set("T1", "line12000", "1000");
  set("T1", "line12010", "400");
  EXPECT_NEAR(ws("line13_line4"), 13.15, 0.005);
  EXPECT_NEAR(ws("line13_line6"), 73.15, 0.005);
  EXPECT_NEAR(ws("line13_line0"), 100, 0.005);
  allocated("100", "50000");
  EXPECT_NEAR(on("line13"), 73.15, 0.005);
  set("T1", "line12010", "0");
  EXPECT_EQ(text("line13_line1"), "0");
  EXPECT_DOUBLE_EQ(ws("line13_line6"), 0);
  EXPECT_NEAR(on("line13"), 100, 0.005);
}

TEST_F(ON_WS_MJ, TheBlocksSpouseDependantAndMedicalLinesAreShownAsTheyStand) {
  use("ON(WS)MJ");
  set("T2203", "ON_line58120_1", "10582");
  set("T2203", "ON_line58120_3", "8582");
  set("T2203", "ON_line58689", "3000");
  set("T2203", "ON_lineME", "700");
  EXPECT_NEAR(ws("line58120_line1"), 10582, 0.005);
  EXPECT_NEAR(ws("line58120_line3"), 8582, 0.005);
  EXPECT_NEAR(ws("lineME_line1"), 3000, 0.005);
  EXPECT_NEAR(ws("lineME_line3"), 700, 0.005);
}

// 100,000 taxable, credits 1,000, 60 % allocated: ON428MJ line 26 is
// 6,595.07 and its surtax 561.12. The federal additional tax 1,000 at
// 33.67 % = 336.70, 60 % = 202.02; the surtax on 6,931.77: 2,191.77 x 20 %
// = 438.35 and 864.77 x 36 % = 311.32, 749.67, less 561.12 = 188.55, 60 %
// = 113.13; line 14 315.15.
TEST_F(ON_WS_MJ, TheAdditionalTaxIsTheShareOfTheFederalAmountAndOfTheSurtaxItAdds) {
  allocated("60", "100000", "1000");
  set("T691", "line98", "1000");
  EXPECT_NEAR(ws("line35_line1"), 336.70, 0.005);
  EXPECT_NEAR(ws("line35_line2"), 0.6, 1e-9);
  EXPECT_NEAR(ws("line35_line3"), 202.02, 0.005);
  EXPECT_NEAR(ws("line35_line5"), 6595.07, 0.005);
  EXPECT_NEAR(ws("line35_line6"), 6931.77, 0.005);
  EXPECT_NEAR(ws("line35_line7"), 438.35, 0.005);
  EXPECT_NEAR(ws("line35_line8"), 311.32, 0.005);
  EXPECT_NEAR(ws("line35_line10"), 561.12, 0.005);
  EXPECT_NEAR(ws("line35_line11"), 188.55, 0.005);
  EXPECT_NEAR(ws("line35_line13"), 113.13, 0.005);
  EXPECT_NEAR(ws("line35_line14"), 315.15, 0.005);
  EXPECT_NEAR(on("line35"), 315.15, 0.005);
  EXPECT_NEAR(on("line36"), 4293.71 + 315.15, 0.005);
  // No federal additional tax: nothing of ON428MJ is taken over.
  set("T691", "line98", "0");
  EXPECT_EQ(text("line35_line5"), "0");
  EXPECT_EQ(text("line35_line10"), "0");
  EXPECT_DOUBLE_EQ(ws("line35_line14"), 0);
  EXPECT_DOUBLE_EQ(on("line35"), 0);
}

TEST_F(ON_WS_MJ, ThePremiumChartAndThePremiumOnTheTaxForm) {
  allocated("100", "20000");
  struct Case {
    const char* income;
    int row;          // the row holding the income, 0 for none
    double premium;   // ON428MJ line 52
  } cases[] = {
      {"20000", 0, 0},       {"22000", 1, 120},     // 2,000 x 6 %
      {"25000", 1, 300},     {"36000", 0, 300},     {"37000", 2, 360},  // 300 + 1,000 x 6 %
      {"38500", 2, 450},     {"48300", 3, 525},     // 450 + 300 x 25 %
      {"48600", 3, 600},     {"72600", 4, 750},     {"100000", 0, 750},
      {"200600", 5, 900},    {"200600.01", 0, 900},
  };
  for (const Case& c : cases) {
    set("T1", "line26000", c.income);
    for (int row = 1; row <= 5; ++row) {
      const std::string premium = "OHP_line" + std::to_string(row) + (row == 1 ? "_col3" : "_col4");
      EXPECT_EQ(ws("OHP_line" + std::to_string(row) + "_col1") != 0, row == c.row) << c.income << " row " << row;
      if (row != c.row) { EXPECT_DOUBLE_EQ(ws(premium), 0) << c.income << " row " << row; }
    }
    EXPECT_NEAR(on("line52"), c.premium, 0.005) << c.income;
  }
}

}  // namespace
}  // namespace ledger::testing
