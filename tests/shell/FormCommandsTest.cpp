// The form commands without the window: opening a form by name, deleting
// the copy shown, splitting a slip between the spouses, the form search and
// the enabling of menu items.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/FormCommands.h"
#include "engine/cascade/Access.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// Each test sets the engine's state (currForm, currCopy, currProvince or taxpayerNumber), calls a
// command directly, then checks its return value, the stored data and the last alert text.
// EngineTest supplies the engine, the platform that records alerts, and the helpers that add
// copies and enter values. Commands that ask a question take their reply from platform.answer, so
// the answer has to be given before the call.
class FormCommandsTest : public EngineTest {
 protected:
  // Drops the titles but keeps the order and any duplicates of searchForms, so a test can compare
  // the whole list as well as look for one name.
  std::vector<std::string> found(const std::string& text) {
    std::vector<std::string> names;
    for (const auto& [form, title] : searchForms(text)) names.push_back(form);
    return names;
  }
  // Matches the whole name: a list holding only "T4A(OAS)" does not have "T4".
  bool has(const std::vector<std::string>& names, const char* form) {
    return std::find(names.begin(), names.end(), form) != names.end();
  }
  void couple() { engine().taxpayerNumber = 2; }
};

TEST_F(FormCommandsTest, SearchFindsByNameAndTitleInAnyCase) {
  EXPECT_TRUE(has(found("tuition"), "T2202"));
  EXPECT_TRUE(has(found("t4"), "T4"));
  EXPECT_TRUE(has(found("t4"), "T4A(OAS)"));
  // Without a negative case, a search that ignored its text and returned everything would pass.
  EXPECT_FALSE(has(found("tuition"), "T4"));
  const auto all = searchForms("");
  // An empty text lists all the forms on offer; the lower bound leaves room for the catalogue to
  // grow.
  EXPECT_GT(all.size(), 100u);
  // Titles are shown with blanks, and a text spanning two words matches
  // them with its blank (or with the catalogue's underscore).
  for (const auto& [form, title] : all) EXPECT_EQ(title.find('_'), std::string::npos) << form;
  EXPECT_TRUE(has(found("Statement_of"), "T4"));
  EXPECT_TRUE(has(found("Statement of"), "T4"));
  EXPECT_TRUE(has(found("child care"), "T778"));
  EXPECT_TRUE(has(found("Schedule 11"), "S11"));
  EXPECT_FALSE(has(found("Schedule 11"), "S9"));
}

// Measured before: a search for S5AMJ on a multiple-jurisdiction return gave
// no row, so a user could not add the dependants' copies.
TEST_F(FormCommandsTest, SearchOffersS5AMJOnAMultipleJurisdictionReturnOnly) {
  engine().currProvince = "ON";
  EXPECT_FALSE(has(found("S5AMJ"), "S5AMJ"));
  setValueOf(findField("self_employ_province", "ID"), "MJ");
  // Comparing the whole list also proves that the form is offered once and that no other row
  // matches.
  EXPECT_EQ(found("S5AMJ"), std::vector<std::string>{"S5AMJ"});
  EXPECT_FALSE(has(found(""), "ON428MJ"));  // the other multiple-jurisdiction forms come with T2203
  // The field alone decides: currProvince has been ON throughout, and changing the field back
  // withdraws the form at the next search.
  setValueOf(findField("self_employ_province", "ID"), "ON");
  EXPECT_FALSE(has(found(""), "S5AMJ"));
}

TEST_F(FormCommandsTest, SearchListsOnlyTheProvincesOwnProvincialForms) {
  auto none = found("");
  EXPECT_FALSE(has(none, "ON428"));
  EXPECT_FALSE(has(none, "S14"));
  engine().currProvince = "ON";
  auto on = found("");
  EXPECT_TRUE(has(on, "ON428"));
  EXPECT_TRUE(has(on, "S14"));
  EXPECT_FALSE(has(on, "S10"));
  EXPECT_FALSE(has(on, "ON428MJ"));
  EXPECT_FALSE(has(on, "MB428"));
  // Moving from ON to QC must both drop the Ontario forms and bring in S10, so nothing may be kept
  // from the previous search.
  engine().currProvince = "QC";
  auto qc = found("");
  EXPECT_FALSE(has(qc, "ON428"));
  EXPECT_FALSE(has(qc, "S14"));
  EXPECT_TRUE(has(qc, "S10"));
}

TEST_F(FormCommandsTest, OpeningAFormByNamePutsItInUseReportsTheShownOneAndRefusesChildForms) {
  const formlist& catalogue = *engine().current().formList;
  const int row = catalogue.indexOf("S2");
  // The form has to start out unused, otherwise the check after selector would pass even if
  // selector marked nothing.
  ASSERT_FALSE(catalogue.getFormUsed(row));
  OpenForm open = selector("S2");
  EXPECT_TRUE(open.load);
  EXPECT_TRUE(catalogue.getFormUsed(row));
  // The same call that just returned load as true now returns false, because the form asked for is
  // the one shown. The alert says "form" for S2 and "slip" for T4.
  engine().currForm = "S2";
  EXPECT_FALSE(selector("S2").load);
  EXPECT_EQ(platform.lastAlertText(), "You are currently at form S2.");
  EXPECT_TRUE(selector("T4").load);
  engine().currForm = "T4";
  EXPECT_FALSE(selector("T4").load);
  EXPECT_EQ(platform.lastAlertText(), "You are currently at slip T4.");
  EXPECT_FALSE(selector("MOTOR").load);
  // rfind with position 0 is a prefix test, so only the start of the message is fixed here.
  EXPECT_EQ(platform.lastAlertText().rfind("You cannot directly add a child form (MOTOR, T1139 or T1175).", 0), 0u);
  EXPECT_FALSE(selector("NOSUCHFORM").load);
}

TEST_F(FormCommandsTest, DeletingRefusesTheBlankPageChildAndMultipleJurisdictionForms) {
  const struct {
    const char* form;
    const char* message;
  } cases[] = {
      {"BLANK", "Please first go to the form you want to delete."},
      {"ON428MJ", "Please clear amounts at column 2 and column 3 in part 1 of form T2203 to delete corresponding "
                  "provincial forms in part 4."},
  };
  for (const auto& c : cases) {
    engine().currForm = c.form;
    engine().currCopy = 0;
    EXPECT_FALSE(deleteShownCopy()) << c.form;
    EXPECT_EQ(platform.lastAlertText(), c.message) << c.form;
  }
}

TEST_F(FormCommandsTest, DeletingTheSecondSlipAsksAboutItByNumber) {
  copies("T4", 2);
  EXPECT_TRUE(enter("T4", "box14", "500", 1));
  engine().currForm = "T4";
  // Copies count from 0 in the engine and from 1 in the caption: currCopy 1 is shown as "T4 (2)".
  engine().currCopy = 1;
  EXPECT_EQ(shownCopyCaption(), "T4 (2)");
  platform.answer(AlertAnswer::No);
  // Answering No must leave both copies in place; the same call with Yes then takes the count from
  // 2 to 1.
  EXPECT_FALSE(deleteShownCopy());
  EXPECT_EQ(platform.lastAlertText(), "T4 (2) will be permanently deleted.");
  EXPECT_EQ(engine().current().form("T4")->formDatas.size(), 2u);
  platform.answer(AlertAnswer::Yes);
  EXPECT_TRUE(deleteShownCopy());
  EXPECT_EQ(engine().current().form("T4")->formDatas.size(), 1u);
}

TEST_F(FormCommandsTest, SplittingIsRefusedOnASingleReturnTwiceAndForOtherSlips) {
  use("T5");
  EXPECT_EQ(split2Spouse("T5", 0), -1);
  EXPECT_EQ(platform.lastAlertText(), "You can use this feature only if you have spousal return.");
  couple();
  // The return is a couple's by now, so this refusal can only come from the kind of slip.
  use("T4");
  EXPECT_EQ(split2Spouse("T4", 0), -1);
  EXPECT_EQ(platform.lastAlertText(), "Only T3, T5 and S3A can be split to spouse.");
}

TEST_F(FormCommandsTest, ASlipWithoutAShareIsSplitEquallyWithItsEnteredAmounts) {
  couple();
  use("T5");
  EXPECT_TRUE(enter("T5", "box13", "1000"));
  platform.answer(AlertAnswer::Yes);  // split?
  platform.answer(AlertAnswer::Yes);  // equally?
  // A return of 0 means the split was made and -1 that it was refused. The test stops here on
  // failure, since the lines below follow the link that the split creates.
  ASSERT_EQ(split2Spouse("T5", 0), 0);
  FormData& mine = *engine().taxpayer(0).form("T5")->copy(0);
  FormData* theirs = mine.spouseForm;
  ASSERT_NE(theirs, nullptr);
  // The two copies point at each other, so either one leads to its counterpart on the other
  // return.
  EXPECT_EQ(theirs->spouseForm, &mine);
  EXPECT_EQ(theirs->taxpayer()->index, 1);
  // The percentage is held as a fraction: 0.5 times 100 gives the 50 expected here.
  EXPECT_NEAR(fieldValueOf(mine.field("percentage")).num() * 100, 50, 1e-9);
  EXPECT_NEAR(fieldValueOf(theirs->field("percentage")).num() * 100, 50, 1e-9);
  // Both copies show the same amount in the box; each person's share is carried by the percentage
  // field.
  EXPECT_EQ(dispValueOf(theirs->field("box13")), dispValueOf(mine.field("box13")));
  // The text is compared literally, so both percent signs are part of the expected alert.
  EXPECT_EQ(platform.lastAlertText(),
            "Form T5 is copied to spousal return.\n\nYour percentage: 50.00%%\n\nYour spouse's percentage: 50.00%%");
  EXPECT_EQ(split2Spouse("T5", 0), -1);
  EXPECT_EQ(platform.lastAlertText(), "This form has been split to spousal return already.");
}

TEST_F(FormCommandsTest, ASharedTrustSlipGivesTheSpouseTheRest) {
  couple();
  use("T3");
  EXPECT_TRUE(enter("T3", "percentage", "70"));
  // One answer is enough here: the slip already has a share of 70, so the question about splitting
  // equally does not arise and the spouse gets 100 - 70 = 30.
  platform.answer(AlertAnswer::Yes);
  ASSERT_EQ(split2Spouse("T3", 0), 0);
  FormData* theirs = engine().taxpayer(0).form("T3")->copy(0)->spouseForm;
  ASSERT_NE(theirs, nullptr);
  EXPECT_NEAR(fieldValueOf(theirs->field("percentage")).num() * 100, 30, 1e-9);
  EXPECT_NE(platform.lastAlertText().find("Your percentage: 70.00%%"), std::string::npos);
}

TEST_F(FormCommandsTest, MenuItemsFollowTheCoupleAndTheReFileState) {
  EXPECT_FALSE(menuItemEnabled("Split T3/T5/S3A between Spouses"));
  EXPECT_TRUE(menuItemEnabled("Save"));
  EXPECT_FALSE(menuItemEnabled("ReFILE Change List"));
  couple();
  EXPECT_TRUE(menuItemEnabled("Split T3/T5/S3A between Spouses"));
  set("ID", "ReFile", "Ready");
  EXPECT_TRUE(menuItemEnabled("ReFILE Change List"));
  // ReFile is still "Ready" at this point; a stored answer is enough to disable the item again.
  engine().current().ReFileXML = "<answer/>";
  EXPECT_FALSE(menuItemEnabled("ReFILE Change List"));
}

}  // namespace
}  // namespace ledger::testing
