// Forms CPT20 (election to pay CPP contributions), T746 (refund of unused
// RRSP contributions) and RRSPHIST (the RRSP record). CPP 2019: employee
// rate 5.1 % (QPP 5.55 %), maximum pensionable earnings 57,400, basic
// exemption 3,500. Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

// ---------------------------------------------------------------- CPT20

class CppElection : public FedFormTest {
 protected:
  // Schedule 8 and the slips are given as they would be worked out.
  void SetUp() override {
    // Only CPT20 calculates in this registry, so what a test stores with set on S8 or T4 stays as
    // given and the expected figures depend on CPT20's own arithmetic.
    boot(registryCalculating({"CPT20"}));
    set("S8", "prorate", "1");
    set("S8", "CPPStartRate", "1");
    EXPECT_TRUE(enter("S8", "part3_line4", "3500"));
  }
  double cpt(const std::string& line) { return num(line, "CPT20"); }
};

// Each box is turned back into earnings at its own rate, box 16 at the CPP rate and box 17 at the
// QPP rate, so mixing up the two rates would show in one of the lines.
TEST_F(CppElection, ContributionsDeductedCoverEarnings) {
  EXPECT_TRUE(enter("T4", "box16", "2550"));
  EXPECT_TRUE(enter("T4", "box17", "555"));
  EXPECT_DOUBLE_EQ(cpt("line8"), 50000);  // 2,550 / 5.1 %
  EXPECT_DOUBLE_EQ(cpt("line9"), 10000);  // 555 / 5.55 %
}

// prorate is the Schedule 8 fraction as text, and line5 is the yearly maximum times that fraction:
// 57,400 x 0.5 = 28,700.
struct MaximumCase {
  const char* prorate;
  double line5;
};

class CppMaximum : public CppElection, public ::testing::WithParamInterface<MaximumCase> {};

TEST_P(CppMaximum, EarningsUpToTheYearsMaximum) {
  set("S8", "prorate", GetParam().prorate);
  set("T4", "line5554", "60000");
  EXPECT_TRUE(enter("T1", "line10400", "10000"));
  EXPECT_DOUBLE_EQ(cpt("line4"), 10000);
  EXPECT_DOUBLE_EQ(cpt("line5"), GetParam().line5);
}

INSTANTIATE_TEST_SUITE_P(Cases, CppMaximum,
                         ::testing::Values(MaximumCase{"1", 57400}, MaximumCase{"0.5", 28700}));

TEST_F(CppElection, ExemptionNeverAboveTheT4Earnings) {
  EXPECT_TRUE(enter("T1", "line10400", "10000"));
  EXPECT_DOUBLE_EQ(cpt("line6"), 0);
  // With no T4 earnings there is no exemption to subtract, so the whole 10,000 remains.
  EXPECT_DOUBLE_EQ(cpt("line7"), 10000);
  set("T4", "line5554", "2000");
  EXPECT_DOUBLE_EQ(cpt("line6"), 2000);
  set("T4", "line5554", "60000");
  EXPECT_DOUBLE_EQ(cpt("line6"), 3500);
}

// 60,000 of T4 earnings and 10,000 of other employment income: 57,400 less
// 3,500 is 53,900; 2,550 deducted covers 50,000, so 3,900 may be elected.
TEST_F(CppElection, ElectionWithinLinesFourAndTen) {
  set("T4", "line5554", "60000");
  EXPECT_TRUE(enter("T1", "line10400", "10000"));
  EXPECT_TRUE(enter("T4", "box16", "2550"));
  EXPECT_DOUBLE_EQ(cpt("line10"), 3900);
  // One cent above the limit is refused with an alert, while the entry equal to the limit is
  // accepted below.
  EXPECT_FALSE(enter("CPT20", "line11", "3900.01"));
  EXPECT_EQ(lastAlert(), "Line 11 can't be more than the lesser of line 4 and line 10.");
  EXPECT_TRUE(enter("CPT20", "line11", "3900"));
  EXPECT_EQ(printNum("CPT20"), 0);
  // 2,652 deducted covers 52,000: line 10 falls to 1,900 and line 11 with it.
  EXPECT_TRUE(enter("T4", "box16", "2652"));
  // A tolerance is used because dividing the contributions by 5.1 % need not give an exact binary
  // value.
  EXPECT_NEAR(cpt("line10"), 1900, 1e-6);
  EXPECT_NEAR(cpt("line11"), 1900, 1e-6);
  // While a file is opened the election is kept.
  beginBatch();
  set("T4", "box16", "2703");  // as the file being read stores it
  endBatch();
  EXPECT_NEAR(cpt("line11"), 1900, 1e-6);
}

struct SecondAmountCase {
  const char* name;
  const char* claim;
  int slips;
  const char* type3;
  double line12;
};

class CppSecondAmount : public CppElection, public ::testing::WithParamInterface<SecondAmountCase> {};

// T4 earnings 20,000 + 10,000, row 3 5,000: less the 3,500 exemption.
TEST_P(CppSecondAmount, FromSeveralSlips) {
  const SecondAmountCase& c = GetParam();
  // The copies have to exist before earnings are stored on them by index.
  copies("T4", static_cast<std::size_t>(c.slips));
  set("T4", "line5554", "20000", 0);
  // Copy 1 exists only when the case has more than one slip.
  if (c.slips > 1) set("T4", "line5554", "10000", 1);
  EXPECT_TRUE(enter("CPT20", "T4_employment_income3", "5000"));
  EXPECT_TRUE(enter("CPT20", "employment_type3", c.type3));
  EXPECT_TRUE(enter("CPT20", "claim12", c.claim));
  EXPECT_DOUBLE_EQ(cpt("line12"), c.line12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CppSecondAmount,
    ::testing::Values(SecondAmountCase{"not_claimed", "", 2, "P", 0},
                      SecondAmountCase{"one_slip", "X", 1, "P", 0},
                      SecondAmountCase{"two_slips", "X", 2, "", 26500},
                      SecondAmountCase{"row3_counted", "X", 2, "P", 31500},
                      SecondAmountCase{"row3_lower_case", "X", 2, "p", 26500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CppElection, IdentificationFromFormId) {
  EXPECT_TRUE(enter("ID", "street", "12 Main St"));
  EXPECT_TRUE(enter("ID", "city", "Ottawa"));
  EXPECT_TRUE(enter("ID", "prov", "ON"));
  // The space after the street belongs to the expected text, so trimming the joined address would
  // fail here.
  EXPECT_EQ(disp("address1", "CPT20"), "12 Main St ");
  EXPECT_EQ(disp("address2", "CPT20"), "Ottawa ON");
  // Identification alone does not make the form print.
  EXPECT_EQ(printNum("CPT20"), -1);
}

// ---------------------------------------------------------------- T746

struct RefundCase {
  const char* name;
  const char* unused, *deducted, *box20, *box24;
  double line4, line12, line13;
};

class UnusedRefund : public FedFormTest, public ::testing::WithParamInterface<RefundCase> {};

TEST_P(UnusedRefund, LesserOfUnusedAndReceived) {
  const RefundCase& c = GetParam();
  use("T746");
  EXPECT_TRUE(enter("T746", "line2", c.unused));
  EXPECT_TRUE(enter("T746", "line3", c.deducted));
  EXPECT_TRUE(enter("T4RSP", "box20", c.box20));
  EXPECT_TRUE(enter("T4RIF", "box24", c.box24));
  EXPECT_DOUBLE_EQ(num("line4", "T746"), c.line4);
  EXPECT_DOUBLE_EQ(num("line12", "T746"), c.line12);
  EXPECT_DOUBLE_EQ(num("line13", "T746"), c.line13);
  EXPECT_DOUBLE_EQ(t1("line23200"), c.line13);
  // The form prints only when there is a deduction to claim.
  EXPECT_EQ(printNum("T746"), c.line13 != 0 ? 0 : -1);
}

// In "slips_add", 1,500 + 700 = 2,200 is below the unused 5,000 and becomes the deduction. In
// "all_deducted", 2,000 - 2,500 stops at 0 and no refund is left, whatever was received.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusedRefund,
    ::testing::Values(RefundCase{"received_more", "2000", "", "3000", "", 2000, 3000, 2000},
                      RefundCase{"received_less", "2000", "", "1500", "", 2000, 1500, 1500},
                      RefundCase{"slips_add", "5000", "", "1500", "700", 5000, 2200, 2200},
                      RefundCase{"all_deducted", "2000", "2500", "3000", "", 0, 3000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- RRSPHIST

TEST_F(FedFormTest, RrspHistoryHoldsSixtyRowsAndCalculatesNothing) {
  FormData* copy = copyOf("RRSPHIST");
  // Sixty rows of seven fields each.
  EXPECT_EQ(copy->fieldCount(), 420u);
  EXPECT_NE(copy->field("taxYear60"), nullptr);
  EXPECT_NE(copy->field("totalUnclaimed60"), nullptr);
  EXPECT_EQ(copy->field("taxYear0"), nullptr);
  EXPECT_EQ(copy->field("taxYear61"), nullptr);
  // Fields are stored row by row, so index 7 is the first field of the second row. Reordering them
  // by column would break this.
  EXPECT_EQ(nameOf(copy->fields()[7]), "taxYear2");
  EXPECT_TRUE(enter("RRSPHIST", "undeducted1", "1000"));
  EXPECT_TRUE(enter("RRSPHIST", "currYear1", "500"));
  // Neither the total of row 1 nor the opening amount of row 2 is filled in from the entries in
  // row 1.
  EXPECT_DOUBLE_EQ(num("totalAvailable1", "RRSPHIST"), 0);
  EXPECT_DOUBLE_EQ(num("undeducted2", "RRSPHIST"), 0);
  EXPECT_EQ(printNum("RRSPHIST"), -1);
}

}  // namespace
}  // namespace ledger::testing
