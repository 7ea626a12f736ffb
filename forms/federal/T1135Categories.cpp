/*
 * Describes the seven foreign property categories as constant tables and answers questions about a
 * form copy by walking them. Each category points at its own array of amount columns, and field
 * names are built by adding a suffix to a column name, so one set of functions serves the
 * statement and the worksheet rows. The reading functions treat a field the copy lacks as empty or
 * zero. The two that write the first line share one walk over its fields and differ in the text
 * and flag they set. The tables never change, so the only state altered is in the copy passed in.
 */
#include "forms/federal/T1135Categories.h"

#include <iterator>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormData.h"
#include "engine/model/Text.h"

namespace ledger::t1135 {

namespace {

// An entry's position here is the column index that amountPlace encodes, so reordering or
// inserting entries changes which column an existing place means. Funds have no gain column.
constexpr Amount kFunds[] = {
    {"chart1_max_funds", Kind::Maximum, "Maximum funds held during the year"},
    {"chart1_year_end_funds", Kind::YearEnd, "Funds held at year end"},
    {"chart1_income", Kind::Income, "Income"},
};
constexpr Amount kShares[] = {
    {"chart2_max_cost", Kind::Maximum, "Maximum cost amount during the year"},
    {"chart2_year_end_cost", Kind::YearEnd, "Cost amount at year end"},
    {"chart2_income", Kind::Income, "Income (loss)"},
    {"chart2_gain", Kind::Gain, "Gain (loss) on disposition"},
};
constexpr Amount kIndebtedness[] = {
    {"chart3_max_cost", Kind::Maximum, "Maximum cost amount during the year"},
    {"chart3_year_end_cost", Kind::YearEnd, "Cost amount at year end"},
    {"chart3_income", Kind::Income, "Income"},
    {"chart3_gain", Kind::Gain, "Gain (loss) on disposition"},
};
// The longest of the amount arrays: two received columns stand where the other categories have a
// single income column.
constexpr Amount kTrusts[] = {
    {"chart4_max_cost", Kind::Maximum, "Maximum cost amount during the year"},
    {"chart4_year_end_cost", Kind::YearEnd, "Cost amount at year end"},
    {"chart4_income_received", Kind::Received, "Income received"},
    {"chart4_capital_received", Kind::Received, "Capital received"},
    {"chart4_gain", Kind::Gain, "Gain (loss) on disposition"},
};
constexpr Amount kRealProperty[] = {
    {"chart5_max_cost", Kind::Maximum, "Maximum cost amount during the year"},
    {"chart5_year_end_cost", Kind::YearEnd, "Cost amount at year end"},
    {"chart5_income", Kind::Income, "Income (loss)"},
    {"chart5_gain", Kind::Gain, "Gain (loss) on disposition"},
};
constexpr Amount kOtherProperty[] = {
    {"chart6_max_cost", Kind::Maximum, "Maximum cost amount during the year"},
    {"chart6_year_end_cost", Kind::YearEnd, "Cost amount at year end"},
    {"chart6_income", Kind::Income, "Income (loss)"},
    {"chart6_gain", Kind::Gain, "Gain (loss) on disposition"},
};
constexpr Amount kCanadianHeld[] = {
    {"chart7_max_value", Kind::Maximum, "Maximum fair market value during the year"},
    {"chart7_year_end_value", Kind::YearEnd, "Fair market value at year end"},
    {"chart7_income", Kind::Income, "Income (loss)"},
    {"chart7_gain", Kind::Gain, "Gain (loss) on disposition"},
};

// Index 0 is category 1, while countField takes the number from 1 to 7. The last value is true for
// category 6 alone, whose rows can count as records on their texts.
constexpr Category kAll[] = {
    {"Category 1 Funds held outside Canada", "IsForeignFundsRecord", "chart1_name",
     "Name of bank or other entity holding the funds", "chart1_country_code", kFunds, false},
    {"Category 2 Shares of non-resident corporations (other than foreign affiliates)",
     "IsNonResidentCorporationShareRecord", "chart2_name", "Name of corporation", "chart2_country_code", kShares,
     false},
    {"Category 3 Indebtedness owed by non-residents", "IsNonResidentIndebtednessRecord", "chart3_description",
     "Description of indebtedness", "chart3_country_code", kIndebtedness, false},
    {"Category 4 Interests in non-resident trusts", "IsNonResidentTrustInterestRecord", "chart4_name",
     "Name of trust", "chart4_country_code", kTrusts, false},
    {"Category 5 Real property outside Canada (other than personal use and real estate used in an active "
     "business)",
     "IsForeignRealPropertyRecord", "chart5_description", "Description of property", "chart5_country_code",
     kRealProperty, false},
    {"Category 6 Other property outside Canada", "IsOtherForeignPropertyRecord", "chart6_description",
     "Description of property", "chart6_country_code", kOtherProperty, true},
    {"Category 7 Property held in an account with a Canadian registered securities dealer or a Canadian trust "
     "company",
     "IsCanadianHeldForeignPropertyRecord", "chart7_name",
     "Name of registered securities dealer or Canadian trust company", "chart7_country_code", kCanadianHeld, false},
};
// Adding or removing a category without changing kCategories stops the build here.
static_assert(std::size(kAll) == kCategories);

bool holdsText(const FormData& copy, const std::string& name) {
  const FieldData* f = copy.field(name);
  return f && !fieldValueOf(f).text().empty();
}

}  // namespace

// The span views a table with static storage, so callers may keep it for the whole run.
std::span<const Category> categories() { return kAll; }

std::string countField(int number) { return "chart" + std::to_string(number); }

std::string totalOf(const char* column) { return std::string(column) + "_total"; }

// Category index 3 and column 2 give 302, the trusts' income received. The column must stay below
// 100, or the number would run into the next category.
int amountPlace(int category, int column) { return category * 100 + column; }

// Division gives back the category and the remainder the column: 302 is kAll[3].amounts[2].
// Neither index is checked, so pass only places made by amountPlace from existing indexes.
const Amount& amountAt(int place) {
  return kAll[static_cast<std::size_t>(place / 100)].amounts[static_cast<std::size_t>(place % 100)];
}

bool holdsRecord(const FormData& copy, const Category& c, const std::string& suffix) {
  // Both texts are needed; with only one of them the row still has to show an amount below.
  if (c.recordReadsTexts && holdsText(copy, c.firstText + suffix) && holdsText(copy, c.country + suffix))
    return true;
  for (const Amount& a : c.amounts) {
    const FieldData* f = copy.field(a.name + suffix);
    // The test is for any value other than 0, so a loss of 50 alone makes a record.
    if (f && fieldValueOf(f).num() != 0) return true;
  }
  return false;
}

std::string amountText(const FormData& copy, const std::string& field) {
  const FieldData* f = copy.field(field);
  // The displayed text decides, not the number: a shown 0 comes out as "0", an amount showing
  // nothing as an empty string.
  if (!f || dispValueOf(f).empty()) return {};
  // Exact halves go to the even neighbour: 2.5 gives "2" and 3.5 gives "4".
  return format("%.0f", fieldValueOf(f).num());
}

std::string totalText(const FormData& copy, const std::string& field) {
  const FieldData* f = copy.field(field);
  // Unlike amountText, this ignores what is displayed, and a missing field gives "0".
  return format("%.0f", f ? fieldValueOf(f).num() : 0.0);
}

// Each field of the line that the copy holds: a copy always holds them
// once its form is in use, and a line it lacks is left alone.
template <class Each>
static void eachLineField(FormData& copy, const Category& c, Each each) {
  // The callback gets the field ending in "0" together with the bare column name, which
  // copyRowToFirstLine needs to find its source: chart2_income0 is filled from chart2_income.
  const auto line = [&](const char* column, bool amount) {
    if (FieldData* f = copy.field(std::string(column) + "0")) each(*f, column, amount);
  };
  line(c.firstText, false);
  line(c.country, false);
  for (const Amount& a : c.amounts) line(a.name, true);
}

void emptyFirstLine(FormData& copy, const Category& c) {
  eachLineField(copy, c, [](FieldData& f, const char*, bool amount) {
    // Clears the flag a former copyRowToFirstLine may have left on the amounts, before the value
    // is set, so that the 0 shows as nothing.
    noAutoClearOf(f) = false;
    setValueOf(f, amount ? "0" : "");
  });
}

void copyRowToFirstLine(FormData& copy, const Category& c, const char* form) {
  eachLineField(copy, c, [form](FieldData& f, const char* column, bool amount) {
    // Set for amounts only and before the value, so that a copied 0 stays visible; the texts keep
    // the flag off.
    noAutoClearOf(f) = amount;
    setValueOf(f, amount ? fixedText(fieldNumber(column, form), 6) : fieldValue(column, form).text());
  });
}

}  // namespace ledger::t1135
