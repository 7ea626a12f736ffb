// Child care in the interview: the box of the deduction topics page, the
// pages that ask which spouse has the higher net income, and the page of the
// claim itself, "Total Child Care Expenses", which the walk shows for the
// return that claims the deduction (the lower net income of a couple, or a
// single parent), with that return's form T778 beside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/model/Flags.h"
#include "engine/model/FormList.h"
#include "tests/interview/InterviewFixture.h"

namespace ledger {
namespace {

using Step = std::pair<std::string, int>;

class ChildCareWalk : public testing::InterviewTest {
 protected:
  // The id of the child care box on the deduction topics page, as the page
  // file holds it; the pane records a click on it with setFlag(id).
  std::string childCareBox() {
    std::ifstream in(std::filesystem::path(engine().configDir) / "Interview" / "I3mn31.htm");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string html = text.str();
    std::smatch m;
    EXPECT_TRUE(std::regex_search(html, m, std::regex("type=\"checkbox\" id=\"(childCare[^\"]*)\"")));
    return m.empty() ? "childCare" : m[1].str();
  }

  // A married Ontario principal who asks for the spouse's return: the walk
  // adds it, and the spouse's identification passes the check.
  void ontarioCouple() {
    identify(0, "married", "ON");
    setFlag(0, "spouse_together");
    standOn("I2mn2");
    ASSERT_EQ(forward(), Step("I2mn1", 1));
    identify(1, "married", "ON");
  }

  // Forward from the deduction topics page to the deduction summary of the
  // principal's return; on each page of `answers` the user ticks the boxes
  // given, in the return the page is shown for. The pages and returns shown.
  std::vector<Step> walkTheDeductions(const std::map<std::string, std::vector<const char*>>& answers) {
    standOn("I3mn31", 0);
    ledger::setFlag(childCareBox(), true);
    std::vector<Step> steps;
    for (int guard = 0; guard < 40; ++guard) {
      const Step step = forward();
      steps.push_back(step);
      if (step == Step("I3mn50", 0)) break;
      if (step.first == "I3mn32") {
        // The claim's page works on the claiming return's own T778.
        claimedIn = step.second;
        const formlist& catalogue = *engine().taxpayer(step.second).formList;
        EXPECT_TRUE(catalogue.getFormUsed(catalogue.indexOf("T778")));
      }
      if (auto it = answers.find(step.first); it != answers.end())
        for (const char* box : it->second) setFlag(step.second, box);
    }
    return steps;
  }

  int claimedIn = -1;
};

// The three roads of child care, each walked as the family answers it.
TEST_F(ChildCareWalk, TheClaimsPageComesForTheReturnThatClaimsIt) {
  // The principal has the higher net income: the spouse claims, on the
  // spouse's return.
  ontarioCouple();
  EXPECT_EQ(walkTheDeductions({{"I3mn0321", {"higher_income"}}}),
            (std::vector<Step>{{"I3mn0321", 0}, {"I3mn0322", 0}, {"I3mn32", 1}, {"I3mn50", 0}}));
  EXPECT_EQ(claimedIn, 1);

  // The spouse has the higher net income: the spouse is asked about part C
  // on the spouse's return, and the principal claims.
  SetUp();
  claimedIn = -1;
  ontarioCouple();
  EXPECT_EQ(walkTheDeductions({}),
            (std::vector<Step>{{"I3mn0321", 0}, {"I3mn0322", 1}, {"I3mn32", 0}, {"I3mn50", 0}}));
  EXPECT_EQ(claimedIn, 0);

  // A single parent who alone supports the child claims, and is asked about
  // an educational program.
  SetUp();
  claimedIn = -1;
  identify(0, "single", "ON");
  EXPECT_EQ(walkTheDeductions({{"I3mn032", {"only_person"}}}),
            (std::vector<Step>{{"I3mn032", 0}, {"I3mn32", 0}, {"I3mn321", 0}, {"I3mn50", 0}}));
  EXPECT_EQ(claimedIn, 0);
}

// A couple's file saved while the topic page recorded child care in the
// principal's return only still leads the spouse with the lower net income
// to the claim.
TEST_F(ChildCareWalk, ChildCareTickedInThePrincipalsReturnOnlyStillLeadsTheSpouseToTheClaim) {
  ontarioCouple();
  setFlag(0, "childCare");
  setFlag(0, "higher_income");
  standOn("I3mn0322", 0);
  EXPECT_EQ(forward(), Step("I3mn32", 1));
  EXPECT_FALSE(flagSet(1, "higher_income"));
}

// The spouse's own deductions: a box of the spouse on the shared topic page
// leads the walk to the spouse's page, with the spouse's return current.
TEST_F(ChildCareWalk, TheSpousesOwnDeductionLeadsToTheSpousesPage) {
  ontarioCouple();
  standOn("I3mn31", 0);
  ledger::setFlag("moving_2", true);
  EXPECT_FALSE(flagSet(0, "moving"));
  EXPECT_EQ(forward(), Step("I3mn33", 1));
  EXPECT_EQ(engine().currTaxpayer, 1);
}

}  // namespace
}  // namespace ledger
