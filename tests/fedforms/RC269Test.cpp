// Form RC269: contributions to a foreign pension plan or social security
// arrangement. Part A: 5.1 % of the pensionable earnings above the 3,500
// exemption (within the maximum for the months of contributions) less the
// T1's CPP or QPP claims; Part B: the least of the contributions left with
// line 51210, 9 % of line 51220 and half the 27,230 money purchase limit; the
// pension adjustment 18 % of line 51220 within that limit. Worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

// Only the form calculates: Schedule 8, the slips and the T1 are set as
// they would stand.
class RC269 : public EngineTest {
 protected:
  void SetUp() override {
    boot(registryCalculating({"RC269"}));
    residence("ON");
  }
  double rc(const std::string& line) { return num(line, "RC269"); }
  int printed() { return engine().taxpayer(0).form("RC269")->copy(0)->printNum(); }
  // The residence and Schedule 8's months are working values, on no page.
  void residence(const char* code) { set("ID", "dec31_province_internal", code); }
  void months(const char* cpp, const char* qpp) {
    set("S8", "month", cpp);
    set("S8", "monthQPP", qpp);
  }
  // The Part's worker: 30,000 on the T4 slips and 10,000 abroad, 1,300 of
  // CPP already claimed, 2,000 of contributions abroad on 20,000 of income.
  void worker() {
    EXPECT_TRUE(enter("T4", "box26", "30000"));
    months("12", "12");
    EXPECT_TRUE(enter("T1", "line30800", "1300"));
    EXPECT_TRUE(enter("RC269", "line51180", "10000"));
    EXPECT_TRUE(enter("RC269", "line51190", "2000"));
    EXPECT_TRUE(enter("RC269", "line51220", "20000"));
    EXPECT_TRUE(enter("RC269", "calculatePA", "X"));
  }
};

TEST_F(RC269, ThePartsCase) {
  worker();
  EXPECT_DOUBLE_EQ(rc("partA_line1"), 30000);
  EXPECT_DOUBLE_EQ(rc("partA_line3"), 40000);
  EXPECT_DOUBLE_EQ(rc("partA_line4"), 3500);
  EXPECT_DOUBLE_EQ(rc("partA_line5"), 36500);
  EXPECT_DOUBLE_EQ(rc("partA_line7"), 1861.50);   // x 5.1 %
  EXPECT_DOUBLE_EQ(rc("partA_line10"), 1300);
  EXPECT_DOUBLE_EQ(rc("partA_line11"), 561.50);
  EXPECT_DOUBLE_EQ(rc("line51200"), 561.50);      // less than the 2,000 paid
  EXPECT_DOUBLE_EQ(rc("partB_line2"), 1438.50);   // the rest of the 2,000
  EXPECT_DOUBLE_EQ(rc("partB_line6"), 1800);      // 20,000 x 9 %
  EXPECT_DOUBLE_EQ(rc("partB_line7"), 13615);     // 27,230 / 2
  EXPECT_DOUBLE_EQ(rc("partB_line8"), 1438.50);
  EXPECT_DOUBLE_EQ(rc("PA_line3"), 3600);         // 20,000 x 18 %
  EXPECT_DOUBLE_EQ(rc("line51230"), 3600);
  EXPECT_EQ(printed(), 0);

  // Contributions to a registered plan pass nothing to Part B, which then
  // holds line 51210 alone.
  EXPECT_TRUE(enter("RC269", "line51210", "500"));
  EXPECT_TRUE(enter("RC269", "RPP_DPSP", "X"));
  EXPECT_DOUBLE_EQ(rc("partB_line2"), 0);
  EXPECT_DOUBLE_EQ(rc("partB_line8"), 500);
  // A pension adjustment above the limit.
  EXPECT_TRUE(enter("RC269", "line51220", "200000"));
  EXPECT_DOUBLE_EQ(rc("PA_line3"), 36000);
  EXPECT_DOUBLE_EQ(rc("line51230"), 27230);
  // Not asked for: none.
  EXPECT_TRUE(enter("RC269", "calculatePA", ""));
  EXPECT_DOUBLE_EQ(rc("PA_line1"), 0);
  EXPECT_DOUBLE_EQ(rc("PA_line3"), 0);
  EXPECT_DOUBLE_EQ(rc("line51230"), 0);
}

TEST_F(RC269, NothingEnteredPrintsNothing) {
  EXPECT_DOUBLE_EQ(rc("PA_line4"), 27230);
  EXPECT_DOUBLE_EQ(rc("partA_line4"), 3500);
  EXPECT_EQ(printed(), -1);
}

// The limit on the 40,000 of pensionable earnings.
struct LimitCase {
  const char* name;
  const char* province;
  const char* month;
  const char* monthQPP;
  const char* startRate;
  const char* box16;
  const char* box17;
  const char* business;  // T1 line 13500
  double line3, line4;
};

class RC269Limit : public RC269, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(RC269Limit, MonthsOfThePlanOfResidence) {
  const LimitCase& c = GetParam();
  residence(c.province);
  worker();
  months(c.month, c.monthQPP);
  set("S8", "CPPStartRate", c.startRate);
  EXPECT_TRUE(enter("T4", "box16", c.box16));
  EXPECT_TRUE(enter("T4", "box17", c.box17));
  EXPECT_TRUE(enter("T1", "line13500", c.business));
  EXPECT_DOUBLE_EQ(rc("partA_line3"), c.line3);
  EXPECT_DOUBLE_EQ(rc("partA_line4"), c.line4);
  if (c.line3 == 0) {
    EXPECT_DOUBLE_EQ(rc("partA_line5"), 0);
    EXPECT_DOUBLE_EQ(rc("partA_line7"), 0);
    EXPECT_DOUBLE_EQ(rc("partA_line11"), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RC269Limit,
    ::testing::Values(
        LimitCase{"full_year", "ON", "12", "12", "1", "", "", "", 40000, 3500},
        // 57,400 x 6 / 12 = 28,700.
        LimitCase{"six_months", "ON", "6", "12", "1", "", "", "", 28700, 3500},
        // Quebec counts the QPP months.
        LimitCase{"quebec_qpp_months", "QC", "6", "12", "1", "", "", "", 40000, 3500},
        LimitCase{"quebec_six_qpp_months", "QC", "12", "6", "1", "", "", "", 28700, 3500},
        // A pension that started: the whole maximum, half the exemption.
        LimitCase{"pension_started", "ON", "6", "6", "0.5", "", "", "", 40000, 1750},
        LimitCase{"no_months", "ON", "0", "0", "1", "1000", "", "", 0, 3500},
        // QPP on employment only outside Quebec: the whole maximum...
        LimitCase{"qpp_only_outside_quebec", "ON", "6", "6", "1", "", "900", "", 40000, 3500},
        // ... but not with self-employment.
        LimitCase{"qpp_and_business", "ON", "6", "6", "1", "", "900", "1000", 28700, 3500}),
    [](const auto& info) { return std::string(info.param.name); });

// A couple living in Quebec and in Ontario: each return takes the months of
// its own residence, whichever return's province was entered last.
class RC269Couple : public FedFormTest {
 protected:
  void SetUp() override {
    FedFormTest::SetUp();
    // 71 at the end of the year: no CPP months, twelve QPP months.
    for (int ret : {0, 1}) {
      EXPECT_TRUE(enter("ID", "DOB_year", "1948", 0, ret));
      EXPECT_TRUE(enter("ID", "DOB_month", "3", 0, ret));
    }
  }
};

TEST_F(RC269Couple, EachSpouseHasTheLimitOfTheirOwnProvince) {
  // Each province taken before the returns are joined (a joined couple's
  // file can hold two provinces, but its entry check keeps them together).
  province("QC", 0);
  province("ON", 1);
  couple();
  EXPECT_DOUBLE_EQ(num("month", "S8", 0, 0), 0);
  EXPECT_DOUBLE_EQ(num("monthQPP", "S8", 0, 0), 12);
  EXPECT_TRUE(enter("RC269", "line51180", "40000", 0, 0));
  EXPECT_TRUE(enter("RC269", "line51180", "40000", 0, 1));
  EXPECT_DOUBLE_EQ(num("partA_line3", "RC269", 0, 0), 40000);  // Quebec: 12 QPP months
  EXPECT_DOUBLE_EQ(num("partA_line3", "RC269", 0, 1), 0);      // Ontario: no CPP months
  // The principal's province calculated again, then the spouse's amount changed.
  engine().currTaxpayer = 0;
  calculateField(copyOf("ID", 0, 0)->field("dec31_province_internal"));
  EXPECT_EQ(engine().currProvince, "QC");
  EXPECT_TRUE(enter("RC269", "line51180", "30000", 0, 1));
  EXPECT_DOUBLE_EQ(num("partA_line3", "RC269", 0, 1), 0);
  EXPECT_TRUE(enter("RC269", "line51180", "35000", 0, 0));
  EXPECT_DOUBLE_EQ(num("partA_line3", "RC269", 0, 0), 35000);
}

}  // namespace
}  // namespace ledger::testing
