// Lines 40400 to 42900 and the net federal tax (line 42000), with the
// variants for residents of Quebec.
#include "tests/t1tax/TaxFixture.h"

namespace ledger::testing {
namespace {

using FederalTax = TaxTest;

TEST_F(FederalTax, BasicFederalTaxAfterTheCreditsNeverNegative) {
  province("ON");
  set("T1", "line12000", "1380");      // taxable dividends
  set("T1", "line12010", "1150");      // of which other than eligible
  taxableIncome("30000", "1800");      // 30000 × 0.15 = 4500
  // 1150 × 0.090301 + 230 × 0.150198 = 103.84615 + 34.54554 = 138.39
  EXPECT_NEAR(t1("line40425"), 138.39, 0.005);
  EXPECT_TRUE(enter("T691", "line127", "10"));
  EXPECT_NEAR(t1("line49"), 1948.39, 0.005);          // 1800 + 138.39 + 10
  EXPECT_NEAR(t1("line42900"), 2551.61, 0.005);       // 4500 − 1948.39
  EXPECT_NEAR(t1("line42000"), 2551.61, 0.005);

  set("T1", "line35000", "9000");
  // The credits are now 9000 + 138.39 + 10 = 9148.39, more than the tax of 4500, so the line stops
  // at 0 instead of going negative.
  EXPECT_DOUBLE_EQ(t1("line42900"), 0);
  EXPECT_DOUBLE_EQ(t1("line42000"), 0);
}

TEST_F(FederalTax, QuebecResidentTakesTheQuebecLinesOfEqualValue) {
  province("QC");
  taxableIncome("50000", "2000");      // (50000 − 47630) × 0.205 + 7145 = 7630.85
  EXPECT_DOUBLE_EQ(t1("line38_QC"), 50000);
  EXPECT_DOUBLE_EQ(t1("line46_QC"), 7630.85);
  EXPECT_DOUBLE_EQ(t1("line52_QC"), 2000);
  EXPECT_DOUBLE_EQ(t1("line42900"), 5630.85);
  // A Quebec resident's line 42900 follows the Quebec credit line.
  set("T1", "line52_1_QC", "3000");
  // 7630.85 − 3000. The credits of 2000 are still on the return but no longer count for the Quebec
  // resident.
  EXPECT_DOUBLE_EQ(t1("line42900"), 4630.85);
  province("ON");
  // Back in Ontario the 3000 stays stored but is ignored, and the ordinary credits count again:
  // 7630.85 − 2000.
  EXPECT_DOUBLE_EQ(t1("line42900"), 5630.85);
}

TEST_F(FederalTax, SplitIncomeTaxAddsToLine40400AndReplacesTheNetTax) {
  province("AB");
  taxableIncome("20000");                          // 3000
  EXPECT_TRUE(enter("T1206", "line3_1", "1000"));  // split income 1000: line 8 = 330
  EXPECT_DOUBLE_EQ(t1("line40424"), 330);
  EXPECT_DOUBLE_EQ(t1("line40400"), 3330);
  // With split income the net federal tax is T1206 line 28: the larger of
  // its line 22 (330) and line 27 (line 40600 3330 − line 41600 0 + 0).
  EXPECT_DOUBLE_EQ(t1206("line28"), 3330);
  // The T1206 result stands in for the net tax and is not added to it, which would give 6660.
  EXPECT_DOUBLE_EQ(t1("line42000"), 3330);
}

// The maximum is taken slot by slot across the copies of the form, and the slots are then added.
// Adding everything would give 450, and taking the larger copy total 300, so 350 tells the methods
// apart.
TEST_F(FederalTax, ForeignTaxCreditAddsTheLargestOfEachCountrySlot) {
  province("ON");
  set("T2209", "amountCountry0", "100");
  set("T2209", "amountCountry1", "50");
  set("T2209", "MamountCountry0", "70");
  copies("T2209", 2);
  set("T2209", "amountCountry0", "300", 1);
  EXPECT_DOUBLE_EQ(t1("line40500"), 350);   // max(100, 300) + 50
  province("YT");
  EXPECT_DOUBLE_EQ(t1("line40500"), 70);    // the M slots
  province("QC");
  EXPECT_DOUBLE_EQ(t1("line40500"), 70);
}

TEST_F(FederalTax, PoliticalContributionCredit) {
  province("ON");
  taxableIncome("40000");                   // 6000
  EXPECT_TRUE(enter("T1WS", "line41000_col2_line7", "300"));
  EXPECT_DOUBLE_EQ(t1("line41000"), 300);
  // One cent over the limit is enough for the maximum, whatever the worksheet's 300 says.
  EXPECT_TRUE(enter("APPENDIX", "line40900_1", "1275.01")); // over 1275: the maximum
  EXPECT_DOUBLE_EQ(t1("line41000"), 650);
  // 3000 × 0.15 = 450 is below the credit of 650, so the credit shrinks to the tax.
  taxableIncome("3000");                    // 450 of tax limits it
  EXPECT_DOUBLE_EQ(t1("line41000"), 450);
  EXPECT_TRUE(enter("T691", "line98", "5"));               // minimum tax: no limit
  EXPECT_DOUBLE_EQ(t1("line41000"), 650);
}

TEST_F(FederalTax, LabourFundAndNetTax) {
  province("ON");
  taxableIncome("40000");                   // 6000
  EXPECT_TRUE(enter("T1", "line41300", "2000"));
  EXPECT_DOUBLE_EQ(t1("line41400"), 300);   // 2000 × 0.15
  EXPECT_TRUE(enter("T1", "line41300", "6000"));
  // 6000 × 0.15 would be 900.
  EXPECT_DOUBLE_EQ(t1("line41400"), 750);   // at most 750
  EXPECT_TRUE(enter("RC210", "box10", "40"));
  EXPECT_TRUE(enter("RC359", "line10", "25"));
  EXPECT_TRUE(enter("T1172", "line10", "12"));
  EXPECT_TRUE(enter("T1172", "line13", "17"));
  // 6000 − 750 + 40 (line 41500) + 17 + 25 (line 41800)
  EXPECT_DOUBLE_EQ(t1("line41700"), 5250);
  EXPECT_DOUBLE_EQ(t1("line41800"), 42);
  // 5250 + 40 + 42: the two additions come after the labour fund credit is taken off.
  EXPECT_DOUBLE_EQ(t1("line42000"), 5332);
}

TEST_F(FederalTax, LoggingCreditOnlyInBritishColumbiaAndQuebec) {
  province("ON");
  set("T1", "line15000", "50000");
  EXPECT_TRUE(enter("APPENDIX", "BCLoggingIncome", "12000"));  // the tax is checked against it
  EXPECT_TRUE(enter("APPENDIX", "BCLoggingTax", "900"));
  // The same entries give a credit once the province is BC, so the 0 here comes from the province
  // alone.
  EXPECT_DOUBLE_EQ(t1("federal_logging_tax_credit"), 0);
  province("BC");
  // min(900, 12000 / 10) × 2 / 3 = 600, within 50000 / 10
  EXPECT_DOUBLE_EQ(t1("federal_logging_tax_credit"), 600);
  set("T1", "line15000", "4000");           // 400 / 1 limits it
  EXPECT_DOUBLE_EQ(t1("federal_logging_tax_credit"), 400);
  set("T1", "line20700", "5000");           // negative: 0
  // 4000 − 5000 leaves −1000 as the income behind the limit, and the credit must not follow it
  // below 0.
  EXPECT_DOUBLE_EQ(t1("federal_logging_tax_credit"), 0);
}

// The sources of a line carry different amounts, 120, 130 and 140 or 2500 and 3100, so the result
// shows which one was chosen. Earlier entries stay in place, so a later source has to win over
// them.
TEST_F(FederalTax, CppOnSelfEmploymentAndProvincialTaxLines) {
  province("ON");
  EXPECT_TRUE(enter("S8", "part4_line7", "120"));
  EXPECT_DOUBLE_EQ(t1("line42100"), 120);
  EXPECT_TRUE(enter("S8", "line50339", "1"));
  EXPECT_TRUE(enter("S8", "part5_line36", "130"));
  EXPECT_DOUBLE_EQ(t1("line42100"), 130);
  EXPECT_TRUE(enter("RC381", "part4_line46", "140"));
  EXPECT_TRUE(enter("T4", "box17", "500"));
  EXPECT_DOUBLE_EQ(t1("line42100"), 140);
  province("QC");
  // The three contribution amounts are still entered; the change of province alone clears the
  // line.
  EXPECT_DOUBLE_EQ(t1("line42100"), 0);

  province("ON");
  EXPECT_TRUE(enter("ON428", "line82", "2500"));
  EXPECT_TRUE(enter("T2203", "part5_line13", "3100"));
  // T2203 already holds 3100, but it must not count until the self-employment province is "MJ".
  EXPECT_DOUBLE_EQ(t1("line42800"), 2500);  // through T1206 line 49
  EXPECT_DOUBLE_EQ(t1("line42800_QC"), 2500);
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  EXPECT_DOUBLE_EQ(t1("line42800"), 3100);
  set("ID", "self_employ_province", "MJX");  // no page takes it: only "MJ" itself is the block
  EXPECT_DOUBLE_EQ(t1("line42800"), 2500);
}

TEST_F(FederalTax, BasicFederalTaxForOtherForms) {
  province("YT");
  taxableIncome("40000", "1000");           // line 42900: 6000 − 1000
  EXPECT_TRUE(enter("YT432", "line3", "300"));
  EXPECT_TRUE(enter("T2203", "line10", "50"));
  EXPECT_DOUBLE_EQ(t1("federal_surtax_outside"), 50);
  EXPECT_DOUBLE_EQ(t1("basic_federal_tax"), 4750);  // 5000 + 50 − 300
  EXPECT_TRUE(enter("T691", "line98", "1"));
  EXPECT_DOUBLE_EQ(t1("federal_surtax_outside"), 0);
  EXPECT_DOUBLE_EQ(t1("basic_federal_tax"), 4700);
}

}  // namespace
}  // namespace ledger::testing
