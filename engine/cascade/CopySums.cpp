#include "engine/cascade/CopySums.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/field/FastReadCheck.h"
#include "engine/model/FieldData.h"
#include "engine/model/FilterInputs.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

namespace {

// The kept sum of one field (one place in the copies) of a form type.
//
// Adding nothing for a copy without the field is adding +0, which changes
// no running total: a total is never -0, as it starts at +0 and a sum
// that cancels to zero rounds to +0.
struct KeptSum {
  std::uint32_t slot = 0;
  std::size_t first = 0;                   // the first copy that has the field, by name
  const FieldData* firstField = nullptr;   // and that field
  std::vector<const FormData*> copies;     // the copies covered, in order
  std::vector<double> amounts;             // what each covered copy adds
  std::vector<double> totals{0.0};         // totals[i]: the sum over copies[0, i)
  std::vector<double> maxima{0.0};         // maxima[i]: the largest of 0 and copies[0, i)
  std::size_t lastFound = 0;
  // The count of copies made, dropped or moved when `copies` was last the
  // type's whole list: while it stands, the list is the one covered.
  std::uint64_t listChanges = 0;

  const FieldData* fieldOf(std::size_t i) const {
    if (i < first) return nullptr;
    return i == first ? firstField : copies[i]->fieldAt(slot);
  }
  // Where a copy is among those covered (copies.size() when it is not).
  // Stores during an open land on the newest copy, and clearing walks the
  // copies in order: the last place found and the end are tried first.
  std::size_t find(const FormData* c) {
    const std::size_t n = copies.size();
    for (std::size_t k : {lastFound, lastFound + 1, n - 1})
      if (k < n && copies[k] == c) return lastFound = k;
    for (std::size_t k = n; k-- > 0;)
      if (copies[k] == c) return lastFound = k;
    return n;
  }
  void keepCopies(std::size_t n) {
    copies.resize(n);
    amounts.resize(n);
    keepTotals(n);
  }
  void keepTotals(std::size_t n) {
    if (totals.size() > n + 1) totals.resize(n + 1);
    if (maxima.size() > n + 1) maxima.resize(n + 1);
  }
};

struct TypeSums {
  std::vector<KeptSum> sums;
};

// The engine calculates on one thread, so one table serves every return. It
// is never freed: copies destroyed at exit still drop their sums from it.
std::unordered_map<const FormBase*, TypeSums>& table() {
  static auto* t = new std::unordered_map<const FormBase*, TypeSums>;
  return *t;
}


KeptSum& keptSum(const FormBase& type, std::uint32_t slot) {
  const std::size_t bit = detail::copySumsBit(&type);
  detail::copySumsMaybeKept[bit / 64] |= std::uint64_t{1} << (bit % 64);
  TypeSums& ts = table()[&type];
  for (KeptSum& s : ts.sums)
    if (s.slot == slot) return s;
  ts.sums.push_back(KeptSum{});
  ts.sums.back().slot = slot;
  return ts.sums.back();
}

// Form types with fewer copies than this are summed afresh on every read.
constexpr std::size_t kKeepFrom = 8;

// How many of the covered copies are still the type's first copies, by
// comparing them one by one.
std::size_t copiesComparedInPlace(const KeptSum& s, const std::vector<FormData*>& list) {
  const std::size_t m = std::min(s.copies.size(), list.size());
  if (m == 0) return 0;  // an empty vector's data() may be null, which memcmp must not get
  if (m == s.copies.size() &&
      std::memcmp(s.copies.data(), list.data(), m * sizeof(const FormData*)) == 0)
    return m;
  std::size_t same = 0;
  while (same < m && s.copies[same] == list[same]) ++same;
  return same;
}

// The same, known at once while no copy of any type was made, dropped or
// moved since the list was last covered whole. Every limit of many copies
// reads a kept sum, so comparing the whole list on each read made an entry
// cost the square of the copies.
std::size_t copiesStillInPlace(const KeptSum& s, const std::vector<FormData*>& list) {
  if (s.listChanges == detail::filterInputChanges && s.copies.size() == list.size()) {
    if constexpr (kCheckFastReads)
      checkFastRead(copiesComparedInPlace(s, list) == list.size(), "kept copies of a sum", "");
    return list.size();
  }
  return copiesComparedInPlace(s, list);
}

// A running total or a running largest amount over the copies in order.
struct Sum {
  static double of(double kept, double amount) { return kept + amount; }
  static std::vector<double>& row(KeptSum& s) { return s.totals; }
};
struct Largest {
  static double of(double kept, double amount) { return std::max(kept, amount); }
  static std::vector<double>& row(KeptSum& s) { return s.maxima; }
};

// The kept sum of `field` over the copies of `type`, its copies and amounts
// brought up to date; none when no copy has the field, or when the type has
// so few copies that they are read at once (`*few`: what a loop over them
// gives, by `Rule`, up to `before` or to the end).
template <class Rule>
KeptSum* coveredCopies(const FormBase& type, std::string_view field, const FormData* before, double* few) {
  const std::vector<FormData*>& list = type.formDatas;
  *few = 0;
  std::size_t first = 0;
  const FieldData* firstField = nullptr;
  for (; first < list.size() && list[first] != before; ++first)
    if ((firstField = list[first]->field(field))) break;
  if (!firstField) return nullptr;
  // A few copies are read at once: keeping rows for them (and telling them
  // of every store) would cost more than it saves.
  if (list.size() < kKeepFrom) {
    double kept = 0;
    kept = Rule::of(kept, firstField->numValue);
    const std::uint32_t slot = firstField->declaration().slot;
    for (std::size_t i = first + 1; i < list.size() && list[i] != before; ++i)
      if (const FieldData* f = list[i]->fieldAt(slot)) kept = Rule::of(kept, f->numValue);
    *few = kept;
    return nullptr;
  }
  KeptSum& s = keptSum(type, firstField->declaration().slot);
  if (s.first != first || s.firstField != firstField) {
    s.keepCopies(0);
    s.first = first;
    s.firstField = firstField;
  }
  s.keepCopies(copiesStillInPlace(s, list));
  for (std::size_t i = s.copies.size(); i < list.size(); ++i) {
    s.copies.push_back(list[i]);
    const FieldData* f = s.fieldOf(i);
    s.amounts.push_back(f ? f->numValue : 0.0);
  }
  s.listChanges = detail::filterInputChanges;
  return &s;
}

// The row of `Rule` over the copies of `type`, starting from 0, brought to
// the last copy: what a loop over the copies in order gives, to the last bit.
template <class Rule>
std::vector<double>* rowOverCopies(KeptSum& s) {
  std::vector<double>& row = Rule::row(s);
  for (std::size_t i = row.size() - 1; i < s.amounts.size(); ++i) row.push_back(Rule::of(row.back(), s.amounts[i]));
  return &row;
}

// What a loop over the copies in order gives, each field found by its name:
// the plain read a kept row stands for.
template <class Rule>
double plainOverCopies(const FormBase& type, std::string_view field, const FormData* before) {
  double kept = 0;
  for (const FormData* c : type.formDatas) {
    if (c == before) break;
    if (const FieldData* f = c->field(field)) kept = Rule::of(kept, f->numValue);
  }
  return kept;
}

template <class Rule>
double checkedKept(double kept, const FormBase& type, std::string_view field, const FormData* before) {
  if constexpr (kCheckFastReads) {
    const double plain = plainOverCopies<Rule>(type, field, before);
    checkFastRead(std::memcmp(&plain, &kept, sizeof kept) == 0, "kept sum over copies", field);
  }
  return kept;
}

template <class Rule>
double overCopies(const FormBase& type, std::string_view field) {
  double few = 0;
  KeptSum* s = coveredCopies<Rule>(type, field, nullptr, &few);
  return checkedKept<Rule>(s ? rowOverCopies<Rule>(*s)->back() : few, type, field, nullptr);
}

}  // namespace

namespace detail {
std::uint64_t copySumsMaybeKept[64];
}

double sumOverCopies(const FormBase& type, std::string_view field) { return overCopies<Sum>(type, field); }

double largestOverCopies(const FormBase& type, std::string_view field) {
  return overCopies<Largest>(type, field);
}

double sumOverCopiesBefore(const FormBase& type, std::string_view field, const FormData& copy) {
  double few = 0;
  KeptSum* s = coveredCopies<Sum>(type, field, &copy, &few);
  if (!s) return checkedKept<Sum>(few, type, field, &copy);
  const std::vector<double>& row = *rowOverCopies<Sum>(*s);
  return checkedKept<Sum>(row[std::min(s->find(&copy), row.size() - 1)], type, field, &copy);
}

void copyAmountChanged(const FieldData& f) {
  if (!f.parent || !f.parent->parent) return;
  const std::size_t bit = detail::copySumsBit(f.parent->parent);
  if (!(detail::copySumsMaybeKept[bit / 64] >> (bit % 64) & 1)) return;
  auto& t = table();
  auto it = t.find(f.parent->parent);
  if (it == t.end()) return;
  const std::uint32_t slot = f.declaration().slot;
  for (KeptSum& s : it->second.sums) {
    if (s.slot != slot) continue;
    const std::size_t k = s.find(f.parent);
    if (k == s.copies.size()) continue;
    const FieldData* g = s.fieldOf(k);
    s.amounts[k] = g ? g->numValue : 0.0;
    s.keepTotals(k);
  }
}

void forgetCopySums(const FormBase* type) {
  if (type) table().erase(type);
}

}  // namespace ledger
