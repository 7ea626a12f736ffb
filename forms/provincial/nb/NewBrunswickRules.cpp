// New Brunswick's own rules that the resident and the multiple-jurisdiction
// tax forms share.
#include "engine/CalcReads.h"
#include "engine/FieldAccess.h"
#include "engine/FormBase.h"
#include "engine/Helpers.h"
#include "forms/provincial/common/CoupleCredit.h"
#include "forms/provincial/nb/NewBrunswick.h"

namespace ledger::prov {

namespace {

const char kBothClaimed[] = "You can't claim both line 61560 and 61570.";

}  // namespace

bool newBrunswickEntryValid(FieldData& f) {
  const std::string& name = nameOf(f);
  if (name == "line61560") return exclusiveClaimValid(f, "line61570", kBothClaimed);
  if (name == "line61570") return exclusiveClaimValid(f, "line61560", kBothClaimed);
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
  return {"ID+self_employ_province", "NB428MJ+line53", "NB428+line81"};
}

}  // namespace ledger::prov
