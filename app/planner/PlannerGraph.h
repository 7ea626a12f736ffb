#pragma once
// The planners' what-if graphs, drawn by Qt Charts in view units: the
// chart's axes (hidden) run over the view's width and height, so a point
// stands where the sweep's scales put it, balances owing above the
// horizontal axis. PlannerGraph is the RRSP planner's (the curve with drop
// lines, the room's marker and its legend); CoupleGraph the couple's
// planners' (the family's, the own and the spouse's curves).

#include <QChartView>

#include <array>
#include <vector>

#include "planner/core/Sweep.h"

class QAreaSeries;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace ledger {

class ViewChart;

class GraphView : public QChartView {
  Q_OBJECT

 public:
  GraphView(ViewChart* viewChart, QWidget* parent);

  QLineSeries* curve() const { return curve_; }
  QLineSeries* bar() const { return bar_; }
  QLineSeries* marker() const { return marker_; }

 protected:
  // The plot fills the view: one axis unit is one view unit.
  void resizeEvent(QResizeEvent* event) override;
  QLineSeries* line(const QColor& colour, double width);
  QScatterSeries* dot(const QColor& colour);
  // The axes through the origin and the view's range.
  void drawAxes(const planner::PlotScale& scale);
  // A curve through the points.
  void drawCurve(QLineSeries* series, const planner::PlotScale& scale,
                 const std::array<planner::Point, planner::kPoints>& points);
  // The bar along the axis from `from` to `to` and the marker line from the
  // axis to the family curve at the marked amount.
  void drawMark(const planner::Sweep& sweep, double from, double to);
  // The grey bands over the full height outside the grid's middle 45 % of
  // the width (the planners whose vertical axis stands in the middle).
  void addBands();
  void placeBands(const planner::PlotScale& scale);

  ViewChart* viewChart_;
  QValueAxis* axisX_ = nullptr;
  QValueAxis* axisY_ = nullptr;
  QLineSeries* vertical_ = nullptr;
  QLineSeries* horizontal_ = nullptr;
  QLineSeries* curve_ = nullptr;
  QLineSeries* bar_ = nullptr;
  QLineSeries* marker_ = nullptr;
  std::array<QAreaSeries*, 2> bands_{};
};

class PlannerGraph : public GraphView {
  Q_OBJECT

 public:
  explicit PlannerGraph(ViewChart* viewChart, QWidget* parent = nullptr);

  // Draws the whole graph of a sweep, with the room marked at `limit`.
  void drawSweep(const planner::Sweep& sweep, double limit);
  // Moves the bar and the marker line to the sweep's marked amount.
  void rePaint(const planner::Sweep& sweep);

  const std::vector<QLineSeries*>& dropLines() const { return drops_; }
  QScatterSeries* limitMarker() const { return limit_; }
  QScatterSeries* legendMarker() const { return legend_; }

 private:
  std::vector<QLineSeries*> drops_;
  QScatterSeries* legend_ = nullptr;
  QScatterSeries* limit_ = nullptr;
};

class CoupleGraph : public GraphView {
  Q_OBJECT

 public:
  // `centred`: the vertical axis in the middle, the grid over the middle
  // 45 % of the width with grey bands outside it (the medical planner).
  CoupleGraph(ViewChart* viewChart, bool centred, QWidget* parent = nullptr);

  void drawSweep(const planner::Sweep& sweep, const std::array<planner::Point, planner::kPoints>& own,
                 const std::array<planner::Point, planner::kPoints>& spouse);
  // The bar from `from` to `to` and the marker line at the marked amount.
  void rePaint(const planner::Sweep& sweep, double from, double to);

  QLineSeries* ownCurve() const { return own_; }
  QLineSeries* spouseCurve() const { return spouse_; }

 private:
  bool centred_;
  QLineSeries* own_ = nullptr;
  QLineSeries* spouse_ = nullptr;
};

}  // namespace ledger
