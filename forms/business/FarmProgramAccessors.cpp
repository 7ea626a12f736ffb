// The names only the farm program statements T1163 and T1164 answer: the
// evening telephone and fax, the contact person, the program answers, the
// commodity totals' tests and line 9969. A T1164 repeats the first T1163's
// telephone and contact answers; its operation's own answers (type,
// feeder association, crop share, commodities) are its own.
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/model/Text.h"
#include "forms/business/StatementAccessors.h"
#include "forms/common/StatementTexts.h"

namespace ledger::statement {

namespace {

using Entry = AccessorTable<FormData>::Entry;

FilingAnswer textOf(std::string t) { return FilingAnswer::ofText(std::move(t)); }
FilingAnswer yesNo(bool y) { return FilingAnswer::ofYesNo(y); }

// The copy a repeated answer is read from.
template <bool Borrow>
const FormData* from(const FormData& c) {
  return Borrow ? firstProgramCopy(c) : &c;
}
template <bool Borrow>
std::string textFrom(const FormData& c, const char* field) {
  const FormData* f = from<Borrow>(c);
  return f ? copyText(*f, field) : std::string();
}
template <bool Borrow>
bool filledFrom(const FormData& c, const char* field) {
  return !textFrom<Borrow>(c, field).empty();
}

// Yes when one of the fields is filled.
struct AnyOf {
  const char* name;
  const char* fields[3];
};
constexpr AnyOf kTests[] = {
    {"IsContactFirstName", {"contact_first_name"}},
    {"IsContactLastName", {"contact_last_name"}},
    {"IsBusinessName", {"contact_business_name"}},
    {"IsContactAddress", {"contact_address"}},
    {"IsContactAddress1", {"contact_province", "contact_postal_code"}},  // the street line is not tested
    {"IsContactAddressXML", {"contact_address", "contact_province", "contact_postal_code"}},
    {"IsContactPerson", {"contact_person"}},
    {"IsContactFax", {"contact_fax"}},
    {"IsContactTelephoneDay", {"contact_telephone_day"}},
    // A production cycle not completed is when the disaster question applies.
    {"IsDisaster", {"cycle_once_no"}},
    {"IsEveningTelephone", {"telephone_night"}},
    {"IsFax", {"fax"}},
};
constexpr const char* kContactFields[] = {"contact_first_name", "contact_last_name", "contact_business_name",
                                          "contact_address",    "contact_province",  "contact_postal_code"};

// A telephone's area code (first) or local number, ten digits or nothing.
struct Split {
  const char* name;
  const char* field;
  bool area;
};
constexpr Split kSplits[] = {
    {"evening_area_code", "telephone_night", true},
    {"evening_local_number", "telephone_night", false},
    {"fax_area_code", "fax", true},
    {"fax_local_number", "fax", false},
    {"contact_fax_area_code", "contact_fax", true},
    {"contact_fax_local_number", "contact_fax", false},
    {"contact_day_area_code", "contact_telephone_day", true},
    {"contact_day_local_number", "contact_telephone_day", false},
};

// "1" for the yes box, else "2" for the no box, else "".
struct Pair {
  const char* name;
  const char* yes;
  const char* no;
};
constexpr Pair kPairs[] = {{"cycle_once", "cycle_once_yes", "cycle_once_no"},
                           {"disaster", "disaster_yes", "disaster_no"},
                           {"public_servant", "public_yes", "public_no"}};

// The operation's own boxes, "1" ticked or "0".
constexpr const char* kOwnBoxes[] = {"member_of_feeder_association", "corp_share_landlord", "corp_share_tenant"};

// A total of commodities that rounds to a whole dollar or more.
constexpr const char* kCommodityTests[][2] = {{"IsCommoditySale", "line9950"}, {"IsCommodityPurchase", "line9960"}};

template <bool Borrow>
std::vector<Entry> entriesOf() {
  std::vector<Entry> e;
  for (int i = 0; i < static_cast<int>(std::size(kTests)); ++i)
    e.push_back({kTests[i].name,
                 [](const FormData& c, int k) {
                   for (const char* f : kTests[k].fields)
                     if (f && filledFrom<Borrow>(c, f)) return yesNo(true);
                   return yesNo(false);
                 },
                 i});
  e.push_back({"IsContact", [](const FormData& c, int) {
                 for (const char* f : kContactFields)
                   if (filledFrom<Borrow>(c, f)) return yesNo(true);
                 return yesNo(false);
               }});
  for (int i = 0; i < static_cast<int>(std::size(kSplits)); ++i)
    e.push_back({kSplits[i].name,
                 [](const FormData& c, int k) {
                   const auto parts = telephoneParts(textFrom<Borrow>(c, kSplits[k].field));
                   return textOf(kSplits[k].area ? parts.first : parts.second);
                 },
                 i});
  for (int i = 0; i < static_cast<int>(std::size(kPairs)); ++i)
    e.push_back({kPairs[i].name,
                 [](const FormData& c, int k) {
                   return textOf(pairCode(filledFrom<Borrow>(c, kPairs[k].yes), filledFrom<Borrow>(c, kPairs[k].no)));
                 },
                 i});
  e.push_back({"contact_business_name",
               [](const FormData& c, int) { return textOf(cutTo(textFrom<Borrow>(c, "contact_business_name"))); }});
  // Never empty: no contact person authorized is an answer.
  e.push_back({"contact_person",
               [](const FormData& c, int) { return textOf(filledFrom<Borrow>(c, "contact_person") ? "1" : "2"); }});
  e.push_back({"number_of_years_farm", [](const FormData& c, int) {
                 const FormData* f = from<Borrow>(c);
                 const double years = f ? copyNumber(*f, "number_of_years_farm") : 0;
                 return textOf(years == 0 ? std::string() : format("%02.0f", years));
               }});
  e.push_back({"business_type", [](const FormData& c, int) {
                 return textOf(pairCode(copyFilled(c, "sole_proprietorship"), copyFilled(c, "partnership")));
               }});
  for (int i = 0; i < static_cast<int>(std::size(kOwnBoxes)); ++i)
    e.push_back(
        {kOwnBoxes[i], [](const FormData& c, int k) { return textOf(copyFilled(c, kOwnBoxes[k]) ? "1" : "0"); }, i});
  for (int i = 0; i < 2; ++i)
    e.push_back({kCommodityTests[i][0],
                 [](const FormData& c, int k) { return yesNo(std::round(copyNumber(c, kCommodityTests[k][1])) != 0); },
                 i});
  // The net income before adjustments files when it or the gross income is
  // not 0, as 1 when it alone rounds to nothing.
  e.push_back({"line9969", [](const FormData& c, int) {
                 const double net = copyNumber(c, "line9969");
                 if (std::round(net) == 0 && std::round(copyNumber(c, "line9959")) != 0) return textOf("1");
                 return textOf(wholeDollars(net));
               }});
  return e;
}

}  // namespace

std::vector<Entry> programEntries(bool borrowsFirst) { return borrowsFirst ? entriesOf<true>() : entriesOf<false>(); }

}  // namespace ledger::statement
