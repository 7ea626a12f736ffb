#pragma once
// What a reader of a planner's graph needs, checked on the drawn chart: the
// amounts along both axes with their titles, a legend naming the curves,
// and everything drawn within the plot's frame.

#include <QCategoryAxis>
#include <QChart>
#include <QXYSeries>

#include <string>
#include <vector>

#include "app/planner/PlannerGraph.h"
#include "planner/core/GraphAxes.h"

namespace ledger::testing {

// The points of any series that the chart puts outside its plot area.
inline std::vector<std::string> pointsOutsidePlot(GraphView& graph) {
  std::vector<std::string> outside;
  QChart* chart = graph.chart();
  const QRectF plot = chart->plotArea().adjusted(-1, -1, 1, 1);
  for (QAbstractSeries* s : chart->series()) {
    auto* xy = qobject_cast<QXYSeries*>(s);
    if (!xy) continue;
    for (const QPointF& p : xy->points()) {
      const QPointF at = chart->mapToPosition(p, s);
      if (!plot.contains(at))
        outside.push_back(s->name().toStdString() + " (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")");
    }
  }
  return outside;
}

// Filled areas over the plot: none, so that the whole frame reads as the plot
// (grey bands beside a white middle made the middle look like the plot, with
// the claim bar running out of it).
inline int filledAreas(GraphView& graph) {
  int n = 0;
  for (QAbstractSeries* s : graph.chart()->series()) n += s->type() == QAbstractSeries::SeriesTypeArea ? 1 : 0;
  return n;
}

// The texts along an axis, and those the sweep's scale gives it.
inline QStringList axisTexts(QCategoryAxis* axis) { return axis->categoriesLabels(); }
inline QStringList tickTexts(const std::vector<planner::AxisTick>& ticks) {
  QStringList texts;
  for (const planner::AxisTick& t : ticks) texts << QString::fromStdString(t.text);
  return texts;
}

// The curve's height in view units, from its lowest point to its highest.
inline double curveHeight(QXYSeries* curve) {
  double lo = 0, hi = 0;
  bool first = true;
  for (const QPointF& p : curve->points()) {
    lo = first ? p.y() : std::min(lo, p.y());
    hi = first ? p.y() : std::max(hi, p.y());
    first = false;
  }
  return hi - lo;
}

}  // namespace ledger::testing
