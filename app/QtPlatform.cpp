#include "app/QtPlatform.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QMainWindow>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <syslog.h>

#include <cstdio>
#include <memory>

#include "app/EditForward.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/ViewEdit.h"
#include "app/ViewInterview.h"
#include "app/ViewNavigate.h"
#include "app/ViewQuickJump.h"
#include "app/core/ReFile.h"
#include "engine/model/Engine.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/InterviewSession.h"
#include "platform/Paths.h"
#include "review/core/ReviewList.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {

// Alert texts are message formats: a literal percent sign is written "%%".
QString messageText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
  }
  return QString::fromStdString(out);
}

}  // namespace

void QtPlatform::attach(QMainWindow* window, ViewEdit* editor) {
  window_ = window;
  editor_ = editor;
}

AlertAnswer QtPlatform::alert(const std::string& title, const std::string& text,
                              AlertButtons buttons) {
  // An alert names the program when its caller gives no title of its own.
  const QString heading = QString::fromUtf8(title.find_first_not_of(' ') == std::string::npos ? kProgramName
                                                                                              : title.c_str());
  QMessageBox box(buttons == AlertButtons::Ok ? QMessageBox::Information : QMessageBox::Question, heading,
                  messageText(text), QMessageBox::NoButton, window_);
  // Alert texts quote stored and downloaded text: never markup.
  box.setTextFormat(Qt::PlainText);
  switch (buttons) {
    case AlertButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
      break;
    case AlertButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      break;
    case AlertButtons::YesNoDefaultNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    case AlertButtons::YesNoCancel:
    case AlertButtons::YesNoCancelDefaultNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(buttons == AlertButtons::YesNoCancel ? QMessageBox::Yes : QMessageBox::No);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return AlertAnswer::Yes;
    case QMessageBox::No: return AlertAnswer::No;
    case QMessageBox::Cancel: return AlertAnswer::Cancel;
    case QMessageBox::Ok: return AlertAnswer::Ok;
    default:
      // Closed without a button: the safe answer for the question asked.
      return buttons == AlertButtons::Ok ? AlertAnswer::Ok
             : buttons == AlertButtons::YesNo || buttons == AlertButtons::YesNoDefaultNo ? AlertAnswer::No
                                              : AlertAnswer::Cancel;
  }
}

void QtPlatform::status(const std::string& text) {
  if (!window_) return;
  if (text.empty())
    window_->statusBar()->clearMessage();
  else
    window_->statusBar()->showMessage(QString::fromStdString(text));
}

void QtPlatform::log(const std::string& line) {
  std::fprintf(stderr, "ledgerline: %s\n", line.c_str());
  syslog(LOG_INFO, "%s", line.c_str());
  if (logObserver) logObserver(line);
}

namespace {

// Qt's file dialog keeps its last folder and history in the "QtProject"
// settings that every Qt program of the user shares, readable by all: they
// would name the folder of the tax files. While a dialog lives, the user's
// settings folder is pointed at the program's private one instead; the
// program's own settings are reached by their file's name meanwhile.
QString& programSettingsFile() {
  static QString file;
  return file;
}

std::unique_ptr<QSettings> programSettings() {
  if (programSettingsFile().isEmpty()) return std::make_unique<QSettings>();
  return std::make_unique<QSettings>(programSettingsFile(), QSettings::NativeFormat);
}

}  // namespace

namespace {

// The dialogs' state file in the program's private folder, a file the
// program names itself: Qt writes a settings file through a link standing
// at its name, so whatever is planted there (a link to the filer's letter)
// is removed first and Qt writes a file of its own.
QString dialogStateFile(const QString& folder) { return folder + QStringLiteral("/QtProject.conf"); }

void clearWhatIsNoFileAt(const QString& file) {
  const QByteArray name = QFile::encodeName(file);
  struct stat st {};
  if (::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) ::unlink(name.constData());
}

// Makes the file at `file` its owner's only, never what a link there leads to.
void keepPrivate(const QString& file) {
  const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, 0600);
  ::close(fd);
}

}  // namespace

PrivateDialogState::PrivateDialogState() {
  const std::string dir = userDataDir("dialogs");
  if (dir.empty()) return;
  clearWhatIsNoFileAt(dialogStateFile(QString::fromStdString(dir)));
  programSettingsFile() = QSettings().fileName();
  // <user settings folder>/<organisation>/<application>.conf
  userFolder_ = QFileInfo(QFileInfo(programSettingsFile()).absolutePath()).absolutePath();
  privateFolder_ = QString::fromStdString(dir);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, privateFolder_);
}

PrivateDialogState::~PrivateDialogState() {
  if (privateFolder_.isEmpty()) return;
  keepPrivate(dialogStateFile(privateFolder_));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder_);
  programSettingsFile().clear();
}

std::string QtPlatform::setting(const std::string& key, const std::string& fallback) {
  const auto held = programSettings();
  QSettings& settings = *held;
  return settings.value(QString::fromStdString(key), QString::fromStdString(fallback))
      .toString()
      .toStdString();
}

void QtPlatform::setSetting(const std::string& key, const std::string& value) {
  const auto held = programSettings();
  QSettings& settings = *held;
  settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
  // The settings name the folders of the user's tax files: readable by
  // their owner only, the file and the program's own folder of it.
  const mode_t previous = ::umask(077);
  settings.sync();
  ::umask(previous);
  const QByteArray file = QFile::encodeName(settings.fileName());
  ::chmod(file.constData(), 0600);
  ::chmod(QFile::encodeName(QFileInfo(settings.fileName()).absolutePath()).constData(), 0700);
}

void QtPlatform::editorSetFocus() {
  if (editor_) editor_->setFocus();
}

void QtPlatform::editorForceBlur() {
  if (editor_) editor_->editForward().forceBlur();
}

void QtPlatform::openURL(const std::string& url) {
  // The browser is for web pages: an address of any other kind (a file, a
  // program's own scheme) could open or run something on this computer.
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  if (!address.isValid() || address.host().isEmpty() ||
      (address.scheme() != QLatin1String("https") && address.scheme() != QLatin1String("http"))) {
    log("Browser: refused to open an address that is not a web page");
    return;
  }
  if (browserStandIn) {
    browserStandIn(url);
    return;
  }
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtPlatform::openOwnPage(const std::string& path) {
  const QFileInfo page(QString::fromStdString(path));
  const QString folder = QFileInfo(QString::fromStdString(userDataDir())).canonicalFilePath();
  const QString canonical = page.canonicalFilePath();
  if (folder.isEmpty() || canonical.isEmpty() || !page.isFile() || !canonical.startsWith(folder + '/')) {
    log("Browser: refused to open a page outside the program's folder");
    return;
  }
  const std::string url = QUrl::fromLocalFile(canonical).toString().toStdString();
  if (browserStandIn) {
    browserStandIn(url);
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(canonical));
}

void QtPlatform::setWindowTitle(const std::string& title) {
  if (window_) window_->setWindowTitle(QString::fromStdString(title));
}

void QtPlatform::editorLoadID() {
  if (editor_) editor_->loadID();
}

AlertAnswer QtPlatform::alertChoice(const std::string& title, const std::string& text,
                                    const std::string& yesButton, const std::string& noButton) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), messageText(text),
                  QMessageBox::NoButton, window_);
  box.setTextFormat(Qt::PlainText);
  QPushButton* yes = box.addButton(QString::fromStdString(yesButton), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QString::fromStdString(noButton), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes ? AlertAnswer::Yes : AlertAnswer::No;
}

int QtPlatform::alertChoice3(const std::string& title, const std::string& text, const std::string& first,
                             const std::string& second, const std::string& third) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), messageText(text),
                  QMessageBox::NoButton, window_);
  box.setTextFormat(Qt::PlainText);
  QPushButton* buttons[3] = {box.addButton(QString::fromStdString(first), QMessageBox::AcceptRole),
                             box.addButton(QString::fromStdString(second), QMessageBox::RejectRole),
                             box.addButton(QString::fromStdString(third), QMessageBox::AcceptRole)};
  box.setDefaultButton(buttons[0]);
  box.setEscapeButton(buttons[1]);
  box.exec();
  for (int k = 0; k < 3; ++k)
    if (box.clickedButton() == buttons[k]) return k;
  return 1;
}

namespace {
QString typeFilter(const std::string& fileType) {
  const QString t = QString::fromStdString(fileType);
  return QStringLiteral("%1 files (*.%1 *.%2)").arg(t, t.toLower());
}
}  // namespace

std::optional<std::string> QtPlatform::openPanel(const std::string& folder,
                                                 const std::string& fileType) {
  const PrivateDialogState privateState;
  const QString path = QFileDialog::getOpenFileName(window_, QString(), QString::fromStdString(folder),
                                                    typeFilter(fileType));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> QtPlatform::savePanel(const std::string& folder,
                                                 const std::string& proposedName,
                                                 const std::string& fileType) {
  const PrivateDialogState privateState;  // outlives the dialog, which writes its state as it goes
  QFileDialog dialog(window_, QString(), QString::fromStdString(folder), typeFilter(fileType));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QString::fromStdString(fileType));
  dialog.selectFile(QString::fromStdString(proposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

int QtPlatform::workbookMaritalStatus() { return engine().maritalStatus; }

void QtPlatform::closeReviewWindow() {
  if (review::ReviewView* view = review::reviewList().view) view->close();
}

void QtPlatform::editorAddField4ReFile(FieldData& field, const std::string&, const std::string& oldDisplay) {
  refile::addField4ReFile(field, oldDisplay);
}

void QtPlatform::quickJumpHide() {
  if (auto* main = dynamic_cast<MainWindow*>(window_)) main->viewQuickJump().hideView();
}

void QtPlatform::navigatorGenerateFormList() {
  if (editor_ && editor_->navigator()) editor_->navigator()->generateFormList();
}

void QtPlatform::navigatorSetTaxpayerItems(const std::string& first, const std::string& second) {
  if (editor_ && editor_->navigator()) editor_->navigator()->setTaxpayerItems(first, second);
}

void QtPlatform::navigatorRenameTaxpayer(int ret, const std::string& title) {
  if (editor_ && editor_->navigator()) editor_->navigator()->renameTaxpayer(ret, title);
}

std::string QtPlatform::interviewNextPage(int ret, const std::string& page) {
  Engine& e = engine();
  if (ret < 0 || ret >= static_cast<int>(e.taxpayers.size())) return {};
  InterviewPages* tree = e.taxpayer(ret).interviewPages.get();
  if (!tree) return {};
  const std::string next = tree->nextPage(page);
  // The page asked for is loaded as a step of the walk.
  interview::Session& s = interview::session();
  s.loadByNavigate = true;
  s.loadByGo = false;
  return next;
}

void QtPlatform::interviewLoadPage(const std::string& page) {
  auto* main = dynamic_cast<MainWindow*>(window_);
  if (!main) return;
  interview::session().noEditReload = false;
  main->viewInterview().controller().loadPage1(page);
}

void QtPlatform::editorCommand(const std::string& command) {
  if (auto* main = dynamic_cast<MainWindow*>(window_)) main->mainMenu().runCommand(command);
}

}  // namespace ledger
