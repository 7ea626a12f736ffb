// Every text field of every form takes only what the tax file keeps as it
// stands: what an entry lets in reopens equal, and what the file could not
// keep (control characters, bytes that are no characters) is refused when
// typed, never changed by the save.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/cascade/Entry.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "tests/storage/FillFields.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

class TextFields : public ProgramFormsTest {
 protected:
  // The fields a text is entered in: every field stored as text that its
  // calculation does not own on a page, and the flags a statement keeps off
  // its pages (the entry road reaches them too).
  static bool textual(const FieldData& f) {
    switch (fieldTypeOf(f)) {
      case kText: case kFlagText: case kPartnership: case kPartnership2: case kBusinessNumber:
      case kTaxShelter: return enteredField(f) || (fieldTypeOf(f) == kFlagText && !calculatedField(f));
      default: return false;
    }
  }
  using Held = std::map<std::string, std::string>;  // "FORM+field" -> what it shows
  // Enters `text` into every text field of every form's first copy; what the
  // fields that took it show.
  Held enterEverywhere(const std::string& text) {
    useEveryForm(engine().taxpayer(0), 1);
    std::vector<std::pair<std::string, FieldData*>> took;
    for (FormBase* type : engine().taxpayer(0).allForms.values()) {
      if (type->formDatas.empty()) continue;
      for (FieldData* f : type->formDatas.front()->fields())
        if (textual(*f) && enterValue(*f, text).accepted) took.emplace_back(type->formName + "+" + nameOf(f), f);
    }
    // Read once every entry is made: a later entry may have emptied an
    // earlier one (a box that excludes another).
    Held held;
    for (const auto& [key, f] : took)
      if (!dispValueOf(f).empty()) held[key] = dispValueOf(f);
    return held;
  }
  Held shownAgain(const Held& keys) {
    Held out;
    for (const auto& [key, shown] : keys) {
      const std::size_t plus = key.find('+');
      out[key] = disp(key.substr(plus + 1), key.substr(0, plus));
    }
    return out;
  }
};

TEST_F(TextFields, WhatEveryTextFieldTakesReopensEqual) {
  const char* const kEntries[] = {
      "a\x01" "b",          // a control character
      "a\xff" "b",          // a byte that starts no character
      "a\xed\xa0\x80" "b",  // a surrogate's bytes
      "a\xef\xbf\xbe" "b",  // a non-character
      "<b>x</b> & y",       // markup
      "a]]>b",
      "\xc3\x87" "a et l\xc3\xa0",
      "first\r\nsecond",
      "True",
      "X",
  };
  for (const char* entry : kEntries) {
    SCOPED_TRACE(entry);
    startAgain();
    const Held held = enterEverywhere(entry);
    ASSERT_TRUE(writeXML(path("text.X19"))) << (platform.alertTexts().empty() ? "" : platform.lastAlertText());
    startAgain();
    ASSERT_TRUE(loadXML(path("text.X19"))) << (platform.alertTexts().empty() ? "" : platform.lastAlertText());
    const Held again = shownAgain(held);
    for (const auto& [key, shown] : held) EXPECT_EQ(again.at(key), shown) << key;
  }
}

// The fiscal-period flags of the statements take a general text's check.
TEST_F(TextFields, TheStatementsFiscalPeriodFlagsRefuseWhatTheFileCouldNotKeep) {
  useEveryForm(engine().taxpayer(0), 1);
  std::vector<std::string> statements;
  for (FormBase* type : engine().taxpayer(0).allForms.values()) {
    FormData* copy = type->formDatas.empty() ? nullptr : type->formDatas.front();
    if (!copy || !copy->field("Dec31")) continue;
    statements.push_back(type->formName);
    for (const char* name : {"Dec31", "fiscalYearChange"}) {
      FieldData& f = *copy->field(name);
      for (const char* refused : {"a\x01" "b", "a\xff" "b", "<script>"}) {
        platform.clear();
        EXPECT_FALSE(enterValue(f, refused).accepted) << type->formName << " " << name << " " << refused;
        EXPECT_FALSE(platform.alertTexts().empty());
      }
      EXPECT_TRUE(enterValue(f, "False").accepted) << type->formName << " " << name;
      EXPECT_EQ(dispValueOf(f), "False");
    }
  }
  EXPECT_EQ(statements.size(), 7u) << ::testing::PrintToString(statements);
}

}  // namespace
}  // namespace ledger::testing
