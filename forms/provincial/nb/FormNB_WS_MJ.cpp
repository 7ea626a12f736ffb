// Form NB(WS)MJ, the New Brunswick worksheet of a multiple-jurisdiction
// return: the New Brunswick worksheet's charts and amounts, its dividend
// lines and political contribution chart for NB428MJ lines 13 and 55, and
// the spouse, eligible dependant and medical expense lines of T2203's New
// Brunswick block shown line for line. Never printed.
#include "forms/Registry.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nb/NewBrunswick.h"

namespace ledger {

using namespace prov;

namespace {

const Worksheet428MJ kNames{
    .chartPrefix = "line55_col",
    .chartContributions = "NB428MJ+line61550",
};

}  // namespace

class FormNB_WS_MJ : public FrameCopy<FormWorksheet428, &multiJurisdictionWorksheetOf<&newBrunswickWS, kNames>> {};

class FormNB_WS_MJs : public DeferredType<FormNB_WS_MJ> {
 public:
  FormNB_WS_MJs() : DeferredType("NB(WS)MJ", "9404-D") {}
};

LEDGER_FORM_FACTORY(FormNB_WS_MJs)

}  // namespace ledger
