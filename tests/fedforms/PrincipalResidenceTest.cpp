// Forms T2091(IND) and T1255: the principal residence designation. Worked
// by hand from the form's own rule: exempt gain = gain x (designated years
// + 1) / years owned, never above the gain; the taxable gain reaches
// schedule 3 line 15800. Each copy with designated years is a statement
// with three coded lines, filed and carried in the statement barcode.
#include <gtest/gtest.h>

#include <string>

#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/common/FilingLines.h"
#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {
namespace {

class Residence : public FedFormTest {
 protected:
  // Proceeds of 600,000, cost 200,000, outlays 20,000, owned 10 years: a gain of 380,000.
  void property(const char* form, const char* designated, int copy = 0) {
    ASSERT_TRUE(enter(form, "line7", "600000", copy));
    ASSERT_TRUE(enter(form, "line9", "200000", copy));
    ASSERT_TRUE(enter(form, "line8", "20000", copy));
    ASSERT_TRUE(enter(form, "line4", "10", copy));
    ASSERT_TRUE(enter(form, "line1", designated, copy));
  }
  FilingLines& lines(const char* form, int copy = 0) {
    return dynamic_cast<FilingLines&>(*engine().current().form(form)->copy(copy));
  }
  std::string answer(const char* form, const char* name, int copy = 0) {
    return lines(form, copy).accessor(name).text;
  }
};

struct DesignationCase {
  const char* name;
  const char* designated;
  double exempt, line56;
};

class ResidenceDesignation : public Residence, public ::testing::WithParamInterface<DesignationCase> {};

TEST_P(ResidenceDesignation, ExemptPartOfTheGainToSchedule3) {
  const DesignationCase& c = GetParam();
  property("T2091(IND)", c.designated);
  EXPECT_DOUBLE_EQ(num("line17", "T2091(IND)"), 380000);
  EXPECT_DOUBLE_EQ(num("line22", "T2091(IND)"), c.exempt);
  EXPECT_DOUBLE_EQ(num("line56", "T2091(IND)"), c.line56);
  EXPECT_DOUBLE_EQ(num("line15800", "S3"), c.line56);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResidenceDesignation,
    ::testing::Values(DesignationCase{"seven_years", "7", 304000, 76000},  // 380,000 x 8 / 10
                      DesignationCase{"nine_years", "9", 380000, 0},       // 380,000 x 10 / 10
                      // 11 / 10 of the gain is exempt: the taxable gain stays at 0.
                      DesignationCase{"ten_years", "10", 418000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The legal representative's form works out the alternative calculation
// whatever part2 holds; without part2 only line 23 counts, as on T2091(IND).
TEST_F(Residence, T1255WorksOutTheAlternativeYetCountsLine23WithoutPart2) {
  property("T1255", "7");
  ASSERT_TRUE(enter("T1255", "line10", "150000"));
  ASSERT_TRUE(enter("T1255", "line11", "250000"));
  ASSERT_TRUE(enter("T1255", "line12", "5000"));
  ASSERT_TRUE(enter("T1255", "line5", "8"));
  EXPECT_DOUBLE_EQ(num("line24", "T1255"), 250000);
  EXPECT_DOUBLE_EQ(num("line25", "T1255"), 150000);
  // 100,000 - 100,000 x 8 / 8: line 32 is 0.
  EXPECT_DOUBLE_EQ(num("line32", "T1255"), 0);
  // 600,000 - (250,000 + 5,000 + 20,000) = 325,000; less 325,000 x 7 / 10.
  EXPECT_DOUBLE_EQ(num("line38", "T1255"), 325000);
  EXPECT_DOUBLE_EQ(num("line44", "T1255"), 97500);
  EXPECT_DOUBLE_EQ(num("line52", "T1255"), 97500);
  // Main calculation over 18 years owned: 380,000 - 380,000 x 8 / 18.
  const double line23 = 380000 - 380000.0 * 8 / 18;
  EXPECT_NEAR(num("line23", "T1255"), line23, 0.005);
  EXPECT_NEAR(num("line56", "T1255"), line23, 0.005);
  EXPECT_NEAR(num("line15800", "S3"), line23, 0.005);

  // The same entries on T2091(IND) leave the alternative lines at 0.
  property("T2091(IND)", "7");
  ASSERT_TRUE(enter("T2091(IND)", "line11", "250000"));
  ASSERT_TRUE(enter("T2091(IND)", "line5", "8"));
  EXPECT_DOUBLE_EQ(num("line24", "T2091(IND)"), 0);
  EXPECT_DOUBLE_EQ(num("line33", "T2091(IND)"), 0);
  EXPECT_NEAR(num("line56", "T2091(IND)"), line23, 0.005);
  // Asked for, the smaller of lines 23 and 52 counts.
  ASSERT_TRUE(enter("T1255", "part2", "X"));
  EXPECT_DOUBLE_EQ(num("line56", "T1255"), 97500);
}

TEST_F(Residence, DesignatedYearsMakeTheCopyAStatement) {
  EXPECT_EQ(disp("netfile", "T2091(IND)"), "");
  EXPECT_EQ(printNum("T2091(IND)"), -1);
  EXPECT_EQ(answer("T2091(IND)", "line9956"), "");
  ASSERT_TRUE(enter("T2091(IND)", "line1", "3"));
  ASSERT_TRUE(enter("T2091(IND)", "line2", "4"));
  EXPECT_DOUBLE_EQ(num("line9956", "T2091(IND)"), 7);
  EXPECT_DOUBLE_EQ(num("line19", "T2091(IND)"), 8);
  EXPECT_EQ(answer("T2091(IND)", "line9956"), "07");
  EXPECT_EQ(disp("netfile", "T2091(IND)"), "2");
  EXPECT_EQ(printNum("T2091(IND)"), 0);
  ASSERT_TRUE(enter("T2091(IND)", "line1", ""));
  ASSERT_TRUE(enter("T2091(IND)", "line2", ""));
  EXPECT_EQ(disp("netfile", "T2091(IND)"), "");
  EXPECT_EQ(printNum("T2091(IND)"), -1);

  // The coded lines of every copy, sorted by code, never with empty rows first.
  copies("T1255", 2);
  for (const char* form : {"T2091(IND)", "T1255"})
    for (int copy : {0, 1}) {
      if (copy == 1 && std::string(form) == "T2091(IND)") continue;
      const FilingLines& t = lines(form, copy);
      ASSERT_EQ(t.fieldCount, 3) << form;
      EXPECT_EQ(t.getNetfileFieldName(0), "9954");
      EXPECT_EQ(t.getNetfileFieldValueType(1), "(line9955)");
      EXPECT_EQ(t.getNetfileFieldName(2), "9956");
      EXPECT_EQ(t.getNetfileFieldType(2), "A");
      EXPECT_EQ(t.getNetfileFieldValueType(2), "$line9956");
    }
}

TEST_F(Residence, AddressAccessorsCountCharacters) {
  // 59 letters, then "é" as the 60th character and one more letter.
  const std::string street = std::string(59, 'a') + "\xC3\xA9" + "b";
  ASSERT_TRUE(enter("T2091(IND)", "street1", street));
  EXPECT_EQ(answer("T2091(IND)", "street1"), std::string(59, 'a') + "\xC3\xA9");
  EXPECT_EQ(answer("T2091(IND)", "street_address"), std::string(30, 'a'));
  const std::string sixty(60, 'c');
  ASSERT_TRUE(enter("T2091(IND)", "street1", sixty));
  EXPECT_EQ(answer("T2091(IND)", "street1"), sixty);
  ASSERT_TRUE(enter("T2091(IND)", "street1", "Rue C\xC3\xB4t\xC3\xA9"));
  EXPECT_EQ(answer("T2091(IND)", "street_address"), "Rue C\xC3\xB4t\xC3\xA9");

  struct Country {
    const char* text;
    bool yes;
  } countries[] = {{"CAN", true}, {"USA", true}, {"can", false}, {"FRA", false}, {"", false}};
  for (const Country& c : countries) {
    ASSERT_TRUE(enter("T1255", "country1", c.text));
    const FilingAnswer a = lines("T1255").accessor("IsCanUsa");
    EXPECT_EQ(a.kind, FilingAnswer::Kind::YesNo);
    EXPECT_EQ(a.yes, c.yes) << c.text;
  }
  EXPECT_EQ(lines("T1255").accessor("no_such_name").kind, FilingAnswer::Kind::None);
}

struct WorksheetCase {
  const char* name;
  const char *line4, *ws7, *ws10;
  double ws4, ws14, ws15, ws16, ws19;
};

class ResidenceWorksheet : public Residence, public ::testing::WithParamInterface<WorksheetCase> {};

// The worksheet's years and its test of line 7 against line 10, on both forms:
// T1255 takes them as they stand.
TEST_P(ResidenceWorksheet, YearsSince1995AndTheElectedAmount) {
  const WorksheetCase& c = GetParam();
  ASSERT_TRUE(enter("T2091(IND)", "line4", c.line4));
  ASSERT_TRUE(enter("T2091(IND)", "ws_line7", c.ws7));
  ASSERT_TRUE(enter("T2091(IND)", "ws_line10", c.ws10));
  EXPECT_DOUBLE_EQ(num("ws_line4", "T2091(IND)"), c.ws4);
  EXPECT_DOUBLE_EQ(num("ws_line14", "T2091(IND)"), c.ws14);
  EXPECT_DOUBLE_EQ(num("ws_line15", "T2091(IND)"), c.ws15);
  EXPECT_NEAR(num("ws_line16", "T2091(IND)"), c.ws16, 1e-6);
  EXPECT_DOUBLE_EQ(num("ws_line19", "T2091(IND)"), c.ws19);

  ASSERT_TRUE(enter("T1255", "line4", c.line4));
  ASSERT_TRUE(enter("T1255", "ws_line7", c.ws7));
  ASSERT_TRUE(enter("T1255", "ws_line10", c.ws10));
  EXPECT_DOUBLE_EQ(num("ws_line4", "T1255"), leadingNumber(c.line4));
  EXPECT_DOUBLE_EQ(num("ws_line14", "T1255"), leadingNumber(c.ws10));
  EXPECT_DOUBLE_EQ(num("ws_line15", "T1255"), leadingNumber(c.ws7));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResidenceWorksheet,
    ::testing::Values(
        // Equal amounts: no test passes, line 19 takes line 10.
        WorksheetCase{"equal_amounts", "25", "50000", "50000", 0, 0, 0, 0, 50000},
        // 30 years owned less the 25 of 1995 to 2019. Line 7 above line 10:
        // 17 = 60,000 - 44,000 = 16,000; 18 = 40,000 - 16,000 = 24,000.
        WorksheetCase{"above", "30", "60000", "40000", 5, 40000, 60000, 44000, 24000},
        // Line 19 is a whole number: 10,000.40 - (10,000.60 - 11,000.44 -> 0).
        WorksheetCase{"whole_number", "20", "10000.60", "10000.40", 0, 10000.40, 10000.60, 11000.44, 10000}),
    [](const auto& info) { return std::string(info.param.name); });

// The worksheet's reduction stops at the election amount of ws_line13:
// empty, nothing comes off line 54.
TEST_F(Residence, WorksheetReducesTheGainUpToTheElectionAmount) {
  property("T2091(IND)", "7");
  // Line 7 not above line 10: line 19 is line 10; no years since 1995 to share by.
  ASSERT_TRUE(enter("T2091(IND)", "ws_line7", "100000"));
  ASSERT_TRUE(enter("T2091(IND)", "ws_line10", "100000"));
  EXPECT_DOUBLE_EQ(num("ws_line27", "T2091(IND)"), 100000);
  EXPECT_DOUBLE_EQ(num("ws_line64", "T2091(IND)"), 100000);
  EXPECT_DOUBLE_EQ(num("ws_line66", "T2091(IND)"), 0);
  EXPECT_DOUBLE_EQ(num("line56", "T2091(IND)"), 76000);
  ASSERT_TRUE(enter("T2091(IND)", "ws_line13", "1000"));
  EXPECT_DOUBLE_EQ(num("line55", "T2091(IND)"), 1000);
  EXPECT_DOUBLE_EQ(num("line56", "T2091(IND)"), 75000);
}

// Divisors of 0 store 0 and refuse nothing.
TEST_F(Residence, NoYearsOwnedDividesNothing) {
  ASSERT_TRUE(enter("T2091(IND)", "line7", "100000"));
  ASSERT_TRUE(enter("T2091(IND)", "line1", "2"));
  ASSERT_TRUE(enter("T2091(IND)", "part2", "X"));
  for (const char* line : {"line22_1", "line31_1", "line43_1", "ws_line26_1", "ws_line35_1", "ws_line46_1",
                           "ws_line63_1"})
    EXPECT_EQ(num(line, "T2091(IND)"), 0) << line;
  EXPECT_DOUBLE_EQ(num("line23", "T2091(IND)"), 100000);
}

}  // namespace
}  // namespace ledger::testing
