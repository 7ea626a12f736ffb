#pragma once
// The whole registry: the capital gains forms work from what the user
// enters on the slips, schedules and worksheets, as in the program.

#include <string>

#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {

class CapGainsTest : public EngineTest {
 protected:
  // An entry the form accepts, on copy 0 of return 1.
  void entered(const std::string& form, const std::string& field, const std::string& value) {
    EXPECT_TRUE(enter(form, field, value)) << form << "+" << field << " = " << value;
  }
  double line(const std::string& form, const std::string& field) { return num(field, form); }
  int printNum(const std::string& form) {
    FormBase* type = engine().taxpayer(0).form(form);
    return type && type->copy(0) ? type->copy(0)->printNum() : -2;
  }
  std::string lastAlert() const { return platform.alerts.empty() ? std::string() : platform.lastAlertText(); }

  // A capital gain of schedule 3: qualified small business shares ("first")
  // or qualified farm or fishing property ("second_farm"), as proceeds with
  // no cost.
  void gain(const std::string& kind, const std::string& amount) { entered("S3", kind + "_proceeds", amount); }
};

}  // namespace ledger::testing
