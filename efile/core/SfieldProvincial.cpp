// The provincial and territorial credit lines of "Sfield": the climate
// action incentive lines of schedule 14, the territorial credits, the
// Manitoba, Ontario, New Brunswick, Newfoundland and Labrador, Nova Scotia,
// Prince Edward Island, British Columbia and Yukon credit lines, and the
// spouse flag of the credit forms. Each applies to its jurisdiction only.
#include <initializer_list>
#include <string>

#include "efile/core/FilingValues.h"
#include "efile/core/SfieldMethods.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/JurisdictionNames.h"
#include "forms/provincial/mj/OtherJurisdictions.h"
#include "print/core/Condense.h"

namespace ledger::sfield {

namespace {

using filing::amount;
using filing::isSet;
using filing::money;

bool resident(const char* code) { return engine().currProvince == code; }
bool multipleJurisdictions() { return FormDataSFD::getStringValue("self_employ_province", "ID") == "MJ"; }
bool marriedTest() { return isSet("married", "ID") || isSet("common_law", "ID"); }
// This return's net income is at least the spouse's (or there is no spouse).
bool higherIncome() { return !marriedTest() || amount("line23600", "T1") >= amount("spouse_net_income", "ID"); }
// The jurisdiction is the residence, has income allocated on T2203, or is a
// province of self-employment.
bool jurisdictionGate(const char* code) {
  if (resident(code)) return true;
  if (multipleJurisdictions()) {
    const std::string line = lineFromProvMJ(code);
    if (!line.empty() && getFieldValue(line, "T2203").num() != 0) return true;
  }
  return if_self_employ_province(code);
}
std::string yesNo(const char* yes, const char* no, const char* form) {
  if (isSet(yes, form)) return "1";
  return isSet(no, form) ? "2" : "0";
}
std::string flag(bool set) { return set ? "1" : "0"; }

// Lines of one form that apply to one province's residents, with a
// threshold of the same form that must not be zero where one is named.
struct ProvinceLine {
  std::initializer_list<const char*> names;
  const char* province;
  const char* form;
  std::initializer_list<const char*> thresholds;
};
const ProvinceLine kProvinceLines[] = {
    {{"line60855"}, "MB", "T12561", {}},
    {{"line68850"}, "MB", "T1241", {}},
    {{"line61690", "line61700", "line61710", "line61720"}, "NB", "T1258", {}},
    {{"line61740"}, "NL", "T1297", {}},
    {{"line61770", "line61780", "line61790", "line61800"}, "NL", "T1272", {}},
    {{"line61830", "line61840", "line61850"}, "NL", "T1297", {}},
    {{"line68820", "line68830", "line68840"}, "BC", "T1231", {}},
    {{"line63045", "line63047"}, "ON", "ON479-A", {"line8"}},
    {{"line63430", "line63440", "line63450", "line63460"}, "BC", "T1014", {"line16"}},
    {{"line63470", "line63480", "line63490"}, "BC", "T10141", {"line4"}},
    {{"line62480"}, "NT", "NT479", {"line7", "line62470"}},
};

bool allNonZero(const char* form, std::initializer_list<const char*> fields) {
  for (const char* f : fields)
    if (amount(f, form) == 0) return false;
  return true;
}

// The Ontario benefit answers.
constexpr const char* kOntarioAnswers[] = {"line61060", "line61070", "line61020", "line61040"};
// The climate action incentive lines.
constexpr const char* kClimateLines[] = {"line60100", "line60101", "line60102", "line60103"};
bool climateApplies() {
  return (resident("AB") || resident("MB") || resident("ON") || resident("SK")) && amount("line7", "S14") != 0;
}

// Ontario's lines of the higher-income spouse; the multiple-jurisdiction
// form's are left off the condensed return.
std::string ontarioSpouseLine(const char* line) {
  if (!higherIncome()) return "0";
  if (!multipleJurisdictions()) return money(amount(line, "ON428"));
  condenseFlags().condenseNoField = true;
  return money(amount(line, "ON428MJ"));
}

// The first nine characters of a text, never cutting a character apart.
std::string firstNine(const std::string& text) {
  std::size_t i = 0;
  for (int seen = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (seen++ == 9) break;
  }
  return text.substr(0, i);
}

}  // namespace

void addProvincialCredits(Methods& t) {
  for (const char* name : kClimateLines)
    t[name] = [name](const FormDataSFD&) { return climateApplies() ? money(amount(name, "S14")) : std::string("0"); };
  t["line60104"] = [](const FormDataSFD&) {
    return climateApplies() ? yesNo("line60104_yes", "line60104_no", "S14") : std::string("0");
  };
  for (const ProvinceLine& l : kProvinceLines)
    for (const char* name : l.names)
      t[name] = [&l, name](const FormDataSFD&) {
        if (!resident(l.province) || !allNonZero(l.form, l.thresholds)) return std::string("0");
        return money(amount(name, l.form));
      };
  for (const char* name : kOntarioAnswers)
    t[name] = [name](const FormDataSFD&) { return flag(resident("ON") && isSet(name, "ON-BEN")); };
  t["line63790"] = [](const FormDataSFD&) {
    return resident("YT") ? yesNo("line63790_yes", "line63790_no", "YT(S14)") : std::string("0");
  };
  t["line68800"] = [](const FormDataSFD&) {
    if (!resident("BC")) return std::string("0");
    for (const char* f : {"line9", "line68820", "line68830", "line68840"})
      if (amount(f, "T1231") != 0) return money(amount("line68800", "T1231"));
    return std::string("0");
  };
  t["line62450"] = [](const FormDataSFD&) {
    for (const char* form : {"NT479", "NU479"})
      if (resident(std::string(form, 2).c_str())) return money(amount("line62450", form) + amount("line62450_1", form));
    return std::string("0");
  };
  t["line61255"] = [](const FormDataSFD&) {
    if (!resident("MB") || amount("line14500", "T1") == 0) return std::string("0");
    return money(getFieldValue("line61255", "MB479").num() * 100);
  };
  t["line61120"] = [](const FormDataSFD&) {
    if (resident("MB")) return money(amount("line61120", "MB479"));
    if (!resident("ON")) return std::string("0");
    const bool answered = isSet("line61070", "ON-BEN") || isSet("line61020", "ON-BEN") || isSet("line61040", "ON-BEN");
    return answered ? money(amount("line61120", "ON-BEN")) : std::string("0");
  };
  t["line61140"] = [](const FormDataSFD&) {
    if (resident("MB")) return money(amount("line61140", "MB479"));
    return flag(resident("ON") && isSet("line61140", "ON-BEN"));
  };
  t["line61080"] = [](const FormDataSFD&) {
    return flag(resident("ON") && isSet("line61080", "ON-BEN") && !isSet("spouseNonResident", "APPENDIX"));
  };
  t["line60999"] = [](const FormDataSFD&) {
    if (resident("MB")) return money(amount("line60999", "MB479"));
    for (const char* p : {"NS", "PE"})
      if (resident(p)) return money(amount("line60999", std::string(p) + (multipleJurisdictions() ? "428MJ" : "428")));
    return std::string("0");
  };
  t["line60970"] = [](const FormDataSFD&) {
    if (resident("MB")) return money(amount("line60970", "MB479"));
    return resident("ON") ? ontarioSpouseLine("line60970") : std::string("0");
  };
  t["line60969"] = [](const FormDataSFD&) {
    return resident("ON") ? ontarioSpouseLine("line60969") : std::string("0");
  };
  t["line60835"] = [](const FormDataSFD&) {
    return jurisdictionGate("MB") ? money(amount("line60835", "T1256")) : std::string("0");
  };
  t["line60940"] = [](const FormDataSFD&) {
    return jurisdictionGate("MB") ? money(amount("line60940", "T12562")) : std::string("0");
  };
  t["line63265"] = [](const FormDataSFD&) {
    return jurisdictionGate("ON") ? yesNo("line63265_yes", "line63265_no", "ON479") : std::string("0");
  };
  t["line63270"] = [](const FormDataSFD&) {
    if (!jurisdictionGate("ON") || !isSet("line63265_yes", "ON479")) return std::string("0");
    return firstNine(FormDataSFD::getStringValue("line63270", "ON479"));
  };
  t["line60890"] = [](const FormDataSFD&) {
    if (!marriedTest()) return std::string("0");
    bool set = false;
    if (resident("BC")) set = isSet("line60890", "BC479");
    for (const char* p : {"MB", "NB"})
      if (resident(p)) {
        const char* form = *p == 'M' ? "MB479" : "NB(S12)";
        set = isSet("line60890", form) || isSet("line60890_1", form) || isSet("line60890_2", form);
      }
    return flag(set && !isSet("spouseNonResident", "APPENDIX"));
  };
}

}  // namespace ledger::sfield
