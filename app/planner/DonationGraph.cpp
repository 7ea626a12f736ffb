/*
 * Draws the donation planner's curves, limit lines and claim bar from a DonationPlanner that has
 * already been worked out. The constructor creates the series once, and later calls only replace
 * their points. drawGrid redraws what depends on the level and the scale and ends in rePaint,
 * which places just the bar, its U.S. part and the marker, so rePaint alone is enough when only
 * the split moves.
 */
#include "app/planner/DonationGraph.h"

#include <QLineSeries>

#include "app/planner/ViewChart.h"

namespace ledger {

namespace {

using planner::DonationPlanner;
using planner::kDonationColumns;
using planner::kDonationLevels;

// The row blended at the sliders' level, as points of a curve.
std::array<planner::Point, planner::kPoints> blendedRow(const planner::DonationSeries& grid, planner::Stage st) {
  std::array<planner::Point, planner::kPoints> row{};
  for (int j = 0; j < kDonationColumns; ++j) {
    const planner::GridPoint p = planner::blended(grid, st, j);
    row[static_cast<std::size_t>(j)] = {p.x, p.y};
  }
  return row;
}

}  // namespace

DonationGraph::DonationGraph(ViewChart* viewChart, QWidget* parent) : GraphView(viewChart, parent) {
  setTitles(tr("Split of the claim between the returns"));
  vertical_ = line(Qt::black, 1);
  horizontal_ = line(Qt::black, 1);
  // The reference to the pointer is what stores each new series in the array.
  for (QLineSeries*& l : usLimits_) l = line(Qt::cyan, 1);
  curve_ = line(Qt::red, 1);
  own_ = line(Qt::blue, 1);
  spouse_ = line(QColor(0, 160, 0), 1);
  bar_ = line(Qt::blue, 5);
  usBar_ = line(Qt::cyan, 5);
  marker_ = line(Qt::blue, 1);
  // No series has a name yet, so this hides them all from the legend until setNames gives the
  // three curves theirs.
  legendOnlyNamed();
}

void DonationGraph::setNames(const QString& combined, const QString& own, const QString& spouse) {
  nameInLegend(curve_, combined);
  nameInLegend(own_, own);
  nameInLegend(spouse_, spouse);
}

void DonationGraph::drawGrid(const DonationPlanner& plan) {
  const planner::PlotScale& sc = plan.scale();
  const planner::DonationInputs& in = plan.inputs();
  drawAxes(sc);
  const double h = sc.height;
  auto limitLine = [&](QLineSeries* s, double at, bool shown) {
    if (!shown) {
      s->clear();
      return;
    }
    const double x = static_cast<double>(sc.x(at));
    s->replace({QPointF(x, 0.05 * h), QPointF(x, 0.9 * h)});
  };
  // The edited return's limit lies left of the origin and the spouse's right of it. A zero limit
  // clears its line.
  limitLine(usLimits_[0], -in.L1, in.L1 != 0);
  limitLine(usLimits_[1], in.L2, in.couple && in.L2 != 0);
  if (!plan.couple()) {
    // Alone: the balance over the levels, each claimed whole (split −T).
    std::array<planner::Point, planner::kPoints> levels{};
    for (int i = 0; i < kDonationLevels; ++i) {
      const planner::GridPoint& p = plan.combined()[static_cast<std::size_t>(i)][0];
      levels[static_cast<std::size_t>(i)] = {p.x, p.y};
    }
    curve_->clear();
    drawCurve(own_, sc, levels);
    spouse_->clear();
    // Clearing the points does not take a named curve out of the legend, so its entry is hidden
    // separately; the couple branch shows it again.
    showInLegend(curve_, false);
    showInLegend(spouse_, false);
  } else {
    const planner::Stage st = plan.sliders().stage;
    drawCurve(curve_, sc, blendedRow(plan.combined(), st));
    drawCurve(own_, sc, blendedRow(plan.own(), st));
    drawCurve(spouse_, sc, blendedRow(plan.spouse(), st));
    showInLegend(curve_, true);
    showInLegend(spouse_, true);
  }
  rePaint(plan);
}

void DonationGraph::rePaint(const DonationPlanner& plan) {
  const planner::PlotScale& sc = plan.scale();
  const planner::DonationInputs& in = plan.inputs();
  const double x = plan.currValue(), T = plan.currMaxValue();
  auto at = [&](double amount) { return static_cast<double>(sc.x(amount)); };
  bar_->replace({QPointF(at(x - T), sc.ybase), QPointF(at(x + T), sc.ybase)});
  // The U.S. part of the claim, placed by the returns' limits within the bar.
  const double L = in.L1 + in.L2;
  // A zero sum would divide by zero below, so the U.S. bar is cleared instead.
  if (L != 0) {
    // With L1 300, L2 100, T 250, x 0 and maxValueUS 400, U is 400 and a starts at -300. That lies
    // left of the bar's start at -250, so a becomes -250 and the part ends at 150. Since U never
    // exceeds 2T, the second clamp cannot push a back past the bar's left end.
    const double U = 2 * T > in.maxValueUS ? in.maxValueUS : 2 * T;
    double a = -U * in.L1 / L;
    if (x - T > a) a = x - T;
    if (a + U > x + T) a = x + T - U;
    usBar_->replace({QPointF(at(a), sc.ybase), QPointF(at(a) + U * sc.xrate, sc.ybase)});
  } else {
    usBar_->clear();
  }
  const double b = plan.markedBalance();
  marker_->replace({QPointF(at(x), static_cast<double>(sc.y(b))), QPointF(at(x), sc.ybase)});
  if (viewChart_) viewChart_->mainWindowRefresh();
}

}  // namespace ledger
