// The reading of an answer off its connection, fed the bytes a service
// could send: whole, a byte at a time, and in the shapes that must be
// refused.

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "efile/services/HttpAnswer.h"

namespace ledger::netfile {
namespace {

using State = HttpAnswer::State;

// Packs the text in one call, in the gzip format that the Content-Encoding header of the cases
// names.
std::string gzipped(const std::string& text) {
  // Zeroed, so that zlib finds null allocator members and uses its own allocation functions.
  z_stream z{};
  // 15 is the largest window; adding 16 makes zlib write a gzip header and trailer instead of its
  // own.
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // Room for the worst case, so a single deflate call with Z_FINISH can complete. The string is
  // cut to the bytes really written afterwards.
  std::string out(deflateBound(&z, text.size()) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// What the reader held at the end, copied out because the HttpAnswer itself lives only inside
// readOf.
struct Read {
  State state;
  std::string body;
  std::string why;
  bool tooLarge;
  int status;
};

// Feeds `bytes` (a byte at a time when asked), then the close when asked.
Read readOf(const std::string& bytes, bool byteByByte, bool close, std::size_t limit = 1000) {
  // The limit is 1000 bytes unless a caller gives another, and the oversized cases below are built
  // around that number.
  HttpAnswer a(limit);
  // Single bytes put a break at every possible place: inside a line ending, a chunk size, a header
  // name or the compressed data.
  if (byteByByte)
    for (char c : bytes) a.feed(std::string_view(&c, 1));
  else
    a.feed(bytes);
  // An answer with neither a length nor chunks ends with the connection, so the reader has to be
  // told of the close.
  if (close) a.closed();
  return {a.state(), a.body(), a.why(), a.tooLarge(), a.status()};
}

// In all rows but one the connection stays open, so the reader must find the end by itself: from
// the length, the last chunk or a status that allows no body. A 304 with a length of 5 must be
// done at once, not wait for 5 bytes.
TEST(HttpAnswer, TheFinalAnswerIsReadPastInterimOnesAndNothingAfterIt) {
  const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";
  const std::string zipped = gzipped("hello hello");
  struct Case {
    const char* what;
    std::string bytes;
    bool close;  // the service closes the connection after the bytes
    std::string body;
    int status;
  };
  // In the chunked row, size 3 with an extension gives "hel", size 2 gives "lo", and size 0 with
  // its trailer ends the answer as "hello".
  const Case cases[] = {
      {"by its length, and an answer after it unread", ok + "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nbad", false,
       "hello", 200},
      {"past 100, 102 and 103", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\r\n\r\nHTTP/1.1 103 Early Hints\r\n"
       "Link: </a.css>; rel=preload\r\n\r\n" + ok, false, "hello", 200},
      {"a status without its reason", "HTTP/1.0 500\r\nContent-Length: 2\r\n\r\nno", false, "no", 500},
      {"in chunks with extensions and a trailer",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=1\r\nhel\r\n2\r\nlo\r\n0\r\nT: 1\r\n\r\n", false,
       "hello", 200},
      {"up to the close", "HTTP/1.1 200 OK\r\n\r\nhello", true, "hello", 200},
      {"compressed", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
       std::to_string(zipped.size()) + "\r\n\r\n" + zipped, false, "hello hello", 200},
      {"a 304 has no body", "HTTP/1.1 304 Not Modified\r\nContent-Length: 5\r\n\r\n", false, "", 304},
      {"a 304 naming its copy's coding has no body",
       "HTTP/1.1 304 Not Modified\r\nContent-Encoding: gzip\r\nContent-Length: 5\r\n\r\n", false, "", 304},
      {"a 204 naming a coding has no body", "HTTP/1.1 204 No Content\r\nContent-Encoding: gzip\r\n\r\n", false, "",
       204},
  };
  for (const Case& c : cases) {
    for (const bool byteByByte : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (byteByByte ? ", a byte at a time" : ""));
      const Read r = readOf(c.bytes, byteByByte, c.close);
      EXPECT_EQ(r.state, State::Done) << r.why;
      EXPECT_EQ(r.body, c.body);
      EXPECT_EQ(r.status, c.status);
    }
  }
}

TEST(HttpAnswer, AnswersThatCannotBeTheAnswerAreRefused) {
  // 5000 equal letters pack into far fewer than 1000 bytes, so it is the expanded size that breaks
  // the limit, not the size received.
  const std::string zipped = gzipped(std::string(5000, 'x'));
  struct Case {
    const char* what;
    std::string bytes;
    bool close;
    std::string why;  // its beginning
    // Set only in the rows about size, to tell an answer that is too large from one that is
    // malformed or cut short.
    bool tooLarge = false;
  };
  // The sizes are chosen around the limit. A length of 1001 is refused from the head alone;
  // hexadecimal 258 is 600, so two such chunks make 1200. Hexadecimal 10000000000000005 is 2 to
  // the 64th plus 5: cut to 64 bits it would read as 5, just the length of "hello", so the
  // overflow itself has to be noticed.
  const Case cases[] = {
      {"no HTTP", "<soapenv:Envelope/>\r\n\r\n", false, "The agency's service sent something that is not an HTTP"},
      {"a switch of protocols", "HTTP/1.1 101 Switching Protocols\r\n\r\n", false,
       "The agency's service answered with HTTP status 101"},
      {"only an interim answer, then the close", "HTTP/1.1 103 Early Hints\r\n\r\n", true,
       "The connection closed before the agency's answer came whole."},
      {"cut inside its length", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhell", true,
       "The connection closed before"},
      {"cut inside a chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nhell", true,
       "The connection closed before"},
      {"two lengths that differ", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 4\r\n\r\nhello", false,
       "The agency's answer is not a well-formed HTTP answer."},
      {"a chunk size that is no number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false,
       "The agency's answer is not a well-formed HTTP answer."},
      {"a length with a sign", "HTTP/1.1 200 OK\r\nContent-Length: +5\r\n\r\nhello", false,
       "The agency's answer is not a well-formed HTTP answer."},
      {"a length past any number", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\nhello", false,
       "The agency's answer is not a well-formed HTTP answer."},
      {"a chunk size past any number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10000000000000005\r\nhello",
       false, "The agency's answer is not a well-formed HTTP answer."},
      {"a status of two digits", "HTTP/1.1 20 OK\r\nContent-Length: 2\r\n\r\nok", false,
       "The agency's service sent something that is not an HTTP"},
      {"a status of four digits", "HTTP/1.1 2000 OK\r\nContent-Length: 2\r\n\r\nok", false,
       "The agency's service sent something that is not an HTTP"},
      {"a coding the program does not read", "HTTP/1.1 200 OK\r\nContent-Encoding: br\r\n\r\nxx", true,
       "The agency's answer is compressed in a way the program does not read (\"br\")."},
      {"compressed twice", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip, gzip\r\n\r\nxx", true,
       "The agency's answer is compressed in a way the program does not read"},
      {"compressed data that is none", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\nnot gzip", true,
       "The agency's compressed answer could not be expanded."},
      {"a length past the limit", "HTTP/1.1 200 OK\r\nContent-Length: 1001\r\n\r\n", false,
       "The agency's answer is larger than the program accepts.", true},
      {"expanding past the limit", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + zipped, true,
       "The agency's answer is larger than the program accepts.", true},
      {"chunks past the limit",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n258\r\n" + std::string(600, 'x') + "\r\n258\r\n" +
           std::string(600, 'x') + "\r\n",
       false, "The agency's answer is larger than the program accepts.", true},
      {"a chunk of the largest size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffffffff\r\n" +
           std::string(1200, 'x'), false, "The agency's answer is larger than the program accepts.", true},
      {"heads without end", "HTTP/1.1 200 OK\r\n" + std::string(70000, 'h'), false,
       "The agency's answer is larger than the program accepts.", true},
      {"interim answers without end", [] {
         std::string s;
         // Each interim answer is 40 bytes and well formed, so none is too large alone. Together
         // they make 120000 bytes, and the reader has to count across them to stop.
         for (int k = 0; k < 3000; ++k) s += "HTTP/1.1 102 Processing\r\nX: abcdefgh\r\n\r\n";
         return s;
       }(), false, "The agency's answer is larger than the program accepts.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r = readOf(c.bytes, false, c.close);
    EXPECT_EQ(r.state, State::Failed);
    // The reason is compared by its beginning, so a row can give just as much of the message as it
    // needs.
    EXPECT_EQ(r.why.rfind(c.why, 0), 0u) << r.why;
    EXPECT_EQ(r.tooLarge, c.tooLarge);
    // A refused answer hands out no part of its body, even where some had come in, such as the
    // "hell" of the rows cut short.
    EXPECT_EQ(r.body, "");
  }
}

}  // namespace
}  // namespace ledger::netfile
