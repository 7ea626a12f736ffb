#include "app/planner/PlannerGraph.h"

#include <QAreaSeries>
#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include "app/planner/ViewChart.h"

namespace ledger {

namespace {

constexpr double kMarkerSize = 4;

QPointF at(const planner::PlotScale& sc, double x, double y) {
  return QPointF(static_cast<double>(sc.x(x)), static_cast<double>(sc.y(y)));
}

}  // namespace

// ------------------------------------------------------------ the frame

GraphView::GraphView(ViewChart* viewChart, QWidget* parent) : QChartView(parent), viewChart_(viewChart) {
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
}

void GraphView::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  chart()->setPlotArea(QRectF(QPointF(0, 0), QSizeF(size())));
}

QLineSeries* GraphView::line(const QColor& colour, double width) {
  auto* s = new QLineSeries;
  s->setPen(QPen(colour, width));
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

void GraphView::drawAxes(const planner::PlotScale& sc) {
  const double w = sc.width, h = sc.height;
  axisX_->setRange(0, w > 0 ? w : 1);
  axisY_->setRange(0, h > 0 ? h : 1);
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
  const double x = static_cast<double>(sc.x(sweep.valueBuff));
  marker_->replace({QPointF(x, sc.ybase), QPointF(x, static_cast<double>(sc.y(sweep.yValue(sweep.valueBuff))))});
  if (viewChart_) viewChart_->mainWindowRefresh();
}

void GraphView::addBands() {
  for (QAreaSeries*& band : bands_) {
    band = new QAreaSeries(new QLineSeries(this), new QLineSeries(this));
    band->setColor(QColor::fromRgbF(0.9f, 0.9f, 0.9f, 0.5f));
    band->setBorderColor(Qt::transparent);
    chart()->addSeries(band);
    band->attachAxis(axisX_);
    band->attachAxis(axisY_);
  }
}

void GraphView::placeBands(const planner::PlotScale& sc) {
  const double w = sc.width, h = sc.height;
  const double band = 0.25 * w + 0.045 * w / 2;
  const double starts[2] = {0, 0.75 * w - 0.045 * w / 2};
  for (std::size_t k = 0; k < bands_.size(); ++k) {
    if (!bands_[k]) continue;
    bands_[k]->upperSeries()->replace({QPointF(starts[k], h), QPointF(starts[k] + band, h)});
    bands_[k]->lowerSeries()->replace({QPointF(starts[k], 0), QPointF(starts[k] + band, 0)});
  }
}

// ------------------------------------------------------------ RRSP

PlannerGraph::PlannerGraph(ViewChart* viewChart, QWidget* parent) : GraphView(viewChart, parent) {
  // In the order they are drawn.
  vertical_ = line(Qt::black, 1);
  horizontal_ = line(Qt::black, 1);
  curve_ = line(Qt::red, 1);
  for (int i = 1; i <= planner::kLastPoint; ++i) drops_.push_back(line(Qt::cyan, 1));
  legend_ = dot(Qt::red);
  bar_ = line(Qt::blue, 5);
  marker_ = line(Qt::blue, 1);
  limit_ = dot(Qt::red);
}

void PlannerGraph::drawSweep(const planner::Sweep& sweep, double limit) {
  const planner::PlotScale& sc = sweep.scale;
  drawAxes(sc);
  drawCurve(curve_, sc, sweep.points);
  const QList<QPointF> points = curve_->points();
  for (int i = 1; i <= planner::kLastPoint; ++i)
    drops_[static_cast<std::size_t>(i - 1)]->replace({QPointF(points[i].x(), sc.ybase), points[i]});
  legend_->replace({QPointF(0.66 * sc.width, 0.95 * sc.height)});
  if (limit != sweep.maxValue)
    limit_->replace({QPointF(static_cast<double>(sc.x(limit)), sc.ybase)});
  else
    limit_->clear();
  rePaint(sweep);
}

void PlannerGraph::rePaint(const planner::Sweep& sweep) { drawMark(sweep, 0, sweep.valueBuff); }

// ------------------------------------------------------------ couples

CoupleGraph::CoupleGraph(ViewChart* viewChart, bool centred, QWidget* parent)
    : GraphView(viewChart, parent), centred_(centred) {
  if (centred_) addBands();
  vertical_ = line(Qt::black, 1);
  horizontal_ = line(Qt::black, 1);
  curve_ = line(Qt::red, 1);
  own_ = line(Qt::blue, 1);
  spouse_ = line(QColor(0, 160, 0), 1);
  bar_ = line(Qt::blue, 5);
  marker_ = line(Qt::blue, 1);
}

void CoupleGraph::drawSweep(const planner::Sweep& sweep, const std::array<planner::Point, planner::kPoints>& own,
                            const std::array<planner::Point, planner::kPoints>& spouse) {
  const planner::PlotScale& sc = sweep.scale;
  if (centred_) placeBands(sc);
  drawAxes(sc);
  drawCurve(curve_, sc, sweep.points);
  drawCurve(own_, sc, own);
  drawCurve(spouse_, sc, spouse);
}

void CoupleGraph::rePaint(const planner::Sweep& sweep, double from, double to) { drawMark(sweep, from, to); }

}  // namespace ledger
