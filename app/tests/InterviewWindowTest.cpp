// The interview pane of the real main window, driven offscreen by clicks on
// its pages: walking a couple's interview, ticking a topic, following form
// links into the editor, the bin, and links that leave the program's pages;
// a single filer's whole walk with a slip added from the slips page.

#include <QTest>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QSpinBox>
#include <QUrl>
#include <QVariantMap>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "app/InterviewForward.h"
#include "app/ViewInterview.h"
#include "app/ViewNavigate.h"
#include "app/widgets/WindowFit.h"
#include "app/core/InterviewPane.h"
#include "app/tests/WindowFixture.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewCallbacks.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/InterviewSession.h"
#include "engine/model/Flags.h"

namespace ledger::testing {
namespace {

class InterviewWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (HasFatalFailure()) return;
    platform.browserStandIn = [this](const std::string& url) { opened.push_back(url); };
    ASSERT_TRUE(waitFor([this] { return pane().fills() > 0; })) << "the first interview page never filled";
    EXPECT_EQ(pane().controller().shownPage(), "I1mn1");
  }
  ViewInterview& pane() { return window->viewInterview(); }

  QVariant pjs(const QString& code) {
    QVariant result;
    bool done = false;
    pane().viewInterview->page()->runJavaScript(code, [&](const QVariant& v) {
      result = v;
      done = true;
    });
    waitFor([&] { return done; });
    return result;
  }

  // Clicks the element of the interview page as the user does, then waits
  // for the page that the click loads (when it loads one).
  void click(const QString& selector, bool loads = true) {
    const int before = pane().fills();
    ASSERT_TRUE(pjs(QStringLiteral("(function(){var e=document.querySelector('%1'); if(!e) return false; e.click(); return true;})()")
                        .arg(selector))
                    .toBool())
        << selector.toStdString() << " is not on " << pane().controller().shownPage();
    if (loads) {
      ASSERT_TRUE(waitFor([&] { return pane().fills() > before; })) << "no page after " << selector.toStdString();
    }
  }
  void forward() { click(QStringLiteral("img[title=\"FORWARD\"]")); }

  void show(const std::string& page) {
    Engine& e = engine();
    InterviewPages& tree = *e.current().interviewPages;
    tree.currPage = tree.findPage2(page);
    tree.setShowed(page);
    const int before = pane().fills();
    pane().controller().loadPage1(page);
    ASSERT_TRUE(waitFor([&] { return pane().fills() > before; })) << page << " never filled";
  }

  QString style(const char* id) {
    return pjs(QStringLiteral("(document.getElementById('%1')||{getAttribute:function(){return 'absent'}}).getAttribute('style')").arg(id))
        .toString();
  }

  // What the identification check asks of return `ret`: names, a status on
  // December 31, a date of birth and the province of Ontario.
  void identifyReturn(int ret, const char* first, const char* status, const char* year, const char* month,
                      const char* day) {
    const std::string r = std::to_string(ret);
    setFieldValue(first, "first_name", "ID", "0", r);
    setFieldValue("Lee", "last_name", "ID", "0", r);
    setFieldValue("X", status, "ID", "0", r);
    setFieldValue(year, "DOB_year", "ID", "0", r);
    setFieldValue(month, "DOB_month", "ID", "0", r);
    setFieldValue(day, "DOB_day", "ID", "0", r);
    setFieldValue("ON", "dec31_province", "ID", "0", r);
  }
  void identifyPrincipal() {
    identifyReturn(0, "Ann", "married", "1970", "5", "12");
    engine().currProvince = "ON";
  }
  // The spouse added by the pane's own question and Next, identified as Ben:
  // false when the pane made no second return.
  bool addSpouseBen() {
    show("I2mn2");
    click("#spouse_togetherYes");
    forward();
    if (engine().taxpayerNumber != 2) return false;
    identifyReturn(1, "Ben", "married", "1972", "8", "3");
    return true;
  }

  std::vector<std::string> opened;  // handed to the system browser
};

TEST_F(InterviewWindowTest, TheFirstPagesOfACouplesInterviewByClicking) {
  identifyPrincipal();
  EXPECT_TRUE(pane().segments[0]->isChecked());
  forward();
  EXPECT_EQ(pane().controller().shownPage(), "I1mn2");
  forward();
  EXPECT_EQ(pane().controller().shownPage(), "I2mn1");
  EXPECT_TRUE(pane().segments[1]->isChecked());
  EXPECT_EQ(pjs("document.getElementById('couple1').textContent").toString(), "Ann Lee");
  EXPECT_TRUE(style("couple1").contains("color:#00FF00"));
  // A single return: the spouse's part of the caption is hidden.
  EXPECT_TRUE(style("couple").contains("display:none"));
  forward();
  EXPECT_EQ(pane().controller().shownPage(), "I2mn4");
  forward();
  ASSERT_EQ(pane().controller().shownPage(), "I2mn2");

  // The question about the spouse's return: "Yes" sets the flag and reloads.
  click("#spouse_togetherYes");
  EXPECT_TRUE(getFlag("spouse_together"));
  EXPECT_TRUE(pjs("document.getElementById('spouse_togetherYes').checked").toBool());
  screenshot("interview_spouse_question.png");

  // Leaving it adds the spouse's return and goes to the spouse's identification.
  forward();
  EXPECT_EQ(engine().taxpayerNumber, 2);
  EXPECT_EQ(engine().currTaxpayer, 1);
  EXPECT_EQ(pane().controller().shownPage(), "I2mn1");
  EXPECT_EQ(window->viewNavigate().selectedReturnItem(), 2);
  EXPECT_TRUE(style("couple2").contains("color:#0000FF")) << style("couple2").toStdString();
  EXPECT_FALSE(style("couple").contains("display:none"));
  EXPECT_TRUE(pjs("document.body.getAttribute('style')").toString().contains("background:#FFFFC0"));
  EXPECT_TRUE(engine().taxpayer(1).interviewPages->getShowed("I2mn1"));
  screenshot("interview_spouse_identification.png");

  // The spouse's identification is checked before the walk goes on.
  identifyReturn(1, "Sam", "married", "1968", "3", "2");
  forward();
  EXPECT_EQ(pane().controller().shownPage(), "I2mn3");
  EXPECT_EQ(engine().currTaxpayer, 0);
  EXPECT_EQ(window->viewNavigate().selectedReturnItem(), 1);
  EXPECT_FALSE(pjs("document.body.getAttribute('style') || ''").toString().contains("FFFFC0"));

  // Back steps return through the same pages without marking anything.
  click(QStringLiteral("img[title=\"BACK\"]"));
  EXPECT_EQ(pane().controller().shownPage(), "I2mn1");
  EXPECT_EQ(engine().currTaxpayer, 1);
}

// A single Ontario filer with one T4, walked from the first page to the
// last by the pane's own buttons and links: the slips page adds the T4 and
// shows it in the editor, and the income summary shows its line 10100.
TEST_F(InterviewWindowTest, ASingleOntarioFilerWithAT4FromTheFirstPageToTheLast) {
  Engine& e = engine();
  // Walks on until `page` is shown; the pages passed on the way are kept.
  std::vector<std::string> passed;
  auto forwardTo = [&](const std::string& page) {
    for (int step = 0; step < 60 && pane().controller().shownPage() != page; ++step) {
      forward();
      if (HasFatalFailure()) return;
      passed.push_back(pane().controller().shownPage());
    }
    ASSERT_EQ(pane().controller().shownPage(), page);
  };
  // Every picture of the page is drawn, and the page's own style is in force.
  auto drawnWhole = [&](const char* page) {
    EXPECT_GT(pjs("document.images.length").toInt(), 0) << page;
    EXPECT_TRUE(pjs("Array.prototype.every.call(document.images, function (i) {"
                    "  return i.complete && i.naturalWidth > 0; })")
                    .toBool())
        << "a broken picture on " << page;
    EXPECT_EQ(pjs("getComputedStyle(document.querySelector('.nav a.command')).borderTopStyle").toString(), "solid")
        << page;
    EXPECT_EQ(pjs("document.querySelector('.nav img[title=\"FORWARD\"]').parentNode.textContent").toString(),
              "Next page");
  };

  forwardTo("I2mn1");
  identifyReturn(0, "Ann", "single", "1980", "5", "12");
  forwardTo("I3mn002");
  if (HasFatalFailure()) return;

  // "add" beside the T4 puts a T4 in use and shows it in the editor.
  const formlist& catalogue = *e.current().formList;
  ASSERT_FALSE(catalogue.getFormUsed(catalogue.indexOf("T4")));
  const int fills = pane().fills();
  const std::size_t editorLoads = shown.size();
  ASSERT_TRUE(pjs("(function(){var a=document.getElementById('frm_T4').parentNode;"
                  "if(a.textContent!=='add') return false; a.click(); return true;})()")
                  .toBool());
  ASSERT_TRUE(waitFor([&] { return pane().fills() > fills; }));
  EXPECT_TRUE(catalogue.getFormUsed(catalogue.indexOf("T4")));
  ASSERT_TRUE(waitFor([&] {
    return shown.size() > editorLoads && e.currForm == "T4" && shown.back().rfind("T4", 0) == 0;
  })) << "the editor shows " << e.currForm;
  EXPECT_EQ(e.currCopy, 0);
  ASSERT_TRUE(waitFor([&] { return pjs("document.querySelectorAll('ul#form_T4 a').length").toInt() == 1; }));
  EXPECT_EQ(pjs("document.querySelector('ul#form_T4 a').textContent").toString().toStdString(),
            (e.current().form("T4")->formAlias.empty() ? std::string("T4") : e.current().form("T4")->formAlias) +
                " (1)");
  drawnWhole("I3mn002");
  screenshot("interview_slips_page.png");

  // The T4's employment income, typed as the user types it.
  edit().setFocus();
  ASSERT_TRUE(waitFor([&] { return js("document.hasFocus()").toBool(); }));
  type("box14", "52000");
  ASSERT_TRUE(waitFor([&] { return pageValue("box14") == "52,000.00"; }));

  forwardTo("I3mn28");
  if (HasFatalFailure()) return;
  // 52,000 of box 14 is the employment income and the whole total income.
  ASSERT_TRUE(waitFor([&] { return pjs("document.getElementById('fieldvalue_line10100') !== null").toBool(); }))
      << "the summary does not list line 10100";
  EXPECT_EQ(pjs("document.getElementById('fieldvalue_line10100').textContent").toString(), "52,000.00");
  EXPECT_EQ(pjs("document.getElementById('fieldvalue_line15000').textContent").toString(), "52,000.00");
  EXPECT_TRUE(pjs("document.getElementById('fieldvalue_line10100').offsetParent !== null").toBool());
  EXPECT_EQ(pjs("document.getElementById('fieldvalue_line11300')").toString(), "");
  drawnWhole("I3mn28");
  screenshot("interview_income_summary.png");

  forwardTo("I6mn3");
  if (HasFatalFailure()) return;
  // The last page: the next step stays on it.
  click(QStringLiteral("img[title=\"FORWARD\"]"), false);
  waitFor([] { return false; }, 300);
  EXPECT_EQ(pane().controller().shownPage(), "I6mn3");
  for (const char* page : {"I4mn30", "I4mn40ON", "I4mn50ON", "I5mn10", "I6mn1"})
    EXPECT_NE(std::find(passed.begin(), passed.end(), page), passed.end()) << page;
  EXPECT_EQ(e.taxpayerNumber, 1);
  EXPECT_EQ(e.currTaxpayer, 0);
}

TEST_F(InterviewWindowTest, TheNavigatorsReturnChoiceFillsThePageForThatReturn) {
  identifyPrincipal();
  int before = pane().fills();
  window->viewNavigate().chooseTaxpayer(2);  // "Add spouse return"
  ASSERT_EQ(engine().taxpayerNumber, 2);
  ASSERT_TRUE(waitFor([&] { return pane().fills() > before; }));
  EXPECT_FALSE(style("couple").contains("display:none"));
  for (int item : {1, 2, 1}) {
    before = pane().fills();
    window->viewNavigate().chooseTaxpayer(item);
    ASSERT_EQ(engine().currTaxpayer, item - 1);
    ASSERT_TRUE(waitFor([&] { return pane().fills() > before; })) << item;
    const bool tinted = pjs("document.body.getAttribute('style') || ''").toString().contains("FFFFC0");
    EXPECT_EQ(tinted, item == 2) << item;
  }
}

// The pane's buttons from the keyboard: Enter and Space on a focused button
// run its command as a click does.
TEST_F(InterviewWindowTest, EnterAndSpaceOnAButtonRunItsCommand) {
  identifyPrincipal();
  show("I3mn001");
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    const std::string before = pane().controller().shownPage();
    const int fills = pane().fills();
    pane().viewInterview->setFocus();
    ASSERT_TRUE(waitFor([&] { return pjs("document.hasFocus()").toBool(); }));
    ASSERT_TRUE(pjs("(function(){var e=document.querySelector('img[title=\"FORWARD\"]');"
                    "if(!e) return false; e.parentNode.focus(); return document.activeElement === e.parentNode;})()")
                    .toBool())
        << "no Next button on " << before;
    QTest::keyClick(QApplication::focusWidget(), key);
    ASSERT_TRUE(waitFor([&] { return pane().fills() > fills; })) << "the key ran nothing on " << before;
    EXPECT_NE(pane().controller().shownPage(), before) << "key " << key;
  }
}

// "Next page" by the keyboard: each page it leads to takes the focus at
// its first field (its first link when it has none), so that the filer goes
// on from there rather than from nothing.
TEST_F(InterviewWindowTest, NextPageGivesTheFocusToThePagesFirstField) {
  identifyPrincipal();
  show("I3mn001");
  const QString first = "(function () { var shown = function (e) { return !e.disabled && e.tabIndex >= 0 &&"
                        " e.type !== 'hidden' && e.getClientRects().length > 0; };"
                        " var l = Array.prototype.filter.call(document.querySelectorAll('input, select, textarea'), shown);"
                        " if (!l.length) l = Array.prototype.filter.call(document.querySelectorAll('a[href]'), shown);"
                        " return l.length ? l[0].outerHTML : 'none'; })()";
  int withFields = 0;
  for (int k = 0; k < 4; ++k) {
    const std::string before = pane().controller().shownPage();
    pane().viewInterview->setFocus();
    ASSERT_TRUE(waitFor([&] { return pjs("document.hasFocus()").toBool(); })) << before;
    ASSERT_TRUE(pjs("(function(){var e=document.querySelector('img[title=\"FORWARD\"]');"
                    "if(!e) return false; e.parentNode.focus(); return document.activeElement === e.parentNode;})()")
                    .toBool())
        << "no Next button on " << before;
    const int fills = pane().fills();
    // On a busy machine the view may be handed a new widget to draw into
    // while the page loads, leaving the focus nowhere for a moment: the last
    // step has it so, and its page takes the focus all the same.
    bool focusLost = false;
    if (k == 3) {
      QWebEnginePage* loading = pane().viewInterview->page();
      QObject::connect(
          loading, &QWebEnginePage::loadStarted, loading,
          [&focusLost] {
            if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
            focusLost = QApplication::focusWidget() == nullptr;
          },
          Qt::SingleShotConnection);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return pane().fills() > fills; })) << "Next did nothing on " << before;
    if (k == 3) {
      EXPECT_TRUE(focusLost) << "the load never started, or the focus stayed";
    }
    const std::string page = pane().controller().shownPage();
    ASSERT_NE(page, before);
    EXPECT_TRUE(holdsFocus(*pane().viewInterview)) << page;
    const QString expected = pjs(first).toString();
    ASSERT_NE(expected, "none") << page << " has nothing to focus";
    if (pjs("document.querySelectorAll('input:not([type=hidden])').length > 0").toBool()) ++withFields;
    EXPECT_TRUE(waitFor([&] { return pjs("document.activeElement ? document.activeElement.outerHTML : ''").toString() == expected; },
                        3000))
        << page << ": the focus is on " << pjs("document.activeElement ? document.activeElement.outerHTML : ''").toString().toStdString();
  }
  EXPECT_GT(withFields, 0) << "no page of the walk has a field";
}

TEST_F(InterviewWindowTest, TickingATopicSetsItsFlagAndTheNextStepPutsItsFormInUse) {
  identifyPrincipal();
  show("I3mn001");
  EXPECT_TRUE(pane().segments[2]->isChecked());
  ASSERT_FALSE(getFlag("Employement"));
  click("#Employement_1");
  EXPECT_TRUE(getFlag("Employement"));
  EXPECT_TRUE(pjs("document.getElementById('Employement_1').checked").toBool());
  // A single return: the spouse's boxes are hidden.
  EXPECT_TRUE(style("second").contains("display:none"));

  // Unticking asks first; "No" keeps the flag and the tick.
  answerWith = QMessageBox::No;
  click("#Employement_1");
  EXPECT_TRUE(getFlag("Employement"));
  EXPECT_TRUE(pjs("document.getElementById('Employement_1').checked").toBool());
  ASSERT_FALSE(alerts.empty());
  EXPECT_EQ(alerts.back().rfind("Uncheck a flag will NOT clear", 0), 0u);
  answerWith = QMessageBox::NoButton;

  // Walk on until a page with a form: the walk has put it into use and the
  // editor shows it beside the page.
  std::string form;
  for (int step = 0; step < 6 && form.empty(); ++step) {
    forward();
    const InterviewPages* page = engine().current().interviewPages->currPage;
    ASSERT_NE(page, nullptr);
    form = page->formName;
  }
  ASSERT_FALSE(form.empty());
  const formlist& catalogue = *engine().current().formList;
  const int row = catalogue.indexOf(form);
  ASSERT_GE(row, 0) << form;
  EXPECT_TRUE(catalogue.getFormUsed(row) || catalogue.getFormType(row) == "D") << form;
  EXPECT_TRUE(waitFor([&] { return engine().currForm == form; })) << "editor shows " << engine().currForm;
  screenshot("interview_topic_form.png");
}

// An Ontario couple with two children in day care, the principal with the
// higher net income: ticking child care on the deduction topics page leads,
// after the question of who earns more, to the spouse's own page of the
// claim with the spouse's T778 beside it, and the spouse's return carries
// the deduction. By hand: the limit 8,000 (a child of 4) + 11,000 (a child
// with the disability amount) = 19,000; two thirds of the spouse's earned
// income of 38,000 is 25,333.33; the expenses 9,000 are the least of the
// three, so line 21400 of the spouse's return is 9,000 and the principal's 0.
TEST_F(InterviewWindowTest, TheSpouseWithTheLowerIncomeIsLedToTheSpousesOwnChildCareClaim) {
  identifyPrincipal();
  setFieldValue("62000", "box14", "T4", "0", "0");
  ASSERT_TRUE(addSpouseBen());
  setFieldValue("38000", "box14", "T4", "0", "1");
  engine().currTaxpayer = 0;
  show("I3mn31");

  // One box for the couple; each spouse's own deductions in rows of their own.
  EXPECT_FALSE(style("second").contains("display:none"));
  EXPECT_EQ(pjs("document.querySelectorAll('#childCare_3').length").toInt(), 1);
  click("#childCare_3");
  forward();
  ASSERT_EQ(pane().controller().shownPage(), "I3mn0321");
  EXPECT_EQ(engine().currTaxpayer, 0);
  click("#higher_income");
  forward();
  ASSERT_EQ(pane().controller().shownPage(), "I3mn0322");
  forward();
  ASSERT_EQ(pane().controller().shownPage(), "I3mn32") << "the spouse is never led to the claim";
  EXPECT_EQ(engine().currTaxpayer, 1);
  EXPECT_EQ(window->viewNavigate().selectedReturnItem(), 2);
  EXPECT_TRUE(pjs("document.body.getAttribute('style') || ''").toString().contains("FFFFC0"));
  ASSERT_TRUE(waitFor([&] { return engine().currForm == "T778" && !shown.empty() && shown.back().rfind("T778", 0) == 0; }))
      << "the editor shows " << engine().currForm;
  screenshot("interview_spouse_child_care.png");

  // The spouse's children and expenses, typed on the T778 beside the page.
  edit().setFocus();
  ASSERT_TRUE(waitFor([&] { return js("document.hasFocus()").toBool(); }));
  for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{
           {"name_child1", "Mia Lee"}, {"year_child1", "2015"}, {"expense_child1", "6000"},
           {"name_child2", "Leo Lee"}, {"year_child2", "2010"}, {"claim_disability_child2", "X"},
           {"expense_child2", "3000"}}) {
    type(name, text);
    ASSERT_TRUE(waitFor([&] { return !getFieldValue(name, "T778", "0", "1").text().empty(); })) << name;
  }
  EXPECT_DOUBLE_EQ(getFieldValue("line4", "T778", "0", "1").num(), 19000);
  EXPECT_DOUBLE_EQ(getFieldValue("line21400", "T1", "0", "1").num(), 9000);
  EXPECT_DOUBLE_EQ(getFieldValue("line21400", "T1", "0", "0").num(), 0);
}

// The spouse with the higher net income, by the pane's own boxes and
// arrows: the spouse is asked about part C on the spouse's return, and the
// principal claims, the principal's T778 beside the claim's page.
TEST_F(InterviewWindowTest, TheHigherIncomeSpouseIsAskedAboutPartCAndThePrincipalClaimsChildCare) {
  identifyPrincipal();
  ASSERT_TRUE(addSpouseBen());
  engine().currTaxpayer = 0;
  show("I3mn31");
  click("#childCare_3");
  std::vector<std::pair<std::string, int>> steps;
  for (int step = 0; step < 12 && (steps.empty() || steps.back().first != "I3mn50"); ++step) {
    forward();
    steps.emplace_back(pane().controller().shownPage(), engine().currTaxpayer);
    if (steps.back().first == "I3mn32") {
      EXPECT_TRUE(waitFor([&] { return engine().currForm == "T778"; })) << "the editor shows " << engine().currForm;
    }
  }
  EXPECT_EQ(steps, (std::vector<std::pair<std::string, int>>{
                       {"I3mn0321", 0}, {"I3mn0322", 1}, {"I3mn32", 0}, {"I3mn50", 0}}));
}

// A topic page shows the page of its form that holds its questions: the
// climate action incentive counts the children on Schedule 14's second page
// (its first holds no entry), Prince Edward Island's low-income reduction
// asks the number of dependants on PE428's third page.
TEST_F(InterviewWindowTest, ATopicPageShowsThePageOfItsFormHoldingItsQuestions) {
  identifyReturn(0, "Erin", "single", "1985", "4", "9");
  const struct {
    const char* province;
    const char* page;
    const char* form;
    const char* field;
    int formPage;
  } cases[] = {{"SK", "I5mn2", "S14", "line60103", 2}, {"PE", "I4mn42PE", "PE428", "line60999", 3}};
  for (const auto& c : cases) {
    setFieldValue(c.province, "dec31_province", "ID", "0", "0");
    engine().currProvince = c.province;
    interview::linkProvPages(c.province, engine().current().interviewPages->children.objectForKey("I4mn36")->currIndex + 1, 0);
    interview::session().loadByNavigate = true;
    show(c.page);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(waitFor([&] { return engine().currForm == c.form && edit().currPageIndex() == c.formPage; }))
        << c.page << ": the editor shows " << engine().currForm << " page " << edit().currPageIndex();
    EXPECT_TRUE(waitFor([&] { return js(QStringLiteral("document.getElementById('%1') !== null").arg(c.field)).toBool(); }))
        << c.page << ": " << c.field << " is not on the page shown";
  }
}

// A single parent who alone supports the child claims, and is asked about
// an educational program.
TEST_F(InterviewWindowTest, TheSingleParentRoadOfChildCare) {
  identifyReturn(0, "Erin", "single", "1985", "4", "9");
  engine().currProvince = "ON";
  show("I3mn31");
  EXPECT_TRUE(style("second").contains("display:none"));
  click("#childCare_3");
  forward();
  ASSERT_EQ(pane().controller().shownPage(), "I3mn032");
  click("#only_person");
  forward();
  EXPECT_EQ(pane().controller().shownPage(), "I3mn32");
  EXPECT_EQ(engine().currTaxpayer, 0);
  EXPECT_TRUE(waitFor([&] { return engine().currForm == "T778"; })) << "the editor shows " << engine().currForm;
  forward();
  EXPECT_EQ(pane().controller().shownPage(), "I3mn321");
}

TEST_F(InterviewWindowTest, FormLinksAddACopyOpenItInTheEditorAndTheBinDeletesOnlyWhatWasDragged) {
  identifyPrincipal();
  // The business statements' page lists the copies of T2125.
  const std::string page = "I3mn021";
  std::string form;
  show(page);
  form = pjs("(document.querySelector('ul[id^=form_]')||{id:''}).id").toString().mid(5).toStdString();
  ASSERT_FALSE(form.empty()) << "no form list on " << page;
  FormBase* type = engine().current().form(form);
  ASSERT_NE(type, nullptr);
  const std::size_t before = type->formDatas.size();

  const int fills = pane().fills();
  click(QStringLiteral("img[id=\"frm_%1\"]").arg(QString::fromStdString(form)), false);
  ASSERT_TRUE(waitFor([&] { return pane().fills() > fills; }));
  const std::size_t copies = type->formDatas.size();
  EXPECT_GE(copies, before);
  ASSERT_TRUE(waitFor([&] {
    return pjs(QStringLiteral("document.querySelectorAll('#form_%1 a[id=\"form_%1\"]').length").arg(QString::fromStdString(form)))
               .toInt() == static_cast<int>(copies);
  })) << "the list does not show the new copy";

  // A second copy, then its list link opens it in the editor.
  const int more = pane().fills();
  click(QStringLiteral("img[id=\"frm_%1\"]").arg(QString::fromStdString(form)), false);
  ASSERT_TRUE(waitFor([&] { return pane().fills() > more; }));
  ASSERT_GE(type->formDatas.size(), 2u);
  const std::size_t shownBefore = shown.size();
  click(QStringLiteral("#form_%1 li:nth-child(2) a").arg(QString::fromStdString(form)), false);
  ASSERT_TRUE(waitFor([&] { return shown.size() > shownBefore && engine().currForm == form; }));
  EXPECT_EQ(engine().currCopy, 1);
  screenshot("interview_form_list.png");

  // Dragging the second item onto the bin deletes that copy after a "Yes".
  interview::Controller& c = pane().controller();
  const std::string caption = type->formAlias.empty() ? form : type->formAlias;
  c.eventDragStart({"A", "form_" + form, "", "", "", "", "", caption + " (2)"});
  EXPECT_EQ(c.dragBuffer(), form + " (2)");
  const std::size_t count = type->formDatas.size();
  answerWith = QMessageBox::Yes;
  const int beforeDrop = pane().fills();
  c.eventDrop({"SPAN", "bin"});
  EXPECT_EQ(type->formDatas.size(), count - 1);
  EXPECT_EQ(alerts.back(), caption + " (2) will be permanently deleted.");
  EXPECT_TRUE(waitFor([&] { return pane().fills() > beforeDrop; })) << "the page's list is not redrawn";
  // A second drop without a new drag deletes nothing.
  const std::size_t asked = alerts.size();
  c.eventDrop({"SPAN", "bin"});
  EXPECT_EQ(type->formDatas.size(), count - 1);
  EXPECT_EQ(alerts.size(), asked);
  answerWith = QMessageBox::NoButton;
}

TEST_F(InterviewWindowTest, LinksOutsideTheProgramsPagesOpenInTheSystemBrowserNeverInThePane) {
  interview::Controller& c = pane().controller();
  c.eventLinkClick({"A", "", "", "https://www.canada.ca/taxes", "_blank"});
  c.eventLinkClick({"A", "", "", "https://www.canada.ca/forms"});
  c.eventLinkClick({"A", "", "", "file:///etc/passwd"});
  EXPECT_EQ(opened, (std::vector<std::string>{"https://www.canada.ca/taxes", "https://www.canada.ca/forms"}));
  waitFor([] { return false; }, 300);
  EXPECT_EQ(pane().controller().shownPage(), "I1mn1");
  EXPECT_TRUE(pane().viewInterview->url().isLocalFile());
  EXPECT_TRUE(pane().viewInterview->url().toLocalFile().endsWith("/Interview/I1mn1.htm"));
  // A page's own navigation to the web is refused too.
  pjs("window.location.href = 'https://example.org/'");
  waitFor([] { return false; }, 300);
  EXPECT_TRUE(pane().viewInterview->url().toLocalFile().endsWith("/Interview/I1mn1.htm"));
}

TEST_F(InterviewWindowTest, CollapseGivesTheRoomToTheEditorAndTheSectionTabOnlyExplains) {
  const int editorBefore = edit().view().height();
  pane().cmbUp_Click();
  EXPECT_TRUE(waitFor([&] { return edit().view().height() > editorBefore; }));
  EXPECT_TRUE(pane().collapsed());
  EXPECT_FALSE(pane().cmbUp->isVisible());
  EXPECT_TRUE(pane().cmbDown->isVisible());
  pane().cmbDown_Click();
  EXPECT_TRUE(waitFor([&] { return edit().view().height() == editorBefore; }));
  EXPECT_TRUE(pane().cmbUp->isVisible());

  pane().segments[4]->click();
  ASSERT_FALSE(alerts.empty());
  EXPECT_EQ(alerts.back().rfind("You can only use three arrows", 0), 0u);
  EXPECT_TRUE(pane().segments[0]->isChecked());

  // The zoom box shows a plus sign before a positive step only.
  window->setScrZoom(3);
  EXPECT_EQ(window->zoomBox->text().toStdString(), "+3");
  window->setScrZoom(-2);
  EXPECT_EQ(window->zoomBox->text().toStdString(), "-2");
}


// A business statement's pages walked with the page's own links: the vehicle
// box ticked on the statement beside the page that asks for it stays ticked,
// and the next page shows the statement's own form MOTOR beside it.
TEST_F(InterviewWindowTest, TheVehicleBoxTickedBeforeTheVehiclePageStaysAndItsPageShowsFormMotor) {
  identifyPrincipal();
  show("I3mn021");
  click(QStringLiteral("img[title=\"GO_T2125\"]"));
  ASSERT_EQ(pane().controller().shownPage(), "I3mn022");
  forward();
  forward();
  ASSERT_EQ(pane().controller().shownPage(), "I3mn028");
  // The statement's page holding chart A, where the vehicle expenses the
  // page asks about are entered (it showed the first page, without them).
  ASSERT_TRUE(waitFor([&] {
    return engine().currForm == "T2125" && edit().currPageIndex() > 1 &&
           js("document.getElementsByName('chartA_line1').length").toInt() == 1;
  })) << "the editor shows " << (shown.empty() ? engine().currForm : shown.back()) << " page "
      << edit().currPageIndex();
  EXPECT_TRUE(pjs("document.querySelector('.lead').textContent").toString().contains("first page"));

  // The user turns to the statement's first page, where its vehicle box is.
  WindowTest::show("T2125");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitFor([&] { return edit().editForward().isReady(); })) << "the statement's page never settled";
  ASSERT_TRUE(waitFor([&] { return js("document.getElementsByName('motor').length").toInt() == 1; }))
      << "no vehicle box on " << shown.back();

  // The user's tick, as a click on the statement's box.
  js("document.getElementsByName('motor')[0].click()");
  ASSERT_TRUE(waitFor([&] { return getFieldValue("motor", "T2125").text() == "X"; }));
  EXPECT_EQ(alerts, std::vector<std::string>{"Child form MOTOR is added."});
  alerts.clear();

  forward();
  EXPECT_EQ(pane().controller().shownPage(), "I3mn029") << "the vehicle page is passed over";
  EXPECT_TRUE(waitFor([&] { return engine().currForm == "MOTOR" && shown.back().rfind("MOTOR", 0) == 0; }))
      << "beside the vehicle page the editor shows " << engine().currForm;
  EXPECT_TRUE(pjs("document.querySelector('.lead').textContent").toString().contains("form MOTOR"));
  EXPECT_EQ(getFieldValue("motor", "T2125").text(), "X");
  EXPECT_TRUE(getFlag("Motor"));

  // On to the fiscal period: the statement is beside the page again, its box
  // still ticked and its form MOTOR still there.
  forward();
  EXPECT_EQ(pane().controller().shownPage(), "I3mn024");
  EXPECT_TRUE(waitFor([&] { return engine().currForm == "T2125"; })) << engine().currForm;
  EXPECT_EQ(getFieldValue("motor", "T2125").text(), "X");
  EXPECT_NE(engine().current().form("T2125")->copy(0)->childForms[2], nullptr);
  waitFor([] { return false; }, 300);
  EXPECT_TRUE(alerts.empty()) << alerts.front();
}

// A Yukon couple walked with Next through the province's pages: the two
// questions the review holds the barcode for (the settlement land of a
// Self-Governing Yukon First Nation, on form ID's second page, and the
// residence outside Whitehorse, on YT(S14)) were asked by no page. Each is
// asked of each spouse while it stands open, beside the page of its form
// that holds it; the principal's answers, ticked on that page, close his.
TEST_F(InterviewWindowTest, AYukonCoupleIsAskedTheQuestionsThatHoldTheBarcodeBesideTheirBoxes) {
  identifyPrincipal();
  ASSERT_TRUE(addSpouseBen());
  for (const char* r : {"0", "1"}) setFieldValue("YT", "dec31_province", "ID", "0", r);
  engine().currProvince = "YT";
  const struct {
    const char* page;
    const char* form;
    const char* box;     // the question's box beside the page
    const char* answer;  // the principal's answer
  } questions[] = {{"I4mn46YT", "ID", "YT_first_nation_yes", "YT_first_nation_no"},
                   {"I4mn47YT", "YT(S14)", "line63790_yes", "line63790_no"}};
  using Step = std::pair<std::string, int>;
  const auto walk = [&](bool answer) {
    std::vector<Step> asked;
    engine().currTaxpayer = 0;
    show("I4mn30");
    for (int step = 0; step < 40 && pane().controller().shownPage() != "I5mn1"; ++step) {
      forward();
      if (HasFatalFailure()) return asked;
      const std::string page = pane().controller().shownPage();
      for (const auto& q : questions) {
        if (page != q.page) continue;
        const int ret = engine().currTaxpayer;
        asked.emplace_back(page, ret);
        EXPECT_TRUE(waitFor([&] {
          return engine().currForm == q.form && edit().editForward().isReady() &&
                 js(QStringLiteral("document.getElementsByName('%1').length").arg(q.box)).toInt() == 1;
        })) << page << " of return " << ret << ": the editor shows " << engine().currForm << " page "
            << edit().currPageIndex();
        if (answer && ret == 0) {
          choose(QStringLiteral("select.group[data-boxes~=%1]").arg(q.box).toUtf8().constData(), q.answer);
          EXPECT_TRUE(waitFor([&] { return getFieldValue(q.answer, q.form, "0", "0").text() == "X"; })) << q.answer;
        }
      }
    }
    EXPECT_EQ(pane().controller().shownPage(), "I5mn1");
    return asked;
  };
  EXPECT_EQ(walk(true), (std::vector<Step>{{"I4mn46YT", 0}, {"I4mn46YT", 1}, {"I4mn47YT", 0}, {"I4mn47YT", 1}}));
  EXPECT_EQ(walk(false), (std::vector<Step>{{"I4mn46YT", 1}, {"I4mn47YT", 1}}));
}

// A Manitoba newcomer of June 15, 2019 walked through the identification
// pages: no page asked the income of the part of the year before arrival
// (APPENDIX lines 52920 and 52930), so the whole year's basic amount was
// claimed. The page after the one taking the date asks it, beside those
// lines. With 20,000 earned abroad the amounts are for the 200 days resident
// (June 15 to December 31): 12,069 x 200 / 365 = 6,613.15.
TEST_F(InterviewWindowTest, ANewcomerIsAskedTheIncomeOfThePartOfTheYearBeforeArrival) {
  identifyReturn(0, "Ana", "single", "1990", "2", "3");
  setFieldValue("MB", "dec31_province", "ID", "0", "0");
  engine().currProvince = "MB";
  show("I2mn3");
  ASSERT_TRUE(waitFor([&] {
    return engine().currForm == "ID" && edit().editForward().isReady() &&
           js("document.getElementsByName('entry_month').length").toInt() == 1;
  })) << "the editor shows " << engine().currForm << " page " << edit().currPageIndex();
  edit().setFocus();
  ASSERT_TRUE(waitFor([&] { return js("document.hasFocus()").toBool(); }));
  type("entry_month", "6");
  type("entry_day", "15");
  ASSERT_TRUE(waitFor([&] { return getFieldValue("entry_day", "ID").text() == "15"; }));
  EXPECT_DOUBLE_EQ(getFieldValue("line30000", "T1").num(), 12069);  // nothing yet says otherwise

  forward();
  ASSERT_EQ(pane().controller().shownPage(), "I2mn31");
  ASSERT_TRUE(waitFor([&] {
    return engine().currForm == "APPENDIX" && edit().editForward().isReady() &&
           js("document.getElementsByName('line52930').length").toInt() == 1;
  })) << "the editor shows " << engine().currForm << " page " << edit().currPageIndex();
  EXPECT_TRUE(pjs("document.querySelector('.lead').textContent").toString().contains("line 52930"));
  // The user's hands move to the new page beside the interview.
  window->activateWindow();
  edit().setFocus();
  ASSERT_TRUE(waitFor([&] { return js("document.hasFocus()").toBool(); })) << (alerts.empty() ? "" : alerts.back());
  type("line52920", "0");
  type("line52930", "20000");
  ASSERT_TRUE(waitFor([&] { return getFieldValue("line52930", "APPENDIX").num() == 20000; }));
  EXPECT_DOUBLE_EQ(getFieldValue("line30000", "T1").num(), 6613.15);

  forward();
  EXPECT_EQ(pane().controller().shownPage(), "I3mn003");
}

// The fishing activity's GO link opens its detail page: the page asks the
// income and expenses of T2121, on the statement's second page, and showed
// its first; its summary asks line 9946, on the same second page.
TEST_F(InterviewWindowTest, TheFishingPagesShowTheStatementPageHoldingTheirFields) {
  identifyPrincipal();
  show("I3mn051");
  const int fills = pane().fills();
  click(QStringLiteral("img[id=\"frm_T2121\"]"), false);
  ASSERT_TRUE(waitFor([&] { return pane().fills() > fills; }));
  ASSERT_EQ(engine().current().form("T2121")->formDatas.size(), 1u);
  click(QStringLiteral("img[title=\"GO_T2121\"]"));
  ASSERT_EQ(pane().controller().shownPage(), "I3mn053");
  const auto beside = [&](const char* field) {
    return waitFor([&] {
      return engine().currForm == "T2121" && edit().editForward().isReady() &&
             js(QStringLiteral("document.getElementsByName('%1').length").arg(field)).toInt() == 1;
    });
  };
  EXPECT_TRUE(beside("income1")) << "the editor shows T2121 page " << edit().currPageIndex();
  EXPECT_EQ(edit().currPageIndex(), 2);
  for (int step = 0; step < 6 && pane().controller().shownPage() != "I3mn057"; ++step) forward();
  ASSERT_EQ(pane().controller().shownPage(), "I3mn057");
  EXPECT_TRUE(beside("line9946")) << "the editor shows T2121 page " << edit().currPageIndex();
}

// A pensioner whose old age security is partly paid back: the return's
// summary page listed 42000 and 42800 but not 42200, so the lines shown did
// not add up to the total payable. Earning 100,000 with 7,000 of OAS, she
// pays back 15% of her net income over 77,580: 0.15 x 29,420 = 4,413.00.
// Every line of the total payable is listed, and they add up to it.
TEST_F(InterviewWindowTest, TheReturnsSummaryListsEveryLineOfTheTotalPayable) {
  identifyReturn(0, "Ida", "single", "1950", "6", "1");
  engine().currProvince = "ON";
  setFieldValue("100000", "box14", "T4", "0", "0");
  setFieldValue("7000", "box18", "T4A(OAS)", "0", "0");
  ASSERT_DOUBLE_EQ(getFieldValue("line42200", "T1").num(), 4413);
  show("I5mn1");
  for (int step = 0; step < 4 && pane().controller().shownPage() != "I5mn10"; ++step) forward();
  ASSERT_EQ(pane().controller().shownPage(), "I5mn10");
  const auto shownAmount = [&](const char* line) {
    return pjs(QStringLiteral("(document.getElementById('fieldvalue_%1')||{textContent:'absent'}).textContent").arg(line))
        .toString();
  };
  ASSERT_TRUE(waitFor([&] { return shownAmount("line43500") != "absent" && !shownAmount("line43500").isEmpty(); }))
      << "the summary shows no total payable";
  EXPECT_EQ(shownAmount("line42200"), "4,413.00");
  double parts = 0;
  for (const char* line : {"line42000", "line42100", "line42120", "line42200", "line42800", "line43200"}) {
    const QString text = shownAmount(line);
    EXPECT_NE(text, "absent") << line << " is not listed";
    parts += QString(text).remove(',').toDouble();
  }
  EXPECT_NEAR(parts, QString(shownAmount("line43500")).remove(',').toDouble(), 0.005);
}

}  // namespace
}  // namespace ledger::testing
