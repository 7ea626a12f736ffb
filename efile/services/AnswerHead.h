#pragma once
// The checks the heads of an answer from the agency pass, line by line as the
// HTTP library hands them over: the status line of the final answer, a status
// HTTP defines (100 to 599), every field of a form HTTP allows (a name of
// token characters right before its colon, no control character, no line
// folded, every line ended by CR LF and no CR or LF inside it), one length,
// chunks or no coding of the transfer, and at most one compression the
// program expands. The library is lenient on several of these; an answer
// whose head breaks one is refused whole, since a field read one way here
// and another way by a proxy or the service could change where the answer
// ends. The heads together are bounded.
//
// The library (libcurl 7.88) hands over interim answers (1xx) as it does the
// final one: status line, fields and the blank line that ends them. Their
// fields are checked for their form and otherwise not read, and so are any
// fields that come before a first status line.
//
// No Qt here: the checks run under the sanitizers without the program.

#include <cstddef>
#include <string>
#include <string_view>

namespace ledger::netfile {

inline constexpr const char* kNotHttpAnswer = "The agency's service sent something that is not an HTTP answer.";
inline constexpr const char* kMalformedAnswer = "The agency's answer is not a well-formed HTTP answer.";
inline constexpr const char* kAnswerTooLarge = "The agency's answer is larger than the program accepts.";

class AnswerHead {
 public:
  explicit AnswerHead(std::size_t maxBodyBytes) : maxBody_(maxBodyBytes) {}

  // One line as it came, its line end included. False once the answer is
  // refused (why()).
  bool line(std::string_view raw);

  bool refused() const { return !why_.empty(); }
  const std::string& why() const { return why_; }
  bool tooLarge() const { return tooLarge_; }
  // The final answer's status (0 until its status line came) and whether its
  // head ended.
  int status() const { return status_; }
  bool complete() const { return complete_; }
  const std::string& location() const { return location_; }
  // The final answer's body has no length and comes in no chunks: only the
  // close of the connection ends it.
  bool endsWithClose() const;

 private:
  bool refuse(std::string why);
  bool statusLine(std::string_view text);
  bool field(std::string_view text);

  const std::size_t maxBody_;
  std::size_t headBytes_ = 0;
  std::string why_;
  bool tooLarge_ = false;
  int status_ = 0;
  bool complete_ = false;
  bool haveLength_ = false;
  unsigned long long length_ = 0;
  bool chunked_ = false;
  bool coded_ = false;
  std::string location_;
};

}  // namespace ledger::netfile
