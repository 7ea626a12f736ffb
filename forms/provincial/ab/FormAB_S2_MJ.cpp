// Form AB(S2)MJ, the Alberta amounts transferred from the spouse or
// common-law partner on a multiple-jurisdiction return: the Alberta
// schedule's limits on lines 1 to 9 (the pension amount an entry within its
// cap). A resident of Alberta takes the spouse's amounts from the spouse's
// AB428 and AB(S11); any other taxpayer from the spouse's T2203 block,
// AB428MJ and AB(S11)MJ. Line 9 goes to T2203's line 56480.
#include "forms/Registry.h"
#include "forms/provincial/ab/Alberta.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"

namespace ledger {

using namespace prov;

namespace {

constexpr char kFormNumber[] = "9409-S2";

const Schedule2MJ kMJ{
    .lines = kLinesFromOne,
    .residentCredits = {"line58040", "line58240", "line58280", "line58300", "line58305", "line58330", "line58560"},
    .blockCredits = {"AB_line58040", "AB_line58240", "AB_line58280", "AB_line58300", "AB_line58305",
                     "AB_line58330", "AB_line58560"},
    .blockAge = "AB_line58080",
    .blockDisability = "line56340",
    .tuitionTransfer = "line17",
    .tuitionMark = "line17_1",
    .tax = "line11",
    .worksheet = &albertaWS,
    .tuitionAmounts = [] { return albertaS11().amounts(); },
};

}  // namespace

class FormAB_S2_MJ : public FrameCopy<FormSchedule2_428, &schedule2MJOf<&albertaS2, kFormNumber, kMJ>> {};

class FormAB_S2_MJs : public DeferredType<FormAB_S2_MJ> {
 public:
  FormAB_S2_MJs() : DeferredType("AB(S2)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormAB_S2_MJs)

}  // namespace ledger
