// The form catalogue: reading "form.lst", bringing forms into use, the next
// and previous form; adding copies and full recalculation of a return.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/core/CoreStartup.h"
#include "engine/Start.h"
#include "engine/field/SrcFields.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "tests/startup/CatalogueForms.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// ------------------------------------------------------------ reading

struct ReadCase {
  const char* what;
  std::string text;
  int count;
  const char* lastName;
  const char* lastTitle;
};

class CatalogueReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CatalogueReading, GivesTheEntriesOfTheFile) {
  ScriptedPlatform platform;
  freshEngine(platform);
  formlist list;
  list.loadFromText(GetParam().text);
  EXPECT_EQ(list.iFormcount, GetParam().count);
  ASSERT_EQ(static_cast<int>(list.iFormList.size()), GetParam().count);
  if (GetParam().count > 0) {
    EXPECT_EQ(list.getForm(list.iFormcount - 1), GetParam().lastName);
    EXPECT_EQ(list.getFormTitle(list.iFormcount - 1), GetParam().lastTitle);
  }
  for (int i = 0; i < list.iFormcount; ++i) EXPECT_FALSE(list.getFormUsed(i));
  engine().ui = nullptr;
}

std::string manyLines(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "F" + std::to_string(i) + " N N Form_" + std::to_string(i) + "\r\n";
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Files, CatalogueReading,
    ::testing::Values(
        ReadCase{"three CR LF lines", "ID D N Identification\r\nT4 N Y T4_Slip\r\nMOTOR C Y Motor\r\n",
                 3, "MOTOR", "Motor"},
        ReadCase{"no final CR LF", "ID D N Identification\r\nT4 N Y T4_Slip", 2, "T4", "T4_Slip"},
        ReadCase{"bare LF: one line, the title runs to the next blank",
                 "ID D N Identification\nT4 N Y T4_Slip\n", 1, "ID", "Identification\nT4"},
        ReadCase{"an empty line ends the catalogue", "ID D N Identification\r\n\r\nT4 N Y Slip\r\n", 1,
                 "ID", "Identification"},
        ReadCase{"fields after the fourth are ignored", "T4 N Y T4_Slip extra words\r\n", 1, "T4",
                 "T4_Slip"},
        ReadCase{"a line with fewer than four fields is left out",
                 "ID D N Identification\r\nT4 N\r\nT5 N Y T5_Slip\r\n", 2, "T5", "T5_Slip"},
        ReadCase{"at most 300 entries", manyLines(305), 300, "F299", "Form_299"},
        ReadCase{"empty text", "", 0, "", ""}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST(CatalogueFile, ReadsFormLstFromTheConfigFolderAndLogsWhatItLeavesOut) {
  ScriptedPlatform platform;
  freshEngine(platform);
  const auto dir = std::filesystem::temp_directory_path() / "ledger-catalogue-test";
  std::filesystem::create_directories(dir);
  {
    std::ofstream out(dir / "form.lst", std::ios::binary);
    out << "ID D N Identification\r\nT4 N\r\n" << manyLines(300);
  }
  engine().configDir = dir.string();
  formlist list;
  list.loadFormList();
  EXPECT_EQ(list.iFormcount, 300);
  EXPECT_EQ(list.getForm(0), "ID");
  EXPECT_EQ(list.getFormType(0), "D");
  EXPECT_EQ(list.getMulti(0), "N");
  EXPECT_TRUE(platform.logged("form.lst line 2 has fewer than four fields: T4 N"));
  EXPECT_TRUE(platform.logged("form.lst: more than 300 lines; the rest is ignored"));

  std::filesystem::remove(dir / "form.lst");
  list.loadFormList();
  EXPECT_EQ(list.iFormcount, 0);
  EXPECT_TRUE(platform.logged("Form catalogue not found or empty: " + (dir / "form.lst").string()));
  std::filesystem::remove_all(dir);
  engine().ui = nullptr;
}

// ------------------------------------------------------------ a return's catalogue

class CatalogueTest : public EngineTest {
 protected:
  void SetUp() override {
    lateInitValues() = 0;
    boot(registerCatalogueForms, catalogueFormsList());
  }
  Taxpayer& ret(int r) { return engine().taxpayer(r); }
  formlist& list(int r = 0) { return *ret(r).formList; }
  int index(const std::string& name, int r = 0) { return list(r).indexOf(name); }
  FormBase& type(const std::string& name, int r = 0) { return *ret(r).form(name); }
};

TEST_F(CatalogueTest, AnUnregisteredNameIsNotListed) {
  freshEngine(platform, registerCatalogueForms, "ID D N Identification\r\nT9 N Y Unknown\r\nT1 D N Return\r\n");
  installLedgerCore();
  startEngine();
  EXPECT_EQ(list().iFormcount, 2);
  EXPECT_EQ(list().indexOf("T9"), -1);
  EXPECT_TRUE(platform.logged("form.lst line 2 names no registered form: T9"));
}

// A name is found at its first entry of the catalogue as last read, and
// only among the entries the catalogue counts.
TEST_F(CatalogueTest, AFormIsFoundAtItsFirstEntryOfTheCatalogueReadLast) {
  freshEngine(platform, registerCatalogueForms, "ID D N Identification\r\nT1 D N Return\r\nID D N Again\r\n");
  installLedgerCore();
  startEngine();
  struct Case {
    const char* name;
    int index;
  };
  for (const Case& c : {Case{"ID", 0}, Case{"T1", 1}, Case{"T9", -1}, Case{"", -1}, Case{"I", -1}})
    EXPECT_EQ(list().indexOf(c.name), c.index) << c.name;
  list().loadFromText("T1 D N Return\r\nID D N Identification\r\n");
  EXPECT_EQ(list().indexOf("ID"), 1);
  EXPECT_EQ(list().indexOf("T1"), 0);
  list().iFormcount = 1;
  EXPECT_EQ(list().indexOf("ID"), -1) << "an entry past the count is not listed";
  EXPECT_EQ(list().indexOf("T1"), 0);
  list().iFormcount = 2;
}

TEST_F(CatalogueTest, StartUpLeavesDeferredFormsWithoutInternalFieldsOrInitialValues) {
  EXPECT_TRUE(type("LATE").internalField);
  EXPECT_NE(type("LATE").copy(0)->field("outside"), nullptr);
  EXPECT_EQ(type("LATE").copy(0)->field("inner"), nullptr);
  EXPECT_EQ(lateInitValues(), 0);
  // Initial values of the other forms were stored after the sources, and propagate.
  EXPECT_DOUBLE_EQ(num("line30000", "T1"), 12069);
  EXPECT_DOUBLE_EQ(num("line30000", "T1", 0, 1), 12069);
  EXPECT_EQ(type("KID").formDatas.size(), 0u);
}

TEST_F(CatalogueTest, FirstUseOfADeferredFormInitialisesItOnce) {
  EXPECT_TRUE(enter("T1", "line10100", "500"));
  platform.statuses.clear();
  list().setFormUsed(index("LATE"), true);
  EXPECT_EQ(platform.statuses, (std::vector<std::string>{"Init form LATE...", ""}));
  EXPECT_FALSE(type("LATE").internalField);
  EXPECT_TRUE(list().getFormUsed(index("LATE")));
  EXPECT_EQ(lateInitValues(), 1);
  EXPECT_DOUBLE_EQ(num("inner", "LATE"), 500);  // read from T1 on first use
  // Its sources are linked: a later change reaches it.
  EXPECT_TRUE(enter("T1", "line10100", "750"));
  EXPECT_DOUBLE_EQ(num("inner", "LATE"), 750);

  platform.statuses.clear();
  list().setFormUsed(index("LATE"), true);
  EXPECT_TRUE(platform.statuses.empty());
  EXPECT_EQ(lateInitValues(), 1);

  // Taking it out of use keeps its copies and values.
  list().setFormUsed(index("LATE"), false);
  EXPECT_FALSE(list().getFormUsed(index("LATE")));
  EXPECT_DOUBLE_EQ(num("inner", "LATE"), 750);
  EXPECT_EQ(type("LATE").formDatas.size(), 1u);
  // The other return's form is still deferred.
  EXPECT_TRUE(type("LATE", 1).internalField);
}

TEST_F(CatalogueTest, ForwardOneStopsAtAlwaysPresentOrUsedChildForms) {
  formlist l;
  l.loadFromText(
      "A D N A\r\nB N N B\r\nC N N C\r\nDD D N D\r\nE C Y E\r\nF N N F\r\nG P N G\r\n");
  l.iFormList[1].formUsed = true;
  EXPECT_EQ(l.forwardOne("A"), "DD");  // the used "N" form in between is passed over
  EXPECT_EQ(l.forwardOne("DD"), "ID");  // an unused child form does not stop it
  l.iFormList[4].formUsed = true;
  EXPECT_EQ(l.forwardOne("DD"), "E");
  EXPECT_EQ(l.forwardOne("G"), "ID");  // the last entry
  EXPECT_EQ(l.forwardOne("nothing"), "ID");
}

TEST_F(CatalogueTest, BackOneGivesTheFirstPresentEntryBeforeTheNamedOne) {
  formlist l;
  l.loadFromText("A D N A\r\nB N N B\r\nC N N C\r\nDD D N D\r\nE N N E\r\nF N N F\r\n");
  EXPECT_EQ(l.backOne("F"), "A");  // "D" at 0 and 3: the first, not the nearest
  l.iFormList[1].formUsed = true;
  EXPECT_EQ(l.backOne("F"), "A");
  EXPECT_EQ(l.backOne("A"), "ID");
  EXPECT_EQ(l.backOne("nothing"), "ID");
  formlist n;
  n.loadFromText("A N N A\r\nB N N B\r\nC N N C\r\n");
  n.iFormList[1].formUsed = true;
  EXPECT_EQ(n.backOne("C"), "B");
}

// A catalogue is cut into lines once for the returns that read the same
// text: a text read after another, one of the same length with a byte
// changed, or the first again, gives its own entries and log lines.
TEST(CatalogueReadAgain, EachTextGivesItsOwnEntriesAndLogLines) {
  ScriptedPlatform platform;
  freshEngine(platform);
  const std::string first = "ID D N Identification\r\nT4 N Y T4_Slip\r\nT5 N\r\n";
  std::string changed = first;
  changed[changed.find("T4 N Y")] = 'R';    // "R4": another name, the same length
  changed[changed.find("T5 N") + 3] = ' ';  // "T5  ": three fields, one empty
  struct Read {
    const std::string& text;
    const char* second;
    const char* logged;
  };
  const Read reads[] = {
      {first, "T4", "form.lst line 3 has fewer than four fields: T5 N"},
      {first, "T4", "form.lst line 3 has fewer than four fields: T5 N"},
      {changed, "R4", "form.lst line 3 has fewer than four fields: T5  "},
      {first, "T4", "form.lst line 3 has fewer than four fields: T5 N"},
  };
  for (const Read& r : reads) {
    platform.clear();
    formlist list;
    list.loadFromText(r.text);
    ASSERT_EQ(list.iFormcount, 2);
    EXPECT_EQ(list.getForm(0), "ID");
    EXPECT_EQ(list.getFormTitle(0), "Identification");
    EXPECT_EQ(list.getForm(1), r.second);
    EXPECT_EQ(list.getMulti(1), "Y");
    EXPECT_EQ(list.getFormTitle(1), "T4_Slip");
    EXPECT_EQ(platform.logLines, std::vector<std::string>{r.logged});
  }
  engine().ui = nullptr;
}

// ------------------------------------------------------------ addForm

TEST_F(CatalogueTest, AddFormOnAnAlwaysPresentFormAddsACopyEachTime) {
  const int rebuilds = platform.formListRebuilds;
  ret(0).addForm("T1");
  ret(0).addForm("T1");
  ASSERT_EQ(type("T1").formDatas.size(), 3u);
  EXPECT_EQ(platform.formListRebuilds, rebuilds + 2);
  for (int c = 1; c <= 2; ++c) {
    FormData* copy = type("T1").copy(c);
    EXPECT_DOUBLE_EQ(numValueOf(copy->field("line30000")), 12069) << c;  // its own init_value
    EXPECT_EQ(sourcesOf(copy->field("total")).srcField.count("SLIPS+box14"), 1u) << c;
  }
  // The new copies take what they read from other forms at once.
  EXPECT_TRUE(enter("SLIPS", "box14", "40"));
  ret(0).addForm("T1");
  EXPECT_DOUBLE_EQ(num("total", "T1", 3), 40);
}

TEST_F(CatalogueTest, AddFormRebuildsTheNavigatorOnlyForTheCurrentReturn) {
  const int rebuilds = platform.formListRebuilds;
  ret(1).addForm("T1");
  EXPECT_EQ(type("T1", 1).formDatas.size(), 2u);
  EXPECT_EQ(platform.formListRebuilds, rebuilds);
  engine().currTaxpayer = 1;
  ret(1).addForm("T1");
  EXPECT_EQ(platform.formListRebuilds, rebuilds + 1);
}

TEST_F(CatalogueTest, AddFormOnAUserFormBringsItIntoUseThenAddsCopies) {
  ret(0).addForm("SLIPS");
  EXPECT_EQ(type("SLIPS").formDatas.size(), 1u);
  EXPECT_TRUE(list().getFormUsed(index("SLIPS")));
  ret(0).addForm("SLIPS");
  ret(0).addForm("SLIPS");
  ASSERT_EQ(type("SLIPS").formDatas.size(), 3u);
  // Each copy's init_value runs with the index pointing at it.
  EXPECT_DOUBLE_EQ(num("atIndex", "SLIPS", 1), 1);
  EXPECT_DOUBLE_EQ(num("atIndex", "SLIPS", 2), 2);
  // Each copy calculates from its own fields; the T1 sums them all.
  EXPECT_TRUE(enter("SLIPS", "box14", "10", 0));
  EXPECT_TRUE(enter("SLIPS", "box14", "25", 2));
  EXPECT_DOUBLE_EQ(num("doubled", "SLIPS", 2), 50);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIPS", 0), 20);
  EXPECT_DOUBLE_EQ(num("total", "T1"), 35);
}

TEST_F(CatalogueTest, AddFormOnADeferredFormInitialisesIt) {
  platform.statuses.clear();
  ret(0).addForm("LATE");
  EXPECT_FALSE(type("LATE").internalField);
  EXPECT_EQ(type("LATE").formDatas.size(), 1u);
  EXPECT_EQ(platform.statuses, (std::vector<std::string>{"Init form LATE...", ""}));
}

TEST_F(CatalogueTest, AddFormOfAnUnlistedNameDoesNothing) {
  const int rebuilds = platform.formListRebuilds;
  ret(0).addForm("NOPE");
  ret(0).addForm("BLANK");  // registered but not in the catalogue
  EXPECT_EQ(type("BLANK").formDatas.size(), 1u);
  EXPECT_EQ(platform.formListRebuilds, rebuilds);
}

TEST_F(CatalogueTest, AddFormNeverMakesAChildCopyWithoutItsOwner) {
  ret(0).addForm("KID");
  ret(0).addForm("KID");
  EXPECT_EQ(type("KID").formDatas.size(), 0u);
  EXPECT_TRUE(list().getFormUsed(index("KID")));
}

TEST_F(CatalogueTest, CopiesAddedAfterFilingAreMarkedForTheAmendedReturn) {
  ret(0).addForm("SLIPS");
  ret(0).addForm("SLIPS");
  EXPECT_FALSE(type("SLIPS").copy(1)->add4ReFile);  // never filed, ReFile empty

  ret(0).NetfileXML = "<filed/>";
  ret(0).addForm("SLIPS");
  EXPECT_TRUE(type("SLIPS").copy(2)->add4ReFile);
  EXPECT_FALSE(type("SLIPS").copy(2)->spouse_add4ReFile);

  // On a couple's file, the spouse's filing marks the copy too; a re-file
  // mark on form ID counts as filed.
  engine().taxpayerNumber = 2;
  ret(0).NetfileXML.clear();
  EXPECT_TRUE(enter("ID", "ReFile", "Ready", 0, 1));
  ret(0).addForm("T1");
  EXPECT_FALSE(type("T1").copy(1)->add4ReFile);
  EXPECT_TRUE(type("T1").copy(1)->spouse_add4ReFile);

  // Bringing a form into use marks its copy 0.
  ret(1).addForm("SLIPS");
  EXPECT_TRUE(type("SLIPS", 1).copy(0)->add4ReFile);
}

// ------------------------------------------------------------ check_calculation

TEST_F(CatalogueTest, CheckCalculationRecalculatesEveryCalculatedField) {
  EXPECT_TRUE(enter("SLIPS", "box14", "30"));
  // Overwrite calculated results behind the engine's back.
  setValueOf(type("SLIPS").copy(0)->field("doubled"), "1");
  setValueOf(type("T1").copy(0)->field("total"), "2");
  setValueOf(type("T1").copy(0)->field("spouse_income"), "3");
  setValueOf(type("LATE").copy(0)->field("outside"), "4");
  ret(0).check_calculation();
  EXPECT_DOUBLE_EQ(num("doubled", "SLIPS"), 60);
  EXPECT_DOUBLE_EQ(num("total", "T1"), 30);
  EXPECT_DOUBLE_EQ(num("spouse_income", "T1"), 3);  // a spouse field on a single return
  EXPECT_DOUBLE_EQ(num("outside", "LATE"), 4);      // no sources: left alone
  EXPECT_EQ(engine().currCalculationField, nullptr);

  engine().taxpayerNumber = 2;
  EXPECT_TRUE(enter("T1", "line10100", "900", 0, 1));
  setValueOf(type("T1").copy(0)->field("spouse_income"), "3");
  ret(0).check_calculation();
  EXPECT_DOUBLE_EQ(num("spouse_income", "T1"), 900);  // read from the spouse's return
}

// ------------------------------------------------------------ help anchors

TEST_F(CatalogueTest, HelpAnchorsAreAttachedInBothReturns) {
  for (int r = 0; r < 2; ++r) {
    FormData* t1 = type("T1", r).copy(0);
    EXPECT_EQ(helpFileOf(t1->field("line22900")), "s3rf9");
    EXPECT_EQ(helpFileOf(t1->field("line31000")), "s4rf18");
    EXPECT_EQ(helpFileOf(t1->field("line10100")), "s3rf3");
    EXPECT_EQ(helpFileOf(t1->field("total")), "");
    FormData* s3 = type("S3", r).copy(0);
    EXPECT_EQ(helpFileOf(s3->field("line19200")), "s3rf53");
    EXPECT_EQ(helpFileOf(s3->field("line19900")), "");
  }
  // A field that copy 0 lacks gets nothing, and nothing breaks.
  ret(0).add_field_help("T1", "line99999", "s9rf9");
  ret(0).add_field_help("NOFORM", "line10100", "s9rf9");
  EXPECT_EQ(type("T1").copy(0)->field("line99999"), nullptr);
}

}  // namespace
}  // namespace ledger::testing
