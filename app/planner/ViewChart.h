#pragma once
// The summary chart of the main window: seven bars of the return being
// edited (Qt Charts), their value labels, and the two unit labels that mark
// the zero line and one end of the scale. What it shows is worked out in
// planner/core/SummaryChart; this only draws it. The program's refresh call
// (refreshChart, engine/model/EditorHooks.h) reaches it through the editor hooks.

#include <QWidget>

#include <array>

#include "planner/core/SummaryChart.h"

class QBarSet;
class QChartView;
class QLabel;
class QStackedBarSeries;
class QValueAxis;

namespace ledger {

class ViewChart : public QWidget {
  Q_OBJECT

 public:
  explicit ViewChart(QWidget* parent = nullptr);
  ~ViewChart() override;

  // Reads the seven totals of the return being edited; true when one changed.
  bool setValues();
  // Lays the scale, the bars and the labels out again from the stored values.
  void rePaint();
  // Asks the main window to redraw; never called from inside a paint.
  void mainWindowRefresh();

  // ---- what is shown (for the tests)
  int redraws() const { return redraws_; }
  const planner::SummaryChart& model() const { return model_; }
  const planner::SummaryScale& scale() const { return scale_; }
  QChartView* view() const { return view_; }
  QStackedBarSeries* series() const { return series_; }
  QValueAxis* valueAxis() const { return axisY_; }
  std::array<QLabel*, planner::kBars> lblNumbers{};
  std::array<QLabel*, 2> lblUnitNums{};  // the zero label, the scale-end label

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // A palette changed (a dark one chosen): the chart's colours follow it.
  void changeEvent(QEvent* event) override;

 private:
  // The plot, its grid and the labels in colours that read on the palette.
  void paintColours();
  // The layout without counting a redraw: the first drawing of the window.
  void layOut();
  void placeUnitLabels();

  planner::SummaryChart model_;
  planner::SummaryScale scale_;
  QChartView* view_ = nullptr;
  QStackedBarSeries* series_ = nullptr;
  std::array<QBarSet*, planner::kBars> sets_{};
  QValueAxis* axisY_ = nullptr;
  int redraws_ = 0;
};

}  // namespace ledger
