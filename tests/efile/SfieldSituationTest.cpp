// The lines of "Sfield" that depend on the taxpayer's situation: the
// marital-status indicator and spouse lines, the provincial spouse
// transfers, dependants, the jurisdictions of a multiple-jurisdiction
// return and the foreign-country entries, worked by hand from the
// agency's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/FormBase.h"
#include "forms/common/FilingLines.h"
#include "print/core/Condense.h"
#include "tests/efile/FilingFixture.h"

namespace ledger::testing {
namespace {

using SfieldSituation = FilingTest;

// ------------------------------------------------------- marital status

TEST_F(SfieldSituation, MaritalStatusIndicatorRulesInOrder) {
  // married this year, no spouse at the end of it, a spouse amount claimed
  given({{"APPENDIX", "marriageChange", "X"}, {"APPENDIX", "marriedThisYear", "X"}, {"T1", "line30300", "500"}});
  EXPECT_EQ(value("line55220"), "1");
  // an eligible dependant claimed: "0" whatever else holds
  given({{"T1", "line30400", "100"}});
  EXPECT_EQ(value("line55220"), "0");
  given({{"T1", "line30400", ""}, {"ID", "married", "X"}});
  EXPECT_EQ(value("line55220"), "0");
  // widowed in the second half of the year with the spouse's workers benefit
  // (the status at the end of the year clears the changes of the year: they are entered again after it)
  given({{"ID", "married", ""}, {"T1", "line30300", ""}, {"ID", "widowed", "X"}, {"APPENDIX", "marriageChange", "X"},
         {"APPENDIX", "marriedThisYear", "X"}, {"APPENDIX", "decease_year", "2019"}, {"APPENDIX", "decease_month", "8"},
         {"S6", "line42", "100"}, {"S6", "line38101_yes", "X"}});
  EXPECT_EQ(value("line55220"), "1");
  given({{"APPENDIX", "decease_month", "6"}});
  EXPECT_EQ(value("line55220"), "0");
  // widowed: the provincial credits of Manitoba, New Brunswick, Nova Scotia
  given({{"MB479", "line60900", "40"}, {"NB428", "line61580", "30"}, {"NS428", "line61970", "20"}});
  for (const char* p : {"MB", "NB", "NS"}) {
    resident(p);
    EXPECT_EQ(value("line55220"), "1") << p;
  }
  resident("SK");
  EXPECT_EQ(value("line55220"), "0");
  // the spouse's split income, with no spouse at the end of the year
  given({{"ID", "widowed", ""}, {"APPENDIX", "spouse_split_income", "75"}});
  EXPECT_EQ(value("line55220"), "1");
  expectNoMessages();
}

TEST_F(SfieldSituation, AUnionEndedThisYearInManitoba) {
  // married last year, separated this year, living common-law at its end
  // The status at the end of the year first: ticking it clears the changes of the year.
  given({{"ID", "common_law", "X"}, {"APPENDIX", "marriageChange", "X"}, {"APPENDIX", "marriedLastYear", "X"},
         {"APPENDIX", "separatedThisYear", "X"}, {"MB479", "line60900", "40"}});
  resident("MB");
  EXPECT_EQ(value("line55220"), "1");
  resident("ON");
  EXPECT_EQ(value("line55220"), "0");
}

TEST_F(SfieldSituation, TheMarriedQueryAndTheSpouseLines) {
  given({{"APPENDIX", "line55220", "1"}});
  EXPECT_TRUE(answer("married").yes);
  given({{"APPENDIX", "line55220", "2"}});
  EXPECT_EQ(answer("married").kind, FilingAnswer::Kind::YesNo);
  EXPECT_FALSE(answer("married").yes);

  given({{"APPENDIX", "spouse_split_income", "250"}, {"APPENDIX", "line55370", "60"}});
  EXPECT_EQ(value("line53680"), "0");  // single, no change of status
  EXPECT_EQ(value("line55370"), "0");
  given({{"APPENDIX", "marriageChange", "X"}, {"APPENDIX", "commonLawThisYear", "X"}});
  ASSERT_EQ(value("line55220"), "1");
  EXPECT_EQ(value("line53680"), "250.00");
  EXPECT_EQ(value("line55370"), "60.00");
  EXPECT_EQ(value("line55270"), "0");
  given({{"APPENDIX", "spouseNonResident", "X"}});
  EXPECT_EQ(value("line55270"), "1");
}

TEST_F(SfieldSituation, SeparationAndEligibleDependantLines) {
  given({{"ID", "married", "X"}, {"APPENDIX", "separatedThisYear", "X"}});
  EXPECT_EQ(value("line55290"), "0");  // no eligible dependant
  given({{"T1", "line30400", "100"}});
  EXPECT_EQ(value("line55290"), "1");
  // 56120 only on a multiple-jurisdiction return
  EXPECT_EQ(value("line56120"), "0");
  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  EXPECT_EQ(value("line56120"), "1.00");
  given({{"T2203", "line56120", "2350"}});
  EXPECT_EQ(value("line56120"), "2350.00");
}

TEST_F(SfieldSituation, ShortSeparationLine) {
  given({{"APPENDIX", "No90DaySeparation", "X"}});
  resident("QC");
  EXPECT_EQ(value("line57730"), "0");
  given({{"T1", "line21000", "10"}});
  EXPECT_EQ(value("line57730"), "1");
  given({{"T1", "line21000", ""}, {"ON428", "line58640", "5"}});
  EXPECT_EQ(value("line57730"), "0");
  resident("ON");
  EXPECT_EQ(value("line57730"), "1");
  expectNoMessages();
}

// ------------------------------------------------- provincial transfers

TEST_F(SfieldSituation, ProvincialSpouseTransfers) {
  ASSERT_TRUE(enter("ID", "married", "X"));
  ASSERT_TRUE(enter("ID", "spouse_DOB_year", "1950"));  // the age amount asks for a spouse of 65
  resident("ON");
  given({{"ON(S2)", "line8", "100"}, {"ON(S2)", "line59020", "400"}});
  given({{"ON(S2)", "line59050", "30"}});
  EXPECT_EQ(value("line59020"), "400.00");
  // Ontario's schedule has no line 59090: its filing line reads 0.
  ASSERT_EQ(findField("line59090", "ON(S2)"), nullptr);
  for (const char* l : {"line59090", "line59000", "line59010", "line59030", "line59040"}) EXPECT_EQ(value(l), "0") << l;
  // the federal schedule's transfer does as well
  given({{"ON(S2)", "line8", "0"}, {"S2", "line10", "10"}});
  EXPECT_EQ(value("line59020"), "400.00");
  given({{"S2", "line10", "0"}});
  EXPECT_EQ(value("line59020"), "0");
  // the share of the year halves the prorated amounts only
  given({{"S2", "line10", "10"}});
  // (the share ID works out from a part year, set here as it stands)
  set("ID", "rateS2", "0.5");
  EXPECT_EQ(value("line59020"), "200.00");
  EXPECT_EQ(value("line59050"), "30.00");
  resident("SK");
  given({{"SK(S2)", "line10", "1"}, {"SK(S2)", "line59030", "80"}, {"S2", "line10", "0"}});
  EXPECT_EQ(value("line59030"), "40.00");
  resident("NS");
  given({{"NS(S2)", "line9", "1"}, {"NS(S2)", "line59090", "70"}});
  EXPECT_EQ(value("line59090"), "70.00");
  given({{"NS(S2)", "line9", "0"}});
  EXPECT_EQ(value("line59090"), "0");
  expectNoMessages();
}

TEST_F(SfieldSituation, NoTransferOnAMultipleJurisdictionReturnOrInQuebec) {
  ASSERT_TRUE(enter("ID", "married", "X"));
  ASSERT_TRUE(enter("ID", "spouse_DOB_year", "1950"));  // the age amount asks for a spouse of 65
  given({{"S2", "line10", "10"}, {"ON(S2)", "line59020", "400"}, {"ON(S2)", "line59120", "5"}});
  const std::vector<std::string> lines = {"line59000", "line59010", "line59020", "line59030", "line59040",
                                          "line59050", "line59070", "line59090", "line59120"};
  resident("QC");
  for (const std::string& l : lines) EXPECT_EQ(value(l), "0") << l;
  resident("ON");
  ASSERT_EQ(value("line59020"), "400.00");
  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  for (const std::string& l : lines) EXPECT_EQ(value(l), "0") << l;
}

TEST_F(SfieldSituation, TheProvincialSpouseCreditLine) {
  given({{"APPENDIX", "marriageChange", "X"}, {"S2", "line10", "10"}});
  resident("ON");
  EXPECT_EQ(value("line59120"), "1");
  given({{"ON(S2)", "line59120", "300"}});
  EXPECT_EQ(value("line59120"), "300.00");
  // no province: no provincial schedule 2, nothing transferred
  ASSERT_TRUE(enter("ID", "dec31_province", ""));
  EXPECT_EQ(value("line59120"), "0");
  given({{"APPENDIX", "marriageChange", ""}});
  resident("ON");
  EXPECT_EQ(value("line59120"), "0");
  expectNoMessages();
}

TEST_F(SfieldSituation, TheClaimLineOfTheProvincialSchedule) {
  resident("ON");
  EXPECT_FALSE(answer("getProvS2Claim").yes);
  given({{"ON(S2)", "line4", "1"}});
  EXPECT_TRUE(answer("getProvS2Claim").yes);
  EXPECT_FALSE(answer("getProvS2").yes);
  resident("SK");
  given({{"SK(S2)", "line6", "1"}});
  EXPECT_TRUE(answer("getProvS2Claim").yes);
  resident("QC");
  EXPECT_FALSE(answer("getProvS2Claim").yes);
}

// ------------------------------------------------------- jurisdictions

TEST_F(SfieldSituation, JurisdictionsOfAMultipleJurisdictionReturn) {
  const std::vector<std::string> lines = {"line52100", "line52110", "line52120", "line52130", "line52140",
                                          "line52150", "line52160", "line52170", "line52180", "line52190",
                                          "line52200", "line52210", "line52230"};
  resident("AB");
  given({{"T2203", "line52190", "500"}});
  for (const std::string& l : lines) EXPECT_EQ(value(l), "0") << l;
  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  given({{"T2203", "line52190", "0"}});
  EXPECT_EQ(value("line52180"), "1");  // the residence
  EXPECT_EQ(value("line52190"), "0.00");  // no income allocated to BC
  given({{"T2203", "line52180", "1500"}, {"T2203", "column2_BC", "0"}});
  EXPECT_EQ(value("line52180"), "1500.00");
  EXPECT_EQ(value("line52190"), "1");  // an entered zero counts
  resident("ON");
  stored({{"T2203", "line52150", "-250"}});  // a negative, which no entry accepts
  EXPECT_EQ(value("line52150"), "-250.00");
  expectNoMessages();
}

// ------------------------------------------------ dependants and others

TEST_F(SfieldSituation, DependantsAndForeignPlans) {
  EXPECT_EQ(value("line51106"), "0");
  EXPECT_EQ(value("line51100"), "0");
  given({{"T1", "line30400", "100"}, {"S5A", "line51100", "4000"}});
  EXPECT_EQ(value("line51106"), "1.00");
  EXPECT_EQ(value("line51100"), "4000.00");
  given({{"S5A", "line51106", "2500"}});
  EXPECT_EQ(value("line51106"), "2500.00");
  given({{"S5", "line51090", "12"}});
  EXPECT_EQ(value("line51090"), "12.00");

  EXPECT_EQ(value("line51220"), "0.00");
  given({{"RC267", "line51204", "10"}});
  EXPECT_EQ(value("line51220"), "1");
  given({{"RC269", "line51220", "120"}});
  EXPECT_EQ(value("line51220"), "120.00");
  given({{"RC268", "line51205", "5"}});
  EXPECT_EQ(value("line51230"), "1");
  expectNoMessages();
}

TEST_F(SfieldSituation, ANewcomerWithASpouse) {
  given({{"APPENDIX", "line52630", "900"}, {"APPENDIX", "line52300", "30"}});
  ASSERT_TRUE(enter("ID", "married", "X"));
  ASSERT_TRUE(enter("ID", "entry_month", "4"));
  EXPECT_EQ(value("line52630"), "0");  // no entry day
  ASSERT_TRUE(enter("ID", "entry_day", "9"));
  EXPECT_EQ(value("line52630"), "900.00");
  EXPECT_EQ(value("line52670"), "1.00");
  EXPECT_EQ(value("line52300"), "30.00");
  expectNoMessages();
}

TEST_F(SfieldSituation, ForeignCountryEntries) {
  given({{"T2209", "line4_country1", "300"}, {"T2209", "line5_1_country1", "45"}, {"T2209", "line4_country3", "80"},
         {"T2209", "line5_1_country3", "12"}, {"T2209", "line1_country0", "70"}, {"T2209", "line2_1_country0", "9"}});
  EXPECT_EQ(value("line52760"), "300.00");
  EXPECT_EQ(value("line52830"), "80.00");
  EXPECT_EQ(value("line52840"), "0.00");
  EXPECT_EQ(value("line52800"), "45.00");
  EXPECT_EQ(value("line52810"), "12.00");
  EXPECT_EQ(value("line52770"), "70.00");
  EXPECT_EQ(value("line52730"), "9.00");
  EXPECT_EQ(value("line52740"), "0.00");
  expectNoMessages();
}

// ---------------------------------------------------- information codes

TEST_F(SfieldSituation, InformationFlags) {
  given({{"APPENDIX", "spouseCreditZero", "X"}});
  resident("NT");
  EXPECT_EQ(value("line8001"), "1");
  stored({{"NT479", "line62480", "50"}});  // refused without a spouse
  EXPECT_EQ(value("line8001"), "0");
  given({{"NT479", "line62480", "0"}});
  resident("ON");
  EXPECT_EQ(value("line8001"), "0");

  EXPECT_EQ(value("line9905"), "0");
  copies("T5013", 3);
  EXPECT_TRUE(enter("T5013", "communalOrg", "X", 1));
  EXPECT_EQ(value("line9905"), "1");

  given({{"T1WS", "line30100_line1", "7000"}, {"APPENDIX", "noOAS", "X"}});
  EXPECT_EQ(value("line9917"), "1");
  given({{"T1", "line11300", "6500"}});
  EXPECT_EQ(value("line9917"), "0");
  given({{"T1", "line20700", "100"}});
  EXPECT_EQ(value("line9922"), "1");
  given({{"T1", "line20600", "100"}});
  EXPECT_EQ(value("line9922"), "0");
  expectNoMessages();
}

TEST_F(SfieldSituation, SpouseWithoutIncome) {
  reopenCheck = false;  // the spouse's net income is set as the spouse's return would give it
  given({{"APPENDIX", "spouseNoIncome", "X"}});
  EXPECT_EQ(value("line9918"), "0");  // single, no change of status
  given({{"APPENDIX", "spouseNoIncome", ""}});
  ASSERT_TRUE(enter("ID", "married", "X"));
  EXPECT_EQ(value("line9918"), "0");  // nothing entered
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_EQ(value("line9918"), "1");
  EXPECT_TRUE(enter("ID", "spouse_net_income", "12000"));
  EXPECT_EQ(value("line9918"), "0");
  given({{"APPENDIX", "spouseNoIncome", "X"}});
  EXPECT_EQ(value("line9918"), "1");
  // with a comma as the decimal separator in use
  given({{"APPENDIX", "spouseNoIncome", ""}});
  engine().decimalSep = ',';
  engine().groupSep = ' ';
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_EQ(dispValueOf(findField("spouse_net_income", "ID")).str(), "0,00");
  EXPECT_EQ(value("line9918"), "1");
  engine().decimalSep = '.';
  engine().groupSep = ',';
}

TEST_F(SfieldSituation, DetailAmountsBehindATotal) {
  given({{"T1WS", "bank_interest", "40"}, {"T1WS", "joint_account", "15"}, {"T778", "line9903", "3000"}});
  for (const char* l : {"line9909", "line9910", "line9911", "line9912", "line9919", "line9903"}) EXPECT_EQ(value(l), "0") << l;
  given({{"T1WS", "line12100", "55"}, {"T1", "line21400", "3000"}});
  EXPECT_EQ(value("line9909"), "40.00");
  EXPECT_EQ(value("line9919"), "15.00");
  EXPECT_EQ(value("line9910"), "0.00");
  EXPECT_EQ(value("line9903"), "3000.00");
  EXPECT_EQ(value("line9900"), "0.00");
  EXPECT_EQ(value("line9908"), "0.00");
  copies("T4RSP", 2);
  EXPECT_TRUE(enter("T4RSP", "box16", "100.10", 0));
  EXPECT_TRUE(enter("T4RSP", "box16", "200.20", 1));
  EXPECT_EQ(value("line9908"), "300.30");
  expectNoMessages();
}

}  // namespace
}  // namespace ledger::testing
