// One filer in five provinces and a territory: born in 1985, employment
// income of 50,000 on a T4 with CPP 2,371.50, EI 810 and 7,000 of tax
// withheld. The federal lines are the same everywhere (taxable income
// 49,930.25, federal tax 5,156.14; CPP 2,301.75 and EI 810 at the credit
// rate); each row's provincial lines are worked out by hand from its
// province's 2019 brackets, amounts and rates, from the slip to the balance
// owing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

// One expected figure of a return. A province's rows run from its form's lines to the T1 balance
// and later rows build on earlier ones, so the first mismatch printed is usually nearest the
// cause.
struct Line {
  const char* form;
  const char* field;
  // In dollars, rounded to the cent as the form keeps it: 4749 + 588.15625 is expected as 5337.16.
  // A 0 is checked like any other amount, as where 665 - 984.01 would go negative.
  double amount;
  // Only printed when the row fails; nothing computes from it, so change it together with the
  // amount.
  const char* worked;  // how the amount is reached
};

struct Province {
  // Sets the residence and also names the test, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* code;
  std::vector<Line> lines;
};

const Province kProvinces[] = {
    {"SK",
     {{"SK428", "line47", 5337.16, "4749 + (49930.25 - 45225) x 12.5 % = 4749 + 588.15625"},
      {"SK428", "line61500", 2013.56, "(16065 + 2301.75 + 810) x 10.5 % = 2013.55875"},
      {"SK428", "line74", 3323.60, "5337.16 - 2013.56"},
      {"T1206", "line48", 3323.60, "the provincial tax"},
      {"T1", "line42800", 3323.60, "the provincial tax"},
      {"T1", "line45110", 405, "Saskatchewan's climate action incentive for a single adult"},
      {"T1", "line48500", 1074.74, "5156.14 + 3323.60 - (7000 + 405)"}}},
    {"YT",
     {{"YT428", "line44", 3255.02, "3048 + (49930.25 - 47630) x 9 % = 3048 + 207.0225"},
      {"YT428", "line61500", 1049.78, "(12069 + 2301.75 + 810 + 1222) x 6.4 % = 1049.776"},
      {"YT428", "line58", 2205.24, "3255.02 - 1049.78"},
      {"T1206", "line48", 2205.24, "the territorial tax"},
      {"T1", "line42800", 2205.24, "the territorial tax"},
      {"T1", "line48500", 361.38, "5156.14 + 2205.24 - 7000"}}},
    {"NB",
     {{"NB428", "line61500", 1294.77, "(10264 + 2301.75 + 810) x 9.68 % = 1294.7726"},
      {"NB428", "line45", 5210.53, "4123 + 7338.25 x 14.82 % (1087.52865)"},
      {"NB428", "line77", 0, "no reduction: 665 - 32800.25 x 3 % is below 0"},
      {"NB428", "line88", 3915.76, "5210.53 - 1294.77"},
      {"T1", "line42800", 3915.76, "the provincial tax"},
      {"T1", "line43500", 9071.90, "5156.14 + 3915.76"},
      {"T1", "line48500", 2071.90, "9071.90 - 7000"}}},
    {"PE",
     {{"PE428", "line61500", 1202.63, "(9160 + 2301.75 + 810) x 9.8 % = 1202.6315"},
      {"PE428", "line47", 5610.58, "3134 + 17946.25 x 13.8 % (2476.5825)"},
      {"PE428", "line59", 0, "no surtax"},
      {"PE428", "line83", 0, "no reduction: 350 - 32930.25 x 5 % is below 0"},
      {"PE428", "line93", 4407.95, "5610.58 - 1202.63"},
      {"T1", "line42800", 4407.95, "the provincial tax"},
      {"T1", "line43500", 9564.09, "5156.14 + 4407.95"},
      {"T1", "line48500", 2564.09, "9564.09 - 7000"}}},
    {"NS",
     {{"NS428", "line40", 5641.87, "2601 + 20340.25 x 14.95 % = 2601 + 3040.867375"},
      {"NS428", "line58040", 9985.18, "basic 8481 + 3000 - 24930.25 x 6 % (1495.82)"},
      {"NS428", "line61500", 1151.22, "(9985.18 + 2301.75 + 810) x 8.79 % = 1151.220147"},
      {"NS428", "line70", 0, "no low-income reduction: 300 - 34930.25 x 5 % is below 0"},
      {"NS428", "line86", 4490.65, "5641.87 - 1151.22"},
      {"T1", "line42800", 4490.65, "the provincial tax"},
      {"T1", "line48500", 2646.79, "5156.14 + 4490.65 - 7000"}}},
};

class EmployedAt50000 : public ProvincialReturnTest, public ::testing::WithParamInterface<Province> {};

TEST_P(EmployedAt50000, FromTheSlipToTheBalanceOwing) {
  const Province& p = GetParam();
  resident(p.code);
  // Employment income, CPP, EI and tax withheld, in that order.
  slip("50000", "2371.50", "810.00", "7000");
  // 50,000 less 69.75, the part of the CPP that is deducted; the other 2,301.75 is credited.
  EXPECT_DOUBLE_EQ(t1("line26000"), 49930.25);
  // 7,145 + 2,300.25 x 20.5 % = 7,616.55, less credits of 16,402.75 x 15 % = 2,460.41.
  EXPECT_DOUBLE_EQ(t1("line42000"), 5156.14);
  // EXPECT rather than ASSERT, so one wrong line doesn't hide those after it. The tolerance
  // absorbs only floating-point noise: a cent off fails.
  for (const Line& line : p.lines)
    EXPECT_NEAR(value(line.form, line.field), line.amount, 1e-9) << line.form << " " << line.field << ": " << line.worked;
}

// The code replaces the default numeric suffix, so a failure names its province.
INSTANTIATE_TEST_SUITE_P(Provinces, EmployedAt50000, ::testing::ValuesIn(kProvinces),
                         [](const ::testing::TestParamInfo<Province>& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace ledger::testing
