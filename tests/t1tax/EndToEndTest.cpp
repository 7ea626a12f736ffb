// Whole returns of single filers in Ontario with employment income only, CPP
// contributions and EI premiums withheld, worked out by hand line by line to
// the refund or balance owing.
//
// The 2019 amounts used: CPP 5.1 % of earnings over the basic exemption of
// 3,500 up to 57,400 (at most 2,748.90), of which 4.95 % is the base part
// (credit, line 30800) and 0.15 % the enhanced part (deduction, line 22215);
// EI 1.62 % of earnings up to 53,100 (at most 860.22). Canada workers benefit
// (Schedule 6): 26 % of working income over 3,000, at most 1,355, less 12 % of
// net income over 12,820; nothing from 50,000 up. Credits: basic
// personal amount 12,069, Canada employment amount at most 1,222, at 15 %.
// Federal chart: 15 % up to 47,630; 20.5 % over it (base 7,145); 26 % over
// 95,259 (base 16,908); 29 % over 147,667 (base 30,535); 33 % over 210,371
// (base 48,719). Every line keeps its amount to the cent.
//
// The slip is entered on the T4; Schedule 8 (CPP), Schedule 6 (Canada workers
// benefit) and Schedule 14 (climate action incentive of an Ontario single
// adult, 224) and form T2204 (EI) work from it. The Ontario tax of form ON428
// (line 82) is worked out line by line in tests/provincial/OntarioReturnTest.cpp.
#include "tests/t1tax/TaxFixture.h"
#include "tests/support/AmountText.h"

#include <string>

namespace ledger::testing {
namespace {

struct Filer {
  const char* name;
  // ---- given
  const char* employment;  // T4 box 14
  const char* cppBase;     // base contributions (Schedule 8)
  const char* cppEnhanced; // enhanced contributions (Schedule 8)
  const char* cpp;         // T4 box 16: base + enhanced
  const char* ei;          // T4 box 18
  const char* withheld;    // T4 box 22
  const char* ontarioTax;  // ON428 line 82, as the form works it out
  // ---- expected lines of the T1
  double line15000, line22215, line23600, line26000;
  double line30800, line31200, line31260, line33500, line35000;
  double line40400, line42900, line42000, line42800, line43500;
  double line43700, line48200, line48400, line48500;
};

const Filer kFilers[] = {
    {"Employed20000", "20000",
     "816.75",   // (20000 − 3500) × 0.0495
     "24.75",    // (20000 − 3500) × 0.0015
     "841.50",   // (20000 − 3500) × 0.051
     "324.00",   // 20000 × 0.0162
     "1400", "0",
     20000,      // 15000: employment income only
     24.75,      // 22215: the enhanced CPP
     19975.25,   // 23600: 20000 − 24.75
     19975.25,   // 26000: no further deductions
     816.75,     // 30800
     324.00,     // 31200
     1222,       // 31260: the lesser of 20000 and 1222
     14431.75,   // 33500: 12069 + 816.75 + 324 + 1222
     2164.76,    // 35000: 14431.75 × 0.15 = 2164.7625
     2996.29,    // 40400: 19975.25 × 0.15 = 2996.2875
     831.53,     // 42900: 2996.29 − 2164.76
     831.53,     // 42000: no other credit
     0,          // 42800: Ontario tax through T1206 (the low-income credit takes it all)
     831.53,     // 43500: 831.53 + 0
     1400,       // 43700: T4 box 22
     2120.37,    // 48200: 1400 + 224 + 496.37 Canada workers benefit (Schedule 6:
                 //   0.26 × (20000 − 3000) = 4420, at most 1355, less
                 //   0.12 × (19975.25 − 12820) = 858.63)
     1288.84,    // 48400: 2120.37 − 831.53 refunded
     0},
    {"Employed50000", "50000",
     "2301.75",  // (50000 − 3500) × 0.0495
     "69.75",    // 46500 × 0.0015
     "2371.50",  // 46500 × 0.051
     "810.00",   // 50000 × 0.0162
     "7000", "2676.69",
     50000,
     69.75,
     49930.25,   // 50000 − 69.75
     49930.25,
     2301.75,
     810.00,
     1222,
     16402.75,   // 12069 + 2301.75 + 810 + 1222
     2460.41,    // 16402.75 × 0.15 = 2460.4125
     7616.55,    // (49930.25 − 47630) × 0.205 = 471.55125, + 7145
     5156.14,    // 7616.55 − 2460.41
     5156.14,
     2676.69,
     7832.83,    // 5156.14 + 2676.69
     7000,
     7224,       // 7000 + 224
     0,
     608.83},    // 48500: 7832.83 − 7224 owing
    {"Employed100000", "100000",
     "2668.05",  // (57400 − 3500) × 0.0495, the maximum
     "80.85",    // 53900 × 0.0015
     "2748.90",  // 53900 × 0.051
     "860.22",   // 53100 × 0.0162, the maximum
     "20000", "8340.51",
     100000,
     80.85,
     99919.15,   // 100000 − 80.85
     99919.15,
     2668.05,
     860.22,
     1222,
     16819.27,   // 12069 + 2668.05 + 860.22 + 1222
     2522.89,    // 16819.27 × 0.15 = 2522.8905
     18119.64,   // (99919.15 − 95259) × 0.26 = 1211.639, + 16908
     15596.75,   // 18119.64 − 2522.89
     15596.75,
     8340.51,
     23937.26,   // 15596.75 + 8340.51
     20000,
     20224,      // 20000 + 224
     0,
     3713.26},   // 23937.26 − 20224
    {"Employed250000", "250000",
     "2668.05", "80.85", "2748.90", "860.22",  // the maxima
     "75000", "36630.27",
     250000,
     80.85,
     249919.15,  // 250000 − 80.85
     249919.15,
     2668.05,
     860.22,
     1222,
     16819.27,   // as for 100000
     2522.89,
     61769.89,   // (249919.15 − 210371) × 0.33 = 13050.8895, + 48719
     59247.00,   // 61769.89 − 2522.89
     59247.00,
     36630.27,
     95877.27,   // 59247 + 36630.27
     75000,
     75224,      // 75000 + 224
     0,
     20653.27},  // 95877.27 − 75224
};

// The program's own registry: every built form calculates.
class SingleEmployedFiler : public TaxTest, public ::testing::WithParamInterface<Filer> {
 protected:
  void SetUp() override { boot(); }
};

TEST_P(SingleEmployedFiler, FromTheSlipToTheRefundOrBalanceOwing) {
  const Filer& f = GetParam();
  province("ON");
  EXPECT_TRUE(enter("ID", "DOB_year", "1985"));

  // The T4 slip.
  EXPECT_TRUE(enter("T4", "box14", f.employment));
  EXPECT_TRUE(enter("T4", "box16", f.cpp));
  EXPECT_TRUE(enter("T4", "box18", f.ei));
  EXPECT_TRUE(enter("T4", "box22", f.withheld));
  EXPECT_DOUBLE_EQ(num("line82", "ON428"), amountOf(f.ontarioTax));

  // Schedule 8 works out the base and enhanced contributions from the slip,
  // Schedule 14 the climate action incentive of an Ontario single adult.
  EXPECT_DOUBLE_EQ(num("part3_line7", "S8"), amountOf(f.cppBase));
  EXPECT_DOUBLE_EQ(num("part3_line8", "S8"), amountOf(f.cppEnhanced));

  EXPECT_DOUBLE_EQ(t1("line10100"), f.line15000);
  EXPECT_DOUBLE_EQ(t1("line15000"), f.line15000);
  EXPECT_DOUBLE_EQ(t1("line22215"), f.line22215);
  EXPECT_DOUBLE_EQ(t1("line23600"), f.line23600);
  EXPECT_DOUBLE_EQ(t1("line26000"), f.line26000);
  EXPECT_DOUBLE_EQ(t1("line30000"), 12069);
  EXPECT_DOUBLE_EQ(t1("line30800"), f.line30800);
  EXPECT_DOUBLE_EQ(t1("line31200"), f.line31200);
  EXPECT_DOUBLE_EQ(t1("line31260"), f.line31260);
  EXPECT_DOUBLE_EQ(t1("line33500"), f.line33500);
  EXPECT_DOUBLE_EQ(t1("line35000"), f.line35000);
  EXPECT_DOUBLE_EQ(t1("line40400"), f.line40400);
  EXPECT_DOUBLE_EQ(t1("line42900"), f.line42900);
  EXPECT_DOUBLE_EQ(t1("line42000"), f.line42000);
  EXPECT_DOUBLE_EQ(t1("line42800"), f.line42800);
  EXPECT_DOUBLE_EQ(t1("line43500"), f.line43500);
  EXPECT_DOUBLE_EQ(t1("line43700"), f.line43700);
  EXPECT_DOUBLE_EQ(t1("line44800"), 0);
  EXPECT_DOUBLE_EQ(t1("line45000"), 0);
  EXPECT_DOUBLE_EQ(t1("line45110"), 224);
  EXPECT_DOUBLE_EQ(t1("line48200"), f.line48200);
  EXPECT_NEAR(t1("line48400"), f.line48400, 1e-9);
  EXPECT_NEAR(t1("line48500"), f.line48500, 1e-9);
  // No donation: the whole refund stays.
  EXPECT_NEAR(t1("line46600"), f.line48400, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Ontario, SingleEmployedFiler, ::testing::ValuesIn(kFilers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ledger::testing
