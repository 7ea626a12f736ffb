#include "interview/model/SpouseReturn.h"

#include <array>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/Clearing.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/Engine.h"
#include "engine/model/Flags.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/JurisdictionNames.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/federal/S14SpouseClaim.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/InterviewSession.h"

namespace ledger::interview {
namespace {

// The marital status boxes of "ID", in the order of the status code's tens digit.
constexpr std::array<const char*, 6> kStatusFields = {"married",  "common_law", "widowed",
                                                      "divorced", "separated",  "single"};

// Identification fields the spouse's return takes over from the principal's:
// the field read in return 1, the field written in return 2, and whether it is
// written as a whole number (an empty entry becomes "0").
struct CopiedField {
  const char* from;
  const char* to;
  bool whole;
};
constexpr CopiedField kCopied[] = {
    {"dec31_province", "dec31_province", false},
    {"spouse_SIN", "SIN", false},
    {"spouse_first_name", "first_name", false},
    {"spouse_DOB_year", "DOB_year", true},
    {"spouse_DOB_month", "DOB_month", true},
    {"spouse_DOB_day", "DOB_day", true},
    {"street", "street", false},
    {"PO_box", "PO_box", false},
    {"RR", "RR", false},
    {"city", "city", false},
    {"prov", "prov", false},
    {"postal_code", "postal_code", false},
    {"move_year", "move_year", true},
    {"move_month", "move_month", true},
    {"move_day", "move_day", true},
    {"sameAddress_yes", "sameAddress_yes", false},
    {"sameAddress_no", "sameAddress_no", false},
};

// Provincial amounts that return 1 already carries for the couple: the
// spouse's return gets 0 there. The basic reductions of the
// multiple-jurisdiction forms (no province) start at their amount in every
// return whatever the residence, since T2203 decides where they count.
struct CoupleAmount {
  const char* province;
  const char* form;
  const char* field;
};
constexpr CoupleAmount kCoupleAmounts[] = {
    {"BC", "BC479", "line60330"}, {"MB", "MB479", "line7"},         {"NB", "NB428", "line61570"},
    {"NL", "NL428", "line61870"}, {"NS", "NS428", "line61950"},     {"NT", "NT479", "line7"},
    {"PE", "PE428", "line63370"}, {nullptr, "NB428MJ", "line61570"}, {nullptr, "NL428MJ", "line61870"},
    {nullptr, "NS428MJ", "line61950"}, {nullptr, "PE428MJ", "line63370"},
};

const std::string kFirst = "0", kSecond = "1";

std::string text(const char* field, const char* form, const std::string& ret) {
  return getFieldValue(field, form, kFirst, ret).text();
}
double number(const char* field, const char* form, const std::string& ret) {
  return getFieldValue(field, form, kFirst, ret).num();
}
void write(const std::string& value, const char* field, const char* form, const std::string& ret) {
  setFieldValue(value, field, form, kFirst, ret);
}

void claimSpouseAmount() {
  write("X", "claim30300", "T1", kFirst);
  setF6011();
}

// Return 2's forms: the forms of the province of residence come into use;
// the other forms that read the principal's return are brought up to date.
void useSpouseForms(const std::string& province) {
  Taxpayer& spouse = engine().taxpayer(1);
  formlist* list = spouse.formList.get();
  if (!list) return;
  for (int i = 0; i < list->iFormcount; ++i) {
    const std::string name = list->getForm(i);
    const bool mj = endsWith(name, "MJ");
    if (!mj && namedForJurisdiction(name, province)) {
      list->setFormUsed(i, true);
      calExternal(name, 0);
      continue;
    }
    const std::string& type = list->getFormType(i);
    if (type == "C" || (type == "P" && !mj)) continue;
    FormBase* form = spouse.form(name);
    FormData* first = form ? form->copy(0) : nullptr;
    if (first && first->spouseField) calExternal(name, 0);
  }
}

}  // namespace

int maritalCode(int previous) {
  int code = previous;
  for (std::size_t i = 0; i < kStatusFields.size(); ++i) {
    if (!text(kStatusFields[i], "ID", kFirst).empty()) {
      code = static_cast<int>(i) + 1;
      break;
    }
  }
  code *= 10;
  if (!text("marriedThisYear", "APPENDIX", kFirst).empty())
    code += 1;
  else if (!text("commonLawThisYear", "APPENDIX", kFirst).empty())
    code += 2;
  return code;
}

void startSpouseReturn(int marital) {
  Engine& e = engine();
  BatchMode batch;
  const int tens = marital / 10;
  const int units = marital % 10;

  if (number("spouse_net_income", "ID", kFirst) == 0 && text("claim30300", "T1", kFirst).empty())
    claimSpouseAmount();
  e.taxpayerNumber = 2;
  ui().setFormSpouseCommandEnabled(true);
  // With two returns the claim is worked out again against the spouse's return.
  if (!text("claim30300", "T1", kFirst).empty()) {
    write("", "claim30300", "T1", kFirst);
    claimSpouseAmount();
  }

  e.currTaxpayer = 1;
  // Every value is read before the first write: a write can recalculate the
  // principal's fields.
  std::string copied[std::size(kCopied)];
  for (std::size_t k = 0; k < std::size(kCopied); ++k) {
    const Value v = getFieldValue(kCopied[k].from, "ID", kFirst, kFirst);
    copied[k] = kCopied[k].whole ? std::to_string(static_cast<long long>(v.num())) : v.text();
  }
  for (std::size_t k = 0; k < std::size(kCopied); ++k) write(copied[k], kCopied[k].to, "ID", kSecond);
  useSpouseForms(text("dec31_province", "ID", kFirst));

  if (tens >= 1 && tens <= static_cast<int>(kStatusFields.size()))
    write("X", kStatusFields[static_cast<std::size_t>(tens - 1)], "ID", kSecond);
  // APPENDIX is always in use and takes one copy: adding it would give the
  // spouse's return a second, empty one.
  if (units == 1 || units == 2) {
    write("X", "marriageChange", "APPENDIX", kSecond);
    write("X", units == 1 ? "marriedThisYear" : "commonLawThisYear", "APPENDIX", kSecond);
  }

  if (!text("line38102_yes", "S6", kFirst).empty()) {
    write("", "line38102_yes", "S6", kSecond);
    if (units == 1 || units == 2) {
      write("X", "line38101_yes", "S6", kSecond);
      write("X", "line38101_yes", "S6", kFirst);
    }
  }
  if (number("line60100", "S14", kFirst) != 0) write("0", "line60100", "S14", kSecond);
  for (const CoupleAmount& a : kCoupleAmounts) {
    if ((!a.province || e.currProvince == a.province) && number(a.field, a.form, kFirst) != 0)
      write("0", a.field, a.form, kSecond);
  }

  adjustSheets(e.currProvince);
  ui().navigatorGenerateFormList();
  recal_spouse();
  for (int ret = 0; ret < 2; ++ret) {
    setFlagChild(ret, "spouse_together", true);
    if (InterviewFlags* f = e.taxpayer(ret).interviewFlags("spouse_together")) f->disabled = true;
    setFlagChild(ret, "only_person", false);
  }
}

void addSpouseReturn() {
  Engine& e = engine();
  info("Please wait. The system is adding a new taxpayer...");
  e.maritalStatus = maritalCode(e.maritalStatus);
  startSpouseReturn(e.maritalStatus);

  // The navigator's selector names the new return and shows it.
  Session& s = session();
  s.loadByNavigate = true;
  s.interviewFormIndex = 0;
  ui().navigatorRenameTaxpayer(1, "Taxpayer 2");

  if (InterviewPages* pages = e.taxpayer(1).interviewPages.get()) pages->setShowed("I2mn2");
}

}  // namespace ledger::interview
