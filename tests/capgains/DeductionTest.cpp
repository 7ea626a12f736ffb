// Form T657, the capital gains deduction, and T1 line 25400 that takes it,
// worked from schedule 3, T2017, T936 and CARRY with the whole registry.
// Figures by hand from the form's limits: 375,000 (a), 400,000 (b), 406,800
// (c), 412,088 (e), 417,858 (g), 424,126 (i), 433,456 (k) and 500,000 for
// the farm and fishing sections d, f, h, j and l.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/model/FieldAccess.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "tests/capgains/CapGainsFixture.h"

namespace ledger::testing {
namespace {

class Deduction : public CapGainsTest {
 protected:
  double t657(const char* field) { return line("T657", field); }
  double deduction() { return line("T1", "line25400"); }
  void answerNo(char section) { entered("T657", std::string("part3") + section + "_no", "X"); }
  // Only the named sections stay answered yes.
  void onlyAnswered(const std::string& sections) {
    for (char s = 'a'; s <= 'l'; ++s)
      if (sections.find(s) == std::string::npos) answerNo(s);
  }
  // A reserve of qualified farm or fishing property transferred to a child
  // brought into income: T2017 line A (and so lines C and G, schedule 3 line
  // 19200) of `amount`.
  void childFarmReserve(const char* amount) { entered("T2017", "line66815", amount); }
};

TEST_F(Deduction, AFreshFormHasEveryQuestionAnsweredYesAndNothingToPrint) {
  for (char s = 'a'; s <= 'l'; ++s) EXPECT_EQ(disp(std::string("part3") + s + "_yes", "T657"), "X") << s;
  EXPECT_DOUBLE_EQ(t657("line32"), 375000);
  EXPECT_DOUBLE_EQ(t657("line116"), 433456);
  EXPECT_DOUBLE_EQ(t657("line129"), 0);
  EXPECT_EQ(printNum("T657"), -1);
  EXPECT_DOUBLE_EQ(deduction(), 0);
}

TEST_F(Deduction, SharesGainWithinTheCurrentLimit) {
  gain("first", "400000");
  EXPECT_DOUBLE_EQ(t657("line1"), 400000);
  EXPECT_DOUBLE_EQ(t657("line4"), 200000);
  EXPECT_DOUBLE_EQ(t657("line5"), 200000);  // schedule 3 line 19900
  EXPECT_DOUBLE_EQ(t657("line8"), 200000);
  EXPECT_DOUBLE_EQ(t657("line14"), 200000);
  EXPECT_DOUBLE_EQ(t657("line23"), 200000);
  EXPECT_DOUBLE_EQ(t657("line31"), 200000);
  EXPECT_DOUBLE_EQ(t657("line118"), 433456);
  EXPECT_DOUBLE_EQ(t657("line119"), 200000);
  EXPECT_DOUBLE_EQ(t657("line120"), 200000);
  EXPECT_DOUBLE_EQ(t657("line122"), 200000);
  EXPECT_DOUBLE_EQ(t657("line123"), 0);  // line 14 below line 118
  EXPECT_DOUBLE_EQ(t657("line129"), 200000);
  EXPECT_DOUBLE_EQ(deduction(), 200000);
  EXPECT_EQ(printNum("T657"), 0);
}

TEST_F(Deduction, SharesGainAboveTheLimitOpensTheFarmSection) {
  gain("first", "1000000");
  EXPECT_DOUBLE_EQ(t657("line14"), 500000);
  EXPECT_DOUBLE_EQ(t657("line120"), 433456);
  EXPECT_DOUBLE_EQ(t657("line122"), 433456);
  EXPECT_DOUBLE_EQ(t657("line123"), 66544);  // line 122 equal to line 118 is enough
  EXPECT_DOUBLE_EQ(t657("line125"), 66544);
  EXPECT_DOUBLE_EQ(t657("line126"), 0);  // no farm or fishing gain
  EXPECT_DOUBLE_EQ(t657("line127"), 0);
  EXPECT_DOUBLE_EQ(t657("line129"), 433456);
  EXPECT_DOUBLE_EQ(deduction(), 433456);
}

TEST_F(Deduction, FarmGainUsesTheWholeFarmLimit) {
  gain("second_farm", "1000000");
  EXPECT_DOUBLE_EQ(t657("line14"), 500000);
  EXPECT_DOUBLE_EQ(t657("line122"), 433456);
  EXPECT_DOUBLE_EQ(t657("line123"), 66544);
  EXPECT_DOUBLE_EQ(t657("line126"), 500000);
  EXPECT_DOUBLE_EQ(t657("line127"), 66544);
  EXPECT_DOUBLE_EQ(t657("line129"), 500000);
  EXPECT_DOUBLE_EQ(deduction(), 500000);
}

TEST_F(Deduction, TheInvestmentLossLowersTheCumulativeLimit) {
  entered("T1WS", "carrying_charge2", "3000");
  entered("T1WS", "interest2", "1000");
  entered("CARRY", "CNIL1", "2000");
  entered("CARRY", "CNIL3", "500");
  gain("first", "400000");
  EXPECT_DOUBLE_EQ(line("T936", "lineC"), 3500);
  EXPECT_DOUBLE_EQ(t657("line28"), 3500);
  EXPECT_DOUBLE_EQ(t657("line31"), 196500);
  EXPECT_DOUBLE_EQ(deduction(), 196500);
}

TEST_F(Deduction, TheAnnualLimitAtLine118EqualsLOnlyFromThere) {
  // Half of the lifetime limit exactly: section l's conditions hold on
  // equality...
  gain("first", "866912");
  ASSERT_DOUBLE_EQ(t657("line14"), 433456);
  EXPECT_DOUBLE_EQ(t657("line123"), 66544);
  EXPECT_DOUBLE_EQ(deduction(), 433456);
  // ... and not one cent below.
  gain("first", "866911.98");
  ASSERT_DOUBLE_EQ(t657("line14"), 433455.99);
  EXPECT_DOUBLE_EQ(t657("line123"), 0);
  EXPECT_DOUBLE_EQ(deduction(), 433455.99);
}

// ---- the sections with reserves of T2017: a reserve of 2,000 on small
// business shares gives lines 14 and 31 1,000, and sections a, b and c
// (which read T2017 line A or C) gains of 1,000.

TEST_F(Deduction, SectionsAddTheLatestOrAllEarlierDeductions) {
  childFarmReserve("2000");
  ASSERT_DOUBLE_EQ(t657("line14"), 1000);
  ASSERT_DOUBLE_EQ(t657("line31"), 1000);
  onlyAnswered("abg");
  EXPECT_DOUBLE_EQ(t657("line38"), 1000);  // a: half of 2,000
  EXPECT_DOUBLE_EQ(t657("line39"), 399000);
  EXPECT_DOUBLE_EQ(t657("line46"), 1000);
  EXPECT_DOUBLE_EQ(t657("line47"), 2000);  // b: its own 1,000 plus a's
  EXPECT_DOUBLE_EQ(t657("line48"), 0);     // c not answered
  EXPECT_DOUBLE_EQ(t657("line56"), 0);
  EXPECT_DOUBLE_EQ(t657("line82"), 417858 - 1000 - 2000);  // g: every earlier total
  EXPECT_DOUBLE_EQ(t657("line89"), 3000);
  EXPECT_DOUBLE_EQ(t657("line90"), 3000);  // g reads T2017 line B: no gain of its own
  EXPECT_DOUBLE_EQ(deduction(), 1000);     // within lines 14 and 31

  // With e answered as well, e takes the latest earlier total only (b's).
  entered("T657", "part3e_yes", "X");
  EXPECT_EQ(disp("part3e_no", "T657"), "");
  EXPECT_DOUBLE_EQ(t657("line65"), 412088 - 2000);
  EXPECT_DOUBLE_EQ(t657("line72"), 2000);
  EXPECT_DOUBLE_EQ(t657("line89"), 1000 + 2000 + 2000);
}

TEST_F(Deduction, AnsweringNoEmptiesTheSectionAndWhatFollowsIt) {
  childFarmReserve("2000");
  ASSERT_DOUBLE_EQ(t657("line56"), 1000 + 2000 + 0);  // c: min(room, 1,000) plus b's 2,000
  EXPECT_DOUBLE_EQ(t657("line62"), t657("line56"));
  answerNo('c');
  EXPECT_EQ(disp("part3c_yes", "T657"), "");
  EXPECT_DOUBLE_EQ(t657("line48"), 0);
  EXPECT_EQ(valueOf(findField("line48", "T657")), "0");
  EXPECT_DOUBLE_EQ(t657("line56"), 0);
  EXPECT_DOUBLE_EQ(t657("line62"), 0);  // d copies c's total whatever its answer
  EXPECT_DOUBLE_EQ(t657("line55"), 2000);
}

TEST_F(Deduction, AFarmSectionAppliesOnlyBeyondTheRoomBeforeIt) {
  // Sections a to c take 1,000, 2,000 and 3,000 of 1,000 gains each; c's
  // room is cut by an amount used instead of chart 2.
  childFarmReserve("2000");
  entered("T657", "line49_1", "403800");  // c's room: 406,800 - 2,000 - 403,800 = 1,000
  ASSERT_DOUBLE_EQ(t657("line50"), 1000);
  EXPECT_DOUBLE_EQ(t657("line56"), 3000);
  EXPECT_DOUBLE_EQ(t657("line57"), 0);  // line 14 equal to line 50 is not beyond it
  entered("T657", "line49_1", "403800.01");
  ASSERT_DOUBLE_EQ(t657("line50"), 999.99);
  EXPECT_DOUBLE_EQ(t657("line56"), 2999.99);
  EXPECT_DOUBLE_EQ(t657("line57"), 500000 - 2999.99);
  EXPECT_DOUBLE_EQ(t657("line59"), 500000 - 2999.99);
  // An entered 0 stands for no amount: chart 2 again.
  entered("T657", "line49_1", "0");
  EXPECT_DOUBLE_EQ(t657("line49"), 0);
  EXPECT_DOUBLE_EQ(t657("line50"), 404800);
}

TEST_F(Deduction, AnEnteredCapOfZeroCaps) {
  childFarmReserve("2000");
  entered("T657", "line47_1", "0");
  EXPECT_EQ(disp("line47_1", "T657"), "0.00");
  EXPECT_EQ(disp("part3b_yes", "T657"), "X");
  EXPECT_DOUBLE_EQ(t657("line47"), 0);
  EXPECT_DOUBLE_EQ(t657("line55"), 0);  // c takes b's total, now 0
  entered("T657", "line47_1", "");
  EXPECT_DOUBLE_EQ(t657("line47"), 2000);
}

TEST_F(Deduction, EveryQuestionAnsweredNo) {
  gain("first", "400000");
  onlyAnswered("");
  for (const char* f : {"line32", "line39", "line48", "line57", "line65", "line74", "line82", "line91", "line99",
                        "line108", "line116", "line123", "line38", "line47", "line56", "line64", "line73", "line81",
                        "line90", "line98", "line107", "line115", "line122", "line129"})
    EXPECT_DOUBLE_EQ(t657(f), 0) << f;
  EXPECT_EQ(printNum("T657"), -1);
  EXPECT_DOUBLE_EQ(deduction(), 0);
}

// The total of section i is its result, the earlier deductions included;
// its "lesser" line alone leaves them out.
TEST_F(Deduction, SectionITotalIsWhatTheReturnTakes) {
  childFarmReserve("2000");
  onlyAnswered("ai");
  EXPECT_DOUBLE_EQ(t657("line105"), 0);  // i reads T2017 line B: no gain of its own
  EXPECT_DOUBLE_EQ(t657("line106"), 1000);
  EXPECT_DOUBLE_EQ(t657("line107"), 1000);
  EXPECT_DOUBLE_EQ(deduction(), 1000);
}

TEST_F(Deduction, Line24IsRefusedAboveTwoThousand) {
  gain("first", "400000");
  EXPECT_TRUE(enter("T657", "line24", "2000"));
  EXPECT_DOUBLE_EQ(t657("line31"), 198000);
  EXPECT_FALSE(enter("T657", "line24", "2000.01"));
  EXPECT_EQ(lastAlert(), "Line 24 can't be more than $2,000.");
  EXPECT_DOUBLE_EQ(t657("line24"), 2000);
  EXPECT_DOUBLE_EQ(t657("line31"), 198000);
  EXPECT_DOUBLE_EQ(deduction(), 198000);
}

TEST_F(Deduction, TheGainsChartKeepsWhatTheDeductionsLeft) {
  entered("T657", "colA_line2", "500");
  entered("T657", "colB_line2", "800");  // more than the gains: nothing left
  entered("T657", "colA_line4", "1000");
  entered("T657", "colC_line4", "300");
  entered("T657", "colD_line4", "400");  // more than column C: no deduction
  entered("T657", "colA_line7", "900");
  entered("T657", "colC_line7", "250");
  EXPECT_DOUBLE_EQ(t657("colF_line2"), 800);
  EXPECT_DOUBLE_EQ(t657("colG_line2"), 0);
  EXPECT_DOUBLE_EQ(t657("colE_line4"), 0);
  EXPECT_DOUBLE_EQ(t657("colF_line4"), 0);
  EXPECT_DOUBLE_EQ(t657("colG_line4"), 1000);
  EXPECT_DOUBLE_EQ(t657("colE_line7"), 250);
  EXPECT_DOUBLE_EQ(t657("colG_line7"), 650);
  EXPECT_DOUBLE_EQ(t657("line26"), 1650);
  EXPECT_DOUBLE_EQ(t657("line30"), 1650);
}

TEST_F(Deduction, ChartTwoBringsEarlierDeductionsToThisYearsRate) {
  entered("T657", "chart2_line_a", "100");
  entered("T657", "chart2_line_b", "400");
  entered("T657", "chart2_line_d", "300");
  entered("T657", "chart2_line_f", "90");
  entered("T657", "chart2_line_h", "300");
  entered("T657", "chart2_line_j", "7");
  EXPECT_DOUBLE_EQ(t657("chart2_line_c"), 100);
  EXPECT_DOUBLE_EQ(t657("chart2_line_e"), 100);
  EXPECT_DOUBLE_EQ(t657("chart2_line_g"), 30);
  EXPECT_DOUBLE_EQ(t657("chart2_line_i"), 100);  // no rate carried: 3/4
  EXPECT_DOUBLE_EQ(t657("chart2_line_k"), 100 + 400 - 100 + 300 - 100 + 90 - 30 + 300 - 100 + 7);
  EXPECT_DOUBLE_EQ(t657("line33"), 867);
  EXPECT_DOUBLE_EQ(t657("line34"), 375000 - 867);
  entered("CARRY", "IR", "50");
  EXPECT_DOUBLE_EQ(t657("chart2_line_i"), 0);
  entered("CARRY", "IR", "0");
  EXPECT_DOUBLE_EQ(t657("chart2_line_i"), 0);
  EXPECT_EQ(valueOf(findField("chart2_line_i", "T657")), "0");
  EXPECT_DOUBLE_EQ(t657("chart2_line_k"), 967);
}

// A file saved while the form stood in, with the section results typed in:
// it opens, the results are the form's own, and the open names each typed
// result it did not take.
TEST_F(Deduction, AFileWithTypedSectionResultsOpensWithTheCalculatedOnes) {
  gain("first", "400000");
  entered("T657", "line25", "10");
  std::string text = taxFileText();
  const std::size_t form = text.find("name=\"T657\"");
  ASSERT_NE(form, std::string::npos);
  const std::size_t at = text.find("<field name=\"line25\"", form);
  ASSERT_NE(at, std::string::npos);
  text.insert(at,
              "<field name=\"line122\" type=\"0\">7,000.00</field><field name=\"line129\" type=\"0\">9,000.00</field>"
              "<field name=\"line107\" type=\"0\">5,000.00</field>");
  TaxFile file;
  std::string message;
  ASSERT_TRUE(readTaxFileFromMemory(text, "typed.X19", file, message)) << message;
  const std::size_t alerts = platform.alerts.size();
  openTaxFile(file, "typed.X19");
  ASSERT_EQ(platform.alerts.size(), alerts + 1);
  for (const char* line : {"line122 of form T657: the entry 7,000.00", "line129 of form T657: the entry 9,000.00",
                           "line107 of form T657: the entry 5,000.00"})
    EXPECT_NE(platform.lastAlertText().find(line), std::string::npos) << platform.lastAlertText();
  EXPECT_DOUBLE_EQ(t657("line122"), 200000);
  EXPECT_DOUBLE_EQ(t657("line129"), 200000);
  EXPECT_DOUBLE_EQ(t657("line107"), 0);
  EXPECT_DOUBLE_EQ(deduction(), 199990);
}

}  // namespace
}  // namespace ledger::testing
