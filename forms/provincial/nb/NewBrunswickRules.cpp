// New Brunswick's own rules that the resident and the multiple-jurisdiction
// tax forms share.
#include <algorithm>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/provincial/common/CoupleCredit.h"
#include "forms/provincial/nb/NewBrunswick.h"

namespace ledger::prov {

namespace {

// Checks typed entries, works out two amounts and appends rows for the two tax forms, tied
// together by field names that must match throughout. Each amount has a twin function listing the
// fields it reads; change both together, or an edited field may not trigger recalculation.
const char kBothClaimed[] = "You can't claim both line 61560 and 61570.";

}  // namespace

bool newBrunswickEntryValid(FieldData& f) {
  const std::string& name = nameOf(f);
  // Each of the two lines names the other as its rival, so the exclusion holds whichever is
  // entered second.
  if (name == "line61560") return exclusiveClaimValid(f, "line61570", kBothClaimed);
  if (name == "line61570") return exclusiveClaimValid(f, "line61560", kBothClaimed);
  // Tests the entry being checked, not a stored value; exactly 2,000 passes, 2,000.01 is refused.
  if (name == "line61670" && leadingNumber(FormFrame::checkedEntry()) > kNBLabourCreditMax) {
    setMsgBox("Line 61670 can't be greater than $2000.");
    return false;
  }
  return true;
}

double spouseUnusedReduction() {
  if (fieldValue("self_employ_province", "ID").text() == "MJ") return fieldValue("line53", "NB428MJ").num();
  return fieldValue("line81", "NB428").num();
}

std::vector<std::string> spouseUnusedReductionSources() {
  // Both forms' lines are listed although one calculation reads only one, because the ID field
  // decides which.
  return {"ID+self_employ_province", "NB428MJ+line53", "NB428+line81"};
}

double newBrunswickReductionTotal() {
  // Two reductions of 665 reach the cap exactly; three make 1,995 and are cut to 1,330.
  return std::min(fieldNumber("line61570") + fieldNumber("line61580") + fieldNumber("line61590"), kNBReductionMax);
}

std::vector<std::string> newBrunswickReductionTotalSources() { return {"line61570", "line61580", "line61590"}; }

void addSpouseReductionRows(FieldList& f, int page) {
  f.text("spouse_in_prison", page, "Your spouse or common-law partner was in prison for 90 days or more")
      .within("Low-income tax reduction claimed by your spouse or common-law partner")
      .tick();
  f.add("line61560", kMoney, nullptr, page, nullptr,
        "61560 Low-income tax reduction claimed by your spouse or common-law partner", true);
}

// No row is capped here; the limit applies only to their sum.
void addNewBrunswickReductionRows(FieldList& f, int page) {
  f.whole("line61570", page, "61570 Basic reduction").inner();
  f.whole("line61580", page, "61580 Reduction for your spouse or common-law partner").inner();
  f.whole("line61590", page, "61590 Reduction for an eligible dependant").inner();
}

}  // namespace ledger::prov
