// The information codes of "Sfield" (8001, 9900 to 9972): facts about the
// return that no T1 line carries, as flags, and the detail amounts behind
// a T1 line.
#include <initializer_list>
#include <string>

#include "efile/core/FilingValues.h"
#include "efile/core/SfieldMethods.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"

namespace ledger::sfield {

namespace {

using filing::amount;
using filing::isSet;
using filing::money;

std::string flag(bool holds) { return holds ? "1" : "0"; }
bool resident(const char* code) { return engine().currProvince == code; }

struct Flag {
  const char* name;
  bool (*holds)();
};
const Flag kFlags[] = {
    {"line8001", [] { return resident("NT") && isSet("spouseCreditZero", "APPENDIX") && amount("line62480", "NT479") == 0; }},
    // a statement of a communal organization, of any of these forms
    {"line9905", [] {
       for (const char* form : {"T1163", "T1164", "T1273", "T1274", "T2042", "T2121", "T2125", "T5013"})
         if (getFieldCountValue("communalOrg", form) != 0) return true;
       return false;
     }},
    {"line9906", [] { return isSet("foreign_property_yes", "ID"); }},
    {"line9914", [] { return resident("MB") && isSet("noMBAssistance", "APPENDIX"); }},
    {"line9915", [] { return isSet("noIncome", "APPENDIX"); }},
    {"line9917", [] {
       return amount("line30100_line1", "T1WS") != 0 && amount("line11300", "T1") == 0 && isSet("noOAS", "APPENDIX");
     }},
    {"line9922", [] { return amount("line20700", "T1") != 0 && amount("line20600", "T1") == 0; }},
};

// A detail amount behind a T1 line, given while that line holds something.
struct Detail {
  const char* name;
  const char* form;
  const char* field;
  const char* thresholdForm;
  const char* threshold;
};
constexpr Detail kDetails[] = {
    {"line9902", "T778", "line1_1", "T1", "line21400"},
    {"line9903", "T778", "line9903", "T1", "line21400"},
    {"line9904", "T778", "line3_1", "T1", "line21400"},
    {"line9921", "T778", "line67960_1", "T1", "line21400"},
    {"line9971", "T778", "line9971", "T1", "line21400"},
    {"line9972", "T778", "line9972", "T1", "line21400"},
    {"line9909", "T1WS", "bank_interest", "T1WS", "line12100"},
    {"line9910", "T1WS", "bond_interest", "T1WS", "line12100"},
    {"line9911", "T1WS", "trust_interest", "T1WS", "line12100"},
    {"line9912", "T1WS", "mortgage_interest", "T1WS", "line12100"},
    {"line9919", "T1WS", "joint_account", "T1WS", "line12100"},
};

// Totals over the copies, given even when zero.
struct Total {
  const char* name;
  const char* form;
  const char* field;
};
constexpr Total kTotals[] = {
    {"line9900", "T1139", "business_lineD"},
    {"line9901", "T1139", "business_lineF"},
    {"line9908", "T4RSP", "box16"},
};

// The spouse had no income: said so on the appendix, or the spouse's net
// income entered as zero (shown "0.00" with the decimal separator in use).
std::string line9918() {
  if (!isSet("married", "ID") && !isSet("common_law", "ID") && leadingNumber(line55220()) == 0) return "0";
  if (isSet("spouseNoIncome", "APPENDIX")) return "1";
  const FieldData* income = findField("spouse_net_income", "ID");
  const std::string zero = std::string("0") + engine().decimalSep + "00";
  return flag(income && dispValueOf(income).str() == zero);
}

}  // namespace

void addInformationCodes(Methods& t) {
  for (const Flag& f : kFlags) t[f.name] = [&f](const FormDataSFD&) { return flag(f.holds()); };
  for (const Detail& d : kDetails)
    t[d.name] = [&d](const FormDataSFD&) {
      return amount(d.threshold, d.thresholdForm) != 0 ? money(amount(d.field, d.form)) : std::string("0");
    };
  for (const Total& s : kTotals) t[s.name] = [&s](const FormDataSFD& c) { return money(sum(c, s.field, s.form)); };
  t["line9918"] = [](const FormDataSFD&) { return line9918(); };
}

}  // namespace ledger::sfield
