// The interview pane's controller without the window: form lists, the fill
// worked out from a page snapshot, and the page bridge's clicks, drags and
// drops, against a recording stand-in for the window.

#include <gtest/gtest.h>

#include "app/core/InterviewPane.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Flags.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewCallbacks.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/InterviewSession.h"
#include "storage/WorkBook.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

using interview::MarkedElement;
using interview::PageElement;
using interview::PatchItem;

// An element as the page script describes it: tag, id, title, link address,
// target, parent's link address and text.
PageElement el(std::string tag, std::string id = {}, std::string title = {}, std::string href = {},
               std::string target = {}, std::string parentHref = {}, std::string text = {}) {
  PageElement e;
  e.tag = std::move(tag);
  e.id = std::move(id);
  e.title = std::move(title);
  e.href = std::move(href);
  e.target = std::move(target);
  e.parentHref = std::move(parentHref);
  e.text = std::move(text);
  return e;
}
MarkedElement mark(int index, std::string tag, std::string id = {}, std::string type = {}) {
  MarkedElement m;
  m.index = index;
  m.tag = std::move(tag);
  m.id = std::move(id);
  m.type = std::move(type);
  return m;
}

struct Load {
  std::string form;
  int copy, page;
  bool operator==(const Load&) const = default;
};

class RecordingHost : public interview::PaneHost {
 public:
  std::vector<std::string> pages;  // page names shown
  std::vector<Load> loads;
  std::vector<MarkedElement> marks;  // what the next snapshot answers
  std::vector<PatchItem> patch;
  int registered = 0, reloads = 0, backs = 0, popups = 0, quickJumps = 0;
  int section = -1;
  int editorPage = 1;
  std::string block, armedForm, armedBlock;
  std::vector<int> returnItems;

  void showPage(const std::string& name, const std::string&) override { pages.push_back(name); }
  void reloadPage() override { ++reloads; }
  void historyBack() override { ++backs; }
  void hidePopups() override { ++popups; }
  void registerEventHandler() override { ++registered; }
  void snapshot(std::function<void(const std::vector<MarkedElement>&)> done) override { done(marks); }
  void applyPatch(const std::vector<PatchItem>& p) override { patch.insert(patch.end(), p.begin(), p.end()); }
  int selectedSection() const override { return section; }
  void selectSection(int s) override { section = s; }
  void loadForm(const std::string& f, int c, int p) override {
    loads.push_back({f, c, p});
    engine().currForm = f;
    engine().currCopy = c;
    editorPage = p == 0 ? 1 : p;
  }
  void setNamedSpan(const std::string& b) override { block = b; }
  void armBlock(const std::string& f, const std::string& b) override {
    armedForm = f;
    armedBlock = b;
  }
  std::string editorPageName() const override { return engine().currForm; }
  int currPageIndex() const override { return editorPage; }
  void setCurrPageIndex(int p) override { editorPage = p; }
  void refocusRefused() override {}
  void navigatorShowReturn(int item) override { returnItems.push_back(item); }
  bool quickJumpShowed() const override { return false; }
  void quickJumpReload() override {}
  void quickJumpOpen() override { ++quickJumps; }

  // The patch item for the mark at `index`, if any.
  const PatchItem* at(int index) const {
    for (const PatchItem& p : patch)
      if (p.index == index) return &p;
    return nullptr;
  }
};

class InterviewPaneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resetWorkBook();
    interview::resetSession();
    pane.setInterviewDir("/res/Interview");
  }
  InterviewPages& tree() { return *engine().current().interviewPages; }
  void standOn(const std::string& page) {
    tree().currPage = tree().findPage2(page);
    pane.loadPage1(page);
  }
  void fill(std::vector<MarkedElement> marks) {
    host.marks = std::move(marks);
    host.patch.clear();
    pane.pageLoaded(pane.shownPage());
  }

  RecordingHost host;
  interview::Controller pane{host};
};

TEST(CountStr, CountsFromTheSecondCharacterWithOverlaps) {
  const struct {
    const char* text;
    const char* word;
    int count;
  } cases[] = {{"T4 T4", "T4", 1}, {"aaa", "aa", 1}, {"xaaa", "aa", 2}, {"a", "a", 0}, {"", "T4", 0}, {"xT4", "T4", 1}};
  for (const auto& c : cases) EXPECT_EQ(interview::countStr(c.text, c.word), c.count) << c.text << " / " << c.word;
}

TEST(SectionOf, TheSecondCharacterNamesTheTab) {
  EXPECT_EQ(interview::sectionOf("I1mn1"), 0);
  EXPECT_EQ(interview::sectionOf("I4mn41AB"), 3);
  EXPECT_EQ(interview::sectionOf("Ixmn1"), std::nullopt);
  EXPECT_EQ(interview::sectionOf("I0"), std::nullopt);
}

TEST_F(InterviewPaneTest, FormListsCarryGoAndSplitImagesByForm) {
  engine().taxpayerNumber = 2;
  struct Case {
    const char* form;
    bool go, split;
  } cases[] = {{"T2125", true, false}, {"S3A", true, true}, {"T5", false, true}, {"T4", false, false}, {"T1135A", false, false}};
  for (const Case& c : cases) {
    copies(c.form, 2);
    const std::string list = interview::generateStr(c.form);
    EXPECT_EQ(interview::countStr(" " + list, std::string("id=form_") + c.form), 2) << c.form;
    EXPECT_EQ(list.find(std::string("title=\"go_") + c.form + "_2\"") != std::string::npos, c.go) << c.form;
    EXPECT_EQ(list.find(std::string("title=\"split_") + c.form + "_2\"") != std::string::npos, c.split) << c.form;
    // Not yet split: the split image is dimmed.
    if (c.split) {
      EXPECT_NE(list.find("opacity:.3;"), std::string::npos) << c.form;
    }
    EXPECT_EQ(list.substr(list.size() - 4), "<br>");
  }
  // The copies of Schedule 3A are listed under its caption, spelt as it
  // should read (once "Transations").
  EXPECT_NE(interview::generateStr("S3A").find(">Mutual Funds/Stocks Transactions (2)</A>"), std::string::npos)
      << interview::generateStr("S3A");
  engine().taxpayerNumber = 1;
  EXPECT_EQ(interview::generateStr("S3A").find("split_"), std::string::npos);
  EXPECT_EQ(interview::generateStr("NOSUCHFORM"), "<br>");
}

TEST_F(InterviewPaneTest, CaptionsNameTheTaxpayerOnlyWithBothNames) {
  EXPECT_EQ(interview::getTaxpayerStr(0), "Taxpayer 1");
  setFieldValue("Ann", "first_name", "ID", "0", "0");
  EXPECT_EQ(interview::getTaxpayerStr(0), "Taxpayer 1");
  setFieldValue("Lee", "last_name", "ID", "0", "0");
  EXPECT_EQ(interview::getTaxpayerStr(0), "Ann Lee");
  EXPECT_EQ(interview::getTaxpayerStr(1), "Taxpayer 2");
}

TEST_F(InterviewPaneTest, LoadPageDoesNotReloadTheShownPageLoadPage1Does) {
  pane.loadPage("I1mn1");
  pane.loadPage("I1mn1");
  EXPECT_EQ(host.pages.size(), 1u);
  pane.loadPage1("I1mn1");
  EXPECT_EQ(host.pages.size(), 2u);
  // Own pages by address go through the loader; nothing else is shown.
  pane.loadLink("file:///res/Interview/I2mn1.htm");
  pane.loadLink("file:///etc/passwd");
  pane.loadLink("file:///res/Interview/sub/I2mn1.htm");
  EXPECT_EQ(host.pages, (std::vector<std::string>{"I1mn1", "I1mn1", "I2mn1"}));
}

TEST_F(InterviewPaneTest, TheFillOfASingleReturnAndOfTheSpousesReturn) {
  setFieldValue("Ann", "first_name", "ID", "0", "0");
  setFieldValue("Lee", "last_name", "ID", "0", "0");
  standOn("I2mn1");
  const std::vector<MarkedElement> marks = {
      mark(0, "BODY"), mark(1, "SPAN", "couple1"), mark(2, "SPAN", "couple"), mark(3, "SPAN", "couple2"),
      mark(4, "A", "couple"), mark(5, "TR", "second"), mark(6, "INPUT", "spouse_togetherNo", "radio"),
      mark(7, "INPUT", "spouse_togetherYes", "radio"), mark(8, "INPUT", "maritalStatus", "checkbox")};
  fill(marks);
  ASSERT_NE(host.at(1), nullptr);
  EXPECT_EQ(*host.at(1)->html, "Ann Lee");
  EXPECT_EQ(*host.at(1)->styleAppend, ";color:#00FF00");
  EXPECT_EQ(host.at(2), nullptr);  // single return: the page's own text stays
  EXPECT_EQ(host.at(3), nullptr);
  EXPECT_EQ(*host.at(4)->styleAppend, ";display:none");
  EXPECT_EQ(*host.at(5)->styleAppend, ";display:none");
  EXPECT_EQ(host.at(0), nullptr);  // no tint for the principal
  EXPECT_TRUE(*host.at(6)->checked);  // the flag is not set: "No"
  EXPECT_EQ(host.at(7), nullptr);     // and "Yes" is left as it is
  EXPECT_FALSE(*host.at(8)->checked);
  EXPECT_EQ(host.section, 1);
  EXPECT_EQ(host.registered, 1);

  // The spouse's return: blue captions and the light yellow page.
  engine().taxpayerNumber = 2;
  engine().currTaxpayer = 1;
  tree().currPage = tree().findPage2("I2mn1");
  setFlag("spouse_together_3", true);
  fill(marks);
  EXPECT_EQ(*host.at(2)->html, "Taxpayer 2");
  EXPECT_EQ(*host.at(2)->styleAppend, ";color:#0000FF");
  EXPECT_EQ(*host.at(3)->styleAppend, ";color:#0000FF");
  EXPECT_EQ(*host.at(0)->styleAppend, ";background:#FFFFC0");
  EXPECT_EQ(host.at(4), nullptr);
  EXPECT_EQ(host.at(6), nullptr);
  EXPECT_TRUE(*host.at(7)->checked);
}

TEST_F(InterviewPaneTest, FieldSpansShowAndHideByTheCopysValues) {
  standOn("I2mn1");
  ASSERT_EQ(tree().currPage->formName, "ID");
  // The spans read the copy the editor shows.
  engine().currForm = "ID";
  engine().currCopy = 0;
  struct Case {
    const char* entry;
    bool hidden;
  } cases[] = {{"", true}, {"0.00", true}, {"12.5", false}, {"1500", false}};
  for (const Case& c : cases) {
    setFieldValue(c.entry, "spouse_net_income", "ID", "0", "0");
    fill({mark(0, "BODY"), mark(1, "SPAN", "showfield_spouse_net_income"), mark(2, "SPAN", "fieldvalue_spouse_net_income"), mark(3, "SPAN", "showfield_nosuchfield")});
    const PatchItem* shown = host.at(1);
    EXPECT_EQ(shown && shown->hideChildren, c.hidden) << c.entry;
    const PatchItem* value = host.at(2);
    if (std::string(c.entry).empty()) {
      EXPECT_EQ(value, nullptr);  // the placeholder stays
    } else {
      EXPECT_TRUE(value && value->html && !value->html->empty()) << c.entry;
    }
    EXPECT_TRUE(host.at(3) && host.at(3)->hideChildren);  // no such field reads 0
  }
}

TEST_F(InterviewPaneTest, AFieldMarkOnAPageWithoutAFormEndsTheFillButKeepsThePageAnswering) {
  standOn("I3mn001");
  ASSERT_TRUE(tree().currPage->formName.empty());
  fill({mark(0, "BODY"), mark(1, "SPAN", "couple1"), mark(2, "SPAN", "fieldvalue_line15000"), mark(3, "A", "couple")});
  EXPECT_NE(host.at(1), nullptr);
  EXPECT_EQ(host.at(3), nullptr);  // nothing after the mark
  EXPECT_EQ(host.registered, 1);
  // A page without a body is loaded again.
  const std::size_t shown = host.pages.size();
  fill({mark(0, "SPAN", "couple1")});
  EXPECT_EQ(host.reloads, 1);
  EXPECT_EQ(host.pages.size(), shown);
}

TEST_F(InterviewPaneTest, APageWithoutAFormSendsTheEditorToBlank) {
  standOn("I3mn001");
  fill({mark(0, "BODY")});
  ASSERT_FALSE(host.loads.empty());
  EXPECT_EQ(host.loads.back(), (Load{"BLANK", 0, 0}));
  // After a jump to a source field of the other return the editor stays.
  host.loads.clear();
  standOn("I3mn28");
  interview::session().srcFieldSpouse = true;
  fill({mark(0, "BODY")});
  EXPECT_TRUE(host.loads.empty());
  EXPECT_TRUE(interview::session().noEditReload);
  EXPECT_FALSE(interview::session().srcFieldSpouse);
}

TEST_F(InterviewPaneTest, ClicksAreClassifiedInTheirOrder) {
  standOn("I3mn021");
  copies("T2125", 2);
  // A go title with a copy number works on that copy; lower case "go_" matches.
  pane.eventLinkClick(el("IMG", "", "go_T2125_2"));
  EXPECT_EQ(interview::session().interviewFormIndex, 1);
  EXPECT_EQ(engine().currCopy, 1);
  EXPECT_TRUE(interview::session().loadByGo);
  EXPECT_FALSE(interview::session().loadByNavigate);
  const std::string goPage = tree().goPageFor("T2125");
  EXPECT_EQ(tree().currPage->pageName, goPage);
  for (const auto& sibling : tree().currPage->parent->children.values()) EXPECT_EQ(sibling->formName, "T2125");
  pane.eventLinkClick(el("IMG", "", "GO_T2125"));
  EXPECT_EQ(interview::session().interviewFormIndex, 0);

  // "Split_" is compared as written: no split.
  const std::size_t alerts = platform.alerts.size();
  pane.eventLinkClick(el("IMG", "", "Split_T5_1"));
  EXPECT_EQ(platform.alerts.size(), alerts);

  // An element without an action still clears the editor-reload mark.
  interview::session().noEditReload = true;
  pane.eventLinkClick(el("TD"));
  EXPECT_FALSE(interview::session().noEditReload);
  // A new-window link leaves it alone.
  interview::session().noEditReload = true;
  pane.eventLinkClick(el("A", "", "", "https://www.canada.ca/", "_blank"));
  EXPECT_TRUE(interview::session().noEditReload);

  // The history-back image, the quick jump and an unknown button.
  pane.eventLinkClick(el("IMG", "", "", "", "", "javascript:history.back()"));
  EXPECT_EQ(host.backs, 1);
  pane.eventLinkClick(el("IMG", "", "Quick Jump"));
  EXPECT_EQ(host.quickJumps, 1);
  // A button runs the command it names; one that names none runs nothing and asks nothing.
  pane.eventLinkClick(el("BUTTON", "review"));
  ASSERT_FALSE(platform.editorCommands.empty());
  EXPECT_EQ(platform.editorCommands.back(), "mnuTaxReturnReviewTaxReturn_Click");
  const std::size_t commands = platform.editorCommands.size(), asked = platform.alerts.size();
  pane.eventLinkClick(el("BUTTON", "noSuchAction"));
  EXPECT_EQ(platform.editorCommands.size(), commands);
  EXPECT_EQ(platform.alerts.size(), asked);
}

TEST_F(InterviewPaneTest, AFormListLinkOpensTheCopyItNames) {
  copies("T4", 2);
  pane.eventLinkClick(el("A", "form_T4", "", "file:///res/Interview/errorNext.htm", "", "", "T4 (2)"));
  EXPECT_EQ(host.loads.back(), (Load{"T4", 1, 0}));
  pane.eventLinkClick(el("A", "form_T4", "", "file:///res/Interview/errorNext.htm", "", "", "T4"));
  EXPECT_EQ(host.loads.back(), (Load{"T4", 0, 0}));
}

TEST_F(InterviewPaneTest, AFormBlockLinkHighlightsOnTheShownPageAndLoadsOtherwise) {
  standOn("I3mn28");
  use("T1");
  host.loadForm("T1", 0, 1);
  host.loads.clear();
  pane.eventLinkClick(el("A", "T1_block1", "", "file:///res/Interview/error.htm"));
  EXPECT_EQ(host.block, "block1");
  EXPECT_TRUE(host.loads.empty());
  pane.eventLinkClick(el("A", "T1_block2_2", "", "file:///res/Interview/error.htm"));
  EXPECT_EQ(host.loads.back(), (Load{"T1", 0, 2}));
  EXPECT_EQ(host.armedBlock, "block2");

  engine().currProvince = "QC";
  pane.eventLinkClick(el("A", "provS2_block", "", "file:///res/Interview/error.htm"));
  EXPECT_EQ(platform.lastAlertText(), "Ledgerline does not support QC provincial forms.");
}

TEST_F(InterviewPaneTest, TheBinDeletesTheDraggedCopyOnceAndRefusesFixedForms) {
  standOn("I3mn021");
  copies("T2125", 3);
  FormBase* type = engine().current().form("T2125");
  const std::string caption = type->formAlias.empty() ? "T2125" : type->formAlias;
  pane.eventDragStart(el("A", "form_T2125", "", "", "", "", caption + " (2)"));
  EXPECT_EQ(pane.dragBuffer(), "T2125 (2)");
  // A drag on an element that is no list item keeps nothing new.
  pane.eventDragStart(el("SPAN", "form"));
  EXPECT_EQ(pane.dragBuffer(), "T2125 (2)");
  platform.answers.push_back(AlertAnswer::Yes);
  pane.eventDrop(el("SPAN", "bin"));
  EXPECT_EQ(type->formDatas.size(), 2u);
  EXPECT_EQ(platform.lastAlertText(), caption + " (2) will be permanently deleted.");
  EXPECT_TRUE(interview::session().loadByNavigate);
  EXPECT_EQ(host.pages.back(), "I3mn021");
  // The buffer went with the drop: a second drop deletes nothing.
  const std::size_t asked = platform.alerts.size();
  platform.answers.push_back(AlertAnswer::Yes);
  pane.eventDrop(el("SPAN", "bin"));
  EXPECT_EQ(type->formDatas.size(), 2u);
  EXPECT_EQ(platform.alerts.size(), asked);
  platform.answers.clear();

  // The province of residence's own forms are refused.
  engine().currProvince = "ON";
  pane.eventDragStart(el("A", "form_ON428", "", "", "", "", "ON428"));
  pane.eventDrop(el("SPAN", "bin"));
  EXPECT_EQ(platform.lastAlertText(), "You can't delete ON428");
}

TEST_F(InterviewPaneTest, AddingASecondCopyOfASingleCopyFormIsRefused) {
  const formlist& catalogue = *engine().current().formList;
  std::string single;
  for (int i = 0; i < catalogue.iFormcount && single.empty(); ++i)
    if (catalogue.getMulti(i) != "Y" && catalogue.getFormType(i) == "N") single = catalogue.getForm(i);
  ASSERT_FALSE(single.empty());
  engine().current().formList->setFormUsed(catalogue.indexOf(single), true);
  pane.eventLinkClick(el("IMG", "frm_" + single));
  ASSERT_FALSE(platform.alerts.empty());
  EXPECT_EQ(platform.lastAlertText(), single + " can't have more than one copy.");
  const std::size_t before = engine().current().form("T2125")->formDatas.size();
  host.marks = {mark(0, "BODY"), mark(1, "UL", "form_T2125")};
  pane.eventLinkClick(el("IMG", "frm_T2125"));
  EXPECT_GE(engine().current().form("T2125")->formDatas.size(), before);
  ASSERT_NE(host.at(1), nullptr);
  EXPECT_NE(host.at(1)->html->find("id=form_T2125"), std::string::npos);
}

// Adding a slip puts it in use and shows the copy just added in the editor,
// so that its boxes can be entered at once.
TEST_F(InterviewPaneTest, AnAddedCopyIsShownInTheEditor) {
  const formlist& catalogue = *engine().current().formList;
  const int row = catalogue.indexOf("T4");
  ASSERT_GE(row, 0);
  ASSERT_FALSE(catalogue.getFormUsed(row));
  FormBase* t4 = engine().current().form("T4");
  ASSERT_NE(t4, nullptr);
  struct Step {
    std::size_t copies;  // after the click
    int shown;           // the copy the editor shows
  };
  for (const Step& step : {Step{1, 0}, Step{2, 1}, Step{3, 2}}) {
    host.marks = {mark(0, "BODY"), mark(1, "UL", "form_T4")};
    pane.eventLinkClick(el("IMG", "frm_T4"));
    EXPECT_TRUE(catalogue.getFormUsed(row));
    ASSERT_EQ(t4->formDatas.size(), step.copies);
    ASSERT_FALSE(host.loads.empty());
    EXPECT_EQ(host.loads.back(), (Load{"T4", step.shown, 0})) << step.copies;
  }
}

// The interview's page about a dependant's disability amount shows the
// worksheet it asks about: the care expenses claimed for the child
// (line31600_line2) are on page 2 of Schedule 5A, so the editor goes there
// from the chart on page 1, on the copy the page is about; the next page
// about the dependant names no line and takes the editor back to page 1.
// The other pages whose line lies past their form's first page do the same.
TEST_F(InterviewPaneTest, APageAboutALineShowsThePageOfItsFormThatHoldsIt) {
  copies("S5A", 2);
  EXPECT_TRUE(enter("S5A", "chart2_relationship", "child", 1));
  EXPECT_TRUE(enter("S5A", "chart2_year", "2009", 1));
  EXPECT_TRUE(enter("S5A", "chart2_claim31800", "X", 1));
  const auto pageOf = [](const char* form, const char* line) {
    engine().current().formList->completeDeferred(form);
    const FieldData* f = engine().current().form(form)->copy(0)->field(line);
    return f ? pageNumOf(*f) : 0;
  };
  const int carePage = pageOf("S5A", "line31600_line2");
  ASSERT_EQ(carePage, 2);

  // The dependant's credits, on the chart.
  interview::session().interviewFormIndex = 1;
  interview::session().loadByNavigate = true;
  standOn("I4mn3");
  fill({mark(0, "BODY")});
  ASSERT_FALSE(host.loads.empty());
  EXPECT_EQ(host.loads.back(), (Load{"S5A", 1, 0}));
  EXPECT_EQ(host.currPageIndex(), 1);

  // A step of the walk to the next page about the dependant.
  standOn("I4mn7");
  fill({mark(0, "BODY")});
  EXPECT_EQ(host.loads.back(), (Load{"S5A", 1, carePage}));
  EXPECT_EQ(host.currPageIndex(), carePage);
  // Typed there, the 3,000 of child care claimed for her takes the part
  // above 2,875 off the supplement: 8,416 + 4,909 - (3,000 - 2,875) = 13,200
  // on line 31800 (13,325 without it).
  EXPECT_DOUBLE_EQ(num("line31800", "T1"), 13325);
  EXPECT_TRUE(enter("S5A", "line31600_line2_1", "3000", 1));
  EXPECT_DOUBLE_EQ(num("line31800", "T1"), 13200);
  // Shown again, the page leaves the editor where it is.
  const std::size_t loads = host.loads.size();
  fill({mark(0, "BODY")});
  EXPECT_EQ(host.loads.size(), loads);

  standOn("I4mn9");
  fill({mark(0, "BODY")});
  EXPECT_EQ(host.loads.back(), (Load{"S5A", 1, 0}));
  EXPECT_EQ(host.currPageIndex(), 1);

  // Every page's line is one its form holds, on the page the editor goes to.
  struct Line {
    const char* page;
    const char* form;
    const char* line;
  } lines[] = {{"I4mn7", "S5A", "line31600_line2"},
               {"I4mn8", "S5A", "line33199_line1"},
               {"I3mn0322", "T778", "partC_situation_a"},
               {"I3mn321", "T778", "line16_1"}};
  for (const Line& l : lines) {
    const InterviewPages* page = tree().findPage2(l.page);
    ASSERT_NE(page, nullptr) << l.page;
    EXPECT_EQ(page->formName, l.form) << l.page;
    EXPECT_EQ(page->formLine, l.line) << l.page;
    // Worked out before the form's first use, as the walk reaches it.
    const int shown = interview::formPageOf(*page);
    EXPECT_GT(shown, 1) << l.page;
    EXPECT_EQ(shown, pageOf(l.form, l.line)) << l.page;
  }
}

// The Prince Edward Island low-income tax reduction asks the number of
// dependants (line 60999) on the form's third page: shown page 1, the
// interview never asked it and a mother of two paid the reduction for them.
// Figures from PE428's 2019 rates: 20,000 of employment income at 9.8 % is
// 1,960.00, less the basic amount 9,160 × 9.8 % = 897.68; the reduction is
// 350 plus 300 a dependant, less 5 % of the net income over 17,000 (150).
TEST_F(InterviewPaneTest, TheLowIncomeReductionShowsThePageAskingTheDependants) {
  EXPECT_TRUE(enter("ID", "single", "X"));
  EXPECT_TRUE(enter("ID", "DOB_year", "1985"));
  EXPECT_TRUE(enter("ID", "dec31_province", "PE"));
  engine().currProvince = "PE";
  EXPECT_TRUE(enter("T4", "box14", "20000"));
  interview::linkProvPages("PE", tree().children.objectForKey("I4mn36")->currIndex + 1, 0);
  EXPECT_DOUBLE_EQ(num("line83", "PE428"), 200);          // 350 − 150
  EXPECT_NEAR(num("line93", "PE428"), 862.32, 1e-9);     // 1,960 − 897.68 − 200

  interview::session().loadByNavigate = true;
  standOn("I4mn42PE");
  fill({mark(0, "BODY")});
  ASSERT_FALSE(host.loads.empty());
  const FieldData* dependants = engine().current().form("PE428")->copy(0)->field("line60999");
  ASSERT_NE(dependants, nullptr);
  EXPECT_EQ(host.loads.back(), (Load{"PE428", 0, pageNumOf(*dependants)}));
  EXPECT_EQ(host.currPageIndex(), 3);

  EXPECT_TRUE(enter("PE428", "line60999", "2"));
  EXPECT_DOUBLE_EQ(num("line83", "PE428"), 800);          // 350 + 2 × 300 − 150
  EXPECT_NEAR(num("line93", "PE428"), 262.32, 1e-9);     // 1,960 − 897.68 − 800
}

// After the interview's action adds a copy, its GO link opens the first
// detail page about it: the business's activity type (boxes part1 and part2
// on T2125's second page) and the fishing activity's detail and summary
// (T2121's income, expenses and line 9946, on its second page) were shown on
// the form's first page. The road of the GO link shows the page holding the
// fields, as a step of the walk does; the next page asking about the first
// page takes the editor back there.
TEST_F(InterviewPaneTest, AGoLinkOpensTheFormPageHoldingTheFieldsOfItsPage) {
  const auto pageOf = [](const char* form, const char* line) {
    engine().current().formList->completeDeferred(form);
    return pageNumOf(engine().current().form(form)->copy(0)->field(line));
  };
  struct Road {
    const char* list;   // the multi-copy page listing the copies
    const char* form;
    const char* opens;  // the page its GO link opens
    const char* line;   // a field that page asks about
  } roads[] = {{"I3mn021", "T2125", "I3mn022", "part1"}, {"I3mn051", "T2121", "I3mn053", "income1"}};
  for (const Road& r : roads) {
    SCOPED_TRACE(r.form);
    standOn(r.list);
    host.marks = {mark(0, "BODY"), mark(1, "UL", std::string("form_") + r.form)};
    pane.eventLinkClick(el("IMG", std::string("frm_") + r.form));
    pane.eventLinkClick(el("IMG", "frm_" + std::string(r.form)));  // a second copy
    ASSERT_EQ(engine().current().form(r.form)->formDatas.size(), 2u);
    pane.eventLinkClick(el("IMG", "", std::string("go_") + r.form + "_2"));
    EXPECT_EQ(pane.shownPage(), r.opens);
    fill({mark(0, "BODY")});
    const int page = pageOf(r.form, r.line);
    ASSERT_GT(page, 1);
    EXPECT_EQ(host.loads.back(), (Load{r.form, 1, page}));
    EXPECT_EQ(host.currPageIndex(), page);
  }
  // The fishing summary, reached by the walk, shows line 9946's page too; the
  // fiscal period page before it, the first page.
  interview::session().loadByNavigate = true;
  standOn("I3mn054");
  fill({mark(0, "BODY")});
  EXPECT_EQ(host.loads.back(), (Load{"T2121", 1, 0}));
  standOn("I3mn057");
  fill({mark(0, "BODY")});
  EXPECT_EQ(host.loads.back(), (Load{"T2121", 1, pageOf("T2121", "line9946")}));
}

}  // namespace
}  // namespace ledger::testing
