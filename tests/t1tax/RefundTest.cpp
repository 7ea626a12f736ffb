// Lines 43200 to 48500: the total payable, the refundable credits and the
// refund or balance owing, with the lines of residents of Quebec.
#include "tests/t1tax/TaxFixture.h"

#include "engine/model/BatchLimits.h"
#include "engine/model/FieldAccess.h"
#include "tests/support/AmountText.h"

#include <vector>

namespace ledger::testing {
namespace {

using Refund = TaxTest;

TEST_F(Refund, RefundOrBalanceOwingAndTheOntarioFund) {
  province("ON");
  set("T1", "line42000", "1000");
  EXPECT_TRUE(enter("T4", "box22", "1000"));
  EXPECT_DOUBLE_EQ(t1("line43500"), 1000);
  EXPECT_DOUBLE_EQ(t1("line48200"), 1000);
  EXPECT_DOUBLE_EQ(t1("line48400_48500"), 0);
  EXPECT_DOUBLE_EQ(t1("line48400"), 0);
  EXPECT_DOUBLE_EQ(t1("line48500"), 0);

  EXPECT_TRUE(enter("T4", "box22", "1012.34"));
  EXPECT_DOUBLE_EQ(t1("line48400_48500"), -12.34);
  EXPECT_DOUBLE_EQ(t1("line48400"), 12.34);
  EXPECT_DOUBLE_EQ(t1("line48500"), 0);
  EXPECT_DOUBLE_EQ(t1("ON_fund1"), 12.34);
  EXPECT_TRUE(enter("T1", "line46500", "5"));
  EXPECT_DOUBLE_EQ(t1("line46600"), 7.34);
  EXPECT_TRUE(enter("T1", "line46500", "20"));
  EXPECT_DOUBLE_EQ(t1("line46600"), 0);

  EXPECT_TRUE(enter("T4", "box22", "900"));
  EXPECT_DOUBLE_EQ(t1("line48400"), 0);
  EXPECT_DOUBLE_EQ(t1("line48500"), 100);
  EXPECT_DOUBLE_EQ(t1("ON_fund1"), 0);

  province("AB");
  EXPECT_TRUE(enter("T4", "box22", "1012.34"));
  EXPECT_DOUBLE_EQ(t1("ON_fund1"), 0);
}

TEST_F(Refund, TotalPayableAddsTheSectionsLines) {
  province("YT");
  set("T1", "line42000", "1000");
  EXPECT_TRUE(enter("S8", "part4_line7", "200"));  // line 42100
  EXPECT_TRUE(enter("S13", "line9", "30"));        // line 42120
  set("T1", "line23500", "40");                    // line 42200
  EXPECT_TRUE(enter("YT428", "line58", "500"));    // line 42800 through T1206
  EXPECT_TRUE(enter("YT432", "line9", "60"));      // line 43200, Yukon only
  EXPECT_DOUBLE_EQ(t1("line42800"), 500);
  EXPECT_DOUBLE_EQ(t1("line43500"), 1830);  // 1000 + 200 + 30 + 40 + 500 + 60
  province("ON");
  EXPECT_DOUBLE_EQ(t1("line43200"), 0);
  EXPECT_DOUBLE_EQ(t1("line42800"), 0);     // ON428 line 82 is empty
  EXPECT_DOUBLE_EQ(t1("line43500"), 1270);  // 1000 + 200 + 30 + 40
}

TEST_F(Refund, TaxDeductedFollowsTheSplitPension) {
  province("ON");
  EXPECT_TRUE(enter("T4", "box22", "1000"));
  EXPECT_TRUE(enter("T4A", "box022", "100"));
  EXPECT_TRUE(enter("T4E", "box23", "10"));          // not for a resident of Quebec
  EXPECT_TRUE(enter("T4A(OAS)", "box23", "20"));
  EXPECT_TRUE(enter("RL-1", "boxE", "300"));
  EXPECT_DOUBLE_EQ(t1("line43700"), 1430);
  EXPECT_TRUE(enter("T1032", "line68050", "1500"));  // moved to the spouse: negative
  EXPECT_DOUBLE_EQ(t1("line43700"), -70);
  province("QC");
  EXPECT_DOUBLE_EQ(t1("line43700_before_pension_split"), 1400);
  EXPECT_DOUBLE_EQ(t1("line43700_QC_before_pension_split"), 1100);  // no RL-1, no box 23
}

// The tax deducted on a pension split with the spouse leaves the return that
// holds form T1032 and arrives in the spouse's.
TEST_F(Refund, SplitPensionTaxArrivesInTheSpousesReturn) {
  engine().taxpayerNumber = 2;
  province("ON", 0);
  province("ON", 1);
  EXPECT_TRUE(enter("T4", "box22", "2000", 0, 0));
  EXPECT_TRUE(enter("T4", "box22", "500", 0, 1));
  EXPECT_TRUE(enter("T1032", "line68050", "300", 0, 1));
  EXPECT_DOUBLE_EQ(t1("spouse_pension_tax", 0), 300);
  EXPECT_DOUBLE_EQ(t1("line43700", 0), 2300);  // 2000 + 300
  EXPECT_DOUBLE_EQ(t1("line43700", 1), 200);   // 500 − 300
  EXPECT_DOUBLE_EQ(t1("line43700_QC", 0), 2300);
}

TEST_F(Refund, TaxTransferToQuebecAtMost45PercentOutsideBatchWork) {
  province("QC");
  // The transfer entered within its ceiling; lowering the tax deducted
  // holds it down.
  EXPECT_TRUE(enter("T4", "box22", "2000"));
  EXPECT_TRUE(enter("T1", "line43800_QC", "500"));
  EXPECT_TRUE(enter("T4", "box22", "1000"));
  EXPECT_DOUBLE_EQ(t1("line43700_QC"), 1000);
  EXPECT_DOUBLE_EQ(t1("line43800_QC"), 450);
  EXPECT_DOUBLE_EQ(t1("line43900_1_QC"), 550);
  EXPECT_TRUE(enter("T1", "line43800_QC", "450"));
  EXPECT_TRUE(enter("T4", "box22", "1000.01"));
  EXPECT_DOUBLE_EQ(t1("line43800_QC"), 450);
  {
    BatchMode batch;
    // Stored as reading a file stores them, without the entry check.
    set("T1", "line43800_QC", "800");
    set("T4", "box22", "1000");
  }
  EXPECT_DOUBLE_EQ(t1("line43800_QC"), 800);
  EXPECT_DOUBLE_EQ(t1("line43900_QC"), 200);
}

// The entry is checked by the ceiling opening the file applies, so what the
// session shows is what the saved file reopens as.
TEST_F(Refund, TaxTransferToQuebecAboveItsCeilingIsRefusedAtEntry) {
  province("QC");
  EXPECT_TRUE(enter("T4", "box22", "9000"));  // ceiling 45 % of 9,000: 4,050
  EXPECT_FALSE(enter("T1", "line43800_QC", "5000"));
  EXPECT_EQ(platform.lastAlertText(), "Line 43800 can't be more than 45% of line 43700 ($4,050.00).");
  EXPECT_DOUBLE_EQ(t1("line43800_QC"), 0);
  EXPECT_TRUE(enter("T1", "line43800_QC", "4050"));
  EXPECT_DOUBLE_EQ(t1("line43900_QC"), 4950);
}

// A pension split that turns the tax deducted negative holds the transfer
// at zero; once the split is removed the entered transfer is back.
TEST_F(Refund, TaxTransferToQuebecIsHeldAtZeroAndComesBack) {
  province("QC");
  EXPECT_TRUE(enter("T4", "box22", "1000"));
  EXPECT_TRUE(enter("T1", "line43800_QC", "180"));
  EXPECT_TRUE(enter("T1032", "line68050", "1500"));  // 1000 - 1500 = -500 deducted
  EXPECT_DOUBLE_EQ(t1("line43700_QC"), -500);
  EXPECT_DOUBLE_EQ(t1("line43800_QC"), 0);
  EXPECT_DOUBLE_EQ(t1("line43900_QC"), 0);
  EXPECT_TRUE(enter("T1032", "line68050", ""));
  EXPECT_DOUBLE_EQ(t1("line43800_QC"), 180);
  EXPECT_DOUBLE_EQ(t1("line43900_QC"), 820);  // 1000 - 180
  EXPECT_TRUE(enter("T4", "box22", "300"));                    // cap 135
  EXPECT_DOUBLE_EQ(t1("line43800_QC"), 135);
  EXPECT_TRUE(enter("T4", "box22", "1000"));
  EXPECT_DOUBLE_EQ(t1("line43800_QC"), 180);
}

// A transfer read from a file above 45 % is held down once the file is in.
TEST_F(Refund, TaxTransferToQuebecIsHeldDownAfterBatchWork) {
  province("QC");
  {
    BatchMode batch;
    // Stored as reading a file stores them, without the entry check.
    set("T4", "box22", "1000");
    set("T1", "line43800_QC", "800");
  }
  EXPECT_DOUBLE_EQ(t1("line43800_QC"), 800);
  applyLimitsAfterBatch();
  EXPECT_DOUBLE_EQ(t1("line43800_QC"), 450);
  EXPECT_DOUBLE_EQ(t1("line43900_QC"), 550);
}

TEST_F(Refund, QuebecResidentCountsOnlyTheQuebecCredits) {
  province("QC");
  EXPECT_TRUE(enter("T4", "box22", "1000"));  // 43700_QC 1000; line 43900_QC 1000
  EXPECT_TRUE(enter("S10", "line25", "80"));  // 45000_QC
  set("T1", "line31210", "30");               // line 45100_QC: 80 − 30
  EXPECT_TRUE(enter("S6", "line42", "7"));
  EXPECT_TRUE(enter("T1", "line46800", "100"));      // line 46900: 15
  EXPECT_TRUE(enter("T1", "line47600_QC", "3"));
  EXPECT_TRUE(enter("S14", "line7", "500"));     // not counted
  EXPECT_TRUE(enter("T2203", "line15", "900"));  // line 44000 not counted
  EXPECT_DOUBLE_EQ(t1("line45100_QC"), 50);
  EXPECT_DOUBLE_EQ(t1("line48200"), 1075);  // 1000 + 50 + 7 + 15 + 3
  province("ON");
  // 1000 (43700) + 900 (44000) + 500 (45110) + 7 (45300) + 15 (46900)
  EXPECT_DOUBLE_EQ(t1("line48200"), 2422);
}


TEST_F(Refund, EiOverpaymentOnlyAboveOneDollar) {
  province("ON");
  struct Case { const char* line9; const char* line12; double expected; };
  const std::vector<Case> cases = {
      {"0.80", "3.00", 0},    // the smaller, 0.80, is not claimed
      {"1.00", "1.00", 0},
      {"1.50", "1.50", 1.50},
      {"40.00", "25.00", 25},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(enter("T2204", "part2_line9", c.line9));
    EXPECT_TRUE(enter("T2204", "part2_line12", c.line12));
    EXPECT_DOUBLE_EQ(t1("line45000"), c.expected) << c.line9 << " " << c.line12;
  }
  province("QC");
  EXPECT_TRUE(enter("S10", "line25", "66"));
  EXPECT_DOUBLE_EQ(t1("line45000"), 66);
}

TEST_F(Refund, CppOverpaymentBySchedule8OrRC381) {
  EXPECT_TRUE(enter("S8", "part3_line12", "11"));
  EXPECT_TRUE(enter("S8", "part5_line31", "12"));
  EXPECT_TRUE(enter("RC381", "part3_line50", "13"));
  EXPECT_TRUE(enter("RC381", "part4_line41", "14"));
  province("ON");
  EXPECT_DOUBLE_EQ(t1("line44800"), 11);
  set("T1", "line13500", "5000");     // self-employment
  EXPECT_DOUBLE_EQ(t1("line44800"), 12);
  set("S8", "RC381", "1");
  EXPECT_DOUBLE_EQ(t1("line44800"), 14);
  province("QC");
  EXPECT_DOUBLE_EQ(t1("line44800"), 0);
  set("T1", "line13500", "0");
  EXPECT_DOUBLE_EQ(t1("line44800"), 13);  // RC381 part 3 even in Quebec
  set("S8", "RC381", "0");
  EXPECT_DOUBLE_EQ(t1("line44800"), 0);
}

struct MedicalCase {
  const char* name;
  const char* dobYear;
  const char* rate;
  const char* employment;
  double expected;
  // The dates of entry and departure on form ID, month and day ("" for none).
  const char* entry[2] = {"", ""};
  const char* departure[2] = {"", ""};
};

class MedicalSupplement : public TaxTest, public ::testing::WithParamInterface<MedicalCase> {};

TEST_P(MedicalSupplement, NeedsAdultResidentAllYearAndEarnedIncome) {
  const MedicalCase& c = GetParam();
  province("ON");
  EXPECT_TRUE(enter("ID", "DOB_year", c.dobYear));
  set("ID", "rate", c.rate);
  set("ID", "entry_month", c.entry[0]);
  set("ID", "entry_day", c.entry[1]);
  set("ID", "departure_month", c.departure[0]);
  set("ID", "departure_day", c.departure[1]);
  set("T1", "line10100", c.employment);
  set("T1", "line33200", "900");
  EXPECT_TRUE(enter("T1WS", "line45200_line16", "400"));  // as the worksheet works it out
  EXPECT_DOUBLE_EQ(t1("line45200"), c.expected);
  EXPECT_DOUBLE_EQ(t1("line45200_QC"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MedicalSupplement,
    ::testing::Values(MedicalCase{"Qualifies", "1980", "1", "3645", 400},
                      MedicalCase{"EarnedIncomeJustShort", "1980", "1", "3644.99", 0},
                      MedicalCase{"BornIn2001Qualifies", "2001", "1", "20000", 400},
                      MedicalCase{"BornIn2002IsUnder18", "2002", "1", "20000", 0},
                      MedicalCase{"PartYearResident", "1980", "0.5", "20000", 0},
                      // A newcomer or emigrant whose rate the 90 % rule keeps at 1
                      // was still not resident all year; one who came on January 1 was.
                      MedicalCase{"NewcomerOfMarch1AtTheFullRate", "1980", "1", "20000", 0, {"3", "1"}},
                      MedicalCase{"EmigrantOfJuly31AtTheFullRate", "1980", "1", "20000", 0, {"", ""}, {"7", "31"}},
                      MedicalCase{"EnteredOnJanuary1", "1980", "1", "20000", 400, {"1", "1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Refund, MedicalSupplementNeedsAnExpenseLine) {
  province("ON");
  set("T1", "line10100", "20000");
  EXPECT_TRUE(enter("T1WS", "line45200_line16", "400"));
  EXPECT_DOUBLE_EQ(t1("line45200"), 0);
  set("T1", "line21500", "10");
  EXPECT_TRUE(enter("T1WS", "line45200_line16", "400"));
  EXPECT_DOUBLE_EQ(t1("line45200"), 400);
}

TEST_F(Refund, WorkingBenefitNotForAPersonWhoDiedBeforeJune) {
  EXPECT_TRUE(enter("S6", "line42", "500"));
  EXPECT_DOUBLE_EQ(t1("line45300"), 500);
  EXPECT_TRUE(enter("ID", "deceased_year", "2019"));
  EXPECT_TRUE(enter("ID", "deceased_month", "5"));
  EXPECT_DOUBLE_EQ(t1("line45300"), 0);
  EXPECT_TRUE(enter("ID", "deceased_month", "6"));
  EXPECT_DOUBLE_EQ(t1("line45300"), 500);
  EXPECT_TRUE(enter("ID", "deceased_year", "2018"));
  EXPECT_DOUBLE_EQ(t1("line45300"), 0);
}

// The climate action incentive can't be claimed for a person who died before
// April 1, 2020.
struct ClimateCase {
  const char* name;
  const char* province;
  int year, month, day;  // date of death, 0 for none
  double expected;
};

class ClimateActionIncentive : public TaxTest, public ::testing::WithParamInterface<ClimateCase> {};

TEST_P(ClimateActionIncentive, ByProvinceAndDateOfDeath) {
  const ClimateCase& c = GetParam();
  province(c.province);
  EXPECT_TRUE(enter("S14", "line7", "224"));
  if (c.year) {
    EXPECT_TRUE(enter("ID", "deceased_year", std::to_string(c.year)));
    EXPECT_TRUE(enter("ID", "deceased_month", std::to_string(c.month)));
    EXPECT_TRUE(enter("ID", "deceased_day", std::to_string(c.day)));
  }
  EXPECT_DOUBLE_EQ(t1("line45110"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClimateActionIncentive,
    ::testing::Values(ClimateCase{"Ontario", "ON", 0, 0, 0, 224},
                      ClimateCase{"Alberta", "AB", 0, 0, 0, 224},
                      ClimateCase{"Manitoba", "MB", 0, 0, 0, 224},
                      ClimateCase{"Saskatchewan", "SK", 0, 0, 0, 224},
                      ClimateCase{"BritishColumbia", "BC", 0, 0, 0, 0},
                      ClimateCase{"Quebec", "QC", 0, 0, 0, 0},
                      ClimateCase{"DiedInTheYear", "ON", 2019, 12, 31, 0},
                      ClimateCase{"DiedMarch31Of2020", "ON", 2020, 3, 31, 0},
                      ClimateCase{"DiedApril1Of2020", "ON", 2020, 4, 1, 224},
                      ClimateCase{"DiedApril2Of2020", "ON", 2020, 4, 2, 224}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Refund, ClimateActionIncentiveNotForAnEmigrant) {
  province("ON");
  EXPECT_TRUE(enter("S14", "line7", "224"));
  EXPECT_TRUE(enter("ID", "departure_month", "7"));
  EXPECT_DOUBLE_EQ(t1("line45110"), 224);  // a month without a day
  EXPECT_TRUE(enter("ID", "departure_day", "15"));
  EXPECT_DOUBLE_EQ(t1("line45110"), 0);
}

TEST_F(Refund, SchoolSuppliesCreditOnAtMost1000) {
  EXPECT_TRUE(enter("T1", "line46800", "600"));
  EXPECT_DOUBLE_EQ(t1("line46900"), 90);    // 600 × 0.15
  EXPECT_TRUE(enter("T1", "line46800", "1000"));
  EXPECT_DOUBLE_EQ(t1("line46900"), 150);
  EXPECT_TRUE(enter("T1", "line46800", "1800"));
  EXPECT_DOUBLE_EQ(t1("line46900"), 150);   // 1000 × 0.15
}

struct ProvinceCredit {
  const char* province;
  const char* form;
  const char* field;
};

// Each jurisdiction's credit line reaches line 47900 for its residents only.
TEST_F(Refund, ProvincialCreditOfTheResidentsJurisdiction) {
  const std::vector<ProvinceCredit> credits = {
      {"NL", "T1129", "line6"},     {"PE", "PE428", "line63510"}, {"NS", "NS428", "line62400"},
      {"NB", "NB(S12)", "line7"},   {"ON", "ON479", "line9"},     {"MB", "MB479", "line80"},
      {"AB", "AB428", "line64"},    {"BC", "BC479", "line28"},    {"YT", "YT479", "line31"},
      {"NT", "NT479", "line62510"}, {"NU", "NU479", "line21"}};
  double amount = 100;
  for (const ProvinceCredit& c : credits) EXPECT_TRUE(enter(c.form, c.field, amountText(amount += 10)));
  EXPECT_TRUE(enter("T89", "line3", "7"));
  amount = 100;
  for (const ProvinceCredit& c : credits) {
    province(c.province);
    amount += 10;
    const double expected = std::string(c.province) == "AB" ? amount + 7 : amount;
    EXPECT_DOUBLE_EQ(t1("line47900"), expected) << c.province;
  }
  for (const char* none : {"SK", "QC", "NR", ""}) {
    province(none);
    EXPECT_DOUBLE_EQ(t1("line47900"), 0) << none;
  }
}

TEST_F(Refund, ProvincialCreditsOfJurisdictionsWithAllocatedIncome) {
  EXPECT_TRUE(enter("ON479", "line9", "40"));
  EXPECT_TRUE(enter("AB428MJ", "line39", "30"));
  EXPECT_TRUE(enter("AB428", "line64", "20"));
  EXPECT_TRUE(enter("T89", "line3", "5"));
  EXPECT_TRUE(enter("NS428MJ", "line62400", "9"));
  // T2203 keeps a display for an entered 0 allocation, as the form marks them.
  for (const char* code : {"ON", "NS"})
    noAutoClearOf(findField(std::string("column2_") + code, "T2203", std::string("0"), std::string("0"))) = true;
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  province("SK");
  EXPECT_DOUBLE_EQ(t1("line47900"), 0);
  EXPECT_TRUE(enter("T2203", "column2_ON", "0"));          // an allocation of 0 counts
  EXPECT_DOUBLE_EQ(t1("line47900"), 40);
  EXPECT_TRUE(enter("T2203", "line52180", "1000"));        // Alberta: its MJ form, no T89
  EXPECT_DOUBLE_EQ(t1("line47900"), 70);
  EXPECT_TRUE(enter("T2203", "column2_NS", "500"));        // Nova Scotia is never added
  EXPECT_DOUBLE_EQ(t1("line47900"), 70);
  province("ON");                           // the resident's credit counts once
  EXPECT_DOUBLE_EQ(t1("line47900"), 70);    // 40 + 30
  province("AB");
  EXPECT_DOUBLE_EQ(t1("line47900"), 75);    // 30 + 5 + 40
  EXPECT_TRUE(enter("ID", "self_employ_province", ""));
  EXPECT_DOUBLE_EQ(t1("line47900"), 25);    // 20 + 5
}

TEST_F(Refund, QuebecAbatement) {
  set("T1", "line42900", "1000");
  EXPECT_DOUBLE_EQ(t1("line44000_QC"), 165);          // 1000 × 0.165
  EXPECT_TRUE(enter("T1206", "line3_1", "4545.45"));  // line 20: 4545.45 × 0.33 = 1500.00
  set("T1", "line42900", "1000");
  EXPECT_DOUBLE_EQ(t1206("line20"), 1500);
  EXPECT_DOUBLE_EQ(t1("line44000_QC"), 247.50); // the larger, 1500, × 0.165
  EXPECT_TRUE(enter("T691", "line105", "2000"));
  EXPECT_TRUE(enter("T691", "line98", "10"));
  EXPECT_DOUBLE_EQ(t1("line44000_QC"), 330);    // 2000 × 0.165
}

TEST_F(Refund, AdjustedChildCareBenefitIsTheSmallerOfTwoLines) {
  set("T1", "line11700", "800");
  set("T1", "line23600", "-50");
  EXPECT_DOUBLE_EQ(t1("adjusted_line11700"), -50);
  set("T1", "line23600", "5000");
  EXPECT_DOUBLE_EQ(t1("adjusted_line11700"), 800);
}

}  // namespace
}  // namespace ledger::testing
