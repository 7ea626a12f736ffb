/*
 * Draws a planner's sweep with series that are created once, in the constructor, and afterwards
 * only given new points. A full draw sets the axes to the size held in the sweep's scale, fills
 * the curve and its lines, and ends by placing the bar and marker. A moved amount needs only that
 * last step, which relies on the axes set by an earlier full draw.
 */
#include "planner/PlannerGraph.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include "planner/ViewChart.h"

namespace ledger {

namespace {

constexpr double kMarkerSize = 4;

}  // namespace

PlannerGraph::PlannerGraph(ViewChart* viewChart, QWidget* parent) : QChartView(parent), viewChart_(viewChart) {
  auto* c = new QChart;
  c->legend()->hide();
  c->setBackgroundBrush(Qt::white);
  c->setBackgroundRoundness(0);
  c->setMargins(QMargins());
  c->layout()->setContentsMargins(0, 0, 0, 0);
  setChart(c);
  setRenderHint(QPainter::Antialiasing);
  axisX_ = new QValueAxis;
  axisY_ = new QValueAxis;
  for (QValueAxis* a : {axisX_, axisY_}) {
    a->setVisible(false);
    a->setGridLineVisible(false);
    a->setRange(0, 1);
  }
  c->addAxis(axisX_, Qt::AlignBottom);
  c->addAxis(axisY_, Qt::AlignLeft);

  // In the order they are drawn.
  vertical_ = line(Qt::black, 1);
  horizontal_ = line(Qt::black, 1);
  curve_ = line(Qt::red, 1);
  // Point 0 gets no drop line, so point i uses drops_[i - 1].
  for (int i = 1; i <= planner::kLastPoint; ++i) drops_.push_back(line(Qt::cyan, 1));
  legend_ = dot(Qt::red);
  bar_ = line(Qt::blue, 5);
  marker_ = line(Qt::blue, 1);
  limit_ = dot(Qt::red);
}

void PlannerGraph::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  // Called after the base class has laid out the chart, so that this plot area is the one that
  // stays.
  chart()->setPlotArea(QRectF(QPointF(0, 0), QSizeF(size())));
}

QLineSeries* PlannerGraph::line(const QColor& colour, double width) {
  auto* s = new QLineSeries;
  s->setPen(QPen(colour, width));
  // The series must be in the chart before attachAxis, which accepts only axes and series of the
  // same chart. The chart owns the series from here on.
  chart()->addSeries(s);
  s->attachAxis(axisX_);
  s->attachAxis(axisY_);
  return s;
}

QScatterSeries* PlannerGraph::dot(const QColor& colour) {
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

void PlannerGraph::drawSweep(const planner::Sweep& sweep, double limit) {
  const planner::PlotScale& sc = sweep.scale;
  const double w = sc.width, h = sc.height;
  // A scale without a size falls back to 0 to 1, since an axis needs a range that is not empty.
  axisX_->setRange(0, w > 0 ? w : 1);
  axisY_->setRange(0, h > 0 ? h : 1);
  vertical_->replace({QPointF(sc.xbase, 0.05 * h), QPointF(sc.xbase, 0.9 * h)});
  horizontal_->replace({QPointF(0.05 * w, sc.ybase), QPointF(0.95 * w, sc.ybase)});
  QList<QPointF> points;
  for (const planner::Point& p : sweep.points)
    points.append(QPointF(static_cast<double>(sc.x(p.x)), static_cast<double>(sc.y(p.y))));
  curve_->replace(points);
  for (int i = 1; i <= planner::kLastPoint; ++i) {
    const QPointF& top = points[i];
    drops_[static_cast<std::size_t>(i - 1)]->replace({QPointF(top.x(), sc.ybase), top});
  }
  // The vertical axis grows upwards, so 0.95 * h is near the top of the view.
  legend_->replace({QPointF(0.66 * w, 0.95 * h)});
  // A limit equal to the end of the range gets no dot, and clearing removes the one a previous
  // sweep may have left.
  if (limit != sweep.maxValue)
    limit_->replace({QPointF(static_cast<double>(sc.x(limit)), sc.ybase)});
  else
    limit_->clear();
  rePaint(sweep);
}

void PlannerGraph::rePaint(const planner::Sweep& sweep) {
  const planner::PlotScale& sc = sweep.scale;
  const double at = static_cast<double>(sc.x(sweep.valueBuff));
  bar_->replace({QPointF(sc.xbase, sc.ybase), QPointF(at, sc.ybase)});
  const double b = sweep.yValue(sweep.valueBuff);
  // The marker's height is read from the sweep's curve, not worked out again by the returns.
  marker_->replace({QPointF(at, sc.ybase), QPointF(at, static_cast<double>(sc.y(b)))});
  if (viewChart_) viewChart_->mainWindowRefresh();
}

}  // namespace ledger
