#include "forms/business/StatementAccessors.h"

#include <string>
#include <vector>

#include "efile/core/StatementTexts.h"
#include "engine/FieldData.h"
#include "engine/Helpers.h"

namespace ledger::statement {

namespace {

using Entry = AccessorTable<FormData>::Entry;

constexpr int kPartners = 8;
constexpr int kWebsites = 5;

// The fields read straight from the copy: the entered text of a text or
// check box, the number of an amount, a percentage (as its fraction) or a
// date part.
std::string text(const FormData& c, const std::string& name) {
  const FieldData* f = c.field(name);
  return f ? std::string(f->value.str()) : std::string();
}
double number(const FormData& c, const std::string& name) {
  const FieldData* f = c.field(name);
  return f ? f->numValue : 0;
}
std::string shown(const FormData& c, const std::string& name) {
  const FieldData* f = c.field(name);
  return f ? std::string(f->dispValue.str()) : std::string();
}
bool filled(const FormData& c, const std::string& name) { return !text(c, name).empty(); }

FilingAnswer textOf(std::string t) { return FilingAnswer::ofText(std::move(t)); }
FilingAnswer yesNo(bool y) { return FilingAnswer::ofYesNo(y); }

// What differs between the two statements.
struct Rules {
  const char* from[3];
  const char* to[3];
  bool rental;  // T776
  const char* lastYes;
  const char* lastNo;
};
constexpr Rules kBusiness = {{"fiscal_from_year", "fiscal_from_month", "fiscal_from_day"},
                             {"fiscal_to_year", "fiscal_to_month", "fiscal_to_day"},
                             false,
                             "last_year_business_yes",
                             "last_year_business_no"};
constexpr Rules kRental = {{"from_year", "from_month", "from_day"},
                           {"to_year", "to_month", "to_day"},
                           true,
                           "final_year_operation_yes",
                           "final_year_operation_no"};

std::string period(const FormData& c, const char* const (&parts)[3], bool hyphens) {
  return periodText(number(c, parts[0]), number(c, parts[1]), number(c, parts[2]), hyphens);
}

// T2125 joins the address and the city; T776 has no city.
template <const Rules& R>
std::string addressLong(const FormData& c) {
  if (R.rental) return text(c, "business_address");
  return text(c, "business_address") + " " + text(c, "city");
}

template <const Rules& R>
std::string lastYear(const FormData& c) {
  return pairCode(filled(c, R.lastYes), filled(c, R.lastNo));
}

std::string partner(int n, const char* what) { return format("partner%d_%s", n, what); }

// A rental partner given by a last name alone has a first name of one blank.
template <const Rules& R>
std::string partnerFirstName(const FormData& c, int n) {
  const std::string first = text(c, partner(n, "first_name"));
  if (R.rental && first.empty() && filled(c, partner(n, "last_name"))) return " ";
  return first;
}
template <const Rules& R>
bool isPartner(const FormData& c, int n) {
  return !partnerFirstName<R>(c, n).empty() || filled(c, partner(n, "last_name"));
}

// The entries both statements have.
template <const Rules& R>
std::vector<Entry> commonEntries() {
  std::vector<Entry> e = {
      {"BN", [](const FormData& c, int) { return textOf(text(c, "business_number")); }},
      {"IsBN", [](const FormData& c, int) { return yesNo(filled(c, "business_number")); }},
      {"IsPartnershipId", [](const FormData& c, int) { return yesNo(filled(c, "partnership_id_number")); }},
      {"partnership_id_number",
       [](const FormData& c, int) {
         const std::string id = text(c, "partnership_id_number");
         return textOf(id.empty() && !R.rental ? std::string("000000000") : id);
       }},
      {"tax_shelter_id_number", [](const FormData& c, int) { return textOf(text(c, "tax_shelter_id_number")); }},
      {"IsTaxShelterId", [](const FormData& c, int) { return yesNo(filled(c, "tax_shelter_id_number")); }},
      {"period_from", [](const FormData& c, int) { return textOf(period(c, R.from, false)); }},
      {"period_fromXML", [](const FormData& c, int) { return textOf(period(c, R.from, true)); }},
      {"period_to", [](const FormData& c, int) { return textOf(period(c, R.to, false)); }},
      {"period_toXML", [](const FormData& c, int) { return textOf(period(c, R.to, true)); }},
      {"business_name",
       [](const FormData& c, int) {
         const std::string n = text(c, "business_name");
         return textOf(n.empty() ? std::string(" ") : cutTo(n));
       }},
      {"business_address_long", [](const FormData& c, int) { return textOf(addressLong<R>(c)); }},
      {"business_address", [](const FormData& c, int) { return textOf(cutTo(addressLong<R>(c))); }},
      {"street_address",
       [](const FormData& c, int) {
         const std::string a = text(c, "business_address");
         return textOf(cutTo(R.rental ? a.substr(0, a.find(',')) : a));
       }},
      {"IsAccountingMethod",
       [](const FormData& c, int) {
         return yesNo(filled(c, "accounting_method_cash") || filled(c, "accounting_method_accrual"));
       }},
      {"accounting_method",
       [](const FormData& c, int) {
         if (filled(c, "accounting_method_cash")) return textOf("2");
         return textOf(filled(c, "accounting_method_accrual") ? "1" : "");
       }},
      {"last_year_business", [](const FormData& c, int) { return textOf(lastYear<R>(c)); }},
      {"IsLastYearBusiness", [](const FormData& c, int) { return yesNo(!lastYear<R>(c).empty()); }},
      {"percentage_of_partnership",
       [](const FormData& c, int) { return textOf(shareText(number(c, "percentage_of_partnership"), 4)); }},
      {"IsPercentageOfPartnership",
       [](const FormData& c, int) { return yesNo(!shareText(number(c, "percentage_of_partnership"), 4).empty()); }},
      // The coded lines every filed statement carries, as 1 when they are 0.
      {"line8299", [](const FormData& c, int) { return textOf(filedDollars(number(c, "line8299"))); }},
      {"line9369", [](const FormData& c, int) { return textOf(filedDollars(number(c, "line9369"))); }},
      {"line9946", [](const FormData& c, int) { return textOf(filedDollars(number(c, "line9946"))); }},
  };
  for (int n = 1; n <= kPartners; ++n) {
    const std::vector<Entry> p = {
        {partner(n, "first_name"), [](const FormData& c, int k) { return textOf(partnerFirstName<R>(c, k)); }, n},
        {partner(n, "last_name"), [](const FormData& c, int k) { return textOf(text(c, partner(k, "last_name"))); }, n},
        {format("IsPartner%dFirstName", n),
         [](const FormData& c, int k) { return yesNo(!partnerFirstName<R>(c, k).empty()); }, n},
        {format("IsPartner%dLastName", n),
         [](const FormData& c, int k) { return yesNo(filled(c, partner(k, "last_name"))); }, n},
        {format("IsPartner%d", n), [](const FormData& c, int k) { return yesNo(isPartner<R>(c, k)); }, n},
        {format("IsPartner%dSIN", n), [](const FormData& c, int k) { return yesNo(isPartner<R>(c, k)); }, n},
        // A partner's SIN is not asked for: the placeholder has a SIN's nine digits.
        {partner(n, "SIN"), [](const FormData&, int) { return textOf("000000000"); }, n},
        {partner(n, "percentage"),
         [](const FormData& c, int k) { return textOf(shareText(number(c, partner(k, "percentage")), 6)); }, n},
        {format("IsPartner%dPercentage", n),
         [](const FormData& c, int k) {
           return yesNo(isPartner<R>(c, k) && !shareText(number(c, partner(k, "percentage")), 6).empty());
         },
         n},
    };
    e.insert(e.end(), p.begin(), p.end());
  }
  return e;
}

// The part 3A lines of T2125: filed only for a business income.
FilingAnswer businessLine(const FormData& c, int code) {
  if (!filled(c, "part1")) return textOf("0");
  return textOf(wholeDollars(number(c, format("line%d", code))));
}

std::vector<Entry> businessEntries() {
  std::vector<Entry> e = commonEntries<kBusiness>();
  const std::vector<Entry> own = {
      {"type_of_business_code",
       [](const FormData& c, int) {
         if (filled(c, "part1")) return textOf("02");
         return textOf(filled(c, "part2") ? "03" : "");
       }},
      {"website_number",
       [](const FormData& c, int) {
         const double n = number(c, "website_number");
         if (n != 0) return textOf(format("%.0f", n));
         return textOf(shown(c, "website_number").empty() ? "" : "0");
       }},
      {"website_number_2D", [](const FormData& c, int) { return textOf(shown(c, "website_number")); }},
      {"website_percentage",
       [](const FormData& c, int) {
         const double p = number(c, "website_percentage");
         return textOf(p == 0 ? std::string() : format("%03.0f", p * 100));
       }},
      {"website_percentage_2D",
       [](const FormData& c, int) {
         std::string s = shown(c, "website_percentage");
         if (!s.empty()) s.pop_back();  // its percent sign
         return textOf(s);
       }},
  };
  e.insert(e.end(), own.begin(), own.end());
  for (int n = 1; n <= kWebsites; ++n)
    e.push_back({format("IsUrl%d", n), [](const FormData& c, int k) { return yesNo(filled(c, format("url%d", k))); }, n});
  for (int code : {8300, 8320, 8360, 8340, 8450, 8500, 8518, 8519}) e.push_back({format("line%d", code), businessLine, code});
  return e;
}

std::vector<Entry> rentalEntries() {
  std::vector<Entry> e = commonEntries<kRental>();
  e.push_back({"IsBusinessAddress", [](const FormData& c, int) {
                 return yesNo(filled(c, "business_address") || filled(c, "postal_code"));
               }});
  return e;
}

}  // namespace

const AccessorTable<FormData>& t2125Accessors() {
  static const AccessorTable<FormData> table(businessEntries());
  return table;
}

const AccessorTable<FormData>& t776Accessors() {
  static const AccessorTable<FormData> table(rentalEntries());
  return table;
}

}  // namespace ledger::statement
