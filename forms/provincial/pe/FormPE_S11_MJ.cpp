// Form PE(S11)MJ, the Prince Edward Island tuition and education amounts of
// a multiple-jurisdiction return: the province's schedule's monthly amounts,
// the room worked out from PE428MJ and the credits of T2203's Prince Edward
// Island block. It has no transfer part: line 10, the total claimed, goes to
// the block. The earlier years' amounts are the lesser of the federal and
// the provincial balance (the federal one for a resident of Quebec).
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/pe/PrinceEdwardIsland.h"

namespace ledger {

using namespace prov;

namespace {

constexpr char kFormNumber[] = "9402-S11";

const Tuition11MJ kMJ{
    .otherCredits = {"PE_line58040", "PE_line58080", "PE_line58120", "PE_line58160", "line56160", "PE_line58230",
                     "PE_line58240", "PE_line58280", "PE_line58300", "PE_line58305", "PE_line58360", "line56230",
                     "line56300", "line56370", "PE_line58500"},
    .lines = kMonthlyTuitionLinesMJ,
    .transferPart = false,
    .lesserBalance = true,
};

}  // namespace

class FormPE_S11_MJ
    : public FrameCopy<FormSchedule11_428, &multiJurisdictionScheduleOf<&princeEdwardIslandS11, kFormNumber, kMJ>> {};

class FormPE_S11_MJs : public DeferredType<FormPE_S11_MJ> {
 public:
  FormPE_S11_MJs() : DeferredType("PE(S11)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormPE_S11_MJs)

}  // namespace ledger
