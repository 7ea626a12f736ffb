// The generated form pages against the forms' declarations, and the page
// names the editor asks for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/FormBase.h"
#include "engine/Taxpayer.h"
#include "tests/support/EngineFixture.h"
#include "tools/pagegen/PageLayout.h"
#include "tools/pagegen/PageNames.h"

namespace ledger {
namespace {

namespace fs = std::filesystem;

fs::path formsDir() {
  const char* dir = std::getenv("LEDGER_CONFIG_DIR");
  return fs::path(dir && *dir ? dir : LEDGER_BUILD_CONFIG_DIR) / "Forms";
}

// Names of the named inputs and selection lists of a page file, in order.
std::vector<std::string> pageInputNames(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string html = text.str();
  static const std::regex element(R"re(<(input|select)\b[^>]*\bname="([^"]*)")re", std::regex::icase);
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), element);
       it != std::sregex_iterator(); ++it)
    names.push_back((*it)[2]);
  return names;
}

class PageFilesTest : public testing::EngineTest {};

TEST_F(PageFilesTest, EveryPageExistsAndShowsExactlyTheFieldsDeclaredOnIt) {
  ASSERT_TRUE(fs::is_directory(formsDir())) << formsDir();
  int pagesChecked = 0;
  for (FormBase* type : engine().taxpayer(0).allForms.values()) {
    FormData* copy = type->copy(0);
    if (!copy)
      if (auto* child = dynamic_cast<FormBaseChild*>(type)) copy = child->add_hideFormData();
    ASSERT_NE(copy, nullptr) << type->formName;
    const int pages = formPageCount(*copy);
    for (int page = 1; page <= pages; ++page) {
      std::vector<std::string> declared;
      for (const FieldData* f : pageFields(*type, *copy, page)) declared.push_back(f->fieldName);
      for (const std::string& name : pageNameVariants(type->formName, page)) {
        const fs::path file = formsDir() / (name + ".htm");
        ASSERT_TRUE(fs::exists(file)) << "missing page " << file;
        const auto shown = pageInputNames(file);
        for (const std::string& input : shown)
          EXPECT_NE(copy->field(input), nullptr)
              << name << ".htm: input \"" << input << "\" names no field of " << type->formName;
        const std::set<std::string> shownSet(shown.begin(), shown.end());
        for (const std::string& field : declared)
          EXPECT_TRUE(shownSet.count(field))
              << type->formName << " field " << field << " (page " << page << ") is on no page";
        ++pagesChecked;
      }
    }
  }
  EXPECT_GT(pagesChecked, 245);
}

TEST_F(PageFilesTest, SharedScriptAndStyleSheetAreInstalled) {
  EXPECT_TRUE(fs::exists(formsDir() / "form.js"));
  EXPECT_TRUE(fs::exists(formsDir().parent_path() / "CSS" / "form.css"));
}

// form, page, province, copy, fields of the current return -> page name
struct NameCase {
  const char* form;
  int page;
  const char* province;
  int copy;
  std::map<std::string, std::string> fields;
  const char* expected;
};

TEST(PageNamesTest, ProvinceCopyAndAnswerVariants) {
  const NameCase cases[] = {
      {"ID", 0, "ON", 0, {}, "ID-ON"},
      {"ID", 0, "AB", 0, {}, "ID"},
      {"ID", 2, "AB", 0, {}, "ID-2"},
      {"ID", 2, "YT", 0, {}, "ID-2-YT"},
      {"ID", 2, "NU", 0, {}, "ID-2"},
      {"T1", 0, "QC", 0, {}, "T1"},
      {"T1", 2, "", 0, {}, "T1-2"},
      {"T1", 3, "QC", 0, {}, "T1-3-QC"},
      {"T1", 5, "SK", 0, {}, "T1-5-S14"},
      {"T1", 5, "NS", 0, {}, "T1-5"},
      {"T1", 5, "YT", 0, {}, "T1-5-YT"},
      {"S8", 2, "QC", 0, {}, "S8-2-QC"},
      {"S8", 1, "QC", 0, {}, "S8-QC"},
      {"SUM", 4, "PE", 0, {}, "SUM-4"},
      {"SUM", 4, "NU", 0, {}, "SUM-4-NU"},
      {"S3", 2, "ON", 1, {}, "S3-21"},
      {"S3", 2, "ON", 0, {}, "S3-2"},
      {"S5A", 3, "ON", 0, {}, "S5A-3-ON"},
      {"S5A", 1, "MB", 0, {}, "S5A-MB"},
      {"S5AMJ", 2, "AB", 0, {{"part3_province", "BC"}}, "S5AMJ-2BC"},
      {"S5AMJ", 1, "AB", 0, {{"part3_province", "PE"}}, "S5AMJ-PE"},
      {"S5AMJ", 1, "PE", 0, {{"part3_province", "AB"}}, "S5AMJ"},
      {"DONATION", 2, "", 0, {}, "DONATE-2"},
      {"S6", 3, "NU", 0, {}, "S6-3-NU"},
      {"S6", 1, "ON", 0, {}, "S6"},
      {"S14", 2, "MB", 0, {}, "S14-2-MB"},
      {"T1135", 2, "ON", 0, {{"simplified", "X"}, {"partA", "X"}}, "T1135-2A"},
      {"T1135", 2, "ON", 0, {{"simplified", "X"}, {"partA", "X"}, {"detailed", "X"}}, "T1135-2B"},
      {"T1135", 2, "ON", 0, {{"simplified", "X"}, {"partB", "X"}}, "T1135-2B"},
      {"T1135", 2, "ON", 0, {{"partA", "X"}}, "T1135-2"},
  };
  for (const NameCase& c : cases) {
    PageSituation s{c.province, c.copy,
                    [&](const std::string&, const std::string& field, int) {
                      auto it = c.fields.find(field);
                      return it == c.fields.end() ? std::string() : it->second;
                    }};
    EXPECT_EQ(idFormName(c.form, c.page, s), c.expected)
        << c.form << " page " << c.page << " in " << c.province;
    // The generator writes every name the editor can ask for.
    const auto variants = pageNameVariants(c.form, c.page);
    EXPECT_NE(std::find(variants.begin(), variants.end(), c.expected), variants.end()) << c.expected;
  }
}

}  // namespace
}  // namespace ledger
