#pragma once
// The rows of form T778's chart of children, which Schedule 5A reads for the
// child care claimed for a dependant under 18.

namespace ledger::t778 {

inline constexpr int kChildren = 8;

}  // namespace ledger::t778
