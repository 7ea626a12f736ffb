// Form BC(S11), British Columbia tuition amounts: the shared schedule of the
// jurisdictions with no education amount (tuition fees only). The unused
// amounts of earlier years are claimed first, then this year's fees, within
// the room the British Columbia tax leaves after the other credit amounts;
// of this year's fees not claimed at most 5,000 may be transferred; the rest
// is carried forward.
#include "forms/Registry.h"
#include "forms/provincial/bc/BritishColumbia.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/TuitionSchedule11.h"

namespace ledger {

using namespace prov;

const TuitionSchedule11& prov::britishColumbiaS11() {
  static const TuitionSchedule11 s{
      .form = britishColumbia428(),
      .number = "5010-S11",
      .transferMax = 5000,
      // BC428's credit amounts claimed before the tuition amount (line 5).
      .otherCredits = {"line58040", "line58080", "line58120", "line58160", "line58175", "line58240",
                       "line58280", "line58300", "line58305", "line58315", "line58316", "line58330",
                       "line58360", "line58440", "line58480"},
  };
  return s;
}

class FormBC_S11_ : public FrameCopy<FormTuitionSchedule11, &britishColumbiaS11> {};

class FormBC_S11_s : public DeferredType<FormBC_S11_> {
 public:
  FormBC_S11_s() : DeferredType("BC(S11)", "5010-S11") {}
};

LEDGER_FORM_FACTORY(FormBC_S11_s)

}  // namespace ledger
