// Form SK(WS)MJ, the Saskatchewan worksheet of a multiple-jurisdiction
// return: the Saskatchewan worksheet's charts and amounts, its dividend
// lines and political contribution chart for SK428MJ lines 15 and 33, and
// the spouse, eligible dependant and medical expense lines of T2203's
// Saskatchewan block shown line for line. Never printed; it exists from the start.
#include "forms/Registry.h"
#include "forms/provincial/sk/Saskatchewan.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"

namespace ledger {

using namespace prov;

namespace {

const Worksheet428MJ kNames{
    .dividendAll = "line15_line0_1",
    .dividendAllCredit = "line15_line0",
    .dividendLine = "line15_line",
    .dividendPage = 2,
    .chartPrefix = "line33_col",
    .chartContributions = "SK428MJ+line63554",
};

}  // namespace

class FormSK_WS_MJ : public FrameCopy<FormWorksheet428, &multiJurisdictionWorksheetOf<&saskatchewanWS, kNames>> {};

class FormSK_WS_MJs : public AtStartType<FormSK_WS_MJ> {
 public:
  FormSK_WS_MJs() : AtStartType("SK(WS)MJ", "9408-D") {}
};

LEDGER_FORM_FACTORY(FormSK_WS_MJs)

}  // namespace ledger
