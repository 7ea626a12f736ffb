// Form YT(WS)MJ, the Yukon worksheet of a multiple-jurisdiction return: the
// medical expense lines of T2203's Yukon block shown line for line (the
// block takes the age, spouse and dependant amounts from the federal
// return), the dividend lines and political contribution chart for YT428MJ
// lines 13 and 30, and the four amounts of the user's own working that
// nothing reads. Never printed.
#include "forms/Registry.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/yt/Yukon.h"

namespace ledger {

using namespace prov;

namespace {

const Worksheet428MJ kNames{
    .dividendPage = 1,
    .chartPrefix = "line30_col",
    .chartContributions = "YT428MJ+line63850",
    .chartPage = 1,
    .mirrorsSpouse = false,
};

const Worksheet428& yukonWSMJ() {
  static const ContributionChart chart = multiJurisdictionChart(*yukonWS().contributions, kNames);
  static const Worksheet428 w = [] {
    Worksheet428 mj = multiJurisdictionWorksheet(yukonWS(), kNames, &chart);
    mj.medicalPage = 1;
    return mj;
  }();
  return w;
}

}  // namespace

class FormYT_WS_MJ : public DeferredCopy<FormYT_WS_MJ, FormWorksheet428> {
 public:
  FormYT_WS_MJ() : DeferredCopy(yukonWSMJ()) {}

  static FieldList buildResults() {
    FieldList f;
    FormWorksheet428::addResultFields(yukonWSMJ(), f);
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    FormWorksheet428::addWorkingFields(yukonWSMJ(), f);
    f.money("line7_9_line1", 1, "Your own working for lines 7 to 9: first amount").under("Your own working");
    f.money("line7_9_line2", 1, "Your own working for lines 7 to 9: second amount");
    f.money("line17_19_line1", 1, "Your own working for lines 17 to 19: first amount");
    f.money("line17_19_line2", 1, "Your own working for lines 17 to 19: second amount");
    return f;
  }
  static CalcList buildCalcs() {
    CalcList c;
    FormWorksheet428::addCalcs(yukonWSMJ(), c);
    return c;
  }
};

class FormYT_WS_MJs : public DeferredType<FormYT_WS_MJ> {
 public:
  FormYT_WS_MJs() : DeferredType("YT(WS)MJ", "9411-D") {}
};

LEDGER_FORM_FACTORY(FormYT_WS_MJs)

}  // namespace ledger
