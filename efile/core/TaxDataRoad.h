#pragma once
// The download road of the taxpayer's tax data or notice of assessment:
// consent, a time query and the stage request, the connect window, a time
// query and the sign-in page in the browser, the token from the local
// listener, then get requests polled every 5 seconds until the document is
// saved ("TD9", "NA9") or the notice's message is shown.
//
// The road asks the agency, the clock, the hashes and the windows through one
// TaxDataDesk, installed by the program (efile/services and app/); tests
// install their own. Tokens, nonces, digests, the key and the signature stay
// in memory: no request is written and no log line or status text carries
// them.

#include <cstdint>
#include <string>
#include <string_view>

namespace ledger::taxdata {

class TaxDataDesk {
 public:
  virtual ~TaxDataDesk() = default;
  // Raw digests of the bytes given (20 and 32 bytes).
  virtual std::string sha1(std::string_view data) = 0;
  virtual std::string hmacSha256(std::string_view key, std::string_view data) = 0;
  // A fresh nonce: 32 upper-case hexadecimal digits from the system's
  // random source.
  virtual std::string nonceText() = 0;
  virtual std::string softwareKey() = 0;
  // Posts a request to the service of `method`; its answer comes back
  // through processTddResponse. False when nothing went out (the client said
  // why).
  virtual bool send(int method, bool stage, const std::string& request) = 0;
  // A network-time query; when the time came, timeArrived(step, seconds).
  virtual void askTime(int step) = 0;
  // A time query for the get step after 5 seconds, on a timer.
  virtual void pollLater() = 0;
  // Drops a poll still waiting for its 5 seconds.
  virtual void stopPolling() {}
  // The windows.
  virtual void showWait(const std::string& text) {}
  virtual void hideWait() {}
  virtual void showConnectWindow() {}
  // Stops the listener and puts the connect window back to "No connection";
  // closeConnectWindow then ends its sheet.
  virtual void resetConnectWindow() {}
  virtual void closeConnectWindow() {}
  virtual void showConnectMessage(const std::string& text) {}
  // The help window with a page of the help folder; the notice's result page
  // shows the two message texts.
  virtual void showHelpPage(const std::string& page, const std::string& textEn, const std::string& textFr) {}
};
void setTaxDataDesk(TaxDataDesk* desk);
TaxDataDesk* taxDataDesk();

// The request whose answer the road waits for: an answer counts only as the
// answer to the request sent.
enum class Awaited { Nothing, Stage, Get };

// Where the road stands between its steps.
struct Road {
  int TDDMethod = 1;     // 1 tax data, 2 notice of assessment
  bool active = false;   // from Agree until a saved file, a page, a message or Cancel
  Awaited awaited = Awaited::Nothing;
  std::string SoapResponseType;
  std::string soapMsgTextEn, soapMsgTextFr;
};
Road& road();

// Agree in the consent window with `AFRMethod` 1 or 2: the road starts with
// a time query for the stage request.
void startDownload(int tddMethod);
// The network time arrived: stored in the work book, then the step runs
// (1 stage request, 2 sign-in page, 3 get request), while the road is on.
void timeArrived(int step, std::int64_t secondsSince1970);
void sendStageTDD();
void showCRAweb();
void sendGetTDD();
// An answer of the agency, its bytes as they came: one answer, to the
// request sent (the stage or get request of the road's service), or a fault;
// anything else ends the road with a message and takes nothing from it.
void processTddResponse(std::string_view answer);
// A sign-in token as the agency gives one: letters, digits and the marks of
// Base64 and URL-safe Base64 ("+", "/", "=", "-", "_", "."), bounded in
// length. Anything else (empty, or only invisible characters) is no token.
bool isSignInToken(const std::string& token);
// The local listener received the browser's request carrying `token`: true
// (and the get step asked for) only for the token of the download under way,
// once.
bool tokenArrived(const std::string& token);
// The connect window's Cancel: the road ends, whatever comes back.
void cancelDownload();

}  // namespace ledger::taxdata
