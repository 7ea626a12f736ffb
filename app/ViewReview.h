#pragma once
// The review window: one row per item of the last review (Errors first),
// with the Reviewed tick box, the kind and the item's text; the text area
// with the summary, an item's full text or the changed-return notice; Done
// and Refresh. It draws the core's review list and hands the user's actions
// back to it. Every text is shown as plain text.

#include <QWidget>

#include "review/core/ReviewList.h"

class QAction;
class QKeyEvent;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace ledger {

class MainWindow;

class ViewReview : public QWidget, public review::ReviewView {
  Q_OBJECT

 public:
  // The window, its menu command "Review Tax Return" on the main window and
  // the editor hooks the jump uses. Lives as long as the main window.
  explicit ViewReview(MainWindow& main);
  ~ViewReview() override;

  // ---- review::ReviewView
  void changed() override;
  void show(bool raise) override;
  void close() override;

  QTableWidget* table = nullptr;  // columns: Reviewed, kind, description
  QPlainTextEdit* text1 = nullptr;
  QPushButton* cmdDone = nullptr;
  QPushButton* cmdRefresh = nullptr;
  QAction* reviewCommand = nullptr;

 protected:
  void changeEvent(QEvent* event) override;
  // The table's keys: Return, Enter, Space and F2 jump to a row's field.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The text area's colours, from the window's palette.
  void paintText();
  bool ctrlTab(const QKeyEvent& key);
  MainWindow& main_;
  bool filling_ = false;  // redrawing: cell changes are not the user's
};

}  // namespace ledger
