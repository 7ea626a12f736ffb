// Form APPENDIX: the marital status flags, the parts of T1 lines, the
// foreign pension columns, the option groups, the marital status lock of a
// couple's file and the entry checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

class Appendix : public FedFormTest {
 protected:
  void SetUp() override { boot(registryCalculating({"APPENDIX"})); }
  double app(const std::string& field, int ret = 0) { return num(field, "APPENDIX", 0, ret); }
  std::string box(const std::string& field) { return disp(field, "APPENDIX"); }
  void tick(const std::vector<std::string>& boxes, const char* form = "APPENDIX") {
    for (const std::string& b : boxes) set(form, b, "X");
  }
};

TEST_F(Appendix, NewCopyHasABankruptcyFactorOfOne) {
  EXPECT_DOUBLE_EQ(app("bankruptRate"), 1);
  EXPECT_EQ(printNum("APPENDIX"), -1);
}

TEST_F(Appendix, PartsOfT1Lines) {
  set("APPENDIX", "line10400_1", "100");
  set("APPENDIX", "line10400_2", "200");
  set("APPENDIX", "line10400_3", "500");  // more expenses than grants: 0, not -300
  set("APPENDIX", "line10400_5", "30");
  set("APPENDIX", "line10400_6", "4");
  EXPECT_DOUBLE_EQ(app("line10400_4"), 0);
  EXPECT_DOUBLE_EQ(app("line10400_7"), 134);
  set("APPENDIX", "line10400_3", "50");
  EXPECT_DOUBLE_EQ(app("line10400_41"), 150);
  EXPECT_DOUBLE_EQ(app("line10400_7"), 284);  // 100 + 150 + 30 + 4

  set("APPENDIX", "line11500_1", "1000");
  set("APPENDIX", "line11500_1_1", "400");
  set("APPENDIX", "line11500_2", "25");
  EXPECT_DOUBLE_EQ(app("line11500_3"), 1425);
  set("APPENDIX", "line23200_2", "7");
  set("APPENDIX", "line23200_23", "3");
  EXPECT_DOUBLE_EQ(app("line23200_5"), 10);
  set("APPENDIX", "line25600_0", "-5");
  set("APPENDIX", "line25600_3", "15");
  EXPECT_DOUBLE_EQ(app("line25600_4"), 10);
}

struct CountryCase {
  const char* country;
  int column;  // -1: no column
};

class AppendixCountries : public Appendix, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(AppendixCountries, PensionsGoToTheChosenColumn) {
  const CountryCase& c = GetParam();
  set("APPENDIX", "line11500_1", "1000");
  set("APPENDIX", "line11500_1_1", "400");
  set("APPENDIX", "foreign_country", c.country);
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_DOUBLE_EQ(app("line11500_1_country" + n), i == c.column ? 1000 : 0) << n;
    EXPECT_DOUBLE_EQ(app("line11500_1_1_country" + n), i == c.column ? 400 : 0) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AppendixCountries,
                         ::testing::Values(CountryCase{"2", 2}, CountryCase{"", 0}, CountryCase{"4", 4},
                                           CountryCase{"7", -1}),
                         [](const auto& info) { return "country_" + std::to_string(info.index); });

TEST_F(Appendix, ColumnFollowsTheAmountAndMovesWithTheCountry) {
  set("APPENDIX", "foreign_country", "1");
  set("APPENDIX", "line11500_1", "300");
  EXPECT_DOUBLE_EQ(app("line11500_1_country1"), 300);
  set("APPENDIX", "foreign_country", "3");
  EXPECT_DOUBLE_EQ(app("line11500_1_country1"), 0);
  EXPECT_DOUBLE_EQ(app("line11500_1_country3"), 300);
}

struct MaritalCase {
  const char* name;
  std::vector<std::string> appendix;  // boxes ticked on APPENDIX
  const char* id;                     // box ticked on ID
  int line57730;
  int line55220;
};

class AppendixMarital : public Appendix, public ::testing::WithParamInterface<MaritalCase> {};

TEST_P(AppendixMarital, TransferFlags) {
  const MaritalCase& c = GetParam();
  tick(c.appendix);
  set("ID", c.id, "X");
  EXPECT_DOUBLE_EQ(app("line57730"), c.line57730);
  EXPECT_DOUBLE_EQ(app("line55220"), c.line55220);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppendixMarital,
    ::testing::Values(
        MaritalCase{"widowed_no_separation", {"marriageChange", "marriedLastYear", "No90DaySeparation"}, "widowed", 1, 1},
        MaritalCase{"widowed_separation_unanswered", {"marriageChange", "marriedLastYear"}, "widowed", 0, 1},
        MaritalCase{"married_nothing_this_year", {"marriageChange", "marriedLastYear"}, "married", 0, 0},
        MaritalCase{"married_single_this_year", {"marriageChange", "marriedLastYear", "singleThisYear"}, "married", 1, 1},
        MaritalCase{"married_single_last_year", {"marriageChange", "singleLastYear"}, "common_law", 1, 1},
        MaritalCase{"no_change_marked", {"marriedLastYear", "No90DaySeparation", "singleThisYear"}, "widowed", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Appendix, SpouseDiedAfterJune) {
  tick({"marriageChange", "marriedThisYear"});
  tick({"widowed"}, "ID");
  tick({"line38101_yes"}, "S6");
  set("APPENDIX", "decease_year", "2019");
  set("APPENDIX", "decease_month", "6");
  EXPECT_DOUBLE_EQ(app("line55220_1"), 0);
  set("APPENDIX", "decease_month", "7");
  EXPECT_DOUBLE_EQ(app("line55220_1"), 1);
  set("APPENDIX", "decease_year", "2018");
  EXPECT_DOUBLE_EQ(app("line55220_1"), 0);
}

TEST_F(Appendix, OptionGroups) {
  ASSERT_TRUE(enter("APPENDIX", "marriedLastYear", "X"));
  ASSERT_TRUE(enter("APPENDIX", "commonLawLastYear", "X"));
  EXPECT_EQ(box("marriedLastYear"), "");
  EXPECT_EQ(box("commonLawLastYear"), "X");
  ASSERT_TRUE(enter("APPENDIX", "refundCarry", "X"));
  ASSERT_TRUE(enter("APPENDIX", "noRefundCarry", "X"));
  EXPECT_EQ(box("refundCarry"), "");
  ASSERT_TRUE(enter("APPENDIX", "S8_revoke_1_yes", "X"));
  ASSERT_TRUE(enter("APPENDIX", "S8_revoke_1_no", "X"));
  EXPECT_EQ(box("S8_revoke_1_yes"), "");
}

TEST_F(Appendix, CoupleFileKeepsTheChangeRecordedWithTheSpouseReturn) {
  couple();
  platform.maritalStatus = 61;  // single on ID, married during the year
  set("APPENDIX", "marriageChange", "X");
  set("APPENDIX", "marriedThisYear", "X");
  ASSERT_TRUE(enter("APPENDIX", "singleThisYear", "X"));
  EXPECT_EQ(lastAlert(), "You cannot change marital status since you have spousal return.");
  EXPECT_EQ(box("marriageChange"), "X");
  EXPECT_EQ(box("marriedThisYear"), "X");
  EXPECT_EQ(box("singleThisYear"), "");

  platform.maritalStatus = 10;  // married on ID, no change: nothing is undone
  const std::size_t alerts = alertCount();
  ASSERT_TRUE(enter("APPENDIX", "singleThisYear", "X"));
  EXPECT_EQ(box("singleThisYear"), "X");
  EXPECT_EQ(alertCount(), alerts);
}

TEST_F(Appendix, EntryChecks) {
  set("MEDICAL", "total", "500");
  EXPECT_TRUE(enter("APPENDIX", "medicalToSpouse", "500"));
  EXPECT_FALSE(enter("APPENDIX", "medicalToSpouse", "500.01"));
  EXPECT_EQ(lastAlert(), "The amount transferred to your spouse can't be greater than the total medical expenses on "
                         "form MEDICAL.");

  EXPECT_FALSE(enter("APPENDIX", "BCLoggingTax", "100"));
  EXPECT_EQ(lastAlert(), "BC logging tax can't exceed BC logging income.");
  ASSERT_TRUE(enter("APPENDIX", "BCLoggingIncome", "100"));
  EXPECT_TRUE(enter("APPENDIX", "BCLoggingTax", "100"));
  EXPECT_FALSE(enter("APPENDIX", "BCLoggingIncome", "99"));
  EXPECT_FALSE(enter("APPENDIX", "QCLoggingTax", "1"));
  EXPECT_EQ(lastAlert(), "QC logging tax can't exceed QC logging income.");
}

TEST_F(Appendix, MarksTheSituationNoLongerAllowsCanBeTakenOff) {
  set("MB479", "line61140", "50");
  set("APPENDIX", "noMBAssistance", "X");
  EXPECT_FALSE(enter("APPENDIX", "noMBAssistance", "X"));
  EXPECT_EQ(lastAlert(), "You've entered line 61140 on form MB479, so you can't set line 9914 to 7");
  EXPECT_TRUE(enter("APPENDIX", "noMBAssistance", ""));
}

TEST_F(Appendix, SpouseAmountsComeFromTheOtherReturn) {
  couple();
  set("APPENDIX", "medicalToSpouse", "250", 0, 1);
  set("APPENDIX", "line23200_23", "40", 0, 1);
  set("T1", "line12500", "1200", 0, 1);
  EXPECT_DOUBLE_EQ(app("medicalFromSpouse"), 250);
  EXPECT_DOUBLE_EQ(app("line55380"), 40);
  EXPECT_DOUBLE_EQ(app("line55370"), 1200);
}

}  // namespace
}  // namespace ledger::testing
