// Form NB(S11), New Brunswick tuition amounts: the shared schedule of the
// jurisdictions with no education amount, with New Brunswick's line 59141
// (earlier years' amounts the user adds to those of the notice of
// assessment) and the credit lines of NB428 that come before the tuition
// claim.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/TuitionSchedule11.h"
#include "forms/provincial/nb/NewBrunswick.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const TuitionSchedule11& prov::newBrunswickS11() {
  static const TuitionSchedule11 s{
      .form = newBrunswick428(),
      .number = "5004-S11",
      .transferMax = 5000,
      .otherCredits = {"line58040", "line58080", "line58120", "line58160", "line58200", "line58240",
                       "line58280", "line58300", "line58305", "line58360", "line58400", "line58440",
                       "line58480"},
      .enteredEarlierAmounts = true,
  };
  return s;
}

class FormNB_S11_ : public FrameCopy<FormTuitionSchedule11, &newBrunswickS11> {};

class FormNB_S11_s : public DeferredType<FormNB_S11_> {
 public:
  FormNB_S11_s() : DeferredType("NB(S11)", "5004-S11") {}
};

LEDGER_FORM_FACTORY(FormNB_S11_s)

}  // namespace ledger
