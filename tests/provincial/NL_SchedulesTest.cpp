// The Newfoundland and Labrador schedules 2 and 11: the spouse's amounts
// entered and checked on a single return or read from the spouse's return
// of a couple, and the tuition and education amounts with the province's
// monthly amounts (60 part-time, 200 full-time), the transfer and the
// carry-forward. Figures from the year's amounts: basic amount 9,414, first
// bracket 8.7 % to 37,591, age amount 6,009, disability amount 6,352.
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/Clearing.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/Engine.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class NLSchedules : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("NL", {"ID", "NL428", "NL428WS", "NL(S2)", "NL(S11)"});
    adjustSheets("NL");
  }
  double s2(const std::string& line, int ret = 0) { return value("NL(S2)", line, ret); }
  double s11(const std::string& line, int ret = 0) { return value("NL(S11)", line, ret); }
};

TEST_F(NLSchedules, SpouseEntriesAreCheckedOnASingleReturn) {
  // An entry of 0 is always accepted, even without a spouse or a birth year.
  for (const char* line : {"line59020", "line59070", "line59090", "line6", "line7"})
    EXPECT_TRUE(enter("NL(S2)", line, "0")) << line;
  EXPECT_FALSE(enter("NL(S2)", "line59020", "100"));
  EXPECT_EQ(lastAlert(), "Date of birth for your spouse on form ID has not been entered.");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1955"));
  EXPECT_FALSE(enter("NL(S2)", "line59020", "100"));
  EXPECT_EQ(lastAlert(), "Your spouse must be 65 or older to claim the credit. (Form ID)");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1954"));
  EXPECT_FALSE(enter("NL(S2)", "line59020", "6009.01"));
  EXPECT_EQ(lastAlert(), "Line 59020 can't be more than $6,009.");
  EXPECT_FALSE(enter("NL(S2)", "line59020", "6009"));  // no spouse on form ID
  EXPECT_EQ(lastAlert().rfind("You must be married or living common-law to claim the credit (form ID).", 0), 0u);
  tick("APPENDIX", "marriageChange");
  EXPECT_TRUE(enter("NL(S2)", "line59020", "6009"));
  EXPECT_FALSE(enter("NL(S2)", "line59070", "6352.01"));
  EXPECT_EQ(lastAlert(), "Line 59070 can't be more than $6,352.");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "2002"));  // under 18: the higher limit
  EXPECT_FALSE(enter("NL(S2)", "line59070", "9341.01"));
  EXPECT_EQ(lastAlert(), "Line 59070 can't be more than $9,341.");
  EXPECT_TRUE(enter("NL(S2)", "line59070", "9341"));
  EXPECT_FALSE(enter("NL(S2)", "line59090", "5000.01"));
  EXPECT_EQ(lastAlert(), "Line 59090 can't be more than $5,000.");
  EXPECT_TRUE(enter("NL(S2)", "line59090", "5000"));
}

TEST_F(NLSchedules, SpouseAmountsTransferredOnASingleReturn) {
  tick("ID", "married");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  EXPECT_DOUBLE_EQ(s2("line59050"), 1000);
  ASSERT_TRUE(enter("NL(S2)", "line59020", "6009"));
  ASSERT_TRUE(enter("NL(S2)", "line6", "20000"));
  ASSERT_TRUE(enter("NL(S2)", "line7", "18000"));
  EXPECT_DOUBLE_EQ(s2("line5"), 7009);
  EXPECT_DOUBLE_EQ(s2("line59120"), 2000);
  EXPECT_DOUBLE_EQ(s2("line9"), 5009);
  EXPECT_DOUBLE_EQ(value("NL428", "line58640"), 5009);
  EXPECT_EQ(printNum("NL(S2)"), 0);
  // The residence factor of the spouse scales the age amount only.
  partYearRate("0.5");
  EXPECT_DOUBLE_EQ(s2("line5"), 4004.5);
  EXPECT_DOUBLE_EQ(s2("line9"), 2004.5);
  // The spouse's own credits above the income base: all of it passes; an
  // income base that covers the amounts: nothing, and nothing is printed.
  ASSERT_TRUE(enter("NL(S2)", "line7", "25000"));
  EXPECT_DOUBLE_EQ(s2("line59120"), 0);
  EXPECT_DOUBLE_EQ(s2("line9"), 4004.5);
  ASSERT_TRUE(enter("NL(S2)", "line6", "40000"));
  EXPECT_DOUBLE_EQ(s2("line9"), 0);
  EXPECT_EQ(printNum("NL(S2)"), -1);
}

// A couple: the spouse's age and disability amounts and tuition transfer
// come from the spouse's return, as does the income base.
TEST_F(NLSchedules, CoupleReadsTheSpousesReturn) {
  couple();
  recal_spouse();
  for (int ret = 0; ret < 2; ++ret) tick("ID", "married", ret);
  set("T1", "line26000", "30000", 0, 0);  // tax 2610, above 9414 × 8.7 %
  set("T1WS", "line30100_line1", "7494", 0, 1);
  set("T1", "line23600", "10000", 0, 1);
  set("T1", "line26000", "10000", 0, 1);
  EXPECT_DOUBLE_EQ(value("NL428", "line58080", 1), 6009);
  EXPECT_DOUBLE_EQ(s2("line59020"), 6009);
  EXPECT_DOUBLE_EQ(s2("line6"), 10000);
  EXPECT_DOUBLE_EQ(s2("line7"), 9414);
  EXPECT_DOUBLE_EQ(s2("line9"), 5423);  // 6009 − 586
  EXPECT_DOUBLE_EQ(value("NL428", "line58640"), 5423);
  // Own credits that exactly cover the tax: 9414 + 586 of CPP contributions
  // at 8.7 % is 870, the tax on a taxable income of 10,000. No transfer.
  set("T1", "line30800", "586", 0, 0);
  set("T1", "line26000", "10000", 0, 0);
  EXPECT_DOUBLE_EQ(value("NL428", "line58800_noSpouse"), 10000);
  EXPECT_DOUBLE_EQ(value("NL428", "line52"), 870);
  EXPECT_DOUBLE_EQ(s2("line9"), 0);
  set("T1", "line30800", "", 0, 0);
  set("T1", "line26000", "30000", 0, 0);
  EXPECT_DOUBLE_EQ(s2("line9"), 5423);
  // The disability amount only with the answer that the spouse holds a
  // certificate.
  set("T1", "line31600", "8416", 0, 1);
  EXPECT_DOUBLE_EQ(s2("line59070"), 0);
  set("APPENDIX", "spouseT2201_spouse", "X", 0, 1);
  EXPECT_DOUBLE_EQ(s2("line59070"), 6352);
  EXPECT_DOUBLE_EQ(s2("line9"), 11775);  // 6009 + 6352 − 586
  // The spouse's taxable income above the first bracket counts as the tax
  // at the lowest rate: (3270 + 2409 × 14.5 %) / 8.7 % = 3619.31 / 0.087.
  set("T1", "line26000", "40000", 0, 1);
  EXPECT_NEAR(s2("line6"), 3619.31 / 0.087, 0.005);
  set("T1", "line26000", "10000", 0, 1);
  // The tuition the spouse designates for transfer, unless marked as going
  // to someone else.
  // Stored without the spouse's tuition behind it, which its entry check
  // would ask for: the spouse's own claim would change the figures here.
  noReopenCheck("a tuition transfer above what the spouse's schedule leaves");
  set("NL(S11)", "line59200", "3000", 0, 1);
  EXPECT_DOUBLE_EQ(s2("line59090"), 3000);
  EXPECT_DOUBLE_EQ(s2("line9"), 14775);
  EXPECT_TRUE(enter("NL(S11)", "line59200_1", "X", 0, 1));
  EXPECT_DOUBLE_EQ(s2("line59090"), 0);
  // A claimant whose own credits cover the own tax takes nothing.
  set("T1", "line26000", "9000", 0, 0);  // 783 under 819.02
  EXPECT_DOUBLE_EQ(s2("line9"), 0);
}

TEST_F(NLSchedules, TuitionClaimedTransferredAndCarriedForward) {
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "1000"));
  set("S11", "line32000", "6000");
  set("S11", "line32020", "8");
  set("T1", "line26000", "15000");
  set("T1", "line30800", "2586");  // other credits 9414 + 2586 = 12,000
  EXPECT_DOUBLE_EQ(s11("line59180"), 1600);
  EXPECT_DOUBLE_EQ(s11("line5"), 7600);
  EXPECT_DOUBLE_EQ(s11("line6"), 8600);
  EXPECT_DOUBLE_EQ(s11("line8"), 12000);
  EXPECT_DOUBLE_EQ(s11("line9"), 3000);
  EXPECT_DOUBLE_EQ(s11("line10"), 1000);
  EXPECT_DOUBLE_EQ(s11("line11"), 2000);
  EXPECT_DOUBLE_EQ(s11("line12"), 2000);
  EXPECT_DOUBLE_EQ(s11("line13"), 3000);
  EXPECT_DOUBLE_EQ(value("NL428", "line58560"), 3000);
  EXPECT_DOUBLE_EQ(s11("line16"), 5600);
  EXPECT_DOUBLE_EQ(s11("line17"), 5000);
  EXPECT_DOUBLE_EQ(s11("line19"), 3000);
  EXPECT_FALSE(enter("NL(S11)", "line59200", "3000.01"));
  EXPECT_EQ(lastAlert(), "Line 59200 can't be greater than line 19.");
  EXPECT_TRUE(enter("NL(S11)", "line59200", "3000"));
  EXPECT_DOUBLE_EQ(s11("line21"), 2600);
  EXPECT_EQ(printNum("NL(S11)"), 0);
  // More income leaves less to transfer: the transfer comes down with it.
  set("T1", "line26000", "18000");  // room 6,000: 1,000 carried, 5,000 of this year
  EXPECT_DOUBLE_EQ(s11("line13"), 6000);
  EXPECT_DOUBLE_EQ(s11("line19"), 0);
  EXPECT_DOUBLE_EQ(s11("line59200"), 0);
  EXPECT_DOUBLE_EQ(s11("line21"), 2600);
}

TEST_F(NLSchedules, EducationMonthsAndTheTaxBase) {
  set("S11", "line32010", "3");
  set("S11", "line32020", "5");
  EXPECT_DOUBLE_EQ(s11("line59160"), 180);  // 3 × 60
  EXPECT_DOUBLE_EQ(s11("line59180"), 1000);  // 5 × 200
  tick("S11", "line32005");  // part-time months count as full-time
  EXPECT_DOUBLE_EQ(s11("line59160_1"), 0);
  EXPECT_DOUBLE_EQ(s11("line59180_1"), 8);
  EXPECT_DOUBLE_EQ(s11("line59180"), 1600);
  EXPECT_TRUE(enter("S11", "line32005", ""));
  EXPECT_DOUBLE_EQ(s11("line59160"), 180);
  // The tax base: taxable income up to 37,591, above it the tax at the
  // lowest rate.
  set("T1", "line26000", "37591");
  EXPECT_DOUBLE_EQ(s11("line7"), 37591);
  set("T1", "line26000", "40000");
  EXPECT_NEAR(s11("line7"), 3619.31 / 0.087, 0.005);
  // No room at all: everything transferable up to 5,000, the rest carried.
  set("S11", "line32000", "6420");  // 7,600 of this year
  set("T1", "line26000", "5000");
  EXPECT_DOUBLE_EQ(s11("line13"), 0);
  EXPECT_DOUBLE_EQ(s11("line19"), 5000);
  EXPECT_DOUBLE_EQ(s11("line21"), 7600);
}

}  // namespace
}  // namespace ledger::testing
