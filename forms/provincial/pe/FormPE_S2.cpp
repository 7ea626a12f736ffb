// Form PE(S2), Prince Edward Island amounts transferred from the spouse or
// common-law partner: the shared schedule with Prince Edward Island's limits,
// amounts kept to the cent, and the mark of a spouse who does not live on the
// island, whose federal amounts then pass whole (single returns only: both
// returns of a couple's file have one province).
#include <algorithm>
#include <limits>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/FederalAmounts.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/pe/PrinceEdwardIsland.h"
#include "forms/provincial/pe/PrinceEdwardIslandS2.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kAgeMaxOutside = federal::kAgeAmount;  // the age amount of a spouse living off the island

}  // namespace

const Schedule2_428& prov::princeEdwardIslandS2() {
  static const Schedule2_428 s{
      .form = princeEdwardIsland428(),
      .number = "5002-S2",
      .ageMax = princeEdwardIslandWS().ageMax,
      .pensionMax = princeEdwardIsland428().pensionMax,
      .disability = princeEdwardIsland428().disability,
      .disabilityMinor = princeEdwardIsland428().disabilityMax,
      .tuitionMax = 5000,
      .taxBeforeCredits = "line49",
      .amountDec = nullptr,
  };
  return s;
}

bool prov::PrinceEdwardIslandS2::outside() const {
  const FieldData* mark = field("spouse_not_PE");
  return mark && !dispValueOf(mark).empty();
}

void prov::PrinceEdwardIslandS2::pension_cal() {
  const double federal = fieldValue("line35500", "S2").num();
  store(outside() ? federal : std::min(federal, s_.pensionMax));
}

// A multiple-jurisdiction schedule holds the entries of a taxpayer who does
// not live on the island to no limit.
double prov::PrinceEdwardIslandS2::ageLimit() const {
  if (!residentBranch()) return std::numeric_limits<double>::infinity();
  return outside() ? kAgeMaxOutside : s_.ageMax;
}
double prov::PrinceEdwardIslandS2::disabilityLimit(bool minorSpouse) const {
  if (outside() || !residentBranch()) return std::numeric_limits<double>::infinity();
  return FormSchedule2_428::disabilityLimit(minorSpouse);
}

// Both returns of a couple's file have one province, so the mark has no
// place there on the resident schedule.
bool prov::PrinceEdwardIslandS2::form_validate(FieldData& f) {
  if (!s_.mj && nameOf(f) == "spouse_not_PE" && isCouple()) {
    setMsgBox("This flag does not apply to joint spousal return since both returns must have the same "
              "province of residence.");
    return false;
  }
  return FormSchedule2_428::form_validate(f);
}

// Clearing the mark brings the entered amounts back within the island's
// limits, whatever the residence.
void prov::PrinceEdwardIslandS2::Form_Change(FieldData& f) {
  if (nameOf(f) != "spouse_not_PE" || !dispValueOf(f).empty()) return;
  const Schedule2Lines& n = s_.lines();
  if (FieldData* age = field(n.age); age && numValueOf(age) > s_.ageMax)
    setValueOf(age, format("%.0f", s_.ageMax));
  if (FieldData* disability = field(n.disability)) {
    const bool minorSpouse = getFieldValue("spouse_DOB_year", "ID").num() > currTaxYear - 18;
    const double limit = FormSchedule2_428::disabilityLimit(minorSpouse);
    if (numValueOf(disability) > limit) setValueOf(disability, format("%.0f", limit));
  }
}

class FormPE_S2_ : public DeferredCopy<FormPE_S2_, PrinceEdwardIslandS2> {
 public:
  FormPE_S2_() : DeferredCopy(princeEdwardIslandS2()) {}

  static FieldList buildResults() {
    FieldList f;
    f.text("spouse_not_PE", 1, "Your spouse or common-law partner was not a resident of Prince Edward Island");
    FormSchedule2_428::addResultFields(princeEdwardIslandS2(), f);
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    FormSchedule2_428::addWorkingFields(princeEdwardIslandS2(), f);
    return f;
  }
  static CalcList buildCalcs() {
    CalcList c;
    FormSchedule2_428::addCalcs(princeEdwardIslandS2(), c);
    c.add("line59050", &FormPE_S2_::pension_cal, {"S2+line35500", "spouse_not_PE"});
    return c;
  }
};

class FormPE_S2_s : public DeferredType<FormPE_S2_> {
 public:
  FormPE_S2_s() : DeferredType("PE(S2)", "5002-S2") {}
};

LEDGER_FORM_FACTORY(FormPE_S2_s)

}  // namespace ledger
