#pragma once
// What the agency's clients share: the endpoint of a service path on the
// host of the settings, the POST request every service takes, and one
// exchange at a time over it (`AgencyTransfer`, on libcurl, driven from Qt's
// event loop so the window stays live) with its time limits and its size
// limit. The body is the answer whatever the HTTP status, except a 3xx's: a
// redirect is not followed and is never an answer, and neither is a 300 or a
// 304, which name no other address, nor a 204 or a 205, which carry no
// content.
//
// Each exchange has a connection of its own, opened for its request and
// closed once its answer is read (AgencyTransfer.h says what ends an answer
// and what is refused). The proxy is the environment's (https_proxy,
// HTTPS_PROXY, http_proxy, with no_proxy), else the desktop's settings, and
// only ever a CONNECT tunnel: a proxy of another kind, from either, refuses
// the request rather than being gone around. Nothing of a request or an
// answer is logged.

#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "efile/services/AgencyTransfer.h"

class QSocketNotifier;

namespace ledger::netfile {

// The settings the clients read at each request.
inline constexpr const char* kAgencyTimeLimitSetting = "AgencyTimeLimitSeconds";
inline constexpr int kDefaultTimeLimitSeconds = 60;

// The endpoint of `path` on the configured host; none, with why, when the
// setting is missing or names more than a host and port. `services` names
// them in the message ("filing services").
std::optional<QUrl> agencyEndpoint(const char* path, const char* services, std::string& why);
int agencyTimeLimitSeconds();

// The authority every request trusts beside the system's, as PEM: none
// unless a test installs one (the throwaway authority of its stand-in).
void setAgencyAuthority(std::optional<std::string> pem);

// The proxy of the desktop's settings, from what the system's look-up gives
// for a request (`proxies`, its first entry deciding): none for no proxy; an
// HTTP proxy, used as a CONNECT tunnel; any other kind (SOCKS, a caching
// proxy) refuses the request, named as the environment's is, and nothing is
// sent.
ProxyChoice desktopProxy(const QList<QNetworkProxy>& proxies);

// The proxy a request to `url` goes through: the environment's, else the
// desktop's settings.
ProxyChoice agencyProxy(const QUrl& url);

class AgencyExchange : public QObject {
  Q_OBJECT

 public:
  explicit AgencyExchange(QObject* parent = nullptr);
  ~AgencyExchange() override;

  // Posts `body` to `url` with the action's headers; `what` is the request
  // as the filer knows it ("return"). The answer's bytes come to
  // `answered`, or the failure's description to `failed`.
  void post(const QUrl& url, const char* action, const QByteArray& body, const char* what = "request");
  bool busy() const { return transfer_ != nullptr; }
  // The last request went out on its connection, whole or in part: the
  // service may have received it, whatever became of its answer.
  bool requestWentOut() const { return wentOut_; }
  // The last answer came before the whole request went out.
  bool answeredEarly() const { return early_; }

  std::function<void(const QByteArray& answer)> answered;
  std::function<void(const std::string& why)> failed;
  // Data of the answer arrived (the wait sheet may go).
  std::function<void()> dataArrived;

 signals:
  void busyChanged(bool busy);

 private:
  static int onSocket(void* easy, int socket, int what, void* self, void* socketData);
  static int onTimer(void* multi, long ms, void* self);
  void act(int socket, int events);
  void watch(int socket, int what);
  // The exchange is over: the answer read, or `why` it failed.
  void end(std::string why);
  void drop();

  void* multi_ = nullptr;
  std::unique_ptr<AgencyTransfer> transfer_;
  struct Watch {
    QSocketNotifier* read = nullptr;
    QSocketNotifier* write = nullptr;
  };
  std::map<int, Watch> watches_;
  QTimer timer_;
  QTimer stall_;
  bool wentOut_ = false;
  bool early_ = false;
};

}  // namespace ledger::netfile
