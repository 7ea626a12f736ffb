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
#include <utility>

#include "engine/model/Engine.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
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

QString fillJson(const PageFill& fill, bool numbered) {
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
    for (const BarcodeEdit& b : f.barcodes) {
      QJsonObject o{{"svg", b.svg}, {"drawing", q(b.drawing)}};
      if (!b.note.empty()) o["note"] = q(b.note);
      codes.append(o);
    }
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
      QJsonDocument(QJsonObject{{"frames", frames}, {"blocks", blocks}, {"numbered", numbered}})
          .toJson(QJsonDocument::Compact));
}

// How many pages are worked on at once by default: one a processor, up to
// five; past that they only compete for the processors, and each holds a
// renderer process of its own.
int defaultPagesAtOnce() { return std::clamp(QThread::idealThreadCount(), 1, 5); }

// The run's first page (the ID and T1 sheets, or the mailed return) is
// worked on in parts of about this many frames each, a part a worker: the
// document waits for it, and alone it takes longer than the rest of the run
// shared among the other workers. Each part has a page load and a PDF of its
// own to pay for, so the later pages, worked on side by side anyway, stay
// whole.
constexpr int kFramesAPart = 2;
// Past three parts a part's own load and PDF cost more than its share saves.
constexpr int kMostParts = 3;

// A composed print page cut at the header blocks that begin its frames into
// `parts` pages of about as many frames each, every one with the page's
// head; where each stands in the whole page goes with it. A page that is not
// laid out a header, frame and footer at a time stays whole.
struct PageCut {
  QString html;
  PagePart part;
};

std::vector<PageCut> cutPage(const QString& html, int parts) {
  static const QString header = QStringLiteral("<div id=\"header\"");
  const qsizetype bodyStart = html.indexOf(QStringLiteral("<body>"));
  const qsizetype bodyEnd = html.lastIndexOf(QStringLiteral("</body>"));
  std::vector<qsizetype> starts;
  if (bodyStart >= 0 && bodyEnd > bodyStart)
    for (qsizetype at = html.indexOf(header, bodyStart); at >= 0 && at < bodyEnd; at = html.indexOf(header, at + 1))
      starts.push_back(at);
  const int frames = static_cast<int>(starts.size());
  const qsizetype open = bodyStart + 6;
  if (parts <= 1 || frames < parts ||
      html.mid(open, bodyEnd - open).count(QStringLiteral("<iframe")) != frames)
    return {{html, {}}};
  const QString head = html.left(open), tail = html.mid(bodyEnd);
  std::vector<PageCut> out;
  int blocks = 0;
  for (int k = 0; k < parts; ++k) {
    const int from = k * frames / parts, to = (k + 1) * frames / parts;
    const qsizetype begin = k == 0 ? open : starts[static_cast<std::size_t>(from)];
    const qsizetype end = to == frames ? bodyEnd : starts[static_cast<std::size_t>(to)];
    const QString body = html.mid(begin, end - begin);
    out.push_back({head + body + tail, {from, blocks, 0}});
    blocks += static_cast<int>(body.count(QStringLiteral("<div")));
  }
  for (PageCut& c : out) c.part.blocks = blocks;
  return out;
}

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
// On a failure, `why` says what the writer refused, where it says anything.
bool writePrivateCopy(const QString& from, const QString& to, QString& why) {
  QFile file(from);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  std::string reason;
  const bool written =
      writeFileAtomically(QFile::encodeName(to).toStdString(), bytes.toStdString(), &reason, nullptr, {}, "a printed PDF");
  why = QString::fromStdString(reason);
  return written;
}

// What the run says when the chosen file could not be written.
QString cannotWrite(const QString& file, const QString& why) {
  const QString said = ViewPrint::tr("Cannot write %1.").arg(file);
  return why.isEmpty() ? said : said + QLatin1Char('\n') + why;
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
    // "ledgerline-print-<pid>-XXXXXX": kept while that process runs. A
    // folder only named like one (the user's, another program's) is not a
    // run's and stays, whatever it holds.
    static const QRegularExpression runFolder(QStringLiteral("^ledgerline-print-([0-9]{1,10})-[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch run = runFolder.match(info.fileName());
    if (!run.hasMatch()) continue;
    const qint64 pid = run.captured(1).toLongLong();
    if (pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)) continue;
    QDir(info.absoluteFilePath()).removeRecursively();
  }
}

ViewPrint::ViewPrint(QWidget* window) : QObject(window), window_(window), sparesIdle_(new QTimer(this)) {
  sparesIdle_->setSingleShot(true);
  sparesIdle_->setInterval(spareLifetimeMs_);
  connect(sparesIdle_, &QTimer::timeout, this, &ViewPrint::releaseSpares);
}

void ViewPrint::setSpareLifetime(int ms) {
  spareLifetimeMs_ = std::max(0, ms);
  sparesIdle_->setInterval(spareLifetimeMs_);
  if (sparesIdle_->isActive()) sparesIdle_->start();
}

QWebEnginePage* ViewPrint::newPage() {
  auto* page = new QWebEnginePage(this);
  // The label boxes are drawn as vectors because backgrounds are not printed.
  page->settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds, false);
  page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  return page;
}

// The next run's pages, each having loaded a page with the print pages'
// script, style sheets and font: a filer who prints again does not wait for
// the web engine to start a process for each. They hold nothing of the
// return.
void ViewPrint::prepareSpares() {
  if (running_) return;
  const std::size_t wanted = static_cast<std::size_t>(pagesAtOnce_ > 0 ? pagesAtOnce_ : defaultPagesAtOnce());
  const QString warm = QStringLiteral(
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><link rel=\"stylesheet\" href=\"%1\">"
      "<link rel=\"stylesheet\" href=\"%2\"><script src=\"print.js\"></script></head><body><div id=\"header\">"
      "<span>0</span></div><iframe scrolling=\"no\" srcdoc=\"&lt;p style=&quot;font:9pt Arial,sans-serif&quot;&gt;"
      "0 &lt;b&gt;0&lt;/b&gt;&lt;/p&gt;\"></iframe></body></html>");
  while (spares_.size() < wanted) {
    auto spare = std::make_unique<Spare>();
    Spare* s = spare.get();
    s->page = newPage();
    connect(s->page, &QWebEnginePage::loadFinished, this, [s](bool) { s->ready = true; });
    s->page->setHtml(warm.arg(q(styleSheets_.first), q(styleSheets_.second)),
                     QUrl::fromLocalFile(q(configFolder("Print/"))));
    spares_.push_back(std::move(spare));
  }
  // A print is likely soon after one (a copy for the spouse, the mailing
  // after a look at all forms); past that the pages only hold memory.
  sparesIdle_->start();
}

// Each spare holds a web engine process of its own, about 75 MB resident:
// they go once no print has come for a while.
void ViewPrint::releaseSpares() {
  if (running_) return;
  for (const auto& s : spares_) {
    s->page->disconnect(this);
    s->page->deleteLater();
  }
  spares_.clear();
}

// Each run has pages of its own, so that no late signal of an ended run
// reaches the next one. The web engine renders each page in a process of its
// own: a few pages go through their load, layout and PDF writing side by
// side, while the document still takes them in the run's order.
void ViewPrint::makeWorkers() {
  const int wanted = pagesAtOnce_ > 0 ? pagesAtOnce_ : defaultPagesAtOnce();
  // A run of one page has as many workers: the page may be worked on in parts.
  for (int k = 0; k < wanted; ++k) {
    auto made = std::make_unique<Worker>();
    Worker& w = *made;
    // A spare still loading is left to finish: its answer would reach the run.
    const auto ready = std::find_if(spares_.begin(), spares_.end(), [](const auto& s) { return s->ready; });
    if (ready != spares_.end()) {
      w.page = (*ready)->page;
      w.page->disconnect(this);
      spares_.erase(ready);
    } else {
      w.page = newPage();
    }
    w.scratchFile = scratch_->filePath(k == 0 ? QStringLiteral("ALLPRT.pdf") : QStringLiteral("ALLPRT-%1.pdf").arg(k + 1));
    w.loadTimer = new QTimer(this);
    w.loadTimer->setSingleShot(true);
    connect(w.loadTimer, &QTimer::timeout, this, [this, &w] {
      if (!running_ || w.index < 0) return;
      stop(false, notLoaded(pageOf(w).page));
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
  composed_ = 0;
  next_ = 0;
  appended_ = 0;
  appendedPieces_ = 0;
  pieces_.clear();
  ++run_;
  running_ = true;
  sparesIdle_->stop();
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

// The pieces of print page `page`: the page, or its parts for the run's
// first page. The parts of a page are never more than the workers, so that
// all of them can wait for each other at once.
bool ViewPrint::addPieces(int page, QString& error) {
  const QString html = composePage(job_.pages[static_cast<std::size_t>(page)].page, error);
  if (!error.isEmpty()) return false;
  const int frames = static_cast<int>(html.count(QStringLiteral("<iframe")));
  const int parts = page > 0 ? 1 : std::clamp(frames / kFramesAPart, 1, std::min(kMostParts, static_cast<int>(workers_.size())));
  const std::vector<PageCut> cuts = cutPage(html, parts);
  const int first = static_cast<int>(pieces_.size());
  for (const PageCut& c : cuts) {
    Piece p;
    p.page = page;
    p.first = first;
    p.parts = static_cast<int>(cuts.size());
    p.html = c.html;
    p.part = c.part;
    pieces_.push_back(std::move(p));
  }
  return true;
}

const PrintPage& ViewPrint::pageOf(const Worker& w) const {
  return job_.pages[static_cast<std::size_t>(pieces_[static_cast<std::size_t>(w.index)].page)];
}

void ViewPrint::startNextPage(Worker& w) {
  w.index = -1;
  if (next_ == static_cast<int>(pieces_.size())) {
    if (composed_ >= static_cast<int>(job_.pages.size())) return;
    QString error;
    if (!addPieces(composed_++, error)) {
      stop(false, error);
      return;
    }
  }
  const int index = next_++;
  w.index = index;
  w.loading = true;
  w.loadTimer->start(loadTimeoutMs_);
  w.page->setHtml(pieces_[static_cast<std::size_t>(index)].html, QUrl::fromLocalFile(q(configFolder("Print/"))));
}

void ViewPrint::pageLoaded(Worker& w, bool ok) {
  if (!running_ || !w.loading) return;  // "about:blank" after a run, or a stale load
  w.loading = false;
  w.loadTimer->stop();
  if (!ok) {
    stop(false, notLoaded(pageOf(w).page));
    return;
  }
  const int run = run_;
  w.page->runJavaScript("typeof ledgerScan === 'function' ? ledgerScan() : ''",
                        [this, &w, run](const QVariant& v) {
                          if (run == run_ && running_) pageScanned(w, v.toString());
                        });
}

void ViewPrint::pageScanned(Worker& w, const QString& json) {
  Piece& piece = pieces_[static_cast<std::size_t>(w.index)];
  const PrintPage& p = job_.pages[static_cast<std::size_t>(piece.page)];
  if (json.isEmpty()) {
    stop(false, QStringLiteral("The print page \"%1\" is not a print page.").arg(q(p.page)));
    return;
  }
  // The page being filled is the one the return's state names while it is.
  thisWorkBook().currPrintIndex = piece.page;
  engine().currPrintForm = p.form;
  const PageFill fill = fillPage(parseScan(json), *p.copy, p.form, piece.part);
  const int run = run_;
  const bool whole = piece.parts == 1;
  w.page->runJavaScript("ledgerApply(" + fillJson(fill, whole) + ")", [this, &w, run, whole](const QVariant& v) {
    if (run != run_ || !running_) return;
    if (whole) {
      printPiece(w, v.toInt() >= 0);
      return;
    }
    Piece& filled = pieces_[static_cast<std::size_t>(w.index)];
    filled.sheets = std::max(-1, v.toInt());
    filled.filled = &w;
    numberParts(filled.first);
  });
}

// Once every part of a page is filled, each numbers its sheets within the
// whole page's and is printed.
void ViewPrint::numberParts(int first) {
  const int parts = pieces_[static_cast<std::size_t>(first)].parts;
  int total = 0;
  for (int k = first; k < first + parts; ++k) {
    if (k >= static_cast<int>(pieces_.size()) || !pieces_[static_cast<std::size_t>(k)].filled) return;
    total += std::max(0, pieces_[static_cast<std::size_t>(k)].sheets);
  }
  const int run = run_;
  int before = 0;
  for (int k = first; k < first + parts; ++k) {
    Piece& piece = pieces_[static_cast<std::size_t>(k)];
    Worker* w = std::exchange(piece.filled, nullptr);
    const bool sheets = piece.sheets >= 0;
    w->page->runJavaScript(QStringLiteral("ledgerNumber(%1, %2)").arg(before).arg(total), [this, w, run, sheets](const QVariant&) {
      if (run == run_ && running_) printPiece(*w, sheets);
    });
    before += std::max(0, piece.sheets);
  }
}

void ViewPrint::printPiece(Worker& w, bool sheets) {
  // A page all of whose form pages went prints nothing, not a blank sheet.
  if (!sheets) {
    pagePrinted(w, QString(), false);
    return;
  }
  const QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(1, 18, 0, 0),
                           QPageLayout::Point);
  w.printing = true;
  w.page->printToPdf(w.scratchFile, layout);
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
  pieces_[static_cast<std::size_t>(w.index)].printed = std::move(bytes);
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
  while (appendedPieces_ < static_cast<int>(pieces_.size()) &&
         pieces_[static_cast<std::size_t>(appendedPieces_)].printed) {
    Piece& piece = pieces_[static_cast<std::size_t>(appendedPieces_)];
    // A page that cannot be read as PDF is left out and the run goes on.
    if (!piece.printed->empty()) document_->append(std::move(*piece.printed));
    piece.printed = std::string();
    piece.html.clear();
    ++appendedPieces_;
    if (appendedPieces_ == piece.first + piece.parts) ++appended_;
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
    QString why;
    const bool copied = writePrivateCopy(joined, outputFile_, why);
    stop(copied, copied ? why : cannotWrite(outputFile_, why));  // written: what it could not keep, if anything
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
    QString why;
    const bool copied = writePrivateCopy(joined, printer.outputFileName(), why);
    stop(copied, copied ? why : cannotWrite(printer.outputFileName(), why));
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
  pieces_.clear();
  if (progress_) {
    progress_->disconnect(this);
    progress_->hide();
    progress_->deleteLater();
    progress_ = nullptr;
  }
  document_.reset();
  scratch_.reset();  // removes the scratch PDFs and the condensed pages
  if (!styleSheets_.first.empty()) QTimer::singleShot(0, this, &ViewPrint::prepareSpares);
  if (!message.isEmpty()) MsgBox(message.toStdString());
  emit finished(done, message);
}

}  // namespace ledger
