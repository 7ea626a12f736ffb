// Whole returns of Alberta and British Columbia residents with employment
// income only, from the T4 slip to the refund or balance owing, with every
// program form calculating. The federal lines are those of the same
// incomes in any province (tests/t1tax/EndToEndTest.cpp); here the
// provincial lines are worked out by hand:
//   AB428: basic 19,369, CPP (line 30800) and EI (line 31200) amounts at
//   10 %; 10 % of taxable income up to 131,220. Schedule 14: the climate
//   action incentive of an Alberta adult, 444.
//   BC428: basic 10,682 and the same amounts at 5.06 %; 5.06 % to 40,707,
//   7.7 % over it (base 2,060), ..., 12.29 % over 93,476 (base 6,461); the
//   tax reduction 464 less 3.56 % of net income over 20,668. No climate
//   action incentive on the return.
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

struct Filer {
  const char* name;
  const char* province;
  const char* employment, *cpp, *ei, *withheld;
  double line26000, line42900;      // federal
  double line58800, line58840;      // provincial credit amounts and credits
  double taxOnIncome, provincialTax;
  double line45110;
};

const Filer kFilers[] = {
    {"AB20000", "AB", "20000", "841.50", "324.00", "1400", 19975.25, 831.53,
     20509.75,   // 19369 + 816.75 + 324
     2050.98,    // x 10 % = 2050.975
     1997.53,    // 19975.25 x 10 % = 1997.525
     0,          // the credits cover the tax
     444},
    {"AB50000", "AB", "50000", "2371.50", "810.00", "7000", 49930.25, 5156.14,
     22480.75,   // 19369 + 2301.75 + 810
     2248.08,    // 2248.075
     4993.03,    // 4993.025
     2744.95,    // 4993.03 - 2248.08
     444},
    {"AB100000", "AB", "100000", "2748.90", "860.22", "20000", 99919.15, 15596.75,
     22897.27,   // 19369 + 2668.05 + 860.22
     2289.73,    // 2289.727
     9991.92,    // 9991.915
     7702.19,
     444},
    {"BC20000", "BC", "20000", "841.50", "324.00", "1400", 19975.25, 831.53,
     11822.75,   // 10682 + 816.75 + 324
     598.23,     // x 5.06 % = 598.23115
     1010.75,    // 19975.25 x 5.06 % = 1010.74765
     0,          // 412.52 less the whole reduction of 464
     0},
    {"BC50000", "BC", "50000", "2371.50", "810.00", "7000", 49930.25, 5156.14,
     13793.75,   // 10682 + 2301.75 + 810
     697.96,     // 697.96375
     2770.19,    // 2060 + 9223.25 x 7.7 % (710.19025)
     2072.23,    // no reduction above 33,702
     0},
    {"BC100000", "BC", "100000", "2748.90", "860.22", "20000", 99919.15, 15596.75,
     14210.27,   // 10682 + 2668.05 + 860.22
     719.04,     // 719.039662
     7252.86,    // 6461 + 6443.15 x 12.29 % (791.863135)
     6533.82,
     0},
};

class Resident : public ProvincialReturnTest, public ::testing::WithParamInterface<Filer> {
 protected:
  std::string form428() const { return std::string(GetParam().province) + "428"; }
  double prov(const std::string& line, int ret = 0) { return value(form428(), line, ret); }
  const char* taxOnIncomeLine() const { return std::string(GetParam().province) == "AB" ? "line46" : "line49"; }
  const char* taxLine() const { return std::string(GetParam().province) == "AB" ? "line61" : "line80"; }
};

TEST_P(Resident, FromTheSlipToTheRefundOrBalanceOwing) {
  const Filer& f = GetParam();
  ProvincialReturnTest::resident(f.province);
  slip(f.employment, f.cpp, f.ei, f.withheld);

  EXPECT_DOUBLE_EQ(t1("line26000"), f.line26000);
  EXPECT_DOUBLE_EQ(t1("line42900"), f.line42900);
  EXPECT_DOUBLE_EQ(prov("line58800"), f.line58800);
  EXPECT_DOUBLE_EQ(prov("line58800_noSpouse"), f.line58800);
  EXPECT_DOUBLE_EQ(prov("line58840"), f.line58840);
  EXPECT_DOUBLE_EQ(prov("line61500"), f.line58840);
  EXPECT_DOUBLE_EQ(prov(taxOnIncomeLine()), f.taxOnIncome);
  EXPECT_DOUBLE_EQ(prov(taxLine()), f.provincialTax);
  // Through T1206 into the return.
  EXPECT_DOUBLE_EQ(value("T1206", "line49"), f.provincialTax);
  EXPECT_DOUBLE_EQ(t1("line42800"), f.provincialTax);
  EXPECT_DOUBLE_EQ(t1("line43500"), f.line42900 + f.provincialTax);
  EXPECT_DOUBLE_EQ(t1("line45110"), f.line45110);
  const double paid = amountOf(f.withheld) + f.line45110 + t1("line45300");
  EXPECT_NEAR(t1("line48200"), paid, 1e-9);
  EXPECT_NEAR(t1("line48400") - t1("line48500"), paid - (f.line42900 + f.provincialTax), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(AlbertaAndBritishColumbia, Resident, ::testing::ValuesIn(kFilers),
                         [](const auto& info) { return std::string(info.param.name); });

class ABBCReturn : public ProvincialReturnTest {
 protected:
  // The principal earns 50,000 and claims the spouse amount for a spouse
  // who earns 5,000 (CPP 76.50 of which 74.25 base, EI 81, net income
  // 4,997.75); federal tax 4,095.45 after the federal spouse amount.
  void coupleIn(const char* code) {
    resident(code, 0);
    resident(code, 1);
    ASSERT_TRUE(enter("ID", "married", "X", 0, 0));
    ASSERT_TRUE(enter("ID", "married", "X", 0, 1));
    couple();
    slip("50000", "2371.50", "810.00", "7000", 0);
    slip("5000", "76.50", "81.00", "100", 1);
    EXPECT_TRUE(enter("T1", "claim30300", "X"));
    EXPECT_DOUBLE_EQ(value("ID", "spouse_net_income"), 4997.75);
    EXPECT_DOUBLE_EQ(t1("line42900"), 4095.45);
  }
};

TEST_F(ABBCReturn, AlbertaCoupleWithTheSpouseAmount) {
  coupleIn("AB");
  // 19369 − 4997.75; (22480.75 + 14371.25) × 10 %
  EXPECT_DOUBLE_EQ(value("AB428", "line58120"), 14371.25);
  EXPECT_DOUBLE_EQ(value("AB428", "line58800"), 36852);
  EXPECT_DOUBLE_EQ(value("AB428", "line58840"), 3685.2);
  EXPECT_DOUBLE_EQ(value("AB428", "line61"), 1307.83);  // 4993.03 − 3685.20
  EXPECT_DOUBLE_EQ(t1("line43500"), 5403.28);           // 4095.45 + 1307.83
  // The spouse has nothing to transfer and, at 10 % of 4,997.75, no tax
  // after the basic amount.
  EXPECT_DOUBLE_EQ(value("AB(S2)", "line9"), 0);
  EXPECT_DOUBLE_EQ(value("AB428", "line46", 1), 499.78);
  EXPECT_DOUBLE_EQ(value("AB428", "line61", 1), 0);
  EXPECT_DOUBLE_EQ(t1("line42800", 1), 0);
}

TEST_F(ABBCReturn, BritishColumbiaCoupleWithTheSpouseAmount) {
  coupleIn("BC");
  // 10062 − 4997.75, within 9,147; (13793.75 + 5064.25) × 5.06 % = 954.2148
  EXPECT_DOUBLE_EQ(value("BC428", "line58120"), 5064.25);
  EXPECT_DOUBLE_EQ(value("BC428", "line58800"), 18858);
  EXPECT_DOUBLE_EQ(value("BC428", "line58840"), 954.21);
  EXPECT_DOUBLE_EQ(value("BC428", "line80"), 1815.98);  // 2770.19 − 954.21
  EXPECT_DOUBLE_EQ(t1("line43500"), 5911.43);           // 4095.45 + 1815.98
  EXPECT_DOUBLE_EQ(value("BC(S2)", "line9"), 0);
  // The spouse: 4997.75 × 5.06 % = 252.88615, covered by the credits.
  EXPECT_DOUBLE_EQ(value("BC428", "line49", 1), 252.89);
  EXPECT_DOUBLE_EQ(value("BC428", "line80", 1), 0);
}

// The spouse died on 2019-07-15 and the file holds the final return: the
// survivor's return says widowed on December 31 and keeps every claim the
// couple's returns made, as worked out above: 4,095.45 of federal tax after
// the spouse amount, BC428's spouse amount 5,064.25 and 1,815.98 of tax.
TEST_F(ABBCReturn, SurvivorWidowedKeepsTheCouplesClaims) {
  coupleIn("BC");
  EXPECT_TRUE(enter("ID", "deceased_year", "2019", 0, 1));
  EXPECT_TRUE(enter("ID", "deceased_month", "7", 0, 1));
  EXPECT_TRUE(enter("ID", "deceased_day", "15", 0, 1));
  platform.clear();
  EXPECT_TRUE(enter("ID", "widowed", "X"));
  EXPECT_TRUE(platform.alertTexts().empty()) << lastAlert();
  EXPECT_EQ(disp("widowed", "ID"), "X");
  EXPECT_EQ(disp("married", "ID"), "");
  EXPECT_EQ(disp("married", "ID", 0, 1), "X");  // the final return keeps its status
  // The date of death is the spouse's return's, given once.
  EXPECT_DOUBLE_EQ(value("APPENDIX", "decease_year"), 2019);
  EXPECT_DOUBLE_EQ(value("APPENDIX", "decease_month"), 7);
  EXPECT_DOUBLE_EQ(value("APPENDIX", "decease_day"), 15);
  EXPECT_DOUBLE_EQ(value("APPENDIX", "line57730"), 1);
  EXPECT_EQ(disp("claim30300", "T1"), "X");
  EXPECT_DOUBLE_EQ(value("ID", "spouse_net_income"), 4997.75);
  EXPECT_DOUBLE_EQ(t1("line42900"), 4095.45);
  EXPECT_DOUBLE_EQ(value("BC428", "line58120"), 5064.25);
  EXPECT_DOUBLE_EQ(value("BC428", "line80"), 1815.98);
  EXPECT_DOUBLE_EQ(t1("line43500"), 5911.43);
}

// Entering the province puts its worksheet in use: the age amount reaches
// the 428 form without the worksheet ever being opened.
TEST_F(ABBCReturn, TheProvincesWorksheetIsInUseFromTheEntryOfTheProvince) {
  const struct {
    const char* code;
    double ageAmount;
  } cases[] = {
      {"AB", 3934.31},  // 5397 − (49930.25 − 40179) × 15 % (1462.6875)
      {"BC", 2650.46},  // 4791 − (49930.25 − 35660) × 15 % (2140.5375)
  };
  for (const auto& c : cases) {
    boot();
    resident(c.code);
    EXPECT_TRUE(enter("ID", "DOB_year", "1950"));
    slip("50000", "2371.50", "810.00", "7000");
    EXPECT_DOUBLE_EQ(value(std::string(c.code) + "428", "line58080"), c.ageAmount) << c.code;
  }
}

}  // namespace
}  // namespace ledger::testing
