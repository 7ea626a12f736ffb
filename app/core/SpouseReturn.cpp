#include "app/core/SpouseReturn.h"

#include <string>

#include "engine/Access.h"
#include "engine/Clearing.h"
#include "engine/Engine.h"
#include "engine/FormBase.h"
#include "engine/FormList.h"
#include "engine/Helpers.h"
#include "engine/OptionBoxes.h"
#include "engine/Taxpayer.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {

const char* const kMaritalBoxes[] = {"married", "common_law", "widowed", "divorced", "separated", "single"};

std::string principal(const std::string& field, const std::string& form = "ID") {
  return getFieldValue(field, form, "0", "0").text();
}

bool isSet(const std::string& field, const std::string& form = "ID") { return !principal(field, form).empty(); }

double principalAmount(const std::string& field, const std::string& form) {
  return getFieldValue(field, form, "0", "0").num();
}

void setSpouse(const std::string& value, const std::string& field, const std::string& form) {
  setFieldValue(value, field, form, "0", "1");
}

std::string wholeNumber(const std::string& text) { return std::to_string(static_cast<int>(leadingNumber(text))); }

// The principal's marital status as the work book keeps it: the tens digit the
// status on December 31, the units digit a change during the year.
int maritalCode() {
  int code = 0;
  for (int k = 0; k < 6; ++k)
    if (isSet(kMaritalBoxes[k])) {
      code = (k + 1) * 10;
      break;
    }
  if (isSet("marriedThisYear", "APPENDIX")) code += 1;
  else if (isSet("commonLawThisYear", "APPENDIX")) code += 2;
  return code;
}

bool refusedByChecks() {
  bool any = false;
  for (const char* box : kMaritalBoxes) any = any || isSet(box);
  if (!any) {
    MsgBox("Enter your marital status on form ID.");
    return true;
  }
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

void copyIdentification() {
  struct Copy {
    const char* from;
    const char* to;
    bool whole;
  };
  static const Copy kCopies[] = {
      {"dec31_province", "dec31_province", false}, {"spouse_SIN", "SIN", false},
      {"spouse_first_name", "first_name", false},  {"spouse_DOB_year", "DOB_year", true},
      {"spouse_DOB_month", "DOB_month", true},     {"spouse_DOB_day", "DOB_day", true},
      {"street", "street", false},                 {"PO_box", "PO_box", false},
      {"RR", "RR", false},                         {"city", "city", false},
      {"prov", "prov", false},                     {"postal_code", "postal_code", false},
      {"move_year", "move_year", true},            {"move_month", "move_month", true},
      {"move_day", "move_day", true},              {"sameAddress_yes", "sameAddress_yes", false},
      {"sameAddress_no", "sameAddress_no", false},
  };
  // Every value is read before the first write: a write can recalculate the
  // principal's fields.
  std::string values[std::size(kCopies)];
  for (std::size_t k = 0; k < std::size(kCopies); ++k) {
    const std::string text = principal(kCopies[k].from);
    values[k] = kCopies[k].whole ? wholeNumber(text) : text;
  }
  for (std::size_t k = 0; k < std::size(kCopies); ++k) setSpouse(values[k], kCopies[k].to, "ID");
}

void useProvinceForms(const std::string& province) {
  Taxpayer& spouse = engine().taxpayer(1);
  formlist& catalogue = *spouse.formList;
  for (int i = 0; i < catalogue.iFormcount; ++i) {
    const std::string name = catalogue.getForm(i);
    const std::string& type = catalogue.getFormType(i);
    const bool mj = name.size() >= 2 && name.compare(name.size() - 2, 2, "MJ") == 0;
    if (!province.empty() && name.compare(0, 2, province) == 0 && !mj && name != "ABIL" && name != "ON-WSA") {
      catalogue.setFormUsed(i, true);
      calExternal(name, 0);
    } else if ((type == "P" && !mj) || type == "C") {
      continue;
    } else if (FormBase* form = spouse.form(name); form && form->copy(0) && form->copy(0)->spouseField) {
      calExternal(name, 0);
    }
  }
}

void addSpouseReturn(int marital) {
  Engine& e = engine();
  BatchMode batch;
  if (principalAmount("spouse_net_income", "ID") == 0 && principal("claim30300", "T1").empty()) {
    setFieldValue("X", "claim30300", "T1", "0", "0");
    ui().workbookSetF6011();
  }
  e.taxpayerNumber = 2;
  ui().setFormSpouseCommandEnabled(true);
  if (!principal("claim30300", "T1").empty()) {
    setFieldValue("", "claim30300", "T1", "0", "0");
    setFieldValue("X", "claim30300", "T1", "0", "0");
    ui().workbookSetF6011();
  }
  e.currTaxpayer = 1;
  const std::string province = principal("dec31_province");
  copyIdentification();
  useProvinceForms(province);

  const int status = marital / 10;
  if (status >= 1 && status <= 6) setSpouse("X", kMaritalBoxes[status - 1], "ID");
  const int change = marital % 10;
  if (change == 1 || change == 2) {
    // APPENDIX is always in use and takes one copy: adding it again would
    // give the spouse's return a second, empty one.
    setSpouse("X", "marriageChange", "APPENDIX");
    setSpouse("X", change == 1 ? "marriedThisYear" : "commonLawThisYear", "APPENDIX");
  }
  if (isSet("line38102_yes", "S6")) {
    setSpouse("", "line38102_yes", "S6");
    if (change == 1 || change == 2) {
      setSpouse("X", "line38101_yes", "S6");
      setFieldValue("X", "line38101_yes", "S6", "0", "0");
    }
  }
  if (principalAmount("line60100", "S14") != 0) setSpouse("0", "line60100", "S14");

  struct ProvincialAmount {
    const char* province;
    const char* form;
    const char* field;
  };
  static const ProvincialAmount kAmounts[] = {
      {"BC", "BC479", "line60330"}, {"MB", "MB479", "line7"},     {"NB", "NB428", "line61570"},
      {"NL", "NL428", "line61870"}, {"NS", "NS428", "line61950"}, {"NT", "NT479", "line7"},
      {"PE", "PE428", "line63370"},
  };
  for (const ProvincialAmount& a : kAmounts)
    if (e.currProvince == a.province && principalAmount(a.field, a.form) != 0) setSpouse("0", a.field, a.form);

  setInterview();
  adjustSheets(e.currProvince);
  ui().navigatorGenerateFormList();
  recal_spouse();
  for (int ret = 0; ret < 2; ++ret) {
    setFlagChild(ret, "spouse_together", true);
    if (InterviewFlags* f = e.taxpayer(ret).interviewFlags("spouse_together")) f->disabled = true;
    setFlagChild(ret, "only_person", false);
  }
}

}  // namespace

void setInterview() {
  Taxpayer& t = engine().current();
  if (!t.interviewPages) return;
  if (InterviewPages* page = t.interviewPages->findPage2("I2mn1")) {
    t.interviewPages->currPage = page;
    t.interviewPages->setShowed("I2mn1");
  }
}

ReturnChoice chooseReturn(int item) {
  Engine& e = engine();
  if (!validateField1()) return ReturnChoice::Nothing;
  if (item <= 0 || item > 2) return ReturnChoice::Nothing;
  const int m = item - 1;
  if (m == e.currTaxpayer) return ReturnChoice::Nothing;
  ui().closeReviewWindow();
  if (e.taxpayerNumber == 2) {
    BatchMode batch;
    e.currTaxpayer = m;
    setInterview();
    ui().navigatorGenerateFormList();
    return ReturnChoice::Switched;
  }
  if (refusedByChecks()) return ReturnChoice::Refused;
  const int marital = maritalCode();
  thisWorkBook().maritalStatus = marital;
  if (getMsgBox("To use spouse return, you and your spouse or common-law partner need to reside in the same "
                "province or territory on December 31. \n\nPlease confirm you want to add spouse return.") != 1)
    return ReturnChoice::Refused;
  addSpouseReturn(marital);
  return ReturnChoice::Added;
}

}  // namespace ledger
