#pragma once
// The quick-jump drawer: the interview pages already visited as an outline;
// a click goes straight back to one of them. The interview's quick-jump
// control rebuilds the outline and opens the drawer, the focus in it;
// Escape closes it.

#include <QDockWidget>
#include <QPointer>

class QTreeWidget;
class QTreeWidgetItem;

namespace ledger {

class ViewEdit;
struct QuickJumpPages;

class ViewQuickJump : public QDockWidget {
  Q_OBJECT

 public:
  ViewQuickJump(ViewEdit& editor, QWidget* parent);

  void showView();
  void hideView();
  bool showed() const { return showed_; }
  // Shows the outline of `quickJumpPages()` again, the root expanded.
  void reloadQJTree();
  // The click on an entry: the jump.
  void treeViewJump_Click(QTreeWidgetItem* item);

  QTreeWidget* treeViewJump = nullptr;

 private:
  void addItems(QTreeWidgetItem* parent, const QuickJumpPages& node);

  ViewEdit& editor_;
  bool showed_ = false;
  // Where the focus was when the drawer opened, to go back to on Escape.
  QPointer<QWidget> returnFocus_;
};

}  // namespace ledger
