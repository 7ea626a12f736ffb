// Business income earned in more than one jurisdiction.
#include "tests/review/ReviewFixture.h"

namespace ledger::testing {
namespace {

using Targets = std::vector<std::string>;

// Each test here starts from a return with no jurisdictions. mj() has to be called by the test
// itself, because one of them checks the review without that answer.
class MultiJurisdictionTest : public ReviewTest {
 protected:
  // An entry goes through the same checks as typing, so a refused "MJ" fails here instead of
  // making the later expectations misleading.
  void mj() { EXPECT_TRUE(enter("ID", "self_employ_province", "MJ")); }
};

// mj() is left out on purpose: the item under test is for a T2203 filled in without the MJ answer.
// A cent in column2_BC alone brings nothing. After 500 in column2_ON and 20 in column3_BC the item
// appears. Both go in before the next look, so the test does not settle which of them brings it.
TEST_F(MultiJurisdictionTest, T2203StaysEmptyWithoutMultipleJurisdictions) {
  const char* start = "Do not complete Form T2203 UNLESS";
  given({{"T2203", "column2_BC", "0.01"}});
  EXPECT_TRUE(targets(start).empty());
  EXPECT_TRUE(enter("T2203", "column2_ON", "500"));
  EXPECT_TRUE(enter("T2203", "column3_BC", "20"));
  // A target reads form/field#copy with the copy counted from 0, while messages count copies from
  // 1.
  EXPECT_EQ(targets(start), (Targets{"T2203/column3_BC#0"}));
  // Nothing else of multiple jurisdictions is checked.
  EXPECT_TRUE(targets("When the province or territory of self-employment").empty());
}

// Mend: while a jurisdiction's tax form is still missing its tax would be
// filed as 0, and the review says so. Every jurisdiction's tax form is
// built now: an allocation to each lists nothing.
TEST_F(MultiJurisdictionTest, NoJurisdictionGivenIncomeLacksItsTaxForm) {
  const char* start = "Income is allocated to ";
  mj();
  province("ON");
  // The amounts pile up on one return, so the single check after the loop covers the twelve
  // allocations together.
  for (const char* line : {"line52100", "line52110", "line52120", "line52130", "line52150", "line52160",
                           "line52170", "line52180", "line52190", "line52200", "line52210", "line52230"})
    EXPECT_TRUE(enter("T2203", line, "100"));
  EXPECT_TRUE(targets(start).empty());
}

TEST_F(MultiJurisdictionTest, AllocationsAndTotals) {
  mj();
  province("ON");
  given({{"T2203", "line52150", "1000"}, {"T2203", "column2_ON", "1000"}, {"T2203", "column4_total", "1000.01"},
         {"T2203", "line1", "1000"}, {"T1", "line13500", "1000"}});
  // Column 2 is filled for Ontario only, the province of residence, and that does not satisfy the
  // item. The 300 entered for BC further down does.
  EXPECT_EQ(targets("When the province or territory of self-employment (form ID) is MJ, an entry"),
            (Targets{"T2203/line52100#0"}));
  EXPECT_TRUE(targets("The total income allocated").empty());
  EXPECT_TRUE(enter("T2203", "column4_total", "1000.02"));
  EXPECT_EQ(targets("The total income allocated"), (Targets{"T2203/column4_total#0"}));
  EXPECT_TRUE(enter("T2203", "column2_BC", "300"));
  EXPECT_TRUE(targets("When the province or territory of self-employment (form ID) is MJ, an entry").empty());
  // A Quebec resident allocating abroad.
  province("QC");
  EXPECT_TRUE(enter("T2203", "line52220", "10"));
  EXPECT_EQ(targets("When the province of residence on December 31 is Quebec"), (Targets{"T2203/line52220#0"}));
  EXPECT_TRUE(enter("T1", "line13500", ""));
  EXPECT_EQ(targets("When the province or territory of self-employment is MJ (form ID), at least one"),
            (Targets{"ID/self_employ_province#0"}));
}

// The jurisdiction of a statement is read from its postal code: K1A0B1 and K2A1B1 lead to Ontario,
// V5K0A1 on the T5013 leads to British Columbia. Alberta already has its column 2 and is not asked
// for.
TEST_F(MultiJurisdictionTest, StatementsInAJurisdictionNeedItsColumnTwo) {
  mj();
  province("AB");
  given({{"T2203", "column2_AB", "100"}, {"T2125", "postal_code", "K2A1B1", 1}, {"T2125", "postal_code", "K1A0B1", 0},
         {"T5013", "postal_code", "V5K0A1"}});
  // Two statements in Ontario ask for the same column once.
  EXPECT_EQ(targets("You have claimed self-employment income for province/territory"),
            (Targets{"T2203/column2_ON#0", "T2203/column2_BC#0"}));
  // One cent is enough to count column 2 as filled.
  EXPECT_TRUE(enter("T2203", "column2_ON", "0.01"));
  EXPECT_TRUE(enter("T2203", "column2_BC", "0.01"));
  EXPECT_TRUE(targets("You have claimed self-employment income for province/territory").empty());
}

TEST_F(MultiJurisdictionTest, ScheduleTwoClaimsMatchTheAllocatedJurisdictions) {
  mj();
  // S2 is claimed while the matching schedule YT(S2)MJ is blank, so the item points at the blank
  // side.
  given({{"T2203", "line52210", "100"},
         {"S2", "line35700", "500", 0, "as a file may hold it: the entry check refuses it"}});
  EXPECT_EQ(targets("A claim at line 35700 (Schedule S2)"), (Targets{"YT(S2)MJ/line4#0"}));
  const auto rows = reviewFor("A claim at line 35700");
  ASSERT_EQ(rows.size(), 1u);
  // The whole text is compared because both line numbers and both form names have to land in the
  // right places.
  EXPECT_EQ(rows[0].message,
            "A claim at line 35700 (Schedule S2) requires a corresponding claim at line 4 (Schedule YT(S2)MJ) and vice "
            "versa.");
  given({{"YT(S2)MJ", "line4", "500", 0, "as a file may hold it: the entry check refuses it"}});
  EXPECT_TRUE(targets("A claim at line 35700").empty());
  EXPECT_TRUE(enter("T2203", "line52210", ""));
  EXPECT_TRUE(enter("YT(S2)MJ", "line4", ""));
  EXPECT_TRUE(targets("A claim at line 35700").empty());
}

TEST_F(MultiJurisdictionTest, ResidentOnlyLinesAndChildren) {
  mj();
  province("BC");
  given({{"T2203", "line52150", "100"}, {"ON428MJ", "line62140", "50"}, {"ON428MJ", "line62150", "50"},
         {"S9", "line34000", "40"}});
  EXPECT_EQ(targets("Only ON resident"), (Targets{"ON428MJ/line62150#0", "ON428MJ/line62140#0"}));
  EXPECT_EQ(targets("Line 62150 of ON428MJ"), (Targets{"ON428MJ/line62150#0"}));
  province("ON");
  EXPECT_TRUE(targets("Only ON resident").empty());
  EXPECT_EQ(targets("Line 62150 of ON428MJ").size(), 1u);

  // The same year of birth, 2013, passes on the PE form and is listed on the NS form: the two
  // provinces have different age limits.
  given({{"T2203", "line52110", "100"}, {"PE428MJ", "child1_months", "3"}, {"PE428MJ", "child1_year", "2013"},
         {"T2203", "line52120", "100"}, {"NS428MJ", "child2_month1", "3"}, {"NS428MJ", "child2_year", "2013"}});
  EXPECT_TRUE(targets("You can only claim line 58229 of PE428MJ").empty());
  EXPECT_EQ(targets("You can only claim line 58229 of NS428MJ"), (Targets{"NS428MJ/child2_year#0"}));
}

TEST_F(MultiJurisdictionTest, EachDependantHasItsScheduleForEachJurisdiction) {
  mj();
  province("ON");
  given({{"S5A", "chart2_last_name", "Roy"}, {"S5A", "chart2_first_name", "Ana"}, {"S5A", "chart2_first_name", "Bo", 1},
         {"S5A", "chart2_last_name", "", 2}, {"S5A", "chart2_first_name", "Cy", 2}, {"T2203", "line52190", "10"}});
  EXPECT_TRUE(enter("S5A", "chart2_last_name", "Roy", 1));
  given({{"S5AMJ", "chart2_last_name", "Roy"}, {"S5AMJ", "chart2_first_name", "Ana"}, {"S5AMJ", "part3_province", "ON"},
         {"S5AMJ", "chart2_last_name", "Roy", 1}, {"S5AMJ", "chart2_first_name", "bo", 1},
         {"S5AMJ", "part3_province", "BC", 1}});
  const std::vector<Found> rows = reviewFor("Please");
  Targets got;
  // "Please" opens many messages, so rows of other forms are dropped before comparing. Targets
  // serves here as a plain list of strings holding messages.
  for (const Found& f : rows)
    if (f.form == "S5A" || f.form == "S5AMJ") got.push_back(f.message);
  EXPECT_EQ(got, (Targets{"Please add form S5AMJ for dependent Ana Roy for province/territory BC.",
                          "Please add form S5AMJ for dependent Bo Roy for province/territory BC.",
                          "Please add form S5AMJ for dependent Bo Roy for province/territory ON.",
                          "Please enter last name of dependent on S5A (3)"}));
  EXPECT_EQ(targets("Please enter last name of dependent"), (Targets{"S5A/chart2_last_name#2"}));
}

// Mend: a file holding two copies for one dependant and jurisdiction opens,
// and the review lists the second as an error.
TEST_F(MultiJurisdictionTest, TwoSchedulesForOneDependantAndJurisdictionAreAnError) {
  mj();
  province("ON");
  given({{"S5AMJ", "chart2_last_name", "Roy"}, {"S5AMJ", "chart2_first_name", "Ana"}, {"S5AMJ", "part3_province", "BC"},
         {"S5AMJ", "chart2_last_name", "Roy", 1}, {"S5AMJ", "chart2_first_name", "Ana", 1},
         {"S5AMJ", "part3_province", "ON", 1}});
  const char* start = "Ana Roy already has form S5AMJ";
  // The same dependant in two different jurisdictions is a normal pair of schedules.
  EXPECT_TRUE(targets(start).empty());
  set("S5AMJ", "part3_province", "BC", 1);  // as a file may hold it: the entry check refuses it
  // The item points at the later copy, index 1, while its message names the earlier one, shown as
  // (1).
  EXPECT_EQ(targets(start), (Targets{"S5AMJ/part3_province#1"}));
  const std::vector<Found> found = reviewFor(start);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].kind, "Error");
  EXPECT_EQ(found[0].message, "Ana Roy already has form S5AMJ (1) for BC.");
}

// Percent sequences and tags in a name have to come through unchanged, which they would not if the
// name were used as a format string. Only Ontario is asked for, since nothing is allocated
// elsewhere.
TEST_F(MultiJurisdictionTest, NamesTheUserTypedAreShownAsTyped) {
  mj();
  province("ON");
  const char* const typed = "as a file may hold it: the entry check refuses such names";
  given({{"S5A", "chart2_last_name", "<b>%s%n</b>", 0, typed}, {"S5A", "chart2_first_name", "%d", 0, typed}});
  const auto rows = reviewFor("Please add form S5AMJ");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].message, "Please add form S5AMJ for dependent %d <b>%s%n</b> for province/territory ON.");
}

}  // namespace
}  // namespace ledger::testing
