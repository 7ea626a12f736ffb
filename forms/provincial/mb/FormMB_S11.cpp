// Form MB(S11), Manitoba tuition and education amounts: the shared schedule
// with Manitoba's monthly education amounts and the credit lines of MB428
// that come before the tuition claim.
#include "forms/Registry.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/mb/Manitoba.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const Schedule11_428& prov::manitobaS11() {
  static const Schedule11_428 s{
      .form = manitoba428(),
      .number = "5007-S11",
      .partTimeMonthly = 120,
      .fullTimeMonthly = 400,
      .transferMax = 5000,
      .otherCredits = {"line58040", "line58080", "line58120", "line58160", "line58200", "line58240",
                       "line58280", "line58300", "line58305", "line58315", "line58316", "line58325",
                       "line58326", "line58330", "line58360", "line58400", "line58440", "line58480"},
  };
  return s;
}

class FormMB_S11_ : public FrameCopy<FormSchedule11_428, &manitobaS11> {};

class FormMB_S11_s : public DeferredType<FormMB_S11_> {
 public:
  FormMB_S11_s() : DeferredType("MB(S11)", "5007-S11") {}
};

LEDGER_FORM_FACTORY(FormMB_S11_s)

}  // namespace ledger
