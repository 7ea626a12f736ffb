// The lines of "Sfield" for dependants (S5, S5A), the foreign retirement
// plans (RC267 to RC269), the jurisdictions of a multiple-jurisdiction
// return on T2203, a newcomer's amounts and the foreign-country entries of
// T2209's chart.
#include <cmath>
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

bool marriedTest() { return isSet("married", "ID") || isSet("common_law", "ID") || leadingNumber(line55220()) != 0; }

// A T2203 jurisdiction: its line, and the column of the income allocated to it.
struct Jurisdiction {
  const char* name;
  const char* code;
};
constexpr Jurisdiction kJurisdictions[] = {
    {"line52100", "NL"}, {"line52110", "PE"}, {"line52120", "NS"}, {"line52130", "NB"}, {"line52140", "QC"},
    {"line52150", "ON"}, {"line52160", "MB"}, {"line52170", "SK"}, {"line52180", "AB"}, {"line52190", "BC"},
    {"line52200", "NT"}, {"line52210", "YT"}, {"line52230", "NU"},
};

// A line of a multiple-jurisdiction return: its amount, or "1" where the
// jurisdiction has income allocated (an entered zero counts) or is the residence.
std::string jurisdictionLine(const Jurisdiction& j) {
  if (FormDataSFD::getStringValue("self_employ_province", "ID") != "MJ") return "0";
  const double v = amount(j.name, "T2203");
  const bool resident = engine().currProvince == j.code;
  if (v <= 0 && !resident) {
    const FieldData* column = findField(std::string("column2_") + j.code, "T2203");
    if (column && !dispValueOf(column).str().empty()) return "1";
  }
  if (resident && v == 0) return "1";
  return money(v);
}

// The foreign-country entries of T2209's chart.
struct CountryEntry {
  const char* name;
  const ChartEntry* chart;
  int k;
};
const CountryEntry kCountries[] = {
    {"line52730", &kLine43300, 1}, {"line52740", &kLine43300, 2}, {"line52750", &kLine43300, 3},
    {"line52760", &kLine43400, 1}, {"line52770", &kLine43100, 1}, {"line52780", &kLine43100, 2},
    {"line52790", &kLine43100, 3}, {"line52800", &kLine43900, 1}, {"line52810", &kLine43900, 2},
    {"line52820", &kLine43900, 3}, {"line52830", &kLine43400, 2}, {"line52840", &kLine43400, 3},
};

// A newcomer's amount with a spouse: the amount, or 1.00 where there is none.
std::string newcomerLine(const char* line) {
  if (std::round(amount("entry_month", "ID")) == 0 || std::round(amount("entry_day", "ID")) == 0) return "0";
  double v = amount(line, "APPENDIX");
  if (v <= 0) v = 1;
  return marriedTest() ? money(v) : std::string("0");
}

// An amount, or "1" when it is zero while the form that gives it is filled in.
std::string amountOrMark(double v, bool filled) { return v == 0 && filled ? std::string("1") : money(v); }

}  // namespace

void addDependantLines(Methods& t) {
  t["line51106"] = [](const FormDataSFD& c) {
    const std::string& p = engine().currProvince;
    const bool applies = amount("line30400", "T1") != 0 || (p != "QC" && amount("line58160", p + "428") != 0);
    if (!applies) return std::string("0");
    const double v = sum(c, "line51106", "S5A");
    return money(v == 0 ? 1 : v);
  };
  t["line51090"] = [](const FormDataSFD&) { return money(amount("line51090", "S5")); };
  t["line51100"] = [](const FormDataSFD& c) {
    return amount("line30400", "T1") == 0 ? std::string("0") : money(sum(c, "line51100", "S5A"));
  };
  t["line51220"] = [](const FormDataSFD&) {
    return amountOrMark(amount("line51220", "RC267") + amount("line51220", "RC269"), amount("line51204", "RC267") != 0);
  };
  t["line51230"] = [](const FormDataSFD&) {
    return amountOrMark(amount("line51230", "RC267") + amount("line51230", "RC268") + amount("line51230", "RC269"),
                        amount("line51205", "RC268") != 0);
  };
  for (const Jurisdiction& j : kJurisdictions) t[j.name] = [&j](const FormDataSFD&) { return jurisdictionLine(j); };
  t["line52300"] = [](const FormDataSFD&) {
    return marriedTest() ? money(amount("line52300", "APPENDIX")) : std::string("0");
  };
  t["line52630"] = [](const FormDataSFD&) { return newcomerLine("line52630"); };
  t["line52670"] = [](const FormDataSFD&) { return newcomerLine("line52670"); };
  for (const CountryEntry& e : kCountries)
    t[e.name] = [&e](const FormDataSFD& c) { return money(leadingNumber(chartEntry(c, *e.chart, e.k))); };
}

}  // namespace ledger::sfield
