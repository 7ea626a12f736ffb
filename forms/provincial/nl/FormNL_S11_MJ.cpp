// Form NL(S11)MJ, the Newfoundland and Labrador tuition and education
// amounts of a multiple-jurisdiction return: the province's schedule's
// monthly amounts and transfer maximum, the room worked out from NL428MJ and
// the credits of T2203's Newfoundland and Labrador block; line 13 goes to the
// block, line 17 (unless marked on line 17_1) to the spouse's NL(S2)MJ.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/nl/NewfoundlandLabrador.h"

namespace ledger {

using namespace prov;

namespace {

constexpr char kFormNumber[] = "9401-S11";

const Tuition11MJ kMJ{
    .otherCredits = {"NL_line58040", "NL_line58080", "NL_line58120", "NL_line58160", "line56150", "NL_line58240",
                     "NL_line58280", "NL_line58300", "NL_line58305", "NL_line58315", "NL_line58316",
                     "NL_line58320", "NL_line58330", "NL_line58360", "line56220", "line56290", "line56360"},
    .lines = kMonthlyTuitionLinesMJ,
};

}  // namespace

class FormNL_S11_MJ
    : public FrameCopy<FormSchedule11_428, &multiJurisdictionScheduleOf<&newfoundlandS11, kFormNumber, kMJ>> {};

class FormNL_S11_MJs : public DeferredType<FormNL_S11_MJ> {
 public:
  FormNL_S11_MJs() : DeferredType("NL(S11)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormNL_S11_MJs)

}  // namespace ledger
