// The one road of every entry: a field a calculation owns refuses it, an
// import carrying a calculated line's own figure says so by its call.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/cascade/Entry.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "tests/engine/TestForms.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

class EntryRoad : public EngineTest {
 protected:
  // Every field of every copy of both returns, as shown.
  std::map<std::string, std::string> shown() {
    std::map<std::string, std::string> out;
    for (int r = 0; r < 2; ++r)
      for (FormBase* type : engine().taxpayer(r).allForms.values())
        for (std::size_t k = 0; type && k < type->formDatas.size(); ++k)
          for (const FieldData* f : type->formDatas[k]->fields())
            out[std::to_string(r) + " " + type->formName + " " + std::to_string(k) + " " + nameOf(f)] =
                dispValueOf(f);
    return out;
  }
  FieldData& fieldOf(const std::string& form, const std::string& name) {
    use(form);
    FieldData* f = findField(name, form, "0", "0");
    EXPECT_NE(f, nullptr) << form << "+" << name;
    return *f;
  }

  // A British Columbia resident with a T4, medical expenses and a spouse's pension amount.
  void worked() {
    ASSERT_TRUE(enter("ID", "dec31_province", "BC"));
    ASSERT_TRUE(enter("T4", "box14", "42000"));
    ASSERT_TRUE(enter("MEDICAL", "amount1", "2500"));
    use("BC(S2)");
  }
};

TEST_F(EntryRoad, ACalculatedFieldRefusesEveryEntryAndNothingChanges) {
  worked();
  struct Case {
    const char* form;
    const char* field;
    const char* entry;
  };
  const Case cases[] = {
      {"T4", "box14_1", "50000"},    // the slip's worked-out employment income
      {"T4", "box14_1", ""},         // emptying it is an entry too
      {"MEDICAL", "total", "900"},   // the total of the expenses
      {"BC(S2)", "line59050", "1000"},  // the spouse's pension amount, from the spouse's Schedule 2
  };
  for (const Case& c : cases) {
    FieldData& f = fieldOf(c.form, c.field);
    ASSERT_TRUE(calculatedField(f)) << c.form << "+" << c.field;
    const auto before = shown();
    const std::size_t alerts = platform.alerts.size();
    const EntryResult r = enterValue(f, c.entry);
    EXPECT_FALSE(r.accepted) << c.form << "+" << c.field;
    EXPECT_FALSE(r.changed);
    ASSERT_EQ(platform.alerts.size(), alerts + 1) << c.form << "+" << c.field;
    EXPECT_EQ(platform.lastAlertText(), kCalculatedFieldRefusal);
    EXPECT_EQ(shown(), before) << c.form << "+" << c.field;
  }
  EXPECT_DOUBLE_EQ(num("box14_1", "T4"), 42000);
  EXPECT_DOUBLE_EQ(num("total", "MEDICAL"), 2500);
}

// Leaving a calculated line as it is shown (F1 pressed in it, a click
// elsewhere) enters nothing: no refusal, nothing stored, the form not told.
TEST_F(EntryRoad, LeavingACalculatedFieldAsShownRaisesNoRefusal) {
  worked();
  struct Case {
    const char* form;
    const char* field;
  };
  // Worked out (42,000.00 and 2,500.00) and one that stays empty.
  for (const Case& c : {Case{"T4", "box14_1"}, Case{"MEDICAL", "total"}, Case{"BC(S2)", "line59050"}}) {
    FieldData& f = fieldOf(c.form, c.field);
    ASSERT_TRUE(calculatedField(f)) << c.form << "+" << c.field;
    const std::string text = dispValueOf(f);
    const auto before = shown();
    const std::size_t alerts = platform.alerts.size();
    const EntryResult r = enterValue(f, text);
    EXPECT_TRUE(r.accepted) << c.form << "+" << c.field;
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(platform.alerts.size(), alerts) << c.form << "+" << c.field << " '" << text << "'";
    EXPECT_EQ(shown(), before);
  }
  EXPECT_EQ(dispValueOf(fieldOf("T4", "box14_1")), "42,000.00");
  EXPECT_EQ(dispValueOf(fieldOf("BC(S2)", "line59050")), "");
  // The same amount typed another way is an entry, and refused.
  const std::size_t alerts = platform.alerts.size();
  EXPECT_FALSE(enterValue(fieldOf("T4", "box14_1"), "42000").accepted);
  ASSERT_EQ(platform.alerts.size(), alerts + 1);
  EXPECT_EQ(platform.lastAlertText(), kCalculatedFieldRefusal);
}

TEST_F(EntryRoad, AnEntryFieldAndASingleReturnsSpouseFieldStayOpen) {
  worked();
  EXPECT_FALSE(calculatedField(fieldOf("T4", "box14")));
  EXPECT_TRUE(enterValue(fieldOf("T4", "box14"), "43000").accepted);
  EXPECT_DOUBLE_EQ(num("box14_1", "T4"), 43000);
  // A spouse field is the person's own entry while the spouse has no return.
  FieldData& age = fieldOf("BC(S2)", "line59020");
  ASSERT_TRUE(isSpouseField(age));
  EXPECT_FALSE(calculatedField(age));
}

// An amount typed with another convention's separators is refused and the
// return keeps what it had; the same amount as the program writes it is taken.
TEST_F(EntryRoad, AnAmountIsTakenAsWrittenOrRefusedWithTheReturnUnchanged) {
  worked();
  for (const char* entry : {"1.234,56", "1 234,56", "43,00"}) {
    const auto before = shown();
    EXPECT_FALSE(enterValue(fieldOf("T4", "box14"), entry).accepted) << entry;
    EXPECT_EQ(platform.lastAlertText().rfind("Enter the amount with a point before the cents", 0), 0u) << entry;
    EXPECT_EQ(shown(), before) << entry;
  }
  EXPECT_DOUBLE_EQ(num("box14_1", "T4"), 42000);
  EXPECT_TRUE(enterValue(fieldOf("T4", "box14"), "43,210.98").accepted);
  EXPECT_DOUBLE_EQ(num("box14_1", "T4"), 43210.98);
}

// No one filing a 2019 return was born after 2019.
TEST_F(EntryRoad, AYearOfBirthAfterTheTaxYearIsRefused) {
  worked();
  const auto before = shown();
  EXPECT_FALSE(enterValue(fieldOf("ID", "DOB_year"), "2020").accepted);
  EXPECT_EQ(platform.lastAlertText(), "A year of birth can't be later than 2019.");
  EXPECT_EQ(shown(), before);
  EXPECT_TRUE(enterValue(fieldOf("ID", "DOB_year"), "2019").accepted);
}

TEST_F(EntryRoad, AnImportSetsACalculatedFieldOnlyByItsOwnCall) {
  worked();
  FieldData& f = fieldOf("T4", "box14_1");
  // Its type's check still holds.
  EXPECT_FALSE(enterImportedValue(f, "forty").accepted);
  EXPECT_DOUBLE_EQ(numValueOf(f), 42000);
  const EntryResult r = enterImportedValue(f, "41000");
  EXPECT_TRUE(r.accepted);
  EXPECT_TRUE(r.changed);
  EXPECT_DOUBLE_EQ(numValueOf(f), 41000);
  reopenCheck = false;  // an imported figure the next recalculation of the slip replaces
}

// The road's own steps, on a small form that counts its reactions: what is
// stored, whether the form reacts, and what a refusal leaves.
class EntrySteps : public EngineTest {
 protected:
  void SetUp() override {
    boot(registerTestForms, testCatalogue());
    totReactions() = 0;
  }
  FieldData& tot(const char* name) { return *findField(name, "TOT", "0", "0"); }
};

TEST_F(EntrySteps, EachStepStoresReactsOrRefusesAsTheRoadSays) {
  struct Case {
    const char* field;
    const char* entry;
    bool accepted;
    const char* shown;  // the field's shown value afterwards
    bool reacts;         // the form's Form_Change ran
  };
  const Case cases[] = {
      {"line10400", "  12.50 ", true, "12.50", true},  // checked and stored without the blanks around it
      {"line10400", "12.50", true, "12.50", false},     // the same shown value: no reaction
      {"line10400", "12.5", true, "12.50", false},      // another way of writing it, shown the same
      {"line10400", "abc", false, "12.50", false},      // refused: nothing stored, no reaction
      {"line10400", "   ", true, "", true},             // blanks empty the field
      {"label", " Maple ", true, "Maple", true},
      {"note", "   ", true, "   ", true},                // a noAutoClear field keeps the blanks as typed
      {"note", "   ", true, "   ", false},
      {"line15000", "99", false, "", false},            // worked out by the form: refused
  };
  for (const Case& c : cases) {
    FieldData& f = tot(c.field);
    const int reactions = totReactions();
    const std::size_t alerts = platform.alerts.size();
    const EntryResult r = enterValue(f, c.entry);
    EXPECT_EQ(r.accepted, c.accepted) << c.field << " '" << c.entry << "'" << (platform.alerts.size() > alerts ? platform.lastAlertText() : std::string());
    EXPECT_EQ(dispValueOf(f), c.shown) << c.field << " '" << c.entry << "'";
    EXPECT_EQ(totReactions() - reactions, c.reacts ? 1 : 0) << c.field << " '" << c.entry << "'";
    EXPECT_EQ(r.changed, c.reacts) << c.field << " '" << c.entry << "'";
    // a refusal says why; an accepted entry says nothing
    EXPECT_EQ(platform.alerts.size(), alerts + (c.accepted ? 0 : 1)) << c.field << " '" << c.entry << "'";
    if (c.reacts) { EXPECT_EQ(totReactedTo(), c.field); }

  }
  EXPECT_EQ(platform.lastAlertText(), kCalculatedFieldRefusal);
  // the checks and the reaction read the text that is stored
  enterValue(tot("label"), "  Birch\t");
  EXPECT_EQ(engine().validValue, "Birch");
  reopenCheck = false;  // the small test forms have no tax file of their own
}

}  // namespace
}  // namespace ledger::testing
