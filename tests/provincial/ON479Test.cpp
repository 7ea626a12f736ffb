// Ontario credits: ON479 with its worksheet, ON479-A, the apprenticeship and
// co-operative education worksheet and the benefit application, by tables
// of cases worked out by hand; an Ontario return with these credits from the
// entries to the refund.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class ON479 : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("ON", {"ID", "ON479", "ON479WS", "ON479-A", "ON-WSA", "ON-BEN"});
  }
  double on(const std::string& line) { return value("ON479", line); }
};

struct ContributionCase {
  const char* contributions;
  double column1, column2, column3, line4;
};

class ON479Contributions : public ON479, public ::testing::WithParamInterface<ContributionCase> {};

TEST_P(ON479Contributions, PoliticalContributionCredit) {
  const ContributionCase& c = GetParam();
  EXPECT_TRUE(enter("ON479", "line63110", c.contributions));
  EXPECT_DOUBLE_EQ(value("ON479WS", "line4_col1_line7"), c.column1);
  EXPECT_DOUBLE_EQ(value("ON479WS", "line4_col2_line7"), c.column2);
  EXPECT_DOUBLE_EQ(value("ON479WS", "line4_col3_line7"), c.column3);
  EXPECT_DOUBLE_EQ(on("line4"), c.line4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ON479Contributions,
    ::testing::Values(ContributionCase{"0", 0, 0, 0, 0},
                      ContributionCase{"415", 311.25, 0, 0, 311.25},   // 415 x 75 %
                      ContributionCase{"416", 0, 311.75, 0, 311.75},   // 311.25 + 1 x 50 %
                      ContributionCase{"1384", 0, 795.75, 0, 795.75},  // 311.25 + 969 x 50 %
                      // 795.75 + 1765 x 33.33 % = 1384.02: held to the maximum.
                      ContributionCase{"3149", 0, 0, 1384, 1384},
                      ContributionCase{"2000", 0, 0, 1001.06, 1001.06},  // 795.75 + 616 x 33.33 %
                      ContributionCase{"3150", 0, 0, 0, 1384}));

TEST_F(ON479, TransitAndT1221Credits) {
  EXPECT_TRUE(enter("ON479", "line63100", "3000"));
  // 3000 x 15 %. The limit itself is accepted, and one cent more is refused.
  EXPECT_DOUBLE_EQ(on("line63100_1"), 450);
  EXPECT_FALSE(enter("ON479", "line63100", "3000.01"));
  EXPECT_EQ(lastAlert(), "You can claim maximum $3,000 on line 63100.");
  set("T1221", "line11", "1000");
  EXPECT_DOUBLE_EQ(on("line63220_1"), 50);
  // 450 of transit credit plus 5 % of the 1000 on T1221, which is 50.
  EXPECT_DOUBLE_EQ(on("line6"), 500);
  EXPECT_DOUBLE_EQ(on("line9"), 500);
  set("APPENDIX", "preBankrupt", "X");  // a bankruptcy's values are on no page
  EXPECT_DOUBLE_EQ(on("line63220"), 0);
  EXPECT_DOUBLE_EQ(on("line63220_1"), 0);
}

// The seniors' transit credit: 15 % of up to 3,000 of costs, for a filer 65
// or older at the end of 2019.
TEST_F(ON479, TransitCreditOnlyForAFilerBornIn1954OrEarlier) {
  // A filer born in 1955 turns 64 in 2019, one year short of the condition.
  EXPECT_TRUE(enter("ID", "DOB_year", "1955"));
  EXPECT_FALSE(enter("ON479", "line63100", "2000"));
  EXPECT_EQ(lastAlert(), "You must be 65 or older at the end of 2019 (born in 1954 or earlier) to claim line 63100.");
  // A refused entry is not stored: the line stays blank.
  EXPECT_EQ(disp("line63100", "ON479"), "");
  EXPECT_TRUE(enter("ON479", "line63100", "0"));  // nothing claimed is never refused
  EXPECT_TRUE(enter("ID", "DOB_year", "1954"));
  EXPECT_TRUE(enter("ON479", "line63100", "2000"));
  EXPECT_DOUBLE_EQ(on("line63100_1"), 300);  // 2,000 × 15 %
  EXPECT_DOUBLE_EQ(on("line9"), 300);
  // A later birth year takes the credit back; the costs stay for the review.
  EXPECT_TRUE(enter("ID", "DOB_year", "1990"));
  // The age is tested in the calculation as well as on entry. Without the second test, costs
  // accepted under the earlier birth year would keep giving a credit.
  EXPECT_DOUBLE_EQ(on("line63100_1"), 0);
  EXPECT_DOUBLE_EQ(on("line9"), 0);
  EXPECT_DOUBLE_EQ(on("line63100"), 2000);
  EXPECT_TRUE(enter("ID", "DOB_year", "1954"));
  // The credit returns without the costs being entered again, because the 2000 was kept.
  EXPECT_DOUBLE_EQ(on("line63100_1"), 300);
}

TEST_F(ON479, AResidentOfAnotherProvinceKeepsTheSelfEmployedCredits) {
  EXPECT_TRUE(enter("ON479", "line63100", "1000"));
  EXPECT_TRUE(enter("ON-WSA", "CETC_line1_1", "4000"));  // 1000 + 200
  // 1000 x 15 % of transit credit, and 4000 x 30 % from the co-operative education worksheet.
  EXPECT_DOUBLE_EQ(on("line9"), 150 + 1200);
  province("AB");
  calculateField(findField("line6", "ON479", std::string("0"), std::string("0")));
  calculateField(findField("line9", "ON479", std::string("0"), std::string("0")));
  EXPECT_DOUBLE_EQ(on("line6"), 0);
  // The transit credit of 150 is gone and the 1200 from the worksheet remains.
  EXPECT_DOUBLE_EQ(on("line9"), 1200);
}

TEST_F(ON479, PartnershipNumberGoesWithTheYesAnswer) {
  EXPECT_FALSE(enter("ON479", "line63270", "123456789"));
  EXPECT_EQ(lastAlert(), "Select Yes in line 63265.");
  EXPECT_TRUE(enter("ON479", "line63265_yes", "X"));
  EXPECT_TRUE(enter("ON479", "line63270", "123456789"));
  EXPECT_FALSE(disp("line63270", "ON479").empty());
  // Answering No clears the Yes box and also the number, which would otherwise remain without the
  // answer it depends on.
  EXPECT_TRUE(enter("ON479", "line63265_no", "X"));
  EXPECT_EQ(disp("line63265_yes", "ON479"), "");
  EXPECT_EQ(disp("line63270", "ON479"), "");
}

// ---------------------------------------------------------------- ON479-A

struct RateCase {
  // The family income as text, so that one cent above a limit can be stated exactly.
  const char* family;
  double rate;  // percent
};

class ON479ARate : public ON479, public ::testing::WithParamInterface<RateCase> {};

TEST_P(ON479ARate, RateFallsWithTheFamilyIncome) {
  set("T1", "line23600_negative", GetParam().family);
  EXPECT_NEAR(value("ON479-A", "line7") * 100, GetParam().rate, 1e-9) << GetParam().family;
}

// A limit belongs to the higher rate: 22500 still gives 73 and one cent more gives 71. At 60000
// there is no step, as 49 holds on both sides. Negative income gets the top rate, and the rate
// drops from 1 to 0 just above 150000.
INSTANTIATE_TEST_SUITE_P(
    Cases, ON479ARate,
    ::testing::Values(RateCase{"-5000", 75}, RateCase{"20000", 75}, RateCase{"20000.01", 73},
                      RateCase{"22500", 73}, RateCase{"22500.01", 71}, RateCase{"40000", 59},
                      RateCase{"40000.01", 57}, RateCase{"60000", 49}, RateCase{"60000.01", 49},
                      RateCase{"63600.01", 47}, RateCase{"100000", 27}, RateCase{"150000", 1},
                      RateCase{"150000.01", 0}));

TEST_F(ON479, ChildCareCreditIntoLine63050) {
  set("T1", "line21400", "6000");
  set("T1", "line23600_negative", "54000");  // + 6000 of the deduction: 60000
  // The child care deduction is added back to the net income, 54000 + 6000, so that claiming it
  // doesn't raise the rate.
  EXPECT_DOUBLE_EQ(value("ON479-A", "line5"), 60000);
  EXPECT_DOUBLE_EQ(value("ON479-A", "line8"), 2940);  // 6000 x 49 %
  EXPECT_DOUBLE_EQ(on("line63050"), 2940);
  EXPECT_DOUBLE_EQ(on("line9"), 2940);
  province("AB");
  // The claim is unchanged, so the 0 comes from the change of province alone.
  calculateField(findField("line8", "ON479-A", std::string("0"), std::string("0")));
  EXPECT_DOUBLE_EQ(value("ON479-A", "line8"), 0);
}

TEST_F(ON479, TheSpouseColumnIsEmptiedWhenTheReturnIsNoLongerACouples) {
  tick("ID", "married");
  EXPECT_TRUE(enter("ON479-A", "spouse_line1", "30000"));
  EXPECT_TRUE(enter("ON479-A", "other_line1", "1000"));
  // Both entries of the second column add up: 30000 + 1000.
  EXPECT_DOUBLE_EQ(value("ON479-A", "column2_line1"), 31000);
  EXPECT_TRUE(enter("ID", "married", ""));
  tick("ID", "single");
  // The spouse's figure is cleared while the other entry of the column stays, so the column falls
  // to 1000 and not to 0.
  EXPECT_EQ(disp("spouse_line1", "ON479-A"), "");
  EXPECT_DOUBLE_EQ(value("ON479-A", "column2_line1"), 1000);
  EXPECT_DOUBLE_EQ(value("ON479-A", "line63047"), 1000);
}

// ---------------------------------------------------------------- ON-WSA

struct WsaCase {
  const char* name;
  const char* lineA, *lineB, *payroll;
  double line14, line16, line16_1;
};

class ONWsaApprentice : public ON479, public ::testing::WithParamInterface<WsaCase> {};

TEST_P(ONWsaApprentice, ApprenticeshipCredit) {
  const WsaCase& c = GetParam();
  EXPECT_TRUE(enter("ON-WSA", "ATTC_lineA", c.lineA));
  EXPECT_TRUE(enter("ON-WSA", "ATTC_lineB", c.lineB));
  EXPECT_TRUE(enter("ON-WSA", "ATTC_line7", c.payroll));
  EXPECT_DOUBLE_EQ(value("ON-WSA", "ATTC_line14"), c.line14);
  EXPECT_DOUBLE_EQ(value("ON-WSA", "ATTC_line16"), c.line16);
  EXPECT_DOUBLE_EQ(value("ON-WSA", "ATTC_line16_1"), c.line16_1);
  EXPECT_DOUBLE_EQ(value("ON-WSA", "ATTC_line16_2"), c.line16 != 0 ? 1 : 0);
  EXPECT_DOUBLE_EQ(on("line63280"), c.line16_1);
  EXPECT_DOUBLE_EQ(on("line63255"), c.line16 != 0 ? 1 : 0);
}

// 20000 on line A gives 35 % as the base, 7000, and 10 % as the extra, 2000. At a payroll of
// 700000 the formula would give 1 - 300000 / 200000 = -0.5, which is held to 0, so the base is
// never reduced. On line B 30000 gives 25 % and 5 %.
INSTANTIATE_TEST_SUITE_P(
    Cases, ONWsaApprentice,
    ::testing::Values(
        // 7000 + 2000 x 1
        WsaCase{"small_payroll", "20000", "", "300000", 1, 9000, 9000},
        // 7000 + 2000 x (1 - 100000 / 200000)
        WsaCase{"half_way", "20000", "", "500000", 0.5, 8000, 8000},
        WsaCase{"past_the_band", "20000", "", "700000", 0, 7000, 7000},
        // 7500 + 1500, capped at 5000 without line A
        WsaCase{"other_only", "", "30000", "", 1, 9000, 5000},
        WsaCase{"empty", "", "", "", 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ON479, CooperativeEducationCreditAndABandOfNoWidth) {
  EXPECT_TRUE(enter("ON-WSA", "CETC_line1_1", "20000"));
  EXPECT_DOUBLE_EQ(value("ON-WSA", "CETC_line12"), 6000);  // 5000 + 1000
  // The 6000 is held to the maximum of 3000 for one placement.
  EXPECT_DOUBLE_EQ(value("ON-WSA", "CETC_line12_1"), 3000);
  EXPECT_DOUBLE_EQ(value("ON-WSA", "CETC_line12_2"), 1);
  // A band of no width: above its floor the extra credit is gone; never a
  // division by zero.
  EXPECT_TRUE(enter("ON-WSA", "CETC_line6", "0"));
  EXPECT_TRUE(enter("ON-WSA", "CETC_line3", "400000"));
  // 400000 is the floor itself, not above it, so the full extra credit of 1000 remains even with
  // no width.
  EXPECT_DOUBLE_EQ(value("ON-WSA", "CETC_line7"), 0);
  EXPECT_DOUBLE_EQ(value("ON-WSA", "CETC_line12"), 6000);
  EXPECT_TRUE(enter("ON-WSA", "CETC_line3", "400001"));
  EXPECT_TRUE(std::isfinite(value("ON-WSA", "CETC_line7")));
  // One dollar above the floor the fraction goes straight to 0, and the base of 5000 is left.
  EXPECT_DOUBLE_EQ(value("ON-WSA", "CETC_line10"), 0);
  EXPECT_DOUBLE_EQ(value("ON-WSA", "CETC_line12"), 5000);
  EXPECT_TRUE(enter("ON-WSA", "ATTC_lineA", "20000"));
  EXPECT_TRUE(enter("ON-WSA", "ATTC_line10", "0"));
  EXPECT_TRUE(enter("ON-WSA", "ATTC_line7", "500000"));
  // The apprenticeship side follows the same rule: a payroll of 500000 gave 0.5 with the usual
  // width and gives 0 here, leaving the 7000 base.
  EXPECT_DOUBLE_EQ(value("ON-WSA", "ATTC_line14"), 0);
  EXPECT_DOUBLE_EQ(value("ON-WSA", "ATTC_line16"), 7000);
}

// ---------------------------------------------------------------- ON-BEN

TEST_F(ON479, BenefitApplicationRefusesSeparationWithANonResidentSpouse) {
  EXPECT_TRUE(enter("ON-BEN", "line61080", "X"));
  EXPECT_TRUE(enter("ON-BEN", "line61080", ""));  // emptying is always accepted
  // The box was emptied above because the two ticks exclude each other, whichever is made first.
  tick("APPENDIX", "spouseNonResident");  // the box is refused while line 61080 is ticked
  EXPECT_FALSE(enter("ON-BEN", "line61080", "X"));
  EXPECT_EQ(lastAlert(),
            "You've indicated on form APPENDIX that your spouse is non-resident therefore you can't "
            "select line 61080.");
  // The form has fields for an eighth property, but no address field for a ninth.
  EXPECT_NE(findField("property8_name_of_landlord", "ON-BEN", std::string("0"), std::string("0")), nullptr);
  EXPECT_EQ(findField("property9_address", "ON-BEN", std::string("0"), std::string("0")), nullptr);
}

}  // namespace
}  // namespace ledger::testing
