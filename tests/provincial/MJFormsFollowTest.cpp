// The forms that serve only a multiple-jurisdiction return (T2203 and the
// "...MJ" forms) follow the return only where they can matter: on such a
// return, or once one of them is in use. A couple in Ontario with the whole
// program's forms; interest on a T5 (no deduction: net income is the
// interest) is the income. Worked by hand:
//   T2203 line 1 is the net income, line 3 line 1 less no business income;
//   other income of 40,000 in Ontario's column 3 is allocated whole while
//   line 1 covers it (column 4), and column 5 is column 4 over line 1:
//   40,000 / 40,000 = 100 %, 40,000 / 50,000 = 80 %, 40,000 / 60,000 =
//   66.6667 %.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/cascade/OptionBoxes.h"
#include "engine/field/Calculations.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "forms/provincial/mj/OtherJurisdictions.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "tests/provincial/ProvincialFixture.h"
#include "tests/support/ReopenCheck.h"

namespace ledger::testing {
namespace {

class MJFormsFollow : public ProvincialTest {
 protected:
  void SetUp() override {
    boot();
    province("ON");
    couple();
  }
  double t2203(const std::string& line, int ret = 0) { return value("T2203", line, ret); }
  void interest(const char* amount, int ret = 0) { ASSERT_TRUE(enter("T5", "box13", amount, 0, ret)); }

  // Every field of the forms serving only a multiple-jurisdiction return,
  // in both returns, as it stands.
  static std::map<std::string, std::string> multipleJurisdictionForms() {
    std::map<std::string, std::string> held;
    Engine& e = engine();
    for (int ret = 0; ret < static_cast<int>(e.taxpayers.size()); ++ret)
      for (FormBase* type : e.taxpayer(ret).allForms.values()) {
        if (!type || !servesMultipleJurisdictions(*type)) continue;
        for (std::size_t k = 0; k < type->formDatas.size(); ++k)
          for (const FieldData* f : type->formDatas[k]->fields())
            held[std::to_string(ret) + " " + type->formName + " " + std::to_string(k) + " " + nameOf(f)] =
                valueOf(f).str() + " | " + dispValueOf(f).str();
      }
    return held;
  }
};

TEST_F(MJFormsFollow, AnEntryReachesThemOnceTheReturnBecomesOneAndAfterItStops) {
  interest("40000");
  ASSERT_NEAR(value("T1", "line23600"), 40000, 0.005);
  // A return of one province: T2203 stands as it started.
  EXPECT_FALSE(multipleJurisdictionFormsFollow(0));
  EXPECT_DOUBLE_EQ(t2203("line1"), 0);
  expectReopensAsSaved();

  // Becoming a multiple-jurisdiction return works them out from the return.
  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  EXPECT_NEAR(t2203("line1"), 40000, 0.005);
  EXPECT_NEAR(t2203("line3"), 40000, 0.005);
  ASSERT_TRUE(enter("T2203", "column3_ON", "40000"));
  EXPECT_NEAR(t2203("line52150"), 40000, 0.005);
  EXPECT_NEAR(t2203("column5_ON"), 1, 1e-9);
  EXPECT_NEAR(t2203("column4_total"), 40000, 0.005);

  // An entry made after it reaches them.
  interest("50000");
  EXPECT_NEAR(t2203("line1"), 50000, 0.005);
  EXPECT_NEAR(t2203("line52150"), 40000, 0.005);
  EXPECT_NEAR(t2203("column5_ON"), 0.8, 1e-9);
  expectReopensAsSaved();

  // No longer multiple-jurisdiction, T2203 stays in use with its entries
  // (the review points at them): it still follows the return.
  ASSERT_TRUE(enter("ID", "self_employ_province", ""));
  EXPECT_TRUE(multipleJurisdictionFormsFollow(0));
  interest("60000");
  EXPECT_NEAR(t2203("line1"), 60000, 0.005);
  EXPECT_NEAR(t2203("line3"), 60000, 0.005);
  EXPECT_NEAR(t2203("line52150"), 40000, 0.005);
  EXPECT_NEAR(t2203("column5_ON"), 0.666667, 1e-6);

  // The spouse's return was never one: its T2203 took no part throughout.
  interest("10000", 1);
  EXPECT_NEAR(value("T1", "line23600", 1), 10000, 0.005);
  EXPECT_FALSE(multipleJurisdictionFormsFollow(1));
  EXPECT_DOUBLE_EQ(t2203("line1", 1), 0);
}

// Emptying the last column entry of a return that is not multiple-jurisdiction
// (T2203 out of use) stops the forms following: they are worked out for the
// return as it stands then, and kept so by the tax file.
TEST_F(MJFormsFollow, AColumnEntryOutsideAMultipleJurisdictionReturnStartsAndStopsThem) {
  interest("30000");
  ASSERT_TRUE(enter("T2203", "column3_ON", "30000"));
  EXPECT_TRUE(multipleJurisdictionFormsFollow(0));
  EXPECT_NEAR(t2203("line1"), 30000, 0.005);
  EXPECT_NEAR(t2203("line52150"), 30000, 0.005);
  interest("40000");
  EXPECT_NEAR(t2203("column5_ON"), 0.75, 1e-9);
  ASSERT_TRUE(enter("T2203", "column3_ON", ""));
  EXPECT_FALSE(multipleJurisdictionFormsFollow(0));
  EXPECT_NEAR(t2203("line1"), 40000, 0.005);
  EXPECT_DOUBLE_EQ(t2203("line52150"), 0);
  EXPECT_EQ(disp("column5_ON", "T2203"), "");
  // Taking no part, they keep what they were worked out to, saved and
  // reopened so.
  interest("45000");
  EXPECT_NEAR(t2203("line1"), 40000, 0.005);
  expectReopensAsSaved();
}

// A business statement's entry in a return of one province calculates no
// form serving only a multiple-jurisdiction return: none of their fields
// changes, though working them out would change T2203's lines 1 and 2 (so
// they would have been reached), and the entry runs fewer calculations than
// with T2203 in use, where they follow.
TEST_F(MJFormsFollow, AStatementEntryInAReturnOfOneProvinceCalculatesNone) {
  use("T2125");
  ASSERT_TRUE(enter("T2125", "part1", "X"));
  ASSERT_TRUE(enter("T2125", "line8521", "1000"));
  ASSERT_TRUE(enter("T2125", "line_A", "30000"));
  const std::map<std::string, std::string> before = multipleJurisdictionForms();
  std::uint64_t start = calculationsRun();
  ASSERT_TRUE(enter("T2125", "line_A", "40000"));
  const std::uint64_t apart = calculationsRun() - start;
  EXPECT_NEAR(value("T1", "line15000"), 39000, 0.005);
  EXPECT_EQ(multipleJurisdictionForms(), before);

  calculateMultipleJurisdictionForms(engine().taxpayer(0));
  EXPECT_NEAR(t2203("line1"), value("T1", "line23600"), 0.005);
  EXPECT_NEAR(t2203("line2"), 39000, 0.005);

  ASSERT_TRUE(enter("T2203", "column3_ON", "1"));  // now they follow
  start = calculationsRun();
  ASSERT_TRUE(enter("T2125", "line_A", "50000"));
  const std::uint64_t following = calculationsRun() - start;
  EXPECT_NEAR(t2203("line2"), 49000, 0.005);
  EXPECT_LT(apart, following);
}

}  // namespace
}  // namespace ledger::testing
