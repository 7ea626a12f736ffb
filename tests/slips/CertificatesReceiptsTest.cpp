// Tuition certificates into Schedule 11 and contribution receipts into
// Schedule 7: the totals each certificate works out and the schedule lines
// that add every copy.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/FieldAccess.h"
#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

// Enters amounts on copies of certificates and receipts and reads back the totals on each copy and
// the schedule lines that add them up. Schedule values are read straight after an entry, so the
// tests rely on an edit running through to the schedule. The two fixture classes differ just in
// which schedule their helper reads.
class Certificates : public SlipsTest {
 protected:
  double s11(const std::string& line) { return num(line, "S11"); }
};

TEST_F(Certificates, RowsAddUpAndGoToTheDomesticOrForeignTotal) {
  on("T2202", 0, "tuition1", "1500");
  on("T2202", 0, "tuition3", "2000");
  EXPECT_NEAR(num("tuitionTotal", "T2202"), 3500, kCent);
  EXPECT_NEAR(num("tuitionTotal_domestic", "T2202"), 3500, kCent);
  EXPECT_DOUBLE_EQ(num("tuitionTotal_foreign", "T2202"), 0);
  EXPECT_NEAR(s11("line32000"), 3500, kCent);
  on("T2202", 0, "foreign", "yes");
  EXPECT_DOUBLE_EQ(num("tuitionTotal_domestic", "T2202"), 0);
  EXPECT_NEAR(num("tuitionTotal_foreign", "T2202"), 3500, kCent);
  EXPECT_NEAR(s11("line32001"), 3500, kCent);
  EXPECT_DOUBLE_EQ(s11("line32000"), 0);
  // Clearing the flag must bring the amount back.
  on("T2202", 0, "foreign", "");
  EXPECT_NEAR(s11("line32000"), 3500, kCent);
}

TEST_F(Certificates, MonthsKeepTheirDecimalAndAreNotLimitedHere) {
  on("TL11ABCD", 0, "partTime1", "4.5");
  on("TL11ABCD", 0, "partTime2", "3.5");
  on("TL11ABCD", 0, "fullTime1", "8");
  on("TL11ABCD", 0, "fullTime4", "8");
  EXPECT_EQ(disp("partTime1", "TL11ABCD"), "4.5");
  // 4.5 and 3.5 make 8, so the halves were kept and not rounded. The 16 full-time months exceed a
  // year, yet the certificate shows them as they are.
  EXPECT_DOUBLE_EQ(num("partTimeTotal", "TL11ABCD"), 8);
  EXPECT_DOUBLE_EQ(num("fullTimeTotal", "TL11ABCD"), 16);
  EXPECT_DOUBLE_EQ(s11("line32020"), 12);  // the schedule's limit
}

TEST_F(Certificates, ScheduleElevenAddsEveryCertificateOfBothForms) {
  on("T2202", 0, "tuition1", "1000");
  on("T2202", 1, "tuition2", "2500");
  on("TL11ABCD", 0, "tuition1", "400");
  // 1,000 and 2,500 from two copies of T2202, in different rows, plus 400 from TL11ABCD.
  EXPECT_NEAR(s11("line32000"), 3900, kCent);
  EXPECT_EQ(copyOf("TL11ABCD")->field("CRATDDHTML"), nullptr);
  // The two forms don't share all fields: institution3 is missing here but exists on T2202.
  EXPECT_EQ(copyOf("TL11ABCD")->field("institution3"), nullptr);
  EXPECT_NE(copyOf("T2202")->field("institution3"), nullptr);
  EXPECT_TRUE(inChartOf(copyOf("T2202")->field("tuition4")));
  EXPECT_EQ(printNum("T2202"), -1);
}

// -------------------------------------------------------------- receipts

class Receipts : public SlipsTest {
 protected:
  double s7(const std::string& line) { return num(line, "S7"); }
};

TEST_F(Receipts, ReceiptsReachScheduleSeven) {
  use("S7");
  // Checked before any receipt is entered, so the amounts below come from the receipts alone.
  EXPECT_DOUBLE_EQ(s7("line2") + s7("line3") + s7("line12"), 0);
  on("RRSP(R)", 0, "prior_year_amount", "1000");
  on("PRPP(R)", 0, "prior_year_amount", "500");
  on("RRSP(R)", 1, "curr_year_amount", "2500");
  EXPECT_NEAR(s7("line2"), 1500, kCent);
  EXPECT_NEAR(s7("line3"), 2500, kCent);
  on("PRPP(R)", 1, "employer_amount", "300");
  EXPECT_NEAR(s7("line12"), 300, kCent);
  EXPECT_NEAR(s7("line2"), 1500, kCent);
  on("RRSP(R)", 0, "spouse_RRSP", "X");
  // Marking the receipt as the spouse's doesn't take its amount off the line.
  EXPECT_NEAR(s7("line2"), 1500, kCent);
}

TEST_F(Receipts, TheRrspReceiptCopiesTheSin) {
  copies("RRSP(R)", 2);
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  // Read from the second copy, index 1, so the number reaches more than the first. It is entered
  // as plain digits and shown in groups of three.
  EXPECT_EQ(disp("SIN", "RRSP(R)", 1), "046-454-286");
  EXPECT_EQ(copyOf("PRPP(R)")->field("SIN"), nullptr);
}

}  // namespace
}  // namespace ledger::testing
