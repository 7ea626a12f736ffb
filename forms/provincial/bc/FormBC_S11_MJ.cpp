// Form BC(S11)MJ, the British Columbia tuition amounts of a
// multiple-jurisdiction return: this year's fees only (no education amount
// in 2019), the room worked out from BC428MJ and the credits of T2203's
// British Columbia block; line 10 goes to the block, line 14 (unless marked
// on line 14_1) to the spouse's BC(S2)MJ.
#include "forms/Registry.h"
#include "forms/provincial/bc/BritishColumbia.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/TuitionSchedule11.h"

namespace ledger {

using namespace prov;

namespace {

const Tuition11MJ kMJ{
    .otherCredits = {"BC_line58040", "BC_line58080", "BC_line58120", "BC_line58160", "BC_line58175",
                     "BC_line58240", "BC_line58280", "BC_line58300", "BC_line58305", "BC_line58315",
                     "BC_line58316", "BC_line58330", "BC_line58360", "line56350", "line56420"},
    .lines = {.fees = "line2", .transfer = "line14", .transferMark = "line14_1"},
};

const TuitionSchedule11& britishColumbiaS11MJ() {
  static const TuitionSchedule11 s{
      .form = britishColumbia428(),
      .number = "9410-S11",
      .transferMax = 5000,
      .otherCredits = {},
      .currentYear = "line2",
      .mj = &kMJ,
  };
  return s;
}

}  // namespace

class FormBC_S11_MJ : public FrameCopy<FormTuitionSchedule11, &britishColumbiaS11MJ> {};

class FormBC_S11_MJs : public DeferredType<FormBC_S11_MJ> {
 public:
  FormBC_S11_MJs() : DeferredType("BC(S11)MJ", "9410-S11") {}
};

LEDGER_FORM_FACTORY(FormBC_S11_MJs)

}  // namespace ledger
