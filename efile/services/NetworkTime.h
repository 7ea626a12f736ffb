#pragma once
// The network time of the download road (RFC 868 over TCP): four bytes,
// seconds since 1900, from the first time server, or from the second for the
// rest of the run once a query to the first has failed. Every query has a
// time limit to connect and read; a failed one says so and runs nothing.

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>

namespace ledger::taxdata {

inline constexpr const char* kTimeServer1HostSetting = "TimeServer1Host";
inline constexpr const char* kTimeServer1PortSetting = "TimeServer1Port";
inline constexpr const char* kTimeServer2HostSetting = "TimeServer2Host";
inline constexpr const char* kTimeServer2PortSetting = "TimeServer2Port";
inline constexpr int kTimePort = 37;
inline constexpr int kTimeLimitMs = 10000;

class NetworkTime : public QObject {
  Q_OBJECT

 public:
  explicit NetworkTime(QObject* parent = nullptr);
  ~NetworkTime() override;

  // Starts a query for `step`; when the time came, `arrived(step, seconds)`.
  void accessNTPServer(int step);
  std::function<void(int step, std::int64_t secondsSince1970)> arrived;

  bool firstNTPServerDown = false;
  int TDDStage = 0;
  int limitMs = kTimeLimitMs;

 signals:
  // The query ended, with the time or without.
  void queryEnded();

 private:
  void read();
  void failed(const std::string& description);
  void drop();

  QPointer<QTcpSocket> socket_;
  QTimer limit_;
  QByteArray bytes_;
};

}  // namespace ledger::taxdata
