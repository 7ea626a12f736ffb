#pragma once
// The summary form in use on the program's registry, with the forms it reads
// as inputs the tests set; every source it declares must resolve and every
// line must find its calculation.

#include <string>

#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {

class SumTest : public FedFormTest {
 protected:
  void SetUp() override {
    boot(registryCalculating({"SUM", "ID"}));
    use("SUM");
  }
  void TearDown() override {
    for (const std::string& line : platform.logLines) {
      EXPECT_EQ(line.rfind("No calculation method", 0), std::string::npos) << line;
      EXPECT_EQ(line.rfind("No object found", 0), std::string::npos) << line;
    }
    FedFormTest::TearDown();
  }
  double sum(const std::string& field, int ret = 0) { return num(field, "SUM", 0, ret); }
  // The province of residence as the summary reads it.
  void liveIn(const std::string& code) { province(code); }
};

}  // namespace ledger::testing
