// Pension income and retirement savings.
#include "tests/review/ReviewFixture.h"

#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"

namespace ledger::testing {
namespace {

using PensionTest = ReviewTest;
using Targets = std::vector<std::string>;

TEST_F(PensionTest, RepaymentsNeedContributionsAndPensionTransfersAreAskedFor) {
  const char* repay = "The total of lines 24600 and 24620 is greater than line 5";
  given({{"S7", "line5", "1000"}, {"S7", "line9", "1000"}, {"S7", "line24600", "600"}});
  EXPECT_TRUE(targets(repay).empty());
  EXPECT_TRUE(enter("S7", "line9", "1000.01"));
  EXPECT_EQ(targets(repay), (Targets{"S7/line24600#0"}));
  EXPECT_TRUE(enter("S7", "line24600", ""));
  EXPECT_EQ(targets(repay), (Targets{"S7/line24620#0"}));

  const char* transfer = "You have eligible pension income (box 22 and box 47 of T3)";
  // The amount is on the second T3 copy, so the check has to look beyond the first slip.
  given({{"T3", "box47", "300", 1}});
  EXPECT_EQ(targets(transfer), (Targets{"S7/line24640#0"}));
  EXPECT_TRUE(enter("S7", "line24640", "300"));
  EXPECT_TRUE(targets(transfer).empty());
}

// Schedule 7 deducts contributions uncapped while its limit is blank: a
// receipt of 100,000 stands whole on line 20800. The review names it; an
// entered limit (0 included) or a deduction that is only a transfer does not.
TEST_F(PensionTest, ContributionDeductedWithTheLimitBlank) {
  const char* blank = "Your RRSP/PRPP deduction limit for 2019 is not entered on form S7";
  // The contribution and the deduction on the T1 are both given, as the item is about an amount
  // actually deducted.
  given({{"S7", "line15", "100000"}, {"S7", "line16", "100000"}, {"T1", "line20800", "100000"}});
  EXPECT_EQ(targets(blank), (Targets{"S7/RRSPLimit#0"}));
  EXPECT_EQ(reviewFor(blank).at(0).kind, "Review");
  const struct {
    const char* limit;
    const char* line15;
    const char* transfer;
    std::size_t rows;
  } cases[] = {
      {"", "100000", "", 1},
      {"0", "0", "", 0},          // a limit of 0 entered: nothing but transfers is deducted
      {"25000", "25000", "", 0},
      {"", "0", "5000", 0},       // a transfer alone needs no room
      {"", "2000", "5000", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.limit) + "/" + c.line15 + "/" + c.transfer);
    // Every case writes all three fields, blanks included, because the return carries over from
    // case to case.
    EXPECT_TRUE(enter("S7", "RRSPLimit", c.limit));
    EXPECT_TRUE(enter("S7", "line15", c.line15));
    EXPECT_TRUE(enter("S7", "line24640", c.transfer));
    EXPECT_EQ(reviewFor(blank).size(), c.rows);
  }
}

// Age is taken at the end of 2019: born in 1948 is 71 and passes, born in 1947 is 72 and is
// listed. A spouse of 73 changes the item to the one for both, and a spouse of 69 removes it.
TEST_F(PensionTest, ContributionsAfterSeventyOne) {
  const char* alone = "You can't make RRSP contribution on S7 since you are over 71 years old.";
  const char* both = "You can't make RRSP contribution on S7 since you and your spouse are both";
  given({{"S7", "line2", "5000"}, {"S7", "line24500", "5000"}});
  struct Case {
    // The two counts are checked in each case, so the wording for one person and the wording for a
    // couple never appear together.
    const char *born, *spouseBorn;
    std::size_t alone, both;
  } cases[] = {
      {"1948", "", 0, 0},
      {"1947", "", 1, 0},
      {"1947", "1946", 0, 1},
      {"1947", "1950", 0, 0},
      // A year of birth not entered says nothing about the age.
      {"", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.born) + "/" + c.spouseBorn);
    EXPECT_TRUE(enter("ID", "DOB_year", c.born));
    EXPECT_TRUE(enter("ID", "spouse_DOB_year", c.spouseBorn));
    EXPECT_EQ(reviewFor(alone).size(), c.alone);
    EXPECT_EQ(reviewFor(both).size(), c.both);
  }
  EXPECT_TRUE(enter("ID", "DOB_year", "1947"));
  // The last case left no spouse, so 1947 alone would bring the item. Marking the full 5000 as a
  // transfer leaves no contribution to object to.
  EXPECT_TRUE(enter("S7", "line24640", "5000"));
  EXPECT_TRUE(reviewFor(alone).empty());
}

TEST_F(PensionTest, PensionAdjustmentRepaymentsAndOldAgeSecurity) {
  const char* rpp = "You entered line 20700 (form T1), registered pension plan deduction.";
  given({{"T1", "line20700", "900"}});
  EXPECT_EQ(targets(rpp), (Targets{"T1/line20600#0"}));
  // Once a T4 shows pension contributions in box 20, the item moves from the T1 to that slip's box
  // 52.
  given({{"T4", "box20", "900"}});
  EXPECT_EQ(targets(rpp), (Targets{"T4/box52#0"}));

  // The 10 repaid under LLPRepay does not stand in for HBPRepay, which is still asked for.
  given({{"T1", "line12900", "4000"}, {"CARRY", "LLPRepay", "10"}});
  EXPECT_EQ(targets("You entered line 12900, RRSP income."), (Targets{"CARRY/HBPRepay#0"}));

  const char* young = "You entered line 11300, Old Age Security pension";
  // Born in 1954 is 65 in 2019 and may have the pension. Born in 1955 is 64, and the item points
  // at the slip.
  given({{"T1", "line11300", "7000"}, {"ID", "DOB_year", "1954"}});
  EXPECT_TRUE(targets(young).empty());
  EXPECT_TRUE(enter("ID", "DOB_year", "1955"));
  EXPECT_EQ(targets(young), (Targets{"T4A(OAS)/box18#0"}));

  given({{"T1", "line11500", "100"}});
  EXPECT_EQ(targets("You have pension income on line 11500 of T1."), (Targets{"APPENDIX/line9907#0"}));
}

TEST_F(PensionTest, TheTreatyPensionItemNamesTheCopyWithoutIt) {
  given({{"T2209", "line43100", "10", 0}, {"T2209", "included_in_line25600", "5", 0}, {"T2209", "line43100", "20", 1},
         {"T2209", "line43100", "30", 2}, {"T2209", "included_in_line25600", "5", 2}});
  const char* start = "You have claimed US and/or other foreign pension";
  EXPECT_TRUE(targets(start).empty());
  EXPECT_TRUE(enter("APPENDIX", "line11500_1", "100"));
  // Listed by the NETFILE check and by this one.
  EXPECT_EQ(targets(start), (Targets{"T2209/included_in_line25600#1", "T2209/included_in_line25600#1"}));
  const auto rows = reviewFor(start);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[0].message.find("on T2209 (2)."), std::string::npos);
}

TEST_F(PensionTest, SplittingPensionWithASpouse) {
  const char* single = "You have pension income in this tax year. Please check";
  const char* couple = "You and/or your spouse have pension income";
  given({{"T1WS", "line31400_lineA", "8000"}, {"ID", "married", "X"}});
  EXPECT_EQ(targets(single), (Targets{"T1032/lineG#0"}));
  // With two returns the item for a single return gives way to the one that speaks of both
  // spouses.
  engine().taxpayerNumber = 2;
  EXPECT_TRUE(targets(single).empty());
  EXPECT_EQ(targets(couple).size(), 1u);
  // Pension income only on the spouse's return: both reviews ask.
  EXPECT_TRUE(enter("T1WS", "line31400_lineA", ""));
  // The last two arguments are the copy and the return, so the pension now sits on the second
  // return only.
  EXPECT_TRUE(enter("T1WS", "line31400_lineA", "8000", 0, 1));
  EXPECT_EQ(targets(couple).size(), 1u);
  // currTaxpayer chooses whose review runs, so the same amount is now looked at from the spouse's
  // own side.
  engine().currTaxpayer = 1;
  EXPECT_EQ(targets(couple).size(), 1u);
  // A split claimed on either return answers it for both.
  given({{"T1032", "lineG", "2000", 0, "the entry asks for both years of birth"}}, 0);
  EXPECT_TRUE(targets(couple).empty());
  engine().currTaxpayer = 0;
  EXPECT_TRUE(targets(couple).empty());
}

TEST_F(PensionTest, TheSplitsOwnLines) {
  given({{"T1032", "lineG", "2000.50", 0, "above line F, which the entry refuses"},
         {"T1032", "lineF", "2000"}, {"ID", "married", "X"}});
  EXPECT_EQ(targets("Line G of T1032 can't exceed line F."), (Targets{"T1032/lineG#0"}));
  const char* late = "You can't claim T1032 after 3 calendar years";
  // The limit is a single moment. On it the claim still passes, and one second later it is late.
  at(1682830800);  // 2023-04-30 00:00 EST
  EXPECT_TRUE(targets(late).empty());
  at(1682830801);
  EXPECT_EQ(targets(late).size(), 1u);
  set("T1032", "lineG", "0.50");  // as a file may hold it: the entry check refuses it here
  // The clock is still past the limit, so the item is gone only because 50 cents does not count as
  // a split.
  EXPECT_TRUE(targets(late).empty());

  given({{"T1", "line11600", "100", 0, "the split's line, which no entry on the T1 takes"},
         {"T1", "line21000", "100"}});
  EXPECT_EQ(targets("You can't claim both line 11600 and line 21000"), (Targets{"T1/line11600#0"}));
  given({{"T1032", "line68040", "300"}, {"T1032", "line68020", "100"}, {"T1032", "line68026", "100"},
         {"T1032", "line68025", "100"}});
  EXPECT_EQ(targets("Line 68040 of T1032 can't be equal").size(), 1u);
  EXPECT_TRUE(enter("T1032", "line68025", "100.01"));
  EXPECT_TRUE(targets("Line 68040 of T1032 can't be equal").empty());
}

// Amounts given to the three forms stay on the return, so by the last part all of them are in use
// together.
TEST_F(PensionTest, ForeignRetirementPlanForms) {
  given({{"RC267", "line51204", "100"}});
  EXPECT_EQ(targets("You claim line 51220 but do not claim line 51204"), (Targets{"RC267/line51220#0"}));
  EXPECT_TRUE(enter("RC267", "line51220", "100"));
  EXPECT_TRUE(targets("You claim line 51220").empty());

  given({{"RC268", "line51205", "100"}});
  EXPECT_EQ(targets("You have entered line 51205 on form RC268."), (Targets{"RC268/line51230#0"}));

  given({{"RC269", "line51190", "200"}, {"RC269", "line51180", "100"}, {"RC269", "line51200", "100"}});
  EXPECT_EQ(targets("Line 51190"), (Targets{"RC269/line51190#0", "RC269/line51220#0"}));

  // Two of the three in use: the item names the later one of the catalogue.
  formlist& list = *engine().current().formList;
  // Taking RC268 out of use leaves RC267 and RC269. Their amounts are not touched: the item goes
  // by use, and it ends once RC267 stands alone.
  list.setFormUsed(list.indexOf("RC268"), false);
  EXPECT_EQ(targets("You can only use one of the three forms"), (Targets{"RC269/line51230#0"}));
  list.setFormUsed(list.indexOf("RC269"), false);
  EXPECT_TRUE(targets("You can only use one of the three forms").empty());
}

}  // namespace
}  // namespace ledger::testing
