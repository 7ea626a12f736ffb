#pragma once
// The planners' what-if graphs, drawn by Qt Charts in the sweep's view
// units: the chart's axes run over the sweep's width and height, so a point
// stands where the sweep's scales put it, balances owing above the
// horizontal axis. The axes carry round amounts in the return's number
// format where the scales put them (planner/core/GraphAxes.h) and their
// titles; a legend names each curve (and the RRSP room's marker), nothing
// else. PlannerGraph is the RRSP planner's (the curve with drop lines and
// the room's marker); CoupleGraph the couple's planners' (the family's, the
// own and the spouse's curves).

#include <QChartView>

#include <array>
#include <vector>

#include "planner/core/Sweep.h"

class QAbstractSeries;
class QCategoryAxis;
class QLineSeries;
class QScatterSeries;

namespace ledger {

class ViewChart;

class GraphView : public QChartView {
  Q_OBJECT

 public:
  GraphView(ViewChart* viewChart, QWidget* parent);

  QLineSeries* curve() const { return curve_; }
  QLineSeries* bar() const { return bar_; }
  QLineSeries* marker() const { return marker_; }
  // The amounts written along the axes, in order, and the axes' titles.
  QCategoryAxis* axisX() const { return axisX_; }
  QCategoryAxis* axisY() const { return axisY_; }
  // The names the legend shows, in the order drawn.
  QStringList legendNames() const;

 protected:
  QLineSeries* line(const QColor& colour, double width);
  QScatterSeries* dot(const QColor& colour);
  // The axes' titles: what the input tried is, and the balance.
  void setTitles(const QString& input);
  // Names a curve in the legend; a series never named stays out of it.
  void nameInLegend(QAbstractSeries* series, const QString& name, bool shown = true);
  void showInLegend(QAbstractSeries* series, bool shown);
  // The axes through the origin, the view's range and the amounts along it.
  void drawAxes(const planner::PlotScale& scale);
  // A curve through the points.
  void drawCurve(QLineSeries* series, const planner::PlotScale& scale,
                 const std::array<planner::Point, planner::kPoints>& points);
  // The bar along the axis from `from` to `to` and the marker line from the
  // axis to the family curve at the marked amount.
  void drawMark(const planner::Sweep& sweep, double from, double to);
  // Keeps only the named series in the legend (after every series is added).
  void legendOnlyNamed();

  ViewChart* viewChart_;
  QCategoryAxis* axisX_ = nullptr;
  QCategoryAxis* axisY_ = nullptr;
  QLineSeries* vertical_ = nullptr;
  QLineSeries* horizontal_ = nullptr;
  QLineSeries* curve_ = nullptr;
  QLineSeries* bar_ = nullptr;
  QLineSeries* marker_ = nullptr;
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

 private:
  std::vector<QLineSeries*> drops_;
  QScatterSeries* limit_ = nullptr;
};

class CoupleGraph : public GraphView {
  Q_OBJECT

 public:
  // `input`: the title of the horizontal axis, what the planner tries.
  CoupleGraph(ViewChart* viewChart, const QString& input, QWidget* parent = nullptr);

  // The legend's names of the three curves: the family's, the return being
  // edited's and the spouse's, as the read-outs' columns name them.
  void setNames(const QString& family, const QString& own, const QString& spouse);

  void drawSweep(const planner::Sweep& sweep, const std::array<planner::Point, planner::kPoints>& own,
                 const std::array<planner::Point, planner::kPoints>& spouse);
  // The bar from `from` to `to` and the marker line at the marked amount.
  void rePaint(const planner::Sweep& sweep, double from, double to);

  QLineSeries* ownCurve() const { return own_; }
  QLineSeries* spouseCurve() const { return spouse_; }

 private:
  QLineSeries* own_ = nullptr;
  QLineSeries* spouse_ = nullptr;
};

}  // namespace ledger
