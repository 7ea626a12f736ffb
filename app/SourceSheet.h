#pragma once
// The sheet that lists what a calculated field is computed from, or the
// re-filing change list, and jumps to the chosen row.

#include <QDialog>

#include <string>
#include <vector>

#include "app/core/FieldSources.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace ledger {

class ViewEdit;

class SourceSheet : public QDialog {
  Q_OBJECT

 public:
  SourceSheet(ViewEdit& editor, QWidget* parent);

  // Shows the sources of `field`, with a "Help" button for its help page.
  void showSources(FieldData& field);
  // Shows the change list, with a "Details" button for the change log.
  void showChangeList();

  // ---- buttons (also driven by tests)
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdHelp_Click();

  QLabel* lblSource = nullptr;
  QListWidget* List1 = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdHelp = nullptr;

  bool changeListShown() const { return changeMode_; }

 private:
  void fill();
  void gotoSource();

  ViewEdit& editor_;
  SourceList sources_;
  std::vector<std::string> changes_;
  bool changeMode_ = false;
};

}  // namespace ledger
