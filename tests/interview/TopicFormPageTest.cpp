// Each interview page shows, beside it, the page of its form that holds the
// fields the page asks about: a topic whose fields lie past the form's first
// page (the low-income reductions, the residency questions of form ID, the
// business statement's type, sales and summary, the climate action
// incentive's children) was shown page 1, where none of them is.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/core/PageNames.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "interview/model/InterviewSession.h"
#include "tests/interview/InterviewFixture.h"
#include "tests/interview/TreeHelpers.h"
#include "tools/pagegen/PageLayout.h"

namespace ledger {
namespace {

// For every page whose form has more than one page: fields of the form the
// page asks about (the shown page must hold at least one), or none for a
// page that asks about no field of its form (a start, summary or filing
// page, which shows the form's first page).
const std::map<std::string, std::vector<const char*>>& topicFields() {
  static const std::map<std::string, std::vector<const char*>> t = {
      // identification and the federal topics
      {"I1mn1", {}}, {"I1mn2", {}}, {"I3mn003", {}},
      {"I2mn1", {"first_name", "SIN", "DOB_year"}},
      {"I2mn5", {"spouse_SIN", "spouse_net_income"}},
      {"I2mn3", {"entry_month", "departure_month", "citizen_yes", "election_canada_yes"}},
      {"I2mn31", {"line52920", "line52930"}},
      {"I3mn2", {"line8862", "line8520"}},
      {"I3mn3", {"member_of_clergy", "free_accommodation_yes"}},
      {"I3mn8", {"line12"}},
      {"I3mn5", {"line1", "line2"}},
      {"I3mn10", {"CPT30_year", "CPT30_revoke_year"}},
      {"I3mn12", {"CPT30_year", "CPT30_revoke_year"}},
      {"I3mn022", {"part1", "part2"}},
      {"I3mn023", {"line_A", "line8521", "areaA_class_number1"}},
      {"I3mn033", {"line_A", "line8521", "areaA_class_number1"}},
      {"I3mn024", {"fiscal_to_month", "fiscal_to_day"}},
      {"I3mn034", {"fiscal_to_month", "fiscal_to_day"}},
      {"I3mn028", {"chartA_line1", "motor"}},
      {"I3mn027", {"line9946"}},
      {"I3mn037", {"line9946"}},
      {"I3mn061", {"code3A", "code5"}},
      {"I3mn126", {"code3A", "code5"}},
      {"I3mn112", {"first_proceeds", "second_farm_proceeds"}},
      {"I3mn116", {"third_proceeds", "third_ACB"}},
      {"I3mn118", {"third_proceeds", "third_ACB"}},
      {"I3mn127", {"box1", "box2", "box3"}},
      {"I3mn113", {"line1", "line2"}},
      {"I3mn114", {"line1", "line68080"}},
      {"I3mn119", {"line1", "line68080"}},
      {"I3mn120", {"line66815", "line66843"}},
      {"I3mn128", {"street1", "line9955"}},
      {"I3mn129", {"street1", "line9955"}},
      {"I3mn122", {"dividend1", "dividend2"}},
      {"I3mn123", {"interest_desc1"}},
      {"I3mn124", {"carrying_charge_desc1", "carrying_charge1"}},
      {"I3mn25", {"line12799", "line12800"}},
      {"I3mn28", {"line10100", "line15000"}},
      {"I3mn312", {"RRSPLimit", "line2"}},
      {"I3mn313", {"line24600"}},
      {"I3mn314", {"line24620"}},
      {"I3mn315", {"line24700"}},
      {"I3mn316", {"line26300"}},
      {"I3mn318", {"RRSPLimit", "line24500"}},
      {"I3mn3113", {"line51180", "line51210"}},
      {"I3mn032", {"line1", "expense_child1"}},
      {"I3mn0321", {"line1", "expense_child1"}},
      {"I3mn32", {"expense_child1", "organization_child1"}},
      {"I3mn0322", {"partC_situation_a"}},
      {"I3mn321", {"line16_1"}},
      {"I3mn322", {"line24"}},
      {"I3mn331", {"old_address", "old_city"}},
      {"I3mn332", {"line4", "line5"}},
      {"I3mn35", {"zone_1", "from_year1"}},
      {"I3mn39", {"income1", "loss1"}},
      {"I3mn40", {"line21999", "line22000"}},
      {"I3mn43", {"line68020"}},
      {"I3mn50", {"line20700", "line23600"}},
      {"I4mn02", {"line2", "line5"}},
      {"I4mn03", {"line2", "line5"}},
      {"I4mn04", {"line2", "line5"}},
      {"I4mn05", {"line2", "line5"}},
      {"I4mn07", {"lineA", "lineB"}},
      {"I4mn15", {"line30300"}},
      {"I4mn16", {"line31600"}},
      {"I4mn37", {"line38100_yes", "line38101_yes"}},
      {"I4mn39", {"line31270"}},
      {"I4mn40", {"line46800"}},
      {"I4mn41", {"line31285"}},
      {"I4mn21", {"chart01_number1", "chart01_amount1"}},
      {"I4mn211", {"chart01_number1", "chart01_amount1"}},
      {"I4mn22", {"line31900"}},
      {"I4mn25", {"line31400_line1", "line31400_line2"}},
      {"I4mn31", {"line45200"}},
      {"I4mn28", {"line41300"}},
      {"I4mn14", {"line31220", "line31240"}},
      {"I4mn2", {"chart2_relationship", "chart2_year"}},
      {"I4mn3", {"chart2_claim30400", "chart2_claim32400"}},
      {"I4mn7", {"line31600_line2"}},
      {"I4mn8", {"line33199_line1"}},
      {"I4mn10", {"chart2_amount32400", "chart2_amount58600"}},
      {"I4mn11", {"chart2_amount31300", "chart2_amount58330"}},
      {"I4mn9", {"chart2_amount32400", "chart2_amount31300"}},
      {"I4mn30", {"line30000", "line35000"}},
      {"I5mn1", {"line47600"}},
      {"I5mn2", {"line60100", "line60102", "line60103"}},
      {"I5mn11", {"individual", "simplified", "detailed"}},
      {"I5mn10", {}}, {"I6mn1", {}}, {"I6mn4", {}}, {"I6mn6", {}}, {"I6mn5", {}}, {"I6mn2", {}},
      // the provinces and territories
      {"I4mn41AB", {"line63"}}, {"I4mn42AB", {"line60030"}}, {"I4mn44AB", {"line63"}}, {"I4mn50AB", {}},
      {"I4mn42BC", {"line60400"}}, {"I4mn43BC", {"line60450", "line60470"}},
      {"I4mn44BC", {"line60330"}}, {"I4mn45BC", {"line60490", "line60489"}},
      {"I4mn46BC", {"name"}}, {"I4mn53BC", {"fiscal_from_year"}}, {"I4mn47BC", {"line1"}},
      {"I4mn49BC", {"line1"}}, {"I4mn58BC", {"line58980_1"}}, {"I4mn50BC", {}},
      // The fitness amount is a line of MB428, not of the MB479 shown.
      {"I4mn59MB", {}},
      {"I4mn41MB", {"line61794"}}, {"I4mn42MB", {"line60800"}},
      {"I4mn44MB", {"line60950", "line60970", "line60999"}}, {"I4mn47MB", {"line61100", "line61120"}},
      {"I4mn45MB", {"line61220"}}, {"I4mn46MB", {"line60700", "line60720"}}, {"I4mn48MB", {"line61310"}},
      {"I4mn49MB", {"line61340"}}, {"I4mn52MB", {"line61380", "line61390"}}, {"I4mn56MB", {"line61260"}},
      {"I4mn58MB", {"line61268"}}, {"I4mn60MB", {"line61480"}}, {"I4mn50MB", {}},
      {"I4mn41NB", {"spouse_in_prison", "line61560"}}, {"I4mn42NB", {"line61550"}},
      {"I4mn44NB", {"line61670"}}, {"I4mn50NB", {}},
      {"I4mn45NL", {"NL_Inuit_land_yes", "NL_Inuit_land_no"}}, {"I4mn41NL", {"line61750"}},
      {"I4mn44NL", {"line61860"}}, {"I4mn48NL", {"line61520_1"}}, {"I4mn49NL", {"line70"}}, {"I4mn50NL", {}},
      {"I4mn46NS", {"child1_name", "child1_month1"}}, {"I4mn41NS", {"line60999", "spouse_in_prison"}},
      {"I4mn42NS", {"line62100"}}, {"I4mn43NS", {"line62180"}}, {"I4mn48NS", {"line62400"}},
      {"I4mn51NS", {"line62150"}}, {"I4mn50NS", {}},
      {"I4mn44NT", {"NT_first_nation_yes", "NT_first_nation1_yes"}}, {"I4mn42NT", {"line62550"}}, {"I4mn50NT", {}},
      {"I4mn44NU", {"child1_name"}}, {"I4mn45NU", {"line62290"}}, {"I4mn50NU", {}},
      {"I4mn49ON", {"line60969", "line60970"}}, {"I4mn51ON", {"line61060", "line61020"}},
      {"I4mn55ON", {"line62150"}}, {"I4mn56ON", {"column1_line1"}}, {"I4mn48ON", {"line46500"}}, {"I4mn50ON", {}},
      {"I4mn44PE", {"child1_name", "child1_months"}}, {"I4mn41PE", {"line58500"}},
      {"I4mn42PE", {"line60999", "line63370", "spouse_in_prison"}}, {"I4mn43PE", {"line63420"}},
      {"I4mn45PE", {"line63500"}}, {"I4mn50PE", {}},
      {"I4mn41QC", {"line43800_QC"}},
      {"I4mn47SK", {"child1_name", "child1_DOB_year"}}, {"I4mn53SK", {"line58357"}},
      {"I4mn42SK", {"line63554"}}, {"I4mn43SK", {"line63557"}}, {"I4mn51SK", {"line63640"}},
      {"I4mn45SK", {"line63600"}}, {"I4mn50SK", {}},
      {"I4mn41YT", {"line63850"}}, {"I4mn46YT", {"YT_first_nation_yes", "YT_citizen_yes"}},
      {"I4mn47YT", {"line63790_yes"}}, {"I4mn50YT", {}},
  };
  return t;
}

class TopicFormPage : public testing::InterviewTest {};

TEST_F(TopicFormPage, EveryPageShowsThePageOfItsFormHoldingItsFields) {
  Taxpayer& ret = engine().taxpayer(0);
  for (const InterviewPages* page : testing::everyPage(tree(0))) {
    // A page about a child copy shows that copy, from its first page.
    if (page->formName.empty() || page->childForm) continue;
    FormBase* type = ret.form(page->formName);
    ASSERT_NE(type, nullptr) << page->pageName << " " << page->formName;
    const FormData* copy = pageDeclarations(ret, *type);
    ASSERT_NE(copy, nullptr) << page->pageName;
    const int shown = interview::formPageOf(*page);
    if (formPageCount(*copy) < 2) {
      EXPECT_EQ(shown, 1) << page->pageName;
      continue;
    }
    const auto it = topicFields().find(page->pageName);
    if (it == topicFields().end()) {
      ADD_FAILURE() << page->pageName << " (" << page->formName << ") is not in the table";
      continue;
    }
    if (it->second.empty()) {
      EXPECT_EQ(shown, 1) << page->pageName;
      continue;
    }
    std::vector<int> pagesOfFields;
    for (const char* name : it->second) {
      const FieldData* f = copy->field(name);
      EXPECT_NE(f, nullptr) << page->pageName << ": " << page->formName << " has no field " << name;
      if (f) pagesOfFields.push_back(pageNumOf(*f));
    }
    EXPECT_NE(std::find(pagesOfFields.begin(), pagesOfFields.end(), shown), pagesOfFields.end())
        << page->pageName << " shows " << page->formName << " page " << shown
        << ", which holds none of its fields";
  }
}

// The detail pages of the statements take their form from the GO link of the
// copy they work on (their rows name none): the fishing activity's detail
// and summary showed T2121's first page, where none of its income, expenses
// or line 9946 stands. For each statement, the fields each of them asks.
const std::map<std::string, std::map<std::string, std::vector<const char*>>>& goFields() {
  static const std::map<std::string, std::map<std::string, std::vector<const char*>>> t = {
      {"T2121",
       {{"I3mn053", {"income1", "line9936"}}, {"I3mn054", {"fiscal_to_month"}}, {"I3mn057", {"line9946"}}}},
      {"T2042",
       {{"I3mn0431", {"line9371", "line9661"}},
        {"I3mn0436", {"chartA_line1", "motor"}},
        {"I3mn0432", {"fiscal_to_month"}},
        {"I3mn0435", {"line9946"}}}},
      {"T776", {{"I3mn22", {"line8141", "line8230"}}, {"I3mn221", {"motor"}}, {"I3mn23", {"line9946"}}}},
  };
  return t;
}

TEST_F(TopicFormPage, EveryDetailPageAGoLinkOpensShowsThePageHoldingItsFields) {
  Taxpayer& ret = engine().taxpayer(0);
  for (const auto& [form, pages] : goFields()) {
    const std::string target = tree(0).goPageFor(form);
    InterviewPages* opened = tree(0).findPage2(target);
    ASSERT_NE(opened, nullptr) << form;
    FormBase* type = ret.form(form);
    ASSERT_NE(type, nullptr) << form;
    const FormData* copy = pageDeclarations(ret, *type);
    // As the GO link leaves them: every detail page of the copy on its form.
    for (const auto& sibling : opened->parent->children.values()) {
      if (!sibling->formName.empty() && sibling->formName != form) continue;
      sibling->formName = form;
      if (sibling->childForm) continue;  // the child copy's own form, from its first page
      const auto it = pages.find(sibling->pageName);
      if (it == pages.end()) {
        ADD_FAILURE() << sibling->pageName << " (" << form << ") is not in the table";
        continue;
      }
      const int shown = interview::formPageOf(*sibling);
      std::vector<int> pagesOfFields;
      for (const char* name : it->second) {
        const FieldData* f = copy->field(name);
        EXPECT_NE(f, nullptr) << sibling->pageName << ": " << form << " has no field " << name;
        if (f) pagesOfFields.push_back(pageNumOf(*f));
      }
      EXPECT_NE(std::find(pagesOfFields.begin(), pagesOfFields.end(), shown), pagesOfFields.end())
          << sibling->pageName << " shows " << form << " page " << shown << ", which holds none of its fields";
    }
  }
}

}  // namespace
}  // namespace ledger
