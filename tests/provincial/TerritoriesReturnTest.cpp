// Whole returns of residents of the Northwest Territories and Nunavut with
// employment income only, from the T4 slip to the refund, with every program
// form calculating. The federal lines are those of the same incomes in any
// province (tests/t1tax/EndToEndTest.cpp); the territorial lines are worked
// out by hand:
//   NT428: basic 14,811 and the CPP (line 30800) and EI (line 31200)
//   amounts at 5.9 %; 5.9 % to 43,137, 8.6 % over it (base 2,545), 12.2 %
//   over 86,277 (base 6,255). NT479: 2.6 % of net income to 12,000, 312 plus
//   1.25 % to 48,000, 762 plus 1 % above, at most 942; the supplement of
//   350 less the credit.
//   NU428: basic 16,000 and the same amounts at 4 %; 4 % to 45,414, 7 % over
//   it (base 1,817), 9 % over 90,829 (base 4,996). NU479: 2 % of net income,
//   at most 1,500.
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/Clearing.h"
#include "tests/provincial/ProvincialFixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

struct Filer {
  const char* name;
  const char* territory;
  const char* employment, *cpp, *ei, *withheld;
  double line26000, line42900;      // federal
  double line58800, line58840;      // territorial credit amounts and credits
  double taxOnIncome, territorialTax;
  double line47900;                 // the territorial credits
};

const Filer kFilers[] = {
    {"NT20000", "NT", "20000", "841.50", "324.00", "1400", 19975.25, 831.53,
     15951.75,   // 14811 + 816.75 + 324
     941.15,     // × 5.9 % = 941.15325
     1178.54,    // 19975.25 × 5.9 % = 1178.53975
     237.39,
     411.69},    // 312 + 7975.25 × 1.25 % (99.690625); no supplement left
    {"NT50000", "NT", "50000", "2371.50", "810.00", "7000", 49930.25, 5156.14,
     17922.75,   // 14811 + 2301.75 + 810
     1057.44,    // 1057.44225
     3129.22,    // 2545 + 6793.25 × 8.6 % (584.2195)
     2071.78,
     781.30},    // 762 + 1930.25 × 1 % (19.3025)
    {"NT100000", "NT", "100000", "2748.90", "860.22", "20000", 99919.15, 15596.75,
     18339.27,   // 14811 + 2668.05 + 860.22
     1082.02,    // 1082.01693
     7919.34,    // 6255 + 13642.15 × 12.2 % (1664.3423)
     6837.32,
     942},       // 1281.19 capped
    {"NU20000", "NU", "20000", "841.50", "324.00", "1400", 19975.25, 831.53,
     17140.75,   // 16000 + 816.75 + 324
     685.63,
     799.01,     // 19975.25 × 4 %
     113.38,
     399.51},    // 19975.25 × 2 % = 399.505
    {"NU50000", "NU", "50000", "2371.50", "810.00", "7000", 49930.25, 5156.14,
     19111.75,   // 16000 + 2301.75 + 810
     764.47,
     2133.14,    // 1817 + 4516.25 × 7 % (316.1375)
     1368.67,
     998.61},    // 998.605
    {"NU100000", "NU", "100000", "2748.90", "860.22", "20000", 99919.15, 15596.75,
     19528.27,   // 16000 + 2668.05 + 860.22
     781.13,     // 781.1308
     5814.11,    // 4996 + 9090.15 × 9 % (818.1135)
     5032.98,
     1500},      // 1998.38 capped
};

class TerritoryResident : public ProvincialReturnTest, public ::testing::WithParamInterface<Filer> {
 protected:
  bool northwest() const { return std::string(GetParam().territory) == "NT"; }
  std::string form428() const { return std::string(GetParam().territory) + "428"; }
  double terr(const std::string& line, int ret = 0) { return value(form428(), line, ret); }
};

TEST_P(TerritoryResident, FromTheSlipToTheRefund) {
  const Filer& f = GetParam();
  ProvincialReturnTest::resident(f.territory);
  slip(f.employment, f.cpp, f.ei, f.withheld);

  EXPECT_DOUBLE_EQ(t1("line26000"), f.line26000);
  EXPECT_DOUBLE_EQ(t1("line42900"), f.line42900);
  EXPECT_DOUBLE_EQ(terr("line58800"), f.line58800);
  EXPECT_DOUBLE_EQ(terr("line58840"), f.line58840);
  EXPECT_DOUBLE_EQ(terr("line61500"), f.line58840);
  EXPECT_DOUBLE_EQ(terr(northwest() ? "line45" : "line46"), f.taxOnIncome);
  EXPECT_DOUBLE_EQ(terr("line59"), f.territorialTax);
  EXPECT_DOUBLE_EQ(value("T1206", "line49"), f.territorialTax);
  EXPECT_DOUBLE_EQ(t1("line42800"), f.territorialTax);
  EXPECT_DOUBLE_EQ(t1("line43500"), f.line42900 + f.territorialTax);
  EXPECT_DOUBLE_EQ(value(northwest() ? "NT479" : "NU479", northwest() ? "line62510" : "line21"), f.line47900);
  EXPECT_DOUBLE_EQ(t1("line47900"), f.line47900);
  const double paid = amountOf(f.withheld) + t1("line45300") + f.line47900;
  EXPECT_NEAR(t1("line48200"), paid, 1e-9);
  EXPECT_NEAR(t1("line48400") - t1("line48500"), paid - (f.line42900 + f.territorialTax), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(NorthwestTerritoriesAndNunavut, TerritoryResident, ::testing::ValuesIn(kFilers),
                         [](const auto& info) { return std::string(info.param.name); });

class TerritoriesReturn : public ProvincialReturnTest {
 protected:
  // The principal claims the spouse amount for a spouse who earns 5,000
  // (net income 4,997.75, CPP 74.25 base, EI 81); the spouse claims no
  // basic supplement of NT479.
  void coupleIn(const char* code, const char* employment, const char* cpp, const char* ei,
                const char* withheld) {
    resident(code, 0);
    resident(code, 1);
    ASSERT_TRUE(enter("ID", "married", "X", 0, 0));
    ASSERT_TRUE(enter("ID", "married", "X", 0, 1));
    couple();
    slip(employment, cpp, ei, withheld, 0);
    slip("5000", "76.50", "81.00", "100", 1);
    EXPECT_TRUE(enter("T1", "claim30300", "X"));
    recal_spouse();  // as adding the spouse's return does
    EXPECT_DOUBLE_EQ(value("ID", "spouse_net_income"), 4997.75);
  }
};

// The principal earns 20,000: the federal credits (12,069 + 7,071.25 +
// 816.75 + 324 + 1,222 at 15 %) and the territorial ones (14,811 + 9,813.25
// + 816.75 + 324 at 5.9 % = 1,520.14) cover both taxes. NT479: the claimant
// adds 350 for the spouse and takes off both credits, 411.69 and the
// spouse's 129.94 (4,997.75 × 2.6 %).
TEST_F(TerritoriesReturn, NorthwestTerritoriesCouple) {
  coupleIn("NT", "20000", "841.50", "324.00", "1400");
  ASSERT_TRUE(enter("NT479", "line7", "0", 0, 1));
  EXPECT_DOUBLE_EQ(value("NT428", "line58120"), 9813.25);
  EXPECT_DOUBLE_EQ(value("NT428", "line58840"), 1520.14);
  EXPECT_DOUBLE_EQ(value("NT428", "line59"), 0);
  EXPECT_DOUBLE_EQ(t1("line43500"), 0);
  EXPECT_DOUBLE_EQ(value("NT479", "line9"), 700);
  EXPECT_DOUBLE_EQ(value("NT479", "line62480"), 129.94);
  EXPECT_DOUBLE_EQ(value("NT479", "line62490"), 158.37);  // 700 − 411.69 − 129.94
  EXPECT_DOUBLE_EQ(t1("line47900"), 570.06);
  EXPECT_DOUBLE_EQ(t1("line47900", 1), 129.94);
  EXPECT_NEAR(t1("line48400") - t1("line48500"), 1400 + t1("line45300") + 570.06, 1e-9);
  // The spouse's own tax: 4,997.75 × 5.9 % against 14,966.25 of credits.
  EXPECT_DOUBLE_EQ(value("NT428", "line59", 1), 0);
  EXPECT_NEAR(t1("line48400", 1) - t1("line48500", 1), 100 + t1("line45300", 1) + 129.94, 1e-9);
}

// The principal earns 50,000 (federal tax 4,095.45 after the spouse amount)
// and has a child born in 2015: 16,000 − 4,997.75 for the spouse and 1,200
// for the child join the credit amounts.
TEST_F(TerritoriesReturn, NunavutCoupleWithAYoungChild) {
  coupleIn("NU", "50000", "2371.50", "810.00", "7000");
  EXPECT_TRUE(enter("NU428", "child1_name", "Ann"));
  EXPECT_TRUE(enter("NU428", "child1_year", "2015"));
  EXPECT_DOUBLE_EQ(t1("line42900"), 4095.45);
  EXPECT_DOUBLE_EQ(value("NU428", "line58120"), 11002.25);
  EXPECT_DOUBLE_EQ(value("NU428", "line58230"), 1200);
  EXPECT_DOUBLE_EQ(value("NU428", "line58800"), 31314);
  EXPECT_DOUBLE_EQ(value("NU428", "line58840"), 1252.56);
  EXPECT_DOUBLE_EQ(value("NU428", "line59"), 880.58);  // 2133.14 − 1252.56
  EXPECT_DOUBLE_EQ(t1("line43500"), 4976.03);
  EXPECT_DOUBLE_EQ(t1("line47900"), 998.61);
  EXPECT_NEAR(t1("line48400") - t1("line48500"), 7000 + t1("line45300") + 998.61 - 4976.03, 1e-9);
  EXPECT_DOUBLE_EQ(value("NU428", "line59", 1), 0);
  EXPECT_DOUBLE_EQ(t1("line47900", 1), 99.96);  // 4997.75 × 2 % = 99.955
}

}  // namespace
}  // namespace ledger::testing
