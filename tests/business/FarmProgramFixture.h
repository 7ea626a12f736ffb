#pragma once
// The AgriStability and AgriInvest statements T1163 and T1164 with their
// child forms: tests enter what the farmer enters on a statement (or its
// child) and read its lines and the return's.

#include <string>

#include "engine/model/FieldAccess.h"
#include "tests/business/BusinessFixture.h"

namespace ledger::testing {

class FarmProgramTest : public BusinessTest {
 protected:
  void farm(const std::string& form, const std::string& field, const std::string& value, int copy = 0) {
    ASSERT_TRUE(enter(form, field, value, copy)) << form << " " << field << " " << value;
  }
  double amountOf(const std::string& form, const std::string& field, int copy = 0) {
    return num(field, form, copy);
  }
  // The text a field holds (a money zero is stored "0" but shown empty).
  std::string stored(const std::string& form, const std::string& field, int copy = 0) {
    FormData* c = copyOf(form, copy);
    FieldData* f = c ? c->field(field) : nullptr;
    return f ? valueOf(f).str() : "<no field>";
  }
  std::size_t childCopies(const std::string& form) {
    return engine().taxpayer(0).form(form)->formDatas.size();
  }
};

}  // namespace ledger::testing
