#include "efile/services/SignInListener.h"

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
    if (incoming_.size() >= kMaxConnections) {
      auto oldest = incoming_.begin();
      for (auto it = incoming_.begin(); it != incoming_.end(); ++it)
        if (it->second.order < oldest->second.order) oldest = it;
      close(oldest->first);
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
