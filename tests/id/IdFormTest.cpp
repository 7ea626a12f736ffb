// Form "ID": its declaration, start values, entry checks and calculations.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/field/SrcFields.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Messages.h"
#include "tests/id/IdFixture.h"

namespace ledger::testing {
namespace {

TEST_F(IdTest, DeclaresNinetyFieldsOnNoPageAndTwoPages) {
  FormData* id = engine().taxpayer(0).form("ID")->copy(0);
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->fieldCount(), 90u);
  // Indexed by page number, so a field must lie on page 0, 1 or 2. The three counts add up to the
  // whole form: 19 + 46 + 25 = 90. A field that is added or moved to another page changes them.
  int pages[3] = {0, 0, 0};
  for (const FieldData* f : id->fields()) ++pages[pageNumOf(f)];
  EXPECT_EQ(pages[0], 19);
  EXPECT_EQ(pages[1], 46);
  EXPECT_EQ(pages[2], 25);
  EXPECT_EQ(id->printNum(), -1);
  for (const char* spouse : {"rateSpouse", "spouse_net_income_1", "spouse_SIN", "spouse_first_name",
                             "spouse_DOB_year", "spouse_net_income", "spouse_UCCB_repayment"})
    EXPECT_TRUE(isSpouseField(id->field(spouse))) << spouse;
  // The name starts like the others, but the field is not marked as a spouse field, so the mark
  // can't be told from the prefix.
  EXPECT_FALSE(isSpouseField(id->field("spouse_self_employed")));
  EXPECT_FALSE(platform.logged("No object found for key: ID+rate"));
}

// Failures of this kind show only in the log, where a field is named by its form, a plus sign and
// its name, as in "ID+rate". The test sets the three forms working and then expects no log line to
// mention a field of theirs.
TEST_F(IdTest, EverySourceResolvesAndEveryCalculationHasItsMethod) {
  use("T1-DD");
  use("T1-M");
  // The second use makes copy 1, which the T1-M entry below writes to.
  use("T1-M");
  EXPECT_TRUE(enter("ID", "first_name", "Ann"));
  EXPECT_TRUE(enter("ID", "entry_month", "3"));
  EXPECT_TRUE(enter("T1-M", "line4", "10", 1));
  for (const std::string& line : platform.logLines)
    for (const char* form : {"ID+", "T1-DD+", "T1-M+"})
      EXPECT_EQ(line.find(form), std::string::npos) << line;
}

// Checked on both returns without making the file a couple's, so the second return has to get its
// start values as well.
TEST_F(IdTest, NewReturnIsAFullYearResidentInBothReturns) {
  for (int ret : {0, 1}) {
    EXPECT_EQ(num("diff", "ID", 0, ret), 365) << ret;
    EXPECT_EQ(num("rate", "ID", 0, ret), 1) << ret;
    EXPECT_EQ(num("rateSpouse", "ID", 0, ret), 1) << ret;
    EXPECT_EQ(num("rateS2", "ID", 0, ret), 1) << ret;
    EXPECT_TRUE(noAutoClearOf(findField("spouse_net_income", "ID", "0", std::to_string(ret))));
  }
}

// Dates and percentages are text as typed, and an empty string means the box is left blank.
struct Proration {
  const char* entryMonth;
  const char* entryDay;
  const char* departureMonth;
  const char* departureDay;
  const char* inCanada;  // APPENDIX line52920
  const char* outside;   // APPENDIX line52930
  double diff;
  double rate;
};

class IdProrationTest : public IdTest, public ::testing::WithParamInterface<Proration> {};

// The percentages are entered before the dates and the results are read only after the last entry,
// so the figures in between, with a month but no day yet, are not tested here.
TEST_P(IdProrationTest, DaysOfResidenceAndRate) {
  const Proration& p = GetParam();
  EXPECT_TRUE(enter("APPENDIX", "line52920", p.inCanada));
  EXPECT_TRUE(enter("APPENDIX", "line52930", p.outside));
  EXPECT_TRUE(enter("ID", "entry_month", p.entryMonth));
  EXPECT_TRUE(enter("ID", "entry_day", p.entryDay));
  EXPECT_TRUE(enter("ID", "departure_month", p.departureMonth));
  EXPECT_TRUE(enter("ID", "departure_day", p.departureDay));
  EXPECT_EQ(num("diff", "ID"), p.diff);
  // The tolerance is much finer than the six decimals expected, so the rate itself has to be
  // rounded to six places. For 184 days, 184 / 365 = 0.50410958..., which is 0.0000004 away from
  // 0.504110 and would fail unrounded.
  EXPECT_NEAR(num("rate", "ID"), p.rate, 1e-10);
}

// The days and the rate are separate results: at 90 % the day count stays 184 while the rate goes
// to 1, and 89 % is not enough for that. The first and last day both count in a normal period, yet
// an entry and departure on one day give 0 rather than 1, and a reversed period stops at 0 instead
// of going negative.
INSTANTIATE_TEST_SUITE_P(
    Dates, IdProrationTest,
    ::testing::Values(
        // No dates: 1 January to 31 December.
        Proration{"", "", "", "", "89", "11", 365, 1},
        // Entry 1 July: July to December = 31+31+30+31+30+31 = 184 days; 184 / 365 = 0.504110.
        Proration{"7", "1", "", "", "89", "11", 184, 0.504110},
        // 90 % of the income earned in Canada: the whole-year rate whatever the dates.
        Proration{"7", "1", "", "", "90", "10", 184, 1},
        // No newcomer income at all: the whole-year rate.
        Proration{"7", "1", "", "", "", "", 184, 1},
        // Only the entry month: the entry counts as 1 January.
        Proration{"7", "", "", "", "89", "11", 365, 1},
        // Departure 30 June: 31+28+31+30+31+30 = 181 days; 181 / 365 = 0.495890.
        Proration{"", "", "6", "30", "89", "11", 181, 0.495890},
        // 1 March to 31 October: 31+30+31+30+31+31+30+31 = 245 days; 245 / 365 = 0.671233.
        Proration{"3", "1", "10", "31", "50", "50", 245, 0.671233},
        // Entry and departure on the same day, or entry after departure: no days.
        Proration{"3", "15", "3", "15", "89", "11", 0, 0},
        Proration{"12", "31", "1", "1", "89", "11", 0, 0}));

// A code without a name is still accepted as an entry; only the name stays empty. That holds for
// gaps inside the range, such as 11005, as well as for 99999.
TEST_F(IdTest, YukonFirstNationNameFollowsItsCode) {
  const std::pair<const char*, const char*> cases[] = {
      {"11001", "Carcross/Tagish"},
      {"11004", "Kwanlin Dun"},
      {"11005", ""},
      {"11008", ""},
      {"11010", "Ta\u2019an Kw\u00e4ch\u2019\u00e4n"},
      {"11012", "Tr\u2019ond\u00ebk Hw\u00ebch\u2019in"},
      {"11013", "Vuntut Gwitchin"},
      {"99999", ""},
      {"", ""},
  };
  // The codes are entered one after another on the same return, so 11005 also shows that the name
  // left by 11004 is removed.
  for (const auto& [code, name] : cases) {
    EXPECT_TRUE(enter("ID", "YT_first_nation_ID", code));
    EXPECT_EQ(disp("YT_first_nation_name", "ID"), name) << code;
  }
}

TEST_F(IdTest, ProvinceOfResidenceIsTheCurrentProvince) {
  EXPECT_TRUE(enter("ID", "dec31_province", "ON"));
  EXPECT_EQ(engine().currProvince, "ON");
  EXPECT_EQ(disp("dec31_province_internal", "ID"), "ON");
  EXPECT_TRUE(enter("ID", "dec31_province", "QC"));
  EXPECT_EQ(engine().currProvince, "QC");
  // The stored province doesn't move with the second entry: it keeps ON while the current province
  // is already QC. Code that needs the province just entered must read the current one.
  EXPECT_EQ(engine().storedProvince, "ON");
  EXPECT_EQ(disp("dec31_province_internal", "ID"), "QC");
}

// ---------------------------------------------------------------- checks

struct Check {
  const char* name;
  // Decides whether the file is turned into a couple's before the entry under test. The values for
  // the second return are entered either way, so a case can show that they don't count in a single
  // file.
  bool couple;
  std::vector<std::pair<const char*, const char*>> given;  // "FORM+field" (return 0), value
  std::vector<std::pair<const char*, const char*>> spouseGiven;  // the same on return 1
  const char* field;
  const char* entry;
  const char* message;  // nullptr: accepted
};

class IdCheckTest : public IdTest, public ::testing::WithParamInterface<Check> {};

// The preparation runs first, return 0 and then return 1. Only then is the file made a couple's
// and the alerts cleared, so the result belongs to the last entry alone.
TEST_P(IdCheckTest, EntryIsAcceptedOrRefusedWithItsMessage) {
  const Check& c = GetParam();
  for (int ret : {0, 1})
    for (const auto& [key, value] : ret == 0 ? c.given : c.spouseGiven) {
      // Splits the key at the plus sign: "ID+spouse_SIN" gives form "ID" and field "spouse_SIN".
      const std::string k = key, form = k.substr(0, k.find('+')), field = k.substr(k.find('+') + 1);
      // Entered as the user does; a line the return calculates is stored as
      // given (and the return is then not one to reopen).
      const FieldData* f = findField(field, form, "0", std::to_string(ret));
      // A field with a source is written directly, past the entry checks. A field that isn't found
      // goes to the other branch, where the failing entry names its key.
      if (f && !sourcesOf(f).srcField.empty())
        set(form, field, value, 0, ret);
      else
        EXPECT_TRUE(enter(form, field, value, 0, ret)) << key;
    }
  // Comes after the given values, so the rules for couples can't interfere with the preparation.
  if (c.couple) makeCouple();
  platform.clear();
  const bool accepted = enter("ID", c.field, c.entry);
  if (c.message) {
    EXPECT_FALSE(accepted);
    // The whole list is compared, so a refusal must give its message once and nothing else.
    EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{c.message});
    EXPECT_GT(platform.focusRequests, 0);  // the focus goes back to the field
  } else {
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(platform.alerts.empty()) << lastAlert();
  }
}

const char kSameSIN[] = "Your SIN cannot be same as your spouse's.";
const char kProvince[] = "You cannot change province of residence since you have spousal return.";
const char kUCCB[] = "Your spouse can't claim UCCB since you've claimed (line 11700 of form T1).";
const char kMoveYear[] = "Year of move can only be 2019 or 2020.";
// The list for the province of residence, without MJ. Self-employment has its own text below
// because it accepts that code too.
const char kProvinceCodes[] =
    "Enter a province or territory code: NL, PE, NS, NB, QC, ON, MB, SK, AB, BC, YT, NT or NU, or NR for "
    "outside Canada.";
const char kProvinceCodesOrMJ[] =
    "Enter a province or territory code: NL, PE, NS, NB, QC, ON, MB, SK, AB, BC, YT, NT or NU, NR for "
    "outside Canada, or MJ for more than one.";
const char kTickBox[] = "Enter X to tick this box, or leave it empty.";

INSTANTIATE_TEST_SUITE_P(
    Entries, IdCheckTest,
    ::testing::Values(
        Check{"SINWithHyphensEqualsSpouses", false, {{"ID+spouse_SIN", "046454286"}}, {}, "SIN", "046-454-286", kSameSIN},
        Check{"SINDiffers", false, {{"ID+spouse_SIN", "046454286"}}, {}, "SIN", "123-456-782", nullptr},
        Check{"EmptySINWithoutSpouseSIN", false, {}, {}, "SIN", "", nullptr},
        Check{"SpouseSINEqualsOwn", false, {{"ID+SIN", "046454286"}}, {}, "spouse_SIN", "046454286", kSameSIN},
        Check{"ProvinceDiffersFromSpouses", true, {{"ID+dec31_province", "ON"}}, {{"ID+dec31_province", "ON"}}, "dec31_province", "AB", kProvince},
        Check{"ProvinceSameAsSpouses", true, {{"ID+dec31_province", "ON"}}, {{"ID+dec31_province", "ON"}}, "dec31_province", "ON", nullptr},
        Check{"ProvinceOnSingleReturn", false, {}, {{"ID+dec31_province", "ON"}}, "dec31_province", "AB", nullptr},
        Check{"ProvinceWhenTheSpouseHasNone", true, {}, {}, "dec31_province", "AB", nullptr},
        Check{"ProvinceByName", false, {}, {}, "dec31_province", "Ontario", kProvinceCodes},
        Check{"ProvinceInLowerCase", false, {}, {}, "dec31_province", "on", kProvinceCodes},
        Check{"ProvinceOutsideCanada", false, {}, {}, "dec31_province", "NR", nullptr},
        Check{"ProvinceMJIsForSelfEmployment", false, {}, {}, "dec31_province", "MJ", kProvinceCodes},
        Check{"SelfEmployedInSeveral", false, {}, {}, "self_employ_province", "MJ", nullptr},
        Check{"SelfEmployedByName", false, {}, {}, "self_employ_province", "Quebec", kProvinceCodesOrMJ},
        Check{"CurrentProvinceCleared", false, {}, {}, "curr_province", "", nullptr},
        Check{"TickBoxX", false, {}, {}, "married", "X", nullptr},
        Check{"TickBoxLowerX", false, {}, {}, "citizen_yes", "x", nullptr},
        Check{"TickBoxNo", false, {}, {}, "citizen_yes", "no", kTickBox},
        Check{"TickBoxYes", false, {}, {}, "married", "yes", kTickBox},
        Check{"SpouseUCCBWhenClaimedOnT1", false, {{"ID+married", "X"}, {"T1+line11700", "500"}}, {}, "spouse_UCCB", "1,000", kUCCB},
        Check{"SpouseUCCBZero", false, {{"ID+married", "X"}, {"T1+line11700", "500"}}, {}, "spouse_UCCB", "0", nullptr},
        Check{"SpouseUCCBCommonLaw", false, {{"ID+common_law", "X"}, {"T1+line11700", "500"}}, {}, "spouse_UCCB", "100", kUCCB},
        Check{"SpouseUCCBWhenSingle", false, {{"ID+single", "X"}, {"T1+line11700", "500"}}, {}, "spouse_UCCB", "100", nullptr},
        Check{"SpouseUCCBNothingOnT1", false, {{"ID+married", "X"}}, {}, "spouse_UCCB", "100", nullptr},
        Check{"MoveYear2019", false, {}, {}, "move_year", "2019", nullptr},
        Check{"MoveYear2020", false, {}, {}, "move_year", "2020", nullptr},
        Check{"MoveYear2018", false, {}, {}, "move_year", "2018", kMoveYear},
        Check{"MoveYear2021", false, {}, {}, "move_year", "2021", kMoveYear},
        Check{"MoveYearCleared", false, {}, {}, "move_year", "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------- spouse copies

TEST_F(IdTest, CoupleCopiesTheOtherReturnsIdentityAndIncome) {
  // Must come first here: the spouse fields of return 0 are filled from return 1 only in a
  // couple's file.
  makeCouple();
  EXPECT_TRUE(enter("ID", "first_name", "Mary Ann", 0, 1));
  EXPECT_TRUE(enter("ID", "SIN", "046454286", 0, 1));
  EXPECT_TRUE(enter("ID", "DOB_year", "1980", 0, 1));
  EXPECT_TRUE(enter("ID", "DOB_month", "4", 0, 1));
  EXPECT_TRUE(enter("ID", "DOB_day", "9", 0, 1));
  set("T1", "line23600", "20000", 0, 1);
  set("T1", "line11700", "1000", 0, 1);
  set("T1", "line21300", "300", 0, 1);
  set("APPENDIX", "spouse_split_income", "50");
  EXPECT_EQ(disp("spouse_first_name", "ID"), "Mary");  // the first word only
  EXPECT_EQ(disp("spouse_SIN", "ID"), "046-454-286");
  EXPECT_EQ(num("spouse_DOB_year", "ID"), 1980);
  EXPECT_EQ(num("spouse_DOB_month", "ID"), 4);
  EXPECT_EQ(num("spouse_DOB_day", "ID"), 9);
  // Net income is the T1's own result, not the 20,000 stored.
  const double spouseNet = num("line23600", "T1", 0, 1);
  // Guards the comparisons below: with a net income of 0 they could pass on fields that were never
  // filled.
  EXPECT_NE(spouseNet, 0);
  EXPECT_EQ(num("spouse_net_income", "ID"), spouseNet);
  // The 50 comes from return 0's own APPENDIX, and the net income from the spouse's T1.
  EXPECT_EQ(num("spouse_net_income_TOSI", "ID"), spouseNet + 50);
  EXPECT_EQ(num("spouse_UCCB", "ID"), num("line11700", "T1", 0, 1));
  EXPECT_EQ(num("spouse_UCCB_repayment", "ID"), num("line21300", "T1", 0, 1));
  // The benefit counts only up to the spouse's net income plus the repayment.
  EXPECT_EQ(num("adjusted_spouse_UCCB", "ID"),
            std::min(num("spouse_UCCB", "ID"), spouseNet + num("spouse_UCCB_repayment", "ID")));
  // The spouse's return is not touched by its own spouse fields.
  EXPECT_EQ(disp("spouse_first_name", "ID", 0, 1), "");
}

TEST_F(IdTest, SingleReturnKeepsTheSpouseFieldsEntered) {
  // Return 1 has a name, but the file isn't a couple's, so nothing may be copied and the first
  // name below stays empty.
  EXPECT_TRUE(enter("ID", "first_name", "Mary Ann", 0, 1));
  EXPECT_TRUE(enter("ID", "spouse_UCCB", "1000"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "200"));
  EXPECT_TRUE(enter("ID", "spouse_UCCB_repayment", "300"));
  EXPECT_EQ(disp("spouse_first_name", "ID"), "");
  EXPECT_EQ(num("adjusted_spouse_UCCB", "ID"), 500);  // min(1,000, 200 + 300)
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  // Zero and empty differ: a cleared field would show no text, but the 0 typed here has to appear
  // as an amount.
  EXPECT_EQ(disp("spouse_net_income", "ID"), "0.00");  // an entered zero stays shown
}

TEST_F(IdTest, RateS2IsOneWhenTheSpouseIsAPartYearResident) {
  makeCouple();
  // Without these percentages the dates would have no effect, since a return with no newcomer
  // income has a rate of 1. At 89 % the 1 July entry does prorate the year.
  EXPECT_TRUE(enter("APPENDIX", "line52920", "89", 0, 1));
  EXPECT_TRUE(enter("APPENDIX", "line52930", "11", 0, 1));
  EXPECT_TRUE(enter("ID", "entry_month", "7", 0, 1));
  EXPECT_TRUE(enter("ID", "entry_day", "1", 0, 1));
  EXPECT_NEAR(num("rate", "ID", 0, 1), 0.504110, 1e-10);        // 184 / 365
  EXPECT_NEAR(num("rateSpouse", "ID", 0, 0), 0.504110, 1e-10);  // the spouse's rate
  // Keeps rateS2 apart from rateSpouse: on this return the spouse's rate is 0.504110 while rateS2
  // stays 1, so one can't stand in for the other.
  EXPECT_EQ(num("rateS2", "ID", 0, 0), 1);
  EXPECT_NEAR(num("rateS2", "ID", 0, 1), 0.504110, 1e-10);  // its spouse is a full-year resident
}

}  // namespace
}  // namespace ledger::testing
