// Yukon schedule 14, the business carbon price rebate: three groups of
// amounts weighted 50 %, 250 % and 500 % (the second partly through a
// ratio), at the rebate rate, prorated from the start date to December 31,
// and the question whether the taxpayer lived outside Whitehorse. YT479
// line 63855 takes the rebate.
#include <chrono>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

// The rebate of 2019 runs from July 1: an earlier start counts from then.
constexpr unsigned kFirstMonth = 7;

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}

// Turns a day of the tax year into a count of days, so that two of them can be subtracted. The
// date has to exist: chrono would carry February 30 of 2019 over to March 2 instead of refusing
// it, which is why line26_cal asks dateExists first.
std::chrono::sys_days dayOf(int month, int day) {
  using namespace std::chrono;
  return sys_days{year{currTaxYear} / static_cast<unsigned>(month) / static_cast<unsigned>(day)};
}

// Accepts a day only if the calendar of currTaxYear has it: February 29 passes in a leap year and
// fails in 2019, and a month of 13 fails whatever the day.
bool dateExists(int month, int day) {
  using namespace std::chrono;
  return (year{currTaxYear} / static_cast<unsigned>(month) / static_cast<unsigned>(day)).ok();
}

}  // namespace

class FormYT_S14_ : public FormData {
 public:
  static FieldList buildFields();
  static CalcList buildCalcs();

  void add_fields() override {
    FormData::add_fields();
    declare(TablesOf<FormYT_S14_>::fields().rows());
  }
  const MethodTable& methods() const override { return TablesOf<FormYT_S14_>::methods(); }
  // Treats the yes and no boxes as one question when a field changes; no calculation here reads
  // the answer.
  void Form_Change(FieldData& f) override { optionBox("line63790_yes", "line63790_no", f); }
  int printNum() override { return 0; }

  void line3_cal() { store(amount("line1") + amount("line2")); }
  void line5_cal() { store(amount("line3") * amount("line4")); }
  void line8_cal() { store(amount("line6") + amount("line7")); }
  void line11_1_cal() { store(amount("line9") + amount("line10")); }
  void line11_cal() { store(amount("line11_1")); }
  // No denominator gives no ratio, never a division by 0.
  void line14_1_cal() {
    if (amount("line13") == 0)
      storeWhole(0);
    else
      store(amount("line12") / amount("line13"));
  }
  void line14_cal() { store(amount("line14_1")); }
  void line15_1_cal() { store(amount("line11") * amount("line14")); }
  void line15_cal() { store(amount("line15_1")); }
  void line16_cal() { store(amount("line8") + amount("line15")); }
  void line18_cal() { store(amount("line16") * amount("line17")); }
  void line21_cal() { store(amount("line19") + amount("line20")); }
  void line23_cal() { store(amount("line21") * amount("line22")); }
  void line24_cal() { store(amount("line5") + amount("line18") + amount("line23")); }
  void line26_cal();
};

// Prorated by the days from the start date to December 31, both counted. A
// month without a day, or a day without a month, is no start date.
void FormYT_S14_::line26_cal() {
  const double rebate = amount("line24") * amount("line25");
  int month = static_cast<int>(amount("from_month"));
  int day = static_cast<int>(amount("from_day"));
  // A missing or impossible date leaves the rebate whole instead of reducing it, and returns
  // before dayOf could meet a date that does not exist.
  if (month == 0 || day == 0 || !dateExists(month, day)) {
    store(rebate);
    return;
  }
  // Both parts move together: changing only the month would turn March 15 into July 15 and lose 14
  // days. The rule is tied to 2019, so in another tax year the entered date stands.
  if (currTaxYear == 2019 && month < static_cast<int>(kFirstMonth)) {
    month = kFirstMonth;
    day = 1;
  }
  const auto last = dayOf(12, 31);
  // Subtraction leaves out one of the two end days, hence the 1. A start on October 1, 2019 gives
  // 91 + 1 = 92 days of 365, so a rebate of 730 becomes 184; a start on December 31 still counts
  // as one day.
  const double days = (last - dayOf(month, day)).count() + 1;
  const double yearDays = (last - dayOf(1, 1)).count() + 1;
  store(rebate * days / yearDays);
}

namespace {
constexpr BoxGroup kOutsideWhitehorse{"Did you reside outside of Whitehorse on December 31, 2019?"};
}  // namespace

// The names given here are repeated as plain strings in the methods, in Form_Change and in
// buildCalcs, so a renamed field has to be changed in all of them.
FieldList FormYT_S14_::buildFields() {
  FieldList f;
  f.text("line63790_yes", 1, "63790 Resided outside of Whitehorse on December 31, 2019: yes")
      .under("Residence")
      .answers(kOutsideWhitehorse, "Yes");
  f.text("line63790_no", 1, "63790 Resided outside of Whitehorse on December 31, 2019: no")
      .answers(kOutsideWhitehorse, "No");
  f.money("line1", 2, "1 Capital cost of eligible Yukon assets of group 1")
      .under("Calculating your rebate")
      .within("Group 1 assets")
      .inner();
  f.money("line2", 2, "2 Capital cost of other eligible Yukon assets of group 1").inner();
  f.money("line3", 2, "3 Line 1 plus line 2");
  f.add("line4", kPercent, "0", 2, "50", "4 Weighting of group 1 assets");
  f.money("line5", 2, "5 Line 3 multiplied by line 4");
  f.money("line6", 2, "6 Capital cost of eligible Yukon assets of group 2").within("Group 2 assets").inner();
  f.money("line7", 2, "7 Capital cost of other eligible Yukon assets of group 2").inner();
  f.money("line8", 2, "8 Line 6 plus line 7");
  f.money("line9", 2, "9 Capital cost of group 2 assets used partly in Yukon").inner();
  f.money("line10", 2, "10 Capital cost of other group 2 assets used partly in Yukon").inner();
  f.money("line11_1", 2, "Line 9 plus line 10").inner();
  f.money("line11", 2, "11 Line 9 plus line 10");
  f.money("line12", 2, "12 Use of those assets in Yukon").inner();
  f.money("line13", 2, "13 Total use of those assets").inner();
  f.add("line14_1", kNumber, "6", 2, nullptr, "Line 12 divided by line 13 (if line 13 is 0, enter 0)");
  f.add("line14", kNumber, "6", 2, nullptr, "14 Line 12 divided by line 13");
  f.money("line15_1", 2, "Line 11 multiplied by line 14").inner();
  f.money("line15", 2, "15 Line 11 multiplied by line 14");
  f.money("line16", 2, "16 Line 8 plus line 15");
  f.add("line17", kPercent, "0", 2, "250", "17 Weighting of group 2 assets");
  f.money("line18", 2, "18 Line 16 multiplied by line 17");
  f.money("line19", 2, "19 Capital cost of eligible Yukon assets of group 3").within("Group 3 assets").inner();
  f.money("line20", 2, "20 Capital cost of other eligible Yukon assets of group 3").inner();
  f.money("line21", 2, "21 Line 19 plus line 20");
  f.add("line22", kPercent, "0", 2, "500", "22 Weighting of group 3 assets");
  f.money("line23", 2, "23 Line 21 multiplied by line 22");
  f.money("line24", 2, "24 Add lines 5, 18 and 23").within("Rebate");
  f.add("line25", kPercent, "3", 2, "0.345", "25 Rebate rate");
  f.money("line26", 2,
          "26 Yukon business carbon price rebate: line 24 multiplied by line 25, for the days from the start "
          "date to December 31 (enter on line 63855 of form YT479)");
  f.add("from_month", kMonth, nullptr, 2, nullptr, "Start date of your business in 2019 (if after July 1): month");
  f.add("from_day", kDay, nullptr, 2, nullptr, "Start date of your business in 2019 (if after July 1): day");
  return f;
}

CalcList FormYT_S14_::buildCalcs() {
  using F = FormYT_S14_;
  CalcList c;
  c.add("line3", &F::line3_cal, {"line1", "line2"});
  c.add("line5", &F::line5_cal, {"line3", "line4"});
  c.add("line8", &F::line8_cal, {"line6", "line7"});
  c.add("line11_1", &F::line11_1_cal, {"line9", "line10"});
  c.add("line11", &F::line11_cal, {"line11_1"});
  c.add("line14_1", &F::line14_1_cal, {"line12", "line13"});
  c.add("line14", &F::line14_cal, {"line14_1"});
  c.add("line15_1", &F::line15_1_cal, {"line11", "line14"});
  c.add("line15", &F::line15_cal, {"line15_1"});
  c.add("line16", &F::line16_cal, {"line8", "line15"});
  c.add("line18", &F::line18_cal, {"line16", "line17"});
  c.add("line21", &F::line21_cal, {"line19", "line20"});
  c.add("line23", &F::line23_cal, {"line21", "line22"});
  c.add("line24", &F::line24_cal, {"line5", "line18", "line23"});
  c.add("line26", &F::line26_cal, {"from_month", "from_day", "line24", "line25"});
  return c;
}

class FormYT_S14_s : public AtStartType<FormYT_S14_> {
 public:
  FormYT_S14_s() : AtStartType("YT(S14)", "5011-S14") {}
};

LEDGER_FORM_FACTORY(FormYT_S14_s)

}  // namespace ledger
