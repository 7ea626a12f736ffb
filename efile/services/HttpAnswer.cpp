/*
 * Turns the bytes of one connection into a status, a location and an expanded body. feed gathers
 * bytes in pending_ and steps through them: heads first, then the body by length, by chunks or
 * until the close, as readHead chose. Body bytes pass through take, which inflates them if needed,
 * to keep, which enforces the size limit. state_ leaves Reading once, for Done or Failed, and
 * later calls just return it. The caller must report the close through closed, because some
 * answers end only there.
 */
#include "efile/services/HttpAnswer.h"

#include <algorithm>
#include <cctype>

namespace ledger::netfile {
namespace {

// All the heads of one answer (interim ones included) together: a few
// hundred bytes each from the agency.
constexpr std::size_t kMaxHeadBytes = 64 * 1024;
// Bounds a chunk-size or trailer line whose end has not come, so that waiting for it cannot grow
// pending_ without limit.
constexpr std::size_t kMaxChunkLine = 1024;

const char* const kNotHttp = "The agency's service sent something that is not an HTTP answer.";
const char* const kMalformed = "The agency's answer is not a well-formed HTTP answer.";

std::string lowered(std::string_view s) {
  std::string out(s);
  // The cast matters: std::tolower is undefined for a negative char, which a byte above 127 can
  // be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// False for an empty text, so the number conversions that follow this test never get one.
bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

HttpAnswer::HttpAnswer(std::size_t maxBodyBytes) : maxBody_(maxBodyBytes) {}

HttpAnswer::~HttpAnswer() {
  if (zip_) inflateEnd(zip_.get());
}

// Only the first outcome counts: after Done or Failed, a later call changes neither state nor
// reason. The partial body is dropped, so a refused answer offers none.
HttpAnswer::State HttpAnswer::fail(std::string why) {
  if (state_ == State::Reading) {
    state_ = State::Failed;
    why_ = std::move(why);
    body_.clear();
  }
  return state_;
}

HttpAnswer::State HttpAnswer::done() {
  if (state_ != State::Reading) return state_;
  // Reaching the end by length, last chunk or close is not enough: the compressed stream must have
  // reached its own end too, or the body would be silently cut short.
  if (compressed_ && !zipEnded_) return fail("The agency's compressed answer ended before its compressed data did.");
  state_ = State::Done;
  return state_;
}

// Reads one head, without its closing blank line, and chooses the step that reads the body. The
// shortest status line accepted is 12 characters, as in "HTTP/1.1 200".
bool HttpAnswer::readHead(std::string_view head) {
  // The last line of a head has no line break after it, so find returns npos and min turns that
  // into the head's length.
  const std::size_t lineEnd = std::min(head.find("\r\n"), head.size());
  const std::string_view line = head.substr(0, lineEnd);
  // "HTTP/1.x NNN" and the reason, if any.
  if (line.size() < 12 || line.substr(0, 7) != "HTTP/1." || !std::isdigit(static_cast<unsigned char>(line[7])) ||
      line[8] != ' ' || !allDigits(line.substr(9, 3)) || (line.size() > 12 && line[12] != ' ')) {
    fail(kNotHttp);
    return false;
  }
  const int status = std::stoi(std::string(line.substr(9, 3)));
  if (status < 100) {
    fail(kNotHttp);
    return false;
  }
  if (status < 200) {
    // An interim answer (100 Continue, 102 Processing, 103 Early Hints):
    // the final one follows. A switch of protocols was never asked for.
    if (status == 101) {
      fail("The agency's service answered with HTTP status 101, which is no answer.");
      return false;
    }
    // step_ is still Head, so feed reads the next head from the bytes that follow.
    return true;
  }
  status_ = status;
  bool chunked = false;
  bool haveLength = false;
  std::size_t length = 0;
  std::string coding;
  for (std::size_t at = lineEnd + 2; at < head.size();) {
    const std::size_t next = std::min(head.find("\r\n", at), head.size());
    const std::string_view field = head.substr(at, next - at);
    at = next + 2;
    const std::size_t colon = field.find(':');
    if (colon == std::string_view::npos || colon == 0 || field.front() == ' ' || field.front() == '\t') {
      fail(kMalformed);
      return false;
    }
    const std::string name = lowered(field.substr(0, colon));
    const std::string_view value = trimmed(field.substr(colon + 1));
    if (name == "content-length") {
      // Two lengths that differ leave the answer's end unknown.
      if (!allDigits(value) || value.size() > 12 || (haveLength && std::stoull(std::string(value)) != length)) {
        fail(kMalformed);
        return false;
      }
      // The test above allows at most 12 digits, which keeps stoull from overflowing.
      haveLength = true;
      length = static_cast<std::size_t>(std::stoull(std::string(value)));
    } else if (name == "transfer-encoding") {
      const std::string v = lowered(value);
      if (v != "chunked" && v != "identity") {
        fail(kMalformed);
        return false;
      }
      chunked = chunked || v == "chunked";
    } else if (name == "content-encoding") {
      coding = lowered(value);
    } else if (name == "location") {
      location_ = std::string(value);
    }
  }
  // A 204 or a 304 has no body, whatever coding its head names (a 304 names
  // that of the copy it says is current).
  if (status_ == 204 || status_ == 304) {
    done();
    return true;
  }
  if (coding == "gzip" || coding == "x-gzip" || coding == "deflate") {
    compressed_ = true;
    // make_unique zeroes the struct, and inflateInit2 relies on that: null allocator fields select
    // zlib's own allocator.
    zip_ = std::make_unique<z_stream>();
    // Either wrapping, gzip's or zlib's, told by its first bytes.
    if (inflateInit2(zip_.get(), 15 + 32) != Z_OK) {
      // Without the reset, the destructor would call inflateEnd on a stream that was never set up.
      zip_.reset();
      fail("The agency's compressed answer could not be expanded.");
      return false;
    }
  } else if (!coding.empty() && coding != "identity") {
    fail("The agency's answer is compressed in a way the program does not read (\"" + coding + "\").");
    return false;
  }
  // Chunked framing is tested first, so a content length sent along with it is ignored.
  if (chunked) {
    step_ = Step::ChunkSize;
  } else if (haveLength) {
    // Refuses before any body byte is taken. This is the length on the wire; keep applies the same
    // limit again to the expanded bytes.
    if (length > maxBody_) {
      tooLarge_ = true;
      fail("The agency's answer is larger than the program accepts.");
      return false;
    }
    left_ = length;
    step_ = Step::Length;
    if (length == 0) done();
  } else {
    step_ = Step::UntilClose;
  }
  return state_ == State::Reading || state_ == State::Done;
}

bool HttpAnswer::keep(std::string_view decoded) {
  // A body of exactly maxBody_ bytes passes: with a limit of 100 and 90 kept, 10 more fit and 11
  // are refused.
  if (body_.size() + decoded.size() > maxBody_) {
    tooLarge_ = true;
    fail("The agency's answer is larger than the program accepts.");
    return false;
  }
  body_.append(decoded);
  return true;
}

bool HttpAnswer::take(std::string_view raw) {
  if (raw.empty()) return true;
  bodyStarted_ = true;
  if (!compressed_) return keep(raw);
  if (zipEnded_) return true;  // what follows the compressed data is nothing
  zip_->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
  zip_->avail_in = static_cast<uInt>(raw.size());
  char out[16384];
  // Expands at most 16384 bytes per round and hands them to keep at once, so an answer that swells
  // is stopped within one buffer of the limit.
  while (zip_->avail_in > 0 && !zipEnded_) {
    zip_->next_out = reinterpret_cast<Bytef*>(out);
    zip_->avail_out = sizeof out;
    const int r = inflate(zip_.get(), Z_NO_FLUSH);
    // Z_BUF_ERROR means only that no progress was possible for now, so it is not a refusal.
    if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) {
      fail("The agency's compressed answer could not be expanded.");
      return false;
    }
    const std::size_t made = sizeof out - zip_->avail_out;
    if (!keep(std::string_view(out, made))) return false;
    if (r == Z_STREAM_END) zipEnded_ = true;
    // No output and no progress: another round would repeat the same call forever.
    if (r == Z_BUF_ERROR && made == 0) break;
  }
  return true;
}

HttpAnswer::State HttpAnswer::feed(std::string_view bytes) {
  if (state_ != State::Reading) return state_;
  // A head, a line break or a chunk line may be split between two calls, so unread bytes wait here
  // and are looked at again with the new ones.
  pending_.append(bytes);
  std::size_t at = 0;
  while (state_ == State::Reading && at < pending_.size()) {
    const std::string_view rest = std::string_view(pending_).substr(at);
    if (step_ == Step::Head) {
      const std::size_t end = rest.find("\r\n\r\n");
      if (end == std::string_view::npos) {
        // headBytes_ holds finished heads only; the unfinished one is added just for this test, so
        // it is not counted twice when it completes.
        if (headBytes_ + rest.size() > kMaxHeadBytes) {
          tooLarge_ = true;
          fail("The agency's answer is larger than the program accepts.");
        }
        break;
      }
      headBytes_ += end + 4;
      if (headBytes_ > kMaxHeadBytes) {
        tooLarge_ = true;
        fail("The agency's answer is larger than the program accepts.");
        break;
      }
      at += end + 4;
      readHead(rest.substr(0, end));
    } else if (step_ == Step::Length || step_ == Step::ChunkData) {
      // Takes no more than the body or chunk still owes: with 26 left and 10 arrived, it takes 10
      // and leaves 16 for later calls.
      const std::size_t n = std::min(left_, rest.size());
      if (!take(rest.substr(0, n))) break;
      at += n;
      left_ -= n;
      if (left_ == 0) {
        if (step_ == Step::Length) done();
        else step_ = Step::ChunkEnd;
      }
    } else if (step_ == Step::ChunkEnd) {
      // Half of the line break is not yet an error; the rest may come with the next bytes.
      if (rest.size() < 2) break;
      if (rest.substr(0, 2) != "\r\n") {
        fail(kMalformed);
        break;
      }
      at += 2;
      step_ = Step::ChunkSize;
    } else if (step_ == Step::ChunkSize || step_ == Step::Trailer) {
      const std::size_t end = rest.find("\r\n");
      if (end == std::string_view::npos) {
        if (rest.size() > kMaxChunkLine) fail(kMalformed);
        break;
      }
      const std::string_view line = rest.substr(0, end);
      at += end + 2;
      if (step_ == Step::Trailer) {
        headBytes_ += end + 2;
        if (line.empty()) done();
        else if (headBytes_ > kMaxHeadBytes) {
          tooLarge_ = true;
          fail("The agency's answer is larger than the program accepts.");
        }
        continue;
      }
      // Drops any extension after the semicolon: "1A;x=y" gives "1A", a chunk of 26 bytes. Eight
      // hex digits at most keep the value within 32 bits.
      const std::string_view size = trimmed(line.substr(0, std::min(line.find(';'), line.size())));
      if (size.empty() || size.size() > 8 ||
          !std::all_of(size.begin(), size.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
        fail(kMalformed);
        break;
      }
      left_ = static_cast<std::size_t>(std::stoul(std::string(size), nullptr, 16));
      // A chunk of size zero is the last; the trailer lines after it run up to an empty line.
      step_ = left_ == 0 ? Step::Trailer : Step::ChunkData;
    } else {  // UntilClose
      if (!take(rest)) break;
      at = pending_.size();
    }
  }
  // Erased only after the loop, because rest and the views cut from it point into pending_.
  pending_.erase(0, std::min(at, pending_.size()));
  return state_;
}

HttpAnswer::State HttpAnswer::closed() {
  if (state_ != State::Reading) return state_;
  // done can still fail here, when compressed data was cut off by the close.
  if (step_ == Step::UntilClose) return done();
  return fail("The connection closed before the agency's answer came whole.");
}

}  // namespace ledger::netfile
