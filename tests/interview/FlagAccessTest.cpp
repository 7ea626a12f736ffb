// The flag trees as the engine's returns hold them, reached by name with a
// return suffix: "_1" the principal's return, "_2" the spouse's, "_3" the
// current one when reading and both when writing.

#include <gtest/gtest.h>

#include "engine/model/Flags.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "tests/support/EngineFixture.h"

namespace ledger {
namespace {

// Drives the global flag functions with suffixed names and checks the outcome on the nodes
// themselves, fetched per return through node() and flagOf(). Setting a node directly and then
// reading by name tests the reading side; writing by name and then looking at the nodes tests the
// writing side. The results depend on two engine fields, the number of returns and the current
// return, which couple() sets before any flag is touched.
class FlagAccess : public testing::EngineTest {
 protected:
  InterviewFlags* node(int ret, const std::string& name) {
    return engine().taxpayer(ret).interviewFlags(name);
  }
  bool flagOf(int ret, const std::string& name) {
    InterviewFlags* f = node(ret, name);
    // A missing node reads as false, so only an expected true also proves that the name exists in
    // that return.
    return f && f->flag;
  }
  void couple(int current) {
    engine().taxpayerNumber = 2;
    engine().currTaxpayer = current;
  }
};

TEST_F(FlagAccess, EveryReturnHoldsTheRealTrees) {
  for (int ret : {0, 1}) {
    Taxpayer& t = engine().taxpayer(ret);
    int flags = 0;
    t.interviewFlagsTree->forEachFlag([&](const InterviewFlags&) { ++flags; });
    EXPECT_EQ(flags, 194);
    EXPECT_EQ(t.interviewPages->children.count(), 32u);
    EXPECT_EQ(t.interviewPages->currPage->pageName, "I1mn1");
  }
  // Different addresses show that the returns share no nodes; otherwise a write to one return
  // would appear in both.
  EXPECT_NE(node(0, "donation"), node(1, "donation"));
}

TEST_F(FlagAccess, LookupFindsTheThirdLevelButNeverAFourth) {
  InterviewFlags* qualified = node(0, "Qualified");
  ASSERT_NE(qualified, nullptr);
  EXPECT_EQ(qualified->parent->parent->flagName, "Investment");
  auto fourth = InterviewFlags::newFlag("fourthLevel", qualified);
  qualified->children.setObject(fourth, "fourthLevel");
  EXPECT_EQ(node(0, "fourthLevel"), nullptr);
  setFlag("fourthLevel", true);
  EXPECT_FALSE(fourth->flag);
  EXPECT_FALSE(getFlag("fourthLevel"));
}

TEST_F(FlagAccess, SpouseSuffixOnASingleReturn) {
  // Raised directly on the node, so the false read below comes from the return count and not from
  // a clear flag.
  node(1, "RRSP")->flag = true;
  EXPECT_FALSE(getFlag("RRSP_2"));  // not asked while the file holds one return
  node(1, "RRSP")->flag = false;
  setFlag("RRSP_2", true);  // but written: both returns always exist
  EXPECT_TRUE(flagOf(1, "RRSP"));
  EXPECT_FALSE(flagOf(0, "RRSP"));
}

TEST_F(FlagAccess, CurrentSuffixWritesBothReturnsOfACouple) {
  couple(1);
  setFlag("donation_3", true);
  EXPECT_TRUE(flagOf(0, "donation"));
  EXPECT_TRUE(flagOf(1, "donation"));
  // Makes the two returns differ, so the reads below reveal which return each suffix picks.
  node(0, "donation")->flag = false;
  EXPECT_TRUE(getFlag("donation_3"));  // the spouse's return is current
  EXPECT_TRUE(getFlag("donation"));
  EXPECT_FALSE(getFlag("donation_1"));
  EXPECT_TRUE(getFlag("donation_2"));
}

TEST_F(FlagAccess, CurrentSuffixOnASingleReturnWritesThePrincipalOnly) {
  setFlag("medical_3", true);
  EXPECT_TRUE(flagOf(0, "medical"));
  EXPECT_FALSE(flagOf(1, "medical"));
}

TEST_F(FlagAccess, UnknownSuffixIsReportedAndChangesNothing) {
  // Starts as true, so a write that dropped the bad suffix and cleared plain "donation" would be
  // noticed.
  node(0, "donation")->flag = true;
  EXPECT_FALSE(getFlag("donation_x"));
  setFlag("donation_x", false);
  EXPECT_TRUE(flagOf(0, "donation"));
  const auto texts = platform.alertTexts();
  // One alert for the read and one for the write.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "wrong flag name : donation_x");
  EXPECT_EQ(texts[1], "wrong flag name : donation_x");
}

TEST_F(FlagAccess, NamesWithAnInnerUnderscoreAreWholeNames) {
  // The underscore in these names is not the last character but one, where "donation_x" has it, so
  // no suffix may be split off.
  for (const char* name : {"only_person", "partC_yes", "higher_income", "spouse_together"}) {
    setFlag(name, true);
    EXPECT_TRUE(flagOf(0, name)) << name;
    EXPECT_TRUE(getFlag(name)) << name;
  }
  EXPECT_TRUE(platform.alertTexts().empty());
}

TEST_F(FlagAccess, ClearingAParentByNameClearsItsSubtreeInThatReturnOnly) {
  couple(0);
  for (int ret : {0, 1})
    for (const char* n : {"Investment", "CapitalGains", "Stock", "capital100"})
      node(ret, n)->flag = true;
  setFlag("Investment_1", false);
  for (const char* n : {"Investment", "CapitalGains", "Stock", "capital100"}) {
    EXPECT_FALSE(flagOf(0, n)) << n;
    EXPECT_TRUE(flagOf(1, n)) << n;
  }
  // Clears downwards only: Stock below CapitalGains goes, Investment above it stays set.
  setFlag("CapitalGains_2", false);
  EXPECT_TRUE(flagOf(1, "Investment"));
  EXPECT_FALSE(flagOf(1, "Stock"));
}

TEST_F(FlagAccess, DisabledMarkIsReadBySuffixToo) {
  couple(0);
  node(1, "spouse_together")->disabled = true;
  EXPECT_FALSE(getDisabled("spouse_together"));
  EXPECT_TRUE(getDisabled("spouse_together_2"));
  // The mark is still on the node; with one return in the file the "_2" read no longer reaches it.
  engine().taxpayerNumber = 1;
  EXPECT_FALSE(getDisabled("spouse_together_2"));
}

TEST_F(FlagAccess, NameNoFlagBearsReadsClearAndWritesNothing) {
  EXPECT_FALSE(getFlag("noSuchFlag"));
  setFlag("noSuchFlag", true);
  EXPECT_EQ(node(0, "noSuchFlag"), nullptr);
  // Names of one or no characters are too short for a suffix and must pass as unknown names
  // without an alert.
  EXPECT_FALSE(getFlag("x"));
  setFlag("", true);
  EXPECT_TRUE(platform.alertTexts().empty());
}

}  // namespace
}  // namespace ledger
