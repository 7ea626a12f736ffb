#include <gtest/gtest.h>

#include <algorithm>

#include "engine/cascade/Clearing.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/JurisdictionNames.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "tests/engine_ops/OpsForms.h"

#include "storage/TaxFileWriter.h"

namespace ledger::testing {
namespace {

class OptionBoxes : public OpsTest {
 protected:
  // An entry in the editor: the store, then the copy's reaction.
  void tick(const std::string& form, const std::string& field, const std::string& value, int copy = 0) {
    EXPECT_TRUE(enter(form, field, value, copy)) << form << "+" << field;
  }
  // The copy's reaction run on a box whose shown value does not change, which
  // an entry never does: the reaction's own rule for that case.
  void react(const std::string& form, const std::string& field, const std::string& value, int copy = 0) {
    set(form, field, value, copy);
    FieldData* f = findField(field, form, std::to_string(copy));
    parentOf(f)->Form_Change(*f);
  }
};

TEST_F(OptionBoxes, ExclusivePair) {
  tick("ID", "sameAddress_no", "X");
  tick("ID", "sameAddress_yes", "X");
  EXPECT_EQ(disp("sameAddress_no", "ID"), "");
  // Emptying one box never fills the other.
  tick("ID", "sameAddress_yes", "");
  EXPECT_EQ(disp("sameAddress_no", "ID"), "");
  tick("ID", "sameAddress_no", "X");
  EXPECT_EQ(disp("sameAddress_yes", "ID"), "");
  EXPECT_EQ(disp("sameAddress_no", "ID"), "X");
}

TEST_F(OptionBoxes, GroupOfSixTickedByX) {
  tick("ID", "married", "X");
  tick("ID", "separated", "X");  // the handler runs for the six boxes
  EXPECT_EQ(disp("married", "ID"), "");
  tick("ID", "single", "x");     // either case counts
  EXPECT_EQ(disp("separated", "ID"), "");
  EXPECT_EQ(disp("single", "ID"), "x");
  tick("ID", "widowed", "Y");    // another mark empties nothing
  EXPECT_EQ(disp("single", "ID"), "x");
  EXPECT_EQ(disp("widowed", "ID"), "Y");
}

TEST_F(OptionBoxes, GroupOfTwoToFive) {
  FormData& id = *form("ID")->copy(0);
  auto mark = [&](const char* name, const char* value) -> FieldData& {
    FieldData& f = *id.field(name);
    setValueOf(f, value);
    return f;
  };
  // Two names: an exclusive pair for any mark.
  mark("married", "X");
  multiOptionBox1(mark("single", "yes"), "married", "single");
  EXPECT_EQ(valueOf(id.field("married")), "");
  // Three names: the fourth box is outside the group.
  mark("married", "X");
  mark("widowed", "X");
  multiOptionBox1(mark("divorced", "1"), "married", "single", "divorced");
  EXPECT_EQ(valueOf(id.field("married")), "");
  EXPECT_EQ(valueOf(id.field("single")), "");
  EXPECT_EQ(valueOf(id.field("widowed")), "X");
  // A field outside the group, or an empty one, changes nothing.
  multiOptionBox1(*id.field("widowed"), "married", "divorced");
  EXPECT_EQ(valueOf(id.field("divorced")), "1");
  multiOptionBox1(mark("married", ""), "married", "divorced");
  EXPECT_EQ(valueOf(id.field("divorced")), "1");
  // clearOption never empties the changed box itself.
  clearOption("divorced", *id.field("divorced"));
  EXPECT_EQ(valueOf(id.field("divorced")), "1");
}

// A child only in a place its parent declares: the file keeps no other, so a
// child added elsewhere would be lost, or refuse the file, on reopening.
TEST_F(OptionBoxes, NoChildIsAddedInAPlaceTheParentDoesNotDeclare) {
  std::vector<FormBase::ChildSlot> declared = form("OWNER")->childSlots;
  form("OWNER")->childSlots = {{3, "expense"}};
  tick("OWNER", "motor", "X");
  EXPECT_EQ(childForm(*form("OWNER")->copy(0), 2), nullptr);
  EXPECT_EQ(copies("MOTOR"), 0u);
  form("OWNER")->childSlots = declared;
  tick("OWNER", "motor", "");
  tick("OWNER", "motor", "X");
  EXPECT_NE(childForm(*form("OWNER")->copy(0), 2), nullptr);
  EXPECT_EQ(copies("MOTOR"), 1u);
}

TEST_F(OptionBoxes, ChildCopyAddedAndDroppedWithItsTrigger) {
  addCopies("OWNER", 2);
  engine().currCopy = 1;  // the editor shows the second statement
  EXPECT_TRUE(enter("OWNER", "expense", "40", 1));
  const int lists = platform.formListRebuilds;
  tick("OWNER", "motor", "X", 1);
  FormData* owner = form("OWNER")->copy(1);
  FormDataChild* child = childForm(*owner, 2);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(getChildForm(owner, 2), child);
  EXPECT_EQ(childForm(*form("OWNER")->copy(0), 2), nullptr);
  EXPECT_EQ(child->parentForm, owner);
  EXPECT_EQ(child->parentFormName, "OWNER");
  EXPECT_EQ(copies("MOTOR"), 1u);
  EXPECT_EQ(platform.lastAlertText(), "Child form MOTOR is added.");
  EXPECT_EQ(platform.formListRebuilds, lists + 1);
  // The new copy was calculated from its owner at once: 0 km x 0.5 + 40.
  EXPECT_DOUBLE_EQ(numValueOf(child->field("claim")), 40);
  EXPECT_DOUBLE_EQ(num("motorClaim", "OWNER", 1), 40);
  EXPECT_TRUE(enter("MOTOR", "km", "200"));
  EXPECT_DOUBLE_EQ(num("motorClaim", "OWNER", 1), 140);  // 200 x 0.5 + 40
  EXPECT_DOUBLE_EQ(num("motorClaims", "TOT"), 140);
  EXPECT_TRUE(enter("OWNER", "expense", "60", 1));
  EXPECT_DOUBLE_EQ(num("motorClaim", "OWNER", 1), 160);

  // Ticked again: no second copy.
  tick("OWNER", "motor", "x", 1);
  EXPECT_EQ(copies("MOTOR"), 1u);
  EXPECT_EQ(childForm(*owner, 2), child);

  tick("OWNER", "motor", "", 1);
  EXPECT_EQ(platform.lastAlertText(), "Child form MOTOR is deleted.");
  EXPECT_EQ(copies("MOTOR"), 0u);
  EXPECT_EQ(childForm(*owner, 2), nullptr);
  EXPECT_EQ(num("motorClaim", "OWNER", 1), 0);  // the child's claim left its owner
  EXPECT_DOUBLE_EQ(num("motorClaims", "TOT"), 0);
  // The dropped copy follows its former owner no more.
  EXPECT_TRUE(enter("OWNER", "expense", "90", 1));
  EXPECT_DOUBLE_EQ(numValueOf(child->field("claim")), 160);

  // Emptied again: only the navigator's list is rebuilt.
  const std::size_t alerts = platform.alerts.size();
  const int before = platform.formListRebuilds;
  react("OWNER", "motor", "", 1);
  EXPECT_EQ(platform.alerts.size(), alerts);
  EXPECT_EQ(platform.formListRebuilds, before + 1);
}

TEST_F(OptionBoxes, DroppingAChildOnAFiledReturnRecordsIt) {
  addCopies("OWNER", 2);
  for (int i = 0; i < 2; ++i) {
    engine().currCopy = i;
    tick("OWNER", "motor", "X", i);
  }
  markFiled(0);
  FormData* first = form("MOTOR")->copy(0);
  const std::string expected = "1=" + xmlByFormData(*first);
  engine().currCopy = 0;
  tick("OWNER", "motor", "", 0);
  EXPECT_EQ(form("MOTOR")->delFormData4ReFile, expected);
  EXPECT_FALSE(first->add4ReFile);

  // A child added after filing is marked, and its drop records nothing.
  tick("OWNER", "motor", "X", 0);
  FormData* added = childForm(*form("OWNER")->copy(0), 2);
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(added->add4ReFile);
  tick("OWNER", "motor", "", 0);
  EXPECT_EQ(form("MOTOR")->delFormData4ReFile, expected);
}

TEST_F(OptionBoxes, ProvincialSheetsFollowTheProvince) {
  formlist& list = *engine().current().formList;
  auto used = [&](const char* name) { return list.getFormUsed(list.indexOf(name)); };
  for (const char* name : {"AB428", "S10", "ON428MJ"}) list.setFormUsed(list.indexOf(name), true);
  // ON428 was not in play: its tax lags behind TOT's base.
  engine().currProvince = "AB";
  EXPECT_TRUE(enter("TOT", "base", "300"));
  ASSERT_DOUBLE_EQ(num("tax", "ON428"), 0);

  adjustSheets("ON");
  for (const char* name : {"ON428", "ON479", "S14", "ON428MJ"}) EXPECT_TRUE(used(name)) << name;
  for (const char* name : {"AB428", "S10", "ABIL", "ON-WSA", "AB428MJ", "BC479"}) EXPECT_FALSE(used(name)) << name;
  EXPECT_DOUBLE_EQ(num("tax", "ON428"), 30);  // recalculated when put in use: 10 % of 300

  adjustSheets("QC");
  EXPECT_TRUE(used("S10"));
  EXPECT_FALSE(used("S14"));
  EXPECT_FALSE(used("ON428"));
  EXPECT_TRUE(used("ON428MJ"));
}

// The one rule that tells a jurisdiction's forms by their names.
TEST(FormsOfAJurisdiction, AreToldByTheFirstTwoLettersWithTwoExceptions) {
  struct Case {
    const char* form;
    const char* code;
    bool ofIt;
  };
  const Case cases[] = {
      {"AB428", "AB", true},   {"AB(S2)", "AB", true}, {"AB428MJ", "AB", true},
      {"ABIL", "AB", false},   {"ON-WSA", "ON", false}, {"ON428", "ON", true},
      {"ON428", "AB", false},  {"AB428", "", false},   {"A", "A", false},
      {"AB428", "ABI", false},
  };
  for (const Case& c : cases) EXPECT_EQ(namedForJurisdiction(c.form, c.code), c.ofIt) << c.form << " " << c.code;
}

TEST_F(OptionBoxes, CreditFormsOfJurisdictionsWithAllocatedIncome) {
  formlist& list = *engine().current().formList;
  auto used = [&](const char* name) { return list.getFormUsed(list.indexOf(name)); };
  engine().currProvince = "ON";
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  EXPECT_TRUE(enter("T2203", "line52190", "1200"));  // income allocated to British Columbia
  adjustSheets("ON");
  EXPECT_TRUE(used("BC479"));
  EXPECT_TRUE(enter("T2203", "line52190", ""));
  EXPECT_TRUE(enter("T2203", "column2_BC", "5"));
  adjustSheets("ON");
  EXPECT_TRUE(used("BC479"));
  EXPECT_TRUE(enter("T2203", "column2_BC", ""));
  adjustSheets("ON");
  EXPECT_FALSE(used("BC479"));
  // AB479 is not one of the credit forms that follow T2203.
  EXPECT_TRUE(enter("T2203", "line52180", "900"));
  adjustSheets("ON");
  EXPECT_FALSE(used("AB479"));
}

// An import or the interview ticks the trigger of a copy the editor does
// not show: the child belongs to that copy.
TEST_F(OptionBoxes, ChildCopyBelongsToTheCopyWhoseTriggerChanged) {
  addCopies("OWNER", 2);
  engine().currCopy = 0;  // the editor shows the first statement
  tick("OWNER", "motor", "X", 1);
  EXPECT_EQ(childForm(*form("OWNER")->copy(0), 2), nullptr);
  FormDataChild* child = childForm(*form("OWNER")->copy(1), 2);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->parentForm, form("OWNER")->copy(1));
  tick("OWNER", "motor", "", 1);
  EXPECT_EQ(childForm(*form("OWNER")->copy(1), 2), nullptr);
  EXPECT_EQ(copies("MOTOR"), 0u);
}

TEST(CreditForms479, OnlyFiveJurisdictionsHaveThem) {
  using List = std::vector<std::string>;
  EXPECT_EQ(creditForms479("MB"), List{"MB479"});
  EXPECT_EQ(creditForms479("BC"), List{"BC479"});
  EXPECT_EQ(creditForms479("NU"), List{"NU479"});
  EXPECT_EQ(creditForms479("YT"), (List{"YT479", "YT(S14)"}));
  EXPECT_EQ(creditForms479("ON"), (List{"ON479", "ON479-A"}));
  for (const char* none : {"NT", "AB", "SK", "QC", "NL", "NR", ""}) EXPECT_TRUE(creditForms479(none).empty()) << none;
}

// The multiple-jurisdiction rule for credit forms leaves the current
// province's own credit form as it is, allocation or not.
TEST_F(OptionBoxes, TheCurrentProvincesCreditFormKeepsItsMark) {
  formlist& list = *engine().current().formList;
  auto used = [&](const char* name) { return list.getFormUsed(list.indexOf(name)); };
  engine().currProvince = "ON";
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  list.setFormUsed(list.indexOf("ON479"), true);
  list.setFormUsed(list.indexOf("BC479"), true);
  adjustSheets("AB");
  EXPECT_TRUE(used("ON479"));
  EXPECT_FALSE(used("BC479"));  // nothing allocated to British Columbia
}

// Ticking the trigger again after the return was filed marks the child for
// the amended return; the spouse's mark needs a couple's file with the
// other return filed.
TEST_F(OptionBoxes, ReTickingATriggerMarksTheChildForReFiling) {
  tick("OWNER", "motor", "X");
  FormDataChild* child = childForm(*form("OWNER")->copy(0), 2);
  ASSERT_NE(child, nullptr);
  EXPECT_FALSE(child->add4ReFile);
  markFiled(0);
  tick("OWNER", "motor", "x");
  EXPECT_TRUE(child->add4ReFile);
  EXPECT_FALSE(child->spouse_add4ReFile);
  markFiled(1);  // the other return filed, on a single return
  tick("OWNER", "motor", "X");
  EXPECT_FALSE(child->spouse_add4ReFile);
  engine().taxpayerNumber = 2;
  tick("OWNER", "motor", "x");
  EXPECT_TRUE(child->spouse_add4ReFile);
  EXPECT_EQ(copies("MOTOR"), 1u);
}

TEST_F(OptionBoxes, ChildCopyDeletedOnItsOwnLeavesItsOwner) {
  addCopies("OWNER", 2);
  for (int i = 0; i < 2; ++i) {
    engine().currCopy = i;
    EXPECT_TRUE(enter("OWNER", "expense", "10", i));
    tick("OWNER", "motor", "X", i);
  }
  FormData* owner = form("OWNER")->copy(0);
  FormDataChild* child = childForm(*owner, 2);
  ASSERT_DOUBLE_EQ(num("motorClaims", "TOT"), 20);
  deleForm("MOTOR", 0);
  EXPECT_EQ(copies("MOTOR"), 1u);
  EXPECT_EQ(childForm(*owner, 2), nullptr);
  const auto& hidden = static_cast<FormBaseChild*>(form("MOTOR"))->hideFormDatas;
  EXPECT_EQ(std::count(hidden.begin(), hidden.end(), child), 0);
  EXPECT_EQ(disp("motorClaim", "OWNER", 0), "");  // the claim left with the child
  EXPECT_DOUBLE_EQ(num("motorClaims", "TOT"), 10);
  // The other owner's child still follows its owner.
  EXPECT_TRUE(enter("OWNER", "expense", "30", 1));
  EXPECT_DOUBLE_EQ(num("motorClaim", "OWNER", 1), 30);
  // Ticking the box again makes a new child.
  engine().currCopy = 0;
  react("OWNER", "motor", "X", 0);
  EXPECT_NE(childForm(*owner, 2), child);
  EXPECT_EQ(copies("MOTOR"), 2u);
}

}  // namespace
}  // namespace ledger::testing
