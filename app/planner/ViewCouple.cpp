/*
 * Runs the sheet shared by the two planners of a couple's returns, with the pension and medical
 * classes adding their form, their checks and their amount read-outs. Opening goes through
 * open_Click(), the planner's own mayOpen() and launch(), which computes the sweep before anything
 * is drawn from it. After that each move of the user goes to the planner through plan(), and the
 * graph and read-outs are filled again from model(). The sheet keeps no figures of its own; the
 * slider's position is copied from the planner with its signals blocked.
 */
#include "app/planner/ViewCouple.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "app/MainWindow.h"
#include "app/WindowFit.h"
#include "app/ViewEdit.h"
#include "app/ViewHelp.h"
#include "app/planner/PlannerGraph.h"
#include "app/planner/SheetParts.h"
#include "engine/model/Engine.h"
#include "engine/model/Helpers.h"
#include "planner/core/RrspPlanner.h"


namespace ledger {

namespace {

// The same size goes to the picture and to genList(), so the sweep is worked out for the area it
// is drawn in.
constexpr int kGraphWidth = 560;
constexpr int kGraphHeight = 300;
// The search's trials, about a hundred for any range, shown as they run.
constexpr int kSearchSteps = 110;

QString qs(const std::string& s) { return QString::fromStdString(s); }

using sheet::readout;
using sheet::returnName;

}  // namespace

// The planner belongs to the subclass and is built after this base, on *returns_. The constructor
// therefore must not call plan(), model() or the other pure virtual methods; the connected slots
// reach them later.
ViewCouple::ViewCouple(MainWindow& window, ViewChart* viewChart, const char* title, bool medical)
    : QDialog(&window), window_(window), returns_(planner::engineReturns()) {
  setWindowTitle(tr(title));
  setWindowModality(Qt::WindowModal);
  // The graph, the slider and the read-outs scroll on a small screen; the
  // progress and the buttons below them stay in view.
  QBoxLayout* column = scrollingBody(this);
  // scrollingBody() has to leave a box layout on the dialog itself, as the cast relies on it.
  auto* bottom = static_cast<QBoxLayout*>(layout());
  picture = new CoupleGraph(
      viewChart, medical ? tr("Split of the medical expenses between the returns") : tr("Split-pension amount"), this);
  picture->setFixedSize(kGraphWidth, kGraphHeight);
  column->addWidget(picture, 0, Qt::AlignHCenter);
  hScroll = new QSlider(Qt::Horizontal, this);
  column->addWidget(hScroll);
  connect(hScroll, &QSlider::valueChanged, this, [this] { Slider_Scroll(); });

  // Rows: the curves at the slider, the last evaluation; columns: the
  // family, the return being edited, the spouse's.
  auto* grid = new QGridLayout;
  grid_ = grid;
  grid->addWidget(new QLabel(tr("Family"), this), 0, 1);
  for (int k = 0; k < 2; ++k) {
    names[static_cast<std::size_t>(k)] = new QLabel(this);
    grid->addWidget(names[static_cast<std::size_t>(k)], 0, 2 + k);
  }
  const char* rows[] = {"Refund (-) or balance owing on the curves", "Refund (-) or balance owing evaluated"};
  for (int r = 0; r < 2; ++r) {
    grid->addWidget(new QLabel(tr(rows[r]), this), r + 1, 0);
    for (int c = 0; c < 3; ++c) {
      QLineEdit* e = readout(this);
      // Three read-outs to a row: the spouse's evaluated balance, r = 1 and c = 2, is text[5].
      text[static_cast<std::size_t>(r * 3 + c)] = e;
      grid->addWidget(e, r + 1, 1 + c);
    }
  }
  text[6] = readout(this);
  // Without the medical rows text[7], names[2] and names[3] stay null, so shared code must check
  // the names and leave text[7] to ViewMedical.
  if (medical) {
    text[7] = readout(this);
    names[2] = new QLabel(this);
    names[3] = new QLabel(this);
    grid->addWidget(new QLabel(tr("Medical expenses claimed"), this), 3, 0);
    grid->addWidget(names[2], 3, 1);
    grid->addWidget(text[6], 3, 2);
    grid->addWidget(names[3], 4, 1);
    grid->addWidget(text[7], 4, 2);
  } else {
    grid->addWidget(new QLabel(tr("Split-pension amount"), this), 3, 0);
    grid->addWidget(text[6], 3, 2);
  }
  column->addLayout(grid);
  // The returns' names are still blank here; launch() names the read-outs again when they are set.
  sheet::nameReadouts(grid);

  cmdWait = new QProgressBar(this);
  cmdWait->setRange(0, kSearchSteps);
  cmdWait->setFormat(tr("Searching for the best value..."));
  cmdWait->hide();
  bottom->addWidget(cmdWait);

  const sheet::SheetButtons b = sheet::addButtons(this, bottom);
  cmdHelp = b.help;
  cmdBestValue = b.bestValue;
  cmdEvaluate = b.evaluate;
  cmdApply = b.apply;
  cmdClose = b.close;
  connect(cmdEvaluate, &QPushButton::clicked, this, [this] { cmdEvaluate_Click(); });
  connect(cmdBestValue, &QPushButton::clicked, this, [this] { cmdBestValue_Click(); });
  connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

// Refuses the window frame's close button, as the empty reject() refuses Escape. Otherwise the
// sheet could vanish without plan().close().
void ViewCouple::closeEvent(QCloseEvent* event) { event->ignore(); }

void ViewCouple::open_Click() {
  if (!validateField()) return;
  if (isVisible()) return;
  // Comes last because mayOpen() can switch the form in the editor, which must not happen while
  // the sheet is already showing.
  if (!mayOpen()) return;
  launch();
}

void ViewCouple::launch() {
  planner::CouplePlanner& p = plan();
  // Fills the sweep that the slider's range, the graph and the bar below are taken from, so it has
  // to come first.
  p.genList(kGraphWidth, kGraphHeight);
  const Engine& e = engine();
  const int own = e.currTaxpayer;
  const int spouse = own == 0 ? 1 : 0;
  // Even labels name the edited return, odd ones the spouse's: with return 1 being edited,
  // names[0] and names[2] show return 1, and names[1] and names[3] show return 0.
  for (std::size_t k = 0; k < names.size(); ++k)
    if (names[k]) names[k]->setText(returnName(window_, k % 2 == 0 ? own : spouse));
  sheet::nameReadouts(grid_);
  picture->setNames(tr("Family"), returnName(window_, own), returnName(window_, spouse));
  const planner::Sweep& s = p.sweep();
  {
    // setRange() may clamp the old position and emit valueChanged; unblocked, that would reach the
    // planner as a move by the user.
    const QSignalBlocker quiet(hScroll);
    hScroll->setRange(static_cast<int>(s.slider.minimum), static_cast<int>(s.slider.maximum));
    hScroll->setValue(static_cast<int>(s.slider.value));
  }
  picture->drawSweep(s, p.own(), p.spouse());
  redraw();
  showReadouts();
  open();
  window_.viewEdit().loadForm(formName());
}

// The subclass turns the current amount into the two ends of the marked bar, so the drawing itself
// is the same for both planners.
void ViewCouple::redraw() {
  const planner::Sweep& s = model().sweep();
  const auto [from, to] = barFor(s.currValue);
  picture->rePaint(s, from, to);
}

void ViewCouple::showReadouts() {
  const planner::CoupleReadouts& r = model().readouts();
  for (std::size_t k = 0; k < 3; ++k) {
    text[k]->setText(qs(r.curves[k]));
    text[3 + k]->setText(qs(r.evaluated[k]));
  }
  showAmount(r.amount);
}

void ViewCouple::Slider_Scroll() {
  plan().changeScroll(hScroll->value());
  redraw();
  showReadouts();
}

// The slider has not moved, so the graph is left alone and only the texts are refreshed.
void ViewCouple::cmdEvaluate_Click() {
  plan().evaluate();
  showReadouts();
}

void ViewCouple::cmdBestValue_Click() {
  // The search runs here and now: the bar is drawn before each step so that
  // the user sees it move.
  cmdWait->setValue(0);
  cmdWait->show();
  cmdWait->repaint();
  plan().bestValue([this](int trials) {
    // A progress bar ignores a value beyond its range, so trial 115 is shown as 110 and the bar
    // stays full.
    cmdWait->setValue(std::min(trials, kSearchSteps));
    cmdWait->repaint();
  });
  cmdWait->hide();
  {
    // The planner has already settled on the best value; the slider just follows it and must not
    // report it back as a new move.
    const QSignalBlocker quiet(hScroll);
    hScroll->setValue(static_cast<int>(model().sweep().slider.value));
  }
  redraw();
  showReadouts();
}

void ViewCouple::cmdApply_Click() { plan().apply(); }

// The planner is closed before the dialog ends, while the sheet is still up.
void ViewCouple::cmdClose_Click() {
  plan().close();
  done(1);
}

void ViewCouple::cmdHelp_Click() {
  if (!window_.viewHelp().showPage(window_.viewEdit().helpDir() + helpPage()))
    MsgBox("The planner's help page is not installed.");
}

// ------------------------------------------------------------ pension

ViewPension::ViewPension(MainWindow& window, ViewChart* viewChart)
    : ViewCouple(window, viewChart, "Pension Splitter", false), planner_(*returns_) {}

bool ViewPension::mayOpen() {
  if (!planner_.mayOpen()) return false;
  // T1032 shows, taken into use, before its line F is read.
  window_.viewEdit().loadForm("T1032");
  // When this is false the sheet stays shut, but T1032 remains in the editor.
  return planner_.hasPension();
}

void ViewPension::showAmount(double amount) { text[6]->setText(qs(planner::amountReadout(amount))); }

// ------------------------------------------------------------ medical

ViewMedical::ViewMedical(MainWindow& window, ViewChart* viewChart)
    : ViewCouple(window, viewChart, "Medical Expenses Planner", true), planner_(*returns_) {}

bool ViewMedical::mayOpen() {
  if (!planner_.mayOpen()) return false;
  // As with the pension, the form is loaded before the planner looks for its amounts, and it stays
  // in the editor if there are none.
  window_.viewEdit().loadForm("APPENDIX");
  return planner_.hasExpenses();
}

// One amount gives both read-outs: the planner divides it into the edited return's share and the
// spouse's.
void ViewMedical::showAmount(double amount) {
  text[6]->setText(qs(planner::amountReadout(planner_.ownShare(amount))));
  text[7]->setText(qs(planner::amountReadout(planner_.spouseShare(amount))));
}

// The bar is centred on the amount and reaches maxValue to either side: with a maximum of 3000 and
// an amount of 1000 it runs from -2000 to 4000. Its width stays the same as the slider moves,
// unlike the pension's bar, which grows from 0 to the amount.
std::pair<double, double> ViewMedical::barFor(double amount) const {
  const double m = planner_.sweep().maxValue;
  return {amount - m, amount + m};
}

}  // namespace ledger
