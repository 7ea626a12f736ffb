// Form BC(S2), British Columbia amounts transferred from the spouse or
// common-law partner: the shared schedule with British Columbia's limits
// (any pension income amount may be entered; the spouse's own credits leave
// out the tuition claim).
#include "forms/Registry.h"
#include "forms/provincial/bc/BritishColumbia.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/common/Worksheet428.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const Schedule2_428& prov::britishColumbiaS2() {
  static const Schedule2_428 s{
      .form = britishColumbia428(),
      .number = "5010-S2",
      .ageMax = britishColumbiaWS().ageMax,
      .pensionMax = britishColumbia428().pensionMax,
      .disability = britishColumbia428().disability,
      .disabilityMinor = britishColumbia428().disabilityMax,
      .tuitionMax = 5000,
      .spouseCredits = {"line58040", "line58240", "line58280", "line58300", "line58305", "line58315",
                        "line58316", "line58330"},
      .taxBeforeCredits = "line51",
  };
  return s;
}

class FormBC_S2_ : public FrameCopy<FormSchedule2_428, &britishColumbiaS2> {};

class FormBC_S2_s : public DeferredType<FormBC_S2_> {
 public:
  FormBC_S2_s() : DeferredType("BC(S2)", "5010-S2") {}
};

LEDGER_FORM_FACTORY(FormBC_S2_s)

}  // namespace ledger
