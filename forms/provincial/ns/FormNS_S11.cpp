// Form NS(S11), Nova Scotia tuition and education amounts: the shared
// schedule with Nova Scotia's monthly education amounts and the credit lines
// of NS428 that come before the tuition claim.
#include "forms/Registry.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/ns/NovaScotia.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const Schedule11_428& prov::novaScotiaS11() {
  static const Schedule11_428 s{
      .form = novaScotia428(),
      .number = "5003-S11",
      .partTimeMonthly = 60,
      .fullTimeMonthly = 200,
      .transferMax = 5000,
      .otherCredits = {"line58040", "line58080", "line58120", "line58160", "line58200", "line58230", "line58240",
                       "line58280", "line58300", "line58305", "line58360", "line58400", "line58440", "line58480"},
  };
  return s;
}

class FormNS_S11_ : public FrameCopy<FormSchedule11_428, &novaScotiaS11> {};

class FormNS_S11_s : public DeferredType<FormNS_S11_> {
 public:
  FormNS_S11_s() : DeferredType("NS(S11)", "5003-S11") {}
};

LEDGER_FORM_FACTORY(FormNS_S11_s)

}  // namespace ledger
