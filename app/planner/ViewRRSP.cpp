/*
 * Builds the RRSP planner's sheet and passes values between its widgets and planner_, which does
 * the calculating. mnuRRSP_Click makes the checks, then RRSPWizard has the planner run its sweep,
 * fits the slider to it and opens the sheet. After that a slider move goes to the planner first,
 * and the graph and read-outs are redrawn from what it then holds.
 */
#include "app/planner/ViewRRSP.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "app/MainWindow.h"
#include "app/ViewEdit.h"
#include "app/ViewHelp.h"
#include "app/WindowFit.h"
#include "app/planner/PlannerGraph.h"
#include "app/planner/SheetParts.h"
#include "engine/model/Helpers.h"

namespace ledger {

namespace {

constexpr int kGraphWidth = 560;
constexpr int kGraphHeight = 300;

// RRSPText1 ... RRSPText6, with the sheet's captions, in the order shown.
struct Readout {
  int outlet;  // 1 to 6
  const char* caption;
};
const Readout kReadouts[] = {
    {5, "RRSP contribution"},          {6, "Refund (-) or balance owing"}, {4, "Tax saving"},
    {1, "Marginal tax rate"},          {2, "Average tax rate"},            {3, "Over-contribution"},
};

}  // namespace

// planner_ is constructed from *returns_, so returns_ has to stay declared before it in the class.
ViewRRSP::ViewRRSP(MainWindow& window, ViewChart* viewChart)
    : QDialog(&window), window_(window), returns_(planner::engineReturns()), planner_(*returns_) {
  setWindowTitle(tr("RRSP Planner"));
  setWindowModality(Qt::WindowModal);
  // The graph, the slider and the read-outs scroll on a small screen; the
  // buttons below them stay in view.
  QBoxLayout* column = scrollingBody(this);

  picture1 = new PlannerGraph(viewChart, this);
  picture1->setFixedSize(kGraphWidth, kGraphHeight);
  column->addWidget(picture1, 0, Qt::AlignHCenter);

  RRSPHScroll1 = new QSlider(Qt::Horizontal, this);
  RRSPHScroll1->setObjectName("RRSPHScroll1");
  column->addWidget(RRSPHScroll1);
  connect(RRSPHScroll1, &QSlider::valueChanged, this, [this] { SliderRRSP_Scroll(); });

  auto* grid = new QGridLayout;
  int row = 0, col = 0;
  for (const Readout& r : kReadouts) {
    auto* edit = new QLineEdit(this);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setObjectName(QStringLiteral("RRSPText%1").arg(r.outlet));
    // Outlets count from 1 and the array from 0: outlet 5, the contribution, lands in RRSPText[4].
    RRSPText[static_cast<std::size_t>(r.outlet - 1)] = edit;
    auto* caption = new QLabel(tr(r.caption), this);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, col);
    grid->addWidget(edit, row, col + 1);
    if (++row == 3) {
      row = 0;
      col += 2;
    }
  }
  column->addLayout(grid);
  sheet::nameReadouts(grid);

  auto* buttons = new QHBoxLayout;
  cmdHelp = new QPushButton(tr("Help"), this);
  cmdEvaluate = new QPushButton(tr("Evaluate"), this);
  cmdClose = new QPushButton(tr("Close"), this);
  // A dialog's push buttons are auto-default unless told otherwise, and Enter would press one.
  for (QPushButton* b : {cmdEvaluate, cmdClose, cmdHelp}) b->setAutoDefault(false);
  buttons->addWidget(cmdHelp);
  buttons->addStretch(1);
  buttons->addWidget(cmdEvaluate);
  buttons->addWidget(cmdClose);
  // Added to the dialog's own layout, not to column, so the buttons stay outside the scrolling
  // part; the cast needs that layout to be a box layout.
  static_cast<QBoxLayout*>(layout())->addLayout(buttons);
  connect(cmdEvaluate, &QPushButton::clicked, this, [this] { cmdRRSPEvaluate_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdRRSPClose_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdRRSPHelp_Click(); });
}

ViewRRSP::~ViewRRSP() = default;

void ViewRRSP::closeEvent(QCloseEvent* event) { event->ignore(); }

void ViewRRSP::mnuRRSP_Click() {
  if (!validateField()) return;
  // Tested before mayOpen, so a second call with the sheet up does not run the planner's checks
  // again.
  if (isVisible()) return;
  if (!planner_.mayOpen()) return;
  RRSPWizard();
}

void ViewRRSP::RRSPWizard() {
  planner_.genList(kGraphWidth, kGraphHeight);
  const planner::Sweep& s = planner_.sweep();
  {
    // setRange and setValue emit valueChanged when they move the value, and SliderRRSP_Scroll
    // would then report a move the user never made.
    const QSignalBlocker quiet(RRSPHScroll1);
    RRSPHScroll1->setRange(static_cast<int>(s.slider.minimum), static_cast<int>(s.slider.maximum));
    RRSPHScroll1->setValue(static_cast<int>(s.slider.value));
  }
  picture1->drawSweep(s, planner_.RRSPLimit);
  showReadouts();
  // open() returns at once, so Schedule 7 is loaded with the sheet already showing.
  open();
  window_.viewEdit().loadForm("S7");
}

void ViewRRSP::SliderRRSP_Scroll() {
  planner_.changeScroll(RRSPHScroll1->value());
  picture1->rePaint(planner_.sweep());
  showReadouts();
}

void ViewRRSP::showReadouts() {
  const planner::RrspReadouts& r = planner_.readouts();
  // In the order of RRSPText, not of the grid: texts[3] is the saving, shown by outlet 4.
  const std::string* texts[] = {&r.marginalText, &r.averageText, &r.overText,
                                &r.savingText,   &r.amountText,  &r.balanceText};
  for (std::size_t k = 0; k < RRSPText.size(); ++k) RRSPText[k]->setText(QString::fromStdString(*texts[k]));
  // Black is set as well as red, since a style sheet stays on the field until it is replaced.
  RRSPText[2]->setStyleSheet(r.overRed ? QStringLiteral("color: red") : QStringLiteral("color: black"));
}

void ViewRRSP::cmdRRSPEvaluate_Click() { planner_.evaluate(); }

void ViewRRSP::cmdRRSPClose_Click() {
  planner_.close();
  done(1);
}

void ViewRRSP::cmdRRSPHelp_Click() {
  if (!window_.viewHelp().showPage(window_.viewEdit().helpDir() + "RRSP.htm"))
    MsgBox("The RRSP planner's help page is not installed.");
}

}  // namespace ledger
