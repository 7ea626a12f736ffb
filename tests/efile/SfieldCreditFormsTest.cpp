// The supplementary table's lines of the provincial credit forms, read from
// the forms as they work out: each line for a resident of the form's
// province only (T1256's line 60835 also for a jurisdiction with income
// allocated), and nothing while a form waits for its first use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/efile/FilingFixture.h"

namespace ledger::testing {
namespace {

class SfieldCreditForms : public FilingTest {
 protected:
  void SetUp() override {
    boot(registryCalculating({"Field", "Sfield", "Condense", "ID", "T1231", "T1241", "T1256", "T12561", "T12562",
                              "T1258", "T1272", "T1297"}));
    EXPECT_TRUE(enter("ID", "DOB_year", "1980"));
  }
};

// A zero amount, which the filing writers leave out as they leave "0".
TEST_F(SfieldCreditForms, WaitingFormsAnswerNothing) {
  const struct {
    const char* province;
    std::vector<const char*> lines;
  } cases[] = {{"MB", {"line60835", "line60855", "line60940"}},
               {"NB", {"line61690", "line61700"}},
               {"NL", {"line61740", "line61770", "line61780", "line61830"}}};
  for (const auto& c : cases) {
    resident(c.province);
    for (const char* line : c.lines) EXPECT_EQ(value(line), "0.00") << c.province << " " << line;
  }
  expectNoMessages();
}

TEST_F(SfieldCreditForms, EachLineAsItsFormWorksItOut) {
  const struct {
    const char* province;
    const char* form;
    const char* entry;
    const char* amount;
    const char* line;
    const char* expected;
  } cases[] = {
      // 1,000 of box 197 at 20 %; the tax of 100 claimed, 100 left to assign.
      {"BC", "T1231", "line68820", "50", "line68800", "200.00"},
      {"BC", "T1231", "line68820", "50", "line68820", "50.00"},
      // 1,000 of box 144 at 30 %.
      {"MB", "T1241", "line1", "0", "line68850", "300.00"},
      {"MB", "T1256", "line60835", "800", "line60835", "800.00"},
      {"MB", "T12561", "line60855", "500", "line60855", "500.00"},
      {"MB", "T12562", "line2", "900", "line60940", "900.00"},
      {"NB", "T1258", "line61690", "700", "line61690", "700.00"},
      {"NL", "T1272", "line61770", "400", "line61770", "400.00"},
      {"NL", "T1297", "line61740", "600", "line61740", "600.00"},
  };
  for (const auto& c : cases) {
    resident(c.province);
    given({{"T5013", "box197", "1000"}, {"BC428", "line78", "100"}, {"T101", "box144", "1000"}});
    ASSERT_TRUE(enter(c.form, c.entry, c.amount)) << c.form;
    EXPECT_EQ(value(c.line), c.expected) << c.form << " " << c.line;
    resident(std::string(c.province) == "AB" ? "SK" : "AB");
    EXPECT_EQ(value(c.line), "0") << c.form << " " << c.line;
  }
  // The amounts assigned out of what is left.
  resident("NB");
  ASSERT_TRUE(enter("T1258", "line61700", "300"));
  EXPECT_EQ(value("line61700"), "300.00");
  resident("NL");
  ASSERT_TRUE(enter("T1297", "line61830", "200"));
  EXPECT_EQ(value("line61830"), "200.00");
  ASSERT_TRUE(enter("T1272", "line61790", "150"));
  EXPECT_EQ(value("line61790"), "150.00");
  expectNoMessages();
}

}  // namespace
}  // namespace ledger::testing
