#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "base/CivilDays.h"
#include "base/MutableOrderedDictionary.h"
#include "engine/field/WholeCount.h"
#include "engine/model/Couple.h"
#include "engine/model/Dates.h"
#include "engine/model/JurisdictionNames.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "forms/provincial/mj/OtherJurisdictions.h"
#include "tests/engine/TestForms.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

class Helpers : public EngineTest {
 protected:
  void SetUp() override { boot(registerTestForms, testCatalogue()); }
};

TEST_F(Helpers, MessageBoxesUseTheirButtonsAndAnswers) {
  platform.answer(AlertAnswer::No);
  EXPECT_EQ(getMsgBox("Continue?"), 0);
  EXPECT_EQ(getMsgBox("Continue?"), 1);  // default button
  platform.answer(AlertAnswer::Cancel);
  EXPECT_EQ(getMsgBox1("Save?"), -1);
  platform.answer(AlertAnswer::No);
  EXPECT_EQ(getMsgBox1("Save?"), 0);
  MsgBox("100% sure");
  ASSERT_EQ(platform.alerts.size(), 5u);
  EXPECT_EQ(platform.alerts[0].buttons, AlertButtons::YesNo);
  EXPECT_EQ(platform.alerts[2].buttons, AlertButtons::YesNoCancel);
  EXPECT_EQ(platform.alerts[4].text, "100% sure");
  EXPECT_EQ(platform.alerts[4].title, " ");
}

TEST_F(Helpers, RefusedEntryMessageReturnsFocusAndNamesTheImportField) {
  setMsgBox("Line 31270 can't be greater than $5,000.");
  EXPECT_EQ(platform.focusRequests, 1);
  engine().importing = true;
  engine().importField = "box14_1";
  setMsgBox("Bad amount.");
  EXPECT_EQ(platform.lastAlertText(), "Field validation error: box14_1\n\nBad amount.");
}

// What format writes is what printf writes, whether it writes the text
// itself (plain "%s", "%d", "%i" and "%%": the numbered names and wordings)
// or hands the format on (a flag, a width, a precision, a length or a
// floating conversion), short or longer than any small buffer.
TEST(Format, WritesWhatPrintfWrites) {
  const std::string longText(300, 'x');
  EXPECT_EQ(format("%s (line %i)", "Other information", 3), "Other information (line 3)");
  EXPECT_EQ(format("add_box%d_%s", 12, "num"), "add_box12_num");
  EXPECT_EQ(format("%i%% of %d", -5, 2147483647), "-5% of 2147483647");
  EXPECT_EQ(format("%d", -2147483647 - 1), "-2147483648");
  EXPECT_EQ(format("no conversion"), "no conversion");
  EXPECT_EQ(format(""), "");
  EXPECT_EQ(format("[%s]", longText.c_str()), "[" + longText + "]");
  // Handed on: the same texts printf makes.
  EXPECT_EQ(format("row%02d", 7), "row07");
  EXPECT_EQ(format("%5s|%-3d|", "ab", 4), "   ab|4  |");
  EXPECT_EQ(format("%ld and %u", 5L, 4000000000u), "5 and 4000000000");
  EXPECT_EQ(format("%.2f %.0f", 1.005, 2.5), "1.00 2");
  EXPECT_EQ(format("%s then %.1f", longText.c_str(), 0.25), longText + " then 0.2");
}

TEST(IsNumeric, Table) {
  for (const char* t : {"", "0", "000", "007", "12.", "-5", "0.5", ".5", "12.50", "1.2345671"})
    EXPECT_TRUE(isNumeric(t)) << t;
  for (const char* t : {"abc", "1,000", "1e5", " 5", "5a", "1.2345678", "1.50.3"})
    EXPECT_FALSE(isNumeric(t)) << t;
}

// Day numbers from 1970-01-01, worked by hand (365 a year, 366 in a leap
// year, 146,097 in 400 years), on both sides of the years <chrono> holds.
TEST(Dates, CivilDaysCountFrom1970OnEverySideOfTheCalendarsYears) {
  struct Case {
    std::int64_t year;
    unsigned month, day;
    std::int64_t days;
  };
  const Case cases[] = {
      {1970, 1, 1, 0},
      {1969, 12, 31, -1},
      {2000, 3, 1, 30 * 365 + 7 + 31 + 29},  // 1972 ... 1996 and 2000 leap
      {2019, 12, 31, 49 * 365 + 12 + 364},
      {2370, 1, 1, 146097},                  // one era after 1970
      {1570, 1, 1, -146097},
      {1970 + 400 * 100, 1, 1, 146097 * 100},  // past <chrono>'s last year
      {1970 - 400 * 100, 1, 1, -146097 * 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(daysFromCivil(c.year, c.month, c.day), c.days) << c.year << "-" << c.month << "-" << c.day;
    const CivilDate back = civilFromDays(c.days);
    EXPECT_EQ(back.year, c.year) << c.days;
    EXPECT_EQ(back.month, c.month) << c.days;
    EXPECT_EQ(back.day, c.day) << c.days;
  }
  EXPECT_TRUE(isDate(40000, 2, 29));  // divisible by 400
  EXPECT_FALSE(isDate(40100, 2, 29));
  EXPECT_EQ(DateSerial(99999, 12, 32).text(), "100000-01-01");
}

TEST(Dates, SerialRollsOverAndIsDateChecksRealDays) {
  EXPECT_EQ(DateSerial(2019, 13, 1).text(), "2020-01-01");
  EXPECT_EQ(DateSerial(2019, 2, 29).text(), "2019-03-01");
  EXPECT_EQ(DateSerial(2019, 1, 0).text(), "2018-12-31");
  EXPECT_EQ(DateSerial(2019, 0, 15).text(), "2018-12-15");
  EXPECT_EQ(DateSerial(2020, 3, 1).dayNumber - DateSerial(2020, 2, 1).dayNumber, 29);
  EXPECT_FALSE(isDate(2019, 2, 29));
  EXPECT_TRUE(isDate(2020, 2, 29));
  EXPECT_FALSE(isDate(2019, 13, 1));
  EXPECT_FALSE(isDate(2019, 4, 31));
  EXPECT_TRUE(DateSerial(2019, 12, 31) < DateSerial(2020, 1, 1));
}

TEST_F(Helpers, OtherReturnAndJurisdictionLines) {
  EXPECT_EQ(getSpouse(), 1);
  EXPECT_EQ(getSavedTaxpayer(), -1);
  engine().taxpayerNumber = 2;
  EXPECT_EQ(getSavedTaxpayer(), 1);
  EXPECT_EQ(lineFromProvMJ("QC"), "line52140");
  EXPECT_EQ(lineFromProvMJ("NU"), "line52230");
  EXPECT_EQ(lineFromProvMJ("XX"), "");
  EXPECT_FALSE(if_self_employ_province("NR"));
  EXPECT_EQ(Space(3), "&nbsp;&nbsp;&nbsp;");
  EXPECT_EQ(Space(0), "");
}

TEST_F(Helpers, ValidateFieldAsksTheEditorToCommit) {
  EXPECT_TRUE(validateField());
  EXPECT_EQ(platform.reviewCloses, 1);
  EXPECT_EQ(platform.blurRequests, 1);
  EXPECT_TRUE(validateField1());
  EXPECT_EQ(platform.reviewCloses, 1);
}

// Storing under a key already present replaces the key's value; the old
// value keeps its place in the list, and removing it leaves the key alone.
TEST(OrderedDictionary, AKeyStoredAgainTakesTheNewValueAndTheListKeepsBoth) {
  MutableOrderedDictionary<const char*> d;
  const char* u = "U";
  const char* v = "V";
  d.setObject(u, "x");
  d.setObject(v, "x");
  EXPECT_EQ(d.objectForKey("x"), v);
  ASSERT_EQ(d.count(), 2u);
  EXPECT_EQ(d.objectAtIndex(0), u);
  EXPECT_EQ(d.objectAtIndex(1), v);
  d.removeObjectAtIndex(0);  // u: no key maps to it any more
  EXPECT_EQ(d.objectForKey("x"), v);
  EXPECT_EQ(d.objectAtIndex(0), v);
}

TEST(OrderedDictionary, KeepsListOrderThroughInsertReplaceAndRemove) {
  MutableOrderedDictionary<const char*> d;
  const char* u = "U";
  const char* v = "V";
  const char* w = "W";
  d.setObject(u, "x");
  d.setObject(v, "y");
  EXPECT_EQ(d.objectAtIndex(0), u);
  EXPECT_EQ(d.objectAtIndex(1), v);
  EXPECT_EQ(d.count(), 2u);
  EXPECT_EQ(d.objectForKey("y"), v);
  d.setObject(w, "z", 0);
  EXPECT_EQ(d.objectAtIndex(0), w);
  EXPECT_EQ(d.objectAtIndex(1), u);
  EXPECT_EQ(d.objectAtIndex(2), v);
  d.removeObjectAtIndex(2);
  EXPECT_EQ(d.objectForKey("y"), nullptr);
  EXPECT_EQ(d.count(), 2u);
  d.sortUsing([](const char* a, const char* b) { return std::string(a) < b; });
  EXPECT_EQ(d.objectAtIndex(0), u);
  EXPECT_EQ(d.objectForKey("z"), w);
  int seen = 0;
  d.objectEnumerator();
  while (d.nextObject()) ++seen;
  EXPECT_EQ(seen, 2);
  d.removeAllObjects();
  EXPECT_EQ(d.count(), 0u);
  EXPECT_EQ(d.objectForKey("x"), nullptr);
}

// A version names one state of one dictionary: dictionaries made and changed
// on several threads, past the runs each thread numbers from, never share a
// number, and a copy keeps its original's until either changes.
TEST(OrderedDictionary, VersionsAreNeverGivenTwiceAcrossDictionariesAndThreads) {
  constexpr int kThreads = 4;
  constexpr int kDictionaries = 40000;  // two numbers each: together past a thread's run
  std::vector<std::vector<std::uint64_t>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&seen, i] {
      for (int k = 0; k < kDictionaries; ++k) {
        MutableOrderedDictionary<const char*> d;
        seen[i].push_back(d.version());
        d.setObject("v", "k");
        seen[i].push_back(d.version());
      }
    });
  for (std::thread& t : threads) t.join();
  std::vector<std::uint64_t> all;
  for (const auto& one : seen) all.insert(all.end(), one.begin(), one.end());
  ASSERT_EQ(all.size(), std::size_t{2} * kThreads * kDictionaries);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  EXPECT_EQ(std::count(all.begin(), all.end(), 0u), 0);

  MutableOrderedDictionary<const char*> a;
  a.setObject("v", "k");
  MutableOrderedDictionary<const char*> b = a;
  EXPECT_EQ(b.version(), a.version());
  b.setObject("w", "l");
  EXPECT_NE(b.version(), a.version());
  EXPECT_FALSE(std::binary_search(all.begin(), all.end(), b.version()));
  EXPECT_FALSE(std::binary_search(all.begin(), all.end(), a.version()));
}

}  // namespace
// An amount read as a count: a huge entry or a slot number far out of range
// stays an int a few can be added to or taken from.
TEST(WholeCount, HoldsAnyAmountWithinABillion) {
  const std::pair<double, int> cases[] = {
      {2.9, 2},   {-2.9, -2},       {0, 0},           {1e13, 1000000000},
      {-1e13, -1000000000},         {1e9, 1000000000}, {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), 1000000000},
  };
  for (const auto& [amount, count] : cases) EXPECT_EQ(wholeCount(amount), count) << amount;
}

}  // namespace ledger::testing
