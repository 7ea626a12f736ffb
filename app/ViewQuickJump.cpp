/*
 * Shows the interview pages as an outline in a dock and jumps to the page whose row is chosen.
 * reloadQJTree builds the rows and stores a page name in each; treeViewJump_Click hands that name
 * to quickJump, brings the navigator to the target's return and loads the page. showView and
 * hideView work as a pair, one noting where the focus was and the other giving it back.
 */
#include "app/ViewQuickJump.h"

#include <QApplication>
#include <QHeaderView>
#include <QShortcut>
#include <QTreeWidget>

#include "app/EditForward.h"
#include "app/ViewEdit.h"
#include "app/ViewNavigate.h"
#include "app/core/QuickJump.h"
#include "engine/model/Engine.h"
#include "interview/model/QuickJump.h"

namespace ledger {

namespace {
constexpr int kPageRole = Qt::UserRole;
}  // namespace

ViewQuickJump::ViewQuickJump(ViewEdit& editor, QWidget* parent)
    : QDockWidget(tr("Quick Jump"), parent), editor_(editor) {
  setObjectName("quickJump");
  treeViewJump = new QTreeWidget(this);
  treeViewJump->setHeaderHidden(true);
  treeViewJump->setIndentation(10);
  treeViewJump->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont small = treeViewJump->font();
  small.setPointSize(10);
  treeViewJump->setFont(small);
  setWidget(treeViewJump);
  connect(treeViewJump, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { treeViewJump_Click(item); });
  connect(treeViewJump, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { treeViewJump_Click(item); });
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Escape closes the dock only while the focus is inside it, and stays free for other widgets.
  close->setContext(Qt::WidgetWithChildrenShortcut);
  connect(close, &QShortcut::activated, this, [this] { hideView(); });
  hide();
}

void ViewQuickJump::showView() {
  showed_ = true;
  // The drawer is reached by keyboard too: the focus goes into its outline
  // and Escape gives it back where it was.
  QWidget* before = QApplication::focusWidget();
  // A second call made from inside the outline keeps the widget noted earlier, so Escape still
  // leads out of the dock.
  if (before && !isAncestorOf(before)) returnFocus_ = before;
  show();
  if (!treeViewJump->currentItem() && treeViewJump->topLevelItemCount() > 0)
    treeViewJump->setCurrentItem(treeViewJump->topLevelItem(0));
  treeViewJump->setFocus(Qt::OtherFocusReason);
}

void ViewQuickJump::hideView() {
  showed_ = false;
  QWidget* focused = QApplication::focusWidget();
  // Read before hide(), which takes the focus away from the outline. If the user had already moved
  // elsewhere, the focus is left there.
  const bool hadFocus = focused && isAncestorOf(focused);
  hide();
  if (hadFocus && returnFocus_) returnFocus_->setFocus(Qt::OtherFocusReason);
  returnFocus_.clear();
}

void ViewQuickJump::addItems(QTreeWidgetItem* parent, const QuickJumpPages& node) {
  for (const auto& child : node.children) {
    const QString text = QString::fromStdString(quickJumpText(child->title));
    auto* item = new QTreeWidgetItem(parent, QStringList{text});
    item->setToolTip(0, text);
    item->setData(0, kPageRole, QString::fromStdString(child->pageName));
    // Grey is only a hint: the row can still be clicked, and quickJump decides whether a jump
    // follows.
    if (child->noJump) item->setForeground(0, QColor(Qt::lightGray));
    addItems(item, *child);
  }
}

void ViewQuickJump::reloadQJTree() {
  // Clearing deletes the items, so no pointer to a row may be kept across a reload. The new root
  // gets no page name, and only its first level is opened out.
  treeViewJump->clear();
  const QString text = QString::fromStdString(quickJumpText({}));
  auto* root = new QTreeWidgetItem(treeViewJump, QStringList{text});
  root->setToolTip(0, text);
  addItems(root, quickJumpPages());
  root->setExpanded(true);
}

void ViewQuickJump::treeViewJump_Click(QTreeWidgetItem* item) {
  Engine& e = engine();
  EditForward& bridge = editor_.editForward();
  // A refused entry keeps the focus: no jump.
  if (e.validationError) {
    if (!bridge.currValidField.empty()) {
      // The flag is raised just for the forced blur and must be lowered before the focus returns
      // to the refused field.
      bridge.stopResponse2Blur = true;
      bridge.forceBlur();
      bridge.stopResponse2Blur = false;
      bridge.setInputElementFocus(bridge.currValidField);
    }
    return;
  }
  if (!item) return;
  const QuickJumpTarget t = quickJump(item->data(0, kPageRole).toString().toStdString());
  if (!t.jump) return;
  if (ViewNavigate* nav = editor_.navigator()) {
    // Return 1 is item 2. The selector is moved without its click handler, so no form is loaded;
    // the form list is rebuilt here instead.
    if (nav->selectedReturnItem() != t.ret + 1) {
      nav->putSelectorOn(t.ret + 1);
      nav->generateFormList();
    }
  }
  ui().interviewLoadPage(t.page);
}

}  // namespace ledger
