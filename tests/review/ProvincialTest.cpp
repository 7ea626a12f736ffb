// The provincial and territorial checks.
#include "tests/review/ReviewFixture.h"

#include "engine/model/EditorHooks.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"

namespace ledger::testing {
namespace {

using ProvincialTest = ReviewTest;
using Targets = std::vector<std::string>;

// Shared by the deadline checks. Midnight Eastern standard time is five hours after midnight UTC,
// and those hours are already in the number.
constexpr std::int64_t kDec31_2022 = 1672462800;  // 2022-12-31 00:00 EST

// Amounts for several provinces sit on one return, and only the residence changes. A provincial
// item may show up just when its own province is chosen.
TEST_F(ProvincialTest, ChecksOfAProvinceRunOnlyForItsResidents) {
  given({{"ID", "DOB_year", "2010"}, {"BC479", "line60330", "100", 0, "the year of birth empties the claim"},
         {"ON-BEN", "line61040", "X"},
         {"MB479", "line61310", "50"}, {"RL-1", "boxE", "100"}, {"T10141", "line4", "100"}});
  province("AB");
  EXPECT_TRUE(targets("You must be 14 or older").empty());
  EXPECT_TRUE(targets("To claim line 61040 on ON-BEN").empty());
  EXPECT_TRUE(targets("You must have self-employment income at line 12200").empty());
  // The checks without a province test still run.
  EXPECT_EQ(targets("Quebec tax deducted"), (Targets{"RL-1/boxE#0", "RL-1/boxA#0"}));
  EXPECT_EQ(targets("You must have self-employment income at line 13500"), (Targets{"T10141/line4#0"}));
  province("BC");
  // Born in 2010 is 9 at the end of 2019, below the 14 the credit asks for.
  EXPECT_EQ(targets("You must be 14 or older"), (Targets{"BC479/line60330#0"}));
  // A blank year of birth is no proof of being too young, so the item goes away.
  EXPECT_TRUE(enter("ID", "DOB_year", ""));
  EXPECT_TRUE(targets("You must be 14 or older").empty());
  province("ON");
  EXPECT_EQ(targets("To claim line 61040 on ON-BEN"), (Targets{"ON-BEN/line61040#0", "ON-BEN/northern_residence#0"}));
}

// The claim passes at exactly midnight and is late some hours into the same day, so the limit is
// the start of December 31 and not its end.
TEST_F(ProvincialTest, DeadlinesCountFromMidnightEasternOfTheDay) {
  province("BC");
  given({{"BC428", "line60450", "100"}});
  const char* late = "You can't claim line 60450 of BC428 after 3 years";
  at(kDec31_2022);
  EXPECT_TRUE(targets(late).empty());
  at(kDec31_2022 + 13 * 3600);  // 08:00 Eastern
  EXPECT_EQ(targets(late), (Targets{"BC428/line60450#0"}));
  province("MB");
  given({{"MB479", "line40", "10"}});
  EXPECT_EQ(targets("You can't claim line 40 of MB479"), (Targets{"MB479/line41#0"}));
}

// The number is tested for one fault at a time: the wrong length gives only the length item, and
// nine characters with a letter give only the number item.
TEST_F(ProvincialTest, NumbersOfBritishColumbiaCredits) {
  province("BC");
  given({{"BC479", "line60491", "1234"}, {"BC479", "line60490", "10"}});
  // Four digits: only the length.
  EXPECT_EQ(targets("The entry in 60491 must be nine digits."), (Targets{"BC479/line60491#0"}));
  EXPECT_TRUE(targets("The entry in 60491 must be a number.").empty());
  EXPECT_TRUE(targets("An entry in 60491").empty());
  EXPECT_TRUE(enter("BC479", "line60491", "12345678A"));
  EXPECT_EQ(targets("The entry in 60491 must be a number."), (Targets{"BC479/line60491#0"}));
  EXPECT_TRUE(targets("The entry in 60491 must be nine digits.").empty());
  EXPECT_TRUE(enter("BC479", "line60491", "123456789"));
  EXPECT_TRUE(enter("BC479", "line60490", ""));
  EXPECT_EQ(targets("An entry in 60491 requires"), (Targets{"BC479/line60491#0"}));
  EXPECT_TRUE(targets("The entry in 60491").empty());
}

TEST_F(ProvincialTest, ACouplesSharedLimitIsListedInBothReviews) {
  engine().taxpayerNumber = 2;
  // Each return claims 6000 for both provinces' credits, so the pair is over the limit whichever
  // return is under review.
  for (int ret : {0, 1}) {
    given({{"BC479", "line60480", "6000"}, {"NB(S12)", "line60360", "6000"}}, ret);
  }
  const char* bc = "The total of line 60480 of BC479";
  const char* nb = "The total of line 60360 of NB(S12)";
  for (int ret : {0, 1}) {
    engine().currTaxpayer = ret;
    // The residence is switched per return. The loop leaves both returns in New Brunswick, so
    // British Columbia is set again before its item is looked at below.
    province("BC", ret);
    EXPECT_EQ(targets(bc).size(), 1u) << ret;
    province("NB", ret);
    EXPECT_EQ(targets(nb).size(), 1u) << ret;
  }
  // Involuntary separation on both returns lifts the limit; on one it does not.
  EXPECT_TRUE(enter("BC479", "line60890", "X", 0, 0));
  EXPECT_TRUE(enter("NB(S12)", "line60890_2", "X", 0, 0));
  engine().currTaxpayer = 1;
  province("BC", 1);
  EXPECT_EQ(targets(bc).size(), 1u);
  EXPECT_TRUE(enter("BC479", "line60890", "X", 0, 1));
  EXPECT_TRUE(targets(bc).empty());
  province("NB", 1);
  // The first return used box line60890_2 and this one uses line60890_1. The New Brunswick form
  // takes either as the mark.
  EXPECT_TRUE(enter("NB(S12)", "line60890_1", "X", 0, 1));
  EXPECT_TRUE(targets(nb).empty());
}

TEST_F(ProvincialTest, OntarioSelfEmploymentCredits) {
  province("ON");
  given({{"ON479", "line63300", "400"}, {"ON479", "line63265_no", "X"}});
  const char* start = "You must be self-employed in year 2019";
  EXPECT_EQ(targets(start), (Targets{"ID/self_employ_province#0"}));
  EXPECT_TRUE(enter("ID", "self_employ_province", "ON"));
  EXPECT_EQ(targets(start), (Targets{"ON479/line63255#0"}));
  EXPECT_TRUE(enter("T1", "line13500", "9000"));
  EXPECT_TRUE(targets(start).empty());
  EXPECT_TRUE(enter("ON479", "line63265_no", ""));
  EXPECT_EQ(targets("You claim lines 63300 or 63280 without line 63265"), (Targets{"ON479/line63300#0"}));
}

TEST_F(ProvincialTest, OntarioTransitCreditNeedsAFilerOf65) {
  province("ON");
  // Born in 1955 is 64 at the end of 2019, one year short. Born in 1954 is 65 and passes.
  given({{"ON479", "line63100", "2000"}, {"ID", "DOB_year", "1955"}});
  const char* age = "You must be 65 or older at the end of 2019 (born in 1954 or earlier) to claim line 63100";
  EXPECT_EQ(targets(age), (Targets{"ON479/line63100#0"}));
  EXPECT_TRUE(enter("ID", "DOB_year", "1954"));
  EXPECT_TRUE(targets(age).empty());
  EXPECT_TRUE(enter("ID", "DOB_year", "1990"));
  province("AB");
  EXPECT_TRUE(targets(age).empty());  // Ontario's checks for its residents only
}

TEST_F(ProvincialTest, ManitobaAdvanceEmptiesTheConfirmationAndRecordsIt) {
  province("MB");
  given({{"MB479", "line61120", "300"}, {"APPENDIX", "noMBAssistance", "X"},
         {"MB479", "line61140", "50", 0, "refused after the mark of no assistance"}});
  // Records made while the entries were given are cleared, so what is compared below comes from
  // the review alone.
  platform.refileRecords.clear();
  EXPECT_TRUE(targets("Confirm no Manitoba Education").empty());
  EXPECT_EQ(disp("noMBAssistance", "APPENDIX"), "");
  EXPECT_EQ(platform.refileRecords, (std::vector<std::pair<std::string, std::string>>{{"noMBAssistance", "X"}}));
  // With the claim gone and the mark already emptied, the review has to ask for the confirmation.
  EXPECT_TRUE(enter("MB479", "line61140", ""));
  const auto rows = reviewFor("Confirm no Manitoba Education");
  ASSERT_EQ(rows.size(), 1u);
  // "in year 2019" has 12 characters, so this compares the end of the message and leaves its
  // middle open.
  EXPECT_EQ(rows[0].message.substr(rows[0].message.size() - 12), "in year 2019");
}

// Rent entered in MB479's residence chart is the rent of line 61100: a
// chart whose rent the line does not hold is named, empty or typed over.
TEST_F(ProvincialTest, ManitobaChartRentThatLine61100DoesNotHoldIsNamed) {
  const char* rent = "Rent of 3,250.00 is entered in the residence chart on form MB479";
  // As a file holds it: an entry carries the chart's rent to line 61100.
  const char* asFiled = "as a file may hold it: an entry in the chart carries it to line 61100";
  given({{"MB479", "residence1_num_of_month", "7"}, {"MB479", "residence1_rent", "3250", 0, asFiled}});
  // The same chart says nothing for an Ontario resident.
  province("ON");
  EXPECT_TRUE(reviewFor(rent).empty());
  province("MB");
  const auto rows = reviewFor(rent);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].form + "/" + rows[0].field, "MB479/line61100");
  EXPECT_EQ(rows[0].kind, "Review");
  EXPECT_EQ(rows[0].message,
            "Rent of 3,250.00 is entered in the residence chart on form MB479, but line 61100 is empty. The "
            "education property tax credit counts 20 % of the rent on line 61100 (at most $700): enter the chart's "
            "total rent on line 61100.");
  given({{"MB479", "line61100", "3000"}});
  EXPECT_NE(reviewFor(rent).at(0).message.find(", but line 61100 holds 3,000. Line 61100 is the chart's total rent"),
            std::string::npos);
  // Two residences, and the line holding their total to the dollar.
  given({{"MB479", "residence2_rent", "999.60", 0, asFiled}, {"MB479", "line61100", "4250"}});
  EXPECT_TRUE(reviewFor("Rent of").empty());
  given({{"MB479", "residence1_rent", "", 0, asFiled},
         {"MB479", "residence2_rent", "", 0, asFiled},
         {"MB479", "line61100", "1000"}});
  EXPECT_TRUE(reviewFor("Rent of").empty());
}

// As in Manitoba, the review empties a confirmation that a claim contradicts. Here the form
// holding it is also the open one, so the editor has to be refilled.
TEST_F(ProvincialTest, NorthwestTerritoriesSpouseCreditEmptiesItsBox) {
  province("NT");
  given({{"NT479", "line62480", "80", 0, "as a file may hold it: the entry check refuses it"},
         {"APPENDIX", "spouseCreditZero", "X"}, {"ID", "married", "X"}, {"NT479", "line7", "100"}});
  int refills = 0;
  // The hook holds a reference to the local counter. It must be taken off again before the test
  // ends, or a later call would reach a variable that no longer exists.
  editorHooks().restoreValue = [&] { ++refills; };
  // Making APPENDIX the current form is what puts the emptied box on screen.
  engine().currForm = "APPENDIX";
  platform.refileRecords.clear();
  // The review is run for its effect on the return, and its rows are not looked at. It runs while
  // the hook is set, so the single refill belongs to it.
  review();
  editorHooks().restoreValue = nullptr;
  EXPECT_EQ(disp("spouseCreditZero", "APPENDIX"), "");
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(platform.refileRecords.size(), 1u);
  // Once the claim is emptied, nothing answers the question any more and the confirmation is asked
  // for.
  EXPECT_TRUE(enter("NT479", "line62480", ""));
  EXPECT_EQ(targets("Confirm line 62480"), (Targets{"APPENDIX/spouseCreditZero#0"}));
}

// Nova Scotia lists a child born in December 2013 and accepts one born in December 2014. Prince
// Edward Island still accepts December 2013 and lists May 2012. Each form holds one child on
// either side of its limit, and only the listed one is named.
TEST_F(ProvincialTest, ChildrensAgesOnTheAtlanticForms) {
  given({{"NS428", "child1_month1", "12"}, {"NS428", "child1_year", "2013"}, {"NS428", "child2_month1", "12"},
         {"NS428", "child2_year", "2014"}, {"PE428", "child1_months", "12"}, {"PE428", "child1_year", "2013"},
         {"PE428", "child3_months", "5"}, {"PE428", "child3_year", "2012"}});
  province("NS");
  EXPECT_EQ(targets("You can only claim line 58229 of NS428"), (Targets{"NS428/child1_year#0"}));
  province("PE");
  EXPECT_EQ(targets("You can only claim line 58229 of PE428"), (Targets{"PE428/child3_year#0"}));
}

// For program type 2 the maximum is 6400, so 6000 is listed and 6400 is not.
TEST_F(ProvincialTest, SaskatchewanGraduateTuitionRebate) {
  province("SK");
  given({{"RC360", "line59700", "2"}, {"RC360", "line59720", "6000"}, {"RC360", "line59710", "1"}});
  const auto rows = reviewFor("Maximum Rebate");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].message,
            "Maximum Rebate for Saskatchewan graduate tuition rebate (form RC360) program type 2 is:\n2019 - $6400.00");
  EXPECT_TRUE(enter("RC360", "line59720", "6400"));
  EXPECT_TRUE(reviewFor("Maximum Rebate").empty());
  given({{"RC360", "line59760", "1"}, {"RC360", "line59780", "3000"}, {"RC360", "line59770", "1"}});
  EXPECT_EQ(targets("Please first use fields for program"), (Targets{"RC360/line59730#0"}));
  EXPECT_TRUE(enter("RC360", "line59700", ""));
  EXPECT_TRUE(enter("RC360", "line59720", ""));
  EXPECT_TRUE(enter("RC360", "line59710", ""));
  EXPECT_EQ(targets("Please first use fields for program"), (Targets{"RC360/line59700#0"}));
  // Outside Saskatchewan only a multiple-jurisdiction return is told to delete it.
  province("ON");
  EXPECT_TRUE(enter("ID", "self_employ_province", "ON"));
  EXPECT_TRUE(targets("Only SK resident").empty());
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  EXPECT_EQ(targets("Only SK resident"), (Targets{"ID/dec31_province#0"}));
}

// A Yukon resident is asked both questions as long as they are unanswered, with nothing else on
// the return.
TEST_F(ProvincialTest, YukonAndNorthwestTerritoriesQuestions) {
  province("YT");
  EXPECT_EQ(targets("Please answer the question on YT(S14)"), (Targets{"YT(S14)/line63790_yes#0"}));
  EXPECT_EQ(targets("Did you reside on the Settlement Land"), (Targets{"ID/YT_first_nation_yes#0"}));
  // Two Northwest Territories answers are now yes although only one can hold. The item still comes
  // while the residence is Yukon.
  EXPECT_TRUE(enter("ID", "NT_first_nation_yes", "X"));
  EXPECT_TRUE(enter("ID", "NT_first_nation1_yes", "X"));
  const auto rows = reviewFor("You can reside either");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0].message.find("Tlicho community"), std::string::npos);
  EXPECT_EQ(targets("If yes, are you a D"), (Targets{"ID/NT_first_nation2_yes#0"}));
}

// No province is set, so these checks do not depend on residence. Without a year of birth neither
// has an age to judge.
TEST_F(ProvincialTest, AgeLimitsWithoutAProvince) {
  given({{"T224", "line62300", "100"}, {"T1272", "line61770", "100", 0, "refused without the age it needs"}});
  EXPECT_TRUE(targets("Line 62300 of form T224").empty());
  EXPECT_TRUE(targets("You must be 18 or older").empty());
  // Born in 2001 is 18 at the end of 2019, which is old enough for the T1272 but brings the T224
  // item. Born in 2002 is 17 and brings the T1272 item.
  EXPECT_TRUE(enter("ID", "DOB_year", "2001"));
  EXPECT_EQ(targets("Line 62300 of form T224").size(), 1u);
  EXPECT_TRUE(targets("You must be 18 or older").empty());
  set("ID", "DOB_year", "2002");  // as a file may hold it: entering the year empties the claim
  EXPECT_EQ(targets("You must be 18 or older"), (Targets{"T1272/line61770#0"}));
}

}  // namespace
}  // namespace ledger::testing
