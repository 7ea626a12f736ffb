// Form NT(WS)MJ, the Northwest Territories worksheet of a multiple-
// jurisdiction return: the territory's worksheet charts and amounts, its
// dividend lines for NT428MJ line 13, the one-column chart of the political
// contribution credit NT428MJ line 30 takes for contributions above 100 and
// up to 900, and the spouse, eligible dependant and medical expense lines of
// T2203's Northwest Territories block shown line for line. Never printed.
#include "forms/Registry.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nt/NorthwestTerritories.h"

namespace ledger {

using namespace prov;

namespace {

const Worksheet428MJ kNames{
    .chartPrefix = "line30_",
    .chartContributions = "NT428MJ+line62550",
};

}  // namespace

class FormNT_WS_MJ
    : public FrameCopy<FormWorksheet428, &multiJurisdictionWorksheetOf<&northwestTerritoriesWS, kNames>> {};

class FormNT_WS_MJs : public DeferredType<FormNT_WS_MJ> {
 public:
  FormNT_WS_MJs() : DeferredType("NT(WS)MJ", "9412-D") {}
};

LEDGER_FORM_FACTORY(FormNT_WS_MJs)

}  // namespace ledger
