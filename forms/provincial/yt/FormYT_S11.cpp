// Form YT(S11), Yukon tuition amounts: the shared schedule of the
// jurisdictions with no education amount (the months of enrolment on the
// federal schedule count for nothing here), with the credit lines of YT428
// that come before the tuition claim.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/TuitionSchedule11.h"
#include "forms/provincial/yt/Yukon.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const TuitionSchedule11& prov::yukonS11() {
  static const TuitionSchedule11 s{
      .form = yukon428(),
      .number = "5011-S11",
      .transferMax = 5000,
      .otherCredits = {"line58040", "line58080", "line58120", "line58170", "line58160", "line58180",
                       "line58189", "line58240", "line58280", "line58300", "line58305", "line58310",
                       "line58326", "line58330", "line58360", "line58440", "line58480"},
  };
  return s;
}

class FormYT_S11_ : public FrameCopy<FormTuitionSchedule11, &yukonS11> {};

class FormYT_S11_s : public DeferredType<FormYT_S11_> {
 public:
  FormYT_S11_s() : DeferredType("YT(S11)", "5011-S11") {}
};

LEDGER_FORM_FACTORY(FormYT_S11_s)

}  // namespace ledger
