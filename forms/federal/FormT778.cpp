// Form T778: the child care expenses deduction of T1 line 21400. The user
// lists up to eight children with their year of birth, infirmity and
// disability-amount boxes and the expenses paid. Part B gives the
// deduction of the spouse with the lower net income (or without a spouse):
// the least of the basic limit (8,000, 11,000 or 5,000 per child), the
// expenses and two thirds of earned income. Part C is the deduction of the
// spouse with the higher net income in one of six situations of the other,
// and part D an additional deduction when earned income is the limit, both
// at 2.5 % of the basic limit per week or month.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/cascade/SourceRows.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/common/RowRuns.h"
#include "forms/federal/T778Rows.h"

namespace ledger {

using namespace lines;

class FormT778 : public FormData {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  bool form_validate(FieldData& f) override;
  int printNum() override;
  const MethodTable& methods() const override;

  // Children
  void first_name_child_cal(int row);
  void claimed_child_cal(int row);
  // Copies of the chart's name and year cells, under names that add_fields declares, so that they
  // can be read while the chart's own cells aren't declared yet.
  void care_name_child_cal(int row) { storeText(fieldValue(rowName("name_child", row)).text()); }
  void care_year_child_cal(int row) { store(amount(rowName("year_child", row))); }
  void line67950_cal();
  void line67954_cal();
  void line1_1_cal() { storeCount(kYoung); }
  void line67960_1_cal() { storeCount(kDisabled); }
  void line3_1_cal() { storeCount(kOlder); }
  void line1_cal() { store(kYoungLimit * amount("line1_1")); }
  void line67960_cal() { store(kDisabledLimit * amount("line67960_1")); }
  void line3_cal() { store(kOlderLimit * amount("line3_1")); }
  void line4_cal() { store(amount("line1") + amount("line67960") + amount("line3")); }
  void line5_cal() { store(amount("line67950")); }

  // Earned income and part B
  void line6_1_cal();
  void line55300_cal();
  // The multiplication has to come first: it makes the whole expression a double, while a
  // bracketed 2 / 3 would be integer division and give 0. Earned income of 9,000 gives 6,000.
  void line6_cal() { store(amount("line6_1") * 2 / 3); }
  // The result is exactly one of the three amounts, with no arithmetic on it. Line15_1_cal and
  // line22_cal rely on that when they test line6 == line7 to find out whether earned income was
  // the limit.
  void line7_cal() { store(std::min({amount("line4"), amount("line5"), amount("line6")})); }
  void line9_cal();

  // Part C
  void line10_1_cal() { store(situationTicked() ? amount("line4") : 0); }
  void line10_cal() { store(amount("line10_1") * kWeeklyRate); }
  void line11_cal() { store(amount("line11_1") * amount("line10")); }
  void line12_cal() { store(amount("line12_1") * amount("line10")); }
  void line67980_cal() { store(amount("line11") + amount("line12")); }
  void line14_cal() { store(std::min(amount("line7"), amount("line67980"))); }

  // Part D
  void line15_1_cal();
  void line15_cal() { store(amount("line15_1") * kWeeklyRate); }
  void line16_cal() { store(amount("line16_1") * amount("line15")); }
  void line17_cal() { store(amount("line17_1") * amount("line15")); }
  void line67990_cal() { store(amount("line16") + amount("line17")); }
  void line19_cal() { store(amount("line4") - deductedSoFar()); }
  void line20_cal() { store(amount("line5") - deductedSoFar()); }
  void line21_1_cal();
  void line21_cal() { store(amount("line21_1") * 2 / 3); }
  void line22_cal();
  void line23_cal();
  void line24_cal() { store(deductedSoFar()); }
  void line25_cal();

  // Filing amounts
  void line9903_cal() { store(expensesOf(kFiledYoung)); }
  void line9971_cal() { store(expensesOf(kFiledOlder)); }
  void line9972_cal() { store(expensesOf(kDisabled)); }

  // Taken from T778Rows.h and used for the field runs, the declared sources, the loops and the
  // cell index alike, so the number of rows is changed in one place.
  static constexpr int kChildren = t778::kChildren;
  // 2019 limits per child, and the part C and D rate per week or month.
  static constexpr double kYoungLimit = 8000;
  static constexpr double kDisabledLimit = 11000;
  // The young and older limits also appear as text in the labels of line1 and line3 in kFields, as
  // does the disabled limit in that of line67960, so a new year's amounts must be changed in both
  // places.
  static constexpr double kOlderLimit = 5000;
  static constexpr double kWeeklyRate = 0.025;
  // Taken once from the total of all T4A slips, not from each slip.
  static constexpr double kEducationExemption = 500;

 private:
  enum ChildClass { kYoung, kDisabled, kOlder, kFiledYoung, kFiledOlder };
  // The caller passes its Reads in, so that one object serves the whole loop over the rows.
  bool inClass(SourceRows::Reads& read, int row, ChildClass c) const;
  void storeCount(ChildClass c) const;
  double expensesOf(ChildClass c) const;
  bool situationTicked() const;
  // Whether this return claims as the spouse with the higher net income.
  bool higherIncome() const;
  bool lowerIncome() const;
  double deductedSoFar() const {
    return amount("line14") != 0 ? amount("line14") : amount("line9");
  }
};

namespace {

using rows::money;
using rows::wholeMoney;
using rows::number;
using rows::text;
using rows::date;
using rows::chart;

constexpr int kChildren = FormT778::kChildren;

// Any one of these boxes is enough for situationTicked(). The names appear again as sources of
// line9 and line10_1 in kCalcs, and the lists must agree.
constexpr const char* kSituations[] = {"partC_situation_a", "partC_situation_b",
                                       "partC_situation_c", "partC_situation_d",
                                       "partC_situation_e", "partC_situation_f"};

// Declared by add_fields, apart from the rest of the form in kFields, which waits for
// add_internal_fields.
const FieldSpec kReadFields[] = {
    money("line9", 1, "9 Deduction of the person with the lower net income"),
    money("line21_1", 2, "Net income before the child care expenses deduction"),
    money("line25", 2, "25 Total deduction"),
};

// What Schedule 5A reads of each child for the disability supplement of a
// child under 18: the child's name and year of birth, and the part of the
// deduction of line 21400 that is the child's care. Declared while the form
// waits for its first use too, so that the schedule's sources are there.
const FieldRun kChildCareRows[] = {
    {chart(text("care_name_child", 0, "Child's name, for Schedule 5A")), 1, kChildren},
    {chart(number("care_year_child", 0, "Year of birth, for Schedule 5A")), 1, kChildren},
    {chart(money("claimed_child", 0, "Child care expenses deducted for this child")), 1, kChildren},
};

// Fields here without an entry in kCalcs or kChartTotals and without a row method, such as
// line6_2, line8, line9_1 and the month and week counts, aren't calculated by this form but
// entered. The infirmity and disability boxes are text fields: inClass takes any non-empty text as
// ticked.
const FieldRun kFields[] = {
    {money("line9903", 0)},
    {money("line9971", 0)},
    {money("line9972", 0)},
    {money("line55300", 0)},
    {chart(text("name_child", 1, "Child's name")), 1, kChildren},
    {chart(text("infirmity_child", 1, "Mental or physical infirmity")), 1, kChildren},
    {chart(text("claim_disability_child", 1, "Disability amount can be claimed")), 1, kChildren},
    {chart(date("year_child", kYear, 1, "Year of birth")), 1, kChildren},
    {chart(date("month_child", kMonth, 1, "Month of birth")), 1, kChildren},
    {chart(date("day_child", kDay, 1, "Day of birth")), 1, kChildren},
    {chart(text("first_name_child", 1, "First name")), 1, kChildren},
    {chart(money("expense_child", 1, "Child care expenses")), 1, kChildren},
    {chart(text("organization_child", 1, "Organization or individual paid")), 1, kChildren},
    {chart(number("number_of_weeks_child", 1, "Number of weeks")), 1, kChildren},
    {wholeMoney("line67954", 1, "67954 Expenses for children born in 2013 or later")},
    {wholeMoney("line67950", 1, "67950 Total child care expenses")},
    {money("line1", 1, "1 Children born in 2013 or later x $8,000")},
    {number("line1_1", 1, "Number of children born in 2013 or later")},
    {wholeMoney("line67960", 1, "67960 Children eligible for the disability amount x $11,000")},
    {number("line67960_1", 1, "Number of children eligible for the disability amount")},
    {money("line3", 1, "3 Children born in 2003 to 2012, or earlier and infirm, x $5,000")},
    {number("line3_1", 1, "Number of children born in 2003 to 2012, or earlier and infirm")},
    {money("line4", 1, "4 Basic limit")},
    {money("line5", 1, "5 Total expenses (line 67950)")},
    {money("line6", 1, "6 Earned income x 2/3")},
    {money("line6_1", 1, "Earned income")},
    {money("line6_2", 1, "Amount deducted from earned income")},
    {money("line7", 1, "7 The least of lines 4, 5 and 6")},
    {money("line8", 1, "8 Amount deducted from line 7")},
    {money("line9_1", 1, "Upper limit for line 9 (0: none)")},
    {text("partC_name", 2, "Other person's name")},
    {rows::sin("partC_SIN", 2, "Other person's social insurance number")},
    {money("partC_net_income", 2, "Other person's net income")},
    {text("partC_situation_a", 2, "a Attending school")},
    {text("partC_situation_b", 2, "b Infirm and unable to care for the children")},
    {text("partC_situation_c", 2, "c Confined to a bed or wheelchair, or hospitalized")},
    {text("partC_situation_d", 2, "d Confined to a prison")},
    {text("partC_situation_e", 2, "e Living separately for 90 days or more")},
    {text("partC_situation_f", 2, "f Separated and reconciled")},
    {money("line10", 2, "10 Basic limit x 2.5%")},
    {money("line10_1", 2, "Basic limit")},
    {money("line11", 2, "11 Line 10 x number of months")},
    {number("line11_1", 2, "Number of months")},
    {money("line12", 2, "12 Line 10 x number of weeks")},
    {number("line12_1", 2, "Number of weeks")},
    {wholeMoney("line67980", 2, "67980 Line 11 plus line 12")},
    {money("line14", 2, "14 The lesser of line 7 and line 67980")},
    {money("line15", 2, "15 Basic limit x 2.5%")},
    {money("line15_1", 2, "Basic limit")},
    {money("line16", 2, "16 Line 15 x number of weeks")},
    {number("line16_1", 2, "Number of weeks")},
    {money("line17", 2, "17 Line 15 x number of months")},
    {number("line17_1", 2, "Number of months")},
    {wholeMoney("line67990", 2, "67990 Line 16 plus line 17")},
    {money("line19", 2, "19 Basic limit minus the deduction already computed")},
    {money("line20", 2, "20 Expenses minus the deduction already computed")},
    {money("line21", 2, "21 Net income x 2/3")},
    {money("line22", 2, "22 Part of line 67980 above line 6")},
    {money("line23", 2, "23 Additional deduction")},
    {money("line24", 2, "24 Deduction already computed")},
    {money("line25_1", 2, "Upper limit for line 25 (0: none)")},
};

// A month count or a week count entered for parts C and D.
struct CountLimit {
  const char* field;
  double maximum;
  const char* message;
};
// Parts C and D list their counts in opposite order: months come first in part C (line11_1) and
// weeks first in part D (line16_1), which is why the maxima run 12, 52, 52, 12.
constexpr CountLimit kCountLimits[] = {
    {"line11_1", 12, "Can't be greater than 12."},
    {"line12_1", 52, "Can't be greater than 52."},
    {"line16_1", 52, "Can't be greater than 52."},
    {"line17_1", 12, "Can't be greater than 12."},
};

constexpr const char* kNetIncomeDeductions[] = {
    "line20700", "line20800", "line21000", "line21200", "line21300", "line21500",
    "line21700", "line21900", "line22000", "line22100", "line22200", "line22215",
    "line22400", "line22900", "line23100", "line23200"};

// Line6_1_cal adds up earnedIncome over all copies of these forms. A form added here also needs
// its "+earnedIncome" source under line6_1 in kCalcs.
constexpr const char* kEarnedIncomeForms[] = {"T1163", "T1164", "T1273", "T1274",
                                              "T2042", "T2121", "T2125", "T5013"};

// T1 lines that line55300_cal takes out of earned income again; they are repeated as sources of
// line55300 in kCalcs.
constexpr const char* kSelfEmployment[] = {"line13500", "line13700", "line13900", "line14100",
                                           "line14300"};

using F = FormT778;

// The chart's sources are declared by the form type.
const Calc<F> kCalcs[] = {
    {"line1", &F::line1_cal, {"line1_1"}},
    {"line67960", &F::line67960_cal, {"line67960_1"}},
    {"line3", &F::line3_cal, {"line3_1"}},
    {"line4", &F::line4_cal, {"line1", "line67960", "line3"}},
    {"line5", &F::line5_cal, {"line67950"}},
    {"line6_1", &F::line6_1_cal,
     {"T1+line10100", "T1+line10400", "T1+line11410", "T4A+educationAmount", "T1163+earnedIncome",
      "T1164+earnedIncome", "T1273+earnedIncome", "T1274+earnedIncome", "T2042+earnedIncome",
      "T2121+earnedIncome", "T2125+earnedIncome", "T5013+earnedIncome", "line6_2", "T1+line31220",
      "T4+box87"}},
    {"line55300", &F::line55300_cal,
     {"T1+line10100", "T1+line10400", "T1+line11410", "T1+line13500", "T1+line13700",
      "T1+line13900", "T1+line14100", "T1+line14300", "line6_1"}},
    {"line6", &F::line6_cal, {"line6_1"}},
    {"line7", &F::line7_cal, {"line4", "line5", "line6"}},
    {"line9", &F::line9_cal,
     {"ID+married", "ID+common_law", "line21_1", "ID+spouse_net_income", "line7", "line8",
      "partC_situation_a", "partC_situation_b", "partC_situation_c", "partC_situation_d",
      "partC_situation_e", "partC_situation_f", "line9_1"}},
    {"line10_1", &F::line10_1_cal,
     {"line4", "partC_situation_a", "partC_situation_b", "partC_situation_c", "partC_situation_d",
      "partC_situation_e", "partC_situation_f"}},
    {"line10", &F::line10_cal, {"line10_1"}},
    {"line11", &F::line11_cal, {"line11_1", "line10"}},
    {"line12", &F::line12_cal, {"line12_1", "line10"}},
    {"line67980", &F::line67980_cal, {"line11", "line12"}},
    {"line14", &F::line14_cal, {"line7", "line67980"}},
    {"line15_1", &F::line15_1_cal,
     {"ID+married", "ID+common_law", "line21_1", "ID+spouse_net_income", "line6", "line7", "line4"}},
    {"line15", &F::line15_cal, {"line15_1"}},
    {"line16", &F::line16_cal, {"line16_1", "line15"}},
    {"line17", &F::line17_cal, {"line17_1", "line15"}},
    {"line67990", &F::line67990_cal, {"line16", "line17"}},
    {"line19", &F::line19_cal, {"line14", "line4", "line9"}},
    {"line20", &F::line20_cal, {"line14", "line5", "line9"}},
    {"line21_1", &F::line21_1_cal,
     {"T1+line15000", "T1+line20700", "T1+line20800", "T1+line21000", "T1+line21200",
      "T1+line21300", "T1+line21500", "T1+line21700", "T1+line21900", "T1+line22000",
      "T1+line22100", "T1+line22200", "T1+line22215", "T1+line22400", "T1+line22900",
      "T1+line23100", "T1+line23200"}},
    {"line21", &F::line21_cal, {"line21_1"}},
    {"line22", &F::line22_cal, {"line6", "line7", "line14", "line67980"}},
    {"line23", &F::line23_cal, {"line67990", "line19", "line14", "line20", "line21", "line22"}},
    {"line24", &F::line24_cal, {"line9", "line14"}},
    {"line25", &F::line25_cal, {"line23", "line24", "line25_1"}},
};

// What each chart total reads of every row.
struct ChartTotal {
  const char* field;
  void (F::*method)();
  std::initializer_list<const char*> columns;
};
// A total lists the columns that can change its result. The infirmity box is missing from line1_1,
// for example: inClass reads it on every call, but the class of the young children doesn't depend
// on it.
const ChartTotal kChartTotals[] = {
    {"line67950", &F::line67950_cal, {"expense_child"}},
    {"line67954", &F::line67954_cal, {"expense_child", "year_child"}},
    {"line1_1", &F::line1_1_cal, {"name_child", "claim_disability_child", "year_child"}},
    {"line67960_1", &F::line67960_1_cal, {"name_child", "claim_disability_child", "year_child"}},
    {"line3_1", &F::line3_1_cal,
     {"name_child", "infirmity_child", "claim_disability_child", "year_child"}},
    {"line9903", &F::line9903_cal,
     {"name_child", "claim_disability_child", "year_child", "expense_child"}},
    {"line9971", &F::line9971_cal,
     {"name_child", "infirmity_child", "claim_disability_child", "year_child", "expense_child"}},
    {"line9972", &F::line9972_cal,
     {"name_child", "claim_disability_child", "year_child", "expense_child"}},
};

std::string cellName(const char* column, int row) { return rowName(column, row); }

// The cells of every child's row, named once: row by row, a column after the other.
enum class ChildCell { Name, Disability, Infirmity, Year, Expense };
constexpr int kCells = 5;
constexpr const char* kChildColumns[kCells] = {"name_child", "claim_disability_child", "infirmity_child",
                                               "year_child", "expense_child"};
// Built on the first call and shared by all copies of the form afterwards. The keys hold names and
// no values, so they fit any return.
const SourceRows& childCells() {
  static const SourceRows cells = [] {
    std::vector<std::string> keys;
    for (int row = 1; row <= kChildren; ++row)
      for (const char* column : kChildColumns) keys.push_back(cellName(column, row));
    return SourceRows(keys);
  }();
  return cells;
}
// Rows count from 1, keys from 0. The year of child 2 is (2 - 1) * 5 + 3 = 8: keys 0 to 4 belong
// to child 1, and key 8 is the fourth cell of child 2.
std::size_t childCell(int row, ChildCell c) { return static_cast<std::size_t>((row - 1) * kCells + static_cast<int>(c)); }

}  // namespace

// ---------------------------------------------------------------- children

void FormT778::first_name_child_cal(int row) {
  SourceRows::Reads read(childCells());
  const std::string name = read.text(childCell(row, ChildCell::Name));
  // Without a space, find() returns npos and substr() keeps the whole name; an empty name stays
  // empty. "Anna Maria" gives "Anna".
  storeText(name.substr(0, name.find(' ')));
}

// The deduction (T1 line 21400) shared among the children in proportion to
// their expenses: all of a child's expenses while the limits cut nothing.
void FormT778::claimed_child_cal(int row) {
  const double expenses = amount("line67950");
  // Keeps the division below from running with a total of zero, as when no expenses are entered
  // yet.
  if (expenses <= 0) return store(0);
  // With expenses of 6,000 and 4,000 and a deduction of 5,000, the children get 6,000 * 5,000 /
  // 10,000 = 3,000 and 2,000, which add up to the deduction again.
  store(amount(cellName("expense_child", row)) * amount("line21400", "T1") / expenses);
}

void FormT778::line67950_cal() { store(rowSum("expense_child", 1, kChildren)); }

// Expenses for the children aged 6 or under, named or not.
void FormT778::line67954_cal() {
  SourceRows::Reads read(childCells());
  double sum = 0;
  for (int row = 1; row <= kChildren; ++row)
    if (currTaxYear - read.number(childCell(row, ChildCell::Year)) <= 6)
      sum += read.number(childCell(row, ChildCell::Expense));
  store(sum);
}

// Each named child counts in one limit class only: at 11,000 when the
// disability amount can be claimed for the child, else by age.
bool FormT778::inClass(SourceRows::Reads& read, int row, ChildClass c) const {
  const bool named = !read.text(childCell(row, ChildCell::Name)).empty();
  const bool disabled = !read.text(childCell(row, ChildCell::Disability)).empty();
  const bool infirm = !read.text(childCell(row, ChildCell::Infirmity)).empty();
  const int year = static_cast<int>(read.number(childCell(row, ChildCell::Year)));
  // Age reached by the end of the tax year; month and day of birth play no part. For 2019, a child
  // born in 2013 is 6 and young, one born in 2012 is 7 and older, one born in 2003 is 16 and still
  // older, and one born in 2002 is 17 and counts only if infirm.
  const int age = currTaxYear - year;
  switch (c) {
    case kYoung:
      return named && !disabled && age <= 6;
    case kDisabled:
      // Disability has no upper age, so an adult child counts here as well.
      return named && disabled && year <= currTaxYear;
    case kOlder:
      return named && !disabled && ((age >= 7 && age <= 16) || (age >= 17 && infirm));
    case kFiledYoung:
      // The same boundary as age <= 6, written as a year: for 2019 it means 2013 or later.
      return named && !disabled && year > currTaxYear - 7;
    case kFiledOlder:
      return (named && infirm && !disabled) ||
             (year >= currTaxYear - 16 && year <= currTaxYear - 7);
  }
  return false;
}

// Can be const and serve three fields because it changes no member itself and leaves the target to
// store(), which writes the field being calculated.
void FormT778::storeCount(ChildClass c) const {
  SourceRows::Reads read(childCells());
  int count = 0;
  for (int row = 1; row <= kChildren; ++row)
    if (inClass(read, row, c)) ++count;
  store(count);
}

double FormT778::expensesOf(ChildClass c) const {
  SourceRows::Reads read(childCells());
  double sum = 0;
  for (int row = 1; row <= kChildren; ++row)
    if (inClass(read, row, c)) sum += read.number(childCell(row, ChildCell::Expense));
  return sum;
}

// ---------------------------------------------------------------- earned income

// Employment income, disability benefits, the education amounts above 500,
// self-employment earnings from the statements, less what is deducted; the
// employment income of T4 box 87 while it is not claimed on line 31220.
void FormT778::line6_1_cal() {
  double earned = amount("line10100", "T1") + amount("line10400", "T1") + amount("line11410", "T1");
  // The floor applies to this part alone, so education amounts below the exemption don't reduce
  // other earnings: 1,500 adds 1,000, and 300 adds 0.
  earned += atLeastZero(total("T4A", "educationAmount") - kEducationExemption);
  for (const char* form : kEarnedIncomeForms) earned += total(form, "earnedIncome");
  // Taken off before the box 87 income is added and before the final floor, so a large entry can
  // use up that income too but can't take the result below zero.
  earned -= amount("line6_2");
  if (amount("line31220", "T1") == 0) earned += total("T4", "box87");
  store(atLeastZero(earned));
}

// Earned income other than employment and self-employment.
void FormT778::line55300_cal() {
  double work = amount("line10100", "T1") + amount("line10400", "T1") + amount("line11410", "T1");
  for (const char* line : kSelfEmployment) work += atLeastZero(amount(line, "T1"));
  store(amount("line6_1") - atLeastZero(work));
}

// ---------------------------------------------------------------- who claims

// With a spouse, the higher net income claims only through part C. Equal
// net incomes would let both spouses claim part B; when both returns are
// prepared, the spouse's return takes the higher-income side so that one
// claim is made.
bool FormT778::higherIncome() const {
  // Without a spouse both this method and lowerIncome() are false. A single person can therefore
  // use part B and, if earned income is the limit, part D.
  if (!ticked("married", "ID") && !ticked("common_law", "ID")) return false;
  const double own = amount("line21_1");
  const double spouse = amount("spouse_net_income", "ID");
  // Both helpers compare the income before the child care deduction, so the claim itself can't
  // change which spouse may make it.
  if (own != spouse) return own > spouse;
  const Taxpayer* t = taxpayer();
  // When the spouse's return isn't prepared here, equal incomes make both helpers false, and this
  // return keeps its part B claim.
  return isCouple() && t && t->index == 1;
}

// The mirror of higherIncome(), with index 0 taking the lower side of a tie. It isn't simply the
// negation: both are false for a single person, and line15_1_cal must not shut out that case.
bool FormT778::lowerIncome() const {
  if (!ticked("married", "ID") && !ticked("common_law", "ID")) return false;
  const double own = amount("line21_1");
  const double spouse = amount("spouse_net_income", "ID");
  if (own != spouse) return spouse > own;
  const Taxpayer* t = taxpayer();
  return isCouple() && t && t->index == 0;
}

bool FormT778::situationTicked() const {
  for (const char* box : kSituations)
    if (ticked(box)) return true;
  return false;
}

void FormT778::line9_cal() {
  if (higherIncome() || situationTicked()) return store(0);
  double deduction = atLeastZero(amount("line7") - amount("line8"));
  // An upper limit of 0 stands for no limit, so it must be skipped: in the minimum it would wipe
  // out the deduction.
  if (amount("line9_1") != 0) deduction = std::min(deduction, amount("line9_1"));
  store(deduction);
}

// ---------------------------------------------------------------- part D

void FormT778::line15_1_cal() {
  if (lowerIncome() || amount("line6") != amount("line7")) return storeWhole(0);
  store(amount("line4"));
}

void FormT778::line21_1_cal() {
  double net = amount("line15000", "T1");
  for (const char* line : kNetIncomeDeductions) net -= amount(line, "T1");
  store(atLeastZero(net));
}

void FormT778::line22_cal() {
  if (amount("line6") == amount("line7") && amount("line14") != 0)
    return store(atLeastZero(amount("line67980") - amount("line6")));
  storeWhole(0);
}

void FormT778::line23_cal() {
  double extra = std::min({amount("line67990"), amount("line19"), amount("line20"), amount("line21")});
  if (amount("line14") != 0) extra = std::min(extra, amount("line22"));
  store(extra);
}

void FormT778::line25_cal() {
  double deduction = amount("line23") + amount("line24");
  if (amount("line25_1") != 0) deduction = std::min(deduction, amount("line25_1"));
  store(deduction);
}

// ---------------------------------------------------------------- the copy

int FormT778::printNum() {
  const FormBase* type = parent;
  if (type && type->internalField) return -1;
  for (const char* line : {"line9", "line14", "line25"}) {
    const FieldData* f = field(line);
    if (f && numValueOf(f) != 0) return 0;
  }
  return -1;
}

bool FormT778::form_validate(FieldData& f) {
  // The checks work on the number being entered. The maximum itself is accepted, so 12 months and
  // 52 weeks pass.
  const double entry = leadingNumber(checkedEntry());
  for (const CountLimit& limit : kCountLimits)
    if (nameOf(f) == limit.field && entry > limit.maximum) {
      setMsgBox(limit.message);
      return false;
    }
  // A child not yet born at the end of the year has no child care expenses.
  if (nameOf(f).rfind("year_child", 0) == 0 && entry > currTaxYear) {
    setMsgBox(format("The year of birth of a child can't be after %i.", currTaxYear));
    return false;
  }
  return true;
}

// The base class declares its own fields first; the chart's cells follow later in
// add_internal_fields.
void FormT778::add_fields() {
  FormData::add_fields();
  declare(kReadFields);
  declareRuns(*this, kChildCareRows);
}

void FormT778::add_internal_fields() { declareRuns(*this, kFields); }

// Built once for the class and keyed by method name, the field's name plus "_cal". The four row
// methods are added by hand because they take the row number and so don't fit the tables of plain
// methods.
const MethodTable& FormT778::methods() const {
  static const MethodTable table = [] {
    MethodTable t = methodsOf<FormT778>(kCalcs);
    for (const ChartTotal& c : kChartTotals) t.add(std::string(c.field) + "_cal", c.method);
    t.add("first_name_child_cal", &FormT778::first_name_child_cal);
    t.add("claimed_child_cal", &FormT778::claimed_child_cal);
    t.add("care_name_child_cal", &FormT778::care_name_child_cal);
    t.add("care_year_child_cal", &FormT778::care_year_child_cal);
    return t;
  }();
  return table;
}

// The form type declares which fields feed which, from the same tables that methods() uses, so a
// field's method and its sources stay side by side.
class FormT778s : public FormTypeOf<FormT778> {
 public:
  FormT778s() : FormTypeOf("T778", "", true) {}
  void add_internal_srcs() override {
    declareSources<FormT778>(*this, kCalcs);
    for (const ChartTotal& c : kChartTotals)
      for (const char* column : c.columns) addRowSources(*this, c.field, column, 1, kChildren);
    for (int row = 1; row <= kChildren; ++row) {
      add_field_src(cellName("first_name_child", row), cellName("name_child", row));
      const std::string claimed = cellName("claimed_child", row);
      add_field_src(claimed, cellName("expense_child", row));
      add_field_src(claimed, "line67950");
      add_field_src(claimed, "line21400", "T1");
      add_field_src(cellName("care_name_child", row), cellName("name_child", row));
      add_field_src(cellName("care_year_child", row), cellName("year_child", row));
    }
  }
};

LEDGER_FORM_FACTORY(FormT778s)

}  // namespace ledger
