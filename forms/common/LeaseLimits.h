#pragma once
// The lease-limit table of motor vehicles shared by the employment and
// business statements: per lease period, the price threshold (column 1),
// the monthly lease limit (column 2) and the capital cost limit (column 3).

#include <string_view>

namespace ledger {

class Motor_lease_rates {
 public:
  // The limit of the row whose period is exactly `period`, or of the first
  // row ("2001-2019") when none is; 0 for a column other than 1 to 3.
  double find_rate(std::string_view period, int column) const;
};

// The one table of the program.
const Motor_lease_rates& motor_lease_rates();

}  // namespace ledger
