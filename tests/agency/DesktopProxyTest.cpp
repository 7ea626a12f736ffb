// The proxy of the desktop's settings, from what the system's look-up gives:
// used as the environment's is, and refused in the same words when it
// cannot carry a tunnel.

#include <gtest/gtest.h>

#include <QNetworkProxy>

#include "efile/services/AgencyExchange.h"

namespace ledger::netfile {
namespace {

TEST(DesktopProxy, TheFirstProxyTheLookUpGivesDecidesAndOnlyAnHttpProxyCarriesTheRequest) {
  const std::string refused = " (the desktop's proxy settings) is not an HTTP proxy, the only kind the program sends "
                              "through, so nothing was sent.";
  struct Case {
    const char* what;
    QList<QNetworkProxy> proxies;
    std::string url, user, password, shown, why = "";
  };
  const QNetworkProxy none(QNetworkProxy::NoProxy);
  const Case cases[] = {
      {"an HTTP proxy", {QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example", 3128, "user", "secret")},
       "http://proxy.example:3128", "user", "secret", "proxy.example:3128"},
      {"an HTTP proxy at an IPv6 address", {QNetworkProxy(QNetworkProxy::HttpProxy, "fd00::31", 8080)},
       "http://[fd00::31]:8080", "", "", "[fd00::31]:8080"},
      {"a SOCKS5 proxy", {QNetworkProxy(QNetworkProxy::Socks5Proxy, "socks.example", 1080, "user", "secret")},
       "socks.example:1080", "", "", "socks.example:1080", "The proxy \"socks.example:1080\"" + refused},
      {"a caching proxy, an HTTP one after it",
       {QNetworkProxy(QNetworkProxy::HttpCachingProxy, "cache.example", 8080),
        QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example", 3128)},
       "cache.example:8080", "", "", "cache.example:8080", "The proxy \"cache.example:8080\"" + refused},
      {"no proxy, an HTTP one after it", {none, QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example", 3128)}, "",
       "", "", ""},
      {"the default, naming no host", {QNetworkProxy(QNetworkProxy::DefaultProxy)}, "", "", "", ""},
      {"nothing", {}, "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProxyChoice p = desktopProxy(c.proxies);
    EXPECT_EQ(p.url, c.url);
    EXPECT_EQ(p.source, c.url.empty() ? "" : "the desktop's proxy settings");
    EXPECT_EQ(p.user, c.user);
    EXPECT_EQ(p.password, c.password);
    EXPECT_EQ(p.noProxy, "");
    EXPECT_EQ(p.shownName(), c.shown);
    EXPECT_EQ(p.why, c.why);
  }
}

}  // namespace
}  // namespace ledger::netfile
