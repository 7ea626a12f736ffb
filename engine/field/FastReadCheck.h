#pragma once
// Built with LEDGER_CHECK_FAST_READS, each fast read (a link found by its
// tag, a name's kept place, a kept form) is checked against the plain read
// it stands for on every call, and a difference stops the program: one run
// of the whole test suite so built shows them equal.

#include <string_view>

namespace ledger {

#ifdef LEDGER_CHECK_FAST_READS
inline constexpr bool kCheckFastReads = true;
#else
inline constexpr bool kCheckFastReads = false;
#endif

// Reports the read that differs from its plain form and stops the program.
[[noreturn]] void fastReadDiffers(std::string_view read, std::string_view name);

inline void checkFastRead(bool same, std::string_view read, std::string_view name) {
  if (!same) fastReadDiffers(read, name);
}

}  // namespace ledger
