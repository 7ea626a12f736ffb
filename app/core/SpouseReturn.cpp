/*
 * Answers a choice in the return selector, either moving the editor to the other return of a
 * couple or putting the spouse's return into use. chooseReturn is a row of guards: a bad item or
 * the current return ends it quietly, an existing couple takes the switching path, and otherwise
 * the marital and province checks come before startSpouseReturn. Both paths end by placing the
 * interview on its first page, and they share the engine's state.
 */
#include "app/core/SpouseReturn.h"

#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/Clearing.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/SpouseReturn.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {

const char* const kMaritalBoxes[] = {"married", "common_law", "widowed", "divorced", "separated", "single"};

// Reads return "0" whichever return is being edited, because the last argument picks the return.
std::string principal(const std::string& field, const std::string& form = "ID") {
  return getFieldValue(field, form, "0", "0").text();
}

bool isSet(const std::string& field, const std::string& form = "ID") { return !principal(field, form).empty(); }

bool refusedByChecks() {
  bool any = false;
  for (const char* box : kMaritalBoxes) any = any || isSet(box);
  if (!any) {
    MsgBox("Enter your marital status on form ID.");
    return true;
  }
  // Someone single on December 31 gets past this only with marriageChange set and at least one of
  // marriedThisYear and commonLawThisYear; marriageChange alone is refused.
  if (!isSet("married") && !isSet("common_law") &&
      (!isSet("marriageChange", "APPENDIX") ||
       (!isSet("marriedThisYear", "APPENDIX") && !isSet("commonLawThisYear", "APPENDIX")))) {
    MsgBox("Your marital status on December 31 is not married or living common-law on form ID. You can add "
           "spousal return if you meet the following criteria.\n\n1. Your marital status changed in this year.\n2. "
           "Your marital status is married or living common-law at any time during the year.\n\nPlease enter above "
           "information on form APPENDIX (if applicable).");
    return true;
  }
  if (engine().currProvince.empty()) {
    MsgBox("Select your residence on December 31 on form ID. You cannot change the field after adding spousal "
           "return.");
    return true;
  }
  return false;
}

// The two returns are known to be for two provinces: each ID names its
// province of residence and they differ. A spouse's ID not filled in yet
// says nothing, and adding the return copies the filer's province into it.
bool provincesDiffer() {
  const std::string own = principal("dec31_province");
  const std::string spouse = getFieldValue("dec31_province", "ID", "0", "1").text();
  return !own.empty() && !spouse.empty() && own != spouse;
}

}  // namespace

void setInterview() {
  Taxpayer& t = engine().current();
  // A return without interview pages, or without page "I2mn1", is left as it stands.
  if (!t.interviewPages) return;
  if (InterviewPages* page = t.interviewPages->findPage2("I2mn1")) {
    t.interviewPages->currPage = page;
    t.interviewPages->setShowed("I2mn1");
  }
}

ReturnChoice chooseReturn(int item) {
  Engine& e = engine();
  // A false here drops the choice before the item is even looked at.
  if (!validateField1()) return ReturnChoice::Nothing;
  if (item <= 0 || item > 2) return ReturnChoice::Nothing;
  const int m = item - 1;
  if (m == e.currTaxpayer) return ReturnChoice::Nothing;
  ui().closeReviewWindow();
  if (e.taxpayerNumber == 2) {
    // The batch object lives until this block returns, so it spans the switch, the interview move
    // and the rebuilt form list. currTaxpayer comes first because setInterview works on the
    // current return.
    BatchMode batch;
    e.currTaxpayer = m;
    setInterview();
    ui().navigatorGenerateFormList();
    return ReturnChoice::Switched;
  }
  if (refusedByChecks()) return ReturnChoice::Refused;
  const int marital = interview::maritalCode(0);
  engine().maritalStatus = marital;
  // The question appears only when both provinces are known and differ, and any answer but 1
  // refuses.
  if (provincesDiffer() &&
      getMsgBox("To use spouse return, you and your spouse or common-law partner need to reside in the same "
                "province or territory on December 31. \n\nPlease confirm you want to add spouse return.") != 1)
    return ReturnChoice::Refused;
  interview::startSpouseReturn(marital);
  setInterview();
  return ReturnChoice::Added;
}

}  // namespace ledger
