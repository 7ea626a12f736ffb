// Leaving a return of many copies with child copies (New, or Open over it):
// nothing of it stays linked, and the next return works as a fresh one.

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "engine/field/SrcFields.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

class ClearingCopies : public ProgramFormsTest {
 protected:
  // Statements each with a vehicle whose parking is 100 times its number.
  void statementsWithVehicles(int count) {
    copies("T2125", static_cast<std::size_t>(count));
    for (int c = 0; c < count; ++c) {
      ASSERT_TRUE(enter("T2125", "motor", "X", c));
      ASSERT_TRUE(enter("MOTOR", "chartA_line13", std::to_string(100 * (c + 1)), c));
    }
  }
  std::size_t held(const char* form) { return engine().taxpayer(0).form(form)->formDatas.size(); }
  // Links of both returns that lead to a copy no longer held.
  static int linksToRemovedCopies() {
    std::unordered_set<const FormData*> live;
    for (auto& t : engine().taxpayers)
      for (FormBase* type : t->allForms.values()) {
        if (!type) continue;
        live.insert(type->formDatas.begin(), type->formDatas.end());
        if (auto* child = dynamic_cast<FormBaseChild*>(type))
          live.insert(child->hideFormDatas.begin(), child->hideFormDatas.end());
      }
    int stale = 0;
    for (const FormData* c : live)
      for (FieldData* f : c->fields())
        for (const auto& [key, src] : sourcesOf(f).srcField)
          if (src && !live.count(parentOf(src))) ++stale;
    return stale;
  }
};

TEST_F(ClearingCopies, NewAndOpenAfterStatementsWithVehiclesKeepNoLinkToThem) {
  statementsWithVehicles(4);
  const std::string file = path("vehicles.X19");
  ASSERT_TRUE(writeXML(file));

  // Open over the open return: its copies go, the file's come back.
  ASSERT_TRUE(loadXML(file));
  ASSERT_EQ(held("MOTOR"), 4u);
  for (int c = 0; c < 4; ++c) EXPECT_DOUBLE_EQ(num("line9281", "T2125", c), 100.0 * (c + 1)) << c;
  EXPECT_EQ(linksToRemovedCopies(), 0);

  thisWorkBook().saved = true;
  thisWorkBook().newTaxFile();
  EXPECT_EQ(held("T2125"), 1u);
  EXPECT_EQ(disp("line9281", "T2125"), "");
  EXPECT_EQ(linksToRemovedCopies(), 0);

  // The first statement of the new return takes a vehicle as a fresh one does.
  ASSERT_TRUE(enter("T2125", "motor", "X"));
  ASSERT_EQ(held("MOTOR"), 1u);
  ASSERT_TRUE(enter("MOTOR", "chartA_line13", "77"));
  EXPECT_DOUBLE_EQ(num("line9281", "T2125"), 77);

  ASSERT_TRUE(loadXML(file));
  for (int c = 0; c < 4; ++c) EXPECT_DOUBLE_EQ(num("line9281", "T2125", c), 100.0 * (c + 1)) << c;
  EXPECT_EQ(linksToRemovedCopies(), 0);
}

}  // namespace
}  // namespace ledger::testing
