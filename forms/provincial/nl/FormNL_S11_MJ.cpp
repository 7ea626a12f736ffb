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

const Tuition11MJ kMJ{
    .otherCredits = {"NL_line58040", "NL_line58080", "NL_line58120", "NL_line58160", "line56150", "NL_line58240",
                     "NL_line58280", "NL_line58300", "NL_line58305", "NL_line58315", "NL_line58316",
                     "NL_line58320", "NL_line58330", "NL_line58360", "line56220", "line56290", "line56360"},
    .lines = kMonthlyTuitionLinesMJ,
};

const Schedule11_428& newfoundlandS11MJ() {
  static const Schedule11_428 s = newfoundlandS11().multiJurisdiction("9401-S11", kMJ);
  return s;
}

}  // namespace

class FormNL_S11_MJ : public FrameCopy<FormSchedule11_428, &newfoundlandS11MJ> {};

class FormNL_S11_MJs : public DeferredType<FormNL_S11_MJ> {
 public:
  FormNL_S11_MJs() : DeferredType("NL(S11)MJ", "9401-S11") {}
};

LEDGER_FORM_FACTORY(FormNL_S11_MJs)

}  // namespace ledger
