// The help pages the return's lines name and the questions and answers page
// are among the program's resources, and a line's page says what a person
// needs: the line by its number and wording, and where a worked-out line's
// amount comes from.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "app/core/LineHelp.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

std::string readPage(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class HelpPages : public EngineTest {
 protected:
  std::string page(const std::string& anchor) { return readPage(engine().configDir + "/Pacewise/ref/" + anchor + ".htm"); }
  // Every line of every form that names a help page.
  static std::vector<const FieldData*> linesWithHelp() {
    std::vector<const FieldData*> out;
    for (FormBase* type : engine().current().allForms.values())
      if (const FormData* copy = type->copy(0))
        for (const FieldData* f : copy->fields())
          if (!helpFileOf(f).empty()) out.push_back(f);
    return out;
  }
};

// Every line that names a help page opens one, and the page names it by its
// line number.
TEST_F(HelpPages, EveryPageALineNamesIsThereAndNamesTheLine) {
  std::set<std::string> anchors;
  const std::vector<const FieldData*> lines = linesWithHelp();
  for (const FieldData* f : lines) {
    anchors.emplace(helpFileOf(f).str());
    const std::string text = page(std::string(helpFileOf(f).str()));
    ASSERT_FALSE(text.empty()) << nameOf(f) << ": no page " << helpFileOf(f).str();
    const std::string number = nameOf(f).substr(4);
    EXPECT_NE(text.find(">" + number + "</span>"), std::string::npos) << helpFileOf(f).str() << " " << nameOf(f);
  }
  EXPECT_GE(lines.size(), 80u);
  EXPECT_GE(anchors.size(), 55u);
  // The Help menu's questions and answers are a page of the help folder.
  EXPECT_NE(readPage(engine().configDir + "/HelpFiles/faq.htm").find("<title>Questions and Answers</title>"),
            std::string::npos);
}

// What a page says of its lines: where the employment income comes from (the
// T4 slips' box 14), and the wording of each line of the page.
TEST_F(HelpPages, APageSaysWhereAWorkedOutLineComesFrom) {
  const std::string employment = page("s3rf3");
  EXPECT_NE(employment.find("<title>T1 lines 10100, 10120, 10400, 10105, 45700, 22200 and 22215</title>"),
            std::string::npos)
      << employment;
  EXPECT_NE(employment.find("<li>T4: "), std::string::npos) << employment;
  EXPECT_NE(employment.find("14 Employment income"), std::string::npos) << employment;
  for (const char* line : {"10120</span> Commissions included in line 10100", "22215</span> Deduction for enhanced CPP"})
    EXPECT_NE(employment.find(line), std::string::npos) << line;
}

// A page several lines share has a section for each, and a line's help
// opens at its own: pressed on line 10400, the employment income page opens
// at the section headed 10400, not at the top that names line 10100; the
// page's title names every line it explains.
TEST_F(HelpPages, ALineOfASharedPageOpensAtItsOwnSection) {
  int shared = 0;
  for (const FieldData* f : linesWithHelp()) {
    const auto place = lineHelpPlace(*f);
    ASSERT_TRUE(place) << nameOf(f);
    EXPECT_EQ(place->page, std::string(helpFileOf(f).str()) + ".htm");
    EXPECT_EQ(place->section, nameOf(f));
    const std::string text = readPage(engine().configDir + "/Pacewise/ref/" + place->page);
    const std::size_t at = text.find("<section id=\"" + place->section + "\">\n<h2><span class=\"line\">");
    ASSERT_NE(at, std::string::npos) << place->page << " has no section for " << nameOf(f);
    const std::string number = nameOf(f).substr(4);
    EXPECT_EQ(text.compare(text.find("</span>", at) - number.size(), number.size(), number), 0)
        << place->page << ": the section " << place->section << " is headed by another line";
    const std::string title = text.substr(text.find("<title>"), text.find("</title>") - text.find("<title>"));
    EXPECT_NE(title.find(number), std::string::npos) << place->page << "'s title does not name " << number;
    if (text.find("<section", text.find("<section") + 1) != std::string::npos) ++shared;
  }
  EXPECT_GT(shared, 20);
  // A line without a page has no place to open.
  FormData& t1 = *engine().current().form("T1")->copy(0);
  EXPECT_FALSE(lineHelpPlace(*t1.field("line15000")));
  // The box that claims a line opens that line's help, titled by the line.
  for (const char* line : {"30300", "31600"}) {
    const auto claim = lineHelpPlace(*t1.field(std::string("claim") + line));
    const auto own = lineHelpPlace(*t1.field(std::string("line") + line));
    ASSERT_TRUE(claim && own) << line;
    EXPECT_EQ(claim->page, own->page);
    EXPECT_EQ(claim->section, std::string("line") + line);
    EXPECT_EQ(lineHelpTitle(*t1.field(std::string("claim") + line)), lineHelpTitle(*t1.field(std::string("line") + line)));
  }
  const std::string insurance = page("s4rf19");
  EXPECT_NE(insurance.find("<title>T1 lines 31200, 31217 and 45000</title>"), std::string::npos) << insurance;
  // A page of one line is titled by it.
  EXPECT_NE(page("s3rf53").find("<title>S3: 19200 Capital gains from reserves (T2017)</title>"), std::string::npos);
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The words of a text a reader would look for: lower case, without the ones
// every line has.
std::set<std::string> keyWords(const std::string& text) {
  static const std::set<std::string> common = {"the",    "and",  "for", "you",   "your",  "line",  "lines",
                                               "amount", "amounts", "income", "from", "with", "other", "total",
                                               "this",   "year", "that",  "enter", "deduction", "are", "not"};
  std::set<std::string> out;
  std::string word;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ' ';
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      continue;
    }
    // "contributions" and "contribution" are one word to a reader.
    if (word.size() >= 3 && !common.count(word)) out.insert(word.substr(0, 6));
    word.clear();
  }
  return out;
}

// A page's summary speaks of every line the page explains: the capital gains
// reserves page says reserves, not what the program does with lines; the
// employment page speaks of its emergency volunteers and its CPP deductions.
TEST_F(HelpPages, EachPagesSummarySpeaksOfEveryLineOnIt) {
  const std::regex summaryOf("</h1>\n<p>([^<]*)</p>");
  const std::regex heading("<h2><span class=\"line\">([0-9]+)</span> ([^<]*)</h2>");
  std::set<std::string> anchors;
  for (const FieldData* f : linesWithHelp()) anchors.emplace(helpFileOf(f).str());
  for (const std::string& anchor : anchors) {
    const std::string text = page(anchor);
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(text, summary, summaryOf)) << anchor;
    const std::set<std::string> said = keyWords(summary[1].str());
    for (std::sregex_iterator h(text.begin(), text.end(), heading), end; h != end; ++h) {
      const std::set<std::string> label = keyWords((*h)[2].str());
      // A line worded by common words alone ("Other income") is spoken of by
      // its whole wording.
      const bool spoken =
          label.empty() ? lower(summary[1].str()).find(lower((*h)[2].str())) != std::string::npos
                        : std::any_of(label.begin(), label.end(), [&](const std::string& w) { return said.count(w) > 0; });
      EXPECT_TRUE(spoken) << anchor << ": the summary \"" << summary[1].str() << "\" says nothing of line "
                          << (*h)[1].str() << " " << (*h)[2].str();
    }
  }
  EXPECT_GE(anchors.size(), 55u);
}

}  // namespace
}  // namespace ledger::testing
