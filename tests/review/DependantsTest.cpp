// The working income tax benefit, the dependant chart and the limits on
// children and dependants.
#include "tests/review/ReviewFixture.h"

#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"

namespace ledger::testing {
namespace {

using Targets = std::vector<std::string>;

class BenefitTest : public ReviewTest {
 protected:
  void claimed() { given({{"S6", "line38102_yes", "X"}, {"S6", "line28", "900"}}); }
  void answeredNo() {
    for (const char* q : {"q1_no", "q2_no", "q3_no"}) EXPECT_TRUE(enter("S6", q, "X"));
  }
};

TEST_F(BenefitTest, TheEligibilityQuestions) {
  EXPECT_TRUE(enter("S6", "line38102_yes", "X"));
  // A benefit the schedule works out (its basic amount).
  EXPECT_TRUE(enter("S6", "line28", "500"));
  EXPECT_EQ(targets("Please answer the questions on S6"), (Targets{"S6/q1_yes#0"}));
  EXPECT_TRUE(enter("S6", "q1_no", "X"));
  EXPECT_TRUE(enter("S6", "q2_no", "X"));
  EXPECT_EQ(targets("Please answer the questions on S6"), (Targets{"S6/q3_yes#0"}));
  EXPECT_TRUE(enter("S6", "q2_no", ""));
  EXPECT_TRUE(enter("S6", "q2_yes", "X"));
  EXPECT_EQ(targets("This return is not eligible for the WITB"), (Targets{"S6/line38102_yes#0"}));
  EXPECT_TRUE(targets("This return may be eligible").empty());
}

// The claim box starts ticked on every return: the questions are asked only
// where the schedule works out a benefit (a basic amount or the disability
// supplement), never of a return past the benefit or with no working income.
// (The schedule's own figures, by province and family, are worked out with
// whole returns in WholeReturnTest.)
TEST_F(BenefitTest, TheQuestionsAreAskedOnlyOfAReturnThatCanQualify) {
  EXPECT_TRUE(enter("S6", "line38102_yes", "X"));
  struct Case {
    const char *line28, *line42;
    std::size_t asked;
  } cases[] = {{"0", "0", 0}, {"260", "0", 1}, {"0", "250", 1}};
  for (const Case& c : cases) {
    EXPECT_TRUE(enter("S6", "line28", c.line28));
    EXPECT_TRUE(enter("S6", "line42", c.line42));
    EXPECT_EQ(reviewFor("Please answer the questions on S6").size(), c.asked) << c.line28 << " " << c.line42;
  }
}

TEST_F(BenefitTest, MayBeEligibleByProvincialLimits) {
  answeredNo();
  EXPECT_TRUE(enter("S6", "line38102_yes", ""));
  province("AB");
  const char* may = "This return may be eligible for the WITB.";
  struct Case {
    const char *line8, *line15;
    std::size_t items;
  } cases[] = {{"2761", "25307.99", 1}, {"2760", "25307.99", 0}, {"2761", "25308", 0}};
  for (const Case& c : cases) {
    EXPECT_TRUE(enter("S6", "line8", c.line8));
    EXPECT_TRUE(enter("S6", "line15", c.line15));
    EXPECT_EQ(reviewFor(may).size(), c.items) << c.line8 << " " << c.line15;
  }
  EXPECT_TRUE(enter("S6", "line8", "2761"));
  EXPECT_TRUE(enter("S6", "line15", "20000"));
  given({{"ID", "deceased_year", "2019"}, {"ID", "deceased_month", "6"}});
  EXPECT_TRUE(reviewFor(may).empty());
  EXPECT_TRUE(enter("ID", "deceased_month", "7"));
  EXPECT_EQ(reviewFor(may).size(), 1u);
  given({{"ID", "entry_month", "3"}, {"ID", "entry_day", "15"}});
  EXPECT_TRUE(reviewFor(may).empty());
}

// A wife earning 10,000 whose husband's net income is 73,850.40: her
// family's adjusted net income, 83,850.40, is far past the family's 36,483,
// though Schedule 6's spouse column stays closed until line 38101 is
// answered. She was told she may be eligible, by her own income alone.
TEST_F(BenefitTest, MayBeEligibleCountsTheSpousesIncome) {
  answeredNo();
  EXPECT_TRUE(enter("S6", "line38102_yes", ""));
  province("ON");
  const char* may = "This return may be eligible for the WITB.";
  given({{"ID", "married", "X"}, {"S6", "line8", "10000"}, {"S6", "line15", "10000"},
         {"ID", "spouse_net_income_TOSI", "73850.40"}});
  EXPECT_TRUE(reviewFor(may).empty());
  // A family within the range: 10,000 + 26,482.99 is below 36,483.
  given({{"ID", "spouse_net_income_TOSI", "26482.99"}});
  EXPECT_EQ(reviewFor(may).size(), 1u);
  given({{"ID", "spouse_net_income_TOSI", "26483"}});
  EXPECT_TRUE(reviewFor(may).empty());
  // A spouse said to be no eligible spouse: her own income and a single
  // filer's range.
  given({{"ID", "spouse_net_income_TOSI", "73850.40"}, {"S6", "line38101_no", "X"}});
  EXPECT_EQ(reviewFor(may).size(), 1u);
}

// The limits of a return with an eligible dependant are those Schedule 6
// works it out with: line 38100's answer, or while it is unanswered the
// child claimed on line 30400 (here Leo, born 2014). Adjusted net income
// 30,000 is past a single filer's 24,111 but within a family's 36,483.
TEST_F(BenefitTest, MayBeEligibleAsTheFamilyScheduleSixCounts) {
  answeredNo();
  EXPECT_TRUE(enter("S6", "line38102_yes", ""));
  province("MB");
  EXPECT_TRUE(enter("S6", "line8", "5000"));
  EXPECT_TRUE(enter("S6", "line15", "30000"));
  const char* may = "This return may be eligible for the WITB.";
  EXPECT_TRUE(reviewFor(may).empty());
  given({{"S5A", "chart2_relationship", "child"}, {"S5A", "chart2_year", "2014"}, {"S5A", "line30400_line1", "12069"}});
  EXPECT_EQ(reviewFor(may).size(), 1u);
  EXPECT_TRUE(enter("S6", "line38100_no", "X"));
  EXPECT_TRUE(reviewFor(may).empty());
  EXPECT_TRUE(enter("S6", "line38100_yes", "X"));
  EXPECT_EQ(reviewFor(may).size(), 1u);
}

TEST_F(BenefitTest, WorkingIncomeOf910) {
  answeredNo();
  claimed();
  EXPECT_TRUE(enter("S6", "line7_col1", "909.99"));
  EXPECT_EQ(targets("Your working income (line 7 of Schedule 6) is less than $910."), (Targets{"S6/line38102_yes#0"}));
  EXPECT_TRUE(enter("S6", "line7_col1", "910"));
  EXPECT_TRUE(targets("Your working income").empty());
  // No benefit calculated: nothing of the claim is checked.
  EXPECT_TRUE(enter("S6", "line7_col1", "100"));
  EXPECT_TRUE(enter("S6", "line28", ""));
  EXPECT_TRUE(targets("Your working income").empty());
}

TEST_F(BenefitTest, TheSpousesColumn) {
  answeredNo();
  claimed();
  EXPECT_TRUE(enter("S6", "line7_col1", "5000"));
  EXPECT_TRUE(enter("S6", "line38106", "500"));
  EXPECT_EQ(targets("Your marital status is NOT married or living common-law, or"), (Targets{"S6/line38106#0"}));
  EXPECT_EQ(targets("You don't designate that you have an eligible spouse"), (Targets{"S6/line38101_yes#0"}));

  given({{"ID", "married", "X"}, {"S6", "line38101_yes", "X"}, {"S6", "line3_col2", "20"}});
  EXPECT_EQ(targets("You claimed eligible spouse on line 38101 of S6."), (Targets{"S6/line5_col2#0"}));
}

TEST_F(BenefitTest, TaxExemptIncomeNeedsTheAnswer) {
  answeredNo();
  claimed();
  EXPECT_TRUE(enter("S6", "line7_col1", "5000"));
  given({{"T1", "line10105", "100"}, {"S6", "line38109", "50"}, {"ID", "married", "X"},
         {"S6", "line38101_yes", "X"}});
  const auto rows = reviewFor("You have entered line");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].message.substr(0, 30), "You have entered line 10105 of");
  EXPECT_EQ(rows[1].message.substr(0, 30), "You have entered line 38109 of");
  EXPECT_EQ(rows[0].field, "line38105_yes");
  EXPECT_EQ(rows[1].field, "line38105_yes");
}

using DependantTest = ReviewTest;

TEST_F(DependantTest, AnEligibleDependantsNetIncome) {
  given({{"S5A", "chart2_claim30400", "2000", 1}});
  const auto rows = reviewFor("You claimed line 30400, amount for an eligible dependant");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].copy, 1);
  EXPECT_NE(rows[0].message.find("on form S5A (2). Please"), std::string::npos);
  EXPECT_TRUE(enter("S5A", "chart2_net_income", "1500", 1));
  EXPECT_TRUE(reviewFor("You claimed line 30400").empty());
}

// A ticked claim that gives 0 is a Review row on the field that mends it:
// the relationship first, then line 30400's other reasons in turn.
TEST_F(DependantTest, ATickedClaimThatGives0SaysWhyOnTheFieldThatMendsIt) {
  given({{"S5A", "chart2_first_name", "Finn"},
         {"S5A", "chart2_last_name", "Hale"},
         {"S5A", "chart2_relationship", "Cousin"},
         {"S5A", "chart2_claim30400", "X"}});
  auto rows = reviewFor("Line 30400 claimed for Finn Hale on form S5A (1) is 0: ");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].kind, "Review");
  EXPECT_EQ(rows[0].field, "chart2_relationship");
  EXPECT_EQ(rows[0].message,
            "Line 30400 claimed for Finn Hale on form S5A (1) is 0: the relationship to you, \"Cousin\", is none of the "
            "relationships of the list; choose it from the list of the relationship row.");

  // A child with no year of birth.
  given({{"S5A", "chart2_relationship", "child"}});
  EXPECT_EQ(targets("Line 30400 claimed for Finn Hale"), (Targets{"S5A/chart2_year#0"}));
  // A child born in 2012 whose own income takes the whole amount.
  given({{"S5A", "chart2_year", "2012"}, {"S5A", "line30400_line1", "12069"}, {"S5A", "line30400_line3", "12069"},
         {"S5A", "line51106", "13000"}});
  EXPECT_EQ(targets("Line 30400 claimed for Finn Hale"), (Targets{"S5A/chart2_net_income#0"}));
  // The amount of the copy, left at 0 by the spouse amount of the return.
  given({{"S5A", "chart2_amount30400", "12069"}, {"T1", "line30300", "8069"}});
  rows = reviewFor("Line 30400 claimed for Finn Hale");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].form + "/" + rows[0].field, "T1/line30300");
  EXPECT_NE(rows[0].message.find("line 30300 of form T1 ($8,069.00)"), std::string::npos) << rows[0].message;
  // Married, with no spouse amount and no separation.
  given({{"T1", "line30300", "0"}, {"ID", "married", "X"}});
  EXPECT_EQ(targets("Line 30400 claimed for Finn Hale"), (Targets{"S5A/line55290#0"}));
  // Claimed on the return: no row.
  given({{"T1", "line30400", "12069"}});
  EXPECT_TRUE(reviewFor("Line 30400 claimed").empty());
}

// The infirm dependant's and the caregiver amounts need the relationship.
TEST_F(DependantTest, CaregiverClaimsWithoutTheirRelationship) {
  province("NS");
  given({{"S5A", "chart2_year", "1940"}, {"S5A", "chart2_claim30450", "X"}, {"S5A", "chart2_claim58400", "X"}});
  EXPECT_EQ(targets("Line 30450 claimed on form S5A (1) is 0: no relationship to you is given"),
            (Targets{"S5A/chart2_relationship#0"}));
  EXPECT_EQ(targets("Line 58400 claimed on form S5A (1) is 0: no relationship to you is given"),
            (Targets{"S5A/chart2_relationship#0"}));
  // An aunt gets the infirm dependant's amount, and the caregiver amount
  // only when infirm.
  given({{"S5A", "chart2_relationship", "aunt"}, {"S5A", "chart2_amount30450", "5000"}});
  EXPECT_TRUE(reviewFor("Line 30450 claimed").empty());
  EXPECT_EQ(targets("Line 58400 claimed on form S5A (1) is 0: the amount is claimed for a parent or grandparent 65"),
            (Targets{"S5A/chart2_relationship#0"}));
  given({{"S5A", "chart2_infirmity_yes", "X"}});
  EXPECT_TRUE(reviewFor("Line 58400 claimed").empty());
}

// A spouse or common-law partner, or a relationship an older file holds that
// names no relative, is no infirm dependant of line 30450 nor of the
// caregiver amount: each ticked claim is a row on the relationship.
TEST_F(DependantTest, CaregiverClaimsForASpouseSayWhyTheyAre0) {
  province("NS");
  given({{"S5A", "chart2_first_name", "Pat"},
         {"S5A", "chart2_last_name", "Hale"},
         {"S5A", "chart2_year", "1970"},
         {"S5A", "chart2_infirmity_yes", "X"},
         {"S5A", "chart2_claim30450", "X"},
         {"S5A", "chart2_claim58400", "X"}});
  const std::string forWhom =
      "the amount is claimed for a child or grandchild, or a parent, grandparent, brother, sister, uncle, aunt, niece "
      "or nephew, and the relationship to you is ";
  for (const char* relationship : {"spouse", "common-law partner"}) {
    given({{"S5A", "chart2_relationship", relationship}});
    const std::string is = forWhom + "\"" + relationship + "\"";
    auto rows = reviewFor("Line 30450 claimed for Pat Hale on form S5A (1) is 0: ");
    ASSERT_EQ(rows.size(), 1u) << relationship;
    EXPECT_EQ(rows[0].kind, "Review");
    EXPECT_EQ(rows[0].form + "/" + rows[0].field, "S5A/chart2_relationship");
    EXPECT_EQ(rows[0].message, "Line 30450 claimed for Pat Hale on form S5A (1) is 0: " + is +
                                   "; a spouse or common-law partner is claimed on line 30300 or 30425 of form T1 "
                                   "instead.");
    rows = reviewFor("Line 58400 claimed for Pat Hale on form S5A (1) is 0: ");
    ASSERT_EQ(rows.size(), 1u) << relationship;
    EXPECT_EQ(rows[0].message, "Line 58400 claimed for Pat Hale on form S5A (1) is 0: " + is + ".");
  }
  given({{"S5A", "chart2_relationship", "friend"}});
  EXPECT_EQ(targets("Line 30450 claimed for Pat Hale on form S5A (1) is 0: the relationship to you, \"friend\", is "
                    "none of the relationships of the list"),
            (Targets{"S5A/chart2_relationship#0"}));
  EXPECT_EQ(targets("Line 58400 claimed for Pat Hale on form S5A (1) is 0: the relationship to you, \"friend\", is "
                    "none of the relationships of the list"),
            (Targets{"S5A/chart2_relationship#0"}));
  // A nephew is one.
  given({{"S5A", "chart2_relationship", "nephew"}});
  EXPECT_TRUE(reviewFor("Line 30450 claimed").empty());
  EXPECT_TRUE(reviewFor("Line 58400 claimed").empty());
}

TEST_F(DependantTest, AdoptionExpensesOfBothReturnsForOneChild) {
  engine().taxpayerNumber = 2;
  const char* federal = "The combined maximum claim for adoption expenses";
  given({{"S5A", "chart2_last_name", "Roy"}, {"S5A", "chart2_first_name", "Ana"},
         {"S5A", "chart2_amount31300", "10000"}});
  given({{"S5A", "chart2_last_name", "Roy"}, {"S5A", "chart2_first_name", "Ana"},
         {"S5A", "chart2_amount31300", "6255"}},
        1);
  EXPECT_TRUE(targets(federal).empty());
  EXPECT_TRUE(enter("S5A", "chart2_amount31300", "6256", 0, 1));
  EXPECT_EQ(targets(federal), (Targets{"S5A/chart2_amount31300#0"}));
  EXPECT_TRUE(enter("S5A", "chart2_first_name", "ana", 0, 1));
  EXPECT_TRUE(targets(federal).empty());
}

TEST_F(DependantTest, AChildMatchingTwoCopiesIsListedOnce) {
  engine().taxpayerNumber = 2;
  given({{"S5A", "chart2_last_name", "Roy"}, {"S5A", "chart2_amount31300", "16000"}});
  for (int copy : {0, 1})
    given({{"S5A", "chart2_last_name", "Roy", copy}, {"S5A", "chart2_amount31300", "1000", copy}}, 1);
  EXPECT_EQ(targets("The combined maximum claim for adoption expenses").size(), 1u);
}

TEST_F(DependantTest, ProvincialAdoptionExpenses) {
  engine().taxpayerNumber = 2;
  given({{"S5A", "chart2_amount58330", "6455", 0, "above the limit the entry check holds it to"}});
  given({{"S5A", "chart2_amount58330", "6456", 0, "above the limit the entry check holds it to"}}, 1);
  province("ON");
  const auto rows = reviewFor("The combined maximum claim for ON adoption expenses");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].message,
            "The combined maximum claim for ON adoption expenses on line 58330 of S5A from both return is $12,910.00 "
            "for each child.");
  province("SK");
  EXPECT_TRUE(reviewFor("The combined maximum claim for").empty());
}

TEST_F(DependantTest, CountsOfDependantsAndChildren) {
  const char* dependants = "You cannot make a claim on line 31800 for more than 10 dependants.";
  for (int copy = 0; copy < 10; ++copy) given({{"S5A", "chart2_amount31800", "100", copy}});
  given({{"S5A", "chart2_amount31800", "", 10}});
  EXPECT_TRUE(targets(dependants).empty());
  EXPECT_TRUE(enter("S5A", "chart2_amount31800", "100", 10));
  EXPECT_EQ(targets(dependants), (Targets{"S5A/chart2_amount31800#0"}));

  EXPECT_TRUE(enter("T1", "line30499", "22"));
  EXPECT_TRUE(enter("S5", "line51120", "22"));
  EXPECT_TRUE(targets("You are not eligible to NETFILE since you are claiming").empty());
  EXPECT_TRUE(enter("T1", "line30499", "23"));
  EXPECT_TRUE(enter("S5", "line51120", "23"));
  EXPECT_EQ(targets("You are not eligible to NETFILE since you are claiming"),
            (Targets{"T1/line30499#0", "T1/line30450#0"}));
}

}  // namespace
}  // namespace ledger::testing
