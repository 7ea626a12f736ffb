// The lines after the tax on taxable income that the 428 forms share: the
// tax on split income, the credits taken off, the minimum tax amounts and
// the foreign tax credit, in the order and wording of each form's table.
#include <string>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

namespace {

using Copy = TaxAfterCredits::Copy;
using Through = TaxAfterCredits::Through;

// Drops the first four characters, the "line" of a field name, so "line61510" gives "61510". The
// name must be at least four characters long, or substr throws.
std::string number(const std::string& line) { return line.substr(4); }
// A null base falls back to the line of tax on income. The label, the calculation and its source
// list all ask here, so they name the same line.
std::string baseLine(const Jurisdiction428& j) {
  return j.afterCredits->base ? j.afterCredits->base : j.taxOnIncome;
}

}  // namespace

// The rows follow the order on the page, and the table's flags decide which of them exist.
// addTaxAfterCreditsCalcs repeats the same conditions and the same early returns, so a change to
// either belongs in both.
void Form428::addTaxAfterCreditsFields(const Jurisdiction428& j, FieldList& f) {
  const TaxAfterCredits& t = *j.afterCredits;
  const std::string name = t.name;
  const int p = t.page;
  // A copyPage of 0 means no page change. Otherwise every row added from the copy on goes to q.
  const int q = t.copyPage ? t.copyPage : p;  // from the copy on
  const std::string copyText = name + " tax after credits";
  auto copyRow = [&](const std::string& from) {
    f.money(t.copied(), q, number(t.copied()) + " Amount from line " + number(from)).within(copyText);
  };

  RowShow split = f.money("line61510", p, "61510 " + name + " tax on split income (form T1206)");
  if (t.opensPart) split.under("Part C - " + name + " tax");
  f.money(t.withSplit(), p, number(t.withSplit()) + " Line " + number(baseLine(j)) + " plus line 61510");
  if (t.copy == Copy::BeforeCredits && !t.donationsFirst) copyRow(t.withSplit());
  RowShow donations = f.money("line61500_1", q, "61500 " + name + " non-refundable tax credits (amount from line 61500)");
  if (t.donationsFirst) {
    f.money(t.donationsOff(), q,
            number(t.donationsOff()) + " Line " + number(t.withSplit()) + " minus line 61500 (if negative, enter 0)");
    copyRow(t.donationsOff());
    // Through::Copy is looked at inside this branch alone, so it ends the form here just when
    // donationsFirst is set.
    if (t.through == Through::Copy) return;
  } else {
    donations.inner();
  }
  addDividendAndCarryoverRows(j, f, q, t.rows);
  f.money(t.credits(), q,
          number(t.credits()) + (t.donationsFirst ? " Line 61520 plus line 61540" : " Add lines 61500 to 61540"));
  f.money(t.credits_1(), q, t.donationsFirst ? "Line 61520 plus line 61540" : "Total of lines 61500 to 61540")
      .inner();
  f.money(t.afterCredits(), q,
          number(t.afterCredits()) + " Line " + number(t.beforeCredits()) + " minus line " + number(t.credits()) +
              " (if negative, enter 0)");
  if (t.copy == Copy::AfterCredits) copyRow(t.afterCredits());
  f.money(t.additional(), q, number(t.additional()) + " " + name + " additional tax for minimum tax purposes");
  // The whole federal amount is kept in this inner row; the row above shows the jurisdiction's
  // share of it.
  f.money(t.additional_1(), q,
          t.additionalLess114
              ? "Federal additional tax for minimum tax purposes: line 111 minus line 114 of form T691"
              : "Federal additional tax for minimum tax purposes (line 120 of form T691)")
      .inner();
  f.money(t.beforeForeign(), q,
          number(t.beforeForeign()) + " Line " + number(t.beforeAdditional()) + " plus line " + number(t.additional()));
  // A form that stops here gets no foreign tax credit rows, and its calculations stop at the same
  // point.
  if (t.through == Through::BeforeForeign) return;
  f.money(t.foreign(), q,
          number(t.foreign()) + (t.provincial ? " Provincial" : " Territorial") + " foreign tax credit (form T2036)");
  f.money(t.afterForeign(), q,
          number(t.afterForeign()) + " Line " + number(t.beforeForeign()) + " minus line " + number(t.foreign()) +
              " (if negative, enter 0)");
}

void Form428::line61510_cal() { store(amount("line31", "T1206")); }
void Form428::withSplit_cal() { store(amount(baseLine(j_)) + amount("line61510")); }
void Form428::line61500_1_cal() { store(amount("line61500")); }
void Form428::donationsOff_cal() {
  store(atLeastZero(amount(j_.afterCredits->withSplit()) - amount("line61500_1")));
}
// One method fills the copied line wherever it stands. donationsFirst is tested before copy and so
// decides by itself; each branch reads the line that the matching registration names as its
// source.
void Form428::copied_cal() {
  const TaxAfterCredits& t = *j_.afterCredits;
  if (t.donationsFirst)
    store(amount(t.donationsOff()));
  else if (t.copy == Copy::BeforeCredits)
    store(amount(t.withSplit()));
  else
    store(amount(t.afterCredits()));
}
// The same two dividend flags go to returnDividendCreditSources at registration. They must agree,
// or the declared sources would be those of a different calculation.
void Form428::line61520_cal() {
  const TaxAfterCredits& t = *j_.afterCredits;
  store(returnDividendCredit(j_, t.dividendWithOther, t.dividendAllEligible));
}
void Form428::line61540_1_cal() { store(amount("line40427", "T1")); }
// Takes the jurisdiction's share of the federal carryover held in line61540_1: with a share of
// 0.5, 1,000 gives 500.
void Form428::line61540_cal() { store(amount("line61540_1") * j_.afterCredits->minimumTaxShare); }

void Form428::credits_1_cal() {
  const TaxAfterCredits& t = *j_.afterCredits;
  double v = t.donationsFirst ? 0 : amount("line61500_1");
  v += amount("line61520");
  if (t.otherCreditInTotal) v += amount("line6153");
  store(v + amount("line61540"));
}
void Form428::credits_cal() { store(amount(j_.afterCredits->credits_1())); }
void Form428::afterCredits_cal() {
  const TaxAfterCredits& t = *j_.afterCredits;
  // Credits above the tax give 0, so a later line never starts from a negative tax.
  store(atLeastZero(amount(t.beforeCredits()) - amount(t.credits())));
}
void Form428::additional_1_cal() {
  if (j_.afterCredits->additionalLess114)
    store(atLeastZero(amount("line111", "T691") - amount("line114", "T691")));
  else
    store(amount("line120", "T691"));
}
void Form428::additional_cal() {
  const TaxAfterCredits& t = *j_.afterCredits;
  store(amount(t.additional_1()) * t.minimumTaxShare);
}
void Form428::beforeForeign_cal() {
  const TaxAfterCredits& t = *j_.afterCredits;
  store(amount(t.beforeAdditional()) + amount(t.additional()));
}
void Form428::foreign_cal() { store(foreignTaxByCountry()); }
void Form428::afterForeign_cal() {
  const TaxAfterCredits& t = *j_.afterCredits;
  store(atLeastZero(amount(t.beforeForeign()) - amount(t.foreign())));
}

// Each list names the lines its method reads, with another form's line written as form, plus sign,
// line. A method that starts to read another line needs it added to its list.
void Form428::addTaxAfterCreditsCalcs(const Jurisdiction428& j, CalcList& c) {
  using F = Form428;
  const TaxAfterCredits& t = *j.afterCredits;
  c.add("line61510", &F::line61510_cal, {"T1206+line31"});
  c.add(t.withSplit(), &F::withSplit_cal, {baseLine(j), "line61510"});
  c.add("line61500_1", &F::line61500_1_cal, {"line61500"});
  if (t.donationsFirst) {
    c.add(t.donationsOff(), &F::donationsOff_cal, {t.withSplit(), "line61500_1"});
    c.add(t.copied(), &F::copied_cal, {t.donationsOff()});
    if (t.through == Through::Copy) return;
  } else if (t.copy == Copy::BeforeCredits) {
    c.add(t.copied(), &F::copied_cal, {t.withSplit()});
  }
  c.add("line61520", &F::line61520_cal, returnDividendCreditSources(j, t.dividendWithOther, t.dividendAllEligible));
  c.add("line61540_1", &F::line61540_1_cal, {"T1+line40427"});
  c.add("line61540", &F::line61540_cal, {"line61540_1"});
  std::vector<std::string> credits{"line61520", "line61540"};
  if (!t.donationsFirst) credits.insert(credits.begin(), "line61500_1");
  // Inserting before the last entry puts line6153 between 61520 and 61540. With every flag in play
  // the list runs 61500_1, 61520, 6153, 61540, the order in which credits_1_cal adds them.
  if (t.otherCreditInTotal) credits.insert(credits.end() - 1, "line6153");
  c.add(t.credits_1(), &F::credits_1_cal, credits);
  c.add(t.credits(), &F::credits_cal, {t.credits_1()});
  c.add(t.afterCredits(), &F::afterCredits_cal, {t.beforeCredits(), t.credits()});
  if (t.copy == Copy::AfterCredits) c.add(t.copied(), &F::copied_cal, {t.afterCredits()});
  if (t.additionalLess114)
    c.add(t.additional_1(), &F::additional_1_cal, {"T691+line111", "T691+line114"});
  else
    c.add(t.additional_1(), &F::additional_1_cal, {"T691+line120"});
  c.add(t.additional(), &F::additional_cal, {t.additional_1()});
  c.add(t.beforeForeign(), &F::beforeForeign_cal, {t.beforeAdditional(), t.additional()});
  if (t.through == Through::BeforeForeign) return;
  c.add(t.foreign(), &F::foreign_cal, foreignTaxByCountrySources());
  c.add(t.afterForeign(), &F::afterForeign_cal, {t.beforeForeign(), t.foreign()});
}

}  // namespace ledger::prov
