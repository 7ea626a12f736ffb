#include "forms/provincial/mj/ProvincialSheets.h"

#include <algorithm>
#include <array>

#include "engine/cascade/Access.h"
#include "engine/cascade/Clearing.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/FormList.h"
#include "engine/model/JurisdictionNames.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/common/ProvinceLinks.h"
#include "forms/provincial/ab/Alberta.h"
#include "forms/provincial/bc/BritishColumbia.h"
#include "forms/provincial/mb/Manitoba.h"
#include "forms/provincial/mj/OtherJurisdictions.h"
#include "forms/provincial/nb/NewBrunswick.h"
#include "forms/provincial/nl/NewfoundlandLabrador.h"
#include "forms/provincial/ns/NovaScotia.h"
#include "forms/provincial/nt/NorthwestTerritories.h"
#include "forms/provincial/nu/Nunavut.h"
#include "forms/provincial/on/Ontario.h"
#include "forms/provincial/pe/PrinceEdwardIsland.h"
#include "forms/provincial/sk/Saskatchewan.h"
#include "forms/provincial/yt/Yukon.h"

namespace ledger {

// ------------------------------------------------------------ provincial sheets

void adjustSheets(const std::string& code) {
  if (FormFrame::returnCount() == 0) return;
  Taxpayer& current = FormFrame::returnWorkedOut();
  formlist* list = current.formList.get();
  if (!list) return;
  static const std::array<const char*, 13> kJurisdictions = {"AB", "BC", "MB", "NB", "NL", "NS", "NT",
                                                             "NU", "ON", "PE", "QC", "SK", "YT"};
  auto use = [&](int i, const std::string& name) {
    list->setFormUsed(i, true);
    calExternal(name, 0);
  };
  for (int i = 0; i < list->iFormcount; ++i) {
    const std::string name = list->getForm(i);
    const std::string prefix = name.substr(0, 2);
    // Multiple-jurisdiction forms follow other rules, and so do the forms
    // whose names only begin like a code.
    const bool ofJurisdiction = !endsWith(name, "MJ") && namedForJurisdiction(name, prefix);
    if (name == "S10") {
      if (code == "QC") use(i, name);
      else list->setFormUsed(i, false);
    } else if (name == "S14") {
      if (code == "AB" || code == "MB" || code == "ON" || code == "SK") use(i, name);
      else list->setFormUsed(i, false);
    } else if (ofJurisdiction && prefix == code) {
      use(i, name);
    } else if (isCreditForm(name) && multipleJurisdictions(FormFrame::returnIndex())) {
      // A credit form of a multiple-jurisdiction return: the residence's
      // keeps its mark, another jurisdiction's is in use while it takes part.
      if (prefix == FormFrame::residenceProvince()) continue;
      if (jurisdictionOnT2203(prefix, FormFrame::returnIndex())) use(i, name);
      else takeOutOfUse(current, i);
    } else if (ofJurisdiction &&
               std::find(kJurisdictions.begin(), kJurisdictions.end(), prefix) != kJurisdictions.end()) {
      list->setFormUsed(i, false);
    } else if (const FormBase* type = current.form(name)) {
      // A credit form named after its agency number goes out of use with
      // its jurisdiction, as the province's own forms do; the user puts it
      // in use again. Chosen, the jurisdiction works it out again from what
      // other forms (slips, the 428 form) gave it while it took no part.
      const std::string_view j = jurisdictionOfForm(*type);
      if (!j.empty() && j != code) list->setFormUsed(i, false);
      else if (!j.empty()) calExternal(name, 0);
    }
  }
}

std::vector<std::string> creditForms479(const std::string& code) {
  if (code == "MB" || code == "BC" || code == "NU") return {code + "479"};
  if (code == "YT") return {"YT479", "YT(S14)"};
  if (code == "ON") return {"ON479", "ON479-A"};
  return {};
}

namespace {

// The residence of return `t` on December 31.
std::string residenceOf(const Taxpayer& t) {
  const FieldData* f = findField("dec31_province", "ID", std::string("0"), std::to_string(t.index));
  return f ? valueOf(*f).str() : std::string();
}

void putInUse(Taxpayer& t, const std::string& name) {
  t.addForm(name);
  const FormFrame::OnReturn on(t.index);
  calExternal(name, 0);
}

// Marks the jurisdiction's credit forms in or out of use in return `t`.
void markForms479(Taxpayer& t, const std::string& code, bool inUse) {
  if (code == residenceOf(t) || !t.formList) return;
  for (const std::string& name : creditForms479(code)) {
    const int i = t.formList->indexOf(name);
    if (i < 0 || t.formList->getFormUsed(i) == inUse) continue;
    if (inUse) putInUse(t, name);
    else takeOutOfUse(t, i);
  }
}

}  // namespace

bool isCreditForm(const std::string& name) {
  const std::string code = name.substr(0, 2);
  for (const std::string& form : creditForms479(code))
    if (form == name) return true;
  return false;
}

void takeOutOfUse(Taxpayer& t, int index) {
  formlist* list = t.formList.get();
  if (!list || index < 0 || index >= list->iFormcount || !list->getFormUsed(index)) return;
  list->setFormUsed(index, false);
  FormBase* type = t.form(list->getForm(index));
  FormData* c0 = type ? type->copy(0) : nullptr;
  if (!c0) return;
  // The filed copy is recorded once, as the first removal found it; a record
  // already standing is kept.
  const std::string before = type->delFormData4ReFile, spouseBefore = type->spouse_delFormData4ReFile;
  recordDeletion(*c0, 1);
  if (!before.empty()) type->delFormData4ReFile = before;
  if (!spouseBefore.empty()) type->spouse_delFormData4ReFile = spouseBefore;
}

void addForm479(Taxpayer& t, const std::string& code) { markForms479(t, code, true); }
void delForm479(Taxpayer& t, const std::string& code) { markForms479(t, code, false); }

void setCreditForms(Taxpayer& t, const std::string& code) {
  markForms479(t, code, jurisdictionOnT2203(code, t.index));
}

void setEveryCreditForm(Taxpayer& t) {
  for (const char* code : kMultipleJurisdictionCodes) setCreditForms(t, code);
}

namespace {

// Works out every copy of each form type of the return that `takes` picks,
// each type once though the return may list it under several names.
template <class Takes>
void calculateEveryCopyOf(Taxpayer& t, Takes takes) {
  const FormFrame::OnReturn on(t.index);
  std::vector<const FormBase*> seen;
  for (FormBase* type : t.allForms.values()) {
    if (!type || !takes(*type)) continue;
    if (std::find(seen.begin(), seen.end(), type) != seen.end()) continue;
    seen.push_back(type);
    for (std::size_t k = 0; k < type->formDatas.size(); ++k) calExternal(type->formName, static_cast<int>(k));
  }
}

}  // namespace

void calculateJurisdictionForms(Taxpayer& t, const std::string& code) {
  if (code == residenceOf(t)) return;
  calculateEveryCopyOf(t, [&](const FormBase& type) { return jurisdictionOfForm(type) == code; });
}

void calculateMultipleJurisdictionForms(Taxpayer& t) {
  // Each form follows what the others work out meanwhile, in any order.
  const MultipleJurisdictionFormsWhole whole(t.index);
  calculateEveryCopyOf(t, [](const FormBase& type) { return servesMultipleJurisdictions(type); });
}

void setMJForms(Taxpayer& t, const std::string& code) {
  formlist* list = t.formList.get();
  if (!list) return;
  // Outside a multiple-jurisdiction return a column entry may start or stop
  // the forms following their sources: worked out whole either way.
  if (!multipleJurisdictions(t.index)) calculateMultipleJurisdictionForms(t);
  // While the jurisdiction took no part its forms kept what they last
  // worked out; taking part, they follow the return as it stands now.
  if (jurisdictionOnT2203(code, t.index)) calculateJurisdictionForms(t, code);
  const bool apply = multipleJurisdictionFormsApply(code, t.index);
  for (int i = 0; i < list->iFormcount; ++i) {
    const std::string name = list->getForm(i);
    if (!isMultipleJurisdictionForm(name) || name.compare(0, 2, code) != 0) continue;
    const bool used = list->getFormUsed(i);
    if (apply && !used) putInUse(t, name);
    else if (!apply && used) takeOutOfUse(t, i);
  }
  setCreditForms(t, code);
  ui().navigatorGenerateFormList();
}

void setAllMJForms(Taxpayer& t) {
  // Becoming a multiple-jurisdiction return or ceasing to be one, the forms
  // that serve only such a return follow the return as it stands now.
  calculateMultipleJurisdictionForms(t);
  for (const char* code : kMultipleJurisdictionCodes) setMJForms(t, code);
}

bool isMultipleJurisdictionForm(const std::string& name) {
  return name.size() > 4 && endsWith(name, "MJ") && name != "S5AMJ";
}

// ------------------------------------------------------------ form ID's links

namespace {

// Each jurisdiction's spouse-transfer schedule holds what it takes from a
// spouse of 18 or older with no age amount to transfer to the
// jurisdiction's disability amount.
constexpr SpouseAmountCap kSpouseAmountCaps[] = {
    {"AB(S2)", "line59070", [] { return prov::alberta428().disability; }},
    {"BC(S2)", "line59070", [] { return prov::britishColumbia428().disability; }},
    {"MB(S2)", "line59070", [] { return prov::manitoba428().disability; }},
    {"NB(S2)", "line59070", [] { return prov::newBrunswick428().disability; }},
    {"NL(S2)", "line59070", [] { return prov::newfoundland428().disability; }},
    {"NT(S2)", "line59070", [] { return prov::northwestTerritories428().disability; }},
    {"NS(S2)", "line59070", [] { return prov::novaScotia428().disability; }},
    {"ON(S2)", "line59070", [] { return prov::ontario428().disability; }},
    {"PE(S2)", "line59070", [] { return prov::princeEdwardIsland428().disability; }},
    {"SK(S2)", "line59070", [] { return prov::saskatchewan428().disability; }},
    {"YT(S2)", "line59070", [] { return prov::yukon428().disability; }},
    {"NU(S2)", "line59070", [] { return prov::nunavut428().disability; }},
};

}  // namespace

void installIdentificationLinks() {
  ProvinceLinks links;
  links.adjustSheets = adjustSheets;
  links.setMultipleJurisdictionForms = setAllMJForms;
  links.setCreditForms = setEveryCreditForm;
  links.spouseAmountCaps = kSpouseAmountCaps;
  links.jurisdictionOnT2203 = jurisdictionOnT2203;
  installProvinceLinks(links);
}

}  // namespace ledger
