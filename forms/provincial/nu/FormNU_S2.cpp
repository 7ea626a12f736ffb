// Form NU(S2), Nunavut amounts transferred from the spouse or common-law
// partner: the shared schedule with Nunavut's limits, its uncapped pension
// amount and the spouse's amount for young children (line 59000), which a
// taxpayer who claims that amount on NU428 cannot take as well.
#include <limits>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nu/Nunavut.h"
#include "forms/provincial/nu/NunavutS2.h"

namespace ledger {

using namespace prov;

namespace {

// 22 children at 1,200 each.
constexpr double kYoungChildrenMax = 26400;

}  // namespace

const Schedule2_428& prov::nunavutS2() {
  static const Schedule2_428 s{
      .form = nunavut428(),
      .number = "5014-S2",
      .ageMax = nunavutWS().ageMax,
      .pensionMax = std::numeric_limits<double>::infinity(),
      .disability = nunavut428().disability,
      .disabilityMinor = nunavut428().disabilityMax,
      .tuitionMax = 5000,
      .total = "line6",
      .taxable = "line7",
      .credits = "line8",
      .result = "line10",
      .taxBeforeCredits = "line48",
      .scaledLine = "line59000",
      .scaledSource = "NU428+line58230",
      .scaledFromSpouse = true,
      .scaledLabel = "59000 Amount for young children less than 6 years of age",
  };
  return s;
}

// The spouse's amount for young children: only with a spouse, not beside
// this return's own claim of it on NU428, and for at most 22 children.
bool prov::NunavutS2::form_validate(FieldData& f) {
  if (nameOf(f) != s_.scaledLine) return FormSchedule2_428::form_validate(f);
  const double value = leadingNumber(checkedEntry());
  if (value == 0) return true;
  if (!married()) return false;
  if (getFieldValue("line63710", "NU428").num() != 0) {
    MsgBox(std::string("You have claimed line 63710 of NU428. You can't claim line ") + (s_.scaledLine + 4) + ".");
    return false;
  }
  if (value > kYoungChildrenMax) {
    setMsgBox("You can't claim more than 22 children (maximum $1,200 for each child).");
    return false;
  }
  return true;
}

class FormNU_S2_ : public FrameCopy<NunavutS2, &nunavutS2> {};

class FormNU_S2_s : public DeferredType<FormNU_S2_> {
 public:
  FormNU_S2_s() : DeferredType("NU(S2)", "5014-S2") {}
};

LEDGER_FORM_FACTORY(FormNU_S2_s)

}  // namespace ledger
