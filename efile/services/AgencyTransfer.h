#pragma once
// One request to the agency on libcurl, without Qt (AgencyExchange drives it
// from the event loop): a POST over a connection of its own, closed after it
// and never kept (so no answer can be read as the answer to another request),
// no redirect followed, TLS 1.2 or later with the certificate checked against
// the host by its alternative names alone (never its common name), a connect
// time limit, an overall limit and a limit on a stalled transfer, the body
// bounded as it is expanded, the heads checked by `AnswerHead`.
//
// What ends an answer: its length, its last chunk, or, for an answer with
// neither, a close of the connection by TLS's close alert. A reset, a close
// without the alert, or a close before the length or the last chunk is a cut
// answer. An answer whose final head came while the request was still going
// out is not the answer to it.
//
// Through a proxy (of the environment or the desktop's settings) the request
// goes in a CONNECT tunnel only, TLS and its checks end to end to the agency,
// so the proxy never sees the request in the clear.

#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "efile/services/AnswerHead.h"

struct ssl_ctx_st;  // OpenSSL's SSL_CTX

namespace ledger::netfile {

// The setting of the agency's host: "host" or "host:port".
inline constexpr const char* kAgencyHostSetting = "AgencyWebServiceHost";

// The proxy a request goes through: none when `url` is empty.
struct ProxyChoice {
  std::string url;     // "http://host:port"
  std::string source;  // where it was set: "https_proxy", "the desktop's proxy settings"
  std::string noProxy; // the hosts reached without it (no_proxy)
  std::string user, password;
  std::string why;     // a proxy was set that the program cannot use
  // The proxy as the messages name it: its host and port, no credentials.
  std::string shownName() const;
};

// The environment's proxy for an https request: https_proxy, HTTPS_PROXY,
// then http_proxy, the hosts of no_proxy (or NO_PROXY) excepted. `env`
// returns an empty text for a variable that is not set.
ProxyChoice environmentProxy(const std::function<std::string(const char*)>& env);

// Whether `host` (an IPv6 address with its brackets or without) is one of
// the hosts of `noProxy` that a request reaches without the proxy: "*"
// names all; otherwise the names, separated by commas or
// blanks, each naming itself and the hosts of its domain (leading and
// trailing dots aside, letter case aside), and addresses with an optional
// prefix length ("10.0.0.0/8"). The rules libcurl reads no_proxy by, so
// that the program decides, and knows, whether a proxy serves the request.
bool bypassesProxy(const std::string& host, const std::string& noProxy);

// libcurl's global set-up, once in the program: every user of the library
// calls this, never curl_global_init itself.
void initLibcurl();

struct TransferRequest {
  std::string url;   // "https://host:port/path"
  std::string host;  // its host, as the certificate must name it
  std::string hostAndPort;
  std::vector<std::string> headers;  // in their order
  std::string body;
  std::optional<std::string> authorityPem;  // trusted beside the system's (the tests' throwaway one)
  ProxyChoice proxy;
  long connectSeconds = 15;
  long totalSeconds = 60;
  long stallSeconds = 30;  // 0: none
  std::size_t maxBodyBytes = 0;
  // What the request is to the filer ("return", "terms request").
  std::string what = "request";
};

class AgencyTransfer {
 public:
  explicit AgencyTransfer(TransferRequest request);
  ~AgencyTransfer();
  AgencyTransfer(const AgencyTransfer&) = delete;
  AgencyTransfer& operator=(const AgencyTransfer&) = delete;

  CURL* easy() const { return easy_; }
  // The transfer ended with `code`: afterwards why() is empty and body() the
  // answer's body, or why() says why there is no answer.
  void finish(CURLcode code);

  // Nothing moved either way for the stall limit since the connection was
  // made (the caller asks now and then; why() then says so).
  bool stalled();

  const std::string& why() const { return why_; }
  std::string& body() { return body_; }
  const AnswerHead& head() const { return head_; }
  // Some of the request went out: the service may have received it.
  bool wentOut() const { return wentOut_; }
  // The answer came before the whole request went out.
  bool answeredEarly() const { return early_; }

  // Bytes of the answer's body arrived.
  std::function<void()> bodyStarted;

  // The transfer could not be set up as it must go (an option the library
  // refused): nothing may be sent with it.
  bool setUp() const { return easy_ && setUp_; }
  // A proxy serves the request (one was chosen and no_proxy does not name
  // the host).
  bool proxied() const { return proxied_; }

 private:
  static size_t onHeader(char* data, size_t size, size_t count, void* self);
  static size_t onBody(char* data, size_t size, size_t count, void* self);
  static int onProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);
  static CURLcode onTlsContext(CURL* easy, void* context, void* self);
  static void onTlsInfo(const void* ssl, int where, int value);
  std::string describe(CURLcode code) const;

  TransferRequest request_;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  char error_[CURL_ERROR_SIZE] = {};
  AnswerHead head_;
  std::string body_;
  std::string why_;  // set by a callback that refused the answer
  bool setUp_ = true;
  bool proxied_ = false;
  bool wentOut_ = false;
  bool early_ = false;
  bool closeAlert_ = false;
  bool connected_ = false;
  curl_off_t received_ = 0, sent_ = 0;
  // The OpenSSL context of the connection, held by a reference of the
  // transfer's own: libcurl's connection may keep it past the transfer, so
  // the pointer to the transfer in it is cleared when the transfer goes.
  ssl_ctx_st* tlsContext_ = nullptr;
  std::chrono::steady_clock::time_point lastMoved_;
};

}  // namespace ledger::netfile
