// Review messages a filer reads once carried misspelt words ("Eneter",
// "revoation", "have designate", "APPENIX", "Nigsa'a", "conform" for
// confirm) and names mis-encoded or spelt two ways ("Tåîchô" for Tlicho
// beside "Délinê" and "Délînê"): each is raised here by the return that
// raises it and read whole, as the review list shows it. ("common-low" and
// "cannot to be" are read whole with their checks' other cases.) A stray
// bracket and a doubled blank are read here too.
#include "tests/review/ReviewFixture.h"

namespace ledger::testing {
namespace {

struct Case {
  const char* province;  // "" for none
  std::vector<Input> inputs;
  const char* message;
};

class MisspeltWordsTest : public ReviewTest, public ::testing::WithParamInterface<Case> {};

TEST_P(MisspeltWordsTest, ReviewMessagesAreSpeltAsTheFilerShouldReadThem) {
  const Case& c = GetParam();
  if (*c.province) province(c.province);
  for (const Input& in : c.inputs) given({in});
  bool shown = false;
  for (const Found& f : review()) shown = shown || f.message == c.message;
  EXPECT_TRUE(shown) << c.message;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, MisspeltWordsTest,
    ::testing::Values(
        Case{"YT",
             {{"ID", "YT_first_nation_ID", "11012"}},
             "Enter identification number of Self-Governing First Nation only if you reside on the Settlement Land "
             "of a Self-Governing Yukon First Nation."},
        Case{"",
             {{"APPENDIX", "CPT30_revoke_yes", "X"}},
             "You have designated CPT30 revocation of a previous year election on form APPENDIX. Enter the month of "
             "revocation of a previous year election on S8."},
        Case{"",
             {{"APPENDIX", "S8_revoke_yes", "X"}},
             "You have designated S8 revocation of a previous year election on form APPENDIX. Enter the starting "
             "month of revocation of a previous year election on line 50374 of S8."},
        Case{"",
             {{"ID", "married", "X"},
              {"APPENDIX", "marriageChange", "X"},
              {"T1032", "lineG", "2000", 0, "the entry asks for both years of birth"}},
             "You have designated marital status change on form APPENDIX. Please enter line 68030 on form T1032."},
        Case{"BC",
             {{"ID", "BC_Nisgaa_citizen_yes", "X"}},
             "Select if you are a citizen of the Nisga'a Nation only if you reside within Nisga'a Lands."},
        Case{"",
             {{"T4", "box85", "240"}},
             "You have entered box 85 of T4. Please confirm that you have used form MEDICAL to enter premiums for "
             "private health services plans."},
        // The Northwest Territories' names as the identification form writes them.
        Case{"NT",
             {{"ID", "NT_first_nation_yes", "X"}, {"ID", "NT_first_nation1_yes", "X"}},
             "You can reside either in a Tlicho community or on Tlicho lands or, on Deline Settlement Lands or in "
             "the community of Deline. But not both."},
        Case{"NT",
             {{"ID", "NT_first_nation1_yes", "X"}},
             "If yes, are you a Deline First Nation (DFN) Citizen represented by the Deline Got'ine Government?"},
        Case{"NT",
             {{"ID", "NT_first_nation2_no", "X"}},
             "Answer the question if you are a Deline First Nation (DFN) Citizen only if you reside on Deline "
             "Settlement Lands or in the community of Deline."},
        // No stray bracket after the sentence.
        Case{"ON",
             {{"T1", "line13500", "1000"}},
             "You claimed self-employment income on line 13500 but did not enter the province or territory of "
             "self-employment on form ID."},
        // A dependant without a last name is named by the first name alone,
        // with no second blank before the words that follow.
        Case{"ON",
             {{"S5A", "chart2_first_name", "Max"}, {"S5A", "chart2_relationship", "Cousin"},
              {"S5A", "chart2_claim30400", "X"}},
             "Line 30400 claimed for Max on form S5A (1) is 0: the relationship to you, \"Cousin\", is none of the "
             "relationships of the list; choose it from the list of the relationship row."}));

// The identification form asks the three questions the review's messages
// answer, in the same words: the community or lands of Tlicho, then the
// settlement lands of Deline, then the Deline citizen.
class NorthwestTerritoriesWords : public ReviewTest {};

TEST_F(NorthwestTerritoriesWords, TheIdentificationFormAsksWhatTheReviewChecks) {
  const struct {
    const char* field;
    const char* label;
  } questions[] = {
      {"NT_first_nation_yes", "Resided in a Tlicho community or on Tlicho lands: yes"},
      {"NT_first_nation1_yes", "Resided on Deline Settlement Lands or in the community of Deline: yes"},
      {"NT_first_nation2_yes", "Deline First Nation (DFN) Citizen: yes"},
  };
  for (const auto& q : questions) {
    const FieldData* f = findField(q.field, "ID", "0", "0");
    ASSERT_NE(f, nullptr) << q.field;
    EXPECT_EQ(labelOf(f), q.label);
  }
}

}  // namespace
}  // namespace ledger::testing
