// The page node: its constructors, the lookups by name and the visited marks.

#include <gtest/gtest.h>

#include "interview/model/InterviewPages.h"
#include "tests/interview/TreeHelpers.h"

namespace ledger {
namespace {

TEST(InterviewPageNode, ShortConstructorLeavesEveryAttributeOff) {
  InterviewPages root;
  std::string form = "T1";
  auto page = InterviewPages::newPage("P1", form, "Title", &root);
  form = "S3";  // the node keeps its own copy of the form name
  EXPECT_EQ(page->formName, "T1");
  EXPECT_EQ(page->pageName, "P1");
  EXPECT_EQ(page->title, "Title");
  EXPECT_EQ(page->parent, &root);
  EXPECT_FALSE(page->spousePage || page->multiCopy || page->fixFormIndex ||
               page->condition_show || page->childForm || page->bothTaxPayers ||
               page->noJump || page->dynamic || page->QJreRun || page->showed);
  EXPECT_EQ(page->childFormNum, 0);
  EXPECT_EQ(page->currIndex, 0);
  EXPECT_EQ(page->children.count(), 0u);
}

TEST(InterviewPageNode, FullConstructorSetsEveryAttributeInOrder) {
  InterviewPages root;
  auto page = InterviewPages::newPage("P", "F", "T", &root, true, false, true, false, true,
                                      false, true, 2, false, true);
  EXPECT_TRUE(page->spousePage);
  EXPECT_FALSE(page->multiCopy);
  EXPECT_TRUE(page->fixFormIndex);
  EXPECT_FALSE(page->condition_show);
  EXPECT_TRUE(page->childForm);
  EXPECT_FALSE(page->bothTaxPayers);
  EXPECT_TRUE(page->noJump);
  EXPECT_EQ(page->childFormNum, 2);
  EXPECT_FALSE(page->dynamic);
  EXPECT_TRUE(page->QJreRun);
}

TEST(InterviewPageNode, NewPageIsFoundOnlyOnceStored) {
  InterviewPages root;
  auto page = InterviewPages::newPage("P1", "", "Title", &root);
  EXPECT_EQ(root.findPage2("P1"), nullptr);
  root.children.setObject(page, "P1");
  EXPECT_EQ(root.findPage2("P1"), page.get());
}

// A chain of five pages: the lookups reach the fourth level below the
// receiver and no further, and never compare the receiver itself.
TEST(InterviewPageNode, LookupsGoExactlyFourLevelsDeep) {
  InterviewPages root;
  InterviewPages* parent = &root;
  for (const char* name : {"L1", "L2", "L3", "L4", "L5"}) {
    auto page = InterviewPages::newPage(name, "", name, parent);
    parent->children.setObject(page, name);
    parent = page.get();
  }
  EXPECT_NE(root.findPage2("L4"), nullptr);
  EXPECT_EQ(root.findPage2("L5"), nullptr);
  EXPECT_FALSE(root.setShowed("L5"));
  EXPECT_EQ(root.findPage2(""), nullptr);  // the root's own empty name
  InterviewPages* l1 = root.findPage2("L1");
  EXPECT_EQ(l1->findPage2("L1"), nullptr);
  EXPECT_NE(l1->findPage2("L5"), nullptr);  // four levels below L1

  // The reset goes as deep as the lookups.
  l1->findPage2("L5")->showed = true;
  ASSERT_TRUE(root.setShowed("L4"));
  root.clearAll();
  EXPECT_FALSE(root.getShowed("L4"));
  EXPECT_TRUE(l1->findPage2("L5")->showed);
}

class BuiltPageTree : public ::testing::Test {
 protected:
  void SetUp() override { root.init_pages(); }
  std::vector<std::string> visited() const {
    std::vector<std::string> names;
    root.forEachVisitedPage([&](const InterviewPages& p) { names.push_back(p.pageName); });
    return names;
  }
  InterviewPages root;
};

TEST_F(BuiltPageTree, UnknownNameChangesNoVisitedMark) {
  EXPECT_FALSE(root.setShowed("I9mn99"));
  EXPECT_FALSE(root.getShowed("I9mn99"));
  EXPECT_EQ(visited(), std::vector<std::string>{"I2mn1"});
}

TEST_F(BuiltPageTree, FindsLevelFourPagesByName) {
  InterviewPages* page = root.findPage2("I3mn112");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->parent->pageName, "I3mn110");
  EXPECT_TRUE(root.setShowed("I3mn112"));
  EXPECT_TRUE(root.getShowed("I3mn112"));
}

TEST_F(BuiltPageTree, ClearAllClearsEveryMarkButKeepsTheCurrentPage) {
  root.setShowed("I1mn2");
  root.setShowed("I3mn305");
  InterviewPages* current = root.findPage2("I3mn21");
  root.currPage = current;
  root.clearAll();
  EXPECT_TRUE(visited().empty());
  EXPECT_FALSE(root.getShowed("I2mn1"));
  EXPECT_EQ(root.currPage, current);
  EXPECT_EQ(root.children.count(), 32u);
}

// The visited pages are listed in tree order, each page before those below
// it, which is the order in which the tax file records them.
TEST_F(BuiltPageTree, VisitedPagesComeInTreeOrder) {
  for (const char* name : {"I3mn305", "I1mn2", "I3mn30", "I6mn3", "I2mn41"})
    ASSERT_TRUE(root.setShowed(name));
  EXPECT_EQ(visited(), (std::vector<std::string>{"I1mn2", "I2mn1", "I2mn41", "I3mn30",
                                                 "I3mn305", "I6mn3"}));
}

}  // namespace
}  // namespace ledger
