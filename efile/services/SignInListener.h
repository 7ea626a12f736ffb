#pragma once
// The local listener of the sign-in: the agency's page sends the browser to
// http://localhost:<port>/?t=<token>. Bound to 127.0.0.1 only. Every complete
// request is answered with the "Authorized" page, but one sent on behalf of
// another site's page (readListenerRequest's `refused`), which is refused;
// only a request carrying the token of the download under way starts the get
// step, after which the listener stops. Anything else (a site icon, a probe,
// a second request, another token, another site's request, a connection
// closed unsent) changes nothing.
//
// Only a few connections are held at once, each answered as soon as its
// whole request has come, and closed at once when what it sends begins no
// HTTP request. One that has not brought its request within a few seconds
// is closed. Connections beyond the cap wait in line (the system's queue of
// connections not yet taken, first come first taken): while one waits, the
// held connection that has waited longest without completing its request is
// closed once it has had a second to complete it. So connections that begin
// a request and stall, however many and however fast they come back, can
// neither keep the browser out nor close it before its request is whole: it
// is taken in its turn and then has its second.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class QTcpSocket;
class QTimer;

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
  // The cap on connections waiting for their request, how long each may
  // wait, and how long while others wait in line (tests shorten them).
  static constexpr std::size_t kMaxConnections = 8;
  int idleMs = 5000;
  int whileOthersWaitMs = 1000;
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
  // Takes the connections waiting in line while there is room.
  void accept();
  void read(QTcpSocket* connection);
  void close(QTcpSocket* connection);
  // Makes room for a connection waiting in line: answers the held ones whose
  // request has come, else closes the one that has waited longest once it
  // has waited `whileOthersWaitMs`. False when there is no room yet (the
  // turn timer is set for the moment there will be).
  bool makeRoom();
  // Takes the next connection waiting in line once the present step is done.
  void takeNextInLine();

  // A connection waiting for its request: the bytes so far, the order it
  // was taken in and when.
  struct Pending {
    QByteArray bytes;
    std::uint64_t order = 0;
    std::int64_t takenMs = 0;
  };

  QPointer<QTcpServer> server_;
  std::map<QTcpSocket*, Pending> incoming_;
  std::uint64_t accepted_ = 0;
  QTimer* turn_ = nullptr;  // the next turn of a connection waiting in line
  QElapsedTimer clock_;
};

}  // namespace ledger::taxdata
