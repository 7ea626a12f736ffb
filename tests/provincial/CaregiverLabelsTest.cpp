// The caregiver and infirm-dependant lines of every provincial and
// territorial form (the 428 forms and their worksheets and schedules, the
// 428MJ forms and their T2203 blocks) say what their calculation reads: a
// line taking a federal caregiver amount names that amount, and a line
// taking a provincial chart of Schedule 5A names the chart's line.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/field/SrcFields.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

std::string lower(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The federal caregiver amounts and the words that name each.
struct FederalAmount {
  const char* source;
  const char* words;
};
constexpr FederalAmount kFederal[] = {
    {"T1+line30425", "spouse or common-law partner, or eligible dependant"},
    {"T1+line30450", "other infirm dependants"},
    {"T1+line30500", "infirm children"},
    {"S2+line35300", "infirm children"},  // the spouse's line 30500, transferred
};

// The provincial charts of Schedule 5A and the words of their lines.
struct ProvincialChart {
  const char* number;
  const char* words;
};
constexpr ProvincialChart kCharts[] = {
    {"58200", "infirm dependants age 18 or older"},
    {"58400", "caregiver amount"},
    {"58185", "caregiver amount"},
    {"58175", "caregiver amount"},
};

bool provincialForm(const std::string& name) {
  return has(name, "428") || has(name, "(S2)") || name == "T2203";
}

class CaregiverLabels : public ProvincialReturnTest {};

TEST_F(CaregiverLabels, EachCaregiverLineIsLabelledAsTheAmountItReads) {
  Taxpayer& t = engine().taxpayer(0);
  for (int i = 0; i < t.formList->iFormcount; ++i) t.formList->setFormUsed(i, true);
  int federalLines = 0;
  int chartLines = 0;
  for (FormBase* form : t.allForms.values()) {
    if (!provincialForm(form->formName) || form->formDatas.empty()) continue;
    for (FieldData* f : form->formDatas[0]->fields()) {
      const std::string label = lower(labelOf(f).str());
      if (!has(label, "caregiver") && !has(label, "infirm")) continue;
      const std::string where = form->formName + " " + nameOf(f) + ": \"" + std::string(labelOf(f).str()) + "\"";
      std::vector<std::string> sources;
      for (const auto& [key, source] : sourcesOf(f).srcField)
        if (source && parentOf(source) && parentOf(source)->parent)
          sources.push_back(parentOf(source)->parent->formName + "+" + nameOf(source));
      const auto reads = [&](const std::string& key) {
        for (const std::string& s : sources)
          if (s == key) return true;
        return false;
      };
      // A federal amount read: its words, and no other amount's.
      const FederalAmount* read = nullptr;
      for (const FederalAmount& a : kFederal)
        if (reads(a.source)) read = &a;
      for (const FederalAmount& a : kFederal) {
        if (read && std::string(a.words) == read->words) continue;
        EXPECT_FALSE(has(label, a.words)) << where << " reads " << (read ? read->source : "no federal amount");
      }
      if (read) {
        ++federalLines;
        EXPECT_TRUE(has(label, read->words)) << where << " reads " << read->source;
        continue;
      }
      // A provincial chart read: its line's number and words.
      for (const ProvincialChart& c : kCharts) {
        bool fromChart = false;
        for (const std::string& s : sources)
          fromChart = fromChart || (has(s, "chart") && has(s, c.number) && has(s, "S5A"));
        if (!fromChart) continue;
        ++chartLines;
        EXPECT_TRUE(has(label, c.number)) << where << " reads the chart of line " << c.number;
        EXPECT_TRUE(has(label, c.words)) << where << " reads the chart of line " << c.number;
      }
    }
  }
  // Yukon's three lines on YT428 and on its T2203 block, and the spouse's
  // amount on YT(S2); the charts of every other jurisdiction.
  EXPECT_GE(federalLines, 7);
  EXPECT_GE(chartLines, 40);
  noReopenCheck("the walk takes every form into use, which no return a user makes does");
}

}  // namespace
}  // namespace ledger::testing
