#include "forms/provincial/common/CoupleCredit.h"

#include "engine/Access.h"
#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/FormData.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

namespace {

bool filled(const std::string& field, const std::string& form) { return !fieldValue(field, form).text().empty(); }

}  // namespace

bool spouseOfTheYear() {
  return marriedOnID() || (filled("widowed", "ID") &&
                           (filled("marriedThisYear", "APPENDIX") || filled("commonLawThisYear", "APPENDIX")));
}

bool spouseAmountClaimed() { return filled("claim30300", "T1") || filled("spouse_claim30300", "T1"); }

bool spouseIncomeCounts() {
  if (filled("spouseNonResident", "APPENDIX")) return false;
  if (marriedOnID()) return true;
  return spouseOfTheYear() && spouseAmountClaimed();
}

const std::vector<std::string> kSpouseIncomeCountsSources = {
    "APPENDIX+spouseNonResident", "ID+married",     "ID+common_law",        "ID+widowed",
    "APPENDIX+marriedThisYear",   "APPENDIX+commonLawThisYear", "T1+claim30300", "T1+spouse_claim30300"};

void oneClaimPerCouple(FieldData& f, const std::string& form) {
  if (f.numValue == 0 || engine().taxpayerNumber != 2 || !f.parent || !f.parent->taxpayer()) return;
  const std::string other = std::to_string(1 - f.parent->taxpayer()->index);
  if (getFieldValue(f.fieldName, form, "0", other).num() == 0) return;
  MsgBox("You cannot claim the credit since your spouse has claimed.");
  f.setFieldValue("0");
}

bool exclusiveClaimValid(FieldData& f, const char* other, const std::string& message) {
  if (leadingNumber(engine().validValue) == 0) return true;
  const FieldData* o = f.parent ? f.parent->field(other) : nullptr;
  if (o && o->numValue != 0) {
    setMsgBox(message);
    return false;
  }
  return true;
}

}  // namespace ledger::prov
