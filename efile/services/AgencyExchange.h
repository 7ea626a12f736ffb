#pragma once
// What the agency's clients share: the endpoint of a service path on the
// host of the settings, the POST request every service takes, and one
// exchange at a time over it with its time limit (a setting) and its size
// limit (an answer is refused as it arrives once it grows past the largest
// answer a return can keep, counted as it is expanded when it comes
// compressed). The body is the answer whatever the HTTP status, except a
// 3xx's: a redirect is not followed and is never an answer, and neither is
// a 300 or a 304, which name no other address, nor a 204 or a 205, which
// carry no content.
//
// Each exchange has a connection of its own, opened for its request and
// closed once its answer is read: an answer can only be the answer to the
// request just sent, never one the service sent on a kept connection while
// no request was out. Interim answers (1xx) before the final one are
// skipped. Nothing of a request or an answer is logged.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QSslSocket;

namespace ledger::netfile {

// The settings the clients read at each request.
inline constexpr const char* kAgencyHostSetting = "AgencyWebServiceHost";  // "host" or "host:port"
inline constexpr const char* kAgencyTimeLimitSetting = "AgencyTimeLimitSeconds";
inline constexpr int kDefaultTimeLimitSeconds = 60;

// The endpoint of `path` on the configured host; none, with why, when the
// setting is missing or names more than a host and port. `services` names
// them in the message ("filing services").
std::optional<QUrl> agencyEndpoint(const char* path, const char* services, std::string& why);
int agencyTimeLimitSeconds();

// The TLS settings every request uses: the system's unless a test installs
// its own (a throwaway authority of its stand-in agency).
void setAgencyTls(std::optional<QSslConfiguration> configuration);

class HttpAnswer;

class AgencyExchange : public QObject {
  Q_OBJECT

 public:
  explicit AgencyExchange(QObject* parent = nullptr);
  ~AgencyExchange() override;

  // Posts `body` to `url` with the action's headers. The answer's bytes come
  // to `answered`, or the failure's description to `failed`.
  void post(const QUrl& url, const char* action, const QByteArray& body);
  bool busy() const { return socket_ != nullptr; }
  // The last request went out on its connection, whole or in part: the
  // service may have received it, whatever became of its answer.
  bool requestWentOut() const { return wentOut_; }

  std::function<void(const QByteArray& answer)> answered;
  std::function<void(const std::string& why)> failed;
  // Data of the answer arrived (the wait sheet may go).
  std::function<void()> dataArrived;

 signals:
  void busyChanged(bool busy);

 private:
  void encrypted();
  void received();
  void closed();
  // The exchange is over: the answer read, or `why` it failed.
  void end(std::string why);

  QPointer<QSslSocket> socket_;
  QTimer limit_;
  QByteArray request_;
  std::unique_ptr<HttpAnswer> answer_;
  bool wentOut_ = false;
};

}  // namespace ledger::netfile
