// A whole first half of a return, from the slips to taxable income, worked
// out by hand line by line.
#include "tests/t1/T1Fixture.h"

namespace ledger::testing {
namespace {

using ReturnScenario = T1Test;

// A single employee in Ontario with investments, an RRSP withdrawal and
// contributions, child care and a capital loss carried forward.
TEST_F(ReturnScenario, SingleEmployeeFromSlipsToTaxableIncome) {
  province("ON");
  set("T4", "box14_1", "58250");
  EXPECT_TRUE(enter("T4", "box44", "620"));   // union dues
  EXPECT_TRUE(enter("T4", "box52", "3100"));  // pension adjustment: reported, not deducted
  EXPECT_TRUE(enter("T1WS", "line12000", "1380"));
  EXPECT_TRUE(enter("T1WS", "line12100", "412.35"));
  EXPECT_TRUE(enter("S3", "line19900", "2500"));
  EXPECT_TRUE(enter("T4RSP", "box16", "3000"));
  EXPECT_TRUE(enter("S7", "line20800", "5000"));
  EXPECT_TRUE(enter("T778", "line25", "4000"));
  EXPECT_TRUE(enter("T1WS", "line22100", "150"));
  EXPECT_TRUE(enter("LOSS", "capital_total", "1000"));  // the earlier years' losses
  EXPECT_TRUE(enter("LOSS", "capital_thisyear", "1000"));

  // 58250 + 1380 + 412.35 + 2500 + 3000
  EXPECT_DOUBLE_EQ(t1("line15000"), 65542.35);
  EXPECT_DOUBLE_EQ(t1("line20600"), 3100);
  // 5000 + 620 + 4000 + 150
  EXPECT_DOUBLE_EQ(t1("line23300"), 9770);
  EXPECT_DOUBLE_EQ(t1("line23400"), 55772.35);
  EXPECT_DOUBLE_EQ(t1("line23600"), 55772.35);
  EXPECT_DOUBLE_EQ(t1("line25700"), 1000);
  EXPECT_DOUBLE_EQ(t1("line26000"), 54772.35);
  EXPECT_EQ(disp("line26000", "T1"), "54,772.35");

  // Moving to Quebec changes nothing here but the province test lines.
  EXPECT_TRUE(enter("S10", "line9", "0"));
  province("QC");
  EXPECT_DOUBLE_EQ(t1("line26000"), 54772.35);
}

// A self-employed Quebec resident: business income, the QPP deductions from
// Schedule 8 and the parental insurance deduction.
TEST_F(ReturnScenario, SelfEmployedQuebecResident) {
  province("QC");
  set("T2125", "line13499", "48000");
  set("T2125", "line13500", "36000");
  EXPECT_TRUE(enter("S8", "line50329", "0"));
  EXPECT_TRUE(enter("S8", "QCpart3_line11", "2036.25"));
  EXPECT_TRUE(enter("S8", "QCpart2_line8", "180.40"));
  EXPECT_TRUE(enter("S8", "QCpart2_line10", "54"));
  EXPECT_TRUE(enter("S8", "QCpart4_line26", "150.20"));
  EXPECT_TRUE(enter("S8", "QCpart4_line27", "75.10"));
  EXPECT_TRUE(enter("S10", "line9", "291.22"));
  EXPECT_TRUE(enter("T1WS", "line23500_line21", "0"));

  EXPECT_DOUBLE_EQ(t1("line13499"), 48000);
  EXPECT_DOUBLE_EQ(t1("line15000"), 36000);
  EXPECT_DOUBLE_EQ(t1("line22200"), 2036.25);  // no 50329 amount: part 3 line 11
  EXPECT_DOUBLE_EQ(t1("line22215"), 75.10);    // earnings: lesser of part 4 lines 26 and 27
  EXPECT_DOUBLE_EQ(t1("line22300"), 291.22);
  // 2036.25 + 75.10 + 291.22
  EXPECT_DOUBLE_EQ(t1("line23300"), 2402.57);
  EXPECT_DOUBLE_EQ(t1("line23600"), 33597.43);
  EXPECT_DOUBLE_EQ(t1("line26000"), 33597.43);
}

}  // namespace
}  // namespace ledger::testing
