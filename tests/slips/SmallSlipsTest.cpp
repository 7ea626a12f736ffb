// The small slips RC62, RC210, RL-1, T101 and T1204, and the registry: every
// slip form is built on the slip frame, none stands in.
#include <gtest/gtest.h>

#include <string>

#include "forms/Registry.h"
#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

class SmallSlips : public SlipsTest {};

TEST_F(SmallSlips, ChildCareBenefitDesignatedOnlyBySomeoneWithoutASpouse) {
  on("RC62", 0, "box10", "1200");
  on("RC62", 0, "designation", "X");
  EXPECT_DOUBLE_EQ(num("qualify", "RC62"), 1);
  EXPECT_NEAR(num("line11701", "RC62"), 1200, kCent);
  EXPECT_DOUBLE_EQ(num("line11700", "RC62"), 0);
  EXPECT_NEAR(t1("line11701"), 1200, kCent);
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_DOUBLE_EQ(num("qualify", "RC62"), 0);
  EXPECT_NEAR(num("line11700", "RC62"), 1200, kCent);
  EXPECT_DOUBLE_EQ(num("line11701", "RC62"), 0);
  EXPECT_TRUE(enter("ID", "married", ""));
  EXPECT_TRUE(enter("ID", "common_law", "X"));  // living common-law is having a spouse too
  EXPECT_DOUBLE_EQ(num("qualify", "RC62"), 0);
  EXPECT_NEAR(num("line11700", "RC62"), 1200, kCent);
  EXPECT_TRUE(enter("ID", "common_law", ""));
  EXPECT_DOUBLE_EQ(num("qualify", "RC62"), 1);
  on("RC62", 0, "designation", "");
  EXPECT_NEAR(num("line11700", "RC62"), 1200, kCent);
  EXPECT_NEAR(t1("line11700"), 1200, kCent);
  EXPECT_NE(copyOf("RC62")->field("amount102"), nullptr);
  EXPECT_NE(copyOf("RC62")->field("recipient9"), nullptr);
}

TEST_F(SmallSlips, QuebecTaxWithheldAndItsIncome) {
  struct Case {
    const char* boxA;
    const char* boxE;
    double line53490, line53500;
  } cases[] = {{"40000", "6000", 6000, 40000}, {"", "500", 0, 0}, {"40000", "", 0, 0}};
  for (const Case& c : cases) {
    on("RL-1", 0, "boxA", c.boxA);
    on("RL-1", 0, "boxE", c.boxE);
    EXPECT_NEAR(num("line53490", "RL-1"), c.line53490, kCent) << c.boxA << "/" << c.boxE;
    EXPECT_NEAR(num("line53500", "RL-1"), c.line53500, kCent) << c.boxA << "/" << c.boxE;
  }
  on("RL-1", 0, "boxE", "6000");
  EXPECT_NEAR(t1("line43700"), 6000, kCent);
}

TEST_F(SmallSlips, AdvancePaymentsOfEverySlip) {
  on("RC210", 0, "box10", "300");
  on("RC210", 1, "box10", "200");
  EXPECT_NEAR(t1("line41500"), 500, kCent);
}

TEST_F(SmallSlips, RecordSlipsChangeNoAmount) {
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  on("T1204", 0, "box82", "15000");
  on("T101", 0, "box145", "800");
  EXPECT_EQ(disp("box12", "T1204"), "046-454-286");
  EXPECT_DOUBLE_EQ(t1("line15000"), 0);
  EXPECT_EQ(copyOf("T101")->field("SIN"), nullptr);
  for (const char* form : {"RC62", "RC210", "RL-1", "T101", "T1204"})
    EXPECT_EQ(printNum(form), -1) << form;
}

// The information slips and receipts: each is registered.
TEST(SlipRegistry, EverySlipFormIsRegistered) {
  const char* const slips[] = {
      "PRPP(R)", "RRSP(R)", "RC210", "RC62",  "RL-1",  "T101",  "TL11ABCD", "T2202", "T4",
      "T3",      "T4A",     "T4A(OAS)", "T4A(P)", "T4A-RCA", "T4E", "T4PS",   "T4RIF", "T4RSP",
      "T5",      "T5003",   "T5007", "T5008", "T5013", "T1204", "T5004",    "T90"};
  static_assert(std::size(slips) == 26, "every slip and receipt form");
  for (const char* name : slips) {
    const FormRegistration* row = nullptr;
    for (const FormRegistration& r : formRegistry())
      if (std::string(r.name) == name) row = &r;
    ASSERT_NE(row, nullptr) << name;
  }
}

}  // namespace
}  // namespace ledger::testing
