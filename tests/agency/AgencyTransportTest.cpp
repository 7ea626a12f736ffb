// The client's transport against stand-ins that misbehave: certificates it
// must refuse, proxies (a CONNECT proxy of the test's own on 127.0.0.1),
// answers that come too early, end without their close or break HTTP's
// rules, and the time limits. Everything listens on 127.0.0.1, started and
// stopped here.

#include "tests/agency/AgencyFixture.h"

#include <QTcpServer>

namespace ledger::testing {
namespace {

// The test's CONNECT proxy (proxy.py) with its mode file and record.
class Proxy {
 public:
  // The mode file is written before the script starts, so the script finds a mode from its first
  // connection on. The port comes last because announced() waits for the line the running script
  // prints; it gives 0 if the script ended or printed something else.
  explicit Proxy(const std::string& dir)
      : mode_(dir + "/proxy.mode"), record_(dir + "/proxy.record") {
    setMode("refuse");
    QString script = QStringLiteral(LEDGER_AGENCY_SCRIPT);
    script.replace("agency.py", "proxy.py");
    process_ = std::make_unique<ScriptProcess>(
        script, QStringList{"--mode-file", QString::fromStdString(mode_), "--record", QString::fromStdString(record_)});
    port_ = process_->announced("PORT ");
  }
  int port() const { return port_; }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
  // The temporary stream closes at the end of the statement, so the new mode is on disk before the
  // caller sends anything.
  void setMode(const std::string& mode) { std::ofstream(mode_, std::ios::trunc) << mode; }
  // Tests compare this to an empty string after forget(), so a record that does not exist has to
  // read as empty.
  std::string record() const { return fileText(record_); }
  // Removing a file that is not there is no error, so this may be called before the proxy has
  // recorded anything.
  void forget() { fs::remove(record_); }

 private:
  std::string mode_, record_;
  std::unique_ptr<ScriptProcess> process_;
  int port_ = 0;
};

class AgencyTransport : public AgencyClient {
 protected:
  // The base goes first: it makes the directory and the authority "ca" that the certificates below
  // are signed with.
  static void SetUpTestSuite() {
    AgencyClient::SetUpTestSuite();
    const std::string& d = *dir_;
    std::ofstream(d + "/none.ext") << "extendedKeyUsage=serverAuth\n";
    std::ofstream(d + "/named.ext") << "subjectAltName=DNS:agency.localhost\nextendedKeyUsage=serverAuth\n";
    // The key usage allows signing certificates while the basic constraint denies being an
    // authority, so that constraint alone is what disqualifies this issuer.
    std::ofstream(d + "/notca.ext") << "basicConstraints=critical,CA:FALSE\nkeyUsage=critical,keyCertSign,digitalSignature\n";
    ASSERT_TRUE(makeLeaf(d, "named", "ca", "/CN=127.0.0.1", "named"));
    ASSERT_TRUE(makeLeaf(d, "cnonly", "ca", "/CN=127.0.0.1", "none"));
    ASSERT_TRUE(makeLeaf(d, "cnlocal", "ca", "/CN=localhost", "none"));
    ASSERT_TRUE(makeLeaf(d, "weakkey", "ca", "/CN=weakkey", "ip", "rsa:1024"));
    ASSERT_TRUE(makeLeaf(d, "sha1", "ca", "/CN=sha1", "ip", "ec -pkeyopt ec_paramgen_curve:prime256v1", "sha1"));
    ASSERT_TRUE(makeLeaf(d, "notca", "ca", "/CN=notca", "notca"));
    ASSERT_TRUE(makeLeaf(d, "undernotca", "notca", "/CN=undernotca", "ip"));
    // The server's own certificate comes first and its issuer after it, the order TLS sends them
    // in; the key given with this file is therefore the first one's, undernotca.key.
    std::ofstream(d + "/chain.pem") << fileText(d + "/undernotca.pem") << fileText(d + "/notca.pem");
    // `name` also names the scenario and record files. That is why tls10 and tls11, which both use
    // the good certificate, get names of their own: one's scenario does not change the other's.
    auto start = [&](const char* name, const std::string& cert, const std::string& key, QStringList extra = {}) {
      servers().emplace(name, std::make_unique<StandIn>(d, name, d + "/" + cert + ".pem", d + "/" + key + ".key", extra));
    };
    for (const char* name : {"named", "cnonly", "cnlocal", "weakkey", "sha1"}) start(name, name, name);
    start("chain", "chain", "undernotca");
    start("tls10", "good", "good", {"--tls", "1.0"});
    start("tls11", "good", "good", {"--tls", "1.1"});
    proxy_ = new Proxy(d);
  }
  // The scripts end before the base runs, because the base deletes the directory that holds their
  // scenario, mode and record files.
  static void TearDownTestSuite() {
    servers().clear();
    delete proxy_;
    proxy_ = nullptr;
    AgencyClient::TearDownTestSuite();
  }
  // The base creates client_ and home_, which the rest uses. The proxy outlives each test, so its
  // mode and record are reset here; "refuse" makes an unexpected trip through it fail visibly.
  void SetUp() override {
    AgencyClient::SetUp();
    proxy_->forget();
    proxy_->setMode("refuse");
    client_->soapMessage = filingRequest();
    client_->soapTermMessage = request("TermsAndConditionsRequest", "");
    // Leaves the workbook saved, the state expectNotFiled() later checks is still there.
    savedUnderAName();
  }
  void TearDown() override {
    // The environment belongs to the whole process. Clearing it here also covers a test that a
    // failed ASSERT left before its own unsetenv.
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "http_proxy", "no_proxy"}) ::unsetenv(name);
    AgencyClient::TearDown();
  }
  static std::map<std::string, std::unique_ptr<StandIn>>& servers() {
    static std::map<std::string, std::unique_ptr<StandIn>> s;
    return s;
  }
  static StandIn& server(const std::string& name) { return *servers().at(name); }

  // Files the return and gives the one alert it brought, if any.
  std::string fileOnce(FilingMethod method = FilingMethod::ReturnSend) {
    // Alerts and steps of an earlier case are dropped first, so what is read below belongs to this
    // exchange alone.
    platform.clear();
    steps.clear();
    // True says only that the request was taken on: a refused certificate or a dead proxy still
    // gives true, and the failure shows in the alert.
    EXPECT_TRUE(exchange(method, true));
    return platform.alerts.empty() ? std::string() : platform.alerts.at(0).text;
  }
  void expectNotFiled(const std::string& alert) {
    // exchange() sets this flag to true before sending, so false here was set by the exchange just
    // made and is not left over.
    EXPECT_FALSE(client_->SoapReceivedOK) << alert;
    EXPECT_EQ(platform.alerts.size(), 1u);
    // Neither continuation ran: each would have added an entry to steps.
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(client_->ConfirmationCode, "");
    EXPECT_TRUE(ret().NetfileXML.empty());
    EXPECT_EQ(disp("returnNetfiled", "ID"), "");
    EXPECT_TRUE(thisWorkBook().saved);
    // The client has to be free again, as the loops file their next case with the same one.
    EXPECT_FALSE(client_->busy());
  }
  void expectFiled(const std::string& alert) {
    EXPECT_EQ(alert, "");
    EXPECT_EQ(client_->ConfirmationCode, "CONF12345");
    // The fixture's clock stands at 1588291200, which is midnight UTC on May 1, 2020 and still
    // 19:00 on April 30 in EST. A date taken in UTC would read 2020-05-01 and fail here.
    EXPECT_EQ(disp("returnNetfiled", "ID"), "2020-04-30");
  }

  static inline Proxy* proxy_ = nullptr;
};

TEST_F(AgencyTransport, CertificatesTheClientMustRefuseCarryNoRequest) {
  const std::string handshake = "Connection Error: SSL handshake failed: ";
  const std::string mismatch = handshake + "The host name did not match any of the valid hosts for this certificate.";
  const std::string weak =
      handshake + "The agency's certificate is too weak: its key is too short or it is signed in an outdated way.";
  struct Case {
    const char* what;
    const char* server;
    // "cnlocal" needs "localhost" here, so that its common name equals the host asked for and is
    // still refused.
    const char* host;  // the host of the setting, before the port
    std::string message;
  };
  const Case cases[] = {
      // The common name is never matched, whatever the alternative names.
      {"a common name that names the host, and no alternative name", "cnonly", "127.0.0.1", mismatch},
      {"a common name that names the host by name, and no alternative name", "cnlocal", "localhost", mismatch},
      {"a common name that names the host, alternative names that do not", "named", "127.0.0.1", mismatch},
      {"a 1024-bit key", "weakkey", "127.0.0.1", weak},
      {"a SHA-1 signature", "sha1", "127.0.0.1", weak},
      {"signed by a certificate that is no authority's", "chain", "127.0.0.1",
       handshake + "A certificate the agency's certificate was signed with is not an authority's."},
      {"TLS 1.0", "tls10", "127.0.0.1", handshake},
      {"TLS 1.1", "tls11", "127.0.0.1", handshake},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server(c.server).setScenario("confirmation");
    // Forgotten before the exchange, so the empty record checked at the end of the round speaks
    // for this case.
    server(c.server).forget();
    platform.setSetting(netfile::kAgencyHostSetting, std::string(c.host) + ":" + std::to_string(server(c.server).port()));
    const std::string alert = fileOnce();
    // rfind from position 0 can match only at the start, so this tests a prefix. The TLS 1.0 and
    // 1.1 cases give just the common beginning and leave the reason after it open.
    EXPECT_EQ(alert.rfind(c.message, 0), 0u) << alert;
    expectNotFiled(alert);
    EXPECT_TRUE(server(c.server).received().empty());
  }
}

TEST_F(AgencyTransport, AHostThatIsNotFoundIsNamed) {
  // Longer than a name may be: no resolver is asked.
  std::string host;
  // Five labels of 60 letters with their dots make 305 characters, 312 with "example": past the
  // 253 a DNS name may have, while each label stays within its own limit of 63.
  for (int k = 0; k < 5; ++k) host += std::string(60, 'a' + k) + ".";
  host += "example";
  platform.setSetting(netfile::kAgencyHostSetting, host + ":443");
  const std::string alert = fileOnce();
  EXPECT_EQ(alert, "Connection Error: The agency's host \"" + host + "\" was not found.");
  expectNotFiled(alert);
}

// Only the proxy knows where "agency.localhost" listens: the request goes
// through its tunnel, the certificate is checked for that name end to end.
TEST_F(AgencyTransport, TheReturnIsFiledThroughTheEnvironmentsProxyInATunnel) {
  // The mode carries the port the tunnel leads to, whatever host and port the client asks the
  // proxy for.
  proxy_->setMode("tunnel " + std::to_string(server("named").port()));
  server("named").setScenario("confirmation");
  platform.setSetting(netfile::kAgencyHostSetting, "agency.localhost:1");
  // One variable is set at a time and unset at the end of its round, so each is shown to be enough
  // by itself.
  for (const char* variable : {"https_proxy", "HTTPS_PROXY", "http_proxy"}) {
    SCOPED_TRACE(variable);
    proxy_->forget();
    server("named").forget();
    ::setenv(variable, ("http://" + proxy_->address()).c_str(), 1);
    platform.saveAnswers.push_back(home_ + "/Lee.X19");
    expectFiled(fileOnce());
    // The proxy is given the host name and port of the setting, so resolving the name is left to
    // it.
    EXPECT_EQ(proxy_->record(), "CONNECT agency.localhost:1 HTTP/1.1\n");
    // An ASSERT, since the next line indexes the first request.
    ASSERT_EQ(server("named").received().size(), 1u);
    EXPECT_EQ(server("named").received()[0]["failures"].toArray().size(), 0);
    ::unsetenv(variable);
  }
}

TEST_F(AgencyTransport, AHostOfNoProxyIsReachedWithoutTheProxy) {
  ::setenv("https_proxy", proxy_->address().c_str(), 1);
  ::setenv("no_proxy", "localhost,127.0.0.1", 1);
  good_->setScenario("confirmation");
  platform.saveAnswers.push_back(home_ + "/Lee.X19");
  expectFiled(fileOnce());
  EXPECT_EQ(proxy_->record(), "");
}

// no_proxy names the agency: the request goes straight to it, and when the
// agency cannot be reached, the message names the agency and what failed,
// never the proxy that had no part in it.
TEST_F(AgencyTransport, AnAgencyUnreachablePastNoProxyIsNamedNotTheProxy) {
  // Listening on port 0 gets a free port from the system; once closed, nothing listens there and a
  // connection is refused at once.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const std::string dead = "127.0.0.1:" + std::to_string(closed.serverPort());
  closed.close();
  ::setenv("https_proxy", proxy_->address().c_str(), 1);
  for (const char* noProxy : {"127.0.0.1", "127.0.0.0/8", "*"}) {
    SCOPED_TRACE(noProxy);
    ::setenv("no_proxy", noProxy, 1);
    platform.setSetting(netfile::kAgencyHostSetting, dead);
    const std::string alert = fileOnce();
    EXPECT_EQ(alert, "Connection Error: Could not connect to the agency's service at \"" + dead +
                         "\": Connection refused.");
    expectNotFiled(alert);
    EXPECT_EQ(proxy_->record(), "");
  }
}

TEST_F(AgencyTransport, AProxyThatFailsOrReadsTheReturnIsRefusedAndNamed) {
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost, 0);
  const std::string dead = "127.0.0.1:" + std::to_string(closed.serverPort());
  closed.close();
  // The messages name a proxy by its address and, in brackets, the variable it came from.
  const std::string named = "the proxy \"" + proxy_->address() + "\" (https_proxy)";
  struct Case {
    const char* what;
    std::string mode;
    std::string proxy;
    std::string message;  // its beginning
    // The beginning and the end are compared apart, because the TLS failures have a reason between
    // them that is not spelled out here.
    std::string end;      // its end
  };
  const Case cases[] = {
      {"a tunnel refused", "refuse", proxy_->address(),
       "Connection Error: The tunnel to the agency was refused by " + named + " (HTTP status 403), so nothing was sent.",
       "sent."},
      {"no proxy listening", "refuse", dead,
       "Connection Error: Could not connect to the proxy \"" + dead + "\" (https_proxy): Connection refused.", "."},
      {"an answer in the clear after CONNECT", "clear", proxy_->address(), "Connection Error: SSL handshake failed: ",
       " The exchange went through " + named + "."},
      {"another certificate than the agency's", "other " + *dir_ + "/unknown.pem " + *dir_ + "/unknown.key",
       proxy_->address(), "Connection Error: SSL handshake failed: The issuer certificate",
       " The exchange went through " + named + "."},
  };
  good_->setScenario("confirmation");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    good_->forget();
    proxy_->setMode(c.mode);
    ::setenv("https_proxy", c.proxy.c_str(), 1);
    const std::string alert = fileOnce();
    EXPECT_EQ(alert.rfind(c.message, 0), 0u) << alert;
    EXPECT_GE(alert.size(), c.end.size());
    // The EXPECT above does not stop the test, so the length is capped: with an empty alert and
    // the end "sent.", 0 - 5 would wrap around and substr would throw.
    EXPECT_EQ(alert.substr(alert.size() - std::min(alert.size(), c.end.size())), c.end) << alert;
    expectNotFiled(alert);
    // In no case did the return reach the agency, not even where the tunnel was opened and the
    // handshake then failed.
    EXPECT_TRUE(good_->received().empty());
  }
  // A proxy of another kind than a CONNECT proxy is not used at all.
  ::setenv("https_proxy", ("socks5://" + proxy_->address()).c_str(), 1);
  // The client does not fall back to a direct connection: the exchange ends with an alert although
  // the agency itself could be reached.
  const std::string alert = fileOnce();
  EXPECT_EQ(alert, "Connection Error: The proxy \"" + proxy_->address() +
                       "\" (https_proxy) is not an HTTP proxy, the only kind the program sends through, so nothing "
                       "was sent.");
  expectNotFiled(alert);
}

// The stand-in answers with a confirmation right after the handshake and
// reads nothing of the return.
TEST_F(AgencyTransport, AnAnswerBeforeTheWholeReturnWentOutIsNotTheAgencysAnswer) {
  client_->soapMessage = filingRequest();
  // 4 << 20 is 4,194,304 blanks, more than the connection's buffers are expected to take while the
  // peer reads nothing, so part of the return is still unsent when the answer comes. Blanks
  // between elements keep the XML well-formed.
  client_->soapMessage.insert(client_->soapMessage.find("<SIN>"), std::string(4 << 20, ' '));
  good_->setScenario("early confirmation");
  const std::string alert = fileOnce();
  EXPECT_EQ(alert,
            "Connection Error: The agency's answer came before it received the return: it is no answer to it, and "
            "nothing was taken from it. The return is not marked as filed.");
  expectNotFiled(alert);
  EXPECT_EQ(good_->received().at(0)["early"].toString(), "confirmation");
}

TEST_F(AgencyTransport, AnAnswerIsWholeOnlyByItsLengthItsChunksOrTheCloseAlert) {
  const std::string cut = "Connection Error: The connection ended before the agency's answer came whole";
  // These answers are complete as HTTP and fail only when read as XML, so their message does not
  // begin with "Connection Error".
  const std::string unread = "The agency's answer could not be read: ";
  struct Case {
    const char* what;
    const char* scenario;
    std::string message;  // its beginning; none: filed
  };
  const Case cases[] = {
      {"no length, closed without the alert", "nolength noalert confirmation", cut},
      {"no length, reset", "nolength reset confirmation", cut},
      {"cut inside its length", "dropped", cut},
      {"an empty 200", "empty", unread + "it is not well-formed XML."},
      {"a length of 0 with a body after it", "zerolength confirmation", unread + "it is not well-formed XML."},
      {"compressed twice", "twocodings confirmation",
       "Connection Error: The agency's answer is compressed in a way the program does not read"},
      // Whole: the last ones, as they file the return.
      {"no length, closed with the alert", "nolength alert confirmation", ""},
      {"in chunks", "chunked confirmation", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    good_->setScenario(c.scenario);
    platform.saveAnswers.push_back(home_ + "/Lee.X19");
    const std::string alert = fileOnce();
    if (c.message.empty()) {
      expectFiled(alert);
      continue;
    }
    EXPECT_EQ(alert.rfind(c.message, 0), 0u) << alert;
    // Each came after the whole return went out.
    EXPECT_NE(alert.find(kMayHave), std::string::npos) << alert;
    expectNotFiled(alert);
  }
}

// Each scenario carries the confirmation that would otherwise file the return, so the status or
// the broken field is what gets it refused. 600 is the first number past the 5xx class, the edge
// of the range.
TEST_F(AgencyTransport, AnswersHttpDoesNotAllowAreRefused) {
  const std::string malformed = "Connection Error: The agency's answer is not a well-formed HTTP answer.";
  struct Case {
    const char* what;
    const char* scenario;
    std::string message;
  };
  const Case cases[] = {
      {"status 999", "status 999 confirmation",
       "Connection Error: The agency's service answered with HTTP status 999, which HTTP does not define: nothing "
       "was taken from it."},
      {"status 600", "status 600 confirmation", "Connection Error: The agency's service answered with HTTP status 600"},
      {"a NUL in a field", "head nul confirmation", malformed},
      {"a bare CR in a field", "head cr confirmation", malformed},
      {"a bare LF ending a field", "head lf confirmation", malformed},
      {"a control character in a field", "head ctl confirmation", malformed},
      {"a folded field", "head fold confirmation", malformed},
      {"a blank before the colon of the length", "head blankcolon confirmation", malformed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    good_->setScenario(c.scenario);
    const std::string alert = fileOnce();
    EXPECT_EQ(alert.rfind(c.message, 0), 0u) << alert;
    expectNotFiled(alert);
  }
}

TEST_F(AgencyTransport, TricklesStallsAndSilentConnectionsEndAtTheirLimits) {
  // With a limit of 4 s the expected messages give 2 s to making the connection and 2 s to
  // silence. StandIn starts its script with --slow-seconds 3, between the two, so "slow" meets the
  // silence limit first; a trickle keeps bytes coming and runs into the 4 s.
  platform.setSetting(netfile::kAgencyTimeLimitSetting, "4");
  // A listener that never begins TLS: the system takes the connection.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  // The TCP connection succeeds, yet it counts as not made: the limit on connecting also covers
  // the TLS handshake, which nobody answers here.
  silent.pauseAccepting();
  struct Case {
    const char* what;
    const char* scenario;
    std::string host;
    std::string message;
  };
  const Case cases[] = {
      {"a trickle", "trickle", "127.0.0.1:" + std::to_string(good_->port()),
       "Connection Error: The agency did not answer within the time limit of 4 s."},
      {"a service silent after the return", "slow", "127.0.0.1:" + std::to_string(good_->port()),
       "Connection Error: The agency's service stalled: nothing came for 2 s."},
      {"a connection never made", "terms", "127.0.0.1:" + std::to_string(silent.serverPort()),
       "Connection Error: The connection to the agency's service was not made within 2 s."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    good_->setScenario(c.scenario);
    platform.setSetting(netfile::kAgencyHostSetting, c.host);
    QElapsedTimer clock;
    clock.start();
    const std::string alert = fileOnce();
    EXPECT_EQ(alert.rfind(c.message, 0), 0u) << alert;
    // The 4 s limit plus 2 s of leeway, well under the 20 s after which exchange() itself gives up
    // waiting.
    EXPECT_LT(clock.elapsed(), 6000);
    expectNotFiled(alert);
  }
}

}  // namespace
}  // namespace ledger::testing
