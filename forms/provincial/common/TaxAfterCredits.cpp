// The lines after the tax on taxable income that the territorial 428 forms
// share: the tax on split income, the credits taken off, the minimum tax
// amounts and the foreign tax credit.
#include <string>

#include "engine/CalcReads.h"
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

namespace {

double atLeastZero(double v) { return v < 0 ? 0 : v; }

}  // namespace

void Form428::addTaxAfterCreditsFields(const Jurisdiction428& j, FieldList& f) {
  const TaxAfterCredits& t = *j.afterCredits;
  const std::string name = t.name;
  const std::string tax = std::string(j.taxOnIncome).substr(4);
  auto number = [](const std::string& line) { return line.substr(4); };
  const int p = t.page;
  f.money("line61510", p, "61510 " + name + " tax on split income (form T1206)").under("Part C - " + name + " tax");
  f.money(t.withSplit(), p, number(t.withSplit()) + " Line " + tax + " plus line 61510");
  f.money("line61500_1", p, "61500 " + name + " non-refundable tax credits (amount from line 61500)").inner();
  addDividendAndCarryoverRows(j, f, p);
  f.money(t.credits(), p, number(t.credits()) + " Add lines 61500 to 61540");
  f.money(t.credits_1(), p, "Total of lines 61500 to 61540");
  f.money(t.afterCredits(), p,
          number(t.afterCredits()) + " Line " + number(t.withSplit()) + " minus line " + number(t.credits()) +
              " (if negative, enter 0)");
  f.money(t.additional(), p, number(t.additional()) + " " + name + " additional tax for minimum tax purposes");
  f.money(t.additional_1(), p, "Federal additional tax for minimum tax purposes (line 120 of form T691)").inner();
  f.money(t.beforeForeign(), p,
          number(t.beforeForeign()) + " Line " + number(t.afterCredits()) + " plus line " + number(t.additional()));
  f.money(t.foreign(), p, number(t.foreign()) + " Territorial foreign tax credit (form T2036)");
  f.money(t.afterForeign(), p,
          number(t.afterForeign()) + " Line " + number(t.beforeForeign()) + " minus line " + number(t.foreign()) +
              " (if negative, enter 0)");
}

void Form428::line61510_cal() { store(amount("line31", "T1206")); }
void Form428::withSplit_cal() { store(amount(j_.taxOnIncome) + amount("line61510")); }
void Form428::line61500_1_cal() { store(amount("line61500")); }
void Form428::line61520_cal() { store(returnDividendCredit(j_)); }
void Form428::line61540_1_cal() { store(amount("line40427", "T1")); }
void Form428::line61540_cal() { store(amount("line61540_1") * j_.afterCredits->minimumTaxShare); }

void Form428::credits_1_cal() {
  store(amount("line61500_1") + amount("line61520") + amount("line61540"));
}
void Form428::credits_cal() { store(amount(j_.afterCredits->credits_1())); }
void Form428::afterCredits_cal() {
  const TaxAfterCredits& t = *j_.afterCredits;
  store(atLeastZero(amount(t.withSplit()) - amount(t.credits())));
}
void Form428::additional_1_cal() { store(amount("line120", "T691")); }
void Form428::additional_cal() {
  const TaxAfterCredits& t = *j_.afterCredits;
  store(amount(t.additional_1()) * t.minimumTaxShare);
}
void Form428::beforeForeign_cal() {
  const TaxAfterCredits& t = *j_.afterCredits;
  store(amount(t.afterCredits()) + amount(t.additional()));
}
void Form428::foreign_cal() { store(foreignTaxByCountry()); }
void Form428::afterForeign_cal() {
  const TaxAfterCredits& t = *j_.afterCredits;
  store(atLeastZero(amount(t.beforeForeign()) - amount(t.foreign())));
}

void Form428::addTaxAfterCreditsCalcs(const Jurisdiction428& j, CalcList& c) {
  using F = Form428;
  const TaxAfterCredits& t = *j.afterCredits;
  c.add("line61510", &F::line61510_cal, {"T1206+line31"});
  c.add(t.withSplit(), &F::withSplit_cal, {j.taxOnIncome, "line61510"});
  c.add("line61500_1", &F::line61500_1_cal, {"line61500"});
  c.add("line61520", &F::line61520_cal, returnDividendCreditSources(j));
  c.add("line61540_1", &F::line61540_1_cal, {"T1+line40427"});
  c.add("line61540", &F::line61540_cal, {"line61540_1"});
  c.add(t.credits_1(), &F::credits_1_cal, {"line61500_1", "line61520", "line61540"});
  c.add(t.credits(), &F::credits_cal, {t.credits_1()});
  c.add(t.afterCredits(), &F::afterCredits_cal, {t.withSplit(), t.credits()});
  c.add(t.additional_1(), &F::additional_1_cal, {"T691+line120"});
  c.add(t.additional(), &F::additional_cal, {t.additional_1()});
  c.add(t.beforeForeign(), &F::beforeForeign_cal, {t.afterCredits(), t.additional()});
  c.add(t.foreign(), &F::foreign_cal, foreignTaxByCountrySources());
  c.add(t.afterForeign(), &F::afterForeign_cal, {t.beforeForeign(), t.foreign()});
}

}  // namespace ledger::prov
