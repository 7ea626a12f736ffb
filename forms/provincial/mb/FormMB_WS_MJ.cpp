// Form MB(WS)MJ, the Manitoba worksheet of a multiple-jurisdiction return:
// the Manitoba worksheet's charts and amounts, its dividend lines and
// political contribution chart for MB428MJ lines 13 and 29, and the spouse,
// eligible dependant and medical expense lines of T2203's Manitoba block
// shown line for line. Never printed.
#include "forms/Registry.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/mb/Manitoba.h"

namespace ledger {

using namespace prov;

namespace {

const Worksheet428MJ kNames{
    .chartPrefix = "line29_col",
    .chartContributions = "MB428MJ+line61794",
};

}  // namespace

class FormMB_WS_MJ : public FrameCopy<FormWorksheet428, &multiJurisdictionWorksheetOf<&manitobaWS, kNames>> {};

class FormMB_WS_MJs : public DeferredType<FormMB_WS_MJ> {
 public:
  FormMB_WS_MJs() : DeferredType("MB(WS)MJ", "9407-D") {}
};

LEDGER_FORM_FACTORY(FormMB_WS_MJs)

}  // namespace ledger
