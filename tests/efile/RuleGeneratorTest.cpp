// The older coded filing output: the filing source list and its limits, the
// run's gate and output file, the walk of the structure table, the groups'
// segments and checks, and the coded-line variables. The tables are the
// test's own: the program ships none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "efile/core/FilingRoad.h"
#include "efile/core/RuleGenerator.h"
#include "efile/core/RuleTables.h"
#include "efile/core/StatementWriter.h"
#include "engine/model/FormBase.h"
#include "forms/common/FilingLines.h"
#include "review/core/ReviewList.h"
#include "storage/WorkBook.h"
#include "tests/efile/NetfileFixture.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

using Strings = std::vector<std::string>;
using Cells = std::initializer_list<const char*>;

// Tab-separated rows, each ended by CR LF.
std::string tsv(std::initializer_list<Cells> rows) {
  std::string out;
  for (const Cells& row : rows) {
    bool first = true;
    for (const char* c : row) {
      if (!first) out += '\t';
      out += c;
      first = false;
    }
    out += "\r\n";
  }
  return out;
}

// A rule table's first row is never found as a group: the tables start
// with a row of their own.
const std::string kFirstRow = "ID\tthe table\t0\r\n";

// A statement copy whose accessors answer from the case's tables, for the
// rows that name methods; "$name,n" reaches `rowTexts`.
class Source : public GivenLines {
 public:
  std::map<std::string, std::string> rowTexts;
  using GivenLines::accessor;
  FilingAnswer accessor(const std::string& name, int row) const override {
    const auto it = rowTexts.find(name + std::to_string(row));
    return it == rowTexts.end() ? FilingAnswer{} : FilingAnswer::ofText(it->second);
  }
};

// Records the result sheet the run shows.
struct SheetDesk : netfile::FilingDesk {
  netfile::SoapAnswer a;
  netfile::SoapAnswer& answer() override { return a; }
  bool sendTerms(FilingMethod, const std::string&) override { return false; }
  bool sendFiling(FilingMethod, const std::string&) override { return false; }
  void showResultSheet(bool labels, const std::string& who, const std::string& file) override {
    sheets.push_back(who + "|" + file);
  }
  Strings sheets;
};

class RuleGeneratorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resetWorkBook();
    help.point();
    freshReview();
    rules::clearRulesStructArray();
    rules::clearRulesArray();
    rules::initVarArray();
    netfile::setFilingDesk(&desk);
  }
  void TearDown() override {
    rules::closeOutputFiles();
    netfile::setFilingDesk(nullptr);
    thisWorkBook().inReview = false;
    EngineTest::TearDown();
  }
  void reviewed() { engine().current().returnReviewed = engine().current().reviewDone = true; }
  // "X12": the structure table, then the main return's rule table.
  void x12(std::initializer_list<Cells> structure, std::initializer_list<Cells> mainRules) {
    help.write("X12", tsv(structure) + "EOF\r\n" + kFirstRow + tsv(mainRules) + "EOF\r\n");
  }
  // A whole run outside the review, its file chosen in the test's folder:
  // the file's bytes ("" when none was written).
  std::string run() {
    reviewed();
    platform.saveAnswers.push_back(out());
    rules::output_netfile();
    std::ifstream in(out(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string out() const { return help.path("return.WS"); }
  bool written() const { return std::filesystem::exists(out()); }
  // The rule table of the current source, given in place.
  void ruleTable(std::initializer_list<Cells> rows) {
    WorkBook& wb = thisWorkBook();
    rules::clearRulesArray();
    for (const Cells& row : rows) {
      std::size_t c = 0;
      for (const char* cell : row) wb.rules[static_cast<std::size_t>(wb.rulesCount)][c++] = cell;
      ++wb.rulesCount;
    }
  }
  // What `write` puts in output file 2, with `source` as the filing source.
  template <class Write>
  std::string bytesOf(Write write) {
    WorkBook& wb = thisWorkBook();
    wb.currRulesSheet = wb.currVarSheet = &source;
    EXPECT_EQ(rules::openOutputFile(out(), 2), 0);
    write();
    rules::closeOutputFiles();
    std::ifstream in(out(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // One occurrence of group "G" as segment "S": the bytes, the result in
  // `lastResult`.
  std::string segment(int occurrence = 1, const char* requirement = "") {
    return bytesOf([&] { lastResult = rules::extract_Group("S", "G", requirement, occurrence); });
  }
  Strings items() {
    Strings out;
    for (const review::ReviewRow& r : review::reviewList().rows) out.push_back(r.text);
    return out;
  }
  Strings sources() {
    Strings out;
    for (const WorkBook::Row& r : thisWorkBook().x12Array)
      if (!r[0].empty()) out.push_back(r[0] + "," + r[1] + "," + r[2]);
    return out;
  }

  OwnHelpFolder help;
  SheetDesk desk;
  Source source;
  int lastResult = 0;
};

// ------------------------------------------------------ the filing sources

TEST_F(RuleGeneratorTest, TheSourceListHoldsTheMainReturnTheMarkedStatementsAndTheGroupMarks) {
  ASSERT_TRUE(rules::setX12Array());
  const std::string mark = "X12GROUPMARK,0,";
  EXPECT_EQ(sources(), (Strings{"X12,0,0", mark, mark, mark, "X12,0,0"}));

  // a first business statement with nothing to file, a second with an
  // expense: the entry names the second copy
  copies("T2125", 2);
  ASSERT_TRUE(enter("T2125", "line8810", "250", 1));
  ASSERT_EQ(disp("netfile", "T2125", 0), "");
  // a harmonized statement with a sale and a price of the program record is
  // listed as a statement and again as its supplementary record
  ASSERT_TRUE(enter("T1273", "province_of_main_farmstead", "BC"));
  ASSERT_TRUE(enter("T1273", "commodity_sale_amount2", "100"));
  ASSERT_TRUE(enter("T1273", "section7_endofyear_price10", "4"));
  ASSERT_EQ(disp("CAIS", "T1273"), "3");
  rules::clearX12Array();
  ASSERT_TRUE(rules::setX12Array());
  const Strings got = sources();
  const Strings t2125First = {"X12,0,0", "T2125,1,0", "T1273,0,0", mark, "T1273,0,1", mark, mark, "X12,0,0"};
  const Strings t1273First = {"X12,0,0", "T1273,0,0", "T2125,1,0", mark, "T1273,0,1", mark, mark, "X12,0,0"};
  EXPECT_TRUE(got == t2125First || got == t1273First) << ::testing::PrintToString(got);
  EXPECT_TRUE(platform.alertTexts().empty());
}

TEST_F(RuleGeneratorTest, ASeventhStatementEndsTheRunBeforeAFileIsAskedFor) {
  copies("T2125", 7);
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(enter("T2125", "line8810", "100", i));
  x12({{"INTERCHANGE"}, {"ENDINTERCHANGE"}}, {});
  EXPECT_EQ(run(), "");
  EXPECT_EQ(platform.alertTexts(), Strings{netfile::kTooManyStatements});
  EXPECT_EQ(thisWorkBook().errorno, -1);
  EXPECT_TRUE(platform.savePanels.empty());
  // the list stops at the seventh
  EXPECT_EQ(sources().size(), 8u);
  EXPECT_EQ(sources().back(), "T2125,6,0");
}

TEST_F(RuleGeneratorTest, AFourthSupplementaryRecordIsRefusedWithItsOwnMessage) {
  noReopenCheck("the statements are marked without the amounts that would mark them");
  copies("T1273", 4);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(enter("T1273", "province_of_main_farmstead", "BC", i));
    ASSERT_TRUE(enter("T1273", "section7_endofyear_price10", "4", i));
  }
  for (int i = 3; i >= 0; --i) {
    set("T1273", "netfile", "2", i);  // marked, but not as a statement of the first group
    set("T1273", "CAIS", "3", i);
  }
  for (int i = 0; i < 4; ++i) ASSERT_EQ(disp("netfile", "T1273", i) + disp("CAIS", "T1273", i), "23") << i;
  EXPECT_FALSE(rules::setX12Array()) << ::testing::PrintToString(sources());
  EXPECT_EQ(platform.alertTexts(), Strings{netfile::kTooManySupplements});
  EXPECT_EQ(thisWorkBook().errorno, -1);
}

// ------------------------------------------------------------ the run

TEST_F(RuleGeneratorTest, TheRunAsksForAReviewedReturnAndAFileItCanWrite) {
  x12({{"INTERCHANGE"}, {"HD", "HEAD", "1", "M", "1"}, {"ENDINTERCHANGE"}},
      {{"# main"}, {"GROUP", "HEAD"}, {"H1", "x", "1", "", "1", "1", "a letter", "first_name,ID"}, {"ENDGROUP"}});
  thisWorkBook().setGV(2, "before");
  rules::output_netfile();
  EXPECT_EQ(platform.alertTexts(),
            Strings{"You haven't reviewed your tax return after the latest change.\nPlease first use the "
                    "menu Tax Return > Review Tax Return."});
  engine().current().returnReviewed = true;
  platform.clear();
  rules::output_netfile();
  EXPECT_EQ(platform.alertTexts(), Strings{"There are Errors or unticked Review items.\nPlease first use the "
                                           "menu Tax Return > Review Tax Return."});
  EXPECT_TRUE(platform.savePanels.empty());

  // A return the review found mailed only (a deceased's, its notice ticked)
  // is not filed over NETFILE.
  reviewed();
  review::reviewList().mailOnly[0] = true;
  platform.clear();
  rules::output_netfile();
  EXPECT_EQ(platform.alertTexts(), Strings{"The review found that this return is not eligible to NETFILE. Print it "
                                           "with File > Print Return for Mailing and mail it to CRA."});
  EXPECT_TRUE(platform.savePanels.empty());
  review::reviewList().mailOnly[0] = false;

  // a cancelled panel: no file, work value 2 as it was, the status cleared
  reviewed();
  platform.clear();
  rules::output_netfile();
  ASSERT_EQ(platform.savePanels.size(), 1u);
  EXPECT_EQ(platform.savePanels[0].fileType, "WS");
  EXPECT_EQ(platform.savePanels[0].proposedName, "");
  EXPECT_EQ(thisWorkBook().getGV(2), "before");
  EXPECT_EQ(platform.statuses.back(), "");
  EXPECT_TRUE(desk.sheets.empty());

  // a folder that is not there
  platform.clear();
  const std::string nowhere = help.path("no-such-folder/return.WS");
  platform.saveAnswers.push_back(nowhere);
  rules::output_netfile();
  EXPECT_EQ(platform.alertTexts(),
            Strings{"Unable to save to file " + nowhere +
                    ". Please check file attributes for permissions.\nOr, you can use a different file name.\n"
                    "There is no folder " + help.path("no-such-folder") +
                    ": it was moved or removed, or never made. Choose a folder that exists."});
  EXPECT_EQ(thisWorkBook().getGV(2), "before");

  // a longer file there before keeps none of its bytes
  std::ofstream(out(), std::ios::binary) << std::string(200, 'Z');
  platform.clear();
  EXPECT_EQ(run(), "HD*X!");
  EXPECT_EQ(thisWorkBook().getGV(2), out());
  EXPECT_EQ(desk.sheets, Strings{" |" + out()});
  EXPECT_EQ(platform.statuses, (Strings{"Enter file name for your netfile", "Generating netfile...",
                                        "Loading rules structure table X12", "Loading rules table X12", ""}));
}

// The run's file is one the filer names: through a link (or a chain of
// them), or under its own name in any case of letters, last year's tax file
// is refused with the writer's reason and left as it was; a link to this
// year's file keeps the link and replaces the file it leads to, which keeps
// its permissions.
TEST_F(RuleGeneratorTest, TheRunsFileIsWrittenAsEveryFileTheFilerNamesIs) {
  x12({{"INTERCHANGE"}, {"HD", "HEAD", "1", "M", "1"}, {"ENDINTERCHANGE"}},
      {{"# main"}, {"GROUP", "HEAD"}, {"H1", "x", "1", "", "1", "1", "a letter", "first_name,ID"}, {"ENDGROUP"}});
  namespace fs = std::filesystem;
  const std::string last = help.path("last.X18"), lower = help.path("lower.x18");
  for (const std::string& f : {last, lower}) std::ofstream(f, std::ios::binary) << "last year's return";
  fs::create_symlink(last, help.path("link.WS"));
  fs::create_symlink("link.WS", help.path("chain.WS"));
  fs::create_symlink("lower.x18", help.path("lower.WS"));
  const std::string refused = " is not written over: it is what File > Start from Last Year's Return reads. "
                              "Choose another name.";
  const struct {
    std::string name, said;
  } cases[] = {
      {help.path("link.WS"), "link.WS (a link to last.X18)"},
      {help.path("chain.WS"), "chain.WS (a link to last.X18)"},
      {help.path("lower.WS"), "lower.WS (a link to lower.x18)"},
      {lower, "lower.x18"},
  };
  for (const auto& c : cases) {
    thisWorkBook().setGV(2, "before");
    platform.clear();
    desk.sheets.clear();
    reviewed();
    platform.saveAnswers.push_back(c.name);
    rules::output_netfile();
    EXPECT_EQ(platform.alertTexts(),
              Strings{"Unable to save to file " + c.name +
                      ". Please check file attributes for permissions.\nOr, you can use a different file name.\n"
                      "Last year's tax file " + c.said + refused})
        << c.name;
    EXPECT_EQ(thisWorkBook().getGV(2), "before") << c.name;
    EXPECT_TRUE(desk.sheets.empty()) << c.name;
  }
  for (const std::string& f : {last, lower}) {
    std::ifstream in(f, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "last year's return") << f;
  }

  std::ofstream(help.path("this.WS"), std::ios::binary) << std::string(200, 'Z');
  fs::permissions(help.path("this.WS"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("this.WS", help.path("thislink.WS"));
  platform.clear();
  reviewed();
  platform.saveAnswers.push_back(help.path("thislink.WS"));
  rules::output_netfile();
  EXPECT_EQ(platform.alertTexts(), Strings{});
  EXPECT_TRUE(fs::is_symlink(help.path("thislink.WS")));
  std::ifstream in(help.path("this.WS"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "HD*X!");
  EXPECT_EQ(fs::status(help.path("this.WS")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(RuleGeneratorTest, AStructureTableTooLongForItsRowsEndsTheRunWithNothingWritten) {
  std::string rows = "INTERCHANGE\r\n";
  for (int i = 0; i < rules::kStructRows; ++i) rows += "HD\tG\t1\t\t1\r\n";
  help.write("X12", rows + "EOF\r\n" + kFirstRow + tsv({{"GROUP", "G"}, {"E", "v", "1", "", "1", "1", "v", "x"}, {"ENDGROUP"}}));
  EXPECT_EQ(run(), "");
  EXPECT_EQ(platform.alertTexts(), Strings{"The structure table of X12 holds more than 150 rows."});
  EXPECT_TRUE(desk.sheets.empty());
  EXPECT_EQ(thisWorkBook().file2, nullptr);
}

TEST_F(RuleGeneratorTest, AnOutputFileNumberOtherThanTwoTenOrTwentyIsRefused) {
  EXPECT_EQ(rules::openOutputFile(out(), 3), -1);
  EXPECT_EQ(platform.alertTexts(), Strings{"Undefined file number"});
  EXPECT_FALSE(written());
  EXPECT_EQ(rules::openOutputFile(out(), 20), 0);
  rules::closeOutputFiles();
  EXPECT_TRUE(written());
}

// ------------------------------------------------------------ the walk

TEST_F(RuleGeneratorTest, LoopPassesAskForSuccessiveOccurrencesAndModeOneForTheFirst) {
  x12({{"INTERCHANGE"},
       {"LOOP", "L", "", "", "3"},
       {"S", "G", "0", "", "2"},
       {"ENDLOOP", "L"},
       {"T", "G", "1", "", "2"},
       {"ENDINTERCHANGE"},
       {"AFTER", "G", "1", "", "1"}},
      {{"# rows of one group, seven times"},
       {"GROUP", "G"}, {"E", "A", "1", "", "1", "1", "a", "x"}, {"ENDGROUP"},
       {"GROUP", "G"}, {"E", "B", "1", "", "1", "1", "b", "x"}, {"ENDGROUP"},
       {"GROUP", "G"}, {"E", "C", "1", "", "1", "1", "c", "x"}, {"ENDGROUP"},
       {"GROUP", "G"}, {"E", "D", "1", "", "1", "1", "d", "x"}, {"ENDGROUP"},
       {"GROUP", "G"}, {"E", "E", "1", "", "1", "1", "e", "x"}, {"ENDGROUP"},
       {"GROUP", "G"}, {"E", "F", "1", "", "1", "1", "f", "x"}, {"ENDGROUP"},
       {"GROUP", "G"}, {"E", "G", "1", "", "1", "1", "g", "x"}, {"ENDGROUP"}});
  // passes 1 to 3 ask for 1-2, 3-4, 5-6; the mode "1" row twice for the
  // first; nothing after the interchange
  EXPECT_EQ(run(), "S*A!S*B!S*C!S*D!S*E!S*F!T*A!T*A!");
  EXPECT_TRUE(platform.alertTexts().empty());
}

TEST_F(RuleGeneratorTest, ALoopNamedAfterItsGroupEndsWhenTheGroupRunsOut) {
  const auto tables = [&](const char* loopName) {
    x12({{"INTERCHANGE"},
         {"LOOP", loopName, "", "", "5"},
         {"S", "G", "0", "", "1"},
         {"T", "H", "1", "", "1"},
         {"ENDLOOP", loopName},
         {"ENDINTERCHANGE"}},
        {{"#"},
         {"GROUP", "G"}, {"E", "A", "1", "", "1", "1", "a", "x"}, {"ENDGROUP"},
         {"GROUP", "G"}, {"E", "B", "1", "", "1", "1", "b", "x"}, {"ENDGROUP"},
         {"GROUP", "H"}, {"E", "X", "1", "", "1", "1", "x", "x"}, {"ENDGROUP"}});
  };
  tables("LOOP_G");
  EXPECT_EQ(run(), "S*A!T*X!S*B!T*X!");
  // under another name the rows after an absent group are still walked, and
  // the loop goes on while they complete
  tables("LOOP_Z");
  EXPECT_EQ(run(), "S*A!T*X!S*B!T*X!T*X!T*X!T*X!");
}

TEST_F(RuleGeneratorTest, ASourceLoopStepsThroughTheStatementsUpToAGroupMark) {
  copies("T2125", 2);
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(enter("T2125", "line8810", "100", i));
  x12({{"INTERCHANGE"},
       {"LOOP", "LOOP_TFS1", "", "", "10"}, {"Q", "SEQ", "1", "M", "1"}, {"ENDLOOP", "LOOP_TFS1"},
       {"LOOP", "LOOP_TFS2", "", "", "10"}, {"Q", "SEQ", "1", "M", "1"}, {"ENDLOOP", "LOOP_TFS2"},
       {"LOOP", "LOOP_TFS3", "", "", "10"}, {"Q", "SEQ", "1", "M", "1"}, {"ENDLOOP", "LOOP_TFS3"},
       {"LOOP", "LOOP_TFS4", "", "", "10"}, {"R", "SEQ", "1", "M", "1"}, {"ENDLOOP", "LOOP_TFS4"},
       {"ENDINTERCHANGE"}},
      {{"#"}, {"GROUP", "SEQ"}, {"N", "SEQNO", "3"}, {"C", "SENUM", "3"}, {"ENDGROUP"}});
  help.write("T2125", kFirstRow + tsv({{"#"}, {"GROUP", "SEQ"}, {"N", "SEQNO", "3"}, {"C", "SENUM", "3"}, {"ENDGROUP"}}));
  // the main return, both statements, then the mark; the two loops after
  // meet the other marks, the last one the main return again
  EXPECT_EQ(run(), "Q*0*-1!Q*1*0!Q*2*1!R*3*2!");
  EXPECT_TRUE(platform.alertTexts().empty());
}

TEST_F(RuleGeneratorTest, TheStructureTablesFaultsStopTheWalkWithTheirMessages) {
  struct Case {
    std::initializer_list<Cells> structure;
    const char* message;
    const char* bytes;
  };
  const Case cases[] = {
      {{{"HD", "G", "1", "", "1"}}, "No INTERCHANGE start point", ""},
      {{{"INTERCHANGE"}, {"LOOP", "L", "", "", "2"}, {"HD", "G", "1", "", "1"}, {"ENDINTERCHANGE"}},
       "End of INTERCHANGE at level 2", "HD*V!"},
      {{{"INTERCHANGE"}, {"HD", "G", "1", "", "1"}, {"INTERCHANGE"}, {"ENDINTERCHANGE"}}, "INTERCHANGE in INTERCHANGE",
       "HD*V!"},
      {{{"INTERCHANGE"}, {"HD", "G", "7", "", "1"}, {"ENDINTERCHANGE"}}, "Unexpected type found:7", ""},
      {{{"INTERCHANGE"}, {"LOOP", "A", "", "", "1"}, {"HD", "G", "1", "", "1"}, {"ENDLOOP", "B"}, {"ENDINTERCHANGE"}},
       "End of INTERCHANGE when searching for ENDLOOPA", "HD*V!"},
      {{{"INTERCHANGE"}, {"HD", "MISSING", "1", "M", "1"}, {"ENDINTERCHANGE"}}, "No GROUP FOUND:MISSING", ""},
  };
  for (const Case& c : cases) {
    platform.clear();
    x12(c.structure, {{"#"}, {"GROUP", "G"}, {"E", "v", "1", "", "1", "1", "v", "x"}, {"ENDGROUP"}});
    EXPECT_EQ(run(), c.bytes) << c.message;
    EXPECT_EQ(platform.alertTexts(), Strings{c.message});
    EXPECT_EQ(thisWorkBook().errorno, 1) << c.message;
    EXPECT_TRUE(desk.sheets.empty()) << c.message;
  }
}

// ------------------------------------------------------------ the groups

TEST_F(RuleGeneratorTest, ASegmentKeepsThePlacesOfItsEmptyElementsButNoneAtItsEnd) {
  ruleTable({{"#"},
             {"GROUP", "G"},
             {"E1", "a", "1", "", "1", "5", "one", "x"},
             {"E2", "", "1", "", "1", "5", "two", "x"},
             {"E3", "b", "1", "", "1", "5", "three", "x"},
             {"E4", "", "1", "", "1", "5", "four", "x"},
             {"E5", "ignored", "9"},
             {"ENDGROUP"}});
  EXPECT_EQ(segment(), "S*A**B!");
  EXPECT_EQ(lastResult, 0);
  EXPECT_EQ(rules::getVar("SENUM"), 1);
}

TEST_F(RuleGeneratorTest, BlanksAreKeptInFixedLengthsAndTrimmedInOthers) {
  struct Case {
    const char* value;
    const char* requirement;
    const char* least;
    const char* most;
    const char* bytes;  // "" when the value is missing and the run stops
  };
  const Case cases[] = {
      {"ab ", "", "3", "3", "S*AB !"},  {"ab ", "", "1", "20", "S*AB!"}, {" ab ", "D", "1", "20", "S* AB !"},
      {" ", "M", "1", "20", ""},        {" ", "S", "1", "20", "S* !"},   {"", "S", "1", "20", ""},
      {"", "M", "1", "20", ""},         {"", "", "1", "20", "S!"},       {"été", "", "1", "3", "S*\xC9T\xC9!"},
  };
  for (const Case& c : cases) {
    freshReview();
    thisWorkBook().errorno = 0;
    ruleTable({{"#"}, {"GROUP", "G"}, {"E1", c.value, "1", c.requirement, c.least, c.most, "Value", "first_name,ID"},
               {"ENDGROUP"}});
    std::string want = c.bytes;
    EXPECT_EQ(segment(), want) << "'" << c.value << "' " << c.requirement;
    if (want.empty()) {
      EXPECT_EQ(items(), Strings{"Mandatory field is missing: Value"}) << c.value;
      EXPECT_EQ(thisWorkBook().errorno, 1);
    }
  }
}

TEST_F(RuleGeneratorTest, AValueOfTheWrongLengthIsAReviewItemOrAFaultOfTheTable) {
  ruleTable({{"#"}, {"GROUP", "G"}, {"E1", "abcdef", "1", "", "2", "4", "Postal code", "postal_code,ID"}, {"ENDGROUP"}});
  thisWorkBook().inReview = true;
  EXPECT_EQ(segment(), "") << "nothing is written in the review pass";
  EXPECT_EQ(lastResult, 0);
  EXPECT_EQ(items(), Strings{"Invalid field length 6:Postal code.\nThe valid length is between 2 and 4."});
  EXPECT_EQ(rules::getVar("SENUM"), 1) << "counted in the review pass too";
  // outside the review pass the run stops, the segment unwritten
  thisWorkBook().inReview = false;
  freshReview();
  ruleTable({{"#"}, {"GROUP", "G"}, {"E1", "abcdef", "1", "", "2", "4", "Postal code", "postal_code,ID"}, {"ENDGROUP"}});
  EXPECT_EQ(segment(), "");
  EXPECT_EQ(lastResult, 1);
  EXPECT_EQ(thisWorkBook().errorno, 1);
  // without a location it is the table's fault, in the review pass as well
  thisWorkBook().inReview = true;
  thisWorkBook().errorno = 0;
  freshReview();
  ruleTable({{"#"}, {"GROUP", "G"}, {"E1", "abcdef", "1", "", "2", "", "Postal code", ""}, {"ENDGROUP"}});
  segment();
  EXPECT_EQ(platform.alertTexts(), Strings{"Un-defined field in rule file: Postal code"});
  EXPECT_EQ(thisWorkBook().errorno, 1);
  EXPECT_TRUE(items().empty());
}

TEST_F(RuleGeneratorTest, OccurrencesCountOnlyTheGroupsWhoseConditionHolds) {
  source.conditions = {{"IsFirst", false}, {"IsSecond", true}};
  source.rowTexts = {{"name:2", "Partner two"}};
  ruleTable({{"#"},
             {"GROUP", "G", "$IsFirst"}, {"E", "first", "1", "", "1", "20", "e", "x"}, {"ENDGROUP"},
             {"GROUP", "G", "$IsSecond"}, {"E", "$name,2", "1", "", "1", "20", "e", "x"}, {"ENDGROUP"},
             {"GROUP", "G"}, {"E", "third", "1", "", "1", "20", "e", "x"}, {"ENDGROUP"}});
  EXPECT_EQ(segment(1), "S*PARTNER TWO!");
  EXPECT_EQ(segment(2), "S*THIRD!");
  // a third occurrence that is not there: absent, mandatory or not
  EXPECT_EQ(segment(3, "M"), "");
  EXPECT_EQ(lastResult, 2);
  EXPECT_TRUE(platform.alertTexts().empty());
  // a mandatory group with no occurrence at all stops the run
  EXPECT_EQ(bytesOf([&] { lastResult = rules::extract_Group("S", "NONE", "M", 1); }), "");
  EXPECT_EQ(platform.alertTexts(), Strings{"No GROUP FOUND:NONE"});
  EXPECT_EQ(thisWorkBook().errorno, 1);
}

TEST_F(RuleGeneratorTest, AGroupAtTheTablesFirstRowIsNeverFound) {
  ruleTable({{"GROUP", "G"}, {"E", "x", "1", "", "1", "1", "e", "x"}, {"ENDGROUP"}});
  EXPECT_EQ(segment(), "");
  EXPECT_EQ(lastResult, 2);
}

TEST_F(RuleGeneratorTest, FieldReferencesReadTheNamedFormOrTheSourcesCopy) {
  ASSERT_TRUE(enter("ID", "first_name", "Zoé"));
  ruleTable({{"#"},
             {"GROUP", "G"},
             {"E1", "(first_name,ID)", "1", "M", "1", "20", "", ""},
             {"E2", "(no_such_field,ID)", "1", "", "1", "20", "", ""},
             {"ENDGROUP"}});
  EXPECT_EQ(segment(), "S*ZO\xC9*0!");
  const WorkBook& wb = thisWorkBook();
  EXPECT_EQ(wb.rules[2][6], "first_name on form ID");
  EXPECT_EQ(wb.rules[2][7], "first_name,ID");
  EXPECT_EQ(wb.rules[2][1], "Zoé") << "the value stays in the cell until the table is read again";
}

TEST_F(RuleGeneratorTest, ASubgroupWritesItsRowsAsTheyStand) {
  ruleTable({{"#"},
             {"GROUP", "G"},
             {"E1", "a", "1", "", "1", "5", "e", "x"},
             {"E2", "SUB", "10"},
             {"E3", "c", "1", "", "1", "5", "e", "x"},
             {"ENDGROUP"},
             {"SUBGROUP", "SUB"},
             {"S1", " kept as is ", "1"},
             {"S2", "", "1"},
             {"ENDSUBGROUP"}});
  EXPECT_EQ(segment(), "S*A** kept as is **C!");
  ruleTable({{"#"}, {"GROUP", "G"}, {"E1", "a", "1", "", "1", "5", "e", "x"}, {"E2", "LOST", "10"}, {"ENDGROUP"}});
  segment();
  EXPECT_EQ(platform.alertTexts(), Strings{"No SUBGROUP FOUND:LOST"});
  EXPECT_EQ(thisWorkBook().errorno, 1);
}

TEST_F(RuleGeneratorTest, TextOutsideWindows1252IsWrittenAsAQuestionMark) {
  ruleTable({{"#"}, {"GROUP", "G"}, {"E1", "\xE2\x82\xAC \xC5\x93 \xE6\xBC\xA2", "1", "D", "1", "20", "e", "x"}, {"ENDGROUP"}});
  EXPECT_EQ(segment(), "S*\x80 \x8C ?!");
}

// ----------------------------------------------------- the coded lines

rules::CodedLine line(const char* code, const char* type, const char* source, const char* mandatory = "") {
  return {code, type, source, mandatory, std::string("Line ") + code, std::string("line") + code + ",T1"};
}

// Asks variable `name` again and again: "result:text" each time, up to the
// first -1.
Strings drain(const char* code, const char* amount) {
  Strings got;
  for (int i = 0; i < 20; ++i) {
    std::string out;
    const int r = rules::find_Variable(code, out);
    if (r != 0) {
      got.push_back(std::to_string(r));
      return got;
    }
    std::string value;
    const int a = rules::find_Variable(amount, value);
    got.push_back(out + "=" + (a == 0 ? value : std::to_string(a)));
  }
  return got;
}

TEST_F(RuleGeneratorTest, TheReturnsLinesComeOneAtATimeWithTheirAmounts) {
  rules::working().field = {line("1", "$", "0"),     line("2", "$", "0.00"),  line("3", "$/C", "12.34"),
                            line("4", "A", "text"),  line("5", "$", "12.34"), line("6", "N", "3.9"),
                            line("7", "$", "-0.00"), line("8", "$", "*77"),   line("", "$", "99"),
                            line("9", "$", "5")};
  rules::working().sfield = {line("50", "$/C", "0,00"), line("51", "$/C", "0.5"), line("52", "$", "-0"),
                             line("53", "N", "-2.5"), line("", "$", "9")};
  thisWorkBook().currRulesSheet = &source;
  // zeros in any form file nothing, a text line of the return never files,
  // "*" values stand as they are; "Sfield" follows at once, and its amount
  // is read from its own entry
  EXPECT_EQ(drain("TIA_3_817", "TIA_3_782"),
            (Strings{"3=1234", "5=12", "6=*3", "8=*77", "51=50", "53=*-2", "-1"}));
  EXPECT_TRUE(platform.alertTexts().empty());
  EXPECT_EQ(thisWorkBook().in_field, 0);
  // a name that is none of the six
  std::string out = "x";
  EXPECT_EQ(rules::find_Variable("TIA_4_817", out), -1);
  EXPECT_EQ(out, "");
}

TEST_F(RuleGeneratorTest, AMandatoryLineOfTheReturnWithoutAValueStopsTheRunOutsideTheReview) {
  rules::working().field = {line("1", "$", "0", "M"), line("2", "$", "7")};
  rules::working().sfield = {};
  std::string out;
  EXPECT_EQ(rules::find_Variable("TIA_3_817", out), -2);
  EXPECT_EQ(thisWorkBook().fieldCurr, 0) << "the scan stays on the line";
  EXPECT_EQ(items(), Strings{"Mandatory field is missing: Line 1"});
  // the review pass lists it and goes on
  freshReview();
  thisWorkBook().inReview = true;
  rules::working().field = {line("1", "$", "0", "M"), line("2", "$", "7")};
  thisWorkBook().fieldCurr = 0;
  EXPECT_EQ(drain("TIA_3_817", "TIA_3_782"), (Strings{"2=7", "-1"}));
  EXPECT_EQ(items(), Strings{"Mandatory field is missing: Line 1"});
}

TEST_F(RuleGeneratorTest, AStatementsLinesFileEveryTypeAndRefuseATextAmount) {
  source.texts = {{"code", "9000"}, {"amount", "12.34"}, {"none", ""}};
  rules::working().statement = {line("$code", "$", "$amount"), line("$none", "$", "5"),  line("9100", "$/C", "12.34"),
                                line("9200", "N", "3.9"),     line("9300", "$", "*5"),  line("9400", "$", "0"),
                                line("", "$", "3"),           line("9500", "A", "text")};
  WorkBook& wb = thisWorkBook();
  wb.currRulesSheet = wb.currVarSheet = &source;
  wb.fieldCurr = 0;
  // a code from a method, an empty code passed over (and the scan goes on
  // past it), "*" without a meaning of its own
  EXPECT_EQ(drain("TIA_7_817", "TIA_7_782"), (Strings{"9000=12", "9100=1234", "9200=*3", "9300=0", "9500=-1", "-1"}));
  EXPECT_EQ(platform.alertTexts(), Strings{"Wrong format A found in field:9500"});
  EXPECT_EQ(wb.rules.size(), 2000u);
  wb.fieldCurr = 0;
  EXPECT_EQ(drain("TIA_9_817", "TIA_9_782").front(), "9000=12") << "both names of a pair read alike";
}

TEST_F(RuleGeneratorTest, AJurisdictionsLineReadsTheLastListedFormOfTheProvince) {
  ASSERT_TRUE(enter("ID", "dec31_province", "BC"));
  ASSERT_TRUE(enter("T4", "box14", "50000"));
  ASSERT_EQ(num("line26000", "T1"), 50000);
  ASSERT_EQ(num("line41", "BC428"), 50000);
  rules::working().field = {};
  rules::working().sfield = {line("60", "$/C", "(line41,province,BC428,AB428,BC428MJ)"),
                             line("61", "$/C", "(line41,province,BC428MJ,AB428,BC428)")};
  // the first list ends with the multiple-jurisdiction form, which has no
  // such line (0); the second with the resident's form
  EXPECT_EQ(drain("TIA_3_817", "TIA_3_782"), (Strings{"61=5000000", "-1"}));
  EXPECT_EQ(rules::working().sfield[1].message, "line41 on form BC428");
  EXPECT_EQ(rules::working().sfield[0].source, "0.00");
}

// ------------------------------------------------------ a whole run

// A worked return with one business statement, through tables that use the
// variables, the counters, fields and a loop over the sources.
TEST_F(RuleGeneratorTest, AWholeRunWritesTheReturnAndItsStatementAndChangesNoTable) {
  ASSERT_TRUE(enter("ID", "first_name", "Anne-Marie"));
  ASSERT_TRUE(enter("ID", "last_name", "Côté"));
  ASSERT_TRUE(enter("ID", "SIN", "046454286"));
  ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
  ASSERT_TRUE(enter("T4", "box14", "50000"));
  ASSERT_TRUE(enter("T2125", "part1", "X"));
  ASSERT_TRUE(enter("T2125", "line_A", "50000.40"));
  ASSERT_TRUE(enter("T2125", "line8810", "2000"));
  ASSERT_EQ(disp("netfile", "T2125"), "1");

  x12({{"INTERCHANGE"},
       {"HD", "HEAD", "1", "M", "1"},
       {"LOOP", "LOOP_TFS", "", "", "10"},
       {"SC", "SRC", "1", "M", "1"},
       {"LN", "LINES", "1", "", "2"},
       {"ENDLOOP", "LOOP_TFS"},
       {"LOOP", "LOOP_TFS2", "", "", "1"}, {"ENDLOOP", "LOOP_TFS2"},
       {"LOOP", "LOOP_TFS3", "", "", "1"}, {"ENDLOOP", "LOOP_TFS3"},
       {"LOOP", "LOOP_TFS4", "", "", "1"}, {"TR", "TRAIL", "1", "M", "1"}, {"ENDLOOP", "LOOP_TFS4"},
       {"ENDINTERCHANGE"}},
      {{"# the main return"},
       {"GROUP", "HEAD"},
       {"H1", "(first_name,ID)", "1", "M", "1", "30", "", ""},
       {"H2", "(last_name,ID)", "1", "M", "1", "30", "", ""},
       {"H3", "(SIN,ID)", "1", "M", "9", "9", "", ""},
       {"ENDGROUP"},
       {"GROUP", "SRC"}, {"S1", "SEQNO", "3"}, {"S2", "R", "1", "", "1", "1", "kind", "x"}, {"ENDGROUP"},
       {"GROUP", "LINES"}, {"L1", "TIA_3_817", "2"}, {"L2", "TIA_3_782", "2"}, {"ENDGROUP"},
       {"GROUP", "TRAIL"}, {"T1", "SENUM", "3"}, {"ENDGROUP"}});
  help.write("T2125", kFirstRow + tsv({{"# a business statement"},
                           {"GROUP", "SRC"}, {"S1", "SEQNO", "3"}, {"S2", "B", "1", "", "1", "1", "kind", "x"},
                           {"S3", "(business_name)", "1", "", "1", "30", "", ""}, {"ENDGROUP"},
                           {"GROUP", "LINES"}, {"L1", "TIA_7_817", "2"}, {"L2", "TIA_7_782", "2"}, {"ENDGROUP"}}));

  const auto tableOf = [](const FilingLines& t) {
    Strings rows;
    for (int i = 0; i < t.fieldCount; ++i)
      rows.push_back(t.getNetfileFieldName(i) + "|" + t.getNetfileFieldType(i) + "|" + t.getNetfileFieldValueType(i) +
                     "|" + t.getNetfileFieldMsg(i));
    return rows;
  };
  const auto tablesNow = [&] {
    std::vector<Strings> all;
    for (const char* form : {"Field", "Sfield", "T2125"})
      all.push_back(tableOf(*dynamic_cast<const FilingLines*>(engine().current().form(form)->copy(0))));
    return all;
  };
  const std::vector<Strings> before = tablesNow();

  // The main return: its first two lines with a value are employment income
  // (10100) and gross business income (13499, the statement's 50,000.40),
  // both 50,000 in whole dollars. The
  // statement: adjusted gross sales (8000) and gross business income
  // (8299), 50,000.40 filed as whole dollars. Its name is empty, so the
  // element is left out. The trailer is the eighth segment: -1 for the
  // first, one more for each. The main return comes round again after the
  // group marks, read by the last of the source loops.
  const std::string want = std::string("HD*ANNE-MARIE*C\xD4T\xC9*046454286!") + "SC*0*R!" + "LN*10100*50000!" +
                           "LN*13499*50000!" + "SC*1*B!" + "LN*8000*50000!" + "LN*8299*50000!" + "TR*6!";
  EXPECT_EQ(run(), want);
  EXPECT_TRUE(platform.alertTexts().empty()) << ::testing::PrintToString(platform.alertTexts());
  EXPECT_EQ(desk.sheets, Strings{"Anne-Marie Côté|" + out()});
  // every coded-line table as it was, sorted, with its sources
  EXPECT_EQ(tablesNow(), before);
  const Strings field = tablesNow()[0];
  EXPECT_TRUE(std::is_sorted(field.begin(), field.end()));
  EXPECT_NE(std::find(field.begin(), field.end(), "10100|$|(line10100,T1)|"), field.end());

  // the review pass writes nothing and lists what is missing
  std::filesystem::remove(out());
  ASSERT_TRUE(enter("ID", "first_name", ""));
  freshReview();
  thisWorkBook().inReview = true;
  rules::output_netfile();
  thisWorkBook().inReview = false;
  EXPECT_FALSE(written());
  EXPECT_EQ(items(), Strings{"Mandatory field is missing: first_name on form ID"});
  EXPECT_EQ(tablesNow(), before);
}

}  // namespace
}  // namespace ledger::testing
