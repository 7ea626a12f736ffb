// Form PE(WS)MJ, the Prince Edward Island worksheet of a multiple-jurisdiction
// return: the island's worksheet charts and amounts, its dividend lines and
// political contribution chart for PE428MJ lines 13 and 64, and the spouse,
// eligible dependant and medical expense lines of T2203's Prince Edward
// Island block shown line for line. Never printed.
#include "forms/Registry.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/pe/PrinceEdwardIsland.h"

namespace ledger {

using namespace prov;

namespace {

const Worksheet428MJ kNames{
    .chartPrefix = "line64_col",
    .chartContributions = "PE428MJ+line63420",
};

}  // namespace

class FormPE_WS_MJ
    : public FrameCopy<FormWorksheet428, &multiJurisdictionWorksheetOf<&princeEdwardIslandWS, kNames>> {};

class FormPE_WS_MJs : public DeferredType<FormPE_WS_MJ> {
 public:
  FormPE_WS_MJs() : DeferredType("PE(WS)MJ", "9402-D") {}
};

LEDGER_FORM_FACTORY(FormPE_WS_MJs)

}  // namespace ledger
