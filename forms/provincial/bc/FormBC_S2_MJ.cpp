// Form BC(S2)MJ, the British Columbia amounts transferred from the spouse or
// common-law partner on a multiple-jurisdiction return: the British Columbia
// schedule's limits on lines 1 to 9. A resident of British Columbia takes
// the spouse's amounts from the spouse's BC428 and BC(S11); any other
// taxpayer from the spouse's T2203 block, BC428MJ and BC(S11)MJ. Line 9 goes
// to T2203's line 56490.
#include "forms/Registry.h"
#include "forms/provincial/bc/BritishColumbia.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/common/TuitionSchedule11.h"

namespace ledger {

using namespace prov;

namespace {

constexpr char kFormNumber[] = "9410-S2";

const Schedule2MJ kMJ{
    .lines = kLinesFromOne,
    .residentCredits = {"line58040", "line58240", "line58280", "line58300", "line58305", "line58315", "line58316",
                        "line58330", "line58560"},
    .blockCredits = {"BC_line58040", "BC_line58240", "BC_line58280", "BC_line58300", "BC_line58305",
                     "BC_line58315", "BC_line58316", "BC_line58330", "BC_line58560"},
    .blockAge = "BC_line58080",
    .blockDisability = "line56350",
    .tuitionTransfer = "line14",
    .tuitionMark = "line14_1",
    .tax = "line11",
    .keepsZero = "line6",
    .worksheet = &britishColumbiaWS,
    .tuitionAmounts = [] { return britishColumbiaS11().amounts(); },
};

}  // namespace

class FormBC_S2_MJ : public FrameCopy<FormSchedule2_428, &schedule2MJOf<&britishColumbiaS2, kFormNumber, kMJ>> {};

class FormBC_S2_MJs : public DeferredType<FormBC_S2_MJ> {
 public:
  FormBC_S2_MJs() : DeferredType("BC(S2)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormBC_S2_MJs)

}  // namespace ledger
