// The review run: the rows and their order, the summary, the status line,
// the ticks, Done, Refresh and the jump from a row to its field.
#include "tests/review/ReviewFixture.h"

#include "engine/cascade/Clearing.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "review/core/ReviewEditor.h"

namespace ledger::testing {
namespace {

using review::reviewList;

constexpr const char* kPriorYear =
    "NETFILE now accepts the current year and up to three prior-year returns. If you intend to file more "
    "than one of these returns today or within the next two days indicate \"YES\" here. Please also tick "
    "\"YES\" to this message on EACH prior year return you file. In order to accurately assess your "
    "returns, please file your returns in order, oldest return first.\n(To file prior year return, please "
    "use Ledgerline for that year.)";

class RunTest : public ReviewTest {
 protected:
  // Only the prior-year question is left for the review to ask.
  void SetUp() override {
    ReviewTest::SetUp();
    quiet();
    EXPECT_TRUE(enter("APPENDIX", "NoPriorYear", ""));
  }
  // A return whose only finding is the one a check gives on every return
  // until it is answered.
  void answerPriorYear() { EXPECT_TRUE(enter("APPENDIX", "NoPriorYear", "X")); }
};

TEST_F(RunTest, AReturnWithKnownFaultsListsErrorsAboveReviewsInTheOrderFound) {
  // The prior-year question (a Review) comes before the T1135 check in the
  // chain, so the Error found after it is still listed above it. The SIN
  // that keeps the return from NETFILE is a notice, listed with the Reviews.
  EXPECT_TRUE(enter("ID", "SIN", "091234567"));
  EXPECT_TRUE(enter("ID", "email_address", "a@example.com"));
  EXPECT_TRUE(enter("ID", "email_confirm", "A@example.com"));
  use("T1135");
  EXPECT_TRUE(enter("T1135", "corporation", "X"));
  EXPECT_TRUE(enter("T1135", "detailed", "X"));
  EXPECT_TRUE(enter("T1135", "chart3_gain_total", "120"));
  const std::vector<Found> rows = review();
  const std::vector<Found> expected = {
      {"Error", "The confirmation email does not match your email address.", "ID", "email_confirm", 0},
      {"Error", "Corporation can't use form T1135 for Netfile. Please print T1135 and mail it to CRA.", "T1135",
       "corporation", 0},
      {"Review",
       "First two digits of SIN are 09 (form ID). You are not eligible to NETFILE. Please print out your tax "
       "return and mail it to CRA.",
       "ID", "SIN", 0},
      {"Review", kPriorYear, "APPENDIX", "priorYear", 0},
  };
  EXPECT_EQ(rows, expected);
  // Item numbers count both kinds in the order they were added: the prior
  // year's Review was the third item found.
  const auto& list = reviewList().rows;
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].item, 2);
  EXPECT_EQ(list[1].item, 4);
  EXPECT_EQ(list[2].item, 1);
  EXPECT_EQ(list[3].item, 3);
  EXPECT_EQ(list[3].kind, "Review");
  EXPECT_EQ(thisWorkBook().errorNum, 2);
  EXPECT_EQ(thisWorkBook().reviewNum, 2);
  EXPECT_EQ(reviewList().text,
            "Error:  2      Review:  2\n\nPlease fix \"Error\" item. Also, tick box Reviewed after verifying "
            "\"Review\" item.");
  EXPECT_TRUE(engine().current().returnReviewed);
}

// A deceased's final return is mailed, not sent over NETFILE: the review says
// so in a notice the filer ticks, no Error the filer could never mend. The
// notice keeps NETFILE from sending the return and never keeps the barcode
// off its paper, ticked or not.
TEST_F(RunTest, AFinalReturnIsANoticeToMailThatKeepsItsBarcode) {
  answerPriorYear();
  EXPECT_TRUE(enter("ID", "deceased_year", "2019"));
  EXPECT_TRUE(enter("ID", "deceased_month", "7"));
  EXPECT_TRUE(enter("ID", "deceased_day", "15"));
  const std::vector<Found> rows = review();
  const auto death = std::find_if(rows.begin(), rows.end(), [](const Found& f) { return f.field == "deceased_year"; });
  ASSERT_NE(death, rows.end());
  EXPECT_EQ(death->kind, "Review");
  EXPECT_EQ(death->message.rfind("You have entered date of death on form ID.\nYou are not eligible to NETFILE.", 0), 0u);
  EXPECT_EQ(thisWorkBook().errorNum, 0) << ::testing::PrintToString(rows);
  const auto& list = reviewList().rows;
  // Every other row ticked, the notice not: the barcode prints, NETFILE waits.
  for (std::size_t r = 0; r < list.size(); ++r)
    if (!list[r].mailNotice) reviewList().tick(static_cast<int>(r), true);
  reviewList().done();
  EXPECT_TRUE(engine().current().barcodeReviewDone);
  EXPECT_FALSE(engine().current().reviewDone);
  // Ticked: the review is done, and the return is still mailed only.
  review();
  for (std::size_t r = 0; r < list.size(); ++r) reviewList().tick(static_cast<int>(r), true);
  reviewList().done();
  EXPECT_TRUE(engine().current().barcodeReviewDone);
  EXPECT_TRUE(engine().current().reviewDone);
  EXPECT_TRUE(review::mailedOnly(0));
  EXPECT_FALSE(review::mailedOnly(1));
  // Without a date of death nothing keeps it from NETFILE.
  EXPECT_TRUE(enter("ID", "deceased_year", ""));
  EXPECT_TRUE(enter("ID", "deceased_month", ""));
  EXPECT_TRUE(enter("ID", "deceased_day", ""));
  review();
  for (std::size_t r = 0; r < list.size(); ++r) reviewList().tick(static_cast<int>(r), true);
  reviewList().done();
  EXPECT_TRUE(engine().current().reviewDone);
  EXPECT_FALSE(review::mailedOnly(0));
}

TEST_F(RunTest, AReturnWithNoFindingsAsksForDone) {
  answerPriorYear();
  EXPECT_TRUE(review().empty());
  EXPECT_EQ(reviewList().text,
            "Error:  0      Review:  0\nPlease click button Done to confirm tax return is ready. You can then "
            "proceed to send your tax return directly to CRA.");
  reviewList().done();
  EXPECT_TRUE(engine().current().reviewDone);
  EXPECT_TRUE(engine().current().barcodeReviewDone);
}

TEST_F(RunTest, TheRunIsOneBatchOfWorkWithItsOwnStatusText) {
  platform.statuses.clear();
  review();
  EXPECT_EQ(platform.statuses,
            (std::vector<std::string>{"Please wait while the system is checking your tax return...", ""}));
  EXPECT_FALSE(engine().inBatch());
}

TEST_F(RunTest, TicksSurviveARunOfAnUnchangedReturnOnly) {
  review();
  ASSERT_EQ(reviewList().rows.size(), 1u);
  reviewList().tick(0, true);
  EXPECT_EQ(engine().current().reviewedList.count(kPriorYear), 1u);
  EXPECT_TRUE(found().size() == 1 && reviewList().rows[0].ticked);
  // Nothing changed: the tick comes back, and all rows ticked asks for Done.
  review();
  EXPECT_TRUE(reviewList().rows[0].ticked);
  EXPECT_EQ(reviewList().text.substr(reviewList().text.find('\n')),
            "\nPlease click button Done to confirm tax return is ready. You can then proceed to send your tax "
            "return directly to CRA.");
  // Any change forgets every tick.
  EXPECT_TRUE(enter("T1", "line12800", "10"));
  review();
  EXPECT_FALSE(reviewList().rows[0].ticked);
  EXPECT_TRUE(engine().current().reviewedList.empty());
}

TEST_F(RunTest, AReviewItemIsRememberedByItsFirstParagraph) {
  review();
  review::add_review_list("Same start\n\nfirst detail", 0, "line12800", "T1");
  review::add_review_list("Same start\n\nsecond detail", 0, "line12900", "T1");
  reviewList().tick(1, true);
  EXPECT_EQ(engine().current().reviewedList.count("Same start"), 1u);
  // Ticking twice stores the key once; unticking removes it.
  reviewList().tick(2, true);
  EXPECT_EQ(engine().current().reviewedList.size(), 1u);
  reviewList().tick(2, false);
  EXPECT_EQ(engine().current().reviewedList.count("Same start"), 0u);
  reviewList().tick(1, true);
  review::add_review_list("Same start\n\nthird detail", 0, "line13000", "T1");
  EXPECT_TRUE(reviewList().rows.back().ticked);
}

TEST_F(RunTest, AnErrorRowRefusesItsTick) {
  EXPECT_TRUE(enter("ID", "email_address", "a@example.com"));
  platform.alerts.clear();  // the online mail terms its entry shows
  review();
  ASSERT_FALSE(reviewList().rows.empty());
  ASSERT_EQ(reviewList().rows[0].kind, "Error");
  reviewList().tick(0, true);
  EXPECT_FALSE(reviewList().rows[0].ticked);
  EXPECT_EQ(platform.alertTexts(), (std::vector<std::string>{review::kErrorTickRefused}));
}

TEST_F(RunTest, DoneLetsOnlyTheGstCreditErrorPassForTheBarcode) {
  answerPriorYear();
  review();
  review::add_review_list1(review::kGstMissing, 1, "GST_credit", "ID");
  review::add_review_list("Check this", 0, "line12800", "T1");
  reviewList().tick(1, true);
  reviewList().done();
  EXPECT_FALSE(engine().current().reviewDone);
  EXPECT_TRUE(engine().current().barcodeReviewDone);

  review::add_review_list("Another Error", 1, "line12800", "T1");
  reviewList().done();
  EXPECT_FALSE(engine().current().reviewDone);
  EXPECT_FALSE(engine().current().barcodeReviewDone);
}

TEST_F(RunTest, DoneMarksTheReturnThatWasReviewedNotTheOneShownNow) {
  engine().taxpayerNumber = 2;
  quiet(1);
  engine().currTaxpayer = 1;
  EXPECT_TRUE(review().empty());
  // The user moves the editor to the principal's return before clicking Done.
  engine().currTaxpayer = 0;
  reviewList().done();
  EXPECT_TRUE(engine().taxpayer(1).reviewDone);
  EXPECT_TRUE(engine().taxpayer(1).barcodeReviewDone);
  EXPECT_FALSE(engine().taxpayer(0).reviewDone);
  EXPECT_FALSE(engine().taxpayer(0).barcodeReviewDone);
}

TEST_F(RunTest, TheFilingFieldPassListsEachFieldOnceAcrossBothPasses) {
  answerPriorYear();
  use("T1135");
  EXPECT_TRUE(enter("T1135", "individual", "X"));
  std::vector<bool> passes;  // whether each pass was T1135's
  review::setFilingFieldPass([&](bool t1135) {
    passes.push_back(t1135);
    EXPECT_TRUE(thisWorkBook().inReview);
    review::add_review_list1("Mandatory field is missing: Country", 1, "line12800", "T1");
    review::add_review_list1("Mandatory field is missing: Country", 1, "line12800", "T1", 1);
    FormData* t4 = engine().current().form("T4")->copy(0);
    review::add_review_list2("Invalid field length", 1, "box14", *t4);
    review::add_review_list1("Invalid field length", 1, "box14", "T4");
  });
  review::review_return();
  review::setFilingFieldPass({});
  std::vector<Found> rows, t4;
  for (const Found& f : found()) {
    if (f.form == "T1") rows.push_back(f);
    if (f.form == "T4") t4.push_back(f);
  }
  EXPECT_EQ(passes, (std::vector<bool>{false, true}));
  EXPECT_FALSE(thisWorkBook().inReview);
  // Copy number 0 and copy number 1 are both the first copy.
  EXPECT_EQ(rows, (std::vector<Found>{{"Error", "Mandatory field is missing: Country", "T1", "line12800", 0}}));
  EXPECT_EQ(t4.size(), 1u);
}

TEST_F(RunTest, TheReFileChainRunsOnlyForAReFiledReturn) {
  set("T1", "line11600", "1000");  // the split\'s line, which no entry on the T1 takes
  EXPECT_TRUE(reviewFor("You cannot use ReFile").empty());
  set("ID", "ReFile", "Ready");
  EXPECT_EQ(reviewFor("You cannot use ReFile").size(), 1u);
}

TEST_F(RunTest, AChangeAfterTheRunShowsTheChangedNoticeWhenTheWindowComesBack) {
  review();
  reviewList().becameKey();
  EXPECT_FALSE(reviewList().refreshEnabled);
  EXPECT_TRUE(enter("T1", "line12800", "10"));
  reviewList().becameKey();
  EXPECT_TRUE(reviewList().refreshEnabled);
  EXPECT_TRUE(reviewList().textBlue);
  EXPECT_EQ(reviewList().text, review::kChangedNotice);
  reviewList().refresh();
  EXPECT_FALSE(reviewList().refreshEnabled);
  EXPECT_TRUE(engine().current().returnReviewed);
}

TEST_F(RunTest, EveryBuiltCheckHasOneChainPosition) {
  std::set<std::string_view> names;
  for (auto chain : {review::generalChain(), review::netfileChain(), review::refileChain()})
    for (std::string_view n : chain) EXPECT_TRUE(names.insert(n).second) << n;
  EXPECT_EQ(review::generalChain().size(), 122u);
  EXPECT_EQ(review::netfileChain().size(), 11u);
  EXPECT_EQ(review::refileChain().size(), 2u);
  // A built check whose name no chain gives would never run.
  for (std::string_view n : review::builtCheckNames()) EXPECT_TRUE(names.count(n)) << n;
  for (auto chain : {review::generalChain(), review::netfileChain(), review::refileChain()})
    for (std::string_view n : chain) EXPECT_TRUE(review::checkBuilt(n)) << n;
}

// ----------------------------------------------------------------- the jump

class JumpTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    auto& ed = review::reviewEditor();
    ed.loadForm = [this](const std::string& form, int copy, int page) {
      loads.push_back(form + "#" + std::to_string(copy) + "p" + std::to_string(page));
    };
    ed.showField = [this](const std::string& form, const std::string& field, int kind) {
      inPlace.push_back(form + "+" + field + "/" + std::to_string(kind));
    };
    ed.showFieldDelay = [this](const std::string& form, const std::string& field, int kind) {
      delayed.push_back(form + "+" + field + "/" + std::to_string(kind));
    };
    ed.idForm = [this](const std::string& entry) { entries.push_back(entry); };
    ed.currPageIndex = [this] { return shownPage; };
  }
  int rowOf(const std::string& form) {
    const std::vector<Found> rows = found();
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (rows[r].form == form) return static_cast<int>(r);
    return -1;
  }
  std::vector<std::string> loads, inPlace, delayed, entries;
  int shownPage = 1;
};

TEST_F(JumpTest, ARowLoadsItsCopyAndHighlightsItsFieldOnceLoaded) {
  copies("T2209", 3);
  EXPECT_TRUE(enter("T2209", "line43400", "80", 2));
  review();
  ASSERT_TRUE(reviewList().gotoSource(rowOf("T2209")));
  EXPECT_EQ(delayed, (std::vector<std::string>{"T2209+line43900/1"}));
  EXPECT_EQ(entries, (std::vector<std::string>{"T2209 (3)"}));
  const int page = pageNumOf(engine().current().form("T2209")->copy(2)->field("line43900"));
  EXPECT_EQ(loads, (std::vector<std::string>{"T2209#2p" + std::to_string(page)}));
}

TEST_F(JumpTest, AFieldOnThePageShownIsHighlightedInPlace) {
  EXPECT_TRUE(enter("ID", "email_address", "a@example.com"));
  review();
  engine().currForm = "ID";
  engine().currCopy = 0;
  shownPage = pageNumOf(engine().current().form("ID")->copy(0)->field("email_confirm"));
  ASSERT_TRUE(reviewList().gotoSource(rowOf("ID")));
  EXPECT_EQ(inPlace, (std::vector<std::string>{"ID+email_confirm/1"}));
  EXPECT_TRUE(loads.empty());
}

TEST_F(JumpTest, AJumpAfterTheCopyItNamesWasDeletedSaysSoAndOffersRefresh) {
  copies("T2209", 2);
  EXPECT_TRUE(enter("T2209", "line43400", "80", 1));
  review();
  const int row = rowOf("T2209");
  ASSERT_GE(row, 0);
  deleForm("T2209", 1);
  ASSERT_EQ(engine().current().form("T2209")->formDatas.size(), 1u);
  EXPECT_FALSE(reviewList().gotoSource(row));
  EXPECT_TRUE(loads.empty());
  EXPECT_TRUE(delayed.empty());
  EXPECT_EQ(reviewList().text, "The copy of form T2209 this item was found on has been deleted since the review. "
                               "Click Refresh to review the return again.");
  EXPECT_TRUE(reviewList().refreshEnabled);
}

// A row keeps its copy, not its place: with three copies reviewed and the
// first deleted, the row of the third opens the third, which is now second.
TEST_F(JumpTest, ARowOpensItsOwnCopyAfterAnEarlierCopyIsDeleted) {
  copies("T2209", 3);
  EXPECT_TRUE(enter("T2209", "line43400", "80", 2));
  review();
  const int row = rowOf("T2209");
  ASSERT_GE(row, 0);
  deleForm("T2209", 0);
  ASSERT_TRUE(reviewList().gotoSource(row));
  EXPECT_EQ(entries, (std::vector<std::string>{"T2209 (2)"}));
  EXPECT_EQ(delayed, (std::vector<std::string>{"T2209+line43900/1"}));
}

TEST_F(JumpTest, AnItemOfTheOtherReturnSwitchesTheEditorToItFirst) {
  engine().taxpayerNumber = 2;
  engine().currTaxpayer = 1;
  EXPECT_TRUE(enter("ID", "email_address", "b@example.com", 0, 1));
  review();
  engine().currTaxpayer = 0;
  ASSERT_TRUE(reviewList().gotoSource(rowOf("ID")));
  EXPECT_EQ(engine().currTaxpayer, 1);
  EXPECT_FALSE(engine().inBatch());
  EXPECT_EQ(platform.interviewLoads, (std::vector<std::string>{"I2mn1"}));
  EXPECT_EQ(loads.size(), 1u);
}

TEST_F(JumpTest, AFormNotInUseIsPutInUseBeforeItLoads) {
  use("T1135");
  EXPECT_TRUE(enter("T1135", "individual", "X"));
  EXPECT_TRUE(enter("T1135", "simplified", "X"));
  review();
  formlist& list = *engine().current().formList;
  const int index = list.indexOf("T1135");
  list.setFormUsed(index, false);
  const int before = platform.formListRebuilds;
  ASSERT_TRUE(reviewList().gotoSource(rowOf("T1135")));
  EXPECT_TRUE(list.getFormUsed(index));
  EXPECT_GT(platform.formListRebuilds, before);
}

TEST_F(JumpTest, NewForgetsTheListSoNoOldRowCanBeFollowed) {
  EXPECT_TRUE(enter("ID", "email_address", "a@example.com"));
  review();
  ASSERT_FALSE(reviewList().rows.empty());
  thisWorkBook().newTaxFile();
  EXPECT_TRUE(reviewList().rows.empty());
  EXPECT_TRUE(reviewList().jumps.empty());
  EXPECT_FALSE(reviewList().gotoSource(0));
  reviewList().done();
  EXPECT_FALSE(engine().taxpayer(0).reviewDone);
}

}  // namespace
}  // namespace ledger::testing
