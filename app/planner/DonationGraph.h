#pragma once
// The donation and gift planner's graph on the planners' frame: the axes, the balances of the row blended at the
// level chosen (red the couple's, blue the edited return's, green the
// spouse's; a single return's one blue curve over the levels), the cyan
// lines at the returns' U.S. limits, the claim bar with its U.S. part and
// the marker line at the split.

#include "app/planner/PlannerGraph.h"
#include "planner/core/DonationPlanner.h"

namespace ledger {

class DonationGraph : public GraphView {
  Q_OBJECT

 public:
  explicit DonationGraph(ViewChart* viewChart, QWidget* parent = nullptr);

  // The legend's names of the curves: the returns' combined balance, the
  // return being edited's and the spouse's (a single return shows its own).
  void setNames(const QString& combined, const QString& own, const QString& spouse);
  // The axes, curves and U.S. limit lines at the sliders' level.
  void drawGrid(const planner::DonationPlanner& plan);
  // The claim bar, its U.S. part and the marker line at the split.
  void rePaint(const planner::DonationPlanner& plan);

  QLineSeries* ownCurve() const { return own_; }
  QLineSeries* spouseCurve() const { return spouse_; }
  QLineSeries* usBar() const { return usBar_; }
  QLineSeries* usLimit(int ret) const { return usLimits_[static_cast<std::size_t>(ret)]; }

 private:
  QLineSeries* own_ = nullptr;
  QLineSeries* spouse_ = nullptr;
  QLineSeries* usBar_ = nullptr;
  std::array<QLineSeries*, 2> usLimits_{};
};

}  // namespace ledger
