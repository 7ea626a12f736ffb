// The donation and gift planner's sheet on the real window: a couple of
// Ontario residents earning 60,000 each with 3,000 and 1,000 of donations.
// The sweep and the search run in slices while the sheet stays modal; the
// search can be stopped; Close without Apply leaves both returns as opened.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include <map>
#include <string>
#include <vector>

#include "app/MainMenu.h"
#include "app/ViewNavigate.h"
#include "app/core/FieldSources.h"
#include "app/planner/DonationGraph.h"
#include "app/planner/ViewDonation.h"
#include "app/tests/GraphChecks.h"
#include "app/tests/WindowFixture.h"
#include "engine/cascade/Entry.h"
#include "engine/model/EditorHooks.h"
#include "tests/support/ReturnPicture.h"

namespace ledger::testing {
namespace {

class DonationWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    identify();
  }
  void entry(const char* form, const char* field, const char* text) {
    takeFormIntoUse(form, false);
    FieldData* f = findField(field, form);
    ASSERT_NE(f, nullptr) << form << " " << field;
    ASSERT_TRUE(enterValue(*f, text).accepted) << form << " " << field;
  }
  void couple() {
    setFieldValue("", "single", "ID");
    for (int ret = 0; ret < 2; ++ret) {
      engine().currTaxpayer = ret;
      entry("ID", "married", "X");
    }
    engine().taxpayerNumber = 2;
    const char* donations[] = {"3000", "1000"};
    for (int ret = 0; ret < 2; ++ret) {
      engine().currTaxpayer = ret;
      entry("ID", "DOB_year", "1980");
      entry("ID", "dec31_province", "ON");
      entry("T4", "box14", "60000");
      entry("DONATION", "chart01_amount2", donations[ret]);
    }
    engine().currTaxpayer = 0;
    // The navigator names the spouse's return as adding it there does.
    if (window->viewNavigate().cmbTaxpayer->count() > 2)
      window->viewNavigate().cmbTaxpayer->setItemText(2, "Taxpayer 2");
    refreshChart();
  }
  ViewDonation& sheet() { return window->viewDonation(); }
  bool idle() { return waitFor([this] { return !sheet().busy(); }, 60000); }
};

TEST_F(DonationWindowTest, SweepSearchCancelAndCloseLeaveTheReturnsAsOpened) {
  couple();
  thisWorkBook().saved = true;
  const auto opened = returnPicture();
  window->mainMenu().runCommand("mnuDonation_Click");
  ASSERT_TRUE(sheet().isVisible());
  EXPECT_TRUE(sheet().busy());  // the sweep runs in slices, the sheet already up
  EXPECT_FALSE(sheet().cmdClose->isEnabled());
  ASSERT_TRUE(idle());
  EXPECT_TRUE(alerts.empty());
  EXPECT_FALSE(sheet().ProgressBar1->isVisible());
  EXPECT_TRUE(returnPicture() == opened);
  EXPECT_TRUE(thisWorkBook().saved);

  // At the top level, return 1 claiming all: the three blended curves and the bar.
  const planner::DonationPlanner& p = sheet().planner();
  const planner::PlotScale& sc = p.scale();
  EXPECT_EQ(sheet().donationText[6]->text(), "4,000.00");
  EXPECT_EQ(sheet().donationText[7]->text(), "0.00");
  EXPECT_EQ(sheet().donationText[3]->text(), "");
  const QList<QPointF> family = sheet().picture4->curve()->points();
  ASSERT_EQ(family.size(), planner::kPoints);
  for (int j = 0; j < planner::kDonationColumns; ++j) {
    EXPECT_DOUBLE_EQ(family[j].y(), static_cast<double>(sc.y(p.combined()[20][j].y))) << j;
    EXPECT_DOUBLE_EQ(family[j].x(), static_cast<double>(sc.x(p.combined()[20][j].x))) << j;
  }
  EXPECT_EQ(sheet().picture4->ownCurve()->points().size(), planner::kPoints);
  EXPECT_EQ(sheet().picture4->spouseCurve()->points().size(), planner::kPoints);
  const QList<QPointF> bar = sheet().picture4->bar()->points();
  ASSERT_EQ(bar.size(), 2);
  EXPECT_DOUBLE_EQ(bar[0].x(), static_cast<double>(sc.x(-4000)));
  EXPECT_DOUBLE_EQ(bar[1].x(), static_cast<double>(sc.x(0)));
  EXPECT_TRUE(sheet().picture4->usBar()->points().isEmpty());  // no U.S. limits
  // The graph can be read: amounts along both axes, the axes' titles, the
  // curves named as the read-outs' columns, and the plot fitting its frame:
  // the claim bar (4,000 of claims, −4,000 to 0) and every curve within it.
  DonationGraph& graph = *sheet().picture4;
  EXPECT_EQ(axisTexts(graph.axisX()), tickTexts(planner::horizontalTicks(sc)));
  EXPECT_EQ(axisTexts(graph.axisY()), tickTexts(planner::verticalTicks(sc)));
  EXPECT_TRUE(axisTexts(graph.axisX()).contains("-4,000.00")) << axisTexts(graph.axisX()).join(" ").toStdString();
  EXPECT_EQ(graph.axisX()->titleText(), "Split of the claim between the returns");
  EXPECT_EQ(graph.axisY()->titleText(), "Refund (-) or balance owing");
  EXPECT_EQ(graph.legendNames(), QStringList({"Combined", "Taxpayer 1", "Taxpayer 2"}));
  EXPECT_EQ(pointsOutsidePlot(graph), std::vector<std::string>{});
  EXPECT_EQ(filledAreas(graph), 0);
  EXPECT_EQ(sheet().lblDonation[0]->text(), "Taxpayer 1");
  EXPECT_EQ(sheet().lblDonation[1]->text(), "Taxpayer 2");
  // Slider 1 as wide as its first frame at the top level, narrower below it.
  const int firstWidth = sheet().donationHScroll1->width();
  sheet().donationHScroll2->setValue(sheet().donationHScroll2->maximum() / 2);
  EXPECT_LT(sheet().donationHScroll1->width(), firstWidth);
  EXPECT_EQ(sheet().donationText[3]->text(), "");

  // The search, stopped once it has moved: the returns as before it.
  answerWith = QMessageBox::Yes;
  sheet().cmdBestValue->click();
  ASSERT_TRUE(sheet().busy());
  EXPECT_TRUE(waitFor([this] { return sheet().ProgressBar1->value() > 0; }));
  EXPECT_TRUE(sheet().donationCmdWait->isVisible());
  EXPECT_EQ(sheet().ProgressBar1->maximum(), planner::DonationSearch::estimate(2000));
  sheet().donationCmdWait->click();
  EXPECT_FALSE(sheet().busy());
  EXPECT_FALSE(sheet().ProgressBar1->isVisible());
  EXPECT_TRUE(returnPicture() == opened);

  // Run whole, it finds return 1 claiming all 4,000 and evaluates it.
  sheet().cmdBestValue->click();
  ASSERT_TRUE(idle());
  // Both rows filled at the point found: on the graph and evaluated.
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_FALSE(sheet().donationText[k]->text().isEmpty()) << k;
    EXPECT_FALSE(sheet().donationText[3 + k]->text().isEmpty()) << k;
  }
  EXPECT_NEAR(p.currMaxValue(), 2000, 0.01);
  waitFor([] { return false; }, 300);
  ASSERT_TRUE(saveArtifact(sheet(), "donation-planner.png"));

  sheet().cmdClose->click();
  EXPECT_FALSE(sheet().isVisible());
  EXPECT_TRUE(returnPicture() == opened);
  EXPECT_TRUE(thisWorkBook().saved);
}

TEST_F(DonationWindowTest, RefusedWithoutDonations) {
  window->mainMenu().action("Donation and Gift Planner...")->trigger();
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(),
            "Total donation and gift on tax return(s) are zero.\nPlease first enter your donation and gift before "
            "running Donation and Gift Planner.");
  EXPECT_FALSE(sheet().isVisible());
}

}  // namespace
}  // namespace ledger::testing
