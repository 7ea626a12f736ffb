// Form ON(S2)MJ, the Ontario amounts transferred from the spouse or
// common-law partner on a multiple-jurisdiction return: the Ontario
// schedule's limits on lines 1 to 8. A resident of Ontario takes the
// spouse's amounts from the spouse's ON428; any other taxpayer from the
// spouse's T2203 block and ON428MJ. Line 8 goes to T2203's line 56460.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/on/Ontario.h"

namespace ledger {

using namespace prov;

namespace {

constexpr char kFormNumber[] = "9406-S2";

const Schedule2MJ kMJ{
    .lines = {.age = "line1", .pension = "line2", .disability = "line3", .balance = "line7", .balanceCopy = "line7_1"},
    .residentCredits = {"line58040", "line58240", "line58280", "line58300", "line58305", "line58330", "line58560"},
    .blockCredits = {"ON_line58040", "ON_line58240", "ON_line58280", "ON_line58300", "ON_line58305", "ON_line58330",
                     "ON_line58560"},
    .blockAge = "ON_line58080",
    .blockDisability = "line56320",
    .tax = "line9",
    .keepsZero = "line5",
    .worksheet = &ontarioWorksheet,
};

}  // namespace

class FormON_S2_MJ : public FrameCopy<FormSchedule2_428, &schedule2MJOf<&ontarioS2, kFormNumber, kMJ>> {};

class FormON_S2_MJs : public DeferredType<FormON_S2_MJ> {
 public:
  FormON_S2_MJs() : DeferredType("ON(S2)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormON_S2_MJs)

}  // namespace ledger
