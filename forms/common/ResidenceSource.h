#pragma once
// The source that every rule depending on the province or territory of
// residence on December 31 declares: the identification form's code of it.

namespace ledger {

inline constexpr char kResidenceSource[] = "ID+dec31_province_internal";

}  // namespace ledger
