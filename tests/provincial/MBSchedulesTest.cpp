// The Manitoba worksheet, spouse-transfer schedule and tuition schedule:
// their charts and lines by case tables worked out by hand, the entry
// checks with their messages, and a couple's transfer read from the other
// return.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/model/BatchLimits.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class Manitoba : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("MB", {"ID", "MB428", "MB428WS", "MB(S2)", "MB(S11)"}); }
  double ws(const std::string& line) { return value("MB428WS", line); }
  double s2(const std::string& line, int ret = 0) { return value("MB(S2)", line, ret); }
  double s11(const std::string& line) { return value("MB(S11)", line); }
};

// ---------------------------------------------------------------- worksheet

struct AgeCase {
  const char* name;
  const char* rate;
  const char* netIncome;
  double line1, line3, line7;
};

class MBAgeAmount : public Manitoba, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(MBAgeAmount, MaximumLessFifteenPercentAboveTheThreshold) {
  const AgeCase& c = GetParam();
  partYearRate(c.rate);
  set("T1WS", "line30100_line1", "7494");  // the federal age amount applies
  set("T1", "line23600_TOSI", c.netIncome);
  EXPECT_DOUBLE_EQ(ws("line58080_line1"), c.line1);
  EXPECT_DOUBLE_EQ(ws("line58080_line3"), c.line3);
  EXPECT_DOUBLE_EQ(ws("line58080_line7"), c.line7);
  EXPECT_DOUBLE_EQ(value("MB428", "line58080"), c.line7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MBAgeAmount,
    ::testing::Values(AgeCase{"at_threshold", "1", "27749", 3728, 27749, 3728},
                      // 3728 - 15 % of 10000
                      AgeCase{"above", "1", "37749", 3728, 27749, 2228},
                      // 3728 / 0.15 = 24853.33 above the threshold
                      AgeCase{"gone", "1", "52603", 3728, 27749, 0},
                      AgeCase{"part_year", "0.5", "10000", 1864, 13874.5, 1864}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Manitoba, AgeAmountOnlyWithTheFederalAgeAmount) {
  set("T1", "line23600_TOSI", "10000");
  EXPECT_DOUBLE_EQ(ws("line58080_line1"), 0);
  EXPECT_DOUBLE_EQ(ws("line58080_line7"), 0);
}

TEST_F(Manitoba, BankruptcyIncomeCountsOnlyWithItsDateInTheYear) {
  set("T1WS", "line30100_line1", "7494");
  set("T1", "line23600_TOSI", "27749");
  set("APPENDIX", "inBankruptcyNetIncome", "10000");
  set("APPENDIX", "preBankrupt", "X");
  set("APPENDIX", "bankrupt_year", "2019");
  set("APPENDIX", "bankrupt_day", "10");
  EXPECT_DOUBLE_EQ(ws("line58080_line2"), 27749);  // no month: nothing added
  set("APPENDIX", "bankrupt_month", "3");
  EXPECT_DOUBLE_EQ(ws("line58080_line2"), 37749);
  EXPECT_DOUBLE_EQ(ws("line58080_line7"), 2228);
  set("APPENDIX", "bankrupt_year", "2018");
  EXPECT_DOUBLE_EQ(ws("line58080_line2"), 27749);
}

TEST_F(Manitoba, DisabilitySupplementAndDividendCredit) {
  set("T1WS", "line31600_line1", "4909");
  struct {
    const char* expenses;
    double supplement;
  } supplements[] = {{"2112", 3605}, {"3000", 2717}, {"5717", 0}, {"9000", 0}};
  for (const auto& c : supplements) {
    EXPECT_TRUE(enter("T1WS", "line31600_line2", c.expenses));
    EXPECT_DOUBLE_EQ(ws("line58440_line5"), c.supplement) << c.expenses;
  }
  // Only eligible dividends: 8 % of the taxable amount.
  set("T1", "line12000", "1380");
  EXPECT_DOUBLE_EQ(ws("line61520_line0"), 110.4);
  EXPECT_DOUBLE_EQ(ws("line61520_line6"), 0);
  EXPECT_DOUBLE_EQ(value("MB428", "line61520"), 110.4);
  // Some other than eligible: 0.7835 % of those, 8 % of the rest.
  set("T1", "line12010", "1150");
  set("T1WS", "line12010", "1150");
  EXPECT_DOUBLE_EQ(ws("line61520_line3"), 230);
  EXPECT_DOUBLE_EQ(ws("line61520_line6"), 27.41);  // 9.01025 + 18.40
  EXPECT_DOUBLE_EQ(value("MB428", "line61520"), 27.41);
}

// ------------------------------------------------------------ schedule 2

struct TransferCase {
  const char* name;
  const char* age, *pension, *disability, *tuition, *line6, *line7;
  double line5, line59120, line9;
};

class MBTransfer : public Manitoba, public ::testing::WithParamInterface<TransferCase> {};

// On a single return the spouse's lines are entered.
TEST_P(MBTransfer, AmountsTheSpouseDoesNotNeed) {
  const TransferCase& c = GetParam();
  // The spouse's lines are entered by a married person whose spouse's age is known.
  tick("ID", "married");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_TRUE(enter("MB(S2)", "line59020", c.age));
  EXPECT_TRUE(enter("S2", "line35500", c.pension));
  EXPECT_TRUE(enter("MB(S2)", "line59070", c.disability));
  EXPECT_TRUE(enter("MB(S2)", "line59090", c.tuition));
  EXPECT_TRUE(enter("MB(S2)", "line6", c.line6));
  EXPECT_TRUE(enter("MB(S2)", "line7", c.line7));
  EXPECT_DOUBLE_EQ(s2("line5"), c.line5);
  EXPECT_DOUBLE_EQ(s2("line59120"), c.line59120);
  EXPECT_DOUBLE_EQ(s2("line9"), c.line9);
  EXPECT_EQ(printNum("MB(S2)"), c.line9 != 0 ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MBTransfer,
    ::testing::Values(
        TransferCase{"nothing", "0", "0", "0", "0", "0", "0", 0, 0, 0},
        // 3728 + min(1400, 1000); 20000 - 15000 = 5000 needed by the spouse
        TransferCase{"spouse_needs_all", "3728", "1400", "0", "0", "20000", "15000", 4728, 5000, 0},
        // 3728 + 600 + 6180 + 2000 = 12508; 12000 - 9626 = 2374
        TransferCase{"partly", "3728", "600", "6180", "2000", "12000", "9626", 12508, 2374, 10134},
        // Credits above income: nothing needed, the whole total transfers.
        TransferCase{"needs_none", "0", "0", "6180", "0", "8000", "9626", 6180, 0, 6180}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Manitoba, TransferReachesLine58640WhenMarried) {
  // The amount is entered while married, the box then taken off.
  tick("ID", "married");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_TRUE(enter("MB(S2)", "line59070", "6180"));
  EXPECT_TRUE(enter("ID", "married", ""));
  EXPECT_DOUBLE_EQ(s2("line9"), 6180);
  EXPECT_DOUBLE_EQ(value("MB428", "line58640"), 0);
  tick("ID", "married");
  EXPECT_DOUBLE_EQ(value("MB428", "line58640"), 6180);
  EXPECT_DOUBLE_EQ(value("MB428", "line58800"), 9626 + 6180 + value("MB428", "line61470"));
}

struct EntryCase {
  const char* name;
  const char* field, *value, *spouseBorn;
  bool married;
  const char* message;  // nullptr: accepted
};

class MBTransferEntry : public Manitoba, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(MBTransferEntry, EntryChecks) {
  const EntryCase& c = GetParam();
  if (c.spouseBorn) { EXPECT_TRUE(enter("ID", "spouse_DOB_year", c.spouseBorn)); }
  if (c.married) tick("ID", "married");
  const bool accepted = enter("MB(S2)", c.field, c.value);
  EXPECT_EQ(accepted, c.message == nullptr);
  if (c.message) {
    EXPECT_EQ(lastAlert(), c.message);
  }
}

const char kMarried[] =
    "You must be married or living common-law to claim the credit (form ID).\n"
    "If your marital status changed in this tax year, designate it on form APPENDIX.";
const char kNoBirth[] = "Date of birth for your spouse on form ID has not been entered.";

INSTANTIATE_TEST_SUITE_P(
    Cases, MBTransferEntry,
    ::testing::Values(
        EntryCase{"zero_always", "line59020", "0", nullptr, false, nullptr},
        EntryCase{"age_no_birth", "line59020", "100", nullptr, true, kNoBirth},
        EntryCase{"age_born_1954", "line59020", "3728", "1954", true, nullptr},
        EntryCase{"age_born_1955", "line59020", "100", "1955", true,
                  "Your spouse must be 65 or older to claim the credit. (Form ID)"},
        EntryCase{"age_above", "line59020", "3729", "1950", true, "Line 59020 can't be more than $3,728."},
        EntryCase{"age_single", "line59020", "100", "1950", false, kMarried},
        EntryCase{"disability_2001", "line59070", "6181", "2001", true,
                  "Line 59070 can't be more than $6,180."},
        EntryCase{"disability_2002", "line59070", "9785", "2002", true, nullptr},
        EntryCase{"disability_2002_above", "line59070", "9786", "2002", true,
                  "Line 59070 can't be more than $9,785."},
        EntryCase{"tuition_above", "line59090", "5001", nullptr, true, "Line 59090 can't be more than $5,000."},
        EntryCase{"tuition_single", "line59090", "100", nullptr, false, kMarried},
        EntryCase{"income_single", "line6", "100", nullptr, false, kMarried},
        EntryCase{"credits_married", "line7", "100", nullptr, true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Manitoba, AMarriageChangeOnTheAppendixAllowsTheEntries) {
  tick("APPENDIX", "marriageChange");
  EXPECT_TRUE(enter("MB(S2)", "line6", "20000"));
}

// A couple: the spouse's lines come from the other return's MB428.
TEST_F(Manitoba, CoupleReadsTheSpousesReturn) {
  couple();
  province("MB", 1);
  // The spouse: taxable income 40000 and the age amount.
  set("T1WS", "line30100_line1", "7494", 0, 1);
  set("T1", "line23600_TOSI", "30000", 0, 1);
  set("T1", "line26000", "40000", 0, 1);
  set("T1", "line26000", "60000");
  // The spouse's age amount: 3728 - 15 % of 2251 = 3390.35
  EXPECT_DOUBLE_EQ(value("MB428", "line58080", 1), 3390.35);
  EXPECT_DOUBLE_EQ(s2("line59020"), 3390.35);
  // Above the second bracket's floor: the spouse's tax over 10.8 %.
  // 3528 + 7330 x 12.75 % = 4462.575 (4462.57 or .58 by the cent) / 0.108
  const double spouseTax = value("MB428", "line51", 1);
  EXPECT_NEAR(spouseTax, 4462.575, 0.006);
  EXPECT_DOUBLE_EQ(s2("line6"), std::round(spouseTax / 0.108 * 100) / 100);
  // The spouse's own credits: the basic amount and CPP, not the age amount.
  set("T1", "line30800", "100", 0, 1);
  EXPECT_DOUBLE_EQ(s2("line7"), 9726);
}

TEST_F(Manitoba, ALowestRateOfZeroNeverDividesByZero) {
  couple();
  province("MB", 1);
  set("T1", "line26000", "40000", 0, 1);
  EXPECT_TRUE(enter("MB428", "col1_line4", "0", 0, 1));
  EXPECT_TRUE(std::isfinite(s2("line6")));
  EXPECT_DOUBLE_EQ(s2("line6"), 0);
  set("T1", "line26000", "40000");
  EXPECT_TRUE(enter("MB428", "col1_line4", "0"));
  EXPECT_TRUE(std::isfinite(s11("line7")));
  EXPECT_DOUBLE_EQ(s11("line7"), 0);
}

// ----------------------------------------------------------- schedule 11

TEST_F(Manitoba, EducationAmountsByMonth) {
  set("S11", "line32020", "8");
  EXPECT_DOUBLE_EQ(s11("line59180"), 3200);
  set("S11", "line32010", "4");
  EXPECT_DOUBLE_EQ(s11("line59160"), 480);
  // A student marked on Schedule 11: every month counts as full-time.
  EXPECT_TRUE(enter("S11", "line32005", "X"));
  EXPECT_DOUBLE_EQ(s11("line59160_1"), 0);
  EXPECT_DOUBLE_EQ(s11("line59180_1"), 12);
  EXPECT_DOUBLE_EQ(s11("line59180"), 4800);
}

struct TuitionCase {
  const char* name;
  const char* carried, *fees, *taxable;
  double line9, line10, line12, line13, line19, line21;
};

class MBTuition : public Manitoba, public ::testing::WithParamInterface<TuitionCase> {};

// The other credit amounts are the basic amount alone (9626): the room is
// taxable income less 9626.
TEST_P(MBTuition, EarlierYearsFirstThenThisYear) {
  const TuitionCase& c = GetParam();
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", c.carried));
  set("S11", "line32000", c.fees);
  set("T1", "line26000", c.taxable);
  EXPECT_DOUBLE_EQ(s11("line9"), c.line9);
  EXPECT_DOUBLE_EQ(s11("line10"), c.line10);
  EXPECT_DOUBLE_EQ(s11("line12"), c.line12);
  EXPECT_DOUBLE_EQ(s11("line13"), c.line13);
  EXPECT_DOUBLE_EQ(value("MB428", "line58560"), c.line13);
  EXPECT_DOUBLE_EQ(s11("line19"), c.line19);
  EXPECT_DOUBLE_EQ(s11("line21"), c.line21);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MBTuition,
    ::testing::Values(
        // Room 2500: 2000 carried, then 500 of this year's 3000; transferable 2500.
        TuitionCase{"both", "2000", "3000", "12126", 2500, 2000, 500, 2500, 2500, 2500},
        // No room: nothing claimed, at most 5000 transferable, all carried.
        TuitionCase{"no_room", "1000", "7000", "9000", 0, 0, 0, 0, 5000, 8000},
        // Room for everything.
        TuitionCase{"all", "1000", "2000", "20000", 10374, 1000, 2000, 3000, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Manitoba, TransferWithinLine19) {
  set("S11", "line32000", "3000");
  set("T1", "line26000", "9000");
  EXPECT_DOUBLE_EQ(s11("line19"), 3000);
  EXPECT_FALSE(enter("MB(S11)", "line59200", "3000.01"));
  EXPECT_EQ(lastAlert(), "Line 59200 can't be greater than line 19.");
  EXPECT_TRUE(enter("MB(S11)", "line59200", "3000"));
  EXPECT_DOUBLE_EQ(s11("line21"), 0);
  // More room this year: line 19 falls and the transfer follows it.
  set("T1", "line26000", "10626");
  EXPECT_DOUBLE_EQ(s11("line19"), 2000);
  EXPECT_DOUBLE_EQ(s11("line59200"), 2000);
  EXPECT_DOUBLE_EQ(s11("line21"), 0);  // 3000 - 1000 claimed - 2000
}

// While a file is loaded the transfer is kept; the limit is applied once the
// loaded values are in.
TEST_F(Manitoba, TransferLimitHoldsAfterBatchWork) {
  set("S11", "line32000", "3000");
  set("T1", "line26000", "9000");
  EXPECT_TRUE(enter("MB(S11)", "line59200", "3000"));
  {
    BatchMode batch;
    set("T1", "line26000", "10626");
  }
  EXPECT_DOUBLE_EQ(s11("line19"), 2000);
  EXPECT_DOUBLE_EQ(s11("line59200"), 3000);
  applyLimitsAfterBatch();  // what opening or importing a file runs when it ends
  EXPECT_DOUBLE_EQ(s11("line59200"), 2000);
  EXPECT_DOUBLE_EQ(s11("line21"), 0);
}

}  // namespace
}  // namespace ledger::testing
