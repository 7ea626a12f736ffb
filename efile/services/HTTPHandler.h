#pragma once
// The client of the agency's two filing services: posts the terms request and
// the filing request over HTTPS and hands the answer to the answer reading
// (efile/core/SoapAnswer.h), whose texts it keeps for the terms window and
// the result page.
//
// The services' host is a setting, never built in; the certificate is checked
// against that host and the system's authorities. Each request has its time
// limits (the overall one a setting) and an answer is refused as it arrives
// once it grows past the largest answer a return can keep (AgencyExchange.h).

#include <QObject>

#include <functional>
#include <optional>
#include <string>

#include "efile/core/SoapAnswer.h"
#include "efile/services/AgencyExchange.h"

namespace ledger::netfile {

inline constexpr const char* kFileReturnPath = "/ebci/pfno/ws/services/FileReturnService";
inline constexpr const char* kFileFormPath = "/ebci/efes/frrms/ws/services/FileFormService";

class HTTPHandler : public QObject, public SoapAnswer {
  Q_OBJECT

 public:
  explicit HTTPHandler(QObject* parent = nullptr);
  ~HTTPHandler() override;

  int mode = 0;        // 1 the terms request is out, 2 the filing request
  std::string soapMessage;
  std::string soapTermMessage;

  // What the filing road does once an answer was read and the exchange may go
  // on: the document and the terms window after the terms, the result page
  // after a system error or the filing's answer. Both get the method code.
  std::function<void(int)> continueWithDocument;
  std::function<void(int)> continueWithResult;

  // Send soapTermMessage or soapMessage for filing method `method`. False
  // (with a message, SoapReceivedOK lowered) when nothing could be sent.
  bool sendSoapTermRequest(int method);
  bool sendSoapRequest(int method);
  // A request is out: the filing and download commands wait for it.
  bool busy() const { return exchange_.busy(); }

  // The authority every request of the agency's clients trusts beside the
  // system's, as PEM (a test's throwaway one).
  static void setAuthority(std::optional<std::string> pem) { setAgencyAuthority(std::move(pem)); }

 signals:
  // A request ended: answered, failed or refused. The road's next step, if
  // any, has run.
  void exchangeEnded();
  void busyChanged(bool busy);

 private:
  bool send(int method, const std::string& body, const char* action, int newMode);
  void answered(const QByteArray& answer);
  void fail(const std::string& description);
  void end();

  AgencyExchange exchange_;
  int method_ = 0;
};

// The program's one client, made on first use.
HTTPHandler& httpHandler();

}  // namespace ledger::netfile
