// Schedules 3 and 3A: gains by section, the summary in the first copy, the
// slips and other forms added in, line 52300, and the mutual fund and stock
// rows at the taxpayer's share. Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/FormData.h"
#include "tests/support/ScheduleFixture.h"

namespace ledger::testing {
namespace {

class S3 : public ScheduleTest {
 protected:
  double s3(const std::string& line, int copy = 0) { return num(line, "S3", copy); }
  // One disposition of a section in a copy.
  void sell(const std::string& prefix, const char* proceeds, const char* acb, const char* outlays = "0",
            int copy = 0) {
    EXPECT_TRUE(enter("S3", prefix + "_proceeds", proceeds, copy));
    EXPECT_TRUE(enter("S3", prefix + "_ACB", acb, copy));
    EXPECT_TRUE(enter("S3", prefix + "_expenses", outlays, copy));
  }
};

struct SummaryCase {
  const char* name;
  const char* section1Gain;  // proceeds of section 1 with an ACB of 1000 ("" none)
  const char* section3Gain;  // foreclosure of farm property, ACB 0
  const char* section7Gain;  // other foreclosure, ACB 0
  double lineA, line19900, line52300;
};

class S3Summary : public S3, public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(S3Summary, TaxableGainsAndLine52300) {
  const SummaryCase& c = GetParam();
  if (*c.section1Gain) sell("first", c.section1Gain, "1000");
  if (*c.section3Gain) sell("second_mortgage", c.section3Gain, "0");
  if (*c.section7Gain) sell("sixth", c.section7Gain, "0");
  EXPECT_DOUBLE_EQ(s3("lineA"), c.lineA);
  EXPECT_DOUBLE_EQ(s3("line19900"), c.line19900);
  EXPECT_DOUBLE_EQ(s3("line52300"), c.line52300);
  // The return takes a net capital loss only in the year of death.
  EXPECT_DOUBLE_EQ(num("line12700", "T1"), c.line19900 > 0 ? c.line19900 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S3Summary,
    ::testing::Values(
        // 1000 + 600 = 1600; 19900 = 800; 52300 = min(0.5 x 1600, 800) = 800.
        SummaryCase{"sections_3_and_7", "", "1000", "600", 1600, 800, 800},
        // Section 1 sold at 0 against 1000: -1000; A = 600; 19900 = 300;
        // 52300 = min(800, 300) = 300.
        SummaryCase{"with_a_loss_in_section_1", "0", "1000", "600", 600, 300, 300},
        // A net loss: A = -1000 + 200 = -800; 19900 = -400; 52300 = min(100, 0) = 0.
        SummaryCase{"net_loss", "0", "200", "", -800, -400, 0},
        // Gains elsewhere only: section 1 gain 3000 - 1000 = 2000; 19900 = 1000; 52300 = 0.
        SummaryCase{"no_foreclosure_gain", "3000", "", "", 2000, 1000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S3, GainIsProceedsLessCostLessOutlays) {
  sell("forth", "10000", "-500", "250");  // a negative cost base is accepted
  EXPECT_DOUBLE_EQ(s3("forth_gain"), 10250);  // 10000 + 500 - 250
  sell("fifth", "900", "1000", "50");
  EXPECT_DOUBLE_EQ(s3("fifth_gain"), -150);  // a loss stays negative
  EXPECT_DOUBLE_EQ(s3("lineA"), 10100);      // 10250 - 150
}

TEST_F(S3, PersonalUsePropertyLossOnlyWhenAllowed) {
  sell("seventh", "500", "800");
  EXPECT_DOUBLE_EQ(s3("seventh_gain"), 0);
  EXPECT_TRUE(enter("S3", "personalLoss", "X"));
  EXPECT_DOUBLE_EQ(s3("seventh_gain"), -300);  // 500 - 800
  EXPECT_DOUBLE_EQ(s3("line15800"), -300);
}

TEST_F(S3, PrincipalResidenceGainsCountOnlyWhenPositive) {
  set("T2091(IND)", "line56", "-400");
  EXPECT_DOUBLE_EQ(s3("line15800"), 0);
  set("T2091(IND)", "line56", "400");
  set("T1255", "line56", "100");
  EXPECT_DOUBLE_EQ(s3("line15800"), 500);  // 400 + 100
}

struct ListedCase {
  const char* name;
  const char* proceeds;
  const char* acb;
  const char* available;  // LOSS personal_thisyear
  double lpp, line15900;
};

class S3Listed : public S3, public ::testing::WithParamInterface<ListedCase> {};

TEST_P(S3Listed, LossesOfOtherYearsReduceOnlyNetGains) {
  const ListedCase& c = GetParam();
  // The claim is held to the losses of other years listed on the form.
  EXPECT_TRUE(enter("LOSS", "personal_amount1", c.available));
  EXPECT_TRUE(enter("LOSS", "personal_thisyear", c.available));
  sell("eighth", c.proceeds, c.acb);
  EXPECT_DOUBLE_EQ(s3("lpp_losses"), c.lpp);
  EXPECT_DOUBLE_EQ(s3("line15900"), c.line15900);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S3Listed,
    ::testing::Values(ListedCase{"part_used", "1000", "0", "400", 400, 600},     // 1000 - 400
                      ListedCase{"all_absorbed", "1000", "0", "1500", 1000, 0},  // min(1000, 1500)
                      ListedCase{"net_loss", "1000", "1500", "1500", 0, 0}),     // gain -500
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S3, SlipsAndOtherFormsJoinTheSummary) {
  sell("third", "5000", "4000");         // 1000
  set("T5", "line17400", "300");
  EXPECT_TRUE(enter("T4PS", "box34", "-100"));
  set("T5013", "box151", "50");
  EXPECT_TRUE(enter("APPENDIX", "line17400_1", "20"));
  set("T3", "line17600", "700");
  EXPECT_TRUE(enter("T1206", "lineF", "200"));
  EXPECT_TRUE(enter("S3", "line16100", "100"));
  set("ABIL", "line15", "400");
  set("T2017", "line67060", "600");
  EXPECT_DOUBLE_EQ(s3("line17400"), 270);  // 300 - 100 + 50 + 20
  EXPECT_DOUBLE_EQ(s3("line17600"), 500);  // 700 - 200
  EXPECT_DOUBLE_EQ(s3("lineD"), 900);      // 1000 - 100
  EXPECT_DOUBLE_EQ(s3("lineG"), 1670);     // 900 + 270 + 500
  EXPECT_DOUBLE_EQ(s3("line19100"), 1270); // 1670 - 400
  EXPECT_DOUBLE_EQ(s3("line19700"), 1870); // 1270 + 600
  EXPECT_DOUBLE_EQ(s3("line19900"), 935);  // 1870 x 0.5
}

TEST_F(S3, TrustGainsByKind) {
  copies("T3", 2);
  set("T3", "line10700", "800", 0);
  set("T3", "line11000", "300", 1);
  EXPECT_DOUBLE_EQ(s3("line10700"), 800);
  EXPECT_DOUBLE_EQ(s3("line11000"), 300);
}

TEST_F(S3, SummaryOnlyInTheFirstCopy) {
  copies("S3", 2);
  sell("second_mortgage", "1000", "0", "0", 1);
  sell("sixth", "600", "0", "0", 0);
  set("T5", "line17400", "40");
  for (int copy : {0, 1}) {
    EXPECT_DOUBLE_EQ(s3("line12400", copy), 1000) << copy;
    EXPECT_DOUBLE_EQ(s3("line17400", copy), 40) << copy;
    EXPECT_EQ(printNum("S3", copy), 0) << copy;
  }
  EXPECT_DOUBLE_EQ(s3("lineA"), 1600);
  EXPECT_DOUBLE_EQ(s3("line19900"), 820);  // (1600 + 40) x 0.5
  EXPECT_DOUBLE_EQ(s3("line52300"), 800);  // min(0.5 x 1600, 820)
  for (const char* line : {"lineA", "lineB", "lineD", "lineG", "line19100", "line19700", "line19900",
                           "line52300"})
    EXPECT_DOUBLE_EQ(s3(line, 1), 0) << line;
  // A later change of the second copy reaches the first copy's summary.
  EXPECT_TRUE(enter("S3", "second_mortgage_proceeds", "2000", 1));
  EXPECT_DOUBLE_EQ(s3("line19900"), 1320);  // (2000 + 600 + 40) x 0.5
}

// Whatever writes the first copy (an entry, or an import or the interview
// storing the amount), every copy shows the new totals.
TEST_F(S3, EveryCopyShowsTheTotalsWhateverWritesTheFirstCopy) {
  copies("S3", 2);
  EXPECT_TRUE(enter("S3", "giftDonation", "X", 1));
  EXPECT_TRUE(enter("S3", "sixth_proceeds", "600"));
  EXPECT_TRUE(enter("S3", "forth_proceeds", "900"));
  for (int copy : {0, 1}) {
    EXPECT_DOUBLE_EQ(s3("line15500", copy), 600) << copy;
    EXPECT_DOUBLE_EQ(s3("line13599", copy), 900) << copy;
  }
  // The second copy's gift now stands on non-zero section 5 totals.
  EXPECT_DOUBLE_EQ(s3("capital_property_gift", 1), 1);
}

// The sections whose dispositions have a proceeds and a gain total.
struct SectionTotals {
  const char* stem;
  const char* proceedsLine;
  const char* gainLine;
};
constexpr SectionTotals kSectionTotals[] = {
    {"first", "line10699", "line10700"},       {"second_farm", "line10999", "line11000"},
    {"second_mortgage", "line12399", "line12400"}, {"third", "line13199", "line13200"},
    {"forth", "line13599", "line13800"},       {"fifth", "line15199", "line15300"},
    {"sixth", "line15499", "line15500"},
};

TEST_F(S3, EverySectionTotalsItsDispositionsOfEveryCopy) {
  copies("S3", 2);
  for (const SectionTotals& c : kSectionTotals) {
    SCOPED_TRACE(c.stem);
    sell(c.stem, "1000", "400", "50", 0);  // 1000 - 400 - 50 = 550
    sell(c.stem, "300", "500", "0", 1);    // 300 - 500 = -200, a loss
    EXPECT_DOUBLE_EQ(s3(std::string(c.stem) + "_gain", 0), 550);
    EXPECT_DOUBLE_EQ(s3(std::string(c.stem) + "_gain", 1), -200);
    for (int copy : {0, 1}) {
      EXPECT_DOUBLE_EQ(s3(c.proceedsLine, copy), 1300) << copy;  // 1000 + 300
      EXPECT_DOUBLE_EQ(s3(c.gainLine, copy), 350) << copy;       // 550 - 200
    }
  }
  EXPECT_DOUBLE_EQ(s3("lineA"), 2450);  // seven sections of 350
}

// Schedule 3A's totals and the gifts of form T1170 join sections 4 and 6.
TEST_F(S3, GiftsAndMutualFundsJoinTheirSections) {
  sell("third", "200", "50");  // 150
  sell("fifth", "100", "40");  // 60
  EXPECT_TRUE(enter("S3A", "proceed1", "500"));
  EXPECT_TRUE(enter("S3A", "ACB1", "800"));
  EXPECT_TRUE(enter("S3A", "expense1", "20"));  // 500 - 800 - 20 = -320
  // Mutual funds: 1000 less a cost of 400 is a gain of 600; bonds: 300
  // less 100, 200. No eligible amount of a gift: the whole gain is taxed.
  EXPECT_TRUE(enter("T1170", "mutual_fund_col2_line1", "1000"));
  EXPECT_TRUE(enter("T1170", "mutual_fund_col3_line1", "400"));
  EXPECT_TRUE(enter("T1170", "bond_col2_line1", "300"));
  EXPECT_TRUE(enter("T1170", "bond_col3_line1", "100"));
  EXPECT_DOUBLE_EQ(s3("line13199"), 1700);  // 200 + 500 + 1000
  EXPECT_DOUBLE_EQ(s3("line13200"), 430);   // 150 - 320 + 600
  EXPECT_DOUBLE_EQ(s3("line15199"), 400);   // 100 + 300
  EXPECT_DOUBLE_EQ(s3("line15300"), 260);   // 60 + 200
}

TEST_F(S3, GiftOfSectionFiveProperty) {
  EXPECT_TRUE(enter("S3", "giftDonation", "X"));
  EXPECT_DOUBLE_EQ(s3("capital_property_gift"), 0);  // nothing disposed of
  sell("forth", "2000", "500");
  EXPECT_DOUBLE_EQ(s3("capital_property_gift"), 1);
  EXPECT_DOUBLE_EQ(s3("capital_property_donation"), 2000);
  EXPECT_DOUBLE_EQ(s3("capital_property_gain"), 1500);
  EXPECT_TRUE(enter("S3", "giftDonation", ""));
  EXPECT_DOUBLE_EQ(s3("capital_property_gift"), 0);
  EXPECT_DOUBLE_EQ(s3("capital_property_donation"), 0);
  EXPECT_DOUBLE_EQ(s3("capital_property_gain"), 0);
}

TEST_F(S3, AnswersOfLine17900ExcludeEachOther) {
  EXPECT_TRUE(enter("S3", "box1", "X"));
  EXPECT_TRUE(enter("S3", "box2", "X"));
  EXPECT_EQ(disp("box1", "S3"), "");
  EXPECT_EQ(disp("box2", "S3"), "X");
}

TEST_F(S3, EmptyCopyIsNotPrinted) { EXPECT_EQ(printNum("S3"), -1); }

// ---- Schedule 3A

class S3A : public S3 {
 protected:
  double s3a(const std::string& line, int copy = 0, int ret = 0) { return num(line, "S3A", copy, ret); }
};

TEST_F(S3A, RowGainsAndTotals) {
  EXPECT_TRUE(enter("S3A", "proceed1", "500"));
  EXPECT_TRUE(enter("S3A", "ACB1", "800"));
  EXPECT_TRUE(enter("S3A", "expense1", "20"));
  EXPECT_DOUBLE_EQ(s3a("gain1"), -320);  // 500 - 800 - 20
  EXPECT_TRUE(enter("S3A", "proceed50", "1500"));
  EXPECT_TRUE(enter("S3A", "ACB50", "-100"));
  EXPECT_DOUBLE_EQ(s3a("gain50"), 1600);  // 1500 + 100
  EXPECT_DOUBLE_EQ(s3a("line13199"), 2000);
  EXPECT_DOUBLE_EQ(s3a("line13200"), 1280);  // -320 + 1600
  EXPECT_EQ(findField("proceed51", "S3A"), nullptr);
  EXPECT_DOUBLE_EQ(s3("line13199"), 2000);
  EXPECT_DOUBLE_EQ(s3("line13200"), 1280);
  EXPECT_EQ(printNum("S3A"), 0);
}

TEST_F(S3A, EachCopyCountsAtItsShare) {
  copies("S3A", 2);
  EXPECT_TRUE(enter("S3A", "proceed1", "1000", 0));
  EXPECT_TRUE(enter("S3A", "proceed1", "400", 1));
  EXPECT_TRUE(enter("S3A", "percentage", "60", 0));
  EXPECT_DOUBLE_EQ(s3a("percentage_internal"), 0.6);  // 60 %
  EXPECT_DOUBLE_EQ(s3("line13199"), 1000);             // 1000 x 0.6 + 400
  EXPECT_DOUBLE_EQ(s3("line13200"), 1000);             // gains equal proceeds here
  EXPECT_TRUE(enter("S3A", "percentage", "50", 0));
  EXPECT_DOUBLE_EQ(s3("line13199"), 900);  // 500 + 400, no row changed
  EXPECT_TRUE(enter("S3A", "percentage", "", 0));
  EXPECT_DOUBLE_EQ(s3("line13199"), 1400);  // an empty share counts in full
  EXPECT_DOUBLE_EQ(s3("line19900"), 700);
}

TEST_F(S3A, LinkedCopiesMirrorRowsButNotTheShare) {
  couple();
  FormData* mine = copyOf("S3A", 0, 0);
  FormData* theirs = copyOf("S3A", 0, 1);
  ASSERT_TRUE(mine && theirs);
  mine->spouseForm = theirs;
  theirs->spouseForm = mine;
  set("S3A", "percentage", "50", 0, 1);  // with this copy at 100%: refused as entered
  EXPECT_TRUE(enter("S3A", "proceed3", "2000"));
  EXPECT_DOUBLE_EQ(s3a("proceed3", 0, 1), 2000);
  EXPECT_DOUBLE_EQ(num("line13199", "S3", 0, 1), 1000);  // the spouse's half
  EXPECT_DOUBLE_EQ(s3("line13199"), 2000);
  const std::size_t before = alertCount();
  EXPECT_TRUE(enter("S3A", "percentage", "40"));
  ASSERT_EQ(alertCount(), before + 1);
  EXPECT_EQ(lastAlert(),
            "You might need to adjust the percentage of corresponding S3A in your spousal return as well.");
  EXPECT_DOUBLE_EQ(s3a("percentage_internal", 0, 1), 0.5);
}

TEST_F(S3A, UnlinkedCopyChangesNothingElsewhere) {
  couple();
  EXPECT_TRUE(enter("S3A", "proceed3", "2000"));
  EXPECT_DOUBLE_EQ(s3a("proceed3", 0, 1), 0);
  EXPECT_EQ(printNum("S3A", 0, 1), -1);
}

}  // namespace
}  // namespace ledger::testing
