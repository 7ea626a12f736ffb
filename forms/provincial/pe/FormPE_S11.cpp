// Form PE(S11), Prince Edward Island tuition and education amounts: the shared
// schedule with Prince Edward Island's monthly education amounts and the credit lines
// of PE428 that come before the tuition claim.
#include "forms/Registry.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/pe/PrinceEdwardIsland.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const Schedule11_428& prov::princeEdwardIslandS11() {
  static const Schedule11_428 s{
      .form = princeEdwardIsland428(),
      .number = "5002-S11",
      .partTimeMonthly = 120,
      .fullTimeMonthly = 400,
      .transferMax = 5000,
      .otherCredits = {"line58040", "line58080", "line58120", "line58160", "line58200", "line58230", "line58240",
                       "line58280", "line58300", "line58305", "line58360", "line58400", "line58440", "line58480",
                       "line58500"},
  };
  return s;
}

class FormPE_S11_ : public FrameCopy<FormSchedule11_428, &princeEdwardIslandS11> {};

class FormPE_S11_s : public DeferredType<FormPE_S11_> {
 public:
  FormPE_S11_s() : DeferredType("PE(S11)", "5002-S11") {}
};

LEDGER_FORM_FACTORY(FormPE_S11_s)

}  // namespace ledger
