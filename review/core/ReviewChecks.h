#pragma once
// The review checks as a table of named entries. Each family of checks lives
// in its own source file and hands out its entries; the chains name the
// checks in their fixed order, and a chain position whose check is not built
// adds nothing. A check answers yes to let its chain go on.

#include <span>

namespace ledger::review {

using CheckFn = bool (*)();

struct ReviewCheck {
  const char* name;
  CheckFn run;
};

// One function per family of checks (each in its own source file).
std::span<const ReviewCheck> netfileChecks();
std::span<const ReviewCheck> refileChecks();

}  // namespace ledger::review
