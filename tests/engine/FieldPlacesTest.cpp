// A copy's fields are listed in the order its form declared them, and found
// by name and by place, whatever order and subset each copy declares; a
// field's calculation is the one its copy's table names at the time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldDecl.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "tests/engine/TestForms.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// What each new copy of "ORDR" declares, one entry a step: a name alone is
// declared by itself, "table:N" declares kept table N whole.
std::vector<std::vector<std::string>>& plans() {
  static std::vector<std::vector<std::string>> p;
  return p;
}

const FieldSpec kFirstTable[] = {
    {"p", kMoney, 0, nullptr, 1},
    {"q", kMoney, 0, nullptr, 1},
};
const FieldSpec kSecondTable[] = {
    {"r", kMoney, 0, nullptr, 1},
    {"s", kText, 0, nullptr, 1},
};

class FormORDR : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    // The copy is listed once made: the copies before it are its place.
    const std::size_t n = parent ? parent->formDatas.size() : 0;
    if (n >= plans().size()) return;
    for (const std::string& step : plans()[n]) {
      if (step == "table:1")
        declare(kFirstTable);
      else if (step == "table:2")
        declare(kSecondTable);
      else
        new_field(step, kMoney);
    }
  }
};

void registerOrdered(Taxpayer& t) {
  registerTestForms(t);
  t.add_form(std::make_unique<FormTypeOf<FormORDR>>("ORDR"), "ORDR");
}

class FieldPlaces : public EngineTest {
 protected:
  void start(std::vector<std::vector<std::string>> steps) {
    plans() = std::move(steps);
    boot(registerOrdered, testCatalogue() + "ORDR N Y Ordered\r\n");
  }
  void TearDown() override {
    plans().clear();
    EngineTest::TearDown();
  }
  static std::vector<std::string> names(const FormData& copy) {
    std::vector<std::string> out;
    for (const FieldData* f : copy.fields()) out.push_back(f ? f->fieldName : std::string("(none)"));
    return out;
  }
  // Every listed field is found by its name and at its declared place, in
  // its own copy.
  static void expectFound(const FormData& copy) {
    for (const FieldData* f : copy.fields()) {
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(copy.field(f->fieldName), f) << f->fieldName;
      EXPECT_EQ(copy.fieldAt(f->declaration().slot), f) << f->fieldName;
      EXPECT_EQ(f->parent, &copy) << f->fieldName;
    }
  }
};

TEST_F(FieldPlaces, EachCopyListsWhatItDeclaredInItsOwnOrder) {
  start({
      {"a", "b", "c", "d"},
      {"d", "b", "a"},                 // another order, "c" left out
      {"b", "b", "c"},                 // a name declared twice takes its place once
      {"c", "e"},                      // a gap, then a name the form had not declared
      {"a", "b", "c", "d", "e"},
  });
  // A reopened file makes its copies again one by one, each from the plan
  // for its place: what the copies declare is the test form's own doing.
  noReopenCheck("the test form declares other fields in each copy, by the copy's place");
  copies("ORDR", 5);
  const FormBase* type = engine().current().form("ORDR");
  ASSERT_EQ(type->formDatas.size(), 5u);
  const std::vector<std::vector<std::string>> expected = {
      {"a", "b", "c", "d"}, {"d", "b", "a"}, {"b", "c"}, {"c", "e"}, {"a", "b", "c", "d", "e"},
  };
  for (std::size_t c = 0; c < expected.size(); ++c) {
    const FormData& copy = *type->formDatas[c];
    EXPECT_EQ(names(copy), expected[c]) << "copy " << c;
    EXPECT_EQ(copy.fieldCount(), expected[c].size()) << "copy " << c;
    expectFound(copy);
  }
  EXPECT_EQ(type->formDatas[1]->field("c"), nullptr);
  EXPECT_EQ(type->formDatas[3]->field("a"), nullptr);
  EXPECT_EQ(type->formDatas[0]->field("e"), nullptr);

  // The copies keep apart what they hold.
  set("ORDR", "b", "12", 1);
  set("ORDR", "b", "7", 2);
  EXPECT_DOUBLE_EQ(num("b", "ORDR", 1), 12);
  EXPECT_DOUBLE_EQ(num("b", "ORDR", 2), 7);
  EXPECT_DOUBLE_EQ(num("b", "ORDR", 0), 0);
}

TEST_F(FieldPlaces, AWholeTableDeclaredPastAGapIsListedInItsOrder) {
  start({
      {"table:1", "table:2"},
      {"table:2", "p"},       // the second table alone first, then a name of the first
      {"table:1", "table:2"},
      {"q", "table:2"},
  });
  copies("ORDR", 4);
  const FormBase* type = engine().current().form("ORDR");
  ASSERT_EQ(type->formDatas.size(), 4u);
  const std::vector<std::vector<std::string>> expected = {
      {"p", "q", "r", "s"}, {"r", "s", "p"}, {"p", "q", "r", "s"}, {"q", "r", "s"},
  };
  for (std::size_t c = 0; c < expected.size(); ++c) {
    const FormData& copy = *type->formDatas[c];
    EXPECT_EQ(names(copy), expected[c]) << "copy " << c;
    expectFound(copy);
  }
  // The copies share the declarations their places index.
  EXPECT_EQ(&type->formDatas[1]->field("r")->declaration(), &type->formDatas[0]->field("r")->declaration());
  EXPECT_EQ(type->formDatas[1]->field("s")->fieldType, kText);
}

// A copy whose class answers with one table or another: each calculation
// runs the method of the table it answers with then.
bool& secondTable() {
  static bool second = false;
  return second;
}

class FormSWAP : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    new_field("in", kMoney);
    new_field("out", kMoney);
  }
  void first_cal() { store(fieldValue("in").num() + 1); }
  void second_cal() { store(fieldValue("in").num() * 2); }
  const MethodTable& methods() const override {
    static const MethodTable first = [] {
      MethodTable m;
      m.add("out_cal", &FormSWAP::first_cal);
      return m;
    }();
    static const MethodTable second = [] {
      MethodTable m;
      m.add("out_cal", &FormSWAP::second_cal);
      return m;
    }();
    return secondTable() ? second : first;
  }
};
class FormSWAPs : public FormTypeOf<FormSWAP> {
 public:
  FormSWAPs() : FormTypeOf("SWAP") {}
  void add_cal_srcs() override { add_field_src("out", "in"); }
};

void registerSwapped(Taxpayer& t) {
  registerTestForms(t);
  t.add_form(std::make_unique<FormSWAPs>(), "SWAP");
}

class MethodTables : public EngineTest {
 protected:
  void SetUp() override {
    secondTable() = false;
    boot(registerSwapped, testCatalogue() + "SWAP N Y Swapped\r\n");
  }
  void TearDown() override {
    secondTable() = false;
    EngineTest::TearDown();
  }
};

TEST_F(MethodTables, ACalculationRunsTheMethodOfTheTableItsCopyAnswersWithNow) {
  noReopenCheck("the copy's table is switched under its fields");
  copies("SWAP", 2);
  set("SWAP", "in", "10", 0);
  set("SWAP", "in", "20", 1);
  EXPECT_DOUBLE_EQ(num("out", "SWAP", 0), 11);
  EXPECT_DOUBLE_EQ(num("out", "SWAP", 1), 21);
  FieldData* first = findField("out", "SWAP", "0", "0");
  FieldData* other = findField("out", "SWAP", "1", "0");
  ASSERT_TRUE(first && other);
  // Back and forth, each copy on its own: a method found under one table
  // is never taken under the other.
  for (bool second : {true, false, true, false}) {
    secondTable() = second;
    first->calculate();
    EXPECT_DOUBLE_EQ(first->numValue, second ? 20 : 11);
    EXPECT_TRUE(first->hasCalculation());
    set("SWAP", "in", second ? "30" : "40", 1);
    EXPECT_DOUBLE_EQ(num("out", "SWAP", 1), second ? 60 : 41);
  }
  EXPECT_DOUBLE_EQ(other->numValue, 41);
}

// A field's help page and its view are read from one word: an anchor or a
// view given to one field is that field's alone, and neither loses the other.
TEST(FieldHelp, AnAnchorAndAViewGivenToOneFieldKeepEachOther) {
  static const char kHeading[] = "Declared heading";
  FieldShow view;
  view.heading = kHeading;
  const FieldDecl& decl = declareField(declTable("HELPVIEW"), "line1", nullptr, "Line one", view);
  FieldData a(decl), b(decl), c(decl);

  a.helpFile = "T1-line1";
  EXPECT_EQ(a.helpFile.str(), "T1-line1");
  EXPECT_TRUE(b.helpFile.empty());
  EXPECT_STREQ(a.show.heading, kHeading);
  EXPECT_TRUE(sameView(a.show.get(), *decl.show));
  EXPECT_EQ(&b.show.get(), decl.show);  // still the declared view itself

  a.show.heading = "Its own heading";
  EXPECT_STREQ(a.show.heading, "Its own heading");
  EXPECT_EQ(a.helpFile.str(), "T1-line1");
  EXPECT_STREQ(b.show.heading, kHeading);
  a.helpFile = "";
  EXPECT_TRUE(a.helpFile.empty());
  EXPECT_STREQ(a.show.heading, "Its own heading");

  c.show.tick = true;
  c.helpFile = std::string("S3-box");
  EXPECT_TRUE(c.show.tick);
  EXPECT_EQ("ref/" + c.helpFile + ".htm", "ref/S3-box.htm");
  b.helpFile = "";  // nothing to drop: the field keeps reading its declaration
  EXPECT_EQ(&b.show.get(), decl.show);
  EXPECT_FALSE(b.show.tick);

  // The wording is the declaration's, kept once for every form wording a line alike.
  const FieldDecl& other = declareField(declTable("HELPVIEW2"), "line9", nullptr, "Line one", FieldShow{});
  EXPECT_EQ(a.label, "Line one");
  EXPECT_EQ(other.label().str().data(), decl.label().str().data());
}

}  // namespace
}  // namespace ledger::testing
