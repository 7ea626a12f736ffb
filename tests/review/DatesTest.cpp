// A date a file brings that its entry would refuse: the review names it, on
// every form, in the words of that refusal. A file holding T1-M 2019-04-31,
// T2222 2019-09-31, T4RIF 2019-06-31 and MEDICAL 2019-02-30 passed the
// review without a word, though ID's and T2125's such dates were named.
#include "tests/review/ReviewFixture.h"

namespace ledger::testing {
namespace {

using DatesTest = ReviewTest;

constexpr const char* kFile = "as a file may hold it: no entry takes it";

// The rows naming a date that does not exist or cannot be read.
std::vector<Found> dateRows(const std::vector<Found>& rows) {
  std::vector<Found> out;
  for (const Found& f : rows)
    for (const char* words : {": There is no ", "can't be read as a date", ": Not a valid ", " must be a number."})
      if (f.message.find(words) != std::string::npos) {
        out.push_back(f);
        break;
      }
  return out;
}

TEST_F(DatesTest, EveryDateAFileBringsThatNoEntryTakesIsNamed) {
  given({
      {"T1-M", "move_year", "2019"},
      {"T1-M", "move_month", "4"},
      {"T1-M", "move_day", "31", 0, kFile},
      {"T1-M", "start_year", "2019"},
      {"T1-M", "start_month", "June", 0, kFile},
      {"T1-M", "start_day", "30"},
      {"T2222", "from_year1", "2019"},
      {"T2222", "from_month1", "9"},
      {"T2222", "from_day1", "31", 0, kFile},
      {"T4RIF", "box30_year", "2019"},
      {"T4RIF", "box30_month", "6"},
      {"T4RIF", "box30_day", "31", 0, kFile},
      {"MEDICAL", "date1", "2019-02-30", 0, kFile},
      {"MEDICAL", "amount1", "300"},
      {"MEDICAL", "date2", "15/11/2019", 1, kFile},
      {"MEDICAL", "date3", "2019-03-01"},
      {"T2202", "fromYear1", "2019"},
      {"T2202", "fromMonth1", "13", 0, kFile},
      // Another item stands at the date's first box ("You have entered date
      // of death"), which names no fault of the date.
      {"ID", "deceased_year", "2019"},
      {"ID", "deceased_month", "2"},
      {"ID", "deceased_day", "30", 0, kFile},
      // A farm statement's own copy of that date, which its page does not
      // show, is not named again: the filer mends it on ID.
      {"T1163", "deceased_year_ID", "2019"},
      {"T1163", "deceased_month_ID", "2"},
      {"T1163", "deceased_day_ID", "30"},
  });
  noReopenCheck("the dates are what a file may hold and no entry takes");
  const std::vector<Found> expected = {
      {"Error", "Date of move on form T1-M (1): There is no April 31, 2019: April has 30 days.", "T1-M", "move_year", 0},
      {"Error", "Start of work or studies on form T1-M (1): Month must be a number.", "T1-M", "start_year", 0},
      {"Error", "First place: from on form T2222 (1): There is no September 31, 2019: September has 30 days.", "T2222",
       "from_year1", 0},
      {"Error", "Date (line 30) on form T4RIF (1): There is no June 31, 2019: June has 30 days.", "T4RIF", "box30_year", 0},
      {"Error", "Date (row 1) on form MEDICAL (1): There is no February 30, 2019: February 2019 has 28 days.", "MEDICAL",
       "date1", 0},
      {"Error",
       "Date (row 2) on form MEDICAL (2): \"15/11/2019\" can't be read as a date: enter it as yyyy-mm-dd, for example "
       "2019-11-15.",
       "MEDICAL", "date2", 1},
      {"Error", "Session period from (line 23) on form T2202 (1): Not a valid month.", "T2202", "fromYear1", 0},
      {"Error", "Enter the date of death on form ID (1): There is no February 30, 2019: February 2019 has 28 days.", "ID",
       "deceased_year", 0},
  };
  std::vector<Found> rows = dateRows(review());
  std::sort(rows.begin(), rows.end(), [](const Found& a, const Found& b) {
    return std::tie(a.form, a.copy, a.field) < std::tie(b.form, b.copy, b.field);
  });
  std::vector<Found> sorted = expected;
  std::sort(sorted.begin(), sorted.end(), [](const Found& a, const Found& b) {
    return std::tie(a.form, a.copy, a.field) < std::tie(b.form, b.copy, b.field);
  });
  EXPECT_EQ(rows, sorted);
}

// The entry's refusal and the review's row say the same of a date.
TEST_F(DatesTest, TheReviewNamesADateInTheWordsItsEntryIsRefusedWith) {
  given({{"T1-M", "move_year", "2019"}, {"T1-M", "move_month", "4"}});
  platform.clear();
  EXPECT_FALSE(enter("T1-M", "move_day", "31"));
  ASSERT_EQ(platform.alertTexts().size(), 1u);
  const std::string refusal = platform.alertTexts().front();
  set("T1-M", "move_day", "31");  // as a file may hold it
  noReopenCheck("the date is what a file may hold and no entry takes");
  const std::vector<Found> rows = dateRows(review());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].message, "Date of move on form T1-M (1): " + refusal);
}

// Dates that exist, and dates not yet complete, are not named; neither is
// one the forms' own checks have named already (ID's date of birth).
TEST_F(DatesTest, ADateThatExistsOrIsIncompleteIsNotNamed) {
  given({
      {"T1-M", "move_year", "2019"},
      {"T1-M", "move_month", "4"},
      {"T1-M", "move_day", "30"},
      {"T1-M", "start_month", "9"},
      {"T4RIF", "box30_month", "2"},
      {"T4RIF", "box30_day", "29"},  // no year yet: February has a 29th
      {"MEDICAL", "date1", "2019/3/1"},
      {"MEDICAL", "date2", ""},
      {"ID", "DOB_year", "1981"},
      {"ID", "DOB_month", "2"},
      {"ID", "DOB_day", "29", 0, kFile},
  });
  noReopenCheck("the date of birth is what a file may hold and no entry takes");
  const std::vector<Found> rows = dateRows(review());
  EXPECT_EQ(rows, (std::vector<Found>{{"Error",
                                       "Date of birth on form ID: There is no February 29, 1981: February 1981 has 28 days.",
                                       "ID", "DOB_year", 0}}));
}

}  // namespace
}  // namespace ledger::testing
