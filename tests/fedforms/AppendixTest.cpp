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

// Exercises the APPENDIX form through a booted registry: tests enter amounts and ticks as a user
// would, then read back the worked-out fields, the boxes left ticked and the last alert. The
// parameterized fixtures further down derive from this one, so every test starts from the same
// boot. Order of entry matters throughout, because one tick can clear others and some entries are
// refused until another field is filled. Where a stored value has to bypass the entry checks,
// tests use set instead of enter.
class Appendix : public FedFormTest {
 protected:
  void SetUp() override { boot(registryCalculating({"APPENDIX"})); }
  // Reads copy 0; ret picks the return, 0 for the principal and 1 for the spouse.
  double app(const std::string& field, int ret = 0) { return num(field, "APPENDIX", 0, ret); }
  std::string box(const std::string& field) { return disp(field, "APPENDIX"); }
  // Boxes are entered in list order, which counts where one tick clears another. A refused box is
  // reported but the rest are still tried.
  void tick(const std::vector<std::string>& boxes, const char* form = "APPENDIX") {
    for (const std::string& b : boxes) EXPECT_TRUE(enter(form, b, "X"));
  }
};

TEST_F(Appendix, NewCopyHasABankruptcyFactorOfOne) {
  EXPECT_DOUBLE_EQ(app("bankruptRate"), 1);
  // The default factor of 1 must not count as content: an untouched copy still gives -1, not
  // printed.
  EXPECT_EQ(printNum("APPENDIX"), -1);
}

TEST_F(Appendix, PartsOfT1Lines) {
  EXPECT_TRUE(enter("APPENDIX", "line10400_1", "100"));
  EXPECT_TRUE(enter("APPENDIX", "line10400_2", "200"));
  EXPECT_TRUE(enter("APPENDIX", "line10400_3", "500"));  // more expenses than grants: 0, not -300
  EXPECT_TRUE(enter("APPENDIX", "line10400_5", "30"));
  EXPECT_TRUE(enter("APPENDIX", "line10400_6", "4"));
  EXPECT_DOUBLE_EQ(app("line10400_4"), 0);
  // 100 + 0 + 30 + 4: the floored part adds nothing, and the excess expenses do not reduce the
  // other parts.
  EXPECT_DOUBLE_EQ(app("line10400_7"), 134);
  EXPECT_TRUE(enter("APPENDIX", "line10400_3", "50"));
  EXPECT_DOUBLE_EQ(app("line10400_41"), 150);
  EXPECT_DOUBLE_EQ(app("line10400_7"), 284);  // 100 + 150 + 30 + 4

  EXPECT_TRUE(enter("APPENDIX", "line11500_1", "1000"));
  EXPECT_TRUE(enter("APPENDIX", "line11500_1_1", "400"));
  EXPECT_TRUE(enter("APPENDIX", "line11500_2", "25"));
  // 1,000 + 400 + 25, with no country chosen.
  EXPECT_DOUBLE_EQ(app("line11500_3"), 1425);
  EXPECT_TRUE(enter("APPENDIX", "line23200_2", "7"));
  EXPECT_TRUE(enter("APPENDIX", "line23200_23", "3"));
  EXPECT_DOUBLE_EQ(app("line23200_5"), 10);
  set("APPENDIX", "line25600_0", "-5");  // a negative amount no page takes
  EXPECT_TRUE(enter("APPENDIX", "line25600_3", "15"));
  // -5 + 15: the negative part lowers the sum instead of being floored at 0, unlike line10400_4.
  EXPECT_DOUBLE_EQ(app("line25600_4"), 10);
}

struct CountryCase {
  const char* country;
  // Since -1 equals no index from 0 to 4, such a case expects 0 in all five columns.
  int column;  // -1: no column
};

class AppendixCountries : public Appendix, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(AppendixCountries, PensionsGoToTheChosenColumn) {
  const CountryCase& c = GetParam();
  EXPECT_TRUE(enter("APPENDIX", "line11500_1", "1000"));
  EXPECT_TRUE(enter("APPENDIX", "line11500_1_1", "400"));
  // The country comes after the amounts here, so choosing it has to distribute amounts already
  // entered. The next test takes the opposite order.
  EXPECT_TRUE(enter("APPENDIX", "foreign_country", c.country));
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_DOUBLE_EQ(app("line11500_1_country" + n), i == c.column ? 1000 : 0) << n;
    EXPECT_DOUBLE_EQ(app("line11500_1_1_country" + n), i == c.column ? 400 : 0) << n;
  }
}

// An empty country falls into column 0, while "7" is past the last column and fills none. The
// suffix is the position in this list, not the country: country_0 tests country "2".
INSTANTIATE_TEST_SUITE_P(Cases, AppendixCountries,
                         ::testing::Values(CountryCase{"2", 2}, CountryCase{"", 0}, CountryCase{"4", 4},
                                           CountryCase{"7", -1}),
                         [](const auto& info) { return "country_" + std::to_string(info.index); });

TEST_F(Appendix, ColumnFollowsTheAmountAndMovesWithTheCountry) {
  EXPECT_TRUE(enter("APPENDIX", "foreign_country", "1"));
  EXPECT_TRUE(enter("APPENDIX", "line11500_1", "300"));
  EXPECT_DOUBLE_EQ(app("line11500_1_country1"), 300);
  EXPECT_TRUE(enter("APPENDIX", "foreign_country", "3"));
  // The old column must be emptied, or the 300 would appear under two countries.
  EXPECT_DOUBLE_EQ(app("line11500_1_country1"), 0);
  EXPECT_DOUBLE_EQ(app("line11500_1_country3"), 300);
}

struct MaritalCase {
  const char* name;
  // Ticked in this order, after the box on ID.
  std::vector<std::string> appendix;  // boxes ticked on APPENDIX
  const char* id;                     // box ticked on ID
  int line57730;
  int line55220;
};

class AppendixMarital : public Appendix, public ::testing::WithParamInterface<MaritalCase> {};

TEST_P(AppendixMarital, TransferFlags) {
  const MaritalCase& c = GetParam();
  // The status on the identification page first: ticking it clears the marks
  // of a change, which the user makes after it.
  EXPECT_TRUE(enter("ID", c.id, "X"));
  tick(c.appendix);
  EXPECT_DOUBLE_EQ(app("line57730"), c.line57730);
  EXPECT_DOUBLE_EQ(app("line55220"), c.line55220);
}

// The two flags part only for a widowed person with the separation question unanswered, where
// line55220 alone is set. For a married person, marriedLastYear needs singleThisYear beside it to
// set either. The last case leaves out marriageChange, and without it the other marks give 0 for
// both.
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
  tick({"widowed"}, "ID");  // first: ticking it clears the marks of a change
  tick({"marriageChange", "marriedThisYear"});
  tick({"line38101_yes"}, "S6");
  EXPECT_TRUE(enter("APPENDIX", "decease_year", "2019"));
  EXPECT_TRUE(enter("APPENDIX", "decease_month", "6"));
  // June is the last month that gives 0; July, entered next, gives 1.
  EXPECT_DOUBLE_EQ(app("line55220_1"), 0);
  EXPECT_TRUE(enter("APPENDIX", "decease_month", "7"));
  EXPECT_DOUBLE_EQ(app("line55220_1"), 1);
  // The month is still 7, so this shows that the year is tested too and a late month alone is not
  // enough.
  EXPECT_TRUE(enter("APPENDIX", "decease_year", "2018"));
  EXPECT_DOUBLE_EQ(app("line55220_1"), 0);
}

// Ticking a second box of a group takes off the first. ASSERT guards the entries because a refused
// first tick would also leave its box empty, and the check would pass without proving anything.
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
  EXPECT_TRUE(enter("APPENDIX", "marriageChange", "X"));
  EXPECT_TRUE(enter("APPENDIX", "marriedThisYear", "X"));
  // The entry itself is accepted, then undone: the alert appears, the new box ends up empty and
  // the two earlier marks stay.
  ASSERT_TRUE(enter("APPENDIX", "singleThisYear", "X"));
  EXPECT_EQ(lastAlert(), "You cannot change marital status since you have spousal return.");
  EXPECT_EQ(box("marriageChange"), "X");
  EXPECT_EQ(box("marriedThisYear"), "X");
  EXPECT_EQ(box("singleThisYear"), "");

  platform.maritalStatus = 10;  // married on ID, no change: nothing is undone
  // Counted here because the first half already raised an alert; only a new one would change the
  // number.
  const std::size_t alerts = alertCount();
  ASSERT_TRUE(enter("APPENDIX", "singleThisYear", "X"));
  EXPECT_EQ(box("singleThisYear"), "X");
  EXPECT_EQ(alertCount(), alerts);
}

TEST_F(Appendix, EntryChecks) {
  EXPECT_TRUE(enter("MEDICAL", "total", "500"));
  EXPECT_TRUE(enter("APPENDIX", "medicalToSpouse", "500"));
  // The limit is inclusive: 500 of 500 passes and one cent more is refused.
  EXPECT_FALSE(enter("APPENDIX", "medicalToSpouse", "500.01"));
  EXPECT_EQ(lastAlert(), "The amount transferred to your spouse can't be greater than the total medical expenses on "
                         "form MEDICAL.");

  // With no income entered yet, any tax exceeds it, so income has to go in first.
  EXPECT_FALSE(enter("APPENDIX", "BCLoggingTax", "100"));
  EXPECT_EQ(lastAlert(), "BC logging tax can't exceed BC logging income.");
  ASSERT_TRUE(enter("APPENDIX", "BCLoggingIncome", "100"));
  EXPECT_TRUE(enter("APPENDIX", "BCLoggingTax", "100"));
  // The check works from both sides: income cannot drop below the 100 of tax already entered.
  EXPECT_FALSE(enter("APPENDIX", "BCLoggingIncome", "99"));
  // The QC pair is checked on its own; the BC income of 100 does not cover it.
  EXPECT_FALSE(enter("APPENDIX", "QCLoggingTax", "1"));
  EXPECT_EQ(lastAlert(), "QC logging tax can't exceed QC logging income.");
}

TEST_F(Appendix, MarksTheSituationNoLongerAllowsCanBeTakenOff) {
  // Both, as a file may hold them: an entry of either refuses the other.
  set("MB479", "line61140", "50");
  set("APPENDIX", "noMBAssistance", "X");
  EXPECT_FALSE(enter("APPENDIX", "noMBAssistance", "X"));
  EXPECT_EQ(lastAlert(), "You've entered line 61140 on form MB479, so you can't set line 9914 to 7");
  // Clearing must pass even while the conflict lasts, otherwise a file holding both could not be
  // corrected from this form.
  EXPECT_TRUE(enter("APPENDIX", "noMBAssistance", ""));
}

TEST_F(Appendix, SpouseAmountsComeFromTheOtherReturn) {
  couple();
  // The trailing 0, 1 mean copy 0 of the spouse's return; the reads below use the principal's.
  EXPECT_TRUE(enter("MEDICAL", "total", "250", 0, 1));  // what the transfer is held within
  EXPECT_TRUE(enter("APPENDIX", "medicalToSpouse", "250", 0, 1));
  EXPECT_TRUE(enter("APPENDIX", "line23200_23", "40", 0, 1));
  EXPECT_TRUE(enter("T1", "line12500", "1200", 0, 1));
  EXPECT_DOUBLE_EQ(app("medicalFromSpouse"), 250);
  EXPECT_DOUBLE_EQ(app("line55380"), 40);
  EXPECT_DOUBLE_EQ(app("line55370"), 1200);
}

}  // namespace
}  // namespace ledger::testing
