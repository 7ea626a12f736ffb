// The interview flag tree of a return.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <tuple>

#include "interview/model/InterviewCallbacks.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/InterviewTables.h"
#include "tests/interview/TreeHelpers.h"

namespace ledger {
namespace {

// Checks the tree that init_flags() builds, without an engine: its shape, its names, lookup by
// name, and how setting and clearing spread. Each test gets a fresh root from SetUp(), so flags
// raised in one test do not reach the next. Most checks go through forEachFlag(), which visits the
// flags but not the unnamed root, while flag() fetches single nodes to change or inspect. The last
// test leaves the tree and compares the static flag table with the callback table.
class FlagTree : public ::testing::Test {
 protected:
  void SetUp() override { root.init_flags(); }
  InterviewFlags& flag(const std::string& name) {
    InterviewFlags* f = root.find(name);
    if (!f) ADD_FAILURE() << "no flag " << name;
    // Lets a test run on after the recorded failure instead of following a null pointer. The node
    // is static because a reference to it is returned, so it keeps whatever is written to it.
    static InterviewFlags none;
    return f ? *f : none;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    root.forEachFlag([&](const InterviewFlags& f) { out.push_back(f.flagName); });
    return out;
  }
  InterviewFlags root;
};

TEST_F(FlagTree, Holds194FlagsOnThreeLevels) {
  std::map<int, int> perLevel;
  root.forEachFlag([&](const InterviewFlags& f) {
    ++perLevel[testing::flagLevel(f)];
    EXPECT_FALSE(f.flag) << f.flagName;
    EXPECT_FALSE(f.disabled) << f.flagName;
  });
  // The levels add up to the total: 156 + 32 + 6 = 194. The root's own children are level 1.
  EXPECT_EQ(perLevel, (std::map<int, int>{{1, 156}, {2, 32}, {3, 6}}));
  EXPECT_EQ(root.children.count(), 156u);
}

TEST_F(FlagTree, SubFlagsHangBelowTheirTopics) {
  // The six entries other than CapitalGains hold the second level, 8 + 7 + 7 + 1 + 6 + 3 = 32
  // names; the six names under CapitalGains are the whole third level. A flag added below a topic
  // needs its name here and a new count in the level test.
  const std::map<std::string, std::set<std::string>> expected = {
      {"Employement",
       {"OtherEmployementIncome", "ClergyResidenceDeduction", "EmploymentExpenses",
        "ElectPayCPP", "StopCPPElection", "MealsLodgingExpenses", "SecurityOptionsBenefits",
        "WageLoss"}},
      {"Self-employement",
       {"Business", "Professional", "Farming", "Fishing", "StopCPPElection1",
        "selfEmploymentEI", "ITC"}},
      {"Investment",
       {"CapitalGains", "Dividends", "Interest", "InterestExpenses", "CCEE", "CNIL", "ITC1"}},
      {"CapitalGains",
       {"Qualified", "CapitalGift", "Stock", "CapitalReserve", "principalResidence",
        "capital100"}},
      {"foreign", {"multiCountry"}},
      {"RRSP", {"RRSPDeduction", "RPPDeduction", "HBPRepay", "LLPRepay", "HBPWD", "LLPWD"}},
      {"childCare", {"only_person", "higher_income", "partC_yes"}},
  };
  std::size_t withChildren = 0;
  root.forEachFlag([&](const InterviewFlags& f) {
    if (f.children.count() == 0) return;
    ++withChildren;
    std::set<std::string> kids;
    for (const auto& c : f.children.values()) {
      kids.insert(c->flagName);
      // Parent link and child dictionary must agree, since the tree is followed upwards through
      // one and downwards through the other.
      EXPECT_EQ(c->parent, &f);
      EXPECT_EQ(f.children.objectForKey(c->flagName), c);
    }
    // A parent not listed in the table makes at() throw, which fails the test.
    EXPECT_EQ(kids, expected.at(f.flagName)) << f.flagName;
  });
  // Covers the opposite case, a listed topic that has no children in the tree.
  EXPECT_EQ(withChildren, expected.size());
}

TEST_F(FlagTree, NamesAreUniqueIgnoringCaseAndNeverLookSuffixed) {
  std::set<std::string> folded;
  for (std::string name : names()) {
    // Must come before the next check: for a shorter name size() - 2 would wrap round and index
    // outside the string.
    ASSERT_GE(name.size(), 2u);
    // A flag called "donation_1" could not be reached by name, as the ending would be taken for
    // the principal's return.
    EXPECT_NE(name[name.size() - 2], '_') << name;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(folded.insert(name).second) << "twice: " << name;
  }
  EXPECT_EQ(folded.size(), 194u);
}

TEST_F(FlagTree, ThreeFlagsNameTheirTopicPage) {
  InterviewPages pages;
  pages.init_pages();
  std::map<std::string, std::string> withPage;
  root.forEachFlag([&](const InterviewFlags& f) {
    if (!f.pageName.empty()) withPage[f.flagName] = f.pageName;
  });
  // Comparing the whole map also proves that no other flag carries a page name.
  EXPECT_EQ(withPage, (std::map<std::string, std::string>{{"Employement", "I3mn01"},
                                                          {"ClergyResidenceDeduction", "I3mn3"},
                                                          {"EmploymentExpenses", "I3mn1"}}));
  for (const auto& [name, page] : withPage) EXPECT_NE(pages.findPage2(page), nullptr) << page;
}

TEST_F(FlagTree, FindReachesTheThirdLevelButNoDeeper) {
  InterviewFlags& qualified = flag("Qualified");
  EXPECT_EQ(testing::flagLevel(qualified), 3);
  EXPECT_EQ(qualified.parent->flagName, "CapitalGains");
  auto fourth = InterviewFlags::newFlag("fourthLevel", &qualified);
  qualified.children.setObject(fourth, "fourthLevel");
  EXPECT_EQ(root.find("fourthLevel"), nullptr);
  // The setter reports false when lookup finds no flag, and the node keeps its value.
  EXPECT_FALSE(root.setFlagNamed("fourthLevel", true));
  EXPECT_FALSE(fourth->flag);
  EXPECT_EQ(root.find(""), nullptr);        // the root has no name
  EXPECT_EQ(root.find("qualified"), nullptr);  // case counts
  EXPECT_EQ(root.find("donation_1"), nullptr);  // suffixes are the caller's business
}

TEST_F(FlagTree, ClearingAFlagClearsItsWholeSubtree) {
  const std::vector<std::string> below = {"CapitalGains", "Qualified",          "CapitalGift",
                                          "Stock",        "CapitalReserve",     "principalResidence",
                                          "capital100",   "Dividends"};
  flag("Investment").flag = true;
  for (const auto& n : below) flag(n).flag = true;
  // Lies outside Investment, as a control that must survive both clearings.
  flag("Rental").flag = true;

  flag("CapitalGains").setFlagTree(false);
  EXPECT_TRUE(flag("Investment").flag);
  EXPECT_TRUE(flag("Dividends").flag);
  EXPECT_FALSE(flag("Stock").flag);

  // Raises the flags again, because the first clearing took CapitalGains and the six below it;
  // otherwise the second would have little left to prove.
  for (const auto& n : below) flag(n).flag = true;
  flag("Investment").setFlagTree(false);
  for (const auto& n : below) EXPECT_FALSE(flag(n).flag) << n;
  EXPECT_FALSE(flag("Investment").flag);
  EXPECT_TRUE(flag("Rental").flag);
}

TEST_F(FlagTree, SettingAFlagTouchesNoOtherFlag) {
  flag("Qualified").setFlagTree(true);
  EXPECT_FALSE(flag("CapitalGains").flag);
  EXPECT_FALSE(flag("Investment").flag);
  flag("RRSP").setFlagTree(true);
  for (const auto& c : flag("RRSP").children.values()) EXPECT_FALSE(c->flag) << c->flagName;
  int set = 0;
  // Each bool adds 0 or 1, so the sum is the number of set flags: Qualified and RRSP, with neither
  // parents nor children drawn in.
  root.forEachFlag([&](const InterviewFlags& f) { set += f.flag; });
  EXPECT_EQ(set, 2);
}

TEST_F(FlagTree, ClearAllClearsFlagsAndDisabledMarks) {
  flag("spouse_together").flag = true;
  flag("spouse_together").disabled = true;
  flag("capital100").flag = true;
  // Disabled but not set, so the mark has to be cleared on its own account and not only along with
  // a flag.
  flag("YTCarbon").disabled = true;
  root.clearAll();
  root.forEachFlag([&](const InterviewFlags& f) {
    EXPECT_FALSE(f.flag) << f.flagName;
    EXPECT_FALSE(f.disabled) << f.flagName;
  });
  // Clearing resets the nodes but removes none.
  EXPECT_EQ(names().size(), 194u);
}

// The walk visits each node before its children, a first-level node's whole
// subtree before the next first-level node.
TEST_F(FlagTree, WalkVisitsEachNodeBeforeItsChildren) {
  const auto all = names();
  const auto at = [&](const std::string& n) {
    // A missing name yields the size of the list, one past the last position.
    return std::find(all.begin(), all.end(), n) - all.begin();
  };
  // Holds only while CapitalGains is the first child of Investment, so the order in which
  // init_flags() adds children matters here.
  EXPECT_EQ(at("CapitalGains"), at("Investment") + 1);
  for (const char* n : {"Qualified", "CapitalGift", "Stock", "CapitalReserve",
                        "principalResidence", "capital100"}) {
    EXPECT_GT(at(n), at("CapitalGains")) << n;
    // Dividends is a later sibling of CapitalGains, so the six flags must all fall between the
    // two.
    EXPECT_LT(at(n), at("Dividends")) << n;
  }
  EXPECT_EQ(at("multiCountry"), at("foreign") + 1);
}

// What the tax file does with a return's flags: write each flag that is set
// or disabled, read them into a cleared tree by name.
TEST_F(FlagTree, SetAndDisabledFlagsSurviveAWriteAndReadByName) {
  flag("spouse_together").flag = true;
  flag("spouse_together").disabled = true;
  flag("Investment").flag = true;
  flag("capital100").flag = true;
  // Together these lines cover a flag that is set and disabled, flags that are only set, and one
  // that is only disabled.
  flag("only_person").disabled = true;
  flag("ONChildCare").flag = true;

  std::vector<std::tuple<std::string, bool, bool>> saved;
  root.forEachFlag([&](const InterviewFlags& f) {
    if (f.flag || f.disabled) saved.emplace_back(f.flagName, f.flag, f.disabled);
  });
  // Five entries from six assignments, since spouse_together is saved once with both values.
  EXPECT_EQ(saved.size(), 5u);

  InterviewFlags other;
  other.init_flags();
  for (const auto& [name, set, disabled] : saved) {
    // Only true values are written back. The new tree starts clear, and writing false by name
    // would clear a whole subtree; for only_person just the disabled mark is written.
    if (set) {
      EXPECT_TRUE(other.setFlagNamed(name, true)) << name;
    }
    if (disabled) {
      EXPECT_TRUE(other.setDisabledNamed(name, true)) << name;
    }
  }
  std::vector<std::tuple<std::string, bool, bool>> read;
  other.forEachFlag([&](const InterviewFlags& f) {
    if (f.flag || f.disabled) read.emplace_back(f.flagName, f.flag, f.disabled);
  });
  // Both trees are walked in the same order, so the lists can be compared directly, and an extra
  // flag raised by the reading would show as well.
  EXPECT_EQ(read, saved);
  // A name that no flag bears (an older file, a page element) changes nothing.
  EXPECT_FALSE(other.setFlagNamed("noSuchFlag", true));
  EXPECT_FALSE(other.setDisabledNamed("noSuchFlag", true));
}

TEST_F(FlagTree, ClearingByNameClearsTheSubtreeToo) {
  flag("childCare").flag = true;
  flag("partC_yes").flag = true;
  // Returns true because the flag was found, not because of the value written.
  EXPECT_TRUE(root.setFlagNamed("childCare", false));
  EXPECT_FALSE(flag("partC_yes").flag);
}

// The callbacks that the flag table says use a flag are callbacks of the
// closed table, and every provincial credit flag is read by a test named
// after a page of its own jurisdiction.
TEST(FlagTable, CallbacksItNamesExist) {
  using interview::CallbackKind;
  for (const interview::FlagRow& row : interview::flagRows()) {
    // The names are separated by single spaces. With "A B" the first pass takes "A" and leaves
    // "B"; the second finds no space, takes "B" and empties the rest, which ends the loop.
    std::string_view rest = row.callbacks;
    while (!rest.empty()) {
      const auto end = rest.find(' ');
      const std::string_view name = rest.substr(0, end);
      const interview::CallbackName* c = interview::findCallback(name);
      ASSERT_NE(c, nullptr) << row.name << ": " << name;
      EXPECT_EQ(c->kind, CallbackKind::Test) << name;
      // The length check guarantees that substr(6) is exactly the last two characters. A name of
      // the form "I4mn12ON" would give "ON", which a flag such as ONChildCare starts with.
      if (name.size() == 8 && name.starts_with("I4mn")) {
        EXPECT_TRUE(row.name.starts_with(name.substr(6))) << row.name << ": " << name;
      }
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
  }
}

}  // namespace
}  // namespace ledger
