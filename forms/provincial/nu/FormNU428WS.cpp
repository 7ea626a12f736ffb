// Form NU428WS, the Nunavut worksheet: the shared worksheet charts (age
// amount, disability supplement, dividend tax credit) with Nunavut's amounts.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nu/Nunavut.h"

namespace ledger {

using namespace prov;

const Worksheet428& prov::nunavutWS() {
  static const Worksheet428 w{
      .code = "NU",
      .ageMax = 10214,
      .ageThreshold = 37790,
      .supplementMax = 4909,
      .supplementThreshold = 2875,
      .dividendEligible = 0.0551,
      .dividendOther = 0.0261,
      .agePage = 1,
      .supplementPage = 1,
      .dividendPage = 2,
  };
  return w;
}

class FormNU_WS_ : public FrameCopy<FormWorksheet428, &nunavutWS> {};

class FormNU_WS_s : public DeferredType<FormNU_WS_> {
 public:
  FormNU_WS_s() : DeferredType("NU428WS", "5014-D") {}
};

LEDGER_FORM_FACTORY(FormNU_WS_s)

}  // namespace ledger
