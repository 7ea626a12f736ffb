// Form NL(S11), Newfoundland and Labrador tuition and education amounts: the
// shared schedule with the province's monthly education amounts and the
// credit lines of NL428 that come before the tuition claim.
#include "forms/Registry.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/nl/NewfoundlandLabrador.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const Schedule11_428& prov::newfoundlandS11() {
  static const Schedule11_428 s{
      .form = newfoundland428(),
      .number = "5001-S11",
      .partTimeMonthly = 60,
      .fullTimeMonthly = 200,
      .transferMax = 5000,
      .otherCredits = {"line58040", "line58080", "line58120", "line58160", "line58200", "line58240",
                       "line58280", "line58300", "line58305", "line58315", "line58316", "line58320",
                       "line58330", "line58360", "line58400", "line58440", "line58480"},
  };
  return s;
}

class FormNL_S11_ : public FrameCopy<FormSchedule11_428, &newfoundlandS11> {};

class FormNL_S11_s : public DeferredType<FormNL_S11_> {
 public:
  FormNL_S11_s() : DeferredType("NL(S11)", "5001-S11") {}
};

LEDGER_FORM_FACTORY(FormNL_S11_s)

}  // namespace ledger
