// PE428MJ, Prince Edward Island tax on a multiple-jurisdiction return, with
// T2203 and the other forms holding what a test stores. Figures worked by
// hand from the island's 2019 chart (9.8 % to 31,984, 13.8 % over it with
// 3,134, 16.7 % over 63,969 with 7,548), the minimum tax share of 57.5 %,
// the surtax of 10 % over 12,500, and the low-income tax reduction: 350,
// 250 at 65, 350 for a spouse, 250 for a spouse of 65 or over, 350 for an
// eligible dependant and 300 a dependant, less 5 % of the family income over
// 17,000, prorated by the island's share.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/JurisdictionNames.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class PE428MJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("PE", {"ID", "PE428MJ"}); }
  double pe(const std::string& line, int ret = 0) { return value("PE428MJ", line, ret); }
  void allocated(const char* share, const char* taxable, int ret = 0) {
    set("T2203", lineFromProvMJ("PE"), "1000", 0, ret);
    set("T2203", "column5_PE", share, 0, ret);
    set("T1", "line26000", taxable, 0, ret);
  }
  void familyIncome(const char* amount, int ret = 0) { set("T1", "line23600_TOSI", amount, 0, ret); }
};

// 200,000: 136,031 x 16.7 % = 22,717.18 + 7,548 = 30,265.18, less 2,000 of
// credits; 50 % = 14,132.59. The surtax on the whole tax, 15,765.18 x 10 %,
// prorated: 788.26.
TEST_F(PE428MJ, TheSurtaxIsWorkedOutBeforeTheShareAndProratedByIt) {
  allocated("50", "200000");
  familyIncome("200000");
  set("T2203", "line57900", "2000");
  EXPECT_NEAR(pe("line9"), 30265.18, 0.005);
  EXPECT_NEAR(pe("line16"), 28265.18, 0.005);
  EXPECT_NEAR(pe("line20"), 14132.59, 0.005);
  EXPECT_NEAR(pe("line28"), 28265.18, 0.005);
  EXPECT_NEAR(pe("line32"), 1576.52, 0.005);
  EXPECT_NEAR(pe("line34"), 788.26, 0.005);
  EXPECT_NEAR(pe("line35"), 14920.85, 0.005);
  EXPECT_DOUBLE_EQ(pe("line59"), 0);  // 350 less 5 % of 183,000 leaves nothing
  EXPECT_NEAR(pe("line69"), 14920.85, 0.005);
  // Under the threshold there is no surtax.
  allocated("50", "20000");
  familyIncome("20000");
  set("T2203", "line57900", "0");
  EXPECT_NEAR(pe("line18"), 1960, 0.005);
  EXPECT_DOUBLE_EQ(pe("line34"), 0);
}

TEST_F(PE428MJ, TheLowIncomeReductionIsProratedByTheShare) {
  struct Case {
    const char* what;
    const char* family;
    bool senior, spouse, spouseSenior, dependant;
    const char* children;
    double line50, line56;
  } cases[] = {
      // 600 − (20,000 − 17,000) x 5 %
      {"65, single", "20000", true, false, false, false, "0", 600, 450},
      {"a spouse of 65", "20000", false, true, true, false, "0", 950, 800},
      // 350 + 350 for the eligible dependant + 2 x 300 − 150
      {"a dependant and two children", "20000", false, false, false, true, "2", 1300, 1150},
      {"the income uses it up", "40000", true, false, false, false, "0", 600, 0},
  };
  for (const Case& c : cases) {
    allocated("50", "20000");
    familyIncome(c.family);
    set("T1WS", "line30100_line1", c.senior ? "7494" : "");
    EXPECT_TRUE(enter("ID", "married", c.spouse ? "X" : ""));
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.spouse ? "0" : ""));
    EXPECT_TRUE(enter("ID", "spouse_DOB_year", c.spouseSenior ? "1954" : ""));
    set("T1", "line30400", c.dependant ? "8558" : "");
    EXPECT_TRUE(enter("PE428MJ", "line60999", c.children));
    EXPECT_DOUBLE_EQ(pe("line50"), c.line50) << c.what;
    EXPECT_DOUBLE_EQ(pe("line56"), c.line56) << c.what;
    EXPECT_DOUBLE_EQ(pe("line59"), c.line56 / 2) << c.what;
  }
  // A spouse born in 1955 is not 65; nor is one whose year is not known.
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  for (const char* born : {"1955", ""}) {
    EXPECT_TRUE(enter("ID", "spouse_DOB_year", born));
    EXPECT_DOUBLE_EQ(pe("line63390"), 350) << born;
    EXPECT_EQ(valueOf(copyOf("PE428MJ")->field("line63400")), "0") << born;
  }
  // Without the spouse's net income shown, no reduction for the spouse.
  EXPECT_TRUE(enter("ID", "spouse_net_income", ""));
  EXPECT_EQ(valueOf(copyOf("PE428MJ")->field("line63390")), "0");
}

// 20,000 x 9.8 % = 1,960, less 1,000 of credits = 960; half is 480. The
// single resident of 65: 450 x 50 % = 225 off it. What the tax on line 43
// does not absorb of the 450 stays for the spouse.
TEST_F(PE428MJ, TheReductionComesOffTheProratedTaxAndTheRestIsTheSpouses) {
  allocated("50", "20000");
  familyIncome("20000");
  set("T1WS", "line30100_line1", "7494");
  set("T2203", "line57900", "1000");
  EXPECT_NEAR(pe("line43"), 480, 0.005);
  EXPECT_NEAR(pe("line59"), 225, 0.005);
  EXPECT_NEAR(pe("line60"), 255, 0.005);
  EXPECT_DOUBLE_EQ(pe("line73"), 0);
  set("T2203", "line57900", "1800");  // 160 x 50 % = 80 of tax
  EXPECT_NEAR(pe("line43"), 80, 0.005);
  EXPECT_DOUBLE_EQ(pe("line60"), 0);
  EXPECT_NEAR(pe("line73"), 370, 0.005);
}

TEST_F(PE428MJ, TheCreditsAfterTheReductionAndTheirLimits) {
  allocated("100", "60000");
  familyIncome("60000");
  // 3,134 + 28,016 x 13.8 % = 3,866.21 = 7,000.21 with no credits or surtax
  // below 12,500.
  EXPECT_NEAR(pe("line35"), 7000.21, 0.005);
  set("T2036", "amountCountry0", "100");
  EXPECT_NEAR(pe("line61"), 100, 0.005);
  set("PE(WS)MJ", "line64_col1_line7", "75");
  set("PE(WS)MJ", "line64_col3_line7", "424.98");
  EXPECT_TRUE(enter("PE428MJ", "line63420", "1150"));
  EXPECT_NEAR(pe("line64"), 499.98, 0.005);  // the worksheet at 1,150
  EXPECT_TRUE(enter("PE428MJ", "line63420", "1150.01"));
  EXPECT_DOUBLE_EQ(pe("line64"), 500);
  EXPECT_TRUE(enter("PE428MJ", "line63500", "5000"));
  EXPECT_TRUE(enter("PE428MJ", "line67", "4000"));
  EXPECT_DOUBLE_EQ(pe("line68"), 7000);
  EXPECT_DOUBLE_EQ(pe("line69"), 0);  // 6,400.21 less 7,000 is held at 0
  EXPECT_TRUE(enter("PE428MJ", "line67", "0"));
  EXPECT_NEAR(pe("line69"), 7000.21 - 100 - 500 - 5000, 0.005);
  // The volunteer firefighter credit goes to T1 line 47900, a resident's only.
  EXPECT_TRUE(enter("T1", "line31220", "3000"));
  EXPECT_DOUBLE_EQ(pe("line63510"), 500);
  province("NS");
  EXPECT_EQ(valueOf(copyOf("PE428MJ")->field("line63510")), "0");
  EXPECT_DOUBLE_EQ(pe("line61"), 0);
}

TEST_F(PE428MJ, AResidentOfAnotherProvinceTakesNoResidentLine) {
  allocated("40", "100000");
  familyIncome("100000");
  set("T1206", "line31", "500");
  set("T1", "line40427", "100");
  set("T2203", "PE_line58360", "1000");
  set("T1", "line12010", "100");
  set("PE(WS)MJ", "line13_line6", "40");
  // Resident: 7,548 + 36,031 x 16.7 % = 13,565.18 + 500, less the dividend
  // credit 40 and the carryover 57.50 = 13,967.68; 40 % = 5,587.07; given
  // back (98 + 40) x 60 % = 82.80 and the split income's 60 %, 300.
  EXPECT_NEAR(pe("line14"), 57.50, 0.005);
  EXPECT_NEAR(pe("line18"), 13967.68, 0.005);
  EXPECT_NEAR(pe("line24"), 0.6, 1e-9);
  EXPECT_NEAR(pe("line25"), 82.80, 0.005);
  EXPECT_NEAR(pe("line26"), 5587.07 - 82.80 + 300, 0.005);
  province("NS");
  for (const char* line : {"line10", "line13", "line14_1", "line21_1", "line25", "line26_1"})
    EXPECT_DOUBLE_EQ(pe(line), 0) << line;
  EXPECT_NEAR(pe("line26"), 13565.18 * 0.4, 0.005);
}

TEST_F(PE428MJ, NoAllocationTaxesNothingAndDoesNotPrint) {
  allocated("40", "100000");
  EXPECT_EQ(copyOf("PE428MJ")->printNum(), 0);
  set("T2203", lineFromProvMJ("PE"), "0");
  set("T2203", "column5_PE", "0");
  EXPECT_EQ(valueOf(copyOf("PE428MJ")->field("line1")), "0");
  for (const char* line : {"line9", "line20", "line34_1", "line59_1", "line69"}) EXPECT_DOUBLE_EQ(pe(line), 0) << line;
  EXPECT_EQ(copyOf("PE428MJ")->printNum(), -1);
}

TEST_F(PE428MJ, TheChildrensMonthsAddUp) {
  EXPECT_TRUE(enter("PE428MJ", "child1_months", "12"));
  EXPECT_TRUE(enter("PE428MJ", "child4_months", "7"));
  EXPECT_DOUBLE_EQ(pe("total_children_months"), 19);
}

TEST_F(PE428MJ, EntryChecksOfTheSpousesReduction) {
  EXPECT_DOUBLE_EQ(pe("line63370"), 350);
  // An entry of 0 in either line is always accepted.
  EXPECT_TRUE(enter("PE428MJ", "line63360", "0"));
  EXPECT_FALSE(enter("PE428MJ", "line63360", "100"));
  EXPECT_EQ(lastAlert(), "You can't claim both line 63370 and 63360.");
  EXPECT_TRUE(enter("PE428MJ", "line63370", "0"));
  EXPECT_FALSE(enter("PE428MJ", "line63360", "100"));
  EXPECT_EQ(lastAlert(), "You must be married or living common law to claim the credit. (form ID)");
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("PE428MJ", "line63360", "100"));
  EXPECT_TRUE(enter("PE428MJ", "line63370", "0"));
  EXPECT_FALSE(enter("PE428MJ", "line63370", "350"));
  EXPECT_EQ(lastAlert(), "You can't claim both line 63370 and 63360.");
}

// A couple filed together, both on multiple-jurisdiction returns that
// allocate income to the island: the basic reduction is claimed on one
// return only, whichever of the two claims it first.
TEST_F(PE428MJ, ACoupleClaimsTheBasicReductionOnOneReturnOnly) {
  allocated("50", "20000");
  couple();
  for (int ret = 0; ret < 2; ++ret) {
    EXPECT_TRUE(enter("ID", "self_employ_province", "MJ", 0, ret));
    allocated("50", "20000", ret);
  }
  EXPECT_DOUBLE_EQ(pe("line63370", 0), 350);
  EXPECT_DOUBLE_EQ(pe("line63370", 1), 0);  // the spouse's return starts without it
  engine().currTaxpayer = 1;
  EXPECT_TRUE(enter("PE428MJ", "line63370", "350", 0, 1));
  EXPECT_EQ(lastAlert(), "You cannot claim the credit since your spouse has claimed.");
  EXPECT_DOUBLE_EQ(pe("line63370", 1), 0);
  engine().currTaxpayer = 0;
  EXPECT_TRUE(enter("PE428MJ", "line63370", "0"));
  engine().currTaxpayer = 1;
  EXPECT_TRUE(enter("PE428MJ", "line63370", "350", 0, 1));
  EXPECT_DOUBLE_EQ(pe("line63370", 1), 350);
  engine().currTaxpayer = 0;
  // Now the first return's claim is the one set back.
  EXPECT_TRUE(enter("PE428MJ", "line63370", "350"));
  EXPECT_DOUBLE_EQ(pe("line63370", 0), 0);
}

// The reduction the spouse's tax does not absorb comes from the form the
// spouse files: PE428 for a return that is not a multiple-jurisdiction one,
// PE428MJ otherwise: what its line 43 leaves of its 950 (350, 250 at 65 and
// 350 for the principal, whose net income its form ID shows, less 150)
// less 80: 720.
TEST_F(PE428MJ, TheSpousesUnusedReductionComesFromTheFormTheSpouseFiles) {
  allocated("50", "20000");
  couple();
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  province("PE", 1);
  engine().currTaxpayer = 0;
  set("PE428", "line97", "120", 0, 1);
  EXPECT_NEAR(pe("line63360"), 120, 0.005);
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ", 0, 1));
  allocated("50", "20000", 1);
  familyIncome("20000", 1);
  set("T1WS", "line30100_line1", "7494", 0, 1);
  set("T2203", "line57900", "1800", 0, 1);
  // One basic reduction a couple: the principal gives it up before the
  // spouse claims it.
  EXPECT_TRUE(enter("PE428MJ", "line63370", "0"));
  EXPECT_TRUE(enter("PE428MJ", "line63370", "350", 0, 1));
  EXPECT_NEAR(pe("line56", 1), 800, 0.005);
  EXPECT_NEAR(pe("line73", 1), 720, 0.005);
  EXPECT_NEAR(pe("line63360"), 720, 0.005);
  // 480 less the spouse's 720 at 50 %, without a basic reduction of its own.
  EXPECT_TRUE(enter("PE428MJ", "line63370", "0"));
  set("T2203", "line57900", "1000");
  EXPECT_NEAR(pe("line59"), 360, 0.005);
  EXPECT_NEAR(pe("line60"), 120, 0.005);
}

TEST_F(PE428MJ, NothingPassesToACoupleLivingOffTheIsland) {
  province("NS");
  allocated("50", "20000");
  couple();
  set("PE428", "line97", "120", 0, 1);
  EXPECT_EQ(valueOf(copyOf("PE428MJ")->field("line63360")), "0");
}

}  // namespace
}  // namespace ledger::testing
