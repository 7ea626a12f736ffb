// The summary chart and the RRSP planner on the real window: the chart
// redraws once for an operation that changes a total and never for one that
// does not; the planner's sheet opens from the interview's command, draws
// the sweep, evaluates and closes, leaving the return as it was opened.
#include <QBarSet>
#include <QChartView>
#include <QFile>
#include <QKeyEvent>
#include <QWebEngineView>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSlider>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QComboBox>

#include <map>
#include <string>
#include <vector>

#include "app/MainMenu.h"
#include "app/ViewHelp.h"
#include "app/ViewNavigate.h"
#include "app/core/FieldSources.h"
#include "app/planner/PlannerGraph.h"
#include "app/planner/ViewChart.h"
#include "app/planner/ViewCouple.h"
#include "app/planner/ViewRRSP.h"
#include "app/tests/GraphChecks.h"
#include "app/tests/WindowFixture.h"
#include "engine/cascade/Entry.h"
#include "engine/model/EditorHooks.h"
#include "tests/support/ReturnPicture.h"

namespace ledger::testing {
namespace {

class PlannerWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    identify();
  }
  ViewChart& chart() { return window->viewChart(); }
  ViewRRSP& sheet() { return window->viewRRSP(); }
  // An entry on a form the user has in use, through the entry road.
  void entry(const char* form, const char* field, const char* text) {
    takeFormIntoUse(form, false);
    FieldData* f = findField(field, form);
    ASSERT_NE(f, nullptr) << form << " " << field;
    ASSERT_TRUE(enterValue(*f, text).accepted) << form << " " << field;
  }
  // Lets what the window does after an operation finish.
  void settle() { waitFor([] { return false; }, 300); }
};

TEST_F(PlannerWindowTest, SummaryChartRedrawsOnlyWhenATotalChanges) {
  // The set-up's identification (an Ontario resident's climate action
  // incentive) shows first.
  refreshChart();
  const int start = chart().redraws();
  // A page loaded that changes nothing.
  show("T4");
  settle();
  EXPECT_EQ(chart().redraws(), start);

  // An entry that changes total income (employment income on the T4): one
  // redraw, with the page's refresh after it.
  type("box14", "50000");
  ASSERT_TRUE(waitFor([&] { return chart().redraws() == start + 1; }));
  settle();
  EXPECT_EQ(chart().redraws(), start + 1);
  EXPECT_DOUBLE_EQ(chart().model().values()[0], 50000);
  // 50,000 is 5 units of 10,000: step 0.5, 11 lines from 0 to 50,000.
  EXPECT_DOUBLE_EQ(chart().valueAxis()->min(), 0);
  EXPECT_DOUBLE_EQ(chart().valueAxis()->max(), 50000);
  EXPECT_EQ(chart().valueAxis()->tickCount(), 11);
  EXPECT_DOUBLE_EQ(chart().series()->barSets()[0]->at(0), 50000);
  EXPECT_EQ(chart().lblNumbers[0]->text(), "50,000.00");
  // The scale's end in the same format as the totals beside it.
  EXPECT_EQ(chart().lblUnitNums[1]->text(), "50,000.00");
  // The same amount again, and another page: nothing changed.
  type("box14", "50000");
  show("T1");
  settle();
  EXPECT_EQ(chart().redraws(), start + 1);
  ASSERT_TRUE(saveArtifact(chart(), "summary-chart.png"));

  // New clears the forms: the totals fall back to 0, one redraw.
  answerWith = QMessageBox::No;  // do not save
  window->mainMenu().mnuFileNew_Click();
  settle();
  answerWith = QMessageBox::NoButton;
  EXPECT_EQ(chart().redraws(), start + 2);
  EXPECT_EQ(chart().model().values(), (planner::BarValues{0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(PlannerWindowTest, RrspPlannerSweepsEvaluatesAndClosesWithoutATrace) {
  entry("T4", "box14", "60000");
  entry("T4", "box22", "9000");
  entry("RRSP(R)", "curr_year_amount", "2000");
  entry("S7", "RRSPLimit", "10000");
  refreshChart();
  thisWorkBook().saved = true;
  const auto opened = returnPicture();
  const int redraws = chart().redraws();

  // The interview's RRSP button reaches the planner through the editor's command.
  const std::size_t pages = shown.size();
  window->mainMenu().runCommand("mnuRRSP_Click");
  ASSERT_TRUE(sheet().isVisible());
  EXPECT_TRUE(sheet().isModal());
  ASSERT_TRUE(waitFor([&] { return shown.size() > pages && shown.back().rfind("S7", 0) == 0; }));
  EXPECT_EQ(returnPicture(), opened);
  EXPECT_TRUE(thisWorkBook().saved);
  EXPECT_TRUE(alerts.empty());

  // The graph's series hold the sweep's points where its scales put them.
  const planner::Sweep& s = sheet().planner().sweep();
  const QList<QPointF> curve = sheet().picture1->curve()->points();
  ASSERT_EQ(curve.size(), planner::kPoints);
  ASSERT_EQ(sheet().picture1->dropLines().size(), static_cast<std::size_t>(planner::kLastPoint));
  for (int i = 0; i <= planner::kLastPoint; ++i) {
    EXPECT_DOUBLE_EQ(curve[i].x(), static_cast<double>(s.scale.x(s.points[i].x))) << i;
    EXPECT_DOUBLE_EQ(curve[i].y(), static_cast<double>(s.scale.y(s.points[i].y))) << i;
    if (i > 0) {
      const QList<QPointF> drop = sheet().picture1->dropLines()[static_cast<std::size_t>(i - 1)]->points();
      ASSERT_EQ(drop.size(), 2);
      EXPECT_DOUBLE_EQ(drop[0].y(), s.scale.ybase);
      EXPECT_EQ(drop[1], curve[i]);
    }
  }
  // A refund falls below the horizontal axis; the room of 10,000 is marked on it.
  EXPECT_LT(s.points[planner::kLastPoint].y, 0);
  ASSERT_EQ(sheet().picture1->limitMarker()->count(), 1);
  EXPECT_DOUBLE_EQ(sheet().picture1->limitMarker()->at(0).x(), static_cast<double>(s.scale.x(10000)));
  // The marker line ends on the curve at the slider's amount.
  const QList<QPointF> marker = sheet().picture1->marker()->points();
  ASSERT_EQ(marker.size(), 2);
  EXPECT_DOUBLE_EQ(marker[1].y(), static_cast<double>(s.scale.y(s.yValue(s.valueBuff))));
  EXPECT_EQ(sheet().RRSPText[4]->text().toStdString(), sheet().planner().readouts().amountText);

  // A graph a person can read: round amounts along both axes where the
  // scales put them, in the return's number format (a range of about 60,000
  // of contributions in steps of 20,000), the axes' titles, a legend naming
  // the curve and the room's marker, everything within the plot's frame, and
  // no flat line: the largest balance stands 40 % of the height from the axis.
  PlannerGraph& graph = *sheet().picture1;
  EXPECT_EQ(axisTexts(graph.axisX()), tickTexts(planner::horizontalTicks(s.scale)));
  EXPECT_EQ(axisTexts(graph.axisY()), tickTexts(planner::verticalTicks(s.scale)));
  EXPECT_TRUE(axisTexts(graph.axisX()).contains("20,000.00")) << axisTexts(graph.axisX()).join(" ").toStdString();
  EXPECT_TRUE(axisTexts(graph.axisY()).contains("0.00"));
  EXPECT_EQ(graph.axisX()->titleText(), "RRSP contribution");
  EXPECT_EQ(graph.axisY()->titleText(), "Refund (-) or balance owing");
  EXPECT_EQ(graph.legendNames(), QStringList({"Refund (-) or balance owing", "RRSP deduction limit"}));
  EXPECT_EQ(pointsOutsidePlot(graph), std::vector<std::string>{});
  EXPECT_GE(curveHeight(graph.curve()), 0.4 * s.scale.height - 1);

  // Moving the slider moves the mark; a second opening while the sheet is up does nothing.
  sheet().RRSPHScroll1->setValue(sheet().RRSPHScroll1->maximum() / 2);
  const int moved = sheet().RRSPHScroll1->value();
  window->mainMenu().runCommand("mnuRRSP_Click");
  EXPECT_EQ(sheet().RRSPHScroll1->value(), moved);
  EXPECT_DOUBLE_EQ(sheet().planner().sweep().currValue, moved * s.scrollRate);
  // Escape does not end the sheet: only Close does.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&sheet(), &escape);
  EXPECT_TRUE(sheet().isVisible());
  settle();
  ASSERT_TRUE(saveArtifact(sheet(), "rrsp-planner.png"));

  // Evaluate at no contribution: the return's balance is the first point's.
  sheet().RRSPHScroll1->setValue(0);
  sheet().cmdEvaluate->click();
  EXPECT_DOUBLE_EQ(getFieldValue("line3", "S7").num(), 0);
  EXPECT_DOUBLE_EQ(getFieldValue("line48400_48500", "T1").num(), s.points[0].y);
  EXPECT_EQ(chart().redraws(), redraws + 1);
  EXPECT_TRUE(alerts.empty());
  // Evaluate above the room: the warning.
  sheet().RRSPHScroll1->setValue(sheet().RRSPHScroll1->maximum());
  sheet().cmdEvaluate->click();
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(), "You will have RRSP over contribution if current RRSP contribution is claimed.");

  sheet().cmdClose->click();
  EXPECT_FALSE(sheet().isVisible());
  EXPECT_EQ(returnPicture(), opened);
  EXPECT_TRUE(thisWorkBook().saved);
  EXPECT_EQ(chart().redraws(), redraws + 3);
}

TEST_F(PlannerWindowTest, RrspPlannerRefusedWithoutIncomeOpensNothing) {
  window->mainMenu().action("RRSP Planner...")->trigger();
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(),
            "Total income (line 15000 on form T1) is zero.\nPlease first enter your income before running RRSP "
            "planner.");
  EXPECT_FALSE(sheet().isVisible());
}

// A couple of Ontario residents of 69 with pensions of 40,000 and 5,000 and
// medical expenses of 3,000 and 1,000.
class CouplePlannerWindowTest : public PlannerWindowTest {
 protected:
  void SetUp() override {
    PlannerWindowTest::SetUp();
    setFieldValue("", "single", "ID");
    // The marital status first: a couple's file keeps it.
    for (int ret = 0; ret < 2; ++ret) {
      engine().currTaxpayer = ret;
      entry("ID", "married", "X");
    }
    engine().taxpayerNumber = 2;
    const char* pensions[] = {"40000", "5000"};
    const char* expenses[] = {"3000", "1000"};
    for (int ret = 0; ret < 2; ++ret) {
      engine().currTaxpayer = ret;
      entry("ID", "DOB_year", "1950");
      entry("ID", "dec31_province", "ON");
      entry("T4A", "box016", pensions[ret]);
      entry("MEDICAL", "amount1", expenses[ret]);
    }
    engine().currTaxpayer = 0;
    // The navigator names the spouse's return as adding it there does.
    if (window->viewNavigate().cmbTaxpayer->count() > 2)
      window->viewNavigate().cmbTaxpayer->setItemText(2, "Taxpayer 2");
    refreshChart();
  }
  // The keys whose values differ between two pictures.
  static std::vector<std::string> differing(const std::map<std::string, std::string>& a,
                                            const std::map<std::string, std::string>& b) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : a)
      if (!b.count(k) || b.at(k) != v) keys.push_back(k + "=" + v + " vs " + (b.count(k) ? b.at(k) : "-"));
    for (const auto& [k, v] : b)
      if (!a.count(k)) keys.push_back(k + " new");
    return keys;
  }
  // The graph of a couple's planner can be read: amounts along its axes, the
  // axes' titles, a legend naming the family's, the edited return's and the
  // spouse's curves, and everything within the plot's frame.
  void expectReadable(CoupleGraph& graph, const char* input) {
    EXPECT_FALSE(axisTexts(graph.axisX()).isEmpty());
    EXPECT_FALSE(axisTexts(graph.axisY()).isEmpty());
    EXPECT_TRUE(axisTexts(graph.axisY()).contains("0.00"));
    EXPECT_EQ(graph.axisX()->titleText(), input);
    EXPECT_EQ(graph.axisY()->titleText(), "Refund (-) or balance owing");
    EXPECT_EQ(graph.legendNames(), QStringList({"Family", "Taxpayer 1", "Taxpayer 2"}));
    EXPECT_EQ(pointsOutsidePlot(graph), std::vector<std::string>{});
    EXPECT_EQ(filledAreas(graph), 0);
  }
  // The sheet's three curves hold the sweep's points where its scales put them.
  void expectCurves(const ViewCouple& sheet) {
    const planner::CouplePlanner& p = sheet.model();
    const planner::PlotScale& sc = p.sweep().scale;
    const QList<QPointF> family = sheet.picture->curve()->points();
    const QList<QPointF> own = sheet.picture->ownCurve()->points();
    const QList<QPointF> spouse = sheet.picture->spouseCurve()->points();
    ASSERT_EQ(family.size(), planner::kPoints);
    ASSERT_EQ(own.size(), planner::kPoints);
    ASSERT_EQ(spouse.size(), planner::kPoints);
    for (int i = 0; i <= planner::kLastPoint; ++i) {
      EXPECT_DOUBLE_EQ(family[i].x(), static_cast<double>(sc.x(p.sweep().points[i].x))) << i;
      EXPECT_DOUBLE_EQ(family[i].y(), static_cast<double>(sc.y(p.sweep().points[i].y))) << i;
      EXPECT_DOUBLE_EQ(own[i].y(), static_cast<double>(sc.y(p.own()[i].y))) << i;
      EXPECT_DOUBLE_EQ(spouse[i].y(), static_cast<double>(sc.y(p.spouse()[i].y))) << i;
    }
  }
};

TEST_F(CouplePlannerWindowTest, PensionSplitterFindsTheBestSplitAndClosesWithoutATrace) {
  // The planner shows T1032, in use, before it reads line F.
  takeFormIntoUse("T1032", false);
  thisWorkBook().saved = true;
  const auto opened = returnPicture();
  ViewPension& sheet = window->viewPension();
  window->mainMenu().runCommand("mnuPension_Click");
  ASSERT_TRUE(sheet.isVisible());
  EXPECT_TRUE(alerts.empty());
  EXPECT_EQ(differing(returnPicture(), opened), std::vector<std::string>{});
  expectCurves(sheet);
  // The graph names its three curves as the read-outs' columns do.
  expectReadable(*sheet.picture, "Split-pension amount");
  sheet.cmdBestValue->click();
  EXPECT_FALSE(sheet.cmdWait->isVisible());
  EXPECT_GT(sheet.cmdWait->value(), 50);  // it moved with the trials
  // Both rows filled at the amount found: on the curves and evaluated.
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_FALSE(sheet.text[k]->text().isEmpty()) << k;
    EXPECT_EQ(sheet.text[k]->text().toStdString(), sheet.model().readouts().curves[k]) << k;
    EXPECT_EQ(sheet.text[3 + k]->text().toStdString(), sheet.model().readouts().evaluated[k]) << k;
  }
  EXPECT_EQ(sheet.text[6]->text().toStdString(), planner::amountReadout(sheet.model().sweep().currValue));
  settle();
  ASSERT_TRUE(saveArtifact(sheet, "pension-planner.png"));
  sheet.cmdClose->click();
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_EQ(differing(returnPicture(), opened), std::vector<std::string>{});
  EXPECT_TRUE(thisWorkBook().saved);
}

TEST_F(CouplePlannerWindowTest, MedicalPlannerShowsTheSharesAndTheReturnsNames) {
  ViewMedical& sheet = window->viewMedical();
  window->mainMenu().runCommand("mnuMedical_Click");
  ASSERT_TRUE(sheet.isVisible());
  expectCurves(sheet);
  expectReadable(*sheet.picture, "Split of the medical expenses between the returns");
  // No names entered: the chooser's "Taxpayer 1" and "Taxpayer 2".
  EXPECT_EQ(sheet.names[0]->text(), "Taxpayer 1");
  EXPECT_EQ(sheet.names[1]->text(), "Taxpayer 2");
  // The split in force, −1,000: the edited return claims 3,000, the spouse's 1,000.
  EXPECT_EQ(sheet.text[6]->text(), "3,000.00");
  EXPECT_EQ(sheet.text[7]->text(), "1,000.00");
  // The bar is as long as the family's expenses, 4,000.
  const planner::PlotScale& sc = sheet.model().sweep().scale;
  const QList<QPointF> bar = sheet.picture->bar()->points();
  ASSERT_EQ(bar.size(), 2);
  EXPECT_DOUBLE_EQ(bar[0].x(), static_cast<double>(sc.x(-3000)));
  EXPECT_DOUBLE_EQ(bar[1].x(), static_cast<double>(sc.x(1000)));
  settle();
  ASSERT_TRUE(saveArtifact(sheet, "medical-planner.png"));
  sheet.cmdClose->click();
  EXPECT_FALSE(sheet.isVisible());
}

TEST_F(PlannerWindowTest, EachPlannerHasItsHelpPage) {
  entry("T4", "box14", "60000");
  entry("S7", "RRSPLimit", "10000");
  window->mainMenu().runCommand("mnuRRSP_Click");
  ASSERT_TRUE(sheet().isVisible());
  bool loaded = false;
  QObject::connect(&window->viewHelp(), &ViewHelp::pageLoaded, [&](bool ok) { loaded = ok; });
  sheet().cmdHelp->click();
  ASSERT_TRUE(waitFor([&] { return loaded; }));
  EXPECT_TRUE(window->viewHelp().wbHelpBrowser->url().toLocalFile().endsWith("/HelpFiles/RRSP.htm"));
  EXPECT_TRUE(alerts.empty());
  sheet().cmdClose->click();
  // The couple's planners' pages are there too.
  for (const char* page : {"pension.htm", "medical.htm"})
    EXPECT_TRUE(QFile::exists(QString::fromStdString(edit().helpDir() + page))) << page;
}

TEST_F(PlannerWindowTest, CouplePlannersRefusedOnASingleReturn) {
  window->mainMenu().action("Pension Splitter...")->trigger();
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(),
            "To use Pension Splitter, you must use joint spousal returns.\nPlease first add your spouse's tax return "
            "before running Pension Splitter.");
  window->mainMenu().action("Medical Expenses Planner...")->trigger();
  ASSERT_TRUE(waitFor([&] { return alerts.size() == 2; }));
  EXPECT_EQ(alerts.back(),
            "To use Medical Expenses Planner, you must use joint spousal returns.\nPlease first add your spouse's tax "
            "return before running Medical Expenses Planner.");
  EXPECT_FALSE(window->viewPension().isVisible());
  EXPECT_FALSE(window->viewMedical().isVisible());
}

}  // namespace
}  // namespace ledger::testing
