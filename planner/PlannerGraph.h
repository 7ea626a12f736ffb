#pragma once
// The RRSP planner's what-if graph: the sweep's points as a red curve with
// cyan drop lines to the horizontal axis, the axes through the origin, the
// blue bar and marker line at the slider's amount, and the red markers of
// the deduction room and its legend. Drawn by Qt Charts in view units: the
// chart's axes (hidden) run over the view's width and height, so a point
// stands where the sweep's scales put it.

#include <QChartView>

#include <vector>

#include "planner/core/Sweep.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace ledger {

class ViewChart;

class PlannerGraph : public QChartView {
  Q_OBJECT

 public:
  PlannerGraph(ViewChart* viewChart, QWidget* parent = nullptr);

  // Draws the whole graph of a sweep, with the room marked at `limit`.
  void drawSweep(const planner::Sweep& sweep, double limit);
  // Moves the bar and the marker line to the sweep's marked amount.
  void rePaint(const planner::Sweep& sweep);

  // ---- the series (for the tests)
  QLineSeries* curve() const { return curve_; }
  const std::vector<QLineSeries*>& dropLines() const { return drops_; }
  QLineSeries* bar() const { return bar_; }
  QLineSeries* marker() const { return marker_; }
  QScatterSeries* limitMarker() const { return limit_; }
  QScatterSeries* legendMarker() const { return legend_; }

 protected:
  // The plot fills the view: one axis unit is one view unit.
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLineSeries* line(const QColor& colour, double width);
  QScatterSeries* dot(const QColor& colour);

  ViewChart* viewChart_;
  QValueAxis* axisX_ = nullptr;
  QValueAxis* axisY_ = nullptr;
  QLineSeries* vertical_ = nullptr;
  QLineSeries* horizontal_ = nullptr;
  QLineSeries* curve_ = nullptr;
  std::vector<QLineSeries*> drops_;
  QScatterSeries* legend_ = nullptr;
  QLineSeries* bar_ = nullptr;
  QLineSeries* marker_ = nullptr;
  QScatterSeries* limit_ = nullptr;
};

}  // namespace ledger
