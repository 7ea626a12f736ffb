// Form NS(S11)MJ, the Nova Scotia tuition and education amounts of a
// multiple-jurisdiction return: the Nova Scotia schedule's monthly amounts
// and transfer maximum, the room worked out from NS428MJ and the credits of
// T2203's Nova Scotia block; line 13 goes to the block, line 17 (unless
// marked on line 17_1) to the spouse's NS(S2)MJ.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/ns/NovaScotia.h"

namespace ledger {

using namespace prov;

namespace {

constexpr char kFormNumber[] = "9403-S11";

const Tuition11MJ kMJ{
    .otherCredits = {"NS_line58040", "NS_line58080", "NS_line58120", "NS_line58160", "line56170", "NS_line58230",
                     "NS_line58240", "NS_line58280", "NS_line58300", "NS_line58305", "NS_line58360", "line56240",
                     "line56310", "line56380"},
    .lines = kMonthlyTuitionLinesMJ,
};

}  // namespace

class FormNS_S11_MJ
    : public FrameCopy<FormSchedule11_428, &multiJurisdictionScheduleOf<&novaScotiaS11, kFormNumber, kMJ>> {};

class FormNS_S11_MJs : public DeferredType<FormNS_S11_MJ> {
 public:
  FormNS_S11_MJs() : DeferredType("NS(S11)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormNS_S11_MJs)

}  // namespace ledger
