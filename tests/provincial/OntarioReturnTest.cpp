// Whole returns of Ontario residents with employment income only, from the
// T4 slip to the refund or balance owing, with every program form
// calculating. The federal lines are those of tests/t1tax/EndToEndTest.cpp;
// here the Ontario lines are worked out by hand:
//   ON428: basic 10582, CPP and EI amounts, at 5.05 %; the chart 5.05 % to
//   43,906, 9.15 % (base 2,217), 11.16 % over 87,813 (base 6,235), 12.16 %
//   over 150,000 (base 13,175), 13.16 % over 220,000 (base 21,687); surtax
//   20 % over 4,740 and 36 % over 6,067; the reduction 2 x 244 less the tax;
//   ON428-A: 5.05 % of employment income, at most 850, less 10 % over
//   30,000; the health premium by taxable income.
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class OntarioReturn : public ProvincialReturnTest {
 protected:
  void resident(int ret = 0) { ProvincialReturnTest::resident("ON", ret); }
  double on(const std::string& line, int ret = 0) { return value("ON428", line, ret); }
};

struct Filer {
  const char* name;
  const char* employment, *cpp, *ei, *withheld;
  double line22, line61500, line44, line48, line60, line73, line62140, line81, line82;
  double line43500, line48200, refund;  // refund < 0: balance owing
};

const Filer kFilers[] = {
    {"Employed20000", "20000", "841.50", "324.00", "1400",
     11722.75,   // 10582 + 816.75 + 324
     592.00,     // x 5.05 % = 591.998875
     1008.75,    // 19975.25 x 5.05 % = 1008.750125
     416.75,
     0,          // no surtax
     71.25,      // 488 - 416.75
     850,        // 20000 x 5.05 % = 1010, at most 850; income under 30000
     0,          // 19975.25: no premium
     0,          // 345.50 - 850, never below 0
     831.53, 2120.37, 1288.84},
    {"Employed50000", "50000", "2371.50", "810.00", "7000",
     13693.75,   // 10582 + 2301.75 + 810
     691.53,     // 691.534375
     2768.22,    // 2217 + 6024.25 x 9.15 % (551.218875)
     2076.69,
     0,
     0,          // the tax is above 488
     0,          // 850 - 10 % of 19930.25
     600,
     2676.69,
     7832.83,    // 5156.14 + 2676.69
     7224, -608.83},
    {"Employed100000", "100000", "2748.90", "860.22", "20000",
     14110.27,   // 10582 + 2668.05 + 860.22
     712.57,     // 712.568635
     7586.05,    // 6235 + 12106.15 x 11.16 % (1351.04634)
     6873.48,
     717.03,     // 2133.48 x 20 % = 426.696, + 806.48 x 36 % = 290.3328
     0, 0,
     750,
     8340.51,    // 6873.48 + 717.03 + 750
     23937.26,   // 15596.75 + 8340.51
     20224, -3713.26},
    {"Employed250000", "250000", "2748.90", "860.22", "75000",
     14110.27, 712.57,
     25624.36,   // 21687 + 29919.15 x 13.16 % (3937.36014)
     24911.79,
     10818.48,   // 20171.79 x 20 % = 4034.358, + 18844.79 x 36 % = 6784.1244
     0, 0,
     900,
     36630.27,   // 24911.79 + 10818.48 + 900
     95877.27,   // 59247 + 36630.27
     75224, -20653.27},
};

class OntarioFiler : public OntarioReturn, public ::testing::WithParamInterface<Filer> {};

TEST_P(OntarioFiler, FromTheSlipToTheRefundOrBalanceOwing) {
  const Filer& f = GetParam();
  resident();
  slip(f.employment, f.cpp, f.ei, f.withheld);

  EXPECT_DOUBLE_EQ(on("line58040"), 10582);
  EXPECT_DOUBLE_EQ(on("line22"), f.line22);
  EXPECT_DOUBLE_EQ(on("line58800"), f.line22);
  EXPECT_DOUBLE_EQ(on("line61500"), f.line61500);
  EXPECT_DOUBLE_EQ(on("line36"), t1("line26000"));
  EXPECT_DOUBLE_EQ(on("line44"), f.line44);
  EXPECT_DOUBLE_EQ(on("line48"), f.line48);
  EXPECT_DOUBLE_EQ(on("line57"), f.line48);
  EXPECT_DOUBLE_EQ(on("line60"), f.line60);
  EXPECT_DOUBLE_EQ(on("line65"), f.line48 + f.line60);
  EXPECT_DOUBLE_EQ(on("line73"), f.line73);
  EXPECT_DOUBLE_EQ(on("line62140"), f.line62140);
  EXPECT_DOUBLE_EQ(on("line81"), f.line81);
  EXPECT_DOUBLE_EQ(on("line82"), f.line82);
  // Through T1206 into the return.
  EXPECT_DOUBLE_EQ(value("T1206", "line49"), f.line82);
  EXPECT_DOUBLE_EQ(t1("line42800"), f.line82);
  EXPECT_DOUBLE_EQ(t1("line43500"), f.line43500);
  EXPECT_DOUBLE_EQ(t1("line48200"), f.line48200);
  if (f.refund >= 0) {
    EXPECT_NEAR(t1("line48400"), f.refund, 1e-9);
  } else {
    EXPECT_NEAR(t1("line48500"), -f.refund, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Ontario, OntarioFiler, ::testing::ValuesIn(kFilers),
                         [](const auto& info) { return std::string(info.param.name); });

// A couple: the principal earns 50,000 and claims the spouse amount for a
// spouse who earns 5,000 (net income 4,997.75).
TEST_F(OntarioReturn, CoupleWithTheSpouseAmount) {
  resident(0);
  resident(1);
  ASSERT_TRUE(enter("ID", "married", "X", 0, 0));
  ASSERT_TRUE(enter("ID", "married", "X", 0, 1));
  couple();
  slip("50000", "2371.50", "810.00", "7000", 0);
  slip("5000", "76.50", "81.00", "100", 1);
  EXPECT_TRUE(enter("T1", "claim30300", "X"));

  EXPECT_DOUBLE_EQ(t1("line42900"), 4095.45);  // federal, with the spouse amount
  // 9883 - 4997.75, within 8985.
  EXPECT_DOUBLE_EQ(on("line58120"), 4885.25);
  EXPECT_DOUBLE_EQ(on("line22"), 18579);        // 13693.75 + 4885.25
  EXPECT_DOUBLE_EQ(on("line61500"), 938.24);    // x 5.05 % = 938.2395
  EXPECT_DOUBLE_EQ(on("line48"), 1829.98);      // 2768.22 - 938.24
  EXPECT_DOUBLE_EQ(value("ON(S2)", "line8"), 0);
  // The couple's credit: 850 less 10 % of 19930.25 over 30000 alone.
  EXPECT_DOUBLE_EQ(value("ON428-A", "line29"), 850);
  EXPECT_DOUBLE_EQ(value("ON428-A", "line35"), 54928);
  EXPECT_DOUBLE_EQ(value("ON428-A", "line41"), 0);
  EXPECT_DOUBLE_EQ(on("line82"), 2429.98);      // 1829.98 + 600 of premium
  EXPECT_DOUBLE_EQ(t1("line42800"), 2429.98);
  EXPECT_DOUBLE_EQ(t1("line43500"), 6525.43);   // 4095.45 + 2429.98
  // The spouse: 4997.75 x 5.05 % = 252.39 is covered by the credits.
  EXPECT_DOUBLE_EQ(on("line44", 1), 252.39);
  EXPECT_DOUBLE_EQ(on("line48", 1), 0);
  EXPECT_DOUBLE_EQ(on("line82", 1), 0);
  EXPECT_DOUBLE_EQ(t1("line43500", 1), 0);
  EXPECT_NEAR(t1("line48500") - t1("line48400"),
              6525.43 - 7000 - t1("line45110") - t1("line45300"), 1e-9);
}

// The 50,000 filer above (balance owing 608.83) with 416 of political
// contributions (ON479WS: 311.25 + 1 x 50 % = 311.75) on T1 line 47900. Born
// in 1985, the filer has no seniors' transit credit: 1,000 of transit costs
// are refused (a filer of 65 would get 15 %, 150).
TEST_F(OntarioReturn, CreditsFromTheEntriesToTheRefund) {
  resident();
  slip("50000", "2371.50", "810.00", "7000");
  ASSERT_TRUE(enter("ON479", "line63110", "416"));
  EXPECT_FALSE(enter("ON479", "line63100", "1000"));
  EXPECT_DOUBLE_EQ(value("ON479", "line4"), 311.75);
  EXPECT_DOUBLE_EQ(value("ON479", "line63100_1"), 0);
  EXPECT_DOUBLE_EQ(value("ON479", "line9"), 311.75);
  EXPECT_DOUBLE_EQ(t1("line47900"), 311.75);
  EXPECT_DOUBLE_EQ(t1("line43500"), 7832.83);
  EXPECT_DOUBLE_EQ(t1("line48200"), 7224 + 311.75);
  EXPECT_NEAR(t1("line48500"), 297.08, 1e-9);  // 7832.83 - 7535.75
}

}  // namespace
}  // namespace ledger::testing
