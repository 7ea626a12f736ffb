// Form AB428MJ, Alberta tax on a multiple-jurisdiction return: the shared
// 428MJ frame with Alberta's chart, the minimum tax lines at 35 %, the
// share, the resident's credits and tax on split income given back, the
// foreign tax credit and the political contribution credit down to line 36,
// which T2203 Part 5 adds up; line 39, the Alberta credits (at most
// 60,000), goes to T1 line 47900 instead.
#include <algorithm>
#include <string>

#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/provincial/ab/Alberta.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/common/Form428MJ.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kLine39Max = 60000;

const Jurisdiction428MJ& alberta428MJ() {
  static const Jurisdiction428MJ m{
      .form428 = alberta428,
      .number = "9409-C",
      .chartColumns = 5,
      .first = 11,
      .minimumTaxShare = 0.35,
      .additionalFromLine120 = false,
      .addBackLines = {"_58330", "_58360"},
      .splitBack = "line29_1",
      .splitBackIncome = "line27",
      .splitBackShare = "line28",
      .foreignCredit = "line31",
      .political = "line35",
      .contributions = "line60030",
      .politicalChart = "line35_chart1_col",
      .contributionCeiling = 2300,
      .contributionMax = 1000,
  };
  return m;
}

// Alberta's lines after the share that take one line off another or copy it.
constexpr AfterTaxLine kAfterTaxLines[] = {
    lessLine("line26", "line20", "line25"), copyLine("line27", "line10"),
    copyLine("line29", "line29_1"),         lessLine("line32", "line30", "line31"),
    copyLine("line33", "line32"),           lessLine("line36", "line33", "line35"),
    copyLine("line39", "line39_1"),
};
constexpr CreditsAfterTax kCreditsAfterTax{nullptr, kAfterTaxLines};

}  // namespace

class FormAB428MJ : public AtStartCopy<FormAB428MJ, CreditsAfterTaxFrame<Form428MJ>> {
 public:
  FormAB428MJ() : AtStartCopy(kCreditsAfterTax, alberta428MJ()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void line30_cal() { store(amount("line26") + amount("line29")); }
  void line39_1_cal() { store(std::min(kLine39Max, amount("line60070") + amount("line38"))); }
};

FieldList FormAB428MJ::buildFields() {
  const Jurisdiction428MJ& m = alberta428MJ();
  FieldList f;
  Form428MJ::addChartFields(m, f);
  Form428MJ::addProratedFields(m, f, "Lines 58330 and 58360 of the Alberta block of form T2203");
  f.money("line26", 1, "26 Line 20 minus line 25 (if negative, enter 0)");
  f.money("line27", 1, "27 Amount from line 10");
  Form428MJ::addShareField(m, f, "line28", "28 100 % minus the percentage on line 19");
  f.money("line29_1", 1, "Line 27 multiplied by the percentage on line 28").inner();
  f.money("line29", 1, "29 Tax on split income not allocated, for a resident of Alberta");
  f.money("line30", 1, "30 Line 26 plus line 29");
  f.money("line31", 1, "31 Alberta foreign tax credit (form T2036), for a resident of Alberta");
  f.money("line32", 1, "32 Line 30 minus line 31 (if negative, enter 0)");
  // ---- page 2
  f.money("line33", 2, "33 Amount from line 32").under("Alberta tax");
  addPoliticalRows(f, "AB", {.contributions = "line60030", .credit = "line35", .page = 2});
  f.money("line36", 2, "36 Alberta tax: line 33 minus line 35 (if negative, enter 0)");
  f.money("line60070", 2, "60070 Alberta stock savings plan tax credit").under("Alberta credits").inner();
  f.money("line38", 2, "38 Other Alberta credit").inner();
  f.money("line39_1", 2, "Line 60070 plus line 38 (maximum $60,000)").inner();
  f.money("line39", 2, "39 Alberta credits (maximum $60,000; line 47900 of your return)");
  return f;
}

CalcList FormAB428MJ::buildCalcs() {
  using F = FormAB428MJ;
  CalcList c;
  Form428MJ::addCalcs(alberta428MJ(), c);
  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);
  c.add("line28", &F::unallocated_cal, {"line19"});
  c.add("line30", &F::line30_cal, {"line26", "line29"});
  c.add("line39_1", &F::line39_1_cal, {"line60070", "line38"});
  return c;
}

class FormAB428MJs : public AtStartType<FormAB428MJ> {
 public:
  FormAB428MJs() : AtStartType("AB428MJ", "9409-C") {}
};

LEDGER_FORM_FACTORY(FormAB428MJs)

}  // namespace ledger
