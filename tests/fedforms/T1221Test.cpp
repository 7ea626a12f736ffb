// Form T1221, the Ontario focused flow-through share resource expenses, with
// every program form calculating: the rows rebuilt from the T101 and T5013
// slips, the total of every slip on line 11, ON479's 5 % credit on it and
// T1229's exploration pool reduced by that credit.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Text.h"
#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {
namespace {

class T1221 : public FedFormTest {
 protected:
  void SetUp() override {
    boot();
    province("ON");
    use("T1221");
  }
  double line(const std::string& name) { return num(name, "T1221"); }
  std::string id(int row) { return disp("ID" + std::to_string(row), "T1221"); }
  double amountOf(int row) { return line("line" + std::to_string(row)); }
  void t101(int copy, const char* idNumber, const char* box145) {
    ASSERT_TRUE(enter("T101", "id_number", idNumber, copy));
    ASSERT_TRUE(enter("T101", "box145", box145, copy));
  }
  void t5013(int copy, const char* box200) {
    ASSERT_TRUE(enter("T5013", "add_box1_num", "200", copy));
    ASSERT_TRUE(enter("T5013", "add_box1_amount", box200, copy));
  }
  // Rows 1 to 10 as "id:amount", an empty row as ":0".
  std::string rows() {
    std::string out;
    for (int r = 1; r <= 10; ++r) out += id(r) + ":" + fixedText(amountOf(r), 0) + " ";
    return out;
  }
};

// Box 145 of 100, 0 and 50: rows 1 and 2; the credit is 5 % of 150 = 7.50,
// which reduces T1229's exploration pool.
TEST_F(T1221, SlipsWithAnAmountFillTheRowsAndTheOntarioCredit) {
  EXPECT_EQ(printNum("T1221"), -1);
  copies("T101", 3);
  t101(0, "FT-1", "100");
  t101(1, "FT-2", "0");
  t101(2, "FT-3", "50");
  EXPECT_EQ(rows(), "FT-1:100 FT-3:50 :0 :0 :0 :0 :0 :0 :0 :0 ");
  EXPECT_DOUBLE_EQ(line("line11"), 150);
  EXPECT_EQ(disp("slips_beyond_rows", "T1221"), "");
  EXPECT_EQ(printNum("T1221"), 0);
  EXPECT_DOUBLE_EQ(num("line63220", "ON479"), 150);
  EXPECT_DOUBLE_EQ(num("line63220_1", "ON479"), 7.50);
  use("T1229");
  EXPECT_DOUBLE_EQ(num("CCEE_line8", "T1229"), 7.50);
  EXPECT_DOUBLE_EQ(num("partIV_line2", "T1229"), 7.50);

  // A slip set to 0 moves the later ones up and clears the last row used.
  ASSERT_TRUE(enter("T101", "box145", "", 0));
  EXPECT_EQ(rows(), "FT-3:50 :0 :0 :0 :0 :0 :0 :0 :0 :0 ");
  EXPECT_DOUBLE_EQ(line("line11"), 50);
  // The identification number follows its slip.
  ASSERT_TRUE(enter("T101", "id_number", "FT-9", 2));
  EXPECT_EQ(id(1), "FT-9");

  // Another province: T1229 takes no Ontario credit; the form does not print.
  ASSERT_TRUE(enter("T101", "box144", "200", 2));  // Manitoba's credit: 30 %
  province("MB");
  EXPECT_DOUBLE_EQ(num("CCEE_line8", "T1229"), 60);
  EXPECT_EQ(printNum("T1221"), -1);
  EXPECT_DOUBLE_EQ(line("line11"), 50);  // no calculation tests the province
}

// T101 rows come before T5013 rows whatever the order the slips were entered
// in. Mend: a row a T5013 slip fills shows no identification, not the number
// a T101 slip left in that row.
TEST_F(T1221, PartnershipSlipsFollowTheResourceSlipsWithoutAnIdentification) {
  t5013(0, "30");
  EXPECT_EQ(rows(), ":30 :0 :0 :0 :0 :0 :0 :0 :0 :0 ");
  copies("T101", 2);
  t101(0, "FT-1", "100");
  t101(1, "FT-2", "200");
  EXPECT_EQ(rows(), "FT-1:100 FT-2:200 :30 :0 :0 :0 :0 :0 :0 :0 ");
  ASSERT_TRUE(enter("T101", "box145", "0", 1));
  EXPECT_EQ(rows(), "FT-1:100 :30 :0 :0 :0 :0 :0 :0 :0 :0 ");
  EXPECT_DOUBLE_EQ(line("line11"), 130);
}

// Mend: twelve slips with an amount fill the ten rows, and line 11 is the
// total of all twelve; the page says how many are beyond the rows.
TEST_F(T1221, NoSlipBeyondTheTenthRowIsDropped) {
  copies("T101", 7);
  copies("T5013", 5);
  for (int c = 0; c < 7; ++c) t101(c, ("R" + std::to_string(c + 1)).c_str(), std::to_string(10 * (c + 1)).c_str());
  for (int c = 0; c < 5; ++c) t5013(c, std::to_string(100 * (c + 1)).c_str());
  EXPECT_EQ(rows(), "R1:10 R2:20 R3:30 R4:40 R5:50 R6:60 R7:70 :100 :200 :300 ");
  // 10 + 20 + ... + 70 = 280; 100 + ... + 500 = 1,500.
  EXPECT_DOUBLE_EQ(line("line11"), 1780);
  EXPECT_EQ(disp("slips_beyond_rows", "T1221"), "2 more slips are included in line 11");
  EXPECT_DOUBLE_EQ(num("line63220_1", "ON479"), 89);
  // Back to ten slips: no count.
  ASSERT_TRUE(enter("T5013", "add_box1_amount", "", 4));
  ASSERT_TRUE(enter("T5013", "add_box1_amount", "", 3));
  EXPECT_EQ(disp("slips_beyond_rows", "T1221"), "");
  EXPECT_DOUBLE_EQ(line("line11"), 880);
}

TEST_F(T1221, TheRowsAreTheSlipsOwnNotEntries) {
  t101(0, "FT-1", "100");
  EXPECT_FALSE(enter("T1221", "line1", "500"));
  EXPECT_FALSE(enter("T1221", "ID1", "X"));
  EXPECT_DOUBLE_EQ(amountOf(1), 100);
  EXPECT_TRUE(enter("T1221", "address", "12 Main St"));
  // A pass over every calculated field passes the rows by: they have no
  // calculation of their own.
  platform.logLines.clear();
  engine().taxpayer(0).check_calculation();
  for (const std::string& l : platform.logLines) EXPECT_EQ(l.rfind("No calculation method", 0), std::string::npos) << l;
  EXPECT_EQ(id(1), "FT-1");
  EXPECT_DOUBLE_EQ(amountOf(1), 100);
}

}  // namespace
}  // namespace ledger::testing
