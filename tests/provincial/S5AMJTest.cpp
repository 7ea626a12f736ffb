// Form S5AMJ: one copy per dependant and jurisdiction takes the dependant
// from S5A by name, works out that jurisdiction's charts and publishes them
// into the fields of its code. Figures are worked out by hand from the
// year's amounts: the jurisdiction's base less the dependant's net income,
// up to its cap, less what line 4 takes; rate 1 throughout.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/FieldAccess.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class S5AMJTest : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("AB", {"S5A", "S5AMJ", "ID", "T2203"});
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  }
  // A dependant on S5A copy `copy`.
  void dependant(int copy, const char* first, const char* last, const char* relationship, const char* year,
                 const char* netIncome, std::initializer_list<const char*> claims, bool infirm = false) {
    if (copy > 0) copies("S5A", copy + 1);
    ASSERT_TRUE(enter("S5A", "chart2_first_name", first, copy));
    ASSERT_TRUE(enter("S5A", "chart2_last_name", last, copy));
    ASSERT_TRUE(enter("S5A", "chart2_relationship", relationship, copy));
    ASSERT_TRUE(enter("S5A", "chart2_year", year, copy));
    ASSERT_TRUE(enter("S5A", "chart2_net_income", netIncome, copy));
    if (infirm) { ASSERT_TRUE(enter("S5A", "chart2_infirmity_yes", "X", copy)); }
    for (const char* c : claims) ASSERT_TRUE(enter("S5A", c, "X", copy));
  }
  // An S5AMJ copy for a dependant and a jurisdiction.
  void mjCopy(int copy, const char* first, const char* last, const char* code) {
    copies("S5AMJ", copy + 1);
    ASSERT_TRUE(enter("S5AMJ", "chart2_first_name", first, copy));
    ASSERT_TRUE(enter("S5AMJ", "chart2_last_name", last, copy));
    ASSERT_TRUE(enter("S5AMJ", "part3_province", code, copy));
  }
  double mj(const std::string& line, int copy = 0) { return num(line, "S5AMJ", copy); }
  // What a line stores: a "0" the chart found not due, not a computed 0.
  std::string stored(const std::string& line) { return valueOf(findField(line, "S5AMJ", std::string("0"), std::string("0"))); }
  std::string lastAlert() { return platform.alerts.empty() ? std::string() : platform.lastAlertText(); }
};

TEST_F(S5AMJTest, ChartsByJurisdictionWorkedByHand) {
  // Ontario: 22,051 less 20,000 is 2,051, under the cap of 4,987.
  dependant(0, "Ann", "Lee", "parent", "1950", "20000", {"chart2_claim30450"}, true);
  mjCopy(0, "Ann", "Lee", "ON");
  EXPECT_EQ(mj("line30450_line1"), 23906);
  EXPECT_EQ(mj("chart58185_line1"), 22051);
  EXPECT_EQ(mj("chart58185_line3"), 2051);
  EXPECT_EQ(mj("chart58185_line5"), 2051);
  // 22,051 less 10,000 is 12,051: held to 4,987.
  ASSERT_TRUE(enter("S5A", "chart2_net_income", "10000"));
  EXPECT_EQ(mj("chart58185_line3"), 4987);
  // Ontario has no line 58200 amount since 2017.
  EXPECT_EQ(mj("chart58200_line5"), 0);

  // Newfoundland and Labrador: 9,414 less 5,000 is 4,414, held to 2,990.
  ASSERT_TRUE(enter("S5A", "chart2_net_income", "5000"));
  ASSERT_TRUE(enter("S5AMJ", "part3_province", "NL"));
  EXPECT_EQ(mj("chart58185_line1"), 0);
  EXPECT_EQ(mj("chart58200_line1"), 9414);
  EXPECT_EQ(mj("chart58200_line5"), 2990);
  EXPECT_EQ(mj("NL_chart58200_line5"), 2990);
  EXPECT_EQ(mj("ON_chart58200_line5"), 0);
}

// Ontario's caregiver amount for a spouse made infirm on the return by the
// caregiver addition of Schedule 5 (line 51090), the spouse's net income
// 8,000 on form ID: min(22,051 - 8,000, 4,987) = 4,987, less Ontario's
// spouse amount claimed for the same person, 9,883 - 8,000 = 1,883, on line
// 4: 3,104. Without the addition, or with only the 30450 box ticked, none.
class S5AMJSpouseTest : public S5AMJTest {
 protected:
  void SetUp() override {
    bootProvince("AB", {"S5A", "S5AMJ", "ID", "T2203", "S5"});
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  }
};

TEST_F(S5AMJSpouseTest, OntarioCaregiverAmountForAnInfirmSpouseTakesOffTheSpouseAmount) {
  ASSERT_TRUE(enter("ID", "spouse_net_income", "8000"));
  // Ontario's spouse amount as T2203 takes it from ON428: 9,883 - 8,000.
  noReopenCheck("T2203's Ontario spouse amount set as ON428 works it out, ON428 not being calculated here");
  set("T2203", "ON_line58120", "1883");
  dependant(0, "Kim", "Lee", "spouse", "1960", "8000", {});
  mjCopy(0, "Kim", "Lee", "ON");
  EXPECT_EQ(mj("chart58185_line1"), 0);
  ASSERT_TRUE(enter("S5A", "chart2_infirmity_yes", "X"));
  ASSERT_TRUE(enter("S5A", "chart2_claim30450", "X"));
  EXPECT_EQ(mj("chart58185_line1"), 0);  // line 30450 is not for a spouse
  ASSERT_TRUE(enter("S5", "line51090", "2230"));
  EXPECT_EQ(mj("chart58185_line1"), 22051);
  EXPECT_EQ(mj("chart58185_line2"), 8000);
  EXPECT_EQ(mj("chart58185_line3"), 4987);
  EXPECT_EQ(mj("chart58185_line4"), 1883);
  EXPECT_EQ(mj("chart58185_line5"), 3104);
}

// T2203's Ontario caregiver amount for an infirm spouse entered the federal
// way only (Schedule 5's line 51090), no copy for the spouse, worked as in
// the copy's chart above:
//   full year, spouse's net income 8,000: 58120 = 9,883 - 8,000 = 1,883;
//     58185 = min(22,051 - 8,000, 4,987) - 1,883 = 3,104;
//   rate 0.5, 8,000 for the resident period (30,000 for the year): 58120 =
//     9,883 x 0.5 - 8,000 < 0, so 0; 58185 = min(11,025.50 - 8,000,
//     2,493.50) = 2,493.50.
// A copy for the spouse in Ontario then gives the amount, counted once; a
// copy for the spouse in another jurisdiction does not stand for Ontario's.
TEST_F(S5AMJSpouseTest, OntarioCaregiverAmountForAnInfirmSpouseEnteredOnlyOnScheduleFive) {
  const struct {
    const char *rate, *spouseIncome, *periodIncome;
    double line58120, line58185;
  } cases[] = {{"1", "8000", "", 1883, 3104}, {"0.5", "30000", "8000", 0, 2493.5}};
  for (const auto& c : cases) {
    SetUp();
    if (*c.periodIncome) {
      use("APPENDIX");
      noReopenCheck("the part-year rate set as the dates of residence make it");
      set("ID", "rate", c.rate);
      ASSERT_TRUE(enter("APPENDIX", "line52630", c.periodIncome));
    }
    ASSERT_TRUE(enter("ID", "married", "X"));
    ASSERT_TRUE(enter("ID", "spouse_net_income", c.spouseIncome));
    ASSERT_TRUE(enter("T1", "claim30300", "X"));
    ASSERT_TRUE(enter("T2203", "column2_ON", "0"));
    EXPECT_EQ(num("ON_line58185", "T2203"), 0) << c.rate;
    ASSERT_TRUE(enter("S5", "line51090", "2230"));
    EXPECT_EQ(num("ON_line58120", "T2203"), c.line58120) << c.rate;
    EXPECT_EQ(num("ON_line58185", "T2203"), c.line58185) << c.rate;
  }
  SetUp();
  ASSERT_TRUE(enter("ID", "married", "X"));
  ASSERT_TRUE(enter("ID", "spouse_net_income", "8000"));
  ASSERT_TRUE(enter("T1", "claim30300", "X"));
  ASSERT_TRUE(enter("T2203", "column2_ON", "0"));
  ASSERT_TRUE(enter("S5", "line51090", "2230"));
  dependant(0, "Kim", "Lee", "spouse", "1960", "8000", {}, true);
  mjCopy(0, "Kim", "Lee", "AB");
  EXPECT_EQ(num("ON_line58185", "T2203"), 3104);
  ASSERT_TRUE(enter("S5AMJ", "part3_province", "ON"));
  EXPECT_EQ(mj("chart58185_line5"), 3104);
  EXPECT_EQ(num("ON_line58185", "T2203"), 3104);
  ASSERT_TRUE(enter("S5", "line51090", ""));
  EXPECT_EQ(num("ON_line58185", "T2203"), 0);
}

TEST_F(S5AMJTest, AlbertaCaregiverTakesThePlaceOfTheInfirmDependantAmount) {
  // A parent of 65 or more passes without an infirmity; 29,038 less 20,000
  // is 9,038, under the cap of 11,212; line 58200 then gives "0".
  dependant(0, "Bo", "Ray", "parent", "1950", "20000", {"chart2_claim58400", "chart2_claim30450"}, true);
  mjCopy(0, "Bo", "Ray", "AB");
  EXPECT_EQ(mj("chart58400_line1"), 29038);
  EXPECT_EQ(mj("chart58400_line5"), 9038);
  EXPECT_EQ(mj("chart2_amount58400"), 9038);
  EXPECT_EQ(stored("chart58200_line1"), "0");
  EXPECT_EQ(mj("AB_chart58400_line5"), 9038);
}

// A part-year resident's infirm spouse, the spouse's net income 8,000 for
// the part of the year resident (APPENDIX 52630) and 30,000 for the whole
// year: the chart reads the period's, as T2203's spouse amount does. At a
// rate of 0.5: line 1 22,051 x 0.5 = 11,025.50, line 3 min(11,025.50 -
// 8,000, 4,987 x 0.5) = 2,493.50, Ontario's spouse amount 9,883 x 0.5 -
// 8,000, below 0, none on line 4: 2,493.50.
TEST_F(S5AMJSpouseTest, OntarioCaregiverAmountForAPartYearResidentsSpouseReadsTheResidentPeriodsIncome) {
  use("APPENDIX");
  noReopenCheck("the part-year rate set as the dates of residence make it");
  set("ID", "rate", "0.5");
  ASSERT_TRUE(enter("ID", "spouse_net_income", "30000"));
  ASSERT_TRUE(enter("APPENDIX", "line52630", "8000"));
  dependant(0, "Kim", "Lee", "spouse", "1960", "0", {});
  mjCopy(0, "Kim", "Lee", "ON");
  ASSERT_TRUE(enter("S5", "line51090", "2230"));
  EXPECT_EQ(mj("chart58185_line1"), 11025.5);
  EXPECT_EQ(mj("chart58185_line2"), 8000);
  EXPECT_EQ(mj("chart58185_line3"), 2493.5);
  EXPECT_EQ(mj("chart58185_line4"), 0);
  EXPECT_EQ(mj("chart58185_line5"), 2493.5);
}

// The jurisdiction's copy asks the relationship as the dependant chart does:
// a spouse is no infirm dependant 18 or older, for line 30450 nor for the
// caregiver amount; an uncle is (Alberta: 29,038 less 5,000 is 24,038, held
// to 11,212).
TEST_F(S5AMJTest, TheInfirmDependantAndCaregiverAmountsAreForTheRelativesTheChartNames) {
  dependant(0, "Pat", "Hale", "spouse", "1970", "5000", {"chart2_claim30450", "chart2_claim58400"}, true);
  mjCopy(0, "Pat", "Hale", "AB");
  EXPECT_EQ(mj("line30450_line1"), 0);
  EXPECT_EQ(mj("chart58400_line1"), 0);
  EXPECT_EQ(mj("chart58400_line5"), 0);
  ASSERT_TRUE(enter("S5A", "chart2_relationship", "uncle"));
  EXPECT_EQ(mj("line30450_line1"), 23906);
  EXPECT_EQ(mj("chart58400_line1"), 29038);
  EXPECT_EQ(mj("chart58400_line5"), 11212);
}

TEST_F(S5AMJTest, DisabilityMedicalAndAdoptionByJurisdiction) {
  const struct {
    const char* code;
    double line2;        // chart 58480 line 2 with care expenses of 5,057
    double medical;      // chart 58729 line 3 of 8,000 at a net income of 10,000
    double adoption;     // chart2_amount58330_1 of 12,000
  } kRows[] = {
      // 11,212 less (5,057 − 3,057); 8,000 − 300; 12,000 under 13,247.
      {"AB", 11212 - 2000, 7700, 12000},
      // NT holds line 3 to 5,000; MB's adoption limit is 10,000.
      {"NT", 4909 - (5057 - 2875), 5000, 0},
      {"MB", 3605 - (5057 - 2112), 7700, 10000},
      {"NU", 4909 - (5057 - 2875), 0, 0},
      {"SK", 9464 - (5057 - 2772), 0, 0},
  };
  dependant(0, "Cy", "Fox", "child", "2010", "10000", {"chart2_claim31800", "chart2_claim33199"});
  mjCopy(0, "Cy", "Fox", "AB");
  ASSERT_TRUE(enter("S5A", "line31600_line2_1", "5057"));
  ASSERT_TRUE(enter("S5A", "line33199_line1", "8000"));
  ASSERT_TRUE(enter("S5A", "chart2_amount31300", "12000"));
  for (const auto& r : kRows) {
    ASSERT_TRUE(enter("S5AMJ", "part3_province", r.code)) << r.code;
    EXPECT_EQ(mj("chart58480_line2"), r.line2) << r.code;
    EXPECT_EQ(mj("chart58729_line3"), r.medical) << r.code;
    EXPECT_EQ(mj("chart2_amount58330_1"), r.adoption) << r.code;
  }
}

TEST_F(S5AMJTest, YukonTakesTheFederalDisabilityLines) {
  dependant(0, "Di", "Orr", "child", "2010", "0", {"chart2_claim31800"});
  mjCopy(0, "Di", "Orr", "YT");
  EXPECT_EQ(mj("chart58480_line1"), 0);
  EXPECT_EQ(mj("chart58480_line2"), 0);
  // Federal: 8,416 plus the 4,909 supplement.
  EXPECT_EQ(num("line31800_line3", "S5A"), 8416 + 4909);
  EXPECT_EQ(mj("chart58480_line7_2"), num("line31800_line3", "S5A"));
  EXPECT_EQ(mj("YT_chart58480_line7_2"), 8416 + 4909);
}

TEST_F(S5AMJTest, MedicalLimitsOfLine33199) {
  dependant(0, "Ed", "Poe", "parent", "1950", "0", {"chart2_claim33199"});
  mjCopy(0, "Ed", "Poe", "ON");
  ASSERT_TRUE(enter("S5A", "line33199_van1", "30000"));
  EXPECT_EQ(mj("line33199_van"), 5000);
  EXPECT_EQ(mj("line33199_ONVan"), 1000);
  ASSERT_TRUE(enter("S5A", "line33199_van1", "40000"));
  EXPECT_EQ(mj("line33199_van"), 5000);
  EXPECT_EQ(mj("line33199_ONVan"), 2317);
  // Ontario adds its excess: 5,000 + 2,317.
  EXPECT_EQ(mj("chart58729_line1"), 7317);
}

TEST_F(S5AMJTest, MovingACopyMovesAllItsAmounts) {
  dependant(0, "Fay", "Kim", "parent", "1950", "5000", {"chart2_claim30450"}, true);
  mjCopy(0, "Fay", "Kim", "NL");
  EXPECT_EQ(mj("NL_chart58200_line5"), 2990);
  ASSERT_TRUE(enter("S5AMJ", "part3_province", "PE"));
  // 7,412 less 5,000 is 2,412, under PE's cap of 2,446.
  EXPECT_EQ(mj("NL_chart58200_line5"), 0);
  EXPECT_EQ(mj("PE_chart58200_line5"), 2412);
}

TEST_F(S5AMJTest, PrinceEdwardIslandMayTakeTheFederalDisabilityAmount) {
  dependant(0, "Gus", "Ng", "child", "2010", "0", {"chart2_claim31800"});
  mjCopy(0, "Gus", "Ng", "PE");
  // PE: 6,890 plus its supplement 4,019.
  EXPECT_EQ(mj("PE_chart58480_line7_2"), 6890 + 4019);
  ASSERT_TRUE(enter("S5AMJ", "dependent_not_PE", "X"));
  EXPECT_EQ(mj("PE_chart58480_line7_2"), mj("chart2_amount31800"));
  EXPECT_EQ(mj("PE_chart58480_line7_2"), 8416 + 4909);
  // The entry matters in PE only.
  ASSERT_TRUE(enter("S5AMJ", "part3_province", "NS"));
  EXPECT_EQ(mj("NS_chart58480_line7_2"), 7341 + 3449);
  EXPECT_EQ(mj("PE_chart58480_line7_2"), 0);
}

TEST_F(S5AMJTest, TwoDependantsInBritishColumbiaAreSummed) {
  dependant(0, "Hal", "Ito", "parent", "1950", "0", {"chart2_claim58175"});
  dependant(1, "Ivy", "Ito", "parent", "1945", "1000", {"chart2_claim58175"});
  mjCopy(0, "Hal", "Ito", "BC");
  mjCopy(1, "Ivy", "Ito", "BC");
  // 20,494 less the net income, held to 4,674 for each.
  EXPECT_EQ(mj("BC_chart2_amount58175") + mj("BC_chart2_amount58175", 1), 4674 * 2);
  EXPECT_EQ(mj("BC_chart2_amount58175", 1), 4674);
}

// A change of one dependant's S5A field reaches the copies naming that
// dependant and leaves the others as they were, also while a rename makes
// two S5A copies name one dependant (the last counts) and once it is undone.
// Newfoundland and Labrador: 9,414 less the net income, held to 2,990.
TEST_F(S5AMJTest, ADependantsChangeReachesTheCopiesNamingThatDependant) {
  dependant(0, "Pat", "Roy", "parent", "1950", "8000", {"chart2_claim30450"}, true);
  dependant(1, "Sam", "Roy", "parent", "1950", "7000", {"chart2_claim30450"}, true);
  dependant(2, "Pat", "Lee", "parent", "1950", "8500", {"chart2_claim30450"}, true);
  mjCopy(0, "Pat", "Roy", "NL");
  mjCopy(1, "Sam", "Roy", "NL");
  mjCopy(2, "Pat", "Lee", "NL");
  struct Step {
    const char* what;
    const char* field;
    int s5aCopy;
    const char* value;
    std::vector<double> amounts;  // of the three S5AMJ copies
  };
  const Step steps[] = {
      {"as entered", nullptr, 0, nullptr, {1414, 2414, 914}},
      {"Pat Roy's income", "chart2_net_income", 0, "9000", {414, 2414, 914}},
      {"Pat Lee's income", "chart2_net_income", 2, "8000", {414, 2414, 1414}},
      {"S5A copy 2 renamed Pat Roy: the first copy reads it, the third none", "chart2_last_name", 2, "Roy",
       {1414, 2414, 0}},
      {"the first Pat Roy's income, which no copy reads now", "chart2_net_income", 0, "7000", {1414, 2414, 0}},
      {"the last Pat Roy's income", "chart2_net_income", 2, "8500", {914, 2414, 0}},
      {"renamed back: each copy reads its own dependant", "chart2_last_name", 2, "Lee", {2414, 2414, 914}},
      {"Sam Roy's income", "chart2_net_income", 1, "9000", {2414, 414, 914}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.field) { ASSERT_TRUE(enter("S5A", step.field, step.value, step.s5aCopy)); }
    EXPECT_EQ((std::vector<double>{mj("NL_chart58200_line5", 0), mj("NL_chart58200_line5", 1),
                                   mj("NL_chart58200_line5", 2)}),
              step.amounts);
  }
}

TEST_F(S5AMJTest, TheJurisdictionIsOneOfTheTwelveCodes) {
  use("S5AMJ");
  EXPECT_FALSE(enter("S5AMJ", "part3_province", "QC"));
  EXPECT_NE(lastAlert().find("NL, PE, NS, NB, ON, MB, SK, AB, BC, YT, NT or NU"), std::string::npos);
  EXPECT_FALSE(enter("S5AMJ", "part3_province", "Ontario"));
  EXPECT_TRUE(enter("S5AMJ", "part3_province", "ON"));
}

TEST_F(S5AMJTest, NegativeNetIncomeAndAdoptionCountAsNone) {
  dependant(0, "Jo", "Li", "parent", "1950", "-3000", {"chart2_claim30450", "chart2_claim33199"}, true);
  mjCopy(0, "Jo", "Li", "NL");
  ASSERT_TRUE(enter("S5A", "line33199_line1", "1000"));
  // A loss of 3,000 would raise line 3 to 9,414 + 3,000, held to 2,990;
  // at a net income of 0 line 3 is still 2,990, and line 2 reads 0.
  EXPECT_EQ(mj("chart58200_line2"), 0);
  EXPECT_EQ(mj("chart58729_line2"), 0);
  EXPECT_EQ(mj("chart58729_line3"), 1000);
}

TEST_F(S5AMJTest, FitnessAmountPerChild) {
  dependant(0, "Kay", "Mo", "child", "2002", "0", {"chart2_claim31800"});
  mjCopy(0, "Kay", "Mo", "MB");
  EXPECT_TRUE(enter("S5AMJ", "chart2_amount58326", "1000"));
  EXPECT_FALSE(enter("S5AMJ", "chart2_amount58326", "1001"));
  EXPECT_EQ(lastAlert(), "The maximum claim for each child with disabilities and under 18 is $1000.");
  EXPECT_EQ(mj("MB_chart2_amount58326"), 1000);
  ASSERT_TRUE(enter("S5A", "chart2_year", "2001"));
  EXPECT_FALSE(enter("S5AMJ", "chart2_amount58326", "1000"));
  EXPECT_EQ(lastAlert(),
            "The maximum claim for each child is $500.\nFor child with disabilities and under 18, first claim line 31800.");
  EXPECT_TRUE(enter("S5AMJ", "chart2_amount58326", "500"));
}

TEST_F(S5AMJTest, ASecondCopyForTheSameDependantAndJurisdictionIsRefused) {
  dependant(0, "Lu", "Ng", "parent", "1950", "0", {});
  mjCopy(0, "Lu", "Ng", "BC");
  mjCopy(1, "Lu", "Ng", "AB");
  EXPECT_FALSE(enter("S5AMJ", "part3_province", "BC", 1));
  EXPECT_EQ(lastAlert(), "Lu Ng already has form S5AMJ (1) for BC.");
  EXPECT_EQ(disp("part3_province", "S5AMJ", 1), "AB");
  copies("S5AMJ", 3);
  ASSERT_TRUE(enter("S5AMJ", "part3_province", "BC", 2));
  ASSERT_TRUE(enter("S5AMJ", "chart2_first_name", "Lu", 2));
  EXPECT_FALSE(enter("S5AMJ", "chart2_last_name", "Ng", 2));
}

// A new jurisdiction asks the editor to show the copy again, so its page
// is the one laid out for that jurisdiction; other entries, a refused code
// and an unchanged one ask nothing.
TEST_F(S5AMJTest, AChangeOfJurisdictionShowsTheCopyAgain) {
  std::vector<std::pair<std::string, int>> reloads;
  editorHooks().loadForm = [&](const std::string& form, int copy) { reloads.emplace_back(form, copy); };
  struct Unhook {
    ~Unhook() { editorHooks().loadForm = nullptr; }
  } unhook;
  mjCopy(1, "Mo", "Oh", "BC");
  EXPECT_EQ(reloads, (std::vector<std::pair<std::string, int>>{{"S5AMJ", 1}}));
  ASSERT_TRUE(enter("S5AMJ", "part3_province", "PE", 1));
  ASSERT_TRUE(enter("S5AMJ", "part3_province", "PE", 1));
  EXPECT_FALSE(enter("S5AMJ", "part3_province", "QC", 1));
  ASSERT_TRUE(enter("S5AMJ", "chart2_amount58326", "100", 1));
  EXPECT_EQ(reloads, (std::vector<std::pair<std::string, int>>{{"S5AMJ", 1}, {"S5AMJ", 1}}));
}

}  // namespace
}  // namespace ledger::testing
