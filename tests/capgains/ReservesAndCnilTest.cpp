// Forms T2017 (capital gain reserves), T936 (cumulative net investment
// loss) and ABIL (allowable business investment loss), worked from the
// entries of the return with the whole registry; figures by hand from the
// forms' own lines.
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/Access.h"
#include "engine/model/FieldAccess.h"
#include "tests/capgains/CapGainsFixture.h"

namespace ledger::testing {
namespace {

using Reserves = CapGainsTest;

TEST_F(Reserves, WaitsForFirstUseWithOnlyTheLinesOthersRead) {
  // Before the form is used only the lines other forms read exist.
  EXPECT_NE(findField("line67060", "T2017"), nullptr);
  EXPECT_NE(findField("lineD", "T2017"), nullptr);
  EXPECT_EQ(findField("lineG", "T2017"), nullptr);
  EXPECT_EQ(findField("line67030", "T2017"), nullptr);
  EXPECT_EQ(line("T2017", "line67060"), 0);
  use("T2017");
  EXPECT_NE(findField("lineG", "T2017"), nullptr);
}

TEST_F(Reserves, EachPairMayGoEitherWayAndReachesScheduleThree) {
  entered("T2017", "line66815", "1000");
  entered("T2017", "line66840", "1500");  // this year's reserve is larger: line A -500
  entered("T2017", "line66843", "300");
  entered("T2017", "line66844", "100");
  entered("T2017", "line66883", "50");
  entered("T2017", "line66910", "10");
  entered("T2017", "line66920", "30");
  entered("T2017", "line66960", "5");
  EXPECT_DOUBLE_EQ(line("T2017", "lineA"), -500);
  EXPECT_DOUBLE_EQ(line("T2017", "lineB"), 200);
  EXPECT_DOUBLE_EQ(line("T2017", "lineC"), -300);
  EXPECT_DOUBLE_EQ(line("T2017", "lineD"), 50);
  EXPECT_DOUBLE_EQ(line("T2017", "lineE"), -20);
  EXPECT_DOUBLE_EQ(line("T2017", "lineF"), 5);
  EXPECT_DOUBLE_EQ(line("T2017", "lineG"), -265);
  EXPECT_DOUBLE_EQ(line("T2017", "line67060"), -265);
  EXPECT_DOUBLE_EQ(line("S3", "line19200"), -265);
  entered("T2017", "line67030", "1000");
  EXPECT_DOUBLE_EQ(line("T2017", "line67060"), 735);
  EXPECT_DOUBLE_EQ(line("S3", "line19200"), 735);
  EXPECT_EQ(printNum("T2017"), 0);
}

// Each line and pair of entries is worded as the agency's 2019 form: line A
// and its entries the qualified farm or fishing property transferred to a
// child, B the other qualified farm or fishing property, D the qualified small
// business corporation shares (with lines C, the lines T657 and T936 read as
// qualified property), E the other capital property.
TEST_F(Reserves, EachLineIsWordedAsTheFormTheDeductionReads) {
  use("T2017");
  const struct {
    const char* field;
    const char* label;
  } kLabels[] = {
      {"lineA", "A Qualified farm or fishing property transferred to a child: line 66815 minus line 66840"},
      {"line66815", "66815 Qualified farm or fishing property transferred to a child: reserve from last year"},
      {"line66840", "66840 Qualified farm or fishing property transferred to a child: reserve for this year"},
      {"lineB", "B Qualified farm or fishing property: line 66843 minus line 66844"},
      {"line66843", "66843 Qualified farm or fishing property: reserve from last year"},
      {"line66844", "66844 Qualified farm or fishing property: reserve for this year"},
      {"lineC", "C Line A plus line B"},
      {"lineD", "D Qualified small business corporation shares: line 66883 minus line 66850"},
      {"line66883", "66883 Qualified small business corporation shares: reserve from last year"},
      {"line66850", "66850 Qualified small business corporation shares: reserve for this year"},
      {"line66905", "66905 Qualified small business corporation shares: reserve amount reported for 2019"},
      {"lineE", "E Other capital property: line 66910 minus line 66920"},
      {"line66910", "66910 Other capital property: reserve from last year"},
      {"line66920", "66920 Other capital property: reserve for this year"},
  };
  for (const auto& l : kLabels) {
    const FieldData* f = findField(l.field, "T2017");
    ASSERT_NE(f, nullptr) << l.field;
    EXPECT_EQ(labelOf(f), l.label) << l.field;
  }
  EXPECT_STREQ(showOf(findField("line66815", "T2017")).subheading,
               "Qualified farm or fishing property transferred to a child");
  EXPECT_STREQ(showOf(findField("line66883", "T2017")).subheading, "Qualified small business corporation shares");
  EXPECT_STREQ(showOf(findField("line66910", "T2017")).subheading, "Other capital property");
}

// A reserve of 40,000 on rental land sold last year, brought into income on
// the pair the page names "Other capital property": schedule 3 line 19200
// 40,000, a taxable gain of 20,000 and no capital gains deduction, as the
// land is no qualified property. The same reserve on the shares' pair is
// deducted whole (T657 line 2 40,000, half of it 20,000).
TEST_F(Reserves, AReserveOnRentalLandEnteredAsLabelledTakesNoDeduction) {
  use("T2017");
  const FieldData* other = nullptr;
  for (const char* field : {"line66815", "line66843", "line66883", "line66910", "line66960"}) {
    const FieldData* f = findField(field, "T2017");
    if (f && showOf(f).subheading && std::string(showOf(f).subheading) == "Other capital property") other = f;
  }
  ASSERT_NE(other, nullptr);
  entered("T2017", nameOf(other), "40000");
  EXPECT_DOUBLE_EQ(line("S3", "line19200"), 40000);
  EXPECT_DOUBLE_EQ(line("T1", "line12700"), 20000);
  EXPECT_DOUBLE_EQ(line("T657", "line2"), 0);
  EXPECT_DOUBLE_EQ(line("T1", "line25400"), 0);

  entered("T2017", nameOf(other), "");
  entered("T2017", "line66883", "40000");
  EXPECT_DOUBLE_EQ(line("T657", "line2"), 40000);
  EXPECT_DOUBLE_EQ(line("T1", "line25400"), 20000);
}

TEST_F(Reserves, OtherReservesAloneAndAZeroTotalNotPrinted) {
  entered("T2017", "line67030", "250");
  EXPECT_DOUBLE_EQ(line("T2017", "line67060"), 250);
  // Amounts that cancel out leave nothing to print.
  entered("T2017", "line67030", "");
  entered("T2017", "line66815", "100");
  entered("T2017", "line66850", "100");
  EXPECT_DOUBLE_EQ(line("T2017", "lineA"), 100);
  EXPECT_DOUBLE_EQ(line("T2017", "line67060"), 0);
  EXPECT_EQ(printNum("T2017"), -1);
}

// ---- T936

class Cnil : public CapGainsTest {
 protected:
  double t936(const char* field) { return line("T936", field); }
  // T1 line 13000 from the appendix's other income.
  void otherIncome(const char* amount) { entered("APPENDIX", "line13000_1", amount); }
};

TEST_F(Cnil, ExpensesAndIncomeOfTheYearAndOfEarlierYears) {
  entered("T1WS", "carrying_charge2", "3000");  // T1 line 22100
  entered("T1WS", "interest2", "1000");         // T1 line 12100
  entered("CARRY", "CNIL1", "2000");
  entered("CARRY", "CNIL3", "500");
  EXPECT_DOUBLE_EQ(line("T1", "line22100"), 3000);
  EXPECT_DOUBLE_EQ(t936("lineA"), 3000);
  EXPECT_DOUBLE_EQ(t936("lineB"), 1000);
  EXPECT_DOUBLE_EQ(t936("line16"), 5000);
  EXPECT_DOUBLE_EQ(t936("line19"), 1500);
  EXPECT_DOUBLE_EQ(t936("lineC"), 3500);
  // The balances carried to next year.
  EXPECT_DOUBLE_EQ(line("CARRY", "CNIL2"), 5000);
  EXPECT_DOUBLE_EQ(line("CARRY", "CNIL4"), 1500);
  EXPECT_EQ(printNum("T936"), 0);

  // Income at least equal to the expenses leaves no loss, never a negative one.
  entered("CARRY", "CNIL3", "10000");
  EXPECT_DOUBLE_EQ(t936("lineC"), 0);
}

TEST_F(Cnil, OtherPropertyIncomeWorkedOutOrEntered) {
  entered("APPENDIX", "line9907", "200");
  EXPECT_DOUBLE_EQ(t936("line68100"), 200);
  EXPECT_DOUBLE_EQ(t936("lineB"), 200);
  // An entered 0 takes the place of the amount worked out...
  entered("T936", "line68100_1", "0");
  EXPECT_EQ(disp("line68100_1", "T936"), "0.00");
  EXPECT_DOUBLE_EQ(t936("line68100"), 0);
  // ... and an entry counts only with income of the kinds it comes from.
  entered("T936", "line68100_1", "150");
  EXPECT_DOUBLE_EQ(t936("line68100"), 0);
  otherIncome("1000");
  EXPECT_DOUBLE_EQ(t936("line68100"), 150);
  // Clearing the entry goes back to the amount worked out.
  entered("T936", "line68100_1", "");
  EXPECT_DOUBLE_EQ(t936("line68100"), 200);
}

TEST_F(Cnil, OtherExpensesCountOnlyWithFarmingIncomeOrOtherDeductions) {
  entered("T936", "line68080", "400");
  EXPECT_DOUBLE_EQ(t936("lineA"), 0);
  entered("APPENDIX", "line23200_1", "100");
  ASSERT_DOUBLE_EQ(line("T1", "line23200"), 100);
  EXPECT_DOUBLE_EQ(t936("lineA"), 400);
}

TEST_F(Cnil, RecoveryHeldWithinLine13000) {
  entered("T936", "line68110", "0");  // nothing in line 13000: only 0
  otherIncome("1000");
  EXPECT_FALSE(enter("T936", "line68110", "1000.01"));
  EXPECT_EQ(lastAlert(), "Line 68110 can't be greater than line 13000 on form T1.");
  EXPECT_DOUBLE_EQ(t936("line68110"), 0);
  EXPECT_DOUBLE_EQ(t936("lineB"), 0);
  EXPECT_TRUE(enter("T936", "line68110", "1000"));
  EXPECT_DOUBLE_EQ(t936("lineB"), 1000);
  // Line 13000 falls: the recovery comes down with it, and comes back.
  otherIncome("600");
  EXPECT_DOUBLE_EQ(t936("line68110"), 600);
  EXPECT_DOUBLE_EQ(t936("lineB"), 600);
  otherIncome("1000");
  EXPECT_DOUBLE_EQ(t936("line68110"), 1000);
  EXPECT_DOUBLE_EQ(t936("lineB"), 1000);
  // Without line 13000 the recovery does not reach line B.
  otherIncome("");
  EXPECT_DOUBLE_EQ(t936("lineB"), 0);
}

TEST_F(Cnil, ChartAKeepsTheGainsThatDoNotQualifyOutOfTheLoss) {
  // A gain of 10,000 on other property: taxable 5,000, none of it eligible.
  entered("S3", "third_proceeds", "10000");
  ASSERT_DOUBLE_EQ(line("S3", "line19900"), 5000);
  EXPECT_DOUBLE_EQ(t936("chartA_line1"), 5000);
  EXPECT_DOUBLE_EQ(t936("chartA_line9"), 5000);
  EXPECT_DOUBLE_EQ(t936("chartA_line14"), 5000);
  EXPECT_DOUBLE_EQ(t936("line13"), 5000);
  EXPECT_DOUBLE_EQ(t936("line7"), 0);  // no net capital loss of other years deducted
  // A gain on small business shares of 4,000 as well: taxable 7,000, of
  // which half of 4,000 qualifies.
  gain("first", "4000");
  EXPECT_DOUBLE_EQ(t936("chartA_line5"), 4000);
  EXPECT_DOUBLE_EQ(t936("chartA_line8"), 2000);
  EXPECT_DOUBLE_EQ(t936("chartA_line14"), 5000);
  // Reserves of small business shares count only while schedule 3 takes
  // reserves in at all: here another reserve cancels them out.
  entered("T2017", "line66815", "600");
  EXPECT_DOUBLE_EQ(t936("chartA_line6"), 600);
  EXPECT_DOUBLE_EQ(t936("chartA_line7"), 4600);
  entered("T2017", "line66920", "600");
  ASSERT_DOUBLE_EQ(line("S3", "line19200"), 0);
  EXPECT_DOUBLE_EQ(t936("chartA_line6"), 0);
  EXPECT_EQ(valueOf(findField("chartA_line6", "T936")), "0");
  EXPECT_DOUBLE_EQ(t936("chartA_line8"), 2000);
}

// ---- ABIL

class Abil : public CapGainsTest {};

TEST_F(Abil, ReductionAndAllowableLoss) {
  entered("APPENDIX", "line21699_1", "10000");
  entered("ABIL", "line1_1", "1000");
  entered("ABIL", "line8", "500");
  EXPECT_DOUBLE_EQ(line("ABIL", "line1"), 2000);
  EXPECT_DOUBLE_EQ(line("ABIL", "line14"), 1500);
  EXPECT_DOUBLE_EQ(line("ABIL", "line15"), 1500);
  EXPECT_DOUBLE_EQ(line("ABIL", "lineC"), 8500);
  EXPECT_DOUBLE_EQ(line("ABIL", "lineD"), 4250);
  EXPECT_DOUBLE_EQ(line("T1", "line21700"), 4250);
  EXPECT_DOUBLE_EQ(line("S3", "line17800"), 1500);
  EXPECT_EQ(printNum("ABIL"), 0);
}

TEST_F(Abil, ConversionFactorsMultiplyFirst) {
  entered("ABIL", "line2_1", "0.01");  // 0.01 x 3 / 2 = 0.015
  entered("ABIL", "line3_1", "300");
  entered("ABIL", "line4_1", "30");
  entered("ABIL", "line6_1", "7");
  EXPECT_DOUBLE_EQ(line("ABIL", "line3"), 400);
  EXPECT_DOUBLE_EQ(line("ABIL", "line4"), 40);
  EXPECT_DOUBLE_EQ(line("ABIL", "line6"), 14);
  EXPECT_NEAR(line("ABIL", "line2"), 0.02, 1e-9);  // kept to cents: 0.015 rounds up
}

TEST_F(Abil, TheYear2000ClaimIsConvertedByTheCarriedRate) {
  entered("ABIL", "line5_1", "300");
  EXPECT_DOUBLE_EQ(line("ABIL", "line5"), 400);  // no rate carried: 3/4
  entered("CARRY", "IR", "50");
  EXPECT_DOUBLE_EQ(line("ABIL", "line5"), 600);
  entered("CARRY", "IR", "0");
  EXPECT_DOUBLE_EQ(line("ABIL", "line5"), 0);
  EXPECT_EQ(valueOf(findField("line5", "ABIL")), "0");
}

TEST_F(Abil, TheReductionNeverExceedsTheLoss) {
  entered("APPENDIX", "line21699_1", "1000");
  entered("ABIL", "line6_1", "5000");
  EXPECT_DOUBLE_EQ(line("ABIL", "line15"), 1000);
  EXPECT_DOUBLE_EQ(line("ABIL", "lineD"), 0);
  // Deductions already used up by earlier losses leave no reduction.
  entered("ABIL", "line12", "20000");
  EXPECT_DOUBLE_EQ(line("ABIL", "line14"), 0);
  EXPECT_DOUBLE_EQ(line("ABIL", "lineD"), 500);
}

}  // namespace
}  // namespace ledger::testing
