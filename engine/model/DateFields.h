#pragma once
// The dates forms take, and what is wrong with one. A form takes a date in
// boxes (year, month and day, or a year and a month) or as one text
// ("yyyy-mm-dd"). Entry, the page generator and the review all ask here
// which fields make a date and what is wrong with it, so a date is refused
// at entry and named by the review in the same words.

#include <optional>
#include <string>
#include <string_view>

#include "engine/model/Dates.h"

namespace ledger {

class FieldData;
class FormData;

// The part of a date a box holds, read from its name: the word "year",
// "month" or "day" standing apart in it ("DOB_year", "from_day1",
// "year_child3"), or "Year", "Month", "Day" after a small letter
// ("toMonth1"); the last such word when several stand in it
// ("trust_year_ending_month" is a month). `stem` is the name with that word
// taken out ("DOB_#"), the same for every box of one date.
struct DatePartName {
  int part = -1;  // 0 year, 1 month, 2 day; -1 none
  std::string stem;
};
DatePartName datePartName(std::string_view name);

// Whether a field is typed as a part of a date (a year, month or day box).
bool typedDatePart(const FieldData& f);

// The boxes of the date a field is one of, in its copy: year, month, day
// (nullptr where the date has none). A box is typed as a date's part, or is
// a plain text box with another part of its date beside it ("move_year" and
// "move_month" of T1-M); a text box alone ("tax_year") or beside a count
// ("areaA_partXVII_month1", months owned) is no date's.
struct DateBoxes {
  const FieldData* box[3] = {nullptr, nullptr, nullptr};
  int count() const { return (box[0] != nullptr) + (box[1] != nullptr) + (box[2] != nullptr); }
  // The first box of the date, in the order year, month, day.
  const FieldData* first() const { return box[0] ? box[0] : box[1] ? box[1] : box[2]; }
};
DateBoxes dateBoxesOf(const FieldData& f);

// Whether a field takes a whole date as one text (text sub-type kDateText).
bool isDateText(const FieldData& f);

// What is wrong with a box's text as the part of a date it holds ("" when
// it reads as one): the same words as the typed boxes' own checks ("Not a
// valid month.").
std::string datePartRefusal(int part, std::string_view text);

// "There is no April 31, 1980: April has 30 days." for a date no calendar
// has; "" when it has it (a day or month not known, 0, passes).
std::string noSuchDayMessage(int year, int month, int day);

// The date a text names: "yyyy-mm-dd" or "yyyy/mm/dd" (one- or two-digit
// month and day, blanks around ignored); nothing for any other text or a day
// no calendar has.
std::optional<Date> readDateText(std::string_view text);
// What is wrong with a whole date's text ("" when it names a day, or is
// empty): it cannot be read, or it names a day that does not exist.
std::string dateTextRefusal(std::string_view text);

// What is wrong with the date of `boxes`, with `entry` in place of what
// `entered` (one of them, or nullptr) holds: a box whose text is no part of
// a date, or, once the month and the day are there, a day the month does
// not have. A date whose boxes have no year is one of the tax year. ""
// when nothing is wrong.
std::string dateBoxesRefusal(const DateBoxes& boxes, const FieldData* entered, std::string_view entry);
// The same of the boxes' own texts, as a file brought them.
inline std::string dateBoxesRefusal(const DateBoxes& boxes) { return dateBoxesRefusal(boxes, nullptr, {}); }

// A date's wording from its first box's label: "Date of move: year" reads
// "Date of move", "First place: from, year" reads "First place: from"; for a
// date of several boxes, "Year of birth (row 1)" reads "Date of birth (row 1)".
std::string dateWording(std::string_view label, bool severalBoxes);

}  // namespace ledger
