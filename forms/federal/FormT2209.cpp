// Form T2209: the federal foreign tax credits, one copy per foreign country.
// Each copy stores its country slot (0 to 4; 0 is the country not
// designated, where the slips that name none count) and collects, for that
// slot, the foreign tax paid and the net foreign income of every slip, plus
// what the user enters; the credit is limited to the share of basic federal
// tax that the foreign income bears to net income. The credit is worked out
// twice: with the T1's basic federal tax, and in the "M" series with the tax
// lowered for Quebec's abatement and a Yukon First Nation's share. Results
// go to per-slot fields, of which readers take the largest per slot.
//
// Foreign tax on income from property other than real property (the T5's
// foreign income, a T3's foreign non-business income, investment income
// entered here) is credited only up to 15 % of that income; the tax above
// it is not a non-business income tax but a deduction from income, which
// the T1 takes on line 23200. That deduction is made in computing the
// income from the property, so the net foreign non-business income (line
// 43300), whose share of the tax limits the credit here and on T2036, is
// the income less it. Tax on employment, pension and other income is
// credited as paid.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/cascade/SourceRows.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/WholeCount.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/RowRuns.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

class FormT2209 : public FormData {
 public:
  void add_fields() override;
  // Printed with a credit, or with tax deducted on line 23200 instead.
  int printNum() override {
    return numValueOf(field("line12")) != 0 || numValueOf(field("foreign_property_tax_excess")) != 0 ? 0 : -1;
  }
  const MethodTable& methods() const override;

  // Non-business income
  void foreign_property_income_cal();
  void foreign_property_tax_cal();
  void foreign_property_tax_limit_cal() { store(kPropertyTaxRate * amount("foreign_property_income")); }
  void foreign_property_tax_excess_cal() {
    store(atLeastZero(amount("foreign_property_tax") - amount("foreign_property_tax_limit")));
  }
  void line43100_cal();
  void line43300_cal();
  void line2_2_cal() { store(atLeastZero(amount("line23600", "T1") + amount("line68360", "T1206") - deductions())); }
  void line2_2MJ_cal();
  void line2_3_cal() { store(amount("basic_federal_tax", "T1")); }
  void Mline2_3_cal();
  void line2_cal() { store(taxShare("line43300", "line2_2", "line2_3")); }
  void Mline2_cal() { store(taxShare("line43300", "line2_2", "Mline2_3")); }
  void line3_cal() {
    store(std::min({amount("line43100"), amount("line2"), amount("line42900", "T1")}));
  }
  void Mline3_cal() {
    store(std::min({amount("line43100"), amount("Mline2"), amount("line42900", "T1")}));
  }
  void foreignCreditEntitle_cal() { store(amount("line3")); }

  // Business income
  void line43400_cal();
  void line43900_cal();
  void line5_2_cal() { store(amount("line2_2")); }
  void line5_3_cal() { store(amount("line40425", "T1") + amount("line42900", "T1")); }
  void Mline5_3_cal() { line5_3_cal(); }
  void line5_cal() { store(businessShare("line5_3")); }
  void Mline5_cal() { store(businessShare("Mline5_3")); }
  void line7_cal() { store(amount("line5") + amount("line6")); }
  void Mline7_cal() { store(amount("Mline5") + amount("line6")); }
  void line8_cal() { store(amount("line5_3") + amount("line6")); }
  void Mline8_cal() { store(amount("Mline5_3") + amount("line6")); }
  void line9_cal() { store(amount("line3")); }
  void Mline9_cal() { store(amount("Mline3")); }
  void line10_1_cal() { store(atLeastZero(amount("line8") - amount("line9"))); }
  void Mline10_1_cal() { store(atLeastZero(amount("Mline8") - amount("Mline9"))); }
  void line10_cal() { store(amount("line10_1")); }
  void Mline10_cal() { store(amount("Mline10_1")); }
  void line11_cal() {
    store(std::min({amount("line43400"), amount("line7"), amount("line10")}));
  }
  void Mline11_cal() {
    store(std::min({amount("line43400"), amount("Mline7"), amount("Mline10")}));
  }
  void line12_cal() { store(amount("line3") + amount("line11")); }
  void Mline12_cal() { store(amount("Mline3") + amount("Mline11")); }

  void trigger_cal();
  // The tax deducted on T1 line 23200, in the copy's slot and 0 in the
  // others. It reads only the slips and entries, never the credit, which
  // reads net income and so line 23200 itself.
  void line23200_country0_cal() { excessInSlot(0); }
  void line23200_country1_cal() { excessInSlot(1); }
  void line23200_country2_cal() { excessInSlot(2); }
  void line23200_country3_cal() { excessInSlot(3); }
  void line23200_country4_cal() { excessInSlot(4); }

  static constexpr int kSlots = 5;
  static constexpr double kQuebecAbatement = 0.165;
  // The share of income from property other than real property that its
  // foreign tax is credited up to; the rest is deducted from income.
  static constexpr double kPropertyTaxRate = 0.15;

 private:
  int slot() const { return wholeCount(amount("foreign_country")); }
  void excessInSlot(int k) { store(slot() == k ? amount("foreign_property_tax_excess") : 0); }
  // A field of every slip of the copy's slot: "box34_country" + slot.
  double slotTotal(const char* form, const char* family) const {
    const int k = slot();
    if (k < 0 || k >= kSlots) return 0;
    return total(form, rowName(family, k).c_str());
  }
  static double deductions() {
    return amount("line24400", "T1") + amount("line24900", "T1") + amount("line25000", "T1") +
           amount("line25300", "T1") + amount("line25400", "T1") + total("T4E", "box21") +
           amount("included_in_line25600");
  }
  // The share of the tax that the foreign income bears to net income. The
  // foreign income counted is never more than the net income, so the share
  // never exceeds the whole tax.
  static double taxShare(const char* income, const char* netIncome, const char* tax) {
    const double net = amount(netIncome);
    if (net == 0) return 0;
    return std::min(amount(income) / net, 1.0) * amount(tax);
  }
  static double businessShare(const char* tax) {
    const double net = amount("line5_2");
    return net == 0 ? 0 : amount("line43900") / net * amount(tax);
  }
};

namespace {

using rows::money;
using rows::text;

constexpr int kSlots = FormT2209::kSlots;

// The per-slot families in the order they are reset and written, with the
// line each takes for the copy's slot.
struct SlotFamily {
  const char* family;
  const char* line;
};
constexpr SlotFamily kFamilies[] = {
    {"amountCountry", "line12"},     {"MamountCountry", "Mline12"},
    {"line1_country", "line43100"},  {"line2_1_country", "line43300"},
    {"line3_country", "line3"},      {"line4_country", "line43400"},
    {"line5_1_country", "line43900"}, {"entitleCountry", "foreignCreditEntitle"},
};

const FieldRun kFields[] = {
    {money("foreignCreditEntitle", 0)},
    {money("trigger", 0)},
    {money("amountCountry", 0), 0, kSlots - 1},
    {money("MamountCountry", 0), 0, kSlots - 1},
    {money("line1_country", 0), 0, kSlots - 1},
    {money("line2_1_country", 0), 0, kSlots - 1},
    {money("line3_country", 0), 0, kSlots - 1},
    {money("line4_country", 0), 0, kSlots - 1},
    {money("line5_1_country", 0), 0, kSlots - 1},
    {money("entitleCountry", 0), 0, kSlots - 1},
    {money("line23200_country", 0), 0, kSlots - 1},
    {money("Mline2", 0)}, {money("Mline2_3", 0)}, {money("Mline3", 0)}, {money("Mline5", 0)},
    {money("Mline5_3", 0)}, {money("Mline7", 0)}, {money("Mline8", 0)}, {money("Mline9", 0)},
    {money("Mline10", 0)}, {money("Mline10_1", 0)}, {money("Mline11", 0)}, {money("Mline12", 0)},
    {money("line2_2MJ", 0)},
    {text("foreign_country_name", 1, "Name of the foreign country")},
    {{"foreign_country", kNumber, 0, nullptr, 1, nullptr, "Foreign country (0 to 4)"}},
    {money("foreign_tax_not_from_slips", 1,
           "Non-business income tax paid on employment, pension or other income, not on slips")},
    {money("foreign_employment_income_not_from_slips", 1, "Foreign employment income, not on slips")},
    {money("foreign_investment_income_not_from_slips", 1, "Foreign investment income, not on slips")},
    {money("foreign_investment_tax_not_from_slips", 1, "Tax paid on that investment income, not on slips")},
    {money("foreign_pension_not_from_slips", 1, "Foreign pension income, not on slips")},
    {money("foreign_other_income_not_from_slips", 1, "Other foreign income, not on slips")},
    {money("net_foreign_business_income_not_from_slips", 1, "Net foreign business income, not on slips")},
    {money("foreign_business_tax_not_from_slips", 1, "Business income tax paid, not on slips")},
    {money("foreign_property_income", 1,
           "Income from property other than real property (T5 box 15, T3 box 25, investment income not on slips)")},
    {money("foreign_property_tax", 1,
           "Tax paid on that income (T5 box 16, T3 box 34, tax on investment income not on slips)")},
    {money("foreign_property_tax_limit", 1, "15 % of that income: the most of that tax credited")},
    {money("foreign_property_tax_excess", 1,
           "Tax above 15 % of that income: deducted on line 23200 of T1, not credited")},
    {money("line43100", 1, "43100 Non-business income tax paid to a foreign country")},
    {money("line2", 1, "Line 43300 / line 2_2 x basic federal tax")},
    {money("line43300", 1, "43300 Net foreign non-business income")},
    {money("line2_2", 1, "Net income")},
    {money("line2_3", 1, "Basic federal tax")},
    {money("line3", 1, "Federal foreign tax credit on non-business income")},
    {money("line43400", 1, "43400 Business income tax paid to a foreign country")},
    {money("line5", 1, "Line 43900 / net income x federal tax")},
    {money("line43900", 1, "43900 Net foreign business income")},
    {money("line5_2", 1, "Net income")},
    {money("line5_3", 1, "Federal tax")},
    {money("line6", 1, "Amount added to the business limits")},
    {money("included_in_line25600", 1, "Part of line 25600 that belongs to this country")},
    {money("line7", 1, "Line 5 plus line 6")},
    {money("line8", 1, "Federal tax plus line 6")},
    {money("line9", 1, "Credit on non-business income")},
    {money("line10", 1, "Line 8 minus line 9")},
    {money("line10_1", 1, "Line 8 minus line 9 (if negative, enter 0)")},
    {money("line11", 1, "Federal foreign tax credit on business income")},
    {money("line12", 1, "Federal foreign tax credit")},
};

using F = FormT2209;

// Sources over the slots are declared by the form type.
const Calc<F> kCalcs[] = {
    {"foreign_property_income", &F::foreign_property_income_cal,
     {"foreign_country", "T3+foreign_country", "T5+foreign_country",
      "foreign_investment_income_not_from_slips"}},
    {"foreign_property_tax", &F::foreign_property_tax_cal,
     {"foreign_country", "T3+foreign_country", "T5+foreign_country",
      "foreign_investment_tax_not_from_slips"}},
    {"foreign_property_tax_limit", &F::foreign_property_tax_limit_cal, {"foreign_property_income"}},
    {"foreign_property_tax_excess", &F::foreign_property_tax_excess_cal,
     {"foreign_property_tax", "foreign_property_tax_limit"}},
    {"line43100", &F::line43100_cal,
     {"foreign_country", "T4PS+box39", "foreign_property_tax", "foreign_property_tax_limit",
      "foreign_tax_not_from_slips"}},
    {"line43300", &F::line43300_cal,
     {"foreign_country", "T3+foreign_country", "T5+foreign_country", "APPENDIX+foreign_country",
      "T4PS+box37", "T4PS+box38", "foreign_employment_income_not_from_slips",
      "foreign_investment_income_not_from_slips", "foreign_pension_not_from_slips",
      "foreign_other_income_not_from_slips", "foreign_property_tax_excess", "line43100"}},
    {"line2_2", &F::line2_2_cal,
     {"T1+line23600", "T1206+line68360", "T1+line24400", "T1+line24900", "T1+line25000",
      "T1+line25300", "T1+line25400", "T4E+box21", "included_in_line25600"}},
    {"line2_2MJ", &F::line2_2MJ_cal,
     {"ID+self_employ_province", "ID+dec31_province_internal", "T2203+line52100",
      "T2203+line52110", "T2203+line52120", "T2203+line52130", "T2203+line52140",
      "T2203+line52150", "T2203+line52160", "T2203+line52170", "T2203+line52180",
      "T2203+line52190", "T2203+line52200", "T2203+line52210", "T2203+line52220",
      "T2203+line52230", "T1+line24400", "T1+line24900", "T1+line25000", "T1+line25300",
      "T1+line25400", "T4E+box21", "included_in_line25600"}},
    {"line2_3", &F::line2_3_cal, {"T1+basic_federal_tax"}},
    {"Mline2_3", &F::Mline2_3_cal,
     {"T1+line40425", "T1+line42900", "T1+federal_surtax_outside", "ID+dec31_province_internal",
      "T1206+line20", "ID+YT_first_nation_ID", "YT432+line2"}},
    {"line2", &F::line2_cal, {"line43300", "line2_2", "line2_3"}},
    {"Mline2", &F::Mline2_cal, {"line43300", "line2_2", "Mline2_3"}},
    {"line3", &F::line3_cal, {"line43100", "line2", "T1+line42900"}},
    {"Mline3", &F::Mline3_cal, {"line43100", "Mline2", "T1+line42900"}},
    {"line43400", &F::line43400_cal,
     {"foreign_country", "T3+foreign_country", "foreign_business_tax_not_from_slips"}},
    {"line43900", &F::line43900_cal,
     {"foreign_country", "T3+foreign_country", "net_foreign_business_income_not_from_slips",
      "line43400"}},
    {"line5_2", &F::line5_2_cal, {"line2_2"}},
    {"line5_3", &F::line5_3_cal, {"T1+line40425", "T1+line42900"}},
    {"Mline5_3", &F::Mline5_3_cal, {"T1+line40425", "T1+line42900"}},
    {"line5", &F::line5_cal, {"line43900", "line5_2", "line5_3"}},
    {"Mline5", &F::Mline5_cal, {"line43900", "line5_2", "Mline5_3"}},
    {"line7", &F::line7_cal, {"line5", "line6"}},
    {"Mline7", &F::Mline7_cal, {"Mline5", "line6"}},
    {"line8", &F::line8_cal, {"line5_3", "line6"}},
    {"Mline8", &F::Mline8_cal, {"Mline5_3", "line6"}},
    {"line9", &F::line9_cal, {"line3"}},
    {"Mline9", &F::Mline9_cal, {"Mline3"}},
    {"line10_1", &F::line10_1_cal, {"line8", "line9"}},
    {"Mline10_1", &F::Mline10_1_cal, {"Mline8", "Mline9"}},
    {"line10", &F::line10_cal, {"line10_1"}},
    {"Mline10", &F::Mline10_cal, {"Mline10_1"}},
    {"line11", &F::line11_cal, {"line43400", "line7", "line10"}},
    {"Mline11", &F::Mline11_cal, {"line43400", "Mline7", "Mline10"}},
    {"line12", &F::line12_cal, {"line3", "line11"}},
    {"Mline12", &F::Mline12_cal, {"Mline3", "Mline11"}},
    {"trigger", &F::trigger_cal,
     {"foreign_country", "line12", "Mline12", "line43100", "line43300", "line3", "line43400",
      "line43900", "foreignCreditEntitle"}},
    {"foreignCreditEntitle", &F::foreignCreditEntitle_cal, {"line3"}},
    {"line23200_country0", &F::line23200_country0_cal, {"foreign_country", "foreign_property_tax_excess"}},
    {"line23200_country1", &F::line23200_country1_cal, {"foreign_country", "foreign_property_tax_excess"}},
    {"line23200_country2", &F::line23200_country2_cal, {"foreign_country", "foreign_property_tax_excess"}},
    {"line23200_country3", &F::line23200_country3_cal, {"foreign_country", "foreign_property_tax_excess"}},
    {"line23200_country4", &F::line23200_country4_cal, {"foreign_country", "foreign_property_tax_excess"}},
};

// The slips' per-slot fields each line collects.
struct SlotSource {
  const char* dependant;
  const char* form;
  const char* family;
};
constexpr SlotSource kSlotSources[] = {
    {"foreign_property_income", "T3", "box25_country"},
    {"foreign_property_income", "T5", "box15_country"},
    {"foreign_property_tax", "T3", "box34_country"},
    {"foreign_property_tax", "T5", "box16_country"},
    {"line43100", "T5013", "nonBusi431_country"}, {"line43300", "T3", "box25_country"},
    {"line43300", "T5", "box15_country"},      {"line43300", "T5013", "nonBusi433_country"},
    {"line43300", "APPENDIX", "line11500_1_country"},
    {"line43300", "APPENDIX", "line11500_1_1_country"},
    {"line43400", "T3", "box33_country"},      {"line43400", "T5013", "busi431_country"},
    {"line43900", "T3", "box24_country"},
};

}  // namespace

void FormT2209::foreign_property_income_cal() {
  store(atLeastZero(slotTotal("T5", "box15_country") + slotTotal("T3", "box25_country") +
                    amount("foreign_investment_income_not_from_slips")));
}

void FormT2209::foreign_property_tax_cal() {
  store(atLeastZero(slotTotal("T5", "box16_country") + slotTotal("T3", "box34_country") +
                    amount("foreign_investment_tax_not_from_slips")));
}

// The tax on income from property counts up to its limit; the tax on
// other non-business income counts as paid.
void FormT2209::line43100_cal() {
  double tax = std::min(amount("foreign_property_tax"), amount("foreign_property_tax_limit")) +
               slotTotal("T5013", "nonBusi431_country");
  if (slot() == 0) tax += total("T4PS", "box39");
  store(atLeastZero(tax + amount("foreign_tax_not_from_slips")));
}

void FormT2209::line43300_cal() {
  if (amount("line43100") == 0) return store(0);
  double income = slotTotal("T3", "box25_country") + slotTotal("T5", "box15_country") +
                  slotTotal("T5013", "nonBusi433_country") +
                  slotTotal("APPENDIX", "line11500_1_country") +
                  slotTotal("APPENDIX", "line11500_1_1_country");
  if (slot() == 0) income += total("T4PS", "box37") + total("T4PS", "box38");
  income += amount("foreign_employment_income_not_from_slips") +
            amount("foreign_investment_income_not_from_slips") +
            amount("foreign_pension_not_from_slips") + amount("foreign_other_income_not_from_slips");
  // The tax deducted on line 23200 is deducted from the country's income too.
  store(atLeastZero(income - amount("foreign_property_tax_excess")));
}

// The income allocated to the province of residence on a multiple-
// jurisdiction return.
void FormT2209::line2_2MJ_cal() {
  const std::string& province = residenceProvince();
  if (fieldValue("self_employ_province", "ID").text() != "MJ" || province.empty()) return store(0);
  const std::string line = lineFromProvMJ(province);
  const double allocated = line.empty() ? 0 : amount(line.c_str(), "T2203");
  store(atLeastZero(allocated - deductions()));
}

// The basic federal tax less Quebec's abatement, or less a Yukon First
// Nation's share.
void FormT2209::Mline2_3_cal() {
  const std::string& province = residenceProvince();
  const double federal = amount("line42900", "T1");
  double q = 0;
  if (province == "QC") q = kQuebecAbatement * std::max(federal, amount("line20", "T1206"));
  double y = 0;
  if (province == "YT" && ticked("YT_first_nation_ID", "ID")) y = federal * amount("line2", "YT432");
  store(atLeastZero(amount("line40425", "T1") + federal + amount("federal_surtax_outside", "T1") - q - y));
}

void FormT2209::line43400_cal() {
  const double tax = slotTotal("T3", "box33_country") + slotTotal("T5013", "busi431_country");
  store(atLeastZero(tax + amount("foreign_business_tax_not_from_slips")));
}

void FormT2209::line43900_cal() {
  if (amount("line43400") == 0) return store(0);
  store(atLeastZero(slotTotal("T3", "box24_country") +
                    amount("net_foreign_business_income_not_from_slips")));
}

// Every per-slot field back to 0, then the copy's slot filled; a slot
// outside 0 to 4 fills none.
void FormT2209::trigger_cal() {
  // Each family's slot cells and line, named once: the cells of a family
  // slot by slot, then the lines.
  static const NamedFields names = [] {
    std::vector<std::string> n;
    for (const SlotFamily& f : kFamilies)
      for (int k = 0; k < kSlots; ++k) n.push_back(rowName(f.family, k));
    for (const SlotFamily& f : kFamilies) n.push_back(f.line);
    return NamedFields("T2209", n);
  }();
  constexpr std::size_t kFamilyCount = std::size(kFamilies);
  const auto cellOf = [&](std::size_t family, int k) { return names.in(*this, family * kSlots + k); };
  for (int k = 0; k < kSlots; ++k)
    for (std::size_t f = 0; f < kFamilyCount; ++f)
      if (FieldData* cell = cellOf(f, k)) setValueOf(cell, "0");
  const int k = slot();
  if (k < 0 || k >= kSlots) return;
  for (std::size_t f = 0; f < kFamilyCount; ++f)
    if (FieldData* cell = cellOf(f, k))
      setValueOf(cell, fixedText(numValueOf(names.in(*this, kFamilyCount * kSlots + f)), 6));
}

void FormT2209::add_fields() {
  FormData::add_fields();
  declareRuns(*this, kFields);
}

const MethodTable& FormT2209::methods() const {
  static const MethodTable table = methodsOf<FormT2209>(kCalcs);
  return table;
}

class FormT2209s : public FormTypeOf<FormT2209> {
 public:
  FormT2209s() : FormTypeOf("T2209", "") {}
  void init() override {
    FormBase::init();
    formAlias = "Foreign Country - federal";
  }
  // The per-slot fields are written only by "trigger" and read by other
  // forms; they have no calculation and so declare no source.
  void add_cal_srcs() override {
    declareSources<FormT2209>(*this, kCalcs);
    for (const SlotSource& s : kSlotSources)
      addRowSources(*this, s.dependant, s.family, 0, kSlots - 1, "", s.form);
  }
};

LEDGER_FORM_FACTORY(FormT2209s)

}  // namespace ledger
