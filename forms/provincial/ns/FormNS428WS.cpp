// Form NS428WS, the Nova Scotia worksheet: the basic personal, age, spouse
// and eligible dependant amounts with the supplements of a taxpayer with a
// low taxable income, the disability supplement and the dividend tax credit.
// NS428 copies its results. It waits for its first use.
#include <algorithm>
#include <string>

#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "forms/Registry.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"

namespace ledger {

using namespace prov;

namespace {

// The year's constants of the worksheet (before proration by the residence factor).
constexpr double kBasic = 8481;
constexpr double kSupplement = 3000;       // of the basic, spouse and dependant amounts
constexpr double kBasicCap = 11481;        // basic amount with its supplement, not prorated
constexpr double kAgeBase = 4141;
constexpr double kAgeSupplement = 1465;
constexpr double kAgeCap = 5606;           // not prorated
constexpr double kSpouseBase = 9329;
constexpr double kIncomeFloor = 848;       // the spouse's or dependant's income counts at least this
constexpr double kSpouseCap = 8481;
constexpr double kDisabilitySupplement = 3449;
constexpr double kDividendEligible = 0.0885;
constexpr double kDividendOther = 0.0299;

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
double atLeastZero(double v) { return v < 0 ? 0 : v; }
bool filled(const std::string& field, const std::string& form) { return !fieldValue(field, form).text().empty(); }
double rate() { return residenceRate(); }

// Income of a bankruptcy year, with its date, added to this year's.
double bankruptcyAddition() {
  if (!filled("preBankrupt", "APPENDIX")) return 0;
  if (static_cast<int>(amount("bankrupt_year", "APPENDIX")) != currTaxYear) return 0;
  if (amount("bankrupt_month", "APPENDIX") == 0 || amount("bankrupt_day", "APPENDIX") == 0) return 0;
  return amount("inBankruptcyNetIncome", "APPENDIX") + amount("postBankruptcyTaxableIncome", "APPENDIX");
}
const std::vector<std::string> kBankruptcy = {"APPENDIX+preBankrupt",  "APPENDIX+bankrupt_year",
                                              "APPENDIX+bankrupt_month", "APPENDIX+bankrupt_day",
                                              "APPENDIX+inBankruptcyNetIncome",
                                              "APPENDIX+postBankruptcyTaxableIncome"};
std::vector<std::string> with(std::vector<std::string> a, std::initializer_list<std::string> b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The income lines read the return only while Nova Scotia's forms follow
// their sources: first used for another province, the worksheet would keep
// a snapshot of income it then stops following (and a reopened file would
// not show it).
bool calculates() { return jurisdictionCalculates("NS"); }

double taxableLessCapitalGains() {
  if (!calculates()) return 0;
  return atLeastZero(amount("line26000", "T1") + bankruptcyAddition() - amount("line52300", "S3"));
}

// The spouse's income: the one entered for the period of residence of a
// part-year resident.
double spouseIncome(const char* fullYearField) {
  return rate() == 1 ? amount(fullYearField, "ID") : amount("line52630", "APPENDIX");
}
bool spouseClaim() {
  return filled("claim30300", "T1") && !fieldShownText("spouse_net_income", "ID").empty();
}

// The amount for an eligible dependant: not with a spouse amount; a married
// person only when the union did not hold all year or a dependant copy says why.
bool dependantTest() {
  if (amount("line58120", "NS428") != 0) return false;
  if (!marriedOnID()) return true;
  if (filled("marriageChange", "APPENDIX") &&
      !(filled("marriedLastYear", "APPENDIX") && filled("commonLawLastYear", "APPENDIX")))
    return true;
  if (filled("currYearSeparation", "APPENDIX")) return true;
  return fieldCountValue("line55290", "S5A") != 0;
}
const std::vector<std::string> kDependantSources = {
    "NS428+line58120",         "ID+married",          "ID+common_law",        "ID+rate",
    "APPENDIX+marriageChange", "APPENDIX+marriedLastYear", "APPENDIX+commonLawLastYear",
    "APPENDIX+currYearSeparation", "APPENDIX+bankruptRate", "S5A+line30400_line1", "S5A+line55290"};

}  // namespace

class FormNS_WS_ : public FormData {
 public:
  static FieldList buildResults();
  static FieldList buildFields();
  static CalcList buildCalcs();

  void add_fields() override {
    FormData::add_fields();
    static const FieldList results = buildResults();
    declare(results.rows());
  }
  void add_internal_fields() override { declare(TablesOf<FormNS_WS_>::fields().rows()); }
  const MethodTable& methods() const override { return TablesOf<FormNS_WS_>::methods(); }
  int printNum() override { return -1; }

  // ---- basic personal amount
  void line58040_line1_cal() { store(kBasic * rate()); }
  void line58040_line2_cal() { store(kSupplement * rate()); }
  void line58040_line3_cal() { store(calculates() ? amount("line26000", "T1") + bankruptcyAddition() : 0); }
  void line58040_line4_cal() { store(25000 * rate()); }
  void line58040_line5_cal() { store(atLeastZero(amount("line58040_line3") - amount("line58040_line4"))); }
  void line58040_line7_1_cal() { store(amount("line58040_line5") * amount("line58040_line6")); }
  void line58040_line7_cal() { store(amount("line58040_line7_1")); }
  void line58040_line8_1_cal() { store(atLeastZero(amount("line58040_line2") - amount("line58040_line7"))); }
  void line58040_line8_cal() { store(amount("line58040_line8_1")); }
  void line58040_line9_cal() { store(std::min(amount("line58040_line1") + amount("line58040_line8"), kBasicCap)); }

  // ---- age amount
  void line58080_line1_cal() { over65() ? store(kAgeBase * rate()) : storeWhole(0); }
  void line58080_line2_cal() {
    if (!calculates()) return store(0);
    store(atLeastZero(amount("line23600", "T1") + bankruptcyAddition() - amount("line52300", "S3")));
  }
  void line58080_line3_cal() { store(30828 * rate()); }
  void line58080_line4_cal() { store(atLeastZero(amount("line58080_line2") - amount("line58080_line3"))); }
  void line58080_line6_1_cal() { store(amount("line58080_line4") * amount("line58080_line5")); }
  void line58080_line6_cal() { store(amount("line58080_line6_1")); }
  void line58080_line7_cal() { store(atLeastZero(amount("line58080_line1") - amount("line58080_line6"))); }
  void line58080_line8_cal() { over65() ? store(kAgeSupplement * rate()) : storeWhole(0); }
  void line58080_line9_cal() { store(taxableLessCapitalGains()); }
  void line58080_line10_cal() { store(25000 * rate()); }
  void line58080_line11_cal() { store(atLeastZero(amount("line58080_line9") - amount("line58080_line10"))); }
  void line58080_line13_1_cal() { store(amount("line58080_line11") * amount("line58080_line12")); }
  void line58080_line13_cal() { store(amount("line58080_line13_1")); }
  void line58080_line14_1_cal() { store(atLeastZero(amount("line58080_line8") - amount("line58080_line13"))); }
  void line58080_line14_cal() { store(amount("line58080_line14_1")); }
  void line58080_line15_cal() {
    store(std::min(amount("line58080_line7") + amount("line58080_line14"), kAgeCap) * bankruptRate());
  }

  // ---- spouse or common-law partner amount
  void line58120_line1_cal() { store(kSpouseBase * rate()); }
  void line58120_line2_cal() { store(std::max(spouseIncome("spouse_net_income_TOSI"), kIncomeFloor * rate())); }
  void line58120_line3_1_cal() {
    store(std::min(atLeastZero(amount("line58120_line1") - amount("line58120_line2")), kSpouseCap * rate()));
  }
  void line58120_line3_cal() { spouseClaim() ? store(amount("line58120_line3_1")) : storeWhole(0); }
  void line58120_line4_cal() { store(kSupplement * rate()); }
  void line58120_line5_cal() { store(taxableLessCapitalGains()); }
  void line58120_line6_cal() { store(25000 * rate()); }
  void line58120_line7_cal() { store(atLeastZero(amount("line58120_line5") - amount("line58120_line6"))); }
  void line58120_line9_1_cal() { store(amount("line58120_line7") * amount("line58120_line8")); }
  void line58120_line9_cal() { store(amount("line58120_line9_1")); }
  void line58120_line10_cal() { store(atLeastZero(amount("line58120_line4") - amount("line58120_line9"))); }
  void line58120_line11_cal() { store(spouseIncome("spouse_net_income")); }
  void line58120_line12_1_cal() { store(atLeastZero(amount("line58120_line10") - amount("line58120_line11"))); }
  void line58120_line12_cal() { spouseClaim() ? store(amount("line58120_line12_1")) : storeWhole(0); }
  void line58120_line13_cal() {
    store(std::min(atLeastZero(amount("line58120_line3") + amount("line58120_line12")), kBasicCap * rate()) *
          bankruptRate());
  }

  // ---- amount for an eligible dependant
  void line58160_line1_cal() {
    fieldCountValue("chart2_claim30400", "S5A") != 0 ? store(kSpouseBase * rate()) : storeWhole(0);
  }
  void line58160_line2_cal() { store(std::max(amount("line30400_1", "T1"), kIncomeFloor * rate())); }
  void line58160_line3_1_cal() { store(std::min(atLeastZero(amount("line58160_line1") - amount("line58160_line2")), kSpouseCap)); }
  void line58160_line3_cal() { store(dependantAmount(std::min(amount("line58160_line3_1"), kSpouseCap * rate()))); }
  void line58160_line4_cal() { store(kSupplement * rate()); }
  void line58160_line5_cal() { store(taxableLessCapitalGains()); }
  void line58160_line6_cal() { store(25000 * rate()); }
  void line58160_line7_cal() { store(atLeastZero(amount("line58160_line5") - amount("line58160_line6"))); }
  void line58160_line9_1_cal() { store(amount("line58160_line7") * amount("line58160_line8")); }
  void line58160_line9_cal() { store(amount("line58160_line9_1")); }
  void line58160_line10_cal() { store(atLeastZero(amount("line58160_line4") - amount("line58160_line9"))); }
  void line58160_line11_cal() { store(amount("line30400_1", "T1")); }
  void line58160_line12_1_cal() { store(atLeastZero(amount("line58160_line10") - amount("line58160_line11"))); }
  void line58160_line12_cal() { store(dependantAmount(amount("line58160_line12_1"))); }
  void line58160_line13_cal() {
    store(std::min(atLeastZero(amount("line58160_line3") + amount("line58160_line12")), kBasicCap * rate()) *
          bankruptRate());
  }

  // ---- disability supplement
  void line58440_line1_cal() { store(amount("line31600_line1", "T1WS") != 0 ? kDisabilitySupplement * rate() : 0); }
  void line58440_line2_cal() { store(amount("line31600_line2", "T1WS")); }
  void line58440_line3_cal() { store(2346 * rate()); }
  void line58440_line4_1_cal() { store(atLeastZero(amount("line58440_line2") - amount("line58440_line3"))); }
  void line58440_line4_cal() { store(amount("line58440_line4_1")); }
  void line58440_line5_cal() { store(atLeastZero(amount("line58440_line1") - amount("line58440_line4"))); }

  // ---- dividend tax credit
  void line61520_line0_1_cal() { store(amount("line12000", "T1")); }
  void line61520_line0_cal() { store(amount("line61520_line0_1") * kDividendEligible); }
  void line61520_line1_cal() { amount("line12010", "T1") != 0 ? store(amount("line12000", "T1")) : storeWhole(0); }
  void line61520_line2_cal() { store(amount("line12010", "T1")); }
  void line61520_line3_cal() { store(atLeastZero(amount("line61520_line1") - amount("line61520_line2"))); }
  void line61520_line4_cal() { store(amount("line61520_line2") * kDividendOther); }
  void line61520_line5_cal() { store(amount("line61520_line3") * kDividendEligible); }
  void line61520_line6_cal() { store(amount("line61520_line4") + amount("line61520_line5")); }

 private:
  static bool over65() { return amount("line30100_line1", "T1WS") != 0; }
  // The dependant test, then no amount at all without a dependant's amount.
  static double dependantAmount(double v) {
    if (!dependantTest()) return 0;
    if (fieldSumValue("line30400_line1", "S5A") == 0) return 0;
    return v;
  }
};

// The result lines come first on their pages (they exist before the
// worksheet is first used), each page's under a heading of its own.
FieldList FormNS_WS_::buildResults() {
  FieldList f;
  const char* const heading = "Amounts for Form NS428";
  f.money("line58040_line9", 1, "9 Basic personal amount for line 58040 of Form NS428: line 1 plus line 8 (maximum $" +
                                    dollars(kBasicCap) + ")")
      .under(heading);
  f.money("line58080_line15", 1, "15 Age amount for line 58080 of Form NS428: line 7 plus line 14 (maximum $" +
                                     dollars(kAgeCap) + ")");
  f.money("line58120_line13", 2, "13 Spouse or common-law partner amount for line 58120 of Form NS428: line 3 plus line 12")
      .under(heading);
  f.money("line58160_line13", 2, "13 Amount for an eligible dependant for line 58160 of Form NS428: line 3 plus line 12");
  f.money("line58440_line5", 3, "5 Supplement for a person under 18, for line 58440 of Form NS428: line 1 minus line 4")
      .under(heading);
  f.money("line61520_line0", 4, "Dividend tax credit for line 61520 of Form NS428 when all dividends are eligible dividends")
      .under(heading);
  f.money("line61520_line6", 4, "6 Dividend tax credit for line 61520 of Form NS428: line 4 plus line 5");
  return f;
}

FieldList FormNS_WS_::buildFields() {
  FieldList f;
  auto pct = [&f](const std::string& name, int page, const char* def, const char* dec, const std::string& label) {
    f.add(name, kPercent, dec, page, def, label);
  };
  f.money("line58040_line1", 1, "1 Basic personal amount").under("Line 58040 - Basic personal amount");
  f.money("line58040_line2", 1, "2 Maximum supplement");
  f.money("line58040_line3", 1, "3 Taxable income (line 26000 of your return)");
  f.money("line58040_line4", 1, "4 Base amount", "25000");
  f.money("line58040_line5", 1, "5 Line 3 minus line 4 (if negative, enter 0)");
  pct("line58040_line6", 1, "6", nullptr, "6 Applicable rate");
  f.money("line58040_line7_1", 1, "Line 5 multiplied by the rate on line 6").inner();
  f.money("line58040_line7", 1, "7 Amount from the line above");
  f.money("line58040_line8_1", 1, "Line 2 minus line 7 (if negative, enter 0)").inner();
  f.money("line58040_line8", 1, "8 Supplement: amount from the line above");
  f.money("line58080_line1", 1, "1 Maximum amount")
      .under("Line 58080 - Age amount (if you were born in 1954 or earlier)");
  f.money("line58080_line2", 1, "2 Your net income (line 23600 of your return, less line 52300 of Schedule 3)");
  f.money("line58080_line3", 1, "3 Base amount", "30828");
  f.money("line58080_line4", 1, "4 Line 2 minus line 3 (if negative, enter 0)");
  pct("line58080_line5", 1, "15", nullptr, "5 Applicable rate");
  f.money("line58080_line6_1", 1, "Line 4 multiplied by the rate on line 5").inner();
  f.money("line58080_line6", 1, "6 Amount from the line above");
  f.money("line58080_line7", 1, "7 Line 1 minus line 6 (if negative, enter 0)");
  f.money("line58080_line8", 1, "8 Maximum age supplement");
  f.money("line58080_line9", 1, "9 Taxable income (line 26000 of your return, less line 52300 of Schedule 3)");
  f.money("line58080_line10", 1, "10 Base amount", "25000");
  f.money("line58080_line11", 1, "11 Line 9 minus line 10 (if negative, enter 0)");
  pct("line58080_line12", 1, "2.93", "2", "12 Applicable rate");
  f.money("line58080_line13_1", 1, "Line 11 multiplied by the rate on line 12").inner();
  f.money("line58080_line13", 1, "13 Amount from the line above");
  f.money("line58080_line14", 1, "14 Age supplement: line 8 minus line 13 (if negative, enter 0)");
  f.money("line58080_line14_1", 1, "Line 8 minus line 13 (if negative, enter 0)").inner();
  for (const char* s : {"58120", "58160"}) {
    const std::string p = std::string("line") + s + "_line";
    const bool spouse = std::string(s) == "58120";
    const std::string whose = spouse ? "Your spouse's or common-law partner's" : "Your eligible dependant's";
    f.money(p + "1", 2, "1 Base amount")
        .under(spouse ? "Line 58120 - Spouse or common-law partner amount" : "Line 58160 - Amount for an eligible dependant");
    f.money(p + "2", 2, "2 " + whose + " net income (at least $" + dollars(kIncomeFloor) + ")");
    f.money(p + "3_1", 2, "Line 1 minus line 2 (if negative, enter 0; maximum $" + dollars(kSpouseCap) + ")").inner();
    f.money(p + "3", 2, "3 Amount from the line above");
    f.money(p + "4", 2, "4 Maximum supplement").within("Supplement");
    f.money(p + "5", 2, "5 Your taxable income (line 26000 of your return, less line 52300 of Schedule 3)");
    f.money(p + "6", 2, "6 Base amount", "25000");
    f.money(p + "7", 2, "7 Line 5 minus line 6 (if negative, enter 0)");
    pct(p + "8", 2, "6", nullptr, "8 Applicable rate");
    f.money(p + "9_1", 2, "Line 7 multiplied by the rate on line 8").inner();
    f.money(p + "9", 2, "9 Amount from the line above");
    f.money(p + "10", 2, "10 Line 4 minus line 9 (if negative, enter 0)");
    f.money(p + "11_1", 2, "Your own working for line 11").inner();
    f.money(p + "11", 2, "11 " + whose + " net income");
    f.money(p + "12_1", 2, "Line 10 minus line 11 (if negative, enter 0)").inner();
    f.money(p + "12", 2, "12 Supplement: amount from the line above");
  }
  f.money("line58440_line1", 3, "1 Maximum supplement")
      .under("Line 58440 - Disability amount supplement (if you were under 18 on December 31, 2019)");
  f.money("line58440_line2", 3, "2 Child care and attendant care expenses claimed for you by anyone (lines 21400 and 21500)");
  f.money("line58440_line3", 3, "3 Base amount", "2346");
  f.money("line58440_line4", 3, "4 Line 2 minus line 3 (if negative, enter 0)");
  f.money("line58440_line4_1", 3, "Expenses above the base amount, for line 4").inner();
  f.money("line61520_line0_1", 4, "Taxable amount of all dividends (line 12000 of your return), if all are eligible dividends")
      .under("Line 61520 - Nova Scotia dividend tax credit");
  f.money("line61520_line1", 4, "1 Taxable amount of all dividends (line 12000 of your return)");
  f.money("line61520_line2", 4, "2 Taxable amount of dividends other than eligible dividends (line 12010 of your return)");
  f.money("line61520_line3", 4, "3 Taxable amount of eligible dividends: line 1 minus line 2");
  f.money("line61520_line4", 4, "4 Line 2 multiplied by 2.99%").inner();
  f.money("line61520_line5", 4, "5 Line 3 multiplied by 8.85%").inner();
  return f;
}

CalcList FormNS_WS_::buildCalcs() {
  using F = FormNS_WS_;
  CalcList c;
  const std::vector<std::string> taxable =
      with(kBankruptcy, {"T1+line26000", "S3+line52300", "ID+dec31_province_internal"});
  c.add("line58040_line1", &F::line58040_line1_cal, {kRate});
  c.add("line58040_line2", &F::line58040_line2_cal, {kRate});
  c.add("line58040_line3", &F::line58040_line3_cal, with(kBankruptcy, {"T1+line26000", "ID+dec31_province_internal"}));
  c.add("line58040_line4", &F::line58040_line4_cal, {kRate});
  c.add("line58040_line5", &F::line58040_line5_cal, {"line58040_line3", "line58040_line4"});
  c.add("line58040_line7_1", &F::line58040_line7_1_cal, {"line58040_line5", "line58040_line6"});
  c.add("line58040_line7", &F::line58040_line7_cal, {"line58040_line7_1"});
  c.add("line58040_line8_1", &F::line58040_line8_1_cal, {"line58040_line2", "line58040_line7"});
  c.add("line58040_line8", &F::line58040_line8_cal, {"line58040_line8_1"});
  c.add("line58040_line9", &F::line58040_line9_cal, {"line58040_line1", "line58040_line8", kBankruptRate});

  c.add("line58080_line1", &F::line58080_line1_cal, {"T1WS+line30100_line1", kRate});
  c.add("line58080_line2", &F::line58080_line2_cal,
        with(kBankruptcy, {"T1+line23600", "S3+line52300", "ID+dec31_province_internal"}));
  c.add("line58080_line3", &F::line58080_line3_cal, {kRate});
  c.add("line58080_line4", &F::line58080_line4_cal, {"line58080_line2", "line58080_line3"});
  c.add("line58080_line6_1", &F::line58080_line6_1_cal, {"line58080_line4", "line58080_line5"});
  c.add("line58080_line6", &F::line58080_line6_cal, {"line58080_line6_1"});
  c.add("line58080_line7", &F::line58080_line7_cal, {"line58080_line1", "line58080_line6"});
  c.add("line58080_line8", &F::line58080_line8_cal, {"T1WS+line30100_line1", kRate});
  c.add("line58080_line9", &F::line58080_line9_cal, taxable);
  c.add("line58080_line10", &F::line58080_line10_cal, {kRate});
  c.add("line58080_line11", &F::line58080_line11_cal, {"line58080_line9", "line58080_line10"});
  c.add("line58080_line13_1", &F::line58080_line13_1_cal, {"line58080_line11", "line58080_line12"});
  c.add("line58080_line13", &F::line58080_line13_cal, {"line58080_line13_1"});
  c.add("line58080_line14_1", &F::line58080_line14_1_cal, {"line58080_line8", "line58080_line13"});
  c.add("line58080_line14", &F::line58080_line14_cal, {"line58080_line14_1"});
  c.add("line58080_line15", &F::line58080_line15_cal, {"line58080_line7", "line58080_line14", kBankruptRate});

  const std::vector<std::string> spouseIncome = {kRate, "APPENDIX+line52630"};
  c.add("line58120_line1", &F::line58120_line1_cal, {kRate});
  c.add("line58120_line2", &F::line58120_line2_cal, with(spouseIncome, {"ID+spouse_net_income_TOSI"}));
  c.add("line58120_line3_1", &F::line58120_line3_1_cal, {"line58120_line1", "line58120_line2", kRate});
  c.add("line58120_line3", &F::line58120_line3_cal, {"line58120_line3_1", "T1+claim30300", "ID+spouse_net_income"});
  c.add("line58120_line4", &F::line58120_line4_cal, {kRate});
  c.add("line58120_line5", &F::line58120_line5_cal, taxable);
  c.add("line58120_line6", &F::line58120_line6_cal, {kRate});
  c.add("line58120_line7", &F::line58120_line7_cal, {"line58120_line5", "line58120_line6"});
  c.add("line58120_line9_1", &F::line58120_line9_1_cal, {"line58120_line7", "line58120_line8"});
  c.add("line58120_line9", &F::line58120_line9_cal, {"line58120_line9_1"});
  c.add("line58120_line10", &F::line58120_line10_cal, {"line58120_line4", "line58120_line9"});
  c.add("line58120_line11", &F::line58120_line11_cal, with(spouseIncome, {"ID+spouse_net_income"}));
  c.add("line58120_line12_1", &F::line58120_line12_1_cal, {"line58120_line10", "line58120_line11"});
  c.add("line58120_line12", &F::line58120_line12_cal, {"line58120_line12_1", "T1+claim30300", "ID+spouse_net_income"});
  c.add("line58120_line13", &F::line58120_line13_cal, {"line58120_line3", "line58120_line12", kRate, kBankruptRate});

  c.add("line58160_line1", &F::line58160_line1_cal, {kRate, "S5A+chart2_claim30400", "S5A+chart2_amount30400"});
  c.add("line58160_line2", &F::line58160_line2_cal, {"T1+line30400_1", kRate});
  c.add("line58160_line3_1", &F::line58160_line3_1_cal, {"line58160_line1", "line58160_line2", kRate});
  c.add("line58160_line3", &F::line58160_line3_cal, with(kDependantSources, {"line58160_line3_1"}));
  c.add("line58160_line4", &F::line58160_line4_cal, {kRate});
  c.add("line58160_line5", &F::line58160_line5_cal, taxable);
  c.add("line58160_line6", &F::line58160_line6_cal, {kRate});
  c.add("line58160_line7", &F::line58160_line7_cal, {"line58160_line5", "line58160_line6"});
  c.add("line58160_line9_1", &F::line58160_line9_1_cal, {"line58160_line7", "line58160_line8"});
  c.add("line58160_line9", &F::line58160_line9_cal, {"line58160_line9_1"});
  c.add("line58160_line10", &F::line58160_line10_cal, {"line58160_line4", "line58160_line9"});
  c.add("line58160_line11", &F::line58160_line11_cal, {"T1+line30400_1"});
  c.add("line58160_line12_1", &F::line58160_line12_1_cal, {"line58160_line10", "line58160_line11"});
  c.add("line58160_line12", &F::line58160_line12_cal, with(kDependantSources, {"line58160_line12_1"}));
  c.add("line58160_line13", &F::line58160_line13_cal, {"line58160_line3", "line58160_line12", kRate, kBankruptRate});

  c.add("line58440_line1", &F::line58440_line1_cal, {"T1WS+line31600_line1", kRate});
  c.add("line58440_line2", &F::line58440_line2_cal, {"T1WS+line31600_line2"});
  c.add("line58440_line3", &F::line58440_line3_cal, {kRate});
  c.add("line58440_line4_1", &F::line58440_line4_1_cal, {"line58440_line2", "line58440_line3"});
  c.add("line58440_line4", &F::line58440_line4_cal, {"line58440_line4_1"});
  c.add("line58440_line5", &F::line58440_line5_cal, {"line58440_line1", "line58440_line4"});

  c.add("line61520_line0_1", &F::line61520_line0_1_cal, {"T1+line12000"});
  c.add("line61520_line0", &F::line61520_line0_cal, {"line61520_line0_1"});
  c.add("line61520_line1", &F::line61520_line1_cal, {"T1+line12010", "T1+line12000"});
  c.add("line61520_line2", &F::line61520_line2_cal, {"T1+line12010"});
  c.add("line61520_line3", &F::line61520_line3_cal, {"line61520_line1", "line61520_line2"});
  c.add("line61520_line4", &F::line61520_line4_cal, {"line61520_line2"});
  c.add("line61520_line5", &F::line61520_line5_cal, {"line61520_line3"});
  c.add("line61520_line6", &F::line61520_line6_cal, {"line61520_line4", "line61520_line5"});
  return c;
}

class FormNS_WS_s : public DeferredType<FormNS_WS_> {
 public:
  FormNS_WS_s() : DeferredType("NS428WS", "5003-D") {}
};

LEDGER_FORM_FACTORY(FormNS_WS_s)

}  // namespace ledger
