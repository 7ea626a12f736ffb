// The multiple-jurisdiction forms and the other jurisdictions' credit forms
// in use as T2203 allocates income, and as "MJ" is chosen and left on ID:
// forms come and go with their entries kept, a filed return records what
// leaves once, and a saved return reopens with the same forms in use.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/cascade/Clearing.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/FormList.h"
#include "forms/Registry.h"
#include "forms/provincial/mj/OtherJurisdictions.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

using Names = std::set<std::string>;

class MJForms : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("AB", {"T2203", "ID"});
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  }
  // The multiple-jurisdiction and credit forms in use in a return.
  Names inUse(int ret = 0) {
    Names out;
    formlist& list = *engine().taxpayer(ret).formList;
    for (int i = 0; i < list.iFormcount; ++i) {
      const std::string name = list.getForm(i);
      if ((isMultipleJurisdictionForm(name) || isCreditForm(name)) && list.getFormUsed(i)) out.insert(name);
    }
    return out;
  }
  static Names four(const std::string& code) {
    return {code + "428MJ", code + "(WS)MJ", code + "(S2)MJ", code + "(S11)MJ"};
  }
  static Names with(Names a, const Names& b) {
    a.insert(b.begin(), b.end());
    return a;
  }
};

TEST_F(MJForms, EntrySequencesAndTheFormsInUseAfterEach) {
  const struct {
    const char* step;
    const char* residence;
    std::vector<std::pair<const char*, const char*>> entries;
    Names expected;
  } kSteps[] = {
      {"a British Columbia amount", "AB", {{"column2_BC", "1000"}}, with(four("BC"), {"BC479"})},
      {"a typed 0 in column 2", "AB", {{"column2_BC", "0"}}, with(four("BC"), {"BC479"})},
      // Column 3 alone still allocates: British Columbia takes part.
      {"column 2 cleared, column 3 kept", "AB", {{"column3_BC", "700"}, {"column2_BC", ""}},
       with(four("BC"), {"BC479"})},
      {"column 3 showing 0, column 2 blank", "AB", {{"column3_BC", "0"}}, {}},
      {"outside Canada and Quebec", "AB", {{"column2_NR", "500"}, {"column3_NR", "5"}, {"column2_QC", "300"}}, {}},
      {"the residence's own code", "AB", {{"column2_AB", "100"}}, four("AB")},
      {"Ontario", "AB", {{"column2_ON", "100"}},
       with(with(four("AB"), four("ON")), {"ON428-AMJ", "ON479", "ON479-A"})},
      // The residence's credit forms are its own; the other forms stay.
      {"Ontario as the residence", "ON", {}, with(with(four("AB"), four("ON")), {"ON428-AMJ", "ON479", "ON479-A"})},
      {"Yukon", "AB", {{"column2_ON", ""}, {"column2_AB", ""}, {"column2_YT", "50"}},
       with(four("YT"), {"YT479", "YT(S14)"})},
  };
  for (const auto& s : kSteps) {
    SCOPED_TRACE(s.step);
    province(s.residence);
    for (const auto& [field, value] : s.entries) ASSERT_TRUE(enter("T2203", field, value)) << field;
    EXPECT_EQ(inUse(), s.expected);
  }
  // The jurisdictions with no credit forms of their own.
  ASSERT_TRUE(enter("T2203", "column2_YT", ""));
  for (const char* code : {"NL", "PE", "NS", "NB", "SK", "NT"}) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(enter("T2203", std::string("column2_") + code, "10"));
    EXPECT_EQ(inUse(), four(code));
    ASSERT_TRUE(enter("T2203", std::string("column2_") + code, ""));
  }
  EXPECT_TRUE(inUse().empty());
}

TEST_F(MJForms, AFormComesBackWithItsEntries) {
  ASSERT_TRUE(enter("T2203", "column2_BC", "1000"));
  set("BC428MJ", "line17", "123");
  ASSERT_TRUE(enter("T2203", "column2_BC", ""));
  EXPECT_FALSE(inUse().count("BC428MJ"));
  EXPECT_EQ(engine().taxpayer(0).form("BC428MJ")->formDatas.size(), 1u);
  ASSERT_TRUE(enter("T2203", "column2_BC", "5"));
  EXPECT_TRUE(inUse().count("BC428MJ"));
  EXPECT_EQ(engine().taxpayer(0).form("BC428MJ")->formDatas.size(), 1u);
  EXPECT_DOUBLE_EQ(value("BC428MJ", "line17"), 123);
}

TEST_F(MJForms, AFiledReturnRecordsWhatLeavesOnce) {
  FormBase& bc = *engine().taxpayer(0).form("BC428MJ");
  FormBase& credit = *engine().taxpayer(0).form("BC479");
  // Unfiled: only the marks change.
  ASSERT_TRUE(enter("T2203", "column2_BC", "1000"));
  ASSERT_TRUE(enter("T2203", "column2_BC", ""));
  EXPECT_EQ(bc.delFormData4ReFile, "");
  ASSERT_TRUE(enter("T2203", "column2_BC", "1000"));
  // Filed with British Columbia in: the first removal records copy 1.
  engine().taxpayer(0).NetfileXML = "<filed/>";
  ASSERT_TRUE(enter("T2203", "column2_BC", ""));
  EXPECT_EQ(bc.delFormData4ReFile.rfind("1=", 0), 0u) << bc.delFormData4ReFile;
  EXPECT_EQ(credit.delFormData4ReFile.rfind("1=", 0), 0u) << credit.delFormData4ReFile;
  const std::string first = bc.delFormData4ReFile;
  ASSERT_TRUE(enter("T2203", "column2_BC", "1000"));
  ASSERT_TRUE(enter("T2203", "column2_BC", ""));
  EXPECT_EQ(bc.delFormData4ReFile, first);
  // Manitoba comes in after filing: its removal leaves no record and clears the mark.
  FormBase& mb = *engine().taxpayer(0).form("MB428MJ");
  ASSERT_TRUE(enter("T2203", "column2_MB", "10"));
  EXPECT_TRUE(mb.copy(0)->add4ReFile);
  ASSERT_TRUE(enter("T2203", "column2_MB", ""));
  EXPECT_EQ(mb.delFormData4ReFile, "");
  EXPECT_FALSE(mb.copy(0)->add4ReFile);
  EXPECT_EQ(bc.spouse_delFormData4ReFile, "");
  reopenCheck = false;  // a filed return's records are not what a reopen compares
}

TEST_F(MJForms, TheOtherReturnFiledFillsTheSpouseRecords) {
  couple();
  ASSERT_TRUE(enter("T2203", "column2_NS", "1000"));
  engine().taxpayer(1).NetfileXML = "<filed/>";
  ASSERT_TRUE(enter("T2203", "column2_NS", ""));
  FormBase& ns = *engine().taxpayer(0).form("NS428MJ");
  EXPECT_EQ(ns.delFormData4ReFile, "");
  EXPECT_EQ(ns.spouse_delFormData4ReFile.rfind("1=", 0), 0u) << ns.spouse_delFormData4ReFile;
  reopenCheck = false;
}

// Measured before: an MJ return whose only Manitoba entry is column 3, with
// the income short of the business income (column 3 then allocates
// nothing), got MB479 back in use on a change of residence.
TEST_F(MJForms, ColumnThreeAloneBringsNoCreditFormOnAChangeOfResidence) {
  set("T1", "line23600", "10000");
  set("T2125", "only_income", "20000");
  ASSERT_TRUE(enter("T2203", "column3_MB", "5000"));
  EXPECT_DOUBLE_EQ(value("T2203", "line52160"), 0);
  EXPECT_EQ(inUse(), four("MB"));
  province("ON");
  EXPECT_EQ(inUse(), with(four("MB"), {"ON479", "ON479-A"}));  // Ontario's own
}

// Measured before: an Alberta resident, not MJ, with a stale column 2 of
// British Columbia got BC479 in use on moving to Ontario.
TEST_F(MJForms, AReturnThatIsNotMJBringsNoOtherCreditFormIn) {
  ASSERT_TRUE(enter("T2203", "column2_BC", "1000"));
  ASSERT_TRUE(enter("ID", "self_employ_province", ""));
  EXPECT_TRUE(inUse().empty());
  province("ON");
  EXPECT_EQ(inUse(), (Names{"ON479", "ON479-A"}));  // Ontario's own
  EXPECT_FALSE(jurisdictionOnT2203("BC", 0));
}

TEST_F(MJForms, ChoosingAndLeavingMJWithSaveAndReopenAtEachStep) {
  ASSERT_TRUE(enter("T2203", "column2_BC", "1000"));
  set("BC428MJ", "line52", "321");
  ASSERT_TRUE(enter("T2203", "column2_ON", "2000"));
  const Names all = with(with(four("BC"), four("ON")), {"ON428-AMJ", "BC479", "ON479", "ON479-A"});
  const struct {
    const char* choice;
    Names forms;
  } kSteps[] = {{"", {}}, {"MJ", all}, {"", {}}, {"MJ", all}};
  for (const auto& s : kSteps) {
    SCOPED_TRACE(std::string("MJ choice \"") + s.choice + "\"");
    ASSERT_TRUE(enter("ID", "self_employ_province", s.choice));
    for (int reopened = 0; reopened < 2; ++reopened) {
      EXPECT_EQ(inUse(), s.forms);
      EXPECT_TRUE(engine().taxpayer(0).formList->getFormUsed(engine().taxpayer(0).formList->indexOf("T2203")));
      EXPECT_DOUBLE_EQ(value("T2203", "column2_BC"), 1000);
      EXPECT_DOUBLE_EQ(value("BC428MJ", "line52"), 321);
      if (!reopened) expectReopensAsSaved();
    }
  }
}

TEST_F(MJForms, DeletingT2203TakesTheFormsOutButS5AMJ) {
  ASSERT_TRUE(enter("T2203", "column2_BC", "1000"));
  engine().taxpayer(0).addForm("S5AMJ");
  engine().currForm = "T2203";
  deleForm("T2203", 0);
  EXPECT_TRUE(inUse().empty());
  formlist& list = *engine().taxpayer(0).formList;
  EXPECT_TRUE(list.getFormUsed(list.indexOf("S5AMJ")));
}

TEST(MJRegistry, EveryMJNameIsProvincialAndSingleCopyButS5AMJ) {
  int seen = 0;
  for (const FormRegistration& r : formRegistry()) {
    const std::string name = r.name;
    if (name.size() < 2 || name.compare(name.size() - 2, 2, "MJ") != 0) continue;
    ++seen;
    EXPECT_EQ(std::string(r.typeCode), "P") << name;
    EXPECT_EQ(r.multiCopy, name == "S5AMJ") << name;
  }
  EXPECT_EQ(seen, 50);  // twelve jurisdictions' four forms, ON428-AMJ, S5AMJ
}

}  // namespace
}  // namespace ledger::testing
