// The named accessors of the harmonized statements T1273 and T1274, which
// the filing templates ask of each filed copy: those they share with T1163
// and T1164 (forms/business/StatementAccessors.h: identification, period,
// partners, telephone, contact person, program answers, the lines that
// always file), then their own: the letter to the contact, the district and
// legal land, combined operations, other details, receipts, contracts and
// disaster answers, and sections 7 to 12. T1274 has no contact page: it
// answers those from the first T1273 copy of its return, and nothing while
// T1273 waits for its first use.
#include <string>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Text.h"
#include "forms/business/Harmonized.h"
#include "forms/business/StatementAccessors.h"
#include "forms/common/StatementTexts.h"

namespace ledger::harmonized {

namespace {

using Entry = AccessorTable<FormData>::Entry;
using statement::cutTo;
using statement::pairCode;

constexpr int kOtherOperations = 4;
constexpr int kContracts = 6;
constexpr int kOtherDetails = 5;
constexpr int kSection9Rows = 6;
constexpr int kSection10To12Rows = 8;

// The fixed lines of section 9, in the order the section's test counts them.
constexpr int kSection9Lines[] = {104, 123, 145, 105, 106, 125, 124, 141, 142, 113, 108, 109, 143, 144};

FilingAnswer textOf(std::string t) { return FilingAnswer::ofText(std::move(t)); }
FilingAnswer yesNo(bool y) { return FilingAnswer::ofYesNo(y); }

// A field of a copy (none: the copy is missing) read as its stored text, or
// as its number: a text field's leading number, 0 for one that has none.
std::string text(const FormData* c, const std::string& name) {
  const FieldData* f = c ? c->field(name) : nullptr;
  return f ? std::string(valueOf(f).str()) : std::string();
}
double number(const FormData* c, const std::string& name) {
  const FieldData* f = c ? c->field(name) : nullptr;
  if (!f) return 0;
  return readsAsText(*f) ? leadingNumber(std::string(valueOf(f).str())) : numValueOf(f);
}
bool filled(const FormData* c, const std::string& name) { return !text(c, name).empty(); }
bool nonZero(const FormData* c, const std::string& name) { return number(c, name) != 0; }
std::string row(const char* stem, int n) { return std::string(stem) + std::to_string(n); }

// The first T1273 copy of the copy's return, none while T1273 waits for its
// first use.
const FormData* statementA(const FormData& c) { return statement::firstProgramCopy(c); }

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
      {"IsLetter2Contact",
       [](const FormData& c, int) {
         const FormData* a = contactCopy<B>(c);
         return yesNo(filled(a, "letter2contact_yes") || filled(a, "letter2contact_no"));
       }},
      {"letter2contact",
       [](const FormData& c, int) { return textOf(tick(contactCopy<B>(c), "letter2contact_yes", "1", "2")); }},
      // A production cycle not completed is what calls for the disaster element.
      {"IsDistrictName", [](const FormData& c, int) { return yesNo(district<B>(c, "district_name")); }},
      {"district_name", [](const FormData& c, int) { return textOf(cutTo(text(statementA(c), "district_name"), 24)); }},
      {"IsDistrictNumber", [](const FormData& c, int) { return yesNo(district<B>(c, "district_number")); }},
      {"IsTelephoneNight", [](const FormData& c, int) { return yesNo(filled(statementA(c), "telephone_night")); }},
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
// The amount of a row of sections 10 to 12.
const char* codedAmountOf(int section) {
  return section == 11 ? "section11_ending_receivable" : section == 10 ? "section10_endofyear_amount"
                                                                        : "section12_endofyear_amount";
}
// A row of sections 10 to 12 is filed with a code and an amount; a section
// 11 code must read as a number on T1273, be there at all on T1274.
template <bool B>
bool codedLine(const FormData& c, int section, int n) {
  const std::string code = row(format("section%d_code", section).c_str(), n);
  const bool coded = section == 11 && !B ? nonZero(&c, code) : filled(&c, code);
  return coded && nonZero(&c, row(codedAmountOf(section), n));
}
bool disasterLivestock(const FormData& c) {
  return filled(&c, "disaster_decrease_livestock_yes") || filled(&c, "disaster_decrease_livestock_no");
}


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
  };
  // Sections 10 to 12: a code of three digits and whole dollars; the
  // entry's number is the section's.
  for (int section = 10; section <= 12; ++section) {
    e.push_back(Entry::ofRow(format("IsSection%dLine:", section),
                             [](const FormData& c, int k, int n) { return yesNo(codedLine<B>(c, k, n)); }, section));
    e.push_back(Entry::ofRow(format("section%d_code:", section),
                             [](const FormData& c, int k, int n) {
                               const std::string code = row(format("section%d_code", k).c_str(), n);
                               return textOf(threeDigits(number(&c, code), !filled(&c, code)));
                             },
                             section));
    e.push_back(Entry::ofRow(std::string(codedAmountOf(section)) + ":",
                             [](const FormData& c, int k, int n) {
                               return textOf(wholeOrZero(number(&c, row(codedAmountOf(k), n))));
                             },
                             section));
    e.push_back({format("IsSection%d", section),
                 [](const FormData& c, int k) {
                   for (int n = 1; n <= kSection10To12Rows; ++n)
                     if (codedLine<B>(c, k, n)) return yesNo(true);
                   return yesNo(false);
                 },
                 section});
  }
  return e;
}

template <bool B>
AccessorTable<FormData> makeTable() {
  std::vector<Entry> all = statement::harmonizedEntries(B);
  for (std::vector<Entry> part : {contactEntries<B>(), sectionEntries<B>()}) all.insert(all.end(), part.begin(), part.end());
  return AccessorTable<FormData>(std::move(all));
}

}  // namespace

const AccessorTable<FormData>& accessors(bool additional) {
  static const AccessorTable<FormData> tables[2] = {makeTable<false>(), makeTable<true>()};
  return tables[additional ? 1 : 0];
}

}  // namespace ledger::harmonized
