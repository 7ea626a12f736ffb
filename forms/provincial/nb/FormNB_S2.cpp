// Form NB(S2), New Brunswick amounts transferred from the spouse or
// common-law partner: the shared schedule with New Brunswick's limits and
// tuition line.
#include "forms/Registry.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nb/NewBrunswick.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const Schedule2_428& prov::newBrunswickS2() {
  static const Schedule2_428 s{
      .form = newBrunswick428(),
      .number = "5004-S2",
      .ageMax = newBrunswickWS().ageMax,
      .pensionMax = newBrunswick428().pensionMax,
      .disability = newBrunswick428().disability,
      .disabilityMinor = newBrunswick428().disabilityMax,
      .tuitionMax = 5000,
      .taxBeforeCredits = "line47",
  };
  return s;
}

class FormNB_S2_ : public FrameCopy<FormSchedule2_428, &newBrunswickS2> {};

class FormNB_S2_s : public DeferredType<FormNB_S2_> {
 public:
  FormNB_S2_s() : DeferredType("NB(S2)", "5004-S2") {}
};

LEDGER_FORM_FACTORY(FormNB_S2_s)

}  // namespace ledger
