#pragma once
// The print window: runs the print commands' pages one after another
// through an off-screen web page (load, fill, decorate, print to a scratch
// PDF, append to the run's document) and hands the document to the system
// print dialog, or saves it as a PDF. The scratch files hold the taxpayer's
// SIN: they live in a private temporary folder that is removed when the run
// ends, however it ends.

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "print/core/PrintCommands.h"

class QProgressDialog;
class QTemporaryDir;
class QWebEnginePage;
class QWidget;

namespace ledger {

class PdfJoin;

// Removes the scratch folders this user's print runs left when their process
// was killed midway (the folder of a run still printing is kept). Runs at
// start and before each run.
void removeStaleScratchFolders();

class ViewPrint : public QObject {
  Q_OBJECT

 public:
  explicit ViewPrint(QWidget* window);
  ~ViewPrint() override;

  // The three commands. They do nothing while a run is under way.
  void mnuFilePrint_Click();
  void mnuFilePrint4CRA_Click();
  void mnuFilePrintAll_Click();

  // Where the finished document goes: the print dialog (empty), or this file.
  void setOutputFile(const QString& path) { outputFile_ = path; }
  // Called when the user wants to correct the date of death before mailing.
  void setShowDeathDate(std::function<void()> f) { showDeathDate_ = std::move(f); }
  // How long one page may take to load before the run stops.
  void setLoadTimeout(int ms) { loadTimeoutMs_ = ms; }

  bool busy() const { return running_; }
  // A page is being written out as PDF at this moment.
  bool writingPage() const { return printing_; }
  // The scratch folder of the run under way ("" when none).
  QString scratchFolder() const;
  void buttonCancel_Click();
  // Runs a prepared page list (the commands build theirs first).
  void start(PrintJob job);

 signals:
  // The run ended: printed or saved (true), or stopped with a message.
  void finished(bool done, const QString& message);

 private:
  void makePage();
  void loadPage();
  void pageLoaded(bool ok);
  void pageScanned(const QString& json);
  void pagePrinted(const QString& path, bool ok);
  void finishRun();
  void stop(bool done, const QString& message);
  bool makeScratch();
  PrintFolders folders() const;
  QString composePage(const std::string& name, QString& error) const;

  QWidget* window_;
  QWebEnginePage* page_ = nullptr;
  QProgressDialog* progress_ = nullptr;
  QTimer loadTimer_;
  std::unique_ptr<QTemporaryDir> scratch_;
  std::unique_ptr<PdfJoin> document_;
  PrintJob job_;
  int index_ = 0;
  int run_ = 0;  // numbers the runs, so that a late answer of an old one is ignored
  bool running_ = false;
  bool loading_ = false;
  bool printing_ = false;  // the page is being written out as PDF
  // Pages of stopped runs still writing their PDF: deleting a page then
  // brings the web engine down, so each goes once its writing is done.
  std::vector<QWebEnginePage*> retiring_;
  int loadTimeoutMs_ = 30000;
  QString outputFile_;
  std::pair<std::string, std::string> styleSheets_;
  std::function<void()> showDeathDate_;
};

}  // namespace ledger
