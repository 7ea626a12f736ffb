// A couple's file with a multiple-jurisdiction return, from the slips to the
// balance owing, kept as a golden tax file (data/mj_couple.X19).
//
// The taxpayer lives in Alberta (born 1975, married), a limited partner with
// 60,000 of partnership income (T5013 box 104) allocated 30,000 to Alberta,
// 15,000 to British Columbia and 15,000 to Saskatchewan, and tuition of
// 3,000 on a T2202. The spouse (born 1952, not multiple-jurisdiction) has a
// pension of 20,000 on a T4A. Worked by hand from the forms' rates and
// thresholds:
//   CPP on self-employment: (57,400 − 3,500) x 10.2 % = 5,497.80, of which
//   the base 9.9 % 5,336.10 (half 2,668.05 a credit and a deduction) and the
//   enhanced 0.3 % 161.70 (a deduction): net and taxable income 60,000 −
//   2,829.75 = 57,170.25.
//   Federal: 7,145 + 20.5 % of 9,540.25 = 9,100.75; credits 12,069 +
//   2,668.05 + 3,000 tuition + 1,563 from the spouse (7,494 + 2,000 less the
//   spouse's 20,000 − 12,069) = 19,300.05 at 15 % = 2,895.01: 6,205.74.
//   T2203: income 57,170.25 below the business income 60,000, so each
//   column 2 counts at 57,170.25 / 60,000: Alberta 28,585.13 (50 %), British
//   Columbia and Saskatchewan 14,292.56 (25 % each).
//   Alberta (a resident, so AB(S2)MJ reads the spouse's AB428): the spouse's
//   age amount 5,397 and pension amount 1,491 less 20,000 − 19,369 = 631:
//   6,257; the tuition 3,000 within the room 57,170.25 − 22,037.05; block
//   19,369 + 2,668.05 + 3,000 + 6,257 = 31,294.05 at 10 % = 3,129.41; tax
//   5,717.03 − 3,129.41 = 2,587.62 at 50 % = 1,293.81.
//   British Columbia: the spouse has nothing allocated, so BC(S2)MJ counts
//   the spouse's 20,000 on the British Columbia chart, which takes up the
//   1,000 pension amount: nothing transferred. The income for the tuition
//   room is the tax 2,060 + 7.7 % of 16,463.25 = 3,327.67 at 5.06 % =
//   65,764.23; block 10,682 + 2,668.05 + 3,000 = 16,350.05 at 5.06 % =
//   827.31; tax 3,327.67 − 827.31 = 2,500.36 at 25 % = 625.09.
//   Saskatchewan: no earlier tuition, nothing from the spouse; block 16,065
//   + 2,668.05 = 18,733.05 at 10.5 % = 1,966.97; tax 4,749 + 12.5 % of
//   11,945.25 = 6,242.16 − 1,966.97 = 4,275.19 at 25 % = 1,068.80.
//   Provincial tax 1,293.81 + 625.09 + 1,068.80 = 2,987.70; total payable
//   6,205.74 + 2,987.70 + 5,497.80 = 14,691.24; less Alberta's climate
//   action incentive of 444 and 222 for the spouse: 14,025.24 owing.
//   The spouse: federal 3,000 against (12,069 + 7,494 + 2,000) x 15 %, and
//   Alberta 2,000 against (19,369 + 5,397 + 1,491) x 10 %: no tax.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "storage/TaxFileReader.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

struct Reviewed {
  int ret;
  const char* form;
  const char* line;
  double value;
};

const Reviewed kReviewed[] = {
    {0, "T1", "line15000", 60000},
    {0, "T1", "line23600", 57170.25},
    {0, "T1", "line26000", 57170.25},
    {0, "T1", "line32300", 3000},
    {0, "T1", "line32600", 1563},
    {0, "T1", "line33500", 19300.05},
    {0, "T1", "line40400", 9100.75},
    {0, "T1", "line42000", 6205.74},
    {0, "T1", "line42100", 5497.80},
    {0, "T1", "line42800", 2987.70},
    {0, "T1", "line43500", 14691.24},
    {0, "T1", "line48500", 14025.24},
    {0, "T2203", "line1", 57170.25},
    {0, "T2203", "line2", 60000},
    {0, "T2203", "line52180", 28585.13},
    {0, "T2203", "line52190", 14292.56},
    {0, "T2203", "line52170", 14292.56},
    {0, "T2203", "column5_AB", 0.5},
    {0, "T2203", "column5_BC", 0.25},
    {0, "T2203", "column5_SK", 0.25},
    {0, "T2203", "AB_line58040", 19369},
    {0, "T2203", "AB_line58120", 0},
    {0, "T2203", "AB_line58560", 3000},
    {0, "T2203", "line56480", 6257},
    {0, "T2203", "AB_subtotal", 31294.05},
    {0, "T2203", "line57940", 3129.41},
    {0, "T2203", "BC_line58040", 10682},
    {0, "T2203", "BC_line58560", 3000},
    {0, "T2203", "line56490", 0},
    {0, "T2203", "BC_subtotal", 16350.05},
    {0, "T2203", "line57950", 827.31},
    {0, "T2203", "SK_line58040", 16065},
    {0, "T2203", "SK_line58560", 0},
    {0, "T2203", "line56470", 0},
    {0, "T2203", "line57930", 1966.97},
    {0, "T2203", "part5_line7", 1068.80},
    {0, "T2203", "part5_line8", 1293.81},
    {0, "T2203", "part5_line9", 625.09},
    {0, "T2203", "part5_line13", 2987.70},
    {0, "AB428MJ", "line1", 57170.25},
    {0, "AB428MJ", "line9", 5717.03},
    {0, "AB428MJ", "lineD_1", 3129.41},
    {0, "AB428MJ", "line36", 1293.81},
    {0, "BC428MJ", "line9", 3327.67},
    {0, "BC428MJ", "lineD_1", 827.31},
    {0, "BC428MJ", "line52", 625.09},
    {0, "SK428MJ", "line9", 6242.16},
    {0, "SK428MJ", "lineD_1", 1966.97},
    {0, "SK428MJ", "line46", 1068.80},
    {0, "AB(WS)MJ", "line58080_line7", 0},
    {0, "BC(WS)MJ", "line58080_line2", 57170.25},
    {0, "SK(WS)MJ", "line58080_line2", 57170.25},
    {0, "AB(S2)MJ", "line1", 5397},
    {0, "AB(S2)MJ", "line2", 1491},
    {0, "AB(S2)MJ", "line5", 6888},
    {0, "AB(S2)MJ", "line6", 20000},
    {0, "AB(S2)MJ", "line7", 19369},
    {0, "AB(S2)MJ", "line8", 631},
    {0, "AB(S2)MJ", "line9", 6257},
    {0, "BC(S2)MJ", "line1", 0},
    {0, "BC(S2)MJ", "line2", 1000},
    {0, "BC(S2)MJ", "line5", 1000},
    {0, "BC(S2)MJ", "line6", 20000},
    {0, "BC(S2)MJ", "line7", 0},
    {0, "BC(S2)MJ", "line9", 0},
    {0, "SK(S2)MJ", "line4", 1000},
    {0, "SK(S2)MJ", "line6", 1000},
    {0, "SK(S2)MJ", "line7", 20000},
    {0, "SK(S2)MJ", "line10", 0},
    {0, "AB(S11)MJ", "line2", 3000},
    {0, "AB(S11)MJ", "line6", 3000},
    {0, "AB(S11)MJ", "line7", 57170.25},
    {0, "AB(S11)MJ", "line8", 22037.05},
    {0, "AB(S11)MJ", "line9", 35133.20},
    {0, "AB(S11)MJ", "line13", 3000},
    {0, "AB(S11)MJ", "line16", 0},
    {0, "BC(S11)MJ", "line3", 3000},
    {0, "BC(S11)MJ", "line4", 65764.23},
    {0, "BC(S11)MJ", "line5", 13350.05},
    {0, "BC(S11)MJ", "line10", 3000},
    {0, "BC(S11)MJ", "line13", 0},
    {0, "SK(S11)MJ", "line5", 0},
    {1, "T1", "line26000", 20000},
    {1, "T1", "line30100", 7494},
    {1, "T1", "line31400", 2000},
    {1, "T1", "line42000", 0},
    {1, "AB428", "line58080", 5397},
    {1, "AB428", "line58360", 1491},
    {1, "AB428", "line49", 2000},
};

class MJCoupleGolden : public ProvincialReturnTest {
 protected:
  void worked() {
    ASSERT_TRUE(enter("ID", "dec31_province", "AB"));
    ASSERT_TRUE(enter("ID", "DOB_year", "1975"));
    ASSERT_TRUE(enter("ID", "married", "X"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    ASSERT_TRUE(enter("T5013", "box104", "60000"));
    ASSERT_TRUE(enter("T2202", "tuition1", "3000"));
    ASSERT_TRUE(enter("T2203", "column2_AB", "30000"));
    ASSERT_TRUE(enter("T2203", "column2_BC", "15000"));
    ASSERT_TRUE(enter("T2203", "column2_SK", "15000"));
    couple();
    engine().currTaxpayer = 1;
    ASSERT_TRUE(enter("ID", "DOB_year", "1952", 0, 1));
    ASSERT_TRUE(enter("T4A", "box016", "20000", 0, 1));
    engine().currTaxpayer = 0;
  }
  void expectReviewed() {
    for (const Reviewed& r : kReviewed)
      EXPECT_NEAR(value(r.form, r.line, r.ret), r.value, 0.005) << r.ret << " " << r.form << " " << r.line;
  }
};

TEST_F(MJCoupleGolden, TheEnteredReturnComesToTheFiguresWorkedByHand) {
  worked();
  expectReviewed();
}

// A change in the spouse's return reaches the credit forms this return
// keeps for an allocated jurisdiction: BC479's family income and T1231's
// tax follow the spouse's pension entered last.
TEST_F(MJCoupleGolden, TheSpousesEntriesReachThisReturnsCreditForms) {
  worked();
  EXPECT_NEAR(value("BC479", "col2_line1"), 20000, 0.005);
  EXPECT_NEAR(value("T1231", "line7"), value("BC428MJ", "line48"), 0.005);
  EXPECT_NEAR(value("BC428MJ", "line48"), 625.09, 0.005);
}

TEST_F(MJCoupleGolden, TheGoldenFileOpensAndRecalculatesToTheReviewedFigures) {
  const std::string path = std::string(LEDGER_TEST_DATA_DIR) + "/mj_couple.X19";
  TaxFile file;
  std::string message;
  ASSERT_TRUE(readTaxFile(path, file, message)) << path << ": " << message;
  openTaxFile(file, path);
  ASSERT_EQ(engine().taxpayerNumber, 2);
  expectReviewed();
}

}  // namespace
}  // namespace ledger::testing
