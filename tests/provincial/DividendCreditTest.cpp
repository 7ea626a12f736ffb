// The dividend tax credit (line 61520) of every resident 428 form: the line
// the form takes from its worksheet is chosen by the return's taxable
// dividends other than eligible ones (T1 line 12010), the amount the
// worksheet's own chart is worked out from, and follows every change of it.
// T1 and the federal worksheet hold what the test stores, so the federal
// worksheet can be made to say the opposite of the return: a form choosing
// by the worksheet copy takes a chart line that is 0, or the wrong one.
// Worked by hand from each worksheet's rates on T1 line 12000 of 1,000:
//            all eligible         400 of other dividends, 600 eligible
//   AB  10 %      100.00    2.18 %    8.72 + 10 %     60.00 =  68.72
//   BC  12 %      120.00    1.96 %    7.84 + 12 %     72.00 =  79.84
//   MB   8 %       80.00  0.7835 %    3.13 +  8 %     48.00 =  51.13
//   NB  14 %      140.00    2.75 %   11.00 + 14 %     84.00 =  95.00
//   NL 5.4 %       54.00     3.5 %   14.00 + 5.4 %    32.40 =  46.40
//   NS 8.85 %      88.50    2.99 %   11.96 + 8.85 %   53.10 =  65.06
//   NT 11.5 %     115.00       6 %   24.00 + 11.5 %   69.00 =  93.00
//   NU 5.51 %      55.10    2.61 %   10.44 + 5.51 %   33.06 =  43.50
//   ON  10 %      100.00  3.2863 %   13.15 + 10 %     60.00 =  73.15
//   PE 10.5 %     105.00    2.74 %   10.96 + 10.5 %   63.00 =  73.96
//   SK  11 %      110.00   3.362 %   13.45 + 11 %     66.00 =  79.45
//   YT 12.02 %    120.20     2.3 %    9.20 + 12.02 %  72.12 =  81.32
// (each chart line is kept to the cent: 3.134 is 3.13, 13.1452 is 13.15).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

struct Credits {
  const char* code;
  double allEligible, withOther;
};

const Credits kCredits[] = {
    {"AB", 100.00, 68.72}, {"BC", 120.00, 79.84}, {"MB", 80.00, 51.13},  {"NB", 140.00, 95.00},
    {"NL", 54.00, 46.40},  {"NS", 88.50, 65.06},  {"NT", 115.00, 93.00}, {"NU", 55.10, 43.50},
    {"ON", 100.00, 73.15}, {"PE", 105.00, 73.96}, {"SK", 110.00, 79.45}, {"YT", 120.20, 81.32},
};

void PrintTo(const Credits& c, std::ostream* os) { *os << c.code; }

class DividendCredit : public ProvincialTest, public ::testing::WithParamInterface<Credits> {
 protected:
  void SetUp() override {
    const std::string code = GetParam().code;
    form_ = code + "428";
    worksheet_ = code + "428WS";
    bootProvince(code, {"ID", form_.c_str(), worksheet_.c_str()});
  }
  double credit() { return value(form_, "line61520"); }
  std::string form_, worksheet_;
};

TEST_P(DividendCredit, ChosenByTheReturnsOtherDividendsNotTheWorksheetCopy) {
  const Credits& c = GetParam();
  set("T1", "line12000", "1000");
  // The federal worksheet shows other dividends the return does not have.
  set("T1WS", "line12010", "400");
  set("T1", "line12010", "0");
  EXPECT_NEAR(credit(), c.allEligible, 1e-9);
  // The return has them, the worksheet copy none: the chart's credit, and the
  // form follows the change of T1 alone.
  set("T1WS", "line12010", "0");
  set("T1", "line12010", "400");
  EXPECT_NEAR(credit(), c.withOther, 1e-9);
  set("T1", "line12010", "0");
  EXPECT_NEAR(credit(), c.allEligible, 1e-9);
  if (c.code == std::string("ON")) {
    // Ontario takes the same credit on line 50, before its surtax.
    set("T1", "line12010", "400");
    EXPECT_NEAR(value(form_, "line50"), c.withOther, 1e-9);
    EXPECT_NEAR(credit(), c.withOther, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryResidentForm, DividendCredit, ::testing::ValuesIn(kCredits),
                         [](const ::testing::TestParamInfo<Credits>& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace ledger::testing
