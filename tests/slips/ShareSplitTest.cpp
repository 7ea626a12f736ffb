// A T5 or T3 slip shared with the spouse: each copy counts its share of the
// split amounts, linked copies mirror each other's entries, and the foreign
// amounts go to a country slot. Figures are the slip's boxes at the share.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FormData.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

class ShareSplit : public SlipsTest {
 protected:
  double t5(const std::string& f, int ret = 0) { return num(f, "T5", 0, ret); }
  double interest(int ret = 0) { return num("interest1", "T1WS", 0, ret); }
  // Both returns in use and the first T5 of each linked to the other, as
  // the editor's split command leaves them.
  void linkedT5(const std::string& mine, const std::string& theirs) {
    couple();
    use("T5", 0);
    use("T5", 1);
    FormData* a = copyOf("T5", 0, 0);
    FormData* b = copyOf("T5", 0, 1);
    a->spouseForm = b;
    b->spouseForm = a;
    // Stored as the command does: entered one at a time, either share would
    // add up above 100% with the other's, and be refused.
    set("T5", "percentage", mine, 0, 0);
    set("T5", "percentage", theirs, 0, 1);
  }
};

TEST_F(ShareSplit, TheReturnCountsTheShareThePageShowsTheSlip) {
  on("T5", 0, "box13", "1000");
  on("T5", 0, "percentage", "60");
  EXPECT_EQ(disp("box13", "T5"), "1,000.00");
  EXPECT_NEAR(interest(), 600, kCent);
  on("T5", 0, "percentage", "");
  EXPECT_NEAR(interest(), 1000, kCent);  // not shared: the whole slip
}

TEST_F(ShareSplit, LinkedCopiesMirrorEntriesAndEachCountsItsShare) {
  linkedT5("60", "40");
  ASSERT_TRUE(enter("T5", "box13", "1000"));
  EXPECT_EQ(disp("box13", "T5", 0, 1), "1,000.00");
  EXPECT_NEAR(interest(0), 600, kCent);
  EXPECT_NEAR(interest(1), 400, kCent);
  ASSERT_TRUE(enter("T5", "box13", "2000", 0, 1));  // from the spouse's side
  EXPECT_EQ(disp("box13", "T5"), "2,000.00");
  EXPECT_NEAR(interest(0), 1200, kCent);
  EXPECT_NEAR(interest(1), 800, kCent);
  // A new share is not mirrored; the user is reminded of the other copy.
  ASSERT_TRUE(enter("T5", "percentage", "50"));
  EXPECT_EQ(lastAlert(),
            "You might need to adjust the percentage of corresponding T5 in your spousal return as "
            "well.");
  EXPECT_NEAR(t5("percentage_internal", 1), 0.4, 1e-9);
  EXPECT_NEAR(interest(0), 1000, kCent);
}

// The linked copy takes the entry as stored, without reacting to it: one
// country message, not one from each return.
TEST_F(ShareSplit, TheLinkedCopyTakesTheEntryWithoutItsOwnReactions) {
  linkedT5("60", "40");
  const std::size_t before = alertCount();
  ASSERT_TRUE(enter("T5", "foreign_country", "2"));
  EXPECT_EQ(alertCount(), before + 1);
  EXPECT_DOUBLE_EQ(num("foreign_country", "T5", 0, 1), 2);
  ASSERT_TRUE(enter("T5", "add_box1_num", "17-135", 0, 1));
  EXPECT_EQ(alertCount(), before + 2);  // the royalty advice, in the spouse's return only
  EXPECT_EQ(disp("add_box1_num", "T5"), "17-135");
}

// A share of 0 counts nothing: with 100 and 0 on the linked copies the slip
// is counted once, not in both returns.
TEST_F(ShareSplit, AShareOfZeroCountsNothing) {
  linkedT5("100", "");
  ASSERT_TRUE(enter("T5", "percentage", "0", 0, 1));
  ASSERT_TRUE(enter("T5", "box13", "1000"));
  EXPECT_NEAR(interest(0), 1000, kCent);
  EXPECT_DOUBLE_EQ(interest(1), 0);
  EXPECT_DOUBLE_EQ(t5("percentage_internal", 1), 0);
}

// A share of 0 entered on a slip is kept by the file: the reopened slip
// still counts nothing of its 1,000 of interest, not all of it.
TEST_F(ShareSplit, AShareOfZeroComesBackFromTheFile) {
  ASSERT_TRUE(enter("T5", "box13", "1000"));
  ASSERT_TRUE(enter("T5", "percentage", "0"));
  ASSERT_DOUBLE_EQ(interest(), 0);
  TaxFile file;
  std::string message;
  ASSERT_TRUE(readTaxFileFromMemory(taxFileText(), "share.X19", file, message)) << message;
  openTaxFile(file, "share.X19");
  EXPECT_EQ(disp("percentage", "T5"), "0.0000%");
  EXPECT_DOUBLE_EQ(t5("percentage_internal"), 0);
  EXPECT_DOUBLE_EQ(interest(), 0);
}

TEST_F(ShareSplit, SharesAboveAHundredAreRefused) {
  for (const char* entry : {"150", "150%"}) {
    EXPECT_FALSE(enter("T5", "percentage", entry)) << entry;
    EXPECT_EQ(lastAlert(), "Can't be greater than 100%.");
  }
  EXPECT_TRUE(enter("T5", "percentage", "100%"));
  EXPECT_TRUE(enter("T3", "percentage", "100"));
  EXPECT_FALSE(enter("T3", "percentage", "100.5"));
}

// Linked copies of 60 and 40: raising this copy to 70 would count 110 % of
// the slip; refused until the spouse's copy comes down.
TEST_F(ShareSplit, LinkedSharesNeverAddUpAboveAHundred) {
  linkedT5("60", "40");
  EXPECT_FALSE(enter("T5", "percentage", "70"));
  EXPECT_EQ(lastAlert(),
            "Your share and your spouse's share of this slip can't add up to more than 100%. "
            "Your spouse's copy counts 40.00%.");
  EXPECT_EQ(disp("percentage", "T5"), "60.0000%");
  EXPECT_TRUE(enter("T5", "percentage", "30", 0, 1));
  EXPECT_TRUE(enter("T5", "percentage", "70"));
}

// Pairs 15 of 500 and 16 of 75, share 50, country slot 2.
TEST_F(ShareSplit, ForeignAmountsFillTheirCountrySlotAtTheShare) {
  on("T5", 0, "add_box1_num", "15");
  on("T5", 0, "add_box1_amount", "500");
  on("T5", 0, "add_box2_num", "16");
  on("T5", 0, "add_box2_amount", "75");
  on("T5", 0, "percentage", "50");
  ASSERT_TRUE(enter("T5", "foreign_country", "2"));
  EXPECT_EQ(lastAlert(),
            "Don't designate foreign country if you only have foreign income from one country.");
  EXPECT_NEAR(t5("box15_country2"), 250, kCent);
  EXPECT_NEAR(t5("box16_country2"), 37.5, kCent);
  for (int k : {0, 1, 3, 4}) {
    EXPECT_DOUBLE_EQ(t5("box15_country" + std::to_string(k)), 0) << k;
    EXPECT_DOUBLE_EQ(t5("box16_country" + std::to_string(k)), 0) << k;
  }
  // A new share recounts the pairs and the slot without another entry.
  on("T5", 0, "percentage", "70");
  EXPECT_NEAR(t5("box15_country2"), 350, kCent);
  EXPECT_NEAR(interest(), 350, kCent);  // box 15 is interest too
  const std::size_t before = alertCount();
  ASSERT_TRUE(enter("T5", "foreign_country", "0"));
  EXPECT_EQ(alertCount(), before);
  EXPECT_NEAR(t5("box15_country0"), 350, kCent);
  EXPECT_DOUBLE_EQ(t5("box15_country2"), 0);
  ASSERT_TRUE(enter("T5", "foreign_country", "7"));  // no such slot
  for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(t5("box15_country" + std::to_string(k)), 0) << k;
}

// A T3 at 50 %: the split box 21 counts half, box 31 (not split) in full on
// both linked copies.
TEST_F(ShareSplit, PlainBoxesCountInFullOnBothCopies) {
  couple();
  use("T3", 0);
  use("T3", 1);
  FormData* a = copyOf("T3", 0, 0);
  FormData* b = copyOf("T3", 0, 1);
  a->spouseForm = b;
  b->spouseForm = a;
  // Stored as the split command leaves them (entered alone, either share
  // would add up above 100% with the other's).
  set("T3", "percentage", "50", 0, 0);
  set("T3", "percentage", "50", 0, 1);
  ASSERT_TRUE(enter("T3", "add_box1_num", "31"));
  ASSERT_TRUE(enter("T3", "add_box1_amount", "800"));
  ASSERT_TRUE(enter("T3", "box21", "5000"));
  for (int ret : {0, 1}) {
    EXPECT_NEAR(num("box31", "T3", 0, ret), 800, kCent) << ret;
    EXPECT_NEAR(num("line17600", "T3", 0, ret), 2500, kCent) << ret;
  }
}

}  // namespace
}  // namespace ledger::testing
