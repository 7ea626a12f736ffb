/*
 * Works out motor vehicle and business-use-of-home expenses, and declares the rows those
 * calculations read and fill. Each calculation reads its inputs by field name and stores one
 * result for the field being calculated, so the names declared below have to match the names read
 * above. Chart B limits interest and chart C limits leasing costs; both results flow into chart A,
 * which totals the expenses and takes the business share. The home expenses form a separate chain
 * of subtotals ending in a claim and a carry-forward. A print rule hides a chart that has no
 * amounts.
 */
#include "forms/common/VehicleCharts.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormData.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LeaseLimits.h"
#include "forms/common/RowRuns.h"
#include "forms/federal/LineReads.h"

namespace ledger::vehicle {

using lines::amount;

namespace {

void store(double v) { FormData::store(v); }

// The values are the column numbers handed to find_rate, so they have to follow the layout of the
// lease rate table.
enum LeaseColumn { kPriceThreshold = 1, kMonthlyLimit = 2, kCostLimit = 3 };
constexpr double kLeasePriceShare = 0.85;
constexpr double kDaysPerLimit = 30;

// All three limits are looked up with the same lease_year text, so changing the period moves the
// threshold, the monthly limit and the cost limit together.
double leaseLimit(LeaseColumn column) {
  return motor_lease_rates().find_rate(fieldValue("lease_year").text(), column);
}

// The rate is read as a fraction: with gst at 0.13, 800 becomes 904.
double withSalesTax(double v) { return v * (1 + amount("gst")); }

}  // namespace

void chartA_line1_1() { store(amount("chartA_line1")); }
void chartA_line2_1() { store(amount("chartA_line2")); }
void chartA_line4() { store(amount("chartB_line3")); }
void chartA_line8() { store(amount("chartC_line8")); }
void chartA_line8TwoVehicles() { store(amount("chartC_line8") + amount("chartC_line8v1")); }
void chartA_line11() { store(rowSum("chartA_line", 3, 10)); }

// The business-use share of the expenses: never more than all of them.
void chartA_line12() {
  // No total distance means no share to work out, and the division below would be by zero.
  if (amount("chartA_line2_1") == 0) return FormData::storeWhole(0);
  // With 12,000 of 20,000 km the share is 0.6, so expenses of 9,000 give 5,400.
  const double share = std::min(amount("chartA_line1_1") / amount("chartA_line2_1"), 1.0);
  store(share * amount("chartA_line11"));
}

// Parking and supplementary insurance are added after the share is taken, so they count in full.
void chartA_line15() { store(amount("chartA_line12") + amount("chartA_line13") + amount("chartA_line14")); }

void chartB_lineB() { store(amount("chartB_lineB_1") * amount("chartB_lineB_2")); }
void chartB_line3() { store(std::min(amount("chartB_lineA"), amount("chartB_lineB"))); }

void priceThreshold() { store(leaseLimit(kPriceThreshold)); }
void monthlyLeaseLimit() { store(leaseLimit(kMonthlyLimit)); }
void costLimit() { store(leaseLimit(kCostLimit)); }

void chartC_line5_1() {
  const double threshold = withSalesTax(amount("chartC_line4_1"));
  store(threshold > amount("chartC_line4") ? threshold : amount("chartC_line4"));
}
void chartC_line5() { store(amount("chartC_line5_1") * kLeasePriceShare); }
// The monthly limit is spread over 30 days whatever the month: 800 with 13% tax is 904, and 300
// days give 9,040.
void chartC_line6_3() { store(withSalesTax(amount("chartC_line6_1")) / kDaysPerLimit * amount("chartC_line3")); }
void chartC_line6_4() { store(amount("chartC_line2")); }
// Payments deducted in earlier years use up the limit: 9,040 less 2,000 leaves 7,040. Once they
// exceed it, nothing is left rather than a negative amount.
void chartC_line6() { store(atLeastZero(amount("chartC_line6_3") - amount("chartC_line6_4"))); }
void chartC_line7() {
  if (amount("chartC_line5") == 0) return FormData::storeWhole(0);
  store(withSalesTax(amount("chartC_line7_1")) / amount("chartC_line5") * amount("chartC_line1"));
}
// A zero on either line makes the eligible cost zero. Of 7,040 and 5,982.35, the second is kept
// and goes on to chart A.
void chartC_line8() { store(std::min(amount("chartC_line6"), amount("chartC_line7"))); }

void homeSubtotal1() { store(rowSum("home_expense", 1, 7)); }
// Not held at zero: a personal part above the expenses makes this negative, and the negative
// amount first offsets the capital cost allowance and last year's carry-forward in the next
// subtotal.
void homeSubtotal2() { store(amount("home_expense_subtotal1") - amount("home_expense9")); }
void homeSubtotal3() {
  store(amount("home_expense_subtotal2") + amount("home_expense11") + amount("home_expense12"));
}
void homeCarriedForward() { store(atLeastZero(amount("home_expense_subtotal3") - amount("home_expense14"))); }
// A personal part larger than the expenses claims nothing, never less.
void homeClaim() { store(atLeastZero(std::min(amount("home_expense_subtotal3"), amount("home_expense14")))); }

// Declares the home rows in printed order. The names home_expense1 to home_expense7 are built from
// the loop counter and are the run that homeSubtotal1 sums, so a row added or renumbered here has
// to be changed there too.
void addHomeFields(prov::FieldList& out, const HomeLayout& layout) {
  using namespace rows;
  const int p = layout.page;
  const char* kHome[] = {"Heat", "Electricity", "Insurance", "Maintenance", "Mortgage interest", "Property taxes",
                         "Other expenses"};
  // The description row is added exactly once, either just before the seventh expense or straight
  // after it, as the layout asks.
  const auto other = [&] { out.add(text(layout.otherExpenses, p, "Description of the other home expenses")); };
  for (int i = 1; i <= 7; ++i) {
    if (i == 7 && layout.otherBeforeSeventh) other();
    const std::string name = "home_expense" + std::to_string(i);
    auto row = out.add(money(name.c_str(), p, kHome[i - 1]));
    row.inner();
    if (i == 1) row.under(layout.heading);
  }
  if (!layout.otherBeforeSeventh) other();
  out.add(money("home_expense_subtotal1", p, "Subtotal of the home expenses"));
  out.add(money("home_expense9", p, "Minus: personal use part")).inner();
  out.add(money("home_expense_subtotal2", p, "Subtotal after the personal use part"));
  out.add(money("home_expense11", p, "Plus: capital cost allowance (business part only)")).inner();
  out.add(money("home_expense12", p, "Plus: amount carried forward from last year")).inner();
  out.add(money("home_expense_subtotal3", p, "Subtotal of the business-use-of-home expenses"));
  const std::string limit = layout.limitLine;
  out.money("home_expense14", p, "Net income (loss) after adjustments (" + limit + "; if negative, enter 0)");
  out.add(money("home_expense15", p, "Business-use-of-home expenses available to carry forward"));
  out.money("home_expense16", p, "Allowable claim: the lesser of the subtotal and " + limit + " (line 9945)");
}

namespace {

// A field the copy does not have counts as no amount, so one list can serve layouts with different
// rows. Negative amounts count as amounts.
bool anyAmount(const FormData& copy, std::initializer_list<const char*> fields) {
  for (const char* name : fields)
    if (const FieldData* f = copy.field(name); f && numValueOf(f) != 0) return true;
  return false;
}

}  // namespace

// Decides for a chart as a whole: one nonzero amount among those tested prints every row of the
// chart, its empty ones included.
bool chartFieldPrints(const FormData& copy, const FieldData& f) {
  const std::string& name = nameOf(f);
  if (name.starts_with("chartA_"))
    return anyAmount(copy, {"chartA_line1", "chartA_line2", "chartA_line3", "chartA_line5", "chartA_line6",
                            "chartA_line7", "chartA_line9", "chartA_line10", "chartA_line13", "chartA_line14",
                            "chartA_line4", "chartA_line8"});
  // The daily limit chartB_lineB_1 is not tested, since its default of 10 would print a chart
  // nobody filled in.
  if (name.starts_with("chartB_")) return anyAmount(copy, {"chartB_lineA", "chartB_lineB_2"});
  // The period and the tax rate carry no chart prefix but print with chart C. Neither they nor the
  // limits looked up from the period are tested, so choosing a period alone does not print the
  // chart.
  if (name.starts_with("chartC_") || name == "lease_year" || name == "gst")
    return anyAmount(copy, {"chartC_line1", "chartC_line1v1", "chartC_line2", "chartC_line3", "chartC_line4"});
  return true;
}

// Declares chart A only when the layout asks for it; charts B and C are declared for every layout.
void addChartFields(prov::FieldList& out, const ChartsLayout& layout) {
  using namespace rows;
  const int p = layout.page;
  if (layout.chartA) {
    out.add(number("chartA_line1", p, "1 Kilometres driven to earn business income"))
        .under("Chart A - Motor vehicle expenses");
    out.add(number("chartA_line2", p, "2 Total kilometres driven in the year"));
    out.add(money("chartA_line3", p, "3 Fuel and oil"));
    out.add(money("chartA_line4", p, "4 Interest (chart B)"));
    out.add(money("chartA_line5", p, "5 Insurance"));
    out.add(money("chartA_line6", p, "6 Licence and registration"));
    out.add(money("chartA_line7", p, "7 Maintenance and repairs"));
    out.add(money("chartA_line8", p, "8 Leasing (chart C)"));
    out.add(money("chartA_line9", p, "9 Other expenses"));
    out.add(money("chartA_line10", p, "10 Other expenses"));
    out.add(money("chartA_line11", p, "11 Total motor vehicle expenses: lines 3 to 10"));
    out.add(money("chartA_line12", p, "12 Business part: line 1 / line 2 x line 11"));
    out.add(money("chartA_line13", p, "13 Business parking fees"));
    out.add(money("chartA_line14", p, "14 Supplementary business insurance"));
    out.add(money("chartA_line15", p, "15 Allowable motor vehicle expenses: lines 12 to 14"));
    out.add(text("chartA_other_expense1", p, "Description of the other expenses of line 9"));
    out.add(text("chartA_other_expense2", p, "Description of the other expenses of line 10"));
    out.add(money("chartA_line1_1", p, "Kilometres of line 1"));
    out.add(money("chartA_line2_1", p, "Kilometres of line 2"));
  }
  out.add(money("chartB_lineA", p, "A Interest paid for the year")).under("Chart B - Interest expense");
  out.add(money("chartB_lineB", p, "B Daily limit x days"));
  out.add(money("chartB_lineB_1", p, "Daily interest limit", layout.dailyInterestDefault ? "10" : nullptr));
  out.add(number("chartB_lineB_2", p, "Days for which interest was paid"));
  out.add(money("chartB_line3", p, "Interest: the lesser of A and B"));
  const bool two = layout.secondLeaseColumn;
  // Adds a second-vehicle row only when the layout has that column, which lets each such row stand
  // beside its first-vehicle counterpart.
  const auto second = [&](const FieldSpec& row) {
    if (two) out.add(row);
  };
  out.add(money("chartC_line1", p, "1 Total lease charges incurred in the year")).under("Chart C - Leasing costs");
  second(money("chartC_line1v1", p, "1 Total lease charges incurred in the year (second vehicle)"));
  out.add(money("chartC_line2", p, "2 Total lease payments deducted in earlier years"));
  second(money("chartC_line2v1", p, "2 Total lease payments deducted in earlier years (second vehicle)"));
  out.add(number("chartC_line3", p, "3 Days the vehicle was leased"));
  second(number("chartC_line3v1", p, "3 Days the vehicle was leased (second vehicle)"));
  out.add(money("chartC_line4", p, "4 Manufacturer's list price"));
  second(money("chartC_line4v1", p, "4 Manufacturer's list price (second vehicle)"));
  out.add(money("chartC_line4_1", p, "Price threshold"));
  // Added directly and not through second, so this row, chartC_line6_2 and chartC_line7_2 exist
  // even in a one-vehicle layout.
  out.add(money("chartC_line4_2", p, "Price threshold"));
  out.add(money("chartC_line5", p, "5 The greater of the two amounts above x 85%"));
  second(money("chartC_line5v1", p, "5 The greater of the two amounts x 85% (second vehicle)"));
  out.add(money("chartC_line5_1", p, "The greater of the threshold with the sales taxes and line 4"));
  second(money("chartC_line5_1v1", p, "The greater of the threshold and line 4 (second vehicle)"));
  out.add(money("chartC_line6", p, "6 Lease limit for the days less line 2"));
  second(money("chartC_line6v1", p, "6 Lease limit for the days less line 2 (second vehicle)"));
  out.add(money("chartC_line6_1", p, "Monthly lease limit"));
  out.add(money("chartC_line6_2", p, "Monthly lease limit"));
  out.add(money("chartC_line6_3", p, "Monthly limit with the sales taxes / 30 x days"));
  second(money("chartC_line6_3v1", p, "Monthly limit with the sales taxes / 30 x days (second vehicle)"));
  out.add(money("chartC_line6_4", p, "Amount from line 2"));
  second(money("chartC_line6_4v1", p, "Amount from line 2 (second vehicle)"));
  out.add(money("chartC_line7", p, "7 Capital cost limit with the sales taxes / line 5 x line 1"));
  second(money("chartC_line7v1", p, "7 Capital cost limit / line 5 x line 1 (second vehicle)"));
  out.add(money("chartC_line7_1", p, "Capital cost limit"));
  out.add(money("chartC_line7_2", p, "Capital cost limit"));
  out.add(money("chartC_line8", p, "8 Eligible leasing cost: the lesser of lines 6 and 7"));
  second(money("chartC_line8v1", p, "8 Eligible leasing cost (second vehicle)"));
  out.add(text("lease_year", p, "Period in which the lease was entered into"));
  out.add(percent("gst", p, "2", "Sales tax rate"));
}

}  // namespace ledger::vehicle
