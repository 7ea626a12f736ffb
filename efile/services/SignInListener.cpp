#include "efile/services/SignInListener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <string_view>

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include "efile/core/TaxDataRequests.h"
#include "engine/model/Engine.h"
#include "engine/model/Helpers.h"
#include "platform/Platform.h"

namespace ledger::taxdata {
namespace {

// A browser's request header is a few hundred bytes: more is not a sign-in.
constexpr qsizetype kMaxRequestBytes = 16 * 1024;

// What a connection has sent so far, without taking it: what the listener
// read, what the socket holds unread, and what waits in the system's buffer.
QByteArray sentSoFar(QTcpSocket* connection, const QByteArray& read) {
  constexpr int kLook = 256;
  QByteArray bytes = read + connection->peek(kLook);
  char waiting[kLook];
  const ssize_t n = ::recv(static_cast<int>(connection->socketDescriptor()), waiting, sizeof waiting,
                           MSG_PEEK | MSG_DONTWAIT);
  if (n > 0) bytes.append(waiting, static_cast<qsizetype>(n));
  return bytes;
}

}  // namespace

SignInListener::SignInListener(QObject* parent) : QObject(parent) {}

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
  connect(server_, &QTcpServer::newConnection, this, &SignInListener::accept);
  return true;
}

void SignInListener::stop() {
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
    QTcpSocket* connection = server_->nextPendingConnection();
    if (incoming_.size() >= kMaxConnections && !makeRoomFor(connection)) {
      connection->abort();
      connection->deleteLater();
      emit connectionEnded();
      continue;
    }
    // The answer outlives a listener that stops once it has the token.
    connection->setParent(this);
    incoming_[connection].order = ++accepted_;
    connect(connection, &QTcpSocket::readyRead, this, [this, connection] { read(connection); });
    connect(connection, &QTcpSocket::disconnected, this, [this, connection] { close(connection); });
    // The time-out belongs to the connection: it goes when the connection goes.
    auto* timeOut = new QTimer(connection);
    timeOut->setSingleShot(true);
    connect(timeOut, &QTimer::timeout, this, [this, connection] { close(connection); });
    timeOut->start(idleMs);
  }
}

bool SignInListener::makeRoomFor(QTcpSocket* connection) {
  // The oldest connection that has sent nothing like a request goes first;
  // one that has begun a request may finish it. When all have, the new
  // connection goes unless it has begun one too, and then the oldest goes.
  QTcpSocket* idle = nullptr;
  QTcpSocket* oldest = nullptr;
  std::uint64_t idleOrder = 0, oldestOrder = 0;
  for (const auto& [held, pending] : incoming_) {
    if (!oldest || pending.order < oldestOrder) oldest = held, oldestOrder = pending.order;
    const QByteArray sent = sentSoFar(held, pending.bytes);
    if (beginsRequest(std::string_view(sent.constData(), static_cast<std::size_t>(sent.size())))) continue;
    if (!idle || pending.order < idleOrder) idle = held, idleOrder = pending.order;
  }
  if (!idle) {
    const QByteArray sent = sentSoFar(connection, {});
    if (!beginsRequest(std::string_view(sent.constData(), static_cast<std::size_t>(sent.size())))) return false;
    idle = oldest;
  }
  close(idle);
  return true;
}

void SignInListener::read(QTcpSocket* connection) {
  auto it = incoming_.find(connection);
  if (it == incoming_.end()) return;
  it->second.bytes += connection->readAll();
  const QByteArray& bytes = it->second.bytes;
  const ListenerRequest request =
      readListenerRequest(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), http_server_port);
  if (!request.complete) {
    if (bytes.size() > kMaxRequestBytes) close(connection);
    return;
  }
  const bool awaited = request.token && tokenReceived && tokenReceived(*request.token);
  const std::string page = authorizedPage(signInHost);
  const QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n" +
                            QByteArray::fromStdString(page);
  incoming_.erase(connection);
  connection->disconnect(this);
  connection->write(answer);
  connection->disconnectFromHost();
  connect(connection, &QTcpSocket::disconnected, connection, &QObject::deleteLater);
  if (connection->state() == QAbstractSocket::UnconnectedState) connection->deleteLater();
  if (awaited) stop();
  emit connectionEnded();
}

void SignInListener::close(QTcpSocket* connection) {
  if (incoming_.erase(connection) == 0) return;
  connection->disconnect(this);
  connection->abort();
  connection->deleteLater();
  emit connectionEnded();
}

}  // namespace ledger::taxdata
