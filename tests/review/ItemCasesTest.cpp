// Review items shown one row each: the entries that raise the item, where it
// points, and the entry (or the date) after which it is gone.
#include "tests/review/ReviewFixture.h"

namespace ledger::testing {
namespace {

using Targets = std::vector<std::string>;

// 2022-12-31 00:00 EST: three years after the end of 2019.
constexpr std::int64_t kThreeYearsAfter = 1672462800;
// 2021-04-30 00:00 EST: twelve months after the filing due date.
constexpr std::int64_t kYearAfterDueDate = 1619758800;

struct Case {
  const char* province;  // of residence; "" for none
  std::int64_t at;       // the review's date; 0 for the filing season
  std::vector<Input> entries;
  const char* start;     // the item's message begins so
  const char* kind;
  Targets targets;
  std::vector<Input> clearing;  // after these entries the item is gone
  std::int64_t clearAt;         // or at this date; 0 for none
};

// The working income benefit claimed by a worker who answered no to its
// three questions, with `more` entries.
std::vector<Input> benefitClaimed(std::initializer_list<Input> more) {
  std::vector<Input> out = {{"S6", "line38102_yes", "X"}, {"S6", "line28", "900"}, {"S6", "q1_no", "X"},
                            {"S6", "q2_no", "X"},          {"S6", "q3_no", "X"},   {"S6", "line7_col1", "5000"}};
  out.insert(out.end(), more);
  return out;
}

class ItemCasesTest : public ReviewTest {
 protected:
  void enter(const std::vector<Input>& entries) {
    for (const Input& in : entries) given({in});
  }
};

TEST_F(ItemCasesTest, EachItemByTheEntriesThatRaiseIt) {
  const Case cases[] = {
      // Ontario's focused flow-through share credit: the partnership line is
      // answered with the question.
      {"ON", 0, {{"ON479", "line63265_yes", "X"}}, "You claim line 63265 to Yes without line 63270", "Error",
       {"ON479/line63265_yes#0"}, {{"ON479", "line63270", "123456789"}}, 0},
      // Social assistance of a Manitoba resident: which province paid it.
      {"MB", 0, {{"T1", "line14500", "5000"}}, "You have entered line 14500 of T1, social assistance payments.",
       "Review", {"MB479/MBBenefit#0"}, {{"MB479", "MBBenefit", "X"}}, 0},
      // A Newfoundland and Labrador farmstead has no legal land location.
      {"",
       0,
       {{"T1273", "netfile", "1"}, {"T1273", "province_of_main_farmstead", "NL"}, {"T1273", "township", "12"}},
       "When the province/territory of main farmstead is NL, you can't enter information for location",
       "Error",
       {"T1273/district_name#0"},
       {{"T1273", "township", ""}},
       0},
      // Born in 1950 with a CPP pension, self-employed without employment
      // income, no S8 election, yet line 50372.
      {"ON",
       0,
       {{"ID", "DOB_year", "1950"},
        {"T1", "line11400", "9000"},
        {"T4A(P)", "box14", "9000"},
        {"T4A(P)", "box23_CPP", "12"},
        {"T1", "line13500", "10000"},
        {"APPENDIX", "S8_no", "X"},
        {"S8", "line50372", "3"}},
       "You have no employment income. Also you have designated that you don't want to use S8",
       "Error",
       {"S8/line50372#0"},
       {{"APPENDIX", "S8_no", ""}, {"APPENDIX", "S8_yes", "X"}},
       0},
      // A widow or widower is asked about an eligible spouse for the benefit.
      {"ON", 0, benefitClaimed({{"ID", "widowed", "X"}}),
       "Your marital status is married, living common-law or widowed.", "Error", {"S6/line38101_yes#0"},
       {{"S6", "line38101_no", "X"}}, 0},
      // ... and one who names an eligible spouse without a marriage after June.
      {"ON", 0, benefitClaimed({{"ID", "widowed", "X"}, {"S6", "line38101_yes", "X"}}),
       "You are widowed on Dec. 31. You also try to designate an eligible spouse", "Review",
       {"APPENDIX/marriageChange#0"}, {{"APPENDIX", "line55220_1", "1"}}, 0},
      // The spouse's disability supplement needs an eligible spouse first.
      {"ON", 0, benefitClaimed({{"S6", "line38104_yes", "X"}}), "To designate eligible spouse qualify for disability amount",
       "Error", {"S6/line38101_yes#0"}, {{"S6", "line38101_yes", "X"}}, 0},
      // Capital gains reserves of T2017.
      {"ON", 0, {{"T2017", "line66848", "100"}}, "An entry in field 66848 requires an entry of fields 66815",
       "Error", {"T2017/line66815#0"}, {{"T2017", "line66815", "500"}}, 0},
      {"ON",
       0,
       {{"T2017", "line66883", "100"}, {"T2017", "line66850", "300"}, {"S3", "line10700", "50"}},
       "An entry at field 66850 greater than field 66883, with an entry at field 10700 requires",
       "Error",
       {"T2017/line66905#0"},
       {{"T2017", "line66905", "200"}},
       0},
      // Yukon's credits have their time limits: the day after is too late.
      {"YT", kThreeYearsAfter + 1, {{"YT479", "line63810", "100", 0, "no entry claims it after 3 years"}},
       "You can't claim line 63810 of YT479 after 3 years", "Error", {"YT479/line63810#0"}, {}, kThreeYearsAfter},
      {"YT", kYearAfterDueDate + 1, {{"YT479", "line63840", "100"}}, "You can't claim line 63840 of YT479 after 12 months",
       "Error", {"YT479/line63840#0"}, {}, kYearAfterDueDate},
      // British Columbia's farmers' food donation on a multiple-jurisdiction
      // return is held by the donations of S9.
      {"ON",
       0,
       {{"ID", "self_employ_province", "MJ"},
        {"T2203", "line52190", "100"},
        {"T2203", "BC_line58980_1", "500"},
        {"S9", "line34000", "400"}},
       "Farmers' food donation amount on T2203 can't be greater than line 34000 of S9.",
       "Error",
       {"T2203/BC_line58980_1#0"},
       {{"S9", "line34000", "500"}},
       0},
      // The climate action incentive's line for a single person.
      {"ON",
       0,
       {{"ID", "married", "X"}, {"S14", "line60100", "1"}, {"S14", "line60102", "1"}},
       "To claim line 60102 of Schedule 14, you cannot be married or living common-law.",
       "Error",
       {"S14/line60102#0"},
       {{"S14", "spouseNotEligible", "X"}},
       0},
      // Medical premiums on a T4A, the second slip.
      {"ON", 0, {{"T4A", "box135", "250", 1}}, "You have entered box 135 of T4A.", "Review", {"T4A/add_box1_num#1"},
       {{"T4A", "box135", "", 1}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    SetUp();
    if (*c.province) province(c.province);
    if (c.at) at(c.at);
    enter(c.entries);
    const std::vector<Found> rows = reviewFor(c.start);
    ASSERT_EQ(rows.size(), c.targets.size());
    EXPECT_EQ(targets(c.start), c.targets);
    for (const Found& r : rows) EXPECT_EQ(r.kind, c.kind);
    enter(c.clearing);
    if (c.clearAt) at(c.clearAt);
    EXPECT_TRUE(targets(c.start).empty());
  }
}

}  // namespace
}  // namespace ledger::testing
