// Form AB(S11), Alberta tuition and education amounts: the shared schedule
// with Alberta's monthly education amounts and the credit lines of AB428
// that come before the tuition claim.
#include "forms/Registry.h"
#include "forms/provincial/ab/Alberta.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const Schedule11_428& prov::albertaS11() {
  static const Schedule11_428 s{
      .form = alberta428(),
      .number = "5009-S11",
      .partTimeMonthly = 226,
      .fullTimeMonthly = 753,
      .transferMax = 5000,
      .otherCredits = {"line58040", "line58080", "line58120", "line58160", "line58200", "line58240",
                       "line58280", "line58300", "line58305", "line58330", "line58360", "line58400",
                       "line58440", "line58480"},
  };
  return s;
}

class FormAB_S11_ : public FrameCopy<FormSchedule11_428, &albertaS11> {};

class FormAB_S11_s : public DeferredType<FormAB_S11_> {
 public:
  FormAB_S11_s() : DeferredType("AB(S11)", "5009-S11") {}
};

LEDGER_FORM_FACTORY(FormAB_S11_s)

}  // namespace ledger
