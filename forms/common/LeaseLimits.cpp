/*
 * Looks up a motor vehicle lease limit by the text of its period and a column counted from 1.
 */
#include "forms/common/LeaseLimits.h"

#include <iterator>

namespace ledger {

namespace {

struct LeaseRow {
  const char* period;
  double limits[3];
};

constexpr LeaseRow kRows[] = {
    {"2001-2019", {35294, 800, 30000}},
    {"2000", {31765, 700, 27000}},
    {"1998-1999", {30588, 650, 26000}},
    {"1997", {29412, 550, 25000}},
    {"1991-1996", {28235, 650, 24000}},
};

}  // namespace

double Motor_lease_rates::find_rate(std::string_view period, int column) const {
  if (column < 1 || column > 3) return 0;
  // The first row stands unless another matches: "1997" with column 2 gives 550, while "2005"
  // equals no period text and gives 800.
  const LeaseRow* row = &kRows[0];
  for (const LeaseRow& r : kRows)
    if (period == r.period) row = &r;
  return row->limits[column - 1];
}

const Motor_lease_rates& motor_lease_rates() {
  static const Motor_lease_rates table;
  return table;
}

}  // namespace ledger
