// The help pages the return's lines name and the questions and answers page
// are among the program's resources, and a line's page says what a person
// needs: the line by its number and wording, and where a worked-out line's
// amount comes from.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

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
};

// Every line that names a help page opens one, and the page names it by its
// line number.
TEST_F(HelpPages, EveryPageALineNamesIsThereAndNamesTheLine) {
  int lines = 0;
  std::set<std::string> anchors;
  for (FormBase* type : engine().current().allForms.values()) {
    const FormData* copy = type->copy(0);
    if (!copy) continue;
    for (const FieldData* f : copy->fields()) {
      if (helpFileOf(f).empty()) continue;
      ++lines;
      anchors.emplace(helpFileOf(f).str());
      const std::string text = page(std::string(helpFileOf(f).str()));
      ASSERT_FALSE(text.empty()) << type->formName << " " << nameOf(f) << ": no page " << helpFileOf(f).str();
      const std::string number = nameOf(f).substr(4);
      EXPECT_NE(text.find(">" + number + "</span>"), std::string::npos) << helpFileOf(f).str() << " " << nameOf(f);
    }
  }
  EXPECT_GE(lines, 80);
  EXPECT_GE(anchors.size(), 55u);
  // The Help menu's questions and answers are a page of the help folder.
  EXPECT_NE(readPage(engine().configDir + "/HelpFiles/faq.htm").find("<title>Questions and Answers</title>"),
            std::string::npos);
}

// What a page says of its lines: where the employment income comes from (the
// T4 slips' box 14), and the wording of each line of the page.
TEST_F(HelpPages, APageSaysWhereAWorkedOutLineComesFrom) {
  const std::string employment = page("s3rf3");
  EXPECT_NE(employment.find("<title>T1 line 10100: Employment income</title>"), std::string::npos) << employment;
  EXPECT_NE(employment.find("<li>T4: "), std::string::npos) << employment;
  EXPECT_NE(employment.find("14 Employment income"), std::string::npos) << employment;
  for (const char* line : {"10120</span> Commissions included in line 10100", "22215</span> Deduction for enhanced CPP"})
    EXPECT_NE(employment.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace ledger::testing
