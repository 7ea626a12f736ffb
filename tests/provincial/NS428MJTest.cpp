// NS428MJ, Nova Scotia tax on a multiple-jurisdiction return, with T2203
// and the other forms holding what a test stores. Figures worked by hand
// from the form's chart: 8.79 % to 29,590, 14.95 % over it (base 2,601),
// 16.67 % over 59,180 (7,025), 17.5 % over 93,000 (12,662), 21 % over
// 150,000 (22,637); minimum tax at 57.5 %; the low-income reduction 300
// each and 165 a child, less 5 % of family income over 15,000.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

// Checks the multiple-jurisdiction form by storing figures in the forms it reads, entering claims
// on the form itself, and comparing the resulting lines with hand-worked amounts. The helper
// allocated supplies the jurisdiction share and the taxable income, and a test then adds credits,
// income or a change of province. Steps within a test build on each other, since stored values
// stay in place until they are overwritten. Some checks compare the field's text and others its
// number, the latter usually to half a cent.
class NS428MJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("NS", {"ID", "NS428MJ"}); }
  double ns(const std::string& line, int ret = 0) { return value("NS428MJ", line, ret); }
  std::string stored(const std::string& line) { return valueOf(copyOf("NS428MJ")->field(line)); }
  void allocated(const char* share, const char* taxable, int ret = 0) {
    set("T2203", "line52120", "1000", 0, ret);
    set("T2203", "column5_NS", share, 0, ret);
    set("T1", "line26000", taxable, 0, ret);
  }
  // 50,000 in column 2: 20,410 x 14.95 % = 3,051.30 + 2,601 = 5,652.30;
  // the block's credits of 1,000 leave 4,652.30; 60 % allocated.
  void workedExample() {
    // With 50,000 also as net income, the low-income reduction is used up: 5 % of the 35,000 over
    // 15,000 is 1,750, far above 300.
    allocated("60", "50000");
    set("T1", "line23600", "50000");
    set("T2203", "line57910", "1000");
  }
};

TEST_F(NS428MJ, TheChartTaxesTheWholeTaxableIncomeAtItsBandEdges) {
  // The edge belongs to the lower band: 150,000 is still taxed in column 4, and one dollar more
  // moves it to column 5.
  struct Case {
    const char* taxable;
    int column;
    double line9;
  } cases[] = {
      {"29590", 1, 2600.96},    // 29,590 x 8.79 %
      {"29591", 2, 2601.15},    // 1 x 14.95 % + 2,601
      {"150000", 4, 22637.00},  // 57,000 x 17.5 % + 12,662
      {"150001", 5, 22637.21},  // 1 x 21 % + 22,637
  };
  for (const Case& c : cases) {
    allocated("60", c.taxable);
    for (int col = 1; col <= 5; ++col)
      EXPECT_EQ(ns("col" + std::to_string(col) + "_line7") != 0, col == c.column) << c.taxable << " col " << col;
    EXPECT_NEAR(ns("line9"), c.line9, 0.005) << c.taxable;
  }
  set("T2203", "line52120", "0");
  EXPECT_EQ(stored("line1"), "0");
  EXPECT_DOUBLE_EQ(ns("line9"), 0);
  EXPECT_EQ(copyOf("NS428MJ")->printNum(), -1);
}

// The young children's and pension amounts of 1,000 at 8.79 %, 40 % of it
// given back: 35.16; the minimum tax lines at 57.5 %.
TEST_F(NS428MJ, AResidentGetsBackTheCreditsTheShareCutOff) {
  workedExample();
  set("T2203", "NS_line58230", "600");
  set("T2203", "NS_line58360", "400");
  EXPECT_NEAR(ns("line9"), 5652.30, 0.005);
  // The share applies after the credits: 5,652.30 - 1,000 = 4,652.30, and 60 % of that is
  // 2,791.38.
  EXPECT_NEAR(ns("line20"), 2791.38, 0.005);
  EXPECT_NEAR(ns("line21"), 87.90, 0.005);
  EXPECT_NEAR(ns("line25"), 35.16, 0.005);
  EXPECT_NEAR(ns("line26"), 2756.22, 0.005);
  EXPECT_EQ(copyOf("NS428MJ")->printNum(), 0);
  set("T1", "line40427", "100");
  set("T691", "line120", "200");
  EXPECT_NEAR(ns("line14"), 57.50, 0.005);
  EXPECT_NEAR(ns("line17"), 115, 0.005);
  EXPECT_NEAR(ns("line18"), 4652.30 - 57.50 + 115, 0.005);
  // Another province's resident: none of the resident lines.
  set("T2036", "amountCountry0", "20");
  // Entered while the filer still lives in Nova Scotia, so the zero expected after the move shows
  // that a claim already made is withdrawn.
  EXPECT_TRUE(enter("NS428MJ", "line62150", "400"));
  set("T1WS", "line30100_line1", "7494");
  province("NB");
  for (const char* line : {"line10", "line13", "line21_1", "line25_1", "line28", "line50_1", "line62150_1", "line65"})
    EXPECT_EQ(stored(line), "0") << line;
}

TEST_F(NS428MJ, TheLowIncomeReductionOfASingleResident) {
  allocated("60", "15000");
  const struct {
    const char* income;
    double line49, line50;
  } cases[] = {{"15000", 0, 300}, {"21000", 300, 0}, {"30000", 750, 0}};
  for (const auto& c : cases) {
    set("T1", "line23600", c.income);
    EXPECT_NEAR(ns("line42"), 300, 0.005) << c.income;
    EXPECT_NEAR(ns("line49"), c.line49, 0.005) << c.income;
    EXPECT_NEAR(ns("line50"), c.line50, 0.005) << c.income;
  }
  set("T1", "line23600", "15000");
  ASSERT_TRUE(enter("NS428MJ", "line60999", "3"));
  EXPECT_NEAR(ns("line60999_1"), 495, 0.005);
  EXPECT_NEAR(ns("line50"), 795, 0.005);
  // 15,000 x 8.79 % = 1,318.50, at 60 % 791.10: the reduction takes it all.
  EXPECT_NEAR(ns("line38"), 791.10, 0.005);
  // The reduction of 795 exceeds the tax of 791.10, so the line stops at 0 and the 3.90 left over
  // is not paid out.
  EXPECT_DOUBLE_EQ(ns("line51"), 0);
  // Giving up the basic claim brings line61990 to 0 although three children were entered above.
  ASSERT_TRUE(enter("NS428MJ", "line61950", "0"));
  EXPECT_EQ(stored("line61990"), "0");
  province("PE");
  EXPECT_EQ(stored("line50_1"), "0");
}

TEST_F(NS428MJ, TheCreditsAfterTheReductionAndTheirLimits) {
  allocated("100", "100000");
  set("T1", "line23600", "100000");
  // 12,662 + 7,000 x 17.5 % = 13,887.
  EXPECT_NEAR(ns("line52"), 13887, 0.005);
  const struct {
    const char* line;
    const char* entry;
    const char* credit;
    double amount;
  } cases[] = {
      {"line62100", "1000", "line62100_1", 750},   {"line62100", "1001", "line62100_1", 750},
      {"line62100", "400", "line62100_1", 300},    {"line62180_1", "10000", "line62180", 2000},
      {"line62180_1", "10001", "line62180", 2000}, {"line62180_1", "1000", "line62180", 200},
      {"line62150", "400", "line62150_1", 100},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(enter("NS428MJ", c.line, c.entry));
    EXPECT_NEAR(ns(c.credit), c.amount, 0.005) << c.line << " " << c.entry;
  }
  EXPECT_NEAR(ns("line58"), 13887 - 300 - 100 - 200, 0.005);
  set("T1285", "line6", "100");
  set("T225", "line3", "200");
  set("T224", "line3", "300");
  // The three forms come off in turn, so the deductions accumulate: 100, then 300, then 600.
  EXPECT_NEAR(ns("line60"), 13287 - 100, 0.005);
  EXPECT_NEAR(ns("line62"), 13287 - 300, 0.005);
  EXPECT_NEAR(ns("line64"), 13287 - 600, 0.005);
  set("T224", "line3", "99999");
  // A claim larger than the tax left brings the line to 0, not below.
  EXPECT_DOUBLE_EQ(ns("line64"), 0);
  EXPECT_DOUBLE_EQ(ns("line66"), 0);
}

TEST_F(NS428MJ, TheAgeCreditOfAResidentBelow23999Point50) {
  allocated("60", "23999");
  set("T1WS", "line30100_line1", "7494");
  EXPECT_NEAR(ns("line65"), 1000, 0.005);
  set("T1", "line26000", "23999.50");
  // The limit itself is excluded: 23,999 earns the credit and 23,999.50 does not.
  EXPECT_EQ(stored("line65"), "0");
  set("T1", "line26000", "23999");
  set("T1WS", "line30100_line1", "0");
  // Taxable income is back under the limit here, so this zero comes from the missing age amount
  // alone.
  EXPECT_EQ(stored("line65"), "0");
}

TEST_F(NS428MJ, EntryChecks) {
  // For 2019, a birth year of 2006 gives 13 and 2005 gives 14, the youngest age accepted.
  EXPECT_TRUE(enter("ID", "DOB_year", "2006"));
  EXPECT_FALSE(enter("NS428MJ", "line61950", "300"));
  EXPECT_EQ(lastAlert(), "You must be 14 or older to claim line 61950.");
  EXPECT_TRUE(enter("ID", "DOB_year", "2005"));
  EXPECT_TRUE(enter("NS428MJ", "line61950", "300"));
  // The volunteers' credit is a resident's: another's entry is set back.
  EXPECT_TRUE(enter("NS428MJ", "line62400", "500"));
  EXPECT_NEAR(ns("line62400"), 500, 0.005);
  province("ON");
  // Unlike the age check, which refuses the entry, this one accepts it, shows the alert and then
  // sets the field to 0.
  EXPECT_TRUE(enter("NS428MJ", "line62400", "600"));
  EXPECT_EQ(lastAlert(), "You can only claim the credit if you are resident of NS.");
  EXPECT_EQ(stored("line62400"), "0");
}

TEST_F(NS428MJ, TheChildrensMonthsAddUp) {
  const char* months[] = {"12", "12", "6"};
  for (int k = 0; k < 3; ++k) {
    const std::string child = "child" + std::to_string(k + 1);
    ASSERT_TRUE(enter("NS428MJ", child + "_name", "Sam"));
    ASSERT_TRUE(enter("NS428MJ", child + "_year", "2016"));
    ASSERT_TRUE(enter("NS428MJ", child + "_month1", months[k]));
  }
  EXPECT_DOUBLE_EQ(ns("total_month"), 30);
}

// Mend: each return's basic reduction is tested against the form the other
// return files on, and the spouse's return starts without it.
TEST_F(NS428MJ, ACoupleClaimsTheBasicReductionOnceOnTheFormsItFilesOn) {
  couple();
  allocated("60", "20000", 0);
  allocated("60", "20000", 1);
  for (int ret = 0; ret < 2; ++ret) {
    engine().currTaxpayer = ret;
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ", 0, ret));
  }
  EXPECT_NEAR(ns("line61950"), 300, 0.005);
  EXPECT_DOUBLE_EQ(ns("line61950", 1), 0);
  engine().currTaxpayer = 1;
  // The entry is accepted but taken back to 0, because the first return still holds its 300 on the
  // same form.
  EXPECT_TRUE(enter("NS428MJ", "line61950", "300", 0, 1));
  EXPECT_DOUBLE_EQ(ns("line61950", 1), 0);
  EXPECT_EQ(lastAlert(), "You cannot claim the credit since your spouse has claimed.");
  engine().currTaxpayer = 0;
  EXPECT_TRUE(enter("NS428MJ", "line61950", "0"));
  // The first return files on NS428MJ, so a claim left on its NS428 must not block the spouse,
  // whose 300 now stands.
  EXPECT_TRUE(enter("NS428", "line61950", "300"));
  engine().currTaxpayer = 1;
  EXPECT_TRUE(enter("NS428MJ", "line61950", "300", 0, 1));
  EXPECT_NEAR(ns("line61950", 1), 300, 0.005);
  engine().currTaxpayer = 0;
}

}  // namespace
}  // namespace ledger::testing
