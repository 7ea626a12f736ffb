#include "efile/services/AgencyExchange.h"

#include <QNetworkAccessManager>

#include "engine/field/Limits.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/Helpers.h"
#include "platform/Platform.h"

namespace ledger::netfile {
namespace {

std::optional<QSslConfiguration>& installedTls() {
  static std::optional<QSslConfiguration> tls;
  return tls;
}

// An error Qt reports only because of the HTTP status: the body came whole
// and is the answer.
bool answeredWithStatus(QNetworkReply::NetworkError e) {
  const int code = static_cast<int>(e);
  return (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
         (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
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

int agencyTimeLimitSeconds() {
  const std::string text = ui().setting(kAgencyTimeLimitSetting, "");
  int seconds = kDefaultTimeLimitSeconds;
  if (!text.empty()) {
    const double n = leadingNumber(text);
    if (n >= 1 && n <= 3600) seconds = static_cast<int>(n);
  }
  return seconds;
}

void setAgencyTls(std::optional<QSslConfiguration> configuration) { installedTls() = std::move(configuration); }

AgencyExchange::AgencyExchange(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {
  limit_.setSingleShot(true);
  connect(&limit_, &QTimer::timeout, this, [this] {
    timedOut_ = true;
    if (reply_) reply_->abort();
  });
}

AgencyExchange::~AgencyExchange() {
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
  }
}

void AgencyExchange::post(const QUrl& url, const char* action, const QByteArray& body) {
  QNetworkRequest request(url);
  request.setSslConfiguration(installedTls() ? *installedTls() : QSslConfiguration::defaultConfiguration());
  // A redirect would post the request somewhere else: it is not followed,
  // and what came with it is no answer (finished refuses it).
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setRawHeader("Content-Type", "text/xml; charset=utf-8");
  request.setRawHeader("SOAPAction", action);
  request.setRawHeader("Content-Length", QByteArray::number(body.size()));
  webData_.clear();
  tooLarge_ = timedOut_ = false;
  reply_ = network_->post(request, body);
  connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
    webData_.clear();
    ui().status("");
  });
  connect(reply_, &QNetworkReply::readyRead, this, &AgencyExchange::received);
  connect(reply_, &QNetworkReply::finished, this, &AgencyExchange::finished);
  limit_.start(agencyTimeLimitSeconds() * 1000);
  emit busyChanged(true);
}

void AgencyExchange::received() {
  if (!reply_ || tooLarge_) return;
  const QByteArray chunk = reply_->readAll();
  if (static_cast<std::size_t>(webData_.size()) + static_cast<std::size_t>(chunk.size()) > kMaxAgencyAnswerBytes) {
    tooLarge_ = true;
    webData_.clear();
    reply_->abort();
    return;
  }
  webData_ += chunk;
  if (dataArrived) dataArrived();
  ui().status("");
}

void AgencyExchange::finished() {
  QNetworkReply* reply = reply_;
  if (!reply) return;
  limit_.stop();
  if (reply->isOpen()) received();
  const QNetworkReply::NetworkError error = reply->error();
  const bool ok =
      !tooLarge_ && !timedOut_ &&
      (error == QNetworkReply::NoError ||
       (answeredWithStatus(error) && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()));
  const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const int status = statusValue.isValid() ? statusValue.toInt() : 0;
  const std::string description = reply->errorString().toStdString();
  reply_ = nullptr;
  reply->deleteLater();
  emit busyChanged(false);

  std::string why;
  if (tooLarge_) why = "The agency's answer is larger than the program accepts.";
  else if (timedOut_) why = "The agency did not answer within the time limit of " + std::to_string(agencyTimeLimitSeconds()) + " s.";
  else if (status >= 300 && status < 400)
    why = "The agency's service answered with a redirect (HTTP status " + std::to_string(status) +
          ") to another address. A redirect is never the agency's answer: nothing was taken from it.";
  else if (!ok) why = description;
  const QByteArray answer = std::exchange(webData_, QByteArray());
  if (!why.empty()) {
    ui().status("");
    if (failed) failed(why);
    return;
  }
  ui().log("All Data Received");
  if (answered) answered(answer);
}

}  // namespace ledger::netfile
