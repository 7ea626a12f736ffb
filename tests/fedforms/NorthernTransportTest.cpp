// Forms T2222 (northern residents deductions: zone A at $11 and zone B at
// $5.50 a day for each of two daily amounts, less the slips' benefits, up
// to 20 % of net income; trips at the least of three amounts, zone B at
// 50 %) and TL2 (transport employees' meals at 50 % and 80 %, lodging).
// Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "forms/common/FilingLines.h"
#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

// ---------------------------------------------------------------- T2222

class Northern : public FedFormTest {
 protected:
  void SetUp() override { boot(registryCalculating({"T2222", "T1"})); }
  double t2222(const std::string& line) { return num(line, "T2222"); }
};

struct ResidencyCase {
  const char* name;
  const char* zoneA, *zoneB;  // days on each of the two lines
  const char* benefits;       // T4 box 31
  const char* notDeducted;    // "30k"
  const char* netIncome;
  double line67507, line6, line67529, line11, line14;
};

class Residency : public Northern, public ::testing::WithParamInterface<ResidencyCase> {};

TEST_P(Residency, DaysLessBenefitsWithinTwentyPercent) {
  const ResidencyCase& c = GetParam();
  set("T1", "line23600", c.netIncome);  // as the T1 works it out
  for (const char* line : {"line1_1", "line2_1"}) EXPECT_TRUE(enter("T2222", line, c.zoneA));
  for (const char* line : {"line7_1", "line8_1"}) EXPECT_TRUE(enter("T2222", line, c.zoneB));
  set("T4", "box31", c.benefits);  // the slip's working value, on no page
  EXPECT_TRUE(enter("T2222", "30k", c.notDeducted));
  EXPECT_DOUBLE_EQ(t2222("line67507"), c.line67507);
  EXPECT_DOUBLE_EQ(t2222("line6"), c.line6);
  EXPECT_DOUBLE_EQ(t2222("line67529"), c.line67529);
  EXPECT_DOUBLE_EQ(t2222("line11"), c.line11);
  EXPECT_DOUBLE_EQ(t2222("line14"), c.line14);
  EXPECT_DOUBLE_EQ(t2222("line20"), c.line14);
  EXPECT_DOUBLE_EQ(t1("line25500"), c.line14);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Residency,
    ::testing::Values(
        // 2 x 365 x 11 = 8,030; 2 x 365 x 5.50 = 4,015.
        ResidencyCase{"zone_a_year", "365", "", "", "", "100000", 0, 8030, 0, 0, 8030},
        ResidencyCase{"zone_b_year", "", "365", "", "", "100000", 0, 0, 0, 4015, 4015},
        ResidencyCase{"benefits_zone_a", "365", "", "1000", "", "100000", 1000, 7030, 0, 0, 7030},
        ResidencyCase{"benefits_not_deducted", "365", "", "1000", "X", "100000", 0, 8030, 0, 0,
                      8030},
        // The benefits come off once: zone A first, zone B takes none of them.
        ResidencyCase{"benefits_both_zones", "365", "365", "1000", "", "100000", 1000, 7030, 0,
                      4015, 11045},
        // ... and only what zone A could not absorb: 10,000 − 8,030 = 1,970.
        ResidencyCase{"benefits_above_zone_a", "365", "365", "10000", "", "100000", 10000, 0,
                      1970, 2045, 2045},
        ResidencyCase{"benefits_zone_b_only", "", "365", "1000", "", "100000", 0, 0, 1000, 3015,
                      3015},
        // 20 % of 10,000.
        ResidencyCase{"net_income_limit", "365", "", "", "", "10000", 0, 8030, 0, 0, 2000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Northern, TripsAtTheLeastOfTheirAmounts) {
  EXPECT_TRUE(enter("T2222", "col3_trip1", "900"));
  EXPECT_TRUE(enter("T2222", "col4_trip1", "700"));
  EXPECT_TRUE(enter("T2222", "col5_trip1", "1200"));
  EXPECT_TRUE(enter("T2222", "zone1", "A"));
  EXPECT_DOUBLE_EQ(t2222("line67540"), 700);
  EXPECT_DOUBLE_EQ(t2222("line17"), 700);
  EXPECT_TRUE(enter("T2222", "zone1", "B"));
  EXPECT_DOUBLE_EQ(t2222("line67540"), 0);
  EXPECT_DOUBLE_EQ(t2222("line16"), 350);
  EXPECT_DOUBLE_EQ(t2222("line17"), 350);
  EXPECT_TRUE(enter("T2222", "zone1", "a"));  // the letter must be a capital
  EXPECT_DOUBLE_EQ(t2222("line17"), 0);
  EXPECT_EQ(printNum("T2222"), -1);
  EXPECT_TRUE(enter("T2222", "zone20", "A"));
  EXPECT_TRUE(enter("T2222", "col3_trip20", "100"));
  EXPECT_DOUBLE_EQ(t2222("line20"), 0);  // min(100, 0, 0)
}

// ---------------------------------------------------------------- TL2

class Transport : public FedFormTest {
 protected:
  double tl2(const std::string& line, int copy = 0) { return num(line, "TL2", copy); }
};

TEST_F(Transport, MealsAndLodgingToLine22900) {
  EXPECT_TRUE(enter("TL2", "2A_meal_cost1", "100"));
  EXPECT_TRUE(enter("TL2", "2A_meal_cost8", "60"));
  EXPECT_TRUE(enter("TL2", "line2", "40"));
  EXPECT_DOUBLE_EQ(tl2("line8523"), 160);
  EXPECT_DOUBLE_EQ(tl2("line3_1"), 120);
  EXPECT_DOUBLE_EQ(tl2("line3"), 60);       // 50 %
  EXPECT_TRUE(enter("TL2", "2B_meal_cost3", "500"));
  EXPECT_TRUE(enter("TL2", "line5", "100"));
  EXPECT_DOUBLE_EQ(tl2("line6"), 320);      // 400 x 80 %
  EXPECT_TRUE(enter("TL2", "2A_lodging_cost2", "200"));
  EXPECT_TRUE(enter("TL2", "2B_lodging_cost5", "300"));
  EXPECT_TRUE(enter("TL2", "line10", "100"));
  EXPECT_DOUBLE_EQ(tl2("line9200"), 400);
  EXPECT_DOUBLE_EQ(tl2("line12"), 780);     // 60 + 320 + 400
  EXPECT_EQ(disp("netfile", "TL2"), "2");
  EXPECT_EQ(printNum("TL2"), 0);
  EXPECT_DOUBLE_EQ(t1("line22900"), 780);
  EXPECT_TRUE(enter("TL2", "line5", "600"));               // repaid more than spent
  EXPECT_DOUBLE_EQ(tl2("line6"), 0);
}

TEST_F(Transport, EveryEmployerCopyCounts) {
  copies("TL2", 2);
  EXPECT_TRUE(enter("TL2", "2A_lodging_cost1", "250", 0));
  EXPECT_TRUE(enter("TL2", "2B_lodging_cost1", "150", 1));
  EXPECT_DOUBLE_EQ(t1("line22900"), 400);
}

TEST_F(Transport, EmptyCopyIsNoStatement) {
  EXPECT_DOUBLE_EQ(tl2("line12"), 0);
  EXPECT_EQ(disp("netfile", "TL2"), "");
  EXPECT_EQ(printNum("TL2"), -1);
}

TEST_F(Transport, FilingRowsAndIdentification) {
  auto* copy = dynamic_cast<FormDataSFD*>(copyOf("TL2"));
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->FilingLines::fieldCount, 3);
  EXPECT_EQ(copy->getNetfileFieldName(0), "8523");
  EXPECT_EQ(copy->getNetfileFieldValueType(1), "(line8528)");
  EXPECT_EQ(copy->getNetfileFieldType(2), "$");
  EXPECT_TRUE(enter("ID", "last_name", "Tremblay"));
  EXPECT_EQ(disp("last_name", "TL2"), "Tremblay");
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  EXPECT_EQ(copy->accessor("SIN").text, "046454286");
}

TEST_F(Transport, ChoiceBoxesExcludeEachOther) {
  enter("TL2", "method_simplified", "X");
  enter("TL2", "method_detailed", "X");
  enter("TL2", "method_batching", "X");
  EXPECT_EQ(disp("method_simplified", "TL2"), "");
  EXPECT_EQ(disp("method_detailed", "TL2"), "");
  enter("TL2", "goods_yes", "X");
  enter("TL2", "goods_no", "X");
  EXPECT_EQ(disp("goods_yes", "TL2"), "");
  enter("TL2", "goods_no", "");
  EXPECT_EQ(disp("goods_yes", "TL2"), "");
}

}  // namespace
}  // namespace ledger::testing
