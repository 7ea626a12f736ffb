// The jump of the quick-jump drawer: to the return a page was visited in,
// never to a page that is not a jump target.

#include <gtest/gtest.h>

#include "app/core/QuickJump.h"
#include "engine/model/Engine.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewPages.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// Drives quickJump against the interview pages, of which each return has its own tree. A test
// marks a page as visited in one tree, jumps, and checks that the target, the engine's current
// return and the tree's current page agree. A refused jump is checked through its result and
// through the count of review closes.
class QuickJumpTest : public EngineTest {
 protected:
  InterviewPages& tree(int ret) { return *engine().taxpayer(ret).interviewPages; }
};

TEST_F(QuickJumpTest, APageVisitedByThePrincipalIsShownForThePrincipal) {
  engine().taxpayerNumber = 2;
  // Starts in the spouse's return, so that the change to 0 below can be seen.
  engine().currTaxpayer = 1;
  ASSERT_TRUE(tree(0).setShowed("I2mn2"));
  const QuickJumpTarget t = quickJump("I2mn2");
  ASSERT_TRUE(t.jump);
  EXPECT_EQ(t.ret, 0);
  EXPECT_EQ(t.page, "I2mn2");
  EXPECT_EQ(engine().currTaxpayer, 0);
  ASSERT_NE(tree(0).currPage, nullptr);
  EXPECT_EQ(tree(0).currPage->pageName, "I2mn2");
  EXPECT_EQ(platform.reviewCloses, 1);
}

TEST_F(QuickJumpTest, APageVisitedOnlyInTheSpousesReturnKeepsTheSpouse) {
  engine().taxpayerNumber = 2;
  // With the principal's visits cleared, the spouse's tree is the one that has the page as
  // visited.
  tree(0).clearAll();
  ASSERT_TRUE(tree(1).setShowed("I2mn2"));
  const QuickJumpTarget t = quickJump("I2mn2");
  ASSERT_TRUE(t.jump);
  EXPECT_EQ(t.ret, 1);
  EXPECT_EQ(engine().currTaxpayer, 1);
  EXPECT_EQ(tree(1).currPage->pageName, "I2mn2");
}

TEST_F(QuickJumpTest, TheRootAnUnknownPageAndAPageNotJumpedToChangeNothing) {
  engine().currTaxpayer = 0;
  EXPECT_FALSE(quickJump("").jump);
  EXPECT_FALSE(quickJump("NOSUCHPAGE").jump);
  InterviewPages* page = tree(0).findPage2("I2mn2");
  // The page is known to exist, so the refusal below comes from noJump and not from a failed
  // search.
  ASSERT_NE(page, nullptr);
  page->noJump = true;
  EXPECT_FALSE(quickJump("I2mn2").jump);
  EXPECT_EQ(platform.reviewCloses, 0);
  EXPECT_EQ(quickJumpText(""), "Interview Pages (visited)");
  EXPECT_EQ(quickJumpText("Marital status"), "Marital status");
}

}  // namespace
}  // namespace ledger::testing
