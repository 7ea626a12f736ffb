#include "efile/services/AnswerHead.h"

#include <algorithm>
#include <cctype>

namespace ledger::netfile {
namespace {

// All the heads of one answer (interim ones included) together: a few
// hundred bytes each from the agency.
constexpr std::size_t kMaxHeadBytes = 64 * 1024;

std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A field name's characters (HTTP's token).
bool tokenChar(unsigned char c) {
  return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// What a field value or a reason may hold: blanks, visible characters and
// bytes past ASCII; no control character.
bool textChar(unsigned char c) { return c == '\t' || (c >= 0x20 && c != 0x7f); }

bool plainText(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return textChar(static_cast<unsigned char>(c)); });
}

}  // namespace

bool AnswerHead::refuse(std::string why) {
  if (why_.empty()) why_ = std::move(why);
  return false;
}

bool AnswerHead::endsWithClose() const {
  return status_ >= 200 && !haveLength_ && !chunked_ && status_ != 204 && status_ != 304;
}

bool AnswerHead::line(std::string_view raw) {
  if (refused()) return false;
  headBytes_ += raw.size();
  if (headBytes_ > kMaxHeadBytes) {
    tooLarge_ = true;
    return refuse(kAnswerTooLarge);
  }
  // Every line ends in CR LF, and holds neither elsewhere: a bare CR or LF
  // splits lines one way here and another way elsewhere.
  if (raw.size() < 2 || raw.substr(raw.size() - 2) != "\r\n") return refuse(kMalformedAnswer);
  const std::string_view text = raw.substr(0, raw.size() - 2);
  if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return refuse(kMalformedAnswer);
  if (complete_) {
    // Only the trailer of a chunked body follows the final head: fields,
    // checked as any, and read for nothing.
    if (text.empty()) return true;
    if (text.substr(0, 5) == "HTTP/") return refuse(kMalformedAnswer);
    return field(text);
  }
  if (text.empty()) {
    // A head ends: an interim one (its status line 1xx, or none came), or
    // the final answer's.
    if (status_ >= 200) complete_ = true;
    return true;
  }
  if (text.substr(0, 5) == "HTTP/") return statusLine(text);
  return field(text);
}

bool AnswerHead::statusLine(std::string_view line) {
  // "HTTP/1.x NNN", then a blank and the reason, if any.
  if (line.size() < 12 || line.substr(0, 7) != "HTTP/1." || (line[7] != '0' && line[7] != '1') || line[8] != ' ' ||
      !allDigits(line.substr(9, 3)) || (line.size() > 12 && line[12] != ' ') || !plainText(line.substr(12)))
    return refuse(kNotHttpAnswer);
  const int status = std::stoi(std::string(line.substr(9, 3)));
  if (status < 100 || status > 599)
    return refuse("The agency's service answered with HTTP status " + std::to_string(status) +
                  ", which HTTP does not define: nothing was taken from it.");
  if (status == 101) return refuse("The agency's service answered with HTTP status 101, which is no answer.");
  // The fields that follow are the new head's.
  haveLength_ = chunked_ = coded_ = false;
  length_ = 0;
  location_.clear();
  status_ = status < 200 ? 0 : status;
  return true;
}

bool AnswerHead::field(std::string_view text) {
  // A folded line (beginning with a blank) continues no field here.
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return refuse(kMalformedAnswer);
  const std::string_view name = text.substr(0, colon);
  // A blank before the colon is not part of any name.
  if (!std::all_of(name.begin(), name.end(), [](char c) { return tokenChar(static_cast<unsigned char>(c)); }))
    return refuse(kMalformedAnswer);
  const std::string_view value = trimmed(text.substr(colon + 1));
  if (!plainText(value)) return refuse(kMalformedAnswer);
  if (status_ == 0 || complete_) return true;  // an interim answer's field, or a trailer
  const std::string key = lowered(name);
  if (key == "content-length") {
    // Two lengths that differ leave the answer's end unknown.
    if (!allDigits(value) || value.size() > 12) return refuse(kMalformedAnswer);
    const unsigned long long length = std::stoull(std::string(value));
    if (haveLength_ && length != length_) return refuse(kMalformedAnswer);
    haveLength_ = true;
    length_ = length;
    if (length_ > maxBody_ && status_ != 204 && status_ != 304) {
      tooLarge_ = true;
      return refuse(kAnswerTooLarge);
    }
  } else if (key == "transfer-encoding") {
    const std::string v = lowered(value);
    if (v != "chunked" && v != "identity") return refuse(kMalformedAnswer);
    chunked_ = chunked_ || v == "chunked";
  } else if (key == "content-encoding") {
    const std::string v = lowered(value);
    // One compression of those the program expands; a second (in the same
    // field or another) is refused, as is any it does not read.
    if (v == "identity") return true;
    if (coded_ || (v != "gzip" && v != "x-gzip" && v != "deflate"))
      return refuse("The agency's answer is compressed in a way the program does not read (\"" + std::string(value) +
                    "\").");
    coded_ = true;
  } else if (key == "location") {
    location_ = std::string(value);
  }
  return true;
}

}  // namespace ledger::netfile
