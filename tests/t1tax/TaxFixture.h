#pragma once
// The engine with the T1 and T1206 calculating and every other form they read
// (other than the identification form) holding only what the test stores:
// forms that calculate nothing. The tests set those fields as the forms
// would.

#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {

class TaxTest : public EngineTest {
 protected:
  void SetUp() override { boot(registryCalculating({"T1", "T1206", "ID"})); }

  double t1(const std::string& line, int ret = 0) { return num(line, "T1", 0, ret); }
  double t1206(const std::string& line, int ret = 0) { return num(line, "T1206", 0, ret); }

  // Stores as an entry would (no entry check), with the form put in use first:
  // a deferred form type ignores writes until then. For what no entry makes:
  // the T1's own lines a case starts from, which the lines before them would
  // work out, another form's field on no page, and what reading a file stores.
  // What the user types goes through enter().
  void set(const std::string& form, const std::string& field, const std::string& value,
           int copy = 0, int ret = 0) {
    use(form, ret);
    EngineTest::set(form, field, value, copy, ret);
  }

  // Taxable income and the federal non-refundable credits, as the lines
  // before the tax section would give them.
  void taxableIncome(const std::string& line26000, const std::string& line35000 = "0") {
    set("T1", "line26000", line26000);
    set("T1", "line35000", line35000);
  }

  // The province of residence on December 31, as entered on the identification form.
  void province(const std::string& code, int ret = 0) {
    engine().currTaxpayer = ret;
    EXPECT_TRUE(enter("ID", "dec31_province", code, 0, ret));
  }
};

}  // namespace ledger::testing
