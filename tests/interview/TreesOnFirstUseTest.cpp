// A return's interview trees are built the first time something uses them.
// Whatever the engine went through before, the trees it then gets are those of
// a new return: the same pages in the same order with the same marks, the same
// GO table and the same clear flags.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "interview/model/InterviewTables.h"
#include "tests/interview/InterviewFixture.h"
#include "tests/interview/TreeHelpers.h"

namespace ledger {
namespace {

using testing::everyPage;

std::string marks(std::initializer_list<bool> on) {
  std::string s;
  for (bool b : on) s += b ? '1' : '0';
  return s;
}

// One line per page: everything a page holds that the walk, the quick-jump
// list or the tax file reads.
std::vector<std::string> describe(const InterviewPages& root) {
  std::vector<std::string> lines;
  for (const InterviewPages* p : everyPage(root))
    lines.push_back(p->pageName + "|" + p->formName + "|" + p->title + "|" +
                    (p->parent ? p->parent->pageName : "(none)") + "|" +
                    std::to_string(p->currIndex) + "|" + std::to_string(p->childFormNum) + "|" +
                    marks({p->showed, p->spousePage, p->multiCopy, p->fixFormIndex,
                           p->condition_show, p->childForm, p->bothTaxPayers, p->noJump,
                           p->dynamic, p->QJreRun}));
  lines.push_back("current " + (root.currPage ? root.currPage->pageName : "(none)"));
  for (const interview::GoRow& row : interview::goPageRows())
    lines.push_back("GO " + std::string(row.form) + " " + root.goPageFor(row.form));
  return lines;
}

std::vector<std::string> describe(const InterviewFlags& root) {
  std::vector<std::string> lines;
  root.forEachFlag([&](const InterviewFlags& f) {
    lines.push_back(f.flagName + "|" + f.pageName + "|" +
                    (f.parent ? f.parent->flagName : "(none)") + "|" +
                    marks({f.flag, f.disabled}));
  });
  return lines;
}

using TreesOnFirstUse = testing::InterviewTest;

TEST_F(TreesOnFirstUse, TreesFirstUsedAfterEntriesAreTheTreesOfANewReturn) {
  // A couple's file worked before either return's trees are looked at.
  for (int ret = 0; ret < 2; ++ret)
    for (const auto& [field, value] : {std::pair<const char*, const char*>{"married", "X"},
                                        {"first_name", ret ? "Ann" : "Bo"},
                                        {"DOB_year", "1970"}})
      EXPECT_TRUE(enter("ID", field, value, 0, ret)) << field;
  engine().taxpayerNumber = 2;
  engine().currTaxpayer = 1;
  engine().currProvince = "AB";
  for (int ret = 0; ret < 2; ++ret) {
    ASSERT_FALSE(engine().taxpayer(ret).interviewPages.made()) << "return " << ret;
    ASSERT_FALSE(engine().taxpayer(ret).interviewFlagsTree.made()) << "return " << ret;
  }

  InterviewPages pages;
  pages.init_pages();
  InterviewFlags flags;
  flags.init_flags();
  for (int ret = 0; ret < 2; ++ret) {
    Taxpayer& t = engine().taxpayer(ret);
    EXPECT_EQ(describe(*t.interviewPages), describe(pages)) << "return " << ret;
    EXPECT_EQ(describe(*t.interviewFlagsTree), describe(flags)) << "return " << ret;
  }
  // Each return has trees of its own, which stay the ones it was given.
  Taxpayer& principal = engine().taxpayer(0);
  InterviewPages* first = principal.interviewPages.get();
  EXPECT_NE(first, engine().taxpayer(1).interviewPages.get());
  EXPECT_NE(principal.interviewFlagsTree.get(), engine().taxpayer(1).interviewFlagsTree.get());
  first->setShowed("I3mn21");
  EXPECT_EQ(principal.interviewPages.get(), first);
  EXPECT_TRUE(principal.interviewPages->getShowed("I3mn21"));
  EXPECT_FALSE(engine().taxpayer(1).interviewPages->getShowed("I3mn21"));
}

}  // namespace
}  // namespace ledger
