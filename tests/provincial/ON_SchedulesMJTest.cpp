// The Ontario schedules 11 and 2 of a multiple-jurisdiction return,
// ON(S11)MJ and ON(S2)MJ, with ON428MJ working out the tax they read and the
// other forms holding what a test stores. Figures worked by hand from the Ontario chart (5.05 % up to
// 43,906, 9.15 % above it from a base of 2,217).
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class ON_S11_MJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("AB", {"ID", "ON428MJ", "ON(S11)MJ"}); }
  double s11(const std::string& line) { return value("ON(S11)MJ", line); }
  void allocated(const char* taxable) {
    set("T2203", "line52150", "1000");
    set("T1", "line26000", taxable);
  }
};

TEST_F(ON_S11_MJ, TheBalanceIsTheProvincialOneButAQuebecResidentsIsTheFederalOne) {
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "3000"));
  EXPECT_TRUE(enter("CARRY", "federalTuition1", "5000"));
  allocated("40000");
  EXPECT_DOUBLE_EQ(s11("line1"), 3000);
  province("ON");
  EXPECT_DOUBLE_EQ(s11("line1"), 3000);
  province("QC");
  EXPECT_DOUBLE_EQ(s11("line1"), 5000);
  EXPECT_DOUBLE_EQ(s11("line5"), 5000);
  province("ON");
  EXPECT_DOUBLE_EQ(s11("line5"), 3000);
}

TEST_F(ON_S11_MJ, TheRoomIsTheIncomeAtTheLowestRateLessTheBlocksOtherCredits) {
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "50000"));
  struct Case {
    const char* taxable;
    double line2;
  } cases[] = {
      {"43906", 43906},
      // 2,217 + 0.01 x 9.15 % = 2,217.00 of tax, over 5.05 %: 43,900.99.
      {"43906.01", 43900.99},
      // 2,217 + 6,094 x 9.15 % = 2,774.60, over 5.05 %: 54,942.57.
      {"50000", 54942.57},
  };
  for (const Case& c : cases) {
    allocated(c.taxable);
    EXPECT_NEAR(s11("line2"), c.line2, 0.005) << c.taxable;
  }
  // The split income taxed on T1206 does not count here.
  set("T1206", "line31C", "2000");
  EXPECT_NEAR(s11("line2"), 54942.57, 0.005);
  // Each of the block's other credits and RC269 take room.
  const char* credits[] = {"ON_line58040", "ON_line58080", "ON_line58120", "ON_line58160", "ON_line58185",
                           "ON_line58240", "ON_line58280", "ON_line58300", "ON_line58305", "ON_line58330",
                           "ON_line58360", "line56320",    "line56390"};
  for (const char* line : credits) set("T2203", line, "1000");
  set("RC269", "line51200", "500");
  EXPECT_NEAR(s11("line3"), 13500, 0.005);
  EXPECT_NEAR(s11("line4"), 41442.57, 0.005);
  EXPECT_NEAR(s11("line5"), 41442.57, 0.005);  // the balance is larger than the room
  // Credits that cover the income leave the whole balance carried.
  set("T2203", "ON_line58040", "50000");
  EXPECT_DOUBLE_EQ(s11("line4"), 0);
  EXPECT_DOUBLE_EQ(s11("line5"), 0);
}

TEST_F(ON_S11_MJ, AnEditedLowestRateOfZeroLeavesNoRoomRatherThanAnInfiniteOne) {
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "3000"));
  allocated("50000");
  ASSERT_TRUE(enter("ON428MJ", "col1_line4", "0"));
  EXPECT_DOUBLE_EQ(s11("line2"), 0);
  EXPECT_DOUBLE_EQ(s11("line5"), 0);
}

TEST_F(ON_S11_MJ, PrintedOnlyWhileOntarioIsAllocatedAndSomethingIsClaimed) {
  set("T1", "line26000", "40000");
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "3000"));
  EXPECT_EQ(copyOf("ON(S11)MJ")->printNum(), -1);  // no allocation: no room either
  allocated("40000");
  EXPECT_EQ(copyOf("ON(S11)MJ")->printNum(), 0);
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "0"));
  EXPECT_EQ(copyOf("ON(S11)MJ")->printNum(), -1);
}

// T2203's Ontario block takes the claim on its line 58560.
class ON_S11_MJOnT2203 : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("AB", {"ID", "T2203", "ON428MJ", "ON(S11)MJ"});
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    set("T1", "line23600", "30000");
    set("T1", "line26000", "30000");
    set("T2125", "only_income", "30000");
    ASSERT_TRUE(enter("T2203", "column2_ON", "10000"));
  }
};

TEST_F(ON_S11_MJOnT2203, TheOntarioBlockTakesTheClaim) {
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "1000"));
  EXPECT_DOUBLE_EQ(value("ON(S11)MJ", "line5"), 1000);
  EXPECT_DOUBLE_EQ(value("T2203", "ON_line58560"), 1000);
}

// ------------------------------------------------------------------ schedule 2

const char kMarried[] =
    "You must be married or living common-law to claim the credit (form ID).\n"
    "If your marital status changed in this tax year, designate it on form APPENDIX.";
const char kNoBirth[] = "Date of birth for your spouse on form ID has not been entered.";
const char kTooYoung[] = "Your spouse must be 65 or older to claim the credit. (Form ID)";

class ON_S2_MJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("AB", {"ID", "ON428MJ", "ON(S2)MJ"}); }
  double s2(const std::string& line) { return value("ON(S2)MJ", line); }
};

// A single return's entries; a refused one is not stored.
TEST_F(ON_S2_MJ, TheSpouseLinesAreCheckedAgainstTheSpousesAgeTheCapsAndTheMarriage) {
  struct Case {
    const char* field;
    const char* value;
    const char* spouseBorn;
    bool married;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {"line1", "0", nullptr, false, nullptr},  // 0 always
      {"line3", "0", nullptr, false, nullptr},
      {"line1", "100", nullptr, true, kNoBirth},
      {"line1", "1", "1955", true, kTooYoung},
      {"line1", "5166", "1954", true, nullptr},
      {"line1", "5166.01", "1954", true, "Line 1 can't be more than $5,166."},
      {"line1", "100", "1950", false, kMarried},
      {"line3", "100", nullptr, true, kNoBirth},
      {"line3", "13536", "2002", true, nullptr},
      {"line3", "13536.01", "2002", true, "Line 3 can't be more than $13,536."},
      {"line3", "8549", "2001", true, nullptr},
      {"line3", "8549.01", "2001", true, "Line 3 can't be more than $8,549."},
      {"line3", "100", "1950", false, kMarried},
      {"line5", "100", nullptr, false, kMarried},
      {"line6", "100", nullptr, false, kMarried},
      {"line5", "100", nullptr, true, nullptr},
  };
  for (const Case& c : cases) {
    bootProvince("AB", {"ID", "ON428MJ", "ON(S2)MJ"});
    if (c.spouseBorn) { EXPECT_TRUE(enter("ID", "spouse_DOB_year", c.spouseBorn)); }
    if (c.married) { EXPECT_TRUE(enter("ID", "married", "X")); }
    EXPECT_EQ(enter("ON(S2)MJ", c.field, c.value), c.message == nullptr) << c.field << " " << c.value;
    if (c.message) {
      EXPECT_EQ(lastAlert(), c.message) << c.field << " " << c.value;
      EXPECT_DOUBLE_EQ(s2(c.field), 0) << c.field << " " << c.value;
    }
  }
}

TEST_F(ON_S2_MJ, AnEditedLowestRateOfZeroGivesNoIncomeRatherThanAnInfiniteOne) {
  couple();
  set("T2203", "line52150", "1000", 0, 1);
  set("T1", "line26000", "50000", 0, 1);
  // 2,217 + 6,094 x 9.15 % = 2,774.60 over 5.05 %.
  EXPECT_NEAR(s2("line5"), 54942.57, 0.005);
  engine().currTaxpayer = 1;
  ASSERT_TRUE(enter("ON428MJ", "col1_line4", "0", 0, 1));
  engine().currTaxpayer = 0;
  EXPECT_DOUBLE_EQ(s2("line5"), 0);
}

// A resident of Alberta with income allocated to Ontario, on a single
// return: the spouse lines entered.
class ON_S2_MJSingle : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("AB", {"ID", "T2203", "ON(S2)MJ"});
    ASSERT_TRUE(enter("ID", "married", "X"));
    EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
    ASSERT_TRUE(enter("ID", "spouse_net_income", "20000"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    set("T1", "line23600", "50000");
    set("T1", "line26000", "50000");
    set("T2125", "only_income", "50000");
    ASSERT_TRUE(enter("T2203", "column2_ON", "20000"));
    ASSERT_TRUE(enter("T2203", "column2_AB", "30000"));
  }
  double s2(const std::string& line) { return value("ON(S2)MJ", line); }
};

// 5,166 + 1,463 = 6,629 against the spouse's 20,000 less 12,000: nothing;
// against 14,000 less 12,000: 4,629, which the Ontario block adds to its
// basic amount: (10,582 + 4,629) x 5.05 % = 768.16.
TEST_F(ON_S2_MJSingle, TheSpousesIncomeAboveItsCreditsTakesUpTheTransfer) {
  EXPECT_NEAR(value("T2203", "ON_lineA"), 534.39, 0.005);  // 10,582 x 5.05 %
  ASSERT_TRUE(enter("ON(S2)MJ", "line1", "5166"));
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  ASSERT_TRUE(enter("ON(S2)MJ", "line5", "20000"));
  ASSERT_TRUE(enter("ON(S2)MJ", "line6", "12000"));
  EXPECT_DOUBLE_EQ(s2("line2"), 1463);
  EXPECT_DOUBLE_EQ(s2("line4"), 6629);
  EXPECT_DOUBLE_EQ(s2("line7"), 8000);
  EXPECT_DOUBLE_EQ(s2("line8"), 0);
  EXPECT_EQ(copyOf("ON(S2)MJ")->printNum(), -1);
  ASSERT_TRUE(enter("ON(S2)MJ", "line5", "14000"));
  EXPECT_DOUBLE_EQ(s2("line7_1"), 2000);
  EXPECT_DOUBLE_EQ(s2("line8"), 4629);
  EXPECT_DOUBLE_EQ(value("T2203", "line56460"), 4629);
  EXPECT_NEAR(value("T2203", "ON_lineA"), 768.16, 0.005);
  EXPECT_EQ(copyOf("ON(S2)MJ")->printNum(), 0);
  // An entered zero of the spouse's income stays shown.
  ASSERT_TRUE(enter("ON(S2)MJ", "line5", "0"));
  EXPECT_EQ(disp("line5", "ON(S2)MJ"), "0.00");
}

// A couple's file: the spouse lines come from the spouse's return on the
// branch the residence gives.
class ON_S2_MJCouple : public ProvincialTest {
 protected:
  virtual const char* residence() const { return "AB"; }
  void SetUp() override {
    bootProvince(residence(), {"ID", "ON428MJ", "ON(S2)", "ON(S2)MJ"});
    couple();
    province(residence(), 1);
    engine().currTaxpayer = 0;
    EXPECT_TRUE(enter("APPENDIX", "spouseT2201", "X"));
  }
  double s2(const std::string& line) { return value("ON(S2)MJ", line); }
  // The spouse's taxable income, allocated to Ontario on the spouse's T2203.
  void spouseOntarioIncome(const char* taxable) {
    set("T2203", "line52150", "1000", 0, 1);
    set("T1", "line26000", taxable, 0, 1);
  }
};

TEST_F(ON_S2_MJCouple, ANonResidentReadsTheSpousesBlockAndMultipleJurisdictionForm) {
  set("T2203", "ON_line58080", "5000", 0, 1);
  set("APPENDIX", "spouseT2201_spouse", "X", 0, 1);
  set("T2203", "line56320", "2000", 0, 1);
  set("T2203", "ON_line58040", "10582", 0, 1);
  set("T2203", "ON_line58560", "1000", 0, 1);
  spouseOntarioIncome("30000");
  EXPECT_DOUBLE_EQ(s2("line1"), 5000);
  EXPECT_DOUBLE_EQ(s2("line3"), 2000);
  EXPECT_DOUBLE_EQ(s2("line4"), 7000);
  EXPECT_DOUBLE_EQ(s2("line5"), 30000);
  EXPECT_DOUBLE_EQ(s2("line6"), 11582);
  EXPECT_DOUBLE_EQ(s2("line7"), 18418);
  EXPECT_DOUBLE_EQ(s2("line8"), 0);
  // 13,000 of income leaves 1,418 above the credits: 5,582 transferred to
  // a taxpayer whose own Ontario tax is not covered by own credits.
  set("T2203", "line52150", "1000");
  set("T1", "line26000", "20000");
  spouseOntarioIncome("13000");
  EXPECT_DOUBLE_EQ(s2("line7"), 1418);
  EXPECT_DOUBLE_EQ(s2("line8"), 5582);
  // The resident forms are not read.
  set("ON428", "line58080", "1234", 0, 1);
  EXPECT_DOUBLE_EQ(s2("line1"), 5000);
}

// With both returns, nothing is transferred while this return's own credits
// at the lowest rate reach its Ontario tax: 20,000 x 5.05 % = 1,010.
TEST_F(ON_S2_MJCouple, OwnCreditsThatCoverTheTaxTakeNoTransfer) {
  set("T2203", "ON_line58080", "5000", 0, 1);
  spouseOntarioIncome("0");
  set("T2203", "line52150", "1000");
  set("T1", "line26000", "20000");
  EXPECT_NEAR(value("ON428MJ", "line9"), 1010, 0.005);
  set("T2203", "ON_subtotal_noSpouse", "20000");
  EXPECT_DOUBLE_EQ(s2("line8"), 0);  // exactly reached
  set("T2203", "ON_subtotal_noSpouse", "19999");
  EXPECT_DOUBLE_EQ(s2("line8"), 5000);
}

class ON_S2_MJCoupleInOntario : public ON_S2_MJCouple {
 protected:
  const char* residence() const override { return "ON"; }
};

TEST_F(ON_S2_MJCoupleInOntario, AResidentReadsTheSpousesResidentForm) {
  set("T2203", "ON_line58080", "1000", 0, 1);
  set("ON428", "line58080", "5166", 0, 1);
  EXPECT_DOUBLE_EQ(s2("line1"), 5166);
}

// The split income the spouse's T1206 taxes counts in the spouse's income on
// the Ontario schedule 2, resident or not: the same line 5 on ON(S2) and on
// ON(S2)MJ, 30,000 + 2,000.
TEST_F(ON_S2_MJCoupleInOntario, TheSpousesSplitIncomeCountsAsOnTheResidentSchedule) {
  EXPECT_TRUE(enter("ON428", "col2_line2", "43906", 0, 1));
  set("ON428", "line36", "30000", 0, 1);
  set("T1206", "line31C", "2000", 0, 1);
  EXPECT_DOUBLE_EQ(value("ON(S2)", "line5"), 32000);
  EXPECT_DOUBLE_EQ(s2("line5"), 32000);
}

TEST_F(ON_S2_MJCouple, TheSpousesSplitIncomeCountsOffTheResidentBranchToo) {
  spouseOntarioIncome("30000");
  set("T1206", "line31C", "2000", 0, 1);
  EXPECT_DOUBLE_EQ(s2("line5"), 32000);
}

}  // namespace
}  // namespace ledger::testing
