// The built page tree of a return: the federal pages, the province slot, the
// closing pages, the province lists and their positions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "interview/model/InterviewPages.h"
#include "tests/interview/TreeHelpers.h"

namespace ledger {
namespace {

using testing::childNames;
using testing::everyPage;
using testing::kProvinceCodes;

// Each test starts from its own root with the tree freshly built by init_pages, so marks set in
// one test cannot leak into another. Two helpers reach the pages: page() searches from the root by
// name, while topic() goes through the province lists, whose pages that search does not reach
// until a list is spliced into the tree.
class PageTree : public ::testing::Test {
 protected:
  void SetUp() override { root.init_pages(); }
  // ADD_FAILURE records the failure without leaving the test, so a missing name falls back to one
  // shared, default-built page and the remaining checks still run. Expect follow-up failures after
  // the "no page" message.
  const InterviewPages& page(const std::string& name) const {
    const InterviewPages* p = root.findPage2(name);
    if (!p) ADD_FAILURE() << "no page " << name;
    static const InterviewPages none;
    return p ? *p : none;
  }
  // The code must be one that has a list: provincePages returns null for an unknown code such as
  // "MJ", and the result is dereferenced here unchecked. The returned page belongs to this
  // fixture's root.
  const InterviewPages& topic(const std::string& code) const {
    return *root.provincePages(code)->objectAtIndex(0);
  }
  InterviewPages root;
};

TEST_F(PageTree, TopLevelHoldsThe32PagesInWalkOrder) {
  const std::vector<std::string> expected = {
      "I1mn1",  "I1mn2",  "I2mn1",  "I3mn003", "I3mn001", "I3mn002", "I3mn01", "I3mn02",
      "I3mn11", "I3mn21", "I3mn24", "I3mn14",  "I3mn28",  "I3mn31",  "I3mn50", "I4mn01",
      "I4mn20", "I4mn1",  "I4mn30", "I4mn35",  "I4mn36",  "",        "I5mn1",  "I5mn2",
      "I5mn10", "I5mn11", "I6mn1",  "I6mn4",   "I6mn6",   "I6mn5",   "I6mn2",  "I6mn3"};
  EXPECT_EQ(childNames(root), expected);
  // Positions count from 0, so this is the 21st page, the one just before the slot. Adding or
  // removing a page ahead of it would move the slot away from 21, the position the quick-jump
  // tests pass to linkProvPages.
  EXPECT_EQ(root.children.objectAtIndex(20)->pageName, "I4mn36");
  EXPECT_EQ(root.children.objectAtIndex(20)->currIndex, 20);
}

TEST_F(PageTree, LevelsHoldTheStatedNumberOfPages) {
  std::map<int, int> perLevel;
  int total = 0;
  root.forEachPage([&](const InterviewPages&, int level) {
    ++perLevel[level];
    ++total;
  });
  // Level 1 is the root's own children and the root is not counted: 32 + 86 + 86 + 7 = 211. The
  // placeholder is among the 32, while the province lists are not part of this walk.
  EXPECT_EQ(perLevel, (std::map<int, int>{{1, 32}, {2, 86}, {3, 86}, {4, 7}}));
  EXPECT_EQ(total, 211);
}

TEST_F(PageTree, PlaceholderHoldsTheProvinceSlot) {
  // The key under which the parent stores a page and the page's own name are separate here: the
  // slot is stored under "I4mn40" but its pageName is empty. That is why objectForKey and
  // findPage2 give different pages for the same string.
  const auto slot = root.children.objectForKey("I4mn40");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot, root.children.objectAtIndex(21));
  EXPECT_EQ(slot->currIndex, 21);
  EXPECT_EQ(slot->title, "Empty");
  EXPECT_EQ(slot->pageName, "");
  EXPECT_EQ(slot->formName, "");
  EXPECT_TRUE(slot->spousePage);
  EXPECT_TRUE(slot->condition_show);
  // A lookup by page name finds the federal page of that name, not the slot.
  const InterviewPages& educator = page("I4mn40");
  EXPECT_EQ(educator.title, "Eligible educator school supply tax credit");
  EXPECT_EQ(educator.parent->pageName, "I4mn20");
}

TEST_F(PageTree, SubPageCounts) {
  const std::map<std::string, std::size_t> expected = {
      {"I2mn1", 5},   {"I3mn01", 9},  {"I3mn02", 10}, {"I3mn021", 8}, {"I3mn042", 13},
      {"I3mn044", 15}, {"I3mn11", 7}, {"I3mn111", 9}, {"I3mn31", 17}, {"I3mn311", 11},
      {"I4mn01", 5},  {"I4mn20", 18}, {"I4mn1", 7}};
  // Only direct children are counted; pages further down belong to the counts of their own
  // parents.
  for (const auto& [name, count] : expected)
    EXPECT_EQ(page(name).children.count(), count) << name;
}

// Level 4 is also the deepest level findPage2 reaches from the root, so a page placed below one of
// these would not be found by name from there.
TEST_F(PageTree, LevelFourPages) {
  std::set<std::string> deepest;
  root.forEachPage([&](const InterviewPages& p, int level) {
    if (level == 4) deepest.insert(p.pageName);
  });
  EXPECT_EQ(deepest, (std::set<std::string>{"I3mn112", "I3mn116", "I3mn118", "I3mn128",
                                            "I3mn129", "I3mn303", "I3mn305"}));
}

// Attributes of a sample of pages, one per combination the tables use.
TEST_F(PageTree, PageAttributes) {
  struct Case {
    const char* name;
    const char* form;
    bool S, M, F, T;
    int K;  // the child copy a page shows, from 1; 0 for none
    bool B, J, D, Q;
  };
  // The values are positional, in the order S M F T, K, B J D Q. The row for I3mn025, 0 0 1 1 1 0
  // 1 0 0, therefore expects fixFormIndex, condition_show, child copy 1 and noJump, with the rest
  // off.
  const Case cases[] = {
      {"I1mn1", "ID", 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"I2mn1", "ID", 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {"I2mn4", "", 0, 0, 0, 0, 0, 1, 0, 0, 0},
      {"I3mn01", "", 0, 0, 0, 1, 0, 1, 0, 1, 0},
      {"I3mn02", "", 1, 0, 0, 1, 0, 1, 0, 1, 0},
      {"I3mn1", "", 1, 1, 0, 1, 0, 0, 0, 0, 0},
      {"I3mn2", "T777", 0, 0, 1, 0, 0, 0, 1, 0, 0},
      {"I3mn025", "T2125", 0, 0, 1, 1, 1, 0, 1, 0, 0},
      {"I3mn0455", "", 0, 0, 1, 1, 3, 0, 1, 0, 0},
      {"I3mn110", "", 1, 1, 0, 1, 0, 0, 0, 0, 1},
      {"I3mn128", "T2091(IND)", 0, 0, 1, 1, 0, 0, 1, 0, 0},
      {"I3mn301", "T2209", 0, 0, 0, 1, 0, 0, 0, 0, 0},
      {"I3mn302", "", 0, 1, 0, 1, 0, 0, 0, 0, 0},
      {"I3mn318", "S7", 1, 0, 0, 1, 0, 0, 0, 1, 0},
      {"I4mn9", "S5A", 0, 0, 1, 0, 0, 0, 1, 1, 0},
      {"I4mn1", "", 1, 1, 0, 0, 0, 0, 0, 0, 0},
      {"I6mn3", "", 1, 1, 0, 0, 0, 0, 0, 0, 0},
      {"I5mn2", "S14", 1, 0, 0, 1, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const InterviewPages& p = page(c.name);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(p.formName, c.form);
    EXPECT_EQ(p.spousePage, c.S);
    EXPECT_EQ(p.multiCopy, c.M);
    EXPECT_EQ(p.fixFormIndex, c.F);
    EXPECT_EQ(p.condition_show, c.T);
    // One column drives two fields. K = 3 for I3mn0455 expects childForm true and childFormNum 3,
    // while K = 0 expects false and 0.
    EXPECT_EQ(p.childForm, c.K != 0);
    EXPECT_EQ(p.childFormNum, c.K);
    EXPECT_EQ(p.bothTaxPayers, c.B);
    EXPECT_EQ(p.noJump, c.J);
    EXPECT_EQ(p.dynamic, c.D);
    EXPECT_EQ(p.QJreRun, c.Q);
  }
}

// Form and title do not identify a page. Both pages of a pair match in these, so code that must
// tell them apart has to use the name or the parent.
TEST_F(PageTree, PagesSharingFormAndTitleStayDistinct) {
  for (auto [a, b] : {std::pair{"I3mn10", "I3mn12"}, std::pair{"I3mn061", "I3mn126"},
                      std::pair{"I3mn114", "I3mn119"}}) {
    EXPECT_NE(&page(a), &page(b));
    EXPECT_EQ(page(a).formName, page(b).formName);
    EXPECT_EQ(page(a).title, page(b).title);
    EXPECT_NE(page(a).parent, page(b).parent);
  }
}

TEST_F(PageTree, FreshTreeStandsOnTheStartPageWithOnlyIdentificationVisited) {
  ASSERT_NE(root.currPage, nullptr);
  EXPECT_EQ(root.currPage->pageName, "I1mn1");
  std::vector<std::string> visited;
  // everyPage also covers the province lists, so this shows that no province page starts out
  // visited. The start page is current yet carries no mark: being current and being visited are
  // separate states.
  for (const InterviewPages* p : everyPage(root))
    if (p->showed) visited.push_back(p->pageName);
  EXPECT_EQ(visited, std::vector<std::string>{"I2mn1"});
}

TEST_F(PageTree, EveryPageKnowsItsParentAndPosition) {
  for (const InterviewPages* p : everyPage(root)) {
    SCOPED_TRACE(p->pageName);
    // This stops the test on a null parent, because the checks below dereference it.
    ASSERT_NE(p->parent, nullptr);
    // A topic page names the root as its parent although the root does not hold it, so its
    // position refers to its own one-page list. "I4mn40ON" has eight characters and takes this
    // branch; the federal "I4mn40" has six and hangs below I4mn20, so it gets the general check.
    if (p->parent == &root && p->pageName.starts_with("I4mn40") && p->pageName.size() == 8) {
      EXPECT_EQ(p->currIndex, 0);  // a topic page outside the slot
      continue;
    }
    EXPECT_EQ(p->parent->children.objectAtIndex(p->currIndex).get(), p);
  }
}

TEST_F(PageTree, PageNamesAreUniqueAndOnlyThePlaceholderIsUnnamed) {
  std::set<std::string> names;
  int unnamed = 0;
  for (const InterviewPages* p : everyPage(root)) {
    if (p->pageName.empty()) {
      ++unnamed;
      continue;
    }
    // insert reports false in second when the name is already in the set, which is how a duplicate
    // is caught.
    EXPECT_TRUE(names.insert(p->pageName).second) << "twice: " << p->pageName;
  }
  EXPECT_EQ(unnamed, 1);
  // The 211 pages of the tree less the unnamed placeholder give 210, and the province lists add
  // 122.
  EXPECT_EQ(names.size(), 210u + 122u);
}

TEST_F(PageTree, ClosingPagesFollowTheSlot) {
  // The slot is at 21, so the first closing page is at 22 and the last of the 32 top-level pages
  // at 31.
  EXPECT_EQ(page("I5mn1").currIndex, 22);
  EXPECT_EQ(page("I6mn3").currIndex, 31);
  EXPECT_EQ(page("I6mn3").parent, &root);
  EXPECT_EQ(page("I6mn5").formName, "T1135");
}

// ------------------------------------------------------------ province lists

TEST_F(PageTree, EachProvinceListHoldsOneTopicPage) {
  const std::map<std::string, std::size_t> pagesPerList = {
      {"AB", 6}, {"BC", 17}, {"MB", 20}, {"NB", 7}, {"NL", 10}, {"NS", 11}, {"NT", 6},
      {"NU", 7}, {"ON", 11}, {"PE", 7},  {"QC", 3}, {"SK", 9},  {"YT", 8}};
  std::size_t total = 0;
  for (const char* code : kProvinceCodes) {
    SCOPED_TRACE(code);
    const auto* list = root.provincePages(code);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1u);
    const InterviewPages& t = topic(code);
    EXPECT_EQ(list->objectForKey("I4mn40" + std::string(code)).get(), &t);
    // The link goes one way before a splice: the topic page points up to the root, but the root's
    // children do not include it.
    EXPECT_EQ(t.parent, &root);
    EXPECT_EQ(t.formName, "");
    EXPECT_TRUE(t.bothTaxPayers);
    EXPECT_FALSE(t.spousePage || t.condition_show || t.multiCopy || t.dynamic);
    // The count starts at 1 for the topic page itself, since forEachPage visits the pages below
    // its receiver and not the receiver.
    std::size_t pages = 1;
    t.forEachPage([&](const InterviewPages&, int) { ++pages; });
    EXPECT_EQ(pages, pagesPerList.at(code));
    total += pages;
    // The lists are not reachable from the root before a splice.
    EXPECT_EQ(root.findPage2(t.pageName), nullptr);
  }
  EXPECT_EQ(total, 122u);
  EXPECT_EQ(root.provincePages("MJ"), nullptr);
  // Codes are case-sensitive, so "ab" finds no list although "AB" does.
  EXPECT_EQ(root.provincePages("ab"), nullptr);
}

TEST_F(PageTree, EveryListButQuebecEndsWithItsSummaryPage) {
  const std::set<std::string> summaryWithCondition = {"MB", "NS", "NT", "NU", "ON", "YT"};
  for (const char* code : kProvinceCodes) {
    SCOPED_TRACE(code);
    const InterviewPages& t = topic(code);
    const auto& last = *t.children.objectAtIndex(t.children.count() - 1);
    if (std::string(code) == "QC") {
      EXPECT_EQ(childNames(t), (std::vector<std::string>{"I4mn41QC", "I4mn42QC"}));
      continue;
    }
    EXPECT_EQ(last.pageName, "I4mn50" + std::string(code));
    EXPECT_TRUE(last.dynamic);
    EXPECT_TRUE(last.spousePage);
    EXPECT_EQ(last.condition_show, summaryWithCondition.count(code) == 1);
  }
  // Alberta's topic page has five children, so its last one stands at position 4.
  EXPECT_EQ(topic("AB").findPage2("I4mn50AB")->currIndex, 4);
  // The two spaces after "Ontario" are part of the expected title, and the comparison is exact.
  EXPECT_EQ(topic("ON").findPage2("I4mn50ON")->title, "Ontario  Tax and Credits Summary");
}

TEST_F(PageTree, ListsKeepTheirOwnOrder) {
  // I4mn44AB comes before I4mn43AB, so the lists must not be sorted by name.
  EXPECT_EQ(childNames(topic("AB")), (std::vector<std::string>{"I4mn41AB", "I4mn42AB",
                                                               "I4mn44AB", "I4mn43AB",
                                                               "I4mn50AB"}));
  EXPECT_EQ(topic("MB").children.objectAtIndex(0)->pageName, "I4mn59MB");
}

TEST_F(PageTree, FirstPagesShownWithoutCondition) {
  for (auto [code, name, form] :
       {std::tuple{"NL", "I4mn45NL", "ID"}, std::tuple{"NT", "I4mn44NT", "ID"},
        std::tuple{"ON", "I4mn49ON", "ON428"}}) {
    const InterviewPages& first = *topic(code).children.objectAtIndex(0);
    EXPECT_EQ(first.pageName, name);
    EXPECT_EQ(first.formName, form);
    EXPECT_FALSE(first.condition_show) << name;
    EXPECT_TRUE(first.spousePage) << name;
  }
  EXPECT_EQ(topic("NL").findPage2("I4mn45NL")->title,
            "Residency Information for Tax Administration Agreements");
  EXPECT_EQ(topic("ON").findPage2("I4mn49ON")->title, "Ontario tax reduction");
}

TEST_F(PageTree, DetailPagesHangBelowTheirMultiCopyPage) {
  for (auto [code, multi, detail] :
       {std::tuple{"BC", "I4mn51BC", "I4mn52BC"}, std::tuple{"BC", "I4mn55BC", "I4mn56BC"},
        std::tuple{"ON", "I4mn46ON", "I4mn54ON"}}) {
    const InterviewPages* m = topic(code).findPage2(multi);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->multiCopy && m->condition_show && m->spousePage);
    ASSERT_EQ(m->children.count(), 1u);
    const InterviewPages& d = *m->children.objectAtIndex(0);
    EXPECT_EQ(d.pageName, detail);
    EXPECT_EQ(d.parent, m);
    EXPECT_EQ(d.currIndex, 0);
    EXPECT_TRUE(d.fixFormIndex && d.noJump);
    EXPECT_EQ(d.formName, "");
  }
  // Levels here count from the topic page, so its children are level 1 and a detail page is level
  // 2. Once the topic page is spliced in at the top level, its deepest pages stand at level 3 from
  // the root, within the four levels a lookup covers.
  int deeper = 0;
  for (const char* code : kProvinceCodes)
    topic(code).forEachPage([&](const InterviewPages&, int level) { deeper += level > 2; });
  EXPECT_EQ(deeper, 0);
}

// Both returns build the same tree, each with marks of its own.
TEST(PageTreesOfTwoReturns, AreAlikeButIndependent) {
  InterviewPages one, two;
  one.init_pages();
  two.init_pages();
  std::vector<std::string> a, b;
  // Joining name and title compares both at once, and in walk order, so a page that moved would
  // show up as well as one that was renamed.
  for (const InterviewPages* p : everyPage(one)) a.push_back(p->pageName + "|" + p->title);
  for (const InterviewPages* p : everyPage(two)) b.push_back(p->pageName + "|" + p->title);
  EXPECT_EQ(a, b);
  one.setShowed("I3mn21");
  EXPECT_FALSE(two.getShowed("I3mn21"));
  // The topic pages must be separate objects per return, since a shared one would carry the
  // visited marks of both and could point to only one parent.
  EXPECT_NE(one.provincePages("AB")->objectAtIndex(0), two.provincePages("AB")->objectAtIndex(0));
}

}  // namespace
}  // namespace ledger
