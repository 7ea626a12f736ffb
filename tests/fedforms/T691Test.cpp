// Form T691, the alternative minimum tax, with every program form calculating:
// returns worked by hand from the slips to the additional tax, the amounts the
// return and the provincial forms take, the carry-over and the net capital
// loss adjustment.
//
// The 2019 figures used by hand: federal tax 15 % to 47,630 and 20.5 % above
// (the chart's base 7,145); the basic personal amount 12,069 x 15 % = 1,810.35; on
// T691 the exemption 40,000 and the rate 15 %, 80 % of capital gains (line a
// adds 30 % to the half already taxed).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/cascade/Validators.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormData.h"
#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

constexpr double kCent = 0.005;

class T691 : public FedFormTest {
 protected:
  void SetUp() override {
    FedFormTest::SetUp();
    ASSERT_TRUE(enter("ID", "DOB_year", "1985"));
    resident("ON");
  }
  void TearDown() override {
    for (const std::string& line : platform.logLines)
      EXPECT_EQ(line.find("Calculation stopped"), std::string::npos) << line;
    FedFormTest::TearDown();
  }

  void resident(const char* code) { ASSERT_TRUE(enter("ID", "dec31_province", code)); }
  double amt(const std::string& line) { return num(line, "T691"); }
  void interest(const char* amount) { ASSERT_TRUE(enter("T5", "box13", amount)); }
  // A gain on qualified small business corporation shares (S3 line 10700),
  // which the capital gains deduction of T657 takes, or on publicly traded
  // shares (line 13200), which it does not.
  void sharesGain(const char* proceeds) { ASSERT_TRUE(enter("S3", "first_proceeds", proceeds)); }
  void listedSharesGain(const char* proceeds) { ASSERT_TRUE(enter("S3", "third_proceeds", proceeds)); }
  // The entry check of a field as a file or an import meets it.
  bool accepts(const char* line, const char* text) {
    FieldData* f = copyOf("T691")->field(line);
    engine().validValue = text;
    return validate_call(*f);
  }
};

// Interest of 20,000 and a share gain of 400,000 (taxable 200,000) that the
// capital gains deduction takes whole:
//   line 1  23400 220,000 - 25700 200,000 = 20,000
//   line a  400,000 x 30 % = 120,000; line 51 = 140,000; line 53 = 100,000
//   line 55 15,000; line 61 = 15,000 - 1,810.35 = 13,189.65
//   line 66 = 20,000 x 15 % - 1,810.35 = 1,189.65 = line 97
//   line 98 = 13,189.65 - 1,189.65 = 12,000
TEST_F(T691, ASharesGainTakenByTheDeductionBringsMinimumTaxIntoEveryReader) {
  interest("20000");
  sharesGain("400000");
  use("ON428WS");

  EXPECT_NEAR(num("line25400", "T1"), 200000, kCent);
  EXPECT_NEAR(num("line26000", "T1"), 20000, kCent);
  EXPECT_NEAR(amt("line1"), 20000, kCent);
  EXPECT_NEAR(amt("line_a"), 120000, kCent);
  EXPECT_NEAR(amt("line28"), 120000, kCent);
  EXPECT_NEAR(amt("line51"), 140000, kCent);
  EXPECT_NEAR(amt("line53"), 100000, kCent);
  EXPECT_NEAR(amt("line55"), 15000, kCent);
  EXPECT_NEAR(amt("line56"), 1810.35, kCent);
  EXPECT_NEAR(amt("line61"), 13189.65, kCent);
  EXPECT_NEAR(amt("line66"), 1189.65, kCent);
  EXPECT_NEAR(amt("line97"), 1189.65, kCent);
  EXPECT_NEAR(amt("line98"), 12000, kCent);
  EXPECT_EQ(disp("line98", "T691"), "12,000.00");

  // The return pays the minimum tax: line 67930 = line 94, the special
  // foreign tax credit standing for the regular tax.
  EXPECT_NEAR(amt("line67930"), 13189.65, kCent);
  EXPECT_NEAR(num("line41700", "T1"), 13189.65, kCent);
  // Line 120 = 13,189.65 - (1,189.65 + 0) carried to later years.
  EXPECT_NEAR(amt("line120"), 12000, kCent);
  EXPECT_NEAR(amt("line132"), 12000, kCent);
  EXPECT_NEAR(num("AMT3", "CARRY"), 12000, kCent);
  EXPECT_NEAR(num("line64_line1_1", "ON428WS"), 12000, kCent);
  EXPECT_EQ(printNum("T691"), 0);

  resident("MB");
  EXPECT_NEAR(amt("line111") - amt("line114"), 12000, kCent);
  EXPECT_NEAR(num("line60_1", "MB428"), 12000, kCent);
  resident("BC");
  EXPECT_NEAR(num("line57_1", "BC428"), 12000, kCent);
}

TEST_F(T691, WithoutTheGainTheRegularTaxStands) {
  interest("20000");
  EXPECT_NEAR(amt("line51"), 20000, kCent);
  EXPECT_EQ(amt("line53"), 0);
  EXPECT_EQ(amt("line98"), 0);
  for (const char* line : {"line106", "line107", "line108", "line109", "line67930", "line111", "line112"})
    EXPECT_EQ(amt(line), 0) << line;
  EXPECT_NEAR(num("line41700", "T1"), 1189.65, kCent);
  EXPECT_EQ(printNum("T691"), -1);
}

// Interest of 64,125 and a gain of 9,930 (taxable 4,965), no deduction:
//   taxable income 69,090: tax 7,145 + 21,460 x 20.5 % = 11,544.30
//   line 66 = 11,544.30 - 1,810.35 = 9,733.95
//   line 51 = 64,125 + 4,965 + 2,979 = 72,069; line 61 = 32,069 x 15 % - 1,810.35 = 3,000
//   line 126 = 9,733.95 - 3,000 = 6,733.95: the carry-over of 5,000 is applied whole.
TEST_F(T691, TheCarryOverIsAppliedWithinTheRegularTaxAndTheEnteredCap) {
  interest("64125");
  listedSharesGain("9930");
  ASSERT_TRUE(enter("CARRY", "AMT1", "5000"));
  EXPECT_NEAR(amt("line66"), 9733.95, kCent);
  EXPECT_NEAR(amt("line61"), 3000, kCent);
  EXPECT_NEAR(amt("line126"), 6733.95, kCent);
  EXPECT_NEAR(amt("line127"), 5000, kCent);
  EXPECT_NEAR(num("line40427", "T1"), 5000, kCent);
  EXPECT_NEAR(num("AMT2", "CARRY"), 5000, kCent);
  EXPECT_NEAR(amt("line69"), 4733.95, kCent);
  EXPECT_EQ(amt("line98"), 0);
  EXPECT_EQ(amt("line128"), 0);
  EXPECT_EQ(amt("line132"), 0);

  ASSERT_TRUE(enter("T691", "line127_1", "2000"));
  EXPECT_NEAR(amt("line127"), 2000, kCent);
  EXPECT_NEAR(num("line40427", "T1"), 2000, kCent);
  EXPECT_NEAR(amt("line128"), 3000, kCent);
  EXPECT_NEAR(amt("line132"), 3000, kCent);
  EXPECT_NEAR(num("AMT3", "CARRY"), 3000, kCent);
  // A cap above what the year allows changes nothing; an entered 0 is no cap.
  ASSERT_TRUE(enter("T691", "line127_1", "9000"));
  EXPECT_NEAR(amt("line127"), 5000, kCent);
  ASSERT_TRUE(enter("T691", "line127_1", "0"));
  EXPECT_NEAR(amt("line127"), 5000, kCent);
}

// Loss balances brought to this year's rate: x 2, x 3/2, x 4/3, / IR, x 2.
TEST_F(T691, TheNetCapitalLossAdjustment) {
  for (int row = 1; row <= 5; ++row)
    ASSERT_TRUE(enter("LOSS", "capital_amount" + std::to_string(row) + "_1", "100"));
  ASSERT_TRUE(enter("CARRY", "IR", "75"));
  const double expected[] = {200, 150, 133.33, 133.33, 200};
  for (int row = 0; row < 5; ++row)
    EXPECT_NEAR(amt("line" + std::to_string(136 + row)), expected[row], kCent) << row;
  EXPECT_NEAR(amt("line141"), 816.66, kCent);  // the lines as held, in cents

  // With no gain the whole of line 141 is left (line 151); losses applied of
  // 10,000 at the rate of 1/2 (line 143, 20,000) make line 154 16,000,
  // which line 155 holds at 2,000, and line 49 lowers the adjusted income.
  for (int row = 1; row <= 5; ++row)
    ASSERT_TRUE(enter("LOSS", "capital_amount" + std::to_string(row) + "_1", "10000"));
  ASSERT_TRUE(enter("T691", "line143_1", "10000"));
  EXPECT_NEAR(amt("line151"), 81666.66, kCent);
  EXPECT_NEAR(amt("line152"), 20000, kCent);
  EXPECT_NEAR(amt("line154"), 16000, kCent);
  EXPECT_NEAR(amt("line155"), 2000, kCent);
  EXPECT_NEAR(amt("line159"), 2000, kCent);
  EXPECT_NEAR(amt("line49"), 2000, kCent);
  interest("50000");
  EXPECT_NEAR(amt("line51"), 48000, kCent);
}

// Mend: a rate left empty on CARRY counts as the highest rate of the year
// 2000, as the loss form counts it, so the year's balance is not dropped; an
// entered 0 gives 0, never a division by 0.
TEST_F(T691, TheYear2000RateLeftEmptyCountsAsThatYearsHighest) {
  ASSERT_TRUE(enter("LOSS", "capital_amount4_1", "100"));
  ASSERT_TRUE(enter("T691", "line145_1", "30"));
  EXPECT_NEAR(amt("line139"), 133.33, kCent);
  EXPECT_NEAR(amt("line145"), 40, kCent);
  ASSERT_TRUE(enter("CARRY", "IR", "0"));
  EXPECT_EQ(amt("line139"), 0);
  EXPECT_EQ(amt("line145"), 0);
  EXPECT_EQ(disp("line139", "T691"), "");
}

// Line 28 by the sign of lines 21 and 27 and the sizes of lines a and b.
// Line b is half the gain (T1 line 12700); line 67880 lowers line 27.
struct GainsCase {
  const char* name;
  const char* proceeds;  // the gain on S3 (an adjusted cost base makes a loss)
  const char* acb;
  const char* line67880;
  double line27, line_a, line_b, line28;
};

TEST_F(T691, TheCapitalGainsAdjustmentByItsFourBranches) {
  const GainsCase cases[] = {
      {"a net gain adds line a", "1000", "", "", 1000, 300, 500, 300},
      {"a net loss below line b", "1000", "", "2000", -1000, 300, 500, 300},
      {"a net loss above line b takes line b off", "1000", "", "3000", -2000, 600, 500, -500},
      {"equal takes line b off", "600", "", "1600", -1000, 300, 300, -300},
      {"a capital loss on line 21 adds nothing", "0", "1000", "", -1000, 300, 0, 0},
  };
  for (const GainsCase& c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    ASSERT_TRUE(enter("S3", "third_proceeds", c.proceeds));
    if (*c.acb) { ASSERT_TRUE(enter("S3", "third_ACB", c.acb)); }
    if (*c.line67880) { ASSERT_TRUE(enter("T691", "line67880", c.line67880)); }
    EXPECT_NEAR(amt("line27"), c.line27, kCent);
    EXPECT_NEAR(amt("line_a"), c.line_a, kCent);
    EXPECT_NEAR(amt("line_b"), c.line_b, kCent);
    EXPECT_NEAR(amt("line28"), c.line28, kCent);
  }
}

TEST_F(T691, TheFilmPropertyAmountLessItsIncome) {
  // CCA on film property, part of line 23200, and film carrying charges,
  // part of line 22100.
  ASSERT_TRUE(enter("APPENDIX", "line23200_2", "500"));
  ASSERT_TRUE(enter("T691", "line3", "100"));
  EXPECT_NEAR(amt("line2"), 500, kCent);
  EXPECT_NEAR(amt("line67820"), 400, kCent);
  ASSERT_TRUE(enter("T1WS", "carrying_charge11", "300"));
  EXPECT_NEAR(amt("line2"), 800, kCent);
  EXPECT_NEAR(amt("line67820"), 700, kCent);
  ASSERT_TRUE(enter("T691", "line3", "900"));
  EXPECT_EQ(amt("line67820"), 0);
  // An entered zero stays shown.
  ASSERT_TRUE(enter("T691", "line5", "0"));
  EXPECT_EQ(disp("line5", "T691"), "0.00");
}

// T691 and the T1 calculating, the forms they read holding what a file or
// an import brought.
class T691WithinT1 : public FedFormTest {
 protected:
  void SetUp() override { boot(registryCalculating({"T1", "T691", "ID"})); }
  double amt(const std::string& line) { return num(line, "T691"); }
};

// Mend: line 2 is held within T1 lines 22100 and 23200 by its own
// calculation. Held from outside by the T1 alone, the film amount that
// changes after line 23200 stands at 800, above the 500 of the T1.
TEST_F(T691WithinT1, LineTwoStaysWithinTheDeductionsWhicheverChangesLast) {
  set("T4E", "box30", "500");  // the slip's working value, on no page
  EXPECT_TRUE(enter("APPENDIX", "line23200_2", "800"));
  EXPECT_NEAR(num("line23200", "T1"), 500, kCent);
  EXPECT_NEAR(amt("line2"), 500, kCent);
  set("T4E", "box30", "300");
  EXPECT_NEAR(amt("line2"), 300, kCent);
  set("T4E", "box30", "900");
  EXPECT_NEAR(amt("line2"), 800, kCent);
  // Line 14 the same way within lines 22100, 22400 and 23200.
  EXPECT_TRUE(enter("T1229", "partIII_line4", "100"));
  EXPECT_TRUE(enter("T1WS", "carrying_charge12", "5000"));
  EXPECT_NEAR(amt("line14"), 900 + 100, kCent);
  // With both lines at 0 nothing of line 2 counts, whatever it reads.
  set("T4E", "box30", "0");
  EXPECT_TRUE(enter("T691", "line3", "0"));
  EXPECT_EQ(amt("line2"), 0);
  EXPECT_EQ(amt("line67820"), 0);
  EXPECT_NEAR(amt("line14"), 100, kCent);
}

TEST_F(T691, FilesMayNotBringLinesTwoAndFourteenAboveTheirDeductions) {
  ASSERT_TRUE(enter("APPENDIX", "line23200_2", "500"));
  EXPECT_TRUE(accepts("line2", "500"));
  EXPECT_FALSE(accepts("line2", "500.01"));
  EXPECT_EQ(platform.lastAlertText(),
            "Line 2 can't be greater than the sum of line 22100 and 23200 on form T1.");
  ASSERT_TRUE(enter("T1229", "partIII_line2_1", "200"));  // line 4 of Part III
  EXPECT_TRUE(accepts("line14", "700"));
  EXPECT_FALSE(accepts("line14", "700.01"));
  EXPECT_EQ(platform.lastAlertText(),
            "Line 14 can't be greater than the sum of line 22100, 22400 and 23200 on form T1.");
  EXPECT_TRUE(accepts("line3", "999999"));
  // A refused entry changes nothing.
  const double before = amt("line2");
  EXPECT_FALSE(enter("T691", "line2", "500.01"));
  EXPECT_EQ(amt("line2"), before);
}

// Interest of 50,000: line 69 = 7,145 + 2,370 x 20.5 % - 1,810.35 = 5,820.50.
TEST_F(T691, TheSurtaxOnIncomeOutsideCanadaAndTheOntarioInvestmentCredit) {
  interest("50000");
  EXPECT_NEAR(amt("line69"), 5820.50, kCent);
  EXPECT_EQ(amt("line70"), 0);  // no foreign business income
  use("T2209");
  ASSERT_TRUE(enter("T2209", "foreign_business_tax_not_from_slips", "100"));
  ASSERT_TRUE(enter("T2209", "net_foreign_business_income_not_from_slips", "1000"));
  EXPECT_NEAR(num("line43900", "T2209"), 1000, kCent);
  // A resident of Ontario earns all of it in the province: no surtax.
  EXPECT_EQ(amt("line70"), 0);
  // Self-employed in more than one jurisdiction: on the share of income
  // allocated outside Canada, 12,500 of the net income of 50,000 (25 %):
  // 5,820.50 x 48 % x 25 % = 698.46.
  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  ASSERT_TRUE(enter("T2203", "column3_NR", "12500"));
  EXPECT_NEAR(num("column5_NR", "T2203"), 0.25, 1e-9);
  EXPECT_NEAR(amt("line70"), 698.46, kCent);
  // Line 97 takes the surtax off again.
  EXPECT_NEAR(amt("line97"), amt("line81") - amt("line70"), kCent);
  ASSERT_TRUE(enter("ID", "self_employ_province", ""));
  EXPECT_EQ(amt("line70"), 0);
  // A non-resident: on the whole, 5,820.50 x 48 % = 2,793.84.
  resident("NR");
  EXPECT_NEAR(amt("line70"), 2793.84, kCent);
  resident("ON");
  EXPECT_EQ(amt("line70"), 0);

  set("T2038(IND)", "lineH", "300");  // as the form works it out
  EXPECT_EQ(amt("line78"), 0);  // Ontario
  resident("MB");
  EXPECT_NEAR(amt("line78"), 300, kCent);
  resident("ON");
  EXPECT_EQ(amt("line78"), 0);
}

// Line 107, the surtax on the minimum tax side, on the return of the first
// test (line 61 13,189.65) with 1,000 of foreign business income on which
// 1.00 of foreign tax was paid (line 73 and line 91 1.00, line 94 13,188.65,
// line 97 1,189.65 - 1.00 = 1,188.65, line 98 12,000):
//   line 103 = the greater of 1,189.65 and 13,189.65; line 105 = 13,189.65
//   a resident: line 107 0, line 67930 = line 106 = 13,188.65
//   25 % allocated outside Canada: line 107 = 13,189.65 x 48 % x 25 %
//     = 1,582.76, line 70 = 1,189.65 x 12 % = 142.76, line 67930 14,771.41
//   a non-resident: line 107 = 13,189.65 x 48 % = 6,331.03, line 70 571.03,
//     line 67930 19,519.68
TEST_F(T691, TheMinimumTaxSurtaxIsOnTheIncomeEarnedOutsideCanadaOnly) {
  interest("20000");
  sharesGain("400000");
  use("T2209");
  ASSERT_TRUE(enter("T2209", "foreign_business_tax_not_from_slips", "1"));
  ASSERT_TRUE(enter("T2209", "net_foreign_business_income_not_from_slips", "1000"));
  ASSERT_NEAR(num("line43900", "T2209"), 1000, kCent);
  const auto minimumTax = [&] {
    EXPECT_NEAR(amt("line91"), 1, kCent);
    EXPECT_NEAR(amt("line94"), 13188.65, kCent);
    EXPECT_NEAR(amt("line97"), 1188.65, kCent);
    EXPECT_NEAR(amt("line98"), 12000, kCent);
    EXPECT_NEAR(amt("line105"), 13189.65, kCent);
  };
  minimumTax();
  EXPECT_EQ(amt("line70"), 0);
  EXPECT_EQ(amt("line107"), 0);
  EXPECT_NEAR(amt("line67930"), 13188.65, kCent);

  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  ASSERT_TRUE(enter("T2203", "column3_NR", "55000"));  // of a net income of 220,000
  ASSERT_NEAR(num("column5_NR", "T2203"), 0.25, 1e-9);
  minimumTax();
  EXPECT_NEAR(amt("line70"), 142.76, kCent);
  EXPECT_NEAR(amt("line107"), 1582.76, kCent);
  EXPECT_NEAR(amt("line67930"), 14771.41, kCent);

  ASSERT_TRUE(enter("ID", "self_employ_province", ""));
  resident("NR");
  minimumTax();
  EXPECT_NEAR(amt("line70"), 571.03, kCent);
  EXPECT_NEAR(amt("line107"), 6331.03, kCent);
  EXPECT_NEAR(amt("line67930"), 19519.68, kCent);
}

}  // namespace
}  // namespace ledger::testing
