// Form NT(S2)MJ, the Northwest Territories amounts transferred from the
// spouse or common-law partner on a multiple-jurisdiction return: the
// territory's schedule with its limits on lines 1 to 9. A resident of the
// Northwest Territories takes the spouse's amounts from the spouse's NT428
// and NT(S11); any other taxpayer from the spouse's T2203 block, NT428MJ and
// NT(S11)MJ. Line 9 goes to T2203's line 56840.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/nt/NorthwestTerritories.h"

namespace ledger {

using namespace prov;

namespace {

constexpr char kFormNumber[] = "9412-S2";

const Schedule2MJ kMJ{
    .lines = kLinesFromOne,
    .blockCredits = {"NT_line58040", "NT_line58240", "NT_line58280", "NT_line58300", "NT_line58305",
                     "NT_line58560"},
    .blockAge = "NT_line58080",
    .blockDisability = "line56800",
    .tuitionTransfer = "line17",
    .tuitionMark = "line17_1",
    .tax = "line11",
    .keepsZero = "line6",
    .worksheet = &northwestTerritoriesWS,
    .tuitionAmounts = [] { return northwestTerritoriesS11().amounts(); },
};

}  // namespace

class FormNT_S2_MJ : public FrameCopy<FormSchedule2_428, &schedule2MJOf<&northwestTerritoriesS2, kFormNumber, kMJ>> {};

class FormNT_S2_MJs : public DeferredType<FormNT_S2_MJ> {
 public:
  FormNT_S2_MJs() : DeferredType("NT(S2)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormNT_S2_MJs)

}  // namespace ledger
