#pragma once
// How many calculations the process has run: a counter the benchmarks and
// tests read as the difference around the work they measure.

#include <cstdint>

namespace ledger {

namespace detail {
extern std::uint64_t calculationsMade;
}
inline std::uint64_t calculationsRun() { return detail::calculationsMade; }

}  // namespace ledger
