// The foreign income verification statement's template variables, read
// from copy 0 of "T1135": the filer's code, the address in one line and its
// country, the period and the certification as dates, the cost range and
// reporting method, the kinds of property and whether each category has
// anything to report.
#include <string>

#include "efile/core/X12Variables.h"
#include "engine/cascade/Access.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Text.h"
#include "forms/federal/T1135Categories.h"

namespace ledger::x12 {

namespace {

std::string t1135(const char* field) { return text(field, "T1135"); }
bool t1135Ticked(const char* field) { return ticked(field, "T1135"); }
std::string one(bool yes) { return yes ? "1" : ""; }

std::string trimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string dateOf(const char* year, const char* month, const char* day) {
  return isoDate(number(year, "T1135"), number(month, "T1135"), number(day, "T1135"));
}

// An amount the user may leave empty: "" then, else its whole number.
std::string shownAmount(const char* field) {
  const FieldData* f = findField(field, "T1135");
  if (!f || getFieldValue(field, "T1135").text().empty() || dispValueOf(f).empty()) return {};
  return format("%.0f", number(field, "T1135"));
}

bool countryIs(const char* code) { return t1135("country_code") == code; }

}  // namespace

void addT1135Variables(Table& t) {
  auto& v = t.texts;
  auto& c = t.conditions;

  v["amendedT1135"] = [] { return std::string(t1135Ticked("amended") ? "1" : "0"); };
  v["indiCodeT1135"] = [] {
    if (t1135Ticked("individualCode1")) return std::string("1");
    return std::string(t1135Ticked("individualCode2") ? "2" : "");
  };
  v["streetT1135"] = [] { return trimmed(t1135("street_number") + " " + t1135("street")); };
  c["IsCANAddressT1135"] = [] { return countryIs("CAN"); };
  c["IsUSAAddressT1135"] = [] { return countryIs("USA"); };
  c["IsOTHAddressT1135"] = [] { return !countryIs("CAN") && !countryIs("USA"); };
  v["period_fromT1135"] = [] { return dateOf("from_year", "from_month", "from_day"); };
  v["period_toT1135"] = [] { return dateOf("to_year", "to_month", "to_day"); };
  v["certifier_date"] = [] { return dateOf("certifier_year", "certifier_month", "certifier_day"); };
  v["preparer_address"] = [] {
    return trimmed(t1135("preparer_address1") + " " + t1135("preparer_address2") + " " +
                   t1135("preparer_address3"));
  };
  v["all_income"] = [] { return shownAmount("all_income"); };
  v["all_disposition"] = [] { return shownAmount("all_disposition"); };

  c["IsForeignPropertyCostCategoryOne"] = [] { return t1135Ticked("simplified"); };
  c["IsForeignPropertyCostCategoryTwo"] = [] { return t1135Ticked("detailed"); };
  c["IsForeignPropertySimplifiedData"] = [] { return t1135Ticked("simplified") && t1135Ticked("partA"); };
  c["IsForeignPropertyDetailedData"] = [] {
    return (t1135Ticked("simplified") && t1135Ticked("partB")) || t1135Ticked("detailed");
  };
  const struct {
    const char* variable;
    const char* box;
  } kinds[] = {{"fundsType", "funds"},
               {"sharesType", "shares"},
               {"indebtednessType", "indebtedness"},
               {"interestsType", "interests"},
               {"realPropertyType", "real_property"},
               {"otherPropertyType", "other_property"},
               {"propertyAccountType", "property_account"}};
  for (const auto& k : kinds) v[k.variable] = [box = k.box] { return one(t1135Ticked(box)); };

  // A category has something to report when a total is not 0 (other
  // property also with a description and a country); the condition is its
  // record test's name without "Record".
  for (const t1135::Category& category : t1135::categories()) {
    std::string name = category.record;
    name.resize(name.size() - std::string("Record").size());
    c[name] = [&category] {
      if (category.recordReadsTexts && t1135Ticked(category.firstText) && t1135Ticked(category.country))
        return true;
      for (const t1135::Amount& a : category.amounts)
        if (a.kind != t1135::Kind::Maximum && getFieldValue(t1135::totalOf(a.name), "T1135").num() != 0)
          return true;
      return false;
    };
  }
}

}  // namespace ledger::x12
