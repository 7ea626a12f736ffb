#pragma once
// The program's own registry: tests set the fields of the forms the
// schedules read, as those forms would hold them, and read the schedules'
// lines.

#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {

class ScheduleTest : public EngineTest {
 protected:
  // Stores as an entry would (no entry check), the form in use.
  void set(const std::string& form, const std::string& field, const std::string& value,
           int copy = 0, int ret = 0) {
    use(form, ret);
    EngineTest::set(form, field, value, copy, ret);
  }

  FormData* copyOf(const std::string& form, int copy = 0, int ret = 0) {
    FormBase* type = engine().taxpayer(ret).form(form);
    return type ? type->copy(static_cast<std::size_t>(copy)) : nullptr;
  }

  int printNum(const std::string& form, int copy = 0, int ret = 0) {
    FormData* c = copyOf(form, copy, ret);
    return c ? c->printNum() : -2;
  }

  // The province of residence on December 31, entered on the identification form.
  void province(const std::string& code, int ret = 0) {
    engine().currTaxpayer = ret;
    EXPECT_TRUE(enter("ID", "dec31_province", code, 0, ret)) << code;
  }

  // Both returns prepared: spouse fields are calculated from the other return.
  void couple() { engine().taxpayerNumber = 2; }

  std::string lastAlert() const { return platform.lastAlertText(); }
  std::size_t alertCount() const { return platform.alerts.size(); }
};

}  // namespace ledger::testing
