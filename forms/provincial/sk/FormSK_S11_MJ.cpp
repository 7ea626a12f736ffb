// Form SK(S11)MJ, the Saskatchewan tuition and education amounts of a
// multiple-jurisdiction return: as the Saskatchewan schedule, only the
// amounts carried from earlier years, claimed within the room SK428MJ leaves
// after the credits of T2203's Saskatchewan block; line 5 goes to the block.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/sk/Saskatchewan.h"

namespace ledger {

using namespace prov;

namespace {

const CarriedTuition11MJ& saskatchewanS11MJ() {
  static const CarriedTuition11MJ s{
      .form = saskatchewan428(),
      .mj = {.otherCredits = {"SK_line58040", "SK_line58080", "SK_line58120", "SK_line58160", "line56190",
                              "SK_line58210", "SK_line58220", "SK_line58240", "SK_line58280", "SK_line58300",
                              "SK_line58305", "SK_line58357", "SK_line58360", "line56260", "line56330",
                              "line56400"}},
  };
  return s;
}

}  // namespace

class FormSK_S11_MJ : public FrameCopy<FormCarriedTuition11MJ, &saskatchewanS11MJ> {};

class FormSK_S11_MJs : public DeferredType<FormSK_S11_MJ> {
 public:
  FormSK_S11_MJs() : DeferredType("SK(S11)MJ", "9408-S11") {}
};

LEDGER_FORM_FACTORY(FormSK_S11_MJs)

}  // namespace ledger
