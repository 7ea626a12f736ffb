#pragma once
// The program's own registry, with the federal deduction and credit forms
// built: tests enter what the user or the slips give and read the forms'
// lines and the T1 lines they reach.

#include <string>

#include "tests/support/ScheduleFixture.h"

namespace ledger::testing {

class FedFormTest : public ScheduleTest {
 protected:
  double t1(const std::string& line, int ret = 0) { return num(line, "T1", 0, ret); }
};

}  // namespace ledger::testing
