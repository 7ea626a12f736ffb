// Form AB(WS)MJ, the Alberta worksheet of a multiple-jurisdiction
// return: the Alberta worksheet's charts and amounts, its dividend
// lines and political contribution chart for AB428MJ lines 13 and 35, and
// the spouse, eligible dependant and medical expense lines of T2203's
// Alberta block shown line for line. Never printed.
#include "forms/Registry.h"
#include "forms/provincial/ab/Alberta.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"

namespace ledger {

using namespace prov;

namespace {

const Worksheet428MJ kNames{
    .chartPrefix = "line35_chart1_col",
    .chartContributions = "AB428MJ+line60030",
};

}  // namespace

class FormAB_WS_MJ : public FrameCopy<FormWorksheet428, &multiJurisdictionWorksheetOf<&albertaWS, kNames>> {};

class FormAB_WS_MJs : public DeferredType<FormAB_WS_MJ> {
 public:
  FormAB_WS_MJs() : DeferredType("AB(WS)MJ", "9409-D") {}
};

LEDGER_FORM_FACTORY(FormAB_WS_MJs)

}  // namespace ledger
