// NB428MJ, New Brunswick tax on a multiple-jurisdiction return, with T2203
// and the other forms holding what a test stores. Figures worked by hand
// from the form's chart: 9.68 % to 42,592, 14.82 % over it (base 4,123),
// 16.52 % over 85,184 (10,435), 17.84 % over 138,491 (19,241), 20.3 % over
// 157,778 (22,682); minimum tax at 57 %; the low-income reduction 665 each
// (at most 1,330) less 3 % of family income over 17,130.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class NB428MJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("NB", {"ID", "NB428MJ"}); }
  double nb(const std::string& line, int ret = 0) { return value("NB428MJ", line, ret); }
  std::string stored(const std::string& line) { return valueOf(copyOf("NB428MJ")->field(line)); }
  void allocated(const char* share, const char* taxable, int ret = 0) {
    set("T2203", "line52130", "1000", 0, ret);
    set("T2203", "column5_NB", share, 0, ret);
    set("T1", "line26000", taxable, 0, ret);
  }
  // The worked example: taxable and family income 20,000, half allocated,
  // block credits of 1,500: 1,936 − 1,500 = 436, half 218; the reduction
  // 665 less 3 % of 2,870 = 578.90, of which 360.90 is left unused.
  void workedExample(int ret = 0) {
    allocated("50", "20000", ret);
    set("T1", "line23600_TOSI", "20000", 0, ret);
    set("T2203", "line56940", "1500", 0, ret);
  }
};

TEST_F(NB428MJ, TheChartTaxesTheWholeTaxableIncomeAtItsBandEdges) {
  struct Case {
    const char* taxable;
    int column;
    double line9;
  } cases[] = {
      {"42592", 1, 4122.91},     // 42,592 x 9.68 % = 4,122.9056
      {"42592.01", 2, 4123.00},  // 0.01 x 14.82 % + 4,123
      {"200000", 5, 31253.07},   // 42,222 x 20.3 % = 8,571.066 + 22,682
  };
  for (const Case& c : cases) {
    allocated("50", c.taxable);
    for (int col = 1; col <= 5; ++col)
      EXPECT_EQ(nb("col" + std::to_string(col) + "_line7") != 0, col == c.column) << c.taxable << " col " << col;
    EXPECT_NEAR(nb("line9"), c.line9, 0.005) << c.taxable;
  }
}

TEST_F(NB428MJ, NoAllocationTaxesNothingAndDoesNotPrint) {
  workedExample();
  EXPECT_EQ(copyOf("NB428MJ")->printNum(), 2);
  set("T2203", "line52130", "0");
  EXPECT_EQ(stored("line1"), "0");
  EXPECT_DOUBLE_EQ(nb("line9"), 0);
  EXPECT_EQ(copyOf("NB428MJ")->printNum(), -1);
}

TEST_F(NB428MJ, TheWorkedExampleOfAResident) {
  workedExample();
  EXPECT_NEAR(nb("line9"), 1936, 0.005);
  EXPECT_NEAR(nb("line16"), 436, 0.005);
  EXPECT_NEAR(nb("line20"), 218, 0.005);
  EXPECT_NEAR(nb("line29"), 218, 0.005);
  EXPECT_NEAR(nb("line37"), 20000, 0.005);
  EXPECT_NEAR(nb("line42"), 665, 0.005);
  EXPECT_NEAR(nb("line45"), 2870, 0.005);
  EXPECT_NEAR(nb("line47"), 86.10, 0.005);
  EXPECT_NEAR(nb("line48"), 578.90, 0.005);
  EXPECT_DOUBLE_EQ(nb("line49"), 0);
  EXPECT_DOUBLE_EQ(nb("line60"), 0);
  EXPECT_NEAR(nb("line53"), 360.90, 0.005);
}

// Pension amount 1,000 at 9.68 % and a dividend credit of 100, half of it
// given back: (96.80 + 100) / 2 = 98.40.
TEST_F(NB428MJ, AResidentGetsBackThePensionAndDividendCreditsTheShareCutOff) {
  allocated("50", "60000");
  set("T2203", "line56940", "1500");
  set("T2203", "NB_line58360", "1000");
  set("NB(WS)MJ", "line13_line0", "100");
  // 4,123 + 17,408 x 14.82 % = 6,702.87; less 1,600 = 5,102.87; half 2,551.44.
  EXPECT_NEAR(nb("line9"), 6702.87, 0.005);
  EXPECT_NEAR(nb("line20"), 2551.44, 0.006);
  EXPECT_NEAR(nb("line21"), 96.80, 0.005);
  EXPECT_NEAR(nb("line25"), 98.40, 0.005);
  EXPECT_NEAR(nb("line26"), 2551.44 - 98.40, 0.006);
  set("T2036", "amountCountry0", "40");
  EXPECT_NEAR(nb("line28"), 2551.44 - 98.40 - 40, 0.006);
  // Another province's resident: none of these, no reduction either.
  province("ON");
  for (const char* line : {"line10", "line13", "line21_1", "line25_1", "line27", "line48_1"})
    EXPECT_EQ(stored(line), "0") << line;
  EXPECT_NEAR(nb("line60"), (6702.87 - 1500) / 2, 0.006);
}

TEST_F(NB428MJ, TheReductionsAddUpToAtMost1330) {
  workedExample();
  ASSERT_TRUE(enter("ID", "married", "X"));
  ASSERT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  set("T1", "line30400", "100");
  EXPECT_NEAR(nb("line61580"), 665, 0.005);
  EXPECT_NEAR(nb("line61590"), 665, 0.005);
  EXPECT_NEAR(nb("line42"), 1330, 0.005);  // not 1,995
  // In prison: no spouse's reduction, the spouse's income still counts.
  ASSERT_TRUE(enter("NB428MJ", "spouse_in_prison", "X"));
  EXPECT_EQ(stored("line61580"), "0");
  // No basic reduction, none of the others.
  ASSERT_TRUE(enter("NB428MJ", "line61570", "0"));
  EXPECT_EQ(stored("line61590"), "0");
  EXPECT_DOUBLE_EQ(nb("line42"), 0);
}

TEST_F(NB428MJ, ThePoliticalAndLabourCredits) {
  allocated("100", "60000");
  set("NB(WS)MJ", "line55_col3_line7", "499.98");
  ASSERT_TRUE(enter("NB428MJ", "line61550", "1075"));
  EXPECT_NEAR(nb("line55"), 499.98, 0.005);
  ASSERT_TRUE(enter("NB428MJ", "line61550", "1076"));
  EXPECT_NEAR(nb("line55"), 500, 0.005);
  EXPECT_TRUE(enter("NB428MJ", "line61670", "2000"));
  EXPECT_FALSE(enter("NB428MJ", "line61670", "2000.01"));
  EXPECT_EQ(lastAlert(), "Line 61670 can't be greater than $2000.");
  EXPECT_NEAR(nb("line61670"), 2000, 0.005);
  set("T1258", "line6", "300");
  EXPECT_NEAR(nb("line59"), 300, 0.005);
  // 6,702.87 less the resident's whole reduction of 665 (no family
  // income), 500, 2,000 and 300.
  EXPECT_NEAR(nb("line60"), 3237.87, 0.006);
  set("T1258", "line6", "99999");
  EXPECT_DOUBLE_EQ(nb("line60"), 0);
}

// Mend: an entry of 0 gives a claim up and is always accepted; any other
// is refused while the other line holds an amount.
TEST_F(NB428MJ, TheSpousesReductionAndTheBasicOneExcludeEachOther) {
  workedExample();
  EXPECT_FALSE(enter("NB428MJ", "line61560", "100"));
  EXPECT_EQ(lastAlert(), "You can't claim both line 61560 and 61570.");
  EXPECT_TRUE(enter("NB428MJ", "line61560", "0"));
  ASSERT_TRUE(enter("NB428MJ", "line61570", "0"));
  EXPECT_TRUE(enter("NB428MJ", "line61560", "100"));
  EXPECT_TRUE(enter("NB428MJ", "line61570", "0"));
  EXPECT_FALSE(enter("NB428MJ", "line61570", "665"));
}

// A couple filed together, both New Brunswick residents allocating their
// income among jurisdictions. The unused reduction one return passes to
// the other is what its own tax leaves of its reduction.
class NB428MJCouple : public NB428MJ {
 protected:
  void SetUp() override {
    NB428MJ::SetUp();
    couple();
    for (int ret = 0; ret < 2; ++ret) {
      engine().currTaxpayer = ret;
      ASSERT_TRUE(enter("ID", "self_employ_province", "MJ", 0, ret));
    }
    engine().currTaxpayer = 0;
  }
  bool enterOn(int ret, const char* line, const char* amount) {
    engine().currTaxpayer = ret;
    const bool ok = enter("NB428MJ", line, amount, 0, ret);
    engine().currTaxpayer = 0;
    return ok;
  }
  bool depthCut() const {
    for (const std::string& line : platform.logLines)
      if (line.find("Calculation stopped") != std::string::npos) return true;
    return false;
  }
};

// Mend: the spouse's return starts without the basic reduction the
// principal's carries, on the multiple-jurisdiction form too.
TEST_F(NB428MJCouple, TheSpousesReturnStartsWithoutTheBasicReduction) {
  EXPECT_NEAR(nb("line61570"), 665, 0.005);
  EXPECT_DOUBLE_EQ(nb("line61570", 1), 0);
}

// Mend: each return's claim is tested against the form the other files on.
// Both returns have tax enough to use their reductions, so neither passes
// any to the other.
TEST_F(NB428MJCouple, TheBasicReductionIsClaimedOnceOnTheFormsTheCoupleFilesOn) {
  allocated("50", "60000", 0);
  allocated("50", "60000", 1);
  EXPECT_TRUE(enterOn(1, "line61570", "665"));
  EXPECT_DOUBLE_EQ(nb("line61570", 1), 0);  // return 1 claims it on its NB428MJ
  EXPECT_EQ(lastAlert(), "You cannot claim the credit since your spouse has claimed.");
  // Return 1 gives it up on the form it files on; a claim its resident
  // NB428 still holds no longer counts.
  EXPECT_TRUE(enterOn(0, "line61570", "0"));
  EXPECT_TRUE(enter("NB428", "line61570", "665"));
  const std::size_t alerts = alertCount();
  EXPECT_TRUE(enterOn(1, "line61570", "665"));
  EXPECT_NEAR(nb("line61570", 1), 665, 0.005);
  EXPECT_EQ(alertCount(), alerts);
  // Now return 1's claim is the second one.
  EXPECT_TRUE(enterOn(0, "line61570", "665"));
  EXPECT_DOUBLE_EQ(nb("line61570"), 0);
  EXPECT_EQ(alertCount(), alerts + 1);
}

// The worked example on the principal's return, without the spouse amount
// claimed (so with the basic reduction alone): 360.90 is left unused, and
// the spouse's return takes it off its tax.
TEST_F(NB428MJCouple, TheUnusedReductionPassesToTheSpouseAndSettles) {
  workedExample(0);
  EXPECT_TRUE(enter("T1", "claim30300", ""));
  EXPECT_DOUBLE_EQ(nb("line61580"), 0);
  EXPECT_NEAR(nb("line53"), 360.90, 0.005);
  EXPECT_NEAR(nb("line61560", 1), 360.90, 0.005);
  // The spouse: 40,000 x 9.68 % = 3,872 less 1,500, half of it 1,186.
  allocated("50", "40000", 1);
  set("T2203", "line56940", "1500", 0, 1);
  EXPECT_NEAR(nb("line29", 1), 1186, 0.005);
  EXPECT_NEAR(nb("line31", 1), 825.10, 0.005);
  EXPECT_NEAR(nb("line60", 1), 825.10, 0.005);
  EXPECT_DOUBLE_EQ(nb("line53", 1), 0);
  EXPECT_DOUBLE_EQ(nb("line61560"), 0);
  EXPECT_DOUBLE_EQ(nb("line60"), 0);
  EXPECT_FALSE(depthCut());
}

// A file in which both returns claim the reduction (no entry makes it):
// each passes on what its own tax leaves of its own reduction, so the two
// settle at once instead of handing each other's amounts back and forth.
TEST_F(NB428MJCouple, TwoReductionsLeftUnusedSettleAtOnce) {
  noReopenCheck("both returns of a couple holding the basic reduction, which no entry makes");
  workedExample(0);
  workedExample(1);
  EXPECT_TRUE(enter("T1", "claim30300", ""));
  // Stored: the entry check refuses a second claim of the couple.
  set("NB428MJ", "line61570", "665", 0, 1);
  EXPECT_NEAR(nb("line53"), 360.90, 0.005);
  EXPECT_NEAR(nb("line53", 1), 360.90, 0.005);
  EXPECT_NEAR(nb("line61560"), 360.90, 0.005);
  EXPECT_NEAR(nb("line61560", 1), 360.90, 0.005);
  EXPECT_DOUBLE_EQ(nb("line60"), 0);
  EXPECT_DOUBLE_EQ(nb("line60", 1), 0);
  EXPECT_FALSE(depthCut());
}

// Mend: a resident filing NB428 takes the unused reduction of the form
// the spouse files on, the spouse's NB428MJ when the spouse allocates.
class NB428WithMJSpouse : public NB428MJ {
 protected:
  void SetUp() override {
    bootProvince("NB", {"ID", "NB428", "NB428MJ"});
    couple();
    engine().currTaxpayer = 1;
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ", 0, 1));
    engine().currTaxpayer = 0;
  }
};

TEST_F(NB428WithMJSpouse, TheResidentFormTakesTheSpousesMultipleJurisdictionReduction) {
  // The spouse's return claims the basic reduction, with the worked
  // example's 360.90 left unused.
  workedExample(1);
  // The principal gives up the claim first: one claim a couple.
  EXPECT_TRUE(enter("NB428", "line61570", "0"));
  EXPECT_TRUE(enter("NB428MJ", "line61570", "665", 0, 1));
  EXPECT_NEAR(nb("line53", 1), 360.90, 0.005);
  EXPECT_NEAR(value("NB428", "line61560"), 360.90, 0.005);
  // Filing on NB428 again, the spouse's NB428 line 81 counts.
  engine().currTaxpayer = 1;
  ASSERT_TRUE(enter("ID", "self_employ_province", "", 0, 1));
  engine().currTaxpayer = 0;
  EXPECT_DOUBLE_EQ(value("NB428", "line61560"), value("NB428", "line81", 1));
}

}  // namespace
}  // namespace ledger::testing
