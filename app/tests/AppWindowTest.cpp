// The update check against a stand-in of the maker's server on 127.0.0.1,
// the help window, and opening a tax file handed over by the desktop.

#include <QTcpServer>
#include <QTcpSocket>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <sys/stat.h>

#include <fstream>

#include "app/AppDelegate.h"
#include "app/ViewHelp.h"
#include "app/core/UpdateCheck.h"
#include "app/tests/WindowFixture.h"
#include "platform/Paths.h"

namespace ledger::testing {
namespace {

// Answers every request with one page, or never answers at all.
class StandInServer {
 public:
  explicit StandInServer(std::string body, bool answers = true) : body_(std::move(body)) {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this, answers] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        ++requests;
        if (!answers) continue;  // keeps the connection open, silent
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
          s->readAll();
          const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                                    std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
          s->write(reply.data(), static_cast<qint64>(reply.size()));
          s->disconnectFromHost();
        });
      }
    });
  }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/updates/version.htm"; }
  int requests = 0;

 private:
  std::string body_;
  QTcpServer server_;
};

// Streams an answer far larger than any version page, as fast as the
// client takes it, and counts what it could send.
class FloodServer {
 public:
  FloodServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
          s->readAll();
          const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 1073741824\r\n\r\n";
          s->write(head);
          more(s);
        });
        QObject::connect(s, &QTcpSocket::bytesWritten, s, [this, s](qint64) { more(s); });
      }
    });
  }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/version.htm"; }
  qint64 sent = 0;

 private:
  void more(QTcpSocket* s) {
    if (s->state() != QAbstractSocket::ConnectedState || sent >= (1LL << 30) || s->bytesToWrite() > 0) return;
    const QByteArray chunk(64 * 1024, 'x');
    sent += s->write(chunk);
  }
  QTcpServer server_;
};

class AppWindowTest : public WindowTest {
 protected:
  // The stand-ins answer over plain http on this computer, which a test's
  // settings allow; the settings live in the test's own folder.
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(settingsHome.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome.path());
    platform.setSetting(update::kAllowLoopbackHttpKey, "1");
  }
  void TearDown() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    WindowTest::TearDown();
  }
  // Runs the check and waits for its answer.
  void check(const std::string& address, int timeoutMs = 5000) {
    bool done = false;
    window->appDelegate().timeoutMs = timeoutMs;
    window->appDelegate().checkForUpdates(address, [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }, 15000)) << "the check never answered";
  }
  QTemporaryDir settingsHome;
  std::string versionPage(const char* value) {
    return std::string("<html><body><input id=\"version\" value=\"") + value + "\"></body></html>";
  }
};

TEST_F(AppWindowTest, TheUpdateCheckReadsTheVersionPageOfTheAddressItIsGiven) {
  StandInServer same(versionPage("1.1.2 (1)"));
  check(same.address());
  EXPECT_EQ(same.requests, 1);
  ASSERT_FALSE(alerts.empty());
  EXPECT_EQ(alerts.back(), update::kLatestText);
  EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());

  StandInServer error("<html><body><p>Not here</p></body></html>");
  check(error.address());
  EXPECT_EQ(alerts.back(), update::kOfflineText);

  // Accepting a newer release closes the program through the save question.
  StandInServer newer(versionPage("1.2.0 (0)"));
  answerWith = QMessageBox::Yes;
  check(newer.address());
  EXPECT_TRUE(window->appDelegate().closeByUpdate());
  EXPECT_EQ(std::count(alerts.begin(), alerts.end(), update::kUpdateText), 1);
  answerWith = QMessageBox::NoButton;
}

TEST_F(AppWindowTest, NoServerOrASilentOneIsReportedAsOffline) {
  quint16 port = 0;
  {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    port = probe.serverPort();
  }
  check("http://127.0.0.1:" + std::to_string(port) + "/version.htm");
  EXPECT_EQ(alerts.back(), update::kOfflineText);

  StandInServer silent("", false);
  check(silent.address(), 300);
  EXPECT_EQ(silent.requests, 1);
  EXPECT_EQ(alerts.back(), update::kOfflineText);

  // An address that is no web address is never fetched.
  check("file:///etc/passwd");
  EXPECT_EQ(alerts.back(), update::kNoAddressText);
  EXPECT_FALSE(window->appDelegate().closeByUpdate());
}

TEST_F(AppWindowTest, TheUpdateCheckFetchesOverHttpsOnlyButFromAStandInAllowedByTheSettings) {
  StandInServer same(versionPage("1.1.2 (1)"));
  platform.setSetting(update::kAllowLoopbackHttpKey, "");
  check(same.address());
  EXPECT_EQ(alerts.back(), update::kNoAddressText);
  EXPECT_EQ(same.requests, 0);
  // Allowed, plain http still reaches this computer only; nothing is fetched.
  platform.setSetting(update::kAllowLoopbackHttpKey, "1");
  check("http://example.invalid/version.htm");
  EXPECT_EQ(alerts.back(), update::kNoAddressText);
  EXPECT_TRUE(update::fetchableAddress("https", "example.invalid", false));
  EXPECT_FALSE(update::fetchableAddress("http", "localhost", false));
  EXPECT_TRUE(update::fetchableAddress("http", "localhost", true));
}

TEST_F(AppWindowTest, AnAnswerLargerThanAVersionPageIsNotReadOn) {
  FloodServer flood;
  check(flood.address(), 30000);
  EXPECT_EQ(alerts.back(), update::kOfflineText);
  // What the system's buffers took aside, the program stopped taking the
  // answer soon after its first megabyte, far short of the gigabyte offered.
  EXPECT_LT(flood.sent, 64LL << 20);
}

TEST_F(AppWindowTest, TheHelpWindowShowsTheProgramsOwnPagesOnly) {
  ViewHelp& help = window->viewHelp();
  EXPECT_FALSE(help.showPage("/etc/hostname"));
  // Only the help folder and the program's own folder are shown from; a
  // page there is a document: its script does not run.
  QTemporaryDir pages;
  const std::string dir = pages.path().toStdString() + "/";
  std::ofstream(dir + "agency.htm") << "<html><body><p id=t>text</p><script>document.title='ran';</script></body></html>";
  EXPECT_FALSE(help.showPage(dir + "agency.htm"));
  bool loaded = false;
  QObject::connect(&help, &ViewHelp::pageLoaded, [&](bool) { loaded = true; });
  std::ofstream(userDataDir() + "/help-test.htm")
      << "<html><head><title>Help</title></head><body><p>Plain</p><script>document.title='ran';</script></body></html>";
  ASSERT_TRUE(help.showPage(userDataDir() + "/help-test.htm"));
  ASSERT_TRUE(waitFor([&] { return loaded; }));
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.wbHelpBrowser->title().toStdString(), "Help");
  std::remove((userDataDir() + "/help-test.htm").c_str());
  // A pipe named like a page in the program's folder would hold the page's
  // loading forever: only a regular file is shown.
  const std::string pipe = userDataDir() + "/help-pipe.htm";
  std::remove(pipe.c_str());
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(help.showPage(pipe));
  std::remove(pipe.c_str());
}

TEST_F(AppWindowTest, AFileHandedOverWithUnsavedChangesAsksAndCancelKeepsTheOpenFile) {
  thisWorkBook().saved = false;
  setFieldValue("Kept", "first_name", "ID", "0", "0");
  answerWith = QMessageBox::Cancel;
  EXPECT_FALSE(window->appDelegate().openFile("/no/such/file.X19"));
  ASSERT_FALSE(alerts.empty());
  EXPECT_EQ(alerts.back().rfind("Do you want to save the changes you made to ", 0), 0u);
  EXPECT_EQ(getFieldValue("first_name", "ID", "0", "0").text(), "Kept");
  answerWith = QMessageBox::No;
  EXPECT_FALSE(window->appDelegate().openFile("/no/such/file.X19"));
  EXPECT_EQ(getFieldValue("first_name", "ID", "0", "0").text(), "Kept");
  answerWith = QMessageBox::NoButton;
}

}  // namespace
}  // namespace ledger::testing
