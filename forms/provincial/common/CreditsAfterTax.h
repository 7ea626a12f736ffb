#pragma once
// The lines a 428 or 428MJ form works its tax down with once the shared
// lines after its chart end: credits taken off the tax one after the other
// (each line the one before less a credit, not below 0), amounts copied from
// a line or from another form, and on the Atlantic forms the low-income tax
// reduction worked out on the adjusted family net income, with the part of
// it the tax does not absorb, which the spouse may claim. Every such form
// types these lines the same way; what differs is the lines' numbers, the
// reduction's base amount and rate, and a few words, held by a table per
// form. The reductions themselves (which one a return may claim) and the
// credits' own amounts stay the jurisdiction's.

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forms/common/ResidenceSource.h"
#include "forms/common/CalcList.h"

namespace ledger::prov {

// One line of the tax after the chart's lines: `from` less `other`, not
// below 0; or the amount of `from` (of form `other`, "" for the form's own).
struct AfterTaxLine {
  enum class Rule { Less, Copy };
  Rule rule;
  const char* line;
  const char* from;
  const char* other;
};
constexpr AfterTaxLine lessLine(const char* line, const char* from, const char* credit) {
  return {AfterTaxLine::Rule::Less, line, from, credit};
}
constexpr AfterTaxLine copyLine(const char* line, const char* from, const char* form = "") {
  return {AfterTaxLine::Rule::Copy, line, from, form};
}
// A form's own lines followed by lines a jurisdiction's forms share, as one
// table.
template <std::size_t N, std::size_t M>
constexpr std::array<AfterTaxLine, N + M> joinedLines(const std::array<AfterTaxLine, N>& a,
                                                      const std::array<AfterTaxLine, M>& b) {
  std::array<AfterTaxLine, N + M> out{};
  for (std::size_t k = 0; k < N; ++k) out[k] = a[k];
  for (std::size_t k = 0; k < M; ++k) out[N + k] = b[k];
  return out;
}

// What the low-income tax reduction of one form differs in. Its lines run on
// from `income`, the copy of the adjusted family net income:
//   income + 1  the base amount, an entry with its default (or worked out
//               by the form where `base` is nullptr: NL428's threshold)
//   income + 2  income less the base, not below 0
//   income + 3  the reduction rate, a percent entry
//   income + 4  income + 2 at the rate (worked out in "_1")
//   income + 5  the reduction: `total` less income + 4, not below 0 (in "_1")
//   income + 6  `tax` less the reduction, not below 0
// and, where `unused` is not 0, the unused reduction the spouse can claim:
//   unused      the reduction's amount
//   unused + 1  the amount of `unusedTax`
//   unused + 2  unused less unused + 1, not below 0
struct ReductionSpec {
  const char* name;          // "New Brunswick", in the reduction's label
  int income;
  const char* familyIncome;  // the total of both columns ("line66")
  const char* total;         // the reductions added up ("line71")
  const char* tax;           // the tax the reduction comes off ("line67")
  int page;
  const char* base;          // the base amount's default ("17130")
  const char* rate;          // the rate's default, in percent ("3")
  // Words of their own for the base amount, the reduction and its working
  // line; nullptr: the usual ones.
  const char* baseLabel = nullptr;
  const char* reductionLabel = nullptr;
  const char* reductionWorkingLabel = nullptr;
  // The working lines "_1" stand before their lines on the page.
  bool workingFirst = false;
  // The reduction is a resident's only (the 428MJ forms): 0 on another
  // jurisdiction's return.
  bool residentOnly = false;
  int unused = 0;
  const char* unusedTax = nullptr;
  int unusedPage = 0;  // 0: `page`
};

// A line's name made from its number ("line77", or "line77_1" for its
// working line) when the table is compiled: the calculations read the names
// at their read slots, so they keep their places, and a table of them is a
// constant, made before any form is.
class LineName {
 public:
  constexpr LineName() = default;
  constexpr explicit LineName(int number, bool working = false) {
    std::size_t n = 0;
    for (char c : {'l', 'i', 'n', 'e'}) text_[n++] = c;
    char digits[8]{};
    int k = 0;
    do {
      digits[k++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number != 0 && k < 8);
    while (k != 0) text_[n++] = digits[--k];
    if (working) {
      text_[n++] = '_';
      text_[n++] = '1';
    }
  }
  constexpr const char* c_str() const { return text_; }
  operator std::string() const { return text_; }

 private:
  char text_[16]{};
};

// A reduction's table with its lines' names.
class LowIncomeReduction {
 public:
  constexpr explicit LowIncomeReduction(const ReductionSpec& s)
      : spec(s),
        income(s.income),
        base(s.income + 1),
        excess(s.income + 2),
        rate(s.income + 3),
        product(s.income + 4),
        product_1(s.income + 4, true),
        reduction(s.income + 5),
        reduction_1(s.income + 5, true),
        after(s.income + 6),
        unusedReduction(s.unused ? LineName(s.unused) : LineName()),
        unusedTax(s.unused ? LineName(s.unused + 1) : LineName()),
        unused(s.unused ? LineName(s.unused + 2) : LineName()) {}
  const ReductionSpec spec;
  const LineName income, base, excess, rate, product, product_1, reduction, reduction_1, after;
  const LineName unusedReduction, unusedTax, unused;
};

// A form's lines after the chart's, in any order of its own page.
struct CreditsAfterTax {
  const LowIncomeReduction* reduction = nullptr;
  std::span<const AfterTaxLine> lines{};
};

// The reduction's rows from `income` to `income + 6`, and the three rows of
// the unused reduction, each where the form places them.
void addReductionFields(const LowIncomeReduction& r, FieldList& out);
void addUnusedReductionFields(const LowIncomeReduction& r, FieldList& out);

// The rules, for the frame's methods below.
void storeAfterTaxLine(const AfterTaxLine& l);
std::vector<std::string> afterTaxLineSources(const AfterTaxLine& l);
namespace reduction {
void income(const LowIncomeReduction& r);
void excess(const LowIncomeReduction& r);
void product_1(const LowIncomeReduction& r);
void product(const LowIncomeReduction& r);
void reduction_1(const LowIncomeReduction& r, bool resident);
void reduction(const LowIncomeReduction& r);
void after(const LowIncomeReduction& r);
void unusedReduction(const LowIncomeReduction& r);
void unusedTax(const LowIncomeReduction& r);
void unused(const LowIncomeReduction& r);
}  // namespace reduction

// The copy class of a form with such lines, on its frame `Base` (Form428 or
// Form428MJ, which give `resident()`): the table is given first, then what
// the frame takes.
template <class Base>
class CreditsAfterTaxFrame : public Base {
 public:
  // The most lines a table may list.
  static constexpr std::size_t kMaxLines = 24;

  template <class... A>
  explicit CreditsAfterTaxFrame(const CreditsAfterTax& t, A&&... a) : Base(std::forward<A>(a)...), t_(t) {}

  // Every line of the table with its sources.
  static void addCreditsAfterTaxCalcs(const CreditsAfterTax& t, CalcList& c) {
    bindLines(t, c, std::make_index_sequence<kMaxLines>{});
    if (!t.reduction) return;
    using F = CreditsAfterTaxFrame;
    const LowIncomeReduction& r = *t.reduction;
    c.add(r.income, &F::reductionIncome_cal, {r.spec.familyIncome});
    c.add(r.excess, &F::reductionExcess_cal, {r.income, r.base});
    c.add(r.product_1, &F::reductionProduct_1_cal, {r.excess, r.rate});
    c.add(r.product, &F::reductionProduct_cal, {r.product_1});
    if (r.spec.residentOnly)
      c.add(r.reduction_1, &F::reduction_1_cal, {kResidenceSource, r.spec.total, r.product});
    else
      c.add(r.reduction_1, &F::reduction_1_cal, {r.spec.total, r.product});
    c.add(r.reduction, &F::reduction_cal, {r.reduction_1});
    c.add(r.after, &F::reductionAfter_cal, {r.spec.tax, r.reduction});
    if (!r.spec.unused) return;
    c.add(r.unusedReduction, &F::unusedReduction_cal, {r.reduction});
    c.add(r.unusedTax, &F::unusedTax_cal, {r.spec.unusedTax});
    c.add(r.unused, &F::unused_cal, {r.unusedReduction, r.unusedTax});
  }

  template <std::size_t K>
  void afterTaxLine_cal() { storeAfterTaxLine(t_.lines[K]); }
  void reductionIncome_cal() { reduction::income(*t_.reduction); }
  void reductionExcess_cal() { reduction::excess(*t_.reduction); }
  void reductionProduct_1_cal() { reduction::product_1(*t_.reduction); }
  void reductionProduct_cal() { reduction::product(*t_.reduction); }
  void reduction_1_cal() { reduction::reduction_1(*t_.reduction, this->resident()); }
  void reduction_cal() { reduction::reduction(*t_.reduction); }
  void reductionAfter_cal() { reduction::after(*t_.reduction); }
  void unusedReduction_cal() { reduction::unusedReduction(*t_.reduction); }
  void unusedTax_cal() { reduction::unusedTax(*t_.reduction); }
  void unused_cal() { reduction::unused(*t_.reduction); }

 private:
  template <std::size_t... K>
  static void bindLines(const CreditsAfterTax& t, CalcList& c, std::index_sequence<K...>) {
    if (t.lines.size() > kMaxLines) throw std::logic_error("too many lines after tax in one table");
    ((K < t.lines.size()
          ? c.add(t.lines[K].line, &CreditsAfterTaxFrame::template afterTaxLine_cal<K>, afterTaxLineSources(t.lines[K]))
          : void()),
     ...);
  }

  const CreditsAfterTax& t_;
};

}  // namespace ledger::prov
