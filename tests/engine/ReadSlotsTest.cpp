// A calculation's read of a literal name takes the number at its read slot
// at once: these pin that it reads what the full read by name reads,
// whatever happens to the links, the sources and the names meanwhile.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/ReadCursor.h"
#include "engine/field/SrcFields.h"
#include "engine/memory/LinkRun.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"

namespace ledger::testing {
namespace {

struct Calculating {
  FieldData cur, a, b, c, other;
  LinkMap& links = cur.calculationLocal.srcField;
  // The links' blocks come from `run` when one is given (it outlives them).
  explicit Calculating(LinkRun* run = nullptr) {
    for (FieldData* f : {&a, &b, &c, &other}) f->fieldType = kMoney;
    a.numValue = 1;
    b.numValue = 2;
    c.numValue = 3;
    other.numValue = 40;
    links.try_emplace(LinkKey::of("a"), &a, run);
    links.try_emplace(LinkKey::of("b"), &b, run);
    links.try_emplace(LinkKey::of("T4+c"), &c, run);
  }

  // One calculation of `cur`, as FieldData::calculate starts it, making the
  // reads `body` makes.
  template <class Body>
  void calculate(Body body) {
    FieldData* saved = engine().currCalculationField;
    engine().currCalculationField = &cur;
    {
      const detail::CalculationReads reads(links.readRange(), &links);
      body();
    }
    engine().currCalculationField = saved;
  }
  std::vector<double> readAll() {
    std::vector<double> got;
    calculate([&] { got = {fieldNumber("a"), fieldNumber("b"), fieldNumber("c", "T4")}; });
    return got;
  }
};

using Numbers = std::vector<double>;

TEST(ReadSlotsTest, ReadsAtTheirSlotsFollowTheLinksAndTheirSources) {
  Calculating s;
  // The first calculations record the reads, the next ones take them.
  for (int round = 0; round < 4; ++round) EXPECT_EQ(s.readAll(), (Numbers{1, 2, 3})) << round;

  // A source's number changes: the slot reads it where it stands.
  s.b.numValue = 7;
  EXPECT_EQ(s.readAll(), (Numbers{1, 7, 3}));

  // A link pointed elsewhere (a copy removed, its reader relinked).
  s.links.setField(s.links.find("b"), &s.other);
  EXPECT_EQ(s.readAll(), (Numbers{1, 40, 3}));
  EXPECT_EQ(s.readAll(), (Numbers{1, 40, 3}));
  // ... or written through the map's index.
  s.links["b"] = &s.b;
  EXPECT_EQ(s.readAll(), (Numbers{1, 7, 3}));

  // The first link goes, the others move up one place.
  s.links.erase("a");
  EXPECT_EQ(s.readAll(), (Numbers{0, 7, 3}));
  EXPECT_EQ(s.readAll(), (Numbers{0, 7, 3}));

  // The block grows out of its room: its slots are made anew.
  std::vector<FieldData> more(40);
  std::vector<std::string> names;
  for (std::size_t k = 0; k < more.size(); ++k) names.push_back("more" + std::to_string(k));
  for (std::size_t k = 0; k < more.size(); ++k) s.links.try_emplace(LinkKey::of(names[k]), &more[k]);
  s.links.try_emplace(LinkKey::of("a"), &s.other);
  EXPECT_EQ(s.readAll(), (Numbers{40, 7, 3}));
  EXPECT_EQ(s.readAll(), (Numbers{40, 7, 3}));

  // Read out of order and in part, the reads still find their own links.
  double c = 0, b = 0, a = 0;
  s.calculate([&] {
    c = fieldNumber("c", "T4");
    b = fieldNumber("b");
    a = fieldNumber("a");
  });
  EXPECT_EQ((Numbers{a, b, c}), (Numbers{40, 7, 3}));
  s.calculate([&] { b = fieldNumber("b"); });
  EXPECT_EQ(b, 7);
  EXPECT_EQ(s.readAll(), (Numbers{40, 7, 3}));
}

// The links a start makes stand in blocks of their return's run, which hold
// no marks: the first marks and then the slots move the links into a block
// of their own. The reads follow them there, through a change of the links
// and the block's growth back into the run, and the run's other blocks
// keep their links (the sanitizer build sees a block freed twice, or freed
// by the map while its run still holds it).
TEST(ReadSlotsTest, LinksOfARunTakeTheirMarksAndSlotsInABlockOfTheirOwn) {
  LinkRun run;
  FieldData d;
  LinkMap beside;
  beside.try_emplace(LinkKey::of("d"), &d, &run);
  Calculating s(&run);
  LinkMap after;
  after.try_emplace(LinkKey::of("e"), &s.other, &run);
  auto othersKept = [&] {
    return beside.size() == 1 && beside.find("d")->second == &d && after.size() == 1 &&
           after.find("e")->second == &s.other;
  };
  for (int round = 0; round < 4; ++round) {
    EXPECT_EQ(s.readAll(), (Numbers{1, 2, 3})) << round;
    EXPECT_TRUE(othersKept()) << round;
  }
  s.b.numValue = 20;
  EXPECT_EQ(s.readAll(), (Numbers{1, 20, 3}));
  s.links.erase("a");
  EXPECT_EQ(s.readAll(), (Numbers{0, 20, 3}));
  EXPECT_EQ(s.readAll(), (Numbers{0, 20, 3}));

  // Grown back into the run, then marked and slotted again.
  std::vector<FieldData> more(6);
  for (std::size_t k = 0; k < more.size(); ++k)
    s.links.try_emplace(LinkKey::of("more" + std::to_string(k)), &more[k], &run);
  s.links.try_emplace(LinkKey::of("a"), &s.other, &run);
  for (int round = 0; round < 4; ++round) EXPECT_EQ(s.readAll(), (Numbers{40, 20, 3})) << round;
  EXPECT_TRUE(othersKept());
  s.links.clear();
  EXPECT_EQ(s.readAll(), (Numbers{0, 0, 0}));
  EXPECT_TRUE(othersKept());
}

// A field of one source from a run holds it alone, with no block: its
// second calculation moves it into a block with its mark and slot, which
// the reads follow through a change of the source and of the link.
TEST(ReadSlotsTest, ALoneLinkOfARunIsReadAtItsSlotOnceMovedIntoABlock) {
  LinkRun run;
  FieldData cur, a, other;
  a.fieldType = other.fieldType = kMoney;
  a.numValue = 5;
  other.numValue = 9;
  LinkMap& links = cur.calculationLocal.srcField;
  links.try_emplace(LinkKey::of("T4+a"), &a, &run);
  const char* form = "T4";
  const std::uint64_t mark = readMark("a", form);
  ASSERT_NE(mark, 0u);
  auto read = [&] {
    FieldData* saved = engine().currCalculationField;
    engine().currCalculationField = &cur;
    double got = 0;
    {
      const detail::CalculationReads reads(links.readRange(), &links);
      got = fieldNumber("a", form);
    }
    engine().currCalculationField = saved;
    return got;
  };
  EXPECT_EQ(read(), 5);
  EXPECT_EQ(links.atMark(mark), nullptr);  // the first calculation marks nothing
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(read(), 5) << round;
    EXPECT_EQ(links.atMark(mark), &a) << round;
  }
  a.numValue = 6;
  EXPECT_EQ(read(), 6);
  links.setField(links.begin(), &other);
  EXPECT_EQ(read(), 9);
  EXPECT_EQ(read(), 9);
  links.erase("T4+a");
  EXPECT_EQ(read(), 0);
  EXPECT_EQ(read(), 0);

  // A lone link read outside a calculation is marked by its first read.
  LinkMap direct;
  direct.try_emplace(LinkKey::of("T4+a"), &a, &run);
  EXPECT_EQ(direct.findRead(form, "a"), &a);
  EXPECT_EQ(direct.atMark(mark), &a);
  EXPECT_EQ(direct.findRead(form, "a"), &a);
}

TEST(ReadSlotsTest, AFieldWorkedOutOnceHoldsNoMarksAndItsLaterCalculationsReadTheSame) {
  Calculating s;
  const char* a = "a";
  const std::uint64_t mark = readMark(a, {});
  ASSERT_NE(mark, 0u);
  // The first calculation reads by text, twice the same, and marks nothing.
  s.calculate([&] { EXPECT_EQ((Numbers{fieldNumber(a), fieldNumber(a), fieldNumber("b")}), (Numbers{1, 1, 2})); });
  EXPECT_EQ(s.links.atMark(mark), nullptr);
  // The second marks its reads (and records them); the third takes them.
  for (int round = 0; round < 2; ++round) {
    s.calculate([&] { EXPECT_EQ((Numbers{fieldNumber(a), fieldNumber(a), fieldNumber("b")}), (Numbers{1, 1, 2})); });
    EXPECT_EQ(s.links.atMark(mark), &s.a) << round;
  }
  // Links read outside any calculation are marked by their first read, as before.
  LinkMap direct;
  direct.try_emplace(LinkKey::of("a"), &s.a);
  EXPECT_EQ(direct.findRead({}, a), &s.a);
  EXPECT_EQ(direct.atMark(mark), &s.a);
}

TEST(ReadSlotsTest, ANameThatMayChangeIsReadByItsTextEveryTime) {
  Calculating s;
  char name[] = "a";  // on the stack: its bytes may change between reads
  std::vector<double> got;
  for (const char* now : {"a", "b", "a", "b"}) {
    std::strcpy(name, now);
    s.calculate([&] { got.push_back(fieldNumber(name)); });
  }
  EXPECT_EQ(got, (Numbers{1, 2, 1, 2}));
  // A form name in a buffer, emptied: "c" of no form is no source.
  char form[] = "T4";
  s.calculate([&] { got = {fieldNumber("c", form)}; });
  form[0] = '\0';
  s.calculate([&] { got.push_back(fieldNumber("c", form)); });
  EXPECT_EQ(got, (Numbers{3, 0}));
}

TEST(ReadSlotsTest, ANestedCalculationThatFreesTheSlotsLeavesTheOuterReadsRight) {
  Calculating s;
  // The second calculation records its reads in the slots.
  s.readAll();
  s.readAll();
  FieldData inner;
  std::vector<FieldData> more(40);
  std::vector<std::string> names;
  for (std::size_t k = 0; k < more.size(); ++k) names.push_back("grown" + std::to_string(k));
  double a = 0, b = 0, c = 0;
  s.calculate([&] {
    a = fieldNumber("a");
    // A calculation the outer one starts (a store passed on) grows the
    // outer field's links and points "b" elsewhere.
    {
      const detail::CalculationReads reads(inner.calculationLocal.srcField.readRange(),
                                           &inner.calculationLocal.srcField);
      for (std::size_t k = 0; k < more.size(); ++k) s.links.try_emplace(LinkKey::of(names[k]), &more[k]);
      s.links.setField(s.links.find("b"), &s.other);
    }
    b = fieldNumber("b");
    c = fieldNumber("c", "T4");
  });
  EXPECT_EQ((Numbers{a, b, c}), (Numbers{1, 40, 3}));
}

TEST(ReadSlotsTest, OutsideACalculationAndUnderAWatchNoSlotIsTaken) {
  Calculating s;
  s.readAll();
  // No calculation under way: no source at all.
  EXPECT_EQ(fieldNumber("a"), 0);
  // A watch set while a calculation reads sees every read after, the ones
  // the slots would have taken too.
  std::vector<const FieldData*> seen;
  s.calculate([&] {
    watchSourceReads(
        [](const FieldData&, const FieldData& source, void* context) {
          static_cast<std::vector<const FieldData*>*>(context)->push_back(&source);
        },
        &seen);
    EXPECT_EQ(fieldNumber("a"), 1);
    EXPECT_EQ(fieldNumber("b"), 2);
    watchSourceReads(nullptr, nullptr);
  });
  EXPECT_EQ(seen, (std::vector<const FieldData*>{&s.a, &s.b}));
}

}  // namespace
}  // namespace ledger::testing
