#include <gtest/gtest.h>

#include "engine/Clearing.h"
#include "engine/FieldDecl.h"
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
  EXPECT_EQ(spouse->defaultValue(), "");
  EXPECT_EQ(findField("percentage_internal", "SLIP", "1", "1"), nullptr);  // no such copy
  EXPECT_EQ(findField("percentage_internal", "SLIP", "0", "1")->defaultValue(), "100");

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

// A view of the page a form gives one field (a heading, a tick box, a group's
// answer, a whole row's view) is that field's only: the other fields of the
// declaration keep showing it as declared.
TEST(FieldViews, AViewAFormGivesOneFieldIsThatFieldsOnly) {
  static const BoxGroup kGroup{"How are you paid?"};
  static const Choice kCodes[] = {{"1", "One"}, {"2", "Two"}};
  FieldShow declared;
  declared.heading = "Declared heading";
  declared.choices = kCodes;
  const FieldDecl& decl = declareField(declTable("VIEWS"), "row", nullptr, nullptr, declared);
  FieldData a(decl), b(decl);

  a.show.heading = "Own heading";
  a.show.tick = true;
  a.show.group = &kGroup;
  a.show.answer = "Cash";
  EXPECT_STREQ(a.show.heading, "Own heading");
  EXPECT_TRUE(a.show.tick);
  EXPECT_EQ(a.show.group->question, kGroup.question);
  EXPECT_STREQ(a.show.answer, "Cash");
  EXPECT_EQ(a.show.choices.size(), 2u);  // what it did not change stays declared
  EXPECT_STREQ(b.show.heading, "Declared heading");
  EXPECT_FALSE(b.show.tick);
  EXPECT_EQ(b.show.group, nullptr);
  EXPECT_EQ(decl.show->heading, declared.heading);
  EXPECT_FALSE(decl.show->tick);

  // A whole view given to one field, then one member of it changed.
  FieldShow row;
  row.subheading = "Row 1";
  row.column = Column::Inner;
  b.show = row;
  b.show.heading = nullptr;
  EXPECT_STREQ(b.show.subheading, "Row 1");
  EXPECT_EQ(b.show.column, Column::Inner);
  EXPECT_TRUE(b.show.choices.empty());
  EXPECT_EQ(b.show.heading, nullptr);
  EXPECT_STREQ(a.show.heading, "Own heading");
  EXPECT_EQ(a.show.subheading, nullptr);
  EXPECT_EQ(a.show.column, Column::Right);

  // A field's view copied from another's, then changed, leaves the other as it was.
  FieldData c(decl);
  c.show = a.show;
  c.show.answer = "Accrual";
  EXPECT_STREQ(c.show.heading, "Own heading");
  EXPECT_STREQ(c.show.answer, "Accrual");
  EXPECT_STREQ(a.show.answer, "Cash");
  EXPECT_STREQ(FieldData(decl).show.heading, "Declared heading");
}

// A row declared for one jurisdiction's page and the same row for everyone
// are two declarations: a copy declaring the row for everyone shows it to
// everyone.
TEST(FieldViews, ARowOfOneJurisdictionIsNotTheSameRowForEveryone) {
  DeclTable& table = declTable("VIEWS-YT");
  FieldShow yukon;
  yukon.jurisdiction = "YT";
  const FieldDecl& own = declareField(table, "line1", nullptr, "1 Credit", yukon);
  const FieldDecl& all = declareField(table, "line1", nullptr, "1 Credit", FieldShow{});
  EXPECT_NE(&own, &all);
  EXPECT_EQ(own.slot, all.slot);
  EXPECT_STREQ(own.show->rowOf(), "YT");
  EXPECT_EQ(all.show->rowOf(), nullptr);
  EXPECT_EQ(&declareField(table, "line1", nullptr, "1 Credit", yukon), &own);
}

}  // namespace
}  // namespace ledger::testing
