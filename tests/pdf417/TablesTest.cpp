// The constant data the symbols are built from: the codeword bar-space
// patterns and the Reed-Solomon coefficients.

#include <gtest/gtest.h>

#include <set>

#include "print/pdf417/PDF417.h"
#include "print/pdf417/PDF417Patterns.h"
#include "tests/pdf417/SymbolReader.h"

namespace ledger {
namespace {

TEST(PDF417Patterns, EveryPatternIsAWellFormedCodewordOfItsCluster) {
  std::set<std::uint32_t> seen;
  for (int c = 0; c < 3; ++c) {
    for (int v = 0; v < kPDF417Codewords; ++v) {
      SCOPED_TRACE(testing::Message() << "cluster " << 3 * c << " codeword " << v);
      const std::uint32_t p = kPDF417Patterns[c][v];
      // 17 modules, starting with a bar and ending with a space.
      ASSERT_EQ(p >> 17, 0u);
      ASSERT_TRUE(p & (1u << 16));
      ASSERT_FALSE(p & 1u);
      const std::array<int, 8> w = toXSecuence(p);
      int modules = 0;
      for (int e : w) {
        ASSERT_GE(e, 1);
        ASSERT_LE(e, 6);
        modules += e;
      }
      ASSERT_EQ(modules, 17);
      // Four bars and four spaces: toXSecuence must have found eight runs,
      // so rebuilding the pattern from them gives it back.
      std::uint32_t rebuilt = 0;
      for (int e = 0; e < 8; ++e) {
        for (int m = 0; m < w[e]; ++m) rebuilt = (rebuilt << 1) | (e % 2 == 0 ? 1u : 0u);
      }
      ASSERT_EQ(rebuilt, p);
      // The cluster number of a pattern: (b1 - b2 + b3 - b4 + 9) mod 9 on
      // the bar widths.
      ASSERT_EQ((w[0] - w[2] + w[4] - w[6] + 9) % 9, 3 * c);
      ASSERT_TRUE(seen.insert(p).second) << "pattern used twice";
    }
  }
}

TEST(PDF417Patterns, CodewordZeroOfClusterZero) {
  // 0x1d5c0 is 11101010111000000: bar 3, space 1, bar 1, space 1, bar 1,
  // space 1, bar 3, space 6, 17 modules.
  EXPECT_EQ(kPDF417Patterns[0][0], 0x1d5c0u);
  EXPECT_EQ(toXSecuence(0x1d5c0), (std::array<int, 8>{3, 1, 1, 1, 1, 1, 3, 6}));
  EXPECT_EQ(toXSecuence(0x1fea8), (std::array<int, 8>{8, 1, 1, 1, 1, 1, 1, 3}));
}

TEST(PDF417ReedSolomon, CoefficientsOfTheLowLevelsAreTheStandardTables) {
  EXPECT_EQ(pdf417Coefficients(0), (std::vector<int>{27, 917}));
  EXPECT_EQ(pdf417Coefficients(1), (std::vector<int>{522, 568, 723, 809}));
  EXPECT_EQ(pdf417Coefficients(2), (std::vector<int>{237, 308, 436, 284, 646, 653, 428, 379}));
  for (int level = 0; level <= 8; ++level) {
    EXPECT_EQ(pdf417Coefficients(level).size(), static_cast<std::size_t>(2 << level));
    EXPECT_EQ(pdf417ErrorCodewordCount(level), 2 << level);
  }
}

TEST(PDF417ReedSolomon, ErrorCorrectionMakesEverySyndromeZero) {
  const std::vector<int> data = {16, 901, 65, 66, 67, 68, 69, 900, 900, 900, 900, 900, 0, 899, 1};
  for (int level = 0; level <= 8; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    std::vector<int> all = data;
    const std::vector<int> ec = genEC(data, static_cast<int>(data.size()), level);
    ASSERT_EQ(ec.size(), static_cast<std::size_t>(2 << level));
    all.insert(all.end(), ec.begin(), ec.end());
    EXPECT_EQ(test::firstNonZeroSyndrome(all, static_cast<int>(ec.size())), 0);
    // A single changed data codeword is noticed.
    all[3] = (all[3] + 1) % 929;
    EXPECT_EQ(test::firstNonZeroSyndrome(all, static_cast<int>(ec.size())), 1);
  }
}

TEST(PDF417Base900, SegmentIndexKeepsItsLeadingZeros) {
  EXPECT_EQ(toBase900("00000"), (std::vector<int>{111, 100}));
  EXPECT_EQ(toBase900("00001"), (std::vector<int>{111, 101}));
  EXPECT_EQ(toBase900("99999"), (std::vector<int>{222, 199}));  // 199999 = 222 * 900 + 199
  EXPECT_EQ(toBase900(""), (std::vector<int>{1}));
}

}  // namespace
}  // namespace ledger
