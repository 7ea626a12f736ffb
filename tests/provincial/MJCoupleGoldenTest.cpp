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
//   British Columbia: the spouse has nothing allocated, so BC(S2)MJ works
//   the spouse's amounts out on the spouse's own return with British
//   Columbia's: the age amount 4,791 (20,000 is below 35,660) and the
//   pension amount 1,000, 5,791, against the spouse's 20,000 on the British
//   Columbia chart less the basic amount 10,682, 9,318: nothing transferred. The income for the tuition
//   room is the tax 2,060 + 7.7 % of 16,463.25 = 3,327.67 at 5.06 % =
//   65,764.23; block 10,682 + 2,668.05 + 3,000 = 16,350.05 at 5.06 % =
//   827.31; tax 3,327.67 − 827.31 = 2,500.36 at 25 % = 625.09.
//   Saskatchewan: no earlier tuition; from the spouse, worked the same way
//   with Saskatchewan's amounts, the age amount 4,894 and the pension amount
//   1,000, 5,894, less 20,000 − 16,065 = 3,935: 1,959; block 16,065 +
//   2,668.05 + 1,959 = 20,692.05 at 10.5 % = 2,172.67; tax 4,749 + 12.5 % of
//   11,945.25 = 6,242.16 − 2,172.67 = 4,069.49 at 25 % = 1,017.37.
//   Provincial tax 1,293.81 + 625.09 + 1,017.37 = 2,936.27; total payable
//   6,205.74 + 2,936.27 + 5,497.80 = 14,639.81; less Alberta's climate
//   action incentive of 444 and 222 for the spouse: 13,973.81 owing.
//   The spouse: federal 3,000 against (12,069 + 7,494 + 2,000) x 15 %, and
//   Alberta 2,000 against (19,369 + 5,397 + 1,491) x 10 %: no tax.
// A second couple (data/mj_couple_on_mb.X19, worked below) allocates to
// Ontario, where it lives, and to Manitoba.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/model/Engine.h"
#include "storage/TaxFileReader.h"
#include "tests/provincial/ProvincialFixture.h"
#include "tests/support/ReopenCheck.h"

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
    {0, "T1", "line42800", 2936.27},
    {0, "T1", "line43500", 14639.81},
    {0, "T1", "line48500", 13973.81},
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
    {0, "T2203", "line56470", 1959},
    {0, "T2203", "line57930", 2172.67},
    {0, "T2203", "part5_line7", 1017.37},
    {0, "T2203", "part5_line8", 1293.81},
    {0, "T2203", "part5_line9", 625.09},
    {0, "T2203", "part5_line13", 2936.27},
    {0, "AB428MJ", "line1", 57170.25},
    {0, "AB428MJ", "line9", 5717.03},
    {0, "AB428MJ", "lineD_1", 3129.41},
    {0, "AB428MJ", "line36", 1293.81},
    {0, "BC428MJ", "line9", 3327.67},
    {0, "BC428MJ", "lineD_1", 827.31},
    {0, "BC428MJ", "line52", 625.09},
    {0, "SK428MJ", "line9", 6242.16},
    {0, "SK428MJ", "lineD_1", 2172.67},
    {0, "SK428MJ", "line46", 1017.37},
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
    {0, "BC(S2)MJ", "line1", 4791},
    {0, "BC(S2)MJ", "line2", 1000},
    {0, "BC(S2)MJ", "line5", 5791},
    {0, "BC(S2)MJ", "line6", 20000},
    {0, "BC(S2)MJ", "line7", 10682},
    {0, "BC(S2)MJ", "line9", 0},
    {0, "SK(S2)MJ", "line4", 1000},
    {0, "SK(S2)MJ", "line6", 5894},
    {0, "SK(S2)MJ", "line7", 20000},
    {0, "SK(S2)MJ", "line10", 1959},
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

// The second couple lives in Ontario (the taxpayer born 1975, married), a
// limited partner with 119,829.75 of partnership income (T5013 box 104)
// allocated 71,897.85 (60 %) to Ontario and 47,931.90 (40 %) to Manitoba,
// with 600 of Manitoba political contributions on MB428MJ. The spouse (born
// 1952, not multiple-jurisdiction) has a pension of 15,000 on a T4A. Worked
// by hand from the forms' rates and thresholds:
//   CPP on self-employment at its ceiling, as above: 5,497.80, a credit of
//   2,668.05 and a deduction of 2,829.75: net and taxable income 117,000.
//   Federal: 16,908 + 26 % of 21,741 = 22,560.66; no spouse amount (the
//   spouse's 15,000 is over 12,069); the spouse transfers 7,494 + 2,000 less
//   15,000 − 12,069 = 6,563; credits 12,069 + 2,668.05 + 6,563 = 21,300.05 at
//   15 % = 3,195.01: 19,365.65.
//   T2203: income 117,000 below the business income 119,829.75, so each
//   column 2 counts at that ratio: Ontario 70,200, Manitoba 46,800.
//   Ontario (a resident, so ON(S2)MJ reads the spouse's ON428): the spouse's
//   age amount 5,166 (15,000 is below 38,463) and pension amount 1,463 less
//   15,000 − 10,582 = 4,418: 2,211. No spouse amount (9,883 − 15,000). Block
//   10,582 + 2,668.05 + 2,211 = 15,461.05 at 5.05 % = 780.78. Tax 6,235 +
//   11.16 % of 29,187 = 9,492.27, less 780.78: 8,711.49, of which 60 % is
//   5,226.89. Surtax on the whole 8,711.49: 20 % of 3,971.49 = 794.30 and
//   36 % of 2,644.49 = 952.02, 1,746.32 at 60 % = 1,047.79: 6,274.68. The
//   reduction (244 at 60 %, doubled: 292.80) is taken up by the tax; no
//   low-income credit (no employment income; 10 % of 117,000 − 30,000 and of
//   the family's 132,000 − 60,000: the greater 8,700); the health premium
//   of an income between 72,600 and 200,000 is 750: Ontario 7,024.68.
//   Manitoba (not a resident): the spouse allocates nothing, so MB(S2)MJ
//   works the spouse's amounts out with Manitoba's: the age amount 3,728
//   and the pension amount 1,000, 4,728, against the spouse's 15,000 less
//   the basic amount 9,626, 5,374: nothing transferred; no spouse amount (9,134 −
//   15,000); the family tax benefit 2,065 less 9 % of 117,000 is 0. Block
//   9,626 + 2,668.05 = 12,294.05 at 10.8 % = 1,327.76. Tax 8,366 + 17.4 % of
//   46,390 = 16,437.86, less 1,327.76: 15,110.10 at 40 % = 6,044.04; the
//   political credit 75 % of 400 + 50 % of 200 = 400: Manitoba 5,644.04.
//   Provincial tax 7,024.68 + 5,644.04 = 12,668.72; total payable 19,365.65
//   + 5,497.80 + 12,668.72 = 37,532.17; less Ontario's climate action
//   incentive of 224 and 112 for the spouse: 37,196.17 owing.
//   The spouse: federal 2,250 against (12,069 + 7,494 + 2,000) x 15 %, and
//   Ontario 757.50 against (10,582 + 5,166 + 1,463) x 5.05 %: no tax.
const Reviewed kOntarioManitoba[] = {
    {0, "T1", "line15000", 119829.75},
    {0, "T1", "line23600", 117000},
    {0, "T1", "line26000", 117000},
    {0, "T1", "line30300", 0},
    {0, "T1", "line31000", 2668.05},
    {0, "T1", "line32600", 6563},
    {0, "T1", "line33500", 21300.05},
    {0, "T1", "line40400", 22560.66},
    {0, "T1", "line42000", 19365.65},
    {0, "T1", "line42100", 5497.80},
    {0, "T1", "line42800", 12668.72},
    {0, "T1", "line43500", 37532.17},
    {0, "T1", "line45110", 336},
    {0, "T1", "line48500", 37196.17},
    {0, "T2203", "line1", 117000},
    {0, "T2203", "line2", 119829.75},
    {0, "T2203", "line52150", 70200},
    {0, "T2203", "line52160", 46800},
    {0, "T2203", "column5_ON", 0.6},
    {0, "T2203", "column5_MB", 0.4},
    {0, "T2203", "ON_line58040", 10582},
    {0, "T2203", "ON_line58120", 0},
    {0, "T2203", "ON_line58280", 2668.05},
    {0, "T2203", "line56460", 2211},
    {0, "T2203", "ON_subtotal", 15461.05},
    {0, "T2203", "line57920", 780.78},
    {0, "T2203", "MB_line58040", 9626},
    {0, "T2203", "MB_line58120", 0},
    {0, "T2203", "MB_line58280", 2668.05},
    {0, "T2203", "line56910", 0},
    {0, "T2203", "MB_line61470", 0},
    {0, "T2203", "MB_subtotal", 12294.05},
    {0, "T2203", "line56930", 1327.76},
    {0, "T2203", "part5_line5", 7024.68},
    {0, "T2203", "part5_line6", 5644.04},
    {0, "T2203", "part5_line13", 12668.72},
    {0, "ON428MJ", "line1", 117000},
    {0, "ON428MJ", "col3_line1", 117000},
    {0, "ON428MJ", "col2_line7", 0},
    {0, "ON428MJ", "col3_line3", 29187},
    {0, "ON428MJ", "line9", 9492.27},
    {0, "ON428MJ", "lineD_1", 780.78},
    {0, "ON428MJ", "line11", 8711.49},
    {0, "ON428MJ", "line13", 0},
    {0, "ON428MJ", "line17", 8711.49},
    {0, "ON428MJ", "line19", 5226.89},
    {0, "ON428MJ", "line22", 0},
    {0, "ON428MJ", "line25", 5226.89},
    {0, "ON428MJ", "line27", 794.30},
    {0, "ON428MJ", "line28", 952.02},
    {0, "ON428MJ", "line29", 1746.32},
    {0, "ON428MJ", "line30", 1047.79},
    {0, "ON428MJ", "line31", 6274.68},
    {0, "ON428MJ", "line35", 0},
    {0, "ON428MJ", "line36", 6274.68},
    {0, "ON428MJ", "line37", 146.40},
    {0, "ON428MJ", "line41", 292.80},
    {0, "ON428MJ", "line43", 0},
    {0, "ON428MJ", "line47", 6274.68},
    {0, "ON428MJ", "line62140", 0},
    {0, "ON428MJ", "line52", 750},
    {0, "ON428MJ", "line53", 7024.68},
    {0, "ON428-AMJ", "line5", 0},
    {0, "ON428-AMJ", "line13", 117000},
    {0, "ON428-AMJ", "line20", 0},
    {0, "ON428-AMJ", "line21", 15000},
    {0, "ON428-AMJ", "line29", 15000},
    {0, "ON428-AMJ", "line36", 132000},
    {0, "ON428-AMJ", "line38", 72000},
    {0, "ON428-AMJ", "line39", 87000},
    {0, "ON428-AMJ", "line41", 8700},
    {0, "ON428-AMJ", "line42", 0},
    {0, "ON(WS)MJ", "OHP_line1", 117000},
    {0, "ON(WS)MJ", "line35_line14", 0},
    {0, "ON(WS)MJ", "line58080_line2", 117000},
    {0, "ON(WS)MJ", "line58080_line7", 0},
    {0, "ON(WS)MJ", "line58120_line1", 9883},
    {0, "ON(WS)MJ", "line58120_line2", 15000},
    {0, "ON(WS)MJ", "line58120_line3", 0},
    {0, "ON(S2)MJ", "line1", 5166},
    {0, "ON(S2)MJ", "line2", 1463},
    {0, "ON(S2)MJ", "line3", 0},
    {0, "ON(S2)MJ", "line4", 6629},
    {0, "ON(S2)MJ", "line5", 15000},
    {0, "ON(S2)MJ", "line6", 10582},
    {0, "ON(S2)MJ", "line7", 4418},
    {0, "ON(S2)MJ", "line8", 2211},
    {0, "MB428MJ", "line1", 117000},
    {0, "MB428MJ", "col3_line3", 46390},
    {0, "MB428MJ", "line9", 16437.86},
    {0, "MB428MJ", "lineD_1", 1327.76},
    {0, "MB428MJ", "line16", 15110.10},
    {0, "MB428MJ", "line20", 6044.04},
    {0, "MB428MJ", "line21_1", 0},
    {0, "MB428MJ", "line25", 0},
    {0, "MB428MJ", "line26", 6044.04},
    {0, "MB428MJ", "line29", 400},
    {0, "MB428MJ", "line30", 5644.04},
    {0, "MB428MJ", "line42", 5644.04},
    {0, "MB428MJ", "A_line1", 2065},
    {0, "MB428MJ", "A_line2", 0},
    {0, "MB428MJ", "A_line10", 2065},
    {0, "MB428MJ", "A_line11", 10530},
    {0, "MB428MJ", "A_line12", 0},
    {0, "MB(WS)MJ", "line29_col1_line7", 0},
    {0, "MB(WS)MJ", "line29_col2_line3", 200},
    {0, "MB(WS)MJ", "line29_col2_line5", 100},
    {0, "MB(WS)MJ", "line29_col2_line7", 400},
    {0, "MB(WS)MJ", "line29_col3_line7", 0},
    {0, "MB(WS)MJ", "line58120_line1", 9134},
    {0, "MB(WS)MJ", "line58120_line2", 15000},
    {0, "MB(WS)MJ", "line58120_line3", 0},
    {0, "MB(S2)MJ", "line1", 3728},
    {0, "MB(S2)MJ", "line2", 1000},
    {0, "MB(S2)MJ", "line5", 4728},
    {0, "MB(S2)MJ", "line6", 15000},
    {0, "MB(S2)MJ", "line7", 9626},
    {0, "MB(S2)MJ", "line8_1", 5374},
    {0, "MB(S2)MJ", "line9", 0},
    {1, "T1", "line26000", 15000},
    {1, "T1", "line30100", 7494},
    {1, "T1", "line31400", 2000},
    {1, "T1", "line42000", 0},
    {1, "T1", "line42800", 0},
    {1, "ON428", "line58080", 5166},
    {1, "ON428", "line58360", 1463},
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
  void workedOntarioManitoba() {
    ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
    ASSERT_TRUE(enter("ID", "DOB_year", "1975"));
    ASSERT_TRUE(enter("ID", "married", "X"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    ASSERT_TRUE(enter("T5013", "box104", "119829.75"));
    ASSERT_TRUE(enter("T2203", "column2_ON", "71897.85"));
    ASSERT_TRUE(enter("T2203", "column2_MB", "47931.90"));
    ASSERT_TRUE(enter("MB428MJ", "line61794", "600"));
    couple();
    engine().currTaxpayer = 1;
    ASSERT_TRUE(enter("ID", "DOB_year", "1952", 0, 1));
    ASSERT_TRUE(enter("T4A", "box016", "15000", 0, 1));
    engine().currTaxpayer = 0;
  }
  void expectReviewed() { expectFigures(kReviewed); }
  template <std::size_t N>
  void expectFigures(const Reviewed (&figures)[N]) {
    for (const Reviewed& r : figures)
      EXPECT_NEAR(value(r.form, r.line, r.ret), r.value, 0.005) << r.ret << " " << r.form << " " << r.line;
  }
  void open(const char* name) {
    const std::string path = std::string(LEDGER_TEST_DATA_DIR) + "/" + name;
    TaxFile file;
    std::string message;
    ASSERT_TRUE(readTaxFile(path, file, message)) << path << ": " << message;
    openTaxFile(file, path);
    ASSERT_EQ(engine().taxpayerNumber, 2);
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
  open("mj_couple.X19");
  expectReviewed();
}

TEST_F(MJCoupleGolden, TheOntarioAndManitobaReturnComesToTheFiguresWorkedByHand) {
  workedOntarioManitoba();
  expectFigures(kOntarioManitoba);
}

// Manitoba's credit form follows its sources while Manitoba is allocated.
// The taxpayer is under 65, so line 26 is 0 and line 27 the 700 maximum even
// though the spouse is 65; the 0 is not kept by the file, and the return
// reopens with 700, not with the seniors' 1,100 the line would start from.
TEST_F(MJCoupleGolden, AnAllocatedProvincesCreditFormReopensWithItsOwnMaximum) {
  workedOntarioManitoba();
  EXPECT_EQ(value("MB479", "line26"), 0);
  EXPECT_EQ(value("MB479", "line27"), 700);
  expectReopensAsSaved();
  EXPECT_EQ(value("MB479", "line26"), 0);
  EXPECT_EQ(value("MB479", "line27"), 700);
}

TEST_F(MJCoupleGolden, TheOntarioAndManitobaFileOpensAndRecalculatesToTheReviewedFigures) {
  open("mj_couple_on_mb.X19");
  expectFigures(kOntarioManitoba);
}

}  // namespace
}  // namespace ledger::testing
