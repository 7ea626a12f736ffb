// The return-line writer: one coded row becomes a "comm:FieldCode" and
// "comm:FieldValue" pair formatted by the row's type, zero values file
// nothing, and the province lists of a multiple-jurisdiction return read
// the right jurisdiction's forms.
#include "efile/core/ReturnLines.h"

#include "engine/model/Engine.h"
#include "tests/efile/FilingFixture.h"
#include "tests/efile/NetfileFixture.h"

namespace ledger::testing {
namespace {

using Strings = std::vector<std::string>;

class ReturnLinesTest : public FilingTest {
 protected:
  // What row 0 of `lines` writes.
  Strings written(const GivenLines& lines) {
    Sheet sheet;
    xmlNode* e = sheet.element("comm", "ReturnLine");
    netfile::createXMLField(e, sheet.root(), lines, 0);
    return childrenOf(e);
  }
  Strings method(const std::string& type, const std::string& value) {
    GivenLines lines;
    lines.rows({{"12345", type, "$line12345"}});
    lines.texts["line12345"] = value;
    return written(lines);
  }
  Strings source(const std::string& type, const std::string& src) {
    GivenLines lines;
    lines.rows({{"12345", type, src}});
    return written(lines);
  }
  static Strings filed(const std::string& value) {
    return {"comm:FieldCode=12345", "comm:FieldValue=" + value};
  }
};

TEST_F(ReturnLinesTest, EachTypeIsWrittenByItsOwnRule) {
  struct Case {
    const char* type;
    const char* value;
    Strings expected;
  };
  const Case cases[] = {
      {"$/C", "123.45", filed("12345")},
      {"$/C", "0.01", filed("1")},  // the one-cent marker
      {"$", "100.5", filed("100")},  // halves to the even neighbour
      {"$", "101.5", filed("102")},
      {"$", "-250.75", filed("-251")},
      {"N", "7.6", filed("8")},
      {"M", "3", filed("03")},
      {"M", "11", filed("11")},
      {"A", "Smith & Sons", filed("Smith & Sons")},
      // nothing to file
      {"$", "0", {}},
      {"$", "-0", {}},
      {"$/C", "0.00", {}},
      {"$/C", "-0.00", {}},
      {"A", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(method(c.type, c.value), c.expected) << c.type << " " << c.value;
  EXPECT_TRUE(platform.alertTexts().empty());
}

TEST_F(ReturnLinesTest, AFieldSourceIsReadInCentsSoASmallAmountFilesNothing) {
  given({{"T4", "box14", "0.004"}});
  EXPECT_EQ(source("$/C", "(box14,T4)"), Strings{});
  given({{"T4", "box14", "12.5"}});
  EXPECT_EQ(source("$/C", "(box14, T4)"), filed("1250"));
  EXPECT_EQ(source("$", "(box14,T4)"), filed("12"));  // 12.50 to the even 12
  // a form or field the return lacks reads as nothing
  EXPECT_EQ(source("$", "(box14,NOFORM)"), Strings{});
  EXPECT_EQ(source("$", "(noline,T4)"), Strings{});
  // a literal files as it stands
  EXPECT_EQ(source("N", "2"), filed("2"));
}

TEST_F(ReturnLinesTest, ZeroWithTheFilesDecimalCommaFilesNothing) {
  // The separators a French-Canadian desktop gives the file, for these
  // writes only.
  engine().decimalSep = ',';
  engine().groupSep = ' ';
  EXPECT_EQ(method("$/C", "0,00"), Strings{});
  EXPECT_EQ(method("$/C", "-0,00"), Strings{});
  EXPECT_EQ(method("$/C", "0.00"), Strings{});
  EXPECT_EQ(method("$", "5.00"), filed("5"));
  engine().decimalSep = '.';
  engine().groupSep = ',';
}

TEST_F(ReturnLinesTest, AnUnknownTypeIsReportedAndFiledEmpty) {
  EXPECT_EQ(method("X", "12"), (Strings{"comm:FieldCode=12345", "comm:FieldValue="}));
  EXPECT_EQ(platform.alertTexts(), Strings{"Wrong format X found in field: 12345"});
}

TEST_F(ReturnLinesTest, AMethodTheCopyLacksFilesNothing) {
  GivenLines lines;
  lines.rows({{"12345", "$", "$nothing"}});
  EXPECT_EQ(written(lines), Strings{});
}

TEST_F(ReturnLinesTest, AProvinceListReadsTheResidentsFormOnlyOnAnOrdinaryReturn) {
  resident("ON");
  given({{"ON428", "line58040", "500"}, {"BC428", "line58040", "700"}});
  const char* list = "(line58040,province,AB428,BC428,ON428)";
  EXPECT_EQ(source("$", list), filed("500"));
  // all items of other provinces: nothing
  EXPECT_EQ(source("$", "(line58040,province,AB428,BC428)"), Strings{});
  // a multiple-jurisdiction item is never read on an ordinary return
  given({{"ON428MJ", "line62140", "40"}});
  EXPECT_EQ(source("$", "(line62140,province,ON428MJ)"), Strings{});
}

TEST_F(ReturnLinesTest, AMultipleJurisdictionReturnReadsItsJurisdictionsThroughT2203) {
  resident("ON");
  given({{"ID", "self_employ_province", "MJ"},
         {"ON428", "line58040", "500"},
         {"ON428MJ", "line62140", "40"},
         {"T2203", "line52150", "30000"},  // Ontario's allocated income
         {"T2203", "line56350", "75"}});   // British Columbia's third line
  // the resident's own 428 is left to its multiple-jurisdiction form
  EXPECT_EQ(source("$", "(line58040,province,ON428)"), Strings{});
  EXPECT_EQ(source("$", "(line62140,province,ON428,ON428MJ)"), filed("40"));
  // British Columbia has no income, no place of business and is not the
  // residence: its line is passed over
  EXPECT_EQ(source("$", "(line56350,province,T2203BC)"), Strings{});
  // Ontario's third line is 0 while no other jurisdiction with income has one
  EXPECT_EQ(source("$", "(line56320,province,T2203ON)"), Strings{});
  // once British Columbia has income, the zero Ontario line files 1
  given({{"T2203", "line52190", "10000"}});
  EXPECT_EQ(source("$", "(line56320,province,T2203ON)"), filed("1"));
  EXPECT_EQ(source("$", "(line56350,province,T2203BC)"), filed("75"));
}

}  // namespace
}  // namespace ledger::testing
