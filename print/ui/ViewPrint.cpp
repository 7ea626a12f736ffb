#include "print/ui/ViewPrint.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QTimer>
#include <QWidget>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/Engine.h"
#include "engine/FormData.h"
#include "engine/Helpers.h"
#include "platform/Files.h"
#include "print/core/PageFill.h"
#include "print/ui/PdfJoin.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {

std::string str(const QJsonValue& v) { return v.toString().toStdString(); }
std::optional<std::string> optStr(const QJsonValue& v) {
  if (v.isNull() || v.isUndefined()) return std::nullopt;
  return v.toString().toStdString();
}

ScanElement element(const QJsonObject& o) {
  return {str(o["name"]), optStr(o["style"]), optStr(o["size"]), str(o["fontSize"]),
          str(o["fontFamily"]), str(o["width"])};
}

PageScan parseScan(const QString& json) {
  PageScan scan;
  const QJsonObject root = QJsonDocument::fromJson(json.toUtf8()).object();
  for (const QJsonValue& b : root["blocks"].toArray()) scan.blockIds.push_back(str(b));
  for (const QJsonValue& fv : root["frames"].toArray()) {
    const QJsonObject f = fv.toObject();
    ScanFrame fr;
    fr.className = str(f["className"]);
    for (const QJsonValue& c : f["cells"].toArray())
      fr.cells.push_back({str(c.toObject()["bg"]), str(c.toObject()["text"])});
    for (const QJsonValue& e : f["selects"].toArray()) fr.selects.push_back(element(e.toObject()));
    for (const QJsonValue& e : f["inputs"].toArray()) fr.inputs.push_back(element(e.toObject()));
    for (const QJsonValue& r : f["rows"].toArray()) {
      const QJsonObject o = r.toObject();
      ScanRow row{optStr(o["height"]), o["hasElement"].toBool(), optStr(o["firstStyle"]), {}, str(o["kind"])};
      for (const QJsonValue& n : o["names"].toArray()) row.names.push_back(str(n));
      fr.rows.push_back(std::move(row));
    }
    for (const QJsonValue& s : f["svgs"].toArray()) fr.svgParents.push_back(str(s));
    scan.frames.push_back(std::move(fr));
  }
  return scan;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

QJsonArray elements(const std::vector<ElementEdit>& edits) {
  QJsonArray a;
  for (const ElementEdit& e : edits)
    a.append(QJsonObject{{"index", e.index}, {"style", q(e.style)}, {"html", q(e.html)}});
  return a;
}

QString fillJson(const PageFill& fill) {
  QJsonArray frames;
  for (const FrameFill& f : fill.frames) {
    QJsonArray labels, rows, codes;
    for (const LabelEdit& l : f.labels)
      labels.append(QJsonObject{{"cell", l.cell}, {"id", q(l.id)}, {"script", q(l.script)}});
    for (const RowEdit& r : f.rows) {
      QJsonObject o{{"row", r.row}};
      if (r.height) o["height"] = q(*r.height);
      if (r.style) o["style"] = q(*r.style);
      if (r.drop) o["drop"] = true;
      rows.append(o);
    }
    for (const BarcodeEdit& b : f.barcodes)
      codes.append(QJsonObject{{"svg", b.svg}, {"drawing", q(b.drawing)}});
    frames.append(QJsonObject{{"labels", labels},
                              {"selects", elements(f.selects)},
                              {"inputs", elements(f.inputs)},
                              {"rows", rows},
                              {"barcodes", codes},
                              {"watermark", q(f.watermark)}});
  }
  QJsonArray blocks;
  for (const BlockEdit& b : fill.blocks)
    blocks.append(QJsonObject{{"block", b.block}, {"html", q(b.html)}, {"left", b.leftAligned}});
  return QString::fromUtf8(
      QJsonDocument(QJsonObject{{"frames", frames}, {"blocks", blocks}}).toJson(QJsonDocument::Compact));
}

// How many pages are worked on at once by default. The return's own page
// (the ID and T1 sheets) takes about as long as the other pages together
// share among two more; past three they only compete for the processors,
// and each holds a renderer process of its own.
int defaultPagesAtOnce() { return std::clamp(QThread::idealThreadCount(), 1, 3); }

QString notLoaded(const std::string& page) {
  return QStringLiteral("The print page \"%1\" did not load. Printing was stopped.").arg(q(page));
}

QString htmlAttr(const QString& s) { return s.toHtmlEscaped(); }

std::string configFolder(const char* sub) {
  std::string dir = engine().configDir;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + sub;
}

QDir scratchRoot() { return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)); }

// A run's scratch folder names its process, so that a later start can tell
// the folder of a run that was killed from one still printing.
QString scratchPrefix(qint64 pid) { return QStringLiteral("ledgerline-print-%1-").arg(pid); }

// The printed document holds the filer's name, SIN and amounts: the file
// chosen gets it the way the return is saved, private to its owner.
bool writePrivateCopy(const QString& from, const QString& to) {
  QFile file(from);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  return writeFileAtomically(QFile::encodeName(to).toStdString(), bytes.toStdString());
}

}  // namespace

void removeStaleScratchFolders() {
  const uid_t me = ::geteuid();
  const QFileInfoList folders = scratchRoot().entryInfoList(
      {QStringLiteral("ledgerline-print-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  for (const QFileInfo& info : folders) {
    struct stat st {};
    const QByteArray path = QFile::encodeName(info.absoluteFilePath());
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != me) continue;
    // "ledgerline-print-<pid>-XXXXXX": kept while that process runs.
    const QStringList parts = info.fileName().mid(QStringLiteral("ledgerline-print-").size()).split('-');
    bool numbered = false;
    const qint64 pid = parts.size() == 2 ? parts.front().toLongLong(&numbered) : 0;
    if (numbered && pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)) continue;
    QDir(info.absoluteFilePath()).removeRecursively();
  }
}

ViewPrint::ViewPrint(QWidget* window) : QObject(window), window_(window) {}

// Each run has pages of its own, so that no late signal of an ended run
// reaches the next one. The web engine renders each page in a process of its
// own: a few pages go through their load, layout and PDF writing side by
// side, while the document still takes them in the run's order.
void ViewPrint::makeWorkers() {
  const int wanted = pagesAtOnce_ > 0 ? pagesAtOnce_ : defaultPagesAtOnce();
  const int count = static_cast<int>(std::min<std::size_t>(job_.pages.size(), static_cast<std::size_t>(wanted)));
  for (int k = 0; k < count; ++k) {
    auto made = std::make_unique<Worker>();
    Worker& w = *made;
    w.page = new QWebEnginePage(this);
    // The label boxes are drawn as vectors because backgrounds are not printed.
    w.page->settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds, false);
    w.page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    w.page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    w.scratchFile = scratch_->filePath(k == 0 ? QStringLiteral("ALLPRT.pdf") : QStringLiteral("ALLPRT-%1.pdf").arg(k + 1));
    w.loadTimer = new QTimer(this);
    w.loadTimer->setSingleShot(true);
    connect(w.loadTimer, &QTimer::timeout, this, [this, &w] {
      if (!running_ || w.index < 0) return;
      stop(false, notLoaded(job_.pages[static_cast<std::size_t>(w.index)].page));
    });
    connect(w.page, &QWebEnginePage::loadFinished, this, [this, &w](bool ok) { pageLoaded(w, ok); });
    connect(w.page, &QWebEnginePage::pdfPrintingFinished, this,
            [this, &w](const QString& path, bool ok) { pagePrinted(w, path, ok); });
    workers_.push_back(std::move(made));
  }
}

ViewPrint::~ViewPrint() {
  // A cancelled page still writing its PDF is waited for (it ends within the
  // writing of one page), then deleted with this object.
  if (retiring_.empty()) return;
  QEventLoop wait;
  QTimer limit;
  limit.setSingleShot(true);
  connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
  limit.start(10000);
  while (!retiring_.empty() && limit.isActive()) wait.processEvents(QEventLoop::WaitForMoreEvents, 100);
}

bool ViewPrint::writingPage() const {
  return std::any_of(workers_.begin(), workers_.end(), [](const auto& w) { return w->printing; });
}

QString ViewPrint::scratchFolder() const { return scratch_ ? scratch_->path() : QString(); }

bool ViewPrint::makeScratch() {
  // QTemporaryDir makes the folder with owner-only access.
  removeStaleScratchFolders();
  scratch_ = std::make_unique<QTemporaryDir>(scratchRoot().filePath(scratchPrefix(QCoreApplication::applicationPid()) + "XXXXXX"));
  if (!scratch_->isValid()) {
    scratch_.reset();
    MsgBox("Cannot create a temporary folder for printing.");
    return false;
  }
  return true;
}

PrintFolders ViewPrint::folders() const {
  return {configFolder("Forms/"), configFolder("HelpFiles/"), scratch_->path().toStdString() + "/"};
}

void ViewPrint::mnuFilePrint_Click() {
  if (running_ || !makeScratch()) return;
  start(ledger::mnuFilePrint_Click(engine().currCopy, folders()));
}

void ViewPrint::mnuFilePrint4CRA_Click() {
  if (running_ || !makeScratch()) return;
  PrintJob job = ledger::mnuFilePrint4CRA_Click(folders());
  if (job.outcome == PrintJob::Outcome::ShowDeathDate) {
    scratch_.reset();
    if (showDeathDate_) showDeathDate_();
    return;
  }
  start(std::move(job));
}

void ViewPrint::mnuFilePrintAll_Click() {
  if (running_ || !makeScratch()) return;
  start(ledger::mnuFilePrintAll_Click(folders()));
}

void ViewPrint::start(PrintJob job) {
  if (running_) return;
  if (job.outcome != PrintJob::Outcome::Start || job.pages.empty()) {
    scratch_.reset();
    return;
  }
  if (!scratch_ && !makeScratch()) return;
  job_ = std::move(job);
  next_ = 0;
  appended_ = 0;
  printed_.assign(job_.pages.size(), std::nullopt);
  ++run_;
  running_ = true;
  document_ = std::make_unique<PdfJoin>();
  makeWorkers();
  styleSheets_ = printStyleSheets(workers_.front()->page->profile()->httpUserAgent().toStdString());
  const int count = static_cast<int>(job_.pages.size());
  progress_ = new QProgressDialog(tr("Preparing the pages..."), tr("Cancel"), 0, count, window_);
  progress_->setWindowTitle(tr("Print"));
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setMinimumDuration(0);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  connect(progress_, &QProgressDialog::canceled, this, &ViewPrint::buttonCancel_Click);
  progress_->show();
  // A page that cannot be started stops the run, and with it the workers.
  for (std::size_t k = 0; running_ && k < workers_.size(); ++k) startNextPage(*workers_[k]);
  if (running_) showProgress();
}

QString ViewPrint::composePage(const std::string& name, QString& error) const {
  QFile file(q(configFolder("Print/") + name + ".htm"));
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("The print page \"%1\" is missing.").arg(q(name));
    return {};
  }
  QString html = QString::fromUtf8(file.readAll());
  // The style sheets that suit this web engine, chosen in memory.
  html.replace("href=\"CSS/PRINT.css\"", "href=\"" + q(styleSheets_.first) + "\"");
  html.replace("href=\"CSS/STYLE.css\"", "href=\"" + q(styleSheets_.second) + "\"");
  // The condensed T1 pages of this run, from the run's own folder.
  static const QRegularExpression condensed("<iframe scrolling=\"no\" data-condensed=\"(\\d+)\" srcdoc=\"\">");
  QString out;
  qsizetype last = 0;
  for (auto it = condensed.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QFile part(scratch_->filePath("T1-C-" + m.captured(1) + ".htm"));
    const QString text = part.open(QIODevice::ReadOnly) ? QString::fromUtf8(part.readAll()) : QString();
    out += html.mid(last, m.capturedStart() - last);
    out += "<iframe scrolling=\"no\" srcdoc=\"" + htmlAttr(text) + "\">";
    last = m.capturedEnd();
  }
  out += html.mid(last);
  return out;
}

// The progress names the first page not yet in the document: the one the
// filer waits for. A modal progress dialog handles the events waiting when
// its value changes, and with them the other pages' answers or Cancel: it
// is the last thing a handler does.
void ViewPrint::showProgress() {
  if (!progress_ || appended_ >= static_cast<int>(job_.pages.size())) return;
  progress_->setLabelText(tr("Printing page %1 of %2: %3")
                              .arg(appended_ + 1)
                              .arg(job_.pages.size())
                              .arg(q(job_.pages[static_cast<std::size_t>(appended_)].form)));
  progress_->setValue(appended_);
}

void ViewPrint::startNextPage(Worker& w) {
  w.index = -1;
  if (next_ >= static_cast<int>(job_.pages.size())) return;
  const int index = next_++;
  QString error;
  const QString html = composePage(job_.pages[static_cast<std::size_t>(index)].page, error);
  if (!error.isEmpty()) {
    stop(false, error);
    return;
  }
  w.index = index;
  w.loading = true;
  w.loadTimer->start(loadTimeoutMs_);
  w.page->setHtml(html, QUrl::fromLocalFile(q(configFolder("Print/"))));
}

void ViewPrint::pageLoaded(Worker& w, bool ok) {
  if (!running_ || !w.loading) return;  // "about:blank" after a run, or a stale load
  w.loading = false;
  w.loadTimer->stop();
  if (!ok) {
    stop(false, notLoaded(job_.pages[static_cast<std::size_t>(w.index)].page));
    return;
  }
  const int run = run_;
  w.page->runJavaScript("typeof ledgerScan === 'function' ? ledgerScan() : ''",
                        [this, &w, run](const QVariant& v) {
                          if (run == run_ && running_) pageScanned(w, v.toString());
                        });
}

void ViewPrint::pageScanned(Worker& w, const QString& json) {
  const PrintPage& p = job_.pages[static_cast<std::size_t>(w.index)];
  if (json.isEmpty()) {
    stop(false, QStringLiteral("The print page \"%1\" is not a print page.").arg(q(p.page)));
    return;
  }
  // The page being filled is the one the return's state names while it is.
  thisWorkBook().currPrintIndex = w.index;
  engine().currPrintForm = p.form;
  const PageFill fill = fillPage(parseScan(json), *p.copy, p.form);
  const int run = run_;
  w.page->runJavaScript("ledgerApply(" + fillJson(fill) + ")", [this, &w, run](const QVariant&) {
    if (run != run_ || !running_) return;
    const QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(1, 18, 0, 0), QPageLayout::Point);
    w.printing = true;
    w.page->printToPdf(w.scratchFile, layout);
  });
}

void ViewPrint::pagePrinted(Worker& w, const QString& path, bool ok) {
  w.printing = false;
  if (!running_ || w.index < 0) return;
  QFile file(path);
  std::string bytes;
  if (ok && file.open(QIODevice::ReadOnly)) {
    bytes = file.readAll().toStdString();
    file.close();
  }
  QFile::remove(path);
  printed_[static_cast<std::size_t>(w.index)] = std::move(bytes);
  w.index = -1;
  appendPrinted();
  if (appended_ == static_cast<int>(job_.pages.size())) {
    finishRun();
    return;
  }
  startNextPage(w);
  if (running_) showProgress();
}

// The printed pages go into the document in the run's order: a page printed
// before the ones ahead of it waits for them.
void ViewPrint::appendPrinted() {
  const int count = static_cast<int>(job_.pages.size());
  while (appended_ < count && printed_[static_cast<std::size_t>(appended_)]) {
    std::optional<std::string>& bytes = printed_[static_cast<std::size_t>(appended_)];
    // A page that cannot be read as PDF is left out and the run goes on.
    if (!bytes->empty()) document_->append(std::move(*bytes));
    bytes.reset();
    ++appended_;
  }
}

namespace {

// The dialog's own proposal, where it makes one, is the print's document
// name in the working folder, and only on some desktops: the name of the
// return in the home folder, where the save panels start, is proposed on
// every one.
void proposeOutputFile(QPrintDialog& dialog, const QString& path) {
  if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(path);
}

}  // namespace

void ViewPrint::finishRun() {
  progress_->setValue(static_cast<int>(job_.pages.size()));
  if (!running_) return;  // cancelled while the dialog handled its events
  // The return's print state names the run's last page once it has ended.
  thisWorkBook().currPrintIndex = static_cast<int>(job_.pages.size()) - 1;
  engine().currPrintForm = job_.pages.back().form;
  const QString joined = scratch_->filePath("print.pdf");
  if (document_->pageCount() == 0 || !document_->write(joined.toStdString())) {
    stop(false, tr("The printed pages could not be put together."));
    return;
  }
  progress_->hide();
  if (!outputFile_.isEmpty()) {
    const bool copied = writePrivateCopy(joined, outputFile_);
    stop(copied, copied ? QString() : tr("Cannot write %1.").arg(outputFile_));
    return;
  }
  QPrinter printer;
  const QString proposed = QString::fromStdString(printFileName(thisWorkBook().taxFileName));
  printer.setDocName(QFileInfo(proposed).completeBaseName());
  QPrintDialog dialog(&printer, window_);
  proposeOutputFile(dialog, QDir(QDir::homePath()).filePath(proposed));
  if (dialog.exec() != QDialog::Accepted) {
    stop(false, QString());
    return;
  }
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    const bool copied = writePrivateCopy(joined, printer.outputFileName());
    stop(copied, copied ? QString() : tr("Cannot write %1.").arg(printer.outputFileName()));
    return;
  }
  // The system's print spooler takes the PDF as it stands.
  QStringList args;
  if (!printer.printerName().isEmpty()) args << "-d" << printer.printerName();
  args << "-n" << QString::number(printer.copyCount()) << "--" << joined;
  const int rc = QProcess::execute("lp", args);
  stop(rc == 0, rc == 0 ? QString() : tr("The document could not be sent to the printer."));
}

void ViewPrint::buttonCancel_Click() {
  if (!running_) return;
  stop(false, QString());
}

// A page still writing its PDF goes when the writing ends, and what it wrote
// with it: deleting it in the middle brings the web engine down.
void ViewPrint::retire(Worker& w) {
  w.loadTimer->stop();
  w.loadTimer->deleteLater();
  QWebEnginePage* page = w.page;
  page->disconnect(this);
  auto leave = [](QWebEnginePage* p) {
    p->triggerAction(QWebEnginePage::Stop);
    p->setUrl(QUrl("about:blank"));  // the filled page holds the SIN
    p->deleteLater();
  };
  if (w.printing) {
    retiring_.push_back(page);
    connect(page, &QWebEnginePage::pdfPrintingFinished, this, [this, page, leave](const QString& path, bool) {
      QFile::remove(path);
      retiring_.erase(std::remove(retiring_.begin(), retiring_.end(), page), retiring_.end());
      leave(page);
    });
  } else {
    leave(page);
  }
}

void ViewPrint::stop(bool done, const QString& message) {
  running_ = false;
  ++run_;
  for (const auto& w : workers_) retire(*w);
  workers_.clear();
  printed_.clear();
  if (progress_) {
    progress_->disconnect(this);
    progress_->hide();
    progress_->deleteLater();
    progress_ = nullptr;
  }
  document_.reset();
  scratch_.reset();  // removes the scratch PDFs and the condensed pages
  if (!message.isEmpty()) MsgBox(message.toStdString());
  emit finished(done, message);
}

}  // namespace ledger
