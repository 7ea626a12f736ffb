/*
 * Runs the donation planner's sheet, where two sliders choose the amount claimed and its split
 * between the returns. Opening shows the sheet at once and computes its grid in short slices
 * driven by zero timers; the search for the best value runs the same way and can be cancelled. The
 * actions are disabled while either runs and enabled again at its end. Every result lives in
 * planner_: sliders, graph and read-outs are filled from it after each step, with the sliders'
 * signals blocked so that they do not answer their own update.
 */
#include "app/planner/ViewDonation.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "app/MainWindow.h"
#include "app/WindowFit.h"
#include "app/ViewEdit.h"
#include "app/ViewHelp.h"
#include "app/planner/DonationGraph.h"
#include "app/planner/SheetParts.h"
#include "engine/model/Engine.h"
#include "engine/model/Helpers.h"

namespace ledger {

namespace {

constexpr int kGraphWidth = 560;
constexpr int kGraphHeight = 300;
constexpr int kSliderHeight = 22;
// How long a slice of the sweep or the search holds the window.
constexpr std::chrono::milliseconds kSlice{20};

QString qs(const std::string& s) { return QString::fromStdString(s); }
// QSlider works in int while the planner counts in 64 bits, so the sliders' limits have to fit an
// int.
int whole(std::int64_t v) { return static_cast<int>(v); }

}  // namespace

// planner_ is built on *returns_, so returns_ must stay declared before it in the class.
ViewDonation::ViewDonation(MainWindow& window, ViewChart* viewChart)
    : QDialog(&window), window_(window), returns_(planner::engineReturns()), planner_(*returns_) {
  setWindowTitle(tr("Donation and Gift Planner"));
  setWindowModality(Qt::WindowModal);
  // The graph, the sliders and the read-outs scroll on a small screen; the
  // progress and the buttons below them stay in view.
  QBoxLayout* column = scrollingBody(this);
  auto* bottom = static_cast<QBoxLayout*>(layout());
  picture4 = new DonationGraph(viewChart, this);
  picture4->setFixedSize(kGraphWidth, kGraphHeight);
  column->addWidget(picture4, 0, Qt::AlignHCenter);

  // Slider 1 stands by hand in a room as wide as the graph: its frame
  // follows the level chosen.
  slider1Room_ = new QWidget(this);
  slider1Room_->setFixedSize(kGraphWidth, kSliderHeight);
  // The room has no layout, so nothing overrides the position and width that showSliders() gives
  // this slider.
  donationHScroll1 = new QSlider(Qt::Horizontal, slider1Room_);
  donationHScroll1->setGeometry(0, 0, kGraphWidth, kSliderHeight);
  column->addWidget(new QLabel(tr("Split of the claim between the returns"), this));
  column->addWidget(slider1Room_, 0, Qt::AlignHCenter);
  column->addWidget(new QLabel(tr("Donations and gifts claimed this year"), this));
  donationHScroll2 = new QSlider(Qt::Horizontal, this);
  column->addWidget(donationHScroll2);
  connect(donationHScroll1, &QSlider::valueChanged, this, [this] { SliderDonation_Scroll(); });
  connect(donationHScroll2, &QSlider::valueChanged, this, [this] { SliderDonation_Scroll2(); });

  // Rows: the grid at the sliders, the last evaluation, the claims; columns:
  // the couple, the edited return, the spouse's.
  auto* grid = new QGridLayout;
  grid_ = grid;
  grid->addWidget(new QLabel(tr("Combined"), this), 0, 1);
  const char* rows[] = {"Refund (-) or balance owing on the graph", "Refund (-) or balance owing evaluated"};
  for (int r = 0; r < 2; ++r) {
    grid->addWidget(new QLabel(tr(rows[r]), this), r + 1, 0);
    for (int c = 0; c < 3; ++c) {
      QLineEdit* e = sheet::readout(this);
      // Three read-outs to a row: the combined evaluated balance, r = 1 and c = 0, is
      // donationText[3]. Numbers 6 and 7 are the two claims below.
      donationText[static_cast<std::size_t>(r * 3 + c)] = e;
      grid->addWidget(e, r + 1, 1 + c);
    }
  }
  for (std::size_t k = 0; k < lblDonation.size(); ++k) lblDonation[k] = new QLabel(this);
  grid->addWidget(lblDonation[0], 0, 2);
  grid->addWidget(lblDonation[1], 0, 3);
  grid->addWidget(new QLabel(tr("Donations and gifts claimed"), this), 3, 0);
  donationText[6] = sheet::readout(this);
  donationText[7] = sheet::readout(this);
  grid->addWidget(lblDonation[2], 3, 1);
  grid->addWidget(donationText[6], 3, 2);
  grid->addWidget(lblDonation[3], 4, 1);
  grid->addWidget(donationText[7], 4, 2);
  // Labels 5 and 6 name the returns beside the claim bar's ends.
  auto* ends = new QHBoxLayout;
  ends->addWidget(lblDonation[4]);
  ends->addStretch(1);
  ends->addWidget(lblDonation[5]);
  column->addLayout(ends);
  column->addLayout(grid);
  sheet::nameReadouts(grid);

  auto* progress = new QHBoxLayout;
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->hide();
  donationCmdWait = new QPushButton(tr("Cancel"), this);
  // A dialog's push buttons are auto-default unless told otherwise, and Return in a read-out could
  // then press Cancel.
  donationCmdWait->setAutoDefault(false);
  donationCmdWait->hide();
  progress->addWidget(ProgressBar1, 1);
  progress->addWidget(donationCmdWait);
  bottom->addLayout(progress);
  connect(donationCmdWait, &QPushButton::clicked, this, [this] { cmdDonationCancel_Click(); });

  const sheet::SheetButtons b = sheet::addButtons(this, bottom);
  cmdHelp = b.help;
  cmdBestValue = b.bestValue;
  cmdEvaluate = b.evaluate;
  cmdApply = b.apply;
  cmdClose = b.close;
  connect(cmdEvaluate, &QPushButton::clicked, this, [this] { cmdDonationEvaluate_Click(); });
  connect(cmdBestValue, &QPushButton::clicked, this, [this] { cmdDonationBestValue_Click(); });
  connect(cmdApply, &QPushButton::clicked, this, [this] { cmdDonationApply_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdDonationClose_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdDonationHelp_Click(); });
}

// Refuses the window frame's close button, so that the sheet ends through
// cmdDonationClose_Click(), which closes the planner first.
void ViewDonation::closeEvent(QCloseEvent* event) { event->ignore(); }

void ViewDonation::mnuDonation_Click() {
  if (!validateField()) return;
  if (isVisible() || !planner_.mayOpen()) return;
  window_.viewEdit().loadForm("DONATION");
  // With no donations the sheet does not open and the user is left at the DONATION form.
  if (!planner_.hasDonations()) {
    window_.viewEdit().loadForm("DONATION");
    return;
  }
  const int own = engine().currTaxpayer;
  const bool couple = engine().taxpayerNumber == 2;
  // Even labels name the edited return and odd ones the spouse's. With a single return the odd
  // ones are blanked, which also clears names left from an earlier opening.
  for (std::size_t k = 0; k < lblDonation.size(); ++k)
    lblDonation[k]->setText(k % 2 == 0 ? sheet::returnName(window_, own)
                                       : (couple ? sheet::returnName(window_, own == 0 ? 1 : 0) : QString()));
  sheet::nameReadouts(grid_);
  picture4->setNames(tr("Combined"), sheet::returnName(window_, own),
                     couple ? sheet::returnName(window_, own == 0 ? 1 : 0) : QString());
  // Figures from an earlier opening would otherwise stand beside the new sweep until it ends.
  for (QLineEdit* t : donationText) t->clear();
  // The sheet shows at once, modal, while the sweep runs in slices.
  const QRect frame = donationHScroll1->geometry();
  planner_.beginSweep(kGraphWidth, kGraphHeight, {static_cast<double>(frame.left()), static_cast<double>(frame.width())});
  // Set, and the actions disabled, before the sheet shows, so that the user cannot act on a grid
  // that is still incomplete.
  sweeping_ = true;
  enableActions(false);
  ProgressBar1->setRange(0, planner::DonationPlanner::kSweepPoints);
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  open();
  // The first slice waits for the event loop, which gives the sheet a chance to appear before the
  // work starts.
  QTimer::singleShot(0, this, [this] { sweepSlice(); });
}

// Works for about 20 ms, then either queues the next slice or finishes the opening. Between slices
// the event loop can paint the progress bar and handle input.
void ViewDonation::sweepSlice() {
  const bool done = planner::runFor(kSlice, [this] { return planner_.sweepStep(); });
  ProgressBar1->setValue(planner_.sweepDone());
  if (!done) {
    QTimer::singleShot(0, this, [this] { sweepSlice(); });
    return;
  }
  // The sweep is over before the sliders, graph and read-outs are filled, and the actions come
  // back last, when there is a complete grid to act on.
  sweeping_ = false;
  ProgressBar1->hide();
  showSliders();
  picture4->drawGrid(planner_);
  showReadouts();
  enableActions(true);
  window_.viewEdit().loadForm("DONATION");
}

// Close and Help are disabled along with the rest. Cancel is not in the list, because it has to
// work while a search holds the others.
void ViewDonation::enableActions(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{donationHScroll1, donationHScroll2, cmdEvaluate, cmdBestValue,
                                                    cmdApply, cmdClose, cmdHelp})
    w->setEnabled(on);
}

void ViewDonation::showSliders() {
  const planner::DonationSliders& s = planner_.sliders();
  // Both sliders are blocked because setting a range or value on either can emit valueChanged, and
  // its slot would send a half-updated position to the planner.
  const QSignalBlocker quiet1(donationHScroll1), quiet2(donationHScroll2);
  donationHScroll2->setRange(whole(s.s2.minimum), whole(s.s2.maximum));
  donationHScroll2->setValue(whole(s.s2.value));
  donationHScroll1->setRange(whole(s.s1.minimum), whole(s.s1.maximum));
  donationHScroll1->setValue(whole(s.s1.value));
  // The frame can shrink to less than a pixel: a width of 0.4 is cut to 0, and the slider is still
  // given 1.
  donationHScroll1->setGeometry(static_cast<int>(s.frame.left), 0, std::max(1, static_cast<int>(s.frame.width)),
                                kSliderHeight);
}

void ViewDonation::showReadouts() {
  const auto& t = planner_.texts();
  // Text k of the planner belongs to box k, so texts() must supply one for each box in the order
  // the constructor laid them out.
  for (std::size_t k = 0; k < donationText.size(); ++k) donationText[k]->setText(qs(t[k]));
}

void ViewDonation::SliderDonation_Scroll() {
  if (busy()) return;
  planner_.changeScroll(donationHScroll1->value());
  // Moving the split stays within the grid already drawn, so rePaint() is enough here; the other
  // slider needs drawGrid().
  picture4->rePaint(planner_);
  showReadouts();
}

void ViewDonation::SliderDonation_Scroll2() {
  if (busy()) return;
  planner_.changeScroll2(donationHScroll2->value());
  // A new level changes the frame of the first slider and may change its range, so both sliders
  // are set again before the graph is drawn.
  showSliders();
  picture4->drawGrid(planner_);
  showReadouts();
}

void ViewDonation::cmdDonationEvaluate_Click() {
  planner_.evaluate();
  showReadouts();
}

void ViewDonation::cmdDonationApply_Click() {
  planner_.apply();
  showReadouts();
}

void ViewDonation::cmdDonationClose_Click() {
  // The planner must not be closed under a sweep or search whose next slice is already queued.
  if (busy()) return;
  planner_.close();
  done(1);
}

void ViewDonation::cmdDonationBestValue_Click() {
  // When the planner has nothing to search, the sheet stays as it is: no progress bar, no disabled
  // buttons.
  if (busy() || !planner_.beginBestValue()) return;
  enableActions(false);
  ProgressBar1->setRange(0, planner_.searchTotal());
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  donationCmdWait->show();
  donationCmdWait->setEnabled(true);
  QTimer::singleShot(0, this, [this] { searchSlice(); });
}

void ViewDonation::searchSlice() {
  // A cancel can arrive between two slices, while the timer for the next one is still pending.
  if (!planner_.searching()) return;  // cancelled meanwhile
  const planner::DonationSearch* s = planner_.search();
  const bool done = planner::runFor(kSlice, [this] { return planner_.bestValueStep(); });
  if (!done) {
    // Progress may run past the estimated total, and a progress bar ignores values beyond its
    // range; capped, it stays full.
    ProgressBar1->setValue(std::min(s->progress(), planner_.searchTotal()));
    QTimer::singleShot(0, this, [this] { searchSlice(); });
    return;
  }
  searchEnded();
  showSliders();
  picture4->drawGrid(planner_);
  showReadouts();
}

// Shared by a finished and a cancelled search, so that both hide the progress and give the actions
// back.
void ViewDonation::searchEnded() {
  ProgressBar1->hide();
  donationCmdWait->hide();
  enableActions(true);
}

// Sliders, graph and read-outs are not refreshed: they were disabled or left alone during the
// search and still show the state from before it.
void ViewDonation::cmdDonationCancel_Click() {
  planner_.cancelBestValue();
  searchEnded();
}

void ViewDonation::cmdDonationHelp_Click() {
  if (!window_.viewHelp().showPage(window_.viewEdit().helpDir() + "donation.htm"))
    MsgBox("The planner's help page is not installed.");
}

}  // namespace ledger
