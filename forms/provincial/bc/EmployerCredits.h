#pragma once
// What the two British Columbia credits of an employer share: the training
// tax credit (T10141WS, summed on T10141) and the shipbuilding and ship
// repair industry tax credit (T10142WS, summed on T10142).
//
// - `WorksheetProducts`: lines 5 to 14 of a worksheet copy, three salaries at
//   their rates (entries with the year's defaults), each product at most its
//   cap (the cap takes the product's place only when the product is larger);
//   line 14 adds the last two. Then the box of the enhanced credit.
// - `WorksheetSummary`: three lines, each a worksheet result added over every
//   copy, and line 4, their total, the credit BC479 takes; the date at the
//   foot. Printed for a resident of British Columbia with a credit.

#include <algorithm>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "forms/provincial/common/AmountWording.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger::prov {

struct ProductRates {
  const char* rates[3];  // the defaults of lines 6, 9 and 12
  double caps[3];        // the caps of lines 7, 10 and 13
};

// The copy base of a worksheet: lines 5 to 14.
template <const ProductRates& P>
class WorksheetProducts : public FormData {
 public:
  static void addProductFields(FieldList& f) {
    f.money("line5", 1, "5 Eligible salary and wages").under("Basic credit");
    f.add("line6", kPercent, nullptr, 1, P.rates[0], "6 Rate for line 5");
    f.money("line8", 1, "8 Eligible salary and wages").under("Completion credits");
    f.add("line9", kPercent, nullptr, 1, P.rates[1], "9 Rate for line 8");
    f.money("line10_1", 1, "Line 8 multiplied by the rate on line 9" + atMost(1)).inner();
    f.money("line10", 1, "10 Amount from the inner column");
    f.money("line11", 1, "11 Eligible salary and wages");
    f.add("line12", kPercent, nullptr, 1, P.rates[2], "12 Rate for line 11");
    f.money("line13_1", 1, "Line 11 multiplied by the rate on line 12" + atMost(2)).inner();
    f.money("line13", 1, "13 Amount from the inner column");
    f.text("eligible", 1, "Tick if the enhanced credit applies to the employee").under("Enhanced credit").tick();
  }
  static std::string line7Label() { return "7 Line 5 multiplied by the rate on line 6" + atMost(0); }
  static void addProductCalcs(CalcList& c) {
    using F = WorksheetProducts;
    c.add("line7", &F::line7_cal, {"line5", "line6"});
    c.add("line10_1", &F::line10_1_cal, {"line8", "line9"});
    c.add("line10", &F::line10_cal, {"line10_1"});
    c.add("line13_1", &F::line13_1_cal, {"line11", "line12"});
    c.add("line13", &F::line13_cal, {"line13_1"});
    c.add("line14", &F::line14_cal, {"line10", "line13"});
  }

  void line7_cal() { store(capped("line5", "line6", 0)); }
  void line10_1_cal() { store(capped("line8", "line9", 1)); }
  void line10_cal() { store(amount("line10_1")); }
  void line13_1_cal() { store(capped("line11", "line12", 2)); }
  void line13_cal() { store(amount("line13_1")); }
  void line14_cal() { store(amount("line10") + amount("line13")); }

 protected:
  static double amount(const char* field) { return fieldValue(field).num(); }
  static bool enhanced() { return !fieldValue("eligible").text().empty(); }

 private:
  static double capped(const char* salary, const char* rate, int k) {
    return std::min(amount(salary) * amount(rate), P.caps[k]);
  }
  static std::string atMost(int k) { return " (at most $" + dollars(P.caps[k]) + ")"; }
};

struct WorksheetSummarySpec {
  const char* worksheet;   // the worksheet's form name
  const char* totals[3];   // the summary's three lines
  const char* results[3];  // the worksheet line each adds
  const char* credit;      // line 4's wording
};

template <const WorksheetSummarySpec& S>
class WorksheetSummary : public AtStartCopy<WorksheetSummary<S>> {
 public:
  static FieldList buildFields() {
    FieldList f;
    for (int i = 0; i < 3; ++i)
      f.whole(S.totals[i], 1, number(S.totals[i]) + " Total of line " + number(S.results[i]) + " of the worksheets");
    f.money("line4", 1, S.credit);
    addTextDateFields(f, 1);
    return f;
  }
  static CalcList buildCalcs() {
    using F = WorksheetSummary;
    CalcList c;
    const std::string worksheet = S.worksheet;
    c.add(S.totals[0], &F::total_cal<0>, {worksheet + "+" + S.results[0]});
    c.add(S.totals[1], &F::total_cal<1>, {worksheet + "+" + S.results[1]});
    c.add(S.totals[2], &F::total_cal<2>, {worksheet + "+" + S.results[2]});
    c.add("line4", &F::line4_cal, {S.totals[0], S.totals[1], S.totals[2]});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "BC", "line4"); }

  template <int I>
  void total_cal() {
    FormData::store(fieldSumValue(S.results[I], S.worksheet));
  }
  void line4_cal() {
    double credit = 0;
    for (const char* total : S.totals) credit += fieldValue(total).num();
    FormData::store(credit);
  }

 private:
  // "63470" of "line63470".
  static std::string number(const char* line) { return std::string(line).substr(4); }
};

}  // namespace ledger::prov
