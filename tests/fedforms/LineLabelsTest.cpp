// The wording the return's main forms show beside their fields: every field
// on a page has one, a field named after a line of the return shows that
// line's number first, and no two fields of one page read alike.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

class LineLabels : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    reopenCheck = false;  // reads the declarations only: no return is worked
  }
  const FormData& declarations(const char* form) {
    FormBase* type = engine().taxpayer(0).form(form);
    EXPECT_NE(type, nullptr) << form;
    use(form);
    return *type->copy(0);
  }
};

// "line31260" is line 31260 of the return; "line31260_1", "line35" are not.
std::string lineNumberOf(const std::string& field) {
  if (field.size() != 9 || field.rfind("line", 0) != 0) return {};
  for (char c : field.substr(4))
    if (c < '0' || c > '9') return {};
  return field.substr(4);
}

TEST_F(LineLabels, EveryShownFieldOfTheMainFormsHasItsOwnWording) {
  for (const char* form : {"T1", "S3", "S5A"}) {
    std::map<std::pair<int, std::string>, std::string> seen;  // (page, label) -> field
    for (const FieldData* f : declarations(form).fields()) {
      if (pageNumOf(f) == 0) continue;
      SCOPED_TRACE(std::string(form) + " " + nameOf(f));
      EXPECT_FALSE(labelOf(f).empty());
      const std::string line = lineNumberOf(nameOf(f));
      if (!line.empty()) { EXPECT_EQ(labelOf(f).substr(0, 6), line + " ") << labelOf(f); }
      auto [at, added] = seen.emplace(std::make_pair(pageNumOf(f), labelOf(f)), nameOf(f));
      EXPECT_TRUE(added) << "reads like " << at->second << ": " << labelOf(f);
    }
  }
}

TEST_F(LineLabels, TheWorksheetLinesCarryTheirLineNumbers) {
  for (const char* form : {"T1WS", "S5", "S2"}) {
    for (const FieldData* f : declarations(form).fields()) {
      const std::string line = lineNumberOf(nameOf(f));
      if (pageNumOf(f) == 0 || line.empty()) continue;
      EXPECT_EQ(labelOf(f).substr(0, 6), line + " ") << form << " " << nameOf(f) << ": " << labelOf(f);
    }
  }
}

// The rows of residents of Quebec ("line43700_QC") stand on the Quebec pages
// only, and so do the parental insurance lines that only a Quebec return adds.
TEST_F(LineLabels, QuebecRowsOfTheReturnAreMarkedForTheQuebecPagesOnly) {
  int marked = 0;
  for (const FieldData* f : declarations("T1").fields()) {
    if (pageNumOf(f) == 0) continue;
    const std::string& n = nameOf(f);
    const bool quebec = n.size() > 3 && n.compare(n.size() - 3, 3, "_QC") == 0;
    const bool ppip = n == "line31205" || n == "line31210" || n == "line31215";
    EXPECT_EQ(showOf(f).quebecOnly, quebec || ppip) << n;
    marked += showOf(f).quebecOnly;
  }
  EXPECT_EQ(marked, 23);  // 20 rows named for Quebec and the three PPIP lines
}

// The tax chart's rows name the bracket of their column; the words must
// agree with the thresholds the chart calculates with.
TEST_F(LineLabels, TheFederalTaxChartWordsTheBracketsItCalculates) {
  const FormData& t1 = declarations("T1");
  auto dollars = [&](int column) {  // "47630" reads "$47,630"
    std::string d(declarationOf(t1.field("col" + std::to_string(column) + "_line2")).defaultValue());
    for (int at = static_cast<int>(d.size()) - 3; at > 0; at -= 3) d.insert(at, ",");
    return "$" + d;
  };
  for (int c = 1; c <= 5; ++c) {
    const std::string prefix = "col" + std::to_string(c) + "_line";
    const std::string range = c == 1   ? dollars(2) + " or less"
                              : c == 5 ? "more than " + dollars(5)
                                       : "more than " + dollars(c) + " up to " + dollars(c + 1);
    for (int line = 1; line <= 7; ++line) {
      const std::string_view label = labelOf(t1.field(prefix + std::to_string(line)));
      EXPECT_EQ(label.rfind("Column " + std::to_string(c) + " (taxable income " + range + "): " +
                                std::to_string(line) + " ",
                            0),
                0u)
          << label;
    }
  }
}

}  // namespace
}  // namespace ledger::testing
