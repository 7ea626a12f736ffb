#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "engine/cascade/Clearing.h"
#include "engine/field/FieldDecl.h"
#include "engine/field/FieldDeclTable.h"
#include "engine/field/SrcFields.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FieldSpecTable.h"
#include "engine/model/FormBase.h"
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
  EXPECT_EQ(mine->declaration().label(), "");
  reopenCheck = false;
}

// A calculation that stores the amount its field already holds skips the
// store; the field must still take the amount again once something else
// wrote into it.
TEST_F(Declarations, ACalculationStoresAgainAfterAnEntryOverwroteItsField) {
  set("SLIP", "box14", "1000");
  FieldData* line = findField("line10100", "TOT");
  ASSERT_EQ(line->value(), "1000.000000");
  line->setFieldValue("5");
  EXPECT_EQ(line->dispValue(), "5.00");
  line->calculate();
  EXPECT_EQ(line->value(), "1000.000000");
  EXPECT_EQ(line->dispValue(), "1,000.00");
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

// A name a form declares again with another wording, default or view is
// another declaration at the same place; each is found again by what it
// says, whether its wording comes as the same literal or as a copy of it in
// a buffer, and a buffer rewritten to another wording is another one.
TEST(FieldNames, ANameDeclaredAgainOtherwiseIsFoundAgainByWhatItSays) {
  DeclTable& table = declTable("SAME-NAME");
  FieldShow ticked;
  ticked.tick = true;
  struct Row {
    const char* label;
    const char* def;
    const FieldShow* show;
  };
  const FieldShow plain{};
  const Row rows[] = {{"Amount", nullptr, &plain},     {"Other amount", nullptr, &plain}, {"Amount", "5", &plain},
                      {"Amount", nullptr, &ticked},    {nullptr, nullptr, &plain}};
  std::vector<const FieldDecl*> made;
  for (const Row& r : rows) made.push_back(&declareField(table, "line1", r.def, r.label, *r.show));
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i]->slot, made[0]->slot) << i;
    for (std::size_t k = 0; k < i; ++k) EXPECT_NE(made[i], made[k]) << i << " " << k;
  }
  // Each again, last first, its wording from a buffer as well.
  for (std::size_t i = std::size(rows); i-- > 0;) {
    const Row& r = rows[i];
    EXPECT_EQ(&declareField(table, "line1", r.def, r.label, *r.show), made[i]) << i;
    if (!r.label) continue;
    char buffer[32];
    std::strcpy(buffer, r.label);
    EXPECT_EQ(&declareField(table, "line1", r.def, buffer, *r.show), made[i]) << i;
    EXPECT_EQ(made[i]->label(), r.label);
  }
  EXPECT_EQ(&declareField(table, "line1", nullptr, "", plain), made[4]);  // no wording and an empty one alike
  char rewritten[] = "Amount";
  EXPECT_EQ(&declareField(table, "line1", nullptr, rewritten, plain), made[0]);
  rewritten[0] = 'B';
  const FieldDecl& other = declareField(table, "line1", nullptr, rewritten, plain);
  EXPECT_NE(&other, made[0]);
  EXPECT_EQ(other.label(), "Bmount");
  EXPECT_EQ(made[0]->label(), "Amount");
}

// A form's names are found at their places however many it declares: the
// index packs a place and a tag of the name's hash in one word, its split
// moving as the table doubles, so every name is looked up again on either
// side of each doubling, and names never declared (a prefix, a longer one,
// another letter) are not found.
TEST(FieldNames, EveryNameIsFoundAtItsPlaceAsTheTableGrows) {
  DeclTable& table = declTable("MANY-NAMES");
  std::vector<std::string> names;
  for (int i = 0; i < 3000; ++i) names.push_back("n" + std::to_string(i) + (i % 4 ? "" : "_with_a_long_tail"));
  auto allFound = [&](std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
      std::uint32_t slot = ~0u;
      ASSERT_TRUE(findSlot(table, names[k], slot)) << names[k] << " of " << count;
      ASSERT_EQ(slot, k) << names[k] << " of " << count;
      ASSERT_EQ(slotName(table, slot), names[k]);
    }
  };
  for (std::size_t i = 0; i < names.size(); ++i) {
    const FieldDecl& d = declareField(table, names[i], nullptr, nullptr, FieldShow{});
    ASSERT_EQ(d.slot, i) << names[i];
    const std::size_t n = i + 1;
    if (std::has_single_bit(n) || std::has_single_bit(n - 1)) allFound(n);
  }
  allFound(names.size());
  EXPECT_EQ(declaredNames(table), names.size());
  std::uint32_t slot = 0;
  for (const std::string& absent : {std::string("n3000"), std::string("n1_with_a_long_tai"), std::string("n12x"),
                                    std::string("m12"), std::string()})
    EXPECT_FALSE(findSlot(table, absent, slot)) << absent;
}

// A table making room ahead for a block of names it is about to declare
// (a form's first copy declaring a table row by row) finds every name at
// its place, on either side of the room made, and ends with the index the
// same table grown name by name holds: the room is what the doublings would
// have reached, no more. Room asked for fewer names than it holds changes
// nothing.
TEST(FieldNames, RoomMadeAheadFindsEveryNameAndEndsAsLargeAsGrowing) {
  DeclTable& grown = declTable("NAMES-GROWN");
  DeclTable& ahead = declTable("NAMES-AHEAD");
  std::vector<std::string> names;
  for (int i = 0; i < 1500; ++i) names.push_back("r" + std::to_string(i) + (i % 3 ? "" : "_a_longer_row_name"));
  for (const std::string& n : names) declareField(grown, n, nullptr, nullptr, FieldShow{});
  // 37 names one by one, room for the next 1000 at once, then the rest.
  for (std::size_t i = 0; i < 37; ++i) declareField(ahead, names[i], nullptr, nullptr, FieldShow{});
  ahead.slots.reserve(ahead.bySlot, 37 + 1000);
  const std::size_t madeAhead = ahead.slots.bytes();
  ahead.slots.reserve(ahead.bySlot, 100);
  EXPECT_EQ(ahead.slots.bytes(), madeAhead);
  for (std::size_t i = 37; i < names.size(); ++i) {
    const FieldDecl& d = declareField(ahead, names[i], nullptr, nullptr, FieldShow{});
    ASSERT_EQ(d.slot, i) << names[i];
  }
  for (std::size_t k = 0; k < names.size(); ++k) {
    std::uint32_t slot = ~0u;
    ASSERT_TRUE(findSlot(ahead, names[k], slot)) << names[k];
    ASSERT_EQ(slot, k) << names[k];
  }
  std::uint32_t slot = 0;
  EXPECT_FALSE(findSlot(ahead, "r1500", slot));
  EXPECT_FALSE(findSlot(ahead, "r0_a_longer_row_nam", slot));
  EXPECT_EQ(ahead.slots.bytes(), grown.slots.bytes());
}

// A form declaring a table that stands in static storage, whose words and
// view its program rewrites between copies: the same table at the same
// address, other words.
char gRunName[] = "amount";
char gRunLabel[] = "Amount of slip A";
char gRunDefault[] = "1";
const char kSlips[] = "Slips";
const char kOtherSlips[] = "Other slips";
FieldSpec gRunRows[] = {
    {"first", kText, 0, nullptr, 1, nullptr, "First line"},
    {gRunName, kMoney, 0, nullptr, 1, gRunDefault, gRunLabel},
    {"last", kNumber, 0, "3", 1, "4", "Last line"},
};

void resetRunWords() {
  std::strcpy(gRunName, "amount");
  std::strcpy(gRunLabel, "Amount of slip A");
  std::strcpy(gRunDefault, "1");
  gRunRows[1].show.heading = kSlips;
}

// A form that declares one table of rows, which the tests rewrite in place
// between copies, and the registration of the test forms with it as `kName`.
template <auto& kRows>
class FormOfRows : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    declare(kRows);
  }
};
template <auto& kRows, const char* kName>
void registerWithRows(Taxpayer& t) {
  registerTestForms(t);
  t.add_form(std::make_unique<FormTypeOf<FormOfRows<kRows>>>(kName), kName);
}

// The engine started with such a form (`kLine`: its catalogue line), its
// rows as written before the test and again after it.
template <auto kRegister, void (*kReset)(), const char* kLine>
class RowsRewritten : public EngineTest {
 protected:
  void SetUp() override {
    kReset();
    boot(kRegister, testCatalogue() + kLine);
  }
  void TearDown() override {
    kReset();
    EngineTest::TearDown();
  }
};

constexpr char kRunForm[] = "RUN";
constexpr char kRunLine[] = "RUN N Y Rewritten table\r\n";
using DeclaredRuns = RowsRewritten<registerWithRows<gRunRows, kRunForm>, resetRunWords, kRunLine>;

// Each copy is declared from what the table says when it is made: a name, a
// wording, a default or a view rewritten since the copies before (the table
// still at its address) is taken, and the copies before keep theirs.
TEST_F(DeclaredRuns, ATableDeclaredAgainWithRewrittenWordsTakesTheirNewWords) {
  copies("RUN", 1);
  std::strcpy(gRunName, "amounu");
  std::strcpy(gRunLabel, "Amount of slip B");
  std::strcpy(gRunDefault, "2");
  gRunRows[1].show.heading = kOtherSlips;
  copies("RUN", 2);
  FieldData* first = findField("amount", "RUN", "0", "0");
  FieldData* second = findField("amounu", "RUN", "1", "0");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(findField("amount", "RUN", "1", "0"), nullptr);
  EXPECT_EQ(findField("amounu", "RUN", "0", "0"), nullptr);
  EXPECT_EQ(first->label, "Amount of slip A");
  EXPECT_EQ(first->dispValue(), "1.00");
  EXPECT_STREQ(first->show.heading, kSlips);
  EXPECT_EQ(second->label, "Amount of slip B");
  EXPECT_EQ(second->dispValue(), "2.00");
  EXPECT_STREQ(second->show.heading, kOtherSlips);
  EXPECT_EQ(engine().current().form("RUN")->copy(1)->fields().size(), 3u);

  // The view alone given another heading (the words as at first).
  resetRunWords();
  gRunRows[1].show.heading = kOtherSlips;
  copies("RUN", 3);
  FieldData* third = findField("amount", "RUN", "2", "0");
  ASSERT_TRUE(third);
  EXPECT_EQ(third->label, "Amount of slip A");
  EXPECT_STREQ(third->show.heading, kOtherSlips);
  EXPECT_NE(&third->declaration(), &first->declaration());

  // The words and view as at first: the first copy's declarations again.
  resetRunWords();
  copies("RUN", 4);
  FieldData* fourth = findField("amount", "RUN", "3", "0");
  ASSERT_TRUE(fourth);
  EXPECT_EQ(&fourth->declaration(), &first->declaration());
  EXPECT_EQ(fourth->dispValue(), "1.00");
  EXPECT_EQ(findField("last", "RUN", "3", "0")->dispValue(), "4.000");
  EXPECT_EQ(findField("amount", "RUN", "0", "1")->label, "Amount of slip A");
  reopenCheck = false;  // the form's defaults differ between copies, which no file holds
}

// A table whose texts a form rewrites in place between copies, in the ways a
// check of the rows against what was kept of them could miss: one
// byte more or less, a byte changed deep inside a long label, labels of 15,
// 16 and 17 bytes on either side of one 16-byte compare, a default given
// where there was none. Two of its texts end at the last byte of a page
// whose next page cannot be read, so reading past their end would stop the
// test.
struct GuardedTexts {
  static constexpr std::size_t kPage = 4096;
  char* page = nullptr;
  char* name = nullptr;   // "amount", its terminator the page's last byte
  char* label = nullptr;  // 40 bytes, its terminator two bytes before the name
  GuardedTexts() {
    void* m = mmap(nullptr, 2 * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) return;
    page = static_cast<char*>(m);
    mprotect(page + kPage, kPage, PROT_NONE);
    name = page + kPage - 7;
    label = name - 2 - 41;
    reset();
  }
  void reset() {
    if (!page) return;
    std::strcpy(name, "amount");
    std::strcpy(label, "Amount the fortieth byte of which is: 40");
  }
};
GuardedTexts& guardedTexts() {
  static GuardedTexts t;
  return t;
}

char gHardLong[64] = "A long label of more than two words: 33";
char gHard15[32] = "Fifteen bytes.!";
char gHard16[32] = "Sixteen bytes.!!";
char gHard17[32] = "Seventeen bytes!!";
FieldSpec gHardRows[] = {
    {"first", kMoney, 0, nullptr, 1, nullptr, gHardLong},
    {"amount", kMoney, 0, nullptr, 1, nullptr, "Page end"},
    {"third", kMoney, 0, nullptr, 1, nullptr, gHard15},
    {"fourth", kMoney, 0, nullptr, 1, nullptr, gHard16},
    {"fifth", kNumber, 0, nullptr, 1, "5", gHard17},
    {"sixth", kMoney, 0, nullptr, 1, nullptr, "Last"},
};

void resetHardRows() {
  std::strcpy(gHardLong, "A long label of more than two words: 33");
  std::strcpy(gHard15, "Fifteen bytes.!");
  std::strcpy(gHard16, "Sixteen bytes.!!");
  std::strcpy(gHard17, "Seventeen bytes!!");
  guardedTexts().reset();
  gHardRows[1].name = guardedTexts().name;
  gHardRows[5].label = guardedTexts().label;
  gHardRows[2].def = nullptr;
}

constexpr char kHardForm[] = "HARD";
constexpr char kHardLine[] = "HARD N Y Rows rewritten in place\r\n";

class RewrittenRows : public RowsRewritten<registerWithRows<gHardRows, kHardForm>, resetHardRows, kHardLine> {
 protected:
  void SetUp() override {
    ASSERT_NE(guardedTexts().page, nullptr);
    RowsRewritten::SetUp();
  }
};

TEST_F(RewrittenRows, EachCopyTakesWhatItsRowsSayToTheLastByte) {
  struct Case {
    const char* what;
    std::function<void()> rewrite;
    std::size_t row;    // the one row that now says something else
    const char* name;   // what it says now
    const char* label;
    const char* disp;   // its default's display
  };
  const Case cases[] = {
      {"a byte deep in a long label", [] { gHardLong[30] = 'W'; }, 0, "first",
       "A long label of more than two Words: 33", ""},
      {"a long label one byte shorter", [] { gHardLong[38] = 0; }, 0, "first",
       "A long label of more than two words: 3", ""},
      {"a name at a page's end one byte shorter", [] { guardedTexts().name[5] = 0; }, 1, "amoun", "Page end", ""},
      {"a name at a page's end, its first byte", [] { guardedTexts().name[0] = 'b'; }, 1, "bmount", "Page end",
       ""},
      {"a label of 15 bytes one longer", [] { std::strcpy(gHard15, "Fifteen bytes.!!"); }, 2, "third",
       "Fifteen bytes.!!", ""},
      {"a label of 15 bytes, its last byte", [] { gHard15[14] = '?'; }, 2, "third", "Fifteen bytes.?", ""},
      {"a default where there was none", [] { gHardRows[2].def = "7"; }, 2, "third", "Fifteen bytes.!", "7.00"},
      {"a label of 16 bytes one shorter", [] { gHard16[15] = 0; }, 3, "fourth", "Sixteen bytes.!", ""},
      {"a label of 16 bytes one longer", [] { std::strcpy(gHard16, "Sixteen bytes.!!!"); }, 3, "fourth",
       "Sixteen bytes.!!!", ""},
      {"a label of 17 bytes, its first byte", [] { gHard17[0] = 's'; }, 4, "fifth", "seventeen bytes!!", "5"},
      {"a label of 17 bytes one shorter", [] { gHard17[16] = 0; }, 4, "fifth", "Seventeen bytes!", "5"},
      {"a label at a page's end, its 40th byte", [] { guardedTexts().label[39] = '5'; }, 5, "sixth",
       "Amount the fortieth byte of which is: 45", ""},
      {"a label at a page's end one byte shorter", [] { guardedTexts().label[39] = 0; }, 5, "sixth",
       "Amount the fortieth byte of which is: 4", ""},
  };
  FormBase* type = engine().current().form("HARD");
  ASSERT_TRUE(type);
  std::size_t copy = 1;
  auto declared = [&](std::size_t c, std::size_t row) -> const FieldDecl* {
    const auto& fields = type->copy(c)->fields();
    return row < fields.size() ? &fields[row]->declaration() : nullptr;
  };
  // Declared again as at first: the first copy's declarations.
  copies("HARD", ++copy);
  for (std::size_t row = 0; row < std::size(gHardRows); ++row)
    EXPECT_EQ(declared(copy - 1, row), declared(0, row)) << row;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.rewrite();
    copies("HARD", ++copy);
    const FormData& made = *type->copy(copy - 1);
    ASSERT_EQ(made.fields().size(), std::size(gHardRows));
    for (std::size_t row = 0; row < std::size(gHardRows); ++row) {
      const FieldData& f = *made.fields()[row];
      if (row != c.row) {
        EXPECT_EQ(&f.declaration(), declared(0, row)) << row;
        continue;
      }
      EXPECT_NE(&f.declaration(), declared(0, row));
      EXPECT_EQ(f.fieldName, c.name);
      EXPECT_EQ(f.label, c.label);
      EXPECT_EQ(f.dispValue(), c.disp);
    }
    // As at first again: the first copy's declarations.
    resetHardRows();
    copies("HARD", ++copy);
    for (std::size_t row = 0; row < std::size(gHardRows); ++row)
      EXPECT_EQ(declared(copy - 1, row), declared(0, row)) << row;
  }
  reopenCheck = false;  // the copies' names differ, which no file of the form holds
}

// A table rewritten in the ways a hash of its rows could miss: two rows of
// the same lengths swapped, a text moved to another place of its row, the
// two halves of a label swapped, texts one byte longer whose words are
// the same (a run of one letter) so that only their length tells them
// apart, a name one byte longer whose last word differs from the one
// before by just what its length differs by, and a name of two words
// whose words swap places. After each, every field must be what the rows
// say now, as a declaration row by row makes it.
char gMixName[16] = "abbbbbbbX";
char gMixOtherName[16] = "abaaaaaaX";
char gMixTwoWords[24] = "amountA_amountB_";
char gMixShortName[16] = "aaaa";
char gMixLabel[64] = "Amount of slip AAmount of slip B";
char gMixRun[64] = "aaaaaaaaaaaaaaaaaaaa";
char gMixDefault[8] = "11";
const FieldSpec kMixRows[] = {
    {"alphabet", kMoney, 0, nullptr, 1, nullptr, gMixLabel},
    {"bravo123", kMoney, 0, nullptr, 1, nullptr, "Amount of the second row"},
    {"charlie1", kMoney, 0, nullptr, 1, nullptr, "Amount of the third row."},
    {"delta", kText, 0, nullptr, 1, nullptr, "7"},
    {gMixShortName, kMoney, 0, nullptr, 1, nullptr, gMixRun},
    {gMixName, kNumber, 0, nullptr, 1, gMixDefault, "Named by a run"},
    {"golf", kText, 0, nullptr, 1, nullptr, "hole"},
    {gMixOtherName, kMoney, 0, nullptr, 1, nullptr, "Named so that its length and last word cancel"},
    {gMixTwoWords, kMoney, 0, nullptr, 1, nullptr, "Named by two words"},
};
FieldSpec gMixRows[std::size(kMixRows)];

void resetMixRows() {
  std::strcpy(gMixName, "abbbbbbbX");
  std::strcpy(gMixOtherName, "abaaaaaaX");
  std::strcpy(gMixTwoWords, "amountA_amountB_");
  std::strcpy(gMixShortName, "aaaa");
  std::strcpy(gMixLabel, "Amount of slip AAmount of slip B");
  std::strcpy(gMixRun, "aaaaaaaaaaaaaaaaaaaa");
  std::strcpy(gMixDefault, "11");
  std::copy(std::begin(kMixRows), std::end(kMixRows), std::begin(gMixRows));
}

constexpr char kMixForm[] = "MIX";
constexpr char kMixLine[] = "MIX N Y Rows moved and swapped\r\n";
using RewrittenTable = RowsRewritten<registerWithRows<gMixRows, kMixForm>, resetMixRows, kMixLine>;

TEST_F(RewrittenTable, EachCopyIsMadeFromWhatItsRowsSayNow) {
  static const char kHeading[] = "Slips";
  struct Case {
    const char* what;
    std::function<void()> rewrite;
  };
  const Case cases[] = {
      {"two rows of the same lengths swapped", [] { std::swap(gMixRows[1], gMixRows[2]); }},
      {"a row's name and label of one length swapped", [] { std::swap(gMixRows[6].name, gMixRows[6].label); }},
      {"a label moved to the default",
       [] {
         gMixRows[3].def = gMixRows[3].label;
         gMixRows[3].label = nullptr;
       }},
      {"a default moved to the label",
       [] {
         gMixRows[5].label = gMixRows[5].def;
         gMixRows[5].def = nullptr;
       }},
      {"the two 16-byte halves of a label swapped", [] { std::strcpy(gMixLabel, "Amount of slip BAmount of slip A"); }},
      {"a name of 9 bytes made 10 with the same words", [] { std::strcpy(gMixName, "abbbbbbbbX"); }},
      // Its last words, "baaaaaaX" and "aaaaaaaX", differ in their first byte
      // by 9 ^ 10, the lengths.
      {"a name of 9 bytes made 10 whose last word changes as its length",
       [] { std::strcpy(gMixOtherName, "abaaaaaaaX"); }},
      {"the two 8-byte words of a 16-byte name swapped", [] { std::strcpy(gMixTwoWords, "amountB_amountA_"); }},
      {"a name of 4 bytes made 5 with the same words", [] { std::strcpy(gMixShortName, "aaaaa"); }},
      {"a label of 20 bytes made 21 with the same words", [] { std::strcat(gMixRun, "a"); }},
      {"a default of 2 bytes made 3 with the same bytes", [] { std::strcpy(gMixDefault, "111"); }},
      {"a byte of a name of 8 bytes", [] { gMixRows[1].name = "bravo124"; }},
      {"a heading given to a row", [] { gMixRows[4].show.heading = kHeading; }},
      {"a row ticked", [] { gMixRows[6].show.tick = true; }},
      {"a row made Quebec's", [] { gMixRows[0].show.quebecOnly = true; }},
  };
  FormBase* type = engine().current().form("MIX");
  ASSERT_TRUE(type);
  std::size_t copy = 1;
  auto expectRowsSayNow = [&](const FormData& made) {
    ASSERT_EQ(made.fields().size(), std::size(gMixRows));
    for (std::size_t row = 0; row < std::size(gMixRows); ++row) {
      const FieldSpec& s = gMixRows[row];
      const FieldData& f = *made.fields()[row];
      EXPECT_EQ(f.fieldName, s.name) << row;
      EXPECT_EQ(f.label, s.label ? s.label : "") << row;
      EXPECT_EQ(f.defaultValue(), s.def ? s.def : "") << row;
      EXPECT_EQ(f.show.heading, s.show.heading) << row;
      EXPECT_EQ(f.show.tick, s.show.tick) << row;
      EXPECT_EQ(f.show.rowOf(), s.show.rowOf()) << row;
    }
  };
  auto sameAsFirst = [&](const FormData& made) {
    for (std::size_t row = 0; row < std::size(gMixRows); ++row)
      EXPECT_EQ(&made.fields()[row]->declaration(), &type->copy(0)->fields()[row]->declaration()) << row;
  };
  expectRowsSayNow(*type->copy(0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.rewrite();
    copies("MIX", ++copy);
    expectRowsSayNow(*type->copy(copy - 1));
    // As at first again: the first copy's declarations.
    resetMixRows();
    copies("MIX", ++copy);
    expectRowsSayNow(*type->copy(copy - 1));
    sameAsFirst(*type->copy(copy - 1));
  }
  reopenCheck = false;  // the copies' names differ, which no file of the form holds
}

// A table that keeps its rows' texts (as the statements' tables built at
// start do), changed through it between copies, and made again in the same
// place with other rows: each copy is made from the rows as they stand.
class KeptTextsTable : public FieldSpecTable {
 public:
  void add(const std::string& name, int type, const std::string& label, const char* def = nullptr) {
    append(FieldSpec{keep(name), type, 0, nullptr, 1, keepOrNull(def), keep(label)});
  }
  void relabel(std::size_t row, const std::string& label) {
    const char* kept = keep(label);
    changeRow(row).label = kept;
  }
  void head(std::size_t row, const char* heading) { changeRow(row).show.heading = heading; }
};

alignas(KeptTextsTable) unsigned char gMarkRoom[sizeof(KeptTextsTable)];
KeptTextsTable* gMarkTable = nullptr;

// The table made anew in its place, its rows named after `stem`.
void makeMarkTable(const std::string& stem) {
  if (gMarkTable) gMarkTable->~KeptTextsTable();
  gMarkTable = new (gMarkRoom) KeptTextsTable;
  gMarkTable->add(stem + "_first", kText, "First line of " + stem);
  gMarkTable->add(stem + "_amount", kMoney, "Amount of " + stem + " A", "1");
  gMarkTable->add(stem + "_last", kNumber, "Last line of " + stem);
}
void resetMarkTable() { makeMarkTable("slip"); }

class FormOfKeptTexts : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    declare(*gMarkTable);
  }
};
void registerWithKeptTexts(Taxpayer& t) {
  registerTestForms(t);
  t.add_form(std::make_unique<FormTypeOf<FormOfKeptTexts>>("MARK"), "MARK");
}

constexpr char kMarkLine[] = "MARK N Y Table keeping its texts\r\n";
using MarkedTable = RowsRewritten<registerWithKeptTexts, resetMarkTable, kMarkLine>;

TEST_F(MarkedTable, EachCopyIsMadeFromTheRowsAsTheyStand) {
  FormBase* type = engine().current().form("MARK");
  ASSERT_TRUE(type);
  auto expectRows = [&](std::size_t copy) {
    const FormData& made = *type->copy(copy);
    const std::vector<FieldSpec>& rows = gMarkTable->rows();
    ASSERT_EQ(made.fields().size(), rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const FieldData& f = *made.fields()[row];
      EXPECT_EQ(f.fieldName, rows[row].name) << copy << " " << row;
      EXPECT_EQ(f.label, rows[row].label) << copy << " " << row;
      EXPECT_EQ(f.show.heading, rows[row].show.heading) << copy << " " << row;
    }
  };
  const auto sameDeclarations = [&](std::size_t a, std::size_t b) {
    for (std::size_t row = 0; row < gMarkTable->rows().size(); ++row)
      if (&type->copy(a)->fields()[row]->declaration() != &type->copy(b)->fields()[row]->declaration()) return false;
    return true;
  };
  expectRows(0);
  copies("MARK", 2);
  expectRows(1);
  EXPECT_TRUE(sameDeclarations(0, 1));
  EXPECT_EQ(findField("slip_amount", "MARK", "1", "0")->dispValue(), "1.00");

  // A row relabelled and another headed through the table: a mark of their own.
  const std::uint64_t before = gMarkTable->mark();
  gMarkTable->relabel(1, "Amount of slip B");
  EXPECT_NE(gMarkTable->mark(), before);
  const std::uint64_t relabelled = gMarkTable->mark();
  gMarkTable->head(2, "Slips");
  EXPECT_NE(gMarkTable->mark(), relabelled);
  copies("MARK", 3);
  expectRows(2);
  EXPECT_EQ(findField("slip_amount", "MARK", "2", "0")->label, "Amount of slip B");
  EXPECT_STREQ(findField("slip_last", "MARK", "2", "0")->show.heading, "Slips");
  EXPECT_EQ(findField("slip_amount", "MARK", "0", "0")->label, "Amount of slip A");
  EXPECT_EQ(findField("slip_last", "MARK", "0", "0")->show.heading, nullptr);

  // Made again in the same place with other rows of as many rows (its rows
  // most likely where the last ones stood): the new rows, not the last.
  makeMarkTable("receipt");
  copies("MARK", 4);
  expectRows(3);
  EXPECT_EQ(findField("slip_amount", "MARK", "3", "0"), nullptr);
  EXPECT_EQ(findField("receipt_amount", "MARK", "3", "0")->label, "Amount of receipt A");

  // The first rows again: the first copy's declarations.
  resetMarkTable();
  copies("MARK", 5);
  expectRows(4);
  EXPECT_TRUE(sameDeclarations(0, 4));
  reopenCheck = false;  // the copies' names differ, which no file of the form holds
}

// A default's store is worked out once for each shape of field and copied:
// what the copy gives is compared with storing the text at once, over hard
// texts, every type and the separators a user may choose, to the byte and
// to the bit.
TEST(DeclaredDefaults, AKeptStoreIsWhatStoringTheTextMakes) {
  resetEngine();
  const char* texts[] = {"",        "0",         "-0",          "1",          "100",        "1,234.5",
                         "$12",     "0.005",     "2.675",       "-15247.145", "1e3",        "abc",
                         " 7",      "12%",       "k1a 0b6",     "K1A0B6",     "123456789",  "046-454-286",
                         "(613) 555-1234",       "2019",        "7",          "00012345",   "X",
                         "NR",      "1.234,5",   "1 234,5",     "99999999999999999999", "-",  "."};
  const std::tuple<int, int> shapes[] = {
      {kText, kGeneralText}, {kText, kPostalCode}, {kText, kTickBox}, {kMoney, kPlain}, {kMoney, kSigned},
      {kMoney, kDecimals}, {kMoney, kDecimalsSigned}, {kMoney, kScaled}, {kNumber, kPlain}, {kNumber, kSigned},
      {kPercent, kPlain}, {kFlagText, 0}, {kSIN, 0}, {kYear, 0}, {kYear2, 0}, {kMonth, 0}, {kDay, 0},
      {kPhone, 0}, {kIdNumber, 0}, {kPartnership, 0}, {kPartnership2, 0}, {kBusinessNumber, 0},
      {kTaxShelter, 0}, {99, 0}};
  const std::pair<char, char> separators[] = {{',', '.'}, {'.', ','}, {' ', ','}, {'\'', '.'}};
  int compared = 0;
  for (const auto& [group, decimal] : separators) {
    engine().groupSep = group;
    engine().decimalSep = decimal;
    for (const char* text : texts)
      for (const auto& [type, subType] : shapes)
        for (int dec : {0, 2, 4}) {
          auto shape = [&](FieldData& f) {
            f.fieldType = type;
            f.fieldSubType = subType;
            f.fieldDec = dec;
          };
          FieldData eager, made, copied;
          shape(eager);
          shape(made);
          shape(copied);
          eager.setFieldValue(text);
          made.storeDeclaredDefault(keptText(text));    // works the store out
          copied.storeDeclaredDefault(keptText(text));  // copies it
          for (const FieldData* f : {&made, &copied}) {
            SCOPED_TRACE(std::string("\"") + text + "\" type " + std::to_string(type) + "/" +
                         std::to_string(subType) + " dec " + std::to_string(dec) + " separators " + group + decimal);
            EXPECT_EQ(f->value().str(), eager.value().str());
            EXPECT_EQ(f->dispValue().str(), eager.dispValue().str());
            EXPECT_EQ(std::bit_cast<std::uint64_t>(f->numValue), std::bit_cast<std::uint64_t>(eager.numValue));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(f->roundValue()), std::bit_cast<std::uint64_t>(eager.roundValue()));
            ++compared;
          }
        }
  }
  EXPECT_EQ(compared, 4 * 29 * 24 * 3 * 2);
  resetEngine();
}

// The fields of one shape read the same kept texts of their default's store
// until one is written: a write, whichever way it comes, gives that field
// the text the write makes on a field that stored the default itself, and
// leaves the kept texts and every other field as they were.
TEST(DeclaredDefaults, AWriteAfterTheDefaultChangesThatFieldOnly) {
  resetEngine();
  const std::string_view& def = keptText("1234.5");
  struct Write {
    const char* how;
    std::function<void(FieldData&)> write;
  };
  const Write writes[] = {
      {"a store of a text", [](FieldData& f) { f.setFieldValue("77"); }},
      {"a store of an amount", [](FieldData& f) { f.storeAmount(5.25, 2); }},
      {"an edit in place", [](FieldData& f) { f.texts().value += "9"; }},
      {"a display edited in place", [](FieldData& f) { f.texts().dispValue += "!"; }},
      {"a clear", [](FieldData& f) { f.texts().value.clear(), f.texts().dispValue.clear(); }},
      {"a text moved in", [](FieldData& f) { f.texts().value = std::string("moved in"); }},
      {"a put-back", [](FieldData& f) { f.putBack({"3", "3.00", 3, 3}); }},
      {"a put-back of a text", [](FieldData& f) { f.putBackText("12"); }},
  };
  for (const Write& w : writes) {
    SCOPED_TRACE(w.how);
    auto money = [](FieldData& f) {
      f.fieldType = kMoney;
      f.fieldDec = 2;
    };
    FieldData eager, written, other;
    money(eager);
    money(written);
    money(other);
    eager.setFieldValue(std::string(def));
    written.storeDeclaredDefault(def);
    other.storeDeclaredDefault(def);
    ASSERT_EQ(other.dispValue().str(), "1,234.50");
    w.write(eager);
    w.write(written);
    EXPECT_EQ(written.value().str(), eager.value().str());
    EXPECT_EQ(written.dispValue().str(), eager.dispValue().str());
    EXPECT_EQ(other.value().str(), "1234.5");
    EXPECT_EQ(other.dispValue().str(), "1,234.50");
    FieldData later;
    money(later);
    later.storeDeclaredDefault(def);
    EXPECT_EQ(later.value().str(), "1234.5");
    EXPECT_EQ(later.dispValue().str(), "1,234.50");
  }
  resetEngine();
}

}  // namespace
}  // namespace ledger::testing
