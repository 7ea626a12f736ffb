// Form NT(S11), Northwest Territories tuition and education amounts: the
// shared schedule with the territory's monthly education amounts and the
// credit lines of NT428 that come before the tuition claim.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/nt/NorthwestTerritories.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const Schedule11_428& prov::northwestTerritoriesS11() {
  static const Schedule11_428 s{
      .form = northwestTerritories428(),
      .number = "5012-S11",
      .partTimeMonthly = 120,
      .fullTimeMonthly = 400,
      .transferMax = 5000,
      .otherCredits = {"line58040", "line58080", "line58120", "line58160", "line58200", "line58240",
                       "line58280", "line58300", "line58305", "line58360", "line58400", "line58440",
                       "line58480"},
  };
  return s;
}

class FormNT_S11_ : public FrameCopy<FormSchedule11_428, &northwestTerritoriesS11> {};

class FormNT_S11_s : public DeferredType<FormNT_S11_> {
 public:
  FormNT_S11_s() : DeferredType("NT(S11)", "5012-S11") {}
};

LEDGER_FORM_FACTORY(FormNT_S11_s)

}  // namespace ledger
