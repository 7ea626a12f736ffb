// Form ON(S2), Ontario amounts transferred from the spouse or common-law
// partner: the shared schedule with Ontario's limits; it has no tuition line.
#include "forms/Registry.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/on/Ontario.h"

namespace ledger {

using namespace prov;

const Schedule2_428& prov::ontarioS2() {
  static const Schedule2_428 s{
      .form = ontario428(),
      .number = "5006-S2",
      .ageMax = ontarioWorksheet().ageMax,
      .pensionMax = ontario428().pensionMax,
      .disability = ontario428().disability,
      .disabilityMinor = ontario428().disabilityMax,
      .tuitionMax = 0,
      .total = "line4",
      .taxable = "line5",
      .credits = "line6",
      .result = "line8",
      .spouseCredits = {"line58040", "line58240", "line58280", "line58300", "line58305", "line58330",
                        "line58560"},
      .taxBeforeCredits = "line46",
  };
  return s;
}

class FormON_S2_ : public FrameCopy<FormSchedule2_428, &ontarioS2> {};

class FormON_S2_s : public DeferredType<FormON_S2_> {
 public:
  FormON_S2_s() : DeferredType("ON(S2)", "5006-S2") {}
};

LEDGER_FORM_FACTORY(FormON_S2_s)

}  // namespace ledger
