// Form NT428WS, the Northwest Territories worksheet: the shared worksheet
// charts with the territory's amounts, and the one-column chart of the
// political contribution credit that NT428 line 58 takes for contributions
// above 100 and up to 900.
#include "forms/Registry.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nt/NorthwestTerritories.h"

namespace ledger {

using namespace prov;

namespace {

// 50 % of the contributions above the first 100, which NT428 credits in
// full itself.
const ContributionChart kContributions{
    .prefix = "line58_",
    .contributions = "NT428+line62550",
    .bands = {{100, 900, "50", nullptr, 100}},
    .page = 2,
    .single = true,
    .wording = &kPoliticalContributionWording,
};

}  // namespace

const Worksheet428& prov::northwestTerritoriesWS() {
  static const Worksheet428 w{
      .code = "NT",
      .ageMax = 7245,
      .ageThreshold = 37790,
      .supplementMax = 4909,
      .supplementThreshold = 2875,
      .dividendEligible = 0.115,
      .dividendOther = 0.06,
      .agePage = 1,
      .supplementPage = 2,
      .dividendPage = 2,
      .contributions = &kContributions,
  };
  return w;
}

class FormNT_WS_ : public FrameCopy<FormWorksheet428, &northwestTerritoriesWS> {};

class FormNT_WS_s : public DeferredType<FormNT_WS_> {
 public:
  FormNT_WS_s() : DeferredType("NT428WS", "5012-D") {}
};

LEDGER_FORM_FACTORY(FormNT_WS_s)

}  // namespace ledger
