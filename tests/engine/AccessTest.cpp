#include <gtest/gtest.h>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "tests/engine/TestForms.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

class Access : public EngineTest {
 protected:
  void SetUp() override {
    boot(registerTestForms, testCatalogue());
    engine().current().addForm("SLIP");  // in use
    engine().current().addForm("SLIP");  // copy 1
    engine().current().addForm("SLIP");  // copy 2
  }
};

TEST_F(Access, CopyAndReturnArguments) {
  set("TOT", "line10400", "11", 0, 0);
  set("TOT", "line10400", "22", 0, 1);
  // Without a copy the return argument is ignored.
  EXPECT_DOUBLE_EQ(getFieldValue("line10400", "TOT", std::nullopt, std::string("1")).num(), 11);
  EXPECT_DOUBLE_EQ(getFieldValue("line10400", "TOT", std::string("0"), std::string("1")).num(), 22);
  EXPECT_DOUBLE_EQ(getFieldValue("line10400", "TOT", std::string("")).num(), 11);
  EXPECT_TRUE(getFieldValue("nosuch", "TOT").absent());
  EXPECT_TRUE(getFieldValue("line10400", "NOFORM").absent());
  EXPECT_TRUE(getFieldValue("box14", "SLIP", std::string("9")).absent());
  setFieldValue("1", "box14", "SLIP", std::string("9"));  // no such copy: nothing happens
}

TEST_F(Access, RefileRecordsOnlyForShownChangesOutsideBatch) {
  platform.clear();
  setFieldValue("100", "line10400", "TOT");
  ASSERT_EQ(platform.refileRecords.size(), 1u);
  EXPECT_EQ(platform.refileRecords[0].first, "line10400");
  EXPECT_EQ(platform.refileRecords[0].second, "");
  setFieldValue("100.00", "line10400", "TOT");  // same display
  EXPECT_EQ(platform.refileRecords.size(), 1u);
}

// Batch work (an open, an import, a clearing) is not the user changing a
// filed return: it leaves no re-filing record, and the next change the user
// makes after it records what was shown before that change.
TEST_F(Access, BatchWorkLeavesNoRefileRecord) {
  platform.clear();
  {
    BatchMode batch;
    setFieldValue("200", "line10400", "TOT");
    setFieldValue("300", "line10400", "TOT");
  }
  EXPECT_TRUE(platform.refileRecords.empty());
  setFieldValue("400", "line10400", "TOT");
  ASSERT_EQ(platform.refileRecords.size(), 1u);
  EXPECT_EQ(platform.refileRecords[0].second, "300.00");
}

TEST_F(Access, SumsCountsAndMaxima) {
  // Every copy negative: the maximum starts from 0, not from a copy.
  set("SLIP", "box14", "-5", 0);
  set("SLIP", "box14", "-2", 1);
  set("SLIP", "box14", "-1", 2);
  EXPECT_DOUBLE_EQ(getFieldMaxValue("box14", "SLIP"), 0);
  set("SLIP", "box14", "10.004", 2);
  EXPECT_DOUBLE_EQ(getFieldSumValue("box14", "SLIP"), 3);
  EXPECT_DOUBLE_EQ(getRoundSumValue("box14", "SLIP"), getFieldSumValue("box14", "SLIP"));
  set("SLIP", "name", "", 0);
  set("SLIP", "name", "A", 1);
  set("SLIP", "name", "0", 2);
  EXPECT_DOUBLE_EQ(getFieldCountValue("name", "SLIP"), 2);
  // A percentage-scaled amount counts by its number, not by its text: a
  // typed 0 is not counted.
  set("SLIP", "scaled", "0", 0);
  set("SLIP", "scaled", "5", 1);
  set("SLIP", "scaled", "", 2);
  EXPECT_DOUBLE_EQ(getFieldCountValue("scaled", "SLIP"), 1);
  EXPECT_DOUBLE_EQ(getFieldSumValue("box14", "NOFORM"), 0);
}

// A count of amounts counts every copy whose amount is not 0, a negative one
// too; a typed 0 and an empty box are not counted.
TEST_F(Access, ACountOfAmountsCountsNegativesAndPassesOverZero) {
  struct Case {
    const char* a;
    const char* b;
    const char* c;
    double count;
  };
  const Case cases[] = {
      {"0", "12.5", "-3", 2},
      {"-1", "-2", "-3", 3},
      {"0", "", "0.00", 0},
      {"-0.01", "", "", 1},
  };
  for (const Case& k : cases) {
    set("SLIP", "box14", k.a, 0);
    set("SLIP", "box14", k.b, 1);
    set("SLIP", "box14", k.c, 2);
    EXPECT_DOUBLE_EQ(getFieldCountValue("box14", "SLIP"), k.count) << k.a << " " << k.b << " " << k.c;
  }
}

// calExternal works out again only the fields that read another copy: the
// slips' total, not the line that adds two lines of its own copy.
TEST_F(Access, CalExternalRecalculatesOnlyReadsOfOtherCopies) {
  set("SLIP", "box14", "10", 0);
  sumRecalculations() = 0;
  totalRecalculations() = 0;
  calExternal("TOT", 0);
  EXPECT_EQ(sumRecalculations(), 1);
  EXPECT_EQ(totalRecalculations(), 0);
  EXPECT_DOUBLE_EQ(num("line10100", "TOT"), 10);
}

TEST_F(Access, CalculationReadsDeclaredSourcesOnly) {
  set("TOT", "pct", "25");
  set("TOT", "flag", "X");
  set("TOT", "sin", "046454286");
  engine().currCalculationField = findField("probe", "TOT");
  EXPECT_DOUBLE_EQ(fieldValue("pct").num(), 0.25);
  EXPECT_TRUE(fieldValue("flag").isNumber());
  EXPECT_DOUBLE_EQ(fieldValue("flag").num(), 0);
  EXPECT_EQ(fieldValue("sin").text(), "046454286");
  EXPECT_EQ(fieldValue("line10100").text(), "");  // not declared by probe
  EXPECT_DOUBLE_EQ(fieldCountValue("flag"), 1);
  engine().currCalculationField = nullptr;
}

// A text compared where it stands answers as the text read compares: a
// text type by its text, a number by its "%f" text less trailing zeros
// (never empty, so never taken for an unticked box), no source as "".
TEST_F(Access, TextComparedInPlaceAnswersAsTheTextRead) {
  set("TOT", "pct", "25");
  set("TOT", "flag", "X");
  set("TOT", "sin", "046454286");
  engine().currCalculationField = findField("probe", "TOT");
  struct Case {
    const char* field;
    const char* text;
    bool is;
  };
  const Case cases[] = {
      {"sin", "046454286", true}, {"sin", "04645428", false}, {"sin", "", false},
      {"flag", "0", true},        {"flag", "", false},        {"flag", "X", false},
      {"pct", "0.25", true},      {"pct", "25", false},       {"pct", "", false},
      {"line10100", "", true},    {"line10100", "0", false},  // not declared by probe
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fieldTextIs(c.field, {}, c.text), c.is) << c.field << " \"" << c.text << "\"";
    EXPECT_EQ(fieldValue(c.field).text() == c.text, c.is) << c.field << " \"" << c.text << "\"";
  }
  set("TOT", "sin", "");
  EXPECT_TRUE(fieldTextIs("sin", {}, ""));
  engine().currCalculationField = nullptr;
}

TEST_F(Access, AggregateReadsWalkTheCalculatedFieldsOwnReturn) {
  set("SLIP", "box14", "100", 0, 1);
  engine().currTaxpayer = 0;
  engine().currCalculationField = findField("line10100", "TOT", std::string("0"), std::string("1"));
  EXPECT_DOUBLE_EQ(fieldSumValue("box14", "SLIP"), 100);
  EXPECT_DOUBLE_EQ(fieldMaxValue("box14", "SLIP"), 100);
  // Without a form name: the field's own form, every copy.
  engine().currCalculationField = findField("doubled", "SLIP", std::string("2"), std::string("0"));
  set("SLIP", "box14", "1", 2);
  set("SLIP", "box14", "2", 1);
  EXPECT_DOUBLE_EQ(fieldSumValue("box14"), 3);
  engine().currCalculationField = nullptr;
}

TEST_F(Access, SmallHelpers) {
  EXPECT_EQ(extractNumber("T4 (12)"), 12);
  EXPECT_EQ(extractNumber("T4"), -1);
  EXPECT_EQ(extractNumber("T4 slip"), 0);
  EXPECT_EQ(extractNumber("T4 )1("), 0);
  FormBase* slip = engine().current().form("SLIP");
  EXPECT_EQ(getFormIndex(slip->formDatas, slip->formDatas[1]), 1);
  EXPECT_EQ(getFormIndex(slip->formDatas, nullptr), -1);
  EXPECT_TRUE(isAFRMsgSlip("T4A(P)"));
  EXPECT_FALSE(isAFRMsgSlip("T5008"));
  EXPECT_TRUE(formUsed("SLIP"));
  EXPECT_FALSE(formUsed("LATER"));
}

TEST_F(Access, CalExternalRecalculatesFieldsReadingOtherCopies) {
  set("SLIP", "box14", "40");
  FieldData* line = findField("line10100", "TOT");
  numValueOf(line) = 0;  // pretend it was never calculated
  calExternal("TOT", 0);
  EXPECT_DOUBLE_EQ(numValueOf(line), 40);
}

}  // namespace
}  // namespace ledger::testing
