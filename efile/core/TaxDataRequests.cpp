/*
 * Builds the texts the download sends and reads what the browser sends back to the local listener.
 * A request is a template parsed to a tree, filled by position and written out again. The signed
 * text and the sign-in address are made separately from the same values, so a caller has to hand
 * both functions equal arguments. On the listener's side, one function judges early whether the
 * bytes so far can be HTTP, while the other waits for the end of the header before it takes a
 * token. Nothing is kept between calls.
 */
#include "efile/core/TaxDataRequests.h"

#include "base/CivilDays.h"
#include "base/HtmlText.h"
#include "efile/core/NetfileXml.h"
#include "engine/model/Text.h"

#include <map>

namespace ledger::taxdata {
namespace {

// The members are filled by position, so the strings must follow the order in which Service
// declares them; two swapped strings would still compile.
const Service kTaxData{1,
                       "cratdd/stageTDD.xml",
                       "cratdd/getTDD.xml",
                       "/ebci/awsc/tdd/ws/2019/TaxDataDeliveryService",
                       "StageTDDNetfile",
                       "GetTDDNetfile",
                       "StageTDDNetfileResponse",
                       "GetTDDNetfileResponse",
                       "/gol-ged/awsc/tdd/ws",
                       kTDDSoftwareIDSetting,
                       "TD9"};
// The sign-in path differs from the tax data's by its last part, and it goes into both the signed
// text and the address, so a token staged for one service is signed in under that service's own
// path.
const Service kNotice{2,
                      "enoa/stageNOA.xml",
                      "enoa/getNOA.xml",
                      "/ebci/awsc/tdd/ws/2019/NoticeOfAssessmentService",
                      "StageNOA",
                      "GetNOA",
                      "StageNOAResponse",
                      "GetNOAResponse",
                      "/gol-ged/awsc/tdd/ws/noa",
                      kNOASoftwareIDSetting,
                      "NA9"};

const char kHex[] = "0123456789ABCDEF";

// Gives -1 for a character that is no hex digit, which urlDecode takes as "not an escape". Both
// letter cases count, so "%2f" and "%2F" decode alike.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Tests fixed ASCII ranges, so no locale changes the answer; the bytes of a UTF-8 letter, 0x80 and
// above, fall outside them and get escaped.
bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Replaces what an element holds by `text`, escaped once when written.
void fill(xmlNode* element, const std::string& text) {
  // Unlinking moves the element's first-child pointer on to the next sibling, which is what ends
  // the loop; xmlFreeNode alone would leave that pointer on freed memory.
  while (element->children) {
    xmlNode* c = element->children;
    xmlUnlinkNode(c);
    xmlFreeNode(c);
  }
  netfile::addText(element, text);
}

// Holds for 0 to 99 only: 7 gives "07", but 100 would give ":0", the character after "9" followed
// by a zero.
std::string twoDigits(std::int64_t n) { return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

}  // namespace

// Both services are constants that live as long as the program, so a caller may keep the
// reference.
const Service& service(int tddMethod) { return tddMethod == 1 ? kTaxData : kNotice; }

std::string base64(std::string_view bytes) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Four characters for each group of three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8. The
  // division has to come before the multiplication.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t k = 0;
  for (; k + 3 <= bytes.size(); k += 3) {
    // The casts keep a byte of 0x80 or more from being sign-extended over its neighbours where
    // char is signed. "Man" makes 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
    const unsigned v = static_cast<unsigned char>(bytes[k]) << 16 | static_cast<unsigned char>(bytes[k + 1]) << 8 |
                       static_cast<unsigned char>(bytes[k + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
  }
  const std::size_t rest = bytes.size() - k;
  if (rest > 0) {
    // One byte left over gives two characters and "==", two bytes give three and "=". "M" alone
    // splits into 19 and 16: "TQ==".
    unsigned v = static_cast<unsigned char>(bytes[k]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[k + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// A space becomes "%20", not "+", and "/" becomes "%2F", so a whole path can stand as one
// parameter value. A UTF-8 letter gives one escape for each of its bytes.
std::string urlEncode(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    // As a signed char, a byte above 0x7F would be negative and index outside kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string urlDecode(std::string_view text) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    // Both digits must lie inside the text, so a "%4" at the end is copied as it stands.
    if (text[k] == '%' && k + 2 < text.size()) {
      const int hi = hexValue(text[k + 1]);
      const int lo = hexValue(text[k + 2]);
      if (hi >= 0 && lo >= 0) {
        // The decoded character is not looked at again: "%2541" gives "%41", not "A". A "+" is no
        // escape here and stays a "+".
        out += static_cast<char>(hi * 16 + lo);
        k += 2;
        continue;
      }
    }
    out += text[k];
  }
  return out;
}

std::int64_t secondsSince1970(const unsigned char bytes[4]) {
  // Each byte is widened first, since a byte of 0x80 or more shifted by 24 would overflow an int.
  const std::uint32_t since1900 = static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
                                  static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
  // The constant is the 25567 days from 1900 to 1970 times 86400. The difference is taken in 64
  // bits, so a time before 1970 comes out negative instead of wrapping. The largest four-byte
  // value falls in February 2036.
  return static_cast<std::int64_t>(since1900) - std::int64_t{2208988800};
}

std::string utcString(std::int64_t seconds) {
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  // Division truncates toward zero, so an instant before 1970 leaves a negative rest: -1 gives day
  // 0 and rest -1, corrected to day -1 and 86399, which is 1969-12-31T23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  const CivilDate date = civilFromDays(days);
  const std::int64_t year = date.year;
  const std::int64_t month = date.month;
  const std::int64_t day = date.day;
  std::string y = std::to_string(year);
  if (y.size() < 4) y.insert(0, 4 - y.size(), '0');
  // A rest of 3725 gives "01:02:05". The fraction is fixed text, because the time comes in whole
  // seconds.
  return y + "-" + twoDigits(month) + "-" + twoDigits(day) + "T" + twoDigits(rest / 3600) + ":" +
         twoDigits(rest / 60 % 60) + ":" + twoDigits(rest % 60) + ".0000000Z";
}

// Joins the parts without separators, in this order. `nonceText` is the raw nonce, though the
// token carries it in Base64, and `created` must be the very string the token carries, or the
// digest will not match the request.
std::string digestInput(std::string_view nonceText, std::string_view created, std::string_view key) {
  std::string out(nonceText);
  out += created;
  out += key;
  return out;
}

std::optional<std::string> fillRequest(const std::string& templatePath, const UserToken& token,
                                       const std::string& first, const std::string& second, std::string& why) {
  // The nodes found below belong to this tree, so `doc` has to live until the text is written.
  const netfile::Doc doc = netfile::readTemplate(templatePath, false);
  if (!doc) {
    why.clear();  // the reader said which file failed
    return std::nullopt;
  }
  xmlNode* root = xmlDocGetRootElement(doc.get());
  // Places are found by counting elements and their names are not compared. The order of elements
  // in a template is therefore part of its contract with this function.
  xmlNode* header = netfile::elementChild(root, 0);
  xmlNode* body = netfile::elementChild(root, 1);
  xmlNode* user = netfile::elementChild(netfile::elementChild(header, 0), 0);
  xmlNode* operation = netfile::elementChild(body, 0);
  xmlNode* slots[6] = {netfile::elementChild(user, 0),      netfile::elementChild(user, 1),
                       netfile::elementChild(user, 2),      netfile::elementChild(user, 3),
                       netfile::elementChild(operation, 0), netfile::elementChild(operation, 1)};
  // The six places are checked before the first is filled, so a template that lacks one yields a
  // message and no half-filled request.
  for (xmlNode* s : slots)
    if (!s) {
      why = "The request template " + templatePath + " lacks a place the request fills.";
      return std::nullopt;
    }
  fill(slots[0], token.softwareId);
  fill(slots[1], token.digest);
  fill(slots[2], token.nonce);
  fill(slots[3], token.created);
  fill(slots[4], first);
  fill(slots[5], second);
  return netfile::xmlDocToString(doc.get());
}

std::string signInStart(const std::string& host) { return "https://" + host + kSignInPath; }

std::optional<std::string> signedText(std::string_view softwareId, std::string_view start, std::int64_t seconds,
                                      std::string_view authPath, std::string_view token) {
  constexpr std::string_view kScheme = "https://";
  if (start.substr(0, kScheme.size()) != kScheme) return std::nullopt;
  std::string d(softwareId);
  d += urlEncode(start.substr(kScheme.size()));
  d += std::to_string(seconds);
  d += urlEncode(authPath);
  d += "en";
  d += urlEncode(token);
  d += kTaxYear;
  return d;
}

// The start address and the identifier go in as they stand. The signature is Base64 and may hold
// "+", "/" and "=", which have a meaning of their own in a query, so it is encoded like the path
// and the token.
std::string signInAddress(std::string_view start, std::string_view softwareId, std::int64_t seconds,
                          std::string_view authPath, std::string_view signature, std::string_view token) {
  std::string a(start);
  a += "?spID=";
  a += softwareId;
  a += "&timestamp=" + std::to_string(seconds);
  a += "&auth=" + urlEncode(authPath);
  a += "&key=" + urlEncode(signature);
  a += "&t=" + urlEncode(token);
  a += "&lang=en&swtaxyear=";
  a += kTaxYear;
  return a;
}

// Reads from the first byte at every call, so the caller passes all that has come so far. While
// `complete` is false, more bytes are needed; once it is true, a missing token means the request
// is no sign-in.
ListenerRequest readListenerRequest(std::string_view bytes, int port) {
  ListenerRequest r;
  const std::size_t end = bytes.find("\r\n\r\n");
  if (end == std::string_view::npos) return r;
  r.complete = true;
  // Keeps the line break of the last header line, so each search for a line end below finds one,
  // even when the request line stands alone.
  const std::string_view head = bytes.substr(0, end + 2);
  const std::size_t lineEnd = head.find("\r\n");
  const std::string_view line = head.substr(0, lineEnd);
  constexpr std::string_view kGet = "GET /?t=";
  // The last space parts the target from the version: in "GET /?t=abc HTTP/1.1" it is at 11 and
  // the prefix takes 8 characters, which leaves "abc".
  const std::size_t space = line.rfind(' ');
  // The prefix is tested first: once it matches, the line holds a space, so `space` is a real
  // position when substr uses it.
  if (line.substr(0, kGet.size()) != kGet || space < kGet.size() ||
      (line.substr(space) != " HTTP/1.1" && line.substr(space) != " HTTP/1.0"))
    return r;
  const std::string_view target = line.substr(kGet.size(), space - kGet.size());
  // The headers that say where the request comes from, named in any letter
  // case; one named twice leaves it unknown which was meant.
  std::map<std::string, std::string> fields;
  for (std::size_t at = lineEnd + 2; at < head.size();) {
    const std::size_t next = head.find("\r\n", at);
    const std::string_view field = head.substr(at, next - at);
    at = next + 2;
    const std::size_t colon = field.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string name = upperCased(std::string(field.substr(0, colon)));
    if (name != "HOST" && name != "ORIGIN" && name != "SEC-FETCH-SITE" && name != "SEC-FETCH-MODE" &&
        name != "SEC-FETCH-DEST")
      continue;
    std::string_view value = field.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    // emplace keeps the first value and reports the second. A doubled Host only leaves the request
    // without a token, while a doubled Origin or fetch header marks it refused.
    if (!fields.emplace(name, std::string(value)).second) {
      r.refused = name != "HOST";
      return r;
    }
  }
  // The Host header must name this port.
  const std::string portText = ":" + std::to_string(port);
  const auto host = fields.find("HOST");
  // The value must match letter for letter, port included; "localhost" alone is not enough.
  if (host == fields.end() || (host->second != "localhost" + portText && host->second != "127.0.0.1" + portText))
    return r;
  // A page of another site may send the browser here, but only the
  // browser's own return from the sign-in page is the sign-in: a top-level
  // navigation, which names no other site as its origin. A request a page
  // made itself (a script's, a form's, a frame's, an image's) carries its
  // site's origin, or "null" from a sandbox or a file; the fetch headers say
  // the same of a request from another site that is not a navigation. A
  // page served on another port of this host is "same-site" to the fetch
  // headers, though it is no more the sign-in page than any other site.
  const auto origin = fields.find("ORIGIN");
  // A missing Origin passes, as browsers commonly send none with a plain GET navigation; "null"
  // equals neither address and is refused.
  if (origin != fields.end() && origin->second != "http://localhost" + portText &&
      origin->second != "http://127.0.0.1" + portText) {
    r.refused = true;
    return r;
  }
  const auto site = fields.find("SEC-FETCH-SITE");
  // A browser that sends no fetch headers passes. A frame loaded from another site says "navigate"
  // but names "iframe" as its destination, so both headers are needed.
  if (site != fields.end() && upperCased(site->second) != "SAME-ORIGIN" && upperCased(site->second) != "NONE") {
    const auto mode = fields.find("SEC-FETCH-MODE");
    const auto dest = fields.find("SEC-FETCH-DEST");
    if (mode == fields.end() || upperCased(mode->second) != "NAVIGATE" || dest == fields.end() ||
        upperCased(dest->second) != "DOCUMENT") {
      r.refused = true;
      return r;
    }
  }
  // A space can still be here, since only the last one was cut off. Further parameters are not
  // split away: "abc&x=1" would be the token as a whole.
  if (target.empty() || target.find_first_of(" #") != std::string_view::npos) return r;
  r.token = urlDecode(target);
  return r;
}

// A method in capitals, a space, a target beginning with "/", a space, the
// version, and header lines of text; what has come so far may stop anywhere.
bool beginsRequest(std::string_view bytes) {
  // No bytes count as no request, so ask only once something has come. After that, running out of
  // bytes at a fitting place gives true: "GE" may still become "GET /".
  if (bytes.empty()) return false;
  std::size_t at = 0;
  // The count stops at 16, so a longer run of capitals fails at the test for a space. A TLS
  // handshake, whose first byte is 0x16, fails at once with a count of 0.
  std::size_t method = 0;
  while (at < bytes.size() && bytes[at] >= 'A' && bytes[at] <= 'Z' && method < 16) ++at, ++method;
  if (at == bytes.size()) return true;
  if (method == 0 || bytes[at++] != ' ') return false;
  if (at == bytes.size()) return true;
  if (bytes[at] != '/') return false;
  while (at < bytes.size() && bytes[at] > ' ' && bytes[at] < 0x7f) ++at;
  if (at == bytes.size()) return true;
  // The loop over the target also stops at control characters and bytes beyond ASCII; these fail
  // here, where only a space may follow.
  if (bytes[at++] != ' ') return false;
  constexpr std::string_view kVersion = "HTTP/1.";
  for (const char c : kVersion) {
    if (at == bytes.size()) return true;
    if (bytes[at++] != c) return false;
  }
  if (at == bytes.size()) return true;
  if (bytes[at] < '0' || bytes[at] > '9') return false;
  ++at;
  // The header: text, tabs and line ends only.
  for (; at < bytes.size(); ++at) {
    // Unsigned, so that bytes of 0x80 and above in a header value are not taken for control
    // characters.
    const auto c = static_cast<unsigned char>(bytes[at]);
    if (c < ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    if (c == 0x7f) return false;
  }
  return true;
}

// The host stands inside an attribute, hence the HTML escaping. The page's timer drops from 8 to 7
// on loading and then by one a second; the logout button waits for the seconds still left, none
// after about seven seconds.
std::string authorizedPage(const std::string& signInHost) {
  return "<html>\n<head>\n<title>Authorized</title>\n"
         "<script language=\"JavaScript1.2\" src=\"https://" +
         htmlText(signInHost) + kSignInScriptPath +
         "\"></script>\n"
         "<script type=\"text/javascript\">\n"
         "var timer = 8;\n"
         "function countDown() {\n"
         "  if (timer > 0) {\n"
         "    timer = timer - 1;\n"
         "    setTimeout(\"countDown()\", 1000);\n"
         "  }\n"
         "}\n"
         "function logOut() {\n"
         "  document.getElementById(\"waitLabel\").style.visibility = \"visible\";\n"
         "  setTimeout(\"cra.logout(document.body);clearWait();\", timer * 1000);\n"
         "}\n"
         "function clearWait() {\n"
         "  document.getElementById(\"waitLabel\").style.visibility = \"hidden\";\n"
         "}\n"
         "</script>\n</head>\n"
         "<body onload=\"cra.init(document.body);countDown();\">\n"
         "<h1>Authorized</h1>\n"
         "<p>You have obtained authorization from CRA <b>My Account</b>.</p>\n"
         "<p>Please close the web browser. <b>Return to Ledgerline to proceed</b>.</p>\n"
         "<p>(Keep browser window open if you want to use the same Sign In session in 15 minute.)</p>\n"
         "<button type=\"button\" onclick=\"logOut();\">Logout from CRA</button>\n"
         "<p id=\"waitLabel\" style=\"visibility: hidden;color:blue;\">Please wait...</p>\n"
         "</body>\n</html>\n";
}

}  // namespace ledger::taxdata
