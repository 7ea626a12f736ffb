// Numbers are read and written with "." whatever the process locale, and
// numbers at the edges of a double or an integer never overflow.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "engine/cascade/Validators.h"
#include "engine/field/Value.h"
#include "engine/model/FieldData.h"
#include "engine/model/Text.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// Runs a test under the comma-decimal locale of many Canadian filers, as
// the desktop program does when the user's locale is fr_CA.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // A null locale only asks for the current name. The text returned may be overwritten by the
    // next setlocale call, so it is copied into a string before the locale changes.
    saved_ = std::setlocale(LC_ALL, nullptr);
    // The skip returns from SetUp at once, so neither resetEngine nor the test body runs. TearDown
    // still does, and needs saved_ to be set by then.
    if (!std::setlocale(LC_ALL, "fr_CA.UTF-8")) GTEST_SKIP() << "fr_CA.UTF-8 is not installed";
    resetEngine();
  }
  // The locale belongs to the whole process: left at fr_CA, it would carry over into the tests
  // that run next.
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_;
};

// Gives back the same field, so that a store can be chained onto the set-up.
FieldData& money(FieldData& f) {
  f.fieldType = kMoney;
  f.fieldDec = 2;
  return f;
}

TEST_F(CommaLocale, AmountsParseAndDisplayWithAPoint) {
  EXPECT_DOUBLE_EQ(leadingNumber("12.50"), 12.5);
  EXPECT_TRUE(isNumeric("12.50"));
  FieldData f;
  money(f).setFieldValue("50000.75");
  EXPECT_DOUBLE_EQ(f.numValue, 50000.75);
  EXPECT_EQ(f.dispValue(), "50,000.75");
  // What the tax file keeps reads back the same.
  FieldData back;
  // The text read back holds a grouping comma. Taken as a decimal comma, "50,000.75" would give
  // 50.
  money(back).setFieldValue(f.dispValue());
  EXPECT_DOUBLE_EQ(back.numValue, 50000.75);
}

TEST_F(CommaLocale, CalculatedTextsUseAPoint) {
  EXPECT_EQ(format("%.2f", 12.5), "12.50");
  EXPECT_EQ(format("%f", 0.25), "0.250000");
  EXPECT_EQ(Value(12.5).text(), "12.5");
  EXPECT_EQ(fixedText(1234.5, 6), "1234.500000");
}

TEST_F(CommaLocale, AnAmountEntryIsAcceptedAsTyped) {
  // enterValid is handed only the field; the typed text goes through validValue, which must be set
  // first.
  engine().validValue = "12.50";
  FieldData f;
  money(f);
  EXPECT_TRUE(enterValid(f));
}

TEST(NumberEdges, HugeNumbersReadAsZeroAndNeverInf) {
  // 1e306 still fits a double, whose limit is about 1.8e308, but scaled by 10^4 to round at 4
  // decimals it would be 1e310, which is infinite.
  const std::string huge = "1" + std::string(306, '0');  // 1e306
  EXPECT_EQ(leadingNumber(huge), 0);
  EXPECT_EQ(leadingNumber("10000000000000000000"), 0);  // 1e19
  EXPECT_DOUBLE_EQ(leadingNumber("999999999999999"), 999999999999999.0);
  struct Case {
    int type;
    int dec;
    const char* text;
  };
  // The cases point into huge, which must outlive the loop.
  for (const Case& c : {Case{kMoney, 2, huge.c_str()}, Case{kMoney, 4, "99999999999999.99"},
                        Case{kNumber, 6, huge.c_str()}, Case{kPercent, 4, huge.c_str()},
                        Case{kSIN, 0, "10000000000000000000"}, Case{kYear, 0, "10000000000000000000"},
                        Case{kPhone, 0, huge.c_str()}, Case{kIdNumber, 0, "10000000000000000000"}}) {
    resetEngine();
    FieldData f;
    f.fieldType = c.type;
    f.fieldDec = c.dec;
    f.setFieldValue(c.text);
    EXPECT_TRUE(std::isfinite(f.numValue)) << c.type << " " << c.text;
    EXPECT_TRUE(std::isfinite(f.roundValue())) << c.type << " " << c.text;
    // The shown text is checked apart from the stored number, since formatting could overflow by
    // itself.
    EXPECT_EQ(f.dispValue().find("inf"), std::string::npos) << c.type << " " << f.dispValue();
  }
}

TEST(NumberEdges, EntriesTooLargeAreRefusedWithTheFieldsMessage) {
  resetEngine();
  ScriptedPlatform platform;
  engine().ui = &platform;
  const std::string huge = "1" + std::string(306, '0');
  struct Case {
    int type;
    std::string entry;
    const char* message;
  };
  const Case cases[] = {
      {kMoney, huge, "Amount must be a number."},
      {kNumber, huge, "Field must be a number."},
      {kSIN, "10000000000000000000", "SIN must be a number."},
      {kYear, "10000000000000000000", "Year must be a number."},
      {kMonth, "99999999999999999999", "Month must be a number."},
  };
  for (const Case& c : cases) {
    // Drops the alerts of the case before, so that the message compared below comes from this
    // entry.
    platform.clear();
    FieldData f;
    f.fieldType = c.type;
    engine().validValue = c.entry;
    EXPECT_FALSE(enterValid(f)) << c.entry;
    ASSERT_FALSE(platform.alerts.empty()) << c.entry;
    EXPECT_EQ(platform.lastAlertText(), c.message);
  }
  engine().ui = nullptr;
}

TEST(NumberEdges, ACodeTooLongForAnIntegerReadsAsZero) {
  // The fraction is cut, not rounded: 12.9 gives 12.
  EXPECT_EQ(wholeOrZero(12.9), 12);
  EXPECT_EQ(wholeOrZero(-3), -3);
  // Past the 32-bit limit of 2,147,483,647, where a plain cast would be undefined.
  EXPECT_EQ(wholeOrZero(99999999999.0), 0);
  EXPECT_EQ(wholeOrZero(-1e12), 0);
}

class YukonCode : public EngineTest {};

TEST_F(YukonCode, ACodeTooLongNamesNoFirstNation) {
  EXPECT_TRUE(enter("ID", "YT_first_nation_ID", "11003"));
  EXPECT_EQ(disp("YT_first_nation_name", "ID"), "Kluane");
  // The entry itself is accepted; only the lookup finds nothing, and the name "Kluane" from the
  // step before must go.
  EXPECT_TRUE(enter("ID", "YT_first_nation_ID", "99999999999"));
  EXPECT_EQ(disp("YT_first_nation_name", "ID"), "");
}

}  // namespace
}  // namespace ledger::testing
