// Form MB(S2)MJ, the Manitoba amounts transferred from the spouse or
// common-law partner on a multiple-jurisdiction return: the Manitoba
// schedule's limits on lines 1 to 9. A resident of Manitoba takes the
// spouse's amounts from the spouse's MB428 and MB(S11); any other taxpayer
// from the spouse's T2203 block, MB428MJ and MB(S11)MJ. Line 9 goes to
// T2203's line 56910 and, with lines 1, 3, 4 and 8_1, to the family tax
// benefit of MB428MJ.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/mb/Manitoba.h"

namespace ledger {

using namespace prov;

namespace {

constexpr char kFormNumber[] = "9407-S2";

const Schedule2MJ kMJ{
    .lines = kLinesFromOne,
    .residentCredits = {"line58040", "line58240", "line58280", "line58300", "line58305", "line58315",
                        "line58316", "line58330", "line58325", "line58326", "line58560"},
    .blockCredits = {"MB_line58040", "MB_line58240", "MB_line58280", "MB_line58300", "MB_line58305",
                     "MB_line58315", "MB_line58316", "MB_line58330", "MB_line58325", "MB_line58326",
                     "MB_line58560"},
    .blockAge = "MB_line58080",
    .blockDisability = "line56880",
    .tuitionTransfer = "line18",
    .tuitionMark = "line18_1",
    .tax = "line11",
    .amountsAtStart = true,
    .worksheet = &manitobaWS,
    .tuitionAmounts = [] { return manitobaS11().amounts(); },
};

}  // namespace

class FormMB_S2_MJ : public FrameCopy<FormSchedule2_428, &schedule2MJOf<&manitobaS2, kFormNumber, kMJ>> {};

class FormMB_S2_MJs : public DeferredType<FormMB_S2_MJ> {
 public:
  FormMB_S2_MJs() : DeferredType("MB(S2)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormMB_S2_MJs)

}  // namespace ledger
