// The named accessors of the harmonized statements T1273 and T1274, which
// the filing templates ask of each filed copy: identification, period and
// partners; contact and program information; sections 7 to 12 and the four
// lines that always file. T1274 has no contact page: it answers those from
// the first T1273 copy of its return, and nothing while T1273 waits for its
// first use.
#include <cmath>
#include <string>
#include <vector>

#include "efile/core/StatementTexts.h"
#include "engine/CalcReads.h"
#include "engine/FieldData.h"
#include "engine/FormBase.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"
#include "forms/business/Harmonized.h"

namespace ledger::harmonized {

namespace {

using Entry = AccessorTable<FormData>::Entry;
using statement::cutTo;
using statement::pairCode;

constexpr int kPartners = farm_program::kPartners;
constexpr int kOtherOperations = 4;
constexpr int kContracts = 6;
constexpr int kOtherDetails = 5;
constexpr int kSection9Rows = 6;
constexpr int kSection10To12Rows = 8;
constexpr const char* kNoPIN = "00000000";

// The fixed lines of section 9, in the order the section's test counts them.
constexpr int kSection9Lines[] = {104, 123, 145, 105, 106, 125, 124, 141, 142, 113, 108, 109, 143, 144};

FilingAnswer textOf(std::string t) { return FilingAnswer::ofText(std::move(t)); }
FilingAnswer yesNo(bool y) { return FilingAnswer::ofYesNo(y); }

// A field of a copy (none: the copy is missing) read as its stored text, or
// as its number: a text field's leading number, 0 for one that has none.
std::string text(const FormData* c, const std::string& name) {
  const FieldData* f = c ? c->field(name) : nullptr;
  return f ? std::string(f->value.str()) : std::string();
}
double number(const FormData* c, const std::string& name) {
  const FieldData* f = c ? c->field(name) : nullptr;
  if (!f) return 0;
  return readsAsText(*f) ? leadingNumber(std::string(f->value.str())) : f->numValue;
}
bool filled(const FormData* c, const std::string& name) { return !text(c, name).empty(); }
bool nonZero(const FormData* c, const std::string& name) { return number(c, name) != 0; }
std::string row(const char* stem, int n) { return std::string(stem) + std::to_string(n); }

// The first T1273 copy of the copy's return: the copy's own form's first
// copy on T1273, none while T1273 waits for its first use.
const FormData* statementA(const FormData& c) {
  Taxpayer* owner = c.taxpayer();
  FormBase* type = owner ? owner->form("T1273") : nullptr;
  if (!type || type->internalField) return nullptr;
  return type->copy(0);
}

// Where the contact and program answers are read (`B` is T1274): on T1273
// the copy itself, on T1274 the first T1273 copy.
template <bool B>
const FormData* contactCopy(const FormData& c) {
  return B ? statementA(c) : &c;
}

// The scaled texts of the sections: thousandths of a quantity, cents of a
// price, as the nearest whole number.
std::string scaled(double value, double factor, const char* zero) {
  if (value == 0) return zero;
  return format("%.0f", value * factor);
}
std::string wholeOrZero(double amount) { return amount == 0 ? std::string("0") : statement::wholeDollars(amount); }
std::string threeDigits(double code, bool empty) { return empty ? std::string("000") : format("%03.0f", code); }

// ------------------------------------------------------------ identification

std::string businessType(const FormData* c) { return pairCode(filled(c, "sole_proprietorship"), filled(c, "partnership")); }
bool partnershipOf(const FormData& c) { return businessType(&c) == "2"; }

std::string partner(int n, const char* what) { return format("partner%d_%s", n, what); }
std::string corporation(int n) { return format("corporation%d_name", n); }

// A partner given only as a corporation files a first name of one blank and
// the corporation's name as its last name.
bool corporationOnly(const FormData& c, int n) {
  return !filled(&c, partner(n, "first_name")) && !filled(&c, partner(n, "last_name")) && filled(&c, corporation(n));
}
std::string partnerPercentage(const FormData& c, int n) {
  return statement::shareText(number(&c, partner(n, "share")), 6);
}
bool isPartner(const FormData& c, int n) {
  if (n == 1 && partnershipOf(c)) return true;
  return filled(&c, partner(n, "first_name")) || filled(&c, partner(n, "last_name")) || filled(&c, corporation(n)) ||
         !partnerPercentage(c, n).empty();
}

template <bool B>
std::string partnerPIN(const FormData& c, int n) {
  const std::string pin = text(&c, partner(n, "PIN"));
  if (!B && n > 1 && partnershipOf(c)) return pin;
  return pin.empty() ? std::string(kNoPIN) : pin;
}

std::string period(const FormData& c, const char* y, const char* m, const char* d, bool hyphens) {
  return statement::periodText(number(&c, y), number(&c, m), number(&c, d), hyphens);
}

template <bool B>
std::string lastYear(const FormData& c) {
  const FormData* a = contactCopy<B>(c);
  return pairCode(filled(a, "last_year_farming_yes"), filled(a, "last_year_farming_no"));
}

// A telephone of exactly ten digits as its area code and its seven digits;
// any other as neither.
std::string areaCode(const std::string& phone) { return phone.size() == 10 ? phone.substr(0, 3) : std::string(); }
std::string localNumber(const std::string& phone) { return phone.size() == 10 ? phone.substr(3) : std::string(); }

std::string percentageOfPartnership(const FormData& c) { return statement::shareText(number(&c, "your_share"), 4); }

template <bool B>
std::vector<Entry> identificationEntries() {
  std::vector<Entry> e = {
      {"BN", [](const FormData& c, int) { return textOf(text(&c, "business_number")); }},
      {"IsBN", [](const FormData& c, int) { return yesNo(filled(&c, "business_number")); }},
      {"IsPartnershipId", [](const FormData& c, int) { return yesNo(filled(&c, "partnership_number")); }},
      {"partnership_id_number",
       [](const FormData& c, int) {
         const std::string id = text(&c, "partnership_number");
         return textOf(id.empty() ? std::string("000000000") : id);
       }},
      // Neither statement has a tax shelter.
      {"tax_shelter_id_number", [](const FormData& c, int) { return textOf(text(&c, "tax_shelter_id_number")); }},
      {"IsTaxShelterId", [](const FormData& c, int) { return yesNo(filled(&c, "tax_shelter_id_number")); }},
      {"period_from",
       [](const FormData& c, int) {
         return textOf(period(c, "fiscal_from_year", "fiscal_from_month", "fiscal_from_day", false));
       }},
      {"period_fromXML",
       [](const FormData& c, int) {
         return textOf(period(c, "fiscal_from_year", "fiscal_from_month", "fiscal_from_day", true));
       }},
      {"period_to",
       [](const FormData& c, int) { return textOf(period(c, "fiscal_to_year", "fiscal_to_month", "fiscal_to_day", false)); }},
      {"period_toXML",
       [](const FormData& c, int) { return textOf(period(c, "fiscal_to_year", "fiscal_to_month", "fiscal_to_day", true)); }},
      {"business_name",
       [](const FormData& c, int) {
         const std::string n = text(&c, "farm_name");
         return textOf(n.empty() ? std::string(" ") : cutTo(n));
       }},
      {"IsBusinessAddress", [](const FormData& c, int) { return yesNo(filled(&c, "address") || filled(&c, "postal_code")); }},
      {"business_address_long", [](const FormData& c, int) { return textOf(text(&c, "address")); }},
      {"business_address", [](const FormData& c, int) { return textOf(cutTo(text(&c, "address"))); }},
      {"street_address",
       [](const FormData& c, int) {
         const std::string a = text(&c, "address");
         return textOf(cutTo(a.substr(0, a.find(','))));
       }},
      {"IsEveningTelephone", [](const FormData& c, int) { return yesNo(filled(contactCopy<B>(c), "telephone_night")); }},
      {"evening_area_code",
       [](const FormData& c, int) { return textOf(areaCode(text(contactCopy<B>(c), "telephone_night"))); }},
      {"evening_local_number",
       [](const FormData& c, int) { return textOf(localNumber(text(contactCopy<B>(c), "telephone_night"))); }},
      {"IsAccountingMethod", [](const FormData& c, int) { return yesNo(filled(&c, "method_of_accounting")); }},
      {"last_year_business", [](const FormData& c, int) { return textOf(lastYear<B>(c)); }},
      {"IsLastYearBusiness", [](const FormData& c, int) { return yesNo(!lastYear<B>(c).empty()); }},
      {"percentage_of_partnership", [](const FormData& c, int) { return textOf(percentageOfPartnership(c)); }},
      {"IsPercentageOfPartnership",
       [](const FormData& c, int) {
         if (partnershipOf(c)) return yesNo(true);
         const std::string share = percentageOfPartnership(c);
         return yesNo(B ? leadingNumber(share) != 0 : !share.empty());
       }},
  };
  for (int n = 1; n <= kPartners; ++n) {
    const std::string p = "partner" + std::to_string(n);
    const std::string is = "IsPartner" + std::to_string(n);
    // T1274 spells partner 3's two name guards with a small p.
    const std::string nameGuard = B && n == 3 ? "Ispartner3" : is;
    e.push_back({p + "_first_name",
                 [](const FormData& c, int k) {
                   return textOf(corporationOnly(c, k) ? std::string(" ") : text(&c, partner(k, "first_name")));
                 },
                 n});
    e.push_back({p + "_last_name",
                 [](const FormData& c, int k) {
                   return textOf(text(&c, corporationOnly(c, k) ? corporation(k) : partner(k, "last_name")));
                 },
                 n});
    e.push_back({p + "_percentage", [](const FormData& c, int k) { return textOf(partnerPercentage(c, k)); }, n});
    e.push_back({p + "_PIN", [](const FormData& c, int k) { return textOf(partnerPIN<B>(c, k)); }, n});
    const auto guard = [](const FormData& c, int k) { return yesNo(isPartner(c, k)); };
    e.push_back({is, guard, n});
    e.push_back({nameGuard + "FirstName", guard, n});
    e.push_back({nameGuard + "LastName", guard, n});
    e.push_back({is + "Percentage", guard, n});
    e.push_back({is + "PIN", guard, n});
  }
  return e;
}

// ------------------------------------------------------------ contact and program

// The province of main farmstead of the first T1273 copy: the land the
// district and the legal land description describe is the farm's.
std::string farmstead(const FormData& c) { return text(statementA(c), "province_of_main_farmstead"); }

template <bool B>
bool district(const FormData& c, const char* field) {
  if (B) return filled(statementA(c), field);
  const std::string p = farmstead(c);
  return p == "BC" || p == "MB" || p == "NB" || p == "NS" || p == "YT";
}

constexpr const char* kLandElements[] = {"meridian", "quarter", "range", "section", "township"};

// In the provinces of the survey, an empty description asks for all five
// elements and a partial one for exactly those entered.
template <bool B>
bool landElement(const FormData& c, const char* own) {
  const FormData* a = statementA(c);
  if (B) return filled(a, own);
  const std::string p = farmstead(c);
  if (p != "SK" && p != "MB") return false;
  if (filled(a, own)) return true;
  for (const char* other : kLandElements)
    if (filled(a, other)) return false;
  return true;
}

std::string pinIndicator(const FormData* a, int n) { return pairCode(filled(a, row("add", n)), filled(a, row("remove", n))); }

template <bool B>
bool otherOperation(const FormData& c, int n) {
  const FormData* a = statementA(c);
  int others = 0;
  for (int j = 1; j <= kOtherOperations; ++j)
    if (j != n && filled(a, row("other_PIN", j))) ++others;
  const bool yes = filled(a, "combined_operation_yes"), no = filled(a, "combined_operation_no");
  const bool combined = B ? yes || no : yes || (no && filled(a, row("remove", n)));
  if (combined && others == 0) return true;
  return !pinIndicator(a, n).empty();
}

std::string tick(const FormData* c, const char* field, const char* ticked, const char* empty) {
  return filled(c, field) ? ticked : empty;
}

template <bool B>
std::vector<Entry> contactEntries() {
  std::vector<Entry> e = {
      {"IsContact",
       [](const FormData& c, int) {
         const FormData* a = contactCopy<B>(c);
         for (const char* f : {"contact_first_name", "contact_last_name", "contact_business_name", "contact_address",
                               "contact_province", "contact_postal_code"})
           if (filled(a, f)) return yesNo(true);
         return yesNo(false);
       }},
      {"IsContactFirstName", [](const FormData& c, int) { return yesNo(filled(contactCopy<B>(c), "contact_first_name")); }},
      {"IsContactLastName", [](const FormData& c, int) { return yesNo(filled(contactCopy<B>(c), "contact_last_name")); }},
      {"IsBusinessName", [](const FormData& c, int) { return yesNo(filled(contactCopy<B>(c), "contact_business_name")); }},
      {"contact_business_name",
       [](const FormData& c, int) { return textOf(cutTo(text(contactCopy<B>(c), "contact_business_name"))); }},
      {"IsContactAddress", [](const FormData& c, int) { return yesNo(filled(contactCopy<B>(c), "contact_address")); }},
      {"IsContactAddress1",
       [](const FormData& c, int) {
         const FormData* a = contactCopy<B>(c);
         return yesNo(filled(a, "contact_province") || filled(a, "contact_postal_code"));
       }},
      {"IsContactAddressXML",
       [](const FormData& c, int) {
         const FormData* a = contactCopy<B>(c);
         return yesNo(filled(a, "contact_address") || filled(a, "contact_province") || filled(a, "contact_postal_code"));
       }},
      {"business_type", [](const FormData& c, int) { return textOf(businessType(&c)); }},
      {"IsContactPerson", [](const FormData& c, int) { return yesNo(filled(contactCopy<B>(c), "contact_person")); }},
      {"contact_person", [](const FormData& c, int) { return textOf(tick(contactCopy<B>(c), "contact_person", "1", "2")); }},
      {"IsLetter2Contact",
       [](const FormData& c, int) {
         const FormData* a = contactCopy<B>(c);
         return yesNo(filled(a, "letter2contact_yes") || filled(a, "letter2contact_no"));
       }},
      {"letter2contact",
       [](const FormData& c, int) { return textOf(tick(contactCopy<B>(c), "letter2contact_yes", "1", "2")); }},
      {"IsContactFax", [](const FormData& c, int) { return yesNo(filled(contactCopy<B>(c), "contact_fax")); }},
      {"contact_fax_area_code", [](const FormData& c, int) { return textOf(areaCode(text(contactCopy<B>(c), "contact_fax"))); }},
      {"contact_fax_local_number",
       [](const FormData& c, int) { return textOf(localNumber(text(contactCopy<B>(c), "contact_fax"))); }},
      {"member_of_feeder_association",
       [](const FormData& c, int) { return textOf(tick(&c, "member_of_feeder_association", "1", "0")); }},
      {"corp_share_landlord", [](const FormData& c, int) { return textOf(tick(&c, "corp_share_landlord", "1", "0")); }},
      {"IsContactTelephoneDay",
       [](const FormData& c, int) { return yesNo(filled(contactCopy<B>(c), "contact_telephone_day")); }},
      {"contact_day_area_code",
       [](const FormData& c, int) { return textOf(areaCode(text(contactCopy<B>(c), "contact_telephone_day"))); }},
      {"contact_day_local_number",
       [](const FormData& c, int) { return textOf(localNumber(text(contactCopy<B>(c), "contact_telephone_day"))); }},
      {"corp_share_tenant", [](const FormData& c, int) { return textOf(tick(&c, "corp_share_tenant", "1", "0")); }},
      {"number_of_years_farm",
       [](const FormData& c, int) {
         const double years = number(contactCopy<B>(c), "number_of_years_farm");
         return textOf(years == 0 ? std::string() : format("%02.0f", years));
       }},
      {"IsFax", [](const FormData& c, int) { return yesNo(filled(contactCopy<B>(c), "fax")); }},
      {"fax_area_code", [](const FormData& c, int) { return textOf(areaCode(text(contactCopy<B>(c), "fax"))); }},
      {"fax_local_number", [](const FormData& c, int) { return textOf(localNumber(text(contactCopy<B>(c), "fax"))); }},
      {"cycle_once",
       [](const FormData& c, int) {
         const FormData* a = contactCopy<B>(c);
         return textOf(pairCode(filled(a, "cycle_once_yes"), filled(a, "cycle_once_no")));
       }},
      // A production cycle not completed is what calls for the disaster element.
      {"IsDisaster", [](const FormData& c, int) { return yesNo(filled(contactCopy<B>(c), "cycle_once_no")); }},
      {"disaster",
       [](const FormData& c, int) {
         const FormData* a = contactCopy<B>(c);
         return textOf(pairCode(filled(a, "disaster_yes"), filled(a, "disaster_no")));
       }},
      {"IsDistrictName", [](const FormData& c, int) { return yesNo(district<B>(c, "district_name")); }},
      {"district_name", [](const FormData& c, int) { return textOf(cutTo(text(statementA(c), "district_name"), 24)); }},
      {"IsDistrictNumber", [](const FormData& c, int) { return yesNo(district<B>(c, "district_number")); }},
      {"IsTelephoneNight", [](const FormData& c, int) { return yesNo(filled(statementA(c), "telephone_night")); }},
      {"public_servant",
       [](const FormData& c, int) {
         const FormData* a = contactCopy<B>(c);
         return textOf(pairCode(filled(a, "public_yes"), filled(a, "public_no")));
       }},
      {"IsMeridian", [](const FormData& c, int) { return yesNo(landElement<B>(c, "meridian")); }},
      {"IsQuarter", [](const FormData& c, int) { return yesNo(landElement<B>(c, "quarter")); }},
      {"IsRange", [](const FormData& c, int) { return yesNo(landElement<B>(c, "range")); }},
      {"IsSection", [](const FormData& c, int) { return yesNo(landElement<B>(c, "section")); }},
      {"IsTownship", [](const FormData& c, int) { return yesNo(landElement<B>(c, "township")); }},
      Entry::ofRow("IsPINIndicator:",
                   [](const FormData& c, int, int n) { return yesNo(filled(statementA(c), row("other_PIN", n))); }),
      Entry::ofRow("pin_indicator:", [](const FormData& c, int, int n) { return textOf(pinIndicator(statementA(c), n)); }),
      {"IsCombinedOperation",
       [](const FormData& c, int) {
         const FormData* a = statementA(c);
         for (int j = 1; j <= kOtherOperations; ++j)
           if (filled(a, row("other_PIN", j))) return yesNo(true);
         return yesNo(false);
       }},
      {"combined_operation",
       [](const FormData& c, int) {
         const FormData* a = contactCopy<B>(c);
         return textOf(pairCode(filled(a, "combined_operation_yes"), filled(a, "combined_operation_no")));
       }},
      Entry::ofRow("IsOtherOperation:", [](const FormData& c, int, int n) { return yesNo(otherOperation<B>(c, n)); }),
  };
  for (int n = 1; n <= kOtherDetails; ++n)
    e.push_back({"IsOtherDetail" + std::to_string(n),
                 [](const FormData& c, int k) { return yesNo(filled(statementA(c), row("other_detail", k))); }, n});
  const std::vector<Entry> rest = {
      {"IsReceipts", [](const FormData& c, int) { return yesNo(filled(statementA(c), "receipts")); }},
      {"receipts", [](const FormData& c, int) { return textOf(tick(contactCopy<B>(c), "receipts", "1", "")); }},
      Entry::ofRow("IsContractNumber:", [](const FormData& c, int, int n) { return yesNo(filled(&c, row("contract_number", n))); }),
      {"IsDisasterDecreaseCrops",
       [](const FormData& c, int) {
         return yesNo(filled(&c, "disaster_decrease_crops_yes") || filled(&c, "disaster_decrease_crops_no"));
       }},
      {"disaster_decrease_crops",
       [](const FormData& c, int) {
         return textOf(pairCode(filled(&c, "disaster_decrease_crops_yes"), filled(&c, "disaster_decrease_crops_no")));
       }},
      {"disaster_decrease_cropsXML",
       [](const FormData& c, int) { return textOf(tick(&c, "disaster_decrease_crops_yes", "1", "2")); }},
  };
  e.insert(e.end(), rest.begin(), rest.end());
  return e;
}

// ------------------------------------------------------------ sections 7 to 12

template <bool B>
bool section7Code(const FormData& c, int n) {
  return B ? nonZero(&c, row("section7_code", n)) : filled(&c, row("section7_code", n));
}
bool section8Code(const FormData& c, int n) {
  return filled(&c, row("section8_code", n)) || nonZero(&c, row("section8_unseedable_acres", n));
}
bool section9Other(const FormData& c, int n) {
  return filled(&c, row("section9_code", n)) && nonZero(&c, row("section9_number", n));
}
bool codedAmount(const FormData& c, const char* code, const char* amount, int n) {
  return filled(&c, row(code, n)) && nonZero(&c, row(amount, n));
}
template <bool B>
bool section11Line(const FormData& c, int n) {
  const std::string code = row("section11_code", n);
  return (B ? filled(&c, code) : nonZero(&c, code)) && nonZero(&c, row("section11_ending_receivable", n));
}
bool disasterLivestock(const FormData& c) {
  return filled(&c, "disaster_decrease_livestock_yes") || filled(&c, "disaster_decrease_livestock_no");
}

// Whether an amount is no whole dollar, rounded half away from zero.
bool roundsToNothing(double amount) { return std::round(amount) == 0; }

template <bool B>
std::vector<Entry> sectionEntries() {
  std::vector<Entry> e = {
      // Section 7.
      Entry::ofRow("IsSection7Code:", [](const FormData& c, int, int n) { return yesNo(section7Code<B>(c, n)); }),
      Entry::ofRow("IsSection7EndingInventory:",
                   [](const FormData& c, int, int n) {
                     return yesNo(section7Code<B>(c, n) && nonZero(&c, row("section7_ending_inventory", n)));
                   }),
      Entry::ofRow("IsSection7EndofyearPrice:",
                   [](const FormData& c, int, int n) {
                     return yesNo(section7Code<B>(c, n) && nonZero(&c, row("section7_endofyear_price", n)));
                   }),
      {"IsSection7",
       [](const FormData& c, int) {
         for (int n = 1; n <= kFiledSectionRows; ++n)
           if (section7Code<B>(c, n)) return yesNo(true);
         return yesNo(false);
       }},
      Entry::ofRow("section7_code:", [](const FormData& c, int, int n) { return textOf(text(&c, row("section7_code", n))); }),
      Entry::ofRow("section7_ending_inventory:",
                   [](const FormData& c, int, int n) {
                     return textOf(scaled(number(&c, row("section7_ending_inventory", n)), 1000, "0"));
                   }),
      Entry::ofRow("section7_endofyear_price:",
                   [](const FormData& c, int, int n) {
                     return textOf(scaled(number(&c, row("section7_endofyear_price", n)), 100, "0"));
                   }),
      // Section 8.
      Entry::ofRow("IsSection8Code:", [](const FormData& c, int, int n) { return yesNo(section8Code(c, n)); }),
      Entry::ofRow("IsSection8Unit:",
                   [](const FormData& c, int, int n) { return yesNo(section8Code(c, n) && nonZero(&c, row("section8_unit", n))); }),
      Entry::ofRow("IsSection8Acres:",
                   [](const FormData& c, int, int n) { return yesNo(section8Code(c, n) && nonZero(&c, row("section8_acres", n))); }),
      Entry::ofRow("IsSection8QuantityProduced:",
                   [](const FormData& c, int, int n) {
                     return yesNo(section8Code(c, n) && nonZero(&c, row("section8_quantity_produced", n)));
                   }),
      // The row's inventory is what is filed: an inventory without a price
      // files, a price without an inventory files none.
      Entry::ofRow("IsSection8EndingInventory:",
                   [](const FormData& c, int, int n) {
                     return yesNo(section8Code(c, n) && nonZero(&c, row("section8_ending_inventory", n)));
                   }),
      Entry::ofRow("IsSection8EndofyearPrice:",
                   [](const FormData& c, int, int n) {
                     return yesNo(section8Code(c, n) && nonZero(&c, row("section8_endofyear_price", n)));
                   }),
      {"IsSection8",
       [](const FormData& c, int) {
         for (int n = 1; n <= kFiledSectionRows; ++n)
           if (section8Code(c, n)) return yesNo(true);
         for (int n = 1; n <= kContracts; ++n)
           if (filled(&c, row("contract_number", n))) return yesNo(true);
         const bool crops = filled(&c, "disaster_decrease_crops_yes") || filled(&c, "disaster_decrease_crops_no");
         return yesNo(crops || disasterLivestock(c));
       }},
      Entry::ofRow("section8_code:", [](const FormData& c, int, int n) { return textOf(text(&c, row("section8_code", n))); }),
      Entry::ofRow("section8_unit:",
                   [](const FormData& c, int, int n) {
                     const std::string unit = row("section8_unit", n);
                     return textOf(nonZero(&c, unit) ? text(&c, unit) : std::string("0"));
                   }),
      Entry::ofRow("section8_unitXML:",
                   [](const FormData& c, int, int n) {
                     const double unit = number(&c, row("section8_unit", n));
                     return textOf(unit == 0 ? std::string("00") : format("%02.0f", unit));
                   }),
      Entry::ofRow("section8_acres:",
                   [](const FormData& c, int, int n) { return textOf(scaled(number(&c, row("section8_acres", n)), 1000, "0")); }),
      Entry::ofRow("section8_unseedable_acres:",
                   [](const FormData& c, int, int n) {
                     return textOf(scaled(number(&c, row("section8_unseedable_acres", n)), 1000, "0000"));
                   }),
      Entry::ofRow("section8_quantity_produced:",
                   [](const FormData& c, int, int n) {
                     return textOf(scaled(number(&c, row("section8_quantity_produced", n)), 1000, "0"));
                   }),
      Entry::ofRow("section8_ending_inventory:",
                   [](const FormData& c, int, int n) {
                     return textOf(scaled(number(&c, row("section8_ending_inventory", n)), 1000, "000"));
                   }),
      Entry::ofRow("section8_endofyear_price:",
                   [](const FormData& c, int, int n) {
                     return textOf(scaled(number(&c, row("section8_endofyear_price", n)), 100, "0"));
                   }),
      {"IsSection8SummerfallowAcres", [](const FormData& c, int) { return yesNo(nonZero(&c, "section8_summerfallow_acres")); }},
      {"IsSection8PastureAcres", [](const FormData& c, int) { return yesNo(nonZero(&c, "section8_pasture_acres")); }},
      {"IsSection8WastelandAcres", [](const FormData& c, int) { return yesNo(nonZero(&c, "section8_wasteland_acres")); }},
      {"section8_summerfallow_acres",
       [](const FormData& c, int) { return textOf(scaled(number(&c, "section8_summerfallow_acres"), 1000, "0")); }},
      {"section8_pasture_acres",
       [](const FormData& c, int) { return textOf(scaled(number(&c, "section8_pasture_acres"), 1000, "0")); }},
      {"section8_wasteland_acres",
       [](const FormData& c, int) { return textOf(scaled(number(&c, "section8_wasteland_acres"), 1000, "0")); }},
      {"IsDisasterDecreaseLivestock", [](const FormData& c, int) { return yesNo(disasterLivestock(c)); }},
      {"disaster_decrease_livestock",
       [](const FormData& c, int) {
         return textOf(pairCode(filled(&c, "disaster_decrease_livestock_yes"), filled(&c, "disaster_decrease_livestock_no")));
       }},
      {"disaster_decrease_livestockXML",
       [](const FormData& c, int) { return textOf(tick(&c, "disaster_decrease_livestock_yes", "1", "2")); }},
      // Section 9: the fixed lines by their code, the other rows by number.
      Entry::ofRow("IsSection9Line:", [](const FormData& c, int, int code) { return yesNo(nonZero(&c, row("section9_line", code))); }),
      Entry::ofRow("section9_line:",
                   [](const FormData& c, int, int code) { return textOf(scaled(number(&c, row("section9_line", code)), 1000, "0")); }),
      Entry::ofRow("IsSection9Other:", [](const FormData& c, int, int n) { return yesNo(section9Other(c, n)); }),
      Entry::ofRow("section9_number:",
                   [](const FormData& c, int, int n) { return textOf(scaled(number(&c, row("section9_number", n)), 1000, "0")); }),
      {"IsSection9",
       [](const FormData& c, int) {
         for (int line : kSection9Lines)
           if (nonZero(&c, row("section9_line", line))) return yesNo(true);
         for (int n = 1; n <= kSection9Rows; ++n)
           if (section9Other(c, n)) return yesNo(true);
         return yesNo(false);
       }},
      // Sections 10 to 12: a code of three digits and whole dollars.
      Entry::ofRow("IsSection10Line:",
                   [](const FormData& c, int, int n) {
                     return yesNo(codedAmount(c, "section10_code", "section10_endofyear_amount", n));
                   }),
      Entry::ofRow("section10_code:",
                   [](const FormData& c, int, int n) {
                     const std::string code = row("section10_code", n);
                     return textOf(threeDigits(number(&c, code), !filled(&c, code)));
                   }),
      Entry::ofRow("section10_endofyear_amount:",
                   [](const FormData& c, int, int n) { return textOf(wholeOrZero(number(&c, row("section10_endofyear_amount", n)))); }),
      {"IsSection10",
       [](const FormData& c, int) {
         for (int n = 1; n <= kSection10To12Rows; ++n)
           if (codedAmount(c, "section10_code", "section10_endofyear_amount", n)) return yesNo(true);
         return yesNo(false);
       }},
      Entry::ofRow("IsSection11Line:", [](const FormData& c, int, int n) { return yesNo(section11Line<B>(c, n)); }),
      Entry::ofRow("section11_code:",
                   [](const FormData& c, int, int n) {
                     const std::string code = row("section11_code", n);
                     return textOf(threeDigits(number(&c, code), !filled(&c, code)));
                   }),
      Entry::ofRow("section11_ending_receivable:",
                   [](const FormData& c, int, int n) {
                     return textOf(wholeOrZero(number(&c, row("section11_ending_receivable", n))));
                   }),
      {"IsSection11",
       [](const FormData& c, int) {
         for (int n = 1; n <= kSection10To12Rows; ++n)
           if (section11Line<B>(c, n)) return yesNo(true);
         return yesNo(false);
       }},
      Entry::ofRow("IsSection12Line:",
                   [](const FormData& c, int, int n) {
                     return yesNo(codedAmount(c, "section12_code", "section12_endofyear_amount", n));
                   }),
      Entry::ofRow("section12_code:",
                   [](const FormData& c, int, int n) {
                     const std::string code = row("section12_code", n);
                     return textOf(threeDigits(number(&c, code), !filled(&c, code)));
                   }),
      Entry::ofRow("section12_endofyear_amount:",
                   [](const FormData& c, int, int n) { return textOf(wholeOrZero(number(&c, row("section12_endofyear_amount", n)))); }),
      {"IsSection12",
       [](const FormData& c, int) {
         for (int n = 1; n <= kSection10To12Rows; ++n)
           if (codedAmount(c, "section12_code", "section12_endofyear_amount", n)) return yesNo(true);
         return yesNo(false);
       }},
      // The commodity tables and the four lines that always file.
      {"IsCommoditySale", [](const FormData& c, int) { return yesNo(!roundsToNothing(number(&c, "line9950"))); }},
      {"IsCommodityPurchase", [](const FormData& c, int) { return yesNo(!roundsToNothing(number(&c, "line9960"))); }},
      {"line9959", [](const FormData& c, int) { return textOf(statement::filedDollars(number(&c, "line9959"))); }},
      {"line9944", [](const FormData& c, int) { return textOf(statement::filedDollars(number(&c, "line9944"))); }},
      {"line9946", [](const FormData& c, int) { return textOf(statement::filedDollars(number(&c, "line9946"))); }},
      // Line 9969 files "1" for nothing only beside a gross income.
      {"line9969",
       [](const FormData& c, int) {
         const double net = number(&c, "line9969");
         if (!roundsToNothing(net) || roundsToNothing(number(&c, "line9959")))
           return textOf(statement::wholeDollars(net));
         return textOf(std::string("1"));
       }},
  };
  return e;
}

template <bool B>
AccessorTable<FormData> makeTable() {
  std::vector<Entry> all = identificationEntries<B>();
  for (std::vector<Entry> part : {contactEntries<B>(), sectionEntries<B>()}) all.insert(all.end(), part.begin(), part.end());
  return AccessorTable<FormData>(std::move(all));
}

}  // namespace

const AccessorTable<FormData>& accessors(bool additional) {
  static const AccessorTable<FormData> tables[2] = {makeTable<false>(), makeTable<true>()};
  return tables[additional ? 1 : 0];
}

}  // namespace ledger::harmonized
