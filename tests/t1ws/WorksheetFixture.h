#pragma once
// The real engine with the worksheet and the T1 calculating among forms that
// calculate nothing: tests set the fields of the forms they read (and T1
// lines calculated elsewhere) as those forms would, and read the worksheet
// and credit lines.

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {

class WorksheetTest : public EngineTest {
 protected:
  // Every calculation that ran found its method and every source resolved.
  void TearDown() override {
    for (const std::string& line : platform.logLines) {
      EXPECT_EQ(line.rfind("No calculation method", 0), std::string::npos) << line;
      EXPECT_EQ(line.rfind("No object found", 0), std::string::npos) << line;
    }
    EngineTest::TearDown();
  }

  double ws(const std::string& field, int ret = 0) { return num(field, "T1WS", 0, ret); }
  double t1(const std::string& field, int ret = 0) { return num(field, "T1", 0, ret); }

  // Puts a form in use in a return (completing a deferred form type) and
  // adds copies until it has `count`.
  void use(const std::string& form, std::size_t count = 1, int ret = 0) {
    Taxpayer& t = engine().taxpayer(ret);
    FormBase* type = t.form(form);
    ASSERT_NE(type, nullptr) << form;
    t.addForm(form);
    for (int guard = 0; type->formDatas.size() < count && guard < 20; ++guard) t.addForm(form);
    ASSERT_EQ(type->formDatas.size(), count) << form;
    ASSERT_FALSE(type->internalField) << form;
  }

  // The province of residence as the identification form sets it.
  void province(const std::string& code, int ret = 0) {
    engine().currProvince = code;
    set("ID", "dec31_province_internal", code, 0, ret);
  }
};

}  // namespace ledger::testing
