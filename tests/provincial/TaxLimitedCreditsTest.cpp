// The provincial credits claimed against the provincial tax: T1231 (BC),
// T1241, T1256, T1256-1 and T1256-2 (MB), T1258 (NB), T1285 (NS), T1272 and
// T1297 (NL), with T1129 (NL, refundable). Each reads the tax left at its
// point of the 428 form (of the 428MJ form for more than one jurisdiction),
// claims at most that, and shows what is left. Figures worked out by hand
// from the forms' own rates and ceilings: T1231 20 %, T1241 30 %, T1129
// 15 %; T1258 125,000, T1285 17,500, T1272 and T1297 50,000; T1256 27,000,
// T1256-1 202,500 and 67,500, T1256-2 202,500, 27,000 and 67,500.
#include <gtest/gtest.h>

#include <string>

#include "engine/field/Value.h"
#include "engine/model/BatchLimits.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

// The credit forms calculating, the 428 forms they read holding what a test
// stores as their tax lines.
class TaxLimitedCredits : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("NB", {"ID", "T1231", "T1241", "T1256", "T12561", "T12562", "T1258", "T1285", "T1272", "T1297",
                        "T1129", "T224", "T225"});
    EXPECT_TRUE(enter("ID", "DOB_year", "1980"));
  }
  double line(const char* form, const char* field) { return value(form, field); }
  // A credit form works out for a return its jurisdiction takes part in: the
  // residence of the form's province.
  void residentFor(const std::string& form) {
    const struct {
      const char* form;
      const char* province;
    } kProvinces[] = {{"T1231", "BC"},  {"T1241", "MB"},  {"T1256", "MB"}, {"T12561", "MB"},
                      {"T12562", "MB"}, {"T1258", "NB"},  {"T1285", "NS"}, {"T224", "NS"},
                      {"T225", "NS"},   {"T1272", "NL"},  {"T1297", "NL"}, {"T1129", "NL"}};
    for (const auto& k : kProvinces)
      if (form == k.form) return province(k.province);
    FAIL() << form;
  }
  // An entry the form refuses with `message`, nothing stored.
  void refused(const char* form, const char* field, const char* text, const std::string& message) {
    const std::string before = disp(field, form);
    EXPECT_FALSE(enter(form, field, text)) << form << " " << field << " " << text;
    EXPECT_EQ(lastAlert(), message) << form << " " << field;
    EXPECT_EQ(disp(field, form), before) << form << " " << field;
  }
};

// ---- the credits of the year carried with an earlier balance

struct CarriedCase {
  const char* form;
  const char* yearLine;
  const char* year;
  const char* carried;
  const char* taxForm;
  const char* taxLine;
  const char* tax;
  double line3, line4, line6, line9;
};

class CarriedCredits : public TaxLimitedCredits, public ::testing::WithParamInterface<CarriedCase> {};

TEST_P(CarriedCredits, ClaimsTheSmallerOfItsCeilingAndTheTax) {
  const CarriedCase& c = GetParam();
  residentFor(c.form);
  set(c.taxForm, c.taxLine, c.tax);
  ASSERT_TRUE(enter(c.form, c.yearLine, c.year));
  ASSERT_TRUE(enter(c.form, "line2", c.carried));
  EXPECT_DOUBLE_EQ(line(c.form, "line3"), c.line3);
  EXPECT_DOUBLE_EQ(line(c.form, "line4"), c.line4);
  EXPECT_DOUBLE_EQ(line(c.form, "line5"), leadingNumber(c.tax));
  EXPECT_DOUBLE_EQ(line(c.form, "line6"), c.line6);
  EXPECT_DOUBLE_EQ(line(c.form, "line7"), c.line3);
  EXPECT_DOUBLE_EQ(line(c.form, "line8"), c.line6);
  // What is not claimed is the whole line 3 less the claim, not line 4 less it.
  EXPECT_DOUBLE_EQ(line(c.form, "line9"), c.line9);
  EXPECT_DOUBLE_EQ(line(c.form, "line14"), c.line9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CarriedCredits,
    ::testing::Values(
        // 140,000 available, at most 125,000; the tax of 30,000 claimed.
        CarriedCase{"T1258", "line61690", "100000", "40000", "NB428", "line86", "30000", 140000, 125000, 30000,
                    110000},
        // The tax above the ceiling: the ceiling claimed.
        CarriedCase{"T1258", "line61690", "100000", "40000", "NB428", "line86", "130000", 140000, 125000, 125000,
                    15000},
        CarriedCase{"T1285", "line62200", "15000", "5000", "NS428", "line78", "4000", 20000, 17500, 4000, 16000},
        CarriedCase{"T1285", "line62200", "17000", "500", "NS428", "line78", "20000", 17500, 17500, 17500, 0},
        CarriedCase{"T1272", "line61770", "70000", "10000", "NL428", "line64", "60000", 80000, 50000, 50000, 30000},
        // No tax: nothing claimed, the whole credit left.
        CarriedCase{"T1272", "line61770", "7000", "0", "NL428", "line64", "0", 7000, 7000, 0, 7000},
        CarriedCase{"T1297", "line61740", "30000", "25000", "NL428", "line66", "40000", 55000, 50000, 40000, 15000},
        CarriedCase{"T1297", "line61740", "50000", "0", "NL428", "line66", "60000", 50000, 50000, 50000, 0}),
    [](const auto& info) { return std::string(info.param.form) + "_" + std::to_string(info.index); });

// T1297's claim may be chosen below the maximum: an entered 0 claims nothing,
// an empty entry claims it all.
TEST_F(TaxLimitedCredits, ResortPropertyClaimChosenBelowTheMaximum) {
  province("NL");
  set("NL428", "line66", "40000");
  ASSERT_TRUE(enter("T1297", "line61740", "30000"));
  ASSERT_TRUE(enter("T1297", "line2", "25000"));
  const struct {
    const char* chosen;
    double line6, line9;
  } cases[] = {{"0", 0, 55000}, {"60000", 40000, 15000}, {"12000.50", 12000.50, 42999.50}, {"", 40000, 15000}};
  for (const auto& c : cases) {
    ASSERT_TRUE(enter("T1297", "line6_1", c.chosen)) << c.chosen;
    EXPECT_DOUBLE_EQ(line("T1297", "line6"), c.line6) << c.chosen;
    EXPECT_DOUBLE_EQ(line("T1297", "line9"), c.line9) << c.chosen;
  }
}

// ---- the assigned amounts and the fixed ceilings of entries

// Line 9 of 10,000 (T1258, T1272, T1297: 40,000 of credit, 30,000 of tax)
// or 3,000 (T1285: 7,000 and 4,000) with one other line holding an amount.
struct AssignedCase {
  const char* form;
  const char* taxForm;
  const char* taxLine;
  const char* yearLine;
  const char* year;
  const char* tax;
  const char* other;  // holds `otherAmount`
  const char* otherAmount;
  const char* line;   // the line entered
  const char* over;   // one cent or more above what line 9 leaves
  const char* fits;   // exactly what line 9 leaves
  const char* message;
};

class Assigned : public TaxLimitedCredits, public ::testing::WithParamInterface<AssignedCase> {};

TEST_P(Assigned, TogetherNeverMoreThanTheCreditLeft) {
  const AssignedCase& c = GetParam();
  residentFor(c.form);
  set(c.taxForm, c.taxLine, c.tax);
  ASSERT_TRUE(enter(c.form, c.yearLine, c.year));
  ASSERT_TRUE(enter(c.form, c.other, c.otherAmount));
  refused(c.form, c.line, c.over, c.message);
  EXPECT_TRUE(enter(c.form, c.line, c.fits));
  EXPECT_DOUBLE_EQ(line(c.form, "line13"), line(c.form, "line9"));
  EXPECT_DOUBLE_EQ(line(c.form, "line14"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Assigned,
    ::testing::Values(
        AssignedCase{"T1258", "NB428", "line86", "line61690", "40000", "30000", "line61710", "4000", "line61700", "7000",
                     "6000", "Total cannot be more than line 9. Line 61700 cannot be more than $125,000.00."},
        AssignedCase{"T1258", "NB428", "line86", "line61690", "40000", "30000", "line61700", "4000", "line61720",
                     "6000.01", "6000", "Total cannot be more than line 9. Line 61720 cannot be more than $125,000.00."},
        AssignedCase{"T1285", "NS428", "line78", "line62200", "7000", "4000", "line62202", "1000", "line62201", "2500",
                     "2000", "Total cannot be more than line 9. Line 62201 cannot be more than $17,500.00."},
        AssignedCase{"T1272", "NL428", "line64", "line61770", "40000", "30000", "line61800", "9999.99", "line61780",
                     "0.02", "0.01", "Total can't be more than line 9."},
        AssignedCase{"T1297", "NL428", "line66", "line61740", "40000", "30000", "line61840", "0", "line61830",
                     "10000.01", "10000", "Total can't be more than line 9. Line 61830 can't be more than $50,000.00"}),
    [](const auto& info) { return std::string(info.param.form) + "_" + info.param.line; });

TEST_F(TaxLimitedCredits, EachAssignedAmountHasItsOwnCeiling) {
  // Line 9 far above every ceiling: 300,000 of credit, no tax.
  const struct {
    const char* form;
    const char* yearLine;
    const char* line;
    const char* most;
    const char* over;
    const char* message;
  } cases[] = {
      {"T1258", "line61690", "line61720", "125000", "125000.01",
       "Total cannot be more than line 9. Line 61720 cannot be more than $125,000.00."},
      {"T1285", "line62200", "line62203", "17500", "17500.01",
       "Total cannot be more than line 9. Line 62203 cannot be more than $17,500.00."},
      {"T1297", "line61740", "line61850", "50000", "50000.01",
       "Total can't be more than line 9. Line 61850 can't be more than $50,000.00"},
  };
  for (const auto& c : cases) {
    residentFor(c.form);
    ASSERT_TRUE(enter(c.form, c.yearLine, "300000"));
    ASSERT_DOUBLE_EQ(line(c.form, "line9"), 300000);
    refused(c.form, c.line, c.over, c.message);
    EXPECT_TRUE(enter(c.form, c.line, c.most)) << c.form;
    EXPECT_DOUBLE_EQ(line(c.form, "line14"), 300000 - leadingNumber(c.most));
  }
  // T1272 holds only the total.
  province("NL");
  ASSERT_TRUE(enter("T1272", "line61770", "300000"));
  EXPECT_TRUE(enter("T1272", "line61800", "200000"));
  // With no credit left, any amount is refused.
  province("NS");
  ASSERT_TRUE(enter("T1285", "line62200", ""));
  refused("T1285", "line62201", "0.01",
          "Total cannot be more than line 9. Line 62201 cannot be more than $17,500.00.");
}

TEST_F(TaxLimitedCredits, FixedCeilingsOfEntries) {
  province("MB");
  const struct {
    const char* form;
    const char* line;
    const char* most;
    const char* over;
    const char* message;
  } cases[] = {
      {"T1256", "line60835", "27000", "27000.01", "Can't be more than $27,000.00."},
      {"T12561", "line60855", "202500", "202500.01", "Can't be more than $202,500."},
      {"T12562", "line2", "202500", "202500.01", "Can't be more than $202,500.00."},
      {"T12562", "line3", "27000", "27000.01", "Can't be more than $27,000."},
  };
  for (const auto& c : cases) {
    refused(c.form, c.line, c.over, c.message);
    EXPECT_TRUE(enter(c.form, c.line, c.most)) << c.form << " " << c.line;
    EXPECT_DOUBLE_EQ(line(c.form, c.line), leadingNumber(c.most));
  }
}

// The Part's entry check alone would leave more assigned than is left once
// the credit left falls; the amounts come down from the third to the first.
TEST_F(TaxLimitedCredits, AssignedAmountsFollowAFallingCreditLeft) {
  set("NB428", "line86", "30000");
  ASSERT_TRUE(enter("T1258", "line61690", "40000"));
  ASSERT_DOUBLE_EQ(line("T1258", "line9"), 10000);
  ASSERT_TRUE(enter("T1258", "line61700", "6000"));
  ASSERT_TRUE(enter("T1258", "line61710", "4000"));
  // The New Brunswick tax rises by 3,000: 7,000 left.
  set("NB428", "line86", "33000");
  EXPECT_DOUBLE_EQ(line("T1258", "line9"), 7000);
  EXPECT_DOUBLE_EQ(line("T1258", "line61700"), 6000);
  EXPECT_DOUBLE_EQ(line("T1258", "line61710"), 1000);
  EXPECT_DOUBLE_EQ(line("T1258", "line13"), 7000);
  EXPECT_DOUBLE_EQ(line("T1258", "line14"), 0);
  // A rise of the credit left raises nothing.
  set("NB428", "line86", "30000");
  EXPECT_DOUBLE_EQ(line("T1258", "line61710"), 1000);
  EXPECT_DOUBLE_EQ(line("T1258", "line14"), 3000);
}

TEST_F(TaxLimitedCredits, EveryFormWithAssignedAmountsHoldsThemFromTheThird) {
  const struct {
    const char* form;
    const char* taxForm;
    const char* taxLine;
    const char* yearLine;
    const char* lines[3];
  } cases[] = {
      {"T1231", "BC428", "line78", "line5", {"line68820", "line68830", "line68840"}},
      {"T1272", "NL428", "line64", "line61770", {"line61780", "line61790", "line61800"}},
      {"T1258", "NB428", "line86", "line61690", {"line61700", "line61710", "line61720"}},
      {"T1285", "NS428", "line78", "line62200", {"line62201", "line62202", "line62203"}},
      {"T1297", "NL428", "line66", "line61740", {"line61830", "line61840", "line61850"}},
  };
  for (const auto& c : cases) {
    residentFor(c.form);
    // 9,000 of credit and no tax: 3,000 on each line.
    set(c.taxForm, c.taxLine, "0");
    ASSERT_TRUE(enter(c.form, c.yearLine, "9000")) << c.form;
    for (const char* l : c.lines) ASSERT_TRUE(enter(c.form, l, "3000")) << c.form << " " << l;
    // 4,500 of tax leaves 4,500: the third line goes, the second keeps 1,500.
    set(c.taxForm, c.taxLine, "4500");
    EXPECT_DOUBLE_EQ(line(c.form, c.lines[0]), 3000) << c.form;
    EXPECT_DOUBLE_EQ(line(c.form, c.lines[1]), 1500) << c.form;
    EXPECT_DOUBLE_EQ(line(c.form, c.lines[2]), 0) << c.form;
    // All of it claimed: nothing assigned.
    set(c.taxForm, c.taxLine, "9000");
    for (const char* l : c.lines) EXPECT_DOUBLE_EQ(line(c.form, l), 0) << c.form << " " << l;
  }
}

// While a file is read the amounts stay as they come; once the batch work
// ends they are brought within the credit left.
TEST_F(TaxLimitedCredits, AssignedAmountsHeldOnceAfterBatchWork) {
  province("NS");
  set("NS428", "line78", "0");
  ASSERT_TRUE(enter("T1285", "line62200", "5000"));
  ASSERT_TRUE(enter("T1285", "line62201", "2000"));
  ASSERT_TRUE(enter("T1285", "line62202", "3000"));
  {
    BatchMode batch;
    set("NS428", "line78", "4000");
  }
  EXPECT_DOUBLE_EQ(line("T1285", "line9"), 1000);
  EXPECT_DOUBLE_EQ(line("T1285", "line62202"), 3000);
  applyLimitsAfterBatch();
  EXPECT_DOUBLE_EQ(line("T1285", "line62201"), 1000);
  EXPECT_DOUBLE_EQ(line("T1285", "line62202"), 0);
  EXPECT_DOUBLE_EQ(line("T1285", "line14"), 0);
}

// ---- T1272: the taxpayer must be 18 or older

TEST_F(TaxLimitedCredits, DirectEquityCreditNeedsAnAdult) {
  const std::string message = "To claim the credit, you must be 18 years or older. (form ID)";
  province("NL");
  EXPECT_TRUE(enter("ID", "DOB_year", "2001"));
  EXPECT_TRUE(enter("T1272", "line61770", "1000"));
  for (const char* year : {"2002", ""}) {
    EXPECT_TRUE(enter("ID", "DOB_year", year));
    refused("T1272", "line61770", "500", message);
    refused("T1272", "line61770", "0", message);
  }
  // Born in 2002 after the amount was entered: the identification form takes
  // it back, and the credit lines follow.
  ASSERT_TRUE(enter("ID", "DOB_year", "2001"));
  ASSERT_TRUE(enter("T1272", "line61770", "1000"));
  ASSERT_DOUBLE_EQ(line("T1272", "line9"), 1000);
  ASSERT_TRUE(enter("ID", "DOB_year", "2002"));
  EXPECT_DOUBLE_EQ(line("T1272", "line61770"), 0);
  EXPECT_DOUBLE_EQ(line("T1272", "line3"), 0);
  EXPECT_DOUBLE_EQ(line("T1272", "line9"), 0);
}

// ---- T1231, British Columbia

TEST_F(TaxLimitedCredits, MiningFlowThroughCreditFromTheSlips) {
  province("BC");
  copies("T5013", 2);
  set("T5013", "box197", "6000");
  set("T5013", "box197", "4000", 1);
  EXPECT_TRUE(enter("T101", "box141", "5000"));
  set("BC428", "line78", "2000");
  // 15,000 at 20 %.
  EXPECT_DOUBLE_EQ(line("T1231", "line1"), 15000);
  EXPECT_DOUBLE_EQ(line("T1231", "line68800"), 3000);
  EXPECT_DOUBLE_EQ(line("T1231", "line6"), 3000);
  EXPECT_DOUBLE_EQ(line("T1231", "line7"), 2000);
  EXPECT_DOUBLE_EQ(line("T1231", "line8"), 2000);
  EXPECT_DOUBLE_EQ(line("T1231", "line9"), 2000);
  EXPECT_DOUBLE_EQ(line("T1231", "line12"), 1000);
  refused("T1231", "line68830", "1000.01", "Total can't be more than line 12.");
  EXPECT_TRUE(enter("T1231", "line68830", "1000"));
  EXPECT_DOUBLE_EQ(line("T1231", "line16"), 1000);
  EXPECT_DOUBLE_EQ(line("T1231", "line17"), 0);
  EXPECT_EQ(printNum("T1231"), 0);
  // The rate is an entry: 25 % of 15,000 plus 500 entered.
  ASSERT_TRUE(enter("T1231", "line2", "25"));
  ASSERT_TRUE(enter("T1231", "line5", "500"));
  EXPECT_DOUBLE_EQ(line("T1231", "line68800"), 3750);
  EXPECT_DOUBLE_EQ(line("T1231", "line6"), 4250);
  EXPECT_DOUBLE_EQ(line("T1231", "line12"), 2250);
}

TEST_F(TaxLimitedCredits, MiningFlowThroughClaimChosen) {
  province("BC");
  set("BC428", "line78", "2000");
  ASSERT_TRUE(enter("T1231", "line5", "3000"));
  const struct {
    const char* chosen;
    double line9, line12;
  } cases[] = {{"", 2000, 1000}, {"0", 0, 3000}, {"2500", 2000, 1000}, {"750", 750, 2250}, {"", 2000, 1000}};
  for (const auto& c : cases) {
    ASSERT_TRUE(enter("T1231", "line9_1", c.chosen));
    EXPECT_DOUBLE_EQ(line("T1231", "line9"), c.line9) << c.chosen;
    EXPECT_DOUBLE_EQ(line("T1231", "line12"), c.line12) << c.chosen;
  }
}

// A credit form works out for its province's residents only; what other
// forms gave it meanwhile is taken in when the province is chosen.
TEST_F(TaxLimitedCredits, ChoosingTheProvinceWorksTheFormOut) {
  province("ON");
  EXPECT_TRUE(enter("T101", "box144", "1000"));
  EXPECT_TRUE(enter("T101", "box141", "2000"));
  set("NL428", "line64", "700");
  EXPECT_DOUBLE_EQ(line("T1241", "line2"), 0);
  province("MB");
  EXPECT_DOUBLE_EQ(line("T1241", "line2"), 1000);
  EXPECT_DOUBLE_EQ(line("T1241", "line68850"), 300);
  province("BC");
  EXPECT_DOUBLE_EQ(line("T1231", "line68800"), 400);  // 2,000 at 20 %
  province("NL");
  EXPECT_DOUBLE_EQ(line("T1272", "line5"), 700);
}

// ---- Manitoba

TEST_F(TaxLimitedCredits, MineralExplorationCredit) {
  province("MB");
  copies("T5013", 2);
  set("T5013", "box199", "1000");
  set("T5013", "box199", "500", 1);
  EXPECT_TRUE(enter("T101", "box144", "2000"));
  // 3,500 at 30 % is 1,050; with 500 from earlier years, 1,550 available.
  EXPECT_DOUBLE_EQ(line("T1241", "line2"), 3500);
  EXPECT_DOUBLE_EQ(line("T1241", "line68850"), 1050);
  ASSERT_TRUE(enter("T1241", "line1", "500"));
  set("MB428", "line74", "1000");
  const struct {
    const char* chosen;
    double line8, line11;
  } cases[] = {{"", 1000, 550}, {"0", 0, 1550}, {"1200", 1000, 550}, {"300", 300, 1250}};
  for (const auto& c : cases) {
    ASSERT_TRUE(enter("T1241", "line8_1", c.chosen));
    EXPECT_DOUBLE_EQ(line("T1241", "line5"), 1550);
    EXPECT_DOUBLE_EQ(line("T1241", "line7"), 1000);
    EXPECT_DOUBLE_EQ(line("T1241", "line8"), c.line8) << c.chosen;
    EXPECT_DOUBLE_EQ(line("T1241", "line11"), c.line11) << c.chosen;
  }
  // The rate overwritten: 3,500 at 25 % is 875.
  ASSERT_TRUE(enter("T1241", "line3", "25"));
  EXPECT_DOUBLE_EQ(line("T1241", "line68850"), 875);
}

TEST_F(TaxLimitedCredits, CommunityEnterpriseCredit) {
  province("MB");
  set("MB428", "line68", "6000");
  const struct {
    const char* earlier;
    const char* year;
    const char* chosen;
    double line3, line4, line5, line7, line10;
  } cases[] = {
      {"5000", "10000", "", 15000, 10000, 5000, 5000, 0},
      // Within 27,000 for both: 12,000 of the earlier credit may be claimed.
      {"20000", "15000", "", 27000, 15000, 12000, 6000, 14000},
      {"20000", "15000", "0", 27000, 15000, 12000, 0, 20000},
      {"20000", "15000", "7000", 27000, 15000, 12000, 6000, 14000},
      {"20000", "15000", "2500", 27000, 15000, 12000, 2500, 17500},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(enter("T1256", "line1", c.earlier));
    ASSERT_TRUE(enter("T1256", "line60835", c.year));
    ASSERT_TRUE(enter("T1256", "line7_1", c.chosen));
    EXPECT_DOUBLE_EQ(line("T1256", "line3"), c.line3) << c.earlier << " " << c.chosen;
    EXPECT_DOUBLE_EQ(line("T1256", "line4"), c.line4);
    EXPECT_DOUBLE_EQ(line("T1256", "line5"), c.line5);
    EXPECT_DOUBLE_EQ(line("T1256", "line7"), c.line7) << c.earlier << " " << c.chosen;
    EXPECT_DOUBLE_EQ(line("T1256", "line10"), c.line10) << c.earlier << " " << c.chosen;
  }
}

TEST_F(TaxLimitedCredits, SmallBusinessVentureCapitalCredit) {
  province("MB");
  set("MB428", "line70", "5000");
  ASSERT_TRUE(enter("T12561", "line1", "10000"));
  ASSERT_TRUE(enter("T12561", "line60855", "70000"));
  EXPECT_DOUBLE_EQ(line("T12561", "line3"), 80000);
  EXPECT_DOUBLE_EQ(line("T12561", "line4"), 67500);
  const struct {
    const char* chosen;
    double line6, line9;
  } cases[] = {{"", 5000, 75000}, {"1000", 1000, 79000}, {"0", 0, 80000}, {"", 5000, 75000}};
  for (const auto& c : cases) {
    ASSERT_TRUE(enter("T12561", "line6_1", c.chosen));
    EXPECT_DOUBLE_EQ(line("T12561", "line6"), c.line6) << c.chosen;
    EXPECT_DOUBLE_EQ(line("T12561", "line9"), c.line9) << c.chosen;
  }
  // A tax above the ceiling: 67,500 claimed, 12,500 left.
  set("MB428", "line70", "90000");
  EXPECT_DOUBLE_EQ(line("T12561", "line6"), 67500);
  EXPECT_DOUBLE_EQ(line("T12561", "line9"), 12500);
}

TEST_F(TaxLimitedCredits, EmployeeSharePurchaseCredit) {
  province("MB");
  EXPECT_DOUBLE_EQ(line("T12562", "line11"), 67500);
  ASSERT_TRUE(enter("T12562", "line2", "30000"));
  ASSERT_TRUE(enter("T12562", "line3", "5000"));
  ASSERT_TRUE(enter("T12562", "line1", "2000"));
  EXPECT_DOUBLE_EQ(line("T12562", "line60940"), 35000);
  EXPECT_DOUBLE_EQ(line("T12562", "line5"), 37000);
  EXPECT_DOUBLE_EQ(line("T12562", "line6"), 27000);
  EXPECT_DOUBLE_EQ(line("T12562", "line10"), 10000);
  EXPECT_DOUBLE_EQ(line("T12562", "line13"), 40500);
  const struct {
    const char* tax;
    const char* limit;
    const char* chosen;
    double line14, line17;
  } cases[] = {
      {"4000", "67500", "", 4000, 6000},
      {"20000", "67500", "", 10000, 0},  // line 10 the smallest
      {"20000", "67500", "0", 0, 10000},
      {"20000", "67500", "2500", 2500, 7500},
      {"20000", "20000", "", 0, 10000},  // line 11 below line 6 leaves nothing
      {"20000", "30000", "", 3000, 7000},
  };
  for (const auto& c : cases) {
    set("MB428", "line72", c.tax);
    ASSERT_TRUE(enter("T12562", "line11", c.limit));
    ASSERT_TRUE(enter("T12562", "line14_1", c.chosen));
    EXPECT_DOUBLE_EQ(line("T12562", "line7"), leadingNumber(c.tax));
    EXPECT_DOUBLE_EQ(line("T12562", "line14"), c.line14) << c.tax << " " << c.limit << " " << c.chosen;
    EXPECT_DOUBLE_EQ(line("T12562", "line17"), c.line17) << c.tax << " " << c.limit << " " << c.chosen;
  }
}

// ---- the tax of more than one jurisdiction

TEST_F(TaxLimitedCredits, TaxFromTheMultipleJurisdictionForm) {
  const struct {
    const char* form;
    const char* taxLine;
    const char* form428;
    const char* line428;
    const char* formMJ;
    const char* lineMJ;
  } cases[] = {
      {"T1231", "line7", "BC428", "line78", "BC428MJ", "line48"},
      {"T1272", "line5", "NL428", "line64", "NL428MJ", "line32"},
      {"T1297", "line5", "NL428", "line66", "NL428MJ", "line34"},
      {"T1256", "line6", "MB428", "line68", "MB428MJ", "line34"},
      {"T12561", "line5", "MB428", "line70", "MB428MJ", "line36"},
      {"T12562", "line7", "MB428", "line72", "MB428MJ", "line38"},
      {"T1241", "line6", "MB428", "line74", "MB428MJ", "line40"},
      {"T1258", "line5", "NB428", "line86", "NB428MJ", "line58"},
      {"T1285", "line5", "NS428", "line78", "NS428MJ", "line58"},
      {"T224", "line2", "NS428", "line82", "NS428MJ", "line62"},
      {"T225", "line2", "NS428", "line80", "NS428MJ", "line60"},
  };
  for (const auto& c : cases) {
    residentFor(c.form);
    use(c.form);
    set(c.form428, c.line428, "1000");
    set(c.formMJ, c.lineMJ, "250");
    for (const char* choice : {"MJ", "NB", "", "MJ"}) {
      ASSERT_TRUE(enter("ID", "self_employ_province", choice));
      EXPECT_DOUBLE_EQ(line(c.form, c.taxLine), *choice == 'M' ? 250 : 1000) << c.form << " " << choice;
    }
    // The tax form of the choice alone moves it.
    set(c.formMJ, c.lineMJ, "300");
    EXPECT_DOUBLE_EQ(line(c.form, c.taxLine), 300) << c.form;
    set(c.form428, c.line428, "2000");
    EXPECT_DOUBLE_EQ(line(c.form, c.taxLine), 300) << c.form;
    ASSERT_TRUE(enter("ID", "self_employ_province", ""));
  }
}

// ---- T1129

TEST_F(TaxLimitedCredits, ResearchAndDevelopmentCredit) {
  province("NL");
  const struct {
    const char *expenditures, *partnership, *trust;
    double line2, line5, line6;
  } cases[] = {
      {"10000", "500", "250", 1500, 750, 2250},
      {"333.33", "", "", 50, 0, 50},  // 49.9995, kept to the cent
      {"", "", "", 0, 0, 0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(enter("T1129", "line1", c.expenditures));
    ASSERT_TRUE(enter("T1129", "line3", c.partnership));
    ASSERT_TRUE(enter("T1129", "line4", c.trust));
    EXPECT_DOUBLE_EQ(line("T1129", "line2_1"), leadingNumber(c.expenditures));
    EXPECT_DOUBLE_EQ(line("T1129", "line2"), c.line2) << c.expenditures;
    EXPECT_DOUBLE_EQ(line("T1129", "line5"), c.line5);
    EXPECT_DOUBLE_EQ(line("T1129", "line6"), c.line6);
  }
}

// ---- printing and first use

TEST_F(TaxLimitedCredits, PrintedForAResidentWithAnAmount) {
  const struct {
    const char* form;
    const char* province;
    const char* entry;  // an entry that gives the printed line an amount
  } cases[] = {
      {"T1231", "BC", "line5"}, {"T1241", "MB", "line1"},     {"T1256", "MB", "line1"},
      {"T12561", "MB", "line1"}, {"T12562", "MB", "line1"},  {"T1258", "NB", "line61690"},
      {"T1285", "NS", "line62200"}, {"T1272", "NL", "line61770"}, {"T1297", "NL", "line61740"},
      {"T1129", "NL", "line3"},
  };
  for (const auto& c : cases) {
    province(c.province);
    // T1272 prints its claim: a tax to claim against.
    if (std::string(c.form) == "T1272") set("NL428", "line64", "1000");
    EXPECT_EQ(printNum(c.form), -1) << c.form << " empty";
    ASSERT_TRUE(enter(c.form, c.entry, "100")) << c.form;
    EXPECT_EQ(printNum(c.form), 0) << c.form;
    province(std::string(c.province) == "NS" ? "NB" : "NS");
    EXPECT_EQ(printNum(c.form), -1) << c.form << " other province";
  }
}

TEST_F(TaxLimitedCredits, WaitingFormsHoldOnlyWhatOthersRead) {
  boot(registryCalculating({"ID", "NB428", "NL428", "MB428", "MB479", "T1256", "T12561", "T12562", "T1258", "T1285",
                            "T1272", "T1297", "T1129"}));
  province("NB");
  const struct {
    const char* form;
    const char* read;     // a line another form reads
    const char* working;  // a line made at first use
  } cases[] = {
      {"T1256", "line7", "line1"},      {"T1256", "line4", "line3"},       {"T12561", "line6", "line60855"},
      {"T12562", "line14", "line11"},   {"T12562", "line6", "line60940"},  {"T1258", "line61700", "line2"},
      {"T1285", "line62200", "line9"},  {"T1272", "line61770", "line61780"}, {"T1297", "line6", "line61740"},
      {"T1129", "line6", "line1"},
  };
  for (const auto& c : cases) {
    FormData* copy = copyOf(c.form);
    ASSERT_NE(copy, nullptr) << c.form;
    EXPECT_NE(copy->field(c.read), nullptr) << c.form << " " << c.read;
    EXPECT_EQ(copy->field(c.working), nullptr) << c.form << " " << c.working;
    EXPECT_EQ(printNum(c.form), -1) << c.form;
  }
  EXPECT_DOUBLE_EQ(value("NB428", "line87"), 0);
  EXPECT_DOUBLE_EQ(value("MB479", "line61484"), 0);
}

// ---- the 428 forms reading the claims back

// The provincial tax of a return with no income of its own but the
// minimum tax of T691, which each 428 form adds after its credits: MB428
// line 60 is 50 % of T691 line 111 less line 114, NB428 line 55 57 % of
// the same, NS428 line 48 57.5 %, BC428 line 57 33.7 % and NL428 line 58
// 58 % of T691 line 120.
class ReadBack : public ProvincialTest {
 protected:
  void minimumTax(const char* line111, const char* line120) {
    set("T691", "line111", line111);
    set("T691", "line120", line120);
  }
};

TEST_F(ReadBack, ManitobaCreditsTakeTheTaxInTurn) {
  bootProvince("MB", {"ID", "MB428", "MB479", "T1256", "T12561", "T12562", "T1241"});
  minimumTax("12000", "0");
  ASSERT_DOUBLE_EQ(value("MB428", "line68"), 6000);
  ASSERT_TRUE(enter("T1256", "line1", "5000"));
  ASSERT_TRUE(enter("T12561", "line60855", "3000"));
  ASSERT_TRUE(enter("T12562", "line1", "1000"));
  ASSERT_TRUE(enter("T1241", "line1", "1000"));
  EXPECT_DOUBLE_EQ(value("T1256", "line7"), 5000);
  EXPECT_DOUBLE_EQ(value("MB428", "line60830"), 5000);
  EXPECT_DOUBLE_EQ(value("MB428", "line70"), 1000);
  EXPECT_DOUBLE_EQ(value("T12561", "line6"), 1000);
  EXPECT_DOUBLE_EQ(value("T12561", "line9"), 2000);
  EXPECT_DOUBLE_EQ(value("MB428", "line72"), 0);
  EXPECT_DOUBLE_EQ(value("T12562", "line14"), 0);
  EXPECT_DOUBLE_EQ(value("T12562", "line17"), 1000);
  EXPECT_DOUBLE_EQ(value("T1241", "line8"), 0);
  EXPECT_DOUBLE_EQ(value("T1241", "line11"), 1000);
  EXPECT_DOUBLE_EQ(value("MB428", "line76"), 0);
  // Less claimed on T1256 leaves the tax to the next credits in turn.
  ASSERT_TRUE(enter("T1256", "line7_1", "2500"));
  EXPECT_DOUBLE_EQ(value("MB428", "line70"), 3500);
  EXPECT_DOUBLE_EQ(value("T12561", "line6"), 3000);
  EXPECT_DOUBLE_EQ(value("T12562", "line14"), 500);
  EXPECT_DOUBLE_EQ(value("T1241", "line8"), 0);
  EXPECT_DOUBLE_EQ(value("MB428", "line76"), 0);
  // The credit of the year goes to MB479.
  ASSERT_TRUE(enter("T1256", "line60835", "4000"));
  EXPECT_DOUBLE_EQ(value("MB479", "line61484"), 4000);
}

TEST_F(ReadBack, EmployeeSharePurchaseCreditToMB479AndTheTax) {
  bootProvince("MB", {"ID", "MB428", "MB479", "T12562"});
  minimumTax("8000", "0");
  ASSERT_DOUBLE_EQ(value("MB428", "line72"), 4000);
  ASSERT_TRUE(enter("T12562", "line2", "30000"));
  ASSERT_TRUE(enter("T12562", "line3", "5000"));
  ASSERT_TRUE(enter("T12562", "line1", "2000"));
  EXPECT_DOUBLE_EQ(value("T12562", "line6"), 27000);
  EXPECT_DOUBLE_EQ(value("MB479", "line61490"), 27000);
  EXPECT_DOUBLE_EQ(value("T12562", "line14"), 4000);
  EXPECT_DOUBLE_EQ(value("MB428", "line60860"), 4000);
  EXPECT_DOUBLE_EQ(value("MB428", "line74"), 0);
  EXPECT_DOUBLE_EQ(value("T12562", "line17"), 6000);
}

TEST_F(ReadBack, NewfoundlandAndLabradorCreditsInTurn) {
  bootProvince("NL", {"ID", "NL428", "T1272", "T1297"});
  EXPECT_TRUE(enter("ID", "DOB_year", "1980"));
  minimumTax("0", "100000");
  ASSERT_DOUBLE_EQ(value("NL428", "line64"), 58000);
  ASSERT_TRUE(enter("T1272", "line61770", "70000"));
  ASSERT_TRUE(enter("T1272", "line2", "10000"));
  EXPECT_DOUBLE_EQ(value("T1272", "line4"), 50000);
  EXPECT_DOUBLE_EQ(value("T1272", "line6"), 50000);
  EXPECT_DOUBLE_EQ(value("T1272", "line9"), 30000);
  EXPECT_DOUBLE_EQ(value("NL428", "line65"), 50000);
  EXPECT_DOUBLE_EQ(value("NL428", "line66"), 8000);
  ASSERT_TRUE(enter("T1297", "line61740", "30000"));
  EXPECT_DOUBLE_EQ(value("T1297", "line5"), 8000);
  EXPECT_DOUBLE_EQ(value("T1297", "line6"), 8000);
  EXPECT_DOUBLE_EQ(value("NL428", "line67"), 8000);
  EXPECT_DOUBLE_EQ(value("NL428", "line68"), 0);
  EXPECT_DOUBLE_EQ(value("T1297", "line9"), 22000);
}

TEST_F(ReadBack, AtlanticAndBritishColumbiaCredits) {
  const struct {
    const char* province;
    const char *line111, *line120;
    const char* form428;
    const char* limit;
    double tax;
    const char* credit;
    const char* after;
    const char* form;
    const char* entry;
  } cases[] = {
      // 5,700 less the whole low-income tax reduction of 665 (no net income).
      {"NB", "10000", "0", "NB428", "line86", 5035, "line87", "line88", "T1258", "line61690"},
      // 5,750 less the whole low-income tax reduction of 300.
      {"NS", "0", "10000", "NS428", "line78", 5450, "line79", "line80", "T1285", "line62200"},
      // 3,370 less the whole tax reduction of 464.
      {"BC", "0", "10000", "BC428", "line78", 2906, "line68810", "line80", "T1231", "line5"},
  };
  for (const auto& c : cases) {
    bootProvince(c.province, {"ID", c.form428, c.form});
    minimumTax(c.line111, c.line120);
    ASSERT_DOUBLE_EQ(value(c.form428, c.limit), c.tax) << c.form428;
    ASSERT_TRUE(enter(c.form, c.entry, "1200"));
    EXPECT_DOUBLE_EQ(value(c.form428, c.credit), 1200) << c.form;
    EXPECT_DOUBLE_EQ(value(c.form428, c.after), c.tax - 1200) << c.form;
    ASSERT_TRUE(enter(c.form, c.entry, "9000"));
    EXPECT_DOUBLE_EQ(value(c.form428, c.credit), c.tax) << c.form;
    EXPECT_DOUBLE_EQ(value(c.form428, c.after), 0) << c.form;
  }
}

// ---- whole returns, from the slip to the refund

class TaxLimitedCreditReturn : public ProvincialReturnTest {};

TEST_F(TaxLimitedCreditReturn, EachClaimComesOffTheBalance) {
  const struct {
    const char* province;
    const char* form;
    const char* entry;
    const char* amount;
    double claim;
  } cases[] = {
      {"NB", "T1258", "line61690", "1500", 1500},
      {"NS", "T1285", "line62200", "1500", 1500},
      {"NL", "T1272", "line61770", "1500", 1500},
      {"NL", "T1297", "line61740", "1500", 1500},
      {"NL", "T1129", "line1", "10000", 1500},  // refundable: 15 % of 10,000
      {"MB", "T1256", "line1", "1500", 1500},
      {"MB", "T12561", "line60855", "1500", 1500},
      {"MB", "T12562", "line1", "1500", 1500},
      {"MB", "T1241", "line1", "1500", 1500},
      {"BC", "T1231", "line5", "1500", 1500},
  };
  for (const auto& c : cases) {
    boot();
    resident(c.province);
    slip("60000", "2748.90", "972.00", "9000");
    const double before = refund();
    ASSERT_TRUE(enter(c.form, c.entry, c.amount)) << c.form;
    EXPECT_NEAR(refund() - before, c.claim, 1e-9) << c.form;
  }
}

TEST_F(TaxLimitedCreditReturn, MiningFlowThroughCreditFromAPartnershipSlip) {
  resident("BC");
  slip("60000", "2748.90", "972.00", "9000");
  // The credit also reduces the exploration pool of T1229 (a pool below 0 is
  // income): a pool that takes it, none of it claimed, leaves the credit
  // alone to change the refund.
  ASSERT_TRUE(enter("T1229", "CCEE_line1", "2000"));
  ASSERT_TRUE(enter("T1229", "CCEE_line16", "0"));
  const double before = refund();
  // Box 197 of the slip, entered as its code and amount: 20 %, 2,000.
  ASSERT_TRUE(enter("T5013", "add_box1_num", "197"));
  ASSERT_TRUE(enter("T5013", "add_box1_amount", "10000"));
  EXPECT_EQ(value("T1229", "CCEE_lineA"), 0);
  EXPECT_DOUBLE_EQ(value("T1231", "line68800"), 2000);
  EXPECT_DOUBLE_EQ(value("BC428", "line68810"), 2000);
  EXPECT_NEAR(refund() - before, 2000, 1e-9);
}

TEST_F(TaxLimitedCreditReturn, ResearchAndDevelopmentCreditIntoLine47900) {
  resident("NL");
  slip("60000", "2748.90", "972.00", "9000");
  const double before = refund();
  ASSERT_TRUE(enter("T1129", "line1", "10000"));
  ASSERT_TRUE(enter("T1129", "line3", "500"));
  ASSERT_TRUE(enter("T1129", "line4", "250"));
  EXPECT_DOUBLE_EQ(t1("line47900"), 2250);
  EXPECT_NEAR(refund() - before, 2250, 1e-9);
}

}  // namespace
}  // namespace ledger::testing
