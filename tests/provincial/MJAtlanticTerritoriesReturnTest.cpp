// A multiple-jurisdiction return with T1, T2203, its credit blocks and the
// tax forms of Prince Edward Island, Newfoundland and Labrador and the
// territories calculating: a single full-year resident of Prince Edward
// Island with a net and taxable income of 100,000, of which 60,000 is
// business income allocated to one jurisdiction at a time and 40,000 other
// income of the island, so the shares are 60 % and 40 %. Each jurisdiction's
// tax reaches T1 line 42800 through its Part 5 line. Worked by hand from the
// charts and the blocks' basic amounts:
//   PE428MJ: 7,548 + 36,031 x 16.7 % = 13,565.18 − 9,160 x 9.8 % (897.68) =
//     12,667.50; 40 % = 5,067.00, and the surtax (167.50 x 10 %) x 40 % =
//     6.70: 5,073.70;
//   NL428MJ: 8,721 + 24,819 x 15.8 % = 12,642.40 − 9,414 x 8.7 % (819.02) =
//     11,823.38 x 60 % = 7,094.03;
//   YT428MJ: 7,335 + 4,741 x 10.9 % = 7,851.77 − 12,069 x 6.4 % (772.42) =
//     7,079.35 x 60 % = 4,247.61;
//   NT428MJ: 6,255 + 13,723 x 12.2 % = 7,929.21 − 14,811 x 5.9 % (873.85) =
//     7,055.36 x 60 % = 4,233.22;
//   NU428MJ: 4,996 + 9,171 x 9 % = 5,821.39 − 16,000 x 4 % (640) =
//     5,181.39 x 60 % = 3,108.83.
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class MJAtlanticTerritoriesReturn : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("PE", {"ID", "T1", "T2203", "S5AMJ", "PE428MJ", "NL428MJ", "YT428MJ", "NT428MJ", "NU428MJ"});
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    set("APPENDIX", "line13000_3", "100000");  // other income, the net income with it
    set("T1206", "line6", "100000");  // the net income with the split income
    set("T2125", "only_income", "60000");
    ASSERT_TRUE(enter("T2203", "column3_PE", "40000"));
  }
  double t(const std::string& line) { return value("T2203", line); }
};

TEST_F(MJAtlanticTerritoriesReturn, EachJurisdictionsTaxReachesTheReturnThroughPartFive) {
  constexpr double kIsland = 5073.70;
  const struct {
    const char* code;
    const char* taxLine;
    double tax;
  } cases[] = {
      {"NL", "line62", 7094.03},
      {"YT", "line31", 4247.61},
      {"NT", "line31", 4233.22},
      {"NU", "line30", 3108.83},
  };
  for (const auto& c : cases) {
    const std::string code = c.code;
    ASSERT_TRUE(enter("T2203", "column2_" + code, "60000")) << code;
    EXPECT_NEAR(t("column5_" + code), 0.6, 1e-9) << code;
    EXPECT_NEAR(t("column5_PE"), 0.4, 1e-9) << code;
    EXPECT_NEAR(value("PE428MJ", "line69"), kIsland, 0.005) << code;
    EXPECT_NEAR(value(code + "428MJ", c.taxLine), c.tax, 0.005) << code;
    EXPECT_NEAR(t("part5_line13"), kIsland + c.tax, 0.005) << code;
    EXPECT_NEAR(value("T1", "line42800"), kIsland + c.tax, 0.005) << code;
    ASSERT_TRUE(enter("T2203", "column2_" + code, "")) << code;
  }
  // The island alone: all of the tax is its own.
  ASSERT_TRUE(enter("T2203", "column2_PE", "60000"));
  EXPECT_NEAR(t("column5_PE"), 1, 1e-9);
  // 12,667.50 + 16.75 of surtax.
  EXPECT_NEAR(value("T1", "line42800"), 12684.25, 0.005);
}

}  // namespace
}  // namespace ledger::testing
