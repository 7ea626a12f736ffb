// Form YT428WS, the Yukon worksheet: the shared dividend chart with Yukon's
// rates, and the chart of the Yukon political contribution tax credit that
// YT428 line 57 takes. Yukon takes its age amount and disability supplement
// from the federal return, so the worksheet has no charts for them.
#include "forms/Registry.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/yt/Yukon.h"

namespace ledger {

using namespace prov;

namespace {

// 75 % of the first 400, 50 % of the next 350, 33.33 % of the next 525;
// above 1,275 YT428 gives the whole 650 itself.
const ContributionChart kContributions{
    .prefix = "line57_col",
    .contributions = "YT428+line63850",
    .bands = {{0, 400, "75", nullptr, 0}, {400, 750, "50", nullptr, 300}, {750, 1275, "33.33", "2", 475}},
    .page = 1,
    .wording = &kPoliticalContributionWording,
};

}  // namespace

const Worksheet428& prov::yukonWS() {
  static const Worksheet428 w{
      .code = "YT",
      .ageMax = 0,
      .ageThreshold = 0,
      .supplementMax = 0,
      .supplementThreshold = 0,
      .dividendEligible = 0.1202,
      .dividendOther = 0.023,
      .agePage = 1,
      .supplementPage = 1,
      .dividendPage = 1,
      .contributions = &kContributions,
      .ageAndSupplement = false,
  };
  return w;
}

// The frame's lines and the worksheet's lines 7 to 9 and 17 to 19, which the
// page shows for the user's own working and no calculation reads.
class FormYT_WS_ : public DeferredCopy<FormYT_WS_, FormWorksheet428> {
 public:
  FormYT_WS_() : DeferredCopy(yukonWS()) {}

  static FieldList buildResults() {
    FieldList f;
    FormWorksheet428::addResultFields(yukonWS(), f);
    f.money("line7_9_line3", 1, "Your own working for lines 7 to 9 of Form YT428: result");
    f.money("line17_19_line3", 1, "Your own working for lines 17 to 19 of Form YT428: result");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    FormWorksheet428::addWorkingFields(yukonWS(), f);
    f.money("line7_9_line1", 1, "Your own working for lines 7 to 9 of Form YT428: first amount")
        .under("Your own working for Form YT428");
    f.money("line7_9_line2", 1, "Your own working for lines 7 to 9 of Form YT428: second amount");
    f.money("line17_19_line1", 1, "Your own working for lines 17 to 19 of Form YT428: first amount");
    f.money("line17_19_line2", 1, "Your own working for lines 17 to 19 of Form YT428: second amount");
    return f;
  }
  static CalcList buildCalcs() {
    CalcList c;
    FormWorksheet428::addCalcs(yukonWS(), c);
    return c;
  }
};

class FormYT_WS_s : public DeferredType<FormYT_WS_> {
 public:
  FormYT_WS_s() : DeferredType("YT428WS", "5011-D") {}
};

LEDGER_FORM_FACTORY(FormYT_WS_s)

}  // namespace ledger
