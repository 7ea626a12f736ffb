// Form NT(S2), Northwest Territories amounts transferred from the spouse or
// common-law partner: the shared schedule with the territory's limits and
// tuition line.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nt/NorthwestTerritories.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const Schedule2_428& prov::northwestTerritoriesS2() {
  static const Schedule2_428 s{
      .form = northwestTerritories428(),
      .number = "5012-S2",
      .ageMax = northwestTerritoriesWS().ageMax,
      .pensionMax = northwestTerritories428().pensionMax,
      .disability = northwestTerritories428().disability,
      .disabilityMinor = northwestTerritories428().disabilityMax,
      .tuitionMax = 5000,
      .taxBeforeCredits = "line47",
  };
  return s;
}

class FormNT_S2_ : public FrameCopy<FormSchedule2_428, &northwestTerritoriesS2> {};

class FormNT_S2_s : public DeferredType<FormNT_S2_> {
 public:
  FormNT_S2_s() : DeferredType("NT(S2)", "5012-S2") {}
};

LEDGER_FORM_FACTORY(FormNT_S2_s)

}  // namespace ledger
