// Form NU(WS)MJ, the Nunavut worksheet of a multiple-jurisdiction return:
// Nunavut's worksheet charts and amounts, its dividend lines for NU428MJ
// line 13, and the spouse, eligible dependant and medical expense lines of
// T2203's Nunavut block shown line for line. Never printed.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nu/Nunavut.h"

namespace ledger {

using namespace prov;

namespace {

const Worksheet428MJ kNames{
    .dividendPage = 2,
    .chartPrefix = nullptr,
    .chartContributions = nullptr,
};

}  // namespace

class FormNU_WS_MJ : public FrameCopy<FormWorksheet428, &multiJurisdictionWorksheetOf<&nunavutWS, kNames>> {};

class FormNU_WS_MJs : public DeferredType<FormNU_WS_MJ> {
 public:
  FormNU_WS_MJs() : DeferredType("NU(WS)MJ", "9414-D") {}
};

LEDGER_FORM_FACTORY(FormNU_WS_MJs)

}  // namespace ledger
