#include "efile/services/AgencyTransfer.h"

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <locale.h>
#include <string.h>

#include <cstring>
#include <mutex>

namespace ledger::netfile {
namespace {

// The transfer an OpenSSL context serves, for its callbacks.
int contextIndex() {
  static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

bool isAddress(const std::string& host) {
  unsigned char bytes[16];
  return inet_pton(AF_INET, host.c_str(), bytes) == 1 || inet_pton(AF_INET6, host.c_str(), bytes) == 1;
}

std::string lowered(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The system's words for an error in English, as every message of the
// program is, whatever language the desktop's locale names.
std::string systemError(int error) {
  static const locale_t english = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return english ? std::string(strerror_l(error, english)) : std::string(std::strerror(error));
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (std::tolower(static_cast<unsigned char>(a[k])) != std::tolower(static_cast<unsigned char>(b[k]))) return false;
  return true;
}

// `address` lies in `network` with its first `bits` bits (all when 0).
bool inNetwork(int family, const std::string& address, std::string network, unsigned bits) {
  unsigned char a[16], n[16];
  const unsigned width = family == AF_INET ? 32 : 128;
  if (bits == 0) bits = width;
  if (bits > width) return false;
  if (inet_pton(family, address.c_str(), a) != 1 || inet_pton(family, network.c_str(), n) != 1) return false;
  const unsigned whole = bits / 8, rest = bits % 8;
  if (std::memcmp(a, n, whole) != 0) return false;
  if (rest == 0) return true;
  const unsigned char mask = static_cast<unsigned char>(0xff << (8 - rest));
  return (a[whole] & mask) == (n[whole] & mask);
}

}  // namespace

bool bypassesProxy(const std::string& hostName, const std::string& noProxy) {
  if (hostName.empty() || noProxy.empty()) return false;
  if (noProxy == "*") return true;
  enum { Name, V4, V6 } kind = Name;
  std::string host = hostName;
  if (host.front() == '[') {
    const std::size_t end = host.find(']');
    if (end == std::string::npos) return false;
    host = host.substr(1, end - 1);
    kind = V6;
  } else {
    // The request's own address names an IPv6 host without its brackets.
    unsigned char bytes[16];
    if (inet_pton(AF_INET, host.c_str(), bytes) == 1) kind = V4;
    else if (inet_pton(AF_INET6, host.c_str(), bytes) == 1) kind = V6;
    else if (host.back() == '.') host.pop_back();
  }
  std::size_t at = 0;
  while (at < noProxy.size()) {
    while (at < noProxy.size() && isBlank(noProxy[at])) ++at;
    const std::size_t begin = at;
    while (at < noProxy.size() && !isBlank(noProxy[at]) && noProxy[at] != ',') ++at;
    std::string_view token(noProxy.data() + begin, at - begin);
    if (!token.empty()) {
      bool match = false;
      if (kind == Name) {
        if (token.back() == '.') token.remove_suffix(1);
        if (!token.empty() && token.front() == '.') token.remove_prefix(1);
        // "example.com" names itself and "www.example.com", never
        // "nonexample.com".
        if (token.size() == host.size())
          match = sameLetters(token, host);
        else if (token.size() < host.size())
          match = host[host.size() - token.size() - 1] == '.' &&
                  sameLetters(token, std::string_view(host).substr(host.size() - token.size()));
      } else {
        std::string network(token);
        unsigned bits = 0;
        if (const std::size_t slash = network.find('/'); slash != std::string::npos) {
          bits = static_cast<unsigned>(std::strtoul(network.c_str() + slash + 1, nullptr, 10));
          network.resize(slash);
        }
        match = inNetwork(kind == V4 ? AF_INET : AF_INET6, host, network, bits);
      }
      if (match) return true;
    }
    while (at < noProxy.size() && (isBlank(noProxy[at]) || noProxy[at] == ',')) ++at;
  }
  return false;
}

void initLibcurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string ProxyChoice::shownName() const {
  std::string rest = url;
  if (const std::size_t scheme = rest.find("://"); scheme != std::string::npos) rest = rest.substr(scheme + 3);
  if (const std::size_t at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  if (const std::size_t slash = rest.find('/'); slash != std::string::npos) rest = rest.substr(0, slash);
  return rest;
}

ProxyChoice environmentProxy(const std::function<std::string(const char*)>& env) {
  ProxyChoice choice;
  for (const char* name : {"https_proxy", "HTTPS_PROXY", "http_proxy"}) {
    const std::string value = env(name);
    if (value.empty()) continue;
    choice.source = name;
    const std::size_t scheme = value.find("://");
    const std::string kind = scheme == std::string::npos ? "http" : lowered(value.substr(0, scheme));
    choice.url = scheme == std::string::npos ? "http://" + value : value;
    // Only a proxy that opens a tunnel on CONNECT carries the request with
    // TLS from end to end.
    if (kind != "http")
      choice.why = "The proxy \"" + choice.shownName() + "\" (" + name +
                   ") is not an HTTP proxy, the only kind the program sends through, so nothing was sent.";
    break;
  }
  choice.noProxy = env("no_proxy");
  if (choice.noProxy.empty()) choice.noProxy = env("NO_PROXY");
  return choice;
}

AgencyTransfer::AgencyTransfer(TransferRequest request)
    : request_(std::move(request)), head_(request_.maxBodyBytes) {
  initLibcurl();
  easy_ = curl_easy_init();
  CURL* e = easy_;
  if (!e) return;
  // Every option must hold: one the library refused (a text too long for
  // it, say) would leave the transfer going somewhere else or some other
  // way than it must, so it is not started at all.
  const auto set = [&](CURLoption option, auto value) {
    if (curl_easy_setopt(e, option, value) != CURLE_OK) setUp_ = false;
  };
  set(CURLOPT_URL, request_.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "https");
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  set(CURLOPT_NOSIGNAL, 1L);
  // A connection of its own, never kept: nothing the service sends after
  // the answer is read as the answer to another request.
  set(CURLOPT_FRESH_CONNECT, 1L);
  set(CURLOPT_FORBID_REUSE, 1L);
  set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_SSL_CTX_FUNCTION, &AgencyTransfer::onTlsContext);
  set(CURLOPT_SSL_CTX_DATA, this);
  curl_blob blob{nullptr, 0, CURL_BLOB_COPY};
  if (request_.authorityPem) {
    blob = {request_.authorityPem->data(), request_.authorityPem->size(), CURL_BLOB_COPY};
    set(CURLOPT_CAINFO_BLOB, &blob);
  }
  // The proxy is chosen by the caller, and whether it serves this host here:
  // libcurl is handed the one decision (an empty proxy also turns off its
  // own reading of the environment), so a message blames a proxy only when
  // one was used.
  const ProxyChoice& proxy = request_.proxy;
  proxied_ = !proxy.url.empty() && !bypassesProxy(request_.host, proxy.noProxy);
  set(CURLOPT_PROXY, proxied_ ? proxy.url.c_str() : "");
  set(CURLOPT_NOPROXY, "");
  if (proxied_) {
    set(CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
    set(CURLOPT_HTTPPROXYTUNNEL, 1L);
    // The proxy's answer to CONNECT is the proxy's, not the agency's head.
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    if (!proxy.user.empty()) {
      set(CURLOPT_PROXYUSERNAME, proxy.user.c_str());
      set(CURLOPT_PROXYPASSWORD, proxy.password.c_str());
    }
  }
  set(CURLOPT_CONNECTTIMEOUT, request_.connectSeconds);
  set(CURLOPT_TIMEOUT, request_.totalSeconds);
  // A stall is timed here from the last byte that moved either way (the
  // library's own low-speed check averages over several seconds).
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, &AgencyTransfer::onProgress);
  set(CURLOPT_XFERINFODATA, this);
  lastMoved_ = std::chrono::steady_clock::now();
  for (const std::string& h : request_.headers) headers_ = curl_slist_append(headers_, h.c_str());
  // None of libcurl's own: no Accept, no Expect that would hold the body.
  headers_ = curl_slist_append(headers_, "Accept:");
  headers_ = curl_slist_append(headers_, "Expect:");
  if (!headers_) setUp_ = false;
  set(CURLOPT_HTTPHEADER, headers_);
  set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
  set(CURLOPT_POST, 1L);
  set(CURLOPT_POSTFIELDS, request_.body.data());
  set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
  set(CURLOPT_HEADERFUNCTION, &AgencyTransfer::onHeader);
  set(CURLOPT_HEADERDATA, this);
  set(CURLOPT_WRITEFUNCTION, &AgencyTransfer::onBody);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_ERRORBUFFER, error_);
  set(CURLOPT_PRIVATE, this);
}

AgencyTransfer::~AgencyTransfer() {
  // From here on, whatever the context still serves finds no transfer.
  if (tlsContext_) SSL_CTX_set_ex_data(tlsContext_, contextIndex(), nullptr);
  if (easy_) curl_easy_cleanup(easy_);
  curl_slist_free_all(headers_);
  if (tlsContext_) SSL_CTX_free(tlsContext_);
}

CURLcode AgencyTransfer::onTlsContext(CURL*, void* context, void* self) {
  auto* ctx = static_cast<SSL_CTX*>(context);
  auto* t = static_cast<AgencyTransfer*>(self);
  // A context of a connection made before this one serves the transfer no
  // more.
  if (t->tlsContext_ != ctx) {
    if (t->tlsContext_) {
      SSL_CTX_set_ex_data(t->tlsContext_, contextIndex(), nullptr);
      SSL_CTX_free(t->tlsContext_);
    }
    SSL_CTX_up_ref(ctx);
    t->tlsContext_ = ctx;
  }
  SSL_CTX_set_ex_data(ctx, contextIndex(), t);
  SSL_CTX_set_info_callback(ctx, [](const SSL* ssl, int where, int value) {
    onTlsInfo(ssl, where, value);
  });
  SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
  // Keys under 2048 bits (RSA) or 224 (EC) and SHA-1 signatures are refused
  // by the program itself, whatever lower level the system's OpenSSL
  // configuration sets; a higher one it sets stays.
  if (SSL_CTX_get_security_level(ctx) < 2) SSL_CTX_set_security_level(ctx, 2);
  // The host is matched against the certificate's alternative names alone:
  // a common name is no statement of the hosts a certificate serves.
  X509_VERIFY_PARAM* param = SSL_CTX_get0_param(ctx);
  X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NEVER_CHECK_SUBJECT);
  const std::string& host = t->request_.host;
  const int set = isAddress(host) ? X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str())
                                  : X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size());
  return set == 1 ? CURLE_OK : CURLE_SSL_CERTPROBLEM;
}

void AgencyTransfer::onTlsInfo(const void* s, int where, int value) {
  const SSL* ssl = static_cast<const SSL*>(s);
  if ((where & SSL_CB_READ_ALERT) != SSL_CB_READ_ALERT || (value & 0xff) != SSL_AD_CLOSE_NOTIFY) return;
  // None once the transfer has gone (its connection may outlive it).
  if (auto* t = static_cast<AgencyTransfer*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), contextIndex())))
    t->closeAlert_ = true;
}

int AgencyTransfer::onProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
  auto* t = static_cast<AgencyTransfer*>(self);
  if (received != t->received_ || sent != t->sent_) {
    t->received_ = received;
    t->sent_ = sent;
    t->lastMoved_ = std::chrono::steady_clock::now();
  }
  return 0;
}

bool AgencyTransfer::stalled() {
  curl_off_t tls = 0;
  curl_easy_getinfo(easy_, CURLINFO_APPCONNECT_TIME_T, &tls);
  const auto now = std::chrono::steady_clock::now();
  // Until the connection is made, its own limit holds.
  if (tls == 0 || !connected_) {
    connected_ = tls != 0;
    lastMoved_ = now;
    return false;
  }
  if (request_.stallSeconds <= 0 || now - lastMoved_ < std::chrono::seconds(request_.stallSeconds)) return false;
  if (why_.empty()) why_ = "The agency's service stalled: nothing came for " + std::to_string(request_.stallSeconds) + " s.";
  return true;
}

size_t AgencyTransfer::onHeader(char* data, size_t size, size_t count, void* self) {
  auto* t = static_cast<AgencyTransfer*>(self);
  const size_t n = size * count;
  t->lastMoved_ = std::chrono::steady_clock::now();
  const int before = t->head_.status();
  if (!t->head_.line(std::string_view(data, n))) return 0;
  if (before == 0 && t->head_.status() != 0) {
    // The final answer began: the whole request must have gone out first.
    curl_off_t sent = 0;
    curl_easy_getinfo(t->easy_, CURLINFO_SIZE_UPLOAD_T, &sent);
    if (sent < static_cast<curl_off_t>(t->request_.body.size())) {
      t->early_ = true;
      t->why_ = "The agency's answer came before it received the " + t->request_.what +
                ": it is no answer to it, and nothing was taken from it.";
      return 0;
    }
  }
  return n;
}

size_t AgencyTransfer::onBody(char* data, size_t size, size_t count, void* self) {
  auto* t = static_cast<AgencyTransfer*>(self);
  const size_t n = size * count;
  if (!t->head_.complete()) {
    t->why_ = kMalformedAnswer;
    return 0;
  }
  // Counted as it is expanded: a small compressed answer cannot grow past
  // the limit.
  if (t->body_.size() + n > t->request_.maxBodyBytes) {
    t->why_ = kAnswerTooLarge;
    return 0;
  }
  const bool first = t->body_.empty() && n > 0;
  t->body_.append(data, n);
  if (first && t->bodyStarted) t->bodyStarted();
  return n;
}

void AgencyTransfer::finish(CURLcode code) {
  // Once TLS with the agency is made, the request goes out.
  curl_off_t tls = 0;
  curl_easy_getinfo(easy_, CURLINFO_APPCONNECT_TIME_T, &tls);
  wentOut_ = tls > 0;
  if (why_.empty() && head_.refused()) why_ = head_.why();
  if (why_.empty() && code != CURLE_OK) why_ = describe(code);
  if (why_.empty() && !head_.complete()) why_ = "The connection ended before the agency's answer came whole.";
  // An answer without a length ends only where TLS closes the connection
  // with its alert: any other end may have cut it.
  if (why_.empty() && head_.endsWithClose() && !closeAlert_)
    why_ = "The connection ended before the agency's answer came whole: it was not closed as TLS closes a "
           "connection, so the answer may have been cut.";
  if (!why_.empty()) body_.clear();
}

std::string AgencyTransfer::describe(CURLcode code) const {
  // Every code the library ends a transfer with is told here in the
  // program's words: what failed and what the filer can do. The library's
  // own texts (and its error buffer, which may quote a proxy's address with
  // its credentials) never reach a message.
  const ProxyChoice& p = request_.proxy;
  const bool proxied = proxied_;
  const std::string proxy = "the proxy \"" + p.shownName() + "\" (" + p.source + ")";
  long connectCode = 0;
  curl_easy_getinfo(easy_, CURLINFO_HTTP_CONNECTCODE, &connectCode);
  long osError = 0;
  curl_easy_getinfo(easy_, CURLINFO_OS_ERRNO, &osError);
  const std::string system = osError ? systemError(static_cast<int>(osError)) : std::string("the connection failed");
  const std::string retry = " Check the computer's Internet connection, then try again.";
  if (proxied) {
    if (code == CURLE_COULDNT_RESOLVE_PROXY) return "The host of " + proxy + " was not found, so nothing was sent.";
    if (code == CURLE_COULDNT_CONNECT) return "Could not connect to " + proxy + ": " + system + ".";
    if (connectCode != 0 && connectCode != 200)
      return "The tunnel to the agency was refused by " + proxy + " (HTTP status " + std::to_string(connectCode) +
             "), so nothing was sent.";
  }
  std::string what;
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
      what = "The agency's host \"" + request_.host + "\" was not found.";
      break;
    case CURLE_COULDNT_CONNECT:
      what = "Could not connect to the agency's service at \"" + request_.hostAndPort + "\": " + system + ".";
      break;
    case CURLE_OUT_OF_MEMORY:
      // Past the connection, what the library cannot hold is the answer's
      // head (it keeps a line of it whole); before, memory ran short.
      what = wentOut_ ? std::string(kAnswerTooLarge)
             : proxied ? "The answer of " + proxy + " to the tunnel is larger than the program accepts, so nothing "
                         "was sent."
                       : "The computer ran short of memory before the request could go out, so nothing was sent. "
                         "Close other programs, then try again.";
      break;
    case CURLE_WRITE_ERROR:
      what = kMalformedAnswer;
      break;
    case CURLE_BAD_FUNCTION_ARGUMENT:
    case CURLE_URL_MALFORMAT:
    case CURLE_FAILED_INIT:
    case CURLE_NOT_BUILT_IN:
    case CURLE_UNKNOWN_OPTION:
    case CURLE_LOGIN_DENIED:
      what = "The connection to the agency's service at \"" + request_.hostAndPort +
             "\" could not be made from the program's settings" + (proxied ? " and those of " + proxy : "") +
             ", so nothing was sent. Check the agency's address (setting \"" + std::string(kAgencyHostSetting) + "\")" +
             (p.url.empty() ? "" : " and the proxy settings") + ".";
      break;
    case CURLE_OPERATION_TIMEDOUT: {
      curl_off_t tls = 0;
      curl_easy_getinfo(easy_, CURLINFO_APPCONNECT_TIME_T, &tls);
      if (tls == 0 && request_.connectSeconds < request_.totalSeconds)
        what = "The connection to the agency's service was not made within " + std::to_string(request_.connectSeconds) +
               " s.";
      else
        what = "The agency did not answer within the time limit of " + std::to_string(request_.totalSeconds) + " s.";
      break;
    }
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_ISSUER_ERROR: {
      long verify = X509_V_OK;
      curl_easy_getinfo(easy_, CURLINFO_SSL_VERIFYRESULT, &verify);
      const std::string text = error_;
      switch (verify) {
        case X509_V_ERR_HOSTNAME_MISMATCH:
        case X509_V_ERR_IP_ADDRESS_MISMATCH:
          what = "The host name did not match any of the valid hosts for this certificate.";
          break;
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
        case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
        case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
          what = "The issuer certificate of the agency's certificate is not one of an authority the program trusts.";
          break;
        case X509_V_ERR_INVALID_CA:
          what = "A certificate the agency's certificate was signed with is not an authority's.";
          break;
        case X509_V_ERR_EE_KEY_TOO_SMALL:
        case X509_V_ERR_CA_KEY_TOO_SMALL:
        case X509_V_ERR_CA_MD_TOO_WEAK:
          what = "The agency's certificate is too weak: its key is too short or it is signed in an outdated way.";
          break;
        case X509_V_ERR_CERT_HAS_EXPIRED:
        case X509_V_ERR_CERT_NOT_YET_VALID:
          what = "The agency's certificate is out of its dates of validity.";
          break;
        default:
          if (verify != X509_V_OK && verify != 1) {
            what = X509_verify_cert_error_string(verify);
          } else if (text.find("subject name") != std::string::npos || text.find("does not match") != std::string::npos) {
            what = "The host name did not match any of the valid hosts for this certificate.";
          } else if (text.find("too small") != std::string::npos || text.find("too weak") != std::string::npos) {
            what = "The agency's certificate is too weak: its key is too short or it is signed in an outdated way.";
          } else {
            // OpenSSL's reason, without its codes: its error text, after the
            // library's name of it, is "error:code:library:function:reason".
            // Any other text is the library's own account (its function's
            // name, the error's code, the address with its port), no text
            // for the filer.
            std::size_t reason = text.find("error:");
            if (reason != std::string::npos) reason += 5;  // its first colon
            for (int colon = 1; colon < 4 && reason != std::string::npos; ++colon) reason = text.find(':', reason + 1);
            if (reason != std::string::npos) what = text.substr(reason + 1);
            if (what.empty()) what = "The connection to the agency's service could not be secured.";
          }
      }
      what = "SSL handshake failed: " + what;
      break;
    }
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
      what = "The connection ended before the agency's answer came whole.";
      break;
    case CURLE_BAD_CONTENT_ENCODING:
      what = "The agency's compressed answer could not be expanded.";
      break;
    case CURLE_WEIRD_SERVER_REPLY:
      what = kMalformedAnswer;
      break;
    case CURLE_UNSUPPORTED_PROTOCOL:
      what = kNotHttpAnswer;
      break;
    default:
      what = "The exchange with the agency's service failed (connection error " + std::to_string(code) + ")." +
             (wentOut_ ? std::string() : " Nothing was sent." + retry);
  }
  if (proxied) what += " The exchange went through " + proxy + ".";
  return what;
}

}  // namespace ledger::netfile
