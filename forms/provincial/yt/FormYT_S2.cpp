// Form YT(S2), Yukon amounts transferred from the spouse or common-law
// partner: the shared schedule with Yukon's limits, its tuition line and its
// line 59040, the federal amount for the spouse's infirm children, counted
// like the age amount at the share of the year. Yukon does not cap the
// pension income amount.
#include <limits>

#include "forms/Registry.h"
#include "forms/common/FederalAmounts.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/yt/Yukon.h"

namespace ledger {

using namespace prov;

// The schedule's amounts, which the multiple-jurisdiction schedule shares.
const Schedule2_428& prov::yukonS2() {
  static const Schedule2_428 s{
      .form = yukon428(),
      .number = "5011-S2",
      .ageMax = federal::kAgeAmount,
      .pensionMax = std::numeric_limits<double>::infinity(),
      .disability = yukon428().disability,
      .disabilityMinor = federal::kDisabilityWithSupplement,
      .tuitionMax = 5000,
      .total = "line6",
      .taxable = "line7",
      .credits = "line8",
      .result = "line10",
      .spouseCredits = {"line58040", "line58240", "line58280", "line58300", "line58305", "line58310",
                        "line58326", "line58330", "line58560"},
      .taxBeforeCredits = "line46",
      .scaledLine = "line59040",
      .scaledSource = "S2+line35300",
      .scaledLabel = "59040 Canada caregiver amount for infirm children under 18 years of age",
  };
  return s;
}

class FormYT_S2_ : public FrameCopy<FormSchedule2_428, &yukonS2> {};

class FormYT_S2_s : public DeferredType<FormYT_S2_> {
 public:
  FormYT_S2_s() : DeferredType("YT(S2)", "5011-S2") {}
};

LEDGER_FORM_FACTORY(FormYT_S2_s)

}  // namespace ledger
