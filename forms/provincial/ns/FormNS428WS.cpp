// Form NS428WS, the Nova Scotia worksheet: the basic personal, age, spouse
// and eligible dependant amounts with the supplements of a taxpayer with a
// low taxable income, the disability supplement and the dividend tax credit.
// NS428 copies its results. It waits for its first use. The worksheet is
// written once here (NovaScotiaWorksheet.h); the multiple-jurisdiction
// worksheet NS(WS)MJ is the same with its own table.
#include <algorithm>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/NumberText.h"
#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/common/ResidenceSource.h"
#include "forms/common/SourceFilled.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/ns/NovaScotiaWorksheet.h"

namespace ledger {

using namespace prov;

namespace {

// The year's amounts of the worksheet (before proration by the residence
// factor), from Nova Scotia's tables.
double basicAmount() { return novaScotia428().basic; }
// The most the basic amount may come to with its supplement. The calculations and the labels both
// ask this function, so the figure printed on the page is the one applied.
double basicCap() { return novaScotiaBasicWithSupplement(); }
double ageCap() { return novaScotiaAgeWithSupplement(); }
double spouseBase() { return novaScotia428().spouseBase; }
double spouseCap() { return novaScotia428().spouseCap; }
// The base amount of the supplements and their rates, as the page shows
// them (the list keeps its own copy of a default).
std::string thresholdText() { return fixedText(kNSSupplementThreshold, 0); }
// Turns a fraction into the text of a percentage: 0.0885 with two decimals becomes 8.85.
std::string percentText(double rate, int decimals) { return fixedText(rate * 100, decimals); }

// Gives the free helpers below a way to read a field as a number, since they have no form object
// to ask.
double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
// The share of the year the amounts are prorated by; 1 stands for a full year. At 0.5 the basic
// amount of 8,481 becomes 4,240.50.
double rate() { return residenceRate(); }
bool overAge65() { return amount("line30100_line1", "T1WS") != 0; }

// Takes its first list by value, so a shared list passed in is left as it was and the longer one
// is returned.
std::vector<std::string> with(std::vector<std::string> a, std::initializer_list<std::string> b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The spouse's income: the one entered for the period of residence of a
// part-year resident.
double spouseIncome(const char* fullYearField) {
  return rate() == 1 ? amount(fullYearField, "ID") : amount("line52630", "APPENDIX");
}
bool spouseClaim() {
  // Tests the text shown and not the number, so a spouse's income of 0 that has been entered still
  // allows the claim, while a blank one does not.
  return filled("claim30300", "T1") && !fieldShownText("spouse_net_income", "ID").empty();
}

// The sources of the dependant test but the spouse amount, which the table names.
const std::vector<std::string> kDependantSources = {
    "ID+married",          "ID+common_law",        "ID+rate",
    "APPENDIX+marriageChange", "APPENDIX+marriedLastYear", "APPENDIX+commonLawLastYear",
    "APPENDIX+currYearSeparation", "APPENDIX+bankruptRate", "S5A+line30400_line1", "S5A+line55290"};

// "NS428+line58120" read on its form, "line58120_line13" in the copy.
double lineOf(const std::string& key) {
  // The part before the plus sign is the form and the part after it the field. A key with no plus
  // sign is a field of the worksheet itself.
  const auto plus = key.find('+');
  return plus == std::string::npos ? amount(key) : amount(key.substr(plus + 1), key.substr(0, plus));
}

}  // namespace

const NovaScotiaWorksheet& prov::novaScotiaWS() {
  static const NovaScotiaWorksheet w{
      .frame =
          {
              .code = "NS",
              .ageMax = 4141,
              .ageThreshold = 30828,
              .supplementMax = 3449,
              .supplementThreshold = 2346,
              .dividendEligible = 0.0885,
              .dividendOther = 0.0299,
              .agePage = 1,
              .supplementPage = 3,
              .dividendPage = 4,
              .netIncome = "line23600",
              .postBankruptcy = "postBankruptcyTaxableIncome",
              .ageIsResult = false,
          },
      .amountsForm = "Form NS428",
      .supplementLine = "58440",
      .dividendForm = "Form NS428",
      .dividendTaxLine = "61520",
      .spouseClaimed = "NS428+line58120",
  };
  return w;
}

// The field to read comes from the table, so each worksheet names its own post-bankruptcy income.
double FormNovaScotiaWorksheet::bankruptcyAddition() const { return bankruptcyIncome(n_.frame.postBankruptcy); }

// First used for another province, the resident worksheet would keep a
// snapshot of income it then stops following (and a reopened file would not
// show it).
bool FormNovaScotiaWorksheet::followsIncome() const {
  // The multiple-jurisdiction worksheet passes at once; the resident one has to be the worksheet
  // of the province that is being calculated.
  return n_.multiJurisdiction() || jurisdictionCalculates("NS");
}

double FormNovaScotiaWorksheet::taxableLessCapitalGains() const {
  // While the income is not followed the result is 0, the same as for a taxpayer with no taxable
  // income.
  if (!followsIncome()) return 0;
  // The bankruptcy income is added before the gains come off, and the floor is applied last.
  // Income of 40,000 with gains of 5,000 gives 35,000; income of 3,000 with the same gains gives 0
  // and not -2,000.
  return atLeastZero(amount("line26000", "T1") + bankruptcyAddition() - amount("line52300", "S3"));
}

bool FormNovaScotiaWorksheet::dependantTest() const {
  // Any spouse amount rules out the dependant amount, whatever the marital status says, so this
  // has to be asked before the tests that can answer yes.
  if (lineOf(n_.spouseClaimed) != 0) return false;
  // From here on the tests concern a taxpayer who is married or in a common-law relationship, who
  // needs one of the special cases below.
  if (!marriedOnID()) return true;
  // A change in marital status is enough, unless both of last year's boxes, married and
  // common-law, are filled.
  if (filled("marriageChange", "APPENDIX") &&
      !(filled("marriedLastYear", "APPENDIX") && filled("commonLawLastYear", "APPENDIX")))
    return true;
  if (filled("currYearSeparation", "APPENDIX")) return true;
  return fieldCountValue("line55290", "S5A") != 0;
}

double FormNovaScotiaWorksheet::dependantAmount(double v) const {
  if (!dependantTest()) return 0;
  if (fieldSumValue("line30400_line1", "S5A") == 0) return 0;
  return v;
}

// ---- basic personal amount
void FormNovaScotiaWorksheet::line58040_line1_cal() { store(basicAmount() * rate()); }
void FormNovaScotiaWorksheet::line58040_line2_cal() { store(kNSSupplement * rate()); }
// The resident worksheet's basic amount takes the taxable income with the
// bankruptcy addition as it stands; the multiple-jurisdiction one the same
// income as its supplements.
void FormNovaScotiaWorksheet::line58040_line3_cal() {
  if (n_.multiJurisdiction()) return store(taxableLessCapitalGains());
  store(followsIncome() ? amount("line26000", "T1") + bankruptcyAddition() : 0);
}
// The field list shows the full-year threshold as its default, and this puts the prorated one in
// its place. For a part-year resident the supplement thus begins to shrink at a lower income.
void FormNovaScotiaWorksheet::line58040_line4_cal() { store(kNSSupplementThreshold * rate()); }
void FormNovaScotiaWorksheet::line58040_line5_cal() { store(atLeastZero(amount("line58040_line3") - amount("line58040_line4"))); }
// The rate is read from its line on the page and not from the constant, which is only the default
// of that line.
void FormNovaScotiaWorksheet::line58040_line7_1_cal() { store(amount("line58040_line5") * amount("line58040_line6")); }
void FormNovaScotiaWorksheet::line58040_line7_cal() { store(amount("line58040_line7_1")); }
void FormNovaScotiaWorksheet::line58040_line8_1_cal() { store(atLeastZero(amount("line58040_line2") - amount("line58040_line7"))); }
void FormNovaScotiaWorksheet::line58040_line8_cal() { store(amount("line58040_line8_1")); }
void FormNovaScotiaWorksheet::line58040_line9_cal() { store(std::min(amount("line58040_line1") + amount("line58040_line8"), basicCap())); }

// ---- age supplement (lines 1 to 7 are the frame's)
void FormNovaScotiaWorksheet::line58080_line8_cal() { overAge65() ? store(kNSAgeSupplement * rate()) : storeWhole(0); }
void FormNovaScotiaWorksheet::line58080_line9_cal() { store(taxableLessCapitalGains()); }
void FormNovaScotiaWorksheet::line58080_line10_cal() { store(kNSSupplementThreshold * rate()); }
void FormNovaScotiaWorksheet::line58080_line11_cal() { store(atLeastZero(amount("line58080_line9") - amount("line58080_line10"))); }
void FormNovaScotiaWorksheet::line58080_line13_1_cal() { store(amount("line58080_line11") * amount("line58080_line12")); }
void FormNovaScotiaWorksheet::line58080_line13_cal() { store(amount("line58080_line13_1")); }
void FormNovaScotiaWorksheet::line58080_line14_1_cal() { store(atLeastZero(amount("line58080_line8") - amount("line58080_line13"))); }
void FormNovaScotiaWorksheet::line58080_line14_cal() { store(amount("line58080_line14_1")); }
void FormNovaScotiaWorksheet::line58080_line15_cal() {
  // The cap is applied before the bankruptcy rate, so the rate also lowers the most that can be
  // claimed: at 0.5 an amount at the cap gives half the cap, not the whole of it.
  store(std::min(amount("line58080_line7") + amount("line58080_line14"), ageCap()) * bankruptRate());
}

// ---- spouse or common-law partner amount
// The chart's base and income lines stay empty while the amount cannot be
// claimed, as its result lines do.
void FormNovaScotiaWorksheet::line58120_line1_cal() { spouseClaim() ? store(spouseBase() * rate()) : storeWhole(0); }
void FormNovaScotiaWorksheet::line58120_line2_cal() {
  spouseClaim() ? store(std::max(spouseIncome("spouse_net_income_TOSI"), kNSIncomeFloor * rate())) : storeWhole(0);
}
void FormNovaScotiaWorksheet::line58120_line3_1_cal() {
  // For a full year, a spouse whose income is 1,000 over the floor leaves 8,481 - 1,000 = 7,481.
  // At a rate of 0.5 an income at or under the prorated floor leaves 4,240.50, which is also the
  // prorated cap.
  store(std::min(atLeastZero(amount("line58120_line1") - amount("line58120_line2")), spouseCap() * rate()));
}
void FormNovaScotiaWorksheet::line58120_line3_cal() { spouseClaim() ? store(amount("line58120_line3_1")) : storeWhole(0); }
void FormNovaScotiaWorksheet::line58120_line4_cal() { store(kNSSupplement * rate()); }
void FormNovaScotiaWorksheet::line58120_line5_cal() { store(taxableLessCapitalGains()); }
void FormNovaScotiaWorksheet::line58120_line6_cal() { store(kNSSupplementThreshold * rate()); }
void FormNovaScotiaWorksheet::line58120_line7_cal() { store(atLeastZero(amount("line58120_line5") - amount("line58120_line6"))); }
void FormNovaScotiaWorksheet::line58120_line9_1_cal() { store(amount("line58120_line7") * amount("line58120_line8")); }
void FormNovaScotiaWorksheet::line58120_line9_cal() { store(amount("line58120_line9_1")); }
void FormNovaScotiaWorksheet::line58120_line10_cal() { store(atLeastZero(amount("line58120_line4") - amount("line58120_line9"))); }
void FormNovaScotiaWorksheet::line58120_line11_cal() { store(spouseIncome("spouse_net_income")); }
void FormNovaScotiaWorksheet::line58120_line12_1_cal() { store(atLeastZero(amount("line58120_line10") - amount("line58120_line11"))); }
void FormNovaScotiaWorksheet::line58120_line12_cal() { spouseClaim() ? store(amount("line58120_line12_1")) : storeWhole(0); }
void FormNovaScotiaWorksheet::line58120_line13_cal() {
  // The base part and the supplement share one cap, prorated by residence, and the bankruptcy rate
  // is applied to the capped sum.
  store(std::min(atLeastZero(amount("line58120_line3") + amount("line58120_line12")), basicCap() * rate()) *
        bankruptRate());
}

// ---- amount for an eligible dependant
void FormNovaScotiaWorksheet::line58160_line1_cal() {
  fieldCountValue("chart2_claim30400", "S5A") != 0 ? store(spouseBase() * rate()) : storeWhole(0);
}
// The dependant's income comes from the return and is raised to the prorated floor, as the
// spouse's is in the chart before.
void FormNovaScotiaWorksheet::line58160_line2_cal() { store(std::max(amount("line30400_1", "T1"), kNSIncomeFloor * rate())); }
void FormNovaScotiaWorksheet::line58160_line3_1_cal() { store(std::min(atLeastZero(amount("line58160_line1") - amount("line58160_line2")), spouseCap())); }
// The working line above is held to the full-year cap; the prorated cap and the dependant test
// come in here. At a rate of 0.5 the result is at most 4,240.50.
void FormNovaScotiaWorksheet::line58160_line3_cal() { store(dependantAmount(std::min(amount("line58160_line3_1"), spouseCap() * rate()))); }
void FormNovaScotiaWorksheet::line58160_line4_cal() { store(kNSSupplement * rate()); }
void FormNovaScotiaWorksheet::line58160_line5_cal() { store(taxableLessCapitalGains()); }
void FormNovaScotiaWorksheet::line58160_line6_cal() { store(kNSSupplementThreshold * rate()); }
void FormNovaScotiaWorksheet::line58160_line7_cal() { store(atLeastZero(amount("line58160_line5") - amount("line58160_line6"))); }
void FormNovaScotiaWorksheet::line58160_line9_1_cal() { store(amount("line58160_line7") * amount("line58160_line8")); }
void FormNovaScotiaWorksheet::line58160_line9_cal() { store(amount("line58160_line9_1")); }
void FormNovaScotiaWorksheet::line58160_line10_cal() { store(atLeastZero(amount("line58160_line4") - amount("line58160_line9"))); }
void FormNovaScotiaWorksheet::line58160_line11_cal() { store(amount("line30400_1", "T1")); }
void FormNovaScotiaWorksheet::line58160_line12_1_cal() { store(atLeastZero(amount("line58160_line10") - amount("line58160_line11"))); }
void FormNovaScotiaWorksheet::line58160_line12_cal() { store(dependantAmount(amount("line58160_line12_1"))); }
void FormNovaScotiaWorksheet::line58160_line13_cal() {
  store(std::min(atLeastZero(amount("line58160_line3") + amount("line58160_line12")), basicCap() * rate()) *
        bankruptRate());
}






// The result lines come first on their pages (they exist before the
// worksheet is first used), each page's under a heading of its own.
void FormNovaScotiaWorksheet::addResultFields(const NovaScotiaWorksheet& w, FieldList& f) {
  const std::string to = w.amountsForm;
  // The multiple-jurisdiction worksheet sends its amounts and its dividend credit to two different
  // forms, so its heading names both.
  const std::string heading = w.multiJurisdiction() ? "Amounts for " + to + " and " + w.dividendForm : "Amounts for " + to;
  const std::string dividend = std::string("line ") + w.dividendTaxLine + " of " + w.dividendForm;
  // The maximum in the label comes from the same function as the cap in the calculation, so a new
  // year's figure changes both at once.
  f.money("line58040_line9", 1, "9 Basic personal amount for line 58040 of " + to + ": line 1 plus line 8 (maximum $" +
                                    dollars(basicCap()) + ")")
      .under(heading);
  f.money("line58080_line15", 1, "15 Age amount for line 58080 of " + to + ": line 7 plus line 14 (maximum $" +
                                     dollars(ageCap()) + ")");
  f.money("line58120_line13", 2, "13 Spouse or common-law partner amount for line 58120 of " + to + ": line 3 plus line 12")
      .under(heading);
  f.money("line58160_line13", 2, "13 Amount for an eligible dependant for line 58160 of " + to + ": line 3 plus line 12");
  f.money("line58440_line5", 3, "5 Supplement for a person under 18, for line " + std::string(w.supplementLine) +
                                    " of " + to + ": line 1 minus line 4")
      .under(heading);
  if (w.multiJurisdiction()) f.money("lineME_line3", 3, "3 Allowable medical expenses (Form T2203)");
  // The names of the two dividend lines come from the shared frame, whose own calculations fill
  // them.
  f.money(w.frame.dividendAllCredit, 4, "Dividend tax credit for " + dividend + " when all dividends are eligible dividends")
      .under(heading);
  f.money(w.frame.dividend(6), 4, "6 Dividend tax credit for " + dividend + ": line 4 plus line 5");
}

void FormNovaScotiaWorksheet::addWorkingFields(const NovaScotiaWorksheet& w, FieldList& f) {
  // Takes the default before the decimals, the other way round from f.add(), which wants the
  // decimals before the page. Both are plain text, so swapping them in a call would still compile.
  auto pct = [&f](const std::string& name, int page, const char* def, const char* dec, const std::string& label) {
    f.add(name, kPercent, dec, page, def, label);
  };
  f.money("line58040_line1", 1, "1 Basic personal amount").under("Line 58040 - Basic personal amount");
  f.money("line58040_line2", 1, "2 Maximum supplement");
  f.money("line58040_line3", 1, w.multiJurisdiction()
                                    ? "3 Taxable income (line 26000 of your return, less line 52300 of Schedule 3)"
                                    : "3 Taxable income (line 26000 of your return)");
  // The text is a temporary that lives to the end of this statement, which is enough because the
  // list copies the default.
  f.money("line58040_line4", 1, "4 Base amount", thresholdText().c_str());
  f.money("line58040_line5", 1, "5 Line 3 minus line 4 (if negative, enter 0)");
  pct("line58040_line6", 1, percentText(kNSSupplementRate, 0).c_str(), nullptr, "6 Applicable rate");
  f.money("line58040_line7_1", 1, "Line 5 multiplied by the rate on line 6").inner();
  f.money("line58040_line7", 1, "7 Amount from the line above");
  f.money("line58040_line8_1", 1, "Line 2 minus line 7 (if negative, enter 0)").inner();
  f.money("line58040_line8", 1, "8 Supplement: amount from the line above");
  FormWorksheet428::addAgeFields(w.frame, f);
  f.money("line58080_line8", 1, "8 Maximum age supplement");
  f.money("line58080_line9", 1, "9 Taxable income (line 26000 of your return, less line 52300 of Schedule 3)");
  f.money("line58080_line10", 1, "10 Base amount", thresholdText().c_str());
  f.money("line58080_line11", 1, "11 Line 9 minus line 10 (if negative, enter 0)");
  pct("line58080_line12", 1, percentText(kNSAgeSupplementRate, 2).c_str(), "2", "12 Applicable rate");
  f.money("line58080_line13_1", 1, "Line 11 multiplied by the rate on line 12").inner();
  f.money("line58080_line13", 1, "13 Amount from the line above");
  f.money("line58080_line14", 1, "14 Age supplement: line 8 minus line 13 (if negative, enter 0)");
  f.money("line58080_line14_1", 1, "Line 8 minus line 13 (if negative, enter 0)").inner();
  // The two charts have the same rows, told apart by the line number in their names: the first
  // pass makes line58120_line1 and the second line58160_line1. A row added here appears in both
  // charts and needs a calculation for each.
  for (const char* s : {"58120", "58160"}) {
    const std::string p = std::string("line") + s + "_line";
    const bool spouse = std::string(s) == "58120";
    const std::string whose = spouse ? "Your spouse's or common-law partner's" : "Your eligible dependant's";
    f.money(p + "1", 2, "1 Base amount")
        .under(spouse ? "Line 58120 - Spouse or common-law partner amount" : "Line 58160 - Amount for an eligible dependant");
    f.money(p + "2", 2, "2 " + whose + " net income (at least $" + dollars(kNSIncomeFloor) + ")");
    f.money(p + "3_1", 2, "Line 1 minus line 2 (if negative, enter 0; maximum $" + dollars(spouseCap()) + ")").inner();
    f.money(p + "3", 2, "3 Amount from the line above");
    f.money(p + "4", 2, "4 Maximum supplement").within("Supplement");
    f.money(p + "5", 2, "5 Your taxable income (line 26000 of your return, less line 52300 of Schedule 3)");
    f.money(p + "6", 2, "6 Base amount", thresholdText().c_str());
    f.money(p + "7", 2, "7 Line 5 minus line 6 (if negative, enter 0)");
    pct(p + "8", 2, percentText(kNSSupplementRate, 0).c_str(), nullptr, "8 Applicable rate");
    f.money(p + "9_1", 2, "Line 7 multiplied by the rate on line 8").inner();
    f.money(p + "9", 2, "9 Amount from the line above");
    f.money(p + "10", 2, "10 Line 4 minus line 9 (if negative, enter 0)");
    f.money(p + "11_1", 2, "Your own working for line 11").inner();
    f.money(p + "11", 2, "11 " + whose + " net income");
    f.money(p + "12_1", 2, "Line 10 minus line 11 (if negative, enter 0)").inner();
    f.money(p + "12", 2, "12 Supplement: amount from the line above");
  }
  FormWorksheet428::addSupplementFields(w.frame, f);
  if (w.multiJurisdiction()) FormWorksheet428::addMedicalFields(w.frame, f);
  FormWorksheet428::addDividendFields(w.frame, f);
}

void FormNovaScotiaWorksheet::addCalcs(const NovaScotiaWorksheet& w, CalcList& c) {
  using F = FormNovaScotiaWorksheet;
  // The resident worksheet's income lines also follow the residence, which
  // gates them.
  const std::vector<std::string> kBankruptcy = bankruptcySources(w.frame.postBankruptcy);
  const std::initializer_list<std::string> residence = {kResidenceSource};
  // Adds the residence to the sources for the resident worksheet only, because followsIncome()
  // asks for the province there and passes the other one without looking.
  const auto gated = [&](std::vector<std::string> sources) {
    return w.multiJurisdiction() ? sources : with(std::move(sources), residence);
  };
  // Matches what taxableLessCapitalGains() reads. It serves the income lines of the supplements,
  // so a new field read by that method needs adding in this one place.
  const std::vector<std::string> taxable = gated(with(kBankruptcy, {"T1+line26000", "S3+line52300"}));
  c.add("line58040_line1", &F::line58040_line1_cal, {kRate});
  c.add("line58040_line2", &F::line58040_line2_cal, {kRate});
  c.add("line58040_line3", &F::line58040_line3_cal,
        w.multiJurisdiction() ? taxable : gated(with(kBankruptcy, {"T1+line26000"})));
  c.add("line58040_line4", &F::line58040_line4_cal, {kRate});
  c.add("line58040_line5", &F::line58040_line5_cal, {"line58040_line3", "line58040_line4"});
  c.add("line58040_line7_1", &F::line58040_line7_1_cal, {"line58040_line5", "line58040_line6"});
  c.add("line58040_line7", &F::line58040_line7_cal, {"line58040_line7_1"});
  c.add("line58040_line8_1", &F::line58040_line8_1_cal, {"line58040_line2", "line58040_line7"});
  c.add("line58040_line8", &F::line58040_line8_cal, {"line58040_line8_1"});
  c.add("line58040_line9", &F::line58040_line9_cal, {"line58040_line1", "line58040_line8", kBankruptRate});

  FormWorksheet428::addAgeCalcs(w.frame, c);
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
  c.add("line58120_line1", &F::line58120_line1_cal, {kRate, "T1+claim30300", "ID+spouse_net_income"});
  c.add("line58120_line2", &F::line58120_line2_cal,
        with(spouseIncome, {"ID+spouse_net_income_TOSI", "T1+claim30300", "ID+spouse_net_income"}));
  c.add("line58120_line3_1", &F::line58120_line3_1_cal, {"line58120_line1", "line58120_line2", kRate});
  c.add("line58120_line3", &F::line58120_line3_cal, {"line58120_line3_1", "T1+claim30300", "ID+spouse_net_income"});
  c.add("line58120_line4", &F::line58120_line4_cal, {kRate});
  c.add("line58120_line5", &F::line58120_line5_cal, taxable);
  c.add("line58120_line6", &F::line58120_line6_cal, {kRate});
  c.add("line58120_line7", &F::line58120_line7_cal, {"line58120_line5", "line58120_line6"});
  c.add("line58120_line9_1", &F::line58120_line9_1_cal, {"line58120_line7", "line58120_line8"});
  c.add("line58120_line9", &F::line58120_line9_cal, {"line58120_line9_1"});
  c.add("line58120_line10", &F::line58120_line10_cal, {"line58120_line4", "line58120_line9"});
  // The list covers both branches of spouseIncome(): the rate that chooses, the appendix's line
  // and the full-year field.
  c.add("line58120_line11", &F::line58120_line11_cal, with(spouseIncome, {"ID+spouse_net_income"}));
  c.add("line58120_line12_1", &F::line58120_line12_1_cal, {"line58120_line10", "line58120_line11"});
  c.add("line58120_line12", &F::line58120_line12_cal, {"line58120_line12_1", "T1+claim30300", "ID+spouse_net_income"});
  c.add("line58120_line13", &F::line58120_line13_cal, {"line58120_line3", "line58120_line12", kRate, kBankruptRate});

  c.add("line58160_line1", &F::line58160_line1_cal, {kRate, "S5A+chart2_claim30400", "S5A+chart2_amount30400"});
  c.add("line58160_line2", &F::line58160_line2_cal, {"T1+line30400_1", kRate});
  c.add("line58160_line3_1", &F::line58160_line3_1_cal, {"line58160_line1", "line58160_line2", kRate});
  std::vector<std::string> dependant = kDependantSources;
  // The spouse amount is kept out of the constant list because the two worksheets read it from
  // different places; it is the first thing dependantTest() checks.
  dependant.insert(dependant.begin(), w.spouseClaimed);
  c.add("line58160_line3", &F::line58160_line3_cal, with(dependant, {"line58160_line3_1"}));
  c.add("line58160_line4", &F::line58160_line4_cal, {kRate});
  c.add("line58160_line5", &F::line58160_line5_cal, taxable);
  c.add("line58160_line6", &F::line58160_line6_cal, {kRate});
  c.add("line58160_line7", &F::line58160_line7_cal, {"line58160_line5", "line58160_line6"});
  c.add("line58160_line9_1", &F::line58160_line9_1_cal, {"line58160_line7", "line58160_line8"});
  c.add("line58160_line9", &F::line58160_line9_cal, {"line58160_line9_1"});
  c.add("line58160_line10", &F::line58160_line10_cal, {"line58160_line4", "line58160_line9"});
  c.add("line58160_line11", &F::line58160_line11_cal, {"T1+line30400_1"});
  c.add("line58160_line12_1", &F::line58160_line12_1_cal, {"line58160_line10", "line58160_line11"});
  c.add("line58160_line12", &F::line58160_line12_cal, with(dependant, {"line58160_line12_1"}));
  c.add("line58160_line13", &F::line58160_line13_cal, {"line58160_line3", "line58160_line12", kRate, kBankruptRate});

  // The rest is the shared frame's: the supplement for a person under 18, the mirrored lines and
  // the dividend tax credit, each driven by the table's frame part.
  FormWorksheet428::addSupplementCalcs(w.frame, c);
  FormWorksheet428::addMirrorCalcs(w.frame, c);
  FormWorksheet428::addDividendCalcs(w.frame, c);
}

// The table is bound as a template argument, so this class needs no constructor or data of its own
// to be Nova Scotia's resident worksheet.
class FormNS_WS_ : public FrameCopy<FormNovaScotiaWorksheet, &novaScotiaWS> {};

class FormNS_WS_s : public DeferredType<FormNS_WS_> {
 public:
  // NS428 reads its four amounts under this name, so it has to match the text used there.
  FormNS_WS_s() : DeferredType("NS428WS", "5003-D") {}
};

LEDGER_FORM_FACTORY(FormNS_WS_s)

}  // namespace ledger
