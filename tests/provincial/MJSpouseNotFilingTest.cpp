// The multiple-jurisdiction schedules 2 of a couple whose spouse files for
// no other jurisdiction: the spouse's T2203 blocks stay closed, and the
// amounts the spouse could transfer are worked out on the spouse's own
// return with each jurisdiction's amounts. With the whole registry.
//
// Both live in Ontario; the taxpayer (born 1975, married) has 100,000 of
// partnership income (T5013 box 104) allocated half to Ontario and half to
// another jurisdiction; the spouse (born 1950) has 3,000 of interest. The
// spouse is 65 or older with a net income below every age threshold, so the
// age amount is the jurisdiction's whole (Yukon's the federal 7,494, as its
// block takes it); the spouse's own credits are the jurisdiction's basic
// amount (no CPP or EI), which 3,000 of income leaves nothing of: the whole
// age amount is transferred. A student spouse's tuition is claimed and
// transferred the same way, with each jurisdiction's amounts.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Helpers.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

struct NotFilingCase {
  const char* code;
  const char* age;      // the age line of XX(S2)MJ
  const char* credits;  // the spouse's own credits line
  const char* result;   // the amount transferred
  double ageAmount;
  double basic;
};

class MJSpouseReturns : public ProvincialReturnTest {
 protected:
  // The couple lives in `residence` (both returns hold one province).
  void worked(const std::string& other, const char* otherShare = "50000", const char* ontarioShare = "50000",
              const char* spouseInterest = "3000", const char* residence = "ON") {
    ASSERT_TRUE(enter("ID", "dec31_province", residence));
    ASSERT_TRUE(enter("ID", "DOB_year", "1975"));
    ASSERT_TRUE(enter("ID", "married", "X"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    ASSERT_TRUE(enter("T5013", "box104", "100000"));
    ASSERT_TRUE(enter("T2203", "column2_ON", ontarioShare));
    ASSERT_TRUE(enter("T2203", "column2_" + other, otherShare));
    couple();
    engine().currTaxpayer = 1;
    ASSERT_TRUE(enter("ID", "DOB_year", "1950", 0, 1));
    ASSERT_TRUE(enter("T5", "box13", spouseInterest, 0, 1));
    engine().currTaxpayer = 0;
  }
};

class MJSpouseNotFiling : public MJSpouseReturns, public ::testing::WithParamInterface<NotFilingCase> {};

TEST_P(MJSpouseNotFiling, TheSpousesAmountsComeFromTheSpousesOwnReturn) {
  const NotFilingCase& c = GetParam();
  worked(c.code);
  const std::string s2 = std::string(c.code) + "(S2)MJ";
  EXPECT_DOUBLE_EQ(value("T2203", lineFromProvMJ(c.code), 1), 0) << "the spouse allocates nothing";
  EXPECT_DOUBLE_EQ(value(s2, c.age), c.ageAmount);
  EXPECT_DOUBLE_EQ(value(s2, c.credits), c.basic);
  EXPECT_DOUBLE_EQ(value(s2, c.result), c.ageAmount);
}

INSTANTIATE_TEST_SUITE_P(
    Jurisdictions, MJSpouseNotFiling,
    ::testing::Values(NotFilingCase{"BC", "line1", "line7", "line9", 4791, 10682},
                      NotFilingCase{"AB", "line1", "line7", "line9", 5397, 19369},
                      NotFilingCase{"SK", "line2", "line8", "line10", 4894, 16065},
                      NotFilingCase{"MB", "line1", "line7", "line9", 3728, 9626},
                      NotFilingCase{"NB", "line1", "line7", "line9", 5012, 10264},
                      // 4,141 and the age supplement 1,465; 8,481 and the basic supplement 3,000
                      NotFilingCase{"NS", "line1", "line7", "line9", 5606, 11481},
                      NotFilingCase{"NL", "line1", "line7", "line9", 6009, 9414},
                      NotFilingCase{"NT", "line1", "line7", "line9", 7245, 14811},
                      NotFilingCase{"NU", "line2", "line8", "line10", 10214, 16000},
                      NotFilingCase{"YT", "line1", "line8", "line10", 7494, 12069}),
    [](const ::testing::TestParamInfo<NotFilingCase>& info) { return std::string(info.param.code); });

// The spouse's tuition: a student born 1990 with 3,000 of interest and a
// T2202 of 2,000 of fees and 4 full-time months. This year's amounts are the
// fees with the jurisdiction's education (and Nunavut's textbook) amount of
// each full-time month, at most 5,000 transferable; the spouse's own credits
// (the jurisdiction's basic amount) leave no room to claim any of it, so the
// whole transferable amount goes over to the taxpayer, whom the spouse's
// Schedule 11 leaves it to (line 32700 with its box as it comes: 2,000, the
// federal fees, since the federal tax leaves no room either).
struct TuitionCase {
  const char* code;
  const char* tuition;  // the tuition line of XX(S2)MJ
  const char* result;
  double transferred;
};

class MJSpouseTuition : public MJSpouseReturns {
 protected:
  void student(const std::string& other, const char* interest = "3000", const char* designated = "2000",
               const char* residence = "ON") {
    worked(other, "50000", "50000", interest, residence);
    engine().currTaxpayer = 1;
    ASSERT_TRUE(enter("ID", "DOB_year", "1990", 0, 1));
    ASSERT_TRUE(enter("T2202", "tuition1", "2000", 0, 1));
    ASSERT_TRUE(enter("T2202", "fullTime1", "4", 0, 1));
    if (designated) ASSERT_TRUE(enter("S11", "line32700", designated, 0, 1));
    engine().currTaxpayer = 0;
  }
};

class MJSpouseTuitionTable : public MJSpouseTuition, public ::testing::WithParamInterface<TuitionCase> {};

TEST_P(MJSpouseTuitionTable, TheSpousesUnusedTuitionIsTransferred) {
  const TuitionCase& c = GetParam();
  student(c.code);
  const std::string s2 = std::string(c.code) + "(S2)MJ";
  EXPECT_DOUBLE_EQ(value("S11", "line17", 1), 2000) << "the federal maximum transferable";
  EXPECT_DOUBLE_EQ(value(s2, c.tuition), c.transferred);
  EXPECT_DOUBLE_EQ(value(s2, c.result), c.transferred);
}

INSTANTIATE_TEST_SUITE_P(
    Jurisdictions, MJSpouseTuitionTable,
    ::testing::Values(TuitionCase{"BC", "line4", "line9", 2000},  // fees only
                      TuitionCase{"AB", "line4", "line9", 5000},  // 2,000 + 4 x 753 = 5,012, at most 5,000
                      TuitionCase{"MB", "line4", "line9", 3600},  // 2,000 + 4 x 400
                      TuitionCase{"NB", "line4", "line9", 2000},  // fees only
                      TuitionCase{"NS", "line4", "line9", 2800},  // 2,000 + 4 x 200
                      TuitionCase{"NL", "line4", "line9", 2800},  // 2,000 + 4 x 200
                      TuitionCase{"NT", "line4", "line9", 3600},  // 2,000 + 4 x 400
                      TuitionCase{"NU", "line5", "line10", 3860},  // 2,000 + 4 x (400 + 65)
                      TuitionCase{"YT", "line5", "line10", 2000}),  // fees only
    [](const ::testing::TestParamInfo<TuitionCase>& info) { return std::string(info.param.code); });

// With 21,000 of interest the spouse's Alberta room is 21,000 - 19,369 =
// 1,631, which the spouse claims of the 5,012; 5,000 - 1,631 = 3,369 may go
// over. Line 7 counts the claim with the basic amount, 21,000, so line 8 is
// nothing and all 3,369 is transferred. (The federal room, 21,000 - 12,069,
// takes all 2,000 of the fees, so the federal transfer is 0: the box of
// line 32700 alone says whom the rest goes to.) Designated to a parent or
// grandparent, it goes to no one here.
TEST_F(MJSpouseTuition, TheSpouseClaimsFirstWhatTheAlbertaTaxNeeds) {
  student("AB", "21000", nullptr);
  EXPECT_DOUBLE_EQ(value("S11", "line17", 1), 0);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line4"), 3369);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line7"), 21000);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line8"), 0);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line9"), 3369);
  ASSERT_TRUE(enter("S11", "line32700_1", "X", 0, 1));
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line4"), 0);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line9"), 0);
}

// The spouse's CPP and EI amounts are among the spouse's own credits that
// leave less room to claim: 13,000 of interest and a T4 of 10,000 (CPP
// 5.1 % of 10,000 - 3,500 = 331.50, of which 4.95 %, 321.75, is the credit
// of line 30800 and 0.15 %, 9.75, the deduction of line 22215; EI 1.62 %,
// 162) give a taxable income of 22,990.25 and a room of 22,990.25 - 19,369
// - 321.75 - 162 = 3,137.50, so 5,000 - 3,137.50 = 1,862.50 goes over. (Read
// as nothing, the CPP and EI amounts left a room of 3,621.25 and a transfer
// of 1,378.75, not worked out again when the slip changed.)
TEST_F(MJSpouseTuition, TheSpousesCPPAndEIAmountsLeaveLessRoom) {
  student("AB", "13000", nullptr);
  engine().currTaxpayer = 1;
  ASSERT_TRUE(enter("T4", "box14", "10000", 0, 1));
  ASSERT_TRUE(enter("T4", "box16", "331.50", 0, 1));
  ASSERT_TRUE(enter("T4", "box18", "162", 0, 1));
  engine().currTaxpayer = 0;
  EXPECT_DOUBLE_EQ(value("T1", "line30800", 1), 321.75);
  EXPECT_DOUBLE_EQ(value("T1", "line31200", 1), 162);
  EXPECT_DOUBLE_EQ(value("T1", "line26000", 1), 22990.25);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line4"), 1862.50);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line9"), 1862.50);
}

// A couple living outside Canada, the taxpayer's business income allocated
// to Ontario and Alberta: the spouse's Alberta amounts are the same 5,000
// of the 5,012 as for a couple of Ontario.
TEST_F(MJSpouseTuition, ANonResidentCouple) {
  student("AB", "3000", "2000", "NR");
  EXPECT_EQ(engine().currProvince, "NR");
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line4"), 5000);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line9"), 5000);
}

// A resident of Alberta: the spouse's own AB(S11) holds the transfer, 5,000
// of the 5,012 (the spouse's credits leave no room to claim any).
TEST_F(MJSpouseTuition, AResidentReadsTheSpousesOwnSchedule11) {
  student("AB", "3000", "2000", "AB");
  EXPECT_DOUBLE_EQ(value("AB(S11)", "line5", 1), 5012);
  EXPECT_DOUBLE_EQ(value("AB(S11)", "line19", 1), 5000);
  ASSERT_TRUE(enter("AB(S11)", "line59200", "5000", 0, 1));
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line4"), 5000);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line9"), 5000);
}

// The return of the report: 65 % of the income allocated to Ontario and 35 %
// to Alberta. AB(S2)MJ line 1 is the spouse's Alberta age amount 5,397 and
// line 8 is 3,000 - 19,369, nothing; T2203 takes the 5,397 as the amount
// transferred from the spouse (line 56480), and the Alberta block's credits
// count it at 10 %: 19,369 + the spouse amount 19,369 - 3,000 = 16,369 +
// 2,668.05 (the base CPP on self-employment at its ceiling) + 5,397 =
// 43,803.05 at 10 % = 4,380.31 (without the transfer 3,840.61).
TEST_F(MJSpouseReturns, TheAlbertaAgeAmountOfASpouseOfOntario) {
  worked("AB", "35000", "65000");
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line1"), 5397);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line6"), 3000);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line7"), 19369);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line8"), 0);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line9"), 5397);
  EXPECT_DOUBLE_EQ(value("T2203", "line56480"), 5397);
  EXPECT_NEAR(value("T2203", "line57940"), 4380.31, 0.006);
  // Younger than 65, the spouse has no age amount to transfer.
  engine().currTaxpayer = 1;
  ASSERT_TRUE(enter("ID", "DOB_year", "1960", 0, 1));
  engine().currTaxpayer = 0;
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line1"), 0);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line9"), 0);
}

// Nova Scotia's supplements fall with the spouse's taxable income above
// 25,000: with 30,000 of interest the age amount is 4,141 (30,000 is below
// 30,828) and 1,465 - 2.93 % of 5,000 = 1,318.50, 5,459.50; the basic amount
// 8,481 and 3,000 - 6 % of 5,000 = 2,700, 11,181.
TEST_F(MJSpouseReturns, NovaScotiasSupplementsFallWithTheSpousesIncome) {
  worked("NS", "50000", "50000", "30000");
  EXPECT_NEAR(value("NS(S2)MJ", "line1"), 5459.50, 0.5);
  EXPECT_NEAR(value("NS(S2)MJ", "line7"), 11181, 0.5);
}

}  // namespace
}  // namespace ledger::testing
