#pragma once
// The provincial forms of one jurisdiction calculating, with the forms they
// read holding what a test stores (stand-ins, or built forms that calculate
// nothing), or the whole program's registry for returns from the slips.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/Engine.h"
#include "tests/schedules/ScheduleFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {

class ProvincialTest : public ScheduleTest {
 protected:
  // The jurisdiction's forms and the identification form calculate; every
  // form is put in use in both returns, and the province of residence set.
  void bootProvince(const std::string& code, std::initializer_list<const char*> forms) {
    boot(registryCalculating(forms));
    for (int ret = 0; ret < 2; ++ret) {
      for (const char* f : forms) use(f, ret);
    }
    province(code);
  }

  double value(const std::string& form, const std::string& line, int ret = 0) {
    return num(line, form, 0, ret);
  }
  void tick(const std::string& form, const std::string& box, int ret = 0) { set(form, box, "X", 0, ret); }
};

}  // namespace ledger::testing
