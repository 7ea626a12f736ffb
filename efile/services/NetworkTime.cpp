/*
 * Asks a time server for four bytes and hands the converted seconds to arrived. accessNTPServer
 * drops any earlier query, then starts the timer and the connection. From there read or failed
 * finishes the query, and both call drop first, which empties socket_; the handlers test that
 * pointer to see whether the query is over.
 */
#include "efile/services/NetworkTime.h"

#include "efile/core/TaxDataRequests.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "platform/Platform.h"

namespace ledger::taxdata {
namespace {

int portSetting(const char* key) {
  const std::string text = ui().setting(key, "");
  const double n = text.empty() ? kTimePort : leadingNumber(text);
  // Anything outside 1 to 65535 falls back to the default: 70000 gives port 37.
  return n >= 1 && n <= 65535 ? static_cast<int>(n) : kTimePort;
}

}  // namespace

NetworkTime::NetworkTime(QObject* parent) : QObject(parent) {
  limit_.setSingleShot(true);
  connect(&limit_, &QTimer::timeout, this, [this] {
    failed("The time server did not answer within " + std::to_string(limitMs / 1000) + " seconds.");
  });
}

NetworkTime::~NetworkTime() { drop(); }

void NetworkTime::drop() {
  limit_.stop();
  if (QTcpSocket* s = socket_) {
    // Disconnected before abort, whose own signals would otherwise re-enter the handlers.
    // deleteLater is needed because this can run inside a signal of the same socket.
    s->disconnect(this);
    s->abort();
    s->deleteLater();
  }
  socket_ = nullptr;
  bytes_.clear();
}

void NetworkTime::accessNTPServer(int step) {
  drop();
  TDDStage = step;
  // Nothing here lowers the flag again, so later queries keep to the second server.
  const bool second = firstNTPServerDown;
  const std::string host = ui().setting(second ? kTimeServer2HostSetting : kTimeServer1HostSetting, "");
  const int port = portSetting(second ? kTimeServer2PortSetting : kTimeServer1PortSetting);
  if (host.empty()) {
    failed("No time server is set.");
    return;
  }
  const std::string connecting = format("Connecting to \"%s\" on port %d...", host.c_str(), port);
  ui().log(connecting);
  ui().status(connecting);
  socket_ = new QTcpSocket(this);
  connect(socket_, &QTcpSocket::readyRead, this, &NetworkTime::read);
  connect(socket_, &QTcpSocket::errorOccurred, this, [this] {
    if (socket_) read();  // the four bytes may have come with the close
    if (socket_) failed(socket_->errorString().toStdString());
  });
  connect(socket_, &QTcpSocket::disconnected, this, [this] {
    if (socket_) read();
    if (socket_) failed("The time server closed the connection before it sent the time.");
  });
  limit_.start(limitMs);
  socket_->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
}

void NetworkTime::read() {
  if (!socket_) return;
  // Asks only for the missing bytes: after three have come, it reads one.
  bytes_ += socket_->read(4 - bytes_.size());
  if (bytes_.size() < 4) return;
  unsigned char b[4];
  for (int k = 0; k < 4; ++k) b[k] = static_cast<unsigned char>(bytes_[k]);
  // b already holds a copy, since drop clears bytes_.
  drop();
  const std::int64_t seconds = secondsSince1970(b);
  ui().log("UTC = " + utcString(seconds));
  const int step = TDDStage;
  if (arrived) arrived(step, seconds);
  ui().status("");
  emit queryEnded();
}

void NetworkTime::failed(const std::string& description) {
  // Stops the timer and socket before the message, so neither can report this query again.
  drop();
  TDDStage = 0;
  firstNTPServerDown = true;
  ui().status("");
  MsgBox("Failed to connect to NTP server for accurate time:\n " + description);
  emit queryEnded();
}

}  // namespace ledger::taxdata
