// The marital status against the spouse's information and the lines that
// need a spouse.
#include "tests/review/ReviewFixture.h"

namespace ledger::testing {
namespace {

using SpouseTest = ReviewTest;
using Targets = std::vector<std::string>;

// The status is emptied at the end of each pass, so common_law is tested without married still
// ticked, and single starts from neither.
TEST_F(SpouseTest, ASpouseNeedsAName) {
  const char* start = "Spouse or common-law partner's name is missing";
  for (const char* status : {"married", "common_law"}) {
    EXPECT_TRUE(enter("ID", status, "X"));
    EXPECT_EQ(targets(start), (Targets{"ID/spouse_first_name#0"})) << status;
    EXPECT_TRUE(enter("ID", status, ""));
  }
  EXPECT_TRUE(enter("ID", "single", "X"));
  EXPECT_TRUE(targets(start).empty());
}

TEST_F(SpouseTest, ASingleTaxpayersNonResidentSpouseBoxIsEmptiedAndRecordedForReFile) {
  EXPECT_TRUE(enter("ID", "single", "X"));
  EXPECT_TRUE(enter("APPENDIX", "spouseNonResident", "X"));
  // The records are cleared after the entries and before the review, so the count of one below
  // covers just what review() adds.
  platform.refileRecords.clear();
  const std::vector<Found> rows = review();
  // The box is read after the review has run, since the review itself empties it. The filer gets
  // no row about the field; the record is the trace of the change, and it holds the earlier value
  // "X", not the empty one.
  EXPECT_EQ(disp("spouseNonResident", "APPENDIX"), "");
  for (const Found& f : rows) EXPECT_NE(f.field, "spouseNonResident");
  // A change the review makes is the user's return changing: a re-filed
  // return must carry it, although the review runs as batch work.
  ASSERT_EQ(platform.refileRecords.size(), 1u);
  EXPECT_EQ(platform.refileRecords[0], (std::pair<std::string, std::string>{"spouseNonResident", "X"}));
  EXPECT_TRUE(engine().current().returnReviewed);
}

TEST_F(SpouseTest, UccbOfAMarriedTaxpayer) {
  given({{"ID", "married", "X"}, {"T1", "line11700", "1200"}, {"T1", "line23600", "40000"},
         {"ID", "spouse_net_income", "30000"}});
  EXPECT_EQ(targets("Your marital status on form ID is married or living common-law."),
            (Targets{"T1/line11700#0"}));
  set("ID", "spouse_UCCB", "600");  // as a file may hold it: refused while this return claims
  const auto rows = reviewFor("Your marital status on form ID is married or living common-law.");
  // An amount for the spouse as well adds a second row without removing the first. The Error about
  // both claiming comes before the Review row, and the indexes below rely on that order.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].kind, "Error");
  EXPECT_NE(rows[0].message.find("Both you and your spouse claimed UCCB"), std::string::npos);
  EXPECT_EQ(rows[1].kind, "Review");
}

TEST_F(SpouseTest, AUnionDuringTheYearNeedsTheSeparationAnswer) {
  // Single on ID together with a marriage during the year leaves the 90 day separation open. The
  // question goes to the "yes" box, but the "no" box answers it just as well.
  given({{"ID", "single", "X"}, {"APPENDIX", "marriedThisYear", "X"}, {"APPENDIX", "marriageChange", "X"}});
  const char* married = "Your marital status on form ID is not married or living common-law and you are married";
  EXPECT_EQ(targets(married), (Targets{"APPENDIX/90DaySeparation#0"}));
  EXPECT_TRUE(targets("You claimed spouse or common-law partner's net income (form ID) or spouse amount").empty());
  EXPECT_TRUE(enter("APPENDIX", "No90DaySeparation", "X"));
  EXPECT_TRUE(targets(married).empty());
  // Spouse amount claimed without any union: the change section is asked for.
  EXPECT_TRUE(enter("APPENDIX", "marriedThisYear", ""));
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  const auto rows = reviewFor("You claimed spouse or common-law partner's net income (form ID) or spouse amount");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0].message.find("at any time during 2019. Please complete"), std::string::npos);
}

// The survivor widowed beside the spouse's final return (a date of death on
// the other return's ID) claims the spouse amount without a change section.
TEST_F(SpouseTest, ASurvivorBesideTheFinalReturnClaimsTheSpouseAmount) {
  const char* claimed = "You claimed spouse or common-law partner's net income (form ID) or spouse amount";
  // Two returns are in the file from here on. The widowed survivor is first questioned because the
  // other return has no date of death yet.
  engine().taxpayerNumber = 2;
  given({{"ID", "widowed", "X"}, {"T1", "claim30300", "X"}});
  EXPECT_EQ(targets(claimed), (Targets{"APPENDIX/marriageChange#0"}));
  // The last argument of given() picks the return: 1 is the spouse's, where the full date of death
  // goes. It ends the question while the survivor's own entries stay the same.
  given({{"ID", "deceased_year", "2019"}, {"ID", "deceased_month", "7"}, {"ID", "deceased_day", "15"}}, 1);
  EXPECT_TRUE(targets(claimed).empty());
}

TEST_F(SpouseTest, SpouseNetIncomeEnteredOrConfirmedNil) {
  // Both texts open with the same words up to "But", so each string has to run past that point to
  // tell the missing income from the income that is nil.
  const char* notEntered = "Your marital status is married or living common-law, or you designate marital status "
                           "change on form APPENDIX. But you don't enter spouse";
  const char* nil = "Your marital status is married or living common-law, or you designate marital status change on "
                    "form APPENDIX. But net income";
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_EQ(targets(notEntered), (Targets{"ID/spouse_net_income#0"}));
  const auto rows = reviewFor(nil);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].message.substr(rows[0].message.size() - 13), "in year 2019.");
  // The nil confirmation answers the second question. The first is checked again further down,
  // after the file becomes a couple's.
  EXPECT_TRUE(enter("APPENDIX", "spouseNoIncome", "X"));
  EXPECT_TRUE(targets(nil).empty());
  // A couple enters the spouse's income on the spouse's own return.
  engine().taxpayerNumber = 2;
  EXPECT_TRUE(targets(notEntered).empty());
}

TEST_F(SpouseTest, SpouseIncomeClearsTheNilConfirmation) {
  given({{"ID", "married", "X"}, {"ID", "spouse_net_income", "30000"}, {"APPENDIX", "spouseNoIncome", "X"}});
  // The loop also runs the review that empties the box, so the box must be read after it. An
  // income of 30,000 contradicts the confirmation, which is removed without a row for the filer.
  for (const Found& f : review()) EXPECT_NE(f.field, "spouseNoIncome") << f;
  EXPECT_EQ(disp("spouseNoIncome", "APPENDIX"), "");
}

TEST_F(SpouseTest, ANewcomersSpouseIncomeIsSplitOnAppendix) {
  // The entry date on ID makes this a newcomer's return, whose two lines must add up to the
  // spouse's income: 5,000 + 15,000 = 20,000 raises nothing.
  given({{"ID", "married", "X"}, {"ID", "spouse_net_income", "20000"}, {"ID", "entry_month", "5"},
         {"ID", "entry_day", "1"}, {"APPENDIX", "line52630", "5000"}, {"APPENDIX", "line52670", "15000"}});
  const char* sum = "Sum of lines 52630 and 52670";
  // This local name hides the fixture's enter() for the rest of the test, so the calls below must
  // be written as EngineTest::enter or they won't compile.
  const char* enter = "You have entered spouse or common-law partner's net income on form ID. Also";
  EXPECT_TRUE(targets(sum).empty());
  EXPECT_TRUE(targets(enter).empty());
  // 5,000 + 14,000 = 19,000 no longer matches 20,000. The row points at the income on ID, not at
  // the line that was changed.
  EXPECT_TRUE(EngineTest::enter("APPENDIX", "line52670", "14000"));
  EXPECT_EQ(targets(sum), (Targets{"ID/spouse_net_income#0"}));
  EXPECT_TRUE(EngineTest::enter("APPENDIX", "line52630", ""));
  EXPECT_EQ(targets(enter), (Targets{"APPENDIX/line52630#0"}));
  const auto rows = reviewFor(enter);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0].message.find("entry date on form ID\nPlease"), std::string::npos);
  // The message uses the typographic apostrophe, so a search with a plain one would find nothing.
  EXPECT_NE(rows[0].message.find("spouse\u2019s corresponding"), std::string::npos);
}

TEST_F(SpouseTest, NoSpouseNoSpouseLines) {
  // Two spouse fields on ID are filled, yet ID gets one row, at the birth month; spouse_UCCB has
  // none of its own. APPENDIX comes before ID in the result.
  given({{"ID", "single", "X"}, {"ID", "spouse_DOB_month", "4"}, {"ID", "spouse_UCCB", "100"},
         {"APPENDIX", "line55370", "20"}});
  const char* start = "Your marital status is not married or living common-law, and you don't designate";
  EXPECT_EQ(targets(start), (Targets{"APPENDIX/line55370#0", "ID/spouse_DOB_month#0"}));
}

TEST_F(SpouseTest, SpouseAmountAndEligibleDependant) {
  // The box ticked as it starts, the spouse's income leaving line 30300 at
  // 0: no claim to advise on.
  given({{"T1", "claim30300", "X"}, {"ID", "spouse_net_income", "50000"}, {"T1", "line23600", "40000"}});
  EXPECT_TRUE(targets("You claimed line 30300 on form S1. However").empty());
  given({{"T1", "line30300", "1500"}});
  EXPECT_EQ(targets("You claimed line 30300 on form S1. However"), (Targets{"T1/claim30300#0"}));
  // The spouse amount goes back to 0 before the eligible dependant is tested.
  given({{"T1", "line30300", "0"}});

  // The amount is on copy 1 of S5A, but the row leads to APPENDIX, where the situation that allows
  // the credit is stated. The text names two years: December 31, 2018 for the status before, and
  // 2019 for the separation.
  given({{"ID", "married", "X"}, {"S5A", "chart2_amount30400", "2000", 1}});
  const auto rows = reviewFor("You claimed an amount for an eligible dependant (line 30400) on form S5A");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].message,
            "You claimed an amount for an eligible dependant (line 30400) on form S5A but your marital status is "
            "married or living common law.\nTo claim the credit, you need to indicate at least one of the following "
            "situations on form APPENDIX:\nMarital status change: you were single, divorced, separated or widowed "
            "at any time during year 2019.\nCurrent year separation: your marital status is married or living "
            "common-law on December 31, 2018 and you have separated but reconciled in the year 2019. Or, at any time "
            "during the year 2019, was not living with, supporting, or being supported by that person.");
  EXPECT_EQ(rows[0].field, "currYearSeparation");
  EXPECT_TRUE(enter("T1", "line30400", "2000"));
  EXPECT_TRUE(reviewFor("You claimed an amount for an eligible dependant").empty());
}

TEST_F(SpouseTest, SplitPensionNeedsTheSpousesSinAndLine30500OnlyOnce) {
  given({{"T1", "line11600", "1000", 0, "the split's line, which no entry on the T1 takes"},
         {"T1", "line21000", "500"}});
  // Two lines, one missing SIN: each line raises its own message, and both lead to the same field
  // on ID.
  EXPECT_EQ(targets("You entered line 11600, elected split-pension"), (Targets{"ID/spouse_SIN#0"}));
  EXPECT_EQ(targets("You entered line 21000, deduction for elected"), (Targets{"ID/spouse_SIN#0"}));
  EXPECT_TRUE(enter("ID", "spouse_SIN", "046454286"));
  EXPECT_TRUE(targets("You entered line 11600").empty());

  const char* both = "You and your spouse both claimed line 30500";
  EXPECT_TRUE(enter("T1", "line30500", "2000", 0, 1));
  EXPECT_TRUE(targets(both).empty());
  engine().taxpayerNumber = 2;
  EXPECT_TRUE(targets(both).empty());
  EXPECT_TRUE(enter("T1", "line30500", "1000"));
  EXPECT_EQ(targets(both), (Targets{"T1/line30500#0"}));
}

TEST_F(SpouseTest, SpouseAmountOnScheduleTwoWithoutASpouse) {
  given({{"S2", "line10", "300"}});
  EXPECT_EQ(targets("You entered spouse or common-law partner amount on schedule 2"),
            (Targets{"APPENDIX/marriageChange#0"}));
  // The row points at marriageChange, but another situation on APPENDIX, the 90 day separation,
  // settles it as well.
  EXPECT_TRUE(enter("APPENDIX", "90DaySeparation", "X"));
  EXPECT_TRUE(targets("You entered spouse or common-law partner amount on schedule 2").empty());
}

TEST_F(SpouseTest, Rc62DesignationsAllOrNone) {
  const char* start = "Please make designation on all RC62 slips";
  EXPECT_TRUE(targets(start).empty());
  // The entry on copy 1 brings in a second slip with no designation, so designating slip 0 alone
  // leaves the set mixed. The row goes to slip 0, the designated one.
  given({{"RC62", "box10", "1", 1}});
  EXPECT_TRUE(enter("RC62", "designation", "X", 0));
  EXPECT_EQ(targets(start), (Targets{"RC62/designation#0"}));
  EXPECT_TRUE(enter("RC62", "designation", "X", 1));
  EXPECT_TRUE(targets(start).empty());
  // Taking both designations away returns to "none" with the slips still there, which is as
  // acceptable as "all". The first check covered the case with no slip entered.
  EXPECT_TRUE(enter("RC62", "designation", "", 0));
  EXPECT_TRUE(enter("RC62", "designation", "", 1));
  EXPECT_TRUE(targets(start).empty());
}

}  // namespace
}  // namespace ledger::testing
