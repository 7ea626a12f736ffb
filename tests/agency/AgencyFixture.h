#pragma once
// The stand-in agency (agency.py), started on 127.0.0.1 at a free port with
// TLS from a throwaway certificate authority made at set-up, and a fresh
// engine whose client trusts that authority only through the TLS
// configuration the fixture installs.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSslCertificate>
#include <QTimer>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "efile/services/HTTPHandler.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "review/core/ReviewClock.h"
#include "storage/WorkBook.h"
#include "tests/agency/Certificates.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {

namespace fs = std::filesystem;
using netfile::HTTPHandler;

// What a message adds when the return went out and no answer of the
// agency's own came back.
inline const std::string kMayHave =
    " The return was sent, so the agency may have received it. Before you file it again, find out whether it was "
    "received:";

// Runs the event loop until `done` holds or `ms` passed. In a namespace of
// its own: the window tests that include this header have their own.
namespace standin {
inline bool waitFor(const std::function<bool()>& done, int ms = 15000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) {
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return done();
}
}  // namespace standin

// The program's schemas, which the stand-in checks the return against.
inline QString schemaDir() {
  QString config = QString::fromLocal8Bit(qgetenv("LEDGER_CONFIG_DIR"));
#ifdef LEDGER_BUILD_CONFIG_DIR
  if (config.isEmpty()) config = QStringLiteral(LEDGER_BUILD_CONFIG_DIR);
#endif
  return config + "/HelpFiles/xsd";
}

// A test script (agency.py, proxy.py) running beside the test: it prints
// what it listens on, and ends when its standard input closes.
class ScriptProcess {
 public:
  ScriptProcess(const QString& script, const QStringList& arguments) {
    process_.setProgram("python3");
    process_.setArguments(QStringList{script} + arguments);
    process_.start();
    process_.waitForStarted(10000);
  }
  ~ScriptProcess() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  // The number of the next line it printed that begins with `what`.
  int announced(const char* what) {
    while (process_.state() == QProcess::Running && !process_.canReadLine()) process_.waitForReadyRead(10000);
    const QByteArray line = process_.readLine().trimmed();
    return line.startsWith(what) ? line.mid(static_cast<qsizetype>(std::strlen(what))).toInt() : 0;
  }

 private:
  QProcess process_;
};

// One running stand-in with one certificate.
class StandIn {
 public:
  // `extra`: further arguments (a software key also starts its time service).
  StandIn(const std::string& dir, const std::string& name, const std::string& cert, const std::string& key,
          const QStringList& extra = {})
      : scenario_(dir + "/" + name + ".scenario"), record_(dir + "/" + name + ".record") {
    setScenario("terms");
    process_ = std::make_unique<ScriptProcess>(
        LEDGER_AGENCY_SCRIPT,
        QStringList{"--cert", QString::fromStdString(cert), "--key", QString::fromStdString(key), "--scenario-file",
                    QString::fromStdString(scenario_), "--record", QString::fromStdString(record_), "--slow-seconds",
                    "3", "--schemas", schemaDir()} +
            extra);
    port_ = process_->announced("PORT ");
    if (extra.contains("--software-key")) timePort_ = process_->announced("TIME ");
  }
  int port() const { return port_; }
  int timePort() const { return timePort_; }
  void setScenario(const std::string& name) { std::ofstream(scenario_, std::ios::trunc) << name; }
  // What the stand-in received, one object a request.
  std::vector<QJsonObject> received() const {
    std::vector<QJsonObject> out;
    QFile f(QString::fromStdString(record_));
    if (!f.open(QIODevice::ReadOnly)) return out;
    while (!f.atEnd()) out.push_back(QJsonDocument::fromJson(f.readLine()).object());
    return out;
  }
  void forget() { fs::remove(record_); }

 private:
  std::string scenario_, record_;
  std::unique_ptr<ScriptProcess> process_;
  int port_ = 0;
  int timePort_ = 0;
};

// The test's browser: asks for `url` trusting the stand-ins' authority and
// follows the redirects itself (the sign-in page's to the program's local
// listener). The last answer as its status, a space and its body.
inline std::string browse(std::string url, const std::string& authorityPem) {
  QNetworkAccessManager web;
  for (int hop = 0; hop < 3; ++hop) {
    QNetworkRequest request{QUrl(QString::fromStdString(url), QUrl::StrictMode)};
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(QString::fromStdString(authorityPem)));
    request.setSslConfiguration(tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = web.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    const QByteArray location = reply->rawHeader("Location");
    delete reply;
    if (status != 302) return std::to_string(status) + " " + body.toStdString();
    url = location.toStdString();
  }
  return "too many redirects";
}

// The three stand-ins a suite shares: one with a good certificate, one whose
// certificate names another host, one from an unknown authority; and the TLS
// configuration that trusts the throwaway authority, installed in the client.
struct StandIns {
  static void start() {
    char templ[] = "/tmp/ledger-agency-XXXXXX";
    dir = new std::string(::mkdtemp(templ));
    const std::string& d = *dir;
    std::ofstream(d + "/ip.ext") << "subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n";
    std::ofstream(d + "/other.ext") << "subjectAltName=DNS:agency.invalid\nextendedKeyUsage=serverAuth\n";
    for (const char* ca : {"ca", "rogue"}) ASSERT_TRUE(makeAuthority(d, ca));
    ASSERT_TRUE(makeLeaf(d, "good", "ca", "/CN=good", "ip"));
    ASSERT_TRUE(makeLeaf(d, "otherhost", "ca", "/CN=otherhost", "other"));
    ASSERT_TRUE(makeLeaf(d, "unknown", "rogue", "/CN=unknown", "ip"));
    good = new StandIn(d, "good", d + "/good.pem", d + "/good.key");
    otherHost = new StandIn(d, "otherhost", d + "/otherhost.pem", d + "/otherhost.key");
    unknownCa = new StandIn(d, "unknown", d + "/unknown.pem", d + "/unknown.key");
    HTTPHandler::setAuthority(fileText(d + "/ca.pem"));
  }
  static void stop() {
    HTTPHandler::setAuthority(std::nullopt);
    delete good;
    delete otherHost;
    delete unknownCa;
    good = otherHost = unknownCa = nullptr;
    if (!dir) return;
    std::error_code ec;
    fs::remove_all(*dir, ec);
    delete dir;
    dir = nullptr;
  }
  static inline std::string* dir = nullptr;
  static inline StandIn *good = nullptr, *otherHost = nullptr, *unknownCa = nullptr;
};

class AgencyClient : public EngineTest {
 protected:
  static void SetUpTestSuite() {
    StandIns::start();
    dir_ = StandIns::dir;
    good_ = StandIns::good;
    otherHost_ = StandIns::otherHost;
    unknownCa_ = StandIns::unknownCa;
  }
  static void TearDownTestSuite() { StandIns::stop(); }

  void SetUp() override {
    ASSERT_GT(good_->port(), 0);
    home_ = *dir_ + "/home-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(home_);
    ::setenv("HOME", home_.c_str(), 1);
    EngineTest::SetUp();
    resetWorkBook();
    thisWorkBook().Workbook_Open();
    review::setClock([] { return std::int64_t{1588291200}; });  // April 30, 2020 in EST
    enter("ID", "first_name", "Zoë");
    enter("ID", "last_name", "Lee");
    enter("ID", "SIN", "046454286");
    platform.clear();
    good_->forget();
    useHost(*good_);
    client_ = std::make_unique<HTTPHandler>();
    client_->continueWithDocument = [this](FilingMethod m) { steps.push_back("document " + std::to_string(codeOf(m))); };
    client_->continueWithResult = [this](FilingMethod m) { steps.push_back("result " + std::to_string(codeOf(m))); };
  }
  void TearDown() override {
    client_.reset();
    review::setClock({});
    EngineTest::TearDown();
  }

  void useHost(const StandIn& s) {
    platform.setSetting(netfile::kAgencyHostSetting, "127.0.0.1:" + std::to_string(s.port()));
  }
  // Sends one request and waits for its exchange to end.
  bool exchange(FilingMethod method, bool filing) {
    HTTPHandler& c = *client_;
    c.SoapReceivedOK = true;
    QEventLoop loop;
    bool ended = false;
    QObject::connect(&c, &HTTPHandler::exchangeEnded, &loop, [&] {
      ended = true;
      loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    const bool sent = filing ? c.sendSoapRequest(method) : c.sendSoapTermRequest(method);
    if (!ended) loop.exec();
    EXPECT_TRUE(ended) << "the exchange did not end";
    return sent;
  }
  static std::string request(const std::string& operation, const std::string& inner) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
           "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body><" +
           operation + ">" + inner + "</" + operation + "></soapenv:Body></soapenv:Envelope>";
  }
  static std::string filingRequest() {
    return request("FileReturnRequest",
                   "<SIN>046454286</SIN><BirthDate>1985-04-07</BirthDate><TaxYear>2019</TaxYear>"
                   "<AgreementIndicator>1</AgreementIndicator><FirstTimeFilerIndicator>2</FirstTimeFilerIndicator>"
                   "<Return><Return xmlns=\"urn:t1\"><Name>Zoë Lee</Name></Return></Return>");
  }
  Taxpayer& ret() { return engine().taxpayer(0); }
  // The file saved under a name once, as a filer's is: a later save (of a
  // confirmation, of an answer that left the receipt unknown) needs no panel.
  void savedUnderAName() {
    platform.saveAnswers.push_back(home_ + "/Lee.X19");
    thisWorkBook().saveTaxFile();
    ASSERT_TRUE(thisWorkBook().saved);
    platform.clear();
    platform.savePanels.clear();
  }
  void expectNoLeak() {
    for (const std::string& line : platform.logLines)
      for (const char* secret : {"046", "Zoë", "Lee", "CONF12345", "Read these terms"})
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    for (const std::string& line : platform.statuses)
      for (const char* secret : {"046", "Zoë", "Lee", "CONF12345"}) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }

  static inline std::string* dir_ = nullptr;
  static inline StandIn *good_ = nullptr, *otherHost_ = nullptr, *unknownCa_ = nullptr;
  std::string home_;
  std::unique_ptr<HTTPHandler> client_;
  std::vector<std::string> steps;
};


}  // namespace ledger::testing
