// The walk over the page tree: which page the interview's arrows lead to, for
// one return and for a couple, with the real page conditions.

#include <gtest/gtest.h>

#include "engine/cascade/Access.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "tests/interview/InterviewFixture.h"

namespace ledger {
namespace {

using Step = std::pair<std::string, int>;

class Walk : public testing::InterviewTest {};

// One return, nothing ticked: the walk shows the pages without a condition,
// the province's pages after "Init Province", and stops on the last page.
TEST_F(Walk, SingleReturnFromStartToEnd) {
  identify(0, "married", "ON");
  standOn("I1mn1");
  const std::vector<std::string> expected = {
      "I1mn2",  "I2mn1",    "I2mn4",    "I2mn2",   "I2mn5",   "I2mn3",  "I3mn003", "I3mn001",
      "I3mn002", "I3mn24",  "I3mn28",   "I3mn31",  "I3mn50",  "I4mn01", "I4mn20",  "I4mn1",
      "I4mn30", "I4mn40ON", "I4mn49ON", "I4mn50ON", "I5mn1",  "I5mn2",  "I5mn10",  "I6mn1",
      "I6mn4",  "I6mn6",    "I6mn2",    "I6mn3",   "I6mn3"};
  EXPECT_EQ(walkForward(static_cast<int>(expected.size())), expected);
  EXPECT_EQ(engine().currTaxpayer, 0);
  EXPECT_EQ(currentTree().currPage->pageName, "I6mn3");
}

// The topic questions decide which pages come between "Enter Tax Slips" and
// "Other Income".
TEST_F(Walk, TopicFlagsBringTheirPages) {
  struct Case {
    std::vector<const char*> flags;
    std::vector<std::string> pages;
  };
  const Case cases[] = {
      {{}, {"I3mn24"}},
      {{"Employement", "OtherEmployementIncome"}, {"I3mn01", "I3mn7", "I3mn24"}},
      {{"Employement", "ClergyResidenceDeduction", "WageLoss"}, {"I3mn01", "I3mn3", "I3mn13", "I3mn24"}},
      // A sub-topic without its topic is not reached.
      {{"OtherEmployementIncome"}, {"I3mn24"}},
      {{"Investment", "Dividends"}, {"I3mn11", "I3mn122", "I3mn24"}},
      // A multi-copy topic page is shown; its detail pages are reached by its links.
      {{"Rental"}, {"I3mn21", "I3mn24"}},
      {{"Self-employement", "Business"}, {"I3mn02", "I3mn021", "I3mn24"}},
      {{"Self-employement", "Farming"}, {"I3mn02", "I3mn041", "I3mn043", "I3mn24"}},
  };
  for (const Case& c : cases) {
    SetUp();
    identify(0);
    for (const char* f : c.flags) setFlag(0, f);
    standOn("I3mn002");
    std::vector<std::string> pages;
    for (int guard = 0; guard < 20 && (pages.empty() || pages.back() != "I3mn24"); ++guard)
      pages.push_back(forward().first);
    EXPECT_EQ(pages, c.pages) << (c.flags.empty() ? "no flags" : c.flags.front());
  }
}

TEST_F(Walk, CoupleTakesEachSpousePageForBothReturns) {
  coupleFile();
  standOn("I2mn1", 0);
  const std::vector<Step> expected = {
      {"I2mn1", 1},   {"I2mn3", 0},   {"I2mn3", 1},  {"I3mn003", 0}, {"I3mn003", 1},
      {"I3mn001", 0}, {"I3mn002", 0}, {"I3mn002", 1}, {"I3mn24", 0}, {"I3mn28", 0},
      {"I3mn28", 1}};
  std::vector<Step> steps;
  for (std::size_t i = 0; i < expected.size(); ++i) steps.push_back(forward());
  EXPECT_EQ(steps, expected);
}

// A couple's whole interview, nothing ticked: each page meant for each spouse
// comes for the principal and then for the spouse, a topic page for both
// once; the way back from the last page is the same way in reverse, each
// page for the same return.
TEST_F(Walk, CoupleFromTheFirstPageToTheLastAndBack) {
  coupleFile("ON");
  const std::vector<Step> way = {
      {"I1mn1", 0},    {"I1mn2", 0},    {"I2mn1", 0},    {"I2mn1", 1},   {"I2mn3", 0},    {"I2mn3", 1},
      {"I3mn003", 0},  {"I3mn003", 1},  {"I3mn001", 0},  {"I3mn002", 0}, {"I3mn002", 1},  {"I3mn24", 0},
      {"I3mn28", 0},   {"I3mn28", 1},   {"I3mn31", 0},   {"I3mn50", 0},  {"I3mn50", 1},   {"I4mn01", 0},
      {"I4mn20", 0},   {"I4mn1", 0},    {"I4mn1", 1},    {"I4mn30", 0},  {"I4mn30", 1},   {"I4mn40ON", 0},
      {"I4mn49ON", 0}, {"I4mn49ON", 1}, {"I4mn50ON", 0}, {"I4mn50ON", 1}, {"I5mn1", 0},    {"I5mn1", 1},
      {"I5mn2", 0},    {"I5mn2", 1},    {"I5mn10", 0},   {"I5mn10", 1},  {"I6mn1", 0},    {"I6mn1", 1},
      {"I6mn4", 0},    {"I6mn4", 1},    {"I6mn6", 0},    {"I6mn6", 1},   {"I6mn2", 0},    {"I6mn2", 1},
      {"I6mn3", 0},    {"I6mn3", 1}};
  standOn("I1mn1", 0);
  std::vector<Step> ahead = {{"I1mn1", 0}};
  for (std::size_t i = 1; i < way.size(); ++i) ahead.push_back(forward());
  EXPECT_EQ(ahead, way);

  std::vector<Step> behind = {way.back()};
  for (std::size_t i = 1; i < way.size(); ++i) behind.push_back(back());
  EXPECT_EQ(behind, std::vector<Step>(way.rbegin(), way.rend()));
}

TEST_F(Walk, CoupleIdentificationBackAndForth) {
  coupleFile();
  standOn("I2mn1", 0);
  EXPECT_EQ(forward(), Step("I2mn1", 1));
  EXPECT_EQ(forward(), Step("I2mn3", 0));
  EXPECT_EQ(back(), Step("I2mn1", 1));
  EXPECT_EQ(back(), Step("I2mn1", 0));
  EXPECT_EQ(back(), Step("I1mn2", 0));
  EXPECT_EQ(back(), Step("I1mn1", 0));
  // Before the first page there is nothing: the walk stays there.
  EXPECT_EQ(back(), Step("I1mn1", 0));
  EXPECT_EQ(currentTree().currPage->pageName, "I1mn1");
}

TEST_F(Walk, IdentificationGate) {
  standOn("I1mn1");
  // The start pages need no identification.
  EXPECT_EQ(forward().first, "I1mn2");
  EXPECT_EQ(forward().first, "I2mn1");
  EXPECT_EQ(forward().first, "I2mn1");
  EXPECT_EQ(platform.lastAlertText(), "Please select your marital status on Dec. 31.");
  EXPECT_EQ(currentTree().currPage->pageName, "I2mn1");
  // Standing further on, a refused identification leaves the current page.
  standOn("I3mn28");
  EXPECT_EQ(forward().first, "I2mn1");
  EXPECT_EQ(currentTree().currPage->pageName, "I3mn28");
}

// The province slot: the walk never stops on an empty slot, whether no
// province list fits (more than one jurisdiction) or none was chosen.
TEST_F(Walk, ProvinceSlotWithoutAListIsPassedOver) {
  identify(0, "married", "ON");
  // No return can be resident in "MJ": the slot is made to hold no list.
  set("ID", "dec31_province", "MJ");
  engine().currProvince = "MJ";
  standOn("I4mn30");
  EXPECT_EQ(forward().first, "I5mn1");
  EXPECT_EQ(back().first, "I4mn30");
  EXPECT_EQ(tree(0).children.objectForKey("I4mn40")->pageName, "");
}

TEST_F(Walk, ProvinceChangeReplacesTheSlot) {
  identify(0, "married", "ON");
  standOn("I4mn30");
  EXPECT_EQ(forward().first, "I4mn40ON");
  EXPECT_TRUE(enter("ID", "dec31_province", "AB"));
  engine().currProvince = "AB";
  standOn("I4mn30");
  EXPECT_EQ(forward().first, "I4mn40AB");
  EXPECT_EQ(tree(1).children.objectForKey("I4mn40")->pageName, "I4mn40AB");
  // A province later unknown puts the empty slot back.
  set("ID", "dec31_province", "Multiple Jurisdiction");
  engine().currProvince = "MJ";
  standOn("I4mn30");
  EXPECT_EQ(forward().first, "I5mn1");
}

TEST_F(Walk, FormOfThePageComesIntoUse) {
  identify(0);
  formlist& list = *engine().taxpayer(0).formList;
  const int t1135 = list.indexOf("T1135");
  ASSERT_GE(t1135, 0);
  ASSERT_FALSE(list.getFormUsed(t1135));
  EXPECT_TRUE(enter("ID", "foreign_property_yes", "X"));
  standOn("I5mn10");
  EXPECT_EQ(forward().first, "I5mn11");
  EXPECT_TRUE(list.getFormUsed(t1135));
  EXPECT_GT(platform.formListRebuilds, 0);
  EXPECT_EQ(interview::session().interviewFormIndex, 0);

  // A page without a form shows the blank form and resets the editor position.
  engine().currCopy = 3;
  interview::session().currPageIndex = 2;
  standOn("I3mn001");
  EXPECT_EQ(forward().first, "I3mn002");
  EXPECT_EQ(engine().currForm, "BLANK");
  EXPECT_EQ(engine().currCopy, 0);
  EXPECT_EQ(interview::session().currPageIndex, 1);
  EXPECT_TRUE(interview::session().pageIndexChanged);
}

TEST_F(Walk, PageWorkingOnItsCopyKeepsTheCopy) {
  identify(0);
  copies("T2125", 2);
  engine().currCopy = 1;
  interview::session().interviewFormIndex = 1;
  standOn("I3mn022");
  EXPECT_EQ(forward().first, "I3mn023");
  EXPECT_EQ(engine().currCopy, 1);
  EXPECT_EQ(interview::session().interviewFormIndex, 1);
}

// A multi-copy page: its detail pages lead back to it, and a forward step
// from it passes over them.
TEST_F(Walk, MultiCopyPageAndItsDetails) {
  identify(0);
  setFlag(0, "medical");
  standOn("I4mn27");
  EXPECT_EQ(forward().first, "I4mn29");
  EXPECT_EQ(forward().first, "I4mn1");  // "Medical Expenses Supplement" is never shown
  setFlag(0, "medical", false);
  standOn("I4mn27");
  EXPECT_EQ(forward().first, "I4mn1");
}

// The vehicle box of a statement is the user's: the page about form MOTOR
// follows the box as it stands when the walk leaves the page before it, and
// the walk neither ticks nor clears it. Each statement's walk: the detail
// page, the page that asks for the box, the vehicle page.
TEST_F(Walk, TheVehicleBoxStaysAsTheUserLeftItAndBringsTheMotorPage) {
  struct Case {
    const char* form;
    const char* detail;
    const char* asks;
    const char* vehicle;
    const char* after;
  } cases[] = {
      {"T2125", "I3mn023", "I3mn028", "I3mn029", "I3mn024"},
      {"T2042", "I3mn0431", "I3mn0436", "I3mn0437", "I3mn0432"},
      {"T776", "I3mn22", "I3mn221", "I3mn222", "I3mn23"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    SetUp();
    identify(0);
    copies(c.form, 1);
    // As the GO link of the statement's copy leaves it: its pages work on copy 0.
    InterviewPages* detail = tree(0).findPage2(c.detail);
    ASSERT_NE(detail, nullptr);
    for (const auto& sibling : detail->parent->children.values()) sibling->formName = c.form;
    interview::session().interviewFormIndex = 0;
    standOn(c.detail);

    // Reaching the page that asks records the box as still empty; the tick
    // given there brings the vehicle page and stays.
    EXPECT_EQ(forward().first, c.asks);
    EXPECT_FALSE(flagSet(0, "Motor"));
    EXPECT_TRUE(enter(c.form, "motor", "X"));
    platform.clear();
    EXPECT_EQ(forward().first, c.vehicle);
    EXPECT_EQ(disp("motor", c.form), "X");
    EXPECT_TRUE(platform.alertTexts().empty()) << platform.alertsSaid();
    EXPECT_TRUE(flagSet(0, "Motor"));
    // The vehicle page shows the copy's own form MOTOR.
    const InterviewPages& vehicle = *currentTree().currPage;
    EXPECT_TRUE(vehicle.childForm);
    EXPECT_EQ(vehicle.childFormNum, 3);
    FormData* copy = engine().current().form(c.form)->copy(0);
    ASSERT_NE(copy->childForms[2], nullptr);
    EXPECT_EQ(copy->childForms[2]->parent->formName, "MOTOR");

    // Taken off on the page that asks, the box stays off: the vehicle page
    // is passed over and nothing ticks it again.
    EXPECT_EQ(back().first, c.asks);
    EXPECT_TRUE(enter(c.form, "motor", ""));
    platform.clear();
    EXPECT_EQ(forward().first, c.after);
    EXPECT_EQ(disp("motor", c.form), "");
    EXPECT_TRUE(platform.alertTexts().empty()) << platform.alertsSaid();
    EXPECT_FALSE(flagSet(0, "Motor"));
  }
}

// The Yukon questions keep the barcode off while unanswered (the review's
// Errors): a Yukon couple walked with Next and no topic ticked is asked each
// on its own return, on the page of the form that holds it; once answered,
// only the topic brings the page back.
TEST_F(Walk, YukonQuestionsThatHoldTheBarcodeAreAskedOfEachSpouse) {
  coupleFile("YT");
  const auto provincePages = [this] {
    standOn("I4mn1", 0);
    std::vector<Step> steps;
    for (int guard = 0; guard < 40; ++guard) {
      const Step s = forward();
      if (s.first == "I5mn1") break;
      if (s.first.ends_with("YT")) steps.push_back(s);
    }
    return steps;
  };
  EXPECT_EQ(provincePages(), (std::vector<Step>{{"I4mn40YT", 0},
                                                {"I4mn46YT", 0},
                                                {"I4mn46YT", 1},
                                                {"I4mn47YT", 0},
                                                {"I4mn47YT", 1},
                                                {"I4mn50YT", 0},
                                                {"I4mn50YT", 1}}));
  // The husband answers both, his wife the residence outside Whitehorse.
  EXPECT_TRUE(enter("ID", "YT_first_nation_no", "X", 0, 0));
  EXPECT_TRUE(enter("YT(S14)", "line63790_yes", "X", 0, 0));
  EXPECT_TRUE(enter("YT(S14)", "line63790_no", "X", 0, 1));
  EXPECT_EQ(provincePages(),
            (std::vector<Step>{{"I4mn40YT", 0}, {"I4mn46YT", 1}, {"I4mn50YT", 0}, {"I4mn50YT", 1}}));
  // The topic ticked brings its page back for him.
  setFlag(0, "YTCarbon");
  EXPECT_EQ(provincePages(), (std::vector<Step>{{"I4mn40YT", 0},
                                                {"I4mn46YT", 1},
                                                {"I4mn47YT", 0},
                                                {"I4mn50YT", 0},
                                                {"I4mn50YT", 1}}));
}

// A newcomer's part-year amounts turn on the income of the part of the year
// before arrival (APPENDIX lines 52920 and 52930): with both empty the whole
// year's amounts were claimed, and no page asked for them. The page follows
// the one taking the date of entry or departure, for the spouse it concerns.
TEST_F(Walk, TheIncomeAbroadIsAskedWhereTheDateOfEntryOrDepartureIsTaken) {
  coupleFile("MB");
  standOn("I2mn1", 0);
  EXPECT_EQ(walkForward(4), (std::vector<std::string>{"I2mn1", "I2mn3", "I2mn3", "I3mn003"}));
  // She came to Canada on June 15.
  EXPECT_TRUE(enter("ID", "entry_month", "6", 0, 1));
  EXPECT_TRUE(enter("ID", "entry_day", "15", 0, 1));
  standOn("I2mn1", 0);
  std::vector<Step> steps;
  for (int i = 0; i < 5; ++i) steps.push_back(forward());
  EXPECT_EQ(steps, (std::vector<Step>{{"I2mn1", 1}, {"I2mn3", 0}, {"I2mn3", 1}, {"I2mn31", 1}, {"I3mn003", 0}}));
  EXPECT_EQ(back(), Step("I2mn31", 1));
  const InterviewPages& page = *currentTree().currPage;
  EXPECT_EQ(page.formName, "APPENDIX");
  EXPECT_EQ(page.formLine, "line52920");
  // He leaves in August: asked of him too.
  EXPECT_TRUE(enter("ID", "departure_month", "8", 0, 0));
  EXPECT_TRUE(enter("ID", "departure_day", "31", 0, 0));
  standOn("I2mn3", 1);
  EXPECT_EQ(forward(), Step("I2mn31", 0));
  EXPECT_EQ(forward(), Step("I2mn31", 1));
}

// A Northwest Territories filer living with a spouse whose credit on
// NT479's line 62480 is 0 (the spouse's return not in the file): the
// review's Error "Confirm line 62480 ... is 0" kept the barcode off, and no
// page asked it. It is asked after the credit topic, beside APPENDIX's box,
// until the zero is confirmed; a filer without a spouse is not asked.
TEST_F(Walk, TheSpousesCostOfLivingCreditTheBarcodeWaitsForIsAsked) {
  const auto territoryPages = [this] {
    standOn("I4mn1", 0);
    std::vector<std::string> pages;
    for (int guard = 0; guard < 40; ++guard) {
      const Step s = forward();
      if (s.first == "I5mn1") break;
      if (s.first.ends_with("NT")) pages.push_back(s.first);
    }
    return pages;
  };
  identify(0, "married", "NT");
  EXPECT_EQ(territoryPages(), (std::vector<std::string>{"I4mn40NT", "I4mn44NT", "I4mn43NT", "I4mn50NT"}));
  EXPECT_EQ(currentTree().findPage2("I4mn43NT")->formName, "APPENDIX");
  EXPECT_TRUE(enter("APPENDIX", "spouseCreditZero", "X"));
  EXPECT_EQ(territoryPages(), (std::vector<std::string>{"I4mn40NT", "I4mn44NT", "I4mn50NT"}));
  EXPECT_TRUE(enter("APPENDIX", "spouseCreditZero", ""));
  EXPECT_TRUE(enter("ID", "single", "X"));
  EXPECT_EQ(territoryPages(), (std::vector<std::string>{"I4mn40NT", "I4mn44NT", "I4mn50NT"}));
}

}  // namespace
}  // namespace ledger
