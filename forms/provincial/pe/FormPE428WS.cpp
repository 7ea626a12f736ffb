// Form PE428WS, the Prince Edward Island worksheet: the shared worksheet
// charts with the island's amounts and its political contribution chart,
// which PE428 line 88 takes for contributions up to 1,150.
#include "forms/Registry.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/pe/PrinceEdwardIsland.h"

namespace ledger {

using namespace prov;

namespace {

// 75 % of the first 100, 50 % of the next 450, 33.33 % of the next 600.
const ContributionChart kContributions{
    .prefix = "line88_col",
    .contributions = "PE428+line63420",
    .bands = {{0, 100, "75", nullptr, 0}, {100, 550, "50", nullptr, 75}, {550, 1150, "33.33", "2", 300}},
    .page = 2,
    .wording = &kPoliticalContributionWording,
};

}  // namespace

const Worksheet428& prov::princeEdwardIslandWS() {
  static const Worksheet428 w{
      .code = "PE",
      .ageMax = 3764,
      .ageThreshold = 28019,
      .supplementMax = 4019,
      .supplementThreshold = 2354,
      .dividendEligible = 0.105,
      .dividendOther = 0.0274,
      .agePage = 1,
      .supplementPage = 1,
      .dividendPage = 2,
      .contributions = &kContributions,
  };
  return w;
}

class FormPE_WS_ : public FrameCopy<FormWorksheet428, &princeEdwardIslandWS> {};

class FormPE_WS_s : public DeferredType<FormPE_WS_> {
 public:
  FormPE_WS_s() : DeferredType("PE428WS", "5002-D") {}
};

LEDGER_FORM_FACTORY(FormPE_WS_s)

}  // namespace ledger
