// Form NT428MJ, Northwest Territories tax on a multiple-jurisdiction return:
// the shared 428MJ frame with the territory's chart, the minimum tax lines
// at 45 %, the share, the resident's pension and dividend credits given
// back and the foreign tax credit down to line 28, then the political
// contribution credit to line 31, which T2203 Part 5 adds up.
#include <string>

#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/provincial/common/Form428MJ.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/nt/NorthwestTerritories.h"

namespace ledger {

using namespace prov;

namespace {

// Line 30: contributions up to the first amount are credited in full, up to
// the ceiling by the worksheet; above it the maximum.
constexpr double kContributionsInFull = 100;
constexpr double kContributionsCeiling = 900;
constexpr double kContributionCreditMax = 500;

const Jurisdiction428MJ& northwestTerritories428MJ() {
  static const Jurisdiction428MJ m{
      .form428 = northwestTerritories428,
      .number = "9412-C",
      .chartColumns = 4,
      .first = 11,
      .minimumTaxShare = 0.45,
      .additionalFromLine120 = true,
      .addBackLines = {"_58360"},
      .splitBack = "line26_1",
      .splitBackIncome = "line10",
      .splitBackShare = "line24",
      .foreignCredit = "line27",
      .political = nullptr,
      .contributions = "line62550",
      .politicalChart = nullptr,
      .contributionCeiling = kContributionsCeiling,
      .contributionMax = kContributionCreditMax,
  };
  return m;
}

}  // namespace

class FormNT428MJ : public AtStartCopy<FormNT428MJ, Form428MJ> {
 public:
  FormNT428MJ() : AtStartCopy(northwestTerritories428MJ()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void line30_cal() {
    const double given = amount("line62550");
    if (given <= kContributionsInFull) return store(given);
    if (given <= kContributionsCeiling) return store(amount("line30_line7", m_.worksheet()));
    store(kContributionCreditMax);
  }
  void line31_cal() { store(atLeastZero(amount("line28") - amount("line30"))); }
};

FieldList FormNT428MJ::buildFields() {
  const Jurisdiction428MJ& m = northwestTerritories428MJ();
  FieldList f;
  Form428MJ::addChartFields(m, f);
  Form428MJ::addProratedFields(m, f, "Line 58360 of the Northwest Territories block of form T2203");
  Form428MJ::addAfterGivenBackFields(m, f);
  addPoliticalRows(f, "NT", {.contributions = "line62550", .credit = "line30", .page = 1, .cents = true});
  f.money("line31", 1,
          "31 Northwest Territories tax on multiple-jurisdiction income: line 28 minus line 30 (if negative, enter 0)");
  return f;
}

CalcList FormNT428MJ::buildCalcs() {
  using F = FormNT428MJ;
  const Jurisdiction428MJ& m = northwestTerritories428MJ();
  CalcList c;
  Form428MJ::addCalcs(m, c);
  Form428MJ::addAfterGivenBackCalcs(m, c);
  c.add("line30", &F::line30_cal, {"line62550", sourceKey(m.worksheet(), "line30_line7")});
  c.add("line31", &F::line31_cal, {"line28", "line30"});
  return c;
}

class FormNT428MJs : public AtStartType<FormNT428MJ> {
 public:
  FormNT428MJs() : AtStartType("NT428MJ", "9412-C") {}
};

LEDGER_FORM_FACTORY(FormNT428MJs)

}  // namespace ledger
