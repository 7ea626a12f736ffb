// The T5013 slip as a statement of partnership income: its three coded
// filing lines and the accessors that the statement filing and barcode
// writers call by the names their templates give. The names form a closed
// table: a name that is not in it answers nothing.
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "efile/core/StatementTexts.h"
#include "engine/Access.h"
#include "engine/FieldData.h"
#include "engine/Helpers.h"
#include "forms/slips/FormT5013.h"

namespace ledger {

namespace {

std::string cut(const std::string& s) { return statement::cutTo(s); }

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Whole dollars, "1" for an amount that rounds to nothing (the line is
// filed, so it must not read as absent).
std::string dollars(double v) { return statement::filedDollars(v); }

}  // namespace

std::string FormT5013::text(const char* name) const {
  const FieldData* f = field(name);
  return f ? f->value : std::string();
}

double FormT5013::number(const char* name) const {
  const FieldData* f = field(name);
  return f ? f->numValue : 0;
}

void FormT5013::add_netfile_fields() {
  FilingLines::fieldCount = 0;
  add_netfile_field("8299", "$", "$line8299");
  add_netfile_field("9659", "$", "$line9659");
  add_netfile_field("9946", "$", "$line9946");
}

FilingAnswer FormT5013::accessor(const std::string& name) const {
  using Text = std::function<std::string(const FormT5013&)>;
  using YesNo = std::function<bool(const FormT5013&)>;
  const auto nz = [](const FormT5013& c, std::initializer_list<const char*> boxes) {
    for (const char* b : boxes)
      if (c.number(b) != 0) return true;
    return false;
  };
  const auto date = [](const FormT5013& c, const char* end, const char* fmt) {
    const double y = c.number(format("fiscal_%s_year", end).c_str());
    const double m = c.number(format("fiscal_%s_month", end).c_str());
    const double d = c.number(format("fiscal_%s_day", end).c_str());
    return y == 0 || m == 0 || d == 0 ? std::string() : format(fmt, y, m, d);
  };
  const auto partnershipId = [](const FormT5013& c) { return c.text("box001"); };
  const auto shelterId = [](const FormT5013& c) {
    const std::string id = c.text("tax_shelter_id");
    return id.empty() ? std::string() : "TS" + id;
  };
  // The partner's share as four digits with two implied decimals; the whole
  // partnership (100 %), as on every statement, is no partnership share and
  // files nothing. A share above 100 % is refused on entry.
  const auto percentage = [](const FormT5013& c) { return statement::shareText(c.number("box005"), 4); };

  static const std::unordered_map<std::string, Text> texts = {
      {"SIN", [](const FormT5013&) { return getFieldValue("SIN", "ID", std::string("0")).text(); }},
      {"BN", [](const FormT5013& c) { return c.text("business_number"); }},
      {"partnership_id_number", partnershipId},
      {"tax_shelter_id_number", shelterId},
      {"period_from", [date](const FormT5013& c) { return date(c, "start", "%04.0f%02.0f%02.0f"); }},
      {"period_fromXML",
       [date](const FormT5013& c) { return date(c, "start", "%04.0f-%02.0f-%02.0f"); }},
      {"period_to", [date](const FormT5013& c) { return date(c, "end", "%04.0f%02.0f%02.0f"); }},
      {"period_toXML", [date](const FormT5013& c) { return date(c, "end", "%04.0f-%02.0f-%02.0f"); }},
      {"business_name",
       [](const FormT5013& c) {
         const std::string n = c.text("partnership_name");
         return n.empty() ? std::string(" ") : cut(n);
       }},
      {"business_address_long", [](const FormT5013& c) { return c.text("partnership_address"); }},
      {"business_address", [](const FormT5013& c) { return cut(c.text("partnership_address")); }},
      {"street_address",
       [](const FormT5013& c) {
         const std::string a = c.text("partnership_address");
         return cut(a.substr(0, a.find(',')));
       }},
      {"accounting_method",
       [](const FormT5013& c) {
         if (!c.text("accounting_method_cash").empty()) return std::string("2");
         return c.text("accounting_method_accrual").empty() ? std::string() : std::string("1");
       }},
      {"business_code",
       [nz](const FormT5013& c) {
         if (nz(c, {"box107"}) || nz(c, {"box110"})) return std::string("01");
         if (nz(c, {"box101"})) return std::string("05");
         if (nz(c, {"box116"})) return std::string("02");
         if (nz(c, {"box120"})) return std::string("03");
         if (nz(c, {"box122"})) return std::string("02");
         if (nz(c, {"box124"})) return std::string("05");
         if (nz(c, {"box126", "box103"})) return std::string("04");
         return std::string();
       }},
      {"last_year_business", [](const FormT5013&) { return std::string(); }},
      {"percentage_of_partnership", percentage},
      {"line8299",
       [nz](const FormT5013& c) {
         if (!nz(c, {"box103", "box107", "box110", "box116", "box120", "box122", "box126"}))
           return std::string("0");
         return dollars(c.number("box118") + c.number("box121") + c.number("box123") +
                        c.number("box127"));
       }},
      {"line9659",
       [nz](const FormT5013& c) {
         const bool farming = !nz(c, {"box103", "box107", "box110", "box116", "box120", "box122"}) &&
                              nz(c, {"box101", "box124"}) && !nz(c, {"box126"});
         return farming ? dollars(c.number("box125")) : std::string("0");
       }},
      {"line9946",
       [](const FormT5013& c) {
         double s = 0;
         for (const char* b : {"box101", "box103", "box107", "box110", "box116", "box120",
                               "box122", "box124", "box126"})
           s += c.number(b);
         return dollars(s);
       }},
  };
  static const std::unordered_map<std::string, YesNo> yesNo = {
      {"IsBN", [](const FormT5013& c) { return !c.text("business_number").empty(); }},
      // Each identifier says yes only when it is there: a slip with neither
      // is neither a partnership's nor a tax shelter's.
      {"IsPartnershipId", [partnershipId](const FormT5013& c) { return !partnershipId(c).empty(); }},
      {"IsTaxShelterId", [shelterId](const FormT5013& c) { return !shelterId(c).empty(); }},
      {"IsBusinessAddress",
       [](const FormT5013& c) {
         return !trimmed(c.text("partnership_address")).empty() || !c.text("postal_code").empty();
       }},
      {"IsAccountingMethod",
       [](const FormT5013& c) {
         return !c.text("accounting_method_cash").empty() ||
                !c.text("accounting_method_accrual").empty();
       }},
      {"IsLastYearBusiness", [](const FormT5013&) { return false; }},
      {"IsPercentageOfPartnership",
       [percentage](const FormT5013& c) { return !percentage(c).empty(); }},
  };

  if (auto it = texts.find(name); it != texts.end()) return FilingAnswer::ofText(it->second(*this));
  if (auto it = yesNo.find(name); it != yesNo.end()) return FilingAnswer::ofYesNo(it->second(*this));
  return {};
}

}  // namespace ledger
