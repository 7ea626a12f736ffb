// Form YT428MJ, Yukon tax on a multiple-jurisdiction return: the shared
// 428MJ frame with Yukon's chart, the minimum tax lines at 42.67 %, the
// share, the resident's credits given back and the foreign tax credit down
// to line 28, which YT432 takes, then the political contribution credit to
// line 31, which T2203 Part 5 adds up.
#include <string>

#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/provincial/common/Form428MJ.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/yt/Yukon.h"

namespace ledger {

using namespace prov;

namespace {

const Jurisdiction428MJ& yukon428MJ() {
  static const Jurisdiction428MJ m{
      .form428 = yukon428,
      .number = "9411-C",
      .chartColumns = 5,
      .first = 11,
      .minimumTaxShare = 0.4267,
      .additionalFromLine120 = true,
      .addBackLines = {"_58189", "_58310", "_58326", "_58330", "_58360"},
      .splitBack = "line26_1",
      .splitBackIncome = "line10",
      .splitBackShare = "line24",
      .foreignCredit = "line27",
      .political = "line30",
      .contributions = "line63850",
      .politicalChart = "line30_col",
      .contributionCeiling = 1275,
      .contributionMax = 650,
  };
  return m;
}

}  // namespace

class FormYT428MJ : public AtStartCopy<FormYT428MJ, Form428MJ> {
 public:
  FormYT428MJ() : AtStartCopy(yukon428MJ()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void line31_cal() { store(atLeastZero(amount("line28") - amount("line30"))); }
};

FieldList FormYT428MJ::buildFields() {
  const Jurisdiction428MJ& m = yukon428MJ();
  FieldList f;
  Form428MJ::addChartFields(m, f);
  Form428MJ::addProratedFields(m, f, "Lines 58189, 58310, 58326, 58330 and 58360 of the Yukon block of form T2203");
  Form428MJ::addAfterGivenBackFields(m, f);
  addPoliticalRows(f, "YT", {.contributions = "line63850", .credit = "line30", .page = 1, .cents = true});
  f.money("line31", 1, "31 Yukon tax on multiple-jurisdiction income: line 28 minus line 30 (if negative, enter 0)");
  return f;
}

CalcList FormYT428MJ::buildCalcs() {
  using F = FormYT428MJ;
  const Jurisdiction428MJ& m = yukon428MJ();
  CalcList c;
  Form428MJ::addCalcs(m, c);
  Form428MJ::addAfterGivenBackCalcs(m, c);
  c.add("line31", &F::line31_cal, {"line28", "line30"});
  return c;
}

class FormYT428MJs : public AtStartType<FormYT428MJ> {
 public:
  FormYT428MJs() : AtStartType("YT428MJ", "9411-C") {}
};

LEDGER_FORM_FACTORY(FormYT428MJs)

}  // namespace ledger
