#pragma once
// Sums and largest amounts of one field over every copy of a form type, kept
// from one read to the next. Opening a file stores a slip box on copy after copy, and each
// store recalculates totals that add that box over every copy: re-adding
// every copy each time made opening grow with the square of the copies.
//
// A kept sum is a row of running totals in copy order, so it is exactly
// what adding the copies one by one from the first gives. A changed amount
// in copy k keeps the running totals before k; copies added, removed or
// moved keep the totals up to the first copy that differs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ledger {

class FieldData;
class FormBase;
class FormData;

// The field `field` summed over the copies of `type`, as a loop over the
// copies in order adds it (copies without the field add nothing).
double sumOverCopies(const FormBase& type, std::string_view field);

// The same sum over the copies before `copy` only (over all of them when
// `copy` is none of the type's), from the same running totals: each of many
// copies reading what the copies before it hold costs one look, not a loop.
double sumOverCopiesBefore(const FormBase& type, std::string_view field, const FormData& copy);

// The largest of 0 and the field's amount over the copies of `type`, kept
// the same way: a store on copy after copy costs the same however many
// copies there are.
double largestOverCopies(const FormBase& type, std::string_view field);

// A field's amount changed: the kept sums that hold it start again at its copy.
void copyAmountChanged(const FieldData& f);
// A quick "maybe" for the form types that have kept sums, so that the many
// stores in forms no total reads cost no call (a type whose sums were
// dropped may still read "maybe"; copyAmountChanged then finds nothing).
namespace detail {
extern std::uint64_t copySumsMaybeKept[64];
inline std::size_t copySumsBit(const FormBase* type) { return (reinterpret_cast<std::uintptr_t>(type) >> 4) & 4095; }
}  // namespace detail
inline bool mayKeepCopySums(const FormBase* type) {
  const std::size_t bit = detail::copySumsBit(type);
  return detail::copySumsMaybeKept[bit / 64] >> (bit % 64) & 1;
}
// A form type or one of its copies goes away: its kept sums are dropped, so
// that nothing made later at the same address reads them.
void forgetCopySums(const FormBase* type);

}  // namespace ledger
