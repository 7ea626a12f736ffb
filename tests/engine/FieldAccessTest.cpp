// The accessors forms reach a field through, without its layout: each must
// read and write the field's own member, never a copy of it (a write into a
// copy of a label or a page view compiles and is silently lost).
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/cascade/Access.h"
#include "engine/field/SrcFields.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "tests/engine/TestForms.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

class FieldAccess : public EngineTest {
 protected:
  void SetUp() override {
    boot(registerTestForms, testCatalogue());
    engine().current().addForm("SLIP");
  }
};

TEST_F(FieldAccess, AStoreThroughTheAccessorParsesDisplaysAndPassesTheChangeOn) {
  FieldData* line = findField("line10400", "TOT");
  ASSERT_NE(line, nullptr);
  setValueOf(line, "1234.5");
  EXPECT_DOUBLE_EQ(line->numValue, 1234.5);
  EXPECT_DOUBLE_EQ(numValueOf(line), 1234.5);
  EXPECT_EQ(valueOf(line).str(), line->value().str());
  EXPECT_EQ(dispValueOf(line).str(), "1,234.50");
  EXPECT_DOUBLE_EQ(fieldValueOf(line).num(), 1234.5);
  // line15000 adds line10100 (nothing yet) and line10400.
  EXPECT_DOUBLE_EQ(getFieldValue("line15000", "TOT").num(), 1234.5);

  const FieldData& seen = *line;
  EXPECT_EQ(&nameOf(seen), &line->fieldName);
  EXPECT_EQ(&declarationOf(seen), &line->declaration());
  EXPECT_EQ(parentOf(seen), line->parent);
  EXPECT_EQ(fieldTypeOf(seen), kMoney);
  EXPECT_TRUE(isNumericField(seen));
  EXPECT_EQ(pageNumOf(seen), 1);
}

TEST_F(FieldAccess, WritesReachTheFieldItself) {
  FieldData* f = findField("line10100", "TOT");
  ASSERT_NE(f, nullptr);
  labelOf(f) = "Employment income";
  showOf(f).heading = "Income";
  noAutoClearOf(f) = true;
  pageNumOf(f) = 3;
  EXPECT_EQ(f->label.str(), "Employment income");
  EXPECT_STREQ(f->show.get().heading, "Income");
  EXPECT_TRUE(f->noAutoClear);
  EXPECT_EQ(f->pageNum, 3);
  // The other copies' and the declaration's wording are left as they were.
  EXPECT_NE(declarationOf(f).label(), "Employment income");
}

TEST_F(FieldAccess, CodesLinksAndKeyAreTheFieldsOwn) {
  for (const auto& [name, form, scaled, fed] :
       {std::tuple{"line10400", "TOT", false, true}, {"calls", "TOT", false, false}, {"scaled", "SLIP", true, true}}) {
    SCOPED_TRACE(name);
    FieldData* f = findField(name, form);
    ASSERT_NE(f, nullptr);
    const FieldData& seen = *f;
    EXPECT_EQ(fieldDecOf(seen), f->fieldDec);
    EXPECT_EQ(inChartOf(seen), f->inChart);
    EXPECT_EQ(isPercentScaledField(seen), scaled);
    // The record of dependants is the field's own pointer, not a copy.
    EXPECT_EQ(calculationOf(seen), f->calculation);
    EXPECT_EQ(calculationOf(seen) != nullptr && !calculationOf(seen)->destField.empty(), fed);
    EXPECT_EQ(keyOf(seen), std::string(form) + "+" + name);
  }
  FieldData* f = findField("line10100", "TOT");
  ASSERT_NE(f, nullptr);
  spouseFieldOf(f) = true;
  EXPECT_TRUE(f->spouse_field);
  EXPECT_TRUE(isSpouseField(f));
}

}  // namespace
}  // namespace ledger::testing
