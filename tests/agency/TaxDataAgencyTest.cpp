// The download road over real sockets on 127.0.0.1: the hashes, the network
// time against time servers the test runs, the local sign-in listener, and
// the whole road against the stand-in agency (its time service, its delivery
// services that check the digest with their own copy of the test key, and
// its sign-in page that checks the signature and sends the test's browser
// back to the listener).

#include "tests/agency/AgencyFixture.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <algorithm>
#include <sstream>
#include <thread>

#include "efile/core/TaxDataFiles.h"
#include "efile/core/TaxDataImport.h"
#include "efile/core/TaxDataRequests.h"
#include "efile/core/TaxDataRoad.h"
#include "efile/services/TaxDataClient.h"
#include "tests/efile/TaxDataSample.h"

namespace ledger::testing {
namespace {

using standin::waitFor;

using namespace taxdata;

constexpr const char* kKey = "TestKey0123456789abcdefghijklmno";  // 32 letters and digits

// Binding to port 0 lets the system pick an unused port. The probe closes on return, which leaves
// the number free for the listener under test to bind.
int freePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}


TEST(TaxDataHashes, DigestSignatureAndNonceThroughTheServices) {
  ClientTddDesk desk;
  // Worked out apart from the program (Python's hashlib and hmac).
  EXPECT_EQ(base64(desk.sha1(digestInput("0123456789ABCDEF0123456789ABCDEF", "2020-01-01T00:00:00.0000000Z",
                                         std::string(32, 'K')))),
            "csiKC0uNIbiLeURfU5bKLYuDgUI=");
  // The signed text is the ID, the percent-encoded start address, the seconds, the percent-encoded
  // second address, the encoded token and the year, with nothing between them. %2B%2F%3D is the
  // token "+/=", and 1577836800 is the same moment as the digest's 2020-01-01T00:00:00Z.
  EXPECT_EQ(base64(desk.hmacSha256(std::string(32, 'K'),
                                   "TD01signin.example%2Fgol-ged%2Fawsc%2Ftdd%2Fauth%2Fstart1577836800"
                                   "%2Fgol-ged%2Fawsc%2Ftdd%2Fwsenfirst%2B%2F%3D2019")),
            "O0L79YRf/63HW00pq+vK6yHpKejiU1xArA135MJnya8=");
  // Two nonces drawn from one desk must differ, so a value fixed per desk would fail here.
  const std::string a = desk.nonceText(), b = desk.nonceText();
  EXPECT_EQ(a.size(), 32u);
  EXPECT_EQ(a.find_first_not_of("0123456789ABCDEF"), std::string::npos) << a;
  EXPECT_NE(a, b);
  // Base64 is taken over the 32 characters of the text, not over the 16 bytes they spell: 32 bytes
  // make 11 groups of 4, so 44 characters, where 16 bytes would give 24.
  EXPECT_EQ(base64(a).size(), 44u);
}

// A time server of the test: what it does with each connection.
class TimeServer : public QTcpServer {
 public:
  enum Kind { kServes, kCloses, kSilent };
  // The default is 2020-01-01T00:00:00Z counted from 1900: 1577836800 seconds since 1970 plus the
  // 2208988800 seconds between 1900 and 1970. It is above the signed 32-bit range, so a reader
  // that treats the four bytes as signed gets a negative time. Listening starts in the
  // constructor, so serverPort() is valid as soon as the object exists.
  explicit TimeServer(Kind kind, quint32 since1900 = 3786825600u) : kind_(kind), since1900_(since1900) {
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
      // Takes every connection waiting at this signal. A silent server falls through both
      // branches, so the client stays connected with no byte and no close, and its own time limit
      // has to end the query.
      while (QTcpSocket* s = nextPendingConnection()) {
        ++connections;
        held_.push_back(s);
        if (kind_ == kServes) {
          // The four bytes go out most significant first, as the Time protocol sends them,
          // whatever the byte order of the machine.
          const char bytes[4] = {static_cast<char>(since1900_ >> 24), static_cast<char>(since1900_ >> 16),
                                 static_cast<char>(since1900_ >> 8), static_cast<char>(since1900_)};
          s->write(bytes, 4);
          // disconnectFromHost lets the pending four bytes go out before the connection closes.
          s->disconnectFromHost();
        } else if (kind_ == kCloses) {
          s->close();
        }
      }
    });
  }
  int connections = 0;

 private:
  Kind kind_;
  quint32 since1900_;
  // The sockets are children of the server and are deleted with it. This list holds plain pointers
  // and owns nothing.
  std::vector<QTcpSocket*> held_;
};

class NetworkTimeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resetWorkBook();
    // Records each time that arrives with the step it was asked for. A failed query adds no entry,
    // which is how the tests tell failure from success.
    time_.arrived = [this](int step, std::int64_t seconds) { got.emplace_back(step, seconds); };
  }
  // Points one pair of host and port settings at a test server. The tests call it between queries
  // too, so the settings must be read anew for each query.
  void use(const char* hostKey, const char* portKey, const TimeServer& s) {
    platform.setSetting(hostKey, "127.0.0.1");
    platform.setSetting(portKey, std::to_string(s.serverPort()));
  }
  // Runs one query to its end, successful or not; true says that it ended, and `got` says whether
  // a time came.
  bool query(int step) {
    bool ended = false;
    // The connection is made before the query starts so that an early end is not missed. It is
    // single-shot because the lambda writes to a local of this call: a later query's signal must
    // not reach it after the function has returned.
    QObject::connect(&time_, &NetworkTime::queryEnded, &time_, [&] { ended = true; }, Qt::SingleShotConnection);
    time_.accessNTPServer(step);
    return waitFor([&] { return ended; });
  }
  NetworkTime time_;
  std::vector<std::pair<int, std::int64_t>> got;
};

TEST_F(NetworkTimeTest, TheSecondsSince1900BecomeTheTimeOfTheStep) {
  TimeServer first(TimeServer::kServes), later(TimeServer::kServes, 3786825601u);
  use(kTimeServer1HostSetting, kTimeServer1PortSetting, first);
  ASSERT_TRUE(query(2));
  use(kTimeServer1HostSetting, kTimeServer1PortSetting, later);
  ASSERT_TRUE(query(3));
  // 3786825600 less 2208988800 is 1577836800, and the second server's value is one second later.
  // The step numbers come back unchanged with their times.
  EXPECT_EQ(got, (std::vector<std::pair<int, std::int64_t>>{{2, 1577836800}, {3, 1577836801}}));
  EXPECT_TRUE(platform.alerts.empty());
  EXPECT_EQ(platform.statuses.front(), "Connecting to \"127.0.0.1\" on port " + std::to_string(first.serverPort()) + "...");
  // The last status is empty, so the "Connecting" line does not stay on screen once the query has
  // ended.
  EXPECT_EQ(platform.statuses.back(), "");
  EXPECT_TRUE(platform.logged("UTC = 2020-01-01T00:00:01.0000000Z"));
}

TEST_F(NetworkTimeTest, AfterAFailureTheSecondServerServesTheRestOfTheRun) {
  TimeServer closes(TimeServer::kCloses), second(TimeServer::kServes);
  use(kTimeServer1HostSetting, kTimeServer1PortSetting, closes);
  use(kTimeServer2HostSetting, kTimeServer2PortSetting, second);
  // The query ends although the server closed without sending a byte. It leaves one alert and the
  // flag that sends later queries to the second server.
  ASSERT_TRUE(query(1));
  EXPECT_TRUE(got.empty());
  ASSERT_EQ(platform.alertTexts().size(), 1u);
  EXPECT_EQ(platform.alertTexts()[0].rfind("Failed to connect to NTP server for accurate time:\n ", 0), 0u)
      << platform.alertTexts()[0];
  EXPECT_TRUE(time_.firstNTPServerDown);
  ASSERT_TRUE(query(1));
  // The first server works again; the second still serves.
  TimeServer again(TimeServer::kServes);
  use(kTimeServer1HostSetting, kTimeServer1PortSetting, again);
  ASSERT_TRUE(query(3));
  EXPECT_EQ(got, (std::vector<std::pair<int, std::int64_t>>{{1, 1577836800}, {3, 1577836800}}));
  // Both queries after the failure went to the second server and none to the repaired first one,
  // so the flag is not cleared by a success. The alert count stays at one because those two
  // queries succeed.
  EXPECT_EQ(second.connections, 2);
  EXPECT_EQ(again.connections, 0);
  EXPECT_EQ(platform.alertTexts().size(), 1u);
}

TEST_F(NetworkTimeTest, ASilentServerEndsAtTheTimeLimit) {
  EXPECT_EQ(kTimeLimitMs, 10000);
  TimeServer silent(TimeServer::kSilent);
  use(kTimeServer1HostSetting, kTimeServer1PortSetting, silent);
  // The default limit is checked above and then shortened so that the test does not take ten
  // seconds. The message is built from the value in force: 2000 ms reads as 2 seconds.
  time_.limitMs = 2000;
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(query(1));
  // The lower bound is half the limit, which leaves room for coarse timers but still fails if the
  // query gives up at once.
  EXPECT_GE(clock.elapsed(), 1000) << "the query waited for its limit";
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"Failed to connect to NTP server for accurate time:\n "
                                     "The time server did not answer within 2 seconds."});
  EXPECT_TRUE(time_.firstNTPServerDown);
  // The silent server did accept the connection, so it was the missing answer that ended the query
  // and not a refused connection.
  EXPECT_EQ(silent.connections, 1);
}

// Drives the sign-in listener with raw requests. The callback below stands for the rest of the
// download: it records each token passed on and says by its return value whether it was the
// awaited one.
class ListenerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    listener_.signInHost = "signin.example";
    listener_.tokenReceived = [this](const std::string& t) {
      tokens.push_back(t);
      // True makes the listener stop and false keeps it waiting. The comparison is with the
      // decoded token, which the requests carry as good%2B%2F%3D.
      return t == "good+/=";
    };
    port_ = freePort();
  }
  // Sends `bytes` on a new connection (closing it unsent when empty) and
  // reads the answer until the listener closes it.
  std::string ask(const std::string& bytes, int port = 0) {
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port ? port : port_));
    // Waits for either outcome. A refused connection goes back to the unconnected state, so it is
    // told apart at once and does not use up the whole wait.
    if (!waitFor([&] { return s.state() == QAbstractSocket::ConnectedState || s.state() == QAbstractSocket::UnconnectedState; }))
      return "no connection";
    if (s.state() != QAbstractSocket::ConnectedState) return "refused";
    int before = ended_;
    // The socket is the context object, so the connection is dropped when the socket dies at the
    // end of this call and later calls do not count an ending twice.
    QObject::connect(&listener_, &SignInListener::connectionEnded, &s, [this] { ++ended_; });
    if (bytes.empty()) {
      s.close();
      // Closing on this side returns before the listener has noticed. Waiting for its signal makes
      // sure the caller's checks look at the listener after it has dealt with the closed
      // connection.
      waitFor([&] { return ended_ > before; }, 3000);
      return "";
    }
    s.write(bytes.data(), static_cast<qint64>(bytes.size()));
    QByteArray got;
    // A request without the blank line that ends its headers gets no answer, so waiting long for
    // one would just slow the test: 500 ms is enough to see that nothing comes.
    const bool whole = bytes.find("\r\n\r\n") != std::string::npos;
    waitFor([&] {
      got += s.readAll();
      return s.state() == QAbstractSocket::UnconnectedState;
    }, whole ? 5000 : 500);
    // Takes what came in after the last pass of the wait, including the case where the wait ran
    // out with the connection still open.
    got += s.readAll();
    return got.toStdString();
  }
  static std::string get(const std::string& target, const std::string& host) {
    return "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\nUser-Agent: test\r\n\r\n";
  }
  SignInListener listener_;
  std::vector<std::string> tokens;
  int port_ = 0;
  int ended_ = 0;
};

// Pages are answered freely, but a token is handed on only from a complete request whose Host
// names this listener. The cases differ in which of these conditions they miss.
TEST_F(ListenerTest, EveryRequestIsAnsweredAndOnlyTheAwaitedTokenCounts) {
  ASSERT_TRUE(listener_.start(port_));
  EXPECT_GE(port_, 10000) << "a five-digit port";
  const std::string local = "localhost:" + std::to_string(port_);
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> tokens;
  };
  // "/?t" is one character short of the prefix "/?t=". The wrong-port case and the unended header
  // both carry the awaited token, so an empty token list there shows that the Host and the closing
  // blank line are checked before the token is passed on.
  const Case cases[] = {
      {"a site icon", get("/favicon.ico", local), {}},
      {"an address shorter than the prefix", get("/?t", local), {}},
      {"another token", get("/?t=other", local), {"other"}},
      {"another port in the host", get("/?t=good%2B%2F%3D", "localhost:1"), {}},
      {"a connection that closes unsent", "", {}},
      {"a header that never ends", "GET /?t=good%2B%2F%3D HTTP/1.1\r\nHost: " + local + "\r\n", {}},
  };
  for (const Case& c : cases) {
    tokens.clear();
    const std::string answer = ask(c.bytes);
    // The unsent and the unfinished request get no page, so the page is checked just for requests
    // with complete headers.
    if (!c.bytes.empty() && c.bytes.find("\r\n\r\n") != std::string::npos) {
      EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n", 0), 0u) << c.what;
      EXPECT_NE(answer.find("<h1>Authorized</h1>"), std::string::npos) << c.what;
      // Without a Content-Length the end of the page is marked by the closing of the connection,
      // which is also how ask() knows that it has the whole answer.
      EXPECT_EQ(answer.find("Content-Length"), std::string::npos) << c.what;
    }
    EXPECT_EQ(tokens, c.tokens) << c.what;
    // The listener goes on after each of these, also after "other", which reached the callback and
    // was answered with false.
    EXPECT_TRUE(listener_.listening()) << c.what;
  }
  // The token of the download, by the numeric address: taken, and the
  // listener stops once the browser has its page.
  tokens.clear();
  const std::string answer = ask(get("/?t=good%2B%2F%3D", "127.0.0.1:" + std::to_string(port_)));
  EXPECT_NE(answer.find("Return to Ledgerline to proceed"), std::string::npos);
  EXPECT_EQ(tokens, std::vector<std::string>{"good+/="});
  EXPECT_FALSE(listener_.listening());
  // "refused" means that the connection itself failed: the port is closed, so a reload of the page
  // cannot deliver the token a second time.
  EXPECT_EQ(ask(get("/?t=good%2B%2F%3D", local)), "refused") << "a second request";
  EXPECT_EQ(tokens.size(), 1u);
}

// Another site's page sending the awaited token: refused, and the listener
// waits on for the browser's own return, a top-level navigation.
TEST_F(ListenerTest, ARequestOfAnotherSitesPageIsRefusedAndTheListenerWaitsOn) {
  ASSERT_TRUE(listener_.start(port_));
  const std::string local = "localhost:" + std::to_string(port_);
  // Builds a request that would be accepted as it stands, with the right Host and the awaited
  // token, so that the added header lines alone decide. Each of them must end in CRLF, since the
  // last CRLF here closes the header block.
  const auto withHeaders = [&](const std::string& headers) {
    return "GET /?t=good%2B%2F%3D HTTP/1.1\r\nHost: " + local + "\r\n" + headers + "\r\n";
  };
  struct Case {
    const char* what;
    std::string headers;
  };
  // Together the cases pin down the rule. Header names and the Sec-Fetch-Site value match in any
  // letter case. "same-site" is not enough, because a site takes no account of the port. A
  // navigation must have a document as its destination, not a frame. One foreign Origin is enough
  // to refuse, even beside the listener's own.
  const Case cases[] = {
      {"an origin of another site", "Origin: https://evil.example\r\n"},
      {"an origin of another site, named in small letters", "origin: https://evil.example\r\n"},
      {"a null origin", "Origin: null\r\n"},
      {"another port of this host", "Origin: http://localhost:1\r\n"},
      {"a cross-site fetch", "Sec-Fetch-Site: cross-site\r\n"},
      {"a cross-site frame", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-Dest: iframe\r\n"},
      {"a cross-site image", "Sec-Fetch-Site: CROSS-SITE\r\nSec-Fetch-Mode: no-cors\r\nSec-Fetch-Dest: image\r\n"},
      {"an image on a page of another port of this host",
       "Sec-Fetch-Site: same-site\r\nSec-Fetch-Mode: no-cors\r\nSec-Fetch-Dest: image\r\n"},
      {"a frame on a page of another port of this host",
       "Sec-Fetch-Site: same-site\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-Dest: iframe\r\n"},
      {"a navigation naming another origin",
       "Origin: https://evil.example\r\nSec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: navigate\r\n"
       "Sec-Fetch-Dest: document\r\n"},
      {"two origins, one of them this listener's",
       "Origin: http://" + local + "\r\nOrigin: https://evil.example\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string answer = ask(withHeaders(c.headers));
    EXPECT_EQ(answer.rfind("HTTP/1.1 403 Forbidden\r\n", 0), 0u) << answer;
    EXPECT_EQ(answer.find("Authorized"), std::string::npos);
    // The token is withheld from the callback altogether. If it were passed on here, the callback
    // would return true and the listener would stop before the browser's real return.
    EXPECT_TRUE(tokens.empty());
    EXPECT_TRUE(listener_.listening());
  }
  // The browser's return: sent on from the agency's page, a navigation to a
  // document, with no origin.
  const std::string answer = ask(withHeaders(
      "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: navigate\r\nSec-Fetch-Dest: document\r\nSec-Fetch-User: ?1\r\n"));
  // This request is cross-site too, since it comes from the agency's page, so refusing by
  // Sec-Fetch-Site alone would lock out the real sign-in. What lets it through is the navigation
  // to a document together with the absence of an Origin.
  EXPECT_NE(answer.find("<h1>Authorized</h1>"), std::string::npos) << answer;
  EXPECT_EQ(tokens, std::vector<std::string>{"good+/="});
  EXPECT_FALSE(listener_.listening());
}

// Two limits are tested apart: first the cap on held connections, with the idle sockets still
// open, then the time-out of a single unfinished request.
TEST_F(ListenerTest, IdleConnectionsAreCappedAndTimedOutAndTheTokenStillGetsThrough) {
  listener_.idleMs = 1500;
  ASSERT_TRUE(listener_.start(port_));
  // Many connections held open without a request, as a hostile local
  // program would: the listener keeps only a few.
  std::vector<std::unique_ptr<QTcpSocket>> idle;
  for (int k = 0; k < 60; ++k) {
    idle.push_back(std::make_unique<QTcpSocket>());
    idle.back()->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
  }
  // A condition that is never true just runs the event loop for the given time. 300 ms lets the
  // listener take in the connections and stays well below the idle limit of 1500 ms, so a low
  // count here comes from the cap and not from time-outs.
  waitFor([&] { return false; }, 300);
  EXPECT_LE(listener_.heldConnections(), SignInListener::kMaxConnections);
  // Some connections are still held, so the request below really meets a busy listener.
  EXPECT_GT(listener_.heldConnections(), 0u);
  // The browser's request comes while they are held: answered, token taken.
  const std::string answer = ask(get("/?t=good%2B%2F%3D", "localhost:" + std::to_string(port_)));
  EXPECT_NE(answer.find("<h1>Authorized</h1>"), std::string::npos) << answer;
  EXPECT_EQ(tokens, std::vector<std::string>{"good+/="});

  // A connection that never completes its request is closed at its time-out.
  idle.clear();
  // Runs the event loop so that the closing of the old sockets is dealt with before the restart.
  // The listener had stopped on taking the token, and after the restart its count has to begin at
  // zero.
  waitFor([&] { return false; }, 300);
  tokens.clear();
  ASSERT_TRUE(listener_.start(port_));
  EXPECT_EQ(listener_.heldConnections(), 0u);
  QTcpSocket slow;
  slow.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
  ASSERT_TRUE(waitFor([&] { return slow.state() == QAbstractSocket::ConnectedState; }));
  slow.write("GET /?t=good%2B%2F%3D HTTP/1.1\r\n");
  // The clock starts once the listener holds the connection, so the time measured is the
  // listener's own and not that of connecting.
  ASSERT_TRUE(waitFor([&] { return listener_.heldConnections() == 1; }, 1000));
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(waitFor([&] { return slow.state() == QAbstractSocket::UnconnectedState; }, 5000));
  // The connection was cut by the limit of 1500 ms and not at once; the bound of 1000 ms leaves
  // room for timer slack.
  EXPECT_GE(clock.elapsed(), 1000);
  EXPECT_EQ(listener_.heldConnections(), 0u);
  // The unfinished request had the awaited token in its request line, and the time-out still does
  // not hand it on.
  EXPECT_TRUE(tokens.empty());
  EXPECT_TRUE(listener_.listening());
}

// A connection to 127.0.0.1:`port` made from any thread, whose reads give up
// after `seconds`; -1 when it could not be made.
int connectFromThread(int port, int seconds) {
  // Plain sockets are used because these calls block in threads that run no Qt event loop.
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Whole seconds, no microseconds. The limit holds for each single recv, not for the life of the
  // connection.
  timeval limit{seconds, 0};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The caller owns the descriptor returned here and has to close it. On failure it is closed
  // below and the caller gets nothing to clean up.
  if (::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return s;
  ::close(s);
  return -1;
}

// Sends `bytes` on a connection of its own, the request line first and the
// rest a moment later, as a slow network brings it, and reads until the
// listener closes it (or 10 seconds pass).
std::string askFromThread(int port, const std::string& bytes) {
  const int s = connectFromThread(port, 10);
  if (s < 0) return {};
  std::string got;
  // The length of the request line with its CRLF, so `bytes` must hold at least one CRLF. The
  // split falls between the request line and the headers.
  const std::size_t line = bytes.find("\r\n") + 2;
  const auto sent = [&](std::size_t from, std::size_t to) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return. Without it the
    // SIGPIPE would end the whole test program. A short send counts as a failure.
    return ::send(s, bytes.data() + from, to - from, MSG_NOSIGNAL) == static_cast<ssize_t>(to - from);
  };
  // The comma expression sleeps for 30 ms between the two parts, and the second part is sent only
  // if the first went out whole.
  if (sent(0, line) && (std::this_thread::sleep_for(std::chrono::milliseconds(30)), sent(line, bytes.size()))) {
    char buffer[4096];
    // Stops at 0, when the listener has closed, or at -1, when an error or the receive limit ends
    // the read. What had come in by then is returned.
    for (ssize_t n; (n = ::recv(s, buffer, sizeof buffer, 0)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(s);
  return got;
}

// What a flooding connection sends: nothing, a byte that begins no request,
// a request begun and stalled (its request line, or its first letter), or a
// request sent a byte at a time that never ends.
enum class Flood { Silence, TlsByte, RequestLine, FirstLetter, SlowSender };

// Sends what `kind` sends on connections of its own, one after another, each
// until the listener closes it (or a second passes), for as long as `flooding`.
void flood(int port, Flood kind, const std::atomic<bool>& flooding) {
  while (flooding) {
    const int s = connectFromThread(port, 1);
    // A failed connection is simply tried again, so the pressure on the port goes on for as long
    // as the flag is set.
    if (s < 0) continue;
    const auto send = [s](std::string_view bytes) {
      return ::send(s, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    };
    char c = 0;
    switch (kind) {
      case Flood::Silence:
        ::recv(s, &c, 1, 0);
        break;
      case Flood::TlsByte:
        if (send("\x16")) ::recv(s, &c, 1, 0);
        break;
      case Flood::RequestLine:
        if (send("GET /?t=x HTTP/1.1\r\n")) ::recv(s, &c, 1, 0);
        break;
      case Flood::FirstLetter:
        if (send("G")) ::recv(s, &c, 1, 0);
        break;
      case Flood::SlowSender:
        // One byte of a header value every 20 ms keeps the connection from ever falling quiet, so
        // a time-out that starts again with each byte would not end it. The flag is tested here as
        // well as in the outer loop, so the thread can stop in the middle of a request and be
        // joined.
        if (send("GET /?t=x HTTP/1.1\r\nX-Slow: "))
          while (flooding && send("a")) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        break;
    }
    ::close(s);
  }
}

// Sixteen threads open connections as fast as the listener closes them,
// while a browser makes thirty requests, the last with the token, each
// arriving in two parts 30 ms apart. Whatever the flood sends (nothing, a
// byte that begins no request, requests begun and stalled, requests sent
// slowly, or all of these), each of the browser's requests is answered and
// the token is taken.
TEST_F(ListenerTest, AConnectionFloodDoesNotKeepTheBrowsersRequestsOut) {
  struct Case {
    const char* what;
    std::vector<Flood> kinds;  // thread k floods with kinds[k % size]
  };
  const Case cases[] = {
      {"silence and a byte that begins no request", {Flood::Silence, Flood::TlsByte}},
      {"requests begun and stalled", {Flood::RequestLine, Flood::FirstLetter}},
      {"slow senders", {Flood::SlowSender}},
      {"the mix", {Flood::Silence, Flood::TlsByte, Flood::RequestLine, Flood::FirstLetter, Flood::SlowSender}},
  };
  // The browser pauses for 30 ms in the middle of each request, a tenth of this value.
  listener_.whileOthersWaitMs = 300;
  for (const Case& c : cases) {
    tokens.clear();
    ASSERT_TRUE(listener_.start(port_)) << c.what;
    // The threads read this copy, so they do not touch the fixture's member while the test goes
    // on.
    const int port = port_;
    std::atomic<bool> flooding{true};
    std::vector<std::thread> flooders;
    for (std::size_t k = 0; k < 16; ++k)
      flooders.emplace_back([&, k] { flood(port, c.kinds[k % c.kinds.size()], flooding); });
    const std::string local = "localhost:" + std::to_string(port_);
    std::atomic<int> answered{0};
    std::atomic<bool> done{false};
    // The browser needs a thread of its own: its sockets block, and the listener can answer only
    // while this thread runs the event loop in waitFor below.
    std::thread browser([&] {
      for (int r = 0; r < 30; ++r) {
        // Requests 0, 2 and on to 28 carry the wrong token, which is 15 of them; 14 odd ones ask
        // for the icon, and request 29 brings the awaited token. It has to come last, because the
        // listener stops on taking it.
        const std::string target = r == 29 ? "/?t=good%2B%2F%3D" : r % 2 ? "/favicon.ico" : "/?t=other";
        if (askFromThread(port, get(target, local)).find("<h1>Authorized</h1>") != std::string::npos) ++answered;
      }
      done = true;
    });
    // Two minutes for thirty requests is four seconds each. The wait also drives the listener.
    waitFor([&] { return done.load(); }, 120000);
    flooding = false;
    browser.join();
    // The threads are joined before the first ASSERT that follows, because a failed ASSERT returns
    // from the test and destroying a thread that was not joined ends the program.
    for (std::thread& t : flooders) t.join();
    EXPECT_EQ(answered.load(), 30) << c.what;
    ASSERT_FALSE(tokens.empty()) << c.what;
    // The wrong tokens of the earlier requests are in the list as well, so the awaited one is
    // looked for at its end.
    EXPECT_EQ(tokens.back(), "good+/=") << c.what;
    EXPECT_FALSE(listener_.listening()) << c.what << ": the listener stops once it has the token";
    // The check above does not end the test, so this brings the listener down in every case and
    // the next one can start it on the same port.
    listener_.stop();
  }
}

TEST_F(ListenerTest, ThePortIsCheckedAndAFailedStartSaysSo) {
  EXPECT_FALSE(listener_.start(0));
  // Cut to 16 bits, 70000 would become port 4464. The number has to be checked before it is
  // narrowed, or the listener would open a port nobody asked for.
  EXPECT_FALSE(listener_.start(70000));
  EXPECT_EQ(platform.alertTexts(),
            (std::vector<std::string>{"Could not listen on port 0: the port must be a number from 1 to 65535.",
                                      "Could not listen on port 70000: the port must be a number from 1 to 65535."}));
  EXPECT_FALSE(listener_.listening());
  // A port another program holds.
  QTcpServer holder;
  ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
  platform.clear();
  EXPECT_FALSE(listener_.start(holder.serverPort()));
  ASSERT_EQ(platform.alertTexts().size(), 1u);
  EXPECT_EQ(platform.alertTexts()[0].rfind("Could not listen on port " + std::to_string(holder.serverPort()) + ": ", 0), 0u);
  // The log carries the reason alone, which is the part of the alert after its first colon and
  // space. The reason itself is the system's wording, so the test takes it from the alert and does
  // not spell it out.
  EXPECT_TRUE(platform.logged("HTTPServer error: " + platform.alertTexts()[0].substr(platform.alertTexts()[0].find(": ") + 2)));
  // A restart on the same port binds it again at once.
  ASSERT_TRUE(listener_.start(port_));
  EXPECT_NE(ask(get("/", "localhost:" + std::to_string(port_))).find("Authorized"), std::string::npos);
  listener_.stop();
  // The listener is stopped, so the connection fails before the odd Host could matter.
  EXPECT_EQ(ask(get("/", "x")), "refused");
  ASSERT_TRUE(listener_.start(port_));
  EXPECT_NE(ask(get("/", "localhost:" + std::to_string(port_))).find("Authorized"), std::string::npos);
}

// The road's windows, recorded; the connect window's Connect is the test's.
class RecordingTddDesk : public ClientTddDesk {
 public:
  void showWait(const std::string& text) override { windows.push_back("wait"); }
  void showConnectWindow() override { windows.push_back("connect"); }
  void resetConnectWindow() override {
    // The base class still does its part here, unlike in the other overrides, which just record.
    ClientTddDesk::resetConnectWindow();
    windows.push_back("reset");
  }
  void closeConnectWindow() override { windows.push_back("close"); }
  void showConnectMessage(const std::string& text) override { windows.push_back(text); }
  void showHelpPage(const std::string& page, const std::string& en, const std::string& fr) override {
    windows.push_back(page + " " + en + "|" + fr);
  }
  // Compares whole entries. A page without texts must be asked for as "enoa/noData.html |", with
  // the space and the bar.
  bool shown(const std::string& w) const { return std::find(windows.begin(), windows.end(), w) != windows.end(); }
  std::vector<std::string> windows;
};

class DownloadRoad : public AgencyClient {
 protected:
  static void SetUpTestSuite() {
    // The base set-up has to come first, because dir_ is read on the next line and the certificate
    // files are looked for in it.
    AgencyClient::SetUpTestSuite();
    const std::string& d = *dir_;
    download_ = new StandIn(d, "download", d + "/good.pem", d + "/good.key",
                            {"--software-key", kKey, "--tdd-id", "TD01", "--noa-id", "NO02"});
  }
  static void TearDownTestSuite() {
    delete download_;
    AgencyClient::TearDownTestSuite();
  }
  void SetUp() override {
    AgencyClient::SetUp();
    ASSERT_GT(download_->port(), 0);
    ASSERT_GT(download_->timePort(), 0);
    download_->forget();
    useHost(*download_);
    const std::string agency = "127.0.0.1:" + std::to_string(download_->port());
    platform.setSetting(kSignInHostSetting, agency);
    platform.setSetting(kTimeServer1HostSetting, "127.0.0.1");
    platform.setSetting(kTimeServer1PortSetting, std::to_string(download_->timePort()));
    platform.setSetting(kTDDSoftwareIDSetting, "TD01");
    platform.setSetting(kNOASoftwareIDSetting, "NO02");
    platform.setSetting(kSoftwareKeySetting, kKey);
    // The road is state shared by the whole program. It is reset before and after each test so
    // that a download left active by one does not reach into the next.
    road() = Road{};
    desk_ = std::make_unique<RecordingTddDesk>();
    // A short pause between the get requests keeps the tests that need several polls fast.
    desk_->pollMs = 200;
    listenPort_ = freePort();
  }
  void TearDown() override {
    // The desk goes before the road is reset, so it does not outlive the state that it works on.
    desk_.reset();
    road() = Road{};
    AgencyClient::TearDown();
  }
  // The road to the connect window, then Connect.
  void connectAfterStage(int method, const std::string& scenario) {
    download_->setScenario(scenario + "\n" + std::to_string(listenPort_));
    startDownload(method);
    // An early end of the road stops the wait as well, so a failed stage is reported at once along
    // with its alerts.
    ASSERT_TRUE(waitFor([&] { return desk_->shown("connect") || !road().active; }));
    ASSERT_TRUE(desk_->shown("connect")) << ::testing::PrintToString(platform.alertTexts());
    ASSERT_TRUE(desk_->connectOnPort(listenPort_));
    // The address opens only once the network time has come in, because the time is part of what
    // is signed. A failed ASSERT leaves just this helper, so a caller that goes on has to check
    // openedURLs itself.
    ASSERT_TRUE(waitFor([&] { return !platform.openedURLs.empty(); }));
  }
  // The stand-in serves the "TaxData" element of `answer` (a whole get
  // answer) while the returned guard lives; the other tests are served its
  // own data again.
  struct Served {
    std::string path;
    ~Served() { fs::remove(path); }
  };
  Served serveTaxData(const std::string& answer) {
    const std::size_t from = answer.find("<TaxData>"), to = answer.find("</TaxData>");
    EXPECT_NE(to, std::string::npos);
    Served served{*dir_ + "/tax-data.xml"};
    // "</TaxData>" has 10 characters, so the piece ends just behind it. The stream is a temporary
    // and closes at the end of the statement, so the file is complete before the guard is
    // returned.
    std::ofstream(served.path, std::ios::trunc) << answer.substr(from, to + 10 - from);
    return served;
  }
  // The tax data served, downloaded with one get answer, saved as the
  // filer's "Lee.TD9" and made the import page; "" after a failure, which
  // is reported.
  std::string downloadedImportPage() {
    // The answer to the save panel is queued before the download starts, because the panel comes
    // up inside the road with nobody there to answer it.
    platform.saveAnswers.push_back(home_ + "/Lee.TD9");
    connectAfterStage(1, "tdd 0 20");
    // Catches a failure inside connectAfterStage, whose ASSERT did not end this function. Without
    // the check, at(0) below would throw.
    if (platform.openedURLs.empty()) {
      ADD_FAILURE() << "no sign-in page was opened";
      return {};
    }
    browse(platform.openedURLs.at(0), *dir_ + "/ca.pem");
    EXPECT_TRUE(waitFor([&] { return !road().active; }));
    EXPECT_TRUE(fs::exists(home_ + "/Lee.TD9")) << ::testing::PrintToString(platform.alertTexts());
    // The hash has to be that of the number in the return under test, since a file of another
    // taxpayer is refused.
    const std::optional<std::string> page = taxdata::importPage(home_ + "/Lee.TD9", sha256Hex("046454286"));
    EXPECT_TRUE(page) << ::testing::PrintToString(platform.alertTexts());
    return page.value_or("");
  }
  std::vector<QJsonObject> failuresIn(const std::vector<QJsonObject>& got) {
    std::vector<QJsonObject> out;
    for (const QJsonObject& o : got)
      if (!o["failures"].toArray().isEmpty()) out.push_back(o);
    return out;
  }
  // The requests in the order they came. Service requests are named by their action; the sign-in
  // page has none and is named by its path.
  std::vector<std::string> actions() {
    std::vector<std::string> out;
    for (const QJsonObject& o : download_->received())
      out.push_back(o.contains("action") ? o["action"].toString().toStdString() : o["path"].toString().toStdString());
    return out;
  }
  // Looks for the taxpayer's number, the token and the key in logs and status lines. Both number
  // and token are sought in two forms: with and without hyphens, and raw ("tok+") as well as
  // percent-encoded ("tok%2B").
  void expectNoSecretShown() {
    for (const std::vector<std::string>* lines : {&platform.logLines, &platform.statuses})
      for (const std::string& line : *lines)
        for (const char* secret : {"046454286", "046-454", "tok+", "tok%2B", kKey, "TestKey", "%2F%3D"})
          EXPECT_EQ(line.find(secret), std::string::npos) << line;
    // The request text and the key parameter are barred from the log alone; status lines are not
    // held to this part.
    for (const std::string& line : platform.logLines) {
      EXPECT_EQ(line.find("key="), std::string::npos) << line;
      EXPECT_EQ(line.find("Envelope"), std::string::npos) << line;
    }
  }

  static inline StandIn* download_ = nullptr;
  std::unique_ptr<RecordingTddDesk> desk_;
  int listenPort_ = 0;
};

TEST_F(DownloadRoad, TaxDataFromConsentToTheSavedFile) {
  platform.saveAnswers.push_back(home_ + "/Lee.TD9");
  connectAfterStage(1, "tdd 0 0,0,20");
  ASSERT_EQ(platform.openedURLs.size(), 1u);
  EXPECT_EQ(platform.openedURLs[0].rfind("https://127.0.0.1:" + std::to_string(download_->port()) +
                                             "/gol-ged/awsc/tdd/auth/start?spID=TD01&timestamp=",
                                         0),
            0u);
  const std::string page = browse(platform.openedURLs[0], *dir_ + "/ca.pem");
  EXPECT_NE(page.find("<h1>Authorized</h1>"), std::string::npos) << page;
  EXPECT_TRUE(desk_->shown("Getting tax data from CRA..."));
  ASSERT_TRUE(waitFor([&] { return !road().active; }));
  EXPECT_TRUE(platform.alertTexts().empty()) << ::testing::PrintToString(platform.alertTexts());
  EXPECT_TRUE(failuresIn(download_->received()).empty())
      << QJsonDocument(failuresIn(download_->received()).front()).toJson().toStdString();
  // Codes 0,0,20 make three get requests: two are told to wait and the third brings the data. The
  // stage comes before the sign-in and each get after it.
  EXPECT_EQ(actions(), (std::vector<std::string>{"StageTDDNetfile", "/gol-ged/awsc/tdd/auth/start", "GetTDDNetfile",
                                                 "GetTDDNetfile", "GetTDDNetfile"}));
  // The file holds the bytes served, the tax data with them.
  const std::string saved = fileText(home_ + "/Lee.TD9");
  EXPECT_NE(saved.find("<TaxData><T4Slip><box14>30000.00</box14><name>Employer é</name></T4Slip></TaxData>"),
            std::string::npos)
      << saved;
  // The whole envelope is saved from its first byte, not just the tax data, since the import later
  // reads the same file.
  EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope", 0), 0u);
  EXPECT_EQ(platform.savePanels.at(0).fileType, "TD9");
  EXPECT_TRUE(desk_->shown("close"));
  EXPECT_FALSE(desk_->listener().listening());
  expectNoSecretShown();
}

TEST_F(DownloadRoad, TheDownloadedTaxDataImportsEverySlipOfTheSlipForms) {
  // The tax data of every slip kind, made from the slip forms, served for
  // this taxpayer by the stand-in.
  const std::vector<TdSlip> slips = sampleSlips();
  const Served served = serveTaxData(td9(sha256Hex("046454286"), slips, {{"CARRY.RRSP1", "321.50"}}));
  const std::string page = downloadedImportPage();
  ASSERT_FALSE(page.empty());
  taxdata::PageNode body = pageBody(page);
  // Every slip is ticked as a user would do it, because the import takes the slips chosen on the
  // page.
  for (const TdSlip& slip : slips) tick(body, slip.kind + " ");
  // The import state is shared, so it is emptied before the import and again after its outcome was
  // read, and the next test starts clean.
  taxdata::importState() = {};
  taxdata::importTDDFile(body);
  EXPECT_TRUE(taxdata::importState().TDDChecked);
  taxdata::importState() = {};
  for (const TdSlip& slip : slips) {
    const std::string form = taxdata::slipFormOfKind(slip.kind);
    // Each field must come back as the very text that was served, in the first copy of the slip's
    // form. Comparing text also catches a changed number format such as 30000 for 30000.00.
    for (const auto& [field, value] : slip.fields)
      EXPECT_EQ(getFieldValue(field, form, "0").text(), value) << form << " " << field;
  }
  EXPECT_DOUBLE_EQ(getFieldValue("RRSP1", "CARRY").num(), 321.50);
  EXPECT_EQ(getFieldValue("AFRFlag", "ID").text(), "Done");
  expectNoSecretShown();
}

TEST_F(DownloadRoad, TheDownloadedAnswersBankingKeysWriteNoBankingField) {
  // The agency's answer, saved by the download and imported, once set the
  // direct deposit's branch, institution and account from its keys. Only
  // the program's table decides what an import writes.
  const Served served = serveTaxData(td9(sha256Hex("046454286"), {},
                                         {{"T1-DD.line460", "99999"},
                                          {"T1-DD.line461", "999"},
                                          {"T1-DD.line462", "123456789012"},
                                          {"CARRY.RRSP1", "12000.00"}}));
  const std::string page = downloadedImportPage();
  ASSERT_FALSE(page.empty());
  // Drops the messages of the download so that the single alert counted below is the import's own.
  platform.clear();
  taxdata::importState().TDDChecked = false;
  taxdata::importTDDFile(pageBody(page));
  taxdata::importState() = {};
  // The keys name real fields of the form and the file is for the right taxpayer, so what keeps
  // the fields empty is the import's own table. The known key in the same file is still written,
  // so one refused key does not stop the rest.
  for (const char* line : {"line460", "line461", "line462"})
    EXPECT_EQ(getFieldValue(line, "T1-DD").text(), "") << line;
  EXPECT_DOUBLE_EQ(getFieldValue("RRSP1", "CARRY").num(), 12000);
  ASSERT_EQ(platform.alertTexts().size(), 1u) << platform.alertsSaid();
  EXPECT_EQ(platform.alertTexts().front(),
            "The tax data was imported. Written:\n"
            "CARRY RRSP1 (Unused RRSP contributions from previous years): 12000.00\n\n"
            "Passed over:\n"
            "T1-DD.line460: not an item this program imports\n"
            "T1-DD.line461: not an item this program imports\n"
            "T1-DD.line462: not an item this program imports");
  expectNoSecretShown();
}

TEST_F(DownloadRoad, TheWholeRoadSignsInDownloadsImportsAndShowsTheNotice) {
  // The tax data: signed in, downloaded, saved, imported.
  const Served served = serveTaxData(
      td9(sha256Hex("046454286"), {{"T4Slip", {{"employer_name1", "Acme"}, {"box14", "30000.00"}}, "Acme"}}, {}));
  platform.saveAnswers = {home_ + "/Lee.TD9"};
  connectAfterStage(1, "tdd 0 0,20");
  EXPECT_NE(browse(platform.openedURLs.at(0), *dir_ + "/ca.pem").find("Authorized"), std::string::npos);
  ASSERT_TRUE(waitFor([&] { return !road().active; }));
  ASSERT_TRUE(fs::exists(home_ + "/Lee.TD9")) << ::testing::PrintToString(platform.alertTexts());
  const std::optional<std::string> page = taxdata::importPage(home_ + "/Lee.TD9", sha256Hex("046454286"));
  ASSERT_TRUE(page) << ::testing::PrintToString(platform.alertTexts());
  taxdata::PageNode body = pageBody(*page);
  tick(body, "T4Slip ");
  taxdata::importState() = {};
  taxdata::importTDDFile(body);
  taxdata::importState() = {};
  EXPECT_EQ(getFieldValue("employer_name1", "T4", "0").text(), "Acme");
  EXPECT_DOUBLE_EQ(getFieldValue("box14", "T4", "0").num(), 30000.00);

  // The notice: downloaded, saved, shown as the return's.
  desk_ = std::make_unique<RecordingTddDesk>();
  desk_->pollMs = 200;
  platform.clear();
  // The old address has to go, since the helper waits for this list to fill and the test browses
  // its first entry.
  platform.openedURLs.clear();
  platform.saveAnswers = {home_ + "/Lee.NA9"};
  connectAfterStage(2, "noa 0 20 FOUND2");
  EXPECT_NE(browse(platform.openedURLs.at(0), *dir_ + "/ca.pem").find("Authorized"), std::string::npos);
  ASSERT_TRUE(waitFor([&] { return !road().active; }));
  ASSERT_TRUE(fs::exists(home_ + "/Lee.NA9")) << ::testing::PrintToString(platform.alertTexts());
  EXPECT_EQ(platform.savePanels.back().fileType, "NA9");
  const std::optional<std::string> notice = taxdata::noticePage(home_ + "/Lee.NA9", sha256Hex("046454286"));
  ASSERT_TRUE(notice) << ::testing::PrintToString(platform.alertTexts());
  EXPECT_TRUE(platform.alertTexts().empty()) << ::testing::PrintToString(platform.alertTexts());
  // The notice shows this return's own names and only the last three digits of the number:
  // 046454286 becomes "XXX XXX 286".
  for (const char* shown : {"Notice of Assessment 2019", "1234.56", "Zoë", "Lee", "XXX XXX 286"})
    EXPECT_NE(notice->find(shown), std::string::npos) << shown << "\n" << *notice;
  // These are the name and number in the agency's notice, which must have been replaced and not
  // just added to.
  for (const char* replaced : {"AGENCY FIRST", "AGENCY LAST", "999 999 999"})
    EXPECT_EQ(notice->find(replaced), std::string::npos) << replaced;
  // Another taxpayer's return does not show it.
  ASSERT_TRUE(enter("ID", "SIN", "130692544"));
  platform.clear();
  EXPECT_FALSE(taxdata::noticePage(home_ + "/Lee.NA9", sha256Hex(taxdata::sinOfId())));
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"Different SIN found in file. You cannot show NOA for the return.\n"});
  EXPECT_TRUE(failuresIn(download_->received()).empty());
  expectNoSecretShown();
}

TEST_F(DownloadRoad, ANoticeShowsItsMessageOrItsPageOrIsSaved) {
  struct Case {
    const char* what;
    const char* scenario;
    std::string window;
    bool saved;
  };
  const Case cases[] = {
      {"found with a three-part message", "noa 0 20 FOUND3", "enoa/enoaResult.html Notice text 1|Notice text 2", false},
      {"no data", "noa 0 20 NO_DATA", "enoa/noData.html |", false},
      {"found otherwise", "noa 0 20 FOUND2", "", true},
  };
  for (const Case& c : cases) {
    // Each case gets its own desk and a cleared file, so a window or a saved notice of the case
    // before cannot make this one pass.
    desk_ = std::make_unique<RecordingTddDesk>();
    desk_->pollMs = 200;
    platform.clear();
    platform.openedURLs.clear();
    platform.saveAnswers = {home_ + "/notice.NA9"};
    fs::remove(home_ + "/notice.NA9");
    connectAfterStage(2, c.scenario);
    EXPECT_NE(browse(platform.openedURLs.at(0), *dir_ + "/ca.pem").find("Authorized"), std::string::npos) << c.what;
    ASSERT_TRUE(waitFor([&] { return !road().active; })) << c.what;
    // An empty text means that no help page is expected; that case is told apart by the saved
    // file.
    if (!c.window.empty()) {
      EXPECT_TRUE(desk_->shown(c.window)) << c.what << ::testing::PrintToString(desk_->windows);
    }
    EXPECT_EQ(fs::exists(home_ + "/notice.NA9"), c.saved) << c.what;
    EXPECT_TRUE(platform.alertTexts().empty()) << c.what << ::testing::PrintToString(platform.alertTexts());
  }
  EXPECT_TRUE(failuresIn(download_->received()).empty());
  // The record was not cleared between the cases, so entry 0 is the stage request of the first
  // one. It has to carry the notice's ID, not the tax data's TD01.
  EXPECT_EQ(download_->received().at(0)["user"].toString(), "NO02");
  expectNoSecretShown();
}

TEST_F(DownloadRoad, FailuresEndTheRoadWithTheirMessage) {
  // The stage answered 5: no connect window.
  download_->setScenario("tdd 5 20");
  startDownload(1);
  ASSERT_TRUE(waitFor([&] { return !road().active; }));
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Server failure with return code: 5"});
  EXPECT_FALSE(desk_->shown("connect"));

  // A get answered 7: the connect window closes, then the message.
  platform.clear();
  // The stage succeeds and the get fails, so this time the connect window has opened and has to be
  // closed again. The desk can be reused because the part above checked that "connect" was not
  // recorded.
  connectAfterStage(1, "tdd 0 7");
  browse(platform.openedURLs.at(0), *dir_ + "/ca.pem");
  ASSERT_TRUE(waitFor([&] { return !road().active; }));
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Server failure with return code: 7"});
  EXPECT_TRUE(desk_->shown("close"));
  expectNoSecretShown();
}

TEST_F(DownloadRoad, HostileStageAnswersEndTheRoadAtOnceWithTheirMessage) {
  struct Case {
    const char* what;
    const char* scenario;
    std::string message;
  };
  // The tokens given as code points are not empty but would show as nothing, so a plain test for
  // emptiness would let them through. The two fixtures are proper answers to other requests, and
  // the redirects carry a usable stage answer in their body, so both would work if the kind of
  // answer or the status were not checked.
  const Case cases[] = {
      {"an empty token", "emptytoken",
       "The agency's answer held no sign-in token, so the sign-in cannot start. The download was stopped; please try "
       "again later."},
      {"a token of no-break spaces", "token A0,A0",
       "The agency's answer held no sign-in token, so the sign-in cannot start."},
      {"a token of zero-width characters and a byte-order mark", "token 200B,FEFF,2028",
       "The agency's answer held no sign-in token, so the sign-in cannot start."},
      {"tax data answering the stage request", "fixture tdd-get-answer-to-stage.xml",
       "The agency answered the stage request of the tax data download with GetTDDNetfileResponse, which is no "
       "answer to what was sent. Nothing was taken from it and the download was stopped."},
      {"a notice answering the stage request", "fixture tdd-notice-answer-to-stage.xml",
       "The agency answered the stage request of the tax data download with GetNOAResponse, which is no answer to "
       "what was sent."},
      {"a 302 whose body is a stage answer", "redirect 302",
       "Connection Error: The agency's service answered with a redirect (HTTP status 302) to another address. A "
       "redirect is never the agency's answer: nothing was taken from it."},
      {"a 301 whose body is a stage answer", "redirect 301",
       "Connection Error: The agency's service answered with a redirect (HTTP status 301)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    desk_ = std::make_unique<RecordingTddDesk>();
    platform.clear();
    download_->forget();
    // A marker from before the request. The redirect cases would put "tok-redirected" in its place
    // if their body were read.
    thisWorkBook().tokenFromCRA = "before";
    download_->setScenario(c.scenario);
    startDownload(1);
    ASSERT_TRUE(waitFor([&] { return !platform.alerts.empty(); }));
    // The alert may come before a wrongly continued road has done anything, so the event loop runs
    // for a moment longer before the checks that nothing followed.
    waitFor([] { return false; }, 300);
    ASSERT_EQ(platform.alertTexts().size(), 1u);
    // Compares as many characters as the case gives, so a case may name just the start of a long
    // message.
    EXPECT_EQ(platform.alertTexts()[0].substr(0, c.message.size()), c.message) << platform.alertTexts()[0];
    EXPECT_FALSE(desk_->shown("connect"));
    EXPECT_FALSE(desk_->listener().listening());
    EXPECT_NE(thisWorkBook().tokenFromCRA, "tok-redirected");
    // Nothing follows: no sign-in page, no get request.
    EXPECT_TRUE(platform.openedURLs.empty());
    EXPECT_TRUE(platform.savePanels.empty()) << "nothing saved";
    EXPECT_EQ(actions(), std::vector<std::string>{"StageTDDNetfile"});
    // Cleared by hand, so the next case does not begin with a road that still counts as active.
    road().active = false;
  }
}

TEST_F(DownloadRoad, CancelDuringThePollsStopsThem) {
  desk_->pollMs = 1500;
  connectAfterStage(1, "tdd 0 0");
  browse(platform.openedURLs.at(0), *dir_ + "/ca.pem");
  // Stage, sign-in and the first get make three. The answer 0 then starts the poll timer, and
  // Cancel is meant to fall into that pause, so the test waits for the timer to be active.
  ASSERT_TRUE(waitFor([&] { return actions().size() == 3; }));
  ASSERT_TRUE(waitFor([&] { return desk_->pollTimer().isActive(); }));
  cancelDownload();
  EXPECT_FALSE(thisWorkBook().TDDResend);
  // Longer than the pause of 1500 ms, so a timer that survived Cancel would have sent its get by
  // now.
  waitFor([] { return false; }, 2500);
  EXPECT_EQ(actions().size(), 3u) << "no get after Cancel";
  EXPECT_TRUE(platform.alertTexts().empty());
}

TEST_F(DownloadRoad, AWrongKeyIsRefusedAtTheSignInAndCancelResetsTheWindow) {
  connectAfterStage(1, "tdd 0 20");
  // The sign-in address signed with another key.
  platform.setSetting(kSoftwareKeySetting, "Another0123456789abcdefghijklmno");
  platform.openedURLs.clear();
  // Runs the step that signs and opens the address once more with the time already known, so no
  // time server is asked. The address signed with the right key was dropped unopened.
  timeArrived(2, thisWorkBook().SecondsSince1970);
  ASSERT_EQ(platform.openedURLs.size(), 1u);
  EXPECT_EQ(browse(platform.openedURLs[0], *dir_ + "/ca.pem").rfind("403 sign-in refused: signature", 0), 0u);
  waitFor([] { return false; }, 500);
  EXPECT_FALSE(desk_->shown("Getting tax data from CRA..."));
  // A refused sign-in sends the browser nowhere, so the listener waits on and the user can try
  // again until Cancel stops it.
  EXPECT_TRUE(desk_->listener().listening());
  cancelDownload();
  EXPECT_TRUE(desk_->shown("reset"));
  EXPECT_FALSE(desk_->listener().listening());
  // One visit to the sign-in page, by the wrongly signed address, and no get request, since no
  // token ever came back.
  EXPECT_EQ(actions(), (std::vector<std::string>{"StageTDDNetfile", "/gol-ged/awsc/tdd/auth/start"}));
}

// The stand-in answers the stage, then writes a get answer holding tax data
// that nobody asked for on the same connection; the get that follows is
// answered with code 10. Nothing is saved.
TEST_F(DownloadRoad, AGetAnswerNobodyAskedForIsNeverTakenAsTheGetsAnswer) {
  platform.saveAnswers.push_back(home_ + "/Lee.TD9");
  connectAfterStage(1, "unasked 0.05 tddget tdd 0 10");
  ASSERT_TRUE(waitFor([&] { return download_->received().size() >= 2; }));
  EXPECT_EQ(download_->received()[1]["unasked"].toString(), "tddget");
  browse(platform.openedURLs.at(0), *dir_ + "/ca.pem");
  ASSERT_TRUE(waitFor([&] {
    const std::vector<std::string> a = actions();
    return std::count(a.begin(), a.end(), "GetTDDNetfile") == 1;
  }));
  waitFor([] { return false; }, 300);
  EXPECT_TRUE(platform.savePanels.empty());
  EXPECT_FALSE(fs::exists(home_ + "/Lee.TD9"));
  // Code 10 ends nothing: no message, no file, and the road stays active, unlike code 7, which
  // stops it. Had the stray data been taken for the answer, a save panel would have come up.
  EXPECT_TRUE(platform.alertTexts().empty()) << ::testing::PrintToString(platform.alertTexts());
  EXPECT_TRUE(road().active) << "the road waits on";
  // The road is still active here, so it is ended before the desk is taken down.
  cancelDownload();
}

// Interim answers before the stage's and the get's answers are skipped.
TEST_F(DownloadRoad, InterimAnswersBeforeTheStageAndTheGetAreSkipped) {
  platform.saveAnswers.push_back(home_ + "/Lee.TD9");
  // 102 and 103 are HTTP statuses of the informational class, which come ahead of the final answer
  // on the same request. Taking one for the answer would end the stage without a token.
  connectAfterStage(1, "interim 102 interim 103 tdd 0 20");
  browse(platform.openedURLs.at(0), *dir_ + "/ca.pem");
  ASSERT_TRUE(waitFor([&] { return !road().active; }));
  EXPECT_TRUE(platform.alertTexts().empty()) << ::testing::PrintToString(platform.alertTexts());
  EXPECT_NE(fileText(home_ + "/Lee.TD9").find("<TaxData><T4Slip><box14>30000.00</box14>"), std::string::npos);
}

// The stand-in answers a get with tax data right after the handshake and
// reads nothing of the request: that is no answer to it, and nothing is
// saved.
TEST_F(DownloadRoad, AGetAnswerThatCameBeforeTheWholeGetWentOutIsNotSaved) {
  platform.saveAnswers.push_back(home_ + "/Lee.TD9");
  download_->setScenario("early tddget");
  // The road is put by hand into the state after a sign-in, awaiting a get, so the request can be
  // sent without stage or browser.
  road().active = true;
  road().TDDMethod = 1;
  road().awaited = taxdata::Awaited::Get;
  // The body is 4 MiB of spaces, far more than goes out in one piece, so the answer arrives while
  // the request is still being sent. A small request could be gone before the answer came, and
  // nothing would be tested.
  ASSERT_TRUE(desk_->client().sendSoap(1, false, std::string(4 << 20, ' ')));
  ASSERT_TRUE(waitFor([&] { return !platform.alerts.empty(); }));
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Connection Error: The agency's answer came before it "
                                                            "received the get request: it is no answer to it, and "
                                                            "nothing was taken from it."});
  EXPECT_TRUE(platform.savePanels.empty());
  EXPECT_FALSE(fs::exists(home_ + "/Lee.TD9"));
  EXPECT_EQ(download_->received().at(0)["early"].toString(), "tddget");
  road().active = false;
}

TEST_F(DownloadRoad, SlowAndDroppedAnswersAreConnectionErrors) {
  // The limit is given in seconds, and the message below names the same number.
  platform.setSetting(netfile::kAgencyTimeLimitSetting, "1");
  download_->setScenario("slow");
  startDownload(1);
  ASSERT_TRUE(waitFor([&] { return !platform.alerts.empty(); }));
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"Connection Error: The agency did not answer within the time limit of 1 s."});
  EXPECT_FALSE(desk_->shown("connect"));

  platform.clear();
  platform.setSetting(netfile::kAgencyTimeLimitSetting, "");
  download_->setScenario("dropped");
  startDownload(1);
  ASSERT_TRUE(waitFor([&] { return !platform.alerts.empty(); }));
  ASSERT_EQ(platform.alertTexts().size(), 1u);
  // The rest of the message comes from the network layer and may differ between systems, so only
  // its start is compared.
  EXPECT_EQ(platform.alertTexts()[0].rfind("Connection Error: ", 0), 0u) << platform.alertTexts()[0];
  EXPECT_FALSE(desk_->shown("connect"));
}

}  // namespace
}  // namespace ledger::testing
