#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/core/PageNames.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/provincial/mj/MultiJurisdiction.h"
#include "print/core/PrintCommands.h"
#include "print/core/PrintNames.h"
#include "tests/support/EngineFixture.h"

namespace ledger {
namespace {

using testing::EngineTest;

TEST(FormNumber, ProvincesPagesAndYear) {
  struct Case {
    const char *number, *province;
    int page;
    const char* shown;
  } cases[] = {
      {"5000-R", "PE", 1, "5000-R"},  {"5000-R", "MB", 1, "5015-R"},
      {"5000-R", "ON", 3, "5006-R"},  {"5000-S14", "SK", 1, "5008-S14"},
      {"5000-S6", "NS", 1, "5000-S6"}, {"5007-C", "MB", 6, "5007-A"},
      {"5007-C", "MB", 4, "5007-C"},  {"T2203", "ON", 12, "9400-S2"},
      {"T2203", "ON", 24, "T2203 (19)"}, {"T2203", "ON", 2, "T2203 E1 (19)"},
      {"T2203", "ON", 22, "T2203 E3 (19)"}, {"T2091(IND)", "ON", 8, "T2091(IND)WS (19)"},
      {"T2091(IND)", "ON", 2, "T2091(IND) (19)"}, {"T1135 (19)", "ON", 1, "T1135 (19)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(getFormNumber("X", c.number, c.page, c.province), c.shown) << c.number << " p" << c.page;
  EXPECT_EQ(getFormNumber("T1135", "", 1, "ON"), "T1135 (19)");
}

TEST(FormNumber, SmallServices) {
  EXPECT_EQ(getProvinceLocal("AB"), "Alberta");
  EXPECT_EQ(getProvinceLocal("MJ"), "Multiple Jurisdiction");
  EXPECT_EQ(getProvinceLocal("ZZ"), "ZZ");
  EXPECT_EQ(RCCode(), "          ");
  EXPECT_EQ(replaceDecimal("1,234.56"), "1,234&#9474;56");
}

TEST(StyleSheets, ChosenByTheEngineVersionAsText) {
  auto pair = [](const char* ua) { return printStyleSheets(ua).first; };
  EXPECT_EQ(pair("Mozilla/5.0 AppleWebKit/533.17.8 (KHTML)"), "CSS/PRINT-Safari4.css");
  EXPECT_EQ(pair("Mozilla/5.0 AppleWebKit/537.36 (KHTML, like Gecko)"), "CSS/PRINT-Safari5.css");
  EXPECT_EQ(pair("Mozilla/5.0 AppleWebKit/601.7.8 (KHTML)"), "CSS/PRINT-Safari6.css");
  EXPECT_EQ(pair("Mozilla/5.0 AppleWebKit/605.1.15 (KHTML)"), "CSS/PRINT-Safari10.css");
  EXPECT_EQ(printStyleSheets("AppleWebKit/537.36 x").second, "CSS/STYLE-Safari5.css");
}

TEST(PrintFileName, IsTheReturnsNameWithoutFolderOrFileType) {
  const struct {
    const char* taxFile;
    const char* proposed;
  } cases[] = {
      {"/home/ann/Returns/Smith 2019.X19", "Smith 2019.pdf"},
      {"newtaxfile.X19", "newtaxfile.pdf"},
      {"/home/ann/Smith.v2.X19", "Smith.v2.pdf"},  // only the file type goes
      {"/home/ann/old.files/plain", "plain.pdf"},   // a dot in the folder is the folder's
      {"/home/ann/.X19", ".X19.pdf"},               // a hidden file keeps its whole name
      {"", "newtaxfile.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(printFileName(c.taxFile), c.proposed) << c.taxFile;
}

class PageNames : public EngineTest {
 protected:
  std::string name(const std::string& form, PrintRun run, const std::string& province,
                   int pageCount = 1, int copy = 0) {
    FormBase* type = engine().current().form(form);
    return printPageName(*type->copy(static_cast<std::size_t>(copy)), run, province, pageCount);
  }
};

TEST_F(PageNames, T1PageByRunProvinceAndCondensedCount) {
  EXPECT_EQ(name("T1", PrintRun::Mailing, "ON", 1), "T1-ON-C4");
  EXPECT_EQ(name("T1", PrintRun::Mailing, "AB", 4), "T1-AB-C7");
  EXPECT_EQ(name("T1", PrintRun::Mailing, "ON", 5), "T1");
  EXPECT_EQ(name("T1", PrintRun::Mailing, "NU", 2), "T1-C5");
  EXPECT_EQ(name("T1", PrintRun::AllForms, "YT"), "T1-YT");
  EXPECT_EQ(name("T1", PrintRun::AllForms, "NU"), "T1");
  EXPECT_EQ(name("T1", PrintRun::CurrentForm, "NU"), "T1");
  EXPECT_EQ(name("T1", PrintRun::CurrentForm, "YT"), "T1-YT");
}

TEST_F(PageNames, ProvincialVariantsOfSchedules) {
  EXPECT_EQ(name("S14", PrintRun::CurrentForm, "SK"), "S14-SK");
  EXPECT_EQ(name("S14", PrintRun::CurrentForm, "NS"), "S14");
  EXPECT_EQ(name("S5A", PrintRun::Mailing, "ON"), "S5A-1");
  EXPECT_EQ(name("S5A", PrintRun::AllForms, "BC"), "S5A-BC");
  EXPECT_EQ(name("S2", PrintRun::AllForms, "QC"), "S2-QC");
  EXPECT_EQ(name("S6", PrintRun::AllForms, "NU"), "S6-NU");
  EXPECT_EQ(name("GST370", PrintRun::AllForms, "ON"), "GST370-1");
  EXPECT_EQ(name("GST370", PrintRun::CurrentForm, "ON"), "GST370-2");
  EXPECT_EQ(name("SUM", PrintRun::CurrentForm, "ON"), "SUM-ON");
  EXPECT_EQ(name("SUM", PrintRun::CurrentForm, ""), "SUM");
}

TEST_F(PageNames, LongStatementPageWhenALateSectionCodeIsFilled) {
  FormData copy;
  engine().currInitForm = nullptr;
  for (int n = 1; n <= 50; ++n) {
    copy.new_field("section7_code" + std::to_string(n), kText);
    copy.new_field("section8_code" + std::to_string(n), kText);
  }
  dispValueToWrite(copy.field("section7_code10")) = "X";  // codes up to 10 do not count
  EXPECT_FALSE(longStatementPage(copy));
  dispValueToWrite(copy.field("section8_code50")) = "X";
  EXPECT_TRUE(longStatementPage(copy));
}

}  // namespace
}  // namespace ledger

namespace ledger {
namespace {

// Every page a run can ask for is one the generator wrote.
TEST_F(PageNames, EveryPageARunCanAskForExists) {
  const char* config = std::getenv("LEDGER_CONFIG_DIR");
  const std::string print = std::string(config && *config ? config : LEDGER_BUILD_CONFIG_DIR) + "/Print/";
  const char* provinces[] = {"", "AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "QC", "SK", "YT"};
  int checked = 0;
  for (FormBase* type : engine().current().allForms.values()) {
    FormData* copy = type->copy(0);
    if (!copy || type->formName == "BLANK") continue;
    const auto variants = printPageVariants(type->formName);
    for (PrintRun run : {PrintRun::CurrentForm, PrintRun::Mailing, PrintRun::AllForms})
      for (const char* p : provinces)
        for (int count : {1, 4, 5}) {
          const std::string n = printPageName(*copy, run, p, count);
          EXPECT_NE(std::find(variants.begin(), variants.end(), n), variants.end()) << n;
          EXPECT_TRUE(std::filesystem::exists(print + n + ".htm")) << n;
          ++checked;
        }
  }
  EXPECT_GT(checked, 1000);
}

TEST(PrintPageJurisdiction, ByPageName) {
  struct Case {
    const char* form;
    const char* name;
    const char* jurisdiction;
  };
  const Case cases[] = {
      {"T1", "T1", ""},         {"T1", "T1-ON", "ON"},      {"T1", "T1-ON-C5", "ON"},
      {"T1", "T1-C4", ""},      {"T1", "T1-YT-C7", "YT"},   {"S8", "S8-QC", "QC"},
      {"S5A", "S5A-1", ""},     {"T1273", "T1273-L", ""},   {"GST370", "GST370-2", ""},
      {"S14", "S14-SK", "SK"},  {"T1", "T1-XX", ""},        {"SUM", "SUM-NU", "NU"},
  };
  for (const Case& c : cases) EXPECT_EQ(printPageJurisdiction(c.form, c.name), c.jurisdiction) << c.name;
  // The T1 has pages of its own for Quebec and Yukon, none for Nunavut.
  EXPECT_TRUE(printPageShowsRowsOf("T1", "T1-QC-C4", "QC"));
  EXPECT_FALSE(printPageShowsRowsOf("T1", "T1-ON-C4", "QC"));
  EXPECT_FALSE(printPageShowsRowsOf("T1", "T1", "QC"));
  EXPECT_FALSE(printPageShowsRowsOf("T1", "T1-ON", "YT"));
  EXPECT_TRUE(printPageShowsRowsOf("T1", "T1-YT", "YT"));
  EXPECT_TRUE(printPageShowsRowsOf("T1", "T1-ON", "NU"));
  // A form with one page for everyone shows every jurisdiction's rows.
  EXPECT_TRUE(printPageShowsRowsOf("T2209", "T2209", "QC"));
}

std::string printPage(const std::string& name) {
  const char* config = std::getenv("LEDGER_CONFIG_DIR");
  std::ifstream in(std::string(config && *config ? config : LEDGER_BUILD_CONFIG_DIR) + "/Print/" + name + ".htm");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool hasInput(const std::string& page, const std::string& field) {
  // The frames are written as attribute text.
  return page.find("name=&quot;" + field + "&quot;") != std::string::npos;
}

// The form numbers in the heads of a page's frames.
std::set<std::string> headNumbers(const std::string& page) {
  std::set<std::string> out;
  const std::string mark = "form-number&quot;&gt;";
  for (auto at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1)) {
    const auto from = at + mark.size();
    out.insert(page.substr(from, page.find("&lt;", from) - from));
  }
  return out;
}

// The printed return is its jurisdiction's: an Ontario page holds no row of
// Quebec's and none of the Yukon's, Labrador's, Tlicho or Nisga'a questions,
// and every head carries Ontario's form number; their own pages hold them.
TEST(PrintPages, EachPageHoldsItsJurisdictionsRowsAndFormNumber) {
  struct Case {
    const char* page;
    bool quebec, yukon, nisgaa;
    const char* number;
  };
  const Case cases[] = {
      {"T1-ON", false, false, false, "5006-R"}, {"T1-ON-C4", false, false, false, "5006-R"},
      {"T1-QC", true, false, false, "5005-R"},  {"T1-YT-C5", false, true, false, "5011-R"},
      {"T1-BC", false, false, true, "5010-R"},  {"T1", false, false, false, "5000-R"},
  };
  for (const Case& c : cases) {
    const std::string page = printPage(c.page);
    ASSERT_FALSE(page.empty()) << c.page;
    EXPECT_EQ(hasInput(page, "line38_QC"), c.quebec && std::string(c.page).find("-C") == std::string::npos)
        << c.page;
    EXPECT_EQ(hasInput(page, "YT_first_nation_yes"), c.yukon) << c.page;
    EXPECT_EQ(hasInput(page, "BC_Nisgaa_land_yes"), c.nisgaa) << c.page;
    EXPECT_FALSE(hasInput(page, "NL_Inuit_land_yes")) << c.page;
    EXPECT_FALSE(hasInput(page, "NT_first_nation_yes")) << c.page;
    EXPECT_EQ(headNumbers(page), std::set<std::string>{c.number}) << c.page;
  }
  // Schedule 8: the Quebec contributions on Quebec's page alone.
  EXPECT_FALSE(hasInput(printPage("S8"), "line50329"));
  EXPECT_TRUE(hasInput(printPage("S8-QC"), "line50329"));
  EXPECT_EQ(headNumbers(printPage("S8-QC")), std::set<std::string>{"5005-S8"});
}

// The documents of a print page's frames, as the frames hold them.
std::vector<std::string> frameDocuments(const std::string& page) {
  std::vector<std::string> out;
  const std::string mark = "srcdoc=\"";
  for (auto at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1)) {
    const auto from = at + mark.size();
    const std::string written = page.substr(from, page.find('"', from) - from);
    std::string doc;
    for (std::size_t i = 0; i < written.size(); ++i) {
      bool replaced = false;
      for (const auto& [entity, c] : {std::pair<const char*, char>{"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'},
                                      {"&#39;", '\''}, {"&amp;", '&'}})
        if (written.compare(i, std::strlen(entity), entity) == 0) {
          doc += c;
          i += std::strlen(entity) - 1;
          replaced = true;
          break;
        }
      if (!replaced) doc += written[i];
    }
    out.push_back(doc);
  }
  return out;
}

// A form on paper reads as the agency's does: the steps and parts of the
// form head their lines, each line number stands in its dark box just left
// of its amount, in the inner column for an amount that adds up to a total
// and in the right-hand column for the totals; a slip's box numbers stand
// in their dark boxes too, and no dark box stands empty.
TEST(PrintPages, FormsAreLaidOutInTheirSectionsAndAmountColumns) {
  std::string t1;
  for (const std::string& doc : frameDocuments(printPage("T1-ON"))) t1 += doc;
  const struct {
    const char* what;
    std::string markup;
  } cases[] = {
      {"a step heads its first line",
       "<tr height=\"20\" class=\"section\"><td colspan=\"5\">Step 2 - Total income</td></tr>"
       "<tr height=\"20\"><td class=\"label\">Employment income</td>"},
      {"a total in the right-hand column, its number in the box before it",
       "<td class=\"gap\"></td><td class=\"amount\"></td><td class=\"line\">10100</td>"
       "<td class=\"amount\"><input type=\"text\" name=\"line10100\""},
      {"an amount of a total in the inner column",
       "<td class=\"line\">10120</td><td class=\"amount\"><input type=\"text\" name=\"line10120\" size=\"14\">"
       "</td><td class=\"gap\"></td><td class=\"amount\"></td></tr>"},
      {"a part within a step",
       "<tr height=\"20\" class=\"section\"><td colspan=\"5\">Step 5 - Federal tax</td></tr>"
       "<tr height=\"20\" class=\"subhead\"><td colspan=\"5\">Part A - Federal non-refundable tax credits</td></tr>"},
  };
  for (const auto& c : cases) EXPECT_NE(t1.find(c.markup), std::string::npos) << c.what;
  // The step's heading comes before its lines, the next step's after them.
  EXPECT_LT(t1.find("Step 2 - Total income"), t1.find("name=\"line15000\""));
  EXPECT_LT(t1.find("name=\"line15000\""), t1.find("Step 3 - Net income"));

  std::string t4;
  for (const std::string& doc : frameDocuments(printPage("T4"))) t4 += doc;
  EXPECT_NE(t4.find("<td class=\"line\">14</td><td class=\"amount\"><input type=\"text\" name=\"box14\""),
            std::string::npos);
  const char* config = std::getenv("LEDGER_CONFIG_DIR");
  const std::filesystem::path folder =
      std::filesystem::path(config && *config ? config : LEDGER_BUILD_CONFIG_DIR) / "Print";
  int pages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".htm") continue;
    ++pages;
    for (const std::string& doc : frameDocuments(printPage(entry.path().stem().string())))
      EXPECT_EQ(doc.find("<td class=\"line\"></td>"), std::string::npos) << entry.path().filename();
  }
  EXPECT_GT(pages, 300);
}

// The fields a page's markup names: its named inputs and lists.
std::set<std::string> namedFields(const std::string& html) {
  std::set<std::string> out;
  for (const char* tag : {"<input ", "<select "})
    for (auto at = html.find(tag); at != std::string::npos; at = html.find(tag, at + 1)) {
      const auto end = html.find('>', at);
      const auto name = html.find(" name=\"", at);
      if (name == std::string::npos || name > end) continue;
      const auto from = name + 7;
      out.insert(html.substr(from, html.find('"', from) - from));
    }
  return out;
}

std::string screenPage(const std::string& name) {
  const char* config = std::getenv("LEDGER_CONFIG_DIR");
  std::ifstream in(std::string(config && *config ? config : LEDGER_BUILD_CONFIG_DIR) + "/Forms/" + name + ".htm");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every field a form's screen pages show, under any of their names.
std::set<std::string> screenFields(const std::string& form) {
  std::set<std::string> out;
  for (int page = 1;; ++page) {
    bool any = false;
    for (const std::string& name : pageNameVariants(form, page)) {
      const std::string html = screenPage(name);
      any = any || !html.empty();
      out.merge(namedFields(html));
    }
    if (!any) return out;
  }
}

// A form's printed pages are its pages: every field its screen pages show
// is on its print pages and no other (the return's print pages begin with
// the identification pages), whichever way the form declares its fields.
TEST(PrintPages, EveryFormPrintsTheFieldsOfItsScreenPages) {
  int forms = 0;
  for (const FormRegistration& r : formRegistry()) {
    const std::string form = r.name;
    std::set<std::string> screen = screenFields(form);
    if (form == "T1") screen.merge(screenFields("ID"));
    std::set<std::string> printed;
    for (const std::string& name : printPageVariants(form))
      for (const std::string& doc : frameDocuments(printPage(name))) printed.merge(namedFields(doc));
    std::vector<std::string> missing, extra;
    std::set_difference(screen.begin(), screen.end(), printed.begin(), printed.end(), std::back_inserter(missing));
    std::set_difference(printed.begin(), printed.end(), screen.begin(), screen.end(), std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << form << ": " << missing.size() << " of " << screen.size()
                                 << " fields not printed, first " << missing.front();
    EXPECT_TRUE(extra.empty()) << form << ": printed but not on its pages: " << extra.front();
    if (!screen.empty()) ++forms;
  }
  EXPECT_GT(forms, 200);
  // Each form's head carries its number, as the T1's does: the agency's,
  // or the form's name and year for a form without one.
  EXPECT_EQ(headNumbers(printPage("T776")), std::set<std::string>{"T776 (19)"});
  EXPECT_EQ(headNumbers(printPage("T2125")), std::set<std::string>{"T2125 (19)"});
  for (const FormRegistration& r : formRegistry())
    for (const std::string& name : printPageVariants(r.name))
      EXPECT_EQ(headNumbers(printPage(name)).count(""), 0u) << name;
  // The statements the mailed return found short, whole.
  EXPECT_GE(screenFields("T2125").size(), 400u);
  EXPECT_GE(screenFields("T776").size(), 280u);
}

// The row of the frame document `doc` that shows `field`: from the "<tr"
// before it to the "</tr>" after it; "" when no row shows it.
std::string printedRowOf(const std::string& doc, const std::string& field) {
  const auto at = doc.find("name=\"" + field + "\"");
  if (at == std::string::npos) return {};
  const auto from = doc.rfind("<tr", at);
  return doc.substr(from, doc.find("</tr>", at) - from);
}

// Each date of a print page stands on one row with its own wording, as on
// the agency's forms: the identification's date of birth once stood a part
// a row ("Enter your date of birth: year", "... month", "... day"), and the
// spouse's was cut across two sheets. The walk covers every print page.
TEST(PrintPages, EachDateStandsOnOneRowWithItsOwnWording) {
  // A date box's name with its part's word taken out, as the window's page
  // test reads it: "DOB_year" and "DOB_day" are parts of "DOB_#".
  static const std::regex part(R"re((^|_)(year|month|day)([0-9]*)(?=_|$)|([a-z])(Year|Month|Day)([0-9]*)$)re");
  static const std::regex dateInput(R"re(<input type="text" class="datepart" name="([^"]*)")re");
  const char* config = std::getenv("LEDGER_CONFIG_DIR");
  const std::filesystem::path folder =
      std::filesystem::path(config && *config ? config : LEDGER_BUILD_CONFIG_DIR) / "Print";
  int pages = 0, dates = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".htm") continue;
    ++pages;
    for (const std::string& doc : frameDocuments(printPage(entry.path().stem().string()))) {
      std::map<std::string, std::set<std::string>> rowsOfDate;  // stem -> the rows its boxes stand in
      // Every box of a date, whether laid out as a date or as a line of its own.
      static const std::regex anyInput(R"re(<input type="text"[^>]* name="([^"]*)")re");
      for (auto it = std::sregex_iterator(doc.begin(), doc.end(), anyInput); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        if (!std::regex_search(name, part)) continue;
        rowsOfDate[std::regex_replace(name, part, "$1$4#$3$6")].insert(printedRowOf(doc, name));
      }
      for (auto it = std::sregex_iterator(doc.begin(), doc.end(), dateInput); it != std::sregex_iterator(); ++it) {
        const std::string stem = std::regex_replace(std::string((*it)[1]), part, "$1$4#$3$6");
        ++dates;
        EXPECT_EQ(rowsOfDate[stem].size(), 1u) << entry.path().filename() << ": the date " << stem << " stands over "
                                               << rowsOfDate[stem].size() << " rows";
      }
    }
  }
  EXPECT_GT(pages, 300);
  EXPECT_GT(dates, 500);
  struct Case {
    const char* page;
    const char* wording;
    std::vector<std::string> boxes;  // in the row's order
  };
  const Case cases[] = {
      {"T1-ON", "Enter your date of birth", {"DOB_year", "DOB_month", "DOB_day"}},
      {"T1-ON", "Their date of birth", {"spouse_DOB_year", "spouse_DOB_month", "spouse_DOB_day"}},
      {"T1-QC-C5", "Enter your date of birth", {"DOB_year", "DOB_month", "DOB_day"}},
      {"T2202", "Session period from", {"fromYear1", "fromMonth1"}},
      {"T778", "Date of birth (row 3)", {"year_child3", "month_child3", "day_child3"}},
      {"T1-M", "Date of move", {"move_year", "move_month", "move_day"}},
  };
  for (const Case& c : cases) {
    std::string row;
    for (const std::string& doc : frameDocuments(printPage(c.page)))
      if (row.empty()) row = printedRowOf(doc, c.boxes.front());
    ASSERT_FALSE(row.empty()) << c.page << " " << c.boxes.front();
    EXPECT_NE(row.find("<td class=\"label\">" + std::string(c.wording)), std::string::npos)
        << c.page << ": " << row;
    std::size_t at = 0;
    for (const std::string& box : c.boxes) {
      const std::size_t found = row.find("name=\"" + box + "\"");
      EXPECT_TRUE(found != std::string::npos && found >= at) << c.page << ": " << box << " out of place in " << row;
      at = found == std::string::npos ? at : found;
    }
  }
}

// The fields of a print page's frames.
std::set<std::string> printedFields(const std::string& name) {
  std::set<std::string> out;
  for (const std::string& doc : frameDocuments(printPage(name))) out.merge(namedFields(doc));
  return out;
}

// Schedule 5A's provincial charts on paper are the province's own: Ontario's
// page once printed British Columbia's caregiver chart and the 58200 and
// 58400 charts of the nine provinces that have those lines.
TEST(PrintPages, EachProvincesScheduleFiveAHoldsOnlyTheChartsOfItsOwnLines) {
  const char* const charts[] = {"chart58185", "chart58175", "chart58200", "chart58400", "chart58480", "chart58729"};
  struct Case {
    const char* page;
    std::set<std::string> held;
  };
  const Case cases[] = {
      {"S5A-ON", {"chart58185", "chart58480", "chart58729"}},
      {"S5A-BC", {"chart58175", "chart58480", "chart58729"}},
      {"S5A-YT", {"chart58480"}},
      {"S5A-QC", {}},
      {"S5A", {"chart58200", "chart58400", "chart58480", "chart58729"}},
      // The mailed return's page, which every residence prints from, leaving
      // the other jurisdictions' charts out at print time.
      {"S5A-1", {"chart58185", "chart58175", "chart58200", "chart58400", "chart58480", "chart58729"}},
  };
  for (const Case& c : cases) {
    const std::set<std::string> fields = printedFields(c.page);
    for (const char* chart : charts) {
      const bool held = std::any_of(fields.begin(), fields.end(), [&](const std::string& f) {
        return f.rfind(std::string(chart) + "_", 0) == 0;
      });
      EXPECT_EQ(held, c.held.count(chart) > 0) << c.page << " " << chart;
    }
  }
  // Rows of several jurisdictions: on the pages of each, and on the shared
  // page when one of them has none of its own; never on another's own page.
  struct Rule {
    const char* name;
    const char* codes;
    bool shown;
  };
  const Rule rules[] = {
      {"S5A-ON", "AB MB SK", false}, {"S5A", "AB MB SK", true},   {"S5A-BC", "BC ON", true},
      {"S5A-YT", "BC ON", false},    {"S5A", "BC ON", false},     {"S5A-YT", "BC MB YT", true},
      {"S5A", "BC MB YT", true},     {"S5A-ON", "BC MB YT", false},
  };
  for (const Rule& r : rules)
    EXPECT_EQ(printPageShowsRowsOf("S5A", r.name, r.codes), r.shown) << r.name << " " << r.codes;
}

// Ontario's opportunities fund takes a gift of Ontario's refunds only: every
// other province's printed T1 once carried its lines 46500 and 46600.
TEST(PrintPages, OnlyOntariosReturnCarriesTheOpportunitiesFund) {
  int ontario = 0, others = 0;
  for (const std::string& name : printPageVariants("T1")) {
    const bool ownLines = printPageJurisdiction("T1", name) == "ON";
    const std::set<std::string> fields = printedFields(name);
    (ownLines ? ontario : others)++;
    for (const char* line : {"line46500", "line46600", "ON_fund1"})
      EXPECT_EQ(fields.count(line) > 0, ownLines) << name << " " << line;
  }
  EXPECT_GT(ontario, 0);
  EXPECT_GT(others, 10);
}

// The joint election to split pension income binds only once both spouses
// sign it: its paper holds a signature and a date line for each, after its
// last line, as the return's certification holds the filer's.
TEST(PrintPages, ThePensionSplitElectionHasPlacesForBothSpousesToSignAndDate) {
  const std::vector<std::string> docs = frameDocuments(printPage("T1032"));
  ASSERT_FALSE(docs.empty());
  const std::string& last = docs.back();
  const auto sign = [&](const std::string& who) {
    return last.find("<tr height=\"36\" class=\"sign\"><td class=\"label\">" + who +
                     "</td><td colspan=\"4\" class=\"signature\"></td></tr>");
  };
  // The words are written as markup: the apostrophe as a character reference.
  const std::size_t pensioner = sign("Pensioner&#39;s signature"), transferee = sign("Transferee&#39;s signature");
  ASSERT_NE(pensioner, std::string::npos);
  ASSERT_NE(transferee, std::string::npos);
  // Each signature has its date line right after it.
  const std::string date = "<tr height=\"36\" class=\"sign\"><td class=\"label\">Date</td>";
  EXPECT_EQ(last.find(date, pensioner), last.find("</tr>", pensioner) + 5);
  EXPECT_EQ(last.find(date, transferee), last.find("</tr>", transferee) + 5);
  // After the form's last line, and on no other page of it.
  EXPECT_GT(pensioner, last.find("name=\"transferee_line3\""));
  for (std::size_t k = 0; k + 1 < docs.size(); ++k) EXPECT_EQ(docs[k].find("class=\"sign\""), std::string::npos);
  EXPECT_FALSE(printedRowOf(docs.front(), "year").empty());
}

// T2203's Part 1 is a grid on paper, as the agency's form is: under a head
// naming the four columns, a row a jurisdiction holding its columns 2 to 5,
// then the totals' row, all on the form's first page.
TEST(PrintPages, TheAllocationOfIncomeIsAGrid) {
  const std::vector<std::string> docs = frameDocuments(printPage("T2203"));
  ASSERT_FALSE(docs.empty());
  const std::string& first = docs[0];
  EXPECT_NE(first.find("class=\"gridhead\""), std::string::npos);
  // The row of a field: from the "<tr" before it to the "</tr>" after it.
  auto rowOf = [&](const std::string& field) {
    const auto at = first.find("name=\"" + field + "\"");
    if (at == std::string::npos) return std::string();
    const auto from = first.rfind("<tr", at);
    return first.substr(from, first.find("</tr>", at) - from);
  };
  auto inputs = [](const std::string& row) {
    int n = 0;
    for (auto at = row.find("<input"); at != std::string::npos; at = row.find("<input", at + 1)) ++n;
    return n;
  };
  for (const char* c : mj::kPart1Codes) {
    const std::string code = c;
    const std::string row = rowOf("column2_" + code);
    ASSERT_FALSE(row.empty()) << code;
    EXPECT_NE(row.find("class=\"gridrow\""), std::string::npos) << code;
    EXPECT_NE(row.find("name=\"column3_" + code + "\""), std::string::npos) << code;
    EXPECT_NE(row.find("name=\"column5_" + code + "\""), std::string::npos) << code;
    EXPECT_EQ(inputs(row), 4) << code;
  }
  const std::string totals = rowOf("column2_total");
  EXPECT_NE(totals.find("Totals"), std::string::npos);
  EXPECT_NE(totals.find("name=\"column5_total\""), std::string::npos);
  EXPECT_EQ(inputs(totals), 4);
  // A form of lines alone keeps a row a line.
  EXPECT_EQ(frameDocuments(printPage("T2125"))[0].find("class=\"grid"), std::string::npos);
}

}  // namespace
}  // namespace ledger
