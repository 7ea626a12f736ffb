// Form "ID": what a change of one of its fields does to the rest of the
// return, the interview and the windows.
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/cascade/Access.h"
#include "engine/cascade/Clearing.h"
#include "engine/cascade/Entry.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/FormList.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/federal/FormID.h"

#include "engine/cascade/Entry.h"
#include "engine/model/InterviewLink.h"
#include "forms/common/FederalAmounts.h"
#include "forms/common/LineReads.h"
#include "forms/common/ProvinceLinks.h"
#include "forms/federal/S14SpouseClaim.h"

namespace ledger {

namespace {

constexpr std::array<const char*, 6> kMaritalBoxes = {"married",  "common_law", "widowed",
                                                      "divorced", "separated",  "single"};

// The yes/no pairs of the form, each exclusive.
constexpr std::array<std::array<const char*, 2>, 13> kPairs = {{
    {"sameAddress_yes", "sameAddress_no"},
    {"language_english", "language_french"},
    {"NT_first_nation_yes", "NT_first_nation_no"},
    {"NT_first_nation1_yes", "NT_first_nation1_no"},
    {"NT_first_nation2_yes", "NT_first_nation2_no"},
    {"NL_Inuit_land_yes", "NL_Inuit_land_no"},
    {"YT_first_nation_yes", "YT_first_nation_no"},
    {"YT_citizen_yes", "YT_citizen_no"},
    {"BC_Nisgaa_land_yes", "BC_Nisgaa_land_no"},
    {"BC_Nisgaa_citizen_yes", "BC_Nisgaa_citizen_no"},
    {"citizen_yes", "citizen_no"},
    {"election_canada_yes", "election_canada_no"},
    {"foreign_property_yes", "foreign_property_no"},
}};

// The spouse-transfer schedules whose spouse amounts follow the marital
// status and the spouse's age.
constexpr std::array<const char*, 13> kS2Forms = {"S2",     "AB(S2)", "BC(S2)", "MB(S2)", "NB(S2)",
                                                  "NL(S2)", "NS(S2)", "NT(S2)", "NU(S2)", "ON(S2)",
                                                  "PE(S2)", "SK(S2)", "YT(S2)"};

// The most that can be transferred from a spouse of 18 or older who has no
// age amount to transfer: the federal disability amount here, and each
// jurisdiction's as its table holds it (ProvinceLinks).
constexpr SpouseAmountCap kFederalSpouseAmountCap = {"S2", "line35700",
                                                     [] { return federal::kDisabilityAmount; }};

const char kT1135Note[] =
    "You can now send form T1135 to CRA by using menu Tax Return->NETFILE Options->Directly Send "
    "T1135 to CRA.";
const char kNewcomerNote[] =
    "Make sure to enter different types of income at section Newcomers to Canada on form APPENDIX.";
const char kDeceasedSIN[] = "Ensure the SIN information is for the deceased person.";

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string trimmed(const std::string& s) {
  const auto b = std::find_if_not(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
  const auto e = std::find_if_not(s.rbegin(), s.rend(), [](unsigned char c) { return std::isspace(c); }).base();
  return b < e ? std::string(b, e) : std::string();
}

}  // namespace

void FormID::Form_Change(FieldData& f) {
  const std::string& name = nameOf(f);
  const bool batch = inBatch();
  const auto is = [&](std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
  };
  const bool marital = std::find_if(kMaritalBoxes.begin(), kMaritalBoxes.end(),
                                    [&](const char* n) { return name == n; }) != kMaritalBoxes.end();

  if (!batch) {
    for (const auto& pair : kPairs) optionBox(pair[0], pair[1], f);
    if (name == "foreign_property_yes" && !valueOf(f).empty()) MsgBox(kT1135Note);
    multiOptionBox("married", "common_law", "widowed", "divorced", "separated", "single", f);
  }

  if (name == "dec31_province") onProvinceChange(valueOf(f));
  if (name == "self_employ_province") onMultipleJurisdictionsChange(valueOf(f) == "MJ");

  if (marital && checkMSEntry()) return;

  if (is({"married", "common_law"}) && !valueOf(f).empty()) {
    if (number("spouse_net_income") != 0 && !batch) {
      write("T1", "claim30300", "X");
      setF6011();
    }
    write("MB479", "line7", "195");
    clearSpouseIndicators();
  }

  // A survivor widowed on a couple's file keeps the couple's claims and
  // transfers: the spouse's final return stays beside hers.
  const bool survivor = name == "widowed" && spouseDiedInTheYear(taxpayer() ? taxpayer()->index : returnIndex());
  if (is({"widowed", "divorced", "separated", "single"}) && !valueOf(f).empty() && !survivor) {
    write("T1", "claim30300", "");
    write("S14", "line60101", "");
    clearSpouseIndicators();
    clearSpouseFields();
    clearS2();
  }

  if (name == "DOB_year") {
    const int year = static_cast<int>(numValueOf(f));
    // Credits that need an adult, or a taxpayer of a given age.
    if (year > currTaxYear - 18 || year == 0) write("T1272", "line61770", "0");
    if (year > currTaxYear - 14) write("BC479", "line60330", "0");
    if (year > currTaxYear - 19 || year == 0) write("YT479", "line63810", "0");
    if (year > currTaxYear - 14) write("NS428", "line61950", "0");
    if (year > currTaxYear - 18) write("NT479", "line7", "0");
  }

  // Nobody claims British Columbia's sales tax credit for a person who died
  // in the year: the preset claim goes once the date of death is whole.
  if (is({"deceased_year", "deceased_month", "deceased_day"}) &&
      lines::diedInTheYear(number("deceased_year"), number("deceased_month"), number("deceased_day")))
    write("BC479", "line60330", "0");

  if (name == "spouse_DOB_year") spouse_DOB(static_cast<int>(numValueOf(f)));

  if (is({"first_name", "last_name"}) && !batch) renameReturn();

  if (name == "spouse_net_income") {
    const bool partner = !text("married").empty() || !text("common_law").empty();
    if (!dispValueOf(f).empty() && partner) {
      bool claim = !batch;
      if (isCouple()) {
        const int other = taxpayer() && taxpayer()->index == 0 ? 1 : 0;
        const FieldData* spouseClaim = findField("claim30300", "T1", std::string("0"), std::to_string(other));
        claim = claim && (!spouseClaim || valueOf(spouseClaim).empty());
      }
      if (claim) {
        write("T1", "claim30300", "X");
        setF6011();
      }
    } else if (dispValueOf(f).empty() && !batch) {
      write("T1", "claim30300", "");
      write("S14", "line60101", "");
    }
  }

  if (name == "entry_day" && numValueOf(f) != 0) MsgBox(kNewcomerNote);

  if (name == "email_address" && !valueOf(f).empty()) askOnlineMail();

  if ((name == "SIN" && !valueOf(f).empty() && number("deceased_year") != 0) ||
      (name == "deceased_year" && numValueOf(f) != 0 && !text("SIN").empty()))
    askDeceasedSIN();
}

// Choosing "MJ" puts T2203 in use and brings in the forms of every
// jurisdiction its columns already give income; leaving it takes every
// multiple-jurisdiction form and other jurisdiction's credit form out of use
// (T2203 keeps its entries, which the review points at); choosing it again
// brings them back with their entries.
void FormID::onMultipleJurisdictionsChange(bool chosen) {
  Taxpayer* t = taxpayer();
  if (!t) return;
  // Only a form not yet in use: adding one in use would add a copy.
  const int i = t->formList ? t->formList->indexOf("T2203") : -1;
  if (chosen && i >= 0 && !t->formList->getFormUsed(i)) t->addForm("T2203");
  if (const auto set = provinceLinks().setMultipleJurisdictionForms) set(*t);
}

void FormID::onProvinceChange(const std::string& province) {
  Taxpayer* t = taxpayer();
  if (!t) return;
  write("APPENDIX", "spouseNonResident", "");
  addProv(province);
  if (const auto adjust = provinceLinks().adjustSheets) adjust(province);

  // A couple lives in one province (the entry check holds the two returns to
  // it): given first on either return, it is the other's too, so both are
  // worked out for it now and when the file is opened again.
  if (isCouple() && !province.empty()) {
    const std::string other = t->index == 0 ? "1" : "0";
    if (FieldData* there = findField("dec31_province", "ID", std::string("0"), other); there && valueOf(there).empty())
      enterValue(*there, province);
  }

  // The credit forms of the other jurisdictions follow the one rule; the
  // multiple-jurisdiction forms stay as they are.
  if (const auto set = provinceLinks().setCreditForms) set(*t);

  ui().navigatorGenerateFormList();

  // A province page, or a later part of the interview, no longer fits the new
  // province: go back to the page after the province question.
  if (const auto& place = interviewLink().place) {
    const auto at = place(t->index);
    const std::string page = at ? at->pageName : std::string();
    const bool provincePage = (page.size() == 8 && startsWith(page, "I4mn4")) || startsWith(page, "I4mn5");
    const bool laterPart = startsWith(page, "I5") || startsWith(page, "I6");
    const bool otherProvince = page.size() >= 2 && page.substr(page.size() - 2) != residenceProvince();
    if ((provincePage || laterPart) && (otherProvince || laterPart)) {
      const std::string next = ui().interviewNextPage(t->index, "I4mn30");
      if (!next.empty()) {
        ui().interviewLoadPage(next);
        if (const auto& setShowed = interviewLink().setShowed) setShowed(t->index, next);
      }
    }
  }

  ui().quickJumpHide();
  ui().closeReviewWindow();
  ui().editorLoadID();
}

void FormID::renameReturn() {
  const int ret = returnIndex();
  std::string title = format("%s %s", text("first_name").c_str(), text("last_name").c_str());
  if (trimmed(title).empty()) title = format("Taxpayer %i", ret + 1);
  ui().navigatorRenameTaxpayer(ret, title);
}

void FormID::askOnlineMail() {
  const std::string sender = ui().setting("OnlineMailSender", "notification@cra-arc.gc.ca");
  const std::string terms =
      "By providing an email address, I understand I am registering for online mail and accept the "
      "following Terms and Conditions.\n\n"
      "Terms and Conditions\n\n"
      "By providing your email address, you are registering for online mail and authorizing the Canada "
      "Revenue Agency (CRA) to send you email notifications when there is mail for you to view on My "
      "Account. Any notices and correspondence delivered online on My Account will be presumed to have "
      "been sent on the date of that email notification. You understand and agree that your notice of "
      "assessment and notice of reassessment and any future correspondence eligible for online delivery "
      "will no longer be printed and mailed.\n\n"
      "Once we have processed your return, CRA will send you a registration email notification to the "
      "email address you have provided. CRA usually processes paper returns in four to six weeks and "
      "returns filed electronically in as little as eight business days. To make sure you receive our "
      "emails, add " + sender + " to your address book, contact list, or safe senders list.";
  if (ui().alertChoice("Go green by going online!", terms, "I agree", "I don't agree") != AlertAnswer::No) return;
  // Declining takes the address back whole: a confirmation left beside an
  // empty address would stop the return from being filed.
  write("ID", "email_address", "");
  write("ID", "email_confirm", "");
}

void FormID::askDeceasedSIN() {
  if (getMsgBox(kDeceasedSIN) == 0) write("ID", "SIN", "");
}

void FormID::spouse_DOB(int year) {
  Taxpayer* t = taxpayer();
  if (year == 0 || year > currTaxYear - 65) {
    // Under 65: no age amount to transfer.
    write("S2", "line35200", "0");
    write("SK(S2)", "line59030", "0");
    for (const char* form : kS2Forms) {
      FormBase* type = t ? t->form(form) : nullptr;
      if (!type || type->internalField) continue;
      if (FormData* c0 = type->copy(0))
        if (FieldData* amount = c0->field("line59020")) setValueOf(amount, "0");
    }
  }
  if (year == 0 || year <= currTaxYear - 18) {
    const std::string ret = std::to_string(t ? t->index : returnIndex());
    const auto holdToCap = [&](const SpouseAmountCap& c) {
      if (getFieldValue(c.field, c.form, std::string("0"), ret).num() > c.cap())
        write(c.form, c.field, format("%.0f", c.cap()));
    };
    holdToCap(kFederalSpouseAmountCap);
    for (const SpouseAmountCap& c : provinceLinks().spouseAmountCaps) holdToCap(c);
  }
}

void FormID::clearSpouseIndicators() {
  static const char* const kMarks[] = {
      "spouseNoIncome",    "marriageChange",    "marriedLastYear",   "commonLawLastYear",
      "widowedLastYear",   "divorcedLastYear",  "separatedLastYear", "singleLastYear",
      "marriedThisYear",   "commonLawThisYear", "widowedThisYear",   "divorcedThisYear",
      "separatedThisYear", "singleThisYear",    "currYearSeparation"};
  for (const char* mark : kMarks) write("APPENDIX", mark, "");
}

void FormID::clearSpouseFields() {
  write("PE428", "line63360", "0");
  write("NT479", "line62480", "0");
}

void FormID::clearS2() {
  Taxpayer* t = taxpayer();
  if (!t) return;
  for (const char* form : kS2Forms) {
    FormBase* type = t->form(form);
    if (!type || type->internalField) continue;
    FormData* c0 = type->copy(0);
    if (!c0) continue;
    for (FieldData* field : c0->fields()) {
      if (!isSpouseField(field)) continue;
      setValueOf(field, "0");
      dispValueToWrite(field).clear();  // shown blank
    }
  }
}

}  // namespace ledger
