// Single lines of the T1 return and its worksheet against each other.
#include "tests/review/ReviewFixture.h"

namespace ledger::testing {
namespace {

using T1LinesTest = ReviewTest;
using Targets = std::vector<std::string>;

// The limit itself is allowed: 1000 against 1000 names nothing, while one cent more, 1000.01,
// gives exactly one row on the line that is too high, not on its limit. The last case differs in
// kind: it is a Review, not an Error.
TEST_F(T1LinesTest, ALineAboveItsLimit) {
  struct Case {
    const char *line, *limit, *start, *kind;
  } cases[] = {
      {"line11905", "line11900", "Line 11905 on form T1 cannot be greater than line 11900.", "Error"},
      {"line10120", "line10100", "Line 10120 on form T1 cannot be greater than line 10100.", "Error"},
      {"line22000", "line21999", "Line 22000 of form T1 can't be greater than line 21999.", "Error"},
      {"line24400", "line10100", "Line 24400 of form T1 can't be greater than line 10100.", "Error"},
      {"line25300", "line12700", "Net capital losses of other years (line 25300", "Review"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_TRUE(enter("T1", c.limit, "1000"));
    EXPECT_TRUE(enter("T1", c.line, "1000"));
    EXPECT_TRUE(reviewFor(c.start).empty());
    EXPECT_TRUE(enter("T1", c.line, "1000.01"));
    const auto rows = reviewFor(c.start);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].field, c.line);
    EXPECT_EQ(rows[0].kind, c.kind);
    // Both amounts are blanked because the cases share one return, and line10100 is the limit in
    // two of them.
    EXPECT_TRUE(enter("T1", c.line, ""));
    EXPECT_TRUE(enter("T1", c.limit, ""));
  }
}

TEST_F(T1LinesTest, Line46500IsLimitedByTheRefundOfAnOntarioResident) {
  const char* start = "Line 46500 can't be greater than line 48400";
  // The claim of 300 is above the 200 entered on ON_fund1, yet a Quebec filer gets no row.
  // Changing only the province to Ontario brings it up.
  given({{"T1", "line46500", "300"}, {"T1", "ON_fund1", "200"}, {"ID", "dec31_province", "QC"}});
  EXPECT_TRUE(targets(start).empty());
  province("ON");
  EXPECT_EQ(targets(start), (Targets{"T1/line46500#0"}));
  EXPECT_TRUE(enter("T1", "line46500", ""));
  EXPECT_TRUE(targets(start).empty());
}

TEST_F(T1LinesTest, TheInterestChartOfTheWorksheet) {
  const char* over = "Sum of all interest fields at the bottom of form T1WS can't exceed line 12100 on form T1WS.";
  const char* empty = "Enter different types of interest income included in line 12100 in the chart at the bottom of form T1WS.";
  EXPECT_TRUE(enter("T1WS", "line12100", "500"));
  EXPECT_TRUE(targets(over).empty());
  EXPECT_EQ(targets(empty), (Targets{"T1WS/bank_interest#0"}));
  EXPECT_TRUE(enter("T1WS", "joint_account", "100"));
  EXPECT_TRUE(targets(empty).empty());
  EXPECT_TRUE(enter("T1WS", "joint_account", ""));
  EXPECT_TRUE(enter("T1WS", "bank_interest", "600"));
  EXPECT_EQ(targets(over), (Targets{"T1WS/line12100#0"}));
  EXPECT_TRUE(targets(empty).empty());
}

TEST_F(T1LinesTest, PensionTransferredToAnRrspIsLimited) {
  const char* start = "Line 24640 in Schedule 7 cannot exceed";
  given({{"S7", "line24640", "3000"}, {"T1", "line11500", "1500"}, {"T1", "line12900", "500"},
         {"T1", "line20800", "5000"}});
  EXPECT_EQ(targets(start), (Targets{"S7/line24640#0"}));
  // A negative line 13000 does not lower the limit; a positive one raises it.
  set("T1", "line13000", "-500");  // as the T1 works it out: no page takes it
  EXPECT_EQ(targets(start).size(), 1u);
  EXPECT_TRUE(enter("T1", "line13000", "1000"));
  EXPECT_TRUE(targets(start).empty());
  EXPECT_TRUE(enter("T1", "line20800", "2999"));
  EXPECT_EQ(targets(start).size(), 1u);
}

// An amount on either return without the other is named, in both directions; 800 on both is not.
TEST_F(T1LinesTest, TuitionFromAChildOnBothReturnsOfTheProvince) {
  const char* start = "You entered line 32400, tuition & education amounts";
  given({{"T1", "line32400", "800"}, {"ID", "dec31_province", "BC"}});
  EXPECT_EQ(targets(start), (Targets{"T1/line32400#0"}));
  EXPECT_TRUE(enter("BC428", "line58600", "800"));
  EXPECT_TRUE(targets(start).empty());
  EXPECT_TRUE(enter("T1", "line32400", ""));
  EXPECT_EQ(targets(start).size(), 1u);
  EXPECT_TRUE(enter("BC428", "line58600", ""));
  EXPECT_TRUE(enter("T1", "line32400", "800"));
  province("ON");
  EXPECT_TRUE(targets(start).empty());
}

TEST_F(T1LinesTest, Reminders) {
  given({{"T1", "line23200", "10"}, {"T1", "line45700", "20"}});
  // The row for an amount on T1 leads to a field of APPENDIX instead.
  EXPECT_EQ(targets("You entered line 23200, other deductions."), (Targets{"APPENDIX/line23200_11#0"}));
  EXPECT_EQ(targets("You do not qualify for GST/HST rebate"), (Targets{"T1/line45700#0"}));
}

}  // namespace
}  // namespace ledger::testing
