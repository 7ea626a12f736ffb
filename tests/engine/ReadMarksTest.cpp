// A calculation's read finds its link by the names' addresses once it has
// found it by their text: these pin that it always finds what the text
// names, whatever happens to the links and to texts built at run time.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/field/SrcFields.h"
#include "engine/model/FieldData.h"

namespace ledger::testing {
namespace {

struct Sources {
  FieldData a, b, c, box14, other;
  LinkMap links;
  Sources() {
    links.try_emplace(LinkKey::of("a"), &a);
    links.try_emplace(LinkKey::of("b"), &b);
    links.try_emplace(LinkKey::of("T4+box14"), &box14);
    links.try_emplace(LinkKey::of("c"), &c);
  }
};

TEST(ReadMarksTest, LiteralNamesFindWhatTheirTextNames) {
  Sources s;
  // Read again and again, in and out of order, so that every read after the
  // first goes by its marks.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(s.links.findRead({}, "a"), &s.a);
    EXPECT_EQ(s.links.findRead({}, "b"), &s.b);
    EXPECT_EQ(s.links.findRead("T4", "box14"), &s.box14);
    EXPECT_EQ(s.links.findRead({}, "c"), &s.c);
    EXPECT_EQ(s.links.findRead({}, "b"), &s.b);
    EXPECT_EQ(s.links.findRead({}, "a"), &s.a);
    // The key whole, with no form, is the same link.
    EXPECT_EQ(s.links.findRead({}, "T4+box14"), &s.box14);
    // No such link: nothing, however often asked.
    EXPECT_EQ(s.links.findRead({}, "d"), nullptr);
    EXPECT_EQ(s.links.findRead("T4A", "box14"), nullptr);
    EXPECT_EQ(s.links.findRead("T4", "box1"), nullptr);
  }
}

// The links change under marked reads: a link removed, one added, the block
// grown. Each read still finds the link its text names.
TEST(ReadMarksTest, MarksFollowTheLinksAsTheyChange) {
  Sources s;
  auto readAll = [&] {
    return std::vector<FieldData*>{s.links.findRead({}, "a"), s.links.findRead({}, "b"),
                                   s.links.findRead("T4", "box14"), s.links.findRead({}, "c"),
                                   s.links.findRead({}, "e")};
  };
  using Found = std::vector<FieldData*>;
  EXPECT_EQ(readAll(), (Found{&s.a, &s.b, &s.box14, &s.c, nullptr}));
  EXPECT_EQ(readAll(), (Found{&s.a, &s.b, &s.box14, &s.c, nullptr}));

  // The first link goes: the others move up one place.
  s.links.erase("a");
  EXPECT_EQ(readAll(), (Found{nullptr, &s.b, &s.box14, &s.c, nullptr}));
  EXPECT_EQ(readAll(), (Found{nullptr, &s.b, &s.box14, &s.c, nullptr}));

  // A link in the middle goes, and a new one takes the last place.
  s.links.erase("T4+box14");
  FieldData e;
  s.links.try_emplace(LinkKey::of("e"), &e);
  EXPECT_EQ(readAll(), (Found{nullptr, &s.b, nullptr, &s.c, &e}));
  EXPECT_EQ(readAll(), (Found{nullptr, &s.b, nullptr, &s.c, &e}));

  // A link pointed elsewhere (a copy removed, its reader relinked) is read
  // where it points now.
  s.links.setField(s.links.find("b"), &s.other);
  EXPECT_EQ(readAll(), (Found{nullptr, &s.other, nullptr, &s.c, &e}));

  // Many links: the block grows out of its room.
  std::vector<FieldData> more(40);
  std::vector<std::string> names;
  for (std::size_t k = 0; k < more.size(); ++k) names.push_back("more" + std::to_string(k));
  for (std::size_t k = 0; k < more.size(); ++k) s.links.try_emplace(LinkKey::of(names[k]), &more[k]);
  s.links.try_emplace(LinkKey::of("a"), &s.a);
  EXPECT_EQ(readAll(), (Found{&s.a, &s.other, nullptr, &s.c, &e}));
  EXPECT_EQ(readAll(), (Found{&s.a, &s.other, nullptr, &s.c, &e}));
  for (std::size_t k = 0; k < more.size(); ++k) EXPECT_EQ(s.links.findRead({}, names[k]), &more[k]) << names[k];
}

// The inline read by a mark finds what the full read finds, or nothing
// (the read then goes the full way): before a name is marked, after its link
// went, when another link took its place, and after the block grew.
TEST(ReadMarksTest, TheInlineReadFindsWhatTheFullReadFinds) {
  Sources s;
  struct Read {
    std::string_view form, field;
  };
  const Read reads[] = {{{}, "c"}, {{}, "a"}, {"T4", "box14"}, {{}, "a"}, {{}, "b"}, {{}, "e"}, {{}, "c"}};
  // Each read's inline result, then the full read's: they agree wherever
  // the inline read finds a link, and the inline read finds every marked one.
  auto agree = [&](const char* when) {
    for (int round = 0; round < 2; ++round)
      for (const Read& r : reads) {
        const std::uint64_t mark = readMark(r.field, r.form);
        ASSERT_NE(mark, 0u) << "literal names are marked";
        FieldData* inlined = s.links.atMark(mark);
        FieldData* full = s.links.findRead(r.form, r.field);
        if (inlined) { EXPECT_EQ(inlined, full) << when << ": " << r.form << "+" << r.field; }
        if (round == 1 && full) { EXPECT_EQ(s.links.atMark(mark), full) << when << ": marked by the read before"; }
      }
  };
  // Nothing is marked before the first read.
  EXPECT_EQ(s.links.atMark(readMark("a", {})), nullptr);
  agree("first reads");
  s.links.erase("a");
  EXPECT_EQ(s.links.atMark(readMark("a", {})), nullptr) << "the mark goes with its link";
  agree("a link removed");
  FieldData e;
  s.links.erase("T4+box14");
  s.links.try_emplace(LinkKey::of("e"), &e);
  EXPECT_EQ(s.links.atMark(readMark("box14", "T4")), nullptr);
  agree("a link in another's place");
  std::vector<FieldData> more(40);
  for (std::size_t k = 0; k < more.size(); ++k) s.links.try_emplace(LinkKey::of("more" + std::to_string(k)), &more[k]);
  s.links.try_emplace(LinkKey::of("a"), &s.a);
  EXPECT_EQ(s.links.atMark(readMark("c", {})), nullptr) << "a grown block is marked anew";
  agree("the block grown");
  EXPECT_EQ(s.links.atMark(readMark("a", {})), &s.a);
  EXPECT_EQ(s.links.atMark(readMark("e", {})), &e);
}

// Names built at run time may stand at the same address with other words
// (one buffer rewritten, a text built again): they are read by their text,
// never taken for a name read before from there.
TEST(ReadMarksTest, NamesBuiltAtRunTimeAreReadByTheirText) {
  Sources s;
  char buffer[16];
  const struct {
    const char* name;
    FieldData* found;
  } cases[] = {{"a", &s.a}, {"b", &s.b}, {"c", &s.c}, {"d", nullptr}, {"a", &s.a}, {"c", &s.c}};
  for (int round = 0; round < 2; ++round)
    for (const auto& c : cases) {
      std::strcpy(buffer, c.name);
      const char* at = buffer;
      EXPECT_EQ(s.links.findRead({}, at), c.found) << c.name;
      const std::string text = c.name;
      EXPECT_EQ(s.links.findRead({}, text), c.found) << c.name;
    }
  // The form built at run time too, in one buffer.
  std::string form = "T4";
  EXPECT_EQ(s.links.findRead(form, "box14"), &s.box14);
  form = "T5";
  EXPECT_EQ(s.links.findRead(form, "box14"), nullptr);
  form = "T4";
  EXPECT_EQ(s.links.findRead(form, "box14"), &s.box14);
}

// Only names in the program's read-only data are marked: a text that may
// change never is, and the mark tells both names and their lengths apart.
TEST(ReadMarksTest, OnlyTextsThatCannotChangeAreMarked) {
  static constexpr char kConstant[] = "line10100";
  const std::string text = "line10100";
  static char rewritable[] = "line10100";
  const struct {
    std::string_view field, form;
    bool marked;
  } cases[] = {
      {"line10100", {}, true},
      {kConstant, "T4", true},
      {text, {}, false},
      {rewritable, {}, false},
      {"line10100", text, false},
      {{}, "T4", false},
  };
  for (const auto& c : cases) EXPECT_EQ(readMark(c.field, c.form) != 0, c.marked) << c.field << " " << c.form;
  const std::string_view whole = "line10100";
  EXPECT_NE(readMark(whole, {}), readMark(whole.substr(0, 6), {}));
  EXPECT_NE(readMark("box14", "T4"), readMark("box14", "T5"));
  EXPECT_NE(readMark("box14", "T4"), readMark("box14", {}));
}

// A name read first from a literal and then from a text built at run time
// (and the other way round) finds the same link.
TEST(ReadMarksTest, TheSameNameFromAnyTextFindsTheSameLink) {
  Sources s;
  const std::string built = "b", form = "T4";
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(s.links.findRead({}, "b"), &s.b);
    EXPECT_EQ(s.links.findRead({}, built), &s.b);
    EXPECT_EQ(s.links.findRead(form, "box14"), &s.box14);
    EXPECT_EQ(s.links.findRead("T4", "box14"), &s.box14);
    // The prefix of a literal is another name.
    EXPECT_EQ(s.links.findRead({}, std::string_view("box14").substr(0, 3)), nullptr);
  }
}

}  // namespace
}  // namespace ledger::testing
