#pragma once
// The windows of the tax-data and notice-of-assessment download: the consent
// sheet with the agency's terms, the connect sheet with the listening port,
// the import window with the downloaded page, and the notes sheet of a form
// copy; and the road's desk on them (efile/core/TaxDataRoad.h).

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "efile/core/TaxDataImport.h"
#include "efile/services/TaxDataClient.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QWebEngineProfile;
class QWebEngineView;

namespace ledger {

class DocumentPage;
class MainWindow;

// The consent sheet: the terms page of the command that opened it; Agree
// starts the download (`AFRMethod` 1, 2) or opens the agency's page (11, 12).
class ViewTDDMsg : public QDialog {
  Q_OBJECT

 public:
  ViewTDDMsg(const std::string& helpDir, QWidget* parent);
  ~ViewTDDMsg() override;
  // Loads the command's terms page and shows the sheet.
  void showTerms(int afrMethod);
  void buttonAgree_Click();
  void buttonDisagree_Click();

  int AFRMethod = 0;
  QWebEngineView* WebBrowser1 = nullptr;
  QPushButton* btnAgree = nullptr;
  QPushButton* btnDisagree = nullptr;

 private:
  std::string helpDir_;
  QWebEngineProfile* profile_;
  DocumentPage* page_;
};

// The connect sheet: the listening port, Connect and Cancel, and where the
// road stands ("No connection", "Listening for port %d", "Getting tax data
// from CRA...").
class ViewCRATDD : public QDialog {
  Q_OBJECT

 public:
  ViewCRATDD(taxdata::ClientTddDesk& desk, QWidget* parent);
  void buttonConnect_Click();
  void buttonCancel_Click();
  // Connect again, the port shown, no animation, "No connection".
  void resetView();
  void showMsg(const std::string& text);

  QLineEdit* textPort = nullptr;
  QLabel* lblPort = nullptr;
  QLabel* lblMsg = nullptr;
  QPushButton* btnConnect = nullptr;
  QPushButton* btnCancel = nullptr;
  QProgressBar* progressBar1 = nullptr;

 private:
  taxdata::ClientTddDesk& desk_;
};

// The notes sheet: the notes an import left on the copy shown; Clear empties
// them.
class ViewAFRMsg : public QDialog {
  Q_OBJECT

 public:
  explicit ViewAFRMsg(QWidget* parent);
  void showText(const std::string& text);
  void cmdClear_Click();
  void cmdClose_Click();

  QPlainTextEdit* txtAFRMsg = nullptr;
  QPushButton* cmdClear = nullptr;
  QPushButton* cmdClose = nullptr;
};

// The import window: the downloaded tax data as a page of check boxes,
// Import and Cancel. Import takes a picture of the page as it stands (the
// page's tree with the boxes ticked and the inputs' values) and hands it to
// `importTDDFile`, which sets TDDChecked when a ticked list was met. The
// page is removed when the window closes.
class ViewImportTDD : public QDialog {
  Q_OBJECT

 public:
  ViewImportTDD(const std::string& helpDir, const std::string& userDir, QWidget* parent);
  ~ViewImportTDD() override;
  // Loads the page; the window opens once it has loaded.
  void showPage(const std::string& path);
  void buttonImport_Click();
  void buttonCencel_Click();

  std::function<void(const taxdata::PageNode&)> importTDDFile = taxdata::importTDDFile;
  // After an import: the notes sheet of the form shown, when it has notes.
  std::function<void()> afterImport;
  QWebEngineView* WebBrowser1 = nullptr;
  QPushButton* btnImport = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void removePage();

  QWebEngineProfile* profile_;
  DocumentPage* page_;
  std::string pagePath_;
};

// The road's desk on the program's windows.
class TaxDataWindows : public taxdata::ClientTddDesk {
 public:
  explicit TaxDataWindows(MainWindow& window);
  ~TaxDataWindows() override;

  void showWait(const std::string& text) override;
  void hideWait() override;
  void showConnectWindow() override;
  void resetConnectWindow() override;
  void closeConnectWindow() override;
  void showConnectMessage(const std::string& text) override;
  void showHelpPage(const std::string& page, const std::string& textEn, const std::string& textFr) override;

  // The notes sheet of the copy shown in the editor, when it has notes and
  // the form is one whose notes are shown.
  void showAFRMessage();
  // A downloaded tax-data file chosen, checked against the SIN of form "ID"
  // and shown as the import page in the import window.
  void importTaxData();
  // A downloaded notice of assessment chosen, checked against the SIN of
  // form "ID" and opened as a page in the system browser; the page is made
  // afresh each time and removed when the program ends.
  void showNotice();

  ViewTDDMsg& consent() { return *consent_; }
  ViewCRATDD& connectWindow() { return *connect_; }
  ViewImportTDD& importWindow() { return *import_; }
  ViewAFRMsg& notes() { return *notes_; }

 private:
  MainWindow& window_;
  ViewTDDMsg* consent_;
  ViewCRATDD* connect_;
  ViewImportTDD* import_;
  ViewAFRMsg* notes_;
  std::string noticePage_;
};

}  // namespace ledger
