// Schedules 2 and 11 of the Northwest Territories and Nunavut: the entry
// checks of a single return against each territory's limits, the transfer
// from the spouse worked from entered amounts and from the spouse's return,
// and the tuition claim, transfer and carry-forward. Limits and amounts are
// the forms' 2019 ones: age amount 7,245 (NT) and 10,214 (NU), disability
// 12,011 and 16,920 under 18 (NT), 13,618 and 18,527 (NU), tuition transfer
// 5,000; education 120 and 400 a month (NT), plus textbooks 20 and 65 (NU).
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/Clearing.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

struct Limits {
  const char* code;
  double age, disability, disabilityMinor;
};

class TerritorialS2 : public ProvincialTest, public ::testing::WithParamInterface<Limits> {
 protected:
  void SetUp() override {
    const std::string c = GetParam().code;
    bootProvince(c, {"ID", (c + "428").c_str(), (c + "428WS").c_str(), (c + "(S2)").c_str(),
                     (c + "(S11)").c_str()});
    use((c + "479").c_str());  // in use with the territory, as entering the province does
  }
  std::string s2() const { return std::string(GetParam().code) + "(S2)"; }
  static std::string money(double v) { return std::to_string(static_cast<long long>(v)); }
};

TEST_P(TerritorialS2, EntryChecksOfASingleReturn) {
  const Limits& l = GetParam();
  // Nothing claimed: always accepted.
  for (const char* line : {"line59020", "line59070", "line59090"}) EXPECT_TRUE(enter(s2(), line, "0")) << line;
  EXPECT_FALSE(enter(s2(), "line59020", "100"));
  EXPECT_EQ(lastAlert(), "Date of birth for your spouse on form ID has not been entered.");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1955"));
  EXPECT_FALSE(enter(s2(), "line59020", "100"));
  EXPECT_EQ(lastAlert(), "Your spouse must be 65 or older to claim the credit. (Form ID)");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1954"));
  EXPECT_FALSE(enter(s2(), "line59020", "100"));  // neither married nor common-law
  EXPECT_EQ(lastAlert().substr(0, 40), "You must be married or living common-law");
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter(s2(), "line59020", money(l.age)));
  EXPECT_FALSE(enter(s2(), "line59020", money(l.age) + ".01"));
  EXPECT_EQ(lastAlert(), "Line 59020 can't be more than $" + formatNumber(l.age, 0) + ".");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "2001"));
  EXPECT_TRUE(enter(s2(), "line59070", money(l.disability)));
  EXPECT_FALSE(enter(s2(), "line59070", money(l.disability + 1)));
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "2002"));
  EXPECT_TRUE(enter(s2(), "line59070", money(l.disabilityMinor)));
  EXPECT_FALSE(enter(s2(), "line59070", money(l.disabilityMinor + 1)));
  EXPECT_TRUE(enter(s2(), "line59090", "5000"));
  EXPECT_FALSE(enter(s2(), "line59090", "5001"));
  EXPECT_EQ(lastAlert(), "Line 59090 can't be more than $5,000.");
}

INSTANTIATE_TEST_SUITE_P(Territories, TerritorialS2,
                         ::testing::Values(Limits{"NT", 7245, 12011, 16920}, Limits{"NU", 10214, 13618, 18527}),
                         [](const auto& info) { return std::string(info.param.code); });

class NTS2 : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("NT", {"ID", "NT428", "NT428WS", "NT(S2)", "NT(S11)"});
    for (int ret = 0; ret < 2; ++ret) use("NT479", ret);  // as entering the province does
  }
};

// The amounts entered on a single return: the pension amount at most
// 1,000, the spouse's income less credits taken off the total.
TEST_F(NTS2, TransferFromEnteredAmounts) {
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  ASSERT_TRUE(enter("NT(S2)", "line59020", "5000"));
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  ASSERT_TRUE(enter("NT(S2)", "line6", "20000"));
  ASSERT_TRUE(enter("NT(S2)", "line7", "18000"));
  EXPECT_DOUBLE_EQ(value("NT(S2)", "line59050"), 1000);
  EXPECT_DOUBLE_EQ(value("NT(S2)", "line5"), 6000);
  EXPECT_DOUBLE_EQ(value("NT(S2)", "line59120"), 2000);
  EXPECT_DOUBLE_EQ(value("NT(S2)", "line9"), 4000);
  EXPECT_DOUBLE_EQ(value("NT428", "line58640"), 4000);
  EXPECT_EQ(printNum("NT(S2)"), 0);
  // The income base above the total: nothing left to transfer.
  ASSERT_TRUE(enter("NT(S2)", "line7", "0"));
  EXPECT_DOUBLE_EQ(value("NT(S2)", "line9"), 0);
  EXPECT_EQ(printNum("NT(S2)"), -1);
}

// On a couple's file the spouse's age amount comes from the spouse's return;
// a claimant whose own credits cover the tax takes no transfer.
TEST_F(NTS2, TransferFromTheSpousesReturn) {
  couple();
  province("NT", 1);
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "married", "X", 0, 1));
  set("T1WS", "line30100_line1", "7494", 0, 1);
  set("T1", "line23600_TOSI", "10000", 0, 1);
  set("T1", "line26000", "10000", 0, 1);
  set("T1", "line26000", "50000");
  recal_spouse();  // as adding the spouse's return does
  EXPECT_DOUBLE_EQ(value("NT428", "line58080", 1), 7245);
  EXPECT_DOUBLE_EQ(value("NT(S2)", "line59020"), 7245);
  EXPECT_DOUBLE_EQ(value("NT(S2)", "line6"), 10000);
  EXPECT_DOUBLE_EQ(value("NT(S2)", "line7"), 14811);
  EXPECT_DOUBLE_EQ(value("NT(S2)", "line9"), 7245);
  EXPECT_DOUBLE_EQ(value("NT428", "line58640"), 7245);
  // 14,811 × 5.9 % = 873.85 covers the tax on 10,000 (590).
  set("T1", "line26000", "10000");
  EXPECT_DOUBLE_EQ(value("NT(S2)", "line9"), 0);
}

class NUS2 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("NU", {"ID", "NU428", "NU428WS", "NU(S2)", "NU(S11)"}); }
};

TEST_F(NUS2, YoungChildrenOfTheSpouse) {
  EXPECT_TRUE(enter("NU428", "child1_name", "Ann"));
  EXPECT_TRUE(enter("NU428", "child1_year", "2016"));
  EXPECT_FALSE(enter("NU(S2)", "line59000", "1200"));
  EXPECT_EQ(lastAlert().substr(0, 40), "You must be married or living common-law");
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_FALSE(enter("NU(S2)", "line59000", "1200"));
  EXPECT_EQ(lastAlert(), "You have claimed line 63710 of NU428. You can't claim line 59000.");
  EXPECT_TRUE(enter("NU428", "child1_name", ""));
  EXPECT_TRUE(enter("NU(S2)", "line59000", "26400"));
  EXPECT_FALSE(enter("NU(S2)", "line59000", "26401"));
  EXPECT_EQ(lastAlert(), "You can't claim more than 22 children (maximum $1,200 for each child).");
  EXPECT_TRUE(enter("NU(S2)", "line59000", "0"));

  // The total counts the children's amount and the whole pension amount.
  ASSERT_TRUE(enter("NU(S2)", "line59000", "2400"));
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  ASSERT_TRUE(enter("NU(S2)", "line7", "20000"));
  ASSERT_TRUE(enter("NU(S2)", "line8", "18000"));
  EXPECT_DOUBLE_EQ(value("NU(S2)", "line59050"), 2000);
  EXPECT_DOUBLE_EQ(value("NU(S2)", "line6"), 4400);
  EXPECT_DOUBLE_EQ(value("NU(S2)", "line10"), 2400);
  EXPECT_DOUBLE_EQ(value("NU428", "line58640"), 2400);
}

// NT(S11): 1,000 carried, 6,000 of tuition and 8 full-time months (3,200);
// taxable income 20,000 less the basic amount 14,811 leaves 5,189.
TEST_F(NTS2, TuitionClaimTransferAndCarryForward) {
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "1000"));
  set("S11", "line32000", "6000");
  set("S11", "line32020", "8");
  set("T1", "line26000", "20000");
  EXPECT_DOUBLE_EQ(value("NT(S11)", "line59180"), 3200);
  EXPECT_DOUBLE_EQ(value("NT(S11)", "line6"), 10200);
  EXPECT_DOUBLE_EQ(value("NT(S11)", "line9"), 5189);
  EXPECT_DOUBLE_EQ(value("NT(S11)", "line10"), 1000);
  EXPECT_DOUBLE_EQ(value("NT(S11)", "line12"), 4189);
  EXPECT_DOUBLE_EQ(value("NT(S11)", "line13"), 5189);
  EXPECT_DOUBLE_EQ(value("NT428", "line58560"), 5189);
  EXPECT_DOUBLE_EQ(value("NT(S11)", "line19"), 811);  // 5000 − 4189
  EXPECT_FALSE(enter("NT(S11)", "line59200", "812"));
  EXPECT_EQ(lastAlert(), "Line 59200 can't be greater than line 19.");
  EXPECT_TRUE(enter("NT(S11)", "line59200", "811"));
  EXPECT_DOUBLE_EQ(value("NT(S11)", "line21"), 4200);  // 10200 − 5189 − 811
}

// NU(S11): a student marked on S11 counts 3 part-time and 5 full-time
// months as 8 full-time: 3,200 of education and 520 of textbooks.
TEST_F(NUS2, TuitionEducationAndTextbookAmounts) {
  EXPECT_EQ(printNum("NU(S11)"), -1);
  set("S11", "line32000", "2000");
  set("S11", "line32010", "3");
  set("S11", "line32020", "5");
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line59160"), 420);   // 3 × (120 + 20)
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line59180"), 2325);  // 5 × (400 + 65)
  EXPECT_TRUE(enter("S11", "line32005", "X"));
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line59160"), 0);
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line6"), 3200);
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line7"), 520);
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line59180_1"), 3720);
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line9"), 5720);
  // Taxable income 20,000 less the basic amount 16,000.
  set("T1", "line26000", "20000");
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line13"), 4000);
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line17"), 4000);
  EXPECT_DOUBLE_EQ(value("NU428", "line58560"), 4000);
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line23"), 1000);  // 5000 − 4000
  EXPECT_FALSE(enter("NU(S11)", "line59200", "1001"));
  EXPECT_EQ(lastAlert(), "Line 59200 can't be greater than line 23.");
  EXPECT_TRUE(enter("NU(S11)", "line59200", "1000"));
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line25"), 720);
  EXPECT_EQ(printNum("NU(S11)"), 0);
  // More of this year's amounts claimed: the transfer comes down with its
  // maximum.
  set("T1", "line26000", "30000");
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line16"), 5720);
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line23"), 0);
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line59200"), 0);
  EXPECT_DOUBLE_EQ(value("NU(S11)", "line25"), 0);
}

}  // namespace
}  // namespace ledger::testing
