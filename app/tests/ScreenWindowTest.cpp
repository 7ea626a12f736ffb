// The window on small screens, large scales, large fonts and a dark
// palette: every window and dialog fits the screen's free area with its
// buttons in view, the main window follows its screen when that changes,
// the form's boxes stay in view, and what is written in a colour reads.
#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QDockWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTableWidget>
#include <QtTest/QTest>

#include "app/MainMenu.h"
#include "app/SourceSheet.h"
#include "app/ViewQuickJump.h"
#include "app/ViewReview.h"
#include "app/ViewSearch.h"
#include "app/ViewTaxData.h"
#include "app/ViewUpload.h"
#include "app/WindowFit.h"
#include "app/planner/ViewChart.h"
#include "app/planner/ViewCouple.h"
#include "app/planner/ViewDonation.h"
#include "app/planner/ViewRRSP.h"
#include "app/tests/WindowFixture.h"
#include "platform/Paths.h"
#include "review/core/ReviewList.h"
#include "engine/model/Taxpayer.h"

namespace ledger::testing {
namespace {

constexpr const char* kChildScreen = "LEDGER_TEST_SCREEN";

class ScreenWindowTest : public WindowTest {
 protected:
  static bool inChild() { return qEnvironmentVariableIsSet(kChildScreen); }

  // Runs this test again in a process of its own on a screen of that size
  // and scale, as the program starts on such a screen.
  void runOn(int width, int height, const char* scale) {
    const std::string test = std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                             "." + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile config(dir.filePath("screen.json"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(width)
                     .arg(height)
                     .toUtf8());
    config.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
    env.insert("QT_SCALE_FACTOR", scale);
    env.insert(kChildScreen, "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromStdString("--gtest_filter=" + test)});
    const QString where = QStringLiteral("%1x%2 at scale %3").arg(width).arg(height).arg(scale);
    ASSERT_TRUE(child.waitForFinished(110000)) << where.toStdString();
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << where.toStdString() << ":\n" << out.right(4000).toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << where.toStdString() << ":\n" << out.right(4000).toStdString();
  }

  // The window lies inside its screen's free area, and each of its buttons
  // is wholly inside the window and not covered.
  void expectFits(QWidget& w, const char* what) {
    ASSERT_TRUE(waitFor([&] { return w.isVisible(); })) << what;
    waitFor([] { return false; }, 100);
    const QRect free = w.screen()->availableGeometry();
    EXPECT_TRUE(free.contains(w.frameGeometry())) << what << " is " << w.frameGeometry().width() << "x"
                                                  << w.frameGeometry().height() << " at " << w.frameGeometry().x() << ","
                                                  << w.frameGeometry().y() << " on a free area of " << free.width() << "x"
                                                  << free.height();
    for (QPushButton* b : w.findChildren<QPushButton*>()) {
      if (b->isHidden() || b->window() != &w) continue;
      const QRect at(b->mapTo(&w, QPoint(0, 0)), b->size());
      EXPECT_TRUE(w.rect().contains(at) && !b->visibleRegion().isEmpty())
          << what << ": its button " << b->text().toStdString() << " is out of sight";
    }
  }
};

// On 1024 x 600 at scale 1.5 and 2, and 1280 x 720 at 2, the review, Find
// Form, the planners and the program's other dialogs fit the screen, with
// Done, Close and Evaluate in view.
TEST_F(ScreenWindowTest, EveryWindowAndDialogFitsASmallScreen) {
  if (!inChild()) {
    runOn(1024, 600, "1.5");
    runOn(1024, 600, "2");
    runOn(1280, 720, "2");
    return;
  }
  identify();
  ViewReview review(*window);
  review.reviewCommand->trigger();
  expectFits(review, "the review");
  review.cmdDone->click();

  window->mainMenu().mnuFormSearch_Click();
  expectFits(window->mainMenu().search(), "Find Form");
  window->mainMenu().search().cmdClose_Click();

  for (QDialog* sheet : std::initializer_list<QDialog*>{&window->viewRRSP(), &window->viewPension(),
                                                        &window->viewMedical(), &window->viewDonation()}) {
    sheet->open();
    expectFits(*sheet, sheet->windowTitle().toUtf8().constData());
    sheet->hide();
  }

  edit().sourceSheet().open();
  expectFits(edit().sourceSheet(), "the source sheet");
  edit().sourceSheet().hide();

  const std::string help = edit().helpDir(), user = userDataDir();
  ViewAFRMsg notes(window.get());
  ViewTDDMsg terms(help, window.get());
  ViewImportTDD import(help, user, window.get());
  ViewUpload upload(help, user, window.get());
  for (QWidget* dialog : std::initializer_list<QWidget*>{&window->viewHelp(), &notes, &terms, &import, &upload}) {
    dialog->show();
    expectFits(*dialog, dialog->metaObject()->className());
    dialog->hide();
  }
}

// At 683 x 400 (1024 x 600 at scale 1.5), and at 1024 x 600 with Quick
// Jump open beside the form, every box of the form is in view without
// scrolling sideways: the panels give up room, or the page fits its width.
TEST_F(ScreenWindowTest, TheFormsBoxesStayInViewOnASmallScreen) {
  if (!inChild()) {
    runOn(1024, 600, "1.5");
    runOn(1024, 600, "1");
    return;
  }
  if (qgetenv("QT_SCALE_FACTOR") == "1") {
    window->viewInterview().quickJumpOpen();
    ASSERT_TRUE(waitFor([&] { return window->viewQuickJump().isVisible(); }));
  }
  for (const char* form : {"T1", "T4"}) {
    show(form);
    // How far the boxes reach past the part of the editor the window shows.
    const auto overflow = [&] {
      QWebEngineView& view = edit().view();
      auto* area = qobject_cast<QScrollArea*>(window->centralWidget());
      QWidget* port = area ? area->viewport() : window->centralWidget();
      const QRect seen = QRect(view.mapTo(port, QPoint(0, 0)), view.size()).intersected(port->rect());
      const double reach = js("(function () { var worst = document.documentElement.scrollWidth;"
                              " var l = document.querySelectorAll('input[name], select');"
                              " for (var i = 0; i < l.length; i++) { var r = l[i].getBoundingClientRect();"
                              "  if (r.width > 0) worst = Math.max(worst, r.right + window.scrollX); }"
                              " return worst; })()")
                               .toDouble() *
                           view.zoomFactor();
      const int left = view.mapTo(port, QPoint(0, 0)).x();
      return reach - (seen.right() + 1 - left);
    };
    EXPECT_TRUE(waitFor([&] { return overflow() <= 0.5; }, 4000))
        << form << ": boxes reach " << overflow() << " px past the part of the page in view";
  }
  screenshot(qgetenv("QT_SCALE_FACTOR") == "1" ? "small-screen-quick-jump.png" : "small-screen-form.png");
}

// When the screen's free area changes (a panel added, the resolution
// lowered), the main window shrinks to the new area, each time.
TEST_F(ScreenWindowTest, TheMainWindowRefitsWhenItsScreensFreeAreaChanges) {
  QScreen* screen = window->screen();
  ASSERT_NE(screen, nullptr);
  const QRect free = screen->availableGeometry();
  ASSERT_TRUE(free.contains(window->frameGeometry()));
  for (const QSize& smaller : {QSize(free.width() - 60, free.height() - 80), QSize(free.width() - 120, free.height() - 150)}) {
    const QRect now(free.topLeft(), smaller);
    emit screen->availableGeometryChanged(now);
    EXPECT_TRUE(waitFor([&] { return now.contains(window->frameGeometry()); }, 2000))
        << "the window stays " << window->width() << "x" << window->height() << " on " << smaller.width() << "x"
        << smaller.height();
  }
}

// A dark palette: the review's text, its blue notice, the summary's amounts
// and the chart's unit labels on its plot all read (a contrast of 4.5 to 1
// at least); the chart's plot is no light patch in a dark window.
TEST_F(ScreenWindowTest, TheColouredTextsReadOnADarkPalette) {
  // The palette is the desktop's again after the test, whatever it asserts.
  struct PaletteBack {
    QPalette kept = QApplication::palette();
    ~PaletteBack() { QApplication::setPalette(kept); }
  } back;
  QPalette dark;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    dark.setColor(group, QPalette::Window, QColor(45, 45, 48));
    dark.setColor(group, QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(group, QPalette::Base, QColor(30, 30, 30));
    dark.setColor(group, QPalette::Text, QColor(230, 230, 230));
    dark.setColor(group, QPalette::Button, QColor(55, 55, 58));
    dark.setColor(group, QPalette::ButtonText, QColor(230, 230, 230));
  }
  QApplication::setPalette(dark);
  waitFor([] { return false; }, 100);
  {
    identify();
    ViewReview review(*window);
    review.reviewCommand->trigger();
    ASSERT_TRUE(waitFor([&] { return review.isVisible(); }));
    const auto textReads = [&](const char* what) {
      const QPalette p = review.text1->palette();
      EXPECT_GE(contrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5) << what;
    };
    textReads("the summary");
    // The changed-return notice, in blue.
    setFieldValue("1000", "line10100", "T1");
    engine().current().returnReviewed = false;
    review::reviewList().justShowed = false;
    review::reviewList().becameKey();
    ASSERT_TRUE(review.text1->toPlainText().startsWith("Tax return has been changed"));
    textReads("the blue notice");
    review.hide();
  }
  ViewChart& chart = window->viewChart();
  chart.rePaint();
  const QColor panel = chart.palette().color(QPalette::Window);
  for (QLabel* amount : chart.lblNumbers)
    EXPECT_GE(contrastRatio(amount->palette().color(QPalette::WindowText), panel), 4.5) << amount->text().toStdString();
  const QColor plot = chart.view()->chart()->backgroundBrush().color();
  for (QLabel* unit : chart.lblUnitNums)
    EXPECT_GE(contrastRatio(unit->palette().color(QPalette::WindowText), plot), 4.5) << unit->text().toStdString();
  EXPECT_LT(plot.lightness(), 128) << "the plot stays light grey";
}

// The desktop's font at twice its size: the page tabs show their whole
// names and the zoom box stays in a 1400 x 900 window.
TEST_F(ScreenWindowTest, LargeFontsKeepThePageTabsReadableAndTheZoomBoxInView) {
  struct FontBack {
    QFont kept = QApplication::font();
    ~FontBack() { QApplication::setFont(kept); }
  } back;
  QFont large = back.kept;
  large.setPointSizeF(back.kept.pointSizeF() * 2);
  QApplication::setFont(large);
  window->resize(1400, 900);
  show("T1");
  waitFor([] { return false; }, 200);
  for (QToolButton* tab : window->tabPage) {
    if (!tab->isVisible()) continue;
    EXPECT_GE(tab->width(), tab->sizeHint().width()) << tab->text().toStdString() << " is cut";
  }
  auto* area = qobject_cast<QScrollArea*>(window->centralWidget());
  ASSERT_NE(area, nullptr);
  QWidget* port = area->viewport();
  const QRect zoom(window->zoomBox->mapTo(port, QPoint(0, 0)), window->zoomBox->size());
  EXPECT_TRUE(port->rect().contains(zoom)) << "the zoom box lies at " << zoom.x() << "+" << zoom.width()
                                           << " of a view " << port->width() << " wide";
}

}  // namespace
}  // namespace ledger::testing
