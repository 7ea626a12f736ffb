// The multiple-jurisdiction worksheets of Prince Edward Island, Newfoundland
// and Labrador and the territories, with the forms they read holding what a
// test enters. Figures worked by hand from each worksheet's amounts:
//   NL age 6,009 less 15 % over 32,930 (of T1 line 23600), supplement 2,989
//      less care over 2,541, dividends 5.4 % and 3.5 %;
//   PE age 3,764 over 28,019, supplement 4,019 over 2,354, dividends 10.5 %
//      and 2.74 %;
//   NT age 7,245 over 37,790, supplement 4,909 over 2,875, dividends 11.5 %
//      and 6 %;
//   NU age 10,214 over 37,790, supplement 4,909 over 2,875, dividends 5.51 %
//      and 2.61 %;
//   YT no age amount or supplement (the Yukon block takes them from the
//      federal return), dividends 12.02 % and 2.3 %;
// the age amount of the others from T1 line 23600_TOSI.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/FormBase.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

struct Worksheet {
  const char* code;
  const char* ws;
  bool age;
  double ageMax, ageThreshold, supplementMax, supplementThreshold;
  const char* netIncome;
  const char* allEligibleLine;  // the credit as if all dividends were eligible
  const char* dividend;         // the stem of lines 1 to 6
  // On 1,000 of dividends of which 400 are other than eligible.
  double other, eligible, withOther, allEligible;
};

const Worksheet kWorksheets[] = {
    {"NL", "NL(WS)MJ", true, 6009, 32930, 2989, 2541, "line23600", "line13_1_line2", "line13_2_line", 14, 32.40, 46.40,
     54},
    {"PE", "PE(WS)MJ", true, 3764, 28019, 4019, 2354, "line23600_TOSI", "line13_line0", "line13_line", 10.96, 63, 73.96,
     105},
    {"NT", "NT(WS)MJ", true, 7245, 37790, 4909, 2875, "line23600_TOSI", "line13_line0", "line13_line", 24, 69, 93, 115},
    {"NU", "NU(WS)MJ", true, 10214, 37790, 4909, 2875, "line23600_TOSI", "line13_line0", "line13_line", 10.44, 33.06,
     43.50, 55.10},
    {"YT", "YT(WS)MJ", false, 0, 0, 0, 0, nullptr, "line13_line0", "line13_line", 9.20, 72.12, 81.32, 120.20},
};

class MJAtlanticWorksheets : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("ON", {"ID", "NL(WS)MJ", "PE(WS)MJ", "NT(WS)MJ", "NU(WS)MJ", "YT(WS)MJ"});
  }
  double ws(const Worksheet& w, const std::string& line) { return value(w.ws, line); }
  std::string text(const std::string& form, const std::string& line) { return valueOf(copyOf(form)->field(line)); }
};

TEST_F(MJAtlanticWorksheets, TheAgeAmountFallsBy15PercentOfTheIncomeOverTheThreshold) {
  set("T1WS", "line30100_line1", "7494");
  for (const Worksheet& w : kWorksheets) {
    if (!w.age) continue;
    const struct {
      double income, line7;
    } cases[] = {
        {w.ageThreshold, w.ageMax},
        {w.ageThreshold + 10000, w.ageMax - 1500},
        {w.ageThreshold + w.ageMax / 0.15 + 100, 0},
    };
    for (const auto& c : cases) {
      // The other net income line differs, so the one the worksheet reads shows.
      set("T1", "line23600", "1");
      set("T1", "line23600_TOSI", "1");
      set("T1", w.netIncome, formatNumber(c.income, 2));
      EXPECT_NEAR(ws(w, "line58080_line7"), c.line7, 0.005) << w.code << " " << c.income;
    }
  }
  set("T1WS", "line30100_line1", "0");
  for (const Worksheet& w : kWorksheets)
    if (w.age) { EXPECT_EQ(text(w.ws, "line58080_line1"), "0") << w.code; }
}

TEST_F(MJAtlanticWorksheets, TheSupplementFallsByTheCareExpensesOverTheThreshold) {
  set("T1WS", "line31600_line1", "8416");
  for (const Worksheet& w : kWorksheets) {
    if (!w.age) continue;
    EXPECT_TRUE(enter("T1WS", "line31600_line2", formatNumber(w.supplementThreshold, 2)));
    EXPECT_DOUBLE_EQ(ws(w, "line58440_line5"), w.supplementMax) << w.code;
    EXPECT_TRUE(enter("T1WS", "line31600_line2", formatNumber(w.supplementThreshold + 1000, 2)));
    EXPECT_DOUBLE_EQ(ws(w, "line58440_line5"), w.supplementMax - 1000) << w.code;
    EXPECT_TRUE(
        enter("T1WS", "line31600_line2", formatNumber(w.supplementThreshold + w.supplementMax + 1, 2)));
    EXPECT_DOUBLE_EQ(ws(w, "line58440_line5"), 0) << w.code;
  }
  EXPECT_EQ(copyOf("YT(WS)MJ")->field("line58440_line5"), nullptr);
}

TEST_F(MJAtlanticWorksheets, TheDividendCreditOnEligibleAndOtherDividends) {
  set("T1", "line12000", "1000");
  for (const Worksheet& w : kWorksheets) {
    EXPECT_NEAR(ws(w, w.allEligibleLine), w.allEligible, 0.005) << w.code;
    EXPECT_DOUBLE_EQ(ws(w, std::string(w.dividend) + "6"), 0) << w.code;
  }
  set("T1", "line12010", "400");
  for (const Worksheet& w : kWorksheets) {
    const std::string d = w.dividend;
    EXPECT_DOUBLE_EQ(ws(w, d + "3"), 600) << w.code;
    EXPECT_NEAR(ws(w, d + "4"), w.other, 0.005) << w.code;
    EXPECT_NEAR(ws(w, d + "5"), w.eligible, 0.005) << w.code;
    EXPECT_NEAR(ws(w, d + "6"), w.withOther, 0.005) << w.code;
    EXPECT_NEAR(ws(w, w.allEligibleLine), w.allEligible, 0.005) << w.code;
  }
}

TEST_F(MJAtlanticWorksheets, ThePoliticalChartsAtTheirBandEdges) {
  const struct {
    const char* form;
    const char* contributions;
    const char* chart;  // the stem of a column's cells; "line30_" has one column
    const char* given;
    int column;
    double credit;
  } cases[] = {
      {"NL(WS)MJ", "line61750", "line31_col", "100", 1, 75},
      {"NL(WS)MJ", "line61750", "line31_col", "101", 2, 75.50},
      {"NL(WS)MJ", "line61750", "line31_col", "550", 2, 300},
      {"NL(WS)MJ", "line61750", "line31_col", "1150", 3, 499.98},  // 600 x 33.33 % + 300
      {"NL(WS)MJ", "line61750", "line31_col", "1150.01", 0, 0},
      {"PE(WS)MJ", "line63420", "line64_col", "100", 1, 75},
      {"PE(WS)MJ", "line63420", "line64_col", "550", 2, 300},
      {"PE(WS)MJ", "line63420", "line64_col", "1150", 3, 499.98},
      {"PE(WS)MJ", "line63420", "line64_col", "1151", 0, 0},
      {"YT(WS)MJ", "line63850", "line30_col", "400", 1, 300},
      {"YT(WS)MJ", "line63850", "line30_col", "401", 2, 300.50},
      {"YT(WS)MJ", "line63850", "line30_col", "750", 2, 475},
      {"YT(WS)MJ", "line63850", "line30_col", "1275", 3, 649.98},  // 525 x 33.33 % + 475
      {"YT(WS)MJ", "line63850", "line30_col", "1275.01", 0, 0},
      {"NT(WS)MJ", "line62550", "line30_", "100", 0, 0},  // NT428MJ credits it in full
      {"NT(WS)MJ", "line62550", "line30_", "101", 1, 100.50},
      {"NT(WS)MJ", "line62550", "line30_", "900", 1, 500},
      {"NT(WS)MJ", "line62550", "line30_", "900.01", 0, 0},
  };
  for (const auto& c : cases) {
    const std::string form = c.form, code = form.substr(0, 2);
    EXPECT_TRUE(enter(code + "428MJ", c.contributions, c.given));
    if (std::string(c.chart) == "line30_") {
      EXPECT_NEAR(value(form, "line30_line7"), c.credit, 0.005) << form << " " << c.given;
      continue;
    }
    for (int col = 1; col <= 3; ++col) {
      const double row7 = value(form, c.chart + std::to_string(col) + "_line7");
      EXPECT_NEAR(row7, col == c.column ? c.credit : 0, 0.005) << form << " " << c.given << " col " << col;
    }
  }
}

TEST_F(MJAtlanticWorksheets, TheLevyRowsOnTaxableIncome) {
  const struct {
    const char* taxable;
    int row;
    double excess, tenth, levy;
  } cases[] = {
      {"50000", 0, 0, 0, 0},
      {"52000", 1, 2000, 200, 100},
      {"80000", 6, 5000, 500, 600},
      {"600000", 17, 50000, 5000, 1700},
      {"600500", 18, 500, 50, 1750},
      {"700000", 18, 100000, 10000, 1800},
  };
  for (const auto& c : cases) {
    set("T1", "line26000", c.taxable);
    double total = 0;
    for (int row = 1; row <= 18; ++row) {
      const std::string r = std::to_string(row);
      const double levy = value("NL(WS)MJ", "NLTDRI_col4_line" + r);
      total += levy;
      EXPECT_NEAR(levy, row == c.row ? c.levy : 0, 0.005) << c.taxable << " row " << row;
      if (row != c.row) continue;
      EXPECT_NEAR(value("NL(WS)MJ", "NLTDRI_col2_line" + r), c.excess, 0.005) << c.taxable;
      EXPECT_NEAR(value("NL(WS)MJ", "NLTDRI_col3_line" + r), c.tenth, 0.005) << c.taxable;
    }
    EXPECT_NEAR(total, c.levy, 0.005) << c.taxable;
  }
}

// The block's spouse, eligible dependant and medical expense lines, shown
// line for line; Yukon's block has only the medical ones.
TEST_F(MJAtlanticWorksheets, TheBlocksLinesAreShownAsTheyStand) {
  const char* const mirrored[][2] = {
      {"lineME_line1", "_line58689"},      {"lineME_line2", "_line58689_1"},    {"lineME_line3", "_lineME"},
      {"line58120_line1", "_line58120_1"}, {"line58120_line2", "_line58120_2"}, {"line58120_line3", "_line58120_3"},
      {"line58160_line1", "_line58160_1"}, {"line58160_line2", "_line58160_2"}, {"line58160_line3", "_line58160_3"},
  };
  for (const Worksheet& w : kWorksheets) {
    int k = 0;
    for (const auto& [field, token] : mirrored) {
      const double amount = 1000 + 111 * ++k;
      if (!w.age && k > 3) {
        EXPECT_EQ(copyOf(w.ws)->field(field), nullptr) << w.code << " " << field;
        continue;
      }
      set("T2203", std::string(w.code) + token, formatNumber(amount, 2));
      EXPECT_DOUBLE_EQ(ws(w, field), amount) << w.code << " " << field;
    }
  }
}

TEST_F(MJAtlanticWorksheets, YukonsOwnWorkingIsKeptAndReadByNothing) {
  EXPECT_TRUE(enter("YT428MJ", "line63850", "500"));
  const double credit = value("YT(WS)MJ", "line30_col2_line7");
  for (const char* line : {"line7_9_line1", "line7_9_line2", "line17_19_line1", "line17_19_line2"})
    ASSERT_TRUE(enter("YT(WS)MJ", line, "123.45")) << line;
  EXPECT_DOUBLE_EQ(value("YT(WS)MJ", "line17_19_line2"), 123.45);
  EXPECT_DOUBLE_EQ(value("YT(WS)MJ", "line30_col2_line7"), credit);
}

// Deferred: before the first use only the lines other forms read exist and
// no source is declared; the first use brings the working lines and every
// source, and the form is never printed.
TEST_F(MJAtlanticWorksheets, OnlyTheResultsExistBeforeTheFirstUse) {
  for (const Worksheet& w : kWorksheets) EXPECT_EQ(copyOf(w.ws)->printNum(), -1) << w.code;
  boot(registryCalculating({"ID", "NL(WS)MJ", "PE(WS)MJ", "NT(WS)MJ", "NU(WS)MJ", "YT(WS)MJ"}));
  // NL428MJ reads the levy cells: they are there; the rest of the chart is not.
  EXPECT_NE(copyOf("NL(WS)MJ")->field("NLTDRI_col4_line18"), nullptr);
  EXPECT_EQ(copyOf("NL(WS)MJ")->field("NLTDRI_col1_line18"), nullptr);
  for (const Worksheet& w : kWorksheets) {
    FormBase* type = engine().taxpayer(0).form(w.ws);
    ASSERT_NE(type, nullptr) << w.code;
    EXPECT_TRUE(type->internalField) << w.code;
    EXPECT_NE(copyOf(w.ws)->field(w.allEligibleLine), nullptr) << w.code;
    EXPECT_NE(copyOf(w.ws)->field(std::string(w.dividend) + "6"), nullptr) << w.code;
    EXPECT_EQ(copyOf(w.ws)->field(std::string(w.dividend) + "1"), nullptr) << w.code;
    use(w.ws);
    EXPECT_FALSE(type->internalField) << w.code;
    EXPECT_NE(copyOf(w.ws)->field(std::string(w.dividend) + "1"), nullptr) << w.code;
  }
  EXPECT_NE(copyOf("NL(WS)MJ")->field("NLTDRI_col1_line18"), nullptr);
  set("T1", "line12000", "1000");
  EXPECT_NEAR(value("NU(WS)MJ", "line13_line0"), 55.10, 0.005);
}

}  // namespace
}  // namespace ledger::testing

namespace ledger::testing {
namespace {

// NL428MJ takes the worksheet's levy and dividend credit for a resident.
class MJAtlanticWorksheetOnTaxForm : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("NL", {"ID", "NL428MJ", "NL(WS)MJ"}); }
};

// 80,000: 8,721 + 4,819 x 15.8 % (761.40) = 9,482.40, all of it
// Newfoundland and Labrador's; the levy of row 6, 600; the dividend credit
// on 1,000 of which 400 other than eligible, 46.40.
TEST_F(MJAtlanticWorksheetOnTaxForm, TheLevyAndTheDividendCreditReachTheTaxForm) {
  set("T2203", "line52100", "1000");
  set("T2203", "column5_NL", "100");
  set("T1", "line26000", "80000");
  set("T1", "line23600_TOSI", "80000");
  EXPECT_NEAR(value("NL428MJ", "line9"), 9482.40, 0.005);
  EXPECT_DOUBLE_EQ(value("NL428MJ", "line61"), 600);
  set("T1", "line12000", "1000");
  set("T1", "line12010", "400");
  EXPECT_NEAR(value("NL428MJ", "line13"), 46.40, 0.005);
  EXPECT_NEAR(value("NL428MJ", "line62"), 9482.40 - 46.40 + 600, 0.005);
}

}  // namespace
}  // namespace ledger::testing
