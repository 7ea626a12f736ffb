// Form BC(WS)MJ, the British Columbia worksheet of a multiple-jurisdiction
// return: the British Columbia worksheet's charts and amounts, its dividend
// lines and political contribution chart for BC428MJ lines 13 and 43, and
// the spouse, eligible dependant and medical expense lines of T2203's
// British Columbia block shown line for line. Never printed.
#include "forms/Registry.h"
#include "forms/provincial/bc/BritishColumbia.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"

namespace ledger {

using namespace prov;

namespace {

const Worksheet428MJ kNames{
    .chartPrefix = "line43_col",
    .chartContributions = "BC428MJ+line60400",
};

}  // namespace

class FormBC_WS_MJ : public FrameCopy<FormWorksheet428, &multiJurisdictionWorksheetOf<&britishColumbiaWS, kNames>> {};

class FormBC_WS_MJs : public DeferredType<FormBC_WS_MJ> {
 public:
  FormBC_WS_MJs() : DeferredType("BC(WS)MJ", "9410-D") {}
};

LEDGER_FORM_FACTORY(FormBC_WS_MJs)

}  // namespace ledger
