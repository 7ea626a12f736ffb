// Names are compared a word at a time: every byte of every length counts.
#include <gtest/gtest.h>

#include <string>

#include "engine/memory/Bytes.h"
#include "engine/memory/WordHash.h"

namespace ledger::testing {
namespace {

TEST(Bytes, EveryByteOfANameCounts) {
  for (std::size_t n = 0; n <= 40; ++n) {
    const std::string a = std::string("line58160_2 T2203+column2_ON abcdefghijkl").substr(0, n);
    std::string b = a;
    ASSERT_TRUE(sameName(a, b)) << n;
    for (std::size_t i = 0; i < n; ++i) {
      b[i] = static_cast<char>(b[i] ^ 0x20);
      EXPECT_FALSE(sameName(a, b)) << n << " differing at " << i;
      EXPECT_FALSE(sameBytes(a.data(), b.data(), n)) << n << " differing at " << i;
      b[i] = a[i];
    }
  }
  EXPECT_FALSE(sameName("line10100", "line1010"));
}

// The tables' hash reads the last bytes of a text in overlapping words:
// a byte changed anywhere, at every length around the word sizes, or a
// byte more, changes it.
TEST(Bytes, EveryByteOfATextChangesItsTableHash) {
  const std::string text = "line58160_2 T2203+column2_ON abcdefghijkl";
  for (std::size_t n = 0; n <= 40; ++n) {
    const std::string a = text.substr(0, n);
    std::string b = a;
    EXPECT_EQ(wordHash(a), wordHash(b)) << n;
    for (std::size_t i = 0; i < n; ++i) {
      b[i] = static_cast<char>(b[i] ^ 0x20);
      EXPECT_NE(wordHash(a), wordHash(b)) << n << " differing at " << i;
      b[i] = a[i];
    }
    EXPECT_NE(wordHash(a), wordHash(text.substr(0, n + 1))) << n;
  }
  EXPECT_NE(wordHash("ab"), wordHash(std::string("ab\0", 3)));
  EXPECT_NE(wordHash("abcd"), wordHash("dcba"));
}

}  // namespace
}  // namespace ledger::testing
