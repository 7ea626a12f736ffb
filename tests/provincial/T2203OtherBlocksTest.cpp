// The credit blocks of T2203 for Prince Edward Island, Nova Scotia, New
// Brunswick, Ontario, Manitoba, Yukon, the Northwest Territories and
// Nunavut, worked out by hand from their 2019 amounts and rates (PE 9,160,
// base 8,558 capped at 7,780, 9.8 % and 16.7 %; NS from its worksheet, 8.79 %
// and 21 %; NB 10,264, base 9,588 capped at 8,716, 9.68 % and 17.95 %; ON
// 10,582, base 9,883 capped at 8,985, 5.05 % and 11.16 %; MB 9,626, base
// 9,134 with no cap, 10.8 % and 17.4 %; YT 12,069 and the federal amounts,
// 6.4 % and 12.8 %; NT 14,811 with no cap, 5.9 % and 14.05 %; NU 16,000
// with no cap, 4 % and 11.5 %).
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/T2203BlocksFixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

using T2203OtherBlocks = T2203Blocks;

// ------------------------------------------------------------ Prince Edward Island

TEST_F(T2203OtherBlocks, PrinceEdwardIslandYoungChildrenAndVolunteers) {
  province("PE");
  open("PE");
  set("PE428MJ", "total_children_months", "30");
  EXPECT_DOUBLE_EQ(t("PE_line58229"), 30);
  EXPECT_DOUBLE_EQ(t("PE_line58230"), 3000);  // 100 a month
  EXPECT_DOUBLE_EQ(t("line58229"), 30);       // the greater of PE's and NS's months
  // The volunteers' amount is entered and counted once, at 9.8 %.
  const double before = t("line57900");
  ASSERT_TRUE(enter("T2203", "PE_line58500", "500"));
  EXPECT_NEAR(t("line57900") - before, 49, 1e-9);
  EXPECT_DOUBLE_EQ(t("line56370_dependent"), 9160 + 3000);
  // Not a resident: no amount for young children, the months stay.
  province("NS");
  EXPECT_EQ(stored("PE_line58230"), "0");
  EXPECT_DOUBLE_EQ(t("PE_line58229"), 30);
  set("T1", "line23600", "40000");
  EXPECT_DOUBLE_EQ(t("PE_line58689_1"), 1200);  // 3 %
  set("T1", "line23600", "60000");
  EXPECT_DOUBLE_EQ(t("PE_line58689_1"), 1678);  // at most 1,678
}

TEST_F(T2203OtherBlocks, PrinceEdwardIslandCapsTheDependantsWorkingLine) {
  open("PE");
  dependant(0, "0");
  EXPECT_DOUBLE_EQ(t("PE_line58160_1"), 8558);
  EXPECT_DOUBLE_EQ(t("PE_line58160_3"), 7780);  // held to the cap on its own line
  EXPECT_DOUBLE_EQ(t("PE_line58160"), 7780);
  set("T1", "line30400_1", "9000");
  EXPECT_DOUBLE_EQ(t("PE_line58160_3"), 0);
}

// ------------------------------------------------------------ Nova Scotia

TEST_F(T2203OtherBlocks, NovaScotiaTakesItsWorksheetsAmounts) {
  province("NS");
  open("NS");
  const struct {
    const char* field;
    const char* amount;
    const char* line;
  } kCopies[] = {{"line58040_line9", "8481", "NS_line58040"},
                 {"line58080_line15", "4141", "NS_line58080"},
                 {"line58120_line13", "3000", "NS_line58120"},
                 {"line58160_line13", "2000", "NS_line58160"}};
  for (const auto& c : kCopies) {
    set("NS(WS)MJ", c.field, c.amount);
    EXPECT_DOUBLE_EQ(t(c.line), amountOf(c.amount)) << c.line;
  }
  // No working lines of its own: they keep what they hold.
  EXPECT_DOUBLE_EQ(t("NS_line58120_3"), 0);
  set("NS428MJ", "total_month", "12");
  EXPECT_DOUBLE_EQ(t("NS_line58230"), 1200);
  EXPECT_DOUBLE_EQ(t("line58229"), 12);  // the greater of PE's (none) and NS's months
  set("T1", "line31400", "1500");
  EXPECT_DOUBLE_EQ(t("NS_line58360"), 1173);
  EXPECT_DOUBLE_EQ(t("line56380_dependent"), 8481 + 4141 + 3000 + 2000 + 1200 + 1173);
  province("NB");
  EXPECT_EQ(stored("NS_line58230"), "0");
  EXPECT_EQ(stored("NS_line58360"), "0");
}

TEST_F(T2203OtherBlocks, NovaScotiaClosingChain) {
  open("NS");
  set("NS(WS)MJ", "line58040_line9", "8481");
  set("T1", "line30800", "1519");
  set("S9", "line17", "100");
  EXPECT_DOUBLE_EQ(t("NS_subtotal"), 10000);
  EXPECT_NEAR(t("NS_lineA"), 879, 1e-9);
  EXPECT_NEAR(t("NS_lineB"), 21, 1e-9);
  EXPECT_NEAR(t("line57910"), 900, 1e-9);
}

TEST_F(T2203OtherBlocks, NovaScotiaDisabilityForAPartYearResident) {
  partYearRate("0.5");
  open("NS");
  set("T1", "line31600", "8416");
  set("NS(WS)MJ", "line58440_line5", "3449");
  // The lesser of 7,341 × 0.5 + 3,449 = 7,119.50 and 10,790 × 0.5.
  EXPECT_DOUBLE_EQ(t("line56310"), 5395);
}

// ------------------------------------------------------------ New Brunswick

TEST_F(T2203OtherBlocks, NewBrunswickFollowsThePattern) {
  open("NB");
  spouse("2000");
  EXPECT_DOUBLE_EQ(t("NB_line58120_1"), 9588);
  EXPECT_DOUBLE_EQ(t("NB_line58120_3"), 7588);
  EXPECT_DOUBLE_EQ(t("NB_line58120"), 7588);
  ASSERT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_DOUBLE_EQ(t("NB_line58120"), 8716);  // the cap below the base
  set("T1", "line23600", "100000");
  EXPECT_DOUBLE_EQ(t("NB_line58689_1"), 2323);
}

TEST_F(T2203OtherBlocks, NewBrunswickClosingChain) {
  partYearRate("0.5");
  open("NB");
  set("T1", "line30800", "4868");  // 10,264 × 0.5 + 4,868: a subtotal of 10,000
  set("S9", "line17", "100");
  EXPECT_DOUBLE_EQ(t("NB_subtotal"), 10000);
  EXPECT_NEAR(t("NB_lineA"), 968, 1e-9);
  EXPECT_NEAR(t("NB_lineB"), 17.95, 1e-9);
  EXPECT_NEAR(t("line56940"), 985.95, 1e-9);
}

// ------------------------------------------------------------ Ontario

TEST_F(T2203OtherBlocks, OntarioSpouseAndClosingChain) {
  province("ON");
  open("ON");
  spouse("500");
  EXPECT_DOUBLE_EQ(t("ON_line58120"), 8985);  // 9,383 held to 8,985
  ASSERT_TRUE(enter("ID", "spouse_net_income", "2000"));
  EXPECT_DOUBLE_EQ(t("ON_line58120"), 7883);
  EXPECT_TRUE(enter("T1", "claim30300", ""));
  EXPECT_EQ(stored("ON_line58120"), "0");
}

TEST_F(T2203OtherBlocks, OntarioClosingChain) {
  partYearRate("0.5");
  open("ON");
  set("T1", "line30800", "4709");  // 10,582 × 0.5 + 4,709: a subtotal of 10,000
  set("S9", "line17", "1000");
  EXPECT_DOUBLE_EQ(t("ON_subtotal"), 10000);
  EXPECT_NEAR(t("ON_lineA"), 505, 1e-9);
  EXPECT_NEAR(t("ON_lineB"), 111.6, 1e-9);
  EXPECT_NEAR(t("line57920"), 616.6, 1e-9);
  // Line 57880 is the worksheet's medical expenses, outside the total.
  set("ON(WS)MJ", "lineME_line1", "750");
  EXPECT_DOUBLE_EQ(t("line57880"), 750);
  EXPECT_NEAR(t("line57920"), 616.6, 1e-9);
}

TEST_F(T2203OtherBlocks, OntarioOwnLines) {
  province("ON");
  partYearRate("0.5");
  open("ON");
  EXPECT_DOUBLE_EQ(t("ON_line58040"), 5291);  // 10,582 × 0.5
  set("S5AMJ", "chart58185_line5", "2000");
  EXPECT_DOUBLE_EQ(t("ON_line58185"), 2000);
  set("APPENDIX", "bankruptRate", "0.5");
  EXPECT_DOUBLE_EQ(t("ON_line58185"), 1000);
  set("APPENDIX", "bankruptRate", "");
  set("T1", "line31400", "2000");
  EXPECT_DOUBLE_EQ(t("ON_line58360"), 1463);
  set("S5AMJ", "ON_chart2_amount58330_1", "5000");
  EXPECT_DOUBLE_EQ(t("ON_line58330"), 5000);
  // The medical expenses add the Ontario parts of MEDICAL.
  set("T1", "line33099", "1000");
  set("MEDICAL", "ONcost", "300");
  set("MEDICAL", "ONvan", "200");
  set("MEDICAL", "ONmoving", "100");
  EXPECT_DOUBLE_EQ(t("ON_line58689"), 1600);
  province("MB");
  EXPECT_EQ(stored("ON_line58360"), "0");
  EXPECT_EQ(stored("ON_line58330"), "0");
}

// ------------------------------------------------------------ Manitoba

TEST_F(T2203OtherBlocks, ManitobaHasNoCapAndItsOwnLines) {
  province("MB");
  open("MB");
  spouse("500");
  EXPECT_DOUBLE_EQ(t("MB_line58120_3"), 8634);  // 9,134 − 500, no cap
  EXPECT_DOUBLE_EQ(t("MB_line58120"), 8634);
  EXPECT_TRUE(enter("T1", "line31220", "3000"));
  EXPECT_DOUBLE_EQ(t("MB_line58315"), 3000);
  ASSERT_TRUE(enter("T2203", "MB_line58325", "500"));
  set("S5AMJ", "MB_chart2_amount58326", "250");
  EXPECT_DOUBLE_EQ(t("MB_line58326"), 250);
  EXPECT_DOUBLE_EQ(t("line56890_dependent"), 9626 + 8634 + 3000 + 500 + 250);
  // The primary caregiver credit counts in the subtotal, not before it.
  set("MB428MJ", "A_line12", "1400");
  EXPECT_DOUBLE_EQ(t("MB_subtotal") - t("MB_subtotal_noSpouse"), 1400);
  province("ON");
  EXPECT_EQ(stored("MB_line58315"), "0");
  EXPECT_EQ(stored("MB_line58326"), "0");
}

TEST_F(T2203OtherBlocks, ManitobaClosingChain) {
  open("MB");
  set("T1", "line30800", "374");  // 9,626 + 374
  set("S9", "line17", "1000");
  EXPECT_DOUBLE_EQ(t("MB_subtotal"), 10000);
  EXPECT_NEAR(t("MB_lineA"), 1080, 1e-9);
  EXPECT_NEAR(t("MB_lineB"), 174, 1e-9);
  EXPECT_NEAR(t("line56930"), 1254, 1e-9);
}

// ------------------------------------------------------------ Yukon

TEST_F(T2203OtherBlocks, YukonTakesTheFederalAmounts) {
  province("YT");
  // Income allocated, the residence factor 1, nothing else: 12,069 × 6.4 %.
  set("T1", "line23600", "50000");
  ASSERT_TRUE(enter("T2203", "column3_YT", "5000"));
  EXPECT_DOUBLE_EQ(t("YT_subtotal"), 12069);
  EXPECT_EQ(stored("YT_lineA"), "772.416000");
  EXPECT_NEAR(t("line56950"), 772.42, 1e-9);
  const struct {
    const char* t1;
    const char* line;
  } kFederal[] = {{"line30100", "YT_line58080"}, {"line30300", "YT_line58120"}, {"line30425", "YT_line58170"},
                  {"line30400", "YT_line58160"}, {"line30450", "YT_line58180"}, {"line30500", "YT_line58189"},
                  {"line31260", "YT_line58310"}, {"line31300", "YT_line58330"}, {"line31400", "YT_line58360"},
                  {"line31600", "line59430"},    {"line33199", "line59470"}};
  for (const auto& f : kFederal) {
    set("T1", f.t1, "1000");
    EXPECT_DOUBLE_EQ(t(f.line), 1000) << f.line;
  }
  set("S5AMJ", "YT_chart2_amount58326", "500");
  EXPECT_DOUBLE_EQ(t("YT_line58326"), 500);
  // A resident of another province: the five resident lines go, line 59470 stays.
  province("BC");
  for (const char* line : {"YT_line58189", "YT_line58310", "YT_line58326", "YT_line58330", "YT_line58360"})
    EXPECT_EQ(stored(line), "0") << line;
  EXPECT_DOUBLE_EQ(t("line59470"), 1000);
  EXPECT_DOUBLE_EQ(t("YT_line58080"), 1000);
}

// ------------------------------------------------------------ the Northwest Territories

TEST_F(T2203OtherBlocks, NorthwestTerritoriesLines) {
  open("NT");
  spouse("500");
  EXPECT_DOUBLE_EQ(t("NT_line58120"), 14311);  // no cap
  set("T1", "line31600", "8416");
  set("NT(WS)MJ", "line58440_line5", "6000");
  EXPECT_DOUBLE_EQ(t("line56800"), 16920);  // 12,011 + 6,000 held to 16,920
}

// ------------------------------------------------------------ Nunavut

TEST_F(T2203OtherBlocks, NunavutYoungChildren) {
  province("NU");
  open("NU");
  const struct {
    int row;
    const char* name;
    const char* year;
  } kChildren[] = {{1, "Ana", "2013"}, {2, "Ben", "2015"}, {3, "Cal", "2012"}, {4, "", "2016"}};
  for (const auto& c : kChildren) {
    EXPECT_TRUE(enter("NU428MJ", "child" + std::to_string(c.row) + "_name", c.name));
    EXPECT_TRUE(enter("NU428MJ", "child" + std::to_string(c.row) + "_year", c.year));
  }
  EXPECT_EQ(stored("NU_line63710"), "2");
  EXPECT_DOUBLE_EQ(t("NU_line58230"), 2400);
  EXPECT_DOUBLE_EQ(t("line63710"), 2);
  // A change of one child's year counts again through to T2203's line.
  EXPECT_TRUE(enter("NU428MJ", "child3_year", "2014"));
  EXPECT_EQ(stored("NU_line63710"), "3");
  EXPECT_DOUBLE_EQ(t("NU_line58230"), 3600);
  EXPECT_DOUBLE_EQ(t("line63710"), 3);
  set("T1", "line31400", "2000");
  EXPECT_DOUBLE_EQ(t("NU_line58360"), 2000);
  province("NT");
  EXPECT_EQ(stored("NU_line58230"), "0");
  EXPECT_DOUBLE_EQ(t("NU_line63710"), 3);
}

TEST_F(T2203OtherBlocks, NunavutClosingChain) {
  open("NU");
  set("T1", "line30800", "4000");
  set("S9", "line17", "1000");
  set("T1", "line33199", "300");
  // 16,000 + 4,000 + 300 of the other dependants' medical expenses (the federal amount).
  EXPECT_DOUBLE_EQ(t("line58010"), 300);
  set("T1", "line33199", "0");
  EXPECT_DOUBLE_EQ(t("NU_subtotal"), 20000);
  EXPECT_NEAR(t("line57990"), 915, 1e-9);  // 800 + 115
}

}  // namespace
}  // namespace ledger::testing
