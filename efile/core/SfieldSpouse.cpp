// The lines of "Sfield" that depend on the marital situation during the
// year: the marital-status indicator 55220 (a table of rules, the first
// that matches answering), the spouse amounts and indicators, the married
// query, and the spouse amounts transferred on the provincial schedule 2
// of the province of residence.
#include <initializer_list>
#include <string>

#include "efile/core/FilingValues.h"
#include "efile/core/SfieldMethods.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"

namespace ledger::sfield {

namespace {

using filing::amount;
using filing::isSet;
using filing::money;

bool anySet(const char* form, std::initializer_list<const char*> fields) {
  for (const char* f : fields)
    if (isSet(f, form)) return true;
  return false;
}
bool anyNonZero(const char* form, std::initializer_list<const char*> fields) {
  for (const char* f : fields)
    if (amount(f, form) != 0) return true;
  return false;
}
const std::string& province() { return engine().currProvince; }
bool multipleJurisdictions() { return FormDataSFD::getStringValue("self_employ_province", "ID") == "MJ"; }

// A marriage or common-law union that began this year.
bool unionThisYear() {
  return isSet("marriageChange", "APPENDIX") && anySet("APPENDIX", {"marriedThisYear", "commonLawThisYear"});
}
bool spouseAtYearEnd() { return anySet("ID", {"married", "common_law"}); }
bool widowed() { return isSet("widowed", "ID"); }
bool endedThisYear() {
  return anySet("APPENDIX", {"widowedThisYear", "divorcedThisYear", "separatedThisYear", "singleThisYear"});
}
// A provincial line of the province of residence that is not zero.
bool provincialLine(const char* code, const char* form, const char* field) {
  return province() == code && amount(field, form) != 0;
}

// The situations in which the agency must see a change of marital status,
// tried in order; the first that matches answers.
struct MaritalRule {
  const char* result;
  bool (*matches)();
};
const MaritalRule kMaritalRules[] = {
    // an eligible dependant is claimed
    {"0", [] { return amount("line30400", "T1") != 0; }},
    {"1", [] {
       return unionThisYear() && !spouseAtYearEnd() &&
              (amount("line30300", "T1") != 0 || provincialLine("MB", "MB479", "line60900"));
     }},
    // widowed in the second half of the year, with the spouse's workers benefit
    {"1", [] {
       return unionThisYear() && widowed() && amount("decease_year", "APPENDIX") == currTaxYear &&
              amount("decease_month", "APPENDIX") > 6 && amount("line42", "S6") != 0 && isSet("line38101_yes", "S6");
     }},
    {"1", [] {
       return isSet("marriageChange", "APPENDIX") && anySet("APPENDIX", {"marriedLastYear", "commonLawLastYear"}) &&
              endedThisYear() && spouseAtYearEnd() && provincialLine("MB", "MB479", "line60900");
     }},
    {"1", [] { return unionThisYear() && widowed() && provincialLine("MB", "MB479", "line60900"); }},
    {"1", [] { return unionThisYear() && widowed() && provincialLine("NB", "NB428", "line61580"); }},
    {"1", [] { return unionThisYear() && widowed() && provincialLine("NS", "NS428", "line61970"); }},
    {"1", [] {
       return unionThisYear() && !spouseAtYearEnd() && isSet("spouse_self_employed", "ID") &&
              provincialLine("NS", "NS428", "line62150");
     }},
    {"1", [] {
       return unionThisYear() && !spouseAtYearEnd() && isSet("spouse_self_employed", "ID") &&
              provincialLine("ON", "ON428", "line62150");
     }},
    {"1", [] {
       return unionThisYear() && !spouseAtYearEnd() && getFieldValue("spouse_split_income", "APPENDIX").num() != 0;
     }},
};

// The spouse amounts count with a spouse at the end of the year or a change of status.
bool marriedTest() { return spouseAtYearEnd() || leadingNumber(line55220()) != 0; }

// The twelve jurisdictions with a provincial schedule 2.
constexpr const char* kTwelve[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK", "YT"};
bool amongTwelve(const std::string& p) {
  for (const char* c : kTwelve)
    if (p == c) return true;
  return false;
}

// The claim line of the province's schedule 2 (ON line 4; SK, NU, YT line
// 6; the others line 5).
bool getProvS2Claim() {
  const std::string& p = province();
  if (!amongTwelve(p)) return false;
  const char* line = p == "ON" ? "line4" : (p == "SK" || p == "NU" || p == "YT") ? "line6" : "line5";
  return amount(line, p + "(S2)") != 0;
}

// The amounts of the provincial schedule 2 of the province of residence.
struct Transfer {
  const char* name;
  std::initializer_list<const char*> provinces;  // none listed: the twelve
  bool timesShare;                               // × ID rateS2
};
const Transfer kTransfers[] = {
    {"line59000", {"NU"}, true},
    {"line59010", {"SK"}, true},
    {"line59020", {}, true},
    {"line59030", {"SK"}, true},
    {"line59040", {"YT"}, true},
    {"line59050", {}, false},
    {"line59070", {}, false},
    {"line59090", {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "PE", "YT"}, false},
};

std::string transfer(const Transfer& t) {
  if (multipleJurisdictions() || !married()) return "0";
  const std::string& p = province();
  bool listed = t.provinces.size() == 0 ? amongTwelve(p) : false;
  for (const char* c : t.provinces) listed = listed || p == c;
  if (!listed) return "0";
  if (!filing::getProvS2() && amount("line10", "S2") == 0) return "0";
  return money(amount(t.name, p + "(S2)") * (t.timesShare ? amount("rateS2", "ID") : 1));
}

std::string line59120() {
  if (multipleJurisdictions()) return "0";
  if (!spouseAtYearEnd() && !isSet("marriageChange", "APPENDIX")) return "0";
  if (amount("line10", "S2") == 0 && !filing::getProvS2()) return "0";
  // A province with no schedule 2 (Quebec, or none given) transfers nothing.
  const std::string& p = province();
  if (!amongTwelve(p)) return "0";
  const double v = amount("line59120", p + "(S2)");
  return v != 0 ? money(v) : "1";
}

}  // namespace

std::string line55220() {
  for (const MaritalRule& r : kMaritalRules)
    if (r.matches()) return r.result;
  return "0";
}

bool married() {
  return spouseAtYearEnd() || leadingNumber(FormDataSFD::getStringValue("line55220", "APPENDIX")) == 1;
}

void addSpouseLines(Methods& t) {
  t["line55220"] = [](const FormDataSFD&) { return line55220(); };
  for (const char* name : {"line55370", "line55380"})
    t[name] = [name](const FormDataSFD&) { return marriedTest() ? money(amount(name, "APPENDIX")) : std::string("0"); };
  t["line53680"] = [](const FormDataSFD&) {
    return marriedTest() ? money(amount("spouse_split_income", "APPENDIX")) : std::string("0");
  };
  t["line55270"] = [](const FormDataSFD&) {
    return isSet("spouseNonResident", "APPENDIX") ? std::string("1") : std::string("0");
  };
  t["line55290"] = [](const FormDataSFD&) {
    if (!spouseAtYearEnd() || amount("line30400", "T1") == 0) return std::string("0");
    const bool separated = endedThisYear() ||
                           (!isSet("marriageChange", "APPENDIX") && isSet("currYearSeparation", "APPENDIX")) ||
                           getFieldCountValue("line55290", "S5A") != 0;
    return separated ? std::string("1") : std::string("0");
  };
  t["line56120"] = [](const FormDataSFD&) {
    if (!multipleJurisdictions() || amount("line30400", "T1") == 0) return std::string("0");
    const double v = amount("line56120", "T2203");
    return money(v == 0 ? 1 : v);
  };
  t["line57730"] = [](const FormDataSFD&) {
    if (!isSet("No90DaySeparation", "APPENDIX")) return std::string("0");
    const std::string& p = province();
    const bool provincial = !p.empty() && p != "QC" && amount("line58640", p + "428") != 0;
    return anyNonZero("T1", {"line11600", "line21000", "line32600"}) || provincial ? std::string("1")
                                                                                   : std::string("0");
  };
  for (const Transfer& tr : kTransfers) t[tr.name] = [&tr](const FormDataSFD&) { return transfer(tr); };
  t["line59120"] = [](const FormDataSFD&) { return line59120(); };
}

FilingAnswer spouseQuery(const std::string& name) {
  if (name == "married") return FilingAnswer::ofYesNo(married());
  if (name == "getProvS2") return FilingAnswer::ofYesNo(filing::getProvS2());
  if (name == "getProvS2Claim") return FilingAnswer::ofYesNo(getProvS2Claim());
  return {};
}

}  // namespace ledger::sfield
