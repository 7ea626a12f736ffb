// Form ID's answers and dates, and the questions of APPENDIX every return
// answers.
#include "tests/review/ReviewFixture.h"

namespace ledger::testing {
namespace {

using IdentificationTest = ReviewTest;
using Targets = std::vector<std::string>;

// Ages are counted at the end of tax year 2019, so only the year of birth matters. 2019 - 1954 =
// 65 brings the Old Age Security question and 1955 (64) does not; 2019 - 1959 = 60 may still claim
// the supplements and 1960 (59) may not.
TEST_F(IdentificationTest, OldAgeSecurityByYearOfBirth) {
  const char* oas = "Confirm you did not receive Old Age Security";
  const char* supplement = "You can only claim net federal supplements";
  // The supplements stay claimed through the whole table, so the year of birth alone decides
  // whether the second item appears.
  EXPECT_TRUE(enter("T1", "line14600", "300"));
  struct Case {
    const char* born;
    Targets oasItem, supplementItem;
  } cases[] = {
      {"", {}, {}},
      {"1954", {"APPENDIX/noOAS#0"}, {}},
      {"1955", {}, {}},
      {"1959", {}, {}},
      {"1960", {}, {"T4A(OAS)/box21#0"}},
  };
  // Each year replaces the one before on the same return. The first case leaves it empty: without
  // a year of birth neither item is raised.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.born);
    EXPECT_TRUE(enter("ID", "DOB_year", c.born));
    EXPECT_EQ(targets(oas), c.oasItem);
    EXPECT_EQ(targets(supplement), c.supplementItem);
  }
  EXPECT_TRUE(enter("ID", "DOB_year", "1950"));
  EXPECT_TRUE(enter("APPENDIX", "noOAS", "X"));
  EXPECT_TRUE(targets(oas).empty());
  EXPECT_TRUE(enter("APPENDIX", "noOAS", ""));
  EXPECT_TRUE(enter("T1", "line11300", "7000"));
  EXPECT_TRUE(targets(oas).empty());
}

// A date no calendar has comes only from a file (the entry refuses it): the
// review says what is wrong with it, not that its format is.
TEST_F(IdentificationTest, ADateThatDoesNotExistIsNamedWithWhatIsWrong) {
  struct Case {
    const char* form;
    const char *year, *month, *day;
    const char* start;
    const char* message;  // nullptr: no item
  } cases[] = {
      {"DOB", "1980", "2", "29", "Date of birth on form ID", nullptr},
      {"DOB", "1981", "2", "29", "Date of birth on form ID",
       "Date of birth on form ID: There is no February 29, 1981: February 1981 has 28 days."},
      {"DOB", "1980", "4", "31", "Date of birth on form ID",
       "Date of birth on form ID: There is no April 31, 1980: April has 30 days."},
      {"DOB", "1980", "4", "", "Date of birth on form ID", nullptr},
      // The clock says 2020-03-15 (Eastern time).
      {"move", "2020", "3", "15", "Date of move on form ID", nullptr},
      {"move", "2020", "3", "16", "Date of move on form ID", "Date of move on form ID can't be greater than today."},
      {"move", "2020", "2", "30", "Date of move on form ID",
       "Date of move on form ID: There is no February 30, 2020: February 2020 has 29 days."},
      {"move", "2021", "2", "30", "Date of move on form ID",
       "Date of move on form ID: There is no February 30, 2021: February 2021 has 28 days."},
      {"entry", nullptr, "2", "29", "Date of entry on form ID",
       "Date of entry on form ID: There is no February 29, 2019: February 2019 has 28 days."},
      {"entry", nullptr, "6", "31", "Date of entry on form ID",
       "Date of entry on form ID: There is no June 31, 2019: June has 30 days."},
  };
  // The cases run on one return and leave their dates behind, so each looks only at messages that
  // begin with its own date's name.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + (c.year ? c.year : "") + "-" + c.month + "-" + c.day);
    // The case "move" gives move_year, move_month and move_day. The entry cases have a null year
    // and set none, yet their messages speak of 2019, the tax year.
    const std::string stem = std::string(c.form) + "_";
    // As a file may hold them: no page takes a move in 2021 or a day its
    // month does not have.
    if (c.year) set("ID", stem + "year", c.year);
    set("ID", stem + "month", c.month);
    set("ID", stem + "day", c.day);
    // The whole list is compared, not just its first row. February 30, 2021 is both after today
    // and in no calendar, and must give the calendar message alone.
    std::vector<std::string> messages;
    for (const Found& f : reviewFor(c.start)) messages.push_back(f.message);
    EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
}

// The day turns at a fixed five hours behind UTC, with no daylight time added: 1584334800 is 05:00
// UTC on March 16, 2020. One second earlier it is still March 15, and a move on the 16th lies in
// the future.
TEST_F(IdentificationTest, TodayIsTheEasternDayOfTheClock) {
  EXPECT_TRUE(enter("ID", "move_year", "2020"));
  EXPECT_TRUE(enter("ID", "move_month", "3"));
  EXPECT_TRUE(enter("ID", "move_day", "16"));
  const char* later = "Date of move on form ID can't be greater than today.";
  at(1584334800 - 1);  // 2020-03-16 00:00 EST less a second
  EXPECT_EQ(reviewFor(later).size(), 1u);
  at(1584334800);
  EXPECT_TRUE(reviewFor(later).empty());
}

TEST_F(IdentificationTest, ANewcomerConfirmsEntryAndIncomeSinceArrival) {
  // A month alone is not yet a date of entry, so nothing is asked until the day is there too.
  EXPECT_TRUE(enter("ID", "entry_month", "3"));
  EXPECT_TRUE(reviewFor("Please confirm that the date you immigrated").empty());
  EXPECT_TRUE(enter("ID", "entry_day", "15"));
  EXPECT_TRUE(enter("T1", "line11500", "400"));
  EXPECT_TRUE(enter("T1", "line12600", "100"));
  EXPECT_TRUE(enter("APPENDIX", "line52930", "10"));
  std::vector<Found> rows;
  // Filtering the full review by two words, instead of asking for each message, keeps the rows in
  // review order, which the test checks as well.
  for (const Found& f : review())
    if (f.message.find("entry date") != std::string::npos || f.message.find("immigrated") != std::string::npos)
      rows.push_back(f);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ((std::vector<std::string>{rows[0].field, rows[1].field, rows[2].field, rows[3].field}),
            (std::vector<std::string>{"line52920", "line11500", "line12600", "entry_month"}));
  EXPECT_EQ(rows[1].message.substr(0, 44), "You have claimed amount on line 11500 of for");
  EXPECT_EQ(rows[3].message, "Please confirm that the date you immigrated is in tax year 2019.");
  EXPECT_EQ(rows[3].kind, "Review");
  EXPECT_TRUE(enter("APPENDIX", "line52920", "20"));
  EXPECT_TRUE(reviewFor("You have entered entry date on form ID.").empty());
  // A date of entry after today.
  at(1546300800 + 86400 * 30);  // 2019-01-31
  EXPECT_EQ(reviewFor("Date of entry on form ID can't be greater than today.").size(), 1u);
}

// An emigrant's part-year amounts turn on the income of the part of the
// year abroad as a newcomer's do: a date of departure with neither figure
// entered claimed the whole year's amounts, and the review said nothing.
TEST_F(IdentificationTest, ADateOfDepartureWithoutTheIncomeAbroadIsNamed) {
  const char* named = "You have entered departure date on form ID.\nPlease enter lines 52920 and 52930";
  EXPECT_TRUE(enter("ID", "departure_month", "8"));
  EXPECT_TRUE(reviewFor(named).empty()) << "a month without its day is no date";
  EXPECT_TRUE(enter("ID", "departure_day", "31"));
  EXPECT_EQ(targets(named), (std::vector<std::string>{"APPENDIX/line52920#0"}));
  EXPECT_TRUE(enter("APPENDIX", "line52920", "0"));
  EXPECT_EQ(targets(named), (std::vector<std::string>{"APPENDIX/line52930#0"}));
  EXPECT_TRUE(enter("APPENDIX", "line52930", "0"));
  EXPECT_TRUE(reviewFor(named).empty());
  // Nothing of a newcomer's is asked of an emigrant.
  EXPECT_TRUE(reviewFor("Please confirm that the date you immigrated").empty());
  // Both dates: the row names the entry, once.
  EXPECT_TRUE(enter("APPENDIX", "line52930", ""));
  EXPECT_TRUE(enter("ID", "entry_month", "2"));
  EXPECT_TRUE(enter("ID", "entry_day", "1"));
  EXPECT_TRUE(reviewFor(named).empty());
  EXPECT_EQ(targets("You have entered entry date on form ID."), (std::vector<std::string>{"APPENDIX/line52930#0"}));
}

TEST_F(IdentificationTest, DateOfDeathOnOneOrBothReturns) {
  // The line break at the end matters: it keeps this text from matching the message for both
  // returns, which goes on with "for both" at that point.
  const char* one = "You have entered date of death on form ID.\n";
  const char* both = "You have entered date of death on form ID for both";
  // Unlike entry and departure, one part of the date is enough here: the month alone on the first
  // return, the year alone on the second.
  EXPECT_TRUE(enter("ID", "deceased_month", "7"));
  EXPECT_EQ(reviewFor(one).size(), 1u);
  EXPECT_TRUE(reviewFor(both).empty());
  // The second return counts only once there are two taxpayers. The last argument of the entries
  // below picks the return, 0 or 1, while currTaxpayer picks the one under review.
  engine().taxpayerNumber = 2;
  EXPECT_TRUE(enter("ID", "deceased_year", "2019", 0, 1));
  EXPECT_EQ(reviewFor(both).size(), 1u);
  engine().currTaxpayer = 1;
  EXPECT_EQ(reviewFor(both).size(), 1u);
  // Only the other return has one: nothing in this one.
  EXPECT_TRUE(enter("ID", "deceased_month", "", 0, 0));
  engine().currTaxpayer = 0;
  EXPECT_TRUE(reviewFor(one).empty());
}

// An empty return must be confirmed as having no income. The same box turns into a contradiction
// once an income line is filled, so the two items are never expected together.
TEST_F(IdentificationTest, NoIncomeMustBeConfirmedAndOnlyThen) {
  const char* confirm = "There is no income from line 10100 to line 15000";
  const char* contradiction = "You indicated you have no income at line 9915";
  EXPECT_EQ(reviewFor(confirm).size(), 1u);
  EXPECT_TRUE(enter("APPENDIX", "noIncome", "X"));
  EXPECT_TRUE(reviewFor(confirm).empty());
  EXPECT_TRUE(reviewFor(contradiction).empty());
  EXPECT_TRUE(enter("T1", "line12800", "50"));
  EXPECT_EQ(reviewFor(contradiction).size(), 1u);
}

TEST_F(IdentificationTest, ForeignPropertyAndInstalmentQuestions) {
  EXPECT_TRUE(enter("T1", "line48400", "200"));  // a refund to transfer
  // The item leads to the yes box, but a no answers it just as well.
  EXPECT_EQ(targets("Did you own or hold foreign property"), (Targets{"ID/foreign_property_yes#0"}));
  EXPECT_EQ(targets("Instalments are periodic"), (Targets{"APPENDIX/refundCarry#0"}));
  EXPECT_TRUE(enter("ID", "foreign_property_no", "X"));
  EXPECT_TRUE(enter("APPENDIX", "refundCarry", "X"));
  EXPECT_TRUE(targets("Did you own or hold foreign property").empty());
  EXPECT_TRUE(targets("Instalments are periodic").empty());
}

}  // namespace
}  // namespace ledger::testing
