#pragma once
// The main menu: the File, Tax Return, Form and Help commands of the form
// editor with their keyboard shortcuts and enabling. Every command first
// commits the entry being edited; a command whose service the program does
// not have is shown and disabled.

#include <QKeySequence>
#include <QObject>

#include <map>
#include <string>

#include "efile/core/FilingMethod.h"

class QAction;
class QMenu;

namespace ledger {

class FilingWindows;
class MainWindow;
class ViewPrint;
class ViewSearch;

// The platform's standard key for an action, or the common one where the
// platform gives none.
QKeySequence standardKey(QKeySequence::StandardKey key, const char* common);

class MainMenu : public QObject {
  Q_OBJECT

 public:
  explicit MainMenu(MainWindow& window);

  // The action of that title (as shown, without "&"), or nullptr.
  QAction* action(const std::string& title) const;
  // Runs a command of the form editor by its name ("mnuRRSP_Click", ...), as
  // choosing its item does; a command whose service the program does not
  // offer says so.
  void runCommand(const std::string& name);
  // Sets every item's enabled state for the return as it is now.
  void updateEnabling();

  // ---- commands (also driven by tests)
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileCarryForward_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  void mnuFileSaveReFile_Click();
  void mnuTaxReturnChangeList_Click();
  void mnuSummary_Click();
  void mnuTaxReturnCRATDD_Click();
  void mnuTaxReturnCRANOA_Click();
  void mnuTaxReturnCRAAddress_Click();
  void mnuTaxReturnCRADeposit_Click();
  void mnuTaxReturnImportTDD_Click();
  void mnuTaxReturnShowNOA_Click();
  void mnuRRSP_Click();
  void mnuPension_Click();
  void mnuMedical_Click();
  void mnuDonation_Click();
  void mnuFormSearch_Click();
  void mnuFormDelete_Click();
  void mnuFormSpouse_Click();
  void mnuFormNewCopy_Click();
  void mnuFormNextCopy_Click();
  void mnuFormPreviousCopy_Click();
  void mnuFilePrint_Click();
  void mnuFilePrint4CRA_Click();
  void mnuFilePrintAll_Click();
  void mnuFormExport_Click();
  void mnuFormImport_Click();
  void mnuHelpFAQ_Click();
  void mnuUpdates_Click();
  void menuTaxReturnCRAWeb_Click();
  void menuT1135CRAWeb_Click();
  void menuTaxReturnCreateNetfile_Click();
  void menuTaxReturnCreateT1135_Click();
  void menuReFileCRAWeb_Click();
  void menuReFileCreateNetfile_Click();

  // True while a request to the agency is out.
  static bool agencyBusy();
  FilingWindows& filing() { return *filing_; }

  ViewSearch& search();

 private:
  QAction* add(QMenu* menu, const char* title, void (MainMenu::*handler)(), const QKeySequence& key = {});
  void showCopy(int step);
  void showDownloadTerms(int afrMethod);
  void showIdField(const char* field);
  void fileWith(FilingMethod method);

  MainWindow& window_;
  ViewSearch* search_ = nullptr;
  ViewPrint* print_ = nullptr;
  FilingWindows* filing_ = nullptr;
  ViewPrint& print();
  std::map<std::string, QAction*> actions_;
};

}  // namespace ledger
