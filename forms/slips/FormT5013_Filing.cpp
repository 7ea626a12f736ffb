// The T5013 slip as a statement of partnership income: its three coded
// filing lines and the accessors that the statement filing and barcode
// writers call by the names their templates give. The names form a closed
// table: a name that is not in it answers nothing.
#include <string>
#include <utility>

#include "engine/cascade/Access.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Text.h"
#include "forms/common/NamedAccessors.h"
#include "forms/common/StatementTexts.h"
#include "forms/slips/FormT5013.h"

namespace ledger {

namespace {

// The limit is the one cutTo applies when given none. The business name, the short address and the
// street address pass through here; business_address_long returns its field uncut.
std::string cut(const std::string& s) { return statement::cutTo(s); }

// Takes blanks, tabs and line ends off both ends and keeps those inside: "  12 Main " has its
// first kept character at 2 and its last at 8, so 7 characters remain, "12 Main". Text of blanks
// alone returns empty before the subtraction, which needs a character to be found.
std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Whole dollars, "1" for an amount that rounds to nothing (the line is
// filed, so it must not read as absent).
std::string dollars(double v) { return statement::filedDollars(v); }

}  // namespace

// A null field reads as empty text, the same as a blank one, so the yes/no accessors below answer
// no for both.
std::string FormT5013::text(const char* name) const {
  const FieldData* f = field(name);
  return f ? valueOf(f) : std::string();
}

// A null field counts as 0, so it adds nothing to a sum and does not trip anyBox.
double FormT5013::number(const char* name) const {
  const FieldData* f = field(name);
  return f ? numValueOf(f) : 0;
}

// The count goes back to zero before the lines are added, so the reset has to stay first. The
// names after the dollar sign match entries of the accessor table below; rename both together.
void FormT5013::add_netfile_fields() {
  FilingLines::fieldCount = 0;
  add_netfile_field("8299", "$", "$line8299");
  add_netfile_field("9659", "$", "$line9659");
  add_netfile_field("9946", "$", "$line9946");
}

namespace {

using Entry = AccessorTable<FormT5013>::Entry;

FilingAnswer textOf(std::string t) { return FilingAnswer::ofText(std::move(t)); }
FilingAnswer yesNo(bool y) { return FilingAnswer::ofYesNo(y); }

// Tests each box by itself, not their sum: a loss counts as filled, and 500 in one box with -500
// in another still gives true.
bool anyBox(const FormT5013& c, std::initializer_list<const char*> boxes) {
  for (const char* b : boxes)
    if (c.number(b) != 0) return true;
  return false;
}
// The word passed as end is "start" or "end" and completes the field names, such as
// fiscal_start_year. Hyphens are asked for only by the two XML accessors.
std::string period(const FormT5013& c, const char* end, bool hyphens) {
  return statement::periodText(c.number(format("fiscal_%s_year", end).c_str()),
                               c.number(format("fiscal_%s_month", end).c_str()),
                               c.number(format("fiscal_%s_day", end).c_str()), hyphens);
}
std::string partnershipId(const FormT5013& c) { return c.text("box001"); }
// The prefix is added only to an identifier that exists. A bare "TS" would make IsTaxShelterId,
// which tests this result for emptiness, say yes.
std::string shelterId(const FormT5013& c) {
  const std::string id = c.text("tax_shelter_id");
  return id.empty() ? std::string() : "TS" + id;
}
// The partner's share as four digits with two implied decimals; the whole
// partnership (100 %), as on every statement, is no partnership share and
// files nothing. A share above 100 % is refused on entry.
std::string percentage(const FormT5013& c) { return statement::shareText(c.number("box005"), 4); }

// Built on the first call and shared by every copy of the slip, so the entries capture nothing and
// read the copy passed to them. SIN is the exception: it comes from the ID form, with "0" as its
// default.
const AccessorTable<FormT5013>& accessors() {
  static const AccessorTable<FormT5013> table({
      {"SIN", [](const FormT5013&, int) { return textOf(getFieldValue("SIN", "ID", std::string("0")).text()); }},
      {"BN", [](const FormT5013& c, int) { return textOf(c.text("business_number")); }},
      {"partnership_id_number", [](const FormT5013& c, int) { return textOf(partnershipId(c)); }},
      {"tax_shelter_id_number", [](const FormT5013& c, int) { return textOf(shelterId(c)); }},
      {"period_from", [](const FormT5013& c, int) { return textOf(period(c, "start", false)); }},
      {"period_fromXML", [](const FormT5013& c, int) { return textOf(period(c, "start", true)); }},
      {"period_to", [](const FormT5013& c, int) { return textOf(period(c, "end", false)); }},
      {"period_toXML", [](const FormT5013& c, int) { return textOf(period(c, "end", true)); }},
      {"business_name",
       [](const FormT5013& c, int) {
         const std::string n = c.text("partnership_name");
         // A slip without a name files one space, not empty text.
         return textOf(n.empty() ? std::string(" ") : cut(n));
       }},
      {"business_address_long", [](const FormT5013& c, int) { return textOf(c.text("partnership_address")); }},
      {"business_address", [](const FormT5013& c, int) { return textOf(cut(c.text("partnership_address"))); }},
      {"street_address",
       [](const FormT5013& c, int) {
         const std::string a = c.text("partnership_address");
         // Keeps what precedes the first comma: "12 Main St, Ottawa" gives "12 Main St". Without a
         // comma, find returns npos and substr keeps the whole address.
         return textOf(cut(a.substr(0, a.find(','))));
       }},
      {"accounting_method",
       [](const FormT5013& c, int) {
         // Cash is tested first, so it wins if both methods are marked; with neither, the answer
         // is empty.
         if (!c.text("accounting_method_cash").empty()) return textOf("2");
         return textOf(c.text("accounting_method_accrual").empty() ? "" : "1");
       }},
      {"business_code",
       [](const FormT5013& c, int) {
         // The first filled box decides, so the order of these tests matters: with both box120 and
         // box122 filled the code is "03", because box120 is tested first.
         if (anyBox(c, {"box107"}) || anyBox(c, {"box110"})) return textOf("01");
         if (anyBox(c, {"box101"})) return textOf("05");
         if (anyBox(c, {"box116"})) return textOf("02");
         if (anyBox(c, {"box120"})) return textOf("03");
         if (anyBox(c, {"box122"})) return textOf("02");
         if (anyBox(c, {"box124"})) return textOf("05");
         if (anyBox(c, {"box126", "box103"})) return textOf("04");
         return textOf("");
       }},
      {"last_year_business", [](const FormT5013&, int) { return textOf(""); }},
      {"percentage_of_partnership", [](const FormT5013& c, int) { return textOf(percentage(c)); }},
      {"line8299",
       [](const FormT5013& c, int) {
         // The plain "0" bypasses dollars(), which would turn a zero into "1". Once one of these
         // boxes is filled, amounts that cancel out, such as 300 and -300, do file "1".
         if (!anyBox(c, {"box103", "box107", "box110", "box116", "box120", "box122", "box126"})) return textOf("0");
         return textOf(dollars(c.number("box118") + c.number("box121") + c.number("box123") + c.number("box127")));
       }},
      {"line9659",
       [](const FormT5013& c, int) {
         // Holds only when box101 or box124 is filled and none of the other seven boxes is; a
         // single amount in box120, for instance, makes the line "0".
         const bool farming = !anyBox(c, {"box103", "box107", "box110", "box116", "box120", "box122"}) &&
                              anyBox(c, {"box101", "box124"}) && !anyBox(c, {"box126"});
         return textOf(farming ? dollars(c.number("box125")) : std::string("0"));
       }},
      {"line9946",
       [](const FormT5013& c, int) {
         double s = 0;
         // These are the same nine boxes that business_code tests. Signs are kept, so 500 and -200
         // add up to 300.
         for (const char* b : {"box101", "box103", "box107", "box110", "box116", "box120", "box122", "box124", "box126"})
           s += c.number(b);
         return textOf(dollars(s));
       }},
      {"IsBN", [](const FormT5013& c, int) { return yesNo(!c.text("business_number").empty()); }},
      // Each identifier says yes only when it is there: a slip with neither
      // is neither a partnership's nor a tax shelter's.
      {"IsPartnershipId", [](const FormT5013& c, int) { return yesNo(!partnershipId(c).empty()); }},
      {"IsTaxShelterId", [](const FormT5013& c, int) { return yesNo(!shelterId(c).empty()); }},
      {"IsBusinessAddress",
       [](const FormT5013& c, int) {
         // An address of blanks alone does not count, hence the trimming.
         return yesNo(!trimmed(c.text("partnership_address")).empty() || !c.text("postal_code").empty());
       }},
      {"IsAccountingMethod",
       [](const FormT5013& c, int) {
         return yesNo(!c.text("accounting_method_cash").empty() || !c.text("accounting_method_accrual").empty());
       }},
      {"IsLastYearBusiness", [](const FormT5013&, int) { return yesNo(false); }},
      {"IsPercentageOfPartnership", [](const FormT5013& c, int) { return yesNo(!percentage(c).empty()); }},
  });
  return table;
}

}  // namespace

FilingAnswer FormT5013::accessor(const std::string& name) const { return accessors().answer(*this, name); }

std::vector<std::string> FormT5013::accessorNames() const { return accessors().names(); }

}  // namespace ledger
