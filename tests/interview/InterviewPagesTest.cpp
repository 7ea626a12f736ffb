// The interview pages generated at build time, and the pages built from
// their templates while the program runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/core/Navigator.h"
#include "engine/field/SrcFields.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "interview/model/GeneratedPages.h"
#include "tests/interview/InterviewFixture.h"
#include "tests/interview/TreeHelpers.h"
#include "tests/support/PlantedLink.h"
#include "tools/pagegen/PageLayout.h"

namespace fs = std::filesystem;

namespace ledger {
namespace {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class InterviewPageFiles : public testing::InterviewTest {
 protected:
  fs::path interviewDir() const { return fs::path(engine().configDir) / "Interview"; }
  fs::path fileOf(const InterviewPages& p) const {
    return p.dynamic ? interviewDir() / "templat" / (p.pageName + ".htm")
                     : interviewDir() / (p.pageName + ".htm");
  }
  // Every id (or title) of the page's elements matching `pattern`, first group.
  static std::vector<std::string> all(const std::string& html, const char* pattern) {
    std::vector<std::string> out;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(html.begin(), html.end(), re); it != std::sregex_iterator(); ++it)
      out.push_back((*it)[1].str());
    return out;
  }
  bool formHasField(const std::string& form, const std::string& field) {
    FormBase* type = engine().taxpayer(0).form(form);
    if (!type) return false;
    use(form);
    FormData* copy = type->copy(0);
    return copy && copy->field(field);
  }
};

// Every page a return can show has its file, and every element of it that
// the program reacts to names a flag, a callback, a field of the page's form,
// a GO link or a form of the catalogue that exists.
TEST_F(InterviewPageFiles, EveryPageHasAFileWhoseElementsNameWhatExists) {
  int pages = 0, dynamic = 0;
  const formlist& catalogue = *engine().taxpayer(0).formList;
  for (const InterviewPages* p : testing::everyPage(tree(0))) {
    if (p->pageName.empty()) continue;
    ++pages;
    if (p->dynamic) ++dynamic;
    const std::string html = readFile(fileOf(*p));
    ASSERT_FALSE(html.empty()) << "no file for " << p->pageName;
    EXPECT_NE(html.find("<title>" + htmlEscape(p->title)), std::string::npos) << p->pageName;
    EXPECT_NE(html.find("title=\"FORWARD\""), std::string::npos) << p->pageName;

    // A box names a flag as setFlag takes it, with or without a return suffix.
    for (const std::string& id : all(html, "type=\"checkbox\" id=\"([^\"]+?)(?:_[123])?\""))
      EXPECT_NE(flagNode(0, id), nullptr) << p->pageName << ": check box " << id;
    for (const std::string& id : all(html, "type=\"radio\"[^>]* id=\"([^\"]+)(?:Yes|No)\""))
      EXPECT_NE(flagNode(0, id), nullptr) << p->pageName << ": answer " << id;
    for (const std::string& name : all(html, "id=\"showfunction_([^\"]+)\"")) {
      const interview::CallbackName* c = interview::findCallback(name);
      ASSERT_NE(c, nullptr) << p->pageName << ": " << name;
      EXPECT_EQ(c->kind, interview::CallbackKind::Test) << name;
    }
    for (const std::string& name : all(html, "id=\"functionvalue_([^\"]+)\"")) {
      const interview::CallbackName* c = interview::findCallback(name);
      ASSERT_NE(c, nullptr) << p->pageName << ": " << name;
      EXPECT_EQ(c->kind, interview::CallbackKind::Value) << name;
    }
    for (const char* pattern : {"id=\"showfield_([^\"]+)\"", "id=\"fieldvalue_([^\"]+)\""})
      for (const std::string& field : all(html, pattern))
        EXPECT_TRUE(formHasField(p->formName, field)) << p->pageName << ": " << p->formName << " " << field;
    for (const std::string& id : all(html, "<button id=\"([^\"]+)\"")) {
      const interview::CallbackName* c = interview::findCallback(id);
      ASSERT_NE(c, nullptr) << p->pageName << ": button " << id;
      EXPECT_EQ(c->kind, interview::CallbackKind::Action) << id;
    }
    for (const std::string& form : all(html, "title=\"GO_([^\"]+)\""))
      EXPECT_FALSE(tree(0).goPageFor(form).empty()) << p->pageName << ": GO " << form;
    for (const char* pattern : {"id=\"frm_([^\"]+)\"", "id=\"form_([^\"]+)\""})
      for (const std::string& form : all(html, pattern))
        EXPECT_GE(catalogue.indexOf(form), 0) << p->pageName << ": form " << form;

    // A page says what it is for, and its links show as links: every picture
    // is a file shipped with the pages, every command link has a caption.
    const std::vector<std::string> leadText = all(html, "<p class=\"lead\">([^<]+)");
    ASSERT_EQ(leadText.size(), 1u) << p->pageName;
    EXPECT_GT(leadText[0].size(), 30u) << p->pageName;
    for (const std::string& img : all(html, "(<img[^>]*>)")) {
      const std::vector<std::string> src = all(img, "src=\"([^\"]+)\"");
      ASSERT_EQ(src.size(), 1u) << p->pageName << ": " << img;
      EXPECT_TRUE(fs::is_regular_file(interviewDir() / src[0])) << p->pageName << ": " << src[0];
    }
    for (const std::string& caption : all(html, "<a href=\"errorNext.htm\" class=\"command\"><img[^>]*>([^<]*)</a>"))
      EXPECT_FALSE(caption.empty()) << p->pageName;
    // Nothing the page loads comes from outside the program.
    for (const std::string& address : all(html, "(?:src|href)=\"([^\"]+)\""))
      EXPECT_EQ(address.find("://"), address.rfind("qrc://", 0) == 0 ? 3u : std::string::npos)
          << p->pageName << ": " << address;
  }
  EXPECT_EQ(pages, 332);
  EXPECT_EQ(dynamic, 23);
}

TEST_F(InterviewPageFiles, TopicPagesAskTheirQuestions) {
  // A topic page shown once for a couple asks each spouse: the principal's
  // boxes set return 1's flags, the spouse's (in rows hidden on a single
  // return) return 2's.
  const std::string topics = readFile(interviewDir() / "I3mn001.htm");
  for (const char* flag : {"Employement", "Self-employement", "Investment", "Rental"}) {
    EXPECT_NE(topics.find(std::string("<tr><td><label><input type=\"checkbox\" id=\"") + flag + "_1\""),
              std::string::npos)
        << flag;
    EXPECT_NE(topics.find(std::string("<tr id=\"second\"><td><label><input type=\"checkbox\" id=\"") + flag + "_2\""),
              std::string::npos)
        << flag;
  }
  // A sub-topic's question carries the words of the page it opens.
  const std::string credits = readFile(interviewDir() / "I4mn20.htm");
  EXPECT_NE(credits.find("id=\"donation_1\"> Donations and Gifts I"), std::string::npos);
  EXPECT_NE(credits.find("id=\"donation_2\"> Donations and Gifts I"), std::string::npos);
  const std::string onTopics = readFile(interviewDir() / "I4mn40ON.htm");
  EXPECT_NE(onTopics.find("id=\"ONPolitical_1\""), std::string::npos);
  EXPECT_NE(onTopics.find("id=\"ONPolitical_2\""), std::string::npos);
  // Child care is the couple's one answer, asked once for both returns.
  const std::string deductions = readFile(interviewDir() / "I3mn31.htm");
  EXPECT_NE(deductions.find("id=\"childCare_3\""), std::string::npos);
  EXPECT_EQ(deductions.find("id=\"childCare_1\""), std::string::npos);
  EXPECT_EQ(deductions.find("id=\"childCare_2\""), std::string::npos);
  EXPECT_NE(deductions.find("id=\"moving_2\""), std::string::npos);
  // A page taken for each return asks the return it stands on.
  const std::string higher = readFile(interviewDir() / "I3mn0321.htm");
  EXPECT_NE(higher.find("id=\"higher_income\""), std::string::npos);
  const std::string spouse = readFile(interviewDir() / "I2mn2.htm");
  EXPECT_NE(spouse.find("id=\"spouse_togetherYes\""), std::string::npos);
  const std::string medical = readFile(interviewDir() / "I4mn29.htm");
  EXPECT_NE(medical.find("id=\"form_MEDICAL\""), std::string::npos);
  EXPECT_NE(medical.find("id=\"frm_MEDICAL\""), std::string::npos);
  EXPECT_NE(medical.find("<button id=\"medical\""), std::string::npos);
}

// The slips page lists every slip and receipt of the catalogue, each with a
// link that adds a copy, one that opens it and the list of its copies.
TEST_F(InterviewPageFiles, TheSlipsPageAddsAndOpensEverySlip) {
  const std::string html = readFile(interviewDir() / "I3mn002.htm");
  const formlist& catalogue = *engine().taxpayer(0).formList;
  std::vector<std::string> slips;
  for (int i = 0; i < catalogue.iFormcount; ++i)
    if (isSlip(catalogue.getForm(i))) slips.push_back(catalogue.getForm(i));
  for (const char* slip : {"T4", "T4A", "T4A(OAS)", "T4A(P)", "T4E", "T5", "T3", "T5008", "T5013", "T2202", "RRSP(R)"})
    EXPECT_NE(std::find(slips.begin(), slips.end(), slip), slips.end()) << slip;
  for (const std::string& slip : slips) {
    const std::string add = "id=\"frm_" + slip + "\" title=\"Add a copy of " + slip + "\">add</a>";
    const std::string go = "<a href=\"errorNext.htm\" id=\"form_" + slip + "\" class=\"command\" title=\"Open the first " +
                           slip + "\">go</a>";
    EXPECT_NE(html.find(add), std::string::npos) << slip;
    EXPECT_NE(html.find(go), std::string::npos) << slip;
    EXPECT_NE(html.find("<ul id=\"form_" + slip + "\""), std::string::npos) << slip;
  }
  // The most common slip comes first.
  EXPECT_LT(html.find("frm_T4\""), html.find("frm_T5\""));
}

// The pictures are real pictures: 16 x 16 bitmaps of 24 bits, and drawings.
TEST_F(InterviewPageFiles, ThePicturesThePagesShowAreShipped) {
  for (const char* name : {"circle3.bmp", "couple6.bmp"}) {
    const std::string bmp = readFile(interviewDir() / "images" / name);
    ASSERT_EQ(bmp.size(), 54u + 16 * 16 * 3) << name;
    EXPECT_EQ(bmp.substr(0, 2), "BM") << name;
    EXPECT_EQ(static_cast<unsigned char>(bmp[18]), 16u) << name;  // width
    EXPECT_EQ(static_cast<unsigned char>(bmp[22]), 16u) << name;  // height
    EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 24u) << name;  // bits a pixel
  }
  for (const char* name : {"back.svg", "next.svg", "jump.svg", "refresh.svg", "add.svg", "go.svg"})
    EXPECT_EQ(readFile(interviewDir() / "images" / name).rfind("<svg", 0), 0u) << name;
}

// A summary names its lines in the form's own words; a page about a form
// links to it.
TEST_F(InterviewPageFiles, SummariesNameTheirLinesAndPagesLinkTheirForms) {
  const std::string income = readFile(interviewDir() / "templat" / "I3mn28.htm");
  EXPECT_NE(income.find("Employment income (line 10100): <span id=\"fieldvalue_line10100\">"), std::string::npos);
  EXPECT_NE(income.find("Total income (line 15000): <span id=\"fieldvalue_line15000\">0.00</span>"), std::string::npos);
  const std::string summary = readFile(interviewDir() / "I5mn10.htm");
  for (const char* line : {"Refund (line 48400)", "Balance owing (line 48500)", "Total payable (line 43500)"})
    EXPECT_NE(summary.find(line), std::string::npos) << line;
  // The return's summary lists every line of the total payable: a pensioner
  // whose OAS was partly recovered saw 42000 and 42800 that did not add up
  // to 43500, line 42200 left out.
  int parts = 0;
  for (const auto& [key, src] : sourcesOf(engine().taxpayer(0).form("T1")->copy(0)->field("line43500")).srcField) {
    const std::string line(key.str());
    if (line.size() != 9 || line.rfind("line", 0) != 0) continue;  // ID's province, the Quebec copy of 42800
    ++parts;
    EXPECT_NE(summary.find("id=\"fieldvalue_" + line + "\""), std::string::npos) << line;
  }
  EXPECT_EQ(parts, 6);
  const std::string clergy = readFile(interviewDir() / "I3mn3.htm");
  EXPECT_NE(clergy.find("<a href=\"errorNext.htm\" id=\"form_T1223\">form T1223</a>, Clergy Residence Deduction,"),
            std::string::npos);
  const std::string id = readFile(interviewDir() / "I2mn1.htm");
  EXPECT_NE(id.find("id=\"form_ID\""), std::string::npos);
}

class GeneratedPage : public testing::InterviewTest {
 protected:
  void SetUp() override {
    InterviewTest::SetUp();
    out = fs::temp_directory_path() / ("ledger-interview-" + std::to_string(::getpid()));
    fs::remove_all(out);
    interview::session().generatedPagesDir = out.string();
  }
  void TearDown() override {
    fs::remove_all(out);
    InterviewTest::TearDown();
  }
  fs::path out;
};

TEST_F(GeneratedPage, SectionsByTheirTests) {
  use("T2125");
  EXPECT_TRUE(enter("T2125", "reconciliation", "X"));
  tree(0).findPage2("I3mn01")->formName = "T2125";
  standOn("I3mn01");
  engine().currForm = "T2125";
  const std::string tmpl =
      "<html>\r\n"
      "  <span id=\"showfield_reconciliation\">\r\n"
      "  kept text\r\n"
      "  </span>\r\n"
      "<span id=\"showfield_line13500\">\r\n"
      "dropped money\r\n"
      "<span id=\"inner\">\r\n"      // no nesting: an ordinary line of the section
      "</span\r\n"                   // six characters: not a closing line
      "</span>\r\n"
      "<span id=\"showpagefunction_I4mn31\">\r\n"
      "never\r\n"
      "</span>\r\n"
      "</html>\r\n";
  const std::string page = interview::generatePage("I3mn01", tmpl);
  EXPECT_EQ(page, "<html>\r\n  kept text\r\n</html>\r\n\r\n");
  // Lines ending in LF alone make one line.
  EXPECT_EQ(interview::generatePage("I3mn01", "<p>\nhello\n</p>"), "<p>\nhello\n</p>\r\n");
}

// The income summary shows the lines that hold an amount: a T4 gives line
// 10100 and line 15000, and nothing of the pensions.
TEST_F(GeneratedPage, TheIncomeSummaryShowsTheLinesOfTheReturn) {
  identify(0, "single");
  use("T4");
  ASSERT_TRUE(enter("T4", "box14", "52000"));
  standOn("I3mn28");
  const std::string path = interview::genPage((fs::path(engine().configDir) / "Interview").string(), "I3mn28");
  ASSERT_FALSE(path.empty());
  const std::string page = readFile(path);
  EXPECT_NE(page.find("id=\"fieldvalue_line10100\""), std::string::npos);
  EXPECT_NE(page.find("id=\"fieldvalue_line15000\""), std::string::npos);
  EXPECT_EQ(page.find("id=\"fieldvalue_line11300\""), std::string::npos);
  EXPECT_EQ(page.find("showfield_"), std::string::npos);
}

// A link planted at a generated page's name (the page holds the filer's
// answers) got the filer's letter written over: the page replaces it.
TEST_F(GeneratedPage, AGeneratedPageReplacesALinkPlantedAtItsName) {
  identify(0, "single");
  standOn("I3mn28");
  const testing::PlantedLink link((out / "I3mn28.htm").string());
  ASSERT_TRUE(link.planted());
  EXPECT_EQ(interview::genPage((fs::path(engine().configDir) / "Interview").string(), "I3mn28"),
            (out / "I3mn28.htm").string());
  EXPECT_TRUE(link.replaced());
  EXPECT_TRUE(link.letterIntact());
}

// Each summary lists every line of the return in its range that holds an
// amount, in the T1's order: a hand-picked list per page left out claimed
// lines (the pension income and disability amounts, the allowable medical
// expenses, the split-pension and CPP deductions, the northern residents
// deduction), so that the lines shown did not add up to the totals beside
// them. A line without an amount, and an amount of the inner column that
// the line after it holds, stay out.
TEST_F(GeneratedPage, SummariesListEveryLineOfTheirRangeHoldingAnAmount) {
  identify(0, "single", "NL");
  noReopenCheck("the summary's lines are stored without the entries they are worked out from");
  const struct {
    const char* page;
    // Stored in this order (an inner amount first: the line after it is
    // worked out from it, then given its own figure).
    std::vector<std::pair<const char*, const char*>> lines;
    std::vector<const char*> listed;  // in the page's order
    std::vector<const char*> left;    // not on the page
  } cases[] = {
      {"I3mn28",
       {{"line14500", "900"}, {"line11500", "20000"}, {"line12100", "150"}, {"line13500", "2133.45"},
        {"line14700", "900"}, {"line15000", "23183"}},
       {"line11500", "line12100", "line13500", "line14700", "line15000"},
       {"line10100", "line14500", "line11300"}},
      {"I3mn50",
       {{"line21000", "19000"}, {"line22200", "2262.75"}, {"line22215", "56.25"}, {"line23300", "21319"},
        {"line23600", "40000"}, {"line25500", "5390"}, {"line26000", "34610"}},
       {"line21000", "line22200", "line22215", "line23300", "line23600", "line25500", "line26000"},
       {"line20700", "line24400", "line15000"}},
      {"I4mn30",
       {{"line33099", "2500"}, {"line30000", "12069"}, {"line31000", "2133.45"}, {"line31400", "2000"},
        {"line31600", "8416"}, {"line32400", "5000"}, {"line33200", "2291"}, {"line34900", "407"}},
       {"line30000", "line31000", "line31400", "line31600", "line32400", "line33200", "line34900", "line35000"},
       {"line30100", "line33099", "line31205"}},
  };
  for (const auto& c : cases) {
    for (const auto& [line, amount] : c.lines) set("T1", line, amount);
    standOn(c.page);
    const std::string path = interview::genPage((fs::path(engine().configDir) / "Interview").string(), c.page);
    ASSERT_FALSE(path.empty()) << c.page;
    const std::string page = readFile(path);
    std::size_t at = 0;
    for (const char* line : c.listed) {
      const std::size_t found = page.find(std::string("id=\"fieldvalue_") + line + "\"");
      ASSERT_NE(found, std::string::npos) << c.page << " " << line;
      EXPECT_GT(found, at) << c.page << " " << line << " out of the T1's order";
      at = found;
    }
    for (const char* line : c.left)
      EXPECT_EQ(page.find(std::string("fieldvalue_") + line + "\""), std::string::npos) << c.page << " " << line;
  }
}

// Before any income is entered, each summary still shows its total.
TEST_F(GeneratedPage, ASummaryOfAnEmptyReturnShowsItsTotal) {
  identify(0, "single");
  const struct {
    const char* page;
    const char* total;
  } cases[] = {{"I3mn28", "fieldvalue_line15000"}, {"I3mn50", "fieldvalue_line23600"}, {"I4mn30", "fieldvalue_line35000"}};
  for (const auto& c : cases) {
    standOn(c.page);
    const std::string path = interview::genPage((fs::path(engine().configDir) / "Interview").string(), c.page);
    ASSERT_FALSE(path.empty()) << c.page;
    const std::string page = readFile(path);
    EXPECT_NE(page.find(std::string("id=\"") + c.total + "\">0.00</span>"), std::string::npos) << c.page;
    EXPECT_NE(page.find("Lines without an amount are not listed."), std::string::npos) << c.page;
  }
}

TEST_F(GeneratedPage, ProvincialSummaryFromTheReturn) {
  ASSERT_TRUE(enter("ID", "dec31_province", "BC"));
  // No sales tax credit claimed (the form starts with the basic 75).
  ASSERT_TRUE(enter("BC479", "line60330", "0"));
  use("T88");
  // A partnership's mining credit, through T88: 6,172.50 at 20 %, the whole share.
  ASSERT_TRUE(enter("T1249", "col1_line1", "6172.50"));
  ASSERT_TRUE(enter("T1249", "line21", "100"));
  interview::linkProvPages("BC", tree(0).children.objectForKey("I4mn36")->currIndex + 1, 0);
  standOn("I4mn50BC");
  const std::string path = interview::genPage((fs::path(engine().configDir) / "Interview").string(), "I4mn50BC");
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(fs::path(path).parent_path(), out);
  EXPECT_EQ(fs::status(out).permissions() & fs::perms::all, fs::perms::owner_all);
  const std::string page = readFile(path);
  EXPECT_NE(page.find("Mining exploration tax credit"), std::string::npos);
  EXPECT_EQ(page.find("Sales tax credit"), std::string::npos);
  EXPECT_NE(page.find("functionvalue_BCCreditAmount"), std::string::npos);
  EXPECT_EQ(page.find("Nunavut"), std::string::npos);
  // A page that is not built anew has nothing to generate.
  EXPECT_EQ(interview::genPage((fs::path(engine().configDir) / "Interview").string(), "I1mn1"), "");
}

}  // namespace
}  // namespace ledger
