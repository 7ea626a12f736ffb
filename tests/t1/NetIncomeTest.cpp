// Lines 20600 to 23600: the deductions, net income and its variants, and the
// choice of the CPP and QPP contribution deductions.
#include "tests/t1/T1Fixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

using NetIncome = T1Test;

TEST_F(NetIncome, DeductionLinesFromSlipsAndForms) {
  // Two T4 copies make the sums show that amounts are added over copies. The calls that need copy
  // 1 go to EngineTest::enter by its full name, because the fixture's own enter() writes copy 0.
  copies("T4", 2);
  EXPECT_TRUE(EngineTest::enter("T4", "box52", "4000", 0));
  EXPECT_TRUE(EngineTest::enter("T4", "box52", "1500", 1));
  set("T4A", "box034", "100");
  EXPECT_TRUE(enter("RC267", "line51230", "10"));
  EXPECT_TRUE(enter("RC268", "line51230", "20"));
  EXPECT_TRUE(enter("RC269", "line51230", "30"));
  EXPECT_DOUBLE_EQ(t1("line20600"), 5660);  // 4000 + 1500 + 100 + 10 + 20 + 30

  EXPECT_TRUE(enter("RPP", "line24", "2500"));
  EXPECT_TRUE(enter("RC267", "line51204", "100"));
  set("RC268", "part1_line7", "200");
  EXPECT_TRUE(enter("RC269", "partB_line8", "300"));
  // 2500 + 100 + 200 + 300, one amount from each of the four plan forms.
  EXPECT_DOUBLE_EQ(t1("line20700"), 3100);

  EXPECT_TRUE(EngineTest::enter("T4", "box44", "600", 0));
  EXPECT_TRUE(EngineTest::enter("T4", "box44", "150", 1));
  EXPECT_TRUE(enter("APPENDIX", "line21200_1", "50"));
  // 600 + 150 from the two T4 copies, plus 50 from the appendix.
  EXPECT_DOUBLE_EQ(t1("line21200"), 800);

  EXPECT_TRUE(enter("T1-M", "line23", "1200"));
  EXPECT_TRUE(enter("CARRY", "moving1", "300"));  // last year's unused amount
  EXPECT_TRUE(enter("CARRY", "moving2", "300"));
  // 1200 + 300: moving1 and moving2 hold the same carried amount, which counts once. Adding both
  // would give 1800.
  EXPECT_DOUBLE_EQ(t1("line21900"), 1500);

  set("T4", "box77", "90");
  EXPECT_TRUE(enter("T777", "line9368", "1000"));
  EXPECT_TRUE(enter("TL2", "line12", "400"));
  EXPECT_TRUE(enter("APPENDIX", "line22900_1", "10"));
  // 90 + 1000 + 400 + 10.
  EXPECT_DOUBLE_EQ(t1("line22900"), 1500);

  set("T4E", "box30", "700");
  EXPECT_TRUE(enter("T4A(OAS)", "box20", "300"));
  EXPECT_TRUE(enter("T746", "line13", "25"));
  // 700 + 300 + 25.
  EXPECT_DOUBLE_EQ(t1("line23200"), 1025);
}

TEST_F(NetIncome, ChildCareGoesToTheLowerIncomeSpouseUnlessIncomesAreEqual) {
  EXPECT_TRUE(enter("T778", "line9", "3000"));
  EXPECT_TRUE(enter("T778", "line25", "1000"));
  EXPECT_TRUE(enter("T778", "line21_1", "30000"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "40000"));
  // The spouse's income of 40000 is already stored and is greater, so this shows that it has no
  // effect until the marriage box is marked.
  EXPECT_DOUBLE_EQ(t1("line21400"), 1000);  // single: always line 25
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_DOUBLE_EQ(t1("line21400"), 3000);  // spouse's income greater: line 9
  EXPECT_TRUE(enter("ID", "spouse_net_income", "30000"));
  EXPECT_DOUBLE_EQ(t1("line21400"), 1000);  // equal: line 25
  EXPECT_TRUE(enter("ID", "spouse_net_income", "30000.01"));
  EXPECT_DOUBLE_EQ(t1("line21400"), 3000);
}

TEST_F(NetIncome, ParentalInsuranceDeductionOnlyForQuebecResidents) {
  EXPECT_TRUE(enter("S10", "line9", "400"));
  EXPECT_TRUE(enter("T1-M", "line23", "100"));
  province("ON");
  EXPECT_DOUBLE_EQ(t1("line22300"), 0);
  EXPECT_DOUBLE_EQ(t1("line23300"), 100);
  province("QC");
  EXPECT_DOUBLE_EQ(t1("line22300"), 400);
  EXPECT_DOUBLE_EQ(t1("line23300"), 500);
  // Going back without touching Schedule 10 shows that the province alone takes the 400 out of the
  // total again.
  province("ON");
  EXPECT_DOUBLE_EQ(t1("line23300"), 100);
}

TEST_F(NetIncome, TotalDeductionsLeaveOutTheInformationLines) {
  EXPECT_TRUE(enter("T4", "box52", "5000"));             // 20600
  EXPECT_TRUE(enter("S7", "line12", "700"));             // 20810
  EXPECT_TRUE(enter("APPENDIX", "line21699_1", "900"));  // 21699
  EXPECT_TRUE(enter("ABIL", "lineD", "450"));            // 21700
  EXPECT_TRUE(enter("S7", "line20800", "2000"));         // 20800
  EXPECT_TRUE(enter("T1", "line22000", "300"));          // entered support payments
  EXPECT_DOUBLE_EQ(t1("line20810"), 700);
  EXPECT_DOUBLE_EQ(t1("line21699"), 900);
  EXPECT_DOUBLE_EQ(t1("line23300"), 2750);  // 2000 + 450 + 300
  EXPECT_DOUBLE_EQ(t1("line23300_1"), 2750);
}

TEST_F(NetIncome, NetIncomeAndItsVariants) {
  set("T4", "box14_1", "1000");
  EXPECT_TRUE(enter("T5007", "box11", "6000"));   // social assistance
  EXPECT_TRUE(enter("S7", "line20800", "3000"));  // RRSP deduction
  EXPECT_TRUE(enter("T1WS", "line23500_line21", "500"));
  EXPECT_TRUE(enter("T1206", "line68360", "200"));  // split income: deducted on line 23200
  EXPECT_TRUE(enter("T1206", "line6", "9999"));
  // total 7000, deductions 3000 + 200: 23400 = 3800, 23600 = 3300
  EXPECT_DOUBLE_EQ(t1("line15000"), 7000);
  EXPECT_DOUBLE_EQ(t1("line23200"), 200);
  EXPECT_DOUBLE_EQ(t1("line23400"), 3800);
  EXPECT_DOUBLE_EQ(t1("line23500"), 500);
  EXPECT_DOUBLE_EQ(t1("line23600"), 3300);
  EXPECT_DOUBLE_EQ(t1("line23600_negative"), 3300);
  EXPECT_DOUBLE_EQ(t1("line23400_TOSI"), 4000);  // 3800 + 200
  EXPECT_DOUBLE_EQ(t1("line23600_TOSI"), 9999);
  // without social assistance: 1000 - 3200 - 500 clamped
  EXPECT_DOUBLE_EQ(t1("line23600_1"), 0);

  // Repayment above net income before adjustments.
  EXPECT_TRUE(enter("T1WS", "line23500_line21", "4500.25"));
  EXPECT_DOUBLE_EQ(t1("line23600"), 0);
  EXPECT_DOUBLE_EQ(t1("line23600_negative"), -700.25);  // 3800 - 4500.25

  // Deductions above total income: 8200 against 7000.
  EXPECT_TRUE(enter("S7", "line20800", "8000"));
  EXPECT_DOUBLE_EQ(t1("line23400"), 0);
  EXPECT_DOUBLE_EQ(t1("line23600_negative"), -4500.25);
}

// ---- line 22200: which schedule result is the deduction

struct Contribution {
  // Printed when the expectation fails, to tell which case it was.
  const char* name;
  const char* province;
  const char* t4Box;  // "box16" (CPP), "box17" (QPP) or nullptr
  // Stored after the candidates, so an entry for a candidate's own field would replace its amount.
  // Each key needs its "+", since the test splits it there.
  std::vector<std::pair<const char*, const char*>> entries;  // form+field, value
  // One of the candidate amounts, or 0 when no deduction is due.
  double expected;
};

// Each case runs as a test of its own with a freshly booted engine, so the amounts of one case
// cannot reach the next.
class CppDeduction : public T1Test, public ::testing::WithParamInterface<Contribution> {};

TEST_P(CppDeduction, PicksTheResultOfTheCase) {
  const Contribution& c = GetParam();
  // Every candidate with its own amount, so that the chosen one shows.
  const std::pair<const char*, const char*> candidates[] = {
      {"RC381", "part5_line51"}, {"RC381", "part5_line38"}, {"RC381", "part5_line44"},
      {"S8", "QCpart3_line11"},  {"S8", "QCpart4_line41"},  {"S8", "QCpart4_line28"},
      {"S8", "QCpart4_line34"},  {"RC381", "part4_line52"}, {"RC381", "part4_line39"},
      {"RC381", "part4_line34"}, {"S8", "part4_line11"},    {"S8", "part5_line42"},
      {"S8", "part5_line29"},    {"S8", "part5_line35"}};
  // Amounts run from 101 to 114 in the order of the array, so the third field, part5_line44, holds
  // 103. Reordering or inserting a candidate shifts the expected values of the cases below.
  double amount = 101;
  for (const auto& [form, field] : candidates) EXPECT_TRUE(enter(form, field, amountText(amount++)));
  province(c.province);
  // With nullptr the case has no T4 contribution at all, and the other conditions decide.
  if (c.t4Box) { EXPECT_TRUE(enter("T4", c.t4Box, "2000")); }
  for (const auto& [key, value] : c.entries) {
    const std::string k = key;
    // "T2125+line13500" splits into form "T2125" and field "line13500". The pair goes through
    // set(), which also puts the form in use and makes no entry check.
    const auto plus = k.find('+');
    set(k.substr(0, plus), k.substr(plus + 1), value);
  }
  EXPECT_DOUBLE_EQ(t1("line22200"), c.expected) << c.name;
}

// Candidate amounts: part5_line51 101, part5_line38 102, QCpart3_line11 104,
// QCpart4_line41 105, QCpart4_line28 106, part4_line52 108, part4_line39 109,
// part4_line11 111, part5_line42 112, part5_line29 113.
INSTANTIATE_TEST_SUITE_P(
    Cases, CppDeduction,
    ::testing::Values(
        Contribution{
            "no self-employment earnings", "ON", "box17", {{"RC381+part4_line33", "5"}}, 0},
        Contribution{"QC, CPP slip, test line above 0",
                     "QC",
                     "box16",
                     {{"T2125+line13500", "9000"}, {"RC381+part5_line32", "0.01"}},
                     101},
        Contribution{
            "QC, CPP slip, test line 0", "QC", "box16", {{"T2125+line13500", "9000"}}, 102},
        Contribution{"QC, only QPP, no 50329",
                     "QC",
                     nullptr,
                     {{"CPT20+line11", "3000"}, {"S8+QCpart4_line22", "7"}},
                     104},
        Contribution{"QC, 50329, test line above 0",
                     "QC",
                     nullptr,
                     {{"CPT20+line12", "3000"}, {"S8+line50329", "1"}, {"S8+QCpart4_line22", "7"}},
                     105},
        Contribution{"QC, 50329, test line 0",
                     "QC",
                     nullptr,
                     {{"T5013+box104", "3000"}, {"S8+line50329", "1"}},
                     106},
        Contribution{"ON, QPP slip, test line above 0",
                     "ON",
                     "box17",
                     {{"T2121+line14300", "100"}, {"RC381+part4_line33", "1"}},
                     108},
        Contribution{"ON, QPP slip, test line 0", "ON", "box17", {{"T2125+line13900", "100"}}, 109},
        Contribution{"ON, a CPP slip is no reason for RC381",
                     "ON",
                     "box16",
                     {{"T2125+line13700", "100"}, {"RC381+part4_line33", "1"}},
                     111},
        Contribution{"ON, 50339, test line above 0",
                     "ON",
                     nullptr,
                     {{"T1163+line14100", "-100"}, {"S8+line50339", "5"}, {"S8+part5_line23", "1"}},
                     112},
        Contribution{"ON, 50339, test line 0",
                     "ON",
                     nullptr,
                     {{"T1163+line14100", "250"}, {"S8+line50339", "5"}},
                     113}));

// ---- line 22215: the lesser of the pair the case names

struct Enhanced {
  // Stored as "1" or "0" in the RC381 field of Schedule 8, which decides between the two forms.
  bool rc381;
  // When true, 5000 of business income is stored on T2125; when false, no earnings are entered.
  bool earnings;
  const char* province;
  // The form that holds both fields of the pair.
  const char* form;
  // Stays at 300 during the test, while the second amount moves around it.
  const char* first;
  const char* second;
};

// Runs each combination of form, earnings and province on a newly booted engine.
class EnhancedDeduction : public T1Test, public ::testing::WithParamInterface<Enhanced> {};

// Tries the pair with the second amount below, just above and equal to the first, so that a line
// reading just one of the two fields fails at least once.
TEST_P(EnhancedDeduction, TakesTheLesserOfItsPair) {
  const Enhanced& c = GetParam();
  // The seven pairs that can be chosen, listed two fields at a time. A pair missing here would
  // read as empty instead of 1 if it were picked by mistake.
  const std::pair<const char*, const char*> all[] = {
      {"RC381", "part4_line37"}, {"RC381", "part4_line38"}, {"RC381", "part5_line36"},
      {"RC381", "part5_line37"}, {"RC381", "part3_line41"}, {"RC381", "part3_line48"},
      {"S8", "part5_line27"},    {"S8", "part5_line28"},    {"S8", "QCpart4_line26"},
      {"S8", "QCpart4_line27"},  {"S8", "part3_line8"},     {"S8", "part3_line10"},
      {"S8", "QCpart2_line8"},   {"S8", "QCpart2_line10"}};
  for (const auto& [form, field] : all) EXPECT_TRUE(enter(form, field, "1"));  // any other pair gives 1
  province(c.province);
  if (c.earnings) set("T2125", "line13500", "5000");
  set("S8", "RC381", c.rc381 ? "1" : "0");
  EXPECT_TRUE(enter(c.form, c.first, "300"));
  EXPECT_TRUE(enter(c.form, c.second, "250.50"));
  // min(300, 250.50): the second field is the lesser.
  EXPECT_DOUBLE_EQ(t1("line22215"), 250.50);
  EXPECT_TRUE(enter(c.form, c.second, "300.01"));
  // min(300, 300.01): now the first field is the lesser, by one cent.
  EXPECT_DOUBLE_EQ(t1("line22215"), 300);
  EXPECT_TRUE(enter(c.form, c.second, "300"));
  EXPECT_DOUBLE_EQ(t1("line22215"), 300);
}

// With RC381, earnings lead to part 5 in Quebec and part 4 elsewhere, and no earnings lead to part
// 3 in both. Without it, Schedule 8 is read: the QC parts in Quebec, and otherwise part 5 with
// earnings or part 3 without. The RC381 part 3 pair therefore appears twice, once per kind of
// province.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnhancedDeduction,
    ::testing::Values(Enhanced{true, true, "QC", "RC381", "part5_line36", "part5_line37"},
                      Enhanced{true, true, "ON", "RC381", "part4_line37", "part4_line38"},
                      Enhanced{true, false, "QC", "RC381", "part3_line41", "part3_line48"},
                      Enhanced{true, false, "AB", "RC381", "part3_line41", "part3_line48"},
                      Enhanced{false, true, "QC", "S8", "QCpart4_line26", "QCpart4_line27"},
                      Enhanced{false, true, "BC", "S8", "part5_line27", "part5_line28"},
                      Enhanced{false, false, "QC", "S8", "QCpart2_line8", "QCpart2_line10"},
                      Enhanced{false, false, "NS", "S8", "part3_line8", "part3_line10"}));

// The amounts of both provinces are stored before the first check, so the later switch to Quebec
// has nothing to go on but the province itself.
TEST_F(NetIncome, ContributionDeductionsFollowTheProvinceAndEnterTotalDeductions) {
  set("T2125", "line13500", "5000");
  // A 50339 amount with a test line of 0 leads to part5_line29, the 350 expected in Ontario.
  EXPECT_TRUE(enter("S8", "line50339", "1"));
  EXPECT_TRUE(enter("S8", "part5_line23", "0"));
  EXPECT_TRUE(enter("S8", "part5_line29", "350"));
  // The Quebec counterpart: a 50329 amount and no entry on QCpart4_line22 lead to QCpart4_line28,
  // the 420.
  EXPECT_TRUE(enter("S8", "line50329", "1"));
  EXPECT_TRUE(enter("S8", "QCpart4_line28", "420"));
  EXPECT_TRUE(enter("S8", "part5_line27", "80"));
  EXPECT_TRUE(enter("S8", "part5_line28", "90"));
  EXPECT_TRUE(enter("S8", "QCpart4_line26", "60"));
  EXPECT_TRUE(enter("S8", "QCpart4_line27", "70"));
  province("ON");
  EXPECT_DOUBLE_EQ(t1("line22200"), 350);
  EXPECT_DOUBLE_EQ(t1("line22215"), 80);
  EXPECT_DOUBLE_EQ(t1("line23300"), 430);
  province("QC");  // a change of province alone recalculates both
  EXPECT_DOUBLE_EQ(t1("line22200"), 420);
  EXPECT_DOUBLE_EQ(t1("line22215"), 60);
  // 420 + 60, with nothing left of Ontario's 430.
  EXPECT_DOUBLE_EQ(t1("line23300"), 480);
}

}  // namespace
}  // namespace ledger::testing
