#include <gtest/gtest.h>

#include <clocale>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "print/core/PageFill.h"
#include "print/core/PrintLists.h"
#include "tests/support/EngineFixture.h"

namespace ledger {
namespace {

// A row of a scanned page frame: the fields it shows and its kind.
ScanRow scanRow(std::vector<std::string> names, std::string kind = {}) {
  ScanRow r;
  r.names = std::move(names);
  r.kind = std::move(kind);
  return r;
}

TEST(InputWidth, FromCharacterCountAndFont) {
  EXPECT_EQ(inputWidth(1, 16, "\"Arial Narrow\", sans-serif"), 16);  // 12 * 0.5 + 10
  EXPECT_EQ(inputWidth(10, 16, "Arial"), 114);                      // 72 + 42
  EXPECT_EQ(inputWidth(1, 16, "Arial"), 43);                        // 7.2 + 36
}

TEST(BoxStyle, DeclaredOrComputedWidth) {
  int w = 0;
  const std::string declared = boxStyle("color:red; width:114px", "10pt", "300px", 4, w);
  EXPECT_EQ(w, 110);
  EXPECT_NE(declared.find("width:110;"), std::string::npos);
  EXPECT_NE(declared.find("height:10pt"), std::string::npos);
  EXPECT_NE(declared.find("border-left:thin solid black"), std::string::npos);
  // Without a declared width, the computed one follows every declaration.
  const std::string computed = boxStyle("", "10pt", "100px", 24, w);
  EXPECT_EQ(w, 76);
  std::size_t n = 0;
  for (auto at = computed.find(";width:76"); at != std::string::npos;
       at = computed.find(";width:76", at + 1))
    ++n;
  EXPECT_EQ(n, 7u);  // "", four borders, the height and the empty tail each get one
}

TEST(LabelBox, BlackNumberCells) {
  struct Case {
    const char *bg, *text, *id;
    int width;
  } cases[] = {
      {"rgb(0, 0, 0)", "10100", "lbl10100", 32},
      {"rgb(51, 51, 51)", "+10100", "lbl10100", 38},
      {"rgb(0, 0, 0)", "10100=", "lbl10100", 38},
      {"rgb(0, 0, 0)", "\xC2\xA0 236 ", "lbl236", 28},
      {"rgb(0, 0, 0)", "A1", nullptr, 0},
      {"rgb(0, 0, 0)", "", nullptr, 0},
      {"rgb(255, 255, 255)", "10100", nullptr, 0},
  };
  for (const Case& c : cases) {
    const auto l = labelBox({c.bg, c.text});
    if (!c.id) {
      EXPECT_FALSE(l) << c.text;
      continue;
    }
    ASSERT_TRUE(l) << c.text;
    EXPECT_EQ(l->id, c.id);
    const std::string w = std::to_string(c.width);
    EXPECT_NE(l->script.find("Raphael(\"" + std::string(c.id) + "\", " + w + ",16)"), std::string::npos)
        << l->script;
    EXPECT_NE(l->script.find("paper.rect(0,0," + w + ",16)"), std::string::npos);
  }
  const auto six = labelBox({"rgb(0, 0, 0)", "+10100"});
  EXPECT_NE(six->script.find("paper.text(19,8,\"+10100\")"), std::string::npos);
}

TEST(FrameScale, ClassNamePrefixes) {
  std::string h;
  EXPECT_EQ(frameScale("smallprint", h), 0.8);
  EXPECT_EQ(h, "10pt");
  EXPECT_EQ(frameScale("Small", h), 1);
  EXPECT_EQ(frameScale("large", h), 0.4);
  EXPECT_EQ(h, "9pt");
  EXPECT_EQ(frameScale("medium x", h), 0.6);
}

TEST(ScaleRow, HeightsRoundedDownToQuarterPoints) {
  const RowEdit e = scaleRow({"30", true, "color:red;height:20pt"}, 0.4);
  EXPECT_EQ(e.height, "12");
  EXPECT_EQ(e.style, ";color:red;height:7.50");
  const RowEdit none = scaleRow({std::nullopt, false, std::nullopt}, 1);
  EXPECT_FALSE(none.style);
}

// A desktop with a comma-decimal number locale (fr_CA, that of many filers)
// scales the same rows: a height of 12.75pt is not read as 12.
TEST(ScaleRow, TheSameUnderACommaDecimalLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "fr_CA.UTF-8")) GTEST_SKIP() << "no fr_CA.UTF-8 locale here";
  const RowEdit e = scaleRow({"17", true, "height:12.75pt"}, 1);
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_EQ(e.style, ";height:12.75");
}

class Filling : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    reopenCheck = false;
    barcodes() = {};
    EXPECT_TRUE(enter("ID", "first_name", "Ann"));
    EXPECT_TRUE(enter("ID", "last_name", "Lee"));
    EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  }
  FormData& copy(const std::string& form) { return *engine().current().form(form)->copy(0); }
  static ScanElement element(const std::string& name, const std::string& style = "width:200px") {
    return {name, style, std::string("10"), "16px", "Arial", "100px"};
  }
};

TEST_F(Filling, ValuesShownInBoxes) {
  ScanFrame frame;
  frame.selects = {{"dec31_province", std::string("width:200px"), {}, "", "", "100px"},
                   {"dec31_province", std::string("width:100px"), {}, "", "", "100px"}};
  PageScan scan{{frame}, {}};
  FormData& id = copy("ID");
  dispValueToWrite(id.field("dec31_province")) = "ON";
  const PageFill fill = fillPage(scan, id, "ID");
  ASSERT_EQ(fill.frames[0].selects.size(), 2u);
  EXPECT_EQ(fill.frames[0].selects[0].html, "Ontario");
  EXPECT_EQ(fill.frames[0].selects[1].html, "ON");
}

// A claim box prints as its tick or as nothing, whatever it holds inside
// (Schedule 5A's 30500 box keeps its line number as its value), and only
// where its line holds an amount: a mother of 79, infirm, claimed on lines
// 30450 and 31800, read "Claim line 30500 for this dependant X" on the paper
// with no 30500 amount, the box being ticked in every copy.
TEST_F(Filling, AClaimBoxPrintsItsTickOnlyWhereItsLineHoldsAnAmount) {
  use("S5A");
  FormData& s5a = copy("S5A");
  ASSERT_EQ(dispValueOf(s5a.field("chart2_claim30500")).str(), "30500");
  for (const char* line : {"30450", "31800"}) {
    dispValueToWrite(s5a.field(std::string("chart2_claim") + line)) = "X";
    numValueOf(s5a.field(std::string("chart2_amount") + line)) = 1000;
  }
  dispValueToWrite(s5a.field("chart2_claim33199")) = "X";  // ticked, but no amount
  ScanFrame frame;
  frame.inputs = {element("chart2_claim30500"), element("chart2_claim30450"), element("chart2_claim31800"),
                  element("chart2_claim33199"), element("chart2_claim30400"), element("chart2_first_name")};
  dispValueToWrite(s5a.field("chart2_first_name")) = "Rose";
  const PageFill fill = fillPage(PageScan{{frame}, {}}, s5a, "S5A");
  ASSERT_EQ(fill.frames[0].inputs.size(), 6u);
  std::vector<std::string> printed;
  for (const ElementEdit& e : fill.frames[0].inputs) printed.push_back(e.html);
  EXPECT_EQ(printed, (std::vector<std::string>{"", "X", "X", "", "", "Rose"}));
  // The claim rows without an amount stay off the paper; the name stays.
  ScanFrame rows;
  rows.rows = {scanRow({"chart2_claim30500"}), scanRow({"chart2_claim30450"}), scanRow({"chart2_claim33199"}),
               scanRow({"chart2_first_name"})};
  EXPECT_EQ(droppedRows(rows, s5a), (std::vector<bool>{true, false, true, false}));
  // With the infirm child's amount worked out, the 30500 box prints its tick.
  numValueOf(s5a.field("chart2_amount30500")) = 2230;
  EXPECT_EQ(fillPage(PageScan{{frame}, {}}, s5a, "S5A").frames[0].inputs[0].html, "X");
}

TEST_F(Filling, T1AmountsUseTheCentsSeparatorAndIdFramesReadFormID) {
  set("T1", "line10100", "1234.56");
  ScanFrame idFrame, t1Frame;
  idFrame.inputs = {element("first_name")};
  t1Frame.inputs = {element("line10100"), element("first_name")};
  PageScan scan{{idFrame, ScanFrame{}, t1Frame}, {}};
  const PageFill fill = fillPage(scan, copy("T1"), "T1");
  EXPECT_EQ(fill.frames[0].inputs[0].html, "Ann");
  ASSERT_EQ(fill.frames[2].inputs.size(), 1u);
  EXPECT_EQ(fill.frames[2].inputs[0].html, "1,234&#9474;56");
  EXPECT_NE(fill.frames[2].inputs[0].style.find("width:110;"), std::string::npos);
  // A page naming a field its copy lacks is logged, never put to the filer.
  EXPECT_TRUE(platform.alerts.empty()) << platform.lastAlertText();
  EXPECT_TRUE(platform.logged("Can't find field: first_name"));
}

// Line 13000 stands twice on the T1's first page (the wording of the other
// income and its amount): each of its cells gets its own drawing, so neither
// box is left empty and neither holds two numbers.
TEST_F(Filling, ANumberStandingTwiceGetsABoxInEachCell) {
  ScanFrame frame;
  frame.cells = {{"rgb(0, 0, 0)", "13000"}, {"rgb(255, 255, 255)", "Other income"}, {"rgb(0, 0, 0)", "13000"},
                 {"rgb(0, 0, 0)", "13010"}};
  PageScan scan{{frame}, {}};
  const PageFill fill = fillPage(scan, copy("T1"), "T1");
  const auto& labels = fill.frames[0].labels;
  ASSERT_EQ(labels.size(), 3u);
  const struct {
    int cell;
    const char* id;
  } want[] = {{0, "lbl13000"}, {2, "lbl13000-2"}, {3, "lbl13010"}};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(labels[k].cell, want[k].cell);
    EXPECT_EQ(labels[k].id, want[k].id);
    EXPECT_NE(labels[k].script.find("Raphael(\"" + std::string(want[k].id) + "\", 32,16)"), std::string::npos)
        << labels[k].script;
  }
}

TEST_F(Filling, HeadersFootersAndPageNumbers) {
  PageScan scan;
  scan.frames.resize(3);
  scan.blockIds = {"header", "footer", "header", "FOOTER1", "header", "footer2"};
  const PageFill fill = fillPage(scan, copy("S3"), "S3");
  ASSERT_EQ(fill.blocks.size(), 6u);
  EXPECT_EQ(fill.blocks[0].html, "Ann Lee" + Space(40) + "046454286");
  EXPECT_FALSE(fill.blocks[0].leftAligned);
  EXPECT_NE(fill.blocks[1].html.find("Page 1/3"), std::string::npos);
  EXPECT_NE(fill.blocks[3].html.find("Page 2/3"), std::string::npos);
  EXPECT_NE(fill.blocks[3].html.find("See the privacy notice on your return."), std::string::npos);
  EXPECT_NE(fill.blocks[5].html.find("Page 3/3"), std::string::npos);
  EXPECT_TRUE(fill.blocks[5].leftAligned);
}

// The run's first page is filled in parts side by side: each part is filled
// as its frames and blocks are in the whole page, the ID frames from form ID
// and the footers numbered within the whole page.
TEST_F(Filling, APageFilledInPartsFillsAsTheWholePage) {
  set("T1", "line10100", "1234.56");
  ScanFrame idFrame, t1Frame;
  idFrame.inputs = {element("first_name")};
  t1Frame.inputs = {element("line10100")};
  const std::vector<std::string> ids = {"header", "footer1", "header", "footer1", "header", "footer1"};
  const PageFill whole = fillPage({{idFrame, idFrame, t1Frame}, ids}, copy("T1"), "T1");
  const PageFill first = fillPage({{idFrame}, {ids.begin(), ids.begin() + 2}}, copy("T1"), "T1", {0, 0, 6});
  const PageFill rest = fillPage({{idFrame, t1Frame}, {ids.begin() + 2, ids.end()}}, copy("T1"), "T1", {1, 2, 6});
  ASSERT_EQ(first.frames.size(), 1u);
  ASSERT_EQ(rest.frames.size(), 2u);
  EXPECT_EQ(first.frames[0].inputs[0].html, "Ann");
  EXPECT_EQ(rest.frames[0].inputs[0].html, "Ann");  // the page's second frame is form ID's too
  EXPECT_EQ(rest.frames[1].inputs[0].html, whole.frames[2].inputs[0].html);
  EXPECT_EQ(rest.frames[1].inputs[0].html, "1,234&#9474;56");
  ASSERT_EQ(whole.blocks.size(), 6u);
  ASSERT_EQ(first.blocks.size(), 2u);
  ASSERT_EQ(rest.blocks.size(), 4u);
  for (std::size_t j = 0; j < 6; ++j) {
    const BlockEdit& b = j < 2 ? first.blocks[j] : rest.blocks[j - 2];
    EXPECT_EQ(b.block, static_cast<int>(j < 2 ? j : j - 2)) << j;  // the block within its part
    EXPECT_EQ(b.html, whole.blocks[j].html) << j;
  }
  EXPECT_NE(rest.blocks[1].html.find("Page 2/3"), std::string::npos) << rest.blocks[1].html;
}

// A farming statement's generated pages are all pages of the form: its first
// and last sheets carry the name, SIN, page number and privacy notice as
// every other sheet does, and the pages count from the first.
TEST_F(Filling, StatementSheetsCarryTheirHeadersAndFootersFirstAndLastIncluded) {
  for (const char* form : {"T1273", "T1274"}) {
    SCOPED_TRACE(form);
    auto text = [&](int j, const char* id) { return blockText(form, j, 10, id); };
    EXPECT_EQ(text(0, "header")->html, "Ann Lee" + Space(40) + "046454286");
    EXPECT_EQ(text(8, "header")->html, "Ann Lee" + Space(40) + "046454286");
    const struct {
      int block;
      const char* page;
    } footers[] = {{1, "Page 1/5"}, {3, "Page 2/5"}, {9, "Page 5/5"}};
    for (const auto& f : footers) {
      const std::string footer = text(f.block, "footer1")->html;
      EXPECT_NE(footer.find(f.page), std::string::npos) << footer;
      EXPECT_NE(footer.find("See the privacy notice on your return."), std::string::npos) << footer;
    }
  }
  EXPECT_FALSE(blockText("S3", 1, 2, "sidebar"));
}

TEST_F(Filling, WatermarkOfAFiledReturn) {
  EXPECT_EQ(watermarkText("T1"), "");
  set("ID", "returnNetfiled", "2020-03-01");
  EXPECT_EQ(watermarkText("T1"), "DUPLICATE - DO NOT SEND BY MAIL");
  EXPECT_EQ(watermarkText("T1135"), "");  // the T1135 has dates of its own
  set("ID", "returnAmended", "2020-04-02");
  EXPECT_EQ(watermarkText("T1"), "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;AMENDED on 2020-04-02");
  set("ID", "returnReNetfiled", "2020-05-03");
  EXPECT_EQ(watermarkText("T1"),
            "DUPLICATE OF AMENDED RETURN<br>SENT on 2020-05-03 - DO NOT<br>SEND BY MAIL");
}

TEST_F(Filling, BarcodePlaceholders) {
  ScanFrame frame;
  frame.svgParents = {"PDF41700", "PDF41701", "other"};
  barcodes().text[0] = "0020 ABC-EOD";
  const PageFill fill = fillPage({{frame}, {}}, copy("T1"), "T1");
  ASSERT_EQ(fill.frames[0].barcodes.size(), 2u);
  EXPECT_NE(fill.frames[0].barcodes[0].drawing.find("<line"), std::string::npos);
  EXPECT_EQ(fill.frames[0].barcodes[1].drawing, "");  // cleared
  EXPECT_EQ(fill.frames[0].barcodes[0].note, "");
}

// A return printed without its barcode says why in the barcode's place, and
// only there.
TEST_F(Filling, WithheldBarcodeSaysWhyInItsPlace) {
  ScanFrame frame;
  frame.svgParents = {"PDF41700", "PDF41701", "PDF41710"};
  barcodes().withheld = "No 2D barcode: because.";
  const PageFill fill = fillPage({{frame}, {}}, copy("T1"), "T1");
  ASSERT_EQ(fill.frames[0].barcodes.size(), 3u);
  EXPECT_EQ(fill.frames[0].barcodes[0].note, "No 2D barcode: because.");
  EXPECT_EQ(fill.frames[0].barcodes[0].drawing, "");
  EXPECT_EQ(fill.frames[0].barcodes[1].note, "");
  EXPECT_EQ(fill.frames[0].barcodes[2].note, "");
}

// A multiple-jurisdiction return prints the credit blocks of the
// jurisdictions that take part (income allocated to them, or their column 2
// entered, a 0 included); the others' rows and headings stay out of the
// print, and so do the page heads of one jurisdiction that takes no part.
TEST_F(Filling, T2203PrintsOnlyTheCreditBlocksOfTheJurisdictionsThatTakePart) {
  ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
  ASSERT_TRUE(enter("T2203", "column2_ON", "30000"));
  ASSERT_TRUE(enter("T2203", "column2_AB", "20000"));
  ASSERT_TRUE(enter("T2203", "column2_NS", "0"));
  FormData& t2203 = copy("T2203");
  ASSERT_NE(num("line52150", "T2203"), 0);  // Ontario's allocation
  ScanFrame frame;
  // One section a line: each jurisdiction's block.
  frame.rows = {scanRow({}, "section"), scanRow({"line59200"}),
                scanRow({}, "section"), scanRow({"NL_line58040"}), scanRow({"NL_line58080"}),
                scanRow({}, "section"), scanRow({"ON_line58040"}), scanRow({}, "subhead"), scanRow({"ON_line58080"}),
                scanRow({}, "section"), scanRow({"NS_line58040"}),
                scanRow({}, "section"), scanRow({"line58209"}),
                scanRow({}, "section"), scanRow({"MB_line58040"}), scanRow({}),
                scanRow({}, "section"), scanRow({"AB_line58040"})};
  const std::vector<bool> expected = {false, false, true,  true,  true,  false, false, false, false,
                                      false, false, true,  true,  false, true,  false, false, false};
  EXPECT_EQ(droppedRows(frame, t2203), expected);
  // The fill says so for the page script, row by row.
  PageScan scan{{frame}, {}};
  const PageFill fill = fillPage(scan, t2203, "T2203");
  std::vector<bool> said(frame.rows.size(), false);
  for (const RowEdit& e : fill.frames[0].rows) said[static_cast<std::size_t>(e.row)] = e.drop;
  EXPECT_EQ(said, expected);
  // Every other form prints every row.
  EXPECT_EQ(droppedRows(frame, copy("T1")), std::vector<bool>(frame.rows.size(), false));
}

// Schedule 5 printed every "Base amount" row twice, the worked-out line and
// its preset print copy ("Base amount 1 12,069.00" twice under 30300), and
// under 30425 a blank row then "23,906.00" for a spouse who gets no
// caregiver amount. Each base amount is one row of the page, and a chart's
// rows print only where its line is claimed.
TEST_F(Filling, ScheduleFivePrintsEachBaseAmountOnceAndOnlyTheChartsClaimed) {
  FormData& s5 = *engine().current().form("S5")->copy(0);
  for (const char* copyOfBase : {"line30300_line1_prt", "line30425_line1_prt", "line30400_line1_prt",
                                 "line30450_line1_prt"}) {
    ASSERT_NE(s5.field(copyOfBase), nullptr) << copyOfBase << " is kept for the files that hold it";
    EXPECT_EQ(pageNumOf(s5.field(copyOfBase)), 0) << copyOfBase << " is on no page";
  }
  ASSERT_TRUE(enter("ID", "married", "X"));
  ASSERT_TRUE(enter("ID", "spouse_net_income", "1000"));
  ASSERT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_DOUBLE_EQ(num("line30300_line1", "S5"), 12069);
  EXPECT_DOUBLE_EQ(num("line30300_line5", "S5"), 11069);  // 12,069 − 1,000
  EXPECT_DOUBLE_EQ(num("line30425_line5", "S5"), 0);
  ScanFrame frame;
  frame.rows = {scanRow({}, "section"),       scanRow({"line30300_line1"}), scanRow({"line51090"}),
                scanRow({"line30300_line5"}), scanRow({}, "section"),       scanRow({"line30425_line1"}),
                scanRow({"line30425_line2"}), scanRow({"line30425_line5"}), scanRow({}, "section"),
                scanRow({"line30400_name"}),  scanRow({"line30400_line1"})};
  EXPECT_EQ(droppedRows(frame, s5),
            (std::vector<bool>{false, false, false, false, true, true, true, true, true, true, true}));
  // An infirm spouse whose income reaches the floor gets the caregiver
  // amount: 23,906 − 8,000 = 15,906, at most 7,140, less what line 30300
  // gives; the chart prints.
  ASSERT_TRUE(enter("ID", "spouse_net_income", "8000"));
  ASSERT_TRUE(enter("S5", "line51090", "2230"));
  EXPECT_DOUBLE_EQ(num("line30300_line5", "S5"), 6299);   // 12,069 + 2,230 − 8,000
  EXPECT_DOUBLE_EQ(num("line30425_line5", "S5"), 841);    // 7,140 − 6,299
  EXPECT_EQ(droppedRows(frame, s5),
            (std::vector<bool>{false, false, false, false, false, false, false, false, true, true, true}));
}

// T1-M printed its "Tax year" box empty (T1032's prints its year): every
// form's tax year box holds and prints the return's year.
TEST_F(Filling, EveryTaxYearBoxPrintsTheReturnsYear) {
  Taxpayer& ret = engine().current();
  std::set<std::string> withBox;
  for (FormBase* type : ret.allForms.values()) {
    ret.formList->completeDeferred(type->formName);
    FormData* copy = type->copy(0);
    if (!copy) continue;
    for (FieldData* f : copy->fields()) {
      if (pageNumOf(f) == 0 || std::string(labelOf(f).str()) != "Tax year") continue;
      withBox.insert(type->formName);
      ScanFrame frame;
      frame.inputs = {element(nameOf(f))};
      const PageFill fill = fillPage(PageScan{{frame}, {}}, *copy, type->formName);
      ASSERT_EQ(fill.frames[0].inputs.size(), 1u);
      EXPECT_EQ(fill.frames[0].inputs[0].html, std::to_string(currTaxYear)) << type->formName << " " << nameOf(f);
    }
  }
  EXPECT_EQ(withBox, (std::set<std::string>{"T1-M", "T1032", "T1212", "T1223", "T2222", "GST370", "T2038(IND)"}));
}

// T2125's and T2121's vehicle charts printed their constants (the price
// threshold 35,294.00, the lease limit 800.00, the daily interest limit) for
// a filer with no vehicle or lease: each chart prints where it is used.
TEST_F(Filling, TheVehicleChartsPrintOnlyWhereTheyAreUsed) {
  ScanFrame frame;
  frame.rows = {
      scanRow({"chartA_line2"}),   scanRow({"chartA_line15"}),  scanRow({"chartB_lineB_1"}), scanRow({"chartB_line3"}),
      scanRow({"chartC_line4_1"}), scanRow({"chartC_line6_1"}), scanRow({"lease_year"}),     scanRow({"gst"})};
  for (const char* form : {"T2125", "T2121", "T2042"}) {
    SCOPED_TRACE(form);
    engine().current().formList->completeDeferred(form);
    FormData& statement = *engine().current().form(form)->copy(0);
    EXPECT_EQ(droppedRows(frame, statement), std::vector<bool>(frame.rows.size(), true)) << "no vehicle";
    if (const FieldData* net = statement.field("line9946")) {
      EXPECT_TRUE(statement.printsField(*net));
    }
    // A vehicle's kilometres: chart A, no interest, no lease.
    numValueOf(statement.field("chartA_line2")) = 12000;
    EXPECT_EQ(droppedRows(frame, statement), (std::vector<bool>{false, false, true, true, true, true, true, true}))
        << "a vehicle owned";
    // Leased: chart C with its period and sales tax rate.
    numValueOf(statement.field("chartC_line1")) = 4000;
    EXPECT_EQ(droppedRows(frame, statement),
              (std::vector<bool>{false, false, true, true, false, false, false, false}))
        << "a vehicle leased";
    numValueOf(statement.field("chartB_lineA")) = 300;
    EXPECT_EQ(droppedRows(frame, statement), std::vector<bool>(frame.rows.size(), false)) << "and its interest";
  }
}

// T2091(IND) printed its worksheet of the 1994 capital gains election for a
// property bought in 2005, and its counts of years as amounts ("15.00").
TEST_F(Filling, ThePrincipalResidenceWorksheetsPrintOnlyForThePropertyTheyAreFor) {
  ScanFrame frame;
  frame.rows = {scanRow({"line9955"}), scanRow({"line23"}),   scanRow({"line24"}),
                scanRow({"line42"}),   scanRow({"ws_line7"}), scanRow({"ws_line60"})};
  for (const char* form : {"T2091(IND)", "T1255"}) {
    SCOPED_TRACE(form);
    use(form);
    FormData& statement = *engine().current().form(form)->copy(0);
    const struct {
      const char* acquired;
      std::vector<bool> dropped;
    } cases[] = {
        {"2005", {false, false, true, true, true, true}},
        {"1990", {false, false, true, true, false, false}},
        {"1994", {false, false, true, true, false, false}},
        {"1981", {false, false, false, false, false, false}},
        {"", {false, false, false, false, false, false}},  // no year: nothing says they don't apply
    };
    for (const auto& c : cases) {
      ASSERT_TRUE(enter(form, "line9955", c.acquired));
      EXPECT_EQ(droppedRows(frame, statement), c.dropped) << c.acquired;
    }
  }
  // A count of years prints as a count.
  ASSERT_TRUE(enter("T2091(IND)", "line4", "15"));
  EXPECT_EQ(disp("line42", "T2091(IND)"), "15");
}

}  // namespace
}  // namespace ledger
