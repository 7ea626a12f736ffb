/*
 * Decides what an update check reports from the fetched page's text. outcome drives it:
 * versionValue digs the version string out of the HTML, parseRelease turns it into four numbers,
 * and newer compares them with this program's release. Nothing is kept between calls, and text
 * that is not a number falls back to 0 instead of raising an error.
 */
#include "app/core/UpdateCheck.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <cctype>
#include <cstdlib>
#include <vector>

namespace ledger::update {

namespace {

// Nine digits at most keeps the result within a 32-bit int: 999999999 fits, while ten digits might
// not. Signs and blanks also give 0.
int wholeNumber(const std::string& s) {
  if (s.empty() || s.size() > 9) return 0;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  return std::atoi(s.c_str());
}

std::vector<std::string> split(const std::string& s, char sep) {
  // Starting with one empty part means the result is never empty, so parseRelease can read last[0]
  // without a check.
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == sep)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

std::string attribute(xmlNode* node, const char* name) {
  xmlChar* v = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!v) return {};
  std::string out(reinterpret_cast<const char*>(v));
  // xmlGetProp hands back a copy that the caller must free.
  xmlFree(v);
  return out;
}

void collectInputs(xmlNode* node, int& inputs, std::string& version) {
  for (xmlNode* n = node; n; n = n->next) {
    if (n->type == XML_ELEMENT_NODE && xmlStrcasecmp(n->name, reinterpret_cast<const xmlChar*>("input")) == 0) {
      ++inputs;
      if (attribute(n, "id") == "version") version = attribute(n, "value");
    }
    // Siblings are walked by the loop and children by recursion, so a later match in document
    // order overwrites an earlier one.
    collectInputs(n->children, inputs, version);
  }
}

}  // namespace

std::optional<std::string> versionValue(const std::string& html) {
  if (html.empty()) return std::nullopt;
  // The page is read as data: no network, no entities, no DTD.
  htmlDocPtr doc = htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "utf-8",
                                  HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_RECOVER);
  if (!doc) return std::nullopt;
  int inputs = 0;
  std::string version;
  collectInputs(xmlDocGetRootElement(doc), inputs, version);
  xmlFreeDoc(doc);
  if (inputs == 0) return std::nullopt;
  return version;
}

Release parseRelease(const std::string& value) {
  Release r;
  const std::vector<std::string> parts = split(value, '.');
  if (parts.size() < 3) return r;
  r.major = wholeNumber(parts[0]);
  r.minor = wholeNumber(parts[1]);
  const std::vector<std::string> last = split(parts[2], ' ');
  r.mini = wholeNumber(last[0]);
  // For "1.1.2 (3)" the third part is "2 (3)", last[1] is "(3)", and dropping its first and last
  // characters leaves 3.
  if (last.size() >= 2 && last[1].size() >= 2) r.package = wholeNumber(last[1].substr(1, last[1].size() - 2));
  return r;
}

bool newer(const Release& page, const Release& ours) {
  const int a[] = {page.major, page.minor, page.mini, page.package};
  const int b[] = {ours.major, ours.minor, ours.mini, ours.package};
  for (int i = 0; i < 4; ++i)
    if (a[i] != b[i]) return a[i] > b[i];
  return false;
}

bool fetchableAddress(const std::string& scheme, const std::string& host, bool allowLoopbackHttp) {
  if (scheme == "https") return !host.empty();
  const bool loopback = host == "127.0.0.1" || host == "localhost" || host == "::1";
  return scheme == "http" && allowLoopbackHttp && loopback;
}

Outcome outcome(bool fetched, const std::string& html) {
  const std::optional<std::string> value = fetched ? versionValue(html) : std::nullopt;
  if (!value) return {kOfflineText, false};
  if (!newer(parseRelease(*value))) return {kLatestText, false};
  return {kUpdateText, true};
}

}  // namespace ledger::update
