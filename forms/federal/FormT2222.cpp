// Form T2222: the northern residents deductions of T1 line 25500. The
// residency deduction: days in zone A at $11 and in zone B at $5.50 for each
// of two daily amounts, less the benefits of T4 box 31 and T4A box 124,
// limited to 20 % of net income. The travel deduction: up to 20 trips, each
// the least of its three amounts, zone A trips in full, zone B at 50 %.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/field/FieldTypes.h"
#include "engine/model/Dates.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/RowRuns.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

class FormT2222 : public FormData {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  int printNum() override { return numValueOf(field("line20")) != 0 ? 0 : -1; }
  const MethodTable& methods() const override;

  void col6_trip_cal(int row) { tripOfZone(row, "A"); }
  void col7_trip_cal(int row) { tripOfZone(row, "B"); }
  void zoneA_trip_total_cal() { store(rowSum("col6_trip", 1, kTrips)); }
  void zoneB_trip_total_cal() { store(rowSum("col7_trip", 1, kTrips)); }
  void line1_cal() { store(heldDays("line1_1", "A") * kZoneADaily); }
  void line2_cal() { store(heldDays("line2_1", "A") * kZoneADaily); }
  void line67490_cal() { store(amount("line1") + amount("line2")); }
  void line67507_cal();
  void line5_1_cal() { store(atLeastZero(amount("line67490") - amount("line67507"))); }
  void line5_cal() { store(amount("line5_1")); }
  void line6_cal() { store(amount("line5")); }
  void line7_cal() { store(heldDays("line7_1", "B") * kZoneBDaily); }
  void line8_cal() { store(heldDays("line8_1", "B") * kZoneBDaily); }
  void line67520_cal() { store(amount("line7") + amount("line8")); }
  void line67529_cal();
  void line11_1_cal() { store(atLeastZero(amount("line67520") - amount("line67529"))); }
  void line11_cal() { store(amount("line11_1")); }
  void line12_cal() { store(amount("line6") + amount("line11")); }
  void line13_1_cal() { store(amount("line23600", "T1")); }
  void line13_cal() { store(amount("line13_1") * kNetIncomeShare); }
  void line14_cal() { store(std::min(amount("line12"), amount("line13"))); }
  void line67540_cal() { store(amount("zoneA_trip_total")); }
  void line67560_cal() { store(amount("zoneB_trip_total")); }
  void line16_cal() { store(amount("line67560") * kZoneBTravelShare); }
  void line17_cal() { store(amount("line67540") + amount("line16")); }
  void line18_cal() { store(amount("line14")); }
  void line19_cal() { store(amount("line17")); }
  void line20_cal() { store(amount("line18") + amount("line19")); }

  static constexpr int kTrips = 20;
  // 2019 daily amounts, the net income limit and the zone B travel share.
  static constexpr double kZoneADaily = 11;
  static constexpr double kZoneBDaily = 5.5;
  static constexpr double kNetIncomeShare = 0.2;
  static constexpr double kZoneBTravelShare = 0.5;

 private:
  void tripOfZone(int row, const char* zone);
  // The days typed on a line of a zone, held to the days of the year the
  // residence periods in that zone cover.
  double heldDays(const char* line, const char* zone) const { return std::min(amount(line), zoneDays(zone)); }
  double zoneDays(const char* zone) const;
  // The residence and travel benefits of the slips, unless "30k" is ticked.
  double benefits() const {
    return ticked("30k") ? 0 : total("T4", "box31") + total("T4A", "box124");
  }
};

namespace {

using rows::money;
using rows::wholeMoney;
using rows::number;
using rows::text;
using rows::date;
using rows::chart;

constexpr int kTrips = FormT2222::kTrips;

const FieldSpec kReadFields[] = {money("line20", 2, "20 Northern residents deductions")};

const FieldSpec kPage1[] = {
    chart(number("zoneA_number_of_days", 0)),
    chart(number("zoneB_number_of_days", 0)),
    text("zone_1", 1, "Zone of the first period"),
    text("zone_2", 1, "Zone of the second period"),
    rows::taxYear("tax_year", 1),
    date("from_year1", kYear, 1, "First place: from, year"),
    date("from_year2", kYear, 1, "Second place: from, year"),
    date("from_month1", kMonth, 1, "First place: from, month"),
    date("from_month2", kMonth, 1, "Second place: from, month"),
    date("from_day1", kDay, 1, "First place: from, day"),
    date("from_day2", kDay, 1, "Second place: from, day"),
    date("to_year1", kYear, 1, "First place: to, year"),
    date("to_year2", kYear, 1, "Second place: to, year"),
    date("to_month1", kMonth, 1, "First place: to, month"),
    date("to_month2", kMonth, 1, "Second place: to, month"),
    date("to_day1", kDay, 1, "First place: to, day"),
    date("to_day2", kDay, 1, "Second place: to, day"),
    text("place1", 1, "First place: name of the place"),
    text("province1", 1, "First place: province or territory"),
    text("place2", 1, "Second place: name of the place"),
    text("province2", 1, "Second place: province or territory"),
    number("line1_1", 1, "Days in zone A (basic amount)"),
    money("line1", 1, "1 Days x $11"),
    number("line2_1", 1, "Days in zone A (additional amount)"),
    money("line2", 1, "2 Days x $11"),
    wholeMoney("line67490", 1, "67490 Zone A: line 1 plus line 2"),
    wholeMoney("line67507", 1, "67507 Zone A: benefits"),
    money("line5_1", 1, "Line 67490 minus line 67507"),
    money("line5", 1, "5 Line 67490 minus line 67507 (if negative, enter 0)"),
    money("line6", 1, "6 Amount from line 5"),
    number("line7_1", 1, "Days in zone B (basic amount)"),
    money("line7", 1, "7 Days x $5.50"),
    number("line8_1", 1, "Days in zone B (additional amount)"),
    money("line8", 1, "8 Days x $5.50"),
    wholeMoney("line67520", 1, "67520 Zone B: line 7 plus line 8"),
    wholeMoney("line67529", 1, "67529 Zone B: benefits"),
    money("line11_1", 1, "Line 67520 minus line 67529"),
    money("line11", 1, "11 Line 67520 minus line 67529 (if negative, enter 0)"),
    money("line12", 1, "12 Line 6 plus line 11"),
    money("line13_1", 1, "Net income (line 23600)"),
    money("line13", 1, "13 Net income x 20%"),
    money("line14", 1, "14 Residency deduction: the lesser of line 12 and line 13"),
    text("30k", 1, "The benefits are not deducted"),
    text("name1", 2, "Name"), text("address1", 2, "Address"),
    text("name2", 2, "Name"), text("address2", 2, "Address"),
    text("name3", 2, "Name"), text("address3", 2, "Address"),
};

// The columns of one trip row.
const FieldSpec kTripRow[] = {
    text("col1_trip", 2, "Name of the traveller"),
    text("zone", 2, "Zone (A or B)"),
    text("col2_trip", 2, "Dates and purpose"),
    chart(money("col3_trip", 2, "Travel expenses")),
    chart(money("col4_trip", 2, "Travel benefits")),
    chart(money("col5_trip", 2, "Lowest return airfare")),
    chart(money("col6_trip", 2, "Zone A amount")),
    chart(money("col7_trip", 2, "Zone B amount")),
};

const FieldSpec kTravel[] = {
    money("zoneA_trip_total", 2, "Zone A trips"),
    money("zoneB_trip_total", 2, "Zone B trips"),
    wholeMoney("line67540", 2, "67540 Zone A travel"),
    wholeMoney("line67560", 2, "67560 Zone B travel"),
    money("line16", 2, "16 Line 67560 x 50%"),
    money("line17", 2, "17 Travel deduction: line 67540 plus line 16"),
    money("line18", 2, "18 Residency deduction (line 14)"),
    money("line19", 2, "19 Travel deduction (line 17)"),
};

using F = FormT2222;

// What a residence line's days are held to: the two periods' zones and dates.
#define LEDGER_T2222_PERIODS                                                                                   \
  "zone_1", "zone_2", "from_year1", "from_month1", "from_day1", "to_year1", "to_month1", "to_day1", "from_year2", \
      "from_month2", "from_day2", "to_year2", "to_month2", "to_day2"

// The trip cells and their totals are declared by the form type.
const Calc<F> kCalcs[] = {
    {"zoneA_trip_total", &F::zoneA_trip_total_cal, {}},
    {"zoneB_trip_total", &F::zoneB_trip_total_cal, {}},
    {"line1", &F::line1_cal, {"line1_1", LEDGER_T2222_PERIODS}},
    {"line2", &F::line2_cal, {"line2_1", LEDGER_T2222_PERIODS}},
    {"line67490", &F::line67490_cal, {"line1", "line2"}},
    {"line67507", &F::line67507_cal, {"T4+box31", "T4A+box124", "30k", "line67490"}},
    {"line5_1", &F::line5_1_cal, {"line67490", "line67507"}},
    {"line5", &F::line5_cal, {"line5_1"}},
    {"line6", &F::line6_cal, {"line5"}},
    {"line7", &F::line7_cal, {"line7_1", LEDGER_T2222_PERIODS}},
    {"line8", &F::line8_cal, {"line8_1", LEDGER_T2222_PERIODS}},
    {"line67520", &F::line67520_cal, {"line7", "line8"}},
    {"line67529", &F::line67529_cal, {"T4+box31", "T4A+box124", "30k", "line67520", "line67490"}},
    {"line11_1", &F::line11_1_cal, {"line67520", "line67529"}},
    {"line11", &F::line11_cal, {"line11_1"}},
    {"line12", &F::line12_cal, {"line6", "line11"}},
    {"line13_1", &F::line13_1_cal, {"T1+line23600"}},
    {"line13", &F::line13_cal, {"line13_1"}},
    {"line14", &F::line14_cal, {"line12", "line13"}},
    {"line67540", &F::line67540_cal, {"zoneA_trip_total"}},
    {"line67560", &F::line67560_cal, {"zoneB_trip_total"}},
    {"line16", &F::line16_cal, {"line67560"}},
    {"line17", &F::line17_cal, {"line67540", "line16"}},
    {"line18", &F::line18_cal, {"line14"}},
    {"line19", &F::line19_cal, {"line17"}},
    {"line20", &F::line20_cal, {"line18", "line19"}},
};

}  // namespace

// The least of the trip's three amounts, in the column of its zone (the
// zone letter compared exactly).
void FormT2222::tripOfZone(int row, const char* zone) {
  if (fieldValue(rowName("zone", row)).text() != zone) return storeWhole(0);
  store(std::min({amount(rowName("col3_trip", row).c_str()), amount(rowName("col4_trip", row).c_str()),
                  amount(rowName("col5_trip", row).c_str())}));
}

// The residence periods whose zone is `zone` (the letter compared exactly,
// as a trip's is), each counted from its first to its last day within the
// tax year. While such a period lacks a whole date, or no period names the
// zone, the dates give no period and the year's days hold the lines.
double FormT2222::zoneDays(const char* zone) const {
  const Date yearStart = DateSerial(currTaxYear, 1, 1);
  const Date yearEnd = DateSerial(currTaxYear, 12, 31);
  const double yearDays = static_cast<double>(yearEnd.dayNumber - yearStart.dayNumber + 1);
  const auto date = [this](const char* year, const char* month, const char* day, Date& out) {
    const int y = static_cast<int>(amount(year)), m = static_cast<int>(amount(month)), d = static_cast<int>(amount(day));
    if (y == 0 || m == 0 || d == 0) return false;
    out = DateSerial(y, m, d);
    return true;
  };
  struct Period {
    const char *zone, *fromYear, *fromMonth, *fromDay, *toYear, *toMonth, *toDay;
  };
  static constexpr Period kPeriods[] = {
      {"zone_1", "from_year1", "from_month1", "from_day1", "to_year1", "to_month1", "to_day1"},
      {"zone_2", "from_year2", "from_month2", "from_day2", "to_year2", "to_month2", "to_day2"},
  };
  bool named = false;
  double days = 0;
  for (const Period& p : kPeriods) {
    if (fieldValue(p.zone).text() != zone) continue;
    named = true;
    Date from, to;
    if (!date(p.fromYear, p.fromMonth, p.fromDay, from) || !date(p.toYear, p.toMonth, p.toDay, to)) return yearDays;
    const std::int64_t first = std::max(from.dayNumber, yearStart.dayNumber);
    const std::int64_t last = std::min(to.dayNumber, yearEnd.dayNumber);
    if (last >= first) days += static_cast<double>(last - first + 1);
  }
  return named ? std::min(days, yearDays) : yearDays;
}

// The benefits are deducted from zone A first...
void FormT2222::line67507_cal() { store(amount("line67490") == 0 ? 0 : benefits()); }

// ... and zone B takes only what zone A could not absorb, so that the same
// benefits are never deducted twice.
void FormT2222::line67529_cal() {
  if (amount("line67520") == 0) return store(0);
  store(atLeastZero(benefits() - amount("line67490")));
}

void FormT2222::add_fields() {
  FormData::add_fields();
  declare(kReadFields);
}

// Declared by the engine right after add_fields (the form is not deferred).
void FormT2222::add_internal_fields() {
  declare(kPage1);
  for (int row = 1; row <= kTrips; ++row)
    for (const FieldSpec& cell : kTripRow) {
      const FieldRun run[] = {{cell, row, row}};
      declareRuns(*this, run);
    }
  declare(kTravel);
}

const MethodTable& FormT2222::methods() const {
  static const MethodTable table = [] {
    MethodTable t = methodsOf<FormT2222>(kCalcs);
    t.add("col6_trip_cal", &FormT2222::col6_trip_cal);
    t.add("col7_trip_cal", &FormT2222::col7_trip_cal);
    return t;
  }();
  return table;
}

class FormT2222s : public FormTypeOf<FormT2222> {
 public:
  FormT2222s() : FormTypeOf("T2222", "") {}
  void add_cal_srcs() override {
    declareSources<FormT2222>(*this, kCalcs);
    for (int row = 1; row <= kTrips; ++row)
      for (const char* cell : {"col6_trip", "col7_trip"})
        for (const char* source : {"zone", "col3_trip", "col4_trip", "col5_trip", "col1_trip"})
          add_field_src(rowName(cell, row), rowName(source, row));
    addRowSources(*this, "zoneA_trip_total", "col6_trip", 1, kTrips);
    addRowSources(*this, "zoneB_trip_total", "col7_trip", 1, kTrips);
  }
};

LEDGER_FORM_FACTORY(FormT2222s)

}  // namespace ledger
