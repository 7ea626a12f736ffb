// Form AB(S2), Alberta amounts transferred from the spouse or common-law
// partner: the shared schedule with Alberta's limits and tuition line; an
// entered pension income amount is checked against Alberta's limit.
#include "forms/Registry.h"
#include "forms/provincial/ab/Alberta.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/common/Worksheet428.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const Schedule2_428& prov::albertaS2() {
  static const Schedule2_428 s{
      .form = alberta428(),
      .number = "5009-S2",
      .ageMax = albertaWS().ageMax,
      .pensionMax = alberta428().pensionMax,
      .disability = alberta428().disability,
      .disabilityMinor = alberta428().disabilityMax,
      .tuitionMax = 5000,
      .spouseCredits = {"line58040", "line58240", "line58280", "line58300", "line58305", "line58330",
                        "line58560"},
      .taxBeforeCredits = "line49",
      .pensionChecked = true,
  };
  return s;
}

class FormAB_S2_ : public FrameCopy<FormSchedule2_428, &albertaS2> {};

class FormAB_S2_s : public DeferredType<FormAB_S2_> {
 public:
  FormAB_S2_s() : DeferredType("AB(S2)", "5009-S2") {}
};

LEDGER_FORM_FACTORY(FormAB_S2_s)

}  // namespace ledger
