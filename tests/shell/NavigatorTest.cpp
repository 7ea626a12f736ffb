// The navigator's form list, its two lists of forms and slips, adding forms
// and copies, the sources of a calculated field and where a jump goes.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/FieldSources.h"
#include "app/core/Navigator.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// Exercises the navigator on a running engine: what the form list holds, what choosing a form does
// to it, how an entry splits into form and copy, and where a source or a change row leads. The
// listed helper generates the list afresh at each call, so a test can ask before and after a
// change. The rows helper gathers one field's sources and turns them into row texts. Copies count
// from 0 in the engine but from 1 in the texts, so "(2)" goes with copy 1 throughout.
class NavigatorTest : public EngineTest {
 protected:
  bool listed(const std::string& entry) {
    const auto list = generateFormList();
    return std::find(list.begin(), list.end(), entry) != list.end();
  }
  std::vector<std::string> rows(const std::string& form, const std::string& field) {
    SourceList list;
    // The return comes from currTaxpayer at the time of the call, the copy is fixed at the first.
    // The pointer is dereferenced at once, so a caller must name a field that exists.
    list.genSrcList(*findField(field, form, "0", std::to_string(engine().currTaxpayer)));
    std::vector<std::string> out;
    for (const SourceEntry& e : list.entries()) out.push_back(sourceRowText(e));
    return out;
  }
};

// A bare prefix can't decide: T5 and T5008 are slips but T5004 is not, and T2202 is one while
// T2125 is not.
TEST(IsSlip, SlipsByNameAndPrefix) {
  const struct {
    const char* name;
    bool slip;
  } cases[] = {{"T4", true},   {"T4A(OAS)", true}, {"T3", true},   {"T5", true},       {"T5008", true},
               {"T5004", false}, {"RC62", true},   {"RL-1", true}, {"TL11ABCD", true}, {"T2202", true},
               {"T2125", false}, {"S3", false},    {"T1", false},  {"RRSP(R)", true},  {"PRPP(R)", true}};
  for (const auto& c : cases) EXPECT_EQ(isSlip(c.name), c.slip) << c.name;
}

TEST_F(NavigatorTest, TheListHoldsTheAlwaysPresentFormsAndEachCopyOfAFormInUse) {
  const auto first = generateFormList();
  // Stops here on an empty list, since the next line reads its first element.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0], "ID");
  EXPECT_TRUE(listed("T1"));
  EXPECT_FALSE(listed("T4 (1)"));
  // Before this, T4 is not in use and even its first copy is missing. Two copies give "(1)" and
  // "(2)"; looking for "(3)" catches a list that runs one too far.
  copies("T4", 2);
  EXPECT_TRUE(listed("T4 (1)"));
  EXPECT_TRUE(listed("T4 (2)"));
  EXPECT_FALSE(listed("T4 (3)"));
}

TEST_F(NavigatorTest, TheAddListsOfferFormsAndSlipsApart) {
  const NavigatorLists lists = initFormList();
  auto has = [](const std::vector<std::string>& v, const char* n) { return std::find(v.begin(), v.end(), n) != v.end(); };
  // Both indexes read below must exist. Slot 0 is a blank entry, so S3 in slot 1 is the first real
  // form.
  ASSERT_GE(lists.forms.size(), 2u);
  EXPECT_EQ(lists.forms[0], "");
  EXPECT_EQ(lists.forms[1], "S3");
  EXPECT_EQ(lists.slips[0], "");
  EXPECT_TRUE(has(lists.slips, "T4"));
  EXPECT_TRUE(has(lists.slips, "T5008"));
  EXPECT_TRUE(has(lists.forms, "T5004"));
  EXPECT_FALSE(has(lists.forms, "S10"));
  EXPECT_FALSE(has(lists.forms, "S14"));
  // T4 was found among the slips above; its absence here shows that a slip is not offered in both
  // lists.
  EXPECT_FALSE(has(lists.forms, "T4"));
  EXPECT_TRUE(has(lists.entries, "ID"));
}

TEST_F(NavigatorTest, ChoosingAFormPutsItInUseThenAddsCopiesOrRefuses) {
  // The blanks around the name are dropped. The form was not in use, so this choice opens copy 0
  // and adds no second one.
  SelectResult r = selectForm(" T4 ");
  EXPECT_TRUE(r.opened);
  EXPECT_EQ(r.copy, 0);
  EXPECT_TRUE(listed("T4 (1)"));
  // The same choice now finds T4 in use and adds copy 1, which reads "T4 (2)" in the list.
  r = selectForm("T4");
  EXPECT_EQ(r.copy, 1);
  EXPECT_EQ(r.entry, "T4 (2)");
  EXPECT_TRUE(listed("T4 (2)"));
  r = selectForm("S2");
  EXPECT_TRUE(r.opened);
  // S2 is in use after the first choice and takes one copy, so the second is refused with an alert
  // instead of adding one.
  r = selectForm("S2");
  EXPECT_FALSE(r.opened);
  EXPECT_EQ(platform.lastAlertText(), "S2 can't have more than one copy.");
  EXPECT_FALSE(selectForm("NOSUCHFORM").opened);
  EXPECT_FALSE(selectForm("").opened);
}

TEST_F(NavigatorTest, ACopyAddedToAFiledReturnIsMarkedAdded) {
  selectForm("T4");
  // The first T4 was chosen before this line, the second after it, so the two copies differ just
  // in whether the return was already filed.
  engine().current().NetfileXML = "<confirmation/>";
  selectForm("T4");
  EXPECT_FALSE(engine().current().form("T4")->copy(0)->add4ReFile);
  EXPECT_TRUE(engine().current().form("T4")->copy(1)->add4ReFile);
}

TEST_F(NavigatorTest, EntriesReadAsFormAndCopy) {
  const struct {
    const char* entry;
    const char* form;
    int copy;
  } cases[] = {{"ID", "ID", 0}, {"T4 (2)", "T4", 1}, {"  MOTOR (1)", "MOTOR", 0}, {"  ON428MJ", "ON428MJ", 0}};
  for (const auto& c : cases) {
    std::string form;
    // Starts at -1 so that a 0 afterwards must have been written by parseEntry.
    int copy = -1;
    // The number in brackets less one is the copy: "T4 (2)" gives T4 and 1. Without brackets the
    // copy is 0, and the indent of an entry is not part of the form's name.
    parseEntry(c.entry, form, copy);
    EXPECT_EQ(form, c.form) << c.entry;
    EXPECT_EQ(copy, c.copy) << c.entry;
  }
}

TEST_F(NavigatorTest, SourcesBehindFieldsOnNoPageAreListedOnceAndSorted) {
  // Line 15000 adds up its lines through a total on no page.
  const auto total = rows("T1", "line15000");
  EXPECT_NE(std::find(total.begin(), total.end(), "T1 --> line10100"), total.end());
  EXPECT_TRUE(std::is_sorted(total.begin(), total.end()));
  EXPECT_EQ(std::count(total.begin(), total.end(), "T1 --> line10100"), 1);
  // Employment income comes from box 14 of the slips, also through a field on no page.
  EXPECT_TRUE(enter("T4", "box14", "1000"));
  const auto employment = rows("T1", "line10100");
  // The trailing marker shows that the source holds a value, here the 1000 just entered.
  EXPECT_NE(std::find(employment.begin(), employment.end(), "T4 --> box14  <><><>"), employment.end());
}

TEST_F(NavigatorTest, ASourceWithoutAValueHasNoMarker) {
  // Starts as true, so the final check also fails when no box14 entry was met and nothing wrote to
  // it.
  bool hasValue = true;
  SourceList list;
  list.genSrcList(*findField("line10100", "T1"));
  for (const SourceEntry& e : list.entries())
    if (nameOf(e.field) == "box14") { EXPECT_EQ(sourceRowText(e, &hasValue), "T4 --> box14"); }
  EXPECT_FALSE(hasValue);
}

TEST_F(NavigatorTest, OtherProvincesAndQuebecLinesAreLeftOut) {
  engine().currProvince = "ON";
  const auto tax = rows("T1206", "line49");
  // Without this, an empty list would pass the loop below with nothing checked.
  EXPECT_FALSE(tax.empty());
  for (const std::string& r : tax) {
    EXPECT_FALSE(r.rfind("MB428", 0) == 0) << r;
    // The blank after _QC ties the match to the end of a name, wherever in the row it stands.
    EXPECT_EQ(r.find("_QC "), std::string::npos) << r;
  }
}

// The foreign tax deducted on line 23200 reaches it through per-country
// cells on no page: the sheet follows them to the T2209 line the user sees.
TEST_F(NavigatorTest, ForeignTaxDeductedOnLine23200ShowsItsT2209Line) {
  const auto other = rows("T1", "line23200");
  EXPECT_NE(std::find(other.begin(), other.end(), "T2209 --> foreign_property_tax_excess"), other.end());
}

TEST_F(NavigatorTest, AJumpToASourceGoesToItsCopyAndPage) {
  copies("T4", 2);
  // The amount goes into the second copy, index 1, so a jump that went to the first would show.
  EXPECT_TRUE(enter("T4", "box14", "5", 1));
  SourceList list;
  list.genSrcList(*findField("line10100", "T1"));
  const SourceEntry* box14 = nullptr;
  for (const SourceEntry& e : list.entries())
    if (nameOf(e.field) == "box14") box14 = &e;
  ASSERT_NE(box14, nullptr);
  const JumpTarget t = sourceJump(*box14);
  EXPECT_EQ(t.form, "T4");
  EXPECT_EQ(t.field, "box14");
  EXPECT_EQ(t.colour, 1);
  // The page is looked up from the field, not written as a number, so the test survives a move of
  // box14 to another page.
  EXPECT_EQ(t.page, pageNumOf(findField("box14", "T4")));
  EXPECT_FALSE(t.switchReturn);
}

TEST_F(NavigatorTest, ChangeListRowsJumpToTheirFormCopyAndField) {
  bool deleted = false;
  // A deleted form leaves nothing to jump to. The flag tells this case from a row that names an
  // unknown field, which also gives no target.
  EXPECT_FALSE(changeRowJump("Form Deleted:\tT4(2)", &deleted));
  EXPECT_TRUE(deleted);
  // The row has no blank before the bracket, unlike a list entry, and still gives copy 1. It names
  // no field, so the jump goes to page 1, and the suffix asks for a switch of return.
  auto added = changeRowJump("Form   Added:\tT4(2) (spouse return)");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->form, "T4");
  EXPECT_EQ(added->copy, 1);
  EXPECT_EQ(added->page, 1);
  EXPECT_TRUE(added->switchReturn);
  auto changed = changeRowJump("Field Changed:\tT1 --> line10400");
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->form, "T1");
  EXPECT_EQ(changed->copy, 0);
  EXPECT_EQ(changed->field, "line10400");
  EXPECT_FALSE(changed->switchReturn);
  EXPECT_FALSE(changeRowJump("Field Changed:\tT1 --> nosuchfield"));
}

}  // namespace
}  // namespace ledger::testing
