/*
 * Answers the filing templates' named questions about a statement copy: identification, period,
 * address, partners, web sites and the lines that are filed even at nothing. What sets one
 * statement apart is data in a constant Rules object, handed to the function templates as a
 * template argument, so the lambdas capture nothing and work only from the copy and number they
 * are given. The table functions at the end call entries() with a rule set, build the table once
 * and keep it; harmonizedEntries() instead returns a list for its caller to extend. Answers read
 * the copy at the time of asking through copyText, copyNumber, copyShown and copyFilled, where an
 * absent field counts as empty or 0. Some answers of an additional farm program statement come
 * from the first statement's first copy, which can be missing.
 */
#include "forms/business/StatementAccessors.h"

#include <string>
#include <vector>

#include "engine/field/Value.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/common/StatementTexts.h"

namespace ledger::statement {

namespace {

using Entry = AccessorTable<FormData>::Entry;

constexpr int kPartners = 8;
constexpr int kWebsites = 5;

FilingAnswer textOf(std::string t) { return FilingAnswer::ofText(std::move(t)); }
FilingAnswer yesNo(bool y) { return FilingAnswer::ofYesNo(y); }

// What differs between the statements: the fields each role reads and the
// few rules that are not alike.
struct Rules {
  const char* partnershipNumber = "partnership_id_number";
  bool zerosWithoutPartnership = true;  // nine zeros for no partnership number
  // The order year, month, day is fixed: period() passes the three by position.
  const char* from[3] = {"fiscal_from_year", "fiscal_from_month", "fiscal_from_day"};
  const char* to[3] = {"fiscal_to_year", "fiscal_to_month", "fiscal_to_day"};
  const char* name = "business_name";
  // The address: its fields joined by one blank; the street is the first,
  // on some statements only up to its first comma.
  const char* address[3] = {};
  bool streetToComma = false;
  // The fields `IsBusinessAddress` tests; none: the statement has no such name.
  const char* addressTest[4] = {};
  bool accountingBoxes = true;  // two boxes, else `method_of_accounting`
  // A rule set must name both boxes: lastYear() makes a std::string of each name, which a null
  // pointer can not give.
  const char* lastYes = nullptr;
  const char* lastNo = nullptr;
  const char* share = "percentage_of_partnership";
  // The farm program statements: their partners and their own answers; an
  // additional statement repeats the first statement's method and last year.
  bool program = false;
  bool borrowsFirst = false;
  // The harmonized statements (T1273, T1274): the additional one keeps its
  // own accounting method and spells partner 3's name tests with a small p,
  // and the first one's partners of a partnership file the PIN entered.
  bool harmonized = false;
  bool rentalFirstName = false;  // a partner's first name of one blank with a last name alone
  bool websites = false;
  bool businessType = false;  // T2125's type of business
  // These are field names and accessor names at once, so the templates ask each statement for its
  // own lines.
  const char* amounts[3] = {"line8299", "line9369", "line9946"};
};

// The rule sets are namespace constants because a reference template argument needs an object of
// static storage. Members left out keep the defaults of Rules, and those given must follow its
// declaration order.
constexpr Rules kBusiness = {.address = {"business_address", "city"},
                             .lastYes = "last_year_business_yes",
                             .lastNo = "last_year_business_no",
                             .websites = true,
                             .businessType = true};
// Without a partnership number T776 answers an empty text, where the other statements answer nine
// zeros.
constexpr Rules kRental = {.zerosWithoutPartnership = false,
                           .from = {"from_year", "from_month", "from_day"},
                           .to = {"to_year", "to_month", "to_day"},
                           .address = {"business_address"},
                           .streetToComma = true,
                           .addressTest = {"business_address", "postal_code"},
                           .lastYes = "final_year_operation_yes",
                           .lastNo = "final_year_operation_no",
                           .rentalFirstName = true};
constexpr Rules kFarming = {.name = "farm_name",
                            .address = {"farm_address", "township"},
                            .lastYes = "last_year_farming_yes",
                            .lastNo = "last_year_farming_no",
                            .websites = true,
                            .amounts = {"line9659", "line9899", "line9946"}};
// The address is read from the three person_preparing_form fields; the first alone serves as the
// street.
constexpr Rules kFishing = {
    .name = "boat_name",
    .address = {"person_preparing_form1", "person_preparing_form2", "person_preparing_form3"},
    .addressTest = {"person_preparing_form1", "person_preparing_form2", "person_preparing_form3", "postal_code"},
    .lastYes = "final_year_fishing_yes",
    .lastNo = "final_year_fishing_no",
    .websites = true};
// With accountingBoxes off, entries() adds no accounting_method answer, and the test for a method
// reads the single field method_of_accounting.
constexpr Rules kProgram = {.partnershipNumber = "partnership_number",
                            .name = "farm_name",
                            .address = {"address"},
                            .streetToComma = true,
                            .addressTest = {"address", "postal_code"},
                            .accountingBoxes = false,
                            .lastYes = "last_year_farming_yes",
                            .lastNo = "last_year_farming_no",
                            .share = "your_share",
                            .program = true,
                            .amounts = {"line9959", "line9944", "line9946"}};
// Takes its argument by value, so the rule set it starts from stays as it was.
constexpr Rules additional(Rules r) {
  r.borrowsFirst = true;
  return r;
}
constexpr Rules kAdditionalProgram = additional(kProgram);
constexpr Rules harmonizedOf(Rules r) {
  r.harmonized = true;
  return r;
}
constexpr Rules kHarmonized = harmonizedOf(kProgram);
// Carries both flags, borrowsFirst and harmonized; the rules peculiar to T1274 test for the two
// together.
constexpr Rules kAdditionalHarmonized = additional(kHarmonized);

// The copy whose answers an additional farm program statement repeats.
template <const Rules& R>
const FormData* firstOr(const FormData& c) {
  // Can be null for an additional statement, so a caller tests the result before reading from it.
  // For the other statements it is the copy itself.
  return R.borrowsFirst ? firstProgramCopy(c) : &c;
}

// The array reference accepts exactly three names, so a shorter list fails to compile. The answers
// whose names end in XML ask for the hyphens.
std::string period(const FormData& c, const char* const (&parts)[3], bool hyphens) {
  return periodText(copyNumber(c, parts[0]), copyNumber(c, parts[1]), copyNumber(c, parts[2]), hyphens);
}

template <const Rules& R>
std::string addressLong(const FormData& c) {
  std::string joined = copyText(c, R.address[0]);
  // Stops at the first null name, so an address list may be shorter than three but can have no
  // gap. On T2125 "12 Main St" and "Regina" give "12 Main St Regina".
  for (int i = 1; i < 3 && R.address[i]; ++i) joined += " " + copyText(c, R.address[i]);
  return joined;
}

template <const Rules& R>
std::string street(const FormData& c) {
  const std::string a = copyText(c, R.address[0]);
  // "12 Main St, Unit 4" is cut to "12 Main St" where the rule applies. Without a comma find()
  // gives npos, and substr() then keeps the whole text.
  return cutTo(R.streetToComma ? a.substr(0, a.find(',')) : a);
}

template <const Rules& R>
bool hasAddress(const FormData& c) {
  // One filled field is enough. Unused places in the list are null and must be skipped before a
  // name is made of them.
  for (const char* f : R.addressTest)
    if (f && copyFilled(c, f)) return true;
  return false;
}

template <const Rules& R>
std::string lastYear(const FormData& c) {
  const FormData* from = firstOr<R>(c);
  // With no first statement to repeat, the answer is empty, and IsLastYearBusiness, which tests
  // this text, is then no.
  return from ? pairCode(copyFilled(*from, R.lastYes), copyFilled(*from, R.lastNo)) : std::string();
}

template <const Rules& R>
bool hasAccountingMethod(const FormData& c) {
  if (R.accountingBoxes) return copyFilled(c, "accounting_method_cash") || copyFilled(c, "accounting_method_accrual");
  // T1274 looks at its own copy although it borrows its last year answer; T1164 looks at the first
  // T1163 copy and answers no when there is none.
  const FormData* from = R.harmonized ? &c : firstOr<R>(c);
  return from && copyFilled(*from, "method_of_accounting");
}

// The operation's type on a farm program statement: "2" a partnership.
std::string businessType(const FormData& c) {
  return pairCode(copyFilled(c, "sole_proprietorship"), copyFilled(c, "partnership"));
}

template <const Rules& R>
bool isPartnership(const FormData& c) {
  // Outside the farm program statements this is false whatever the copy holds, so there the share
  // alone decides IsPercentageOfPartnership.
  return R.program && businessType(c) == "2";
}

// Serves field names and accessor names alike: 3 and "share" give "partner3_share".
std::string partner(int n, const char* what) { return format("partner%d_%s", n, what); }

// A rental partner given by a last name alone has a first name of one blank;
// a farm program partner that is a corporation has one too, and the
// corporation's name for its last name, while it has no personal name.
template <const Rules& R>
bool corporationPartner(const FormData& c, int n) {
  // A personal first or last name takes precedence: with either one filled, the corporation's name
  // is not used.
  return R.program && !copyFilled(c, partner(n, "first_name")) && !copyFilled(c, partner(n, "last_name")) &&
         copyFilled(c, format("corporation%d_name", n));
}
template <const Rules& R>
std::string partnerFirstName(const FormData& c, int n) {
  const std::string first = copyText(c, partner(n, "first_name"));
  // The blank is not an empty text, so the first name test answers yes for such a partner.
  if (R.rentalFirstName && first.empty() && copyFilled(c, partner(n, "last_name"))) return " ";
  if (corporationPartner<R>(c, n)) return " ";
  return first;
}
template <const Rules& R>
std::string partnerLastName(const FormData& c, int n) {
  if (corporationPartner<R>(c, n)) return copyText(c, format("corporation%d_name", n));
  return copyText(c, partner(n, "last_name"));
}
template <const Rules& R>
std::string partnerShare(const FormData& c, int n) {
  // The field differs by statement, partner2_share or partner2_percentage, while the accessor is
  // partner2_percentage on both.
  return shareText(copyNumber(c, partner(n, R.program ? "share" : "percentage")), 6);
}
// A farm program partner is there with any of its entries, and partner 1
// whenever the statement is a partnership's.
template <const Rules& R>
bool isPartner(const FormData& c, int n) {
  // A share alone makes a farm program partner, but not a partner on the other statements, where a
  // name is needed. Partner 1 of a partnership counts even with nothing entered.
  if (R.program)
    return (n == 1 && isPartnership<R>(c)) || copyFilled(c, partner(n, "first_name")) ||
           copyFilled(c, partner(n, "last_name")) || copyFilled(c, format("corporation%d_name", n)) ||
           !partnerShare<R>(c, n).empty();
  return !partnerFirstName<R>(c, n).empty() || copyFilled(c, partner(n, "last_name"));
}

template <const Rules& R>
std::vector<Entry> partnerEntries() {
  std::vector<Entry> e;
  // The partner's number is stored as the last member of the entry and comes back to the lambda as
  // k; the loop variable itself is not captured.
  for (int n = 1; n <= kPartners; ++n) {
    const auto is = [n](const char* what) { return format("IsPartner%d%s", n, what); };
    e.push_back(
        {partner(n, "first_name"), [](const FormData& c, int k) { return textOf(partnerFirstName<R>(c, k)); }, n});
    e.push_back(
        {partner(n, "last_name"), [](const FormData& c, int k) { return textOf(partnerLastName<R>(c, k)); }, n});
    e.push_back({is(""), [](const FormData& c, int k) { return yesNo(isPartner<R>(c, k)); }, n});
    e.push_back({partner(n, "percentage"), [](const FormData& c, int k) { return textOf(partnerShare<R>(c, k)); }, n});
    if (R.program) {
      // Every test of a farm program partner is the partner's own.
      for (const char* what : {"FirstName", "LastName", "Percentage", "PIN"}) {
        // The letter test leaves out Percentage and PIN: T1274 has Ispartner3FirstName and
        // Ispartner3LastName, but IsPartner3Percentage and IsPartner3PIN.
        const bool smallP = R.harmonized && R.borrowsFirst && n == 3 && what[0] != 'P';
        e.push_back({smallP ? format("Ispartner%d%s", n, what) : is(what),
                     [](const FormData& c, int k) { return yesNo(isPartner<R>(c, k)); }, n});
      }
      // A participant number has eight digits.
      e.push_back({partner(n, "PIN"),
                   [](const FormData& c, int k) {
                     const std::string pin = copyText(c, partner(k, "PIN"));
                     // On a T1273 partnership, partners 2 to 8 answer the PIN as entered, even
                     // when empty. Partner 1, and partners on the other farm program statements,
                     // get eight zeros in place of an empty one.
                     if (R.harmonized && !R.borrowsFirst && k > 1 && isPartnership<R>(c)) return textOf(pin);
                     return textOf(pin.empty() ? std::string("00000000") : pin);
                   },
                   n});
      // The entries below are for the other statements only: a farm program partner has a PIN and
      // no SIN answers.
      continue;
    }
    e.push_back(
        {is("FirstName"), [](const FormData& c, int k) { return yesNo(!partnerFirstName<R>(c, k).empty()); }, n});
    e.push_back(
        {is("LastName"), [](const FormData& c, int k) { return yesNo(copyFilled(c, partner(k, "last_name"))); }, n});
    e.push_back({is("SIN"), [](const FormData& c, int k) { return yesNo(isPartner<R>(c, k)); }, n});
    // A partner's SIN is not asked for: the placeholder has a SIN's nine digits.
    e.push_back({partner(n, "SIN"), [](const FormData&, int) { return textOf("000000000"); }, n});
    // A percentage entered in a row without a name answers no.
    e.push_back({is("Percentage"),
                 [](const FormData& c, int k) { return yesNo(isPartner<R>(c, k) && !partnerShare<R>(c, k).empty()); },
                 n});
  }
  return e;
}

std::vector<Entry> websiteEntries() {
  std::vector<Entry> e = {
      {"website_number",
       [](const FormData& c, int) {
         const double n = copyNumber(c, "website_number");
         // Zero needs a second look, since an empty field also reads as 0: a field that shows
         // nothing answers an empty text, and one that shows something answers "0".
         if (n != 0) return textOf(format("%.0f", n));
         return textOf(copyShown(c, "website_number").empty() ? "" : "0");
       }},
      {"website_number_2D", [](const FormData& c, int) { return textOf(copyShown(c, "website_number")); }},
      {"website_percentage",
       [](const FormData& c, int) {
         const double p = copyNumber(c, "website_percentage");
         // The stored value is a fraction, filed as at least three digits of percent: 0.25 gives
         // "025" and 1 gives "100". Zero and empty both give an empty text.
         return textOf(p == 0 ? std::string() : format("%03.0f", p * 100));
       }},
      {"website_percentage_2D",
       [](const FormData& c, int) {
         std::string s = copyShown(c, "website_percentage");
         // "25%" becomes "25". The test comes first because pop_back() on an empty string is
         // undefined.
         if (!s.empty()) s.pop_back();  // its percent sign
         return textOf(s);
       }},
  };
  for (int n = 1; n <= kWebsites; ++n)
    e.push_back(
        {format("IsUrl%d", n), [](const FormData& c, int k) { return yesNo(copyFilled(c, format("url%d", k))); }, n});
  return e;
}

// A line the statement always files, as 1 when it rounds to nothing.
FilingAnswer amountLine(const FormData& c, const char* line) { return textOf(filedDollars(copyNumber(c, line))); }

template <const Rules& R>
std::vector<Entry> entries() {
  std::vector<Entry> e = {
      {"BN", [](const FormData& c, int) { return textOf(copyText(c, "business_number")); }},
      {"IsBN", [](const FormData& c, int) { return yesNo(copyFilled(c, "business_number")); }},
      {"IsPartnershipId", [](const FormData& c, int) { return yesNo(copyFilled(c, R.partnershipNumber)); }},
      {"partnership_id_number",
       [](const FormData& c, int) {
         // IsPartnershipId tests the field and not this answer, so it stays no when the zeros are
         // filed.
         const std::string id = copyText(c, R.partnershipNumber);
         return textOf(id.empty() && R.zerosWithoutPartnership ? std::string("000000000") : id);
       }},
      // The farm program statements have none: empty and no.
      {"tax_shelter_id_number", [](const FormData& c, int) { return textOf(copyText(c, "tax_shelter_id_number")); }},
      {"IsTaxShelterId", [](const FormData& c, int) { return yesNo(copyFilled(c, "tax_shelter_id_number")); }},
      {"period_from", [](const FormData& c, int) { return textOf(period(c, R.from, false)); }},
      {"period_fromXML", [](const FormData& c, int) { return textOf(period(c, R.from, true)); }},
      {"period_to", [](const FormData& c, int) { return textOf(period(c, R.to, false)); }},
      {"period_toXML", [](const FormData& c, int) { return textOf(period(c, R.to, true)); }},
      {"business_name",
       [](const FormData& c, int) {
         // An empty name is filed as one blank, so this answer is not empty for lack of a name.
         const std::string n = copyText(c, R.name);
         return textOf(n.empty() ? std::string(" ") : cutTo(n));
       }},
      {"business_address_long", [](const FormData& c, int) { return textOf(addressLong<R>(c)); }},
      {"business_address", [](const FormData& c, int) { return textOf(cutTo(addressLong<R>(c))); }},
      {"street_address", [](const FormData& c, int) { return textOf(street<R>(c)); }},
      {"IsAccountingMethod", [](const FormData& c, int) { return yesNo(hasAccountingMethod<R>(c)); }},
      {"last_year_business", [](const FormData& c, int) { return textOf(lastYear<R>(c)); }},
      {"IsLastYearBusiness", [](const FormData& c, int) { return yesNo(!lastYear<R>(c).empty()); }},
      {"percentage_of_partnership",
       [](const FormData& c, int) { return textOf(shareText(copyNumber(c, R.share), 4)); }},
      {"IsPercentageOfPartnership",
       [](const FormData& c, int) {
         const std::string share = shareText(copyNumber(c, R.share), 4);
         // T1274 needs a share text that reads as a number other than 0; the other statements
         // accept any text that is not empty. A partnership answers yes in both cases.
         if (R.harmonized && R.borrowsFirst) return yesNo(isPartnership<R>(c) || leadingNumber(share) != 0);
         return yesNo(isPartnership<R>(c) || !share.empty());
       }},
  };
  // T2125 and T2042 list no test fields and so have no answer of this name.
  if (R.addressTest[0])
    e.push_back({"IsBusinessAddress", [](const FormData& c, int) { return yesNo(hasAddress<R>(c)); }});
  if (R.accountingBoxes)
    e.push_back({"accounting_method", [](const FormData& c, int) {
                   // Cash is tested first and wins if both boxes are filled; with neither the
                   // answer is empty.
                   if (copyFilled(c, "accounting_method_cash")) return textOf("2");
                   return textOf(copyFilled(c, "accounting_method_accrual") ? "1" : "");
                 }});
  if (R.businessType)
    e.push_back({"type_of_business_code", [](const FormData& c, int) {
                   // The first part wins if both are filled; with neither the code is empty.
                   if (copyFilled(c, "part1")) return textOf("02");
                   return textOf(copyFilled(c, "part2") ? "03" : "");
                 }});
  // The index travels with the entry, so the lambda finds its line again in the rules: on T2042, 0
  // is line9659, 1 is line9899 and 2 is line9946.
  for (int i = 0; i < 3; ++i)
    e.push_back({R.amounts[i], [](const FormData& c, int k) { return amountLine(c, R.amounts[k]); }, i});
  const std::vector<Entry> partners = partnerEntries<R>();
  e.insert(e.end(), partners.begin(), partners.end());
  if (R.websites) {
    const std::vector<Entry> sites = websiteEntries();
    e.insert(e.end(), sites.begin(), sites.end());
  }
  if (R.program) {
    // The flag tells the additional statements, T1164 and T1274, from the first ones.
    const std::vector<Entry> more = programEntries(R.borrowsFirst);
    e.insert(e.end(), more.begin(), more.end());
  }
  return e;
}

// The part 3A lines of T2125: filed only for a business income.
FilingAnswer businessLine(const FormData& c, int code) {
  // While part1 is empty the answer is "0" even if the line's field holds an amount.
  if (!copyFilled(c, "part1")) return textOf("0");
  return textOf(wholeDollars(copyNumber(c, format("line%d", code))));
}

std::vector<Entry> businessEntries() {
  std::vector<Entry> e = entries<kBusiness>();
  // The code is also the entry's number, from which businessLine() makes the field name again:
  // 8300 reads line8300.
  for (int code : {8300, 8320, 8360, 8340, 8450, 8500, 8518, 8519})
    e.push_back({format("line%d", code), businessLine, code});
  return e;
}

}  // namespace

std::string copyText(const FormData& c, const std::string& name) {
  // A name the copy does not have is no error here. Entries shared between statements rely on
  // this, as with tax_shelter_id_number on the farm program statements.
  const FieldData* f = c.field(name);
  return f ? std::string(valueOf(f).str()) : std::string();
}
double copyNumber(const FormData& c, const std::string& name) {
  const FieldData* f = c.field(name);
  return f ? numValueOf(f) : 0;
}
// Reads the display text, formatting included, where copyText() reads the stored value.
std::string copyShown(const FormData& c, const std::string& name) {
  const FieldData* f = c.field(name);
  return f ? std::string(dispValueOf(f).str()) : std::string();
}
// Tests the stored text, not the amount.
bool copyFilled(const FormData& c, const std::string& name) { return !copyText(c, name).empty(); }

const FormData* firstProgramCopy(const FormData& c) {
  const Taxpayer* owner = c.taxpayer();
  // The harmonized statements' first is T1273.
  const bool harmonized = c.parent && (c.parent->formName == "T1273" || c.parent->formName == "T1274");
  const FormBase* type = owner ? owner->form(harmonized ? "T1273" : "T1163") : nullptr;
  // Null is an ordinary result: the copy has no taxpayer, the return has no such statement, or the
  // statement still waits for its first use. Callers must test for it.
  if (!type || type->internalField) return nullptr;
  return type->copy(0);
}

const AccessorTable<FormData>& t2125Accessors() {
  // Built at the first call, which the language guards against concurrent callers, and kept until
  // the process ends, so the reference may be held.
  static const AccessorTable<FormData> table(businessEntries());
  return table;
}
const AccessorTable<FormData>& t776Accessors() {
  static const AccessorTable<FormData> table(entries<kRental>());
  return table;
}
const AccessorTable<FormData>& t2042Accessors() {
  static const AccessorTable<FormData> table(entries<kFarming>());
  return table;
}
const AccessorTable<FormData>& t2121Accessors() {
  static const AccessorTable<FormData> table(entries<kFishing>());
  return table;
}
const AccessorTable<FormData>& t1163Accessors() {
  static const AccessorTable<FormData> table(entries<kProgram>());
  return table;
}
std::vector<AccessorTable<FormData>::Entry> harmonizedEntries(bool additional) {
  // Returned by value: the harmonized statements append their own entries and build their own
  // tables from the result.
  return additional ? entries<kAdditionalHarmonized>() : entries<kHarmonized>();
}

const AccessorTable<FormData>& t1164Accessors() {
  static const AccessorTable<FormData> table(entries<kAdditionalProgram>());
  return table;
}

}  // namespace ledger::statement
