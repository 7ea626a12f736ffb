#include "efile/services/AgencyExchange.h"

#include <QNetworkProxy>
#include <QSslSocket>

#include "efile/services/HttpAnswer.h"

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

AgencyExchange::AgencyExchange(QObject* parent) : QObject(parent) {
  limit_.setSingleShot(true);
  connect(&limit_, &QTimer::timeout, this, [this] {
    end("The agency did not answer within the time limit of " + std::to_string(agencyTimeLimitSeconds()) + " s.");
  });
}

AgencyExchange::~AgencyExchange() {
  if (socket_) {
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
  }
}

void AgencyExchange::post(const QUrl& url, const char* action, const QByteArray& body) {
  // The request as the services take it: these three headers in this order.
  const int port = url.port(443);
  QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
  if (host.contains(':')) host = "[" + host + "]";
  if (port != 443) host += ":" + QByteArray::number(port);
  request_ = "POST " + url.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\nHost: " + host +
             "\r\nContent-Type: text/xml; charset=utf-8\r\nSOAPAction: " + QByteArray(action) +
             "\r\nContent-Length: " + QByteArray::number(body.size()) +
             "\r\nAccept-Encoding: gzip, deflate\r\nConnection: close\r\n\r\n" + body;
  answer_ = std::make_unique<HttpAnswer>(kMaxAgencyAnswerBytes);
  wentOut_ = false;

  auto* socket = new QSslSocket(this);
  socket_ = socket;
  // Straight to the agency: no proxy of the environment sees the return.
  socket->setProxy(QNetworkProxy::NoProxy);
  QSslConfiguration tls = installedTls() ? *installedTls() : QSslConfiguration::defaultConfiguration();
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  socket->setSslConfiguration(tls);
  connect(socket, &QSslSocket::encrypted, this, &AgencyExchange::encrypted);
  connect(socket, &QSslSocket::readyRead, this, &AgencyExchange::received);
  connect(socket, &QSslSocket::disconnected, this, &AgencyExchange::closed);
  connect(socket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
    if (!socket_) return;
    if (e == QAbstractSocket::RemoteHostClosedError) return closed();
    const std::string what = socket_->errorString().toStdString();
    end(e == QAbstractSocket::SslHandshakeFailedError ? "SSL handshake failed: " + what : what);
  });
  // The certificate is checked against the host of the settings; an error
  // of it is never ignored.
  socket->connectToHostEncrypted(url.host(), static_cast<quint16>(port));
  limit_.start(agencyTimeLimitSeconds() * 1000);
  emit busyChanged(true);
}

void AgencyExchange::encrypted() {
  if (!socket_) return;
  wentOut_ = true;
  socket_->write(request_);
  request_.clear();
}

void AgencyExchange::received() {
  if (!socket_ || !answer_) return;
  const QByteArray chunk = socket_->readAll();
  if (chunk.isEmpty()) return;
  const bool before = answer_->bodyStarted();
  const HttpAnswer::State state = answer_->feed(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())));
  if (answer_->bodyStarted() && !before && dataArrived) dataArrived();
  ui().status("");
  if (state != HttpAnswer::State::Reading) end({});
}

void AgencyExchange::closed() {
  if (!socket_ || !answer_) return;
  // What came just before the close is part of the answer.
  if (socket_->bytesAvailable() > 0) {
    received();
    if (!socket_) return;
  }
  answer_->closed();
  end({});
}

void AgencyExchange::end(std::string why) {
  QSslSocket* socket = socket_;
  if (!socket) return;
  limit_.stop();
  socket_ = nullptr;
  // Nothing more is read from this connection: whatever the service sends
  // after the answer is no answer to anything.
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
  const std::unique_ptr<HttpAnswer> answer = std::move(answer_);
  request_.clear();
  emit busyChanged(false);

  const int status = answer ? answer->status() : 0;
  if (why.empty() && answer) {
    if (answer->state() == HttpAnswer::State::Failed) {
      why = answer->why();
    } else if ((status >= 300 && status < 400) || status == 204 || status == 205) {
      // Only a redirect names another address; 300 offers choices and 304
      // says a copy the client never had is current. 204 and 205 say by
      // their status that they carry nothing, whatever bytes follow.
      const bool redirect = !answer->location().empty() && status != 300 && status != 304;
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
  const std::string& body = answer->body();
  if (answered) answered(QByteArray(body.data(), static_cast<qsizetype>(body.size())));
}

}  // namespace ledger::netfile
