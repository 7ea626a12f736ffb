/*
 * Checks how a field turns a typed text into its stored value, number, rounded amount and shown
 * text, and when storing a text the field already holds may stop early. The plain tests build bare
 * FieldData objects after resetEngine(), because parsing and display read engine-wide state such
 * as the separators and the clearing flag. The FieldValueTest cases boot the small test forms
 * instead, so that a store also goes through percentages and dependants. The held-text tests set
 * setFieldValue() beside putBackText(), which does the full parse and so gives the result the
 * early return must match.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "tests/engine/TestForms.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// One row of the table: how the field is set up, what is typed, and the stored text, number,
// rounded amount and shown text that must come out.
struct StoreCase {
  int type;
  int subType;
  // Null takes the default chosen in the test body, two decimals for kMoney and none for the other
  // types; a text such as "0" overrides it.
  const char* dec;
  const char* entry;
  const char* value;
  // The number as held, after the type's own rounding: a money entry of 1234.567 is held as
  // 1234.57 even where fieldDec is 0.
  double num;
  double round;  // NaN: untouched
  const char* disp;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoreCase; without it a failing row would be printed as raw bytes.
void PrintTo(const StoreCase& c, std::ostream* os) {
  *os << "type " << c.type << "/" << c.subType << " entry '" << c.entry << "'";
}

class FieldStore : public ::testing::TestWithParam<StoreCase> {};

TEST_P(FieldStore, ParsesStoresAndDisplaysByType) {
  const StoreCase& c = GetParam();
  resetEngine();
  FieldData f;
  f.fieldType = c.type;
  f.fieldSubType = c.subType;
  f.fieldDec = c.dec ? std::atoi(c.dec) : (c.type == kMoney ? 2 : 0);
  // Seeded with an amount no row expects, so that a type which leaves the rounded amount alone can
  // be told from one that stores 0 in it.
  f.texts().roundValue = -99;
  f.setFieldValue(c.entry);
  EXPECT_EQ(f.value(), c.value);
  EXPECT_DOUBLE_EQ(f.numValue, c.num);
  // NaN compares unequal even to itself, so the marker has to be recognised with isnan and not
  // with ==.
  if (!std::isnan(c.round)) {
    EXPECT_DOUBLE_EQ(f.roundValue(), c.round);
  } else {
    EXPECT_EQ(f.roundValue(), -99);
  }
  EXPECT_EQ(f.dispValue(), c.disp);
}

constexpr double kUntouched = std::numeric_limits<double>::quiet_NaN();

// Worked rows: a percentage is held as a share with two decimals more than fieldDec, so 12.5 with
// none gives 0.125, held as 0.13 and shown as 13%, while 33.3367 with two gives 0.3334. For money
// of 1234.567 with fieldDec 0, the plain sub-type still shows cents and only kDecimals shows
// 1,235. A SIN is grouped from the right, so ten digits give 1234-567-890. A phone number keeps
// its first ten digits, and an extension is dropped. kIdNumber pads the stored value as well as
// the shown text.
INSTANTIATE_TEST_SUITE_P(
    EveryType, FieldStore,
    ::testing::Values(
        StoreCase{kMoney, 0, nullptr, "$1,234.5", "1234.5", 1234.5, 1234.5, "1,234.50"},
        StoreCase{kMoney, 0, nullptr, "1,234.50", "1234.50", 1234.5, 1234.5, "1,234.50"},
        StoreCase{kMoney, 0, "0", "1234.567", "1234.567", 1234.57, 1235, "1,234.57"},
        StoreCase{kMoney, kDecimals, "0", "1234.567", "1234.567", 1234.57, 1235, "1,235"},
        StoreCase{kMoney, 0, nullptr, "0", "0", 0, 0, ""},
        StoreCase{kMoney, 0, nullptr, "-5", "-5", -5, -5, "-5.00"},
        StoreCase{kMoney, 0, nullptr, "-1234567.891", "-1234567.891", -1234567.89, -1234567.89,
                  "-1,234,567.89"},
        StoreCase{kMoney, 0, nullptr, "abc", "abc", 0, 0, ""},
        StoreCase{kMoney, 0, nullptr, "12abc", "12abc", 12, 12, "12.00"},
        StoreCase{kPercent, 0, nullptr, "15", "15", 0.15, kUntouched, "15%"},
        StoreCase{kPercent, 0, nullptr, "12.5", "12.5", 0.13, kUntouched, "13%"},
        StoreCase{kPercent, 0, nullptr, "0", "0", 0, kUntouched, "0%"},
        StoreCase{kPercent, 0, "2", "33.3367%", "33.3367", 0.3334, kUntouched, "33.34%"},
        StoreCase{kNumber, 0, "3", "1,000.1234", "1000.1234", 1000.123, 1000.123, "1,000.123"},
        StoreCase{kNumber, 0, nullptr, "0", "0", 0, 0, ""},
        StoreCase{kSIN, 0, nullptr, "012345678", "012345678", 12345678, kUntouched, "012-345-678"},
        StoreCase{kSIN, 0, nullptr, "046-454-286", "046454286", 46454286, kUntouched, "046-454-286"},
        StoreCase{kSIN, 0, nullptr, "", "", 0, kUntouched, ""},
        StoreCase{kSIN, 0, nullptr, "1234567890", "1234567890", 1234567890, kUntouched,
                  "1234-567-890"},
        StoreCase{kPhone, 0, nullptr, "(613) 555-1234", "6135551234", 6135551234, kUntouched,
                  "(613) 555-1234"},
        StoreCase{kPhone, 0, nullptr, "613-555-1234 ext 5", "6135551234", 6135551234, kUntouched,
                  "(613) 555-1234"},
        StoreCase{kYear, 0, nullptr, "19", "19", 19, kUntouched, "0019"},
        StoreCase{kYear, 0, nullptr, "2019", "2019", 2019, kUntouched, "2019"},
        StoreCase{kYear, 0, nullptr, "0", "0", 0, kUntouched, ""},  // a year 0 shows nothing
        StoreCase{kDay, 0, nullptr, "0", "0", 0, kUntouched, ""},
        StoreCase{kYear2, 0, nullptr, "5", "5", 5, kUntouched, "05"},
        StoreCase{kMonth, 0, nullptr, "13", "13", 13, kUntouched, "13"},
        StoreCase{kMonth, 0, nullptr, "0", "0", 0, kUntouched, ""},
        StoreCase{kDay, 0, nullptr, "7", "7", 7, kUntouched, "07"},
        StoreCase{kIdNumber, 0, nullptr, "1234567", "01234567", 1234567, kUntouched, "01234567"},
        StoreCase{kIdNumber, 0, nullptr, "", "", 0, kUntouched, ""},
        // Padded whole numbers: rounded, signed, wider than the pattern.
        StoreCase{kDay, 0, nullptr, "7.6", "7.6", 8, kUntouched, "08"},
        StoreCase{kMonth, 0, nullptr, "-3", "-3", -3, kUntouched, "-03"},
        StoreCase{kYear, 0, nullptr, "-2019", "-2019", -2019, kUntouched, "-2019"},
        StoreCase{kIdNumber, 0, nullptr, "123456789", "123456789", 123456789, kUntouched, "123456789"},
        StoreCase{kText, kPostalCode, nullptr, "k1a 0b1", "K1A0B1", 0, kUntouched, "K1A0B1"},
        StoreCase{kText, kPostalCode, nullptr, "k1a0b1", "K1A0B1", 0, kUntouched, "K1A0B1"},
        StoreCase{kText, 0, nullptr, "Jane Doe", "Jane Doe", 0, kUntouched, "Jane Doe"},
        StoreCase{kFlagText, 0, nullptr, "X", "X", 0, kUntouched, "X"},
        StoreCase{kBusinessNumber, 0, nullptr, "123456789RT0001", "123456789RT0001", 0, kUntouched,
                  "123456789RT0001"}));

TEST(FieldStoreDisplay, DisplayParsesBackToTheSameNumber) {
  resetEngine();
  for (int type : {kMoney, kNumber, kPercent, kSIN, kYear, kPhone, kIdNumber}) {
    FieldData f;
    f.fieldType = type;
    f.fieldDec = type == kMoney ? 2 : 1;
    f.setFieldValue("1234567.25");
    // Taken after the first store, because rounding to fieldDec may already have changed the
    // entry: one decimal can't hold the .25. It is this held number, not the typed text, that has
    // to survive being shown and entered again.
    const double n = f.numValue;
    f.setFieldValue(f.dispValue());
    EXPECT_DOUBLE_EQ(f.numValue, n) << "type " << type;
  }
}

TEST(FieldStoreDisplay, UnknownTypeStoresNothingButBlanksOnEmpty) {
  resetEngine();
  FieldData f;
  // No parse handles this type, so a non-empty entry leaves both seeded texts as they were, while
  // an empty one still blanks the shown text.
  f.fieldType = 16;
  f.texts().value = "old";
  f.texts().dispValue = "old";
  f.setFieldValue("new");
  EXPECT_EQ(f.value(), "old");
  EXPECT_EQ(f.dispValue(), "old");
  f.setFieldValue("");
  EXPECT_EQ(f.dispValue(), "");
}

TEST(FieldStoreDisplay, NoAutoClearKeepsAZeroUnlessClearing) {
  resetEngine();
  FieldData f;
  f.fieldType = kMoney;
  f.fieldDec = 2;
  f.noAutoClear = true;
  f.setFieldValue("0");
  EXPECT_EQ(f.dispValue(), "0.00");
  // Clearing outranks noAutoClear. The entry is the same "0" as before, so this store must also
  // notice the changed flag instead of stopping at the text it holds.
  engine().clearing = true;
  f.setFieldValue("0");
  EXPECT_EQ(f.dispValue(), "");
}

// A field keeps its texts in a record made with its first write; until then
// it reads one shared record of empty texts, which no write may reach.
TEST(FieldTextsRecord, MadeByTheFirstWriteOnlyAndNeverShared) {
  resetEngine();
  FieldData fresh, stored;
  for (FieldData* f : {&fresh, &stored}) {
    f->fieldType = kMoney;
    f->fieldDec = 2;
  }
  EXPECT_FALSE(fresh.hasTexts());
  EXPECT_EQ(fresh.value(), "");
  EXPECT_EQ(fresh.dispValue(), "");
  // Compared by bits, since -0.0 would pass an ordinary comparison with 0.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(fresh.roundValue()), 0u);
  // Reads, and a put-back of what an untouched field holds, make no record.
  (void)fresh.fieldValue();
  (void)fresh.fieldRoundValue();
  // held() gives back empty texts and zero amounts here, and putting those back counts as nothing
  // to store.
  fresh.putBack(fresh.held());
  EXPECT_FALSE(fresh.hasTexts());

  stored.setFieldValue("1234.5");
  ASSERT_TRUE(stored.hasTexts());
  EXPECT_EQ(stored.dispValue(), "1,234.50");
  stored.texts().value = "typed";
  stored.storeAmount(-7.25, 2);
  EXPECT_EQ(stored.dispValue(), "-7.25");
  // The other field has been written three ways by now; had any write landed in the shared empty
  // record, this untouched field would show it.
  EXPECT_EQ(fresh.value(), "");
  EXPECT_EQ(fresh.dispValue(), "");
  EXPECT_FALSE(fresh.hasTexts());

  // A put-back of texts or of a rounded amount alone on an untouched field
  // gives it its record, holding exactly what was put back.
  fresh.putBack({"", "", 0, 3});
  // The values go in as stored text, shown text, number and rounded amount. The 3 alone is enough
  // to need a record, since the rounded amount lives there with the texts.
  ASSERT_TRUE(fresh.hasTexts());
  EXPECT_EQ(fresh.roundValue(), 3);
  FieldData other;
  other.putBack({"5", "5.00", 5, 5});
  EXPECT_EQ(other.value(), "5");
  EXPECT_EQ(other.dispValue(), "5.00");
  EXPECT_EQ(other.numValue, 5);
  // A field made after all these writes still reads empty, so the shared record was not changed by
  // a put-back either.
  EXPECT_EQ(FieldData().dispValue(), "");
}

TEST(FieldStoreDisplay, HugeAndNonsenseEntriesNeverCrash) {
  resetEngine();
  FieldData f;
  f.fieldType = kMoney;
  f.fieldDec = 2;
  // Four hundred nines exceed the largest double, about 1.8e308, so the parse has no finite number
  // to keep.
  f.setFieldValue(std::string(400, '9'));
  EXPECT_EQ(f.numValue, 0);  // not a finite number: read as nothing
  // Exponents are not read: the number ends at the "e", which leaves 1 and not 100000.
  f.setFieldValue("1e5");
  EXPECT_EQ(f.numValue, 1);
  f.fieldType = kPhone;
  f.setFieldValue("abc");
  EXPECT_EQ(f.dispValue(), "(000) 000-0000");
}

TEST(FormatNumber, PatternsWithGrouping) {
  resetEngine();
  EXPECT_EQ(FieldData::formatNumber(1000, 2), "1,000.00");
  EXPECT_EQ(FieldData::formatNumber(1234567.891, 0), "1,234,568");
  // An amount that rounds to zero loses its minus sign. In the next line the rounding carries into
  // a new thousands group, so grouping has to follow rounding.
  EXPECT_EQ(FieldData::formatNumber(-0.001, 2), "0.00");
  EXPECT_EQ(FieldData::formatNumber(999.996, 2), "1,000.00");
  EXPECT_EQ(FieldData::formatNumber(12.5, 4), "12.5000");
}

// Short decimals, halves that lie just below in binary, leading zeros of the
// fraction, and amounts past 2^52 units of the last decimal (written by the
// general conversion): each text worked out by hand.
TEST(FormatNumber, EveryRangeOfAmountsAndDecimals) {
  resetEngine();
  // 1.15 is stored in binary as slightly less than 1.15, so rounding its exact value would give
  // 1.1 where 1.2 is wanted. For the large amounts the count of units decides:
  // 90,000,000,000,000.50 with two decimals is about 9.0e15 units, past 2^52 (about 4.5e15), while
  // 123,456,789,012.34 is about 1.2e13 and stays below.
  const struct {
    double number;
    int dec;
    const char* shown;
  } cases[] = {
      {0.07, 2, "0.07"},
      {0.5, 4, "0.5000"},
      {7, 3, "7.000"},
      {0.005, 2, "0.01"},
      {15247.145, 2, "15,247.15"},
      {-1234.5, 0, "-1,235"},
      {-0.07, 2, "-0.07"},
      {1.15, 1, "1.2"},
      {40000.25, 2, "40,000.25"},
      {123456789012.34, 2, "123,456,789,012.34"},
      {90000000000000.5, 2, "90,000,000,000,000.50"},
      {999999999999999.0, 0, "999,999,999,999,999"},
      {0.123456, 6, "0.123456"},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldData::formatNumber(c.number, c.dec), c.shown) << c.number;
}

class FieldValueTest : public EngineTest {
 protected:
  void SetUp() override { boot(registerTestForms, testCatalogue()); }
};

TEST_F(FieldValueTest, PercentScaledAmountShowsTheEntryAndHoldsTheShare) {
  set("SLIP", "percentage_internal", "50");
  set("SLIP", "scaled", "1000");
  FieldData* f = findField("scaled", "SLIP");
  EXPECT_EQ(f->dispValue(), "1,000.00");
  EXPECT_DOUBLE_EQ(f->numValue, 500);
  // Reading the field by name gives the entry as typed, while numValue holds the share, here 1,000
  // x 50% = 500.
  EXPECT_EQ(getFieldValue("scaled", "SLIP").text(), "1000");
  // A dependant reads the share; a new percentage re-applies itself.
  EXPECT_DOUBLE_EQ(num("share", "SLIP"), 500);
  EXPECT_DOUBLE_EQ(num("slipShare", "TOT"), 500);
  set("SLIP", "percentage_internal", "25");
  EXPECT_EQ(f->dispValue(), "1,000.00");
  // Worked out from the kept entry, 1,000 x 25% = 250; scaling the earlier share of 500 again
  // would give 125.
  EXPECT_DOUBLE_EQ(f->numValue, 250);
  EXPECT_DOUBLE_EQ(num("share", "SLIP"), 250);
  EXPECT_DOUBLE_EQ(num("slipShare", "TOT"), 250);
}

// The share keeps four decimals, whatever the entry's: a partner's third of
// 1,000.01 is 333.336333..., held as 333.3363 (not 333.34, not unrounded).
TEST_F(FieldValueTest, AScaledShareKeepsFourDecimals) {
  struct Case {
    const char* percent;
    const char* entry;
    double share;
  };
  const Case cases[] = {
      {"33.3333", "1000.01", 333.3363},  // 1,000.01 x 0.333333 = 333.336333...
      {"50", "0.01", 0.005},             // below a cent, still held
      {"25", "10.01", 2.5025},           // two decimals would hold 2.50
      {"100", "1234.56", 1234.56},
  };
  FieldData* f = findField("scaled", "SLIP");
  for (const Case& c : cases) {
    set("SLIP", "percentage_internal", c.percent);
    set("SLIP", "scaled", c.entry);
    // Setting the percentage first re-applies it to the entry left by the case before, so the
    // share is checked only once both new texts are in.
    EXPECT_DOUBLE_EQ(f->numValue, c.share) << c.percent << "% of " << c.entry;
  }
}

TEST_F(FieldValueTest, DeclarationDefaultsAndDecimals) {
  FieldData* pct = findField("percentage_internal", "SLIP");
  EXPECT_EQ(pct->valueType, 2);
  // Four decimals of a percentage make six of the share, which is what lets 33.3333 be held as
  // 0.333333.
  EXPECT_EQ(pct->fieldDec, 4);
  EXPECT_EQ(findField("box14", "SLIP")->fieldDec, 2);
  EXPECT_EQ(findField("calls", "TOT")->fieldDec, 0);
  EXPECT_EQ(findField("box14", "SLIP")->pageNum, 1);
  EXPECT_EQ(findField("doubled", "SLIP")->pageNum, 0);
  EXPECT_EQ(getFieldValue("name", "SLIP").text(), "");
  EXPECT_TRUE(getFieldValue("box14", "SLIP").isNumber());
}

// A store of the text a field already holds returns early. Whatever touched
// the field since, or whatever else the parse reads, must make it store the
// full way: each case stores a text, touches the field, and stores the text
// again, and is compared with the same steps ending in the parse itself.
struct HeldKind {
  int type;
  int subType;
  int dec;
};

// One change made between the two stores, to the field, to the engine's settings, or to both; the
// name goes into the failure message.
struct Touch {
  const char* what;
  std::function<void(FieldData&)> touch;
};

TEST(HeldStores, StoringTheHeldTextAgainIsWhatTheFullStoreMakes) {
  const HeldKind kinds[] = {
      {kText, 0, 0},          {kText, kPostalCode, 0}, {kMoney, kPlain, 2},  {kMoney, kSigned, 0},
      {kMoney, kDecimals, 4}, {kNumber, kPlain, 0},    {kNumber, kPlain, 3}, {kPercent, kPlain, 2},
      {kSIN, 0, 0},           {kYear, 0, 0},           {kMonth, 0, 0},       {kPhone, 0, 0},
      {kIdNumber, 0, 0},      {kFlagText, 0, 0},       {kBusinessNumber, 0, 0}, {99, 0, 0},
  };
  const char* texts[] = {"",         "0",        "-0",           "0.000000",     "12",     "1,234.5",
                         "1234.5",   "$12",      "1.234,5",      "12.345678",    "K1A 0B1", "K1A0B1",
                         "k1a0b1",   "123-456-789", "123456789", "(613) 555-1212", "6135551212", "2019",
                         "7",        "X",        "abc",          "-1e3"};
  // Some touches are meant to be hard to notice: "negative zero" leaves a number that still
  // compares equal to 0, and "value in place" opens the text for editing but adds nothing.
  // "nothing" is the plain case in which the early return may apply.
  const Touch touches[] = {
      {"nothing", [](FieldData&) {}},
      {"separators", [](FieldData&) { engine().groupSep = '.', engine().decimalSep = ','; }},
      {"blank group", [](FieldData&) { engine().groupSep = ' '; }},
      {"type", [](FieldData& f) { f.fieldType = f.fieldType == kMoney ? kNumber : kMoney; }},
      {"sub-type", [](FieldData& f) { f.fieldSubType = f.fieldSubType == kSigned ? kPlain : kSigned; }},
      {"decimals", [](FieldData& f) { f.fieldDec = f.fieldDec == 2 ? 0 : 2; }},
      {"number", [](FieldData& f) { f.numValue = 7; }},
      {"negative zero", [](FieldData& f) { f.numValue = f.numValue == 0 ? -0.0 : 0.0; }},
      {"rounded number", [](FieldData& f) { f.texts().roundValue = 3; }},
      {"value", [](FieldData& f) { f.texts().value = "9"; }},
      {"value in place", [](FieldData& f) { f.texts().value.edit() += ""; }},
      {"display", [](FieldData& f) { f.texts().dispValue = "x"; }},
      {"no auto clear", [](FieldData& f) { f.noAutoClear = true; }},
      {"no auto clear while clearing", [](FieldData& f) {
         f.noAutoClear = true;
         engine().clearing = true;
       }},
      {"amount stored", [](FieldData& f) { f.storeAmount(5, 2); }},
  };
  int compared = 0;
  for (const HeldKind& k : kinds)
    for (const char* text : texts)
      for (const Touch& t : touches) {
        // Runs one combination from a fresh engine and a fresh field. Both runs share the first
        // store and the touch and differ only in the last store, so any difference between their
        // results comes from the early return.
        const auto steps = [&](bool full) {
          // Needed in every run, as some touches change the separators or the clearing flag, which
          // would otherwise carry over into the next combination.
          resetEngine();
          auto f = std::make_unique<FieldData>();
          f->fieldType = k.type;
          f->fieldSubType = k.subType;
          f->fieldDec = k.dec;
          f->setFieldValue(text);
          t.touch(*f);
          if (full)
            f->putBackText(text);
          else
            f->setFieldValue(text);
          return f;
        };
        const auto held = steps(false);
        const auto full = steps(true);
        const std::string what = std::string("type ") + std::to_string(k.type) + "/" + std::to_string(k.subType) +
                                 "/" + std::to_string(k.dec) + " text '" + text + "' after touching " + t.what;
        EXPECT_EQ(held->value().str(), full->value().str()) << what;
        EXPECT_EQ(held->dispValue().str(), full->dispValue().str()) << what;
        // Bits are compared because 0.0 == -0.0 would hide a sign that the early return kept and
        // the full store would have replaced.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(held->numValue), std::bit_cast<std::uint64_t>(full->numValue)) << what;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(held->roundValue()), std::bit_cast<std::uint64_t>(full->roundValue()))
            << what;
        ++compared;
      }
  resetEngine();
  // 16 kinds x 22 texts x 15 touches, 5,280 combinations in all. A row added to one of the three
  // lists must be added to its factor here.
  EXPECT_EQ(compared, 16 * 22 * 15);
}

TEST_F(FieldValueTest, AHeldTextStoredAgainPassesOnOnlyWhatTheFullStoreWould) {
  engine().initDone = true;
  Taxpayer& t = engine().taxpayer(0);
  FieldData* box = findField("box14", "SLIP");
  FieldData* doubled = findField("doubled", "SLIP");
  box->setFieldValue("10");
  EXPECT_DOUBLE_EQ(doubled->numValue, 20);
  // The same text again changes nothing: no dependant runs, the review stays.
  t.returnReviewed = t.reviewDone = t.barcodeReviewDone = true;
  // Zeroed after the first store, which ran the dependant itself, so that only the repeated stores
  // are counted.
  doubledRecalculations() = 0;
  box->setFieldValue("10");
  EXPECT_EQ(doubledRecalculations(), 0);
  EXPECT_TRUE(t.returnReviewed);
  // A number changed behind the field's back: the store is a change again.
  box->numValue = 3;
  // Takes the dependant off its earlier 20, so that finding 20 again below proves it was
  // recalculated and not merely left alone.
  doubled->putBackText("0");
  box->setFieldValue("10");
  EXPECT_EQ(doubledRecalculations(), 1);
  EXPECT_DOUBLE_EQ(doubled->numValue, 20);
  EXPECT_FALSE(t.returnReviewed);
  // A no-auto-clear field passes on every store.
  box->noAutoClear = true;
  box->setFieldValue("10");
  // Text and number are the same as before this time, yet the count goes from 1 to 2: the flag
  // alone rules out the early return.
  EXPECT_EQ(doubledRecalculations(), 2);
  box->noAutoClear = false;

  // A scaled amount reads its copy's percentage: the same entry under a
  // percentage changed without a cascade is stored again.
  FieldData* scaled = findField("scaled", "SLIP");
  FieldData* pct = findField("percentage_internal", "SLIP");
  scaled->setFieldValue("1000");
  scaled->setFieldValue("1000");
  // No percentage has been entered yet, so the amount counts in full.
  EXPECT_DOUBLE_EQ(scaled->numValue, 1000);
  // putBackText() changes the percentage without passing it on, so the scaled field still holds
  // 1000 until its next store, which has to notice the new percentage although its own text is the
  // same.
  pct->putBackText("25");
  scaled->setFieldValue("1000");
  EXPECT_DOUBLE_EQ(scaled->numValue, 250);
  EXPECT_DOUBLE_EQ(findField("share", "SLIP")->numValue, 250);
  // A further store must start from the entry again: 250 x 25% would give 62.5.
  scaled->setFieldValue("1000");
  EXPECT_DOUBLE_EQ(scaled->numValue, 250);
}

// Storing the held text again after the user chose other separators shows
// the amount in the new ones, as storing it afresh does.
TEST(HeldStores, AStoreAfterAChangeOfSeparatorsShowsTheNewOnes) {
  // Both runs change the separators after the first store, and only the last store differs: the
  // full parse, or the ordinary store of the same text.
  const auto stored = [](bool full) {
    resetEngine();
    auto f = std::make_unique<FieldData>();
    f->fieldType = kMoney;
    f->fieldSubType = kPlain;
    f->fieldDec = 2;
    f->setFieldValue("1234");
    EXPECT_EQ(f->dispValue().str(), "1,234.00");
    // Setting the separators doesn't touch the field, whose shown text stays "1,234.00" until it
    // is stored again.
    engine().groupSep = '.';
    engine().decimalSep = ',';
    if (full)
      f->putBackText("1234");
    else
      f->setFieldValue("1234");
    return f;
  };
  const auto held = stored(false);
  const auto full = stored(true);
  EXPECT_EQ(held->dispValue().str(), "1.234,00");
  EXPECT_EQ(held->dispValue().str(), full->dispValue().str());
  EXPECT_DOUBLE_EQ(held->numValue, 1234);
  // The separators belong to the shared engine, so they are put back for whatever runs next.
  resetEngine();
}

}  // namespace
}  // namespace ledger::testing
