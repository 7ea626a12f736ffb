// AgencyTransfer on its own against the stand-in agency (agency.py, started
// here on 127.0.0.1 at a free port and stopped here): the code that takes
// the agency's bytes (its header and body callbacks, its TLS callbacks and
// what `finish` makes of the end) with no Qt, so the sanitized build runs it
// on real connections.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include "efile/services/AgencyTransfer.h"
#include "tests/agency/Certificates.h"

extern char** environ;

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;
using netfile::AgencyTransfer;
using netfile::TransferRequest;

// One stand-in with one certificate: it prints its port, and ends when its
// standard input closes.
class StandInProcess {
 public:
  StandInProcess(const std::string& dir, const std::string& name)
      : scenario_(dir + "/" + name + ".scenario") {
    setScenario("confirmation");
    const std::string cert = dir + "/" + name + ".pem", key = dir + "/" + name + ".key",
                      record = dir + "/" + name + ".record";
    std::vector<std::string> args = {"python3", LEDGER_AGENCY_SCRIPT, "--cert", cert, "--key", key,
                                     "--scenario-file", scenario_, "--record", record};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Closed on exec: no other child (another stand-in, the openssl
    // command) holds the stand-in's input open once the test closes it.
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) {
      ::close(in[0]);
      ::close(in[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    if (posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    stdin_ = in[1];
    stdout_ = out[0];
    if (pid_ > 0) port_ = announcedPort();
  }
  ~StandInProcess() {
    if (stdin_ >= 0) ::close(stdin_);
    if (pid_ > 0) {
      int status = 0;
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
          ::kill(pid_, SIGKILL);
          ::waitpid(pid_, &status, 0);
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    if (stdout_ >= 0) ::close(stdout_);
  }
  int port() const { return port_; }
  void setScenario(const std::string& name) { std::ofstream(scenario_, std::ios::trunc) << name; }

 private:
  // "PORT <n>", the first line it prints.
  int announcedPort() {
    std::string line;
    pollfd p{stdout_, POLLIN, 0};
    char c = 0;
    while (line.size() < 64 && ::poll(&p, 1, 10000) == 1 && ::read(stdout_, &c, 1) == 1 && c != '\n') line += c;
    return line.rfind("PORT ", 0) == 0 ? std::atoi(line.c_str() + 5) : 0;
  }

  std::string scenario_;
  pid_t pid_ = -1;
  int stdin_ = -1, stdout_ = -1;
  int port_ = 0;
};

const std::string kMalformed = netfile::kMalformedAnswer;
const std::string kTooLarge = netfile::kAnswerTooLarge;
const std::string kCut = "The connection ended before the agency's answer came whole";
const std::string kWeak =
    "SSL handshake failed: The agency's certificate is too weak: its key is too short or it is signed in an outdated "
    "way.";

class AgencyTransferTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char templ[] = "/tmp/ledger-transfer-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    dir_ = new std::string(templ);
    const std::string& d = *dir_;
    std::ofstream(d + "/ip.ext") << "subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n";
    ASSERT_TRUE(makeAuthority(d, "ca"));
    ASSERT_TRUE(makeLeaf(d, "good", "ca", "/CN=good", "ip"));
    ASSERT_TRUE(makeLeaf(d, "weakkey", "ca", "/CN=weakkey", "ip", "rsa:1024"));
    ASSERT_TRUE(makeLeaf(d, "sha1", "ca", "/CN=sha1", "ip", "ec -pkeyopt ec_paramgen_curve:prime256v1", "sha1"));
    ASSERT_TRUE(makeLeaf(d, "rsa2048", "ca", "/CN=rsa2048", "ip", "rsa:2048"));
    authority_ = new std::string(fileText(d + "/ca.pem"));
    servers_ = new std::map<std::string, std::unique_ptr<StandInProcess>>;
    for (const char* name : {"good", "weakkey", "sha1", "rsa2048"})
      servers_->emplace(name, std::make_unique<StandInProcess>(d, name));
  }
  static void TearDownTestSuite() {
    delete servers_;
    servers_ = nullptr;
    delete authority_;
    authority_ = nullptr;
    if (dir_) {
      std::error_code ec;
      fs::remove_all(*dir_, ec);
    }
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(servers_, nullptr);
    for (const auto& [name, s] : *servers_) ASSERT_GT(s->port(), 0) << name;
  }

  static StandInProcess& server(const std::string& name) { return *servers_->at(name); }

  // The filing request as the program sends it, `padding` blanks inside it.
  static TransferRequest filing(const std::string& name, std::size_t padding = 0, std::size_t maxBody = 64 * 1024) {
    TransferRequest r;
    r.host = "127.0.0.1";
    r.hostAndPort = r.host + ":" + std::to_string(server(name).port());
    r.url = "https://" + r.hostAndPort + "/ebci/pfno/ws/services/FileReturnService";
    r.body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
             "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body><FileReturnRequest>" +
             std::string(padding, ' ') +
             "<SIN>046454286</SIN><BirthDate>1985-04-07</BirthDate><TaxYear>2019</TaxYear>"
             "<AgreementIndicator>1</AgreementIndicator><FirstTimeFilerIndicator>2</FirstTimeFilerIndicator>"
             "<Return><Return xmlns=\"urn:t1\"><Name>Zoe Lee</Name></Return></Return>"
             "</FileReturnRequest></soapenv:Body></soapenv:Envelope>";
    r.headers = {"Content-Type: text/xml; charset=utf-8", "SOAPAction: FileReturnRequest",
                 "Content-Length: " + std::to_string(r.body.size()), "Connection: close"};
    r.authorityPem = *authority_;
    r.connectSeconds = 10;
    r.totalSeconds = 30;
    r.maxBodyBytes = maxBody;
    r.what = "return";
    return r;
  }

  static inline std::string* dir_ = nullptr;
  static inline std::string* authority_ = nullptr;
  static inline std::map<std::string, std::unique_ptr<StandInProcess>>* servers_ = nullptr;
};

// What came of one transfer, the transfer gone.
struct Outcome {
  std::string why, body;
  int status = 0;
  bool early = false, wentOut = false, headTooLarge = false;
};

Outcome run(TransferRequest request, const char* cipherList = nullptr) {
  AgencyTransfer t(std::move(request));
  Outcome o;
  if (!t.easy()) {
    o.why = "no handle";
    return o;
  }
  // Stands for a system whose OpenSSL configuration sets its own level.
  if (cipherList) curl_easy_setopt(t.easy(), CURLOPT_SSL_CIPHER_LIST, cipherList);
  t.finish(curl_easy_perform(t.easy()));
  o.why = t.why();
  o.body = t.body();
  o.status = t.head().status();
  o.early = t.answeredEarly();
  o.wentOut = t.wentOut();
  o.headTooLarge = t.head().tooLarge();
  return o;
}

TEST_F(AgencyTransferTest, TheAnswerIsTakenWholeOrRefusedWithItsReason) {
  struct Case {
    const char* what;
    const char* scenario;
    std::string why;  // its beginning; none: the answer is taken
    std::size_t padding = 0;
    std::size_t maxBody = 64 * 1024;
    bool early = false;
  };
  const Case cases[] = {
      {"a confirmation", "confirmation", ""},
      {"in chunks", "chunked confirmation", ""},
      {"no length, closed with TLS's close alert", "nolength alert confirmation", ""},
      {"no length, closed without the alert", "nolength noalert confirmation", kCut},
      {"an answer before the request went out", "early confirmation",
       "The agency's answer came before it received the return: it is no answer to it, and nothing was taken from it.",
       4 << 20, 64 * 1024, true},
      {"a control character in a field", "head ctl confirmation", kMalformed},
      {"status 999", "status 999 confirmation",
       "The agency's service answered with HTTP status 999, which HTTP does not define: nothing was taken from it."},
      // A few KiB that expand to 2 MiB: the head's length passes the limit,
      // the expanded body does not.
      {"compressed, expanding past the limit", "gzip large", kTooLarge},
      // A line longer than the library holds ends the transfer before the
      // head's checks see it: it is too large, in the program's words.
      {"a field of 120 KiB", "head long confirmation", kTooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server("good").setScenario(c.scenario);
    const Outcome o = run(filing("good", c.padding, c.maxBody));
    EXPECT_EQ(o.early, c.early);
    EXPECT_TRUE(o.wentOut);
    if (c.why.empty()) {
      EXPECT_EQ(o.why, "");
      EXPECT_EQ(o.status, 200);
      EXPECT_NE(o.body.find("<ns:Code>CONF12345</ns:Code>"), std::string::npos) << o.body;
      EXPECT_NE(o.body.find("</soapenv:Envelope>"), std::string::npos);
      continue;
    }
    EXPECT_EQ(o.why.rfind(c.why, 0), 0u) << o.why;
    EXPECT_EQ(o.body, "");
    EXPECT_FALSE(o.headTooLarge);
  }
}

// What the library ends a transfer with reaches the filer in the program's
// words, never the library's; and a transfer the library will not set up
// as it must go (a proxy it refuses) does not start, so it never goes
// around the proxy or anywhere else.
TEST_F(AgencyTransferTest, TheLibrarysFailuresAreToldInTheProgramsWords) {
  TransferRequest refused = filing("good");
  refused.proxy.url = "http://" + std::string(9 << 20, 'p') + ":3128";
  refused.proxy.source = "https_proxy";
  EXPECT_FALSE(AgencyTransfer(refused).setUp());
  EXPECT_TRUE(AgencyTransfer(filing("good")).setUp());

  // Each code the library may end a transfer with, before any connection
  // was made (as the library's own setup refusals come).
  struct Case {
    CURLcode code;
    std::string why;
  };
  const std::string setUp =
      "The connection to the agency's service at \"127.0.0.1:" + std::to_string(server("good").port()) +
      "\" could not be made from the program's settings, so nothing was sent. Check the agency's address (setting "
      "\"AgencyWebServiceHost\").";
  const Case cases[] = {
      {CURLE_BAD_FUNCTION_ARGUMENT, setUp},
      {CURLE_URL_MALFORMAT, setUp},
      {CURLE_OUT_OF_MEMORY,
       "The computer ran short of memory before the request could go out, so nothing was sent. Close other programs, "
       "then try again."},
      {CURLE_WRITE_ERROR, kMalformed},
      {CURLE_RANGE_ERROR,
       "The exchange with the agency's service failed (connection error 33). Nothing was sent. Check the computer's "
       "Internet connection, then try again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(curl_easy_strerror(c.code));
    AgencyTransfer t(filing("good"));
    t.finish(c.code);
    EXPECT_EQ(t.why(), c.why);
    EXPECT_EQ(t.why().find(curl_easy_strerror(c.code)), std::string::npos);
  }
}

// The stand-in offers any certificate; the system's OpenSSL level is set
// here by the cipher list, as a system's configuration sets it.
TEST_F(AgencyTransferTest, WeakCertificatesAreRefusedWhateverLevelTheSystemSets) {
  struct Case {
    const char* what;
    const char* server;
    const char* systemLevel;
    std::string why;  // none: the answer is taken
  };
  const Case cases[] = {
      {"a 1024-bit key, the system asking for nothing", "weakkey", "DEFAULT:@SECLEVEL=0", kWeak},
      {"a SHA-1 signature, the system asking for nothing", "sha1", "DEFAULT:@SECLEVEL=0", kWeak},
      {"a 2048-bit key where the system asks for more", "rsa2048", "DEFAULT:@SECLEVEL=3", kWeak},
      {"a 2048-bit key, the system asking for nothing", "rsa2048", "DEFAULT:@SECLEVEL=0", ""},
      {"a strong certificate, the system asking for nothing", "good", "DEFAULT:@SECLEVEL=0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server(c.server).setScenario("confirmation");
    const Outcome o = run(filing(c.server), c.systemLevel);
    EXPECT_EQ(o.why, c.why);
    if (c.why.empty()) EXPECT_NE(o.body.find("<ns:Code>CONF12345</ns:Code>"), std::string::npos) << o.body;
    else EXPECT_EQ(o.status, 0);
  }
}

// A service that takes the connection and closes it before TLS is agreed:
// the library says so in its own words (its function's name, the error's,
// the address with its port), which never reach the filer; OpenSSL's reason
// (a service answering in the clear) does, without its codes.
TEST_F(AgencyTransferTest, AHandshakeCutByThePeerIsToldInTheProgramsWords) {
  struct Case {
    int family;
    const char* reply;  // sent before the close
    std::string why;
  };
  const std::string unsecured = "SSL handshake failed: The connection to the agency's service could not be secured.";
  const Case cases[] = {
      {AF_INET, "", unsecured},
      {AF_INET6, "", unsecured},
      {AF_INET, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", "SSL handshake failed: wrong version number"},
      {AF_INET6, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", "SSL handshake failed: wrong version number"},
  };
  for (const auto& [family, reply, why] : cases) {
    SCOPED_TRACE(std::string(family == AF_INET ? "IPv4" : "IPv6") + (*reply ? ", in the clear" : ""));
    const int listener = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_storage at{};
    socklen_t length = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    if (family == AF_INET) {
      auto* v4 = reinterpret_cast<sockaddr_in*>(&at);
      v4->sin_family = AF_INET;
      v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    } else {
      auto* v6 = reinterpret_cast<sockaddr_in6*>(&at);
      v6->sin6_family = AF_INET6;
      v6->sin6_addr = in6addr_loopback;
    }
    if (::bind(listener, reinterpret_cast<sockaddr*>(&at), length) != 0) {
      // A machine without IPv6 on loopback has no such address to test.
      ::close(listener);
      EXPECT_EQ(family, AF_INET6);
      continue;
    }
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &length), 0);
    const int port = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&at)->sin_port
                                             : reinterpret_cast<sockaddr_in6*>(&at)->sin6_port);
    std::thread closer([listener, reply] {
      const int c = ::accept(listener, nullptr, nullptr);
      if (c < 0) return;
      if (*reply) {
        // The client's greeting read first, so the close does not cut the reply.
        char hello[4096];
        [[maybe_unused]] const ssize_t got = ::recv(c, hello, sizeof hello, 0);
        [[maybe_unused]] const ssize_t sent = ::send(c, reply, std::strlen(reply), MSG_NOSIGNAL);
      }
      ::close(c);
    });
    TransferRequest r = filing("good");
    r.host = family == AF_INET ? "127.0.0.1" : "::1";
    r.hostAndPort = (family == AF_INET ? r.host : "[" + r.host + "]") + ":" + std::to_string(port);
    r.url = "https://" + r.hostAndPort + "/ebci/pfno/ws/services/FileReturnService";
    const Outcome o = run(r);
    closer.join();
    ::close(listener);
    EXPECT_FALSE(o.wentOut);
    EXPECT_EQ(o.why, why);
    for (const char* libraryWords : {"SSL_connect", "SSL_ERROR", "OpenSSL", "in connection to", "]:"})
      EXPECT_EQ(o.why.find(libraryWords), std::string::npos) << o.why;
  }
}

}  // namespace
}  // namespace ledger::testing
