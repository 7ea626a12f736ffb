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

#include "app/core/PageNames.h"
#include "engine/cascade/Entry.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"
#include "tools/pagegen/PageLayout.h"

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
    FormData* copy = pageDeclarations(engine().taxpayer(0), *type);
    ASSERT_NE(copy, nullptr) << type->formName;
    const int pages = formPageCount(*copy);
    for (int page = 1; page <= pages; ++page) {
      for (const std::string& name : pageNameVariants(type->formName, page)) {
        const RowsShown rows = [&](const std::string& jurisdiction) {
          return pageShowsRowsOf(type->formName, page, name, jurisdiction);
        };
        std::set<std::string> declared;
        for (const FieldData* f : pageFields(*copy, page, rows)) declared.insert(nameOf(f));
        const fs::path file = formsDir() / (name + ".htm");
        ASSERT_TRUE(fs::exists(file)) << "missing page " << file;
        const auto shown = pageInputNames(file);
        const std::set<std::string> shownSet(shown.begin(), shown.end());
        EXPECT_EQ(shownSet.size(), shown.size()) << name << ".htm shows a field twice";
        for (const std::string& input : shown) {
          EXPECT_NE(copy->field(input), nullptr)
              << name << ".htm: input \"" << input << "\" names no field of " << type->formName;
          EXPECT_TRUE(declared.count(input) || !copy->field(input))
              << name << ".htm shows " << input << ", which is not declared for that page";
        }
        for (const std::string& field : declared)
          EXPECT_TRUE(shownSet.count(field))
              << type->formName << " field " << field << " (page " << page << ") is not on "
              << name << ".htm";
        ++pagesChecked;
      }
    }
  }
  EXPECT_GT(pagesChecked, 245);
}

// A row kept for one jurisdiction is on the page every return of that
// jurisdiction gets, whatever the copy or the answers: no field is left out
// of every page a return can load.
TEST_F(PageFilesTest, EveryResidenceGetsThePageWithItsOwnRows) {
  int rowsChecked = 0;
  for (FormBase* type : engine().taxpayer(0).allForms.values()) {
    FormData* copy = pageDeclarations(engine().taxpayer(0), *type);
    ASSERT_NE(copy, nullptr) << type->formName;
    for (int page = 1; page <= formPageCount(*copy); ++page) {
      std::vector<const FieldData*> own;
      for (const FieldData* f : pageFields(*copy, page))
        if (showOf(f).rowOf()) own.push_back(f);
      if (own.empty()) continue;
      for (const auto& [province, name] : pageNamesByResidence(type->formName, page)) {
        const auto inputs = pageInputNames(formsDir() / (name + ".htm"));
        const std::set<std::string> shown(inputs.begin(), inputs.end());
        for (const FieldData* f : own) {
          const auto codes = rowJurisdictions(showOf(f).rowOf());
          if (std::find(codes.begin(), codes.end(), province) == codes.end()) continue;
          EXPECT_TRUE(shown.count(nameOf(f)))
              << type->formName << " field " << nameOf(f) << " is not on " << name
              << ".htm, the page of a return of " << province;
          ++rowsChecked;
        }
      }
    }
  }
  EXPECT_GT(rowsChecked, 18);
}

std::string pageText(const std::string& name) {
  std::ifstream in(formsDir() / (name + ".htm"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The table row of the page that holds the named element.
std::string rowOf(const std::string& html, const std::string& name) {
  const std::size_t at = html.find("name=\"" + name + "\"");
  if (at == std::string::npos) return {};
  const std::size_t begin = html.rfind("<tr", at);
  const std::size_t end = html.find("</tr>", at);
  return begin == std::string::npos || end == std::string::npos ? std::string()
                                                                  : html.substr(begin, end - begin);
}

TEST_F(PageFilesTest, IdentificationPageGroupsItsQuestionsAsTheAgencysFormDoes) {
  const std::string html = pageText("ID-ON");
  // The sections, in the form's order.
  std::size_t at = 0;
  for (const char* heading : {"Identification", "Residence information", "Marital status",
                              "Information about your spouse or common-law partner"}) {
    const std::size_t found = html.find("<h2 class=\"section\">" + std::string(heading), at);
    ASSERT_NE(found, std::string::npos) << heading << " missing or out of order";
    at = found;
  }
  // The province is chosen from the jurisdictions, stored as their codes.
  const std::string province = rowOf(html, "dec31_province");
  EXPECT_NE(province.find("<select"), std::string::npos) << province;
  for (const char* code : {"ON", "QC", "NU", "NR"})
    EXPECT_NE(province.find("value=\"" + std::string(code) + "\""), std::string::npos) << code;
  EXPECT_EQ(province.find("value=\"MJ\""), std::string::npos);
  EXPECT_NE(rowOf(html, "self_employ_province").find("value=\"MJ\""), std::string::npos);
  // The six marital status boxes are one list of their answers; each box is still its field.
  const std::string marital = rowOf(html, "married");
  EXPECT_NE(marital.find("Your marital status on December 31, 2019"), std::string::npos);
  EXPECT_EQ(marital, rowOf(html, "single"));
  EXPECT_NE(marital.find("<option value=\"common_law\">2 Living common-law</option>"),
            std::string::npos);
  // A yes/no pair is one question, not two text boxes.
  const std::string same = rowOf(html, "sameAddress_yes");
  EXPECT_EQ(same, rowOf(html, "sameAddress_no"));
  EXPECT_NE(same.find(">Yes</option>"), std::string::npos);
  EXPECT_NE(same.find(">No</option>"), std::string::npos);
  // A date's year, month and day on one line.
  const std::string birth = rowOf(html, "DOB_year");
  EXPECT_EQ(birth, rowOf(html, "DOB_day"));
  EXPECT_NE(birth.find(">Enter your date of birth</label>"), std::string::npos);
  // A box ticked on its own is a check box storing "X".
  EXPECT_NE(rowOf(html, "spouse_self_employed").find("type=\"checkbox\""), std::string::npos);
  EXPECT_NE(rowOf(html, "spouse_self_employed").find("value=\"X\""), std::string::npos);
  // Internal fields are not on the page.
  for (const char* internal : {"rate", "dec31_province_internal", "returnNetfiled", "ReFile"})
    EXPECT_TRUE(rowOf(html, internal).empty()) << internal;
}

// The sections of `html` appear in this order.
void expectSectionsInOrder(const std::string& html, std::initializer_list<std::string> headings) {
  std::size_t at = 0;
  for (const std::string& heading : headings) {
    const std::size_t found = html.find(heading, at);
    ASSERT_NE(found, std::string::npos) << heading << " missing or out of order";
    at = found;
  }
}

TEST_F(PageFilesTest, ProvincialWorksheetAndTuitionPagesFollowTheAgencysCharts) {
  // The result lines, which exist before the worksheet is first used, stand
  // first under their own heading; the charts follow in the form's order,
  // each contribution column headed by its band and its rows by the rates.
  const std::string ws = pageText("MB428WS-2");
  expectSectionsInOrder(ws, {"<h2 class=\"section\">Amounts for Form MB428",
                             "<h2 class=\"section\">Line 61520 - Manitoba dividend tax credit",
                             "<h2 class=\"section\">Political contribution tax credit",
                             "Column 1: contributions of $400 or less",
                             "Column 2: contributions of more than $400 but not more than $750",
                             "Column 3: contributions of more than $750 but not more than $2,325"});
  EXPECT_NE(rowOf(ws, "line61520_line4").find("Line 2 multiplied by 0.7835%"), std::string::npos);
  EXPECT_NE(rowOf(ws, "line61520_line5").find("Line 3 multiplied by 8%"), std::string::npos);
  EXPECT_NE(rowOf(ws, "line61520_line4").find("<td class=\"amount\"><input"), std::string::npos);
  // Each chart heads its columns by its own bands; a chart of one column has no column heads.
  EXPECT_NE(pageText("ON479WS").find("more than $415 but not more than $1,384"), std::string::npos);
  EXPECT_EQ(pageText("NT428WS-2").find("Column 1:"), std::string::npos);

  // Schedule 11: the claim, then the transfer part; the mark of a transfer
  // not to the spouse is a check box; this year's amounts add up in the
  // inner column; the monthly amounts are the jurisdiction's.
  const std::string s11 = pageText("MB(S11)");
  expectSectionsInOrder(s11, {"<h2 class=\"section\">Amounts for Form MB428 and for future years",
                              "<h2 class=\"section\">Amounts available and claimed",
                              "<h2 class=\"section\">Transfer/carryforward of unused amount"});
  EXPECT_NE(rowOf(s11, "line59200_1").find("type=\"checkbox\""), std::string::npos);
  EXPECT_NE(rowOf(s11, "line59180").find("<td class=\"amount\"><input"), std::string::npos);
  EXPECT_NE(rowOf(s11, "line59180").find("months x $400"), std::string::npos);
  EXPECT_NE(rowOf(pageText("AB(S11)"), "line59180").find("months x $753"), std::string::npos);
  // The schedules numbered apart word their own line numbers.
  EXPECT_NE(rowOf(pageText("NB(S11)"), "line18").find("line 16 minus line 17"), std::string::npos);
  EXPECT_NE(rowOf(pageText("NU(S11)"), "line23").find("line 21 minus line 22"), std::string::npos);
}

TEST_F(PageFilesTest, SlipPageOffersTheSlipsProvincesAndCodes) {
  const std::string html = pageText("T4");
  const std::string province = rowOf(html, "province");
  EXPECT_NE(province.find("<select"), std::string::npos);
  for (const char* code : {"QC", "US", "ZZ"})
    EXPECT_NE(province.find("value=\"" + std::string(code) + "\""), std::string::npos) << code;
  EXPECT_NE(rowOf(html, "employment_code").find("value=\"17\""), std::string::npos);
  // The other-information codes are the slip's own list.
  const std::string code = rowOf(html, "add_box1_num");
  EXPECT_NE(code.find("<select"), std::string::npos);
  EXPECT_NE(code.find("value=\"40\""), std::string::npos);
  EXPECT_EQ(code.find("value=\"14\""), std::string::npos);  // box 14 is a box of its own
  EXPECT_NE(rowOf(html, "CPP_exempt").find("type=\"checkbox\""), std::string::npos);
  // Amounts stand in the amount column beside their box number.
  EXPECT_NE(rowOf(html, "box14").find("<td class=\"amount\"><input"), std::string::npos);
}

TEST_F(PageFilesTest, SlipRowsRepeatedByNumberAreWordedRowByRow) {
  // A row of several boxes stands under its own heading, the rows in order.
  const std::string t5008 = pageText("T5008");
  std::size_t at = t5008.find("<h2 class=\"section\">Recipients");
  ASSERT_NE(at, std::string::npos);
  for (int row = 1; row <= 10; ++row) {
    const std::string heading = ">Recipient " + std::to_string(row) + "</td>";
    const std::size_t found = t5008.find(heading, at);
    ASSERT_NE(found, std::string::npos) << heading << " missing or out of order";
    EXPECT_LT(found, t5008.find("name=\"recipient" + std::to_string(row) + "_last_name\""));
    at = found;
  }
  // The lines of one name and address block are told apart by their number.
  EXPECT_NE(rowOf(t5008, "dealer_name1").find(">Dealer&#39;s name and address</label>"),
            std::string::npos);
  EXPECT_NE(rowOf(t5008, "dealer_name9").find(">Dealer&#39;s name and address (line 9)</label>"),
            std::string::npos);
  // The certificate's session periods keep the box numbers of the slip.
  const std::string t2202 = pageText("T2202");
  EXPECT_NE(t2202.find(">Session period 4</td>"), std::string::npos);
  EXPECT_NE(rowOf(t2202, "tuition4").find("<td class=\"line\">24</td>"), std::string::npos);
  EXPECT_EQ(pageText("TL11ABCD").find("<td class=\"line\">24</td>"), std::string::npos);
  // The exclusive marks of a slip are one list of their answers.
  const std::string t5013 = pageText("T5013");
  const std::string method = rowOf(t5013, "accounting_method_cash");
  EXPECT_EQ(method, rowOf(t5013, "accounting_method_accrual"));
  EXPECT_NE(method.find(">Accrual</option>"), std::string::npos);
  const std::string contributor = rowOf(pageText("T4RSP"), "box24_yes");
  EXPECT_EQ(contributor, rowOf(pageText("T4RSP"), "box24_no"));
  EXPECT_NE(contributor.find("<td class=\"line\">24</td>"), std::string::npos);
  EXPECT_NE(rowOf(t5013, "communalOrg").find("type=\"checkbox\""), std::string::npos);
  // Codes the slips share are one list of the codes the slip prints.
  EXPECT_NE(rowOf(pageText("T3"), "box16").find("<option value=\"C\">C Cancelled</option>"),
            std::string::npos);
  EXPECT_NE(rowOf(pageText("T5"), "box23").find("<option value=\"2\">2 Joint account</option>"),
            std::string::npos);
}

// The federal estimates say which benefit year their figures are of, on the
// page and so on its print.
TEST_F(PageFilesTest, TheSummarysFederalEstimatesNameTheirBenefitYear) {
  for (const char* page : {"SUM-2", "SUM-3"}) {
    const std::string html = pageText(page);
    ASSERT_FALSE(html.empty()) << page;
    EXPECT_NE(html.find("Benefit year July 2019 to June 2020"), std::string::npos) << page;
    EXPECT_EQ(html.find("July 2020"), std::string::npos) << page;
  }
}

TEST_F(PageFilesTest, IdentificationPage2ShowsEachJurisdictionsOwnSectionOnItsVariantOnly) {
  struct Section {
    const char* page;
    const char* heading;
    const char* field;
  };
  const Section sections[] = {
      {"ID-2-YT", "Yukon First Nations", "YT_first_nation_ID"},
      {"ID-2-NL", "Newfoundland and Labrador: Labrador Inuit Lands", "NL_Inuit_land_yes"},
      {"ID-2-NT", "Northwest Territories: Tlicho and Deline lands", "NT_first_nation2_no"},
      {"ID-2-BC", "British Columbia: Nisga&#39;a Lands", "BC_Nisgaa_citizen_yes"},
  };
  for (const char* page : {"ID-2", "ID-2-YT", "ID-2-NL", "ID-2-NT", "ID-2-BC", "ID-2-ON", "ID-2-QC"}) {
    const std::string html = pageText(page);
    ASSERT_FALSE(html.empty()) << page;
    for (const Section& s : sections) {
      const bool own = std::string(page) == s.page;
      EXPECT_EQ(html.find(std::string("<h2 class=\"section\">") + s.heading) != std::string::npos, own)
          << page << ": " << s.heading;
      EXPECT_EQ(!rowOf(html, s.field).empty(), own) << page << ": " << s.field;
    }
    // The sections for everyone stay on every variant.
    EXPECT_FALSE(rowOf(html, "election_canada_yes").empty()) << page;
    EXPECT_FALSE(rowOf(html, "foreign_property_no").empty()) << page;
  }
  // A return of Nunavut gets the page of the provinces without a section of their own.
  EXPECT_EQ(idFormName("ID", 2, {"NU", 0, {}}), "ID-2");
}

// An S5AMJ copy's pages follow its own jurisdiction, not the residence: each
// variant shows the rows of the jurisdictions it is for and no other's, and
// the rows every jurisdiction shares stay on all of them.
TEST_F(PageFilesTest, S5AMJVariantsShowTheirJurisdictionsOwnRows) {
  struct Variant {
    const char* page;
    bool arts, federalPE, ontarioChart, bcChart;
  };
  const Variant variants[] = {
      {"S5AMJ", false, false, false, false},   {"S5AMJ-PE", false, true, false, false},
      {"S5AMJ-BC", true, false, false, false}, {"S5AMJ-MB", true, false, false, false},
      {"S5AMJ-YT", true, false, false, false}, {"S5AMJ-ON", false, false, false, false},
      {"S5AMJ-2", false, false, false, false}, {"S5AMJ-2ON", false, false, true, false},
      {"S5AMJ-2BC", false, false, false, true},
  };
  for (const Variant& v : variants) {
    const std::string html = pageText(v.page);
    ASSERT_FALSE(html.empty()) << v.page;
    const bool second = std::string(v.page).rfind("S5AMJ-2", 0) == 0;
    EXPECT_EQ(!rowOf(html, "chart2_amount58326").empty(), v.arts) << v.page;
    EXPECT_EQ(!rowOf(html, "chart2_claim58326").empty(), v.arts) << v.page;
    EXPECT_EQ(!rowOf(html, "dependent_not_PE").empty(), v.federalPE) << v.page;
    EXPECT_EQ(html.find("<h2 class=\"section\">Prince Edward Island") != std::string::npos, v.federalPE) << v.page;
    EXPECT_EQ(!rowOf(html, "chart58185_line1").empty(), v.ontarioChart) << v.page;
    EXPECT_EQ(!rowOf(html, "chart58185_line5_1").empty(), v.ontarioChart) << v.page;
    EXPECT_EQ(!rowOf(html, "chart58175_line3").empty(), v.bcChart) << v.page;
    EXPECT_EQ(html.find("British Columbia caregiver amount (line 58175)") != std::string::npos, v.bcChart) << v.page;
    if (second) {
      // The charts of the nine provinces with lines 58200 and 58400 are not
      // Ontario's or British Columbia's; the medical chart is all three's.
      EXPECT_EQ(rowOf(html, "chart58200_line5").empty(), v.ontarioChart || v.bcChart) << v.page;
      EXPECT_EQ(rowOf(html, "chart58400_line5_1").empty(), v.ontarioChart || v.bcChart) << v.page;
      EXPECT_FALSE(rowOf(html, "chart58480_line7").empty()) << v.page;
      EXPECT_FALSE(rowOf(html, "chart58729_line3").empty()) << v.page;
    } else {
      EXPECT_FALSE(rowOf(html, "part3_province").empty()) << v.page;
      EXPECT_FALSE(rowOf(html, "chart2_first_name").empty()) << v.page;
      EXPECT_FALSE(rowOf(html, "chart2_amount58600").empty()) << v.page;
    }
  }
  // The copy's jurisdiction chooses, whatever the residence.
  const auto namesFor = [](const char* residence, const char* code, int page) {
    PageSituation s{residence, 1, [code](const std::string&, const std::string& f, int) {
                      return f == "part3_province" ? std::string(code) : std::string();
                    }};
    return idFormName("S5AMJ", page, s);
  };
  EXPECT_EQ(namesFor("ON", "MB", 1), "S5AMJ-MB");
  EXPECT_EQ(namesFor("BC", "NS", 1), "S5AMJ");
  EXPECT_EQ(namesFor("BC", "ON", 2), "S5AMJ-2ON");
  EXPECT_EQ(namesFor("ON", "", 2), "S5AMJ-2");
  EXPECT_EQ(rowJurisdictions("BC MB YT"), (std::vector<std::string>{"BC", "MB", "YT"}));
  EXPECT_TRUE(rowJurisdictions(nullptr).empty());
}

// Schedule 5A's provincial page shows each province the charts of its own
// lines only: Ontario's page once showed British Columbia's caregiver chart
// with a box for its limit, and the 58200 and 58400 charts of the nine
// provinces that have those lines; British Columbia's showed Ontario's.
TEST_F(PageFilesTest, ScheduleFiveAsProvincialPageShowsOnlyTheChartsOfTheProvincesOwnLines) {
  const struct {
    const char* page;
    bool ontario, britishColumbia, infirmAndCaregiver, disability, medical;
  } pages[] = {
      {"S5A-3-ON", true, false, false, true, true},
      {"S5A-3-BC", false, true, false, true, true},
      {"S5A-3", false, false, true, true, true},
  };
  for (const auto& p : pages) {
    const std::string html = pageText(p.page);
    ASSERT_FALSE(html.empty()) << p.page;
    for (const char* f : {"chart58185_line1", "chart58185_line5_1"})
      EXPECT_EQ(!rowOf(html, f).empty(), p.ontario) << p.page << " " << f;
    for (const char* f : {"chart58175_line1", "chart58175_line5_1"})
      EXPECT_EQ(!rowOf(html, f).empty(), p.britishColumbia) << p.page << " " << f;
    for (const char* f : {"chart58200_line1", "chart58200_line5_1", "chart58400_line1", "chart58400_line5_1"})
      EXPECT_EQ(!rowOf(html, f).empty(), p.infirmAndCaregiver) << p.page << " " << f;
    EXPECT_EQ(!rowOf(html, "chart58480_line7_1").empty(), p.disability) << p.page;
    EXPECT_EQ(!rowOf(html, "chart58729_line3").empty(), p.medical) << p.page;
    // A chart's heading goes with its rows.
    EXPECT_EQ(html.find("British Columbia caregiver amount (line 58175)") != std::string::npos, p.britishColumbia)
        << p.page;
    EXPECT_EQ(html.find("Caregiver amount (line 58400)") != std::string::npos, p.infirmAndCaregiver) << p.page;
  }
  // The first page's claim box and amount of a provincial line stand with
  // its chart: no box to claim British Columbia's 58175 on Ontario's page.
  const struct {
    const char* page;
    bool britishColumbia, infirmAndCaregiver, yukon;
  } firstPages[] = {
      {"S5A-ON", false, false, false},
      {"S5A-BC", true, false, false},
      {"S5A-YT", false, false, true},
      {"S5A", false, true, false},
  };
  for (const auto& p : firstPages) {
    const std::string html = pageText(p.page);
    ASSERT_FALSE(html.empty()) << p.page;
    for (const char* f : {"chart2_claim58175", "chart2_amount58175"})
      EXPECT_EQ(!rowOf(html, f).empty(), p.britishColumbia) << p.page << " " << f;
    for (const char* f : {"chart2_claim58400", "chart2_amount58400"})
      EXPECT_EQ(!rowOf(html, f).empty(), p.infirmAndCaregiver) << p.page << " " << f;
    for (const char* f : {"chart2_claim63800", "chart2_amount63800"})
      EXPECT_EQ(!rowOf(html, f).empty(), p.yukon) << p.page << " " << f;
    EXPECT_FALSE(rowOf(html, "chart2_claim30450").empty()) << p.page;
  }
}

// The words of the pages a filer reads: Relevé 1 spelt as Quebec spells it,
// and a study period read from its start to its end on both certificates.
TEST_F(PageFilesTest, PagesSpellTheirTitlesAndOrderTheirPeriodsAsTheFormsDo) {
  EXPECT_NE(pageText("RL-1").find("<h1>Relev\u00e9 1 Employment and Other Income</h1>"), std::string::npos);
  for (const char* page : {"T2202", "TL11ABCD"}) {
    const std::string html = pageText(page);
    const std::size_t from = html.find("name=\"fromYear1\""), to = html.find("name=\"toYear1\"");
    ASSERT_NE(from, std::string::npos) << page;
    ASSERT_NE(to, std::string::npos) << page;
    EXPECT_LT(from, to) << page << ": the period's end before its start";
  }
}

// S5A and S5AMJ word the dependant's rows they share alike.
TEST_F(PageFilesTest, S5AMJWordsTheDependantsRowsAsS5ADoes) {
  const std::string s5a = pageText("S5A"), s5amj = pageText("S5AMJ-BC");
  for (const char* f : {"chart2_last_name", "chart2_address2", "chart2_claim58326", "chart2_net_income_1",
                        "chart2_amount58600", "chart2_amount58326", "chart2_amount30500"}) {
    const std::string a = rowOf(s5a, f), b = rowOf(s5amj, f);
    ASSERT_FALSE(a.empty()) << f;
    ASSERT_FALSE(b.empty()) << f;
    const auto label = [](const std::string& row) {
      const std::size_t at = row.find("<label");
      return at == std::string::npos ? row : row.substr(at, row.find("</label>", at) - at);
    };
    EXPECT_EQ(label(a), label(b)) << f;
  }
}

TEST_F(PageFilesTest, QuebecRowsAreOnTheQuebecPageOnly) {
  // Schedule 8's QPP lines are for residents of Quebec; the CPP months are for everyone.
  const std::string other = pageText("S8-2");
  const std::string quebec = pageText("S8-2-QC");
  EXPECT_TRUE(rowOf(other, "QCpart2_line1").empty());
  EXPECT_TRUE(rowOf(other, "line50329").empty());
  EXPECT_FALSE(rowOf(quebec, "QCpart2_line1").empty());
  EXPECT_FALSE(rowOf(quebec, "line50329").empty());
  EXPECT_FALSE(rowOf(other, "line_A").empty());
  EXPECT_FALSE(rowOf(quebec, "line_A").empty());
  // A page with no Quebec variant of its own keeps its Quebec rows: the T4
  // of a Quebec employer has QPP boxes whoever files it.
  EXPECT_FALSE(rowOf(pageText("T4"), "box17").empty());
  EXPECT_TRUE(pageShowsQuebecRows("T4", 1, "T4"));
  EXPECT_FALSE(pageShowsQuebecRows("S8", 2, "S8-2"));
  EXPECT_TRUE(pageShowsQuebecRows("S8", 2, "S8-2-QC"));
}

// All the pages of a form, in page order.
std::string formPagesText(const std::string& form) {
  std::string text = pageText(form);
  for (int page = 2; fs::exists(formsDir() / (form + "-" + std::to_string(page) + ".htm")); ++page)
    text += pageText(form + "-" + std::to_string(page));
  return text;
}

TEST_F(PageFilesTest, ProvincialTaxFormsShowTheFormsPartsAndChartColumnsInOrder) {
  // Every 428 form in its three parts, named for its jurisdiction.
  const std::pair<const char*, const char*> forms[] = {
      {"AB428", "Alberta"},         {"BC428", "British Columbia"},
      {"MB428", "Manitoba"},        {"NB428", "New Brunswick"},
      {"NL428", "Newfoundland and Labrador"}, {"NS428", "Nova Scotia"},
      {"NT428", "Northwest Territories"},     {"NU428", "Nunavut"},
      {"ON428", "Ontario"},         {"PE428", "Prince Edward Island"},
      {"SK428", "Saskatchewan"},    {"YT428", "Yukon"}};
  for (const auto& [form, name] : forms) {
    const std::string html = formPagesText(form);
    std::size_t at = 0;
    for (const std::string part : {"Part A - " + std::string(name) + " non-refundable tax credits",
                                   "Part B - " + std::string(name) + " tax on taxable income",
                                   "Part C - " + std::string(name) + " tax"}) {
      const std::size_t found = html.find("<h2 class=\"section\">" + part, at);
      ASSERT_NE(found, std::string::npos) << form << ": " << part << " missing or out of order";
      at = found;
    }
  }
  // Each column of the chart under the income it taxes, with its own
  // threshold: Ontario's 2019 brackets.
  const std::string on = formPagesText("ON428");
  std::size_t at = 0;
  const char* const columns[] = {
      "Column 1: line 36 is $43,906 or less",
      "Column 2: line 36 is more than $43,906 but not more than $87,813",
      "Column 3: line 36 is more than $87,813 but not more than $150,000",
      "Column 4: line 36 is more than $150,000 but not more than $220,000",
      "Column 5: line 36 is more than $220,000"};
  for (int col = 1; col <= 5; ++col) {
    const std::size_t heading = on.find(std::string(">") + columns[col - 1] + "<", at);
    ASSERT_NE(heading, std::string::npos) << columns[col - 1];
    const std::string threshold = "name=\"col" + std::to_string(col) + "_line2\"";
    EXPECT_GT(on.find(threshold), heading) << threshold;
    at = heading;
  }
  EXPECT_NE(rowOf(on, "col3_line5").find("<td class=\"line\">41</td>"), std::string::npos);
  // The working amounts of a credit stand in the inner column, the credit
  // in the right-hand one.
  const std::string inner = "autocomplete=\"off\"></td><td class=\"amount\"></td>";
  EXPECT_NE(rowOf(on, "line58120_1").find(inner), std::string::npos);
  EXPECT_EQ(rowOf(on, "line58120").find(inner), std::string::npos);
  // The levy's last band has no upper limit; each band adds at most 100.
  const std::string nl = formPagesText("NL428");
  EXPECT_NE(nl.find(">Taxable income more than $600,000<"), std::string::npos);
  EXPECT_NE(rowOf(nl, "NLTDRI_col4_line2").find("Levy: $100 plus the line above (at most $200)"),
            std::string::npos);
  // The box a person ticks is a check box.
  EXPECT_NE(rowOf(formPagesText("NB428"), "spouse_in_prison").find("type=\"checkbox\""), std::string::npos);
}

// A field a person sees must be worded, not named: "Add box1 num" is no
// line of any form. Every form is held to it but those whose wording is
// still to come, listed here; a form leaves the list when it is worded.
const std::set<std::string>& formsNotYetWorded() {
  static const std::set<std::string> forms = {
  };
  return forms;
}

// The credit forms' family income chart: its columns under their headings in
// the form's order, and each cell's line number in the line column (a label
// led by "You:" once hid it).
TEST_F(PageFilesTest, FamilyIncomeColumnsStandUnderTheirHeadingsWithTheirLineNumbers) {
  for (const char* page : {"BC479", "MB479", "NB428-3"}) {
    const std::string html = pageText(page);
    std::size_t at = 0;
    for (const char* heading : {"Column 1 - You", "Column 2 - Your spouse or common-law partner"}) {
      const std::size_t found = html.find(heading, at);
      ASSERT_NE(found, std::string::npos) << page << ": " << heading << " missing or out of order";
      at = found;
    }
  }
  EXPECT_NE(rowOf(pageText("BC479"), "col2_line5").find("<td class=\"line\">5</td>"), std::string::npos);
  EXPECT_NE(rowOf(pageText("NB428-3"), "col1_line61").find("<td class=\"line\">61</td>"), std::string::npos);
  EXPECT_NE(rowOf(pageText("NB428-3"), "col2_line65").find("<td class=\"line\">65</td>"), std::string::npos);
}

// A chart's columns are headed by their bands; the last band of the
// Northwest Territories cost of living credit has no top.
TEST_F(PageFilesTest, ChartColumnsAreHeadedByTheirBands) {
  const std::string html = pageText("NT479");
  std::size_t at = 0;
  for (const char* head : {"Column 1: adjusted net income of $12,000 or less",
                           "Column 2: adjusted net income of more than $12,000 but not more than $48,000",
                           "Column 3: adjusted net income of more than $48,000<"}) {
    const std::size_t found = html.find(head, at);
    ASSERT_NE(found, std::string::npos) << head << " missing or out of order";
    at = found;
  }
  EXPECT_EQ(html.find("$inf"), std::string::npos);
}

// A group's boxes are shown as one list, which can show one answer only:
// ticking any box of a group must leave the group's other boxes empty, or
// the page would hide a second answer the return still holds.
TEST_F(PageFilesTest, TickingABoxOfAGroupClearsTheGroupsOtherBoxes) {
  reopenCheck = false;  // every group of every form ticked in turn is no return anyone files
  int groupsChecked = 0;
  for (FormBase* type : engine().taxpayer(0).allForms.values()) {
    use(type->formName);  // a form waiting for its first use takes no entry
    FormData* copy = pageDeclarations(engine().taxpayer(0), *type);
    ASSERT_NE(copy, nullptr);
    std::map<const BoxGroup*, std::vector<std::string>> groups;
    for (const FieldData* f : copy->fields())
      if (pageNumOf(f) > 0 && showOf(f).group) groups[showOf(f).group].push_back(nameOf(f));
    for (const auto& [group, boxes] : groups) {
      EXPECT_GE(boxes.size(), 2u) << type->formName << ": \"" << group->question << "\" has one answer";
      // Each box in turn, the one before still ticked.
      for (const std::string& box : boxes) {
        if (!enterValue(*copy->field(box), "X").accepted) continue;
        for (const std::string& other : boxes)
          if (other != box) {
            EXPECT_TRUE(valueOf(copy->field(other)).empty())
                << type->formName << ": ticking " << box << " leaves " << other << " ticked";
          }
      }
      for (const std::string& box : boxes) enterValue(*copy->field(box), "");
      ++groupsChecked;
    }
  }
  EXPECT_GT(groupsChecked, 10);
}

TEST_F(PageFilesTest, NoShownFieldIsWordedByItsOwnName) {
  for (const char* done : {"ID", "T1", "T4", "S3", "S5A", "S8"})
    EXPECT_FALSE(formsNotYetWorded().count(done)) << done;
  for (FormBase* type : engine().taxpayer(0).allForms.values()) {
    if (formsNotYetWorded().count(type->formName)) continue;
    FormData* copy = pageDeclarations(engine().taxpayer(0), *type);
    ASSERT_NE(copy, nullptr);
    for (int page = 1; page <= formPageCount(*copy); ++page)
      for (const FieldData* f : pageFields(*copy, page))
        EXPECT_FALSE(labelOf(f).empty() || labelOf(f) == nameOf(f))
            << type->formName << " page " << page << " shows " << nameOf(f)
            << " without its wording";
  }
}

// A date's boxes stand in one row with the date's own label, however the
// form declares them: T2125's fiscal period end is declared as a month and
// day among the fields every copy has and a year among the page's others,
// and once showed "Fiscal period to" twice, month and day far from the year.
TEST_F(PageFilesTest, EachDateOfAPageStandsInOneRowWithItsOwnLabel) {
  // A date box's name with its part's word taken out: "fiscal_to_month" and
  // "fiscal_to_year" are parts of "fiscal_to_#", "from_day1" of "from_#1",
  // "toMonth1" of "to#1". Boxes typed as dates and text boxes alike: T1-M's
  // and T4RIF's dates, held in text boxes, once stood a part a row.
  static const std::regex part(R"re((^|_)(year|month|day)([0-9]*)(?=_|$)|([a-z])(Year|Month|Day)([0-9]*)$)re");
  static const std::regex dateInput(
      R"re(<input type="text" id="[^"]*" name="([^"]*)"[^>]*class="(date|text)")re");
  static const std::regex label(R"re(<label for="[^"]*">([^<]*)</label>)re");
  int pages = 0, dates = 0;
  for (const auto& entry : fs::directory_iterator(formsDir())) {
    if (entry.path().extension() != ".htm") continue;
    const std::string html = pageText(entry.path().stem().string());
    std::map<std::string, std::set<std::string>> rowsOfDate;  // stem -> the labels of its rows
    for (auto it = std::sregex_iterator(html.begin(), html.end(), dateInput); it != std::sregex_iterator(); ++it) {
      const std::string name = (*it)[1];
      if (!std::regex_search(name, part)) continue;
      const std::string stem = std::regex_replace(name, part, "$1$4#$3$6");
      const std::string row = rowOf(html, name);
      std::smatch l;
      ASSERT_TRUE(std::regex_search(row, l, label)) << entry.path().filename() << " " << name;
      rowsOfDate[stem].insert(row);
    }
    ++pages;
    for (const auto& [stem, rows] : rowsOfDate) {
      ++dates;
      EXPECT_EQ(rows.size(), 1u) << entry.path().filename() << ": the date " << stem << " is split over "
                                 << rows.size() << " rows";
    }
  }
  EXPECT_GT(pages, 300);
  EXPECT_GT(dates, 100);
  struct Case {
    const char* page;
    const char* label;
    std::vector<std::string> boxes;  // in the row's order
    bool labelOnce = true;           // false: each of a slip's numbered rows has it
  };
  const Case cases[] = {
      {"T2125", "Fiscal period to", {"fiscal_to_year", "fiscal_to_month", "fiscal_to_day"}},
      {"T2125", "Fiscal period from", {"fiscal_from_year", "fiscal_from_month", "fiscal_from_day"}},
      {"TL2", "From", {"from_year", "from_month"}},
      {"T778", "Date of birth (row 3)", {"year_child3", "month_child3", "day_child3"}},
      {"T2222", "Second place: to", {"to_year2", "to_month2", "to_day2"}},
      {"T1232", "Date", {"year", "month", "day"}},
      {"T1-M", "Date of move", {"move_year", "move_month", "move_day"}},
      {"T1-M", "Start of work or studies", {"start_year", "start_month", "start_day"}},
      {"T4RIF", "Date", {"box30_year", "box30_month", "box30_day"}},
      {"MB428-3", "Child 2: date of birth", {"child2_year", "child2_month", "child2_day"}},
      {"T2202", "Session period from", {"fromYear1", "fromMonth1"}, false},
      {"T3", "Year end of the trust", {"trust_year_ending_year", "trust_year_ending_month"}},
  };
  for (const Case& c : cases) {
    const std::string html = pageText(c.page);
    const std::string row = rowOf(html, c.boxes.front());
    EXPECT_NE(row.find(">" + std::string(c.label) + "</label>"), std::string::npos) << c.page << ": " << row;
    std::size_t at = 0;
    for (const std::string& box : c.boxes) {
      const std::size_t found = row.find("name=\"" + box + "\"");
      EXPECT_TRUE(found != std::string::npos && found >= at) << c.page << ": " << box << " out of place in " << row;
      at = found == std::string::npos ? at : found;
    }
    // The label is the date's own, standing once on its page.
    if (!c.labelOnce) continue;
    std::size_t count = 0;
    for (std::size_t k = html.find(">" + std::string(c.label) + "</label>"); k != std::string::npos;
         k = html.find(">" + std::string(c.label) + "</label>", k + 1))
      ++count;
    EXPECT_EQ(count, 1u) << c.page << " shows \"" << c.label << "\" " << count << " times";
  }
  // The fiscal period's end follows its start, in the statement's identification.
  const std::string t2125 = pageText("T2125");
  EXPECT_LT(t2125.find("name=\"fiscal_from_year\""), t2125.find("name=\"fiscal_to_year\""));
}

TEST_F(PageFilesTest, ZoomTableHasARowForEveryForm) {
  std::ifstream in(formsDir().parent_path() / "zoom.lst", std::ios::binary);
  ASSERT_TRUE(in) << "zoom.lst is not installed";
  std::stringstream text;
  text << in.rdbuf();
  const std::string zoom = text.str();
  // Lines end in CR LF; an empty line would end the table early.
  std::set<std::string> rows;
  for (std::size_t at = 0; at < zoom.size();) {
    const std::size_t end = zoom.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "a line without CR LF";
    const std::string line = zoom.substr(at, end - at);
    ASSERT_FALSE(line.empty()) << "an empty line before the end";
    rows.insert(line);
    at = end + 2;
  }
  EXPECT_LE(rows.size(), 300u);
  for (FormBase* type : engine().taxpayer(0).allForms.values())
    EXPECT_TRUE(rows.count(type->formName + " 0 0")) << type->formName << " has no zoom row";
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
