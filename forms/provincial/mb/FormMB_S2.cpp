// Form MB(S2), Manitoba amounts transferred from the spouse or common-law
// partner: the shared schedule with Manitoba's limits and tuition line.
#include "forms/Registry.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/mb/Manitoba.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const Schedule2_428& prov::manitobaS2() {
  static const Schedule2_428 s{
      .form = manitoba428(),
      .number = "5007-S2",
      .ageMax = manitobaWS().ageMax,
      .pensionMax = manitoba428().pensionMax,
      .disability = manitoba428().disability,
      .disabilityMinor = manitoba428().disabilityMax,
      .tuitionMax = 5000,
      .spouseCredits = {"line58040", "line58240", "line58280", "line58300", "line58305", "line58315",
                        "line58316", "line58330", "line58325", "line58326", "line58560"},
      .taxBeforeCredits = "line53",
  };
  return s;
}

class FormMB_S2_ : public FrameCopy<FormSchedule2_428, &manitobaS2> {};

class FormMB_S2_s : public DeferredType<FormMB_S2_> {
 public:
  FormMB_S2_s() : DeferredType("MB(S2)", "5007-S2") {}
};

LEDGER_FORM_FACTORY(FormMB_S2_s)

}  // namespace ledger
