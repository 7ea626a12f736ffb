#include "efile/services/AgencyExchange.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSocketNotifier>

#include <curl/curl.h>

#include <cstdlib>

#include "engine/field/Limits.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "platform/Platform.h"

namespace ledger::netfile {
namespace {

std::optional<std::string>& installedAuthority() {
  static std::optional<std::string> pem;
  return pem;
}

CURLM* multiOf(void* m) { return static_cast<CURLM*>(m); }

}  // namespace

std::optional<QUrl> agencyEndpoint(const char* path, const char* services, std::string& why) {
  const std::string host = ui().setting(kAgencyHostSetting, "");
  if (host.empty()) {
    why = "No address is set for the agency's " + std::string(services) + " (setting \"" +
          std::string(kAgencyHostSetting) + "\"), so nothing was sent.";
    return std::nullopt;
  }
  QUrl url(QStringLiteral("https://") + QString::fromStdString(host) + QString::fromLatin1(path),
           QUrl::StrictMode);
  // The setting names a host and port only: anything else would change where
  // the request goes.
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() ||
      url.hasFragment() || url.path() != QString::fromLatin1(path)) {
    why = "The address set for the agency's " + std::string(services) + " (\"" + host +
          "\") is not a host name, so nothing was sent.";
    return std::nullopt;
  }
  return url;
}

int agencyTimeLimitSeconds() {
  const std::string text = ui().setting(kAgencyTimeLimitSetting, "");
  int seconds = kDefaultTimeLimitSeconds;
  if (!text.empty()) {
    const double n = leadingNumber(text);
    if (n >= 1 && n <= 3600) seconds = static_cast<int>(n);
  }
  return seconds;
}

void setAgencyAuthority(std::optional<std::string> pem) { installedAuthority() = std::move(pem); }

ProxyChoice desktopProxy(const QList<QNetworkProxy>& proxies) {
  ProxyChoice choice;
  // The look-up's first answer is the one the desktop means for the request.
  if (proxies.isEmpty()) return choice;
  const QNetworkProxy& p = proxies.front();
  const std::string host = p.hostName().toStdString();
  if (p.type() == QNetworkProxy::NoProxy || (p.type() == QNetworkProxy::DefaultProxy && host.empty())) return choice;
  const std::string hostAndPort =
      (host.find(':') != std::string::npos ? "[" + host + "]" : host) + ":" + std::to_string(p.port());
  choice.source = "the desktop's proxy settings";
  // As for the environment's: only a proxy that opens a tunnel on CONNECT
  // carries the request with TLS from end to end; going around one the
  // desktop names would send the request straight out where the desktop's
  // settings send it through the proxy.
  if (p.type() != QNetworkProxy::HttpProxy) {
    choice.url = hostAndPort;
    choice.why = "The proxy \"" + choice.shownName() + "\" (" + choice.source +
                 ") is not an HTTP proxy, the only kind the program sends through, so nothing was sent.";
    return choice;
  }
  choice.url = "http://" + hostAndPort;
  choice.user = p.user().toStdString();
  choice.password = p.password().toStdString();
  return choice;
}

ProxyChoice agencyProxy(const QUrl& url) {
  ProxyChoice choice = environmentProxy([](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "");
  });
  if (!choice.url.empty() || !choice.why.empty()) return choice;
  // The desktop's settings, which name their own exceptions.
  return desktopProxy(QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url)));
}

AgencyExchange::AgencyExchange(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
  stall_.setInterval(250);
  connect(&stall_, &QTimer::timeout, this, [this] {
    if (!transfer_ || !transfer_->stalled()) return;
    transfer_->finish(CURLE_ABORTED_BY_CALLBACK);
    end(transfer_->why());
  });
  initLibcurl();
  CURLM* m = curl_multi_init();
  multi_ = m;
  curl_multi_setopt(m, CURLMOPT_SOCKETFUNCTION, &AgencyExchange::onSocket);
  curl_multi_setopt(m, CURLMOPT_SOCKETDATA, this);
  curl_multi_setopt(m, CURLMOPT_TIMERFUNCTION, &AgencyExchange::onTimer);
  curl_multi_setopt(m, CURLMOPT_TIMERDATA, this);
}

AgencyExchange::~AgencyExchange() {
  drop();
  curl_multi_cleanup(multiOf(multi_));
}

int AgencyExchange::onTimer(void*, long ms, void* self) {
  auto* x = static_cast<AgencyExchange*>(self);
  if (ms < 0) x->timer_.stop();
  else x->timer_.start(static_cast<int>(ms));
  return 0;
}

int AgencyExchange::onSocket(void*, int socket, int what, void* self, void*) {
  static_cast<AgencyExchange*>(self)->watch(socket, what);
  return 0;
}

void AgencyExchange::watch(int socket, int what) {
  Watch& w = watches_[socket];
  auto want = [&](QSocketNotifier*& n, QSocketNotifier::Type type, bool on, int event) {
    if (on && !n) {
      n = new QSocketNotifier(socket, type, this);
      connect(n, &QSocketNotifier::activated, this, [this, socket, event] { act(socket, event); });
    }
    if (n) n->setEnabled(on);
  };
  want(w.read, QSocketNotifier::Read, what == CURL_POLL_IN || what == CURL_POLL_INOUT, CURL_CSELECT_IN);
  want(w.write, QSocketNotifier::Write, what == CURL_POLL_OUT || what == CURL_POLL_INOUT, CURL_CSELECT_OUT);
  if (what == CURL_POLL_REMOVE) {
    // The notifier may be the one whose signal is being handled: it goes
    // once the loop is back.
    for (QSocketNotifier* n : {w.read, w.write})
      if (n) n->deleteLater();
    watches_.erase(socket);
  }
}

void AgencyExchange::act(int socket, int events) {
  if (!transfer_) return;
  int running = 0;
  curl_multi_socket_action(multiOf(multi_), socket, events, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multiOf(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE || !transfer_ || msg->easy_handle != transfer_->easy()) continue;
    const CURLcode code = msg->data.result;
    transfer_->finish(code);
    return end(transfer_->why());
  }
}

void AgencyExchange::post(const QUrl& url, const char* action, const QByteArray& body, const char* what) {
  TransferRequest r;
  const int port = url.port(443);
  r.host = url.host(QUrl::FullyEncoded).toStdString();
  r.hostAndPort = (r.host.find(':') != std::string::npos ? "[" + r.host + "]" : r.host) + ":" + std::to_string(port);
  r.url = "https://" + r.hostAndPort + url.path(QUrl::FullyEncoded).toStdString();
  // The request as the services take it: these three headers in this order,
  // and the close of the connection after the answer.
  r.headers = {"Content-Type: text/xml; charset=utf-8", std::string("SOAPAction: ") + action,
               "Content-Length: " + std::to_string(body.size()), "Connection: close"};
  r.body.assign(body.constData(), static_cast<std::size_t>(body.size()));
  r.authorityPem = installedAuthority();
  r.proxy = agencyProxy(url);
  r.totalSeconds = agencyTimeLimitSeconds();
  // The connection and a stall each have a share of the whole time.
  r.connectSeconds = std::max<long>(1, std::min<long>(15, r.totalSeconds / 2));
  r.stallSeconds = std::min<long>(30, r.totalSeconds / 2);
  r.maxBodyBytes = kMaxAgencyAnswerBytes;
  r.what = what;
  wentOut_ = early_ = false;
  if (!r.proxy.why.empty()) {
    ui().status("");
    if (failed) failed(r.proxy.why);
    return;
  }
  transfer_ = std::make_unique<AgencyTransfer>(std::move(r));
  transfer_->bodyStarted = [this] {
    if (dataArrived) dataArrived();
    ui().status("");
  };
  emit busyChanged(true);
  stall_.start();
  if (!transfer_->setUp() || curl_multi_add_handle(multiOf(multi_), transfer_->easy()) != CURLM_OK)
    end("The connection to the agency could not be set up.");
}

void AgencyExchange::drop() {
  timer_.stop();
  stall_.stop();
  if (transfer_ && transfer_->easy()) curl_multi_remove_handle(multiOf(multi_), transfer_->easy());
  for (auto& [socket, w] : watches_)
    for (QSocketNotifier* n : {w.read, w.write})
      if (n) {
        n->setEnabled(false);
        n->deleteLater();
      }
  watches_.clear();
}

void AgencyExchange::end(std::string why) {
  if (!transfer_) return;
  // Nothing more is read from this connection: whatever the service sends
  // after the answer is no answer to anything.
  drop();
  const std::unique_ptr<AgencyTransfer> transfer = std::move(transfer_);
  wentOut_ = transfer->wentOut();
  early_ = transfer->answeredEarly();
  emit busyChanged(false);

  const int status = transfer->head().status();
  if (why.empty()) {
    if ((status >= 300 && status < 400) || status == 204 || status == 205) {
      // Only a redirect names another address; 300 offers choices and 304
      // says a copy the client never had is current. 204 and 205 say by
      // their status that they carry nothing, whatever bytes follow.
      const bool redirect = !transfer->head().location().empty() && status != 300 && status != 304;
      why = redirect ? "The agency's service answered with a redirect (HTTP status " + std::to_string(status) +
                           ") to another address. A redirect is never the agency's answer: nothing was taken from it."
                     : "The agency's service answered with HTTP status " + std::to_string(status) +
                           ", which is never the agency's answer: nothing was taken from it.";
    }
  }
  if (!why.empty()) {
    ui().status("");
    if (failed) failed(why);
    return;
  }
  ui().log("All Data Received");
  const std::string& body = transfer->body();
  if (answered) answered(QByteArray(body.data(), static_cast<qsizetype>(body.size())));
}

}  // namespace ledger::netfile
