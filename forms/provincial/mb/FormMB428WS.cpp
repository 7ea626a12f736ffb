// Form MB428WS, the Manitoba worksheet: the shared worksheet charts with
// Manitoba's amounts, and the chart of the Manitoba political contribution
// tax credit that MB428 line 63 takes.
#include "forms/Registry.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/mb/Manitoba.h"

namespace ledger {

using namespace prov;

namespace {

const ContributionChart kContributions{
    .prefix = "line63_col",
    .contributions = "MB428+line61794",
    .bands = manitobaContributionBands(),
    .page = 2,
    .wording = &kPoliticalContributionWording,
};

}  // namespace

// The worksheet's amounts and rates, which the multiple-jurisdiction
// worksheet shares.
const Worksheet428& prov::manitobaWS() {
  static const Worksheet428 w{
      .code = "MB",
      .ageMax = 3728,
      .ageThreshold = 27749,
      .supplementMax = 3605,
      .supplementThreshold = 2112,
      .dividendEligible = 0.08,
      .dividendOther = 0.007835,
      .agePage = 1,
      .supplementPage = 1,
      .dividendPage = 2,
      .contributions = &kContributions,
  };
  return w;
}

class FormMB_WS_ : public FrameCopy<FormWorksheet428, &manitobaWS> {};

class FormMB_WS_s : public DeferredType<FormMB_WS_> {
 public:
  FormMB_WS_s() : DeferredType("MB428WS", "5007-D") {}
};

LEDGER_FORM_FACTORY(FormMB_WS_s)

}  // namespace ledger
