// Forms T2222 (northern residents deductions: zone A at $11 and zone B at
// $5.50 a day for each of two daily amounts, less the slips' benefits, up
// to 20 % of net income; trips at the least of three amounts, zone B at
// 50 %) and TL2 (transport employees' meals at 50 % and 80 %, lodging).
// Figures worked out by hand.
#include <gtest/gtest.h>

#include <array>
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

// The days typed on the residency lines count no more than the residence
// periods of their zone give within 2019 (first and last day both counted),
// or than the year's 365 days while the dates give no period for the zone.
// Entered in the order a filer may: the days first, the periods after.
struct PeriodCase {
  const char* name;
  const char* zoneADays, *zoneBDays;  // typed on both lines of the zone
  // Each period: zone, from year/month/day, to year/month/day.
  std::array<const char*, 7> first, second;
  double line67490, line67520, line25500;
};

class DaysHeldToThePeriods : public Northern, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(DaysHeldToThePeriods, TypedDaysBeyondThePeriodCountForThePeriod) {
  const PeriodCase& c = GetParam();
  // Net income of 100,000 from support received: 20 % is 20,000, never the limit here.
  EXPECT_TRUE(enter("T1", "line12800", "100000"));
  for (const char* line : {"line1_1", "line2_1"}) EXPECT_TRUE(enter("T2222", line, c.zoneADays));
  for (const char* line : {"line7_1", "line8_1"}) EXPECT_TRUE(enter("T2222", line, c.zoneBDays));
  const char* const first[] = {"zone_1", "from_year1", "from_month1", "from_day1", "to_year1", "to_month1", "to_day1"};
  const char* const second[] = {"zone_2", "from_year2", "from_month2", "from_day2", "to_year2", "to_month2", "to_day2"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_TRUE(enter("T2222", first[i], c.first[i])) << first[i];
    EXPECT_TRUE(enter("T2222", second[i], c.second[i])) << second[i];
  }
  EXPECT_DOUBLE_EQ(t2222("line67490"), c.line67490);
  EXPECT_DOUBLE_EQ(t2222("line67520"), c.line67520);
  EXPECT_DOUBLE_EQ(t1("line25500"), c.line25500);
}

constexpr std::array<const char*, 7> kNoPeriod = {"", "", "", "", "", "", ""};

INSTANTIATE_TEST_SUITE_P(
    Cases, DaysHeldToThePeriods,
    ::testing::Values(
        // June 1 to December 31: 30 + 31 + 31 + 30 + 31 + 30 + 31 = 214 days;
        // 2 x 214 x 11 = 4,708.
        PeriodCase{"zone_a_june_to_december", "365", "", {"A", "2019", "6", "1", "2019", "12", "31"}, kNoPeriod,
                   4708, 0, 4708},
        // Fewer days than the period stand as typed: 2 x 200 x 11 = 4,400.
        PeriodCase{"fewer_days_than_the_period", "200", "", {"A", "2019", "6", "1", "2019", "12", "31"}, kNoPeriod,
                   4400, 0, 4400},
        // From November 1, 2018: only January's 31 days are in 2019; 2 x 31 x 11 = 682.
        PeriodCase{"period_begun_last_year", "365", "", {"A", "2018", "11", "1", "2019", "1", "31"}, kNoPeriod, 682,
                   0, 682},
        // Zone A January to April (31 + 28 + 31 + 30 = 120 days: 2 x 120 x 11 =
        // 2,640), zone B May to December (245 days: 2 x 245 x 5.50 = 2,695).
        PeriodCase{"one_period_in_each_zone", "365", "365", {"A", "2019", "1", "1", "2019", "4", "30"},
                   {"B", "2019", "5", "1", "2019", "12", "31"}, 2640, 2695, 5335},
        // Zone B January to March (31 + 28 + 31 = 90 days: 2 x 90 x 5.50 = 990);
        // no period names zone A, whose days the year holds: 2 x 365 x 11 = 8,030.
        PeriodCase{"no_period_for_the_zone", "365", "365", {"B", "2019", "1", "1", "2019", "3", "31"}, kNoPeriod,
                   8030, 990, 9020},
        // A period without its last day gives no period: the year holds.
        PeriodCase{"period_without_its_end", "365", "", {"A", "2019", "6", "1", "2019", "12", ""}, kNoPeriod, 8030, 0,
                   8030},
        // No dates at all: 400 days are held to the year's 365.
        PeriodCase{"more_days_than_the_year", "400", "400", kNoPeriod, kNoPeriod, 8030, 4015, 12045}),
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
