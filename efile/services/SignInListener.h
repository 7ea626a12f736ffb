#pragma once
// The local listener of the sign-in: the agency's page sends the browser to
// http://localhost:<port>/?t=<token>. Bound to 127.0.0.1 only. Every complete
// request is answered with the "Authorized" page; only a request carrying the
// token of the download under way starts the get step, after which the
// listener stops. Anything else (a site icon, a probe, a second request,
// another token, a connection closed unsent) changes nothing.
//
// Only a few connections are held at once, and each must bring its whole
// request within a few seconds: a new connection beyond the cap closes the
// oldest one that has sent nothing like a request (the browser's request
// comes at once, so idle connections held open cannot keep it out, and a
// flood of new ones cannot close it before it is read), and a connection
// still without its request at its time-out is closed.

#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class QTcpSocket;

namespace ledger::taxdata {

class SignInListener : public QObject {
  Q_OBJECT

 public:
  explicit SignInListener(QObject* parent = nullptr);
  ~SignInListener() override;

  // Listens on 127.0.0.1 at `port`; false, with the message shown, when the
  // port is not from 1 to 65535 or cannot be bound.
  bool start(int port);
  void stop();
  bool listening() const { return server_ && server_->isListening(); }
  int http_server_port = 8080;
  // The cap on connections waiting for their request, and how long each may
  // wait (tests shorten it).
  static constexpr std::size_t kMaxConnections = 8;
  int idleMs = 5000;
  std::size_t heldConnections() const { return incoming_.size(); }

  // Asked with each token a request carries; true when it was the one
  // awaited (the listener then stops once the browser was answered).
  std::function<bool(const std::string& token)> tokenReceived;
  // The agency's sign-in host named in the page's script address.
  std::string signInHost;

 signals:
  // A connection was answered (or closed unsent): tests wait on it.
  void connectionEnded();

 private:
  void accept();
  void read(QTcpSocket* connection);
  void close(QTcpSocket* connection);
  // Closes a held connection to make room for `connection`; false when
  // `connection` is the one to go.
  bool makeRoomFor(QTcpSocket* connection);

  // A connection waiting for its request: the bytes so far, and the order
  // it came in (the oldest is the one closed to make room).
  struct Pending {
    QByteArray bytes;
    std::uint64_t order = 0;
  };

  QPointer<QTcpServer> server_;
  std::map<QTcpSocket*, Pending> incoming_;
  std::uint64_t accepted_ = 0;
};

}  // namespace ledger::taxdata
