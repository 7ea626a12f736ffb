// The lines after tax that the Atlantic tax forms share: the low-income tax
// reduction's rows as the frame words and orders them from a form's table,
// and the reduction worked out again from an edited base amount and rate.
// Figures worked out by hand from NB428's 2019 amounts: credit rate 9.68 %,
// basic amount 10,264, reduction 665, base amount 17,130, rate 3 %.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/field/FieldShow.h"
#include "engine/model/FormData.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

using prov::LowIncomeReduction;

// The names are made when the table is compiled.
static_assert(std::string_view(prov::LineName(76, true).c_str()) == "line76_1");
static_assert(std::string_view(prov::LineName(5).c_str()) == "line5");
static_assert(std::string_view(prov::LineName().c_str()).empty());

struct Row {
  std::string name, label;
  bool inner;
};

std::vector<Row> rowsOf(const FieldList& f) {
  std::vector<Row> out;
  for (const FieldSpec& r : f.rows())
    out.push_back({r.name, r.label ? r.label : "", r.show.column == Column::Inner});
  return out;
}

TEST(LowIncomeReductionRows, AreWordedFromTheLineNumbersInTheFormsOrder) {
  constexpr LowIncomeReduction r{{.name = "New Brunswick", .income = 72, .familyIncome = "line66", .total = "line71",
                                  .tax = "line67", .page = 3, .base = "17130", .rate = "3", .unused = 79,
                                  .unusedTax = "line58"}};
  FieldList f;
  prov::addReductionFields(r, f);
  prov::addUnusedReductionFields(r, f);
  const std::vector<Row> expected = {
      {"line72", "72 Adjusted family net income (line 66)", true},
      {"line73", "73 Base amount", true},
      {"line74", "74 Line 72 minus line 73 (if negative, enter 0)", true},
      {"line75", "75 Reduction rate", true},
      {"line76", "76 Line 74 multiplied by the rate", true},
      {"line76_1", "Line 74 multiplied by the rate on line 75", true},
      {"line77", "77 New Brunswick low-income tax reduction (line 71 minus line 76)", false},
      {"line77_1", "Line 71 minus line 76 (if negative, enter 0)", true},
      {"line78", "78 Line 67 minus line 77 (if negative, enter 0)", false},
      {"line79", "79 Amount from line 77", true},
      {"line80", "80 Amount from line 58", true},
      {"line81", "81 Unused reduction your spouse or common-law partner can claim (line 79 minus line 80)", false},
  };
  const std::vector<Row> rows = rowsOf(f);
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k].name, expected[k].name) << k;
    EXPECT_EQ(rows[k].label, expected[k].label) << expected[k].name;
    EXPECT_EQ(rows[k].inner, expected[k].inner) << expected[k].name;
  }
  // The base amount and the rate are entries with the year's defaults; the
  // rate a whole percent.
  EXPECT_STREQ(f.rows()[1].def, "17130");
  EXPECT_STREQ(f.rows()[3].def, "3");
  EXPECT_EQ(f.rows()[3].type, kPercent);
  EXPECT_STREQ(f.rows()[3].dec, "0");
  EXPECT_EQ(f.rows()[9].show.subheading, std::string("Unused low-income tax reduction"));
}

TEST(LowIncomeReductionRows, AFormMayPutTheWorkingLinesFirstAndWordItsOwnLines) {
  // Newfoundland and Labrador works its threshold out (no default) and words
  // the reduction line apart; its working lines stand before their lines.
  constexpr LowIncomeReduction r{{.name = "Newfoundland and Labrador", .income = 86, .familyIncome = "line80",
                                  .total = "line85", .tax = "line81", .page = 3, .base = nullptr, .rate = "16",
                                  .baseLabel = "87 Income threshold", .reductionLabel = "91 Reduction",
                                  .workingFirst = true}};
  FieldList f;
  prov::addReductionFields(r, f);
  std::vector<std::string> names;
  for (const Row& row : rowsOf(f)) names.push_back(row.name);
  EXPECT_EQ(names, (std::vector<std::string>{"line86", "line87", "line88", "line89", "line90_1", "line90", "line91_1",
                                             "line91", "line92"}));
  EXPECT_EQ(f.rows()[1].def, nullptr);
  EXPECT_STREQ(f.rows()[1].label, "87 Income threshold");
  EXPECT_STREQ(f.rows()[7].label, "91 Reduction");
  EXPECT_STREQ(f.rows()[6].label, "Line 85 minus line 90 (if negative, enter 0)");
}

class ReductionOnNB428 : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("NB", {"ID", "NB428", "NB428WS", "NB(S2)", "NB(S11)", "NB(S12)"});
    adjustSheets("NB");
  }
  double nb(const std::string& line) { return value("NB428", line); }
  void income(const std::string& amount) {
    set("T1", "line23600", amount);
    set("T1", "line23600_TOSI", amount);
    set("T1", "line26000", amount);
  }
};

TEST_F(ReductionOnNB428, AnEditedBaseAmountAndRateAreWorkedThrough) {
  // 20,000 taxed at 9.68 % is 1,936, less the basic amount's credit
  // (10,264 × 9.68 % = 993.56): 942.44 before the reduction.
  income("20000");
  EXPECT_TRUE(enter("NB428", "line73", "18000"));
  EXPECT_TRUE(enter("NB428", "line75", "5"));
  EXPECT_DOUBLE_EQ(nb("line74"), 2000);          // 20,000 − 18,000
  EXPECT_NEAR(nb("line76"), 100, 1e-9);          // 2,000 × 5 %
  EXPECT_NEAR(nb("line77"), 565, 1e-9);          // 665 − 100
  EXPECT_NEAR(nb("line78"), 942.44 - 565, 1e-9); // 377.44
  EXPECT_NEAR(nb("line81"), 0, 1e-9);            // the tax takes all of it
  // A base above the income leaves no excess: the whole 665 comes off,
  // and the tax still absorbs all of it.
  EXPECT_TRUE(enter("NB428", "line73", "25000"));
  EXPECT_DOUBLE_EQ(nb("line74"), 0);
  EXPECT_NEAR(nb("line77"), 665, 1e-9);
  EXPECT_NEAR(nb("line78"), 942.44 - 665, 1e-9);  // 277.44
  // At 10,000 the tax (968) is below the basic amount's credit: nothing for
  // the reduction to take, all 665 left for the spouse.
  income("10000");
  EXPECT_DOUBLE_EQ(nb("line78"), 0);
  EXPECT_NEAR(nb("line81"), 665, 1e-9);
}

}  // namespace
}  // namespace ledger::testing
