#include "efile/services/SignInListener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include "efile/core/TaxDataRequests.h"
#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "platform/Platform.h"

namespace ledger::taxdata {
namespace {

// A browser's request header is a few hundred bytes: more is not a sign-in.
constexpr qsizetype kMaxRequestBytes = 16 * 1024;

}  // namespace

SignInListener::SignInListener(QObject* parent) : QObject(parent), turn_(new QTimer(this)) {
  turn_->setSingleShot(true);
  connect(turn_, &QTimer::timeout, this, &SignInListener::accept);
  clock_.start();
}

SignInListener::~SignInListener() { stop(); }

bool SignInListener::start(int port) {
  stop();
  if (port < 1 || port > 65535) {
    MsgBox(format("Could not listen on port %d: the port must be a number from 1 to 65535.", port));
    return false;
  }
  http_server_port = port;
  server_ = new QTcpServer(this);
  if (!server_->listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
    const std::string why = server_->errorString().toStdString();
    delete server_;
    ui().log("HTTPServer error: " + why);
    MsgBox(format("Could not listen on port %d: %s", port, why.c_str()));
    return false;
  }
  // The system hands a connection over only once it has sent something (or
  // after a second): a flood of connections that send nothing then takes no
  // room from the browser, whose request comes with its connection.
  const int deferSeconds = 1;
  ::setsockopt(static_cast<int>(server_->socketDescriptor()), IPPROTO_TCP, TCP_DEFER_ACCEPT, &deferSeconds,
               sizeof deferSeconds);
  // Connections beyond the cap wait in the system's queue, not taken: the
  // server itself holds at most one of them.
  server_->setMaxPendingConnections(1);
  connect(server_, &QTcpServer::newConnection, this, &SignInListener::accept);
  return true;
}

void SignInListener::stop() {
  turn_->stop();
  if (server_) {
    server_->close();
    server_->deleteLater();
    server_ = nullptr;
  }
  const std::map<QTcpSocket*, Pending> open = std::move(incoming_);
  incoming_.clear();
  for (const auto& [connection, pending] : open) {
    connection->disconnect(this);
    connection->abort();
    connection->deleteLater();
  }
}

void SignInListener::accept() {
  while (server_ && server_->hasPendingConnections()) {
    if (incoming_.size() >= kMaxConnections && !makeRoom()) return;
    if (!server_ || !server_->hasPendingConnections()) return;
    QTcpSocket* connection = server_->nextPendingConnection();
    // The answer outlives a listener that stops once it has the token.
    connection->setParent(this);
    Pending& pending = incoming_[connection];
    pending.order = ++accepted_;
    pending.takenMs = clock_.elapsed();
    connect(connection, &QTcpSocket::readyRead, this, [this, connection] { read(connection); });
    connect(connection, &QTcpSocket::disconnected, this, [this, connection] { close(connection); });
    // The time-out belongs to the connection: it goes when the connection goes.
    auto* timeOut = new QTimer(connection);
    timeOut->setSingleShot(true);
    connect(timeOut, &QTimer::timeout, this, [this, connection] { close(connection); });
    timeOut->start(idleMs);
    // What it sent while it waited in line.
    read(connection);
  }
}

bool SignInListener::makeRoom() {
  // A held connection whose request has come whole since it was last read
  // is answered, never closed: what it sent is read now.
  std::vector<QTcpSocket*> held;
  for (const auto& [connection, pending] : incoming_) held.push_back(connection);
  for (QTcpSocket* connection : held)
    if (incoming_.count(connection)) connection->waitForReadyRead(0);
  if (!server_) return false;
  if (incoming_.size() < kMaxConnections) return true;
  const auto longest = std::min_element(incoming_.begin(), incoming_.end(), [](const auto& a, const auto& b) {
    return a.second.order < b.second.order;
  });
  const std::int64_t due = longest->second.takenMs + whileOthersWaitMs;
  if (clock_.elapsed() >= due) {
    close(longest->first);
    return true;
  }
  turn_->start(static_cast<int>(due - clock_.elapsed()));
  return false;
}

void SignInListener::read(QTcpSocket* connection) {
  auto it = incoming_.find(connection);
  if (it == incoming_.end()) return;
  it->second.bytes += connection->readAll();
  const QByteArray& bytes = it->second.bytes;
  const std::string_view sent(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const ListenerRequest request = readListenerRequest(sent, http_server_port);
  if (!request.complete) {
    // Bytes that begin no HTTP request will never make one.
    if (bytes.size() > kMaxRequestBytes || (!bytes.isEmpty() && !beginsRequest(sent))) close(connection);
    return;
  }
  // Another site's request is refused and changes nothing: the listener
  // keeps waiting for the browser's own.
  const bool awaited = !request.refused && request.token && tokenReceived && tokenReceived(*request.token);
  const QByteArray answer =
      request.refused
          ? QByteArray("HTTP/1.1 403 Forbidden\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n"
                       "Only the browser's return from the sign-in page is taken here.\r\n")
          : "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n" +
                QByteArray::fromStdString(authorizedPage(signInHost));
  incoming_.erase(connection);
  connection->disconnect(this);
  connection->write(answer);
  connection->disconnectFromHost();
  connect(connection, &QTcpSocket::disconnected, connection, &QObject::deleteLater);
  if (connection->state() == QAbstractSocket::UnconnectedState) connection->deleteLater();
  if (awaited) stop();
  else takeNextInLine();
  emit connectionEnded();
}

void SignInListener::close(QTcpSocket* connection) {
  if (incoming_.erase(connection) == 0) return;
  connection->disconnect(this);
  connection->abort();
  connection->deleteLater();
  takeNextInLine();
  emit connectionEnded();
}

void SignInListener::takeNextInLine() {
  // Not from within the steps that free the room, which may be taking one.
  if (server_ && server_->hasPendingConnections()) QTimer::singleShot(0, this, &SignInListener::accept);
}

}  // namespace ledger::taxdata
