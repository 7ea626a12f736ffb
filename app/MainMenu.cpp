/*
 * Builds the menu bar, keeps its items enabled or disabled to suit the return, and carries out the
 * chosen commands by handing them to the work book, the editor, the planners, the print window or
 * the filing code. An item made by add runs its handler through runKeepingFocus, whether it is
 * chosen by mouse, by shortcut or by runCommand. The map actions_, keyed by the untranslated
 * title, ties the parts together: enabling, lookup and runCommand find an item by that exact text.
 * Handlers that commit the entry being edited do so through validateField and stop when it returns
 * false.
 */
#include "app/MainMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <set>

#include "app/AppDelegate.h"
#include "app/FilingWindows.h"
#include "app/MainWindow.h"
#include "app/ViewEdit.h"
#include "app/ViewHelp.h"
#include "app/ViewInterview.h"
#include "app/ViewNavigate.h"
#include "app/ViewSearch.h"
#include "app/ViewTaxData.h"
#include "app/core/FormCommands.h"
#include "app/core/FormExchange.h"
#include "app/planner/ViewCouple.h"
#include "app/planner/ViewDonation.h"
#include "app/planner/ViewRRSP.h"
#include "efile/core/FilingRoadCommands.h"
#include "efile/services/HTTPHandler.h"
#include "engine/cascade/Validators.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "print/ui/ViewPrint.h"
#include "review/core/ReviewRun.h"
#include "storage/WorkBook.h"

namespace ledger {

// Quit and Save As have no key in some platforms' key schemes.
QKeySequence standardKey(QKeySequence::StandardKey key, const char* common) {
  // A platform may list several bindings for one action; the first is the primary one. With an
  // empty list, the key in common is used, so Quit gets Ctrl+Q where the platform defines none.
  const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  return keys.isEmpty() ? QKeySequence(QString::fromLatin1(common)) : keys.first();
}

MainMenu::MainMenu(MainWindow& window) : QObject(&window), window_(window) {
  QMenuBar* bar = window.menuBar();

  QMenu* file = bar->addMenu(tr("&File"));
  add(file, "New", &MainMenu::mnuFileNew_Click, QKeySequence(QKeySequence::New));
  add(file, "Open...", &MainMenu::mnuFileOpen_Click, QKeySequence(QKeySequence::Open));
  add(file, "Start from Last Year's Return...", &MainMenu::mnuFileCarryForward_Click);
  file->addSeparator();
  add(file, "Save", &MainMenu::mnuFileSave_Click, QKeySequence(QKeySequence::Save));
  add(file, "Save As...", &MainMenu::mnuFileSaveAs_Click, standardKey(QKeySequence::SaveAs, "Ctrl+Shift+S"));
  add(file, "Save for ReFILE", &MainMenu::mnuFileSaveReFile_Click);
  file->addSeparator();
  add(file, "Print...", &MainMenu::mnuFilePrint_Click, QKeySequence(QKeySequence::Print));
  add(file, "Print Return for Mailing...", &MainMenu::mnuFilePrint4CRA_Click);
  add(file, "Print All Forms...", &MainMenu::mnuFilePrintAll_Click);
  file->addSeparator();
  // Quit bypasses add because it goes straight to the window's close, where closeEvent may still
  // refuse. It is entered in actions_ by hand so that updateEnabling reaches it too. The role lets
  // macOS move the item to the application menu.
  QAction* quit = file->addAction(tr("Quit"));
  quit->setShortcut(standardKey(QKeySequence::Quit, "Ctrl+Q"));
  quit->setMenuRole(QAction::QuitRole);
  connect(quit, &QAction::triggered, &window, &QWidget::close);
  actions_["Quit"] = quit;

  QMenu* taxReturn = bar->addMenu(tr("&Tax Return"));
  // The review command is a free function, not a MainMenu member, so add cannot take it. The
  // connection repeats what add does, runKeepingFocus included, and the title must be entered in
  // actions_ for runCommand to find it.
  QAction* review = taxReturn->addAction(tr("Review Tax Return"));
  connect(review, &QAction::triggered, this,
          [this] { window_.viewEdit().runKeepingFocus([] { review::mnuTaxReturnReviewTaxReturn_Click(); }); });
  actions_["Review Tax Return"] = review;
  add(taxReturn, "ReFILE Change List", &MainMenu::mnuTaxReturnChangeList_Click);
  add(taxReturn, "Summary", &MainMenu::mnuSummary_Click);
  add(taxReturn, "RRSP Planner...", &MainMenu::mnuRRSP_Click);
  add(taxReturn, "Pension Splitter...", &MainMenu::mnuPension_Click);
  add(taxReturn, "Medical Expenses Planner...", &MainMenu::mnuMedical_Click);
  add(taxReturn, "Donation and Gift Planner...", &MainMenu::mnuDonation_Click);
  taxReturn->addSeparator();
  add(taxReturn, "Download Tax Data from CRA...", &MainMenu::mnuTaxReturnCRATDD_Click);
  add(taxReturn, "Import Downloaded Tax Data...", &MainMenu::mnuTaxReturnImportTDD_Click);
  add(taxReturn, "Change Address with CRA...", &MainMenu::mnuTaxReturnCRAAddress_Click);
  add(taxReturn, "Direct Deposit with CRA...", &MainMenu::mnuTaxReturnCRADeposit_Click);
  add(taxReturn, "Download Notice of Assessment...", &MainMenu::mnuTaxReturnCRANOA_Click);
  add(taxReturn, "Show Downloaded Notice of Assessment...", &MainMenu::mnuTaxReturnShowNOA_Click);
  taxReturn->addSeparator();
  add(taxReturn, "NETFILE Tax Return to CRA", &MainMenu::menuTaxReturnCRAWeb_Click);
  add(taxReturn, "File T1135 to CRA", &MainMenu::menuT1135CRAWeb_Click);
  // This local variable does not hide the namespace of the same name: before "::" the language
  // looks up only namespaces, types and templates whose specializations are types, so
  // netfile::httpHandler() below still names the namespace.
  QMenu* netfile = taxReturn->addMenu(tr("Netfile Options"));
  add(netfile, "Create Netfile for Tax Return", &MainMenu::menuTaxReturnCreateNetfile_Click);
  add(netfile, "Create Netfile for T1135", &MainMenu::menuTaxReturnCreateT1135_Click);
  add(netfile, "ReFILE Amended Return to CRA", &MainMenu::menuReFileCRAWeb_Click);
  add(netfile, "Create ReFILE Netfile", &MainMenu::menuReFileCreateNetfile_Click);
  filing_ = new FilingWindows(window);
  // While a request is out, no other filing or download may start.
  connect(&netfile::httpHandler(), &netfile::HTTPHandler::busyChanged, this, [this] { updateEnabling(); });

  QMenu* form = bar->addMenu(tr("F&orm"));
  add(form, "Find Form...", &MainMenu::mnuFormSearch_Click, QKeySequence(QKeySequence::Find));
  form->addSeparator();
  add(form, "New Copy", &MainMenu::mnuFormNewCopy_Click, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
  add(form, "Next Copy", &MainMenu::mnuFormNextCopy_Click, QKeySequence(Qt::CTRL | Qt::Key_PageDown));
  add(form, "Previous Copy", &MainMenu::mnuFormPreviousCopy_Click, QKeySequence(Qt::CTRL | Qt::Key_PageUp));
  add(form, "Delete Form", &MainMenu::mnuFormDelete_Click);
  form->addSeparator();
  add(form, "Split T3/T5/S3A between Spouses", &MainMenu::mnuFormSpouse_Click);
  form->addSeparator();
  add(form, "Import Form...", &MainMenu::mnuFormImport_Click);
  add(form, "Export Form...", &MainMenu::mnuFormExport_Click);

  QMenu* help = bar->addMenu(tr("&Help"));
  add(help, "Questions and Answers", &MainMenu::mnuHelpFAQ_Click);
  add(help, "Check for Updates...", &MainMenu::mnuUpdates_Click);

  // The submenu is listed beside its parent because each QMenu sends its own aboutToShow. A new
  // menu has to join this list to be refreshed on opening.
  for (QMenu* menu : {file, taxReturn, form, help, netfile})
    connect(menu, &QMenu::aboutToShow, this, [this] { updateEnabling(); });
  // Shortcuts work without the menu open: keep the items current as pages change.
  connect(&window.viewEdit(), &ViewEdit::pageShown, this, [this] { updateEnabling(); });
  // Gives the items their first state, before any menu has been opened. It must come after the
  // items are added, since updateEnabling uses the three copy items without a null check.
  updateEnabling();
}

// The print window, made on first use; a run goes on after the command returns.
ViewPrint& MainMenu::print() {
  // One print window serves the three print commands. The callback is set once, at creation, and
  // lets the print window lead the user to the year of death on form "ID".
  if (!print_) {
    print_ = new ViewPrint(&window_);
    print_->setShowDeathDate([this] { showIdField("deceased_year"); });
  }
  return *print_;
}

// Shows and highlights a field of form "ID": at once when "ID" is shown,
// otherwise once its page has loaded.
void MainMenu::showIdField(const char* field) {
  ViewEdit& edit = window_.viewEdit();
  if (engine().currForm == "ID") {
    edit.showField("ID", field, 1);
    return;
  }
  // The request is stored before loadForm starts, so that it is already in place whenever the page
  // finishes loading. The colour 1 is the same one the direct call above passes, so both ways
  // highlight alike.
  edit.showFieldDelay = true;
  edit.formDelay = "ID";
  edit.fieldDelay = field;
  edit.colorDelay = 1;
  window_.viewNavigate().idForm("ID");
  edit.loadForm("ID");
}

void MainMenu::mnuFilePrint_Click() { print().mnuFilePrint_Click(); }
void MainMenu::mnuFilePrint4CRA_Click() { print().mnuFilePrint4CRA_Click(); }
void MainMenu::mnuFilePrintAll_Click() { print().mnuFilePrintAll_Click(); }

// The inner lambda calls the handler through a member pointer, and both lambdas capture it by
// value because the parameter is gone by the time the item is triggered. The title does two jobs:
// tr(title) is what the user sees, while the plain title is the key in actions_. Titles must
// therefore be unique across all menus, or the later item would replace the earlier one in the
// map.
QAction* MainMenu::add(QMenu* menu, const char* title, void (MainMenu::*handler)(), const QKeySequence& key) {
  QAction* a = menu->addAction(tr(title));
  if (!key.isEmpty()) a->setShortcut(key);
  connect(a, &QAction::triggered, this,
          [this, handler] { window_.viewEdit().runKeepingFocus([this, handler] { (this->*handler)(); }); });
  actions_[title] = a;
  return a;
}


// Uses find rather than operator[], which would insert a null action for an unknown title and make
// the loop in updateEnabling dereference it.
QAction* MainMenu::action(const std::string& title) const {
  auto it = actions_.find(title);
  return it == actions_.end() ? nullptr : it->second;
}

bool MainMenu::agencyBusy() { return netfile::httpHandler().busy(); }

void MainMenu::updateEnabling() {
  // With no taxpayers loaded, ready is false: every item in actions_ is disabled and the copy
  // block below is skipped, so engine().current() is not asked for a taxpayer.
  const bool ready = !engine().taxpayers.empty();
  // The commands that send to the agency or take its answers in.
  static const std::set<std::string> kAgencyCommands = {
      "NETFILE Tax Return to CRA", "File T1135 to CRA", "Create Netfile for Tax Return", "Create Netfile for T1135",
      "ReFILE Amended Return to CRA", "Create ReFILE Netfile", "Download Tax Data from CRA...",
      "Import Downloaded Tax Data...", "Change Address with CRA...", "Direct Deposit with CRA...",
      "Download Notice of Assessment...", "Show Downloaded Notice of Assessment..."};
  // Read once, so that all items are judged by the same state. The titles in kAgencyCommands must
  // match those given to add letter for letter; a renamed item would otherwise stay enabled during
  // a request.
  const bool busy = agencyBusy();
  for (auto& [title, a] : actions_)
    a->setEnabled(ready && menuItemEnabled(title) && !(busy && kAgencyCommands.count(title)));
  // A second pass for the three copy items, which depend on the form shown. It replaces what the
  // loop has just set, so it has to come after it; with no current form the loop's result stands.
  if (ready && engine().current().form(engine().currForm)) {
    const FormBase* type = engine().current().form(engine().currForm);
    const bool multi = type->formMultiFormData;
    action("New Copy")->setEnabled(multi);
    // currCopy counts from 0. With three copies and currCopy 2, 2 + 1 < 3 is false, so Next is off
    // while Previous is on. The cast keeps the comparison between signed numbers.
    action("Next Copy")->setEnabled(multi && engine().currCopy + 1 < static_cast<int>(type->formDatas.size()));
    action("Previous Copy")->setEnabled(multi && engine().currCopy > 0);
  }
}

void MainMenu::runCommand(const std::string& name) {
  // The commands by the names interview buttons give.
  static const std::map<std::string, std::string> kTitles = {
      {"mnuTaxReturnReviewTaxReturn_Click", "Review Tax Return"},
      {"mnuFileCarryForward_Click", "Start from Last Year's Return..."},
      {"mnuRRSP_Click", "RRSP Planner..."},
      {"mnuPension_Click", "Pension Splitter..."},
      {"mnuMedical_Click", "Medical Expenses Planner..."},
      {"mnuDonation_Click", "Donation and Gift Planner..."},
      {"mnuTaxReturnCRATDD_Click", "Download Tax Data from CRA..."},
      {"mnuTaxReturnImportTDD_Click", "Import Downloaded Tax Data..."},
      {"mnuTaxReturnCRANOA_Click", "Download Notice of Assessment..."},
      {"mnuTaxReturnShowNOA_Click", "Show Downloaded Notice of Assessment..."},
      {"menuTaxReturnCRAWeb_Click", "NETFILE Tax Return to CRA"},
      {"menuT1135CRAWeb_Click", "File T1135 to CRA"},
      {"menuTaxReturnCreateNetfile_Click", "Create Netfile for Tax Return"},
      {"menuTaxReturnCreateT1135_Click", "Create Netfile for T1135"},
  };
  // isEnabled below must reflect the return as it is now, not as it was when a menu was last
  // opened.
  updateEnabling();
  auto it = kTitles.find(name);
  // Goes from command name to title to action: "mnuRRSP_Click" gives "RRSP Planner...", whose
  // action then runs the handler connected by add. The titles in kTitles must therefore equal the
  // keys of actions_. A name missing from the table gives a null action.
  QAction* a = it == kTitles.end() ? nullptr : action(it->second);
  if (a && a->isEnabled()) {
    a->trigger();
    return;
  }
  // Reached for an unknown name or a disabled item. If the entry cannot be committed, the message
  // is left out.
  if (!validateField()) return;
  MsgBox("This program does not offer this service.");
}

ViewSearch& MainMenu::search() {
  if (!search_) search_ = new ViewSearch(window_.viewEdit(), &window_);
  return *search_;
}

// ------------------------------------------------------------ File

void MainMenu::mnuFileNew_Click() {
  // The work book is not called when validateField returns false. The other File commands below
  // that go to the work book follow the same pattern.
  if (validateField()) thisWorkBook().newTaxFile();
}
void MainMenu::mnuFileOpen_Click() {
  if (validateField()) thisWorkBook().openTaxFile();
}
void MainMenu::mnuFileCarryForward_Click() {
  if (validateField()) thisWorkBook().openCarryForward();
}
void MainMenu::mnuFileSave_Click() {
  if (validateField()) thisWorkBook().saveTaxFile();
}
void MainMenu::mnuFileSaveAs_Click() {
  if (validateField()) thisWorkBook().saveAsTaxFile();
}
void MainMenu::mnuFileSaveReFile_Click() {
  if (validateField()) thisWorkBook().saveAsReFile();
}

// ------------------------------------------------------------ Tax Return

void MainMenu::mnuTaxReturnChangeList_Click() {
  if (!validateField() || !checkID()) return;
  window_.viewEdit().showChangeList();
}

void MainMenu::mnuSummary_Click() {
  if (!validateField() || !checkID()) return;
  // selector decides which form stands for "SUM" and whether to load it at all. The form it
  // returns, not "SUM" itself, is opened at copy 0, page 1, and then marked in the navigator.
  const OpenForm open = selector("SUM");
  if (!open.load) return;
  window_.viewEdit().loadForm(open.form, 0, 1);
  window_.viewNavigate().idForm(open.form);
}

// The agency's terms for the command (`AFRMethod`), whose Agree goes on.
void MainMenu::showDownloadTerms(int afrMethod) {
  // The four commands below differ only in the number they pass. Nothing is requested from the
  // agency here: the consent view takes over once the terms are shown.
  if (!validateField()) return;
  window_.viewEdit().taxData().consent().showTerms(afrMethod);
}
void MainMenu::mnuTaxReturnCRATDD_Click() { showDownloadTerms(1); }
void MainMenu::mnuTaxReturnCRANOA_Click() { showDownloadTerms(2); }
void MainMenu::mnuTaxReturnCRAAddress_Click() { showDownloadTerms(11); }
void MainMenu::mnuTaxReturnCRADeposit_Click() { showDownloadTerms(12); }
void MainMenu::mnuTaxReturnImportTDD_Click() {
  if (validateField()) window_.viewEdit().taxData().importTaxData();
}
void MainMenu::mnuTaxReturnShowNOA_Click() {
  if (validateField()) window_.viewEdit().taxData().showNotice();
}

void MainMenu::mnuRRSP_Click() { window_.viewRRSP().mnuRRSP_Click(); }
void MainMenu::mnuPension_Click() { window_.viewPension().open_Click(); }
void MainMenu::mnuMedical_Click() { window_.viewMedical().open_Click(); }
void MainMenu::mnuDonation_Click() { window_.viewDonation().mnuDonation_Click(); }

// The six filing commands: the entry committed first, then each its checks
// and the filing road.
void MainMenu::fileWith(FilingMethod method) {
  // A failed commit ends the command before any filing check runs. The callback is only handed
  // over here; it lets the filing code bring the user to the e-mail field of form "ID" without
  // knowing the editor.
  if (!validateField()) return;
  netfile::filingCommand(method, [this] { showIdField("email_address"); });
}

void MainMenu::menuTaxReturnCRAWeb_Click() { fileWith(FilingMethod::ReturnSend); }
void MainMenu::menuT1135CRAWeb_Click() { fileWith(FilingMethod::T1135Send); }
void MainMenu::menuTaxReturnCreateNetfile_Click() { fileWith(FilingMethod::ReturnFile); }
void MainMenu::menuTaxReturnCreateT1135_Click() { fileWith(FilingMethod::T1135File); }
void MainMenu::menuReFileCRAWeb_Click() { fileWith(FilingMethod::ReFileSend); }
void MainMenu::menuReFileCreateNetfile_Click() { fileWith(FilingMethod::ReFileFile); }

// ------------------------------------------------------------ Form

void MainMenu::mnuFormSearch_Click() {
  if (!validateField() || !checkID()) return;
  search().showSearch();
}

void MainMenu::mnuFormDelete_Click() {
  // The caption has to be taken while the copy still exists, so the navigator is pointed at it
  // before the deletion.
  window_.viewNavigate().idForm(shownCopyCaption());
  if (!deleteShownCopy()) return;
  // After the deletion the engine's current form and copy say what to show next. The navigator
  // list and the interview are then rebuilt, as both may still reflect the deleted copy.
  const Engine& e = engine();
  window_.viewEdit().loadForm(e.currForm, e.currCopy, 1);
  window_.viewNavigate().generateFormList();
  window_.viewEdit().refreshInterview();
}

void MainMenu::mnuFormSpouse_Click() {
  if (!validateField()) return;
  const Engine& e = engine();
  // A result of -1 ends the command with nothing redrawn. Otherwise the same copy is reloaded on
  // the page the user was on, so that the new values appear in place.
  if (split2Spouse(e.currForm, e.currCopy) == -1) return;
  window_.viewEdit().loadForm(e.currForm, e.currCopy, window_.viewEdit().currPageIndex());
  window_.viewEdit().refreshInterview();
}

void MainMenu::mnuFormNewCopy_Click() {
  if (!validateField() || !checkID()) return;
  // No copy is made here; the current form's name goes to the navigator's selectForm, which takes
  // it from there.
  window_.viewNavigate().selectForm(engine().currForm);
}

void MainMenu::showCopy(int step) {
  if (!validateField()) return;
  Engine& e = engine();
  const FormBase* type = e.current().form(e.currForm);
  // Checked here as well as in updateEnabling, because showCopy can be called without going
  // through the menu item.
  if (!type || !type->formMultiFormData) return;
  // With three copies and currCopy 1, a step of 1 gives copy 2, which is loaded and captioned
  // "(3)", since captions count from 1. A further step gives 3, which is out of range, and the
  // call does nothing.
  const int copy = e.currCopy + step;
  if (copy < 0 || copy >= static_cast<int>(type->formDatas.size())) return;
  // A copy of the name, so that the caption below does not depend on what loadForm does to
  // currForm.
  const std::string form = e.currForm;
  window_.viewEdit().loadForm(form, copy, 1);
  window_.viewNavigate().idForm(form + " (" + std::to_string(copy + 1) + ")");
}

void MainMenu::mnuFormExport_Click() {
  if (validateField()) exchange::exportForm(window_.viewEdit().helpDir());
}

void MainMenu::mnuFormImport_Click() {
  // The entry is committed before the import, so a pending edit is not left to be written over
  // imported values. If either step returns false, nothing is reloaded.
  if (!validateField() || !exchange::importForm()) return;
  // The imported values show on the interview page and in the editor.
  if (window_.isVisible()) window_.viewEdit().refreshInterview();
  // Form and copy are read after the import, so the editor shows whatever the engine then holds as
  // current.
  const Engine& e = engine();
  window_.viewEdit().loadForm(e.currForm, e.currCopy, window_.viewEdit().currPageIndex());
}

void MainMenu::mnuFormNextCopy_Click() { showCopy(1); }

// ------------------------------------------------------------ Help

void MainMenu::mnuHelpFAQ_Click() {
  if (!validateField()) return;
  // The file name is appended directly, so helpDir() has to end in a separator. A false result
  // from showPage is what brings up the message.
  if (!window_.viewHelp().showPage(window_.viewEdit().helpDir() + "faq.htm"))
    MsgBox("The questions and answers page is not installed.");
}

void MainMenu::mnuUpdates_Click() { window_.appDelegate().mnuUpdates_Click(); }
void MainMenu::mnuFormPreviousCopy_Click() { showCopy(-1); }

}  // namespace ledger
