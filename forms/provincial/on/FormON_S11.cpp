// Form ON(S11), Ontario tuition and education amounts: Ontario has no
// amounts of this year, so the schedule only claims the unused amounts of
// earlier years within the room the Ontario tax leaves after the other
// credit amounts, and carries the rest forward (the shared schedule of
// earlier years' amounts).
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/TuitionSchedule11.h"
#include "forms/provincial/on/Ontario.h"

namespace ledger {

using namespace prov;

namespace {

const TuitionSchedule11& ontarioS11() {
  static const TuitionSchedule11 s{
      .form = ontario428(),
      .number = "5006-S11",
      .transferMax = 0,
      // The ON428 lines that make the other credit amounts (line 3).
      .otherCredits = {"line58040", "line58080", "line58120", "line58160", "line58185", "line58240", "line58280",
                       "line58300", "line58305", "line58330", "line58360", "line58440", "line58480"},
      .earlierYearsOnly = true,
      // The split income taxed on T1206 is not part of the room: the
      // schedule counts taxable income (or the tax at the lowest rate) alone.
      .withSplitIncome = false,
  };
  return s;
}

}  // namespace

class FormON_S11_ : public FrameCopy<FormTuitionSchedule11, &ontarioS11> {};

class FormON_S11_s : public DeferredType<FormON_S11_> {
 public:
  FormON_S11_s() : DeferredType("ON(S11)", "5006-S11") {}
};

LEDGER_FORM_FACTORY(FormON_S11_s)

}  // namespace ledger
