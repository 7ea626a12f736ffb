// The CPP and QPP benefit slips, schedule 8's time limit, RC383 and the
// election to stop contributing to the CPP and its revocation.
#include "tests/review/ReviewFixture.h"

#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"

namespace ledger::testing {
namespace {

using Targets = std::vector<std::string>;

// Shared by the slip, time limit and RC383 tests. Tests fill boxes, run the review and compare its
// rows, written as form/field#copy with copies counted from 0.
class CppTest : public ReviewTest {
 protected:
  // Runs a new review on each call, so a result always reflects the boxes as they stand. Rows on
  // other forms are dropped, which lets a test expect an empty list whatever else the return
  // lacks.
  std::vector<Found> slipItems() {
    std::vector<Found> out;
    for (const Found& f : review())
      if (f.form == "T4A(P)") out.push_back(f);
    return out;
  }
};

TEST_F(CppTest, EachBenefitSlipNeedsItsBoxesAndMonths) {
  given({{"T4A(P)", "box16", "500", 0}, {"T4A(P)", "box20", "500", 0}, {"T4A(P)", "box23", "12", 0},
         {"T4A(P)", "box14", "800", 0}});
  EXPECT_TRUE(slipItems().empty());
  // Box 16 is filled and box 21 empty throughout. Twelve months in box 23 raise no item, but
  // eleven bring the request for disability months.
  EXPECT_TRUE(enter("T4A(P)", "box23", "11", 0));
  EXPECT_EQ(targets("Enter the number of months CPP or QPP disability"), (Targets{"T4A(P)/box21#0"}));

  // The third slip's items name it and take the user to it.
  given({{"T4A(P)", "box23", "12", 0}, {"T4A(P)", "box21", "3", 2}, {"T4A(P)", "exemptIncome", "50", 2}});
  // This short prefix can match rows of other slips too, so the loop keeps copy 2, which the
  // messages print as (3).
  const std::vector<Found> rows = reviewFor("Enter the");
  std::vector<Found> third;
  for (const Found& f : rows)
    if (f.copy == 2) third.push_back(f);
  // An ASSERT, because the lines below index the vector and must not run if a row is absent.
  ASSERT_EQ(third.size(), 2u);
  EXPECT_EQ(third[0].message, "Enter the taxable CPP benefits on box 20 of slips T4A(P) (3)");
  EXPECT_EQ(third[1].message, "Enter the disability benefit included in CPP or QPP benefits on box 16 of slip T4A(P) (3)");
  EXPECT_EQ(targets("Tax-exempt CPP benefits can't be greater than box 20 on slip T4A(P) (3)"),
            (Targets{"T4A(P)/exemptIncome#2"}));
}

TEST_F(CppTest, MonthsOfAllSlipsAddTheLargestOfEachBox) {
  const char* start = "Total number of months from boxes 21 and 23";
  // Adding box 23 across the slips would give 16 months. Taking the largest gives 8, so no item is
  // expected.
  given({{"T4A(P)", "box23", "8", 0}, {"T4A(P)", "box23", "8", 1}});
  EXPECT_TRUE(targets(start).empty());
  EXPECT_TRUE(enter("T4A(P)", "box21", "6", 0));
  EXPECT_TRUE(enter("T4A(P)", "box23", "6", 0));
  // Clears the second slip's 8, which would otherwise make 6 + 8 = 14. What remains is 6 + 6 = 12,
  // still allowed.
  EXPECT_TRUE(enter("T4A(P)", "box23", "", 1));
  EXPECT_TRUE(targets(start).empty());
  // Box 21's largest is 6, on the first slip, and box 23's is now 7, on the second: 13 months, one
  // too many, although neither slip alone exceeds 12.
  EXPECT_TRUE(enter("T4A(P)", "box23", "7", 1));
  EXPECT_EQ(targets(start), (Targets{"T4A(P)/box21#0"}));
}

TEST_F(CppTest, SlipsOfAFormNotInUseAreNotChecked) {
  given({{"T4A(P)", "box14", "800", 0}});
  formlist& list = *engine().current().formList;
  // Done after the box is filled, so the review meets a form that was given data and then taken
  // out of use.
  list.setFormUsed(list.indexOf("T4A(P)"), false);
  EXPECT_TRUE(slipItems().empty());
}

TEST_F(CppTest, ScheduleEightLinesAfterTheTimeLimit) {
  given({{"S8", "line50372", "4"}, {"S8", "line50374", "6"}});
  const char* start = "You can't claim line 5037";
  at(1619758800);  // 2021-04-30 00:00 EST
  EXPECT_TRUE(targets(start).empty());
  // The limit itself is still in time. One second later both lines are refused, so the comparison
  // must stay strict.
  at(1619758800 + 1);
  EXPECT_EQ(targets(start), (Targets{"S8/line50372#0", "S8/line50374#0"}));
  const auto rows = reviewFor(start);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].message,
            "You can't claim line 50374 of S8 after 12 months after the filing due date of the return.");
}

TEST_F(CppTest, Rc383SumsAndTheQuebecReminder) {
  given({{"RC383", "line58820", "100"}, {"RC383", "line58830", "60"}, {"RC383", "line58970", "40"},
         {"RC383", "line58750", "30"}, {"RC383", "line58810", "20"}, {"T90", "line10000", "50"}});
  EXPECT_TRUE(targets("Sum of lines").empty());
  // One cent more on each side gives 100.01 and 50.01. Each item stands at the first line of its
  // sum, not at the line changed here.
  EXPECT_TRUE(enter("RC383", "line58970", "40.01"));
  EXPECT_TRUE(enter("RC383", "line58810", "20.01"));
  EXPECT_EQ(targets("Sum of lines"), (Targets{"RC383/line58830#0", "RC383/line58750#0"}));

  const char* reminder = "Check Schedule 8 for CPP and QPP contribution";
  given({{"T1", "line31000", "900"}, {"ID", "dec31_province", "ON"}});
  EXPECT_TRUE(targets(reminder).empty());
  province("QC");
  EXPECT_EQ(targets(reminder), (Targets{"S8/wc445_line3#0"}));
}

// ------------------------------------------------------------- the election

class ElectionTest : public ReviewTest {
 protected:
  // Eligible by age and pension; the income given by each case.
  void eligible(const char* born = "1950") {
    // Adds to what the return already holds, so a test can call it again just to change the year
    // of birth.
    given({{"ID", "DOB_year", born}, {"T1", "line11400", "9000"}, {"T4A(P)", "box14", "9000"},
           {"T4A(P)", "box23_CPP", "12"}});
  }
  // The targets of every item on APPENDIX and S8, in order.
  Targets electionItems() {
    // Of APPENDIX, just fields with "_yes" in their name count, and S8's wc445_line3 is skipped
    // because the Quebec reminder stands there. Copy numbers are left off and repeated rows are
    // kept.
    Targets out;
    for (const Found& f : review())
      if ((f.form == "APPENDIX" && f.field.find("_yes") != std::string::npos) ||
          (f.form == "S8" && f.field != "wc445_line3"))
        out.push_back(f.form + "/" + f.field);
    return out;
  }
};

TEST_F(ElectionTest, EligibilityByYearOfBirth) {
  const char* notEligible = "You are not eligible to use form CPT30 for the stop";
  // The first and last years of birth that qualify. The next loop takes the year on either side
  // and an empty year.
  for (const char* born : {"1949", "1954"}) {
    eligible(born);
    EXPECT_TRUE(enter("APPENDIX", "CPT30_yes", "X"));
    EXPECT_TRUE(targets(notEligible).empty()) << born;
  }
  // CPT30_yes is still ticked from the loop above, so changing the year is enough to raise the
  // item.
  for (const char* born : {"1948", "1955", ""}) {
    eligible(born);
    EXPECT_EQ(targets(notEligible), (Targets{"APPENDIX/CPT30_yes#0"})) << born;
  }
}

// The question of an earlier election is asked only of a filer with
// earnings the election could stop contributions on: employment,
// self-employment or partnership income; an Alberta pensioner born in 1952
// with OAS and a CPP retirement pension only is not asked it.
TEST_F(ElectionTest, TheEarlierElectionIsAskedOnlyOfAFilerWithEarnings) {
  const char* asked = "Designate if you have used form CPT30 and/or S8 for stop CPP contribution election in a";
  const struct {
    const char* form;
    const char* field;
    bool asked;
  } cases[] = {{"T1", "line11300", false},  // OAS
               {"S8", "nonQCEmploymentIncome", true},
               {"T1", "line13500", true},
               {"T1", "line12200", true}};
  for (const auto& c : cases) {
    // Starts each case afresh, so that income entered for one case doesn't decide the next.
    SetUp();
    province("AB");
    eligible("1952");
    // The case's own field comes last. In the first case it is OAS again, so that return gains no
    // earnings.
    given({{"T1", "line11300", "7000"}, {c.form, c.field, "12000"}});
    EXPECT_EQ(targets(asked), c.asked ? Targets{"APPENDIX/priorElection_yes#0"} : Targets{}) << c.field;
  }
}

TEST_F(ElectionTest, PartnershipIncomeOnlyWithoutEmployment) {
  eligible();
  given({{"T1", "line12200", "4000"}, {"S8", "line50372", "5"}, {"APPENDIX", "priorElection_no", "X"}});
  // Without employment the question stands at S8_yes. The next test, which has employment income,
  // answers S8_1_yes instead.
  EXPECT_EQ(electionItems(), (Targets{"APPENDIX/S8_yes"}));
  EXPECT_EQ(reviewFor("You have entered the starting month on line 50372 of S8.").size(), 1u);
}

TEST_F(ElectionTest, TheS8MonthComesBeforeTheCpt30Month) {
  eligible();
  given({{"T1", "line13500", "10000"}, {"S8", "nonQCEmploymentIncome", "30000"},
         {"APPENDIX", "priorElection_no", "X"}, {"APPENDIX", "CPT30_yes", "X"}, {"APPENDIX", "S8_1_yes", "X"},
         {"APPENDIX", "CPT30_revoke_no", "X"}, {"S8", "CPT30_year", "2019"}, {"S8", "CPT30_month", "6"},
         {"S8", "line50372", "7"}});
  const char* earlier = "Line 50372 on S8 should be earlier than the month of CPT30 election on S8.";
  EXPECT_EQ(targets(earlier), (Targets{"S8/CPT30_month#0"}));
  // July against a June election raised the item. The same month, 6 and 6, is accepted.
  EXPECT_TRUE(enter("S8", "line50372", "6"));
  EXPECT_TRUE(targets(earlier).empty());
  EXPECT_TRUE(electionItems().empty());
  // The months still match, but an election dated a year earlier brings the item back: the year
  // counts as well as the month.
  EXPECT_TRUE(enter("S8", "CPT30_year", "2018"));
  EXPECT_EQ(targets(earlier).size(), 1u);
}

TEST_F(ElectionTest, NotEligibleWithBothMonths) {
  given({{"S8", "line50372", "3"}, {"S8", "line50374", "4"}});
  EXPECT_EQ(electionItems(), (Targets{"S8/line50372", "S8/line50374", "S8/line50372"}));
  EXPECT_EQ(targets("You can't claim both lines 50372 and 50374").size(), 1u);
  eligible();
  EXPECT_TRUE(enter("T1", "line13500", "10000"));
  EXPECT_TRUE(enter("APPENDIX", "priorElection_yes", "X"));
  EXPECT_TRUE(enter("APPENDIX", "S8_yes", "X"));
  EXPECT_TRUE(enter("APPENDIX", "S8_revoke_yes", "X"));
  EXPECT_TRUE(enter("S8", "S8_year", "2018"));
  EXPECT_TRUE(enter("S8", "S8_month", "2"));
  // Becoming eligible and answering the questions doesn't lift this conflict, since both months
  // are still entered.
  EXPECT_EQ(targets("You can't claim both lines 50372 and 50374").size(), 1u);
  EXPECT_EQ(targets("You have designated previous year CPT30/S8"), (Targets{"APPENDIX/S8_yes#0"}));
}

TEST_F(ElectionTest, RevocationQuestionsOfAnEligibleReturnWithEmployment) {
  eligible();
  given({{"T1", "line13500", "10000"}, {"S8", "nonQCEmploymentIncome", "30000"},
         {"APPENDIX", "priorElection_yes", "X"}, {"APPENDIX", "CPT30_no", "X"}, {"S8", "CPT30_year", "2018"},
         {"S8", "CPT30_month", "3"}});
  // The steps follow the order of the questions: an earlier CPT30 election without a revocation
  // answer raises this one first, and the S8 questions are checked once it is answered and dated.
  EXPECT_EQ(targets("Designate if you have used form CPT30 to revoke"), (Targets{"APPENDIX/CPT30_revoke_yes#0"}));
  EXPECT_TRUE(enter("APPENDIX", "CPT30_revoke_yes", "X"));
  EXPECT_TRUE(enter("S8", "CPT30_revoke_year", "2019"));
  EXPECT_TRUE(enter("S8", "CPT30_revoke_month", "5"));
  EXPECT_EQ(targets("Designate if you want to use S8 to revoke"), (Targets{"APPENDIX/S8_revoke_1_yes#0"}));
  EXPECT_EQ(targets("Designate if you want to use S8 for revoking"), (Targets{"APPENDIX/S8_revoke_1_yes#0"}));
  EXPECT_TRUE(enter("APPENDIX", "S8_revoke_1_yes", "X"));
  // June is later than the May revocation entered above. The search text stops at "revo" and two
  // rows match it, both at the revocation month.
  EXPECT_TRUE(enter("S8", "line50374", "6"));
  EXPECT_EQ(targets("Line 50374 on S8 should be earlier than the month of CPT30 revo"),
            (Targets{"S8/CPT30_revoke_month#0", "S8/CPT30_revoke_month#0"}));
}

}  // namespace
}  // namespace ledger::testing
