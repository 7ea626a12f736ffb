#pragma once
// The real engine with the T1 calculating among forms that calculate nothing:
// tests set the fields of the forms it reads as those forms would and read
// the T1 lines.

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {

class T1Test : public EngineTest {
 protected:
  void SetUp() override { boot(registryCalculating({"T1", "ID"})); }

  double t1(const std::string& line, int ret = 0) { return num(line, "T1", 0, ret); }

  // Stores as an entry would (no entry check), the form in use. For what no
  // entry makes: the T1's own lines, another form's field on no page, an amount
  // no page takes. What the user types goes through enter().
  void set(const std::string& form, const std::string& field, const std::string& value,
           int copy = 0, int ret = 0) {
    use(form, ret);
    EngineTest::set(form, field, value, copy, ret);
  }

  // An entry on copy 0 of a form of return `ret`, as the user makes it.
  bool enter(const std::string& form, const std::string& field, const std::string& value,
             int ret = 0) {
    return EngineTest::enter(form, field, value, 0, ret);
  }

  // The province of residence on December 31, entered on the identification form.
  void province(const std::string& code, int ret = 0) {
    engine().currTaxpayer = ret;
    EXPECT_TRUE(EngineTest::enter("ID", "dec31_province", code, 0, ret));
  }

  void couple() { engine().taxpayerNumber = 2; }

  std::string lastAlert() const {
    return platform.alerts.empty() ? std::string() : platform.lastAlertText();
  }
};

}  // namespace ledger::testing
