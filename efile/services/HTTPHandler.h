#pragma once
// The client of the agency's two filing services: posts the terms request and
// the filing request over HTTPS and hands the answer to the answer reading
// (efile/core/SoapAnswer.h), whose texts it keeps for the terms window and
// the result page.
//
// The services' host is a setting, never built in; the certificate is checked
// against that host by Qt's default policy. Each request has a time limit
// (a setting) and an answer is refused as it arrives once it grows past the
// largest answer a return can keep.

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>
#include <string>

#include "efile/core/SoapAnswer.h"

class QNetworkAccessManager;

namespace ledger::netfile {

// The settings the client reads at each request.
inline constexpr const char* kAgencyHostSetting = "AgencyWebServiceHost";  // "host" or "host:port"
inline constexpr const char* kAgencyTimeLimitSetting = "AgencyTimeLimitSeconds";
inline constexpr int kDefaultTimeLimitSeconds = 60;

inline constexpr const char* kFileReturnPath = "/ebci/pfno/ws/services/FileReturnService";
inline constexpr const char* kFileFormPath = "/ebci/efes/frrms/ws/services/FileFormService";

// What the agency's clients share: the endpoint of a service path on the
// configured host (none, with why, when the setting is missing or names more
// than a host and port), a POST request to it with the headers every request
// carries and the installed TLS settings, the time limit, and whether an
// error was reported only for the HTTP status (the body is the answer).
std::optional<QUrl> agencyEndpoint(const char* path, const char* services, std::string& why);
QNetworkRequest agencyPost(const QUrl& url, const char* action, qsizetype length);
int agencyTimeLimitSeconds();
bool answeredWithStatus(QNetworkReply::NetworkError e);

class HTTPHandler : public QObject, public SoapAnswer {
  Q_OBJECT

 public:
  explicit HTTPHandler(QObject* parent = nullptr);
  ~HTTPHandler() override;

  QByteArray webData;  // the answer being received
  int mode = 0;        // 1 the terms request is out, 2 the filing request
  std::string soapMessage;
  std::string soapTermMessage;

  // What the filing road does once an answer was read and the exchange may go
  // on: the document and the terms window after the terms, the result page
  // after a system error or the filing's answer. Both get the method code.
  std::function<void(int)> continueWithDocument;
  std::function<void(int)> continueWithResult;

  // Send soapTermMessage or soapMessage for filing method `method`. False
  // (with a message, SoapReceivedOK lowered) when nothing could be sent.
  bool sendSoapTermRequest(int method);
  bool sendSoapRequest(int method);
  // A request is out: the filing and download commands wait for it.
  bool busy() const { return reply_ != nullptr; }

  // The TLS settings every request uses: the system's unless a test installs
  // its own (a throwaway authority of its stand-in agency).
  static void setTlsConfiguration(std::optional<QSslConfiguration> configuration);

 signals:
  // A request ended: answered, failed or refused. The road's next step, if
  // any, has run.
  void exchangeEnded();
  void busyChanged(bool busy);

 private:
  bool send(int method, const std::string& body, const char* action, int newMode);
  void received();
  void finished();
  void fail(const std::string& description);
  void end();

  QNetworkAccessManager* network_;
  QPointer<QNetworkReply> reply_;
  QTimer limit_;
  int method_ = 0;
  bool tooLarge_ = false;
  bool timedOut_ = false;
};

// The program's one client, made on first use.
HTTPHandler& httpHandler();

}  // namespace ledger::netfile
