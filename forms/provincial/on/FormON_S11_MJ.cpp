// Form ON(S11)MJ, the Ontario tuition and education amounts of a
// multiple-jurisdiction return: as the Ontario schedule, only the amounts
// carried from earlier years (the federal balance for a resident of Quebec),
// claimed within the room ON428MJ leaves after the credits of T2203's
// Ontario block; line 5 goes to the block.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/on/Ontario.h"

namespace ledger {

using namespace prov;

namespace {

const CarriedTuition11MJ& ontarioS11MJ() {
  static const CarriedTuition11MJ s{
      .form = ontario428(),
      .mj = {.otherCredits = {"ON_line58040", "ON_line58080", "ON_line58120", "ON_line58160", "ON_line58185",
                              "ON_line58240", "ON_line58280", "ON_line58300", "ON_line58305", "ON_line58330",
                              "ON_line58360", "line56320", "line56390"}},
      .withSplitIncome = false,
      .federalForQuebec = true,
  };
  return s;
}

}  // namespace

class FormON_S11_MJ : public FrameCopy<FormCarriedTuition11MJ, &ontarioS11MJ> {};

class FormON_S11_MJs : public DeferredType<FormON_S11_MJ> {
 public:
  FormON_S11_MJs() : DeferredType("ON(S11)MJ", "9406-S11") {}
};

LEDGER_FORM_FACTORY(FormON_S11_MJs)

}  // namespace ledger
