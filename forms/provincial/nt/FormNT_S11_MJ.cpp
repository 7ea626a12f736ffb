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

const Tuition11MJ kMJ{
    .otherCredits = {"NT_line58040", "NT_line58080", "NT_line58120", "NT_line58160", "line56760", "NT_line58240",
                     "NT_line58280", "NT_line58300", "NT_line58305", "NT_line58360", "line56780", "line56800",
                     "line56820"},
    .lines = kMonthlyTuitionLinesMJ,
};

const Schedule11_428& northwestTerritoriesS11MJ() {
  static const Schedule11_428 s = northwestTerritoriesS11().multiJurisdiction("9412-S11", kMJ);
  return s;
}

}  // namespace

class FormNT_S11_MJ : public FrameCopy<FormSchedule11_428, &northwestTerritoriesS11MJ> {};

class FormNT_S11_MJs : public DeferredType<FormNT_S11_MJ> {
 public:
  FormNT_S11_MJs() : DeferredType("NT(S11)MJ", "9412-S11") {}
};

LEDGER_FORM_FACTORY(FormNT_S11_MJs)

}  // namespace ledger
