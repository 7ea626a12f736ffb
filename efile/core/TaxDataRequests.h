#pragma once
// The texts of the tax-data and notice-of-assessment download: the stage and
// get requests filled into their templates, the signed sign-in address, the
// URL encoding, Base64, and the network time as the requests carry it.
//
// Everything here is plain text in, text out. The hashes are worked out by
// the caller (the services library) and handed in: nothing here logs or
// writes what it is given, since nonces, digests, tokens, the key and the
// signature must stay in memory.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ledger::taxdata {

inline constexpr const char* kTaxYear = "2019";

// Settings of the download (the agency's hosts as "host" or "host:port").
inline constexpr const char* kSignInHostSetting = "AgencySignInHost";
inline constexpr const char* kPublicHostSetting = "AgencyPublicHost";
inline constexpr const char* kTDDSoftwareIDSetting = "TDDSoftwareID";
inline constexpr const char* kNOASoftwareIDSetting = "NOASoftwareID";
inline constexpr const char* kSoftwareKeySetting = "TDDSoftwareKey";

inline constexpr const char* kSignInPath = "/gol-ged/awsc/tdd/auth/start";
inline constexpr const char* kSignInScriptPath = "/gol-ged/awsc/tdd/auth/pub/js/cra.js";

// One of the two services; `TDDMethod` 1 is tax data, any other value the
// notice of assessment.
struct Service {
  int method;
  const char* stageTemplate;  // in the help folder
  const char* getTemplate;
  const char* endpointPath;   // under the agency's web-service host
  const char* stageAction;
  const char* getAction;
  const char* stageAnswer;
  const char* getAnswer;
  const char* authPath;       // the service path of the sign-in address
  const char* softwareIdSetting;
  const char* fileType;       // of the saved document
};
const Service& service(int tddMethod);

// RFC 4648 Base64 with "=" padding: 4 × ceil(n / 3) characters.
std::string base64(std::string_view bytes);
// Every byte but ASCII letters, digits and "-._~" as "%XX" (upper case).
std::string urlEncode(std::string_view text);
// Every well-formed "%XX" escape decoded; any other "%" is kept as it stands.
std::string urlDecode(std::string_view text);

// RFC 868: four bytes, most significant first, seconds since 1900-01-01 UTC.
std::int64_t secondsSince1970(const unsigned char bytes[4]);
// "yyyy-MM-dd'T'HH:mm:ss'.0000000Z'" of that instant in UTC, whatever the
// computer's time zone.
std::string utcString(std::int64_t secondsSince1970);

// The four values of the user-name token both requests carry.
struct UserToken {
  std::string softwareId;
  std::string digest;  // Base64 of SHA-1 of nonce + created + key
  std::string nonce;   // Base64 of the nonce text
  std::string created; // UTCString
};
// The text the digest hashes.
std::string digestInput(std::string_view nonceText, std::string_view created, std::string_view key);

// Fills a request template by position: the user-name token's first four
// elements, then the operation's first two elements with `first` and
// `second` (stage: year, SIN; get: token, year). None when the template
// cannot be read (the reader's message was shown, `why` is empty) or lacks a
// place (`why` says so).
std::optional<std::string> fillRequest(const std::string& templatePath, const UserToken& token,
                                       const std::string& first, const std::string& second, std::string& why);

// The sign-in start address on a host: "https://" + host + the sign-in path.
std::string signInStart(const std::string& host);
// The signed text: S + enc(start without "https://") + N + enc(P) + "en" +
// enc(K) + "2019". None when the start address is not an https address.
std::optional<std::string> signedText(std::string_view softwareId, std::string_view start, std::int64_t seconds,
                                      std::string_view authPath, std::string_view token);
// The address the browser opens, with the Base64 signature.
std::string signInAddress(std::string_view start, std::string_view softwareId, std::int64_t seconds,
                          std::string_view authPath, std::string_view signature, std::string_view token);

// What the local listener makes of the bytes a connection sent so far.
struct ListenerRequest {
  bool complete = false;             // the request's header has ended
  std::optional<std::string> token;  // "GET /?t=<token>" to localhost or 127.0.0.1 at `port`
  // Sent on behalf of another site's page (its Origin, or a cross-site
  // request that is no top-level navigation): no sign-in, whatever it holds.
  bool refused = false;
};
ListenerRequest readListenerRequest(std::string_view bytes, int port);
// Whether `bytes`, the start of what a connection sent, is the start of an
// HTTP/1.x request: the listener closes a connection at once when it is not.
bool beginsRequest(std::string_view bytes);

// The page the local listener answers the browser with.
std::string authorizedPage(const std::string& signInHost);

}  // namespace ledger::taxdata
