#pragma once
// The motor vehicle charts of the statements: chart A (the vehicle's
// expenses and their business-use share), chart B (interest, at most a daily
// limit times the days) and chart C (lease costs, limited by the lease-limit
// table of the period the lease was entered into, with the sales taxes of
// `gst`). Chart B's result is chart A's line 4, chart C's its line 8; chart
// A's line 15 is what the statement claims.
//
// A form chooses the charts' page, whether it has chart A (the employment
// expenses statement has its own), the daily interest limit of 10 dollars as
// a default, and a second column of chart C entries for a second leased
// vehicle (whose line 8 adds to chart A's line 8).

#include "forms/common/BlockCalls.h"
#include "forms/provincial/common/CalcList.h"

namespace ledger {
class FieldData;
class FormData;
}  // namespace ledger

namespace ledger::vehicle {

struct ChartsLayout {
  int page;
  bool chartA;
  bool dailyInterestDefault;  // chartB_lineB_1 starts at 10
  bool secondLeaseColumn;     // chartC_line1v1 ... chartC_line8v1
};

// The charts' fields in the form's order: chart A lines 1 to 15, its two
// descriptions and its copies of lines 1 and 2, chart B, chart C (with the
// second column after each line that has one), then `lease_year` and `gst`.
void addChartFields(prov::FieldList& out, const ChartsLayout& layout);

// Whether a chart field prints with the copy (`FormData::printsField`): a
// chart prints only where the filer uses it, chart A once a vehicle's
// kilometres or expenses are entered, chart B once interest or its days are,
// chart C (with the lease's period and the sales tax rate) once a lease's
// charges are; the charts' thresholds and limits alone are no vehicle's.
// Any other field prints.
bool chartFieldPrints(const FormData& copy, const FieldData& f);

// The calculations, each on the field being calculated.
void chartA_line1_1();
void chartA_line2_1();
void chartA_line4();
void chartA_line8();
void chartA_line8TwoVehicles();
void chartA_line11();
void chartA_line12();
void chartA_line15();
void chartB_lineB();
void chartB_line3();
void priceThreshold();
void monthlyLeaseLimit();
void costLimit();
void chartC_line5_1();
void chartC_line5();
void chartC_line6_3();
void chartC_line6_4();
void chartC_line6();
void chartC_line7();
void chartC_line8();

// Each calculated chart field with the fields of its copy it reads.
template <class Copy>
void addChartCalcs(prov::CalcList& calcs, const ChartsLayout& layout) {
  const auto add = [&calcs]<void (*Fn)()>(const char* field, std::vector<std::string> sources) {
    calcs.add(field, &Copy::template blockCall<Fn>, std::move(sources));
  };
  if (layout.chartA) {
    add.template operator()<&chartA_line1_1>("chartA_line1_1", {"chartA_line1"});
    add.template operator()<&chartA_line2_1>("chartA_line2_1", {"chartA_line2"});
    add.template operator()<&chartA_line4>("chartA_line4", {"chartB_line3"});
    if (layout.secondLeaseColumn)
      add.template operator()<&chartA_line8TwoVehicles>("chartA_line8", {"chartC_line8", "chartC_line8v1"});
    else
      add.template operator()<&chartA_line8>("chartA_line8", {"chartC_line8"});
    add.template operator()<&chartA_line11>(
        "chartA_line11", {"chartA_line3", "chartA_line4", "chartA_line5", "chartA_line6", "chartA_line7",
                          "chartA_line8", "chartA_line9", "chartA_line10"});
    add.template operator()<&chartA_line12>("chartA_line12", {"chartA_line11", "chartA_line1_1", "chartA_line2_1"});
    add.template operator()<&chartA_line15>("chartA_line15", {"chartA_line12", "chartA_line13", "chartA_line14"});
  }
  add.template operator()<&chartB_lineB>("chartB_lineB", {"chartB_lineB_1", "chartB_lineB_2"});
  add.template operator()<&chartB_line3>("chartB_line3", {"chartB_lineA", "chartB_lineB"});
  add.template operator()<&priceThreshold>("chartC_line4_1", {"lease_year"});
  add.template operator()<&priceThreshold>("chartC_line4_2", {"lease_year"});
  add.template operator()<&monthlyLeaseLimit>("chartC_line6_1", {"lease_year"});
  add.template operator()<&monthlyLeaseLimit>("chartC_line6_2", {"lease_year"});
  add.template operator()<&costLimit>("chartC_line7_1", {"lease_year"});
  add.template operator()<&costLimit>("chartC_line7_2", {"lease_year"});
  add.template operator()<&chartC_line5_1>("chartC_line5_1", {"chartC_line4_1", "chartC_line4", "gst"});
  add.template operator()<&chartC_line5>("chartC_line5", {"chartC_line5_1"});
  add.template operator()<&chartC_line6_3>("chartC_line6_3", {"chartC_line3", "chartC_line6_1", "gst"});
  add.template operator()<&chartC_line6_4>("chartC_line6_4", {"chartC_line2"});
  add.template operator()<&chartC_line6>("chartC_line6", {"chartC_line6_3", "chartC_line6_4"});
  add.template operator()<&chartC_line7>("chartC_line7", {"chartC_line7_1", "chartC_line5", "chartC_line1", "gst"});
  add.template operator()<&chartC_line8>("chartC_line8", {"chartC_line6", "chartC_line7"});
}

// The business-use-of-home lines of the statements: seven expenses, less
// the personal part (line 9), plus the home's capital cost allowance and last
// year's carry-over (lines 11 and 12), claimed up to the income limit of line
// 14 and never below 0 (line 16); what the limit leaves is carried to next
// year (line 15). Each form works out line 14 from its own line before line
// 9945 and names the text field of the other expenses (`otherExpenses`,
// declared after the seventh expense or before it).
struct HomeLayout {
  int page;
  const char* otherExpenses;
  bool otherBeforeSeventh;
  const char* heading;    // "Part 7 - Calculation of business-use-of-home expenses"
  const char* limitLine;  // the form's line before line 9945: "line Q"
};
void addHomeFields(prov::FieldList& out, const HomeLayout& layout);

void homeSubtotal1();
void homeSubtotal2();
void homeSubtotal3();
void homeCarriedForward();
void homeClaim();

// Lines 1 to 3, 15 and 16 with their sources; line 14 is the form's.
template <class Copy>
void addHomeCalcs(prov::CalcList& calcs) {
  const auto add = [&calcs]<void (*Fn)()>(const char* field, std::vector<std::string> sources) {
    calcs.add(field, &Copy::template blockCall<Fn>, std::move(sources));
  };
  add.template operator()<&homeSubtotal1>(
      "home_expense_subtotal1", {"home_expense1", "home_expense2", "home_expense3", "home_expense4", "home_expense5",
                                 "home_expense6", "home_expense7"});
  add.template operator()<&homeSubtotal2>("home_expense_subtotal2", {"home_expense_subtotal1", "home_expense9"});
  add.template operator()<&homeSubtotal3>("home_expense_subtotal3",
                                          {"home_expense_subtotal2", "home_expense11", "home_expense12"});
  add.template operator()<&homeCarriedForward>("home_expense15", {"home_expense_subtotal3", "home_expense14"});
  add.template operator()<&homeClaim>("home_expense16", {"home_expense_subtotal3", "home_expense14"});
}

// The six lease-limit fields, which an empty period fills with the current
// period's limits: a new copy calculates them once.
inline constexpr const char* kLeaseLimitFields[] = {"chartC_line4_1", "chartC_line4_2", "chartC_line6_1",
                                                     "chartC_line6_2", "chartC_line7_1", "chartC_line7_2"};

}  // namespace ledger::vehicle
