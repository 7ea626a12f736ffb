// The coded filing lines a copy class declares alike for every copy: the
// copies of the process share one table, which reads as each copy's own
// would, and a copy that changes a line changes only its own.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FilingLines.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

using Rows = std::vector<std::array<std::string, 6>>;

Rows rowsOf(const FilingLines& t) {
  Rows out;
  for (int i = 0; i < t.fieldCount; ++i)
    out.push_back({t.getNetfileFieldName(i), t.getNetfileFieldType(i), t.getNetfileFieldValueType(i),
                   t.getNetfileFieldMandatory(i), t.getNetfileFieldMsg(i), t.getNetfileFieldLocation(i)});
  for (int i = 0; i < t.commoditySaleCount; ++i)
    out.push_back({"sale", t.getCommoditySaleFieldName(i), t.getCommoditySaleFieldType(i),
                   t.getCommoditySaleFieldValueType(i), "", ""});
  for (int i = 0; i < t.commodityPurchaseCount; ++i)
    out.push_back({"purchase", t.getCommodityPurchaseFieldName(i), t.getCommodityPurchaseFieldType(i),
                   t.getCommodityPurchaseFieldValueType(i), "", ""});
  return out;
}

FilingLines* linesOf(FormData* copy) { return dynamic_cast<FilingLines*>(copy); }

class ClassFilingLines : public EngineTest {};

// Every copy of every form in both returns, later copies included, reads
// the lines its class declares when the copy declares them itself.
TEST_F(ClassFilingLines, EveryCopyReadsTheLinesItWouldDeclare) {
  for (int ret = 0; ret < 2; ++ret) {
    engine().currTaxpayer = ret;
    for (const FormRegistration& r : formRegistry())
      if (FormBase* type = engine().taxpayer(ret).form(r.name); type && type->internalField) use(r.name, ret);
  }
  for (const char* form : {"T2125", "T1273", "T776"}) copies(form, 3, 1);
  engine().currTaxpayer = 0;
  int tables = 0;
  for (int ret = 0; ret < 2; ++ret)
    for (FormBase* type : engine().taxpayer(ret).allForms.values())
      for (FormData* copy : type->formDatas) {
        FilingLines* lines = linesOf(copy);
        if (!lines) continue;
        const Rows shared = rowsOf(*lines);
        lines->declareFilingLines();
        EXPECT_EQ(shared, rowsOf(*lines)) << type->formName << " copy in return " << ret;
        tables += lines->fieldCount > 0;
      }
  // the statements, the slips filed as statements and the filing tables
  EXPECT_GE(tables, 20);
}

TEST_F(ClassFilingLines, AChangedLineIsTheChangingCopysOwn) {
  copies("T2125", 2);
  FilingLines* first = linesOf(engine().taxpayer(0).form("T2125")->copy(0));
  FilingLines* second = linesOf(engine().taxpayer(0).form("T2125")->copy(1));
  ASSERT_TRUE(first && second);
  const Rows declared = rowsOf(*first);
  ASSERT_FALSE(declared.empty());
  EXPECT_EQ(first->linesVersion(), second->linesVersion());  // the same lines

  ASSERT_TRUE(second->setNetfileFieldName(0, "99999"));
  EXPECT_NE(first->linesVersion(), second->linesVersion());
  EXPECT_EQ(second->getNetfileFieldName(0), "99999");
  EXPECT_EQ(second->getNetfileFieldType(0), declared[0][1]);  // the rest of the line kept
  EXPECT_EQ(rowsOf(*first), declared);

  // A copy added afterwards reads the class's lines, not the changed ones.
  copies("T2125", 3);
  FilingLines* third = linesOf(engine().taxpayer(0).form("T2125")->copy(2));
  ASSERT_TRUE(third);
  EXPECT_EQ(rowsOf(*third), declared);

  // A line added to a shared table is the adding copy's alone too.
  const int count = first->fieldCount;
  ASSERT_TRUE(first->add_netfile_field("99998", "$", "(line99998)"));
  EXPECT_EQ(first->fieldCount, count + 1);
  EXPECT_EQ(first->getNetfileFieldName(count), "99998");
  EXPECT_EQ(third->fieldCount, count);
  EXPECT_EQ(third->getNetfileFieldName(count), "");
}

}  // namespace
}  // namespace ledger::testing
