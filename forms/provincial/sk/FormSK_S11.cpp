// Form SK(S11), Saskatchewan tuition and education amounts: only the
// amounts carried forward from earlier years, claimed within the room the
// Saskatchewan tax leaves after the other credit amounts; the rest is carried
// forward. No amounts of the year and no transfer (the shared schedule of
// earlier years' amounts).
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/TuitionSchedule11.h"
#include "forms/provincial/sk/Saskatchewan.h"

namespace ledger {

using namespace prov;

namespace {

const TuitionSchedule11& saskatchewanS11() {
  static const TuitionSchedule11 s{
      .form = saskatchewan428(),
      .number = "5008-S11",
      .transferMax = 0,
      // SK428's credit amounts claimed before this one.
      .otherCredits = {"line58040", "line58080", "line58120", "line58160", "line58200", "line58210",
                       "line58220", "line58240", "line58280", "line58300", "line58305", "line58357",
                       "line58360", "line58400", "line58440", "line58480"},
      .earlierYearsOnly = true,
  };
  return s;
}

}  // namespace

class FormSK_S11_ : public FrameCopy<FormTuitionSchedule11, &saskatchewanS11> {};

class FormSK_S11_s : public DeferredType<FormSK_S11_> {
 public:
  FormSK_S11_s() : DeferredType("SK(S11)", "5008-S11") {}
};

LEDGER_FORM_FACTORY(FormSK_S11_s)

}  // namespace ledger
