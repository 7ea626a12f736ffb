// The charts every provincial worksheet shares.
#include "forms/provincial/common/Worksheet428.h"

#include <algorithm>

#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

namespace {

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
double atLeastZero(double v) { return v < 0 ? 0 : v; }

}  // namespace

const std::vector<std::string> kBankruptcySources = {
    "APPENDIX+preBankrupt",      "APPENDIX+bankrupt_year",          "APPENDIX+bankrupt_month",
    "APPENDIX+bankrupt_day",     "APPENDIX+inBankruptcyNetIncome", "APPENDIX+postBankruptcyNetIncome"};

double bankruptcyIncome() {
  if (fieldValue("preBankrupt", "APPENDIX").text().empty()) return 0;
  if (static_cast<int>(amount("bankrupt_year", "APPENDIX")) != currTaxYear) return 0;
  if (static_cast<int>(amount("bankrupt_month", "APPENDIX")) == 0) return 0;
  if (static_cast<int>(amount("bankrupt_day", "APPENDIX")) == 0) return 0;
  return amount("inBankruptcyNetIncome", "APPENDIX") + amount("postBankruptcyNetIncome", "APPENDIX");
}

void FormWorksheet428::addResultFields(const Worksheet428& w, FieldList& out) {
  if (w.ageAndSupplement) {
    out.money("line58080_line7", w.agePage, "7 Age amount");
    out.money("line58440_line5", w.supplementPage, "5 Supplement for a person under 18");
  }
  out.money(w.dividendAllCredit, w.dividendPage, "Dividend tax credit when all dividends are eligible");
  out.money(w.dividend(6), w.dividendPage, "6 Dividend tax credit");
  if (w.contributions) addContributionResults(*w.contributions, out);
}

void FormWorksheet428::addWorkingFields(const Worksheet428& w, FieldList& out) {
  const int a = w.agePage, s = w.supplementPage, d = w.dividendPage;
  const std::string threshold = std::to_string(static_cast<long long>(w.ageThreshold));
  const std::string expenses = std::to_string(static_cast<long long>(w.supplementThreshold));
  if (w.ageAndSupplement) {
    out.money("line58080_line1", a, "1 Maximum amount");
    out.money("line58080_line2", a, "2 Net income");
    out.money("line58080_line3", a, "3 Base amount", threshold.c_str());
    out.money("line58080_line4", a, "4 Line 2 minus line 3 (if negative, enter 0)");
    out.add("line58080_line5", kPercent, nullptr, a, "15", "5 Rate");
    out.money("line58080_line6_1", a);
    out.money("line58080_line6", a, "6 Line 4 multiplied by the rate");
    out.money("line58440_line1", s, "1 Maximum supplement");
    out.money("line58440_line2", s, "2 Child care and attendant care expenses claimed for this person");
    out.money("line58440_line3", s, "3 Base amount", expenses.c_str());
    out.money("line58440_line4", s, "4 Line 2 minus line 3 (if negative, enter 0)");
    out.money("line58440_line4_1", s);
  }
  out.money(w.dividendAll, d, "Taxable amount of dividends");
  out.money(w.dividend(1), d, "1 Taxable amount of all dividends");
  out.money(w.dividend(2), d, "2 Taxable amount of dividends other than eligible dividends");
  out.money(w.dividend(3), d, "3 Taxable amount of eligible dividends");
  out.money(w.dividend(4), d, "4 Credit on dividends other than eligible dividends");
  out.money(w.dividend(5), d, "5 Credit on eligible dividends");
  if (w.contributions) addContributionRows(*w.contributions, out);
}

// ---- age amount: the maximum less 15 % of net income over the threshold

void FormWorksheet428::line58080_line1_cal() {
  if (amount("line30100_line1", "T1WS") != 0)
    store(w_.ageMax * residenceRate());
  else
    storeWhole(0);
}

// The net income a worksheet first used for a jurisdiction that is not
// calculating would be a snapshot of sources it then stops following (and
// a reopened file would not show it): 0 until the jurisdiction calculates.
void FormWorksheet428::line58080_line2_cal() {
  if (!jurisdictionCalculates(w_.code)) {
    store(0);
    return;
  }
  store(atLeastZero(bankruptcyIncome() + amount(w_.netIncome, "T1") - amount("line52300", "S3")));
}

void FormWorksheet428::line58080_line3_cal() { store(w_.ageThreshold * residenceRate()); }
void FormWorksheet428::line58080_line4_cal() {
  store(atLeastZero(amount("line58080_line2") - amount("line58080_line3")));
}
void FormWorksheet428::line58080_line6_1_cal() {
  store(amount("line58080_line4") * amount("line58080_line5"));
}
void FormWorksheet428::line58080_line6_cal() { store(amount("line58080_line6_1")); }
void FormWorksheet428::line58080_line7_cal() {
  store(atLeastZero(amount("line58080_line1") - amount("line58080_line6")) * bankruptRate());
}

// ---- disability supplement of a person under 18

void FormWorksheet428::line58440_line1_cal() {
  store(amount("line31600_line1", "T1WS") != 0 ? w_.supplementMax * residenceRate() : 0);
}
void FormWorksheet428::line58440_line2_cal() { store(amount("line31600_line2", "T1WS")); }
void FormWorksheet428::line58440_line3_cal() { store(w_.supplementThreshold * residenceRate()); }
void FormWorksheet428::line58440_line4_1_cal() {
  store(atLeastZero(amount("line58440_line2") - amount("line58440_line3")));
}
void FormWorksheet428::line58440_line4_cal() { store(amount("line58440_line4_1")); }
void FormWorksheet428::line58440_line5_cal() {
  store(atLeastZero(amount("line58440_line1") - amount("line58440_line4")));
}

// ---- dividend tax credit

void FormWorksheet428::line61520_line0_1_cal() { store(amount("line12000", "T1")); }
void FormWorksheet428::line61520_line0_cal() { store(amount(w_.dividendAll) * w_.dividendEligible); }
void FormWorksheet428::line61520_line1_cal() {
  if (amount("line12010", "T1") != 0)
    store(amount("line12000", "T1"));
  else
    storeWhole(0);
}
void FormWorksheet428::line61520_line2_cal() { store(amount("line12010", "T1")); }
void FormWorksheet428::line61520_line3_cal() {
  store(atLeastZero(amount(w_.dividend(1)) - amount(w_.dividend(2))));
}
void FormWorksheet428::line61520_line4_cal() { store(amount(w_.dividend(2)) * w_.dividendOther); }
void FormWorksheet428::line61520_line5_cal() { store(amount(w_.dividend(3)) * w_.dividendEligible); }
void FormWorksheet428::line61520_line6_cal() { store(amount(w_.dividend(4)) + amount(w_.dividend(5))); }

void FormWorksheet428::contribution_cal() {
  if (w_.contributions) contributionCell(*w_.contributions);
}

void FormWorksheet428::addCalcs(const Worksheet428& w, CalcList& c) {
  using F = FormWorksheet428;

  if (w.ageAndSupplement) {
    std::vector<std::string> netIncome = kBankruptcySources;
    netIncome.insert(netIncome.end(), {src("T1", w.netIncome), "S3+line52300", "ID+dec31_province_internal"});
    c.add("line58080_line1", &F::line58080_line1_cal, {"T1WS+line30100_line1", kRate});
    c.add("line58080_line2", &F::line58080_line2_cal, netIncome);
    c.add("line58080_line3", &F::line58080_line3_cal, {kRate});
    c.add("line58080_line4", &F::line58080_line4_cal, {"line58080_line2", "line58080_line3"});
    c.add("line58080_line6_1", &F::line58080_line6_1_cal, {"line58080_line4", "line58080_line5"});
    c.add("line58080_line6", &F::line58080_line6_cal, {"line58080_line6_1"});
    c.add("line58080_line7", &F::line58080_line7_cal, {"line58080_line1", "line58080_line6", kBankruptRate});
    c.add("line58440_line1", &F::line58440_line1_cal, {"T1WS+line31600_line1", kRate});
    c.add("line58440_line2", &F::line58440_line2_cal, {"T1WS+line31600_line2"});
    c.add("line58440_line3", &F::line58440_line3_cal, {kRate});
    c.add("line58440_line4_1", &F::line58440_line4_1_cal, {"line58440_line2", "line58440_line3"});
    c.add("line58440_line4", &F::line58440_line4_cal, {"line58440_line4_1"});
    c.add("line58440_line5", &F::line58440_line5_cal, {"line58440_line1", "line58440_line4"});
  }
  c.add(w.dividendAll, &F::line61520_line0_1_cal, {"T1+line12000"});
  c.add(w.dividendAllCredit, &F::line61520_line0_cal, {w.dividendAll});
  c.add(w.dividend(1), &F::line61520_line1_cal, {"T1+line12000", "T1+line12010"});
  c.add(w.dividend(2), &F::line61520_line2_cal, {"T1+line12010"});
  c.add(w.dividend(3), &F::line61520_line3_cal, {w.dividend(1), w.dividend(2)});
  c.add(w.dividend(4), &F::line61520_line4_cal, {w.dividend(2)});
  c.add(w.dividend(5), &F::line61520_line5_cal, {w.dividend(3)});
  c.add(w.dividend(6), &F::line61520_line6_cal, {w.dividend(4), w.dividend(5)});
  if (w.contributions) addContributionCalcs(*w.contributions, c, &F::contribution_cal);
}

}  // namespace ledger::prov
