// Form NT(S11)MJ, the Northwest Territories tuition and education
// amounts of a multiple-jurisdiction return: the territory's schedule's
// monthly amounts and transfer maximum, the room worked out from NT428MJ and
// the credits of T2203's Northwest Territories block; line 13 goes to the
// block, line 17 (unless marked on line 17_1) to the spouse's NT(S2)MJ.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/nt/NorthwestTerritories.h"

namespace ledger {

using namespace prov;

namespace {

constexpr char kFormNumber[] = "9412-S11";

const Tuition11MJ kMJ{
    .otherCredits = {"NT_line58040", "NT_line58080", "NT_line58120", "NT_line58160", "line56760", "NT_line58240",
                     "NT_line58280", "NT_line58300", "NT_line58305", "NT_line58360", "line56780", "line56800",
                     "line56820"},
    .lines = kMonthlyTuitionLinesMJ,
};

}  // namespace

class FormNT_S11_MJ
    : public FrameCopy<FormSchedule11_428, &multiJurisdictionScheduleOf<&northwestTerritoriesS11, kFormNumber, kMJ>> {};

class FormNT_S11_MJs : public DeferredType<FormNT_S11_MJ> {
 public:
  FormNT_S11_MJs() : DeferredType("NT(S11)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormNT_S11_MJs)

}  // namespace ledger
