// The readers of the older coded filing output's tables: lines cut at
// "\r\n", cells at tabs, comments and empty lines passed over, the
// structure table's cells trimmed and the rule table's kept as they stand,
// at most eight cells, the line count of "X12", and tables that overflow.
#include "efile/core/RuleTables.h"

#include "storage/WorkBook.h"
#include "tests/efile/NetfileFixture.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

using Strings = std::vector<std::string>;

class RuleTablesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    rules::clearRulesStructArray();
    rules::clearRulesArray();
  }
  std::string dir() const { return help.path(""); }
  // The first `n` cells of a stored row.
  static Strings row(const WorkBook::Row& r, int n = 8) { return Strings(r.begin(), r.begin() + n); }
  OwnHelpFolder help;
};

std::string lines(std::initializer_list<const char*> ls) {
  std::string out;
  for (const char* l : ls) out += std::string(l) + "\r\n";
  return out;
}

TEST_F(RuleTablesTest, TheStructureTableEndsAtItsEofAndTheMainRulesFollow) {
  help.write("X12", lines({"# the interchange", "", "INTERCHANGE", " LOOP \tLOOP_TFS\t\t\t10", "\t",
                           "ST\tST\t0\tM\t1", "EOF", "N1\t  Marie \t1\tM\t1\t30\tname\tfirst_name,ID", "EOF",
                           "NEVER\tread"}));
  ASSERT_TRUE(rules::parseRulesStruct(dir()));
  WorkBook& wb = thisWorkBook();
  EXPECT_EQ(wb.rulesStructCount, 3);
  // comments, empty lines and the "EOF" line count; the rows without a first
  // or second cell take no row
  EXPECT_EQ(wb.X12ReadLine, 7);
  EXPECT_EQ(row(wb.rulesStruct[0], 2), (Strings{"INTERCHANGE", ""}));
  EXPECT_EQ(row(wb.rulesStruct[1], 5), (Strings{"LOOP", "LOOP_TFS", "", "", "10"}));
  EXPECT_EQ(row(wb.rulesStruct[2], 5), (Strings{"ST", "ST", "0", "M", "1"}));
  ASSERT_TRUE(rules::parseRules(dir(), "X12"));
  // the rule table keeps its cells' blanks, and stops at the second "EOF"
  EXPECT_EQ(wb.rulesCount, 1);
  EXPECT_EQ(row(wb.rules[0]), (Strings{"N1", "  Marie ", "1", "M", "1", "30", "name", "first_name,ID"}));
  EXPECT_EQ(row(wb.rules[1], 1), Strings{""});
  EXPECT_TRUE(platform.alertTexts().empty());
}

TEST_F(RuleTablesTest, WithoutEofEveryLineIsTheStructureAndTheMainRulesAreEmpty) {
  help.write("X12", lines({"INTERCHANGE", "ST\tST", "ENDINTERCHANGE"}));
  ASSERT_TRUE(rules::parseRulesStruct(dir()));
  EXPECT_EQ(thisWorkBook().X12ReadLine, 3);
  EXPECT_EQ(thisWorkBook().rulesStructCount, 3);
  ASSERT_TRUE(rules::parseRules(dir(), "X12"));
  EXPECT_EQ(thisWorkBook().rulesCount, 0);
}

TEST_F(RuleTablesTest, ARowKeepsEightCellsAndSaysSoWhenItHasMore) {
  help.write("T777", lines({"A\tB\tC\tD\tE\tF\tG\tH", "1\t2\t3\t4\t5\t6\t7\t8\t9\t10"}));
  ASSERT_TRUE(rules::parseRules(dir(), "T777"));
  WorkBook& wb = thisWorkBook();
  EXPECT_EQ(wb.rulesCount, 2);
  EXPECT_EQ(row(wb.rules[0]), (Strings{"A", "B", "C", "D", "E", "F", "G", "H"}));
  EXPECT_EQ(row(wb.rules[1]), (Strings{"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(platform.alertTexts(), Strings{"Too many column"});
}

TEST_F(RuleTablesTest, LinesEndOnlyAtCarriageReturnLineFeed) {
  help.write("TL2", "A\tB\nC\tD\r\n");  // one line: the bare line feed stays in cell 2
  ASSERT_TRUE(rules::parseRules(dir(), "TL2"));
  EXPECT_EQ(thisWorkBook().rulesCount, 1);
  EXPECT_EQ(row(thisWorkBook().rules[0], 3), (Strings{"A", "B\nC", "D"}));
  // a missing file is an empty table, without a message
  ASSERT_TRUE(rules::parseRules(dir(), "T2125"));
  EXPECT_EQ(thisWorkBook().rulesCount, 0);
  EXPECT_TRUE(platform.alertTexts().empty());
}

TEST_F(RuleTablesTest, ATableWithMoreRowsThanItHoldsIsRefusedByName) {
  std::string text;
  for (int i = 0; i < rules::kStructRows; ++i) text += "S" + std::to_string(i) + "\tG\r\n";
  help.write("X12", text);
  ASSERT_TRUE(rules::parseRulesStruct(dir()));
  EXPECT_EQ(thisWorkBook().rulesStructCount, rules::kStructRows);
  help.write("X12", text + "ONE\tMORE\r\n");
  EXPECT_FALSE(rules::parseRulesStruct(dir()));
  EXPECT_EQ(thisWorkBook().rulesStructCount, 0);
  EXPECT_EQ(platform.alertTexts(), Strings{"The structure table of X12 holds more than 150 rows."});
  std::string many;
  for (int i = 0; i <= rules::kRuleRows; ++i) many += "E\tv\r\n";
  help.write("T1255", many);
  EXPECT_FALSE(rules::parseRules(dir(), "T1255"));
  EXPECT_EQ(thisWorkBook().rulesCount, 0);
  EXPECT_EQ(platform.lastAlertText(), "The rule table T1255 holds more than 2000 rows.");
}

}  // namespace
}  // namespace ledger::testing
