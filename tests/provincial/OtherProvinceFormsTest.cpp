// A credit form or worksheet first used while the return belongs to another
// province: its lines do not follow the return until its province is the
// province of residence, so they hold no snapshot of the income of the
// moment it came into use (a reopened file would not show it).
#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

struct IncomeLine {
  const char* code;
  const char* form;
  const char* line;
  double resident;  // from net income 40,000 and taxable income 38,000
};

class OtherProvinceForms : public ProvincialTest, public ::testing::WithParamInterface<IncomeLine> {};

TEST_P(OtherProvinceForms, IncomeLinesWaitForTheProvinceOfResidence) {
  const IncomeLine& c = GetParam();
  boot(registryCalculating({c.form, "ID"}));
  province("AB");
  set("T1", "line23600", "40000");
  set("T1", "line23600_TOSI", "40000");
  set("T1", "line26000", "38000");
  use(c.form);
  EXPECT_DOUBLE_EQ(value(c.form, c.line), 0);
  province(c.code);
  EXPECT_DOUBLE_EQ(value(c.form, c.line), c.resident);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OtherProvinceForms,
    ::testing::Values(IncomeLine{"BC", "BC479", "col1_line1", 40000},
                      IncomeLine{"MB", "MB479", "col1_line1", 40000},
                      IncomeLine{"NS", "NS428WS", "line58040_line3", 38000},
                      IncomeLine{"NS", "NS428WS", "line58080_line2", 40000},
                      IncomeLine{"NS", "NS428WS", "line58080_line9", 38000},
                      IncomeLine{"NS", "NS428WS", "line58120_line5", 38000},
                      IncomeLine{"NS", "NS428WS", "line58160_line5", 38000}),
    [](const ::testing::TestParamInfo<IncomeLine>& info) {
      return std::string(info.param.form) + "_" + info.param.line;
    });

}  // namespace
}  // namespace ledger::testing
