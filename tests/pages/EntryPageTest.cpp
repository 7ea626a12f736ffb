// A form's page: what a person can enter there, and what stays off it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"
#include "tools/pagegen/PageLayout.h"

namespace ledger {
namespace {

class EntryPageTest : public testing::EngineTest {
 protected:
  std::set<std::string> shown(const std::string& form) {
    FormBase* type = engine().taxpayer(0).form(form);
    FormData* copy = pageDeclarations(engine().taxpayer(0), *type);
    std::set<std::string> names;
    for (const FieldData* f : pageFields(*copy, 1)) names.insert(nameOf(f));
    return names;
  }
  std::string html(const std::string& form, int page = 1) {
    FormBase* type = engine().taxpayer(0).form(form);
    FormData* copy = pageDeclarations(engine().taxpayer(0), *type);
    return formPageHtml({form, "", form}, *copy, page, 1);
  }
};

TEST_F(EntryPageTest, ValuesNoPersonEntersStayOffThePageButRemainFields) {
  struct Case {
    const char* form;
    const char* field;
    bool onPage;
  };
  const Case cases[] = {
      // the stamps of the filing are never entered
      {"T657", "AFRMsg", false},
      // amounts the built forms get only from an entry stay enterable
      {"T1274", "fiscal_to_year", true},
      {"T657", "line14", true},
      {"T2203", "column2_ON", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(c.form).count(c.field), c.onPage ? 1u : 0u) << c.form << " " << c.field;
    // Off the page or not, the field is still declared for the forms that read it.
    EXPECT_NE(engine().taxpayer(0).form(c.form)->copy(0)->field(c.field), nullptr)
        << c.form << " " << c.field;
  }
  // nor are the filing-line tables, whose own fields are worked out
  for (const char* table : {"Field", "Sfield", "Condense"}) EXPECT_TRUE(shown(table).empty()) << table;
  EXPECT_NE(html("Field").find("No entries on this page."), std::string::npos);
}

TEST_F(EntryPageTest, TickedBoxesShowAsCheckBoxesAndKeepTheirStoredText) {
  // The foreign property statement's marks are texts its readers take as
  // ticked when not empty; the page shows each as a check box while the
  // engine keeps reading the text.
  const std::string page = html("T1135");
  const std::size_t at = page.find("id=\"corporation\"");
  ASSERT_NE(at, std::string::npos);
  const std::size_t open = page.rfind('<', at);
  EXPECT_NE(page.substr(open, at - open).find("checkbox"), std::string::npos)
      << page.substr(open, 200);
  EXPECT_TRUE(enter("T1135", "corporation", "X"));
  EXPECT_EQ(disp("corporation", "T1135"), "X");
}

TEST_F(EntryPageTest, FixedAnswersAreListsOfTheStoredCodes) {
  // The farm statements store their accounting method as "1" or "2"; the
  // page offers those codes, worded, and nothing else.
  const std::string page = html("T1273", 2);
  const std::size_t named = page.find("name=\"method_of_accounting\"");
  ASSERT_NE(named, std::string::npos);
  const std::size_t open = page.rfind('<', named);
  ASSERT_EQ(page.compare(open, 7, "<select"), 0) << page.substr(open, 120);
  const std::string list = page.substr(open, page.find("</select>", open) - open);
  EXPECT_NE(list.find("<option value=\"1\">Accrual</option>"), std::string::npos) << list;
  EXPECT_NE(list.find("<option value=\"2\">Cash</option>"), std::string::npos) << list;
  EXPECT_TRUE(enter("T1273", "method_of_accounting", "2"));
  EXPECT_EQ(disp("method_of_accounting", "T1273"), "2");
}

}  // namespace
}  // namespace ledger
