// The filing client against the stand-in agency (agency.py), started here on
// 127.0.0.1 at a free port with TLS from a throwaway certificate authority
// made at set-up. The client trusts that authority only through the TLS
// configuration this test installs.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslCertificate>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>

#include "efile/services/HTTPHandler.h"
#include "engine/Engine.h"
#include "engine/FormBase.h"
#include "engine/Taxpayer.h"
#include "review/core/ReviewClock.h"
#include "storage/WorkBook.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;
using netfile::HTTPHandler;

std::string sh(const std::string& dir, const std::string& command) {
  return "cd '" + dir + "' && { " + command + "; } >/dev/null 2>&1";
}

// One running stand-in with one certificate.
class StandIn {
 public:
  StandIn(const std::string& dir, const std::string& name, const std::string& cert, const std::string& key)
      : scenario_(dir + "/" + name + ".scenario"), record_(dir + "/" + name + ".record") {
    setScenario("terms");
    process_.setProgram("python3");
    process_.setArguments({LEDGER_AGENCY_SCRIPT, "--cert", QString::fromStdString(cert), "--key",
                           QString::fromStdString(key), "--scenario-file", QString::fromStdString(scenario_),
                           "--record", QString::fromStdString(record_), "--slow-seconds", "3"});
    process_.start();
    if (!process_.waitForStarted(10000)) return;
    while (process_.state() == QProcess::Running && !process_.canReadLine()) process_.waitForReadyRead(10000);
    const QByteArray line = process_.readLine().trimmed();
    if (line.startsWith("PORT ")) port_ = line.mid(5).toInt();
  }
  ~StandIn() {
    process_.closeWriteChannel();  // the stand-in ends when its input closes
    if (!process_.waitForFinished(5000)) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  int port() const { return port_; }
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
  QProcess process_;
  int port_ = 0;
};

class AgencyClient : public EngineTest {
 protected:
  static void SetUpTestSuite() {
    char templ[] = "/tmp/ledger-agency-XXXXXX";
    dir_ = new std::string(::mkdtemp(templ));
    const std::string& d = *dir_;
    const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    std::ofstream(d + "/ip.ext") << "subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n";
    std::ofstream(d + "/other.ext") << "subjectAltName=DNS:agency.invalid\nextendedKeyUsage=serverAuth\n";
    for (const char* ca : {"ca", "rogue"})
      ASSERT_EQ(std::system(sh(d, "openssl req -x509 " + ec + " -keyout " + ca + ".key -out " + ca +
                                      ".pem -days 2 -subj /CN=" + ca +
                                      " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign")
                                .c_str()),
                0);
    struct Leaf {
      const char *name, *ca, *ext;
    };
    for (const Leaf& l : {Leaf{"good", "ca", "ip"}, Leaf{"otherhost", "ca", "other"}, Leaf{"unknown", "rogue", "ip"}}) {
      const std::string n = l.name, ca = l.ca;
      ASSERT_EQ(std::system(sh(d, "openssl req " + ec + " -keyout " + n + ".key -out " + n + ".csr -subj /CN=" + n +
                                      " && openssl x509 -req -in " + n + ".csr -CA " + ca + ".pem -CAkey " + ca +
                                      ".key -CAcreateserial -days 2 -out " + n + ".pem -extfile " + l.ext + ".ext")
                                .c_str()),
                0);
    }
    good_ = new StandIn(d, "good", d + "/good.pem", d + "/good.key");
    otherHost_ = new StandIn(d, "otherhost", d + "/otherhost.pem", d + "/otherhost.key");
    unknownCa_ = new StandIn(d, "unknown", d + "/unknown.pem", d + "/unknown.key");
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(QString::fromStdString(d + "/ca.pem")));
    HTTPHandler::setTlsConfiguration(tls);
  }
  static void TearDownTestSuite() {
    HTTPHandler::setTlsConfiguration(std::nullopt);
    delete good_;
    delete otherHost_;
    delete unknownCa_;
    std::error_code ec;
    fs::remove_all(*dir_, ec);
    delete dir_;
  }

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
    client_->continueWithDocument = [this](int m) { steps.push_back("document " + std::to_string(m)); };
    client_->continueWithResult = [this](int m) { steps.push_back("result " + std::to_string(m)); };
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
  bool exchange(int method, bool filing) {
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
  void expectNoLeak() {
    for (const std::string& line : platform.logLines)
      for (const char* secret : {"046", "Zoë", "Lee", "CONF12345", "Read these terms"})
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    for (const std::string& line : platform.statuses)
      for (const char* secret : {"046", "Zoë", "Lee", "CONF12345"}) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }

  static std::string* dir_;
  static StandIn *good_, *otherHost_, *unknownCa_;
  std::string home_;
  std::unique_ptr<HTTPHandler> client_;
  std::vector<std::string> steps;
};

std::string* AgencyClient::dir_ = nullptr;
StandIn* AgencyClient::good_ = nullptr;
StandIn* AgencyClient::otherHost_ = nullptr;
StandIn* AgencyClient::unknownCa_ = nullptr;

TEST_F(AgencyClient, TheTermsRequestCarriesItsHeadersAndTheTermsLeadToTheDocument) {
  // Accented letters: the length is the body's bytes, not its characters.
  client_->soapTermMessage = request("TermsAndConditionsRequest", "<Language>français</Language>");
  ASSERT_TRUE(exchange(2, false));
  EXPECT_TRUE(client_->SoapReceivedOK);
  EXPECT_EQ(client_->SoapResponseType, "TermsAndConditions");
  EXPECT_EQ(client_->termTextEn,
            "Read these terms.<br><br><a href='https://agency.invalid/privacy' target='_blank'>Privacy notice</a>\n"
            "<br><br>Agree to go on.");
  EXPECT_EQ(client_->termTextFr, "Lisez ces conditions.");
  EXPECT_EQ(steps, std::vector<std::string>{"document 2"});
  EXPECT_FALSE(client_->busy());

  const std::vector<QJsonObject> got = good_->received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["failures"].toArray().size(), 0) << QJsonDocument(got[0]).toJson().toStdString();
  EXPECT_EQ(got[0]["action"].toString(), "TermsAndConditionsRequest");
  EXPECT_EQ(got[0]["path"].toString(), "/ebci/pfno/ws/services/FileReturnService");
  EXPECT_EQ(got[0]["length"].toInt(), static_cast<int>(client_->soapTermMessage.size()));
  EXPECT_EQ(platform.logLines, (std::vector<std::string>{"All Data Received", "Answer type: TermsAndConditions"}));
  expectNoLeak();
}

TEST_F(AgencyClient, AConfirmationOverTheWireIsKeptAndSaved) {
  good_->setScenario("confirmation");
  client_->soapMessage = filingRequest();
  platform.saveAnswers.push_back(home_ + "/Lee.X19");
  ASSERT_TRUE(exchange(2, true));
  EXPECT_EQ(client_->ConfirmationCode, "CONF12345");
  EXPECT_FALSE(client_->T1135Soap);
  EXPECT_EQ(steps, std::vector<std::string>{"result 2"});
  EXPECT_NE(ret().NetfileXML.find("<ns:Code>CONF12345</ns:Code>"), std::string::npos);
  EXPECT_EQ(disp("returnNetfiled", "ID"), "2020-04-30");
  EXPECT_TRUE(thisWorkBook().saved);
  const std::vector<QJsonObject> got = good_->received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["failures"].toArray().size(), 0) << QJsonDocument(got[0]).toJson().toStdString();
  EXPECT_EQ(got[0]["action"].toString(), "FileReturnRequest");
  EXPECT_EQ(got[0]["values"].toArray().toVariantList(),
            (QVariantList{"046454286", "1985-04-07", "2019", "1", "2"}));
  expectNoLeak();
}

TEST_F(AgencyClient, AT1135GoesToTheFileFormServiceAndASystemErrorToTheResultPage) {
  good_->setScenario("rejection");
  client_->soapMessage = filingRequest();
  ASSERT_TRUE(exchange(12, true));
  EXPECT_TRUE(client_->T1135Soap);
  EXPECT_EQ(client_->errorCode[15], "16");
  EXPECT_EQ(client_->errorMsgFr[15], "<br><br>Erreur 16, français");
  EXPECT_EQ(good_->received().at(0)["path"].toString(), "/ebci/efes/frrms/ws/services/FileFormService");
  EXPECT_TRUE(ret().NetfileXML.empty());
  EXPECT_EQ(disp("T1135Netfiled", "ID"), "");

  good_->setScenario("systemerror");
  client_->soapTermMessage = request("TermsAndConditionsRequest", "");
  ASSERT_TRUE(exchange(52, false));
  EXPECT_EQ(client_->SoapResponseType, "SystemError");
  EXPECT_EQ(client_->soapMsgTextFr, "Le service est fermé.");
  EXPECT_EQ(steps, (std::vector<std::string>{"result 12", "result 52"}));
}

TEST_F(AgencyClient, FailingAnswersEndTheFilingWithAMessageAndChangeNothing) {
  struct Case {
    const char* what;
    StandIn* server;
    const char* scenario;
    std::string message;  // the alert's beginning
  };
  const std::string unread = "The agency's answer could not be read: ";
  const Case cases[] = {
      {"malformed", good_, "malformed", unread + "it is not well-formed XML"},
      {"not UTF-8", good_, "notutf8", unread + "it is not UTF-8 text"},
      {"no French block", good_, "nofrench", unread + "it lacks the French text"},
      {"fault under 500", good_, "fault500", "Soap fault: Service unavailable"},
      {"unknown element", good_, "unknown", "Undefined soap response type: Receipt"},
      {"slow", good_, "slow", "Connection Error: The agency did not answer within the time limit of 1 s."},
      {"dropped halfway", good_, "dropped", "Connection Error: "},
      {"larger than an answer can be", good_, "large",
       "Connection Error: The agency's answer is larger than the program accepts."},
      {"certificate for another host", otherHost_, "confirmation",
       "Connection Error: SSL handshake failed: The host name did not match"},
      {"unknown authority", unknownCa_, "confirmation", "Connection Error: SSL handshake failed: The issuer certificate"},
  };
  platform.setSetting(netfile::kAgencyTimeLimitSetting, "1");
  thisWorkBook().saved = true;
  client_->soapMessage = filingRequest();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.clear();
    steps.clear();
    c.server->setScenario(c.scenario);
    useHost(*c.server);
    ASSERT_TRUE(exchange(2, true));
    EXPECT_FALSE(client_->SoapReceivedOK);
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.alerts[0].text.substr(0, c.message.size()), c.message) << platform.alerts[0].text;
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(client_->busy());  // the commands can be used again
    EXPECT_TRUE(ret().NetfileXML.empty());
    EXPECT_EQ(disp("returnNetfiled", "ID"), "");
    EXPECT_TRUE(thisWorkBook().saved);
    EXPECT_TRUE(platform.savePanels.empty());
    expectNoLeak();
  }
  // A certificate the client refused carried no request to the stand-in.
  EXPECT_TRUE(otherHost_->received().empty());
  EXPECT_TRUE(unknownCa_->received().empty());
}

TEST_F(AgencyClient, WithoutAHostSettingNothingIsSent) {
  for (const std::string host : {"", "127.0.0.1:1/elsewhere", "user@127.0.0.1", "127.0.0.1?x=1"}) {
    SCOPED_TRACE(host);
    platform.clear();
    platform.setSetting(netfile::kAgencyHostSetting, host);
    client_->SoapReceivedOK = true;
    EXPECT_FALSE(client_->sendSoapTermRequest(2));
    EXPECT_FALSE(client_->SoapReceivedOK);
    EXPECT_FALSE(client_->busy());
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_NE(platform.alerts[0].text.find("nothing was sent"), std::string::npos);
  }
  EXPECT_TRUE(good_->received().empty());
}

}  // namespace
}  // namespace ledger::testing

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
