// Form T1206: split income, the federal and provincial tax on it, and the
// provincial tax of the province of residence carried into the return.
#include "tests/t1tax/TaxFixture.h"

#include <string>

#include "engine/model/FormBase.h"

namespace ledger::testing {
namespace {

using T1206 = TaxTest;

TEST_F(T1206, IsTheBuiltFormInBothReturns) {
  for (int r = 0; r < 2; ++r) {
    FormBase* form = engine().taxpayer(r).form("T1206");
    // The two ASSERT lines end the test on failure, because what follows dereferences the form and
    // indexes its first copy.
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->formDatas.size(), 1u);
    EXPECT_EQ(form->formDatas[0]->fieldCount(), 85u);
  }
}

TEST_F(T1206, PrintedOnlyWithSplitIncome) {
  // The copy is fetched once and asked again after the entry, so the print number has to change on
  // the existing copy, from -1 (nothing to print) to 0.
  FormData* copy = engine().taxpayer(0).form("T1206")->copy(0);
  EXPECT_EQ(copy->printNum(), -1);
  EXPECT_TRUE(enter("T1206", "line3_1", "10"));
  EXPECT_EQ(copy->printNum(), 0);
}

TEST_F(T1206, SplitIncomeOfAMinorAndOfAnAdult) {
  EXPECT_TRUE(enter("T1206", "lineA", "100"));
  EXPECT_TRUE(enter("T1206", "lineB", "200"));
  EXPECT_TRUE(enter("T1206", "lineC", "500"));         // line D: −300, line E: 0
  // Line D is B − C and may go negative. Line E adds A to it and stops at zero: 100 − 300 would be
  // −200.
  EXPECT_DOUBLE_EQ(t1206("lineD"), -300);
  EXPECT_DOUBLE_EQ(t1206("lineE"), 0);
  EXPECT_TRUE(enter("T1206", "lineB", "1200"));  // D 700, E 800
  EXPECT_TRUE(enter("T1206", "lineF", "200"));   // G 1000
  EXPECT_DOUBLE_EQ(t1206("lineG"), 1000);
  EXPECT_TRUE(enter("T1206", "line68330_1", "50"));
  EXPECT_TRUE(enter("T1206", "line3_1", "30"));

  EXPECT_TRUE(enter("ID", "DOB_year", "2002"));        // under 18: grossed up as dividends
  EXPECT_DOUBLE_EQ(t1206("line68330"), 1200);  // 50 + 1000 × 1.15
  EXPECT_DOUBLE_EQ(t1206("line3"), 30);
  EXPECT_DOUBLE_EQ(t1206("line68360"), 1230);
  EXPECT_TRUE(enter("ID", "DOB_year", "2001"));        // 18: half as a capital gain
  EXPECT_DOUBLE_EQ(t1206("line68330"), 50);
  EXPECT_DOUBLE_EQ(t1206("line3"), 530);       // 30 + 1000 × 0.5
  EXPECT_DOUBLE_EQ(t1206("line68360"), 580);

  set("T1", "line23600", "40000");
  EXPECT_DOUBLE_EQ(t1206("line6"), 40580);
}

TEST_F(T1206, Reserves) {
  EXPECT_TRUE(enter("T1206", "gain1", "1000"));
  EXPECT_TRUE(enter("T1206", "payable", "300"));
  // The gain and the amount payable are filled in while proceeds, the divisor, are still empty, so
  // the reserve has to come out as 0.
  EXPECT_DOUBLE_EQ(t1206("reserve1"), 0);      // no proceeds: no division
  EXPECT_TRUE(enter("T1206", "proceeds", "1200"));
  EXPECT_DOUBLE_EQ(t1206("reserve1"), 250);    // 1000 × 300 / 1200
  EXPECT_TRUE(enter("T1206", "gain2", "800"));
  // The rounding happens before the multiplication; an unrounded 12.5 % would give 100, not 104.
  EXPECT_TRUE(enter("T1206", "percentage", "12.5"));  // a whole percentage: 13 %
  EXPECT_DOUBLE_EQ(t1206("reserve2"), 104);           // 800 × 0.13
}

TEST_F(T1206, FederalTaxOnSplitIncome) {
  province("AB");
  EXPECT_TRUE(enter("ID", "DOB_year", "2005"));
  EXPECT_TRUE(enter("T1206", "line68330_1", "10000"));  // taxable dividends
  EXPECT_TRUE(enter("T1206", "line68340_1", "4000"));   // of which other than eligible
  EXPECT_DOUBLE_EQ(t1206("line8"), 3300);               // 10000 × 0.33
  EXPECT_DOUBLE_EQ(t1206("line8A"), 22000);             // 3300 / 0.15
  set("T1", "line31600", "1000");
  set("T1", "line31800", "200");
  EXPECT_DOUBLE_EQ(t1206("line12"), 180);      // 1200 × 0.15
  EXPECT_DOUBLE_EQ(t1206("line13"), 3120);
  EXPECT_DOUBLE_EQ(t1206("line16"), 6000);     // 10000 − 4000
  // 4000 × 0.090301 + 6000 × 0.150198 = 361.20 + 901.19
  EXPECT_DOUBLE_EQ(t1206("line19"), 1262.39);
  EXPECT_DOUBLE_EQ(t1206("line20"), 1857.61);  // 3120 − 1262.39

  EXPECT_TRUE(enter("T2209", "line43300", "2000"));
  EXPECT_TRUE(enter("T1206", "line68370", "500"));
  set("T2209", "amountCountry0", "300");       // T1 line 40500
  EXPECT_DOUBLE_EQ(t1206("line68380"), 2000);
  EXPECT_DOUBLE_EQ(t1206("line21"), 75);       // 500 / 2000 × 300
  EXPECT_DOUBLE_EQ(t1206("line22"), 1782.61);
  EXPECT_DOUBLE_EQ(t1206("line28"), 1782.61);  // line 27 (T1 40600 − 41600 + 41500) is smaller
  EXPECT_DOUBLE_EQ(t1("line40424"), 3300);

  EXPECT_TRUE(enter("T1206", "line68370", "0"));
  EXPECT_TRUE(enter("T2209", "line43300", "0"));
  EXPECT_TRUE(enter("T1206", "line68370", "500"));            // no foreign income: no division
  EXPECT_DOUBLE_EQ(t1206("line21"), 0);
}

// Split income of 10000 (of which 4000 other than eligible dividends and
// 6000 eligible), a disability amount of 2000 on the 428 form, foreign
// income of half the foreign income and a foreign credit of 100. Worked by
// hand from each jurisdiction's rates: line 31 = 10,000 x top rate, line 31C
// = line 31 / lowest rate, line 36 = 2,000 x lowest rate, line 40 = 6,000 x
// eligible rate, line 43 = 4,000 x other rate (each to the cent), line 45 =
// 31 - 36 - 40 - 43, line 47 = line 45 - the foreign credit 300 / 600 x 100
// = 50.
struct Rates {
  // The rows of kRates fill these members by position, so a new or moved member means changing
  // every row.
  const char* province;
  double top, lowest, eligible, other;  // lines 30, 31B, 39, 42 as fractions
  // The 428 form of the jurisdiction, then the names of its fields for the foreign credit and for
  // the provincial tax. Those line numbers differ from form to form.
  const char* form;
  const char* foreignCredit;
  const char* tax;
  double line31, line31C, line36, line40, line43, line45, line47;
};

const Rates kRates[] = {
    {"NL", 0.183, 0.087, 0.054, 0.035, "NL428", "line60", "line94",
     1830, 21034.48, 174, 324, 140, 1192, 1142},
    {"PE", 0.167, 0.098, 0.105, 0.0274, "PE428", "line85", "line93",
     1670, 17040.82, 196, 630, 109.60, 734.40, 684.40},
    {"NS", 0.21, 0.0879, 0.0885, 0.0299, "NS428", "line50", "line86",
     2100, 23890.78, 175.80, 531, 119.60, 1273.60, 1223.60},
    {"NB", 0.203, 0.0968, 0.14, 0.0275, "NB428", "line57", "line88",
     2030, 20971.07, 193.60, 840, 110, 886.40, 836.40},
    {"ON", 0.2053, 0.0505, 0.10, 0.032863, "ON428", "line75", "line78",
     2053, 40653.47, 101, 600, 131.45, 1220.55, 1170.55},
    {"MB", 0.174, 0.108, 0.08, 0.007835, "MB428", "line67", "line76",
     1740, 16111.11, 216, 480, 31.34, 1012.66, 962.66},
    {"SK", 0.145, 0.105, 0.11, 0.03362, "SK428", "line60", "line74",
     1450, 13809.52, 210, 660, 134.48, 445.52, 395.52},
    {"AB", 0.15, 0.10, 0.10, 0.0218, "AB428", "line57", "line61",
     1500, 15000, 200, 600, 87.20, 612.80, 562.80},
    {"BC", 0.168, 0.0506, 0.12, 0.0196, "BC428", "line59", "line80",
     1680, 33201.58, 101.20, 720, 78.40, 780.40, 730.40},
    {"YT", 0.15, 0.064, 0.1202, 0.023, "YT428", "line54", "line58",
     1500, 23437.50, 128, 721.20, 92, 558.80, 508.80},
    {"NT", 0.1405, 0.059, 0.115, 0.06, "NT428", "line55", "line59",
     1405, 23813.56, 118, 690, 240, 357, 307},
    {"NU", 0.115, 0.04, 0.0551, 0.0261, "NU428", "line56", "line59",
     1150, 28750, 80, 330.60, 104.40, 635, 585},
};

TEST_F(T1206, ProvincialTaxOnSplitIncomeInEachJurisdiction) {
  EXPECT_TRUE(enter("ID", "DOB_year", "2005"));
  EXPECT_TRUE(enter("T1206", "line68330_1", "10000"));
  EXPECT_TRUE(enter("T1206", "line68340_1", "4000"));
  EXPECT_TRUE(enter("T1206", "line68370_1", "300"));
  EXPECT_TRUE(enter("T2209", "line43300", "600"));
  // Every 428 form is filled before any province is chosen, so in the second loop only the
  // province of residence changes and the T1206 must pick up the matching form and rates.
  for (const Rates& r : kRates) {
    EXPECT_TRUE(enter(r.form, "line58440", "1500"));
    EXPECT_TRUE(enter(r.form, "line58480", "500"));
    EXPECT_TRUE(enter(r.form, r.foreignCredit, "100"));
    EXPECT_TRUE(enter(r.form, r.tax, "9000"));
  }
  EXPECT_TRUE(enter("ON428", "line82", "9500"));
  for (const Rates& r : kRates) {
    province(r.province);
    // Names the province in any failure message until the end of this pass.
    SCOPED_TRACE(r.province);
    EXPECT_DOUBLE_EQ(t1206("line30"), r.top);
    EXPECT_DOUBLE_EQ(t1206("line31B"), r.lowest);
    EXPECT_DOUBLE_EQ(t1206("line35"), r.lowest);
    EXPECT_DOUBLE_EQ(t1206("line39"), r.eligible);
    EXPECT_DOUBLE_EQ(t1206("line42"), r.other);
    EXPECT_DOUBLE_EQ(t1206("line31"), r.line31);
    // The table holds this quotient to the cent, for example 2053 / 0.0505 = 40653.465…, so the
    // comparison allows half a cent.
    EXPECT_NEAR(t1206("line31C"), r.line31C, 0.005);
    EXPECT_DOUBLE_EQ(t1206("line34"), 2000);
    EXPECT_DOUBLE_EQ(t1206("line36"), r.line36);
    EXPECT_DOUBLE_EQ(t1206("line40"), r.line40);
    EXPECT_DOUBLE_EQ(t1206("line43"), r.line43);
    EXPECT_NEAR(t1206("line45"), r.line45, 0.005);
    EXPECT_DOUBLE_EQ(t1206("line46"), 50);
    EXPECT_NEAR(t1206("line47"), r.line47, 0.005);
    EXPECT_DOUBLE_EQ(t1206("line48"), 9000);
    // The provincial tax of the return: the 428 form's 9,000 is more than
    // the tax on split income; Ontario's line 82 already holds both.
    const double expected = std::string(r.province) == "ON" ? 9500 : 9000;
    EXPECT_DOUBLE_EQ(t1206("line49"), expected);
    EXPECT_DOUBLE_EQ(t1("line42800"), expected);
  }
}

TEST_F(T1206, QuebecAndNonResidentsCarryNoProvincialTax) {
  EXPECT_TRUE(enter("T1206", "line3_1", "5000"));
  EXPECT_TRUE(enter("BC428", "line80", "700"));
  province("BC");
  // This first result proves that the entries do yield a provincial tax. They stay in place below,
  // so the zeros come from the province code alone.
  EXPECT_DOUBLE_EQ(t1("line42800"), 840);     // 5000 × 0.168 is more than 700
  for (const char* code : {"QC", "NR"}) {
    province(code);
    EXPECT_DOUBLE_EQ(t1206("line30"), 0) << code;
    EXPECT_DOUBLE_EQ(t1206("line31C"), 0) << code;
    EXPECT_DOUBLE_EQ(t1206("line32"), 0) << code;
    EXPECT_DOUBLE_EQ(t1206("line48"), 0) << code;
    EXPECT_DOUBLE_EQ(t1206("line49"), 0) << code;
    EXPECT_DOUBLE_EQ(t1("line42800"), 0) << code;
  }
}

TEST_F(T1206, NoSplitIncomeStillCarriesTheProvincialTax) {
  province("MB");
  EXPECT_TRUE(enter("MB428", "line76", "1234.56"));
  EXPECT_DOUBLE_EQ(t1206("line47"), 0);
  EXPECT_DOUBLE_EQ(t1206("line49"), 1234.56);
  EXPECT_DOUBLE_EQ(t1("line42800"), 1234.56);
  // A later change on the 428 form has to travel through the T1206 to the T1 again.
  EXPECT_TRUE(enter("MB428", "line76", "1300"));
  EXPECT_DOUBLE_EQ(t1("line42800"), 1300);
  EXPECT_DOUBLE_EQ(t1("line42800_QC"), 1300);
}

TEST_F(T1206, NewfoundlandSpecialRateOnPartOfTheDividends) {
  province("NL");
  EXPECT_TRUE(enter("ID", "DOB_year", "2005"));
  EXPECT_TRUE(enter("T1206", "line68330_1", "1000"));
  EXPECT_TRUE(enter("T1206", "line68340_1", "1000"));
  set("T1206", "line41NL", "400");
  EXPECT_DOUBLE_EQ(t1206("line43"), 37.40);   // 600 × 0.035 + 400 × 0.041
  set("T1206", "line41NL", "1500");
  // The special-rate part may exceed the 1000 of dividends: the ordinary part stops at zero
  // instead of going negative, and the full 1500 is still multiplied.
  EXPECT_DOUBLE_EQ(t1206("line43"), 61.50);   // 0 + 1500 × 0.041
  province("PE");
  EXPECT_DOUBLE_EQ(t1206("line43"), 27.40);   // 1000 × 0.0274
}

}  // namespace
}  // namespace ledger::testing
