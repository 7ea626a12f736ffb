// The coded filing-line table every filing form's copy carries: its rows
// and commodity entries, the sort by code, the limits of its capacity, and
// the reads its value methods make of the return.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/model/FormBase.h"
#include "forms/common/FilingLines.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// A form's copy whose lines are declared in the order given.
class Declared : public FormDataSFD {
 public:
  // The call belongs in this body: codes_ is already set, and virtual calls made from here reach
  // the overrides below. Made from a base class's constructor, they would not.
  explicit Declared(std::vector<std::string> codes) : codes_(std::move(codes)) { declareFilingLines(); }
  void add_netfile_fields() override {
    // Lines are appended at the count, so setting it to zero makes the declaration fill the table
    // from row 0. Each value is built from its code ("9954" gives "$line9954"), which lets a test
    // see whether a row moved whole.
    FilingLines::fieldCount = 0;
    for (const std::string& c : codes_) add_netfile_field(c, "$", "$line" + c);
  }
  void add_commodity_sale_fields() override {
    commoditySaleCount = 0;
    // Declared in descending order, so a sort by code would swap the two and show up in the
    // checks.
    add_commodity_sale_field("(code1)", "$", "(sale1)");
    add_commodity_sale_field("(code0)", "$", "(sale0)");
  }

 private:
  std::vector<std::string> codes_;
};

// The count may go past the declared lines: a row not filled reads as empty text, which is how the
// cases check where the table ends.
std::vector<std::string> codes(const FilingLines& t, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(t.getNetfileFieldName(i));
  return out;
}

TEST(FilingLinesTable, DeclaredLinesAreSortedByCodeAsText) {
  struct Case {
    const char* name;
    std::vector<std::string> declared, sorted;
  };
  const Case cases[] = {
      // compared as text: "9954" after the five-digit codes
      {"three", {"10699", "10100", "9954"}, {"10100", "10699", "9954", ""}},
      // one line stays at row 0: sorting rows 0 to 0 would sort the whole table
      {"one", {"9954"}, {"9954", ""}},
      {"none", {}, {""}},
  };
  for (const Case& c : cases) {
    const Declared t(c.declared);
    EXPECT_EQ(t.FilingLines::fieldCount, static_cast<int>(c.declared.size())) << c.name;
    // The expected list is one longer than the declared one. With three codes declared, rows 0 to
    // 3 are read and row 3 must be empty.
    EXPECT_EQ(codes(t, static_cast<int>(c.sorted.size())), c.sorted) << c.name;
    // the whole line moves with its code
    for (int i = 0; i < t.FilingLines::fieldCount; ++i)
      EXPECT_EQ(t.getNetfileFieldValueType(i), "$line" + t.getNetfileFieldName(i)) << c.name;
    // The last row being empty shows that only the declared rows were sorted. Sorting the whole
    // table would have moved the empty rows to the front and left a code here.
    EXPECT_EQ(t.getNetfileFieldName(599), "") << c.name;
  }
  // The commodity entries keep their declaration order.
  const Declared t({"9954"});
  EXPECT_EQ(t.commoditySaleCount, 2);
  EXPECT_EQ(t.getCommoditySaleFieldName(0), "(code1)");
  EXPECT_EQ(t.getCommoditySaleFieldValueType(1), "(sale0)");
  EXPECT_EQ(t.commodityPurchaseCount, 0);
  EXPECT_EQ(t.getCommodityPurchaseFieldName(0), "");
}

TEST(FilingLinesTable, SortingToRowZeroSortsTheWholeTableEmptyRowsFirst) {
  Declared t({"10100", "9954"});
  // An upper row of 0 stands for the whole table of 600 rows. Empty text sorts before any code, so
  // the 598 empty rows come first and the two codes end at rows 598 and 599. A table with a single
  // line must therefore not be sorted this way.
  t.QuickSort(0, 0);
  EXPECT_EQ(t.getNetfileFieldName(0), "");
  EXPECT_EQ(t.getNetfileFieldName(597), "");
  EXPECT_EQ(t.getNetfileFieldName(598), "10100");
  EXPECT_EQ(t.getNetfileFieldName(599), "9954");
  EXPECT_EQ(t.getNetfileFieldValueType(599), "$line9954");
}

// Lines whose six cells all differ, several under one code.
class FullLines : public FormDataSFD {
 public:
  using Line = std::vector<std::string>;
  explicit FullLines(std::vector<Line> lines) : lines_(std::move(lines)) { declareFilingLines(); }
  void add_netfile_fields() override {
    FilingLines::fieldCount = 0;
    // Each line must hold all six cells, empty ones included, since they are read by index without
    // a check.
    for (const Line& l : lines_) add_netfile_field(l[0], l[1], l[2], l[3], l[4], l[5]);
  }
  // The cells come back in the order add_netfile_field takes them, so a row compares directly with
  // the line it was declared from.
  Line row(int i) const {
    return {getNetfileFieldName(i),      getNetfileFieldType(i), getNetfileFieldValueType(i),
            getNetfileFieldMandatory(i), getNetfileFieldMsg(i),  getNetfileFieldLocation(i)};
  }

 private:
  std::vector<Line> lines_;
};

TEST(FilingLinesTable, LinesOfOneCodeKeepTheirOrderAndEveryCellMovesWithItsLine) {
  const FullLines::Line a1{"20700", "N", "$a1", "M", "first of 20700, a message longer than a short text", "a1,T1"};
  const FullLines::Line b{"10100", "A", "$b", "", "", ""};
  const FullLines::Line a2{"20700", "Y", "$a2", "", "second of 20700", "a2,T1"};
  const FullLines::Line c{"00001", "N", "(line1,T1)", "M", "", "c"};
  const FullLines::Line a3{"20700", "N", "$a3", "M", "third", ""};
  // The three lines of 20700 go in at rows 0, 2 and 4 and must come out at rows 2, 3 and 4 in that
  // same order, so the sort has to be stable.
  FullLines t({a1, b, a2, c, a3});
  const std::vector<FullLines::Line> sorted{c, b, a1, a2, a3};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t.row(i), sorted[static_cast<std::size_t>(i)]) << "row " << i;
  // A range sorts only its own lines: rows 2 to 3 hold a1, a2 (in order)
  // after rows 0 to 1 are overwritten to sort before them.
  t.setNetfileFieldName(0, "30000");
  t.setNetfileFieldName(1, "20000");
  // Row 0 holds c, now coded 30000, and row 1 holds b, now coded 20000, so the two swap. Code
  // 30000 stays at row 1 although 20700 follows at row 2, because rows outside the range are
  // neither compared nor moved.
  t.QuickSort(0, 1);
  EXPECT_EQ(t.row(0)[2], "$b");
  EXPECT_EQ(t.row(1)[2], "(line1,T1)");
  EXPECT_EQ(t.row(2), a1);
  EXPECT_EQ(t.row(4), a3);
}

TEST(FilingLinesTable, TheSixCellsAndTheirSetters) {
  Declared t({});
  // Lines added after construction are not sorted: 26600 stays at row 0 ahead of 10100, and the
  // row numbers below rely on that.
  ASSERT_TRUE(t.add_netfile_field("26600", "N", "$line26600", "M", "Field 26600 at top of form T1",
                                  "foreign_property_yes,T1"));
  ASSERT_TRUE(t.add_netfile_field("10100", "$", "(line10100,T1)", "M"));
  ASSERT_TRUE(t.add_netfile_field("10400", "$", "(line10400,T1)", "M", "Message"));
  EXPECT_EQ(t.getNetfileFieldMandatory(0), "M");
  EXPECT_EQ(t.getNetfileFieldMsg(0), "Field 26600 at top of form T1");
  EXPECT_EQ(t.getNetfileFieldLocation(0), "foreign_property_yes,T1");
  EXPECT_EQ(t.getNetfileFieldMsg(1), "");
  EXPECT_EQ(t.getNetfileFieldLocation(2), "");
  EXPECT_EQ(t.getNetfileFieldMsg(2), "Message");

  const auto before = t.linesVersion();
  EXPECT_TRUE(t.setNetfileFieldName(1, "10105"));
  EXPECT_TRUE(t.setNetfileFieldValueType(1, "$line10105"));
  EXPECT_TRUE(t.setNetfileFieldMsg(1, "Changed"));
  EXPECT_TRUE(t.setNetfileFieldLocatione(1, "line10105,T1"));
  // The version is compared once after four changes, so this proves that changing lines moves it,
  // not which setter did.
  EXPECT_NE(t.linesVersion(), before);
  EXPECT_EQ(t.getNetfileFieldName(1), "10105");
  EXPECT_EQ(t.getNetfileFieldValueType(1), "$line10105");
  // The type and the mandatory mark were not set again, so they must still be those given when the
  // line was added.
  EXPECT_EQ(t.getNetfileFieldType(1), "$");
  EXPECT_EQ(t.getNetfileFieldMandatory(1), "M");
  EXPECT_EQ(t.getNetfileFieldMsg(1), "Changed");
  EXPECT_EQ(t.getNetfileFieldLocation(1), "line10105,T1");
  EXPECT_EQ(t.FilingLines::fieldCount, 3);
}

TEST(FilingLinesTable, NothingIsWrittenPastItsCapacity) {
  Declared t({});
  // Codes run from 10000 at row 0 to 10599 at row 599, which fills the table exactly. The next add
  // must return false and leave both the count and the last row as they were.
  for (int i = 0; i < FilingLines::kMaxLines; ++i) ASSERT_TRUE(t.add_netfile_field(std::to_string(10000 + i), "$", "0"));
  EXPECT_FALSE(t.add_netfile_field("99999", "$", "0"));
  EXPECT_EQ(t.FilingLines::fieldCount, 600);
  EXPECT_EQ(t.getNetfileFieldName(599), "10599");
  EXPECT_FALSE(t.setNetfileFieldName(600, "x"));
  EXPECT_FALSE(t.setNetfileFieldMsg(-1, "x"));
  EXPECT_EQ(t.getNetfileFieldName(600), "");
  EXPECT_EQ(t.getNetfileFieldName(-1), "");

  // Starts at 2 because the constructor already declared two sale entries; 98 more reach the limit
  // of 100. Purchases have none declared, so their loop starts at 0.
  for (int i = 2; i < FilingLines::kMaxCommodities; ++i) ASSERT_TRUE(t.add_commodity_sale_field("c", "$", "0"));
  EXPECT_FALSE(t.add_commodity_sale_field("c", "$", "0"));
  EXPECT_EQ(t.commoditySaleCount, 100);
  for (int i = 0; i < FilingLines::kMaxCommodities; ++i) ASSERT_TRUE(t.add_commodity_purchase_field("p", "$", "0"));
  EXPECT_FALSE(t.add_commodity_purchase_field("p", "$", "0"));
  EXPECT_EQ(t.commodityPurchaseCount, 100);
  EXPECT_EQ(t.getCommodityPurchaseFieldName(100), "");
  EXPECT_EQ(t.getCommoditySaleFieldType(-1), "");
}

// ---------------------------------------------------------------- reads

class FilingReads : public EngineTest {
 protected:
  // The sum and largest-value reads are made through a form's copy, and this gives them one owned
  // by the chosen return. getRoundValue and getStringValue are static and need no copy.
  FormDataSFD& field(int ret) {
    return *dynamic_cast<FormDataSFD*>(engine().taxpayer(ret).form("Field")->copy(0));
  }
  std::size_t alerts() const { return platform.alerts.size(); }
};

TEST_F(FilingReads, AFormWaitingForItsFirstUseReadsZeroWithoutAMessage) {
  ASSERT_TRUE(engine().current().form("T777")->internalField);
  EXPECT_EQ(FormDataSFD::getRoundValue("line9368", "T777"), 0);
  // Even a field name that does not exist stays silent while the form waits for its first use; on
  // a form in use the same read raises a message, as the next test shows.
  EXPECT_EQ(FormDataSFD::getRoundValue("no_such_line", "T777"), 0);
  EXPECT_EQ(FormDataSFD::getStringValue("line9368", "T777"), "");
  EXPECT_EQ(alerts(), 0u);
}

TEST_F(FilingReads, AFieldTheFormLacksIsReportedOnceAndReadsZero) {
  EXPECT_EQ(FormDataSFD::getRoundValue("line99999", "T1"), 0);
  ASSERT_EQ(platform.alertTexts(), std::vector<std::string>{"Can't find field line99999 on form T1"});
  // The text read is silent.
  EXPECT_EQ(FormDataSFD::getStringValue("line99999", "T1"), "");
  // A form or copy the return lacks reads 0, silently.
  EXPECT_EQ(FormDataSFD::getRoundValue("line10100", "NOFORM"), 0);
  EXPECT_EQ(FormDataSFD::getRoundValue("line10100", "T1", "3"), 0);
  // Still one: the text read, the form the return lacks and the missing copy 3 added no message of
  // their own.
  EXPECT_EQ(alerts(), 1u);
}

TEST_F(FilingReads, RoundedValuesOfAGivenCopyAndReturn) {
  copies("T4", 2);
  ASSERT_TRUE(enter("T4", "box14", "1234.567", 0));
  ASSERT_TRUE(enter("T4", "box14", "500", 1));
  EXPECT_EQ(FormDataSFD::getRoundValue("box14", "T4"), 1234.57);
  ASSERT_TRUE(enter("ID", "first_name", "Anne"));
  EXPECT_EQ(FormDataSFD::getStringValue("first_name", "ID"), "Anne");
  // A field holding text that is not a number reads as 0.
  EXPECT_EQ(FormDataSFD::getRoundValue("first_name", "ID"), 0);
  EXPECT_EQ(FormDataSFD::getRoundValue("box14", "T4", "1"), 500);
  EXPECT_EQ(FormDataSFD::getRoundValue("box14", "T4", "1", "0"), 500);
  // The third argument names the copy and the fourth the return, both as text. The 500 was entered
  // on return 0, so asking return 1 for the same copy gives 0.
  EXPECT_EQ(FormDataSFD::getRoundValue("box14", "T4", "1", "1"), 0);
  EXPECT_EQ(FormDataSFD::getRoundValue("line10100", "T1", "0", "1"), 0);
}

TEST_F(FilingReads, TheLargestValueIsNeverBelowZero) {
  copies("T4PS", 2);
  ASSERT_TRUE(enter("T4PS", "box34", "-50", 0));
  ASSERT_TRUE(enter("T4PS", "box34", "-10", 1));
  // The largest value starts from zero, so -50 and -10 give 0 and not -10, while the sum of the
  // same two copies keeps its sign and gives -60.
  EXPECT_EQ(field(0).roundMaxValue("box34", "T4PS"), 0);
  EXPECT_EQ(field(0).roundSumValue("box34", "T4PS"), -60);
  ASSERT_TRUE(enter("T4PS", "box34", "25.5", 1));
  EXPECT_EQ(field(0).roundMaxValue("box34", "T4PS"), 25.5);
  // no copies at all, and a form the return does not have
  EXPECT_EQ(field(0).roundMaxValue("line1", "NOFORM"), 0);
  EXPECT_EQ(field(0).roundSumValue("line1", "NOFORM"), 0);
  EXPECT_EQ(alerts(), 0u);
}

TEST_F(FilingReads, TheSumReadsTheReturnThatOwnsTheTable) {
  copies("T4", 2);
  ASSERT_TRUE(enter("T4", "box14", "100.004", 0));
  ASSERT_TRUE(enter("T4", "box14", "200", 1));
  // Makes another return the current one, so the sums below can only be right if they follow the
  // table's owner. Return 0 gives 100.004 + 200, rounded to 300, and return 1 has no such amounts.
  engine().currTaxpayer = 1;
  EXPECT_EQ(field(0).roundSumValue("box14", "T4"), 300);
  EXPECT_EQ(field(1).roundSumValue("box14", "T4"), 0);
  // none named: the copy's own form ("Field" has no such field)
  EXPECT_EQ(field(0).roundSumValue("box14"), 0);
  engine().currTaxpayer = 0;
}

TEST_F(FilingReads, IndustryCodesAreFoundInTheirListFile) {
  // The process number in the folder's name keeps test programs running at the same time from
  // sharing a list file.
  const auto dir = std::filesystem::temp_directory_path() / ("ledger-naics-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Forms" / "NAICS");
  // The unnamed stream is closed at the end of this statement, so the text is on disk before it is
  // read. Binary mode keeps each line end one byte, which the offset expected below depends on.
  std::ofstream(dir / "Forms" / "NAICS" / "inducode2.js", std::ios::binary)
      << "'>111110\tSoybean farming\n<option value='111120'>111120\tOilseed farming\n";
  const std::string saved = engine().configDir;
  engine().configDir = dir.string();
  // found at the very start of the list reads as not found
  EXPECT_EQ(FormDataSFD::getCode(2, "111110"), 0);
  // The answer is a position in the file, not the code: 46 is the offset of the quote that comes,
  // with an angle bracket, just before the second 111120. The first 111120, at offset 40 inside
  // the option's value, is not the match. The same pair of signs before 111110 stands at offset 0,
  // which cannot be told from not found.
  EXPECT_EQ(FormDataSFD::getCode(2, "111120"), 46);
  EXPECT_EQ(FormDataSFD::getCode(2, "999999"), 0);
  EXPECT_EQ(FormDataSFD::getCode(2, ""), 0);
  // Only the list numbered 2 was written to the folder, so a list without a file reads as 0.
  EXPECT_EQ(FormDataSFD::getCode(7, "111120"), 0);
  engine().configDir = saved;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ledger::testing
