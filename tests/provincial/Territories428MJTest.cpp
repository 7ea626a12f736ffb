// YT428MJ, NT428MJ and NU428MJ, the territories' tax on a
// multiple-jurisdiction return, and the charts of all five forms of Prince
// Edward Island, Newfoundland and Labrador and the territories, with T2203
// and the other forms holding what a test stores. Figures worked by hand
// from the 2019 charts: YT 6.4 % to 47,630, 9 % (3,048), 10.9 % over 95,259
// (7,335), 12.8 % over 147,667 (13,047), 15 % over 500,000 (58,146); NT
// 5.9 % to 43,137, 8.6 % (2,545), 12.2 % over 86,277 (6,255), 14.05 % over
// 140,267 (12,842); NU 4 % to 45,414, 7 % (1,817), 9 % over 90,829 (4,996),
// 11.5 % over 147,667 (10,111); minimum tax shares YT 42.67 %, NT and NU 45 %.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/JurisdictionNames.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class Territories428MJ : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("YT", {"ID", "PE428MJ", "NL428MJ", "YT428MJ", "NT428MJ", "NU428MJ"});
  }
  std::string stored(const std::string& form, const std::string& line) {
    return valueOf(copyOf(form)->field(line));
  }
  void allocated(const std::string& code, const char* share, const char* taxable) {
    set("T2203", lineFromProvMJ(code), "1000");
    set("T2203", "column5_" + code, share);
    set("T1", "line26000", taxable);
  }
};

TEST_F(Territories428MJ, EachChartTaxesTheWholeTaxableIncomeAtItsBandEdges) {
  struct Case {
    const char* code;
    const char* taxable;
    int column;
    double line9;
  } cases[] = {
      {"PE", "31984", 1, 3134.43},     // 31,984 x 9.8 % = 3,134.432
      {"PE", "31984.01", 2, 3134.00},  // 0.01 x 13.8 % rounds to 0
      {"PE", "63969.01", 3, 7548.00},
      {"NL", "37591", 1, 3270.42},  // 37,591 x 8.7 % = 3,270.417
      {"NL", "37591.01", 2, 3270.00},
      {"YT", "500000", 4, 58145.62},  // 352,333 x 12.8 % = 45,098.624 + 13,047
      {"YT", "600000", 5, 73146.00},  // 100,000 x 15 % + 58,146
      {"NT", "43137", 1, 2545.08},    // 43,137 x 5.9 % = 2,545.083
      {"NT", "140367", 4, 12856.05},  // 100 x 14.05 % + 12,842
      {"NU", "45414", 1, 1816.56},    // 45,414 x 4 %
      {"NU", "147667", 3, 10111.42},  // 56,838 x 9 % = 5,115.42 + 4,996
      {"NU", "147767", 4, 10122.50},  // 100 x 11.5 % + 10,111
  };
  for (const Case& c : cases) {
    const std::string form = std::string(c.code) + "428MJ";
    allocated(c.code, "50", c.taxable);
    for (int col = 1; col <= 5; ++col) {
      const FieldData* f = copyOf(form)->field("col" + std::to_string(col) + "_line1");
      if (!f) continue;
      EXPECT_EQ(numValueOf(f) != 0, col == c.column) << form << " " << c.taxable << " col " << col;
    }
    EXPECT_NEAR(value(form, "line9"), c.line9, 0.005) << form << " " << c.taxable;
  }
}

// 60,000 in Yukon's column 2: 12,370 x 9 % = 1,113.30 + 3,048 = 4,161.30,
// less 1,000 of credits; 40 % = 1,264.52. The five resident amounts of 200
// at 6.4 % = 64, 60 % of it given back: 38.40.
TEST_F(Territories428MJ, YukonGivesAResidentBackTheCreditsTheShareCutOff) {
  allocated("YT", "40", "60000");
  set("T2203", "line56950", "1000");
  for (const char* line : {"YT_line58189", "YT_line58310", "YT_line58326", "YT_line58330", "YT_line58360"})
    set("T2203", line, "200");
  EXPECT_NEAR(value("YT428MJ", "line9"), 4161.30, 0.005);
  EXPECT_NEAR(value("YT428MJ", "line18"), 3161.30, 0.005);
  EXPECT_NEAR(value("YT428MJ", "line20"), 1264.52, 0.005);
  EXPECT_NEAR(value("YT428MJ", "line21"), 64, 0.005);
  EXPECT_NEAR(value("YT428MJ", "line24"), 0.6, 1e-9);
  EXPECT_NEAR(value("YT428MJ", "line25"), 38.40, 0.005);
  set("T2036", "amountCountry0", "40");
  EXPECT_NEAR(value("YT428MJ", "line28"), 1264.52 - 38.40 - 40, 0.005);  // YT432 reads it
  EXPECT_NEAR(value("YT428MJ", "line31"), value("YT428MJ", "line28"), 1e-9);
  // The minimum tax lines at 42.67 %.
  set("T1", "line40427", "100");
  set("T691", "line120", "200");
  EXPECT_NEAR(value("YT428MJ", "line14"), 42.67, 0.005);
  EXPECT_NEAR(value("YT428MJ", "line17"), 85.34, 0.005);
  // A foreign tax credit larger than the tax leaves 0.
  set("T2036", "amountCountry0", "5000");
  EXPECT_DOUBLE_EQ(value("YT428MJ", "line28"), 0);
  // Not a resident: none of the resident lines.
  province("BC");
  engine().currTaxpayer = 0;
  for (const char* line : {"line13", "line21_1", "line25_1", "line27"})
    EXPECT_EQ(stored("YT428MJ", line), "0") << line;
  EXPECT_NEAR(value("YT428MJ", "line28"), value("YT428MJ", "line20"), 1e-9);
}

TEST_F(Territories428MJ, ThePoliticalContributionCreditsAtTheirEdges) {
  allocated("YT", "100", "60000");
  allocated("NT", "100", "60000");
  set("YT(WS)MJ", "line30_col1_line7", "300");
  set("YT(WS)MJ", "line30_col2_line7", "175");
  set("YT(WS)MJ", "line30_col3_line7", "174.98");
  set("NT(WS)MJ", "line30_line7", "500");
  struct Case {
    const char* form;
    const char* line;
    const char* contributions;
    double credit;
  } cases[] = {
      {"YT428MJ", "line63850", "1275", 649.98},  // the worksheet's three bands
      {"YT428MJ", "line63850", "1275.01", 650},
      {"NT428MJ", "line62550", "100", 100},  // the contribution itself
      {"NT428MJ", "line62550", "900", 500},  // the worksheet: 100 + 50 % of 800
      {"NT428MJ", "line62550", "900.01", 500},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(enter(c.form, c.line, c.contributions));
    EXPECT_NEAR(value(c.form, "line30"), c.credit, 0.005) << c.form << " " << c.contributions;
    EXPECT_NEAR(value(c.form, "line31"), value(c.form, "line28") - c.credit, 0.005) << c.form;
  }
  // Contributions of 100 taken in full even when the worksheet says less.
  set("NT(WS)MJ", "line30_line7", "0");
  EXPECT_TRUE(enter("NT428MJ", "line62550", "100"));
  EXPECT_DOUBLE_EQ(value("NT428MJ", "line30"), 100);
}

// 100,000 in the Northwest Territories: 6,255 + 13,723 x 12.2 % = 7,929.21,
// less 2,000 of credits; 40 % = 2,371.68. The resident's pension amount
// 1,000 at 5.9 % = 59, 60 % of it given back: 35.40.
TEST_F(Territories428MJ, TheNorthwestTerritoriesGiveBackThePensionAmount) {
  allocated("NT", "40", "100000");
  set("T2203", "line57980", "2000");
  set("T2203", "NT_line58360", "1000");
  EXPECT_NEAR(value("NT428MJ", "line9"), 7929.21, 0.005);
  EXPECT_NEAR(value("NT428MJ", "line20"), 2371.68, 0.005);
  EXPECT_EQ(stored("NT428MJ", "line21_1"), "0");  // Yukon is the residence
  province("NT");
  engine().currTaxpayer = 0;
  EXPECT_NEAR(value("NT428MJ", "line21"), 59, 0.005);
  EXPECT_NEAR(value("NT428MJ", "line25"), 35.40, 0.005);
  EXPECT_NEAR(value("NT428MJ", "line31"), 2371.68 - 35.40, 0.005);
  // The carryover counts for anyone, resident or not.
  set("T1", "line40427", "100");
  EXPECT_NEAR(value("NT428MJ", "line14"), 45, 0.005);
  province("YT");
  engine().currTaxpayer = 0;
  EXPECT_NEAR(value("NT428MJ", "line14"), 45, 0.005);
}

// 50,000 in Nunavut: 1,817 + 4,586 x 7 % = 2,138.02, all of it Nunavut's.
TEST_F(Territories428MJ, NunavutsFirefightersCreditIsAResidentsOnly) {
  allocated("NU", "100", "50000");
  EXPECT_NEAR(value("NU428MJ", "line28"), 2138.02, 0.005);
  // Yukon is the residence: the claim is refused as it is entered.
  EXPECT_TRUE(enter("NU428MJ", "line62290", "250"));
  EXPECT_EQ(lastAlert(), "You can only claim the credit if you are resident of NU.");
  EXPECT_DOUBLE_EQ(value("NU428MJ", "line62290"), 0);
  province("NU");
  engine().currTaxpayer = 0;
  ASSERT_TRUE(enter("NU428MJ", "line62290", "500"));
  EXPECT_DOUBLE_EQ(value("NU428MJ", "line62290"), 500);
  EXPECT_NEAR(value("NU428MJ", "line30"), 1638.02, 0.005);
  ASSERT_TRUE(enter("NU428MJ", "line62290", "3000"));
  EXPECT_DOUBLE_EQ(value("NU428MJ", "line30"), 0);
  // A move away keeps the entry but no longer takes it off.
  province("YT");
  engine().currTaxpayer = 0;
  EXPECT_DOUBLE_EQ(value("NU428MJ", "line62290"), 3000);
  EXPECT_NEAR(value("NU428MJ", "line30"), 2138.02, 0.005);
}

TEST_F(Territories428MJ, NoAllocationTaxesNothingAndDoesNotPrint) {
  for (const char* code : {"YT", "NT", "NU"}) {
    const std::string form = std::string(code) + "428MJ";
    allocated(code, "50", "100000");
    EXPECT_EQ(copyOf(form)->printNum(), 0) << form;
    set("T2203", lineFromProvMJ(code), "0");
    set("T2203", std::string("column5_") + code, "0");
    EXPECT_EQ(stored(form, "line1"), "0") << form;
    EXPECT_DOUBLE_EQ(value(form, "line9"), 0) << form;
    EXPECT_EQ(copyOf(form)->printNum(), -1) << form;
  }
}

}  // namespace
}  // namespace ledger::testing
