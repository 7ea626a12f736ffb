// Whole returns of Yukon residents with employment income, from the T4 slip
// to the refund or balance owing, with every program form calculating. The
// federal lines are those of the same incomes in any province (the Manitoba
// and Ontario returns, where their arithmetic is shown); the Yukon lines are
// worked out here by hand from the form's amounts:
//   YT428: basic 12069, CPP (line 30800), EI (line 31200) and the Canada
//   employment amount 1222, all at 6.4 %; the chart 6.4 % to 47,630, 9 %
//   (base 3,048) to 95,259, 10.9 % (base 7,335) to 147,667.
//   YT432: 95 % of the basic federal tax and 95 % of the Yukon tax less the
//   Yukon credits of YT479; YT479 gives back line 8 as the First Nations
//   credit.
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class YukonReturns : public ProvincialReturnTest {
 protected:
  void resident(int ret = 0) { ProvincialReturnTest::resident("YT", ret); }
  double yt(const std::string& line, int ret = 0) { return value("YT428", line, ret); }
};

struct Filer {
  const char* name;
  const char* employment, *cpp, *ei, *withheld;
  double line26000, line42900;       // federal
  double line58800, line61500;       // YT428 credits
  double line44, line58;             // YT428 tax
  double line43500, line48200, refund;  // T1; refund < 0: balance owing
};

const Filer kFilers[] = {
    {"Employed20000", "20000", "841.50", "324.00", "1400",
     19975.25, 831.53,
     14431.75,   // 12069 + 816.75 + 324 + 1222
     923.63,     // x 6.4 % = 923.632
     1278.42,    // 19975.25 x 6.4 % = 1278.416
     354.79,     // 1278.42 - 923.63
     1186.32,    // 831.53 + 354.79
     1896.37,    // 1400 + 496.37 Canada workers benefit
     710.05},
    {"Employed100000", "100000", "2748.90", "860.22", "20000",
     99919.15, 15596.75,
     16819.27,   // 12069 + 2668.05 + 860.22 + 1222
     1076.43,    // x 6.4 % = 1076.43328
     7842.96,    // 7335 + 4660.15 x 10.9 % (507.95635)
     6766.53,    // 7842.96 - 1076.43
     22363.28,   // 15596.75 + 6766.53
     20000,
     -2363.28},
};

class YukonFiler : public YukonReturns, public ::testing::WithParamInterface<Filer> {};

TEST_P(YukonFiler, FromTheSlipToTheRefundOrBalanceOwing) {
  const Filer& f = GetParam();
  resident();
  slip(f.employment, f.cpp, f.ei, f.withheld);

  EXPECT_DOUBLE_EQ(t1("line26000"), f.line26000);
  EXPECT_DOUBLE_EQ(t1("line42900"), f.line42900);
  EXPECT_DOUBLE_EQ(yt("line36"), f.line26000);
  EXPECT_DOUBLE_EQ(yt("line58800"), f.line58800);
  EXPECT_DOUBLE_EQ(yt("line61500"), f.line61500);
  EXPECT_DOUBLE_EQ(yt("line44"), f.line44);
  EXPECT_DOUBLE_EQ(yt("line58"), f.line58);
  EXPECT_DOUBLE_EQ(t1("line42800"), f.line58);
  // Without a First Nation code YT432 gives nothing.
  EXPECT_DOUBLE_EQ(t1("line43200"), 0);
  EXPECT_DOUBLE_EQ(t1("line44100"), 0);
  EXPECT_DOUBLE_EQ(t1("line43500"), f.line43500);
  EXPECT_DOUBLE_EQ(t1("line48200"), f.line48200);
  EXPECT_NEAR(refund(), f.refund, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Yukon, YukonFiler, ::testing::ValuesIn(kFilers),
                         [](const auto& info) { return std::string(info.param.name); });

// Employment income of 50,000 on the settlement land of a First Nation: the
// First Nation's shares are part of the tax payable and come back as
// credits, so the balance owing is that of any Yukon filer of this income.
TEST_F(YukonReturns, FirstNationsTaxFromTheSlipToTheBalanceOwing) {
  resident();
  ASSERT_TRUE(enter("ID", "YT_first_nation_ID", "11004"));
  slip("50000", "2371.50", "810.00", "7000");
  EXPECT_DOUBLE_EQ(t1("line42900"), 5156.14);
  // 3048 + 2300.25 x 9 % = 3255.02; less (12069 + 2301.75 + 810 + 1222) x 6.4 %
  EXPECT_DOUBLE_EQ(yt("line55"), 2205.24);
  EXPECT_DOUBLE_EQ(value("YT432", "line3"), 4898.33);  // 5156.14 x 95 % = 4898.333
  EXPECT_DOUBLE_EQ(value("YT432", "line6"), 2205.24);  // no Yukon credits
  EXPECT_DOUBLE_EQ(value("YT432", "line8"), 2094.98);  // x 95 % = 2094.978
  EXPECT_DOUBLE_EQ(value("YT432", "line9"), 6993.31);
  EXPECT_DOUBLE_EQ(t1("line43200"), 6993.31);
  EXPECT_DOUBLE_EQ(t1("line44100"), 4898.33);
  EXPECT_DOUBLE_EQ(value("YT479", "line63860"), 2094.98);
  EXPECT_DOUBLE_EQ(t1("line47900"), 2094.98);
  // 5156.14 + 2205.24 + 6993.31; 7000 + 4898.33 + 2094.98
  EXPECT_DOUBLE_EQ(t1("line43500"), 14354.69);
  EXPECT_DOUBLE_EQ(t1("line48200"), 13993.31);
  EXPECT_NEAR(refund(), -361.38, 1e-9);
  EXPECT_EQ(printNum("YT432"), 0);
}

// A couple: the principal earns 50,000 and claims the spouse amount for a
// spouse who earns 10,000 (CPP 331.50 of which 9.75 enhanced, EI 162, net
// income 9,990.25) and pays tuition of 6,000. The spouse's own credits
// cover the spouse's Yukon tax, so the spouse designates 5,000 of the
// tuition for transfer and the principal's Yukon schedule 2 takes it.
TEST_F(YukonReturns, CoupleTransfersTuition) {
  resident(0);
  resident(1);
  ASSERT_TRUE(enter("ID", "married", "X", 0, 0));
  ASSERT_TRUE(enter("ID", "married", "X", 0, 1));
  couple();
  slip("50000", "2371.50", "810.00", "7000", 0);
  slip("10000", "331.50", "162.00", "300", 1);
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  // Each has an eligible spouse for the Canada workers benefit: the family
  // net income of 59,920.50 is above its range.
  for (int ret = 0; ret < 2; ++ret) ASSERT_TRUE(enter("S6", "line38101_yes", "X", 0, ret));
  ASSERT_TRUE(enter("T2202", "tuition1", "6000", 0, 1));  // Schedule 11 line 32000

  EXPECT_DOUBLE_EQ(t1("line23600", 1), 9990.25);
  // The spouse's Yukon schedule 11: 9990.25 of income against credits of
  // 12069 + 321.75 + 162 + 1222 = 13774.75 leaves no room; 5,000 of the
  // fees may be transferred and the rest is carried forward.
  EXPECT_DOUBLE_EQ(value("YT(S11)", "line5", 1), 13774.75);
  EXPECT_DOUBLE_EQ(value("YT(S11)", "line10", 1), 0);
  EXPECT_DOUBLE_EQ(value("YT(S11)", "line16", 1), 5000);
  ASSERT_TRUE(enter("YT(S11)", "line59200", "5000", 0, 1));
  EXPECT_DOUBLE_EQ(value("YT(S11)", "line18", 1), 1000);
  EXPECT_DOUBLE_EQ(value("CARRY", "provincialTuition3", 1), 1000);
  EXPECT_DOUBLE_EQ(yt("line58", 1), 0);  // 639.38 of tax, 881.58 of credits
  EXPECT_DOUBLE_EQ(t1("line42900", 1), 0);
  EXPECT_DOUBLE_EQ(t1("line45300", 1), 0);
  EXPECT_NEAR(refund(1), 300, 1e-9);

  // The principal: the spouse amount 12069 - 9990.25 = 2078.75, federal and
  // Yukon; federal credits (16402.75 + 2078.75) x 15 % = 2772.225 against the
  // tax on taxable income of 7616.55.
  EXPECT_DOUBLE_EQ(t1("line30300"), 2078.75);
  EXPECT_DOUBLE_EQ(t1("line42900"), 4844.32);
  EXPECT_DOUBLE_EQ(yt("line58120"), 2078.75);
  // Schedule 2: the tuition, less nothing of the spouse's income (9990.25
  // is below the spouse's own credits of 13774.75).
  EXPECT_DOUBLE_EQ(value("YT(S2)", "line59090"), 5000);
  EXPECT_DOUBLE_EQ(value("YT(S2)", "line7"), 9990.25);
  EXPECT_DOUBLE_EQ(value("YT(S2)", "line8"), 13774.75);
  EXPECT_DOUBLE_EQ(value("YT(S2)", "line10"), 5000);
  EXPECT_DOUBLE_EQ(yt("line58640"), 5000);
  // 16402.75 + 2078.75 + 5000 = 23481.50 at 6.4 % = 1502.816
  EXPECT_DOUBLE_EQ(yt("line58800"), 23481.5);
  EXPECT_DOUBLE_EQ(yt("line61500"), 1502.82);
  EXPECT_DOUBLE_EQ(yt("line58"), 1752.2);  // 3255.02 - 1502.82
  // 4844.32 + 1752.20 payable, 7000 withheld
  EXPECT_DOUBLE_EQ(t1("line43500"), 6596.52);
  EXPECT_DOUBLE_EQ(t1("line45300"), 0);
  EXPECT_NEAR(refund(), 403.48, 1e-9);
}

}  // namespace
}  // namespace ledger::testing
