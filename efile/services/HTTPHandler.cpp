#include "efile/services/HTTPHandler.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "engine/Engine.h"
#include "engine/Helpers.h"
#include "engine/Limits.h"
#include "engine/Value.h"
#include "platform/Platform.h"

namespace ledger::netfile {
namespace {

std::optional<QSslConfiguration>& installedTls() {
  static std::optional<QSslConfiguration> tls;
  return tls;
}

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

QNetworkRequest agencyPost(const QUrl& url, const char* action, qsizetype length) {
  QNetworkRequest request(url);
  request.setSslConfiguration(installedTls() ? *installedTls() : QSslConfiguration::defaultConfiguration());
  // A redirect would post the request somewhere else: its answer is read as
  // any other answer, and refused.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setRawHeader("Content-Type", "text/xml; charset=utf-8");
  request.setRawHeader("SOAPAction", action);
  request.setRawHeader("Content-Length", QByteArray::number(length));
  return request;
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

// An error Qt reports only because of the HTTP status: the body came whole
// and is the answer.
bool answeredWithStatus(QNetworkReply::NetworkError e) {
  const int code = static_cast<int>(e);
  return (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
         (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

HTTPHandler::HTTPHandler(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {
  limit_.setSingleShot(true);
  connect(&limit_, &QTimer::timeout, this, [this] {
    timedOut_ = true;
    if (reply_) reply_->abort();
  });
}

HTTPHandler::~HTTPHandler() {
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
  }
}

void HTTPHandler::setTlsConfiguration(std::optional<QSslConfiguration> configuration) {
  installedTls() = std::move(configuration);
}

bool HTTPHandler::sendSoapTermRequest(int method) {
  return send(method, soapTermMessage, "TermsAndConditionsRequest", 1);
}

bool HTTPHandler::sendSoapRequest(int method) {
  T1135Soap = method == 12;
  return send(method, soapMessage, "FileReturnRequest", 2);
}

bool HTTPHandler::send(int method, const std::string& body, const char* action, int newMode) {
  if (busy()) {
    MsgBox("A request to the agency is already under way.");
    return false;
  }
  std::string why;
  const std::optional<QUrl> url =
      agencyEndpoint(method == 12 ? kFileFormPath : kFileReturnPath, "filing services", why);
  if (!url) {
    SoapReceivedOK = false;
    MsgBox(why);
    emit exchangeEnded();
    return false;
  }
  const QByteArray bytes = QByteArray::fromStdString(body);
  const QNetworkRequest request = agencyPost(*url, action, bytes.size());

  mode = newMode;
  method_ = method;
  webData.clear();
  tooLarge_ = timedOut_ = false;
  reply_ = network_->post(request, bytes);
  connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
    webData.clear();
    ui().status("");
  });
  connect(reply_, &QNetworkReply::readyRead, this, &HTTPHandler::received);
  connect(reply_, &QNetworkReply::finished, this, &HTTPHandler::finished);
  limit_.start(agencyTimeLimitSeconds() * 1000);
  emit busyChanged(true);
  return true;
}

void HTTPHandler::received() {
  if (!reply_ || tooLarge_) return;
  const QByteArray chunk = reply_->readAll();
  if (static_cast<std::size_t>(webData.size()) + static_cast<std::size_t>(chunk.size()) > kMaxAgencyAnswerBytes) {
    tooLarge_ = true;
    webData.clear();
    reply_->abort();
    return;
  }
  webData += chunk;
  ui().status("");
}

void HTTPHandler::finished() {
  QNetworkReply* reply = reply_;
  if (!reply) return;
  limit_.stop();
  if (reply->isOpen()) received();
  const QNetworkReply::NetworkError error = reply->error();
  const bool answered =
      !tooLarge_ && !timedOut_ &&
      (error == QNetworkReply::NoError ||
       (answeredWithStatus(error) && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()));
  const std::string description = reply->errorString().toStdString();
  reply_ = nullptr;
  reply->deleteLater();
  emit busyChanged(false);

  if (tooLarge_) return fail("The agency's answer is larger than the program accepts.");
  if (timedOut_)
    return fail("The agency did not answer within the time limit of " + std::to_string(agencyTimeLimitSeconds()) + " s.");
  if (!answered) return fail(description);

  ui().log("All Data Received");
  const QByteArray answer = std::exchange(webData, QByteArray());
  processResponse(std::string_view(answer.constData(), static_cast<std::size_t>(answer.size())), method_);
  ui().log("Answer type: " + (SoapResponseType.empty() ? std::string("none") : SoapResponseType));
  if (SoapReceivedOK) {
    const bool result = mode == 2 || SoapResponseType == "SystemError";
    if (result && continueWithResult) continueWithResult(method_);
    if (!result && continueWithDocument) continueWithDocument(method_);
  }
  end();
}

void HTTPHandler::fail(const std::string& description) {
  webData.clear();
  ui().status("");
  SoapReceivedOK = false;
  MsgBox("Connection Error: " + description);
  end();
}

void HTTPHandler::end() { emit exchangeEnded(); }

HTTPHandler& httpHandler() {
  static HTTPHandler* handler = new HTTPHandler;
  return *handler;
}

}  // namespace ledger::netfile
