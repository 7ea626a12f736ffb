#pragma once
// The count of changes to what the recalculation filter reads
// (engine/cascade/RecalculationFilter.h): a form type, one of its copies or a
// field's place made, dropped or moved, or a field the filter reads written.
// A kept answer of the filter stands only while the count stays. The count
// sits here, below the returns, form types and copies that move it.

#include <cstdint>

namespace ledger {

namespace detail {
inline std::uint64_t filterInputChanges = 1;
}  // namespace detail

// A form type, one of its copies or a field's place in a copy was made,
// dropped or moved.
inline void filterInputsChanged() { ++detail::filterInputChanges; }

}  // namespace ledger
