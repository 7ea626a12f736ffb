// Form MB479, Manitoba credits: the personal tax credit, the education
// property tax credit, the seniors' school tax rebate, the school tax
// assistance, social assistance and the other credits, by case tables worked
// out by hand; the entry checks and the one basic credit of a couple.
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class MB479 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("MB", {"ID", "MB428", "MB479", "MB(S2)"}); }
  double mb(const std::string& line, int ret = 0) { return value("MB479", line, ret); }
  void netIncome(const char* amount) { set("T1", "line23600", amount); }
};

TEST_F(MB479, PersonalTaxCreditOfASinglePerson) {
  netIncome("19500");
  EXPECT_DOUBLE_EQ(mb("line6"), 19500);
  EXPECT_DOUBLE_EQ(mb("line61050"), 195);
  EXPECT_DOUBLE_EQ(mb("line18"), 195);
  EXPECT_DOUBLE_EQ(mb("line19"), 0);
  netIncome("19000");
  EXPECT_DOUBLE_EQ(mb("line19"), 5);
  // The age credit with the federal age amount.
  set("T1WS", "line30100_line1", "7494");
  EXPECT_DOUBLE_EQ(mb("line8"), 113);
  EXPECT_DOUBLE_EQ(mb("line19"), 118);
  EXPECT_DOUBLE_EQ(mb("line80"), 118);
}

struct PropertyCase {
  const char* name;
  const char* born, *spouseBorn, *netIncome, *rent, *advance;
  double line24, line26, line27, line28, line30;
};

class MB479Property : public MB479, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(MB479Property, EducationPropertyTaxCredit) {
  const PropertyCase& c = GetParam();
  if (c.born) EXPECT_TRUE(enter("ID", "DOB_year", c.born));
  if (c.spouseBorn) EXPECT_TRUE(enter("ID", "spouse_DOB_year", c.spouseBorn));
  netIncome(c.netIncome);
  EXPECT_TRUE(enter("MB479", "line61100", c.rent));
  EXPECT_TRUE(enter("MB479", "line61140", c.advance));
  EXPECT_DOUBLE_EQ(mb("line24"), c.line24);
  EXPECT_DOUBLE_EQ(mb("line26"), c.line26);
  EXPECT_DOUBLE_EQ(mb("line27"), c.line27);
  EXPECT_DOUBLE_EQ(mb("line28"), c.line28);
  EXPECT_DOUBLE_EQ(mb("line30"), c.line30);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MB479Property,
    ::testing::Values(
        // 20 % of 5000 rent = 1000, at most 700.
        PropertyCase{"rent_under_65", "1980", nullptr, "30000", "5000", "0", 0, 0, 700, 700, 700},
        // The advance adds to the occupancy cost and is taken off.
        PropertyCase{"advance", "1980", nullptr, "30000", "5000", "700", 0, 0, 700, 700, 0},
        // 65 or older: 1100 - 1 % of 30000 = 800.
        PropertyCase{"senior_30000", "1954", nullptr, "30000", "5000", "0", 1100, 800, 800, 800, 800},
        PropertyCase{"senior_50000", "1954", nullptr, "50000", "5000", "0", 1100, 600, 700, 700, 700},
        PropertyCase{"born_1955", "1955", nullptr, "30000", "5000", "0", 0, 0, 700, 700, 700},
        // Only the spouse is 65: the taxpayer's own line 26 stays 0.
        PropertyCase{"spouse_senior", "1980", "1950", "30000", "5000", "0", 0, 0, 700, 700, 700},
        // No birth year is no age.
        PropertyCase{"no_birth_year", nullptr, nullptr, "30000", "5000", "0", 0, 0, 700, 700, 700}),
    [](const auto& info) { return std::string(info.param.name); });

// The rent paid in the residence chart of page 2 is the rent of line 61100:
// 7 months at a total of 3,250 gives 20 %, 650, within the 700 maximum; a
// second residence's 1,000 more gives 4,250 and 850, held at 700.
TEST_F(MB479, RentEnteredInTheResidenceChartReachesLine61100) {
  netIncome("30000");
  EXPECT_TRUE(enter("MB479", "residence1_address1", "12 Main Street, Winnipeg"));
  EXPECT_TRUE(enter("MB479", "residence1_num_of_month", "7"));
  EXPECT_TRUE(enter("MB479", "residence1_rent", "3250"));
  EXPECT_DOUBLE_EQ(mb("line61100"), 3250);
  EXPECT_DOUBLE_EQ(mb("line61100_1"), 650);
  EXPECT_DOUBLE_EQ(mb("line28"), 650);
  EXPECT_DOUBLE_EQ(mb("line30"), 650);
  EXPECT_TRUE(enter("MB479", "residence2_num_of_month", "5"));
  EXPECT_TRUE(enter("MB479", "residence2_rent", "1000"));
  EXPECT_DOUBLE_EQ(mb("line61100"), 4250);
  EXPECT_DOUBLE_EQ(mb("line61100_1"), 850);
  EXPECT_DOUBLE_EQ(mb("line28"), 700);
  // The chart's rent taken away leaves no rent on the line.
  EXPECT_TRUE(enter("MB479", "residence1_rent", ""));
  EXPECT_TRUE(enter("MB479", "residence2_rent", ""));
  EXPECT_EQ(disp("line61100", "MB479"), "");
  EXPECT_DOUBLE_EQ(mb("line30"), 0);
  // The line stays the filer's to type.
  EXPECT_TRUE(enter("MB479", "line61100", "2000"));
  EXPECT_DOUBLE_EQ(mb("line30"), 400);
}

TEST_F(MB479, SeniorsSchoolTaxRebate) {
  EXPECT_TRUE(enter("ID", "DOB_year", "1950"));
  netIncome("45000");
  EXPECT_TRUE(enter("MB479", "line61100", "1000"));  // line 28: 200
  EXPECT_TRUE(enter("MB479", "line61170", "800"));
  EXPECT_DOUBLE_EQ(mb("line34"), 470);  // 800 - 200 = 600, at most 470
  EXPECT_DOUBLE_EQ(mb("line37"), 5000);
  EXPECT_DOUBLE_EQ(mb("line39"), 100);   // 2 % of 5000
  EXPECT_DOUBLE_EQ(mb("line40"), 370);
  EXPECT_DOUBLE_EQ(mb("line41"), 570);   // 200 + 370
}

struct SchoolTaxCase {
  const char* name;
  const char* born, *netIncome;
  double line61200;
};

class MB479SchoolTax : public MB479, public ::testing::WithParamInterface<SchoolTaxCase> {};

TEST_P(MB479SchoolTax, AssistanceForHomeownersOf55OrOlder) {
  const SchoolTaxCase& c = GetParam();
  if (c.born) EXPECT_TRUE(enter("ID", "DOB_year", c.born));
  netIncome(c.netIncome);
  EXPECT_TRUE(enter("MB479", "line61220", "1000"));
  EXPECT_DOUBLE_EQ(mb("line61200"), c.line61200);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MB479SchoolTax,
    ::testing::Values(SchoolTaxCase{"low_income", "1964", "15099", 175},
                      SchoolTaxCase{"one_step", "1964", "15100", 173},
                      SchoolTaxCase{"last_dollar", "1964", "23700", 1},
                      SchoolTaxCase{"none_left", "1964", "23800", 0},
                      SchoolTaxCase{"born_1965", "1965", "15000", 0},
                      // An empty birth year does not pass the 55-or-older test.
                      SchoolTaxCase{"no_birth_year", nullptr, "15000", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MB479, SchoolTaxAssistanceIsTheLeastOfThreeLines) {
  EXPECT_TRUE(enter("ID", "DOB_year", "1950"));
  netIncome("15000");
  EXPECT_TRUE(enter("MB479", "line61220", "300"));   // 300 - 160 = 140
  EXPECT_TRUE(enter("MB479", "line61120", "1000"));  // occupancy 1000, line 28 800 (1100 - 150 at 65+ = 950; 700 min)
  EXPECT_DOUBLE_EQ(mb("line48"), 140);
  EXPECT_DOUBLE_EQ(mb("line28"), 950);
  EXPECT_DOUBLE_EQ(mb("line51"), 50);  // 1000 - 950
  EXPECT_DOUBLE_EQ(mb("line61240"), 50);
}

TEST_F(MB479, SocialAssistanceShare) {
  netIncome("10000");
  // A percent line, read as a fraction: 100 %.
  EXPECT_DOUBLE_EQ(mb("line61255"), 1);
  EXPECT_DOUBLE_EQ(mb("line59"), mb("line57"));
  tick("ID", "married");
  EXPECT_TRUE(enter("T5007", "box14", "40"));
  EXPECT_DOUBLE_EQ(mb("line61255"), 0.4);
  EXPECT_DOUBLE_EQ(mb("line59"), 0.4 * mb("line57"));
  EXPECT_TRUE(enter("T5007", "box14", ""));
  tick("MB479", "MBBenefit");
  EXPECT_DOUBLE_EQ(mb("line61255"), 1.01);
  EXPECT_EQ(disp("line61255", "MB479"), "101.00%");
  EXPECT_DOUBLE_EQ(mb("line59"), 0);
}

TEST_F(MB479, FertilityCreditAndTheTotal) {
  struct {
    const char* expenses, *bankrupt;
    double credit;
  } cases[] = {{"20000", "1", 8000}, {"25000", "1", 8000}, {"10000", "1", 4000}, {"30000", "0.5", 6000}};
  for (const auto& c : cases) {
    set("APPENDIX", "bankruptRate", c.bankrupt);
    EXPECT_TRUE(enter("MB479", "line61268", c.expenses));
    EXPECT_DOUBLE_EQ(mb("line61268_1"), c.credit) << c.expenses;
  }
  EXPECT_TRUE(enter("MB479", "line61310", "100"));
  EXPECT_TRUE(enter("MB479", "line61340", "50"));
  set("T12562", "line6", "25");
  EXPECT_DOUBLE_EQ(mb("line80"), 6000 + 100 + 50 + 25 + mb("line60"));
}

TEST_F(MB479, AResidentOfAnotherProvinceKeepsOnlyTheCreditsWithoutResidence) {
  EXPECT_TRUE(enter("MB479", "line61310", "100"));
  EXPECT_TRUE(enter("MB479", "line61340", "50"));
  EXPECT_TRUE(enter("MB479", "line61260", "1400"));
  province("ON");
  calculateField(findField("line80", "MB479", std::string("0"), std::string("0")));
  EXPECT_DOUBLE_EQ(mb("line80"), 150);
}

TEST_F(MB479, SpouseCredit) {
  netIncome("10000");
  tick("ID", "married");
  tick("T1", "claim30300");
  EXPECT_DOUBLE_EQ(mb("line9"), 0);  // no spouse's income shown on form ID
  EXPECT_TRUE(enter("ID", "spouse_net_income", "3000"));
  EXPECT_DOUBLE_EQ(mb("line9"), 195);
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_DOUBLE_EQ(mb("line10"), 113);
  EXPECT_DOUBLE_EQ(mb("line60900"), 308);
  // The spouse's income counts in the family net income.
  EXPECT_DOUBLE_EQ(mb("line6"), 13000);
  tick("MB479", "spouse_in_prison");
  EXPECT_DOUBLE_EQ(mb("line9"), 0);
  EXPECT_TRUE(enter("MB479", "spouse_in_prison", ""));
  // Involuntarily separated: the spouse's column is out, and the credit
  // needs a spouse amount (here 9134 - 3000 on MB428).
  tick("MB479", "line60890");
  EXPECT_DOUBLE_EQ(mb("line6"), 10000);
  EXPECT_DOUBLE_EQ(mb("line9"), 195);
  EXPECT_TRUE(enter("ID", "spouse_net_income", "9500"));
  EXPECT_DOUBLE_EQ(value("MB428", "line58120"), 0);
  EXPECT_DOUBLE_EQ(mb("line9"), 0);
}

TEST_F(MB479, EntryChecks) {
  EXPECT_TRUE(enter("MB479", "line61140", "700"));
  EXPECT_FALSE(enter("MB479", "line61140", "700.01"));
  EXPECT_EQ(lastAlert(), "Line 61140 can't be greater than $700.");
  EXPECT_TRUE(enter("MB479", "line61140", ""));  // the box is refused while the line holds an amount
  tick("APPENDIX", "noMBAssistance");
  EXPECT_FALSE(enter("MB479", "line61140", "500"));
  EXPECT_EQ(lastAlert(),
            "You've indicated on form APPENDIX that no provincial assistance received (line 9914) "
            "therefore you can't enter line 61140.");
  EXPECT_TRUE(enter("MB479", "line60890", "X"));
  EXPECT_TRUE(enter("MB479", "line60890", ""));  // the box is refused while the line is ticked
  tick("APPENDIX", "spouseNonResident");
  EXPECT_FALSE(enter("MB479", "line60890_1", "X"));
  EXPECT_EQ(lastAlert(),
            "You've indicated on form APPENDIX that your spouse is non-resident therefore you can't "
            "enter line 60890.");
}

TEST_F(MB479, OneBasicCreditForACouple) {
  couple();
  // Adding the spouse's return leaves the credit on the principal's.
  EXPECT_DOUBLE_EQ(mb("line7"), 195);
  EXPECT_DOUBLE_EQ(mb("line7", 1), 0);
  EXPECT_TRUE(enter("MB479", "line7", "195", 0, 1));
  EXPECT_EQ(lastAlert(), "You cannot claim the credit since your spouse has claimed.");
  EXPECT_DOUBLE_EQ(mb("line7", 1), 0);
  // Left to the spouse: the spouse's entry stands.
  EXPECT_TRUE(enter("MB479", "line7", "0"));
  const std::size_t alerts = alertCount();
  EXPECT_TRUE(enter("MB479", "line7", "195", 0, 1));
  EXPECT_EQ(alertCount(), alerts);
  EXPECT_DOUBLE_EQ(mb("line7", 1), 195);
}

}  // namespace
}  // namespace ledger::testing
