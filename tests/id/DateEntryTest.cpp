// A date is entered in boxes of its own (year, month, day): a day its month
// does not have was taken, and only the review called it a wrong format
// later. Every form's date is refused at the entry that makes it, with what
// is wrong, whichever box comes last.
#include <string>
#include <utility>
#include <vector>

#include "engine/model/FieldAccess.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

struct DateCase {
  const char* name;
  const char* form;
  std::vector<std::pair<const char*, const char*>> given;  // entered first, in order
  const char* field;
  const char* entry;
  const char* message;  // nullptr: accepted
};

class DateEntryTest : public EngineTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateEntryTest, ADateThatDoesNotExistIsRefusedAtEntry) {
  const DateCase& c = GetParam();
  use(c.form);
  for (const auto& [field, value] : c.given) EXPECT_TRUE(enter(c.form, field, value)) << field << " " << value;
  const std::string before = valueOf(*findField(c.field, c.form, "0", "0"));
  platform.clear();
  const bool accepted = enter(c.form, c.field, c.entry);
  if (c.message) {
    EXPECT_FALSE(accepted);
    EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(std::string(valueOf(*findField(c.field, c.form, "0", "0"))), before) << "a refused entry stores nothing";
  } else {
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
  }
}

const char kApril31[] = "There is no April 31, 1980: April has 30 days.";

INSTANTIATE_TEST_SUITE_P(
    EveryFormsDates, DateEntryTest,
    ::testing::Values(
        // Form ID: the date of birth, whichever box completes it.
        DateCase{"BirthDayLast", "ID", {{"DOB_year", "1980"}, {"DOB_month", "4"}}, "DOB_day", "31", kApril31},
        DateCase{"BirthMonthLast", "ID", {{"DOB_year", "1980"}, {"DOB_day", "31"}}, "DOB_month", "4", kApril31},
        DateCase{"BirthYearLast", "ID", {{"DOB_month", "2"}, {"DOB_day", "29"}}, "DOB_year", "2019",
                 "There is no February 29, 2019: February 2019 has 28 days."},
        DateCase{"BirthInALeapYear", "ID", {{"DOB_month", "2"}, {"DOB_day", "29"}}, "DOB_year", "1980", nullptr},
        DateCase{"BirthThirtiethOfApril", "ID", {{"DOB_year", "1980"}, {"DOB_month", "4"}}, "DOB_day", "30", nullptr},
        // No year yet: February has its 29th in some year.
        DateCase{"BirthYearNotYetGiven", "ID", {{"DOB_month", "2"}}, "DOB_day", "29", nullptr},
        DateCase{"BirthYearNotYetGivenFebruary30", "ID", {{"DOB_month", "2"}}, "DOB_day", "30",
                 "There is no February 30: February has 29 days at most."},
        DateCase{"Death", "ID", {{"deceased_month", "6"}}, "deceased_day", "31", "There is no June 31: June has 30 days."},
        // A date whose form has no year box is one of the tax year.
        DateCase{"EntryIntoCanada", "ID", {{"entry_month", "2"}}, "entry_day", "29",
                 "There is no February 29, 2019: February 2019 has 28 days."},
        DateCase{"MaritalStatusChange", "S5A", {{"marital_status_month", "9"}}, "marital_status_day", "31",
                 "There is no September 31, 2019: September has 30 days."},
        // The statements' fiscal periods; T776 starts its period's end at
        // December 31.
        DateCase{"BusinessPeriodEnd", "T2125", {{"fiscal_to_year", "2019"}, {"fiscal_to_month", "4"}}, "fiscal_to_day",
                 "31", "There is no April 31, 2019: April has 30 days."},
        DateCase{"RentalPeriodEndMonth", "T776", {{"to_year", "2019"}}, "to_month", "11",
                 "There is no November 31, 2019: November has 30 days."},
        DateCase{"FarmingPeriodStart", "T2042", {{"fiscal_from_year", "2018"}, {"fiscal_from_month", "2"}},
                 "fiscal_from_day", "29", "There is no February 29, 2018: February 2018 has 28 days."},
        // Slips: a partnership's period, and a date a slip takes as text.
        DateCase{"PartnershipSlipPeriod", "T5013", {{"fiscal_end_year", "2019"}, {"fiscal_end_month", "6"}},
                 "fiscal_end_day", "31", "There is no June 31, 2019: June has 30 days."},
        DateCase{"RetirementFundSlipDate", "T4RIF", {{"box30_year", "2019"}, {"box30_month", "2"}}, "box30_day", "30",
                 "There is no February 30, 2019: February 2019 has 28 days."},
        // T1-M's dates are text boxes: a day its month lacks is refused,
        // what is not a number is left to the text's own check.
        DateCase{"MovingStartOfWork", "T1-M", {{"start_year", "2019"}, {"start_month", "9"}}, "start_day", "31",
                 "There is no September 31, 2019: September has 30 days."},
        DateCase{"MovingMonthThirteen", "T1-M", {{"move_year", "2019"}, {"move_day", "1"}}, "move_month", "13",
                 "Not a valid month."},
        // A text box of a date takes only what its part is: a month in words,
        // a day and month in one box, a month 13 or a day 00 are refused at
        // their own entry, not left for the day to meet.
        DateCase{"MovingMonthInWords", "T1-M", {{"move_year", "2019"}}, "move_month", "June",
                 "Month must be a number."},
        DateCase{"MovingMonthThirteenAlone", "T1-M", {{"move_year", "2019"}}, "move_month", "13",
                 "Not a valid month."},
        DateCase{"MovingStartDayAndMonthInOneBox", "T1-M", {{"start_year", "2019"}}, "start_day", "31/06",
                 "Day must be a number."},
        DateCase{"MovingStartMonthZero", "T1-M", {}, "start_month", "00", "Not a valid month."},
        DateCase{"MovingStartDayZero", "T1-M", {}, "start_day", "00", "Not a valid day."},
        DateCase{"MovingStartJune31", "T1-M", {{"start_year", "2019"}, {"start_month", "06"}}, "start_day", "31",
                 "There is no June 31, 2019: June has 30 days."},
        DateCase{"MovingStartJune30", "T1-M", {{"start_year", "2019"}, {"start_month", "06"}}, "start_day", "30",
                 nullptr},
        DateCase{"RetirementFundSlipDayZero", "T4RIF", {{"box30_year", "2019"}}, "box30_day", "00",
                 "Not a valid day."},
        DateCase{"RetirementFundSlipMonthZero", "T4RIF", {{"box30_year", "2019"}}, "box30_month", "00",
                 "Not a valid month."},
        DateCase{"RetirementFundSlipTwoDigitYear", "T4RIF", {}, "box30_year", "19", "Not a valid year."},
        // A year and a month of text (a session of studies) name no day.
        DateCase{"TuitionSessionMonthThirteen", "T2202", {{"fromYear1", "2019"}}, "fromMonth1", "13",
                 "Not a valid month."},
        DateCase{"TuitionSessionMonth", "T2202", {{"fromYear1", "2019"}}, "fromMonth1", "09", nullptr},
        DateCase{"ChildBirthOnMB428", "MB428", {{"child2_year", "2016"}, {"child2_month", "2"}}, "child2_day", "30",
                 "There is no February 30, 2016: February 2016 has 29 days."},
        DateCase{"HomeBuyersPlace", "T2222", {{"from_year1", "2019"}, {"from_month1", "4"}}, "from_day1", "31",
                 "There is no April 31, 2019: April has 30 days."},
        // The foreign property statement's tax year, filed on its own.
        DateCase{"ForeignPropertyTaxYear", "T1135", {{"from_month", "2"}}, "from_day", "29",
                 "There is no February 29, 2019: February 2019 has 28 days."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ledger::testing
