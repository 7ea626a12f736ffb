// Form NL(S2), Newfoundland and Labrador amounts transferred from the spouse
// or common-law partner: the shared schedule with the province's limits and
// the spouse's NL428 lines that make the spouse's own credits.
#include "forms/Registry.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nl/NewfoundlandLabrador.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const Schedule2_428& prov::newfoundlandS2() {
  static const Schedule2_428 s{
      .form = newfoundland428(),
      .number = "5001-S2",
      .ageMax = newfoundlandWS().ageMax,
      .pensionMax = newfoundland428().pensionMax,
      .disability = newfoundland428().disability,
      .disabilityMinor = newfoundland428().disabilityMax,
      .tuitionMax = 5000,
      .spouseCredits = {"line58040", "line58240", "line58280", "line58300", "line58305", "line58315",
                        "line58316", "line58320", "line58330", "line58560"},
      .taxBeforeCredits = "line52",
  };
  return s;
}

class FormNL_S2_ : public FrameCopy<FormSchedule2_428, &newfoundlandS2> {};

class FormNL_S2_s : public DeferredType<FormNL_S2_> {
 public:
  FormNL_S2_s() : DeferredType("NL(S2)", "5001-S2") {}
};

LEDGER_FORM_FACTORY(FormNL_S2_s)

}  // namespace ledger
