// Form NS(S2), Nova Scotia amounts transferred from the spouse or
// common-law partner: the shared schedule with Nova Scotia's limits and
// tuition line.
#include "forms/Registry.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/ns/NovaScotia.h"
#include "forms/provincial/ns/NovaScotiaWorksheet.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const Schedule2_428& prov::novaScotiaS2() {
  static const Schedule2_428 s{
      .form = novaScotia428(),
      .number = "5003-S2",
      .ageMax = novaScotiaAgeWithSupplement(),
      .pensionMax = novaScotia428().pensionMax,
      .disability = novaScotia428().disability,
      .disabilityMinor = novaScotia428().disabilityMax,
      .tuitionMax = 5000,
      .taxBeforeCredits = "line42",
  };
  return s;
}

class FormNS_S2_ : public FrameCopy<FormSchedule2_428, &novaScotiaS2> {};

class FormNS_S2_s : public DeferredType<FormNS_S2_> {
 public:
  FormNS_S2_s() : DeferredType("NS(S2)", "5003-S2") {}
};

LEDGER_FORM_FACTORY(FormNS_S2_s)

}  // namespace ledger
