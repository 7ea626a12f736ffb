// Form NL(S2)MJ, the Newfoundland and Labrador amounts transferred from the
// spouse or common-law partner on a multiple-jurisdiction return: the
// province's schedule with its limits on lines 1 to 9. A resident of
// Newfoundland and Labrador takes the spouse's amounts from the spouse's
// NL428 and NL(S11); any other taxpayer from the spouse's T2203 block,
// NL428MJ and NL(S11)MJ. Line 9 goes to T2203's line 56430.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/nl/NewfoundlandLabrador.h"

namespace ledger {

using namespace prov;

namespace {

constexpr char kFormNumber[] = "9401-S2";

const Schedule2MJ kMJ{
    .lines = kLinesFromOne,
    .residentCredits = {"line58040", "line58240", "line58280", "line58300", "line58305", "line58315",
                        "line58316", "line58320", "line58330", "line58560"},
    .blockCredits = {"NL_line58040", "NL_line58240", "NL_line58280", "NL_line58300", "NL_line58305",
                     "NL_line58315", "NL_line58316", "NL_line58320", "NL_line58330", "NL_line58560"},
    .blockAge = "NL_line58080",
    .blockDisability = "line56290",
    .tuitionTransfer = "line17",
    .tuitionMark = "line17_1",
    .tax = "line11",
    .keepsZero = "line6",
    .worksheet = &newfoundlandWS,
    .tuitionAmounts = [] { return newfoundlandS11().amounts(); },
};

}  // namespace

class FormNL_S2_MJ : public FrameCopy<FormSchedule2_428, &schedule2MJOf<&newfoundlandS2, kFormNumber, kMJ>> {};

class FormNL_S2_MJs : public DeferredType<FormNL_S2_MJ> {
 public:
  FormNL_S2_MJs() : DeferredType("NL(S2)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormNL_S2_MJs)

}  // namespace ledger
