/*
 * Keeps windows usable on small screens and coloured text readable. keepFitted() hangs one
 * ScreenFit on a window; it listens for the window being shown, for a change of screen and for a
 * change of the free area, and each of these ends in fitInto(), which shrinks and moves the
 * window. The scroll areas let the content live with the smaller size. The colour helpers stand
 * apart: readableOn() shifts the lightness until contrastRatio() is high enough.
 */
#include "app/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace ledger {

FitScrollArea::FitScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setWidget(content);
}

QSize FitScrollArea::sizeHint() const {
  // A plain scroll area asks for no more than a few dozen lines of text.
  const int frame = 2 * frameWidth();
  return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
}

QScrollArea* scrolling(QWidget* content) { return new FitScrollArea(content); }

namespace {
class Strip : public FitScrollArea {
 public:
  explicit Strip(QWidget* row) : FitScrollArea(row) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  // A minimum width of 0 lets the window become narrower than the row, while the full height keeps
  // the buttons from being cut off at the bottom.
  QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
};
}  // namespace

QScrollArea* strip(QWidget* row) { return new Strip(row); }

QBoxLayout* scrollingBody(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  // The outer column already has the window's margins; margins here would indent the body twice.
  column->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scrolling(body), 1);
  return column;
}

namespace {

void fitInto(QWidget& window, const QRect& free) {
  if (free.isEmpty()) return;
  // The frame the window system draws counts against the screen too.
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  // A free area of 1280 x 720 and a frame of 2 x 32 leave 1278 x 688 for the window's own content,
  // which is what resize() sets.
  const QSize room = free.size() - frame;
  if (window.width() > room.width() || window.height() > room.height())
    window.resize(std::min(window.width(), room.width()), std::min(window.height(), room.height()));
  // A window not yet shown is only resized; it is placed by the Show event, which comes through
  // here again.
  if (!window.isVisible()) return;
  const QRect outer = window.frameGeometry();
  QPoint at = outer.topLeft();
  // QRect::right() is the last column inside, hence the + 1. With a free area from 0 to 1279 and
  // an outer width of 800, a window at x = 600 moves to 1280 - 800 = 480. Should the window still
  // be too large, max() comes last and keeps its left and top edges in view.
  at.setX(std::max(free.left(), std::min(at.x(), free.right() + 1 - outer.width())));
  at.setY(std::max(free.top(), std::min(at.y(), free.bottom() + 1 - outer.height())));
  if (at != outer.topLeft()) window.move(at);
}

// Follows a window's screen: the screen it is on and that screen's free
// area. Each screen's signal is connected once, and let go when the window
// moves to another screen.
class ScreenFit : public QObject {
 public:
  explicit ScreenFit(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("screenFit"));
    window.installEventFilter(this);
    if (window.isVisible()) follow();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) {
      follow();
      fitToScreen(window_);
    }
    // The event is only observed; returning true would keep the Show event from the window itself.
    return false;
  }

 private:
  void follow() {
    QWindow* handle = window_.windowHandle();
    // A widget can be given a new native window, so the signal is connected again only when the
    // handle differs from the one already followed.
    if (handle && handle != handle_) {
      handle_ = handle;
      connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
        watch(screen);
        fitToScreen(window_);
      });
    }
    watch(handle ? handle->screen() : window_.screen());
  }
  void watch(QScreen* screen) {
    if (screen == screen_) return;
    // Without this the old screen would go on resizing a window that has left it. On the first
    // call the connection is still empty, and disconnecting it does nothing.
    disconnect(freeArea_);
    screen_ = screen;
    if (screen)
      freeArea_ = connect(screen, &QScreen::availableGeometryChanged, this,
                          [this](const QRect& free) { fitInto(window_, free); });
  }

  QWidget& window_;
  QPointer<QWindow> handle_;
  QPointer<QScreen> screen_;
  QMetaObject::Connection freeArea_;
};

// Relative luminance of a colour, as the accessibility guidelines define it.
double luminance(const QColor& c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

}  // namespace

void fitToScreen(QWidget& window) {
  if (QScreen* screen = window.screen()) fitInto(window, screen->availableGeometry());
}

void keepFitted(QWidget& window) {
  // ScreenFit has no Q_OBJECT, so it is the object name that tells it from the window's other
  // direct children; it must match the name set in the constructor.
  if (window.findChild<ScreenFit*>(QStringLiteral("screenFit"), Qt::FindDirectChildrenOnly)) return;
  new ScreenFit(window);
}

bool holdsFocus(const QWidget& widget) {
  const QWidget* focused = QApplication::focusWidget();
  return focused && (focused == &widget || widget.isAncestorOf(focused));
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. Black and white
  // give 1.05 / 0.05 = 21, two equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background) {
  constexpr double kReadable = 4.5;
  if (contrastRatio(wanted, background) >= kReadable) return wanted;
  // Lighter on a dark background, darker on a light one, in steps of the
  // lightness until it reads.
  const bool dark = luminance(background) < 0.18;
  QColor c = wanted.toHsl();
  // Twenty steps of 12 move the lightness by at most 240 of 255, so the loop can end without a
  // match. A grey has the hue -1, which setHsl accepts.
  for (int step = 0; step < 20; ++step) {
    const int lightness = std::clamp(c.lightness() + (dark ? 12 : -12), 0, 255);
    c.setHsl(c.hslHue(), c.hslSaturation(), lightness);
    if (contrastRatio(c, background) >= kReadable) return c.toRgb();
  }
  // Either fallback reads at the 0.18 boundary: white gives 1.05 / 0.23, about 4.57, and black
  // gives 0.23 / 0.05 = 4.6.
  return dark ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace ledger
