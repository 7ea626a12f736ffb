// The checks an answer's head passes as the HTTP library hands its lines
// over, and the proxy the environment names: no network, no Qt, so they run
// under the sanitizers too.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "efile/services/AgencyTransfer.h"
#include "efile/services/AnswerHead.h"

namespace ledger::netfile {
namespace {

// The head's lines as the library hands them over: cut after each LF, the
// line end kept.
std::vector<std::string> linesOf(const std::string& head) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < head.size()) {
    const std::size_t lf = head.find('\n', at);
    const std::size_t end = lf == std::string::npos ? head.size() : lf + 1;
    out.push_back(head.substr(at, end - at));
    at = end;
  }
  return out;
}

struct Read {
  bool ok;
  std::string why;
  bool tooLarge;
  int status;
  bool complete;
  bool endsWithClose;
  std::string location;
};

Read readOf(const std::string& head, std::size_t limit = 1000) {
  AnswerHead h(limit);
  bool ok = true;
  for (const std::string& line : linesOf(head))
    if (!(ok = h.line(line))) break;
  return {ok, h.why(), h.tooLarge(), h.status(), h.complete(), h.endsWithClose(), h.location()};
}

TEST(AnswerHead, TheFinalHeadIsReadPastInterimOnes) {
  struct Case {
    const char* what;
    std::string head;
    int status;
    bool endsWithClose;
    std::string location = "";
  };
  const Case cases[] = {
      {"by its length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n", 200, false},
      // libcurl hands over interim answers with their status lines; fields
      // that came without one are read as an interim answer's all the same.
      {"past interim fields without their status lines",
       "Link: </a.css>; rel=preload\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n", 200, false},
      {"past 100, 102 and 103 with their status lines",
       "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\n"
       "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n",
       200, false},
      {"a status without its reason", "HTTP/1.0 500\r\nContent-Length: 2\r\n\r\n", 500, false},
      {"a reason past ASCII and with blanks", "HTTP/1.1 200 Tr\xc3\xa8s\tbien\r\nContent-Length: 2\r\n\r\n", 200, false},
      {"in chunks, with a trailer", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nTrailer: none\r\n\r\n", 200,
       false},
      {"up to the close", "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n", 200, true},
      {"compressed once, a length named twice alike", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: "
       "7\r\ncontent-length: 7\r\n\r\n", 200, false},
      {"a 304 has no body", "HTTP/1.1 304 Not Modified\r\nContent-Encoding: gzip\r\n\r\n", 304, false},
      {"a 204 has no body", "HTTP/1.1 204 No Content\r\n\r\n", 204, false},
      {"a redirect names its address", "HTTP/1.1 302 Found\r\nLocation:  https://elsewhere/ \r\nContent-Length: 0\r\n\r\n",
       302, false, "https://elsewhere/"},
      {"an interim answer's length is not the final one's",
       "HTTP/1.1 103 Early Hints\r\nContent-Length: 9\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n", 200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r = readOf(c.head);
    EXPECT_TRUE(r.ok) << r.why;
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.endsWithClose, c.endsWithClose);
    EXPECT_EQ(r.location, c.location);
  }
}

TEST(AnswerHead, HeadsThatCannotBeTheAnswersAreRefused) {
  const std::string notHttp = kNotHttpAnswer, malformed = kMalformedAnswer, large = kAnswerTooLarge;
  const std::string undefined = "The agency's service answered with HTTP status ";
  struct Case {
    const char* what;
    std::string head;
    std::string why;  // its beginning
    bool tooLarge = false;
  };
  const Case cases[] = {
      {"no HTTP", "HTTP/2 200\r\n\r\n", notHttp},
      {"HTTP/1.2", "HTTP/1.2 200 OK\r\n\r\n", notHttp},
      {"a switch of protocols", "HTTP/1.1 101 Switching Protocols\r\n\r\n", undefined + "101, which is no answer."},
      {"a status of two digits", "HTTP/1.1 20 OK\r\nContent-Length: 2\r\n\r\n", notHttp},
      {"a status of four digits", "HTTP/1.1 2000 OK\r\nContent-Length: 2\r\n\r\n", notHttp},
      {"a status past 599", "HTTP/1.1 999 OK\r\nContent-Length: 2\r\n\r\n",
       undefined + "999, which HTTP does not define: nothing was taken from it."},
      {"a status of 600", "HTTP/1.1 600 OK\r\n\r\n", undefined + "600, which HTTP does not define"},
      {"a status below 100", "HTTP/1.1 099 OK\r\n\r\n", undefined + "99, which HTTP does not define"},
      {"a control character in the reason", "HTTP/1.1 200 O\x01K\r\n\r\n", notHttp},
      {"two lengths that differ", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 4\r\n\r\n", malformed},
      {"a length with a sign", "HTTP/1.1 200 OK\r\nContent-Length: +5\r\n\r\n", malformed},
      {"a length past any number", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n", malformed},
      {"a blank before the colon", "HTTP/1.1 200 OK\r\nContent-Length : 407\r\n\r\n", malformed},
      {"a tab before the colon", "HTTP/1.1 200 OK\r\nContent-Length\t: 407\r\n\r\n", malformed},
      {"a NUL in a field", std::string("HTTP/1.1 200 OK\r\nX-A: a\0b\r\nContent-Length: 5\r\n\r\n", 47), malformed},
      {"a bare CR in a field", "HTTP/1.1 200 OK\r\nX-A: a\rb\r\nContent-Length: 5\r\n\r\n", malformed},
      {"a bare LF ending a field", "HTTP/1.1 200 OK\r\nX-A: ab\nContent-Length: 5\r\n\r\n", malformed},
      {"a bare LF ending the status line", "HTTP/1.1 200 OK\nContent-Length: 5\r\n\r\n", malformed},
      {"a bare LF ending the head", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\n", malformed},
      {"a control character in a field", "HTTP/1.1 200 OK\r\nX-A: a\x01" "b\r\n\r\n", malformed},
      {"DEL in a field", "HTTP/1.1 200 OK\r\nX-A: a\x7f\r\n\r\n", malformed},
      {"a control character in an interim answer's field", "Link: a\x02\r\n\r\nHTTP/1.1 200 OK\r\n\r\n", malformed},
      {"a folded field", "HTTP/1.1 200 OK\r\nX-A: a\r\n b\r\nContent-Length: 5\r\n\r\n", malformed},
      {"a field without a colon", "HTTP/1.1 200 OK\r\nContent-Length 5\r\n\r\n", malformed},
      {"a field without a name", "HTTP/1.1 200 OK\r\n: 5\r\n\r\n", malformed},
      {"a coding of the transfer other than chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n", malformed},
      {"a coding the program does not read", "HTTP/1.1 200 OK\r\nContent-Encoding: br\r\n\r\n",
       "The agency's answer is compressed in a way the program does not read (\"br\")."},
      {"compressed twice in one field", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip, gzip\r\n\r\n",
       "The agency's answer is compressed in a way the program does not read"},
      {"compressed twice in two fields", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Encoding: deflate\r\n\r\n",
       "The agency's answer is compressed in a way the program does not read (\"deflate\")."},
      {"a length past the limit", "HTTP/1.1 200 OK\r\nContent-Length: 1001\r\n\r\n", large, true},
      {"heads without end", "HTTP/1.1 200 OK\r\nX: " + std::string(70000, 'h') + "\r\n", large, true},
      {"interim answers without end", [] {
         std::string s;
         for (int k = 0; k < 6000; ++k) s += "X: abcdefgh\r\n\r\n";
         return s;
       }(), large, true},
      {"a control character in the trailer", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nT: a\x01\r\n",
       malformed},
      {"a status line in the trailer", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nHTTP/1.1 200 OK\r\n",
       malformed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r = readOf(c.head);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.why.rfind(c.why, 0), 0u) << r.why;
    EXPECT_EQ(r.tooLarge, c.tooLarge);
  }
}

// no_proxy read as libcurl reads it, so the program knows which requests a
// proxy serves.
TEST(EnvironmentProxy, NoProxyNamesHostsTheirDomainsAndAddressRanges) {
  struct Case {
    const char* host;
    const char* noProxy;
    bool bypasses;
  };
  const Case cases[] = {
      {"agency.example", "", false},
      {"agency.example", "*", true},
      {"agency.example", "*,other", false},  // "*" names all only alone
      {"agency.example", "agency.example", true},
      {"AGENCY.Example", "agency.example.", true},
      {"agency.example.", "agency.example", true},
      {"ws.agency.example", "agency.example", true},
      {"ws.agency.example", ".agency.example", true},
      {"notagency.example", "agency.example", false},
      {"agency.example", "ws.agency.example", false},
      {"agency.example", "other.example, agency.example", true},
      {"agency.example", "other.example agency.example", true},
      {"agency.example", ",,other.example,,", false},
      {"127.0.0.1", "127.0.0.1", true},
      {"127.0.0.1", "127.0.0.0/8", true},
      {"127.0.0.1", "10.0.0.0/8", false},
      {"127.0.0.1", "127.0.0.2", false},
      {"127.0.0.1", "localhost", false},
      {"[::1]", "::1", true},
      {"[2001:db8::5]", "2001:db8::/32", true},
      {"[2001:db9::5]", "2001:db8::/32", false},
      // As the request's address hands it over: without brackets.
      {"::1", "::1", true},
      {"2001:db8::5", "2001:db8::/32", true},
      {"2001:db8::5", "2001:db8::5", true},
      {"2001:db9::5", "2001:db8::/32", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.host) + " / " + c.noProxy);
    EXPECT_EQ(bypassesProxy(c.host, c.noProxy), c.bypasses);
  }
}

TEST(EnvironmentProxy, TheHttpsRequestsProxyComesFromTheEnvironmentWithItsExceptions) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    const char* what;
    Env env;
    std::string url, source, noProxy, shown, why = "";
  };
  const Case cases[] = {
      {"none", {}, "", "", "", ""},
      {"https_proxy", {{"https_proxy", "http://127.0.0.1:3128"}}, "http://127.0.0.1:3128", "https_proxy", "",
       "127.0.0.1:3128"},
      {"HTTPS_PROXY", {{"HTTPS_PROXY", "http://proxy.example:8080/"}, {"no_proxy", "agency.example,.local"}},
       "http://proxy.example:8080/", "HTTPS_PROXY", "agency.example,.local", "proxy.example:8080"},
      {"http_proxy serves https requests too", {{"http_proxy", "proxy.example:3128"}, {"NO_PROXY", "127.0.0.1"}},
       "http://proxy.example:3128", "http_proxy", "127.0.0.1", "proxy.example:3128"},
      {"https_proxy before http_proxy", {{"http_proxy", "http://a:1"}, {"https_proxy", "http://b:2"}}, "http://b:2",
       "https_proxy", "", "b:2"},
      {"no_proxy before NO_PROXY", {{"https_proxy", "http://b:2"}, {"no_proxy", "x"}, {"NO_PROXY", "y"}}, "http://b:2",
       "https_proxy", "x", "b:2"},
      {"the credentials are never shown", {{"https_proxy", "http://user:secret@proxy.example:3128"}},
       "http://user:secret@proxy.example:3128", "https_proxy", "", "proxy.example:3128"},
      {"a proxy of another kind", {{"https_proxy", "socks5://user:secret@proxy.example:1080"}},
       "socks5://user:secret@proxy.example:1080", "https_proxy", "", "proxy.example:1080",
       "The proxy \"proxy.example:1080\" (https_proxy) is not an HTTP proxy, the only kind the program sends "
       "through, so nothing was sent."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProxyChoice p = environmentProxy([&](const char* name) {
      const auto it = c.env.find(name);
      return it == c.env.end() ? std::string() : it->second;
    });
    EXPECT_EQ(p.url, c.url);
    EXPECT_EQ(p.source, c.source);
    EXPECT_EQ(p.noProxy, c.noProxy);
    EXPECT_EQ(p.shownName(), c.shown);
    EXPECT_EQ(p.why, c.why);
    EXPECT_EQ(p.why.find("secret"), std::string::npos);
  }
}

}  // namespace
}  // namespace ledger::netfile
