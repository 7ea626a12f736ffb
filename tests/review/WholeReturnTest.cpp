// The review of whole returns, their lines worked out by the program's own
// forms as a filer's entries leave them: what a complete return is asked,
// and where a row leads.
#include "tests/review/ReviewFixture.h"

#include "review/core/ReviewEditor.h"

namespace ledger::testing {
namespace {

using Targets = std::vector<std::string>;

class WholeReturnReview : public ReviewTest {
 protected:
  WholeReturnReview() { programForms = true; }
  void single(const char* code) {
    for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
             {"first_name", "Anne"}, {"last_name", "Roy"}, {"SIN", "046454286"}, {"DOB_year", "1980"},
             {"DOB_month", "3"}, {"DOB_day", "4"}, {"single", "X"}})
      EXPECT_TRUE(enter("ID", field, value)) << field;
    province(code);
  }
  void employed(const char* income) {
    EXPECT_TRUE(enter("T4", "province", std::string(engine().currProvince)));
    EXPECT_TRUE(enter("T4", "box14", income));
  }
  // A Manitoba single mother earning 32,000, her son Leo born 2014 with
  // child care of 6,000 on T778: net income 26,000.
  void motherOfLeo() {
    single("MB");
    employed("32000");
    use("T778");
    EXPECT_TRUE(enter("T778", "name_child1", "Leo Roy"));
    EXPECT_TRUE(enter("T778", "year_child1", "2014"));
    EXPECT_TRUE(enter("T778", "expense_child1", "6000"));
  }
};

// A receipt of 100,000 with Schedule 7's limit left blank: the schedule
// deducts it whole, and the review names the blank limit. With the limit
// entered as 0 nothing is deducted and nothing is named.
TEST_F(WholeReturnReview, AContributionDeductedWithTheLimitBlankIsNamed) {
  const char* blank = "Your RRSP/PRPP deduction limit for 2019 is not entered on form S7";
  single("AB");
  employed("64000");
  EXPECT_TRUE(enter("RRSP(R)", "curr_year_amount", "100000"));
  EXPECT_DOUBLE_EQ(num("line20800", "T1"), 100000);
  EXPECT_EQ(targets(blank), (Targets{"S7/RRSPLimit#0"}));
  EXPECT_TRUE(enter("S7", "RRSPLimit", "0"));
  EXPECT_DOUBLE_EQ(num("line20800", "T1"), 0);
  EXPECT_TRUE(reviewFor(blank).empty());
}

constexpr const char* kQuestions = "Please answer the questions on S6 to determine your eligibility of WITB.";

// A single Ontario filer earning 60,000 is far past the benefit (adjusted
// net income at or above 24,111): the benefit's questions are not asked,
// though the claim box starts ticked.
TEST_F(WholeReturnReview, AReturnPastTheWorkingIncomeBenefitIsNotAskedItsQuestions) {
  single("ON");
  employed("60000");
  EXPECT_TRUE(reviewFor(kQuestions).empty());
}

// Earning 8,000 the return can have it (working income above 3,000, net
// income below 24,111): the question is an Error whose row opens Schedule 6
// at the first question.
TEST_F(WholeReturnReview, AReturnThatCanHaveTheBenefitIsAskedAndItsRowOpensTheQuestion) {
  single("ON");
  employed("8000");
  EXPECT_EQ(num("line8", "S6"), 8000);
  EXPECT_EQ(targets(kQuestions), (Targets{"S6/q1_yes#0"}));
  std::vector<std::string> loads, shown;
  auto& ed = review::reviewEditor();
  ed.loadForm = [&](const std::string& form, int copy, int page) {
    loads.push_back(form + "#" + std::to_string(copy) + "p" + std::to_string(page));
  };
  ed.showFieldDelay = [&](const std::string& form, const std::string& field, int) { shown.push_back(form + "+" + field); };
  ed.currPageIndex = [] { return 0; };
  const std::vector<Found> rows = found();
  int row = -1;
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (rows[r].message == kQuestions) row = static_cast<int>(r);
  ASSERT_GE(row, 0);
  ASSERT_TRUE(review::reviewList().gotoSource(row));
  const int page = pageNumOf(engine().current().form("S6")->copy(0)->field("q1_yes"));
  EXPECT_GT(page, 0);
  EXPECT_EQ(loads, (std::vector<std::string>{"S6#0p" + std::to_string(page)}));
  EXPECT_EQ(shown, (std::vector<std::string>{"S6+q1_yes"}));
  review::reviewEditor() = {};
}

// The questions follow the schedule's own arithmetic for the province, not
// one table of limits: a single British Columbian earning 4,000 has 26 % of
// what passes 3,000, 260 (the province uses the general amounts), and is
// asked; one earning 2,500 has nothing (below the 3,000 floor), nor one
// earning 30,000 (a single filer's basic amount of at most 1,355 is gone
// once net income passes 12,820 + 1,355 / 12 % = 24,111.67).
TEST_F(WholeReturnReview, TheBenefitsQuestionsFollowTheSchedulesOwnArithmetic) {
  struct Case {
    const char* province;
    const char* income;
    bool asked;
  } cases[] = {{"BC", "4000", true}, {"BC", "2500", false}, {"ON", "30000", false}};
  for (const Case& c : cases) {
    SetUp();
    single(c.province);
    employed(c.income);
    EXPECT_EQ(num("line28", "S6") != 0, c.asked) << c.province << " " << c.income << ": " << num("line28", "S6");
    EXPECT_EQ(reviewFor(kQuestions).size(), c.asked ? 1u : 0u) << c.province << " " << c.income;
  }
  EXPECT_DOUBLE_EQ(num("line28", "S6"), 0);
}

// A Nova Scotia employee with a rental she owns herself: nothing asks her
// to confirm a limited partnership loss, and no Error keeps her from filing
// for it.
TEST_F(WholeReturnReview, ALandlordIsNotAskedAboutALimitedPartnershipLoss) {
  single("NS");
  employed("50000");
  EXPECT_TRUE(enter("T776", "property1_gross_rent", "12000"));
  EXPECT_GT(num("line12600", "T1"), 0);
  EXPECT_TRUE(reviewFor("You entered line 12200, net partnership income, or line 12600").empty());
}

// Medical expenses 21 months apart: the claim takes the twelve months that
// claim the most (2018-02-01 to 2019-01-31, 2,500), and the review names the
// row it leaves out; the period the filer chooses leaves out the other.
TEST_F(WholeReturnReview, AMedicalExpenseOutsideTheTwelveMonthsClaimedIsNamed) {
  single("ON");
  employed("40000");
  use("MEDICAL");
  EXPECT_TRUE(enter("MEDICAL", "date1", "2018-02-01"));
  EXPECT_TRUE(enter("MEDICAL", "amount1", "2500"));
  EXPECT_TRUE(enter("MEDICAL", "date2", "2019-11-15"));
  EXPECT_TRUE(enter("MEDICAL", "amount2", "900"));
  EXPECT_EQ(num("line33099", "T1"), 2500);
  const char* outside = "The medical expense of row ";
  std::vector<Found> rows = reviewFor(outside);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].kind, "Review");
  EXPECT_EQ(rows[0].message,
            "The medical expense of row 2 on form MEDICAL (1), paid on 2019-11-15, is outside the 12-month period "
            "claimed (2018-02-01 to 2019-01-31) and is not claimed.\nTo claim another period, enter its last day "
            "on form MEDICAL.");
  EXPECT_EQ(targets(outside), (Targets{"MEDICAL/date2#0"}));

  EXPECT_TRUE(enter("MEDICAL", "period_end", "2019-12-31"));
  EXPECT_EQ(num("line33099", "T1"), 900);
  EXPECT_EQ(targets(outside), (Targets{"MEDICAL/date1#0"}));
  // Both within the period: nothing is named.
  EXPECT_TRUE(enter("MEDICAL", "date1", "2019-02-01"));
  EXPECT_TRUE(reviewFor(outside).empty());
  EXPECT_EQ(num("line33099", "T1"), 3400);
}

// A Manitoba single parent: T4 32,000 (CPP 1,453.50, EI 518.40, tax
// 3,500), T4E 4,000 (tax 400), child care 9,000 for two children, and
// line 30400 claimed for Leo, born 2014. Net income 36,000 - 9,000 - 42.75
// (the enhanced CPP contributions, 0.15 % of 32,000 - 3,500) = 26,957.25.
// Line 38100 unanswered, Schedule 6 works her out as a family: 2,335 - 12 % x
// (26,957.25 - 17,025) = 1,143.13 (as a single filer, 1,355 - 12 % x
// (26,957.25 - 12,820) is below 0), and the refund of 3,770.49 without it is
// 4,913.62. The review asks the benefit's questions and line 38100; answered
// Yes the figures stand, answered No they are the single filer's.
TEST_F(WholeReturnReview, ASingleParentWhoLeavesLine38100UnansweredIsWorkedOutAndAskedAsAFamily) {
  single("MB");
  employed("32000");
  use("T778");
  const struct {
    const char *form, *field, *value;
  } entries[] = {{"T4", "box16", "1453.50"},          {"T4", "box18", "518.40"},
                 {"T4", "box22", "3500"},             {"T4E", "box14", "4000"},
                 {"T4E", "box22", "400"},             {"T778", "name_child1", "Leo Ray"},
                 {"T778", "year_child1", "2014"},     {"T778", "expense_child1", "6000"},
                 {"T778", "name_child2", "Maya Ray"}, {"T778", "year_child2", "2009"},
                 {"T778", "expense_child2", "3000"},  {"S5A", "chart2_first_name", "Leo"},
                 {"S5A", "chart2_last_name", "Ray"},  {"S5A", "chart2_relationship", "child"},
                 {"S5A", "chart2_year", "2014"},      {"S5A", "chart2_net_income", "0"},
                 {"S5A", "chart2_claim30400", "X"}};
  for (const auto& e : entries) EXPECT_TRUE(enter(e.form, e.field, e.value)) << e.form << " " << e.field;
  ASSERT_DOUBLE_EQ(num("line21400", "T1"), 9000);
  ASSERT_DOUBLE_EQ(num("line23600", "T1"), 26957.25);
  EXPECT_DOUBLE_EQ(num("line15", "S6"), 26957.25);
  EXPECT_DOUBLE_EQ(num("line21", "S6"), 2335);
  EXPECT_DOUBLE_EQ(num("line24", "S6"), 17025);
  EXPECT_NEAR(num("line42", "S6"), 1143.13, 1e-9);
  EXPECT_NEAR(num("line45300", "T1"), 1143.13, 1e-9);
  EXPECT_NEAR(num("line48400", "T1"), 4913.62, 1e-9);

  EXPECT_EQ(targets(kQuestions), (Targets{"S6/q1_yes#0"}));
  const char* answer = "You claim line 30400 for Leo Ray on form S5A (1), and line 38100 of S6 is not answered";
  std::vector<Found> rows = reviewFor(answer);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].kind, "Error");
  EXPECT_EQ(rows[0].message, std::string(answer) +
                                 ": Schedule 6 counts this dependant as your eligible dependant for the WITB.\nPlease "
                                 "answer line 38100 of S6.");
  EXPECT_EQ(targets(answer), (Targets{"S6/line38100_yes#0"}));

  EXPECT_TRUE(enter("S6", "line38100_yes", "X"));
  EXPECT_NEAR(num("line48400", "T1"), 4913.62, 1e-9);
  EXPECT_TRUE(reviewFor(answer).empty());
  EXPECT_EQ(targets(kQuestions), (Targets{"S6/q1_yes#0"}));

  EXPECT_TRUE(enter("S6", "line38100_no", "X"));
  EXPECT_DOUBLE_EQ(num("line42", "S6"), 0);
  EXPECT_NEAR(num("line48400", "T1"), 3770.49, 1e-9);
  EXPECT_TRUE(reviewFor(answer).empty());
  EXPECT_TRUE(reviewFor(kQuestions).empty());
}

// A Manitoba single parent: T4 32,000, her son Leo born 2014 with child
// care of 6,000 on T778, net income 32,000 - 6,000 = 26,000. With an
// eligible dependant the benefit is (32,000 - 3,000) x 26 % = 7,540 held to
// 2,335, less (26,000 - 17,025) x 12 % = 1,077: 1,258.00; as a single filer
// 1,355 - (26,000 - 12,820) x 12 % is below 0. Whomever line 30400 is
// claimed for, a dependant under 19 on the return has line 38100 asked while
// it is unanswered; a child on Schedule 5A, or a grandchild claimed on line
// 30400, is counted meanwhile; answered Yes, the family's amount.
TEST_F(WholeReturnReview, ASingleParentIsAskedLine38100WhateverLine30400IsClaimedFor) {
  const char* counted = ", and line 38100 of S6 is not answered: Schedule 6 counts this dependant as your eligible "
                        "dependant for the WITB.\nPlease answer line 38100 of S6.";
  const char* single38100 = "A dependant under 19 is on your return (Leo Roy on form T778), and line 38100 of S6 is not "
                            "answered: Schedule 6 works out the WITB as a single filer's until you say whether you "
                            "have an eligible dependant.\nPlease answer line 38100 of S6.";
  const struct {
    const char* name;
    const char *first, *relationship, *year;
    bool infirm, claim30400;
    double line42;
    std::string asked;
  } cases[] = {
      {"grandchild claimed on 30400", "Ava", "grandchild", "2010", false, true, 1258,
       std::string("You claim line 30400 for Ava Roy on form S5A (1)") + counted},
      {"infirm mother claimed on 30400", "Rose", "parent", "1950", true, true, 0, single38100},
      {"the son on S5A without the tick", "Leo", "child", "2014", false, false, 1258,
       std::string("Leo Roy, your child on form S5A (1), is under 19") + counted},
      {"nobody on S5A", nullptr, nullptr, nullptr, false, false, 0, single38100},
  };
  for (const auto& c : cases) {
    SetUp();
    motherOfLeo();
    if (c.first) {
      EXPECT_TRUE(enter("S5A", "chart2_first_name", c.first));
      EXPECT_TRUE(enter("S5A", "chart2_last_name", "Roy"));
      EXPECT_TRUE(enter("S5A", "chart2_relationship", c.relationship));
      EXPECT_TRUE(enter("S5A", "chart2_year", c.year));
      EXPECT_TRUE(enter("S5A", "chart2_net_income", "0"));
      if (c.infirm) { EXPECT_TRUE(enter("S5A", "chart2_infirmity_yes", "X")); }
      if (c.claim30400) { EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X")); }
    }
    ASSERT_DOUBLE_EQ(num("line23600", "T1"), 26000) << c.name;
    EXPECT_DOUBLE_EQ(num("line42", "S6"), c.line42) << c.name;
    const std::vector<Found> rows = reviewFor(c.asked);
    ASSERT_EQ(rows.size(), 1u) << c.name;
    EXPECT_EQ(rows[0].kind, "Error") << c.name;
    EXPECT_EQ(targets(c.asked), (Targets{"S6/line38100_yes#0"})) << c.name;
    EXPECT_TRUE(enter("S6", "line38100_yes", "X"));
    EXPECT_DOUBLE_EQ(num("line42", "S6"), 1258) << c.name;
    EXPECT_DOUBLE_EQ(num("line45300", "T1"), 1258) << c.name;
    EXPECT_TRUE(reviewFor(c.asked).empty()) << c.name;
  }
}

// The same mother, her son only on T778, line 38100 unanswered. The
// benefit is only for a filer resident in Canada all year and not in
// prison: a newcomer, an emigrant, one who came and left in the year, or
// a prisoner has 0 whatever the answer and is not asked (an Error would
// keep the barcode off for nothing). A filer who died in September was
// resident until death: asked, and 1,258.00 with Yes.
TEST_F(WholeReturnReview, Line38100IsAskedOnlyOfAFilerTheBenefitCanBeFor) {
  const char* asked = "A dependant under 19 is on your return (Leo Roy on form T778), and line 38100 of S6 is not "
                      "answered";
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> entries;
    bool asked;
    double line42;
  } cases[] = {
      {"resident all year", {}, true, 1258},
      {"died 2019-09-03", {{"deceased_year", "2019"}, {"deceased_month", "9"}, {"deceased_day", "3"}}, true, 1258},
      {"entered 2019-03-01", {{"entry_month", "3"}, {"entry_day", "1"}}, false, 0},
      {"left 2019-07-31", {{"departure_month", "7"}, {"departure_day", "31"}}, false, 0},
      {"entered 2019-03-01, left 2019-10-31",
       {{"entry_month", "3"}, {"entry_day", "1"}, {"departure_month", "10"}, {"departure_day", "31"}}, false, 0},
      {"in prison", {}, false, 0},
  };
  for (const auto& c : cases) {
    SetUp();
    motherOfLeo();
    for (const auto& [field, value] : c.entries) EXPECT_TRUE(enter("ID", field, value)) << c.name << " " << field;
    if (std::string(c.name) == "in prison") { EXPECT_TRUE(enter("S6", "self_in_prison", "X")); }
    ASSERT_DOUBLE_EQ(num("line23600", "T1"), 26000) << c.name;
    EXPECT_DOUBLE_EQ(num("line42", "S6"), 0) << c.name;
    EXPECT_EQ(reviewFor(asked).size(), c.asked ? 1u : 0u) << c.name;
    EXPECT_TRUE(enter("S6", "line38100_yes", "X"));
    EXPECT_DOUBLE_EQ(num("line42", "S6"), c.line42) << c.name;
  }
}

// A Nova Scotia couple: she studies (a T2202 of 6,000 over 8 part-time
// months, no income) and transfers 5,000 on Schedule 11 with its box as it
// comes, to him; he earns 10,000. His own credits, 12,069 + 1,222 = 13,291
// at 15 % (1,993.65), cover his federal tax of 10,000 at 15 % (1,500), so
// his Schedule 2 claims nothing and T1 line 32600 is 0: the review of her
// return names the 5,000 that left her carry-forward (1,000 left of 6,000).
TEST_F(WholeReturnReview, AStudentsTransferHerSpousesReturnTakesNoneOfIsNamed) {
  for (int ret = 0; ret < 2; ++ret) {
    engine().currTaxpayer = ret;
    EXPECT_TRUE(enter("ID", "DOB_year", ret == 0 ? "1980" : "1995", 0, ret));
    EXPECT_TRUE(enter("ID", "married", "X", 0, ret));
    province("NS", ret);
  }
  engine().taxpayerNumber = 2;
  engine().currTaxpayer = 0;
  EXPECT_TRUE(enter("T4", "box14", "10000"));
  engine().currTaxpayer = 1;
  EXPECT_TRUE(enter("T2202", "tuition1", "6000", 0, 1));
  EXPECT_TRUE(enter("T2202", "partTime1", "8", 0, 1));
  EXPECT_TRUE(enter("S11", "line32700", "5000", 0, 1));
  EXPECT_DOUBLE_EQ(num("line19", "S11", 0, 1), 1000);
  EXPECT_DOUBLE_EQ(num("line36000", "S2", 0, 0), 5000);
  EXPECT_DOUBLE_EQ(num("line32600", "T1", 0, 0), 0);
  const char* lost = "You transferred 5,000 of your federal tuition amount on line 32700 of S11";
  EXPECT_EQ(targets(lost), (Targets{"S11/line32700#0"}));
  // Earning 30,000 he claims it all (his tax, 4,500, above his credits):
  // nothing to name.
  engine().currTaxpayer = 0;
  EXPECT_TRUE(enter("T4", "box14", "30000"));
  EXPECT_DOUBLE_EQ(num("line32600", "T1", 0, 0), 5000);
  engine().currTaxpayer = 1;
  EXPECT_TRUE(reviewFor(lost).empty());
}

// An Ontario couple, each earning 60,000: she gives 1,200 and ticks
// "Transfer to spouse or common-law partner"; he gives 800. The box moves
// nothing, so each claims their own: 200 at 15 % and the rest at 29 %, hers
// 30 + 1,000 x 29 % = 320, his 30 + 600 x 29 % = 204; the review of her
// return says the gifts stay and where to move them. Moved on her
// "Canadian donations transferred to the spouse", he claims the pooled
// 2,000: 30 + 1,800 x 29 % = 552, and she claims nothing.
TEST_F(WholeReturnReview, ADonationsBoxForTheSpouseSaysTheGiftsStayAndHowToMoveThem) {
  const char* given[] = {"1200", "800"};
  for (int ret : {1, 0}) {
    engine().currTaxpayer = ret;
    EXPECT_TRUE(enter("ID", "DOB_year", "1980", 0, ret));
    EXPECT_TRUE(enter("ID", "married", "X", 0, ret));
    province("ON", ret);
  }
  engine().taxpayerNumber = 2;
  for (int ret : {1, 0}) {
    engine().currTaxpayer = ret;
    EXPECT_TRUE(enter("T4", "box14", "60000", 0, ret));
    use("DONATION", ret);
    EXPECT_TRUE(enter("DONATION", "chart01_amount2", given[ret == 1 ? 0 : 1], 0, ret));
  }
  engine().currTaxpayer = 1;
  EXPECT_TRUE(enter("DONATION", "toSpouse", "X", 0, 1));
  EXPECT_NEAR(num("line34900", "T1", 0, 1), 320, 0.005);
  EXPECT_NEAR(num("line34900", "T1", 0, 0), 204, 0.005);
  const char* stays = "You ticked \"Transfer to spouse or common-law partner\" on form DONATION";
  EXPECT_EQ(targets(stays), (Targets{"DONATION/transferTo1#0"}));
  EXPECT_TRUE(enter("DONATION", "transferTo1", "1200", 0, 1));
  EXPECT_NEAR(num("line34900", "T1", 0, 1), 0, 0.005);
  EXPECT_NEAR(num("line34900", "T1", 0, 0), 552, 0.005);
  EXPECT_TRUE(reviewFor(stays).empty());
}

}  // namespace
}  // namespace ledger::testing

