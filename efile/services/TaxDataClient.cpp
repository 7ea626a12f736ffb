#include "efile/services/TaxDataClient.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRandomGenerator>

#include "efile/core/TaxDataRequests.h"
#include "efile/services/HTTPHandler.h"
#include "engine/Helpers.h"
#include "engine/Limits.h"
#include "engine/Engine.h"
#include "platform/Platform.h"

#ifndef LEDGER_TDD_SOFTWARE_KEY
#define LEDGER_TDD_SOFTWARE_KEY ""
#endif

namespace ledger::taxdata {
namespace {

QByteArray bytesOf(std::string_view s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

std::string textOf(const QByteArray& b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

}  // namespace

HTTPHandlerTDD::HTTPHandlerTDD(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {
  limit_.setSingleShot(true);
  connect(&limit_, &QTimer::timeout, this, [this] {
    timedOut_ = true;
    if (reply_) reply_->abort();
  });
}

HTTPHandlerTDD::~HTTPHandlerTDD() {
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
  }
}

bool HTTPHandlerTDD::sendSoap(int method, bool stage, const std::string& body) {
  if (busy()) {
    MsgBox("A request to the agency is already under way.");
    return false;
  }
  const Service& s = service(method);
  std::string why;
  const std::optional<QUrl> url = netfile::agencyEndpoint(s.endpointPath, "download services", why);
  if (!url) {
    MsgBox(why);
    return false;
  }
  const QByteArray bytes = QByteArray::fromStdString(body);
  const QNetworkRequest request = netfile::agencyPost(*url, stage ? s.stageAction : s.getAction, bytes.size());
  webData.clear();
  tooLarge_ = timedOut_ = false;
  reply_ = network_->post(request, bytes);
  connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
    webData.clear();
    ui().status("");
  });
  connect(reply_, &QNetworkReply::readyRead, this, &HTTPHandlerTDD::received);
  connect(reply_, &QNetworkReply::finished, this, &HTTPHandlerTDD::finished);
  limit_.start(netfile::agencyTimeLimitSeconds() * 1000);
  emit busyChanged(true);
  return true;
}

void HTTPHandlerTDD::received() {
  if (!reply_ || tooLarge_) return;
  const QByteArray chunk = reply_->readAll();
  if (static_cast<std::size_t>(webData.size()) + static_cast<std::size_t>(chunk.size()) > kMaxAgencyAnswerBytes) {
    tooLarge_ = true;
    webData.clear();
    reply_->abort();
    return;
  }
  webData += chunk;
  if (TaxDataDesk* d = taxDataDesk()) d->hideWait();
  ui().status("");
}

void HTTPHandlerTDD::finished() {
  QNetworkReply* reply = reply_;
  if (!reply) return;
  limit_.stop();
  if (reply->isOpen()) received();
  const QNetworkReply::NetworkError error = reply->error();
  const bool answered = !tooLarge_ && !timedOut_ &&
                        (error == QNetworkReply::NoError ||
                         (netfile::answeredWithStatus(error) &&
                          reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()));
  const std::string description = reply->errorString().toStdString();
  reply_ = nullptr;
  reply->deleteLater();
  emit busyChanged(false);

  if (tooLarge_) return fail("The agency's answer is larger than the program accepts.");
  if (timedOut_)
    return fail("The agency did not answer within the time limit of " +
                std::to_string(netfile::agencyTimeLimitSeconds()) + " s.");
  if (!answered) return fail(description);
  ui().log("All Data Received");
  const QByteArray answer = std::exchange(webData, QByteArray());
  processTddResponse(std::string_view(answer.constData(), static_cast<std::size_t>(answer.size())));
  emit exchangeEnded();
}

void HTTPHandlerTDD::fail(const std::string& description) {
  webData.clear();
  if (TaxDataDesk* d = taxDataDesk()) d->hideWait();
  ui().status("");
  MsgBox("Connection Error: " + description);
  emit exchangeEnded();
}

ClientTddDesk::ClientTddDesk(QObject* parent) : QObject(parent) {
  poll_.setSingleShot(true);
  connect(&poll_, &QTimer::timeout, this, [this] { askTime(3); });
  time_.arrived = [](int step, std::int64_t seconds) { timeArrived(step, seconds); };
  listener_.tokenReceived = [](const std::string& token) { return tokenArrived(token); };
  setTaxDataDesk(this);
}

ClientTddDesk::~ClientTddDesk() {
  if (taxDataDesk() == this) setTaxDataDesk(nullptr);
}

std::string ClientTddDesk::sha1(std::string_view data) {
  return textOf(QCryptographicHash::hash(bytesOf(data), QCryptographicHash::Sha1));
}

std::string ClientTddDesk::hmacSha256(std::string_view key, std::string_view data) {
  return textOf(QMessageAuthenticationCode::hash(bytesOf(data), bytesOf(key), QCryptographicHash::Sha256));
}

std::string ClientTddDesk::nonceText() {
  quint32 words[4];
  QRandomGenerator::system()->fillRange(words);
  QByteArray raw(reinterpret_cast<const char*>(words), sizeof words);
  return raw.toHex().toUpper().toStdString();
}

std::string ClientTddDesk::softwareKey() { return ui().setting(kSoftwareKeySetting, LEDGER_TDD_SOFTWARE_KEY); }

bool ClientTddDesk::send(int method, bool stage, const std::string& request) {
  return client_.sendSoap(method, stage, request);
}

void ClientTddDesk::askTime(int step) { time_.accessNTPServer(step); }

void ClientTddDesk::pollLater() { poll_.start(pollMs); }

void ClientTddDesk::stopPolling() { poll_.stop(); }

void ClientTddDesk::resetConnectWindow() { listener_.stop(); }

bool ClientTddDesk::connectOnPort(int port) {
  listener_.signInHost = ui().setting(kSignInHostSetting, "");
  if (!listener_.start(port)) return false;
  askTime(2);
  return true;
}

}  // namespace ledger::taxdata
