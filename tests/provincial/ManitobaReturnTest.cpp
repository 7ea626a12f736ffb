// Whole returns of Manitoba residents with employment income only, from the
// T4 slip to the refund or balance owing, with every program form
// calculating. The federal lines are those of the Ontario returns of the
// same incomes (tests/t1tax/EndToEndTest.cpp), where their arithmetic is
// shown; here the Manitoba lines are worked out by hand:
//   MB428: basic 9626, CPP (line 30800) and EI (line 31200) amounts, the
//   family tax benefit 2065 less 9 % of net income, all at 10.8 %; the chart
//   10.8 % to 32,670, 12.75 % over it (base 3,528), 17.4 % over 70,610
//   (base 8,366); MB479: 195 less 1 % of family net income.
//   Schedule 14: the climate action incentive of a Manitoba adult, 243.
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class ManitobaReturn : public ProvincialReturnTest {
 protected:
  void resident(int ret = 0) { ProvincialReturnTest::resident("MB", ret); }
  double mb(const std::string& line, int ret = 0) { return value("MB428", line, ret); }
};

struct Filer {
  const char* name;
  const char* employment, *cpp, *ei, *withheld;
  double line26000, line42900;            // federal, as in the Ontario returns
  double line29, line61470, line58840;    // MB428 credits
  double line51, line76;                  // MB428 tax
  double line43500, line48200, refund;    // T1; refund < 0: balance owing
};

const Filer kFilers[] = {
    {"Employed20000", "20000", "841.50", "324.00", "1400",
     19975.25, 831.53,
     10766.75,   // 9626 + 816.75 + 324
     267.23,     // 2065 - 9 % of 19975.25 (1797.77)
     1191.67,    // (10766.75 + 267.23) x 10.8 % = 1191.66984
     2157.33,    // 19975.25 x 10.8 % = 2157.327
     965.66,     // 2157.33 - 1191.67
     1797.19,    // 831.53 + 965.66
     2139.37,    // 1400 + 243 + 496.37 Canada workers benefit
     342.18},
    {"Employed50000", "50000", "2371.50", "810.00", "7000",
     49930.25, 5156.14,
     12737.75,   // 9626 + 2301.75 + 810
     0,          // 9 % of 49930.25 is above 2065
     1375.68,    // 12737.75 x 10.8 % = 1375.677
     5728.68,    // 3528 + 17260.25 x 12.75 % (2200.681875)
     4353.00,
     9509.14,    // 5156.14 + 4353
     7243,       // 7000 + 243
     -2266.14},
    {"Employed100000", "100000", "2748.90", "860.22", "20000",
     99919.15, 15596.75,
     13154.27,   // 9626 + 2668.05 + 860.22
     0,
     1420.66,    // 13154.27 x 10.8 % = 1420.66116
     13465.79,   // 8366 + 29309.15 x 17.4 % (5099.7921)
     12045.13,
     27641.88,   // 15596.75 + 12045.13
     20243,
     -7398.88},
};

class ManitobaFiler : public ManitobaReturn, public ::testing::WithParamInterface<Filer> {};

TEST_P(ManitobaFiler, FromTheSlipToTheRefundOrBalanceOwing) {
  const Filer& f = GetParam();
  resident();
  slip(f.employment, f.cpp, f.ei, f.withheld);

  EXPECT_DOUBLE_EQ(t1("line26000"), f.line26000);
  EXPECT_DOUBLE_EQ(t1("line42900"), f.line42900);
  EXPECT_DOUBLE_EQ(mb("line43"), f.line26000);
  EXPECT_DOUBLE_EQ(mb("line58040"), 9626);
  // Line 29 adds the family tax benefit; line58800_noSpouse does not.
  EXPECT_DOUBLE_EQ(mb("line29"), f.line29 + f.line61470);
  EXPECT_DOUBLE_EQ(mb("line58800_noSpouse"), f.line29);
  EXPECT_DOUBLE_EQ(mb("line61470"), f.line61470);
  EXPECT_DOUBLE_EQ(mb("line58800"), f.line29 + f.line61470);
  EXPECT_DOUBLE_EQ(mb("line58840"), f.line58840);
  EXPECT_DOUBLE_EQ(mb("line61500"), f.line58840);
  EXPECT_DOUBLE_EQ(mb("line51"), f.line51);
  EXPECT_DOUBLE_EQ(mb("line58"), f.line76);
  EXPECT_DOUBLE_EQ(mb("line76"), f.line76);
  // Through T1206 into the return.
  EXPECT_DOUBLE_EQ(value("T1206", "line48"), f.line76);
  EXPECT_DOUBLE_EQ(value("T1206", "line49"), f.line76);
  EXPECT_DOUBLE_EQ(t1("line42800"), f.line76);
  EXPECT_DOUBLE_EQ(t1("line43500"), f.line43500);
  // MB479: 1 % of net income takes the 195 away; nothing else is claimed.
  EXPECT_DOUBLE_EQ(value("MB479", "line19"), 0);
  EXPECT_DOUBLE_EQ(value("MB479", "line80"), 0);
  EXPECT_DOUBLE_EQ(t1("line45110"), 243);
  EXPECT_DOUBLE_EQ(t1("line48200"), f.line48200);
  if (f.refund >= 0)
    EXPECT_NEAR(t1("line48400"), f.refund, 1e-9);
  else
    EXPECT_NEAR(t1("line48500"), -f.refund, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Manitoba, ManitobaFiler, ::testing::ValuesIn(kFilers),
                         [](const auto& info) { return std::string(info.param.name); });

// A renter earning 50,000 (the second filer above) who enters 7 months and
// 3,250 of rent in MB479's residence chart: line 61100 takes the chart's
// rent, 20 % of it (650, within 700) is the education property tax credit
// (line 30), and with nothing taken off it is line 80 and T1 line 47900;
// the balance owing of 2,266.14 falls by 650 to 1,616.14.
TEST_F(ManitobaReturn, ARentersChartRentGivesTheEducationPropertyTaxCredit) {
  resident();
  slip("50000", "2371.50", "810.00", "7000");
  EXPECT_TRUE(enter("MB479", "residence1_num_of_month", "7"));
  EXPECT_TRUE(enter("MB479", "residence1_rent", "3250"));
  EXPECT_DOUBLE_EQ(value("MB479", "line61100"), 3250);
  EXPECT_DOUBLE_EQ(value("MB479", "line61100_1"), 650);
  EXPECT_DOUBLE_EQ(value("MB479", "line28"), 650);
  EXPECT_DOUBLE_EQ(value("MB479", "line80"), 650);
  EXPECT_DOUBLE_EQ(t1("line47900"), 650);
  EXPECT_NEAR(t1("line48500"), 1616.14, 1e-9);
}

// A couple: the principal earns 50,000 and claims the spouse amount for a
// spouse who earns 5,000 (CPP 76.50 of which 2.25 enhanced, EI 81, net
// income 4,997.75).
TEST_F(ManitobaReturn, CoupleWithTheSpouseAmount) {
  // The province and marital status are settled before the spouse's return
  // is added.
  resident(0);
  resident(1);
  ASSERT_TRUE(enter("ID", "married", "X", 0, 0));
  ASSERT_TRUE(enter("ID", "married", "X", 0, 1));
  couple();
  slip("50000", "2371.50", "810.00", "7000", 0);
  slip("5000", "76.50", "81.00", "100", 1);
  EXPECT_TRUE(enter("T1", "claim30300", "X"));

  EXPECT_DOUBLE_EQ(t1("line23600", 1), 4997.75);
  EXPECT_DOUBLE_EQ(value("ID", "spouse_net_income"), 4997.75);
  // Federal: the spouse amount 12069 - 4997.75 = 7071.25; credits
  // (16402.75 + 7071.25) x 15 % = 3521.10; 7616.55 - 3521.10.
  EXPECT_DOUBLE_EQ(t1("line30300"), 7071.25);
  EXPECT_DOUBLE_EQ(t1("line42900"), 4095.45);

  // Manitoba, the principal: 9134 - 4997.75; the family tax benefit's
  // 2065 + 2065 = 4130 is below 9 % of 49930.25.
  EXPECT_DOUBLE_EQ(mb("line58120"), 4136.25);
  EXPECT_EQ(disp("married", "ID"), "X");
  EXPECT_DOUBLE_EQ(mb("line2"), 2065);
  EXPECT_DOUBLE_EQ(mb("line12"), 0);
  EXPECT_DOUBLE_EQ(mb("line58800"), 16874);
  EXPECT_DOUBLE_EQ(mb("line58840"), 1822.39);  // x 10.8 % = 1822.392
  EXPECT_DOUBLE_EQ(mb("line76"), 3906.29);     // 5728.68 - 1822.39
  EXPECT_DOUBLE_EQ(t1("line42800"), 3906.29);
  EXPECT_DOUBLE_EQ(t1("line43500"), 8001.74);  // 4095.45 + 3906.29
  // Nothing to transfer from the spouse.
  EXPECT_DOUBLE_EQ(value("MB(S2)", "line9"), 0);
  // MB479: the family net income of both; 1 % of it is above the credits.
  EXPECT_DOUBLE_EQ(value("MB479", "line6"), 54928);
  EXPECT_DOUBLE_EQ(value("MB479", "line19"), 0);

  // The spouse: 4997.75 x 10.8 % = 539.757; credits 9626 + 74.25 + 81 and
  // the family tax benefit 2065 - 449.80 cover it.
  EXPECT_DOUBLE_EQ(mb("line51", 1), 539.76);
  EXPECT_DOUBLE_EQ(mb("line61470", 1), 1615.2);
  EXPECT_DOUBLE_EQ(mb("line76", 1), 0);
  EXPECT_DOUBLE_EQ(t1("line42800", 1), 0);
  EXPECT_DOUBLE_EQ(t1("line43500", 1), 0);

  // The refunds, with the federal benefits as Schedules 14 and 6 give them.
  EXPECT_NEAR(t1("line48500") - t1("line48400"),
              8001.74 - 7000 - t1("line45110") - t1("line45300"), 1e-9);
  EXPECT_NEAR(t1("line48400", 1), 100 + t1("line45110", 1) + t1("line45300", 1), 1e-9);
}

}  // namespace
}  // namespace ledger::testing
