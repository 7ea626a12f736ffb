#include <gtest/gtest.h>

#include "engine/Clearing.h"
#include "engine/FieldData.h"
#include "engine/FormBase.h"
#include "tests/engine/TestForms.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// What a form declares once is shared by its copies and by both returns;
// what a field holds, and a wording a form gives one field, stay its own.
class Declarations : public EngineTest {
 protected:
  void SetUp() override { boot(registerTestForms, testCatalogue()); }
};

TEST_F(Declarations, CopiesAndReturnsShareADeclarationButNotValues) {
  ASSERT_GE(engine().taxpayers.size(), 2u);
  copies("SLIP", 2);
  copies("SLIP", 1, 1);
  FieldData* mine = findField("box14", "SLIP", "0", "0");
  FieldData* second = findField("box14", "SLIP", "1", "0");
  FieldData* spouse = findField("box14", "SLIP", "0", "1");
  ASSERT_TRUE(mine && second && spouse);
  EXPECT_EQ(&mine->declaration(), &second->declaration());
  EXPECT_EQ(&mine->declaration(), &spouse->declaration());
  EXPECT_EQ(mine->fieldName, "box14");
  EXPECT_EQ(spouse->defaultValue, "");
  EXPECT_EQ(findField("percentage_internal", "SLIP", "1", "1"), nullptr);  // no such copy
  EXPECT_EQ(findField("percentage_internal", "SLIP", "0", "1")->defaultValue, "100");

  set("SLIP", "box14", "1200", 1);
  EXPECT_DOUBLE_EQ(num("box14", "SLIP", 1), 1200);
  EXPECT_DOUBLE_EQ(num("box14", "SLIP", 0), 0);
  EXPECT_DOUBLE_EQ(num("box14", "SLIP", 0, 1), 0);
  EXPECT_DOUBLE_EQ(num("line10100", "TOT", 0, 1), 0);

  // A form wording one copy's field leaves the other copies and the other
  // return with the declared wording.
  second->label = "Box 14 of the second slip";
  EXPECT_EQ(second->label, "Box 14 of the second slip");
  EXPECT_EQ(mine->label, "");
  EXPECT_EQ(spouse->label, "");
  EXPECT_EQ(mine->declaration().label, "");
  reopenCheck = false;
}

// A calculation that stores the amount its field already holds skips the
// store; the field must still take the amount again once something else
// wrote into it.
TEST_F(Declarations, ACalculationStoresAgainAfterAnEntryOverwroteItsField) {
  set("SLIP", "box14", "1000");
  FieldData* line = findField("line10100", "TOT");
  ASSERT_EQ(line->value, "1000.000000");
  line->setFieldValue("5");
  EXPECT_EQ(line->dispValue, "5.00");
  line->calculate();
  EXPECT_EQ(line->value, "1000.000000");
  EXPECT_EQ(line->dispValue, "1,000.00");
  EXPECT_DOUBLE_EQ(num("line15000", "TOT"), 1000);
  reopenCheck = false;
}

// A change in a copy reaches its own dependants through the form's shared
// links, also in copies made after the first one went.
TEST_F(Declarations, SameCopyLinksFollowTheCopiesThatRemain) {
  copies("SLIP", 3);
  for (int c = 0; c < 3; ++c) set("SLIP", "box14", std::to_string(10 * (c + 1)), c);
  deleForm("SLIP", 0);
  engine().current().addForm("SLIP");
  ASSERT_EQ(engine().current().form("SLIP")->formDatas.size(), 3u);
  set("SLIP", "box14", "5", 2);
  set("SLIP", "box14", "7", 0);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 0), 14);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 1), 60);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 2), 10);
  EXPECT_DOUBLE_EQ(num("line10100", "TOT"), 7 + 30 + 5);
  EXPECT_DOUBLE_EQ(num("first", "TOT"), 7);
}

}  // namespace
}  // namespace ledger::testing
