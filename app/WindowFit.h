#pragma once
// What every window of the program shares so that it can be used on any
// screen and in any palette: it fits the screen's free area (following the
// screen when it changes), its content scrolls where a small screen or a
// large scale leaves less room than it needs, and the colours it picks for
// a meaning (blue, red) stay readable on the palette's background.

#include <QColor>
#include <QScrollArea>

class QBoxLayout;
class QWidget;

namespace ledger {

// A scroll area that asks for the whole of its content: on a screen with
// room the window opens as large as its content, and only on a smaller one
// does the content scroll inside it.
class FitScrollArea : public QScrollArea {
 public:
  explicit FitScrollArea(QWidget* content, QWidget* parent = nullptr);
  QSize sizeHint() const override;
};

// Wraps `content` in a scroll area of that kind, without a frame.
QScrollArea* scrolling(QWidget* content);

// A row of buttons that may be narrower than its buttons: it scrolls
// sideways without bars, to the button that takes the focus, so that a
// narrow window is never made wider by it.
QScrollArea* strip(QWidget* row);

// Lays a window out as a scrolling body above a row that stays in view
// (its buttons): returns the body's column; the window's own column
// receives the button rows after it.
QBoxLayout* scrollingBody(QWidget* window);

// Makes the window no larger than its screen's free area (the frame the
// window system draws counted) and moves it inside that area.
void fitToScreen(QWidget& window);

// From now on the window is fitted whenever it is shown, moved to another
// screen, or its screen's free area changes (a panel added, the resolution
// or the scale changed). Once per window; calling it again does nothing.
void keepFitted(QWidget& window);

// The colour nearest to `wanted` (its hue kept, its lightness moved) that
// reads on `background` with a contrast of at least 4.5 to 1.
QColor readableOn(const QColor& wanted, const QColor& background);

// The focus is in the widget or in one of its parts (a web view's page
// is drawn by a part of its own, made again when a page loads).
bool holdsFocus(const QWidget& widget);

// The contrast ratio of two colours (1 to 21), as the accessibility
// guidelines define it.
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace ledger
