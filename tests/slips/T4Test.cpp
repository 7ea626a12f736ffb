// The T4 slip: what each copy works out for itself from its boxes, and the
// advice it gives. Figures are the slip's own boxes run through its rules.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

class T4 : public SlipsTest {};

TEST_F(T4, HasTheSlipsFieldsInOrderAndIsNeverPrinted) {
  FormData* c = copyOf("T4");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->fieldCount(), 139u);
  EXPECT_EQ(nameOf(c->fields().front()), "CRATDDHTML");
  EXPECT_EQ(nameOf(c->fields().back()), "AFRMsg");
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
  EXPECT_TRUE(enter("T1", "line31220", "3000"));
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

// Code 71, employment income exempt under the Indian Act, of 6,000 beside
// 30,000 in box 14: filing line 53470 and the income earned outside Quebec
// take it; the CPP earnings and the EI insurable earnings only when the
// slip says contributions were withheld on it.
TEST_F(T4, TaxExemptIncomeOfCodeSeventyOne) {
  t4(0, "province", "ON");
  t4(0, "box14", "30000");
  t4(0, "add_box1_num", "71");
  t4(0, "add_box1_amount", "6000");
  EXPECT_DOUBLE_EQ(slip("box71"), 6000);
  EXPECT_DOUBLE_EQ(slip("line53470"), 6000);
  EXPECT_DOUBLE_EQ(slip("box14noQC"), 36000);
  EXPECT_DOUBLE_EQ(slip("box14noQC_1"), 30000);
  EXPECT_DOUBLE_EQ(slip("line5554"), 30000);
  EXPECT_DOUBLE_EQ(slip("line54780"), 30000);
  t4(0, "CPP_withheld_on_tax_exempt_income", "X");
  EXPECT_DOUBLE_EQ(slip("line5554"), 36000);
  EXPECT_DOUBLE_EQ(slip("line54780"), 30000);
  t4(0, "EI_withheld_on_tax_exempt_income", "X");
  EXPECT_DOUBLE_EQ(slip("line54780"), 36000);
  // Only the exempt income in Quebec: still a Quebec earnings slip.
  t4(0, "province", "QC");
  t4(0, "box14", "");
  EXPECT_DOUBLE_EQ(slip("box14noQC"), 0);
  EXPECT_DOUBLE_EQ(slip("line5548Count"), 1);
}

// Line 53470 adds the self-employed earnings of code 81 of a slip with
// employment code 11 (a placement agency's worker) that shows no box 14 but
// withheld contributions or premiums: 2,000 of code 71 and 4,000 of code 81.
TEST_F(T4, PlacementAgencyEarningsJoinLine53470) {
  struct Case {
    const char* code;
    const char* box14;
    const char* withheldBox;
    double line53470;
  };
  const Case cases[] = {
      {"11", "", "box18", 6000},     {"11", "", "box16", 6000}, {"11", "", "box17", 6000},
      {"11", "", nullptr, 2000},     // nothing withheld
      {"11", "100", "box18", 2000},  // box 14 holds earnings
      {"12", "", "box18", 2000},     // another employment code
  };
  // One slip per case: the rule reads the slip's own boxes only.
  for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
    const Case& c = cases[k];
    t4(k, "add_box1_num", "71");
    t4(k, "add_box1_amount", "2000");
    t4(k, "add_box2_num", "81");
    t4(k, "add_box2_amount", "4000");
    t4(k, "employment_code", c.code);
    t4(k, "box14", c.box14);
    if (c.withheldBox) t4(k, c.withheldBox, "150");
  }
  for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
    const Case& c = cases[k];
    EXPECT_DOUBLE_EQ(slip("line53470", k), c.line53470)
        << c.code << " " << c.box14 << " " << (c.withheldBox ? c.withheldBox : "-");
  }
}

// Line 50270, the PPIP premiums of box 55 (400): left out of an EI-exempt
// slip unless its income is a shareholder's under the Schedule 13 agreement.
TEST_F(T4, PpipPremiumsOfLine50270) {
  t4(0, "box55", "400");
  EXPECT_DOUBLE_EQ(slip("line50270"), 400);
  t4(0, "EI_exempt", "X");
  EXPECT_DOUBLE_EQ(slip("line50270"), 0);
  t4(0, "voting_shares", "X");
  EXPECT_DOUBLE_EQ(slip("line50270"), 0);  // no agreement yet
  EXPECT_TRUE(enter("S13", "agreement", "X"));
  EXPECT_DOUBLE_EQ(slip("line50270"), 400);
  t4(0, "voting_shares", "");
  EXPECT_DOUBLE_EQ(slip("line50270"), 0);
}

// Line 53450 takes the fishing income of code 78 (5,000) of a slip on which
// income tax was deducted (box 22), and nothing otherwise.
TEST_F(T4, FishingIncomeWithTaxDeductedOnLine53450) {
  t4(0, "add_box1_num", "78");
  t4(0, "add_box1_amount", "5000");
  EXPECT_DOUBLE_EQ(slip("box78"), 5000);
  EXPECT_DOUBLE_EQ(slip("line53450"), 0);
  t4(0, "box22", "750");
  EXPECT_DOUBLE_EQ(slip("line53450"), 5000);
}

}  // namespace
}  // namespace ledger::testing
