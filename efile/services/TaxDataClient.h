#pragma once
// The client of the agency's tax-data and notice-of-assessment services and
// the download road's desk on it: requests posted over HTTPS to the service
// of the road, the answers handed to the road (efile/core/TaxDataRoad.h), the
// network time, the local sign-in listener, the 5-second poll timer and the
// hashes. The windows' part is left to a subclass (app/).

#include <QObject>
#include <QTimer>

#include "efile/core/TaxDataRoad.h"
#include "efile/services/AgencyExchange.h"
#include "efile/services/NetworkTime.h"
#include "efile/services/SignInListener.h"

namespace ledger::taxdata {

inline constexpr int kPollSeconds = 5;

// SHA-256 of the text's bytes as 64 upper-case hexadecimal digits (the hash
// a downloaded file carries of the taxpayer's SIN).
std::string sha256Hex(std::string_view text);

class HTTPHandlerTDD : public QObject {
  Q_OBJECT

 public:
  explicit HTTPHandlerTDD(QObject* parent = nullptr);

  // Posts `body` to the service of `method` with its stage or get action;
  // false (with a message) when nothing went out.
  bool sendSoap(int method, bool stage, const std::string& body);
  bool busy() const { return exchange_.busy(); }

 signals:
  void exchangeEnded();
  void busyChanged(bool busy);

 private:
  netfile::AgencyExchange exchange_;
};

// The road's desk on the program's client, clock and listener.
class ClientTddDesk : public QObject, public TaxDataDesk {
  Q_OBJECT

 public:
  explicit ClientTddDesk(QObject* parent = nullptr);
  ~ClientTddDesk() override;

  std::string sha1(std::string_view data) override;
  std::string hmacSha256(std::string_view key, std::string_view data) override;
  std::string nonceText() override;
  std::string softwareKey() override;
  bool send(int method, bool stage, const std::string& request) override;
  void askTime(int step) override;
  void pollLater() override;
  void stopPolling() override;
  void resetConnectWindow() override;

  // The connect window's Connect: a time query for the sign-in page, then
  // the listener on `port`. False (the listener said why) when it could not
  // listen.
  bool connectOnPort(int port);

  HTTPHandlerTDD& client() { return client_; }
  NetworkTime& time() { return time_; }
  SignInListener& listener() { return listener_; }
  QTimer& pollTimer() { return poll_; }
  int pollMs = kPollSeconds * 1000;

 private:
  HTTPHandlerTDD client_;
  NetworkTime time_;
  SignInListener listener_;
  QTimer poll_;
};

}  // namespace ledger::taxdata
