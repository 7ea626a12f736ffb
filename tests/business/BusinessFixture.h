#pragma once
// The program's own registry with the business statement built: tests enter
// what the user enters on the statement and read its lines and the lines of
// the return they reach.

#include <string>

#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {

class BusinessTest : public FedFormTest {
 protected:
  // Enters on copy `copy` of T2125 as the user does; the entry must be taken.
  void t2125(const std::string& field, const std::string& value, int copy = 0) {
    ASSERT_TRUE(enter("T2125", field, value, copy)) << field << " " << value;
  }
  double line(const std::string& field, int copy = 0) { return num(field, "T2125", copy); }
  // A money line as stored, to the cent.
  void expectCents(const std::string& field, double cents, int copy = 0) {
    EXPECT_NEAR(line(field, copy), cents, 1e-6) << field;
  }
  void born(int year) {
    ASSERT_TRUE(enter("ID", "DOB_year", std::to_string(year)));
    ASSERT_TRUE(enter("ID", "DOB_month", "1"));
    ASSERT_TRUE(enter("ID", "DOB_day", "1"));
  }
};

}  // namespace ledger::testing
