// What each T2125 copy carries to the return: gross and net amounts on the
// line its part and `line_in_T1` choose, the reconciled amount of T1139 for
// a fiscal period not ending on December 31, the amounts a T4 slip of the
// same Employer ID already reports, and the working and earned income (a
// loss floored at 0 there only).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/business/BusinessFixture.h"

namespace ledger::testing {
namespace {

struct CarryCase {
  const char* name;
  const char* part;        // "part1", "part2"
  const char* lineInT1;    // nullptr: left at its first value, 13500
  const char* sales;       // line_A (part 3A) or line_D (part 3B)
  const char* expenses;    // line8521
  const char* reconciled;  // a fiscal period to "12/31" or "6/30", reconciled on T1139
  const char* employerId;  // with EI premiums and an exempt amount on Employer ID 2's slips
  double l13499, l13500, l13699, l13700, l13899, l13900;
  double fromT4_13500, fromT4_13700, fromT4_13900, noLine5554, onlyIncome, earned;
};

class T2125Carried : public BusinessTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(T2125Carried, AmountsOfTheCopy) {
  const CarryCase& c = GetParam();
  // The mapping form's per-slip sums, as the T4 slips of Employer ID 2 give them.
  set("Sfield", "EI2", "156");
  set("Sfield", "noLine5554_2", "9000");
  ASSERT_TRUE(enter("T2125", c.part, "X"));
  if (c.lineInT1) {
    ASSERT_TRUE(enter("T2125", "line_in_T1", c.lineInT1));
  }
  ASSERT_TRUE(enter("T2125", std::string(c.part) == "part1" ? "line_A" : "line_D", c.sales));
  if (*c.expenses) {
    ASSERT_TRUE(enter("T2125", "line8521", c.expenses));
  }
  if (*c.reconciled) {
    // A calendar year with 2,000 added on T1139's line H (line L 38,500), or
    // a year to June 30 with 184 of 365 days added (line G 36,500 + 18,400).
    const bool december31 = std::string(c.reconciled) == "12/31";
    for (const auto& [field, value] :
         {std::pair{"fiscal_from_year", december31 ? "2019" : "2018"}, {"fiscal_from_month", december31 ? "1" : "7"},
          {"fiscal_from_day", "1"}, {"fiscal_to_year", "2019"}, {"fiscal_to_month", december31 ? "12" : "6"},
          {"fiscal_to_day", december31 ? "31" : "30"}})
      ASSERT_TRUE(enter("T2125", field, value)) << field;
    ASSERT_TRUE(enter("T2125", "reconciliation", "X"));
    if (december31) {
      ASSERT_TRUE(enter("T1139", "business_lineH", "2000"));
    }
  }
  if (*c.employerId) {
    ASSERT_TRUE(enter("T2125", "employer_id", c.employerId));
  }
  const auto at = [this](const char* f) { return num(f, "T2125"); };
  EXPECT_DOUBLE_EQ(at("line13499"), c.l13499);
  EXPECT_DOUBLE_EQ(at("line13500"), c.l13500);
  EXPECT_DOUBLE_EQ(at("line13699"), c.l13699);
  EXPECT_DOUBLE_EQ(at("line13700"), c.l13700);
  EXPECT_DOUBLE_EQ(at("line13899"), c.l13899);
  EXPECT_DOUBLE_EQ(at("line13900"), c.l13900);
  EXPECT_DOUBLE_EQ(at("line13500fromT4"), c.fromT4_13500);
  EXPECT_DOUBLE_EQ(at("line13700fromT4"), c.fromT4_13700);
  EXPECT_DOUBLE_EQ(at("line13900fromT4"), c.fromT4_13900);
  EXPECT_DOUBLE_EQ(at("noLine5554"), c.noLine5554);
  EXPECT_DOUBLE_EQ(at("only_income"), c.onlyIncome);
  EXPECT_DOUBLE_EQ(at("earnedIncome"), c.earned);
  // The return sums the copies' amounts.
  EXPECT_DOUBLE_EQ(t1("line13500"), c.l13500);
  EXPECT_DOUBLE_EQ(t1("line13700"), c.l13700);
  EXPECT_DOUBLE_EQ(t1("line13900"), c.l13900);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T2125Carried,
    ::testing::Values(
        CarryCase{"business", "part1", nullptr, "10000", "", "", "", 10000, 10000, 0, 0, 0, 0, 0, 0, 0, 0, 10000, 10000},
        CarryCase{"commission", "part1", "13900", "10000", "", "", "", 0, 0, 0, 0, 10000, 10000, 0, 0, 0, 0, 10000, 10000},
        CarryCase{"professional_whatever_the_line", "part2", "13900", "10000", "", "", "", 0, 0, 10000, 10000, 0, 0, 0, 0,
                  0, 0, 10000, 10000},
        // No line chosen: nothing reaches the return (the review asks for one).
        CarryCase{"no_line_chosen", "part1", "", "10000", "", "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        CarryCase{"reconciled_to_december_31", "part1", nullptr, "36500", "", "12/31", "", 36500, 38500, 0, 0, 0, 0, 0, 0,
                  0, 0, 38500, 38500},
        CarryCase{"reconciled_to_june_30", "part1", nullptr, "36500", "", "6/30", "", 36500, 54900, 0, 0, 0, 0, 0, 0, 0,
                  0, 54900, 54900},
        // A loss reaches the lines; only the working and earned income stop at 0.
        CarryCase{"loss", "part1", nullptr, "1000", "3000", "", "2", 1000, -2000, 0, 0, 0, 0, -2000, 0, 0, -2000, 0, 0},
        CarryCase{"employer_id_2", "part1", nullptr, "10000", "", "", "2", 10000, 10000, 0, 0, 0, 0, 10000, 0, 0, 10000,
                  10000, 10000},
        // Employer ID 1 has no slips: nothing is reported twice.
        CarryCase{"employer_id_without_slips", "part1", nullptr, "10000", "", "", "1", 10000, 10000, 0, 0, 0, 0, 0, 0, 0,
                  0, 10000, 10000},
        // Professional income is left out of the CPP-exempt amount.
        CarryCase{"professional_employer_id_2", "part2", nullptr, "10000", "", "", "2", 0, 0, 10000, 10000, 0, 0, 0,
                  10000, 0, 0, 10000, 10000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ledger::testing
