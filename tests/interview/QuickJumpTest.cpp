// The quick-jump outline of the visited pages.

#include <gtest/gtest.h>

#include "tests/interview/InterviewFixture.h"

namespace ledger {
namespace {

class QuickJump : public testing::InterviewTest {
 protected:
  // The outline as "name" lines indented by level.
  static void lines(const QuickJumpPages& e, int level, std::vector<std::string>& out) {
    for (const auto& c : e.children) {
      out.push_back(std::string(static_cast<std::size_t>(level) * 2, ' ') + c->pageName);
      lines(*c, level + 1, out);
    }
  }
  std::vector<std::string> outline() {
    std::vector<std::string> out;
    lines(quickJumpPages(), 0, out);
    return out;
  }
  void visit(int ret, std::initializer_list<const char*> pages) {
    for (const char* p : pages) ASSERT_TRUE(tree(ret).setShowed(p)) << p;
  }
  void newFile() {
    tree(0).clearAll();
    visit(0, {"I1mn2", "I2mn1"});
  }
};

TEST_F(QuickJump, RightAfterNewOnlyTheIdentificationPages) {
  newFile();
  visit(0, {"I1mn1"});  // the start page is never listed
  tree(0).jumplist1();
  EXPECT_EQ(outline(), (std::vector<std::string>{"I1mn2", "I2mn1"}));
  EXPECT_EQ(platform.statuses.front(), "Generating Interview page list...");
  EXPECT_EQ(platform.statuses.back(), "");
}

TEST_F(QuickJump, VisitedPagesByLevelWithTheProvinceFilter) {
  newFile();
  engine().currProvince = "ON";
  interview::linkProvPages("ON", 21, 0);
  visit(0, {"I2mn3", "I3mn11", "I3mn122", "I4mn40ON", "I4mn43ON"});
  // Visited below an unvisited level-2 page before any level-2 entry is
  // listed: it goes straight under its top-level page's entry.
  visit(0, {"I3mn113"});
  // Below an unvisited top-level page: hidden with it.
  visit(0, {"I3mn7"});
  tree(0).jumplist1();
  EXPECT_EQ(outline(), (std::vector<std::string>{"I1mn2", "I2mn1", "  I2mn3", "I3mn11", "  I3mn113",
                                                 "  I3mn122", "I4mn40ON", "  I4mn43ON"}));

  // Another province's pages are not listed even when visited.
  engine().currProvince = "AB";
  tree(0).jumplist1();
  const auto out = outline();
  EXPECT_EQ(std::find(out.begin(), out.end(), "  I4mn43ON"), out.end());
}

// The province filter reads a page's name: an eight-character "I4mn4" page
// and every "I4mn5" page belong to a province and are listed only for the
// province of residence; the six-character "I4mn40" and "I4mn41" are
// federal credit pages, listed whatever the province.
TEST_F(QuickJump, TheProvinceFilterKeepsTheFederalI4mn4Pages) {
  struct Case {
    const char* province;
    std::vector<std::string> outline;
  };
  const Case cases[] = {
      {"ON", {"I1mn2", "I2mn1", "I4mn20", "  I4mn40", "  I4mn41", "I4mn40ON", "  I4mn50ON"}},
      {"AB", {"I1mn2", "I2mn1", "I4mn20", "  I4mn40", "  I4mn41"}},
  };
  for (const Case& c : cases) {
    SetUp();
    newFile();
    engine().currProvince = "ON";
    interview::linkProvPages("ON", 21, 0);
    visit(0, {"I4mn20", "I4mn40", "I4mn41", "I4mn40ON", "I4mn50ON"});
    engine().currProvince = c.province;
    tree(0).jumplist1();
    EXPECT_EQ(outline(), c.outline) << c.province;
  }
}

TEST_F(QuickJump, PagesVisitedOnlyInTheSpousesReturn) {
  newFile();
  engine().taxpayerNumber = 2;
  visit(1, {"I3mn003"});
  tree(0).jumplist1();
  EXPECT_EQ(outline(), (std::vector<std::string>{"I1mn2", "I2mn1", "I3mn003"}));
  engine().taxpayerNumber = 1;
  tree(0).jumplist1();
  EXPECT_EQ(outline(), (std::vector<std::string>{"I1mn2", "I2mn1"}));
}

TEST_F(QuickJump, AddingOnePageFindsItsPlace) {
  newFile();
  visit(0, {"I3mn28"});
  tree(0).jumplist1();
  // Earlier siblings visited: right after the nearest.
  visit(0, {"I3mn003"});
  tree(0).add_point("I3mn003");
  EXPECT_EQ(outline(), (std::vector<std::string>{"I1mn2", "I2mn1", "I3mn003", "I3mn28"}));
  // Already there: nothing changes.
  tree(0).add_point("I3mn003");
  EXPECT_EQ(outline().size(), 4u);
  // No visited sibling: the last child of its parent's entry.
  visit(0, {"I2mn4"});
  tree(0).add_point("I2mn4");
  EXPECT_EQ(outline(), (std::vector<std::string>{"I1mn2", "I2mn1", "  I2mn4", "I3mn003", "I3mn28"}));
  // Only a later sibling visited: right before it.
  visit(0, {"I2mn2"});
  tree(0).add_point("I2mn2");
  EXPECT_EQ(outline(),
            (std::vector<std::string>{"I1mn2", "I2mn1", "  I2mn4", "  I2mn2", "I3mn003", "I3mn28"}));
}

}  // namespace
}  // namespace ledger
