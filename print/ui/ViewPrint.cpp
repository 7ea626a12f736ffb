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

ViewPrint::ViewPrint(QWidget* window) : QObject(window), window_(window) {
  loadTimer_.setSingleShot(true);
  connect(&loadTimer_, &QTimer::timeout, this, [this] {
    if (!running_) return;
    const std::string name = job_.pages[static_cast<std::size_t>(index_)].page;
    stop(false, QStringLiteral("The print page \"%1\" did not load. Printing was stopped.").arg(q(name)));
  });
}

// Each run has a page of its own, so that no late signal of an ended run
// reaches the next one.
void ViewPrint::makePage() {
  page_ = new QWebEnginePage(this);
  // The label boxes are drawn as vectors because backgrounds are not printed.
  page_->settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds, false);
  page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  connect(page_, &QWebEnginePage::loadFinished, this, &ViewPrint::pageLoaded);
  connect(page_, &QWebEnginePage::pdfPrintingFinished, this, &ViewPrint::pagePrinted);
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
  index_ = 0;
  ++run_;
  running_ = true;
  document_ = std::make_unique<PdfJoin>();
  makePage();
  styleSheets_ = printStyleSheets(page_->profile()->httpUserAgent().toStdString());
  const int count = static_cast<int>(job_.pages.size());
  progress_ = new QProgressDialog(tr("Preparing the pages..."), tr("Cancel"), 0, count, window_);
  progress_->setWindowTitle(tr("Print"));
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setMinimumDuration(0);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  connect(progress_, &QProgressDialog::canceled, this, &ViewPrint::buttonCancel_Click);
  progress_->show();
  loadPage();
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

void ViewPrint::loadPage() {
  const PrintPage& p = job_.pages[static_cast<std::size_t>(index_)];
  thisWorkBook().currPrintIndex = index_;
  engine().currPrintForm = p.form;
  progress_->setValue(index_);
  progress_->setLabelText(tr("Printing page %1 of %2: %3")
                              .arg(index_ + 1)
                              .arg(job_.pages.size())
                              .arg(q(p.form)));
  QString error;
  const QString html = composePage(p.page, error);
  if (!error.isEmpty()) {
    stop(false, error);
    return;
  }
  loading_ = true;
  loadTimer_.start(loadTimeoutMs_);
  page_->setHtml(html, QUrl::fromLocalFile(q(configFolder("Print/"))));
}

void ViewPrint::pageLoaded(bool ok) {
  if (!running_ || !loading_) return;  // "about:blank" after a run, or a stale load
  loading_ = false;
  loadTimer_.stop();
  if (!ok) {
    stop(false, QStringLiteral("The print page \"%1\" did not load. Printing was stopped.")
                    .arg(q(job_.pages[static_cast<std::size_t>(index_)].page)));
    return;
  }
  const int run = run_;
  page_->runJavaScript("typeof ledgerScan === 'function' ? ledgerScan() : ''",
                       [this, run](const QVariant& v) {
                         if (run == run_ && running_) pageScanned(v.toString());
                       });
}

void ViewPrint::pageScanned(const QString& json) {
  const PrintPage& p = job_.pages[static_cast<std::size_t>(index_)];
  if (json.isEmpty()) {
    stop(false, QStringLiteral("The print page \"%1\" is not a print page.").arg(q(p.page)));
    return;
  }
  const PageFill fill = fillPage(parseScan(json), *p.copy, p.form);
  const int run = run_;
  page_->runJavaScript("ledgerApply(" + fillJson(fill) + ")", [this, run](const QVariant&) {
    if (run != run_ || !running_) return;
    const QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(1, 18, 0, 0), QPageLayout::Point);
    printing_ = true;
    page_->printToPdf(scratch_->filePath("ALLPRT.pdf"), layout);
  });
}

void ViewPrint::pagePrinted(const QString& path, bool ok) {
  printing_ = false;
  if (!running_) return;
  QFile file(path);
  if (ok && file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.readAll();
    file.close();
    // A page that cannot be read as PDF is left out and the run goes on.
    document_->append(bytes.toStdString());
  }
  QFile::remove(path);
  if (index_ + 1 < static_cast<int>(job_.pages.size())) {
    ++index_;
    loadPage();
    return;
  }
  finishRun();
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

void ViewPrint::stop(bool done, const QString& message) {
  running_ = false;
  loading_ = false;
  loadTimer_.stop();
  ++run_;
  if (page_) {
    QWebEnginePage* page = page_;
    page_ = nullptr;
    page->disconnect(this);
    auto retire = [](QWebEnginePage* p) {
      p->triggerAction(QWebEnginePage::Stop);
      p->setUrl(QUrl("about:blank"));  // the filled page holds the SIN
      p->deleteLater();
    };
    if (printing_) {
      // Cancelled while the page is written out: it goes when the writing
      // ends, and what it wrote with it.
      retiring_.push_back(page);
      connect(page, &QWebEnginePage::pdfPrintingFinished, this, [this, page, retire](const QString& path, bool) {
        QFile::remove(path);
        retiring_.erase(std::remove(retiring_.begin(), retiring_.end(), page), retiring_.end());
        retire(page);
      });
    } else {
      retire(page);
    }
    printing_ = false;
  }
  if (progress_) {
    progress_->disconnect(this);
    progress_->hide();
    progress_->deleteLater();
    progress_ = nullptr;
  }
  document_.reset();
  scratch_.reset();  // removes the scratch PDF and the condensed pages
  if (!message.isEmpty()) MsgBox(message.toStdString());
  emit finished(done, message);
}

}  // namespace ledger
