// Form T2036: the provincial foreign tax credit of one country: the foreign
// tax the federal credit did not absorb, against the share of the
// provincial tax that the country's income bears to net income. T2209 and
// the provincial forms are given; figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

class T2036 : public FedFormTest {
 protected:
  void SetUp() override {
    boot(registryCalculating({"T2036", "ID"}));
    province("ON");
    EXPECT_TRUE(enter("T2209", "line2_2", "50000"));
    EXPECT_TRUE(enter("ON428", "line61", "4000"));
  }
  double ptc(const std::string& line) { return num(line, "T2036"); }
  // The federal form's figures for one slot: tax paid, federal credit, income
  // (its working values, on no page).
  void federal(int slot, const char* tax, const char* credit, const char* income) {
    const std::string k = std::to_string(slot);
    set("T2209", "line1_country" + k, tax);
    set("T2209", "entitleCountry" + k, credit);
    set("T2209", "line2_1_country" + k, income);
  }
  void expectOnlySlot(int slot, double credit) {
    for (int k = 0; k < 5; ++k)
      EXPECT_DOUBLE_EQ(ptc("amountCountry" + std::to_string(k)), k == slot ? credit : 0) << k;
  }
};

// 900 − 600 = 300 not credited; 10,000 / 50,000 x 4,000 = 800 of Ontario tax.
TEST_F(T2036, TaxNotCreditedFederallyWithinTheProvincialShare) {
  federal(2, "900", "600", "10000");
  EXPECT_TRUE(enter("T2036", "foreign_country", "2"));
  EXPECT_DOUBLE_EQ(ptc("line1"), 900);
  EXPECT_DOUBLE_EQ(ptc("line2"), 600);
  EXPECT_DOUBLE_EQ(ptc("line3"), 300);
  EXPECT_DOUBLE_EQ(ptc("line4_3"), 4000);
  EXPECT_DOUBLE_EQ(ptc("line4"), 800);
  EXPECT_DOUBLE_EQ(ptc("line5"), 300);
  expectOnlySlot(2, 300);
  EXPECT_EQ(printNum("T2036"), 0);
  // The federal credit absorbs all of the tax.
  set("T2209", "entitleCountry2", "900");
  EXPECT_DOUBLE_EQ(ptc("line5"), 0);
  EXPECT_EQ(printNum("T2036"), -1);
}

struct SlotCase {
  const char* name;
  const char* text;
  int slot;  // the slot receiving the credit, -1 for none
};

class T2036Slot : public T2036, public ::testing::WithParamInterface<SlotCase> {};

// Slot 0 holds the country not designated: 300 credited on 800 of share.
TEST_P(T2036Slot, ZeroSlotReachesTheProvincialForm) {
  const SlotCase& c = GetParam();
  federal(0, "900", "600", "10000");
  EXPECT_TRUE(enter("T2036", "foreign_country", c.text));
  EXPECT_DOUBLE_EQ(ptc("line5"), 300);  // lines 1 to 5 read slot 0
  expectOnlySlot(c.slot, 300);
}

INSTANTIATE_TEST_SUITE_P(Cases, T2036Slot,
                         ::testing::Values(SlotCase{"empty", "", 0}, SlotCase{"zero", "0", 0},
                                           SlotCase{"seven", "7", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Foreign income of 60,000 above the net income of 50,000: at most the
// whole Ontario tax of 4,000 (not 4,800).
TEST_F(T2036, ShareAtMostTheWholeTax) {
  federal(1, "5000", "", "60000");
  EXPECT_TRUE(enter("T2036", "foreign_country", "1"));
  EXPECT_DOUBLE_EQ(ptc("line4"), 4000);
  EXPECT_DOUBLE_EQ(ptc("line5"), 4000);
}

TEST_F(T2036, NoNetIncomeOrNoProvincialTax) {
  federal(0, "900", "", "10000");
  EXPECT_TRUE(enter("T2209", "line2_2", "0"));
  EXPECT_DOUBLE_EQ(ptc("line4"), 0);
  EXPECT_TRUE(enter("T2209", "line2_2", "50000"));
  EXPECT_DOUBLE_EQ(ptc("line4"), 800);
  EXPECT_TRUE(enter("ON428", "line73", "5000"));  // Ontario tax less line 73, at least 0
  EXPECT_DOUBLE_EQ(ptc("line4_3"), 0);
  EXPECT_TRUE(enter("ON428", "line73", ""));
  province("QC");
  EXPECT_DOUBLE_EQ(ptc("line4_3"), 0);
  EXPECT_DOUBLE_EQ(ptc("line5"), 0);
}

// British Columbia with income in several jurisdictions: 5,000 − 2,000 x 50 %.
TEST_F(T2036, MultipleJurisdictionTax) {
  province("BC");
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  EXPECT_TRUE(enter("BC428MJ", "line26", "5000"));
  EXPECT_TRUE(enter("BC428MJ", "line17", "2000"));
  EXPECT_TRUE(enter("BC428MJ", "line19", "50"));
  set("T2209", "line2_2MJ", "40000");
  federal(0, "900", "600", "10000");
  EXPECT_DOUBLE_EQ(ptc("line4_3"), 4000);
  EXPECT_DOUBLE_EQ(ptc("line4_2"), 40000);
  EXPECT_DOUBLE_EQ(ptc("line4"), 1000);  // 10,000 / 40,000 x 4,000
  EXPECT_TRUE(enter("BC428", "line58", "3000"));
  EXPECT_TRUE(enter("BC428", "line57", "500"));
  EXPECT_TRUE(enter("ID", "self_employ_province", ""));
  EXPECT_DOUBLE_EQ(ptc("line4_3"), 2500);
  EXPECT_DOUBLE_EQ(ptc("line4_2"), 50000);
}

}  // namespace
}  // namespace ledger::testing
