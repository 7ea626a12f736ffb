// Form AB(S11)MJ, the Alberta tuition and education amounts of a
// multiple-jurisdiction return: the Alberta schedule's monthly amounts and
// transfer maximum, the room worked out from AB428MJ and the credits of
// T2203's Alberta block; line 13 goes to the block, line 17 (unless marked
// on line 17_1) to the spouse's AB(S2)MJ.
#include "forms/Registry.h"
#include "forms/provincial/ab/Alberta.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"

namespace ledger {

using namespace prov;

namespace {

constexpr char kFormNumber[] = "9409-S11";

const Tuition11MJ kMJ{
    .otherCredits = {"AB_line58040", "AB_line58080", "AB_line58120", "AB_line58160", "line56200", "AB_line58240",
                     "AB_line58280", "AB_line58300", "AB_line58305", "AB_line58330", "AB_line58360", "line56270",
                     "line56340", "line56410"},
    .lines = kMonthlyTuitionLinesMJ,
};

}  // namespace

class FormAB_S11_MJ
    : public FrameCopy<FormSchedule11_428, &multiJurisdictionScheduleOf<&albertaS11, kFormNumber, kMJ>> {};

class FormAB_S11_MJs : public DeferredType<FormAB_S11_MJ> {
 public:
  FormAB_S11_MJs() : DeferredType("AB(S11)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormAB_S11_MJs)

}  // namespace ledger
