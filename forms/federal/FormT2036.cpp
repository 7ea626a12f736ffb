// Form T2036: the provincial or territorial foreign tax credit for one
// foreign country: the foreign non-business income tax that the federal
// credit (T2209) did not absorb, against the share of the provincial tax
// that the country's income bears to net income. The tax comes from the
// 428 form of the province of residence, or its multiple-jurisdiction form
// on a return with business income in several jurisdictions. The credit is
// published in the copy's slot, of which the 428 forms take the largest.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/field/FieldTypes.h"
#include "engine/field/WholeCount.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/RowRuns.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

class FormT2036 : public FormData {
 public:
  void add_fields() override;
  int printNum() override { return numValueOf(field("line5")) != 0 ? 0 : -1; }
  const MethodTable& methods() const override;

  void line1_cal() { store(largestOfSlot("line1_country")); }
  void line2_cal() { store(largestOfSlot("entitleCountry")); }
  void line3_cal() { store(atLeastZero(amount("line1") - amount("line2"))); }
  void line4_1_cal() { store(largestOfSlot("line2_1_country")); }
  void line4_2_cal() {
    store(multipleJurisdictions() ? amount("line2_2MJ", "T2209") : amount("line2_2", "T2209"));
  }
  void line4_3_cal();
  void line4_cal();
  void line5_cal() { store(std::min(amount("line3"), amount("line4"))); }
  void amountCountry0_cal() { ownSlot(0); }
  void amountCountry1_cal() { ownSlot(1); }
  void amountCountry2_cal() { ownSlot(2); }
  void amountCountry3_cal() { ownSlot(3); }
  void amountCountry4_cal() { ownSlot(4); }

  static constexpr int kSlots = 5;

 private:
  static bool multipleJurisdictions() { return fieldTextIs("self_employ_province", "ID", "MJ"); }
  // The slot the lines read: 1 to 4 as entered, any other value slot 0.
  static int slot() {
    const int k = wholeCount(amount("foreign_country"));
    return k >= 1 && k < kSlots ? k : 0;
  }
  // The slot that receives the credit: empty or "0" is slot 0, as on
  // T2209; a value outside 0 to 4 receives none.
  static int creditSlot() {
    const double k = amount("foreign_country");
    return k >= 0 && k < kSlots && k == static_cast<int>(k) ? static_cast<int>(k) : -1;
  }
  static double largestOfSlot(const char* family) {
    return fieldMaxValue(rowName(family, slot()), "T2209");
  }
  void ownSlot(int k) {
    if (creditSlot() == k) return store(amount("line5"));
    storeWhole(0);
  }
};

namespace {

using rows::money;
using rows::text;

constexpr int kSlots = FormT2036::kSlots;

const FieldRun kFields[] = {
    {money("amountCountry", 0), 0, kSlots - 1},
    {text("foreign_country", 1, "Foreign country (empty or 0 to 4)")},
    {text("country_name", 1, "Name of the foreign country")},
    {money("line1", 1, "1 Non-business income tax paid (line 43100 of T2209)")},
    {money("line2", 1, "2 Federal foreign tax credit on non-business income")},
    {money("line3", 1, "3 Line 1 minus line 2 (if negative, enter 0)")},
    {money("line4_1", 1, "Net foreign non-business income (line 43300 of T2209)")},
    {money("line4_2", 1, "Net income")},
    {money("line4_3", 1, "Provincial or territorial tax")},
    {money("line4", 1, "4 Share of the provincial or territorial tax")},
    {money("line5", 1, "5 Provincial or territorial foreign tax credit: the lesser of lines 3 and 4")},
};

// The provincial tax of a jurisdiction, on its 428 form and on its
// multiple-jurisdiction form: a + b (or a − b, or a − b x c) as the form has it.
enum class Combine { Plus, Minus, MinusAtLeastZero, PlusTimes, MinusTimes, Alone };
struct ProvincialTax {
  const char* province;
  const char* form;
  Combine combine;
  const char* a;
  const char* b = nullptr;
  const char* c = nullptr;
};
const ProvincialTax kTax[] = {
    {"AB", "AB428", Combine::Plus, "line56", "line61520"},
    {"BC", "BC428", Combine::Minus, "line58", "line57"},
    {"MB", "MB428", Combine::Alone, "line66"},
    {"NB", "NB428", Combine::Alone, "line56"},
    {"NL", "NL428", Combine::Alone, "line59"},
    {"NS", "NS428", Combine::Alone, "line49"},
    {"NT", "NT428", Combine::Alone, "line54"},
    {"NU", "NU428", Combine::Alone, "line55"},
    {"ON", "ON428", Combine::MinusAtLeastZero, "line61", "line73"},
    {"PE", "PE428", Combine::Alone, "line84"},
    {"SK", "SK428", Combine::Alone, "line59"},
    {"YT", "YT428", Combine::Alone, "line53"},
};
const ProvincialTax kTaxMJ[] = {
    {"AB", "AB428MJ", Combine::PlusTimes, "line30", "line13", "line19"},
    {"BC", "BC428MJ", Combine::MinusTimes, "line26", "line17", "line19"},
    {"MB", "MB428MJ", Combine::Alone, "line32"},
    {"NB", "NB428MJ", Combine::Alone, "line26"},
    {"NL", "NL428MJ", Combine::Alone, "line26"},
    {"NS", "NS428MJ", Combine::Alone, "line27"},
    {"NT", "NT428MJ", Combine::Alone, "line20"},
    {"NU", "NU428MJ", Combine::Alone, "line20"},
    {"ON", "ON428MJ", Combine::MinusAtLeastZero, "line33", "line44"},
    {"PE", "PE428MJ", Combine::Alone, "line60"},
    {"SK", "SK428MJ", Combine::Alone, "line28"},
    {"YT", "YT428MJ", Combine::Alone, "line25"},
};

double taxOf(const ProvincialTax& t) {
  const double a = amount(t.a, t.form);
  const double b = t.b ? amount(t.b, t.form) : 0;
  const double c = t.c ? amount(t.c, t.form) : 0;
  switch (t.combine) {
    case Combine::Plus: return a + b;
    case Combine::Minus: return a - b;
    case Combine::MinusAtLeastZero: return atLeastZero(a - b);
    case Combine::PlusTimes: return a + b * c;
    case Combine::MinusTimes: return a - b * c;
    case Combine::Alone: return a;
  }
  return 0;
}

using F = FormT2036;

// The slot families of T2209 and the provincial tax fields are declared by
// the form type.
const Calc<F> kCalcs[] = {
    {"line1", &F::line1_cal, {"foreign_country"}},
    {"line2", &F::line2_cal, {"foreign_country"}},
    {"line3", &F::line3_cal, {"line1", "line2"}},
    {"line4_1", &F::line4_1_cal, {"foreign_country"}},
    {"line4_2", &F::line4_2_cal, {"ID+self_employ_province", "T2209+line2_2MJ", "T2209+line2_2"}},
    {"line4_3", &F::line4_3_cal, {"ID+dec31_province_internal", "ID+self_employ_province"}},
    {"line4", &F::line4_cal, {"line4_1", "line4_2", "line4_3"}},
    {"line5", &F::line5_cal, {"line3", "line4"}},
    {"amountCountry0", &F::amountCountry0_cal, {"foreign_country", "line5"}},
    {"amountCountry1", &F::amountCountry1_cal, {"foreign_country", "line5"}},
    {"amountCountry2", &F::amountCountry2_cal, {"foreign_country", "line5"}},
    {"amountCountry3", &F::amountCountry3_cal, {"foreign_country", "line5"}},
    {"amountCountry4", &F::amountCountry4_cal, {"foreign_country", "line5"}},
};

}  // namespace

void FormT2036::line4_3_cal() {
  const std::string& province = residenceProvince();
  for (const ProvincialTax& t : multipleJurisdictions() ? std::span<const ProvincialTax>(kTaxMJ)
                                                        : std::span<const ProvincialTax>(kTax))
    if (province == t.province) return store(taxOf(t));
  store(0);
}

// The country's income counted up to the net income, so that the share is
// never more than the whole provincial tax.
void FormT2036::line4_cal() {
  const double net = amount("line4_2");
  if (net == 0) return storeWhole(0);
  store(std::min(amount("line4_1") / net, 1.0) * amount("line4_3"));
}

void FormT2036::add_fields() {
  FormData::add_fields();
  declareRuns(*this, kFields);
}

const MethodTable& FormT2036::methods() const {
  static const MethodTable table = methodsOf<FormT2036>(kCalcs);
  return table;
}

class FormT2036s : public FormTypeOf<FormT2036> {
 public:
  FormT2036s() : FormTypeOf("T2036", "") {}
  void init() override {
    FormBase::init();
    formAlias = "Foreign Country - provincial";
  }
  void add_cal_srcs() override {
    declareSources<FormT2036>(*this, kCalcs);
    const std::pair<const char*, const char*> families[] = {
        {"line1", "line1_country"}, {"line2", "entitleCountry"}, {"line4_1", "line2_1_country"}};
    for (const auto& [line, family] : families) addRowSources(*this, line, family, 0, kSlots - 1, "", "T2209");
    for (const auto* table : {&kTaxMJ, &kTax})
      for (const ProvincialTax& t : *table)
        for (const char* f : {t.a, t.b, t.c})
          if (f) add_field_src("line4_3", f, t.form);
  }
};

LEDGER_FORM_FACTORY(FormT2036s)

}  // namespace ledger
