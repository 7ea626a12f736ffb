// The controls of the generated pages under a user's hands: check boxes,
// drop-down lists and the lists of exclusive boxes store what the engine and
// the tax file expect ("X" or nothing, the codes), and what is stored comes
// back on the page. Also the screenshots of the pages a person fills in.
#include <QSpinBox>

#include "app/tests/WindowFixture.h"

namespace ledger::testing {
namespace {

class PageControlsTest : public WindowTest {};

TEST_F(PageControlsTest, ATickBoxStoresXAndUntickingClearsIt) {
  show("ID");
  const char* click = "document.getElementsByName('spouse_self_employed')[0].click()";
  js(click);
  ASSERT_TRUE(waitFor([] { return getFieldValue("spouse_self_employed", "ID").text() == "X"; }));
  EXPECT_TRUE(js("document.getElementsByName('spouse_self_employed')[0].checked").toBool());
  js(click);
  ASSERT_TRUE(waitFor([] { return getFieldValue("spouse_self_employed", "ID").text().empty(); }));
  // What is stored, however it got there, is what the box shows.
  setFieldValue("X", "spouse_self_employed", "ID");
  edit().restoreValue();
  ASSERT_TRUE(waitFor([&] {
    return js("document.getElementsByName('spouse_self_employed')[0].checked").toBool();
  }));
}

TEST_F(PageControlsTest, ProvinceListStoresTheJurisdictionCode) {
  show("ID");
  choose("select[name=curr_province]", "NS");
  ASSERT_TRUE(waitFor([] { return getFieldValue("curr_province", "ID").text() == "NS"; }));
  // A text the list does not offer (typed in an older file) is shown, not lost.
  setFieldValue("Nova Scotia", "prov", "ID");
  edit().restoreValue();
  ASSERT_TRUE(waitFor([&] {
    return js("document.getElementsByName('prov')[0].value").toString() == "Nova Scotia";
  }));
  EXPECT_EQ(getFieldValue("prov", "ID").text(), "Nova Scotia");
}

TEST_F(PageControlsTest, MaritalStatusListTicksOneBoxAndClearsTheOthers) {
  show("ID");
  const char* list = "select.group[data-boxes~=married]";
  choose(list, "common_law");
  ASSERT_TRUE(waitFor([] { return getFieldValue("common_law", "ID").text() == "X"; }));
  choose(list, "single");
  ASSERT_TRUE(waitFor([] { return getFieldValue("single", "ID").text() == "X"; }));
  EXPECT_EQ(getFieldValue("common_law", "ID").text(), "");
  ASSERT_TRUE(waitFor([&] {
    return js(QStringLiteral("document.querySelector(\"%1\").value").arg(list)).toString() ==
           "single";
  }));
  // The empty answer clears the box that was ticked.
  choose(list, "");
  ASSERT_TRUE(waitFor([] { return getFieldValue("single", "ID").text().empty(); }));
  for (const char* box : {"married", "common_law", "widowed", "divorced", "separated", "single"})
    EXPECT_EQ(getFieldValue(box, "ID").text(), "") << box;
}

TEST_F(PageControlsTest, AJumpToABoxBehindAListHighlightsTheList) {
  show("ID");
  edit().showField("ID", "widowed", 1);
  ASSERT_TRUE(waitFor([&] {
    return js("document.querySelector('select.group[data-boxes~=widowed]').parentElement"
              ".previousElementSibling.getAttribute('style') || ''")
        .toString()
        .startsWith("background:#FFFF99;");
  }));
  edit().editForward().setInputElementFocus("widowed");
  ASSERT_TRUE(waitFor([&] {
    return js("document.activeElement.getAttribute('data-boxes') || ''").toString().contains("widowed");
  }));
}

TEST_F(PageControlsTest, AYesNoQuestionIsOneListOverItsPair) {
  show("ID", 2);
  const char* list = "select.group[data-boxes~=citizen_yes]";
  choose(list, "citizen_yes");
  ASSERT_TRUE(waitFor([] { return getFieldValue("citizen_yes", "ID").text() == "X"; }));
  choose(list, "citizen_no");
  ASSERT_TRUE(waitFor([] { return getFieldValue("citizen_no", "ID").text() == "X"; }));
  EXPECT_EQ(getFieldValue("citizen_yes", "ID").text(), "");
}

TEST_F(PageControlsTest, APairCodeIsChosenFromTheSlipsList) {
  show("T4");
  choose("select[name=add_box1_num]", "40");
  ASSERT_TRUE(waitFor([] { return getFieldValue("add_box1_num", "T4").num() == 40; }));
  type("add_box1_amount", "250");
  // The taxable benefit of code 40 is part of the slip's employment income.
  ASSERT_TRUE(waitFor([] { return getFieldValue("box40", "T4").num() == 250; }));
}

// A single parent's son: "Relationship to you" is a list whose choice
// stores the word the amounts test, and the ticked line 30400 takes the
// dependant's 12,069 (born 2012, no income). A relationship an older file
// holds outside the list is shown as it is.
TEST_F(PageControlsTest, TheDependantsRelationshipIsChosenFromTheListAndTheClaimFollowsIt) {
  show("S5A");
  ASSERT_TRUE(waitFor([&] { return js("document.querySelector('select[name=chart2_relationship]') !== null").toBool(); }))
      << "the relationship is no list";
  EXPECT_EQ(js("document.querySelector('select[name=chart2_relationship] option[value=child]').textContent").toString(),
            "Child (son or daughter)");
  choose("select[name=chart2_relationship]", "child");
  ASSERT_TRUE(waitFor([] { return getFieldValue("chart2_relationship", "S5A").text() == "child"; }));
  type("chart2_year", "2012");
  type("chart2_net_income", "0");
  ASSERT_TRUE(waitFor([] { return getFieldValue("chart2_year", "S5A").num() == 2012; }));
  js("document.getElementsByName('chart2_claim30400')[0].click()");
  ASSERT_TRUE(waitFor([] { return getFieldValue("line30400", "T1").num() == 12069; }))
      << getFieldValue("line30400", "T1").num();
  EXPECT_TRUE(alerts.empty()) << alerts.front();

  setFieldValue("Cousin", "chart2_relationship", "S5A");
  edit().restoreValue();
  ASSERT_TRUE(waitFor([&] {
    return js("document.getElementsByName('chart2_relationship')[0].value").toString() == "Cousin";
  }));
  EXPECT_DOUBLE_EQ(getFieldValue("line30400", "T1").num(), 0);
}

// The zoom table the program ships has a row for every form, so the zoom box's
// choice sticks to the form it was made on for the rest of the run.
TEST_F(PageControlsTest, TheShippedZoomTableLetsTheZoomBoxHoldPerForm) {
  ASSERT_GE(edit().zoomIndex("T1"), 0) << "zoom.lst has no row for T1";
  ASSERT_GE(edit().zoomIndex("S8"), 0);
  show("T1");
  EXPECT_NEAR(edit().view().zoomFactor(), 1.0, 1e-6);
  const std::size_t before = shown.size();
  window->zoomBox->setValue(1);
  ASSERT_TRUE(waitFor([&] { return shown.size() > before; }));
  EXPECT_NEAR(edit().view().zoomFactor(), 1.2, 1e-6);
  show("S8");
  EXPECT_NEAR(edit().view().zoomFactor(), 1.0, 1e-6);
  EXPECT_EQ(window->zoomBox->value(), 0);
  show("T1", 2);
  EXPECT_NEAR(edit().view().zoomFactor(), 1.2, 1e-6);
  EXPECT_EQ(window->zoomBox->value(), 1);
}

// What a person sees, written into the build folder for review: each page
// from its top, and further down where the sections of interest are.
TEST_F(PageControlsTest, ScreenshotsOfTheFilledPages) {
  setFieldValue("Jane", "first_name", "ID");
  setFieldValue("Doe", "last_name", "ID");
  setFieldValue("ON", "dec31_province", "ID");
  setFieldValue("X", "sameAddress_yes", "ID");
  setFieldValue("1980", "DOB_year", "ID");
  setFieldValue("4", "DOB_month", "ID");
  setFieldValue("12", "DOB_day", "ID");
  setFieldValue("X", "single", "ID");
  setFieldValue("X", "language_english", "ID");
  show("ID");
  screenshot("ID-sections.png");
  js("window.scrollToField('SIN')");
  screenshot("ID-marital-status.png");
  show("ID", 2);
  screenshot("ID-page2.png");
  show("T4");
  setFieldValue("ON", "province", "T4");
  setFieldValue("60000", "box14", "T4");
  setFieldValue("2748.90", "box16", "T4");
  setFieldValue("60000", "box26", "T4");
  edit().restoreValue();
  screenshot("T4-slip.png");
  js("window.scrollToField('box18')");
  screenshot("T4-slip-boxes.png");
  show("T1");
  screenshot("T1-page1-sections.png");
  show("T1", 3);
  screenshot("T1-page3.png");
  show("S8", 3);
  screenshot("S8-page3.png");
}

}  // namespace
}  // namespace ledger::testing
