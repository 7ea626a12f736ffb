#pragma once
// Reads the agency's answer to one request off its connection, as the bytes
// arrive: any interim answers (1xx) skipped, then the final answer's status,
// the headers the client needs and its body (by length, in chunks or up to
// the close), expanded when it comes compressed. The body is bounded as it
// is expanded, so a small compressed answer cannot grow past the limit; the
// heads together are bounded as well. Anything after the final answer is
// not read: the connection serves this one request only.

#include <zlib.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace ledger::netfile {

class HttpAnswer {
 public:
  enum class State { Reading, Done, Failed };

  explicit HttpAnswer(std::size_t maxBodyBytes);
  ~HttpAnswer();
  HttpAnswer(const HttpAnswer&) = delete;
  HttpAnswer& operator=(const HttpAnswer&) = delete;

  // The next bytes of the connection.
  State feed(std::string_view bytes);
  // The connection closed: an answer whose end is the close is whole now;
  // any other not yet whole is cut.
  State closed();

  State state() const { return state_; }
  // Why the answer was refused (Failed).
  const std::string& why() const { return why_; }
  // Refused for its size (its body or its heads).
  bool tooLarge() const { return tooLarge_; }
  int status() const { return status_; }
  const std::string& location() const { return location_; }
  // The body, expanded (Done).
  std::string& body() { return body_; }
  // Bytes of the body arrived.
  bool bodyStarted() const { return bodyStarted_; }

 private:
  enum class Step { Head, Length, ChunkSize, ChunkData, ChunkEnd, Trailer, UntilClose };

  State fail(std::string why);
  State done();
  bool readHead(std::string_view head);
  // Hands body bytes as they came on the wire to the decoding; false when
  // the answer was refused.
  bool take(std::string_view raw);
  bool keep(std::string_view decoded);

  const std::size_t maxBody_;
  State state_ = State::Reading;
  Step step_ = Step::Head;
  std::string pending_;  // bytes not yet read (a head or a chunk line so far)
  std::size_t headBytes_ = 0;
  std::size_t left_ = 0;  // of the body or of the chunk
  int status_ = 0;
  std::string location_;
  std::string body_;
  std::string why_;
  bool tooLarge_ = false;
  bool bodyStarted_ = false;
  bool compressed_ = false;
  std::unique_ptr<z_stream> zip_;
  bool zipEnded_ = false;
};

}  // namespace ledger::netfile
