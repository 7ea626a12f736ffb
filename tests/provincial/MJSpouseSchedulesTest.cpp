// The multiple-jurisdiction schedules 2 of British Columbia, Alberta and
// Saskatchewan: the entry checks of a single return, the amounts worked out
// from entered spouse lines, and on a couple's file the spouse lines read
// from the spouse's return on the branch the residence gives. Figures worked
// by hand from each schedule's caps and each jurisdiction's chart (BC 5.06 %
// to 40,707, then 7.7 % with a base of 2,060; AB 10 %; SK 10.5 %).
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

const char kMarried[] =
    "You must be married or living common-law to claim the credit (form ID).\n"
    "If your marital status changed in this tax year, designate it on form APPENDIX.";
const char kNoBirth[] = "Date of birth for your spouse on form ID has not been entered.";
const char kTooYoung[] = "Your spouse must be 65 or older to claim the credit. (Form ID)";

struct EntryCase {
  const char* name;
  const char* form;
  const char* field;
  const char* value;
  const char* spouseBorn;
  bool married;
  const char* message;  // nullptr: accepted
};

class MJSpouseEntry : public ProvincialTest, public ::testing::WithParamInterface<EntryCase> {
 protected:
  void SetUp() override { bootProvince("ON", {"ID", "BC(S2)MJ", "AB(S2)MJ", "SK(S2)MJ", "MB(S2)MJ", "NB(S2)MJ", "NS(S2)MJ"}); }
};

TEST_P(MJSpouseEntry, EntryChecks) {
  const EntryCase& c = GetParam();
  if (c.spouseBorn) { EXPECT_TRUE(enter("ID", "spouse_DOB_year", c.spouseBorn)); }
  if (c.married) { EXPECT_TRUE(enter("ID", "married", "X")); }
  EXPECT_EQ(enter(c.form, c.field, c.value), c.message == nullptr);
  if (c.message) { EXPECT_EQ(lastAlert(), c.message); }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MJSpouseEntry,
    ::testing::Values(
        // 0 is accepted without a date of birth and unmarried.
        EntryCase{"bc_zero", "BC(S2)MJ", "line1", "0", nullptr, false, nullptr},
        EntryCase{"ab_zero", "AB(S2)MJ", "line1", "0", nullptr, false, nullptr},
        EntryCase{"sk_zero", "SK(S2)MJ", "line2", "0", nullptr, false, nullptr},
        EntryCase{"bc_age_no_birth", "BC(S2)MJ", "line1", "100", nullptr, true, kNoBirth},
        EntryCase{"bc_age_1954", "BC(S2)MJ", "line1", "4791", "1954", true, nullptr},
        EntryCase{"bc_age_cap", "BC(S2)MJ", "line1", "4792", "1954", true, "Line 1 can't be more than $4,791."},
        EntryCase{"bc_age_1955", "BC(S2)MJ", "line1", "1", "1955", true, kTooYoung},
        EntryCase{"bc_age_single", "BC(S2)MJ", "line1", "100", "1950", false, kMarried},
        EntryCase{"ab_age_1954", "AB(S2)MJ", "line1", "5397", "1954", true, nullptr},
        EntryCase{"ab_age_cap", "AB(S2)MJ", "line1", "5398", "1954", true, "Line 1 can't be more than $5,397."},
        EntryCase{"ab_age_1955", "AB(S2)MJ", "line1", "99999", "1955", true, kTooYoung},
        EntryCase{"sk_age_1954", "SK(S2)MJ", "line2", "4894", "1954", true, nullptr},
        EntryCase{"sk_age_cap", "SK(S2)MJ", "line2", "4895", "1954", true, "Line 2 can't be more than $4,894."},
        EntryCase{"sk_age_1955", "SK(S2)MJ", "line2", "1", "1955", true, kTooYoung},
        EntryCase{"sk_senior_1955", "SK(S2)MJ", "line3", "1", "1955", true, kTooYoung},
        EntryCase{"sk_senior_cap", "SK(S2)MJ", "line3", "1293", "1950", true, "Line 3 can't be more than $1,292."},
        // The disability amount: a spouse under 18 has the larger cap.
        EntryCase{"bc_disability_2002", "BC(S2)MJ", "line3", "12686", "2002", true, nullptr},
        EntryCase{"bc_disability_2002_cap", "BC(S2)MJ", "line3", "12687", "2002", true,
                  "Line 3 can't be more than $12,686."},
        EntryCase{"bc_disability_2001", "BC(S2)MJ", "line3", "8013", "2001", true,
                  "Line 3 can't be more than $8,012."},
        EntryCase{"ab_disability_2002", "AB(S2)MJ", "line3", "26152", "2002", true, nullptr},
        EntryCase{"ab_disability_2001", "AB(S2)MJ", "line3", "14941", "2001", true,
                  "Line 3 can't be more than $14,940."},
        EntryCase{"sk_disability_2002", "SK(S2)MJ", "line5", "18928", "2002", true, nullptr},
        EntryCase{"sk_disability_2001", "SK(S2)MJ", "line5", "9465", "2001", true,
                  "Line 5 can't be more than $9,464."},
        EntryCase{"bc_disability_no_birth", "BC(S2)MJ", "line3", "1", nullptr, true, kNoBirth},
        EntryCase{"bc_tuition_cap", "BC(S2)MJ", "line4", "5001", nullptr, true, "Line 4 can't be more than $5,000."},
        EntryCase{"ab_tuition_single", "AB(S2)MJ", "line4", "100", nullptr, false, kMarried},
        // Saskatchewan's children: the marriage before the cap.
        EntryCase{"sk_children_single", "SK(S2)MJ", "line1", "200000", nullptr, false, kMarried},
        EntryCase{"sk_children_cap", "SK(S2)MJ", "line1", "134069", nullptr, true,
                  "You can't claim more than 22 children (maximum $6,094 for each child)."},
        EntryCase{"sk_children", "SK(S2)MJ", "line1", "134068", nullptr, true, nullptr},
        EntryCase{"bc_income_single", "BC(S2)MJ", "line6", "100", nullptr, false, kMarried},
        EntryCase{"sk_credits_married", "SK(S2)MJ", "line8", "100", nullptr, true, nullptr},
        // Manitoba: 3,728; 6,180, or 9,785 for a spouse under 18; 5,000.
        EntryCase{"mb_zero", "MB(S2)MJ", "line3", "0", nullptr, false, nullptr},
        EntryCase{"mb_age_1954", "MB(S2)MJ", "line1", "3728", "1954", true, nullptr},
        EntryCase{"mb_age_cap", "MB(S2)MJ", "line1", "3729", "1954", true, "Line 1 can't be more than $3,728."},
        EntryCase{"mb_age_1955", "MB(S2)MJ", "line1", "1", "1955", true, kTooYoung},
        EntryCase{"mb_disability_2002", "MB(S2)MJ", "line3", "9785", "2002", true, nullptr},
        EntryCase{"mb_disability_2002_cap", "MB(S2)MJ", "line3", "9786", "2002", true,
                  "Line 3 can't be more than $9,785."},
        EntryCase{"mb_disability_2001", "MB(S2)MJ", "line3", "6181", "2001", true,
                  "Line 3 can't be more than $6,180."},
        EntryCase{"mb_tuition_cap", "MB(S2)MJ", "line4", "5001", nullptr, true, "Line 4 can't be more than $5,000."},
        EntryCase{"mb_income_single", "MB(S2)MJ", "line6", "100", nullptr, false, kMarried},
        // New Brunswick: 5,012; 8,310, or 13,158 for a spouse under 18; 5,000.
        EntryCase{"nb_zero", "NB(S2)MJ", "line1", "0", nullptr, false, nullptr},
        EntryCase{"nb_age_cap", "NB(S2)MJ", "line1", "5013", "1954", true, "Line 1 can't be more than $5,012."},
        EntryCase{"nb_age_1955", "NB(S2)MJ", "line1", "1", "1955", true, kTooYoung},
        EntryCase{"nb_disability_2002", "NB(S2)MJ", "line3", "13158", "2002", true, nullptr},
        EntryCase{"nb_disability_2001", "NB(S2)MJ", "line3", "8311", "2001", true,
                  "Line 3 can't be more than $8,310."},
        EntryCase{"nb_tuition_cap", "NB(S2)MJ", "line4", "5001", nullptr, true, "Line 4 can't be more than $5,000."},
        // Nova Scotia: 5,606; 7,341, or 10,790 for a spouse under 18; 5,000.
        EntryCase{"ns_zero", "NS(S2)MJ", "line4", "0", nullptr, false, nullptr},
        EntryCase{"ns_age_cap", "NS(S2)MJ", "line1", "5607", "1954", true, "Line 1 can't be more than $5,606."},
        EntryCase{"ns_disability_2002", "NS(S2)MJ", "line3", "10791", "2002", true,
                  "Line 3 can't be more than $10,790."},
        EntryCase{"ns_disability_2001", "NS(S2)MJ", "line3", "7341", "2001", true, nullptr},
        EntryCase{"ns_credits_single", "NS(S2)MJ", "line7", "100", nullptr, false, kMarried}),
    [](const auto& info) { return std::string(info.param.name); });

// Alberta's pension amount, were a page to let it be typed over, is held
// within its cap before the marriage is asked about; the other
// jurisdictions' pension lines have no check.
TEST_F(MJSpouseEntry, AlbertasPensionAmountIsCheckedAgainstItsCapFirst) {
  FieldData* pension = copyOf("AB(S2)MJ")->field("line2");
  ASSERT_NE(pension, nullptr);
  engine().validValue = "1492";
  EXPECT_FALSE(copyOf("AB(S2)MJ")->form_validate(*pension));
  EXPECT_EQ(lastAlert(), "Line 2 can't be more than $1,491.");
  engine().validValue = "1491";
  EXPECT_FALSE(copyOf("AB(S2)MJ")->form_validate(*pension));
  EXPECT_EQ(lastAlert(), kMarried);
  engine().validValue = "5000";
  EXPECT_TRUE(copyOf("BC(S2)MJ")->form_validate(*copyOf("BC(S2)MJ")->field("line2")));
  EXPECT_TRUE(copyOf("SK(S2)MJ")->form_validate(*copyOf("SK(S2)MJ")->field("line4")));
}

// On a single return the own-credits test is not made: the same amounts as
// a couple's (25,000 x 10 % against a tax of 2,000) leave line 5 less line 8_1.
TEST_F(MJSpouseEntry, ASingleReturnTransfersWhateverItsOwnCreditsCover) {
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  set("T2203", "AB_subtotal_noSpouse", "25000");
  EXPECT_TRUE(enter("AB428MJ", "col1_line4", "10"));
  set("AB428MJ", "line11", "2000");
  ASSERT_TRUE(enter("AB(S2)MJ", "line1", "5000"));
  ASSERT_TRUE(enter("AB(S2)MJ", "line6", "20000"));
  ASSERT_TRUE(enter("AB(S2)MJ", "line7", "19000"));
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line8_1"), 1000);
  EXPECT_DOUBLE_EQ(value("AB(S2)MJ", "line9"), 4000);
}

TEST_F(MJSpouseEntry, SaskatchewansChildrenAreRefusedWhileThisReturnClaimsItsOwn) {
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("SK428", "line58209", "1"));
  EXPECT_FALSE(enter("SK(S2)MJ", "line1", "1"));
  EXPECT_EQ(lastAlert(), "Your spouse can't claim this credit since you have claimed line 58210 on form SK428.");
  EXPECT_TRUE(enter("SK428", "line58209", "0"));
  EXPECT_TRUE(enter("SK(S2)MJ", "line1", "6094"));
}

TEST_F(MJSpouseEntry, SaskatchewanProratesTheChildrenAgeAndSeniorAmounts) {
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  ASSERT_TRUE(enter("SK(S2)MJ", "line1", "6094"));
  ASSERT_TRUE(enter("SK(S2)MJ", "line2", "4894"));
  ASSERT_TRUE(enter("SK(S2)MJ", "line3", "1292"));
  EXPECT_TRUE(enter("S2", "line35500", "1500"));
  EXPECT_DOUBLE_EQ(value("SK(S2)MJ", "line4"), 1000);
  EXPECT_DOUBLE_EQ(value("SK(S2)MJ", "line6"), 13280);
  noReopenCheck("a share of the year for the spouse's amounts that no dates give");
  set("ID", "rateS2", "0.5");
  // (6,094 + 4,894 + 1,292) x 0.5 + 1,000
  EXPECT_DOUBLE_EQ(value("SK(S2)MJ", "line6"), 7140);
  EXPECT_DOUBLE_EQ(value("SK(S2)MJ", "line10"), 7140);
  // An entered zero of the spouse's credits stays shown.
  EXPECT_TRUE(enter("SK(S2)MJ", "line8", "0"));
  EXPECT_EQ(disp("line8", "SK(S2)MJ"), "0.00");
}

// A resident of Alberta with income allocated to British Columbia, on a
// single return: the spouse lines entered.
class MJSpouseSingle : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("AB", {"ID", "T2203", "BC(S2)MJ"});
    ASSERT_TRUE(enter("ID", "married", "X"));
    EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
    ASSERT_TRUE(enter("ID", "spouse_net_income", "20000"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    set("T1", "line23600", "50000");
    set("T1", "line26000", "50000");
    set("T2125", "only_income", "50000");
    ASSERT_TRUE(enter("T2203", "column2_BC", "20000"));
    ASSERT_TRUE(enter("T2203", "column2_AB", "30000"));
  }
  double s2(const std::string& line) { return value("BC(S2)MJ", line); }
};

TEST_F(MJSpouseSingle, TheSpousesIncomeAboveItsCreditsTakesUpTheTransfer) {
  EXPECT_NEAR(value("T2203", "BC_lineA"), 540.51, 0.005);  // 10,682 x 5.06 %
  ASSERT_TRUE(enter("BC(S2)MJ", "line1", "4791"));
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  ASSERT_TRUE(enter("BC(S2)MJ", "line6", "20000"));
  ASSERT_TRUE(enter("BC(S2)MJ", "line7", "12000"));
  EXPECT_DOUBLE_EQ(s2("line2"), 1000);
  EXPECT_DOUBLE_EQ(s2("line5"), 5791);
  EXPECT_DOUBLE_EQ(s2("line8"), 8000);
  EXPECT_DOUBLE_EQ(s2("line9"), 0);
  ASSERT_TRUE(enter("BC(S2)MJ", "line6", "14000"));
  EXPECT_DOUBLE_EQ(s2("line8_1"), 2000);
  EXPECT_DOUBLE_EQ(s2("line9"), 3791);
  EXPECT_DOUBLE_EQ(value("T2203", "line56490"), 3791);
  // (10,682 + 3,791) x 5.06 % = 732.33
  EXPECT_NEAR(value("T2203", "BC_lineA"), 732.33, 0.005);
  EXPECT_EQ(copyOf("BC(S2)MJ")->printNum(), 0);
}

// A couple's file of residents of Ontario: the spouse lines come from the
// spouse's return.
class MJSpouseCouple : public ProvincialTest {
 protected:
  virtual const char* residence() const { return "ON"; }
  void SetUp() override {
    bootProvince(residence(), {"ID", "BC(S2)MJ", "AB(S2)MJ"});
    for (int ret = 0; ret < 2; ++ret)
      for (const char* form : {"AB(S11)MJ", "BC(S11)MJ"}) use(form, ret);
    couple();
    province(residence(), 1);
    engine().currTaxpayer = 0;
    EXPECT_TRUE(enter("APPENDIX", "spouseT2201", "X"));
  }
  double ab(const std::string& line) { return value("AB(S2)MJ", line); }
  double bc(const std::string& line) { return value("BC(S2)MJ", line); }
  // The spouse's AB428MJ below its second bracket.
  void spouseAlbertaIncome(const char* taxable) {
    set("T2203", "line52180", "1000", 0, 1);
    EXPECT_TRUE(enter("AB428MJ", "col2_line2", "131220", 0, 1));
    set("AB428MJ", "line1", taxable, 0, 1);
  }
};

TEST_F(MJSpouseCouple, ANonResidentReadsTheSpousesBlockAndMultipleJurisdictionForms) {
  set("T2203", "AB_line58080", "5000", 0, 1);
  set("APPENDIX", "spouseT2201_spouse", "X", 0, 1);
  set("T2203", "line56340", "2000", 0, 1);
  // The spouse's schedules 11 stand in, with no lines worked out to hold
  // the transfers within: the transfers are stored.
  set("AB(S11)MJ", "line17", "1500", 0, 1);
  spouseAlbertaIncome("30000");
  set("T2203", "AB_line58040", "19369", 0, 1);
  set("T2203", "AB_line58560", "1000", 0, 1);
  EXPECT_DOUBLE_EQ(ab("line1"), 5000);
  EXPECT_DOUBLE_EQ(ab("line3"), 2000);
  EXPECT_DOUBLE_EQ(ab("line4"), 1500);
  EXPECT_DOUBLE_EQ(ab("line6"), 30000);
  EXPECT_DOUBLE_EQ(ab("line7"), 20369);
  EXPECT_DOUBLE_EQ(ab("line8"), 9631);
  // 5,000 + 2,000 + 1,500 = 8,500, all taken up by the spouse's 9,631.
  EXPECT_DOUBLE_EQ(ab("line9"), 0);
  // The spouse's schedule 11 marks its transfer as not for the spouse.
  EXPECT_TRUE(enter("AB(S11)MJ", "line17_1", "X", 0, 1));
  EXPECT_EQ(valueOf(copyOf("AB(S2)MJ")->field("line4")), "0");
  // The resident forms are not read.
  set("AB428", "line58080", "1234", 0, 1);
  EXPECT_DOUBLE_EQ(ab("line1"), 5000);
}

class MJSpouseCoupleInBC : public MJSpouseCouple {
 protected:
  const char* residence() const override { return "BC"; }
};

TEST_F(MJSpouseCoupleInBC, AResidentReadsTheSpousesResidentForms) {
  set("T2203", "BC_line58080", "1000", 0, 1);
  set("BC428", "line58080", "4791", 0, 1);
  // Stored, as the schedules 11 stand in (see above).
  set("BC(S11)", "line59200", "700", 0, 1);
  set("BC(S11)MJ", "line14", "900", 0, 1);
  EXPECT_DOUBLE_EQ(bc("line1"), 4791);
  EXPECT_DOUBLE_EQ(bc("line4"), 700);
  EXPECT_TRUE(enter("BC(S11)", "line59200_1", "X", 0, 1));
  EXPECT_EQ(valueOf(copyOf("BC(S2)MJ")->field("line4")), "0");
}

// With both returns, nothing is transferred while this return's own credits
// at the lowest rate reach its tax: 25,000 x 10 % = 2,500 against 2,000.
TEST_F(MJSpouseCouple, OwnCreditsThatCoverTheTaxTakeNoTransfer) {
  set("T2203", "AB_line58080", "5000", 0, 1);
  spouseAlbertaIncome("0");
  set("T2203", "AB_subtotal_noSpouse", "25000");
  EXPECT_TRUE(enter("AB428MJ", "col1_line4", "10"));
  set("AB428MJ", "line11", "2000");
  EXPECT_DOUBLE_EQ(ab("line5"), 5000);
  EXPECT_DOUBLE_EQ(ab("line9"), 0);
  set("AB428MJ", "line11", "2500");
  EXPECT_DOUBLE_EQ(ab("line9"), 0);  // exactly reached
  set("AB428MJ", "line11", "2500.01");
  EXPECT_DOUBLE_EQ(ab("line9"), 5000);
}

TEST_F(MJSpouseCouple, TheSpousesIncomeAboveTheSecondBracketIsItsTaxAtTheLowestRate) {
  set("T2203", "line52190", "1000", 0, 1);
  EXPECT_TRUE(enter("BC428MJ", "col2_line2", "40707", 0, 1));
  EXPECT_TRUE(enter("BC428MJ", "col1_line4", "5.06", 0, 1));
  set("BC428MJ", "line1", "40000", 0, 1);
  EXPECT_DOUBLE_EQ(bc("line6"), 40000);
  set("BC428MJ", "line1", "50000", 0, 1);
  set("BC428MJ", "line9", "2775.56", 0, 1);
  EXPECT_NEAR(bc("line6"), 54852.96, 0.005);
  set("T1206", "line31C", "100", 0, 1);
  EXPECT_NEAR(bc("line6"), 54952.96, 0.005);
  EXPECT_TRUE(enter("BC428MJ", "col1_line4", "0", 0, 1));
  EXPECT_DOUBLE_EQ(bc("line6"), 100);
}

// A spouse whose return allocates nothing to the jurisdiction has a 428MJ
// that taxes nothing; the spouse's taxable income still takes up what the
// spouse could transfer, worked out on the jurisdiction's chart: 50,000 in
// British Columbia bears 2,060 + 9,293 x 7.7 % = 2,775.561, which is
// 54,852.98 at 5.06 %.
TEST_F(MJSpouseCouple, ASpouseWithNoAllocationStillHasTheIncomeItEarns) {
  set("T1", "line26000", "50000", 0, 1);
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  EXPECT_NEAR(bc("line6"), 54852.98, 0.005);
  EXPECT_DOUBLE_EQ(bc("line2"), 1000);
  EXPECT_DOUBLE_EQ(bc("line9"), 0);  // the pension amount is not transferred free
  set("T1", "line26000", "30000", 0, 1);
  EXPECT_DOUBLE_EQ(bc("line6"), 30000);
}

TEST_F(MJSpouseCouple, PrintedOnlyWhileAllocatedAndTransferring) {
  set("T2203", "column2_BC", "0", 0, 1);  // the spouse's block works out its amounts
  set("BC428MJ", "line11", "1000");  // this return's tax, which its own credits leave
  set("T2203", "BC_line58080", "3000", 0, 1);
  EXPECT_DOUBLE_EQ(bc("line9"), 3000);
  EXPECT_EQ(copyOf("BC(S2)MJ")->printNum(), -1);
  set("T2203", "line52190", "1000");
  EXPECT_EQ(copyOf("BC(S2)MJ")->printNum(), 0);
  set("T2203", "BC_line58080", "0", 0, 1);
  EXPECT_DOUBLE_EQ(bc("line1"), 0);
  EXPECT_DOUBLE_EQ(bc("line9"), 0);
  EXPECT_EQ(copyOf("BC(S2)MJ")->printNum(), -1);
}

}  // namespace
}  // namespace ledger::testing
