#pragma once
// The print window: runs the print commands' pages through a few off-screen
// web pages at once (each loads a page, has it filled and decorated, prints
// it to a scratch PDF), appends the printed pages to the run's document in
// the run's order and hands the document to the system print dialog, or
// saves it as a PDF. The scratch files hold the taxpayer's SIN: they live in
// a private temporary folder that is removed when the run ends, however it
// ends.
//
// Up to five pages are worked on at once, each in an off-screen page of its
// own (the web engine renders each in a process of its own). The run's first
// page (the ID and T1 sheets, or the mailed return), which alone took longer
// than the rest of the run, is cut at its frames' header blocks into parts
// of about two frames, at most three, one a worker (cutPage, a Piece each);
// once every part is filled, each numbers its sheets within the whole
// page's, so the sheets are those of the whole page. A page done early waits
// for the ones before it (PdfJoin appends them in the run's order). Once a
// run ends, the next run's pages are made and warmed with a blank print page
// (prepareSpares), so a second print does not wait for the web engine's
// processes to start.

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "print/core/PageFill.h"
#include "print/core/PrintCommands.h"

class QProgressDialog;
class QTemporaryDir;
class QWebEnginePage;
class QWidget;

namespace ledger {

class PdfJoin;

// Removes the scratch folders this user's print runs left when their process
// was killed midway (the folder of a run still printing is kept): only a
// folder named exactly as a run names its own ("ledgerline-print-", the
// process number, "-" and six letters or digits) is one. Runs at start and
// before each run.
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
  // How many pages are worked on at once (0, the default: as many as suit
  // the machine's processors, a few at most). The document is the same.
  void setPagesAtOnce(int n) { pagesAtOnce_ = n; }
  // How long the pages made ahead for the next print are kept without a
  // print (a minute by default): then they go, and with them their web
  // engine processes; the next print makes its pages anew.
  void setSpareLifetime(int ms);
  // The pages kept ready for the next print.
  int spareCount() const { return static_cast<int>(spares_.size()); }

  bool busy() const { return running_; }
  // A page is being written out as PDF at this moment.
  bool writingPage() const;
  // The scratch folder of the run under way ("" when none).
  QString scratchFolder() const;
  void buttonCancel_Click();
  // Runs a prepared page list (the commands build theirs first).
  void start(PrintJob job);

 signals:
  // The run ended: printed or saved (true), or stopped with a message.
  void finished(bool done, const QString& message);

 private:
  // One of the run's off-screen pages and the print page it works on.
  struct Worker {
    QWebEnginePage* page = nullptr;
    QTimer* loadTimer = nullptr;  // how long its page may take to load
    QString scratchFile;  // where its page is written out
    int index = -1;       // the piece it holds, -1 when idle
    bool loading = false;
    bool printing = false;  // its page is being written out as PDF
  };

  // A print page, or a part of one: a print page of many frames is worked
  // on in a few parts side by side, whose sheets are numbered as the whole
  // page's once every part is filled.
  struct Piece {
    int page = 0;   // the run's print page it belongs to
    int first = 0;  // that page's first piece
    int parts = 1;  // how many pieces that page has
    QString html;
    PagePart part;
    int sheets = -1;           // the sheets it prints once filled; -1: none, it holds no form page
    Worker* filled = nullptr;  // its worker, while waiting for the page's other parts
    std::optional<std::string> printed;
  };
  // A page made ahead for the next run, with what it has loaded.
  struct Spare {
    QWebEnginePage* page = nullptr;
    bool ready = false;
  };
  QWebEnginePage* newPage();
  void prepareSpares();
  void releaseSpares();
  void makeWorkers();
  bool addPieces(int page, QString& error);
  void numberParts(int first);
  // Writes out the filled page, or passes on one left with no sheet.
  void printPiece(Worker& w, bool sheets);
  const PrintPage& pageOf(const Worker& w) const;
  void startNextPage(Worker& w);
  void pageLoaded(Worker& w, bool ok);
  void pageScanned(Worker& w, const QString& json);
  void pagePrinted(Worker& w, const QString& path, bool ok);
  void appendPrinted();
  void showProgress();
  void finishRun();
  void stop(bool done, const QString& message);
  void retire(Worker& w);
  bool makeScratch();
  PrintFolders folders() const;
  QString composePage(const std::string& name, QString& error) const;

  QWidget* window_;
  std::vector<std::unique_ptr<Worker>> workers_;
  // Pages for the next run's workers, made once a run has ended: the web
  // engine's process for a page, its script and fonts are ready before the
  // next run needs them.
  std::vector<std::unique_ptr<Spare>> spares_;
  // Runs while spares wait for a print; a print stops it.
  QTimer* sparesIdle_ = nullptr;
  int spareLifetimeMs_ = 60000;
  QProgressDialog* progress_ = nullptr;
  std::unique_ptr<QTemporaryDir> scratch_;
  std::unique_ptr<PdfJoin> document_;
  PrintJob job_;
  int composed_ = 0;   // the print pages made into pieces so far
  int next_ = 0;       // the next piece to hand to an idle worker
  int appended_ = 0;   // the print pages in the document so far, in order
  int appendedPieces_ = 0;
  // The run's pieces so far, each with its printed PDF kept until the pieces
  // before it are in the document ("" for one that printed nothing readable).
  std::vector<Piece> pieces_;
  int run_ = 0;  // numbers the runs, so that a late answer of an old one is ignored
  bool running_ = false;
  // Pages of stopped runs still writing their PDF: deleting a page then
  // brings the web engine down, so each goes once its writing is done.
  std::vector<QWebEnginePage*> retiring_;
  int loadTimeoutMs_ = 30000;
  int pagesAtOnce_ = 0;
  QString outputFile_;
  std::pair<std::string, std::string> styleSheets_;
  std::function<void()> showDeathDate_;
};

}  // namespace ledger
