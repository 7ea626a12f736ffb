// The closed table of interview callback names and the seam through which
// page show-conditions are asked.

#include <gtest/gtest.h>

#include <set>

#include "interview/model/InterviewCallbacks.h"
#include "interview/model/InterviewPages.h"
#include "tests/interview/TreeHelpers.h"

namespace ledger {
namespace {

using interview::CallbackKind;
using interview::findCallback;

TEST(CallbackNames, AreUnique) {
  std::set<std::string_view> names;
  for (const auto& c : interview::callbackNames())
    EXPECT_TRUE(names.insert(c.name).second) << "twice: " << c.name;
  const interview::CallbackName* found = findCallback("I3mn01");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name, "I3mn01");
  EXPECT_EQ(findCallback("I3mn01:"), nullptr);
  EXPECT_EQ(findCallback(""), nullptr);
}

// A page that is shown on a condition must have a test of its name; the
// placeholder of the province slot, with its empty name, is the one page
// that has none.
TEST(CallbackNames, EveryConditionalPageHasItsTest) {
  InterviewPages root;
  root.init_pages();
  int conditional = 0;
  for (const InterviewPages* p : testing::everyPage(root)) {
    if (!p->condition_show || p->pageName.empty()) continue;
    ++conditional;
    const interview::CallbackName* c = findCallback(p->pageName);
    ASSERT_NE(c, nullptr) << p->pageName;
    EXPECT_EQ(c->kind, CallbackKind::Test) << p->pageName;
  }
  EXPECT_GT(conditional, 200);
}

// And the other way round: no page shown without a condition has a test of
// its name, so a condition cannot be lost from a page unnoticed.
TEST(CallbackNames, UnconditionalPagesHaveNoTest) {
  InterviewPages root;
  root.init_pages();
  for (const InterviewPages* p : testing::everyPage(root)) {
    if (!p->condition_show) {
      EXPECT_EQ(findCallback(p->pageName), nullptr) << p->pageName;
    }
  }
}

TEST(CallbackNames, KindsOfSomeMembers) {
  const std::pair<const char*, CallbackKind> cases[] = {
      {"I4mn36", CallbackKind::Test},      {"employment2", CallbackKind::Test},
      {"pensionAmount", CallbackKind::Test}, {"I4mn44YT", CallbackKind::Test},
      {"amountL", CallbackKind::Value},    {"BCCreditAmount", CallbackKind::Value},
      {"MBCredit", CallbackKind::Value},   {"YTFirstNationAmount", CallbackKind::Value},
      {"review", CallbackKind::Action},    {"showNOA", CallbackKind::Action},
  };
  for (const auto& [name, kind] : cases) {
    const interview::CallbackName* c = findCallback(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->kind, kind) << name;
  }
  // Operations that pages never name are no callbacks.
  for (const char* name : {"linkProvPages", "getProvince", "setFirstForm", "fieldValue"})
    EXPECT_EQ(findCallback(name), nullptr) << name;
}

class ShowConditionSeam : public ::testing::Test {
 protected:
  void SetUp() override { interview::showConditions().removeAll(); }
  void TearDown() override { interview::showConditions().removeAll(); }
  InterviewPages page;
};

TEST_F(ShowConditionSeam, WithoutAnInstalledBodyTheTableAnswers) {
  // No return holds the flag "Rental" here, so its page is not shown.
  EXPECT_EQ(interview::showConditions().ask("I3mn21", page), false);
  EXPECT_EQ(interview::showConditions().ask("I4mn31", page), false);  // never shown
}

TEST_F(ShowConditionSeam, InstalledBodyAnswersWithThePageItIsGiven) {
  InterviewPages* seen = nullptr;
  ASSERT_TRUE(interview::showConditions().install("I4mn31", [&](InterviewPages& p) {
    seen = &p;
    return true;
  }));
  EXPECT_EQ(interview::showConditions().ask("I4mn31", page), true);
  EXPECT_EQ(seen, &page);
  interview::showConditions().removeAll();
  EXPECT_EQ(interview::showConditions().ask("I4mn31", page), false);
}

TEST_F(ShowConditionSeam, NamesOutsideTheTestsHaveNoAnswer) {
  const auto yes = [](InterviewPages&) { return true; };
  EXPECT_FALSE(interview::showConditions().install("", yes));         // the placeholder's name
  EXPECT_FALSE(interview::showConditions().install("I2mn1", yes));    // no condition
  EXPECT_FALSE(interview::showConditions().install("amountL", yes));  // a value function
  EXPECT_FALSE(interview::showConditions().install("review", yes));   // an action
  EXPECT_FALSE(interview::showConditions().install("I3mn21", nullptr));
  EXPECT_EQ(interview::showConditions().ask("", page), std::nullopt);
  EXPECT_EQ(interview::showConditions().ask("I2mn1", page), std::nullopt);
  EXPECT_EQ(interview::showConditions().ask("review", page), std::nullopt);
}

}  // namespace
}  // namespace ledger
