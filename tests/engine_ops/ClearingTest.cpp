#include <gtest/gtest.h>

#include "engine/cascade/Clearing.h"
#include "engine/model/Dates.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "interview/model/InterviewFlags.h"
#include "tests/engine_ops/OpsForms.h"

#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"

namespace ledger::testing {
namespace {

std::string snapshotOf(const FormData& copy) {
  return xmlByFormData(copy);
}

class Deleting : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    editorHooks().setPageIndex = [this](int p) { page = p; };
  }
  // Three slips of 100, 200 and 300 with notes a, b, c.
  void threeSlips() {
    addCopies("SLIP", 3);
    const char* notes[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
      set("SLIP", "box14", std::to_string(100 * (i + 1)), i);
      set("SLIP", "note", notes[i], i);
    }
  }
  int page = 0;
};

TEST_F(Deleting, OnlyCopyIsEmptiedTakenOutOfUseAndTheEditorMovesOn) {
  addCopies("SLIP", 1);
  set("SLIP", "box14", "100");
  set("SLIP", "fixed", "25");   // a default shown on the page: kept
  set("SLIP", "hidden", "7");   // a default on no page: emptied
  engine().currForm = "SLIP";
  deleForm("SLIP", 0);
  ASSERT_EQ(copies("SLIP"), 1u);
  EXPECT_EQ(disp("box14", "SLIP"), "");
  EXPECT_EQ(disp("doubled", "SLIP"), "");  // followed its emptied source
  EXPECT_EQ(disp("fixed", "SLIP"), "25.00");
  EXPECT_EQ(disp("hidden", "SLIP"), "");
  EXPECT_DOUBLE_EQ(num("sum", "TOT"), 0);
  formlist& list = *engine().current().formList;
  EXPECT_FALSE(list.getFormUsed(list.indexOf("SLIP")));
  EXPECT_EQ(engine().currForm, "TOT");  // the next form of the catalogue always shown
  EXPECT_EQ(engine().currCopy, 0);
  EXPECT_EQ(page, 1);
}

TEST_F(Deleting, FirstOfThreeHandsItsPlaceToTheNext) {
  threeSlips();
  EXPECT_DOUBLE_EQ(num("first", "TOT"), 100);
  deleForm("SLIP", 0);
  ASSERT_EQ(copies("SLIP"), 2u);
  EXPECT_DOUBLE_EQ(num("box14", "SLIP", 0), 200);
  // Forms that read the first slip now read the new first slip.
  EXPECT_DOUBLE_EQ(num("first", "TOT"), 200);
  EXPECT_EQ(disp("firstNote", "TOT"), "b");
  EXPECT_DOUBLE_EQ(num("sum", "TOT"), 500);       // 200 + 300
  EXPECT_DOUBLE_EQ(num("fixedSum", "TOT"), 20);   // two defaults of 10
  EXPECT_EQ(engine().currCopy, 0);
  set("SLIP", "box14", "250", 0);
  EXPECT_DOUBLE_EQ(num("first", "TOT"), 250);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 0), 500);
  EXPECT_EQ(form("SLIP")->calculationForm != nullptr, true);
}

TEST_F(Deleting, LastOfThreeShowsTheOneBefore) {
  threeSlips();
  deleForm("SLIP", 2);
  EXPECT_EQ(copies("SLIP"), 2u);
  EXPECT_EQ(engine().currCopy, 1);
  EXPECT_EQ(engine().currForm, "SLIP");
  EXPECT_DOUBLE_EQ(num("sum", "TOT"), 300);      // 100 + 200
  EXPECT_DOUBLE_EQ(num("fixedSum", "TOT"), 20);  // the removed copy's default left the sum
  deleForm("SLIP", 0);
  EXPECT_EQ(engine().currCopy, 0);
}

TEST_F(Deleting, SplitSlipAsksAboutTheSpouseCopy) {
  engine().taxpayerNumber = 2;
  addCopies("SLIP", 2, 0);
  addCopies("SLIP", 2, 1);
  FormData* mine = form("SLIP", 0)->copy(1);
  FormData* theirs = form("SLIP", 1)->copy(1);
  mine->spouseForm = theirs;
  theirs->spouseForm = mine;
  set("SLIP", "percentage", "50", 1, 1);

  platform.answer(AlertAnswer::No);
  deleForm("SLIP", 1);
  EXPECT_EQ(copies("SLIP", 0), 1u);
  EXPECT_EQ(copies("SLIP", 1), 2u);
  EXPECT_EQ(theirs->spouseForm, nullptr);
  EXPECT_EQ(disp("percentage", "SLIP", 1, 1), "");
  ASSERT_EQ(platform.alerts.size(), 1u);
  EXPECT_EQ(platform.alerts[0].text,
            "You have split the SLIP with your spouse. Do you also want to delete it from your spouse return?");

  // Yes deletes both and asks once.
  addCopies("SLIP", 2, 0);
  FormData* again = form("SLIP", 0)->copy(1);
  again->spouseForm = theirs;
  theirs->spouseForm = again;
  platform.clear();
  platform.answer(AlertAnswer::Yes);
  deleForm("SLIP", 1);
  EXPECT_EQ(copies("SLIP", 0), 1u);
  EXPECT_EQ(copies("SLIP", 1), 1u);
  EXPECT_EQ(platform.alerts.size(), 1u);
  EXPECT_EQ(engine().currTaxpayer, 0);
}

TEST_F(Deleting, OnlyT2203TakesTheMultipleJurisdictionFormsWithIt) {
  formlist& list = *engine().current().formList;
  for (const char* name : {"T2203", "AB428MJ", "ON428MJ", "S5AMJ"}) list.setFormUsed(list.indexOf(name), true);
  set("AB428MJ", "entered", "40");
  set("S5AMJ", "entered", "50");
  deleForm("T2203", 0);
  for (const char* name : {"T2203", "AB428MJ", "ON428MJ"}) EXPECT_FALSE(list.getFormUsed(list.indexOf(name))) << name;
  EXPECT_EQ(disp("entered", "AB428MJ"), "");
  EXPECT_TRUE(list.getFormUsed(list.indexOf("S5AMJ")));
  EXPECT_EQ(disp("entered", "S5AMJ"), "50.00");
}

TEST_F(Deleting, FiledReturnKeepsADeletionRecordOfCopiesThatExistedAtFiling) {
  threeSlips();
  markFiled(0);
  FormData* second = form("SLIP")->copy(1);
  second->fields4ReFile = "box14=150.00";
  const std::string expected = "2=" + snapshotOf(*second);
  deleForm("SLIP", 1);
  EXPECT_EQ(form("SLIP")->delFormData4ReFile, expected);

  // A copy added after filing leaves nothing.
  addCopies("SLIP", 3);
  ASSERT_TRUE(form("SLIP")->copy(2)->add4ReFile);
  deleForm("SLIP", 2);
  EXPECT_EQ(form("SLIP")->delFormData4ReFile, expected);

  // The next record is appended.
  const std::string first = "1=" + snapshotOf(*form("SLIP")->copy(0));
  deleForm("SLIP", 0);
  EXPECT_EQ(form("SLIP")->delFormData4ReFile, expected + "|" + first);
  // Deleting the only copy empties it, which records it too.
  const std::string only = "1=" + snapshotOf(*form("SLIP")->copy(0));
  deleForm("SLIP", 0);
  EXPECT_EQ(copies("SLIP"), 1u);
  EXPECT_EQ(form("SLIP")->delFormData4ReFile, expected + "|" + first + "|" + only);
  EXPECT_NE(expected.find("150.00"), std::string::npos);  // the filed value, not the current one
}

TEST_F(Deleting, UnfiledReturnRecordsNothingAndTheSpouseFilingHasItsOwnList) {
  threeSlips();
  deleForm("SLIP", 1);
  EXPECT_EQ(form("SLIP")->delFormData4ReFile, "");
  // The other return's filing counts only on a couple's file.
  markFiled(1);
  deleForm("SLIP", 1);
  EXPECT_EQ(form("SLIP")->spouse_delFormData4ReFile, "");
  engine().taxpayerNumber = 2;
  deleForm("SLIP", 0);
  EXPECT_EQ(form("SLIP")->delFormData4ReFile, "");
  EXPECT_EQ(form("SLIP")->spouse_delFormData4ReFile.substr(0, 2), "1=");
}

TEST_F(Deleting, FiledReturnGetsItsAmendmentDate) {
  threeSlips();
  addCopies("T1135", 1);
  set("ID", "returnNetfiled", "2020-04-01");
  deleForm("SLIP", 2);
  EXPECT_EQ(disp("returnAmended", "ID"), todayEST().text());
  EXPECT_EQ(disp("T1135Amended", "ID"), "");
  deleForm("T1135", 0);  // T1135 follows its own filing
  EXPECT_EQ(disp("T1135Amended", "ID"), "");
  set("ID", "T1135Netfiled", "2020-04-02");
  deleForm("T1135", 0);
  EXPECT_EQ(disp("T1135Amended", "ID"), todayEST().text());
}

TEST_F(Deleting, MarksTheFileUnsavedAndRefreshesTheChart) {
  int charts = 0, paints = 0;
  editorHooks().chartSetValues = [&] { return ++charts == 2; };
  editorHooks().chartRePaint = [&] { ++paints; };
  thisWorkBook().saved = true;
  threeSlips();
  deleForm("SLIP", 1);
  deleForm("SLIP", 1);
  EXPECT_EQ(charts, 2);
  EXPECT_EQ(paints, 1);  // repainted only when the chart has something to show
  EXPECT_FALSE(thisWorkBook().saved);
  // An unknown form or copy changes nothing.
  deleForm("NOSUCH", 0);
  deleForm("SLIP", 7);
  EXPECT_EQ(charts, 2);
}

// ---------------------------------------------------------------- clearing

class Clearing : public OpsTest {};

TEST_F(Clearing, EmptiesEveryReturnInUse) {
  Engine& e = engine();
  e.taxpayerNumber = 2;
  addCopies("SLIP", 3, 0);
  addCopies("SLIP", 2, 1);
  for (int r = 0; r < 2; ++r) {
    set("SLIP", "box14", "100", 0, r);
    set("SLIP", "box14", "200", 1, r);
    set("SLIP", "fixed", "30", 0, r);
  }
  set("TOT", "base", "1000");
  FormData* mine = form("SLIP", 0)->copy(1);
  FormData* theirs = form("SLIP", 1)->copy(1);
  mine->spouseForm = theirs;
  theirs->spouseForm = mine;
  e.currTaxpayer = 1;
  recal_spouse();
  e.currTaxpayer = 0;
  ASSERT_DOUBLE_EQ(num("otherFirst", "SLIP", 0, 1), 100);
  ASSERT_DOUBLE_EQ(num("spouseSum", "ID", 0, 0), 300);
  form("SLIP", 0)->delFormData4ReFile = "1=<formData/>";
  form("MOTOR", 0)->spouse_delFormData4ReFile = "1=<formData/>";
  form("SLIP", 0)->copy(0)->fields4ReFile = "box14=5.00";
  form("SLIP", 0)->copy(0)->add4ReFile = true;
  formlist& list = *e.taxpayer(0).formList;
  list.setFormUsed(list.indexOf("ON428"), true);
  addProv("ON");
  e.taxpayer(0).interviewFlagsTree->forEachFlag([](InterviewFlags& f) { f.flag = true; });
  e.taxpayer(1).interviewFlagsTree->forEachFlag([](InterviewFlags& f) { f.flag = true; });
  // a child copy on the statement
  addCopies("OWNER", 1);
  e.currCopy = 0;
  set("OWNER", "motor", "X");
  form("OWNER")->copy(0)->Form_Change(*findField("motor", "OWNER"));
  ASSERT_EQ(copies("MOTOR"), 1u);

  int names = 0, restores = 0;
  editorHooks().clearNameBoxes = [&] { ++names; };
  editorHooks().restoreValue = [&] {
    ++restores;
    EXPECT_FALSE(engine().clearing);
  };
  platform.clear();
  clearForms();

  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(copies("SLIP", r), 1u);
    EXPECT_EQ(disp("box14", "SLIP", 0, r), "");
    EXPECT_EQ(disp("doubled", "SLIP", 0, r), "");  // calculated: followed its source
    // A changed default goes back to the declared one: the next file must not inherit it.
    EXPECT_EQ(disp("fixed", "SLIP", 0, r), "10.00");
    EXPECT_EQ(disp("otherFirst", "SLIP", 0, r), "");  // spouse fields are emptied
    EXPECT_EQ(form("SLIP", r)->copy(0)->spouseForm, nullptr);
    EXPECT_EQ(form("SLIP", r)->delFormData4ReFile, "");
    EXPECT_EQ(form("SLIP", r)->copy(0)->fields4ReFile, "");
    EXPECT_FALSE(form("SLIP", r)->copy(0)->add4ReFile);
    e.taxpayer(r).interviewFlagsTree->forEachFlag([](InterviewFlags& f) { EXPECT_FALSE(f.flag) << f.flagName; });
  }
  EXPECT_EQ(disp("spouseSum", "ID"), "");
  EXPECT_EQ(disp("base", "TOT"), "");
  EXPECT_DOUBLE_EQ(num("fixedSum", "TOT"), 10);  // the one remaining slip's default
  EXPECT_EQ(copies("MOTOR"), 0u);
  EXPECT_EQ(form("OWNER")->copy(0)->childForms[2], nullptr);
  EXPECT_EQ(form("MOTOR")->spouse_delFormData4ReFile, "");
  EXPECT_FALSE(list.getFormUsed(list.indexOf("ON428")));
  EXPECT_FALSE(list.getFormUsed(list.indexOf("SLIP")));
  EXPECT_TRUE(e.visitedProvince.empty());
  EXPECT_EQ(names, 1);
  EXPECT_EQ(restores, 1);
  EXPECT_EQ(platform.quickJumpHides, 1);
  ASSERT_FALSE(platform.statuses.empty());
  EXPECT_EQ(platform.statuses.front(), "Clearing forms...");
  EXPECT_EQ(platform.statuses.back(), "");
  EXPECT_FALSE(e.clearing);
  EXPECT_FALSE(e.inBatch());
  EXPECT_EQ(e.currTaxpayer, 1);
}

// What New and Open leave behind is freed: slips added and deleted (the
// first one too), a child copy its box dropped and one that went with its
// owner's file. However often it is done, clearing ends holding the copies
// of a fresh start, and the forms still calculate.
TEST_F(Clearing, CopiesLeftBehindAreFreed) {
  const std::size_t atStart = heldCopies();
  for (int round = 0; round < 3; ++round) {
    addCopies("SLIP", 4);
    for (int c = 0; c < 4; ++c) set("SLIP", "box14", std::to_string(100 * (c + 1)), c);
    deleForm("SLIP", 2);
    deleForm("SLIP", 0);
    addCopies("OWNER", 1);
    FormData* owner = form("OWNER")->copy(0);
    set("OWNER", "motor", "X");
    owner->Form_Change(*findField("motor", "OWNER"));
    set("OWNER", "motor", "");
    owner->Form_Change(*findField("motor", "OWNER"));  // the child is dropped
    set("OWNER", "motor", "X");
    owner->Form_Change(*findField("motor", "OWNER"));  // and a new one made
    ASSERT_EQ(copies("MOTOR"), 1u);
    EXPECT_GT(heldCopies(), atStart + 4);

    clearForms();
    EXPECT_EQ(heldCopies(), atStart) << "round " << round;
    EXPECT_EQ(form("SLIP")->calculationForm, nullptr);
    EXPECT_TRUE(static_cast<FormBaseChild*>(form("MOTOR"))->hideFormDatas.empty());
    set("SLIP", "box14", "50");
    EXPECT_DOUBLE_EQ(num("doubled", "SLIP"), 100);
    EXPECT_DOUBLE_EQ(num("sum", "TOT"), 50);
    clearForms();
  }
}

TEST_F(Clearing, LeavesBatchModeAsTheCallerHadIt) {
  {
    BatchMode loading;
    clearForms();
    EXPECT_TRUE(engine().inBatch());
  }
  EXPECT_FALSE(engine().inBatch());
  beginBatch();
  beginBatch();
  clearForms();
  endBatch();
  EXPECT_TRUE(engine().inBatch());
  endBatch();
  EXPECT_FALSE(engine().inBatch());
}

TEST_F(Clearing, SingleReturnLeavesTheSpouseCopiesButClearsItsInterview) {
  addCopies("SLIP", 2, 1);
  set("SLIP", "box14", "70", 1, 1);
  engine().taxpayer(1).interviewFlagsTree->forEachFlag([](InterviewFlags& f) { f.flag = true; });
  clearForms();
  EXPECT_EQ(copies("SLIP", 1), 2u);
  EXPECT_EQ(disp("box14", "SLIP", 1, 1), "70.00");
  engine().taxpayer(1).interviewFlagsTree->forEachFlag([](InterviewFlags& f) { EXPECT_FALSE(f.flag); });
  EXPECT_EQ(engine().currTaxpayer, 0);
}

TEST_F(Clearing, DeferredFormKeepsWaitingForItsFirstUse) {
  laterInitCount() = 0;
  clearForms();
  EXPECT_EQ(laterInitCount(), 0);
  EXPECT_TRUE(form("LATER")->internalField);
}

TEST_F(Clearing, ProvincialDependantsFollowOnlyVisitedProvinces) {
  // While clearing, a provincial form is recalculated only for a visited
  // province: ON428 follows TOT's base, AB428 keeps its old value.
  engine().currProvince = "ON";
  set("TOT", "base", "500");
  engine().currProvince = "AB";
  set("TOT", "base", "600");  // reaches AB428 only
  ASSERT_DOUBLE_EQ(num("tax", "ON428"), 50);
  ASSERT_DOUBLE_EQ(num("tax", "AB428"), 60);
  addProv("ON");
  clearForms();
  EXPECT_DOUBLE_EQ(num("tax", "ON428"), 0);
  EXPECT_DOUBLE_EQ(num("tax", "AB428"), 60);
}

// ---------------------------------------------------------------- tests of use

TEST_F(Clearing, FormVisibleByCatalogueType) {
  formlist& list = *engine().current().formList;
  EXPECT_TRUE(formVisible(0, "TOT"));  // "D", not in use
  EXPECT_FALSE(formVisible(0, "SLIP"));
  list.setFormUsed(list.indexOf("SLIP"), true);
  EXPECT_TRUE(formVisible(0, "SLIP"));
  EXPECT_FALSE(formVisible(0, "ON428"));
  list.setFormUsed(list.indexOf("ON428"), true);
  EXPECT_TRUE(formVisible(0, "ON428"));
  list.setFormUsed(list.indexOf("MOTOR"), true);
  EXPECT_FALSE(formVisible(0, "MOTOR"));  // "C" never
  EXPECT_FALSE(formVisible(0, "NOSUCH"));
  EXPECT_FALSE(formVisible(5, "TOT"));
  engine().taxpayer(1).formList->iFormcount = 0;
  EXPECT_FALSE(formVisible(1, "TOT"));
}

TEST_F(Clearing, RecalSpouseRecalculatesBothReturnsSpouseFields) {
  Engine& e = engine();
  addCopies("SLIP", 2, 0);
  addCopies("SLIP", 1, 1);
  set("SLIP", "box14", "100", 0, 0);
  set("SLIP", "box14", "40", 1, 0);
  set("SLIP", "box14", "9", 0, 1);
  EXPECT_EQ(disp("spouseSum", "ID", 0, 1), "");  // single return: not calculated
  e.taxpayerNumber = 2;
  thisWorkBook().saved = true;
  recal_spouse();
  EXPECT_DOUBLE_EQ(num("spouseSum", "ID", 0, 1), 140);  // return 0's slips: 100 + 40
  EXPECT_DOUBLE_EQ(num("spouseSum", "ID", 0, 0), 9);
  EXPECT_DOUBLE_EQ(num("otherFirst", "SLIP", 0, 1), 100);
  EXPECT_DOUBLE_EQ(num("otherFirst", "SLIP", 1, 0), 9);  // every copy
  EXPECT_FALSE(thisWorkBook().saved);

  // The identification form's spouse fields wait while it is a provincial
  // or child form type; every other form's are recalculated.
  e.taxpayerNumber = 1;  // changes made while single reach no spouse field
  set("SLIP", "box14", "11", 0, 1);
  e.taxpayerNumber = 2;
  form("ID", 0)->formType = "P";
  recal_spouse();
  EXPECT_DOUBLE_EQ(num("spouseSum", "ID", 0, 0), 9);
  EXPECT_DOUBLE_EQ(num("otherFirst", "SLIP", 1, 0), 11);
}

// New and Open leave no amount of the other return behind: the fields that
// read the spouse's return are emptied in both returns.
TEST_F(Clearing, EmptiesTheFieldsThatReadTheOtherReturn) {
  Engine& e = engine();
  addCopies("SLIP", 1, 0);
  addCopies("SLIP", 1, 1);
  set("SLIP", "box14", "100", 0, 0);
  set("SLIP", "box14", "9", 0, 1);
  e.taxpayerNumber = 2;
  recal_spouse();
  ASSERT_DOUBLE_EQ(num("otherFirst", "SLIP", 0, 1), 100);
  ASSERT_DOUBLE_EQ(num("otherFirst", "SLIP", 0, 0), 9);
  ASSERT_DOUBLE_EQ(num("spouseSum", "ID", 0, 0), 9);
  clearForms();
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(disp("otherFirst", "SLIP", 0, r), "") << "return " << r;
    EXPECT_EQ(disp("spouseSum", "ID", 0, r), "") << "return " << r;
  }
}

TEST_F(Clearing, VisitedProvinces) {
  addProv("on");
  addProv("ON");
  addProv("ONT");
  addProv("");
  EXPECT_EQ(engine().visitedProvince, std::vector<std::string>{"ON"});
  EXPECT_TRUE(foundProv("ON"));
  EXPECT_TRUE(foundProv("on428"));
  EXPECT_FALSE(foundProv("BC"));
  EXPECT_FALSE(foundProv(""));
  resetVisitedProvinces();
  EXPECT_FALSE(foundProv("ON"));
}

}  // namespace
}  // namespace ledger::testing
