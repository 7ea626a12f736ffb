// Form SK428WS, the Saskatchewan worksheet: the shared worksheet charts with
// Saskatchewan's amounts and its political contribution chart, which SK428
// line 63 takes for contributions below 1,275. It exists from the start.
#include "forms/Registry.h"
#include "forms/provincial/sk/Saskatchewan.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"

namespace ledger {

using namespace prov;

namespace {

// 75 % of the first 400, 50 % of the next 350, 33.33 % of the next 525.
const ContributionChart kContributions{
    .prefix = "line63_col",
    .contributions = "SK428+line63554",
    .bands = {{0, 400, "75", nullptr, 0}, {400, 750, "50", nullptr, 300}, {750, 1275, "33.33", "2", 475}},
    .page = 2,
    .wording = &kPoliticalContributionWording,
};

}  // namespace

// The worksheet's amounts and rates, which the multiple-jurisdiction
// worksheet shares.
const Worksheet428& prov::saskatchewanWS() {
  static const Worksheet428 w{
      .code = "SK",
      .ageMax = 4894,
      .ageThreshold = 36430,
      .supplementMax = 9464,
      .supplementThreshold = 2772,
      .dividendEligible = 0.11,
      .dividendOther = 0.03362,
      .agePage = 1,
      .supplementPage = 1,
      .dividendPage = 2,
      .contributions = &kContributions,
  };
  return w;
}

class FormSK_WS_ : public FrameCopy<FormWorksheet428, &saskatchewanWS> {};

class FormSK_WS_s : public AtStartType<FormSK_WS_> {
 public:
  FormSK_WS_s() : AtStartType("SK428WS", "5008-D") {}
};

LEDGER_FORM_FACTORY(FormSK_WS_s)

}  // namespace ledger
