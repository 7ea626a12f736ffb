/*
 * Builds the chart frame the planner graphs share and fills it from a sweep. GraphView owns the
 * axes and the helpers that add, name and redraw series; PlannerGraph and CoupleGraph create their
 * own series in their constructors, including the shared pointers the helpers use. That must
 * happen before any drawing, since drawAxes and drawMark use those pointers unchecked. Afterwards
 * only points, ticks and legend visibility change, and the series themselves stay.
 */
#include "app/planner/PlannerGraph.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>

#include "app/planner/ViewChart.h"
#include "planner/core/GraphAxes.h"

namespace ledger {

namespace {

constexpr double kMarkerSize = 4;

QPointF at(const planner::PlotScale& sc, double x, double y) {
  return QPointF(static_cast<double>(sc.x(x)), static_cast<double>(sc.y(y)));
}

// The amounts along an axis, each written where it stands.
void placeTicks(QCategoryAxis* axis, double units, const std::vector<planner::AxisTick>& ticks) {
  // The labels come back as a separate list, so removing categories does not disturb the loop.
  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  // The first amount may stand on the view's edge: the categories start below it.
  axis->setStartValue(-1);
  // An empty view gets a range of 1, so the axis never has zero length.
  axis->setRange(0, units > 0 ? units : 1);
  for (const planner::AxisTick& t : ticks) {
    if (t.at < 0 || t.at > units) continue;
    // QCategoryAxis ignores a label it already holds and a value not above the previous one, so
    // ticks need distinct texts in ascending order.
    axis->append(QString::fromStdString(t.text), t.at);
  }
}

}  // namespace

// ------------------------------------------------------------ the frame

GraphView::GraphView(ViewChart* viewChart, QWidget* parent) : QChartView(parent), viewChart_(viewChart) {
  auto* c = new QChart;
  c->setBackgroundBrush(Qt::white);
  c->setBackgroundRoundness(0);
  c->setMargins(QMargins(2, 2, 8, 2));
  c->layout()->setContentsMargins(0, 0, 0, 0);
  c->legend()->setAlignment(Qt::AlignTop);
  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  c->legend()->setFont(small);
  setChart(c);
  setRenderHint(QPainter::Antialiasing);
  axisX_ = new QCategoryAxis;
  axisY_ = new QCategoryAxis;
  for (QCategoryAxis* a : {axisX_, axisY_}) {
    // A category's label normally sits in the middle of its span; this puts it at the value passed
    // to append, where the amount belongs.
    a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    a->setLabelsFont(small);
    a->setTitleFont(small);
    a->setGridLinePen(QPen(QColor(230, 230, 230), 1));
    a->setRange(0, 1);
  }
  axisY_->setTitleText(tr("Refund (-) or balance owing"));
  // The axes must belong to the chart before line() or dot() can attach a series to them.
  c->addAxis(axisX_, Qt::AlignBottom);
  c->addAxis(axisY_, Qt::AlignLeft);
}

QStringList GraphView::legendNames() const {
  QStringList names;
  for (QLegendMarker* m : chart()->legend()->markers())
    if (m->isVisible()) names << m->label();
  return names;
}

QLineSeries* GraphView::line(const QColor& colour, double width) {
  auto* s = new QLineSeries;
  s->setPen(QPen(colour, width));
  // The series has to join the chart before its axes are attached, and the chart then owns it. The
  // order of these calls is also the drawing order, later series lying on top.
  chart()->addSeries(s);
  s->attachAxis(axisX_);
  s->attachAxis(axisY_);
  return s;
}

QScatterSeries* GraphView::dot(const QColor& colour) {
  auto* s = new QScatterSeries;
  s->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  s->setMarkerSize(kMarkerSize);
  s->setColor(colour);
  s->setBorderColor(colour);
  chart()->addSeries(s);
  s->attachAxis(axisX_);
  s->attachAxis(axisY_);
  return s;
}

void GraphView::setTitles(const QString& input) { axisX_->setTitleText(input); }

void GraphView::nameInLegend(QAbstractSeries* series, const QString& name, bool shown) {
  // The name is set first because showInLegend keeps an unnamed series hidden whatever `shown`
  // says.
  series->setName(name);
  showInLegend(series, shown);
}

void GraphView::showInLegend(QAbstractSeries* series, bool shown) {
  for (QLegendMarker* m : chart()->legend()->markers(series)) m->setVisible(shown && !series->name().isEmpty());
}

void GraphView::legendOnlyNamed() {
  // Asking to show each series hides just the unnamed ones, through the name test in showInLegend.
  for (QAbstractSeries* s : chart()->series()) showInLegend(s, true);
}

void GraphView::drawAxes(const planner::PlotScale& sc) {
  const double w = sc.width, h = sc.height;
  placeTicks(axisX_, w, planner::horizontalTicks(sc));
  placeTicks(axisY_, h, planner::verticalTicks(sc));
  // Both lines stop short of the view's edges, the vertical one running from 5% to 90% of the
  // height.
  vertical_->replace({QPointF(sc.xbase, 0.05 * h), QPointF(sc.xbase, 0.9 * h)});
  horizontal_->replace({QPointF(0.05 * w, sc.ybase), QPointF(0.95 * w, sc.ybase)});
}

void GraphView::drawCurve(QLineSeries* series, const planner::PlotScale& sc,
                          const std::array<planner::Point, planner::kPoints>& points) {
  QList<QPointF> shown;
  for (const planner::Point& p : points) shown.append(at(sc, p.x, p.y));
  series->replace(shown);
}

void GraphView::drawMark(const planner::Sweep& sweep, double from, double to) {
  const planner::PlotScale& sc = sweep.scale;
  bar_->replace({QPointF(static_cast<double>(sc.x(from)), sc.ybase), QPointF(static_cast<double>(sc.x(to)), sc.ybase)});
  // The marker stands at the sweep's marked amount, which need not be either end of the bar:
  // `from` and `to` are the caller's.
  const double x = static_cast<double>(sc.x(sweep.valueBuff));
  marker_->replace({QPointF(x, sc.ybase), QPointF(x, static_cast<double>(sc.y(sweep.yValue(sweep.valueBuff))))});
  if (viewChart_) viewChart_->mainWindowRefresh();
}

// ------------------------------------------------------------ RRSP

PlannerGraph::PlannerGraph(ViewChart* viewChart, QWidget* parent) : GraphView(viewChart, parent) {
  setTitles(tr("RRSP contribution"));
  // In the order they are drawn.
  vertical_ = line(Qt::black, 1);
  horizontal_ = line(Qt::black, 1);
  curve_ = line(Qt::red, 1);
  // Point 0 gets no drop line, so drops_[i - 1] belongs to point i here and in drawSweep.
  for (int i = 1; i <= planner::kLastPoint; ++i) drops_.push_back(line(Qt::cyan, 1));
  bar_ = line(Qt::blue, 5);
  marker_ = line(Qt::blue, 1);
  limit_ = dot(Qt::red);
  // Runs before the two names are given, so everything is hidden at first; naming the curve then
  // shows it, while the limit stays hidden until drawSweep decides.
  legendOnlyNamed();
  nameInLegend(curve_, tr("Refund (-) or balance owing"));
  nameInLegend(limit_, tr("RRSP deduction limit"), false);
  // The legend entry is made round to match the dot on the graph.
  for (QLegendMarker* m : chart()->legend()->markers(limit_)) m->setShape(QLegend::MarkerShapeCircle);
}

void PlannerGraph::drawSweep(const planner::Sweep& sweep, double limit) {
  const planner::PlotScale& sc = sweep.scale;
  drawAxes(sc);
  drawCurve(curve_, sc, sweep.points);
  // Read back from the curve, these points are already in view units, so each drop line ends
  // exactly on it.
  const QList<QPointF> points = curve_->points();
  for (int i = 1; i <= planner::kLastPoint; ++i)
    drops_[static_cast<std::size_t>(i - 1)]->replace({QPointF(points[i].x(), sc.ybase), points[i]});
  // The room is marked, and named in the legend, only when it falls short of the range.
  const bool marked = limit != sweep.maxValue;
  // With a range up to 20000, a limit of 18000 is dotted on the axis, while a limit of 20000
  // clears the dot and its legend entry.
  if (marked)
    limit_->replace({QPointF(static_cast<double>(sc.x(limit)), sc.ybase)});
  else
    limit_->clear();
  showInLegend(limit_, marked);
  // The bar and marker are placed again because the new sweep may have another scale.
  rePaint(sweep);
}

// The bar starts at zero and ends at the marked amount, so its length is the contribution being
// tried.
void PlannerGraph::rePaint(const planner::Sweep& sweep) { drawMark(sweep, 0, sweep.valueBuff); }

// ------------------------------------------------------------ couples

CoupleGraph::CoupleGraph(ViewChart* viewChart, const QString& input, QWidget* parent) : GraphView(viewChart, parent) {
  setTitles(input);
  vertical_ = line(Qt::black, 1);
  horizontal_ = line(Qt::black, 1);
  curve_ = line(Qt::red, 1);
  own_ = line(Qt::blue, 1);
  spouse_ = line(QColor(0, 160, 0), 1);
  bar_ = line(Qt::blue, 5);
  marker_ = line(Qt::blue, 1);
  // The curves enter the legend only once setNames has named them; the axes, bar and marker are
  // never named and stay out.
  legendOnlyNamed();
}

void CoupleGraph::setNames(const QString& family, const QString& own, const QString& spouse) {
  nameInLegend(curve_, family);
  nameInLegend(own_, own);
  nameInLegend(spouse_, spouse);
}

void CoupleGraph::drawSweep(const planner::Sweep& sweep, const std::array<planner::Point, planner::kPoints>& own,
                            const std::array<planner::Point, planner::kPoints>& spouse) {
  // Unlike the RRSP graph, this leaves the bar and marker where they were, because their ends are
  // not known here. The caller follows with rePaint, or they keep positions from the previous
  // scale.
  const planner::PlotScale& sc = sweep.scale;
  drawAxes(sc);
  drawCurve(curve_, sc, sweep.points);
  drawCurve(own_, sc, own);
  drawCurve(spouse_, sc, spouse);
}

void CoupleGraph::rePaint(const planner::Sweep& sweep, double from, double to) { drawMark(sweep, from, to); }

}  // namespace ledger
