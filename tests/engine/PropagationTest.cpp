#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cascade/BatchCascade.h"
#include "engine/cascade/CalcReads.h"
#include "engine/cascade/Clearing.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Text.h"
#include "forms/provincial/mj/OtherJurisdictions.h"
#include "tests/engine/TestForms.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

class Propagation : public EngineTest {
 protected:
  void SetUp() override { boot(registerTestForms, testCatalogue()); }
  FormBase* form(const char* name, int ret = 0) { return engine().taxpayer(ret).form(name); }
  // Enters a new amount on TOT's line 10400, which every provincial test
  // form reads, and gives what a form that follows it works out (a tenth of
  // the income, which begins at 1,000 and grows by 1,000 each time).
  double enterNextIncome() {
    income_ += 1000;
    set("TOT", "line10400", fixedText(income_, 2));
    return income_ * 0.1;
  }

 private:
  double income_ = 1000;
};

TEST_F(Propagation, SourceAndDependantKeys) {
  FieldData* line = findField("line10100", "TOT");
  FieldData* box = findField("box14", "SLIP");
  ASSERT_TRUE(line->calculationLocal.srcField.count("SLIP+box14"));
  EXPECT_EQ(line->calculationLocal.srcField["SLIP+box14"], box);
  EXPECT_EQ(box->calculation->destField["TOT+line10100"], line);
  FieldData* total = findField("line15000", "TOT");
  EXPECT_EQ(total->calculationLocal.srcField["line10100"], line);
  EXPECT_EQ(line->calculation->destField["line15000"], total);
}

TEST_F(Propagation, ValueReachesDependantsInCopyAcrossFormsAndCopies) {
  set("SLIP", "box14", "1000");
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP"), 2000);
  EXPECT_DOUBLE_EQ(num("line10100", "TOT"), 1000);
  EXPECT_DOUBLE_EQ(num("line15000", "TOT"), 1000);
  set("TOT", "line10400", "250.50");
  EXPECT_DOUBLE_EQ(num("line15000", "TOT"), 1250.5);
  EXPECT_EQ(disp("line15000", "TOT"), "1,250.50");

  // A second slip: its change reaches the single-copy total once, and the
  // same-form dependant in every copy.
  engine().current().addForm("SLIP");
  engine().current().addForm("SLIP");
  ASSERT_EQ(form("SLIP")->formDatas.size(), 2u);
  set("SLIP", "box14", "500", 1);
  EXPECT_DOUBLE_EQ(num("line10100", "TOT"), 1500);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 1), 1000);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 0), 2000);
  // "first" reads the declared copy 0 only.
  EXPECT_DOUBLE_EQ(num("first", "TOT"), 1000);
}

// A field reading its own copy is worked out in the copy that changed only:
// with many copies, a change must not redo the same line on every other copy
// (that made opening a file of many slips grow with the square of its copies).
TEST_F(Propagation, ASameCopyDependantRunsInTheChangedCopyOnly) {
  copies("SLIP", 4);
  for (int c = 0; c < 4; ++c) set("SLIP", "box14", std::to_string(100 * (c + 1)), c);
  doubledRecalculations() = 0;
  sumRecalculations() = 0;
  set("SLIP", "box14", "1000", 2);
  EXPECT_EQ(doubledRecalculations(), 1);
  EXPECT_EQ(sumRecalculations(), 1);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 2), 2000);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 0), 200);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 3), 800);
  EXPECT_DOUBLE_EQ(num("line10100", "TOT"), 100 + 200 + 1000 + 400);

  // Removing a copy empties its entries (its own line follows, once) and
  // redoes what read it elsewhere (the total), not the other copies' lines.
  doubledRecalculations() = 0;
  deleForm("SLIP", 1);
  EXPECT_EQ(doubledRecalculations(), 1);
  EXPECT_DOUBLE_EQ(num("line10100", "TOT"), 100 + 1000 + 400);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 1), 2000);
  set("SLIP", "box14", "7", 1);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 1), 14);
  EXPECT_DOUBLE_EQ(num("line10100", "TOT"), 100 + 7 + 400);
}

TEST_F(Propagation, SameValueStopsTheCascade) {
  set("TOT", "line10400", "20");
  totalRecalculations() = 0;
  set("TOT", "line10400", "20.00");  // the same number written another way
  EXPECT_EQ(totalRecalculations(), 0);
  set("TOT", "line10400", "21");
  EXPECT_EQ(totalRecalculations(), 1);
  // A recalculation that stores the same total ends the walk there.
  set("SLIP", "box14", "0");
  EXPECT_EQ(totalRecalculations(), 1);
}

// "floor" holds line10400 at 0 or more: a negative entry recalculates floor,
// which stores the same 0 again, so nothing that reads floor runs.
TEST_F(Propagation, ARecalculationStoringTheSameValueEndsTheWalk) {
  set("TOT", "line10400", "-5");
  floorRecalculations() = 0;
  set("TOT", "line10400", "-7");
  EXPECT_DOUBLE_EQ(num("floor", "TOT"), 0);
  EXPECT_EQ(floorRecalculations(), 0);
  set("TOT", "line10400", "3");
  EXPECT_DOUBLE_EQ(num("afterFloor", "TOT"), 4);
  EXPECT_EQ(floorRecalculations(), 1);
}

// A text field changes only when its text does.
TEST_F(Propagation, StoringTheSameTextIsNotAChange) {
  set("TOT", "label", "Smith");
  labelRecalculations() = 0;
  set("TOT", "label", "Smith");
  EXPECT_EQ(labelRecalculations(), 0);
  set("TOT", "label", "Smyth");
  EXPECT_EQ(labelRecalculations(), 1);
  EXPECT_DOUBLE_EQ(num("labelRead", "TOT"), 5);
}

// An amount the user must be able to leave at 0 (noAutoClear) shows "0.00"
// where an ordinary amount shows nothing: going from empty to 0 changes the
// page, so the review marks go; an ordinary amount's empty-to-0 does not.
TEST_F(Propagation, AKeptZeroClearsTheReviewMarks) {
  engine().initDone = true;
  Taxpayer& t = engine().taxpayer(0);
  t.returnReviewed = t.reviewDone = t.barcodeReviewDone = true;
  set("TOT", "line10400", "0");
  EXPECT_TRUE(t.returnReviewed);
  findField("first", "TOT")->noAutoClear = true;
  findField("first", "TOT")->setFieldValue("0");
  EXPECT_EQ(disp("first", "TOT"), "0.00");
  EXPECT_FALSE(t.returnReviewed);
  EXPECT_FALSE(t.reviewDone);
  EXPECT_FALSE(t.barcodeReviewDone);
}

TEST_F(Propagation, StatusLineShowsOnceForNestedStores) {
  engine().initDone = true;
  platform.clear();
  set("SLIP", "box14", "10");  // SLIP -> TOT line10100 -> line15000 -> provincial
  ASSERT_EQ(platform.statuses.size(), 2u);
  EXPECT_EQ(platform.statuses[0], "Calculating...");
  EXPECT_EQ(platform.statuses[1], "");
  platform.clear();
  {
    BatchMode batch;
    set("SLIP", "box14", "20");
  }
  EXPECT_TRUE(platform.statuses.empty());
  EXPECT_EQ(engine().counter, 0);
}

TEST_F(Propagation, ChangeClearsOnlyTheOwningReturnsReviewMarks) {
  engine().initDone = true;
  for (int r = 0; r < 2; ++r) {
    Taxpayer& t = engine().taxpayer(r);
    t.returnReviewed = t.reviewDone = t.barcodeReviewDone = true;
  }
  set("TOT", "line10400", "5");
  EXPECT_FALSE(engine().taxpayer(0).returnReviewed);
  EXPECT_FALSE(engine().taxpayer(0).reviewDone);
  EXPECT_FALSE(engine().taxpayer(0).barcodeReviewDone);
  EXPECT_TRUE(engine().taxpayer(1).returnReviewed);
  // Storing the same amount again leaves fresh marks alone.
  engine().taxpayer(0).reviewDone = true;
  set("TOT", "line10400", "5");
  EXPECT_TRUE(engine().taxpayer(0).reviewDone);
}

// Whether a provincial form follows a change. The filter and the forms' own
// rule (`jurisdictionCalculates`, which a line asks so that it keeps no
// snapshot of sources it would stop following) are one rule: each case
// checks that the form followed exactly when the rule says it calculates.
TEST_F(Propagation, ProvincialFilter) {
  engine().currProvince = "ON";
  const struct {
    const char* selfEmployed;  // ID: "MJ" for a multiple-jurisdiction return
    const char* line;          // T2203 Alberta's allocated income (line 52180)
    const char* column2;       // T2203 Alberta's column 2
    bool albertaFollows;
  } cases[] = {
      {"", "", "", false},      // a return of one province
      {"", "10", "1", false},   // T2203 counts only on a multiple-jurisdiction return
      {"MJ", "10", "", true},   // income allocated to Alberta
      {"MJ", "", "0", true},    // an entered 0 in its column 2 counts
      {"MJ", "0", "", false},   // nothing allocated, nothing entered
      {"MJ", "-5", "", true},   // an allocation below 0 is one too
      {"BC", "10", "1", false},
  };
  double income = 1000, alberta = 0, mjForm = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.selfEmployed) + " " + c.line + " " + c.column2);
    set("ID", "self_employ_province", c.selfEmployed);
    set("T2203", "line52180", c.line);
    set("T2203", "column2_AB", c.column2);
    income += 1000;
    set("TOT", "line10400", fixedText(income, 2));
    if (c.albertaFollows) alberta = income * 0.1;
    EXPECT_DOUBLE_EQ(num("tax", "AB428"), alberta);
    EXPECT_EQ(jurisdictionCalculates("AB"), c.albertaFollows);
    EXPECT_DOUBLE_EQ(num("tax", "ON428"), income * 0.1);  // the province of residence
    EXPECT_TRUE(jurisdictionCalculates("ON"));
    // The multiple-jurisdiction forms follow on a multiple-jurisdiction
    // return, or while T2203 shows a column entry; otherwise they keep what
    // they last worked out.
    const bool mjFollows = std::string(c.selfEmployed) == "MJ" || *c.column2;
    if (mjFollows) mjForm = income * 0.1;
    EXPECT_DOUBLE_EQ(num("tax", "AB428MJ"), mjForm);
    EXPECT_EQ(multipleJurisdictionFormsFollow(0), mjFollows);
  }
  // While clearing, only visited provinces, whatever the current one is:
  // Alberta was visited and runs, Ontario, current but not visited, does not.
  engine().clearing = true;
  engine().visitedProvince = {"AB"};
  EXPECT_TRUE(jurisdictionCalculates("AB"));
  EXPECT_FALSE(jurisdictionCalculates("ON"));
  set("TOT", "line10400", "5000");
  EXPECT_DOUBLE_EQ(num("tax", "AB428"), 500);
  EXPECT_DOUBLE_EQ(num("tax", "ON428"), income * 0.1);
  engine().visitedProvince = {"ON"};
  EXPECT_FALSE(jurisdictionCalculates("AB"));
  set("TOT", "line10400", "6000");
  EXPECT_DOUBLE_EQ(num("tax", "ON428"), 600);
  EXPECT_DOUBLE_EQ(num("tax", "AB428"), 500);
  engine().clearing = false;
}

// The multiple-jurisdiction forms of a return follow while its own T2203
// shows an entry in any column of any jurisdiction; an entry on the other
// return's T2203 is that return's alone.
TEST_F(Propagation, MultipleJurisdictionFormsFollowTheirOwnReturnsColumnEntries) {
  engine().currProvince = "ON";
  engine().taxpayerNumber = 2;
  const struct {
    const char* ownColumn3;    // T2203 British Columbia's column 3, this return
    const char* otherColumn3;  // the same on the other return
    bool follows;
  } cases[] = {
      {"", "", false}, {"7", "", true}, {"", "7", false}, {"-3", "7", true}, {"", "", false},
  };
  double mjForm = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ownColumn3) + " / " + c.otherColumn3);
    set("T2203", "column3_BC", c.ownColumn3);
    set("T2203", "column3_BC", c.otherColumn3, 0, 1);
    const double followed = enterNextIncome();
    if (c.follows) mjForm = followed;
    EXPECT_DOUBLE_EQ(num("tax", "AB428MJ"), mjForm);
    EXPECT_EQ(multipleJurisdictionFormsFollow(0), c.follows);
    EXPECT_EQ(multipleJurisdictionFormsFollow(1), *c.otherColumn3 != 0);
  }
}

// A provincial form follows while its jurisdiction is the province its
// return gives on ID, else the one the spouse's return gives (a couple
// only), else the program's province.
TEST_F(Propagation, AProvincialFormFollowsTheProvinceItsReturnGives) {
  const struct {
    const char* own;     // ID's province of this return
    const char* spouse;  // and of the other return
    bool couple;
    const char* program;  // the program's province
    bool albertaFollows;
  } cases[] = {
      {"AB", "", false, "ON", true},  {"ON", "AB", true, "AB", false}, {"", "AB", true, "ON", true},
      {"", "AB", false, "ON", false}, {"", "", true, "AB", true},      {"", "", true, "ON", false},
  };
  double alberta = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.own) + " / " + c.spouse + (c.couple ? " couple " : " single ") + c.program);
    engine().taxpayerNumber = c.couple ? 2 : 1;
    engine().currProvince = c.program;
    set("ID", "dec31_province", c.own);
    set("ID", "dec31_province", c.spouse, 0, 1);
    const double followed = enterNextIncome();
    if (c.albertaFollows) alberta = followed;
    EXPECT_DOUBLE_EQ(num("tax", "AB428"), alberta);
    EXPECT_EQ(jurisdictionCalculates("AB", 0), c.albertaFollows);
  }
}

// The filter keeps its answers from one ask to the next: each thing an
// answer reads, changed on its own, gives the answer worked out anew, in
// the return it belongs to and no other.
TEST_F(Propagation, TheFiltersKeptAnswerFollowsEachOfItsInputs) {
  Engine& e = engine();
  e.currProvince = "ON";
  e.taxpayerNumber = 2;
  formlist& catalogue = *e.taxpayer(0).formList;
  const int mjEntry = catalogue.indexOf("AB428MJ");
  ASSERT_GE(mjEntry, 0);
  std::unique_ptr<MultipleJurisdictionFormsWhole> whole;
  auto t2203Line = [&] { return form("T2203")->copy(0)->field("line52180"); };
  const struct {
    const char* change;
    std::function<void()> make;
    const char* group;
    int ret;
    bool follows;
  } steps[] = {
      {"nothing yet", [] {}, "AB", 0, false},
      {"the program's province", [&] { e.currProvince = "AB"; }, "AB", 0, true},
      {"the program's province back", [&] { e.currProvince = "ON"; }, "AB", 0, false},
      {"ID's province", [&] { set("ID", "dec31_province", "AB"); }, "AB", 0, true},
      {"ID's province emptied, the spouse's given",
       [&] {
         set("ID", "dec31_province", "");
         set("ID", "dec31_province", "AB", 0, 1);
       },
       "AB", 0, true},
      {"a single return", [&] { e.taxpayerNumber = 1; }, "AB", 0, false},
      {"a couple again", [&] { e.taxpayerNumber = 2; }, "AB", 0, true},
      {"the spouse's province emptied", [&] { set("ID", "dec31_province", "", 0, 1); }, "AB", 0, false},
      {"a multiple-jurisdiction return", [&] { set("ID", "self_employ_province", "MJ"); }, "MJ", 0, true},
      {"an entered 0 in Alberta's column 2", [&] { set("T2203", "column2_AB", "0"); }, "AB", 0, true},
      {"Alberta's column 2 emptied", [&] { set("T2203", "column2_AB", ""); }, "AB", 0, false},
      {"Alberta's allocation line", [&] { set("T2203", "line52180", "500"); }, "AB", 0, true},
      {"Alberta's allocation line back to 0", [&] { set("T2203", "line52180", "0"); }, "AB", 0, false},
      {"no longer a multiple-jurisdiction return", [&] { set("ID", "self_employ_province", ""); }, "MJ", 0, false},
      {"a column 3 entry", [&] { set("T2203", "column3_BC", "7"); }, "MJ", 0, true},
      {"the column 3 entry emptied", [&] { set("T2203", "column3_BC", ""); }, "MJ", 0, false},
      {"a multiple-jurisdiction form in use", [&] { catalogue.setFormUsed(mjEntry, true); }, "MJ", 0, true},
      {"that form no longer in use", [&] { catalogue.setFormUsed(mjEntry, false); }, "MJ", 0, false},
      {"worked out whole", [&] { whole = std::make_unique<MultipleJurisdictionFormsWhole>(0); }, "MJ", 0, true},
      {"no longer worked out whole", [&] { whole.reset(); }, "MJ", 0, false},
      {"a column 3 entry on the other return", [&] { set("T2203", "column3_BC", "7", 0, 1); }, "MJ", 1, true},
      {"that entry is the other return's alone", [] {}, "MJ", 0, false},
      {"clearing, Alberta visited",
       [&] {
         e.clearing = true;
         e.visitedProvince = {"AB"};
       },
       "AB", 0, true},
      {"no longer clearing", [&] { e.clearing = false; }, "AB", 0, false},
      // A calculation stores T2203's allocation line as an amount.
      {"a multiple-jurisdiction return again", [&] { set("ID", "self_employ_province", "MJ"); }, "AB", 0, false},
      {"Alberta's allocation line worked out", [&] { t2203Line()->storeAmount(500, 2); }, "AB", 0, true},
      {"the allocation line worked out to 0", [&] { t2203Line()->storeAmount(0, 2); }, "AB", 0, false},
      // The form put back as it stood when its state was kept.
      {"the state kept, then the line entered",
       [&] {
         keepStartingState();
         set("T2203", "line52180", "500");
       },
       "AB", 0, true},
      {"T2203 put back as it started", [&] { putBackStartingState(*form("T2203")); }, "AB", 0, false},
      // The copy the filter reads gives way to the next.
      {"the line entered again, a second copy made",
       [&] {
         set("T2203", "line52180", "500");
         form("T2203")->add_formData();
       },
       "AB", 0, true},
      {"the first copy gone", [&] { removeCopy(*form("T2203"), *form("T2203")->copy(0)); }, "AB", 0, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    // Asked before the change, so that an answer is kept.
    EXPECT_EQ(groupCalculates(step.group, step.ret), groupCalculates(step.group, step.ret));
    step.make();
    const bool now = std::string_view(step.group) == kMultipleJurisdictionGroup
                         ? multipleJurisdictionFormsFollow(step.ret)
                         : jurisdictionCalculates(step.group, step.ret);
    EXPECT_EQ(now, step.follows);
    EXPECT_EQ(groupCalculates(step.group, step.ret), step.follows);
  }
}

TEST_F(Propagation, SpouseFieldsReadTheOtherReturnOnlyForACouple) {
  FieldData* net = findField("spouseNet", "SPOUSE", std::string("0"), std::string("0"));
  EXPECT_EQ(net->calculationLocal.srcField["TOT+line15000"],
            findField("line15000", "TOT", std::string("0"), std::string("1")));
  // Same-form spouse source: the other return's copy 0.
  FieldData* same = findField("spouseSame", "SPOUSE", std::string("0"), std::string("0"));
  EXPECT_EQ(same->calculationLocal.srcField["own"],
            findField("own", "SPOUSE", std::string("0"), std::string("1")));

  set("TOT", "line10400", "700", 0, 1);  // single file: not calculated
  EXPECT_DOUBLE_EQ(num("spouseNet", "SPOUSE", 0, 0), 0);
  engine().taxpayerNumber = 2;
  set("TOT", "line10400", "800", 0, 1);
  EXPECT_DOUBLE_EQ(num("spouseNet", "SPOUSE", 0, 0), 800);
  set("SPOUSE", "own", "42", 0, 1);
  EXPECT_DOUBLE_EQ(num("spouseSame", "SPOUSE", 0, 0), 42);
  // While the returns are cleared a spouse field is not calculated, even on
  // a couple's file: the other return is being emptied under it.
  engine().clearing = true;
  set("TOT", "line10400", "900", 0, 1);
  EXPECT_DOUBLE_EQ(num("spouseNet", "SPOUSE", 0, 0), 800);
  engine().clearing = false;
  set("TOT", "line10400", "950", 0, 1);
  EXPECT_DOUBLE_EQ(num("spouseNet", "SPOUSE", 0, 0), 950);
}

TEST_F(Propagation, CurrentCalculationFieldIsRestoredAroundASkippedSpouseField) {
  FieldData* outer = findField("line15000", "TOT");
  engine().currCalculationField = outer;
  findField("spouseNet", "SPOUSE")->calculate();  // single file: skipped
  EXPECT_EQ(engine().currCalculationField, outer);
  EXPECT_DOUBLE_EQ(fieldValue("line10100").num(), num("line10100", "TOT"));
  engine().currCalculationField = nullptr;
}

TEST_F(Propagation, StoreBeforeStartUpEndsDoesNotPropagate) {
  engine().calculation_inited = false;
  set("SLIP", "box14", "99");
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP"), 0);
  EXPECT_EQ(disp("box14", "SLIP"), "99.00");
}

TEST_F(Propagation, ACycleIsCutOffAndLogged) {
  set("LOOP", "a", "1");
  EXPECT_EQ(engine().counter, 0);
  bool reported = false;
  for (const auto& l : platform.logLines) reported = reported || l.find("Calculation stopped") == 0;
  EXPECT_TRUE(reported);
}

TEST_F(Propagation, MissingSourceIsLoggedAndSkipped) {
  platform.clear();
  engine().calculationFormIndex = 0;
  form("TOT")->add_field_src("line10100", "nosuch", "SLIP");
  EXPECT_TRUE(platform.logged("No object found for key: SLIP+nosuch"));
  EXPECT_FALSE(findField("line10100", "TOT")->calculationLocal.srcField.count("SLIP+nosuch"));
}

TEST_F(Propagation, LongChainAndWideFan) {
  set("CHAIN", "in", "1");
  EXPECT_DOUBLE_EQ(num("c59", "CHAIN"), 61);
  EXPECT_DOUBLE_EQ(num("f0", "CHAIN"), 2);
  EXPECT_DOUBLE_EQ(num("f199", "CHAIN"), 2);
}

// Each link of the chain is the one dependant of the link before, in its own
// copy; "in" has the first link, then the whole fan. Outside batch work a
// change calculates each field at once, depth first: the whole chain before
// the fan. Within it, what the batch's end calculates marks its dependants
// like every other change: the fan (one source deep) comes before the
// chain's second link (two deep). Each field is calculated once either way.
TEST_F(Propagation, ALoneDependantInItsCopyIsReachedAsTheWalkWouldReachIt) {
  // Each link reads one source once: the watch gives the calculations in order.
  static std::vector<std::string>* order = nullptr;
  std::vector<std::string> calculated;
  order = &calculated;
  watchSourceReads([](const FieldData& f, const FieldData&, void*) { order->push_back(f.fieldName); }, nullptr);
  const auto at = [&calculated](const char* name) {
    return std::find(calculated.begin(), calculated.end(), name) - calculated.begin();
  };
  constexpr std::size_t kFields = 60 + 200;  // the chain's links and the fan

  set("CHAIN", "in", "1");
  EXPECT_EQ(calculated.size(), kFields);
  EXPECT_EQ(at("c0"), 0);
  EXPECT_EQ(at("c59"), 59);
  EXPECT_EQ(at("f0"), 60);
  EXPECT_DOUBLE_EQ(num("c59", "CHAIN"), 61);

  calculated.clear();
  {
    BatchCascade batch;
    set("CHAIN", "in", "10");
    EXPECT_TRUE(calculated.empty());
    EXPECT_DOUBLE_EQ(num("c0", "CHAIN"), 2);
  }
  watchSourceReads(nullptr, nullptr);
  EXPECT_EQ(calculated.size(), kFields);
  EXPECT_EQ(at("c0"), 0);
  EXPECT_EQ(at("f199"), 200);
  EXPECT_EQ(at("c1"), 201);
  EXPECT_EQ(at("c59"), 259);
  EXPECT_DOUBLE_EQ(num("c0", "CHAIN"), 11);
  EXPECT_DOUBLE_EQ(num("c59", "CHAIN"), 70);
  EXPECT_DOUBLE_EQ(num("f199", "CHAIN"), 11);
}

TEST_F(Propagation, DeferredFormWaitsForItsFirstUse) {
  EXPECT_EQ(getFieldValue("hidden", "LATER").text(), "");
  EXPECT_EQ(getFieldValue("visible", "LATER").text(), "");
  set("LATER", "visible", "3");
  EXPECT_EQ(disp("visible", "LATER"), "");  // writes to a deferred form are ignored
  engine().current().addForm("LATER");
  EXPECT_EQ(form("LATER")->formDatas.size(), 1u);
  EXPECT_FALSE(form("LATER")->internalField);
  EXPECT_DOUBLE_EQ(getFieldValue("hidden", "LATER").num(), 5);
  // Internal fields lie on no page, as when a copy is built whole.
  EXPECT_EQ(findField("hidden", "LATER")->pageNum, 0);
  EXPECT_EQ(findField("visible", "LATER")->pageNum, 1);
  EXPECT_EQ(std::count(platform.statuses.begin(), platform.statuses.end(), "Init form LATER..."), 1);
  EXPECT_EQ(platform.statuses.back(), "");
}

TEST_F(Propagation, BatchModeAndLocalTaxpayerNest) {
  {
    BatchMode outer;
    {
      BatchMode inner;
      EXPECT_TRUE(engine().inBatch());
    }
    EXPECT_TRUE(engine().inBatch());  // the inner use left the outer state
  }
  EXPECT_FALSE(engine().inBatch());

  engine().currTaxpayer = 0;
  engine().currCalculationField = findField("line15000", "TOT", std::string("0"), std::string("1"));
  setLocalTaxpayer();
  EXPECT_EQ(engine().currTaxpayer, 1);
  engine().currCalculationField = findField("line15000", "TOT", std::string("0"), std::string("0"));
  setLocalTaxpayer();
  EXPECT_EQ(engine().currTaxpayer, 0);
  restoreLocalTaxpayer();
  EXPECT_EQ(engine().currTaxpayer, 1);
  restoreLocalTaxpayer();
  EXPECT_EQ(engine().currTaxpayer, 0);
  engine().currCalculationField = nullptr;
}

TEST_F(Propagation, ClearingRestoresDefaultsTheUserChanged) {
  engine().current().addForm("SLIP");
  set("SLIP", "percentage_internal", "50");
  set("SLIP", "scaled", "1000");
  clearForms();
  EXPECT_EQ(disp("percentage_internal", "SLIP"), "100.0000%");
  set("SLIP", "percentage_internal", "");  // an emptied default
  clearForms();
  EXPECT_EQ(disp("percentage_internal", "SLIP"), "100.0000%");
  set("SLIP", "scaled", "1000");
  EXPECT_DOUBLE_EQ(num("scaled", "SLIP"), 1000);
}

}  // namespace
}  // namespace ledger::testing
