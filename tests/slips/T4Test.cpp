// The T4 slip: what each copy works out for itself from its boxes, and the
// advice it gives. Figures are the slip's own boxes run through its rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FormBase.h"
#include "engine/Taxpayer.h"
#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

class T4 : public SlipsTest {};

TEST_F(T4, HasTheSlipsFieldsInOrderAndIsNeverPrinted) {
  FormData* c = copyOf("T4");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->fieldCount(), 139u);
  EXPECT_EQ(c->fields().front()->fieldName, "CRATDDHTML");
  EXPECT_EQ(c->fields().back()->fieldName, "AFRMsg");
  EXPECT_EQ(printNum("T4"), -1);
  EXPECT_EQ(engine().taxpayer(0).form("T4")->formNumber, "");
}

// A slip of 50,000 in Ontario with 2,500 of CPP withheld counts wholly in
// the CPP group; the same slip in Quebec with QPP withheld in the Quebec group.
TEST_F(T4, OntarioAndQuebecSlipsFallInTheirGroups) {
  t4(0, "box14", "50000");
  t4(0, "box16", "2500");
  t4(0, "province", "ON");
  EXPECT_DOUBLE_EQ(slip("line5554"), 50000);         // box 26 empty: box 14
  EXPECT_DOUBLE_EQ(slip("line50339"), 50000);
  EXPECT_DOUBLE_EQ(slip("line50339_RC381"), 50000);
  EXPECT_DOUBLE_EQ(slip("line50329"), 0);            // a CPP slip
  EXPECT_DOUBLE_EQ(slip("CPPQPPContribution"), 2500);  // 2,500 < 50,000
  EXPECT_DOUBLE_EQ(slip("box14noQC"), 50000);
  EXPECT_DOUBLE_EQ(slip("line5548Count"), 0);
  EXPECT_DOUBLE_EQ(slip("line50339Count"), 1);

  t4(0, "box16", "");
  t4(0, "box17", "2700");
  t4(0, "province", "QC");
  EXPECT_DOUBLE_EQ(slip("line50329"), 50000);
  EXPECT_DOUBLE_EQ(slip("line50339"), 0);
  EXPECT_DOUBLE_EQ(slip("line5548Count"), 1);
  EXPECT_DOUBLE_EQ(slip("line50339Count"), 0);
  EXPECT_DOUBLE_EQ(slip("box14noQC"), 0);
  EXPECT_DOUBLE_EQ(slip("PPIP_insurable_earning_QC"), 50000);  // box 56 empty: box 14
}

TEST_F(T4, AnRcmpSlipInQuebecCountsWithTheCpp) {
  t4(0, "box14", "40000");
  t4(0, "box16", "1900");
  t4(0, "province", "QC");
  EXPECT_DOUBLE_EQ(slip("line50339"), 0);
  t4(0, "RCMP", "X");
  EXPECT_DOUBLE_EQ(slip("line50339"), 40000);
  EXPECT_DOUBLE_EQ(slip("line50339Count"), 1);
  EXPECT_DOUBLE_EQ(slip("line5548Count"), 0);
}

TEST_F(T4, ExemptSlipLeavesEveryPensionAmountAndWarns) {
  t4(0, "box14", "50000");
  t4(0, "box16", "2500");
  t4(0, "province", "ON");
  ASSERT_TRUE(enter("T4", "CPP_exempt", "X"));
  for (const char* f : {"line5554", "line50330", "line50340", "line50329", "line50339",
                        "line50339_RC381", "line50329_RC381", "CPPQPPContribution"})
    EXPECT_DOUBLE_EQ(slip(f), 0) << f;
  EXPECT_DOUBLE_EQ(slip("line50339Count"), 1);  // the counts do not look at the exemption
  EXPECT_EQ(lastAlert(),
            "If you select this box, amounts from this T4 slip will not be used to calculate CPP "
            "over payment. For more detail, see S8.");
}

// Born in 2001 in month 7: the QPP earnings count from the 18th birthday,
// 5/12 of 57,400 = 23,916.67; born in 2002, none.
TEST_F(T4, QuebecEarningsForTheInterProvincialFormStopAtTheYoungMaximum) {
  t4(0, "box14", "50000");
  t4(0, "box17", "2700");
  t4(0, "province", "QC");
  born(2001, 7);
  EXPECT_NEAR(slip("line50329_RC381"), 23916.67, kCent);
  born(2002, 1);
  EXPECT_DOUBLE_EQ(slip("line50329_RC381"), 0);
  born(1990, 1);
  EXPECT_DOUBLE_EQ(slip("line50329_RC381"), 50000);  // below the full 57,400
}

TEST_F(T4, InsurableEarningsAndPremiums) {
  t4(0, "box14", "52000");
  t4(0, "box24", "40000");
  EXPECT_DOUBLE_EQ(slip("line54780"), 40000);  // box 24 wins over box 14
  t4(0, "EI_exempt", "X");
  EXPECT_DOUBLE_EQ(slip("line54780"), 0);
  t4(0, "EI_exempt", "");
  t4(0, "box24", "");
  EXPECT_DOUBLE_EQ(slip("line54780"), 52000);

  // Box 18 of 600 and box 55 of 400: a Quebec resident claims PPIP apart.
  t4(0, "box18", "600");
  t4(0, "box55", "400");
  province("QC");
  EXPECT_DOUBLE_EQ(slip("EIpremium"), 600);
  province("ON");
  EXPECT_DOUBLE_EQ(slip("EIpremium"), 1000);
}

TEST_F(T4, EmployerNumberTiesTheSlipToOneStatement) {
  t4(0, "box18", "800");
  t4(0, "employer_id", "2");
  EXPECT_DOUBLE_EQ(slip("EI2"), 800);
  EXPECT_DOUBLE_EQ(slip("EI1"), 0);
  EXPECT_DOUBLE_EQ(slip("EI3"), 0);
  // Code 81 of 5,000 with box 26 of 20,000: self-employed earnings of 5,000.
  t4(0, "box26", "20000");
  t4(0, "add_box1_num", "81");
  t4(0, "add_box1_amount", "5000");
  EXPECT_DOUBLE_EQ(slip("line5554_1"), 5000);
  EXPECT_DOUBLE_EQ(slip("line5554"), 0);  // box 26 with coded earnings
  EXPECT_DOUBLE_EQ(slip("noLine5554_2"), 5000);
  EXPECT_DOUBLE_EQ(slip("noLine5554_1"), 0);
}

// Code 87 of 1,000: employment income when the volunteer amount is claimed
// on line 31220, not otherwise.
TEST_F(T4, EmergencyVolunteerCodeJoinsIncomeOnlyWithTheClaim) {
  t4(0, "box14", "30000");
  t4(0, "add_box1_num", "87");
  t4(0, "add_box1_amount", "1000");
  EXPECT_DOUBLE_EQ(slip("box87"), 1000);
  EXPECT_DOUBLE_EQ(slip("box14_1"), 30000);
  set("T1", "line31220", "3000");
  EXPECT_DOUBLE_EQ(slip("box14_1"), 31000);
}

TEST_F(T4, CodeAdviceNamesTheFormToUse) {
  struct Case {
    const char* code;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"78", "Use form T2121 to calculate your net fishing income."},
      {"83",
       "Use form T2125 to calculate your net business income. Also, select the same Employer ID "
       "on this T4 and corresponding T2125."},
      {"85", "Use form MEDICAL to enter premiums for private health services plans."},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(enter("T4", "add_box3_num", c.code));
    EXPECT_EQ(lastAlert(), c.message) << c.code;
  }
  const std::size_t shown = alertCount();
  ASSERT_TRUE(enter("T4", "add_box3_num", "42"));
  ASSERT_TRUE(enter("T4", "add_box3_amount", "85"));  // an amount, not a code
  EXPECT_EQ(alertCount(), shown);
}

}  // namespace
}  // namespace ledger::testing
