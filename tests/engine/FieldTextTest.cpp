#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/field/FieldText.h"
#include "engine/field/NumberText.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "tests/support/AmountText.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// A calculated amount's texts are made when first read. Each is compared
// with what storing printf's text of the amount gives a field of the same
// kind at once, to the byte, with the numbers to the bit.

struct Kind {
  int type;
  int subType;
  int dec;
};

const Kind kKinds[] = {
    {kMoney, kPlain, 2},    {kMoney, kSigned, 0},  {kMoney, kDecimals, 0}, {kMoney, kDecimals, 4},
    {kMoney, kDecimalsSigned, 2}, {kNumber, kPlain, 0}, {kNumber, kPlain, 3}, {kNumber, kPlain, 6},
    {kNumber, kPlain, 10}, {kPercent, kPlain, 0},
    {kPercent, kPlain, 2},
};

void shape(FieldData& f, const Kind& k) {
  f.fieldType = k.type;
  f.fieldSubType = k.subType;
  f.fieldDec = k.dec;
}

std::vector<double> hardAmounts() {
  std::vector<double> v = {0.0, -0.0, 0.005, 0.015, 0.125, 0.0078125, 1.0000001, 1.0000002, 2.675,
                           15247.145, 1234567.891, 999999.995, 1e-9, 0.5, 1.5, 2.5, 1e11 + 0.5,
                           999999999999.99, 1e12, 3e12, 1e15, 4503599627370496.0, 9007199254740993.0};
  std::vector<double> all;
  for (double a : v)
    for (double s : {a, std::nextafter(a, 0.0), std::nextafter(a, 1e300)})
      for (double x : {s, -s}) all.push_back(x);
  std::mt19937_64 gen(19);
  std::uniform_real_distribution<double> cents(-200000, 200000);
  for (int i = 0; i < 3000; ++i) all.push_back(cents(gen));
  for (int i = 0; i < 500; ++i) all.push_back(std::round(cents(gen) * 100) / 100);
  return all;
}

TEST(KeptTexts, AreTheTextsTheStoreWouldHaveWritten) {
  resetEngine();
  const std::vector<double> amounts = hardAmounts();
  for (const Kind& k : kKinds)
    for (int decimals : {0, 2, 6})
      for (double amount : amounts) {
        FieldData lazy, eager;
        shape(lazy, k);
        shape(eager, k);
        lazy.storeAmount(amount, decimals);
        eager.setFieldValue(printfFixed(amount, decimals));
        const std::string where = "type " + std::to_string(k.type) + "/" + std::to_string(k.subType) + "/" +
                                  std::to_string(k.dec) + " %." + std::to_string(decimals) + "f of " +
                                  printfFixed(amount, 17);
        // The display is read first: each text is made on its own.
        ASSERT_EQ(lazy.dispValue().str(), eager.dispValue().str()) << where;
        ASSERT_EQ(lazy.value().str(), eager.value().str()) << where;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(lazy.numValue), std::bit_cast<std::uint64_t>(eager.numValue))
            << where;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(lazy.roundValue()), std::bit_cast<std::uint64_t>(eager.roundValue()))
            << where;
      }
}

// The numbers a kept count sets are those its amount's text sets when read
// (rounded as the shortest text reads): over counts at and beside a half of
// the rounded decimal, at every magnitude up to past 10^15 units, where the
// rounding on the count itself gives way to the general one.
TEST(KeptTexts, NumbersOfACountAreThoseOfItsTextRead) {
  std::vector<std::uint64_t> counts = {1, 4, 5, 6, 49, 50, 51, 499, 500, 501, 4999, 5000, 5001, 49999, 50000,
                                       50001, 499999, 500000, 500001, 2675000, 15247145000};
  for (std::uint64_t scale = 10; scale <= 100000000000000000; scale *= 10)
    for (std::uint64_t half : {5ull, 50ull, 500ull, 5000ull, 50000ull, 500000ull})
      for (std::uint64_t near : {scale - 1, scale, scale + 1})
        for (std::int64_t d : {-1, 0, 1}) counts.push_back(near * 10 + half + static_cast<std::uint64_t>(d));
  std::mt19937_64 gen(7);
  for (int i = 0; i < 2000; ++i) counts.push_back(gen() % 2000000000000000ull);
  for (int type : {kMoney, kNumber})
    for (int fieldDec : {0, 1, 2, 3, 4, 5})
      for (int decimals : {2, 6})
        for (std::uint64_t units : counts) {
          if (units >= (std::uint64_t{1} << 53)) continue;
          for (bool negative : {false, true}) {
            double keptNum = 0, keptRound = 0, readNum = 0, readRound = 0;
            keptNumbers(type, fieldDec, units, negative, decimals, keptNum, keptRound);
            amountNumbers(type, fieldDec, unitsAmount(units, negative, decimals), readNum, readRound);
            const std::string where = std::to_string(units) + " units of " + std::to_string(decimals) +
                                      " decimals, type " + std::to_string(type) + " at " + std::to_string(fieldDec);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(keptNum), std::bit_cast<std::uint64_t>(readNum)) << where;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(keptRound), std::bit_cast<std::uint64_t>(readRound)) << where;
          }
        }
}

TEST(KeptTexts, ShowTheSeparatorsAndShapeInForceAtTheStore) {
  resetEngine();
  Engine& e = engine();
  FieldData f;
  shape(f, {kMoney, kDecimals, 3});
  e.groupSep = ' ';
  e.decimalSep = ',';
  f.storeAmount(1234567.8915, 6);
  // Changed before anything reads the texts.
  e.groupSep = ',';
  e.decimalSep = '.';
  f.fieldDec = 0;
  f.fieldSubType = kPlain;
  EXPECT_EQ(f.dispValue(), "1 234 567,892");
  EXPECT_EQ(f.value(), "1234567.891500");
  // The next store shows the new shape.
  f.storeAmount(1234567.8915, 6);
  EXPECT_EQ(f.dispValue(), "1,234,567.89");
}

TEST(KeptTexts, AWriteOfOneTextLeavesTheOtherAsStored) {
  resetEngine();
  FieldData f;
  shape(f, {kMoney, kPlain, 2});
  f.storeAmount(-1500.256, 2);
  f.texts().value = "typed";
  EXPECT_EQ(f.value(), "typed");
  EXPECT_EQ(f.dispValue(), "-1,500.26");
  // What held() keeps is finished text, and putBack restores exactly it.
  f.storeAmount(42, 0);
  const FieldData::Held h = f.held();
  EXPECT_EQ(h.value, "42");
  EXPECT_EQ(h.dispValue, "42.00");
  f.storeAmount(7, 2);
  f.putBack(h);
  EXPECT_EQ(f.value(), "42");
  EXPECT_EQ(f.dispValue(), "42.00");
  EXPECT_EQ(f.numValue, 42);
  // A copy of a text that is still kept reads as the text.
  f.storeAmount(0.125, 2);
  const FieldText copy = f.dispValue();
  f.storeAmount(99, 2);
  EXPECT_EQ(copy, "0.12");
  EXPECT_EQ(f.dispValue(), "99.00");
}

TEST(KeptTexts, AStoreOfTheSameTextAgainIsTheSameStore) {
  resetEngine();
  FieldData f;
  shape(f, {kMoney, kPlain, 2});
  f.storeAmount(1.0000001, 6);
  EXPECT_EQ(f.value(), "1.000000");
  // The same "%f" text from another double: nothing to store again.
  f.storeAmount(1.0000002, 6);
  EXPECT_EQ(f.value(), "1.000000");
  // Touched since: the store writes its text back.
  f.texts().value = "5";
  f.storeAmount(1.0000002, 6);
  EXPECT_EQ(f.value(), "1.000000");
  f.numValue = 3;  // a number changed behind the field's back
  f.storeAmount(1.0000002, 6);
  EXPECT_EQ(f.numValue, 1);
  // -0 writes "-0.00", not "0.00": another text, so another store.
  f.storeAmount(0.0, 2);
  EXPECT_EQ(f.value(), "0.00");
  f.storeAmount(-0.0, 2);
  EXPECT_EQ(f.value(), "-0.00");
  EXPECT_EQ(f.dispValue(), "");
}

}  // namespace
}  // namespace ledger::testing
