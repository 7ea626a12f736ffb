#pragma once
// The program's own registry with the business statement built: tests enter
// what the user enters on the statement and read its lines and the lines of
// the return they reach.

#include <string>

#include "engine/cascade/Access.h"
#include "engine/model/FieldAccess.h"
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

// Entries and reads on the copies of one statement form.
class StatementTest : public BusinessTest {
 protected:
  explicit StatementTest(const char* form) : form_(form) {}
  // Enters on copy `copy` as the user does; the entry must be taken.
  void on(const std::string& field, const std::string& value, int copy = 0) {
    ASSERT_TRUE(enter(form_, field, value, copy)) << field << " " << value;
  }
  double at(const std::string& field, int copy = 0) { return num(field, form_, copy); }
  // The text a field stores (its entry or its calculation's "%f" or "%.0f").
  std::string stored(const std::string& field, int copy = 0) {
    const FieldData* f = findField(field, form_, std::to_string(copy), "0");
    return f ? valueOf(f) : "(no field)";
  }

 private:
  const char* form_;
};

}  // namespace ledger::testing
