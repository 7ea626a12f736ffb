// The lines after the chart's that the 428 and 428MJ forms share: credits
// taken off in turn, copied amounts, the low-income tax reduction and its
// unused part.
#include "forms/provincial/common/CreditsAfterTax.h"

#include <string>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FormData.h"
#include "forms/common/LineBasics.h"

namespace ledger::prov {

namespace {

// Cuts the four letters of "line" off a field name, so "line66" gives "66". The name must hold at
// least four characters, because substr throws on a shorter one.
std::string number(const std::string& field) { return field.substr(4); }
// A line of the table, read at its slot.
double amount(const LineName& field) { return fieldNumber(field.c_str()); }

}  // namespace

void addReductionFields(const LowIncomeReduction& r, FieldList& f) {
  const ReductionSpec& s = r.spec;
  const int p = s.page;
  const std::string total = number(s.total);
  f.money(r.income, p, number(r.income) + " Adjusted family net income (line " + number(s.familyIncome) + ")").inner();
  f.money(r.base, p, s.baseLabel ? std::string(s.baseLabel) : number(r.base) + " Base amount", s.base).inner();
  f.money(r.excess, p, number(r.excess) + " Line " + number(r.income) + " minus line " + number(r.base) +
                           " (if negative, enter 0)")
      .inner();
  f.add(r.rate, kPercent, "0", p, s.rate, number(r.rate) + " Reduction rate").inner();
  // The product and reduction rows are held as lambdas so that the same four rows can be added in
  // either order below; nothing is added until they are called.
  auto product = [&] { f.money(r.product, p, number(r.product) + " Line " + number(r.excess) + " multiplied by the rate").inner(); };
  auto product_1 = [&] {
    f.money(r.product_1, p, "Line " + number(r.excess) + " multiplied by the rate on line " + number(r.rate)).inner();
  };
  auto reduction = [&] {
    f.money(r.reduction, p,
            s.reductionLabel ? std::string(s.reductionLabel)
                             : number(r.reduction) + " " + s.name + " low-income tax reduction (line " + total +
                                   " minus line " + number(r.product) + ")");
  };
  auto reduction_1 = [&] {
    f.money(r.reduction_1, p,
            s.reductionWorkingLabel ? std::string(s.reductionWorkingLabel)
                                    : "Line " + total + " minus line " + number(r.product) + " (if negative, enter 0)")
        .inner();
  };
  // Only the order of the rows changes here. The calculations are bound by name, so "_1" still
  // feeds its plain line in both layouts.
  if (s.workingFirst) {
    product_1();
    product();
    reduction_1();
    reduction();
  } else {
    product();
    product_1();
    reduction();
    reduction_1();
  }
  f.money(r.after, p, number(r.after) + " Line " + number(s.tax) + " minus line " + number(r.reduction) +
                          " (if negative, enter 0)");
}

void addUnusedReductionFields(const LowIncomeReduction& r, FieldList& f) {
  // A zero unusedPage falls back to the page of the main reduction rows.
  const int p = r.spec.unusedPage ? r.spec.unusedPage : r.spec.page;
  f.money(r.unusedReduction, p, number(r.unusedReduction) + " Amount from line " + number(r.reduction))
      .within("Unused low-income tax reduction")
      .inner();
  f.money(r.unusedTax, p, number(r.unusedTax) + " Amount from line " + number(r.spec.unusedTax)).inner();
  f.money(r.unused, p, number(r.unused) + " Unused reduction your spouse or common-law partner can claim (line " +
                           number(r.unusedReduction) + " minus line " + number(r.unusedTax) + ")");
}

void storeAfterTaxLine(const AfterTaxLine& l) {
  // Less stops at 0: a tax of 300 with a credit of 500 stores 0, so the next line in turn starts
  // from 0 and not from -200.
  if (l.rule == AfterTaxLine::Rule::Less)
    FormData::store(atLeastZero(fieldNumber(l.from) - fieldNumber(l.other)));
  else
    FormData::store(fieldNumber(l.from, l.other));
}

std::vector<std::string> afterTaxLineSources(const AfterTaxLine& l) {
  // The sources mirror the two branches of storeAfterTaxLine, and a change to what one reads has
  // to be made in the other.
  if (l.rule == AfterTaxLine::Rule::Less) return {l.from, l.other};
  // For a copy, `other` is a form's name and not a line. It is dereferenced here, so it must be ""
  // and not null for the form's own lines.
  if (*l.other) return {sourceKey(l.other, l.from)};
  return {l.from};
}

namespace reduction {

void income(const LowIncomeReduction& r) { FormData::store(fieldNumber(r.spec.familyIncome)); }
// An income below the base gives 0, which makes the product 0 and leaves the whole total as the
// reduction.
void excess(const LowIncomeReduction& r) { FormData::store(atLeastZero(amount(r.income) - amount(r.base))); }
void product_1(const LowIncomeReduction& r) { FormData::store(amount(r.excess) * amount(r.rate)); }
void product(const LowIncomeReduction& r) { FormData::store(amount(r.product_1)); }
void reduction_1(const LowIncomeReduction& r, bool resident) {
  // Tested before the total is read, so another jurisdiction's return gets 0 whatever the total
  // line holds; the plain line then copies that 0.
  if (r.spec.residentOnly && !resident) return FormData::storeWhole(0);
  // With 700 on the total line and a product of 390 this stores 310; with a product of 900 it
  // stores 0.
  FormData::store(atLeastZero(fieldNumber(r.spec.total) - amount(r.product)));
}
void reduction(const LowIncomeReduction& r) { FormData::store(amount(r.reduction_1)); }
// The reduction may exceed the tax: a tax of 500 and a reduction of 700 give 0 here. The 200 not
// absorbed shows up in unused() when `unusedTax` holds the same 500.
void after(const LowIncomeReduction& r) { FormData::store(atLeastZero(fieldNumber(r.spec.tax) - amount(r.reduction))); }
void unusedReduction(const LowIncomeReduction& r) { FormData::store(amount(r.reduction)); }
void unusedTax(const LowIncomeReduction& r) { FormData::store(fieldNumber(r.spec.unusedTax)); }
void unused(const LowIncomeReduction& r) {
  FormData::store(atLeastZero(amount(r.unusedReduction) - amount(r.unusedTax)));
}

}  // namespace reduction

}  // namespace ledger::prov
