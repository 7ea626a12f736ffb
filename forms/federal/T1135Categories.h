#pragma once
// The seven categories of specified foreign property, in their fixed order,
// shared by the statement T1135, its worksheet T1135A and the filing
// variables: each category's text columns, its amount columns (the maximum
// during the year first, which has no total) and the name of its record
// test. A column's total is its name with "_total"; a worksheet row's field
// is the column's name with the row number.

#include <span>
#include <string>

namespace ledger {

class FormData;

namespace t1135 {

// How an amount column is kept: the maximum and the year-end amount never
// go below 0; income and gains do on T1135's first chart line, and gains
// also in the rows; the trust interests' income and capital received keep
// the year-end rule there.
enum class Kind { Maximum, YearEnd, Income, Received, Gain };

struct Amount {
  const char* name;
  Kind kind;
  const char* label;
};

struct Category {
  const char* title;
  const char* record;     // the record test, "IsForeignFundsRecord"
  const char* firstText;  // the name column (1, 2, 4, 7) or the description column (3, 5, 6)
  const char* firstTextLabel;
  const char* country;
  std::span<const Amount> amounts;
  bool recordReadsTexts;  // other property: a description and a country make a record
};

constexpr int kCategories = 7;
constexpr int kWorksheetRows = 5;  // rows 1 to 5 of a worksheet copy; row 0 repeats T1135

std::span<const Category> categories();
// The worksheet's count field of category `number` (1 to 7): "chart1" ...
std::string countField(int number);
std::string totalOf(const char* column);
// An amount column by its place, category k (0 to 6) and its column j as
// one number, k * 100 + j: what the column's accessor is given.
int amountPlace(int category, int column);
const Amount& amountAt(int place);

// Whether the row of `copy` whose fields end in `suffix` ("" on T1135, the
// row number on the worksheet) holds a property record: an amount other
// than 0, or for other property a description and a country.
bool holdsRecord(const FormData& copy, const Category& c, const std::string& suffix);
// What the document takes of an amount: "" when it shows nothing, else its
// value as a whole number (halves to even).
std::string amountText(const FormData& copy, const std::string& field);
// A total always answers a number.
std::string totalText(const FormData& copy, const std::string& field);

// The category's line whose fields end in "0" (T1135's first chart line,
// the worksheet's row 0), written by the category's trigger: emptied,
// showing nothing; or filled with the statement's own row of the category,
// read as declared sources of the trigger on `form` ("" the same copy),
// an amount of 0 then shown as "0".
void emptyFirstLine(FormData& copy, const Category& c);
void copyRowToFirstLine(FormData& copy, const Category& c, const char* form);

}  // namespace t1135
}  // namespace ledger
