/*
 * Draws the summary bars, their figures and the unit labels from a model that is filled
 * separately. The constructor builds the chart and registers two editor hooks: one reads new
 * totals into model_, the other lays everything out from it. Reading draws nothing, so new totals
 * appear only at the next layout. layOut() stores the scale in scale_, and placeUnitLabels()
 * combines it with the plot's current size, which is why that step also runs when the plot area
 * changes and on show and resize.
 */
#include "app/planner/ViewChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include "app/WindowFit.h"
#include "engine/model/EditorHooks.h"

namespace ledger {

namespace {

struct Bar {
  const char* caption;
  QColor colour;
};

// The index ties everything together: entry i captions and colours value i of the model, bar set i
// and number label i. Reordering the entries alone would put a caption on the wrong figure.
const Bar kBarsShown[planner::kBars] = {
    {"Total income", QColor(0, 0, 255)},       {"Net income", QColor(153, 102, 51)},
    {"Taxable income", QColor(255, 128, 0)},   {"Net federal tax", QColor(0, 255, 255)},
    {"Provincial tax", QColor(128, 0, 128)},   {"Tax paid", QColor(255, 0, 0)},
    {"Refund (-) or balance owing", QColor(0, 128, 0)},
};

// The plot's light grey, on a light palette.
const QColor kPlotGrey(211, 211, 211);

// The chart leaves this much room on its left for the unit labels.
constexpr int kUnitRoom = 70;
// Room above and below the plot, since the scale-end label may stand on either side of it.
constexpr int kEndRoom = 18;

}  // namespace

ViewChart::ViewChart(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);

  auto* chart = new QChart;
  chart->legend()->hide();
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(kUnitRoom, kEndRoom, 4, kEndRoom));
  series_ = new QStackedBarSeries;
  series_->setBarWidth(1.0);
  for (int i = 0; i < planner::kBars; ++i) {
    auto* set = new QBarSet(QString::fromUtf8(kBarsShown[i].caption));
    // Each set holds one value per category, all zero but its own: set 2 is non-zero only in
    // category 2. Stacking then leaves one bar per category, each in its set's colour.
    for (int k = 0; k < planner::kBars; ++k) set->append(0);
    set->setColor(kBarsShown[i].colour);
    set->setBorderColor(kBarsShown[i].colour);
    sets_[static_cast<std::size_t>(i)] = set;
    series_->append(set);
  }
  // The chart takes over the series, the series its sets and the view the chart, so the pointers
  // kept in this class own nothing.
  chart->addSeries(series_);
  auto* axisX = new QBarCategoryAxis;
  for (int i = 0; i < planner::kBars; ++i) axisX->append(QString::number(i));
  axisX->setVisible(false);
  axisX->setGridLineVisible(false);
  chart->addAxis(axisX, Qt::AlignBottom);
  series_->attachAxis(axisX);
  axisY_ = new QValueAxis;
  axisY_->setLabelsVisible(false);
  axisY_->setLineVisible(false);
  axisY_->setMinorGridLineVisible(false);
  chart->addAxis(axisY_, Qt::AlignLeft);
  series_->attachAxis(axisY_);

  connect(chart, &QChart::plotAreaChanged, this, [this] { placeUnitLabels(); });
  view_ = new QChartView(chart, this);
  view_->setObjectName("summaryChart");
  view_->setMinimumHeight(170);
  column->addWidget(view_, 1);

  // The unit labels are children of the view, not of this widget, so that they lie over the chart
  // and can be placed in the view's coordinates.
  lblUnitNums[0] = new QLabel(QStringLiteral("0.00"), view_);
  lblUnitNums[1] = new QLabel(view_);
  for (QLabel* l : lblUnitNums) l->setTextFormat(Qt::PlainText);

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(0);
  for (int i = 0; i < planner::kBars; ++i) {
    auto* swatch = new QLabel(this);
    swatch->setFixedSize(10, 10);
    swatch->setStyleSheet(QStringLiteral("background: %1").arg(kBarsShown[i].colour.name()));
    auto* caption = new QLabel(QString::fromUtf8(kBarsShown[i].caption), this);
    auto* number = new QLabel(this);
    number->setTextFormat(Qt::PlainText);
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNumbers[static_cast<std::size_t>(i)] = number;
    grid->addWidget(swatch, i, 0);
    grid->addWidget(caption, i, 1);
    grid->addWidget(number, i, 2);
  }
  column->addLayout(grid);

  // Each hook holds one callable, so the chart built last receives the refresh calls.
  EditorHooks& hooks = editorHooks();
  hooks.chartSetValues = [this] { return setValues(); };
  hooks.chartRePaint = [this] { rePaint(); };
  // Needs the view, the value axis and the unit labels, so it comes after all of them are made.
  paintColours();
  layOut();
}

void ViewChart::paintColours() {
  // The plot is light grey with a black grid on a light palette; on a dark
  // one it is a shade lighter than the window, with a grid of the text's
  // colour. The unit labels on it read on it.
  const QPalette& p = palette();
  const QColor window = p.color(QPalette::Window);
  // Lightness runs from 0 to 255; a window colour in the lower half counts as dark.
  const bool dark = window.lightness() < 128;
  const QColor plot = dark ? window.lighter(140) : kPlotGrey;
  const QColor ink = readableOn(dark ? p.color(QPalette::WindowText) : QColor(Qt::black), plot);
  view_->chart()->setBackgroundBrush(plot);
  axisY_->setGridLinePen(QPen(ink, 0.1));
  for (QLabel* l : lblUnitNums) {
    QPalette own = l->palette();
    own.setColor(QPalette::WindowText, ink);
    l->setPalette(own);
  }
}

// Both calls are needed: paintColours() sets the plot, grid and unit labels, while the colours of
// the seven figures are chosen in layOut(). A palette change does not count as a redraw, hence
// layOut() and not rePaint().
void ViewChart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::PaletteChange) return;
  paintColours();
  layOut();
}

// The hooks capture `this`; left set, they would call into a destroyed widget.
ViewChart::~ViewChart() {
  EditorHooks& hooks = editorHooks();
  hooks.chartSetValues = nullptr;
  hooks.chartRePaint = nullptr;
}

bool ViewChart::setValues() { return model_.setValues(planner::readBarValues()); }

void ViewChart::rePaint() {
  ++redraws_;
  layOut();
  mainWindowRefresh();
}

void ViewChart::mainWindowRefresh() {
  // update() only queues a paint, so several refreshes in a row can end in a single one.
  if (QWidget* main = window()) main->update();
}

void ViewChart::layOut() {
  scale_ = planner::summaryScale(model_.values());
  axisY_->setRange(static_cast<double>(scale_.bottom), scale_.top);
  axisY_->setTickCount(scale_.lines);
  for (int i = 0; i < planner::kBars; ++i) {
    const double v = model_.values()[static_cast<std::size_t>(i)];
    // Only entry i of set i changes; the zeros in the other categories keep the stack to one bar.
    sets_[static_cast<std::size_t>(i)]->replace(i, v);
    QLabel* label = lblNumbers[static_cast<std::size_t>(i)];
    label->setText(QString::fromStdString(model_.label(i)));
    // Red below zero, blue otherwise, in the shade that reads on the panel.
    QPalette own = label->palette();
    own.setColor(QPalette::WindowText,
                 readableOn(model_.labelRed(i) ? QColor(Qt::red) : QColor(Qt::blue), palette().color(QPalette::Window)));
    label->setPalette(own);
  }
  const QString end = QString::fromStdString(scale_.endText);
  if (lblUnitNums[1]->text() != end) lblUnitNums[1]->setText(end);
  // A new scale can move the zero line while the plot area stays the same, in which case no
  // plotAreaChanged signal would place the labels.
  placeUnitLabels();
}

void ViewChart::placeUnitLabels() {
  const QRectF plot = view_->chart()->plotArea();
  // Before the first layout the plot is empty, and with fewer than two lines the spacing below
  // would divide by zero.
  if (plot.isEmpty() || scale_.lines < 2) return;
  // Lines enclose one gap fewer than their count: a plot 200 high with 5 lines has a spacing of
  // 50, and with below = 1 the zero line lies 50 above the plot's bottom.
  const double spacing = plot.height() / (scale_.lines - 1);
  for (QLabel* l : lblUnitNums) l->adjustSize();
  // The zero label sits on the zero line, the scale-end label just above
  // the chart, or just below it when the zero line is the top line.
  QLabel* zero = lblUnitNums[0];
  const double zeroY = plot.bottom() - spacing * scale_.below;
  zero->move(2, static_cast<int>(zeroY) - zero->height() / 2);
  QLabel* end = lblUnitNums[1];
  const int endY = scale_.endLabelAbove ? static_cast<int>(plot.top()) - end->height()
                                        : static_cast<int>(plot.bottom());
  end->move(2, endY);
}

void ViewChart::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  placeUnitLabels();
}

void ViewChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeUnitLabels();
}

}  // namespace ledger
