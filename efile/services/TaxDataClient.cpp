/*
 * Ties the download road to the network, the clock, the sign-in listener and Qt's hashes. The desk
 * registers itself as the current desk when built, and requests leave through an exchange that
 * carries one at a time. The exchange reports back through callbacks, which hand the answer to the
 * road or show the error, and then emit exchangeEnded. Time replies and sign-in tokens return as
 * direct calls into the road.
 */
#include "efile/services/TaxDataClient.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include "efile/core/TaxDataRequests.h"
#include "engine/model/Engine.h"
#include "engine/model/Helpers.h"
#include "platform/Platform.h"

#ifndef LEDGER_TDD_SOFTWARE_KEY
#define LEDGER_TDD_SOFTWARE_KEY ""
#endif

namespace ledger::taxdata {
namespace {

QByteArray bytesOf(std::string_view s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// Copies by length, because a raw digest may hold zero bytes and a copy from a bare pointer would
// stop at the first.
std::string textOf(const QByteArray& b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

}  // namespace

std::string sha256Hex(std::string_view text) {
  return QCryptographicHash::hash(bytesOf(text), QCryptographicHash::Sha256).toHex().toUpper().toStdString();
}

HTTPHandlerTDD::HTTPHandlerTDD(QObject* parent) : QObject(parent) {
  // The desk is looked up when the callback runs, not captured, since it may have been withdrawn
  // by then.
  exchange_.dataArrived = [] {
    if (TaxDataDesk* d = taxDataDesk()) d->hideWait();
  };
  // The road gets a view into the answer, not a copy, and has finished with this call before
  // exchangeEnded is emitted.
  exchange_.answered = [this](const QByteArray& answer) {
    processTddResponse(std::string_view(answer.constData(), static_cast<std::size_t>(answer.size())));
    emit exchangeEnded();
  };
  exchange_.failed = [this](const std::string& why) {
    if (TaxDataDesk* d = taxDataDesk()) d->hideWait();
    MsgBox("Connection Error: " + why);
    emit exchangeEnded();
  };
  connect(&exchange_, &netfile::AgencyExchange::busyChanged, this, &HTTPHandlerTDD::busyChanged);
}

bool HTTPHandlerTDD::sendSoap(int method, bool stage, const std::string& body) {
  // Both refusals show their message before returning false, so a caller need not add one.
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
  exchange_.post(*url, stage ? s.stageAction : s.getAction, QByteArray::fromStdString(body),
                 stage ? "stage request" : "get request");
  return true;
}

ClientTddDesk::ClientTddDesk(QObject* parent) : QObject(parent) {
  // Each pollLater() arms one query; polling goes on only if it is called again.
  poll_.setSingleShot(true);
  connect(&poll_, &QTimer::timeout, this, [this] { askTime(3); });
  time_.arrived = [](int step, std::int64_t seconds) { timeArrived(step, seconds); };
  listener_.tokenReceived = [](const std::string& token) { return tokenArrived(token); };
  setTaxDataDesk(this);
}

ClientTddDesk::~ClientTddDesk() {
  // Withdraws only itself: a desk registered later stays in place.
  if (taxDataDesk() == this) setTaxDataDesk(nullptr);
}

std::string ClientTddDesk::sha1(std::string_view data) {
  return textOf(QCryptographicHash::hash(bytesOf(data), QCryptographicHash::Sha1));
}

std::string ClientTddDesk::hmacSha256(std::string_view key, std::string_view data) {
  // Qt takes the message first and the key second, the reverse of this method's parameters. The
  // result is 32 raw bytes, not hexadecimal.
  return textOf(QMessageAuthenticationCode::hash(bytesOf(data), bytesOf(key), QCryptographicHash::Sha256));
}

std::string ClientTddDesk::nonceText() {
  // Four 32-bit words give 16 random bytes, hence 32 hexadecimal digits.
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
  // The host is set before the listener starts, and a failed start sends no time query.
  listener_.signInHost = ui().setting(kSignInHostSetting, "");
  if (!listener_.start(port)) return false;
  askTime(2);
  return true;
}

}  // namespace ledger::taxdata
