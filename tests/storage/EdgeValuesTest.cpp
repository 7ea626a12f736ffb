// What the entry accepts is kept: in a started couple with every form of the
// catalogue in use, each field a person enters takes a value at an edge of
// its type (the largest amount, the most decimals, the longest text, each
// class of characters), through the entry road; the returns are saved and
// reopened, and every field shows what it showed before.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/Clearing.h"
#include "engine/cascade/Entry.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/Limits.h"
#include "engine/model/BatchLimits.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

// A text of exactly `characters` characters that repeats `pattern`, a
// character at a time (a character may take up to four bytes).
std::string textOf(const std::string& pattern, std::size_t characters) {
  std::vector<std::string> units;
  for (std::size_t i = 0; i < pattern.size();) {
    std::size_t n = 1;
    while (i + n < pattern.size() && (static_cast<unsigned char>(pattern[i + n]) & 0xC0) == 0x80) ++n;
    units.push_back(pattern.substr(i, n));
    i += n;
  }
  std::string out;
  for (std::size_t k = 0; k < characters; ++k) out += units[k % units.size()];
  return out;
}

// The edges tried for a field of a type, one per round.
std::vector<std::string> edgesOf(const FieldData& f) {
  switch (fieldTypeOf(f)) {
    case kMoney:
      return {"9,999,999,999,999.99", "-9,999,999,999,999.99", "0.0049999", "1234567.891234", "0"};
    case kNumber:
      return {"9999999999999", "-9999999999999", "0.123456789", "1,234,567", "0"};
    case kPercent:
      return {"100", "9,999,999,999,999.99", "0.0001", "-5", "33.333333"};
    case kSIN: return {"046454286", "046-454-286", "000000000", "999999998", "130692544"};
    case kYear: return {"1900", "2019", "9999", "0001", "2020"};
    case kYear2: return {"00", "99", "19", "1", "20"};
    case kMonth: return {"1", "12", "01", "6", "13"};
    case kDay: return {"1", "31", "29", "01", "32"};
    case kPhone: return {"6135551234", "(999) 999-9999", "0000000000", "613-555-1234", "1"};
    case kFlagText: return {"X", "x", "Y", "", "1"};
    case kText: break;
    default: return {"123456789", "123456789RC0001", "TS123456", "12345674", "0"};
  }
  switch (fieldSubTypeOf(f)) {
    case kTickBox: return {"X", "x", "", "X", "1"};
    case kPostalCode: return {"K1A 0B1", "k1a0b1", "X0A 9Z9", "A0A0A0", "Z9Z 9Z9"};
    case kProvinceCode: return {"ON", "QC", "NR", "on", "qc"};
    // Multiple jurisdictions after three rounds of values, so that the
    // jurisdictions T2203 brings in start from forms worked out before.
    case kProvinceOrMJ: return {"ON", "QC", "NR", "MJ", "on"};
    case kEmail: return {"a@b.ca", textOf("x", 64) + "@example.com", "é@exemple.ca", "a.b+c@d.ca", "a@b"};
    default: break;
  }
  // Free texts: the longest, then each class of characters.
  return {textOf("Aé漢😀 &<\"'", kMaxTextLength), "Ça coûte 5 $ à l'été — «bien»", "漢字テキスト 한국어 שלום مرحبا",
          "😀🇨🇦 e\xCC\x81 \xC2\xA0nbsp", "O'Neil-Smith & Co. <b>1/2</b> #3; \\ % * ?"};
}

class EdgeValues : public ProgramFormsTest {
 protected:
  void SetUp() override {
    ProgramFormsTest::SetUp();
    noReopenCheck("every round is saved and reopened by the test itself");
  }

  // Both returns in Ontario, born in 1980, every federal form of the
  // catalogue in use.
  void startedCouple() {
    Engine& e = engine();
    e.taxpayerNumber = 2;
    for (int ret = 0; ret < 2; ++ret) {
      e.currTaxpayer = ret;
      Taxpayer& t = e.taxpayer(ret);
      ASSERT_TRUE(enter("ID", "dec31_province", "ON", 0, ret));
      ASSERT_TRUE(enter("ID", "DOB_year", "1980", 0, ret));
      for (int k = 0; k < t.formList->iFormcount; ++k) {
        const std::string name = t.formList->getForm(k);
        const std::string& type = t.formList->getFormType(k);
        // The provincial forms come with the province of residence.
        if (type == "C" || type == "P") continue;
        if (type != "D" && !t.formList->getFormUsed(k)) t.addForm(name);
      }
    }
    e.currTaxpayer = 0;
  }

  using Key = std::tuple<int, std::string, int, std::string>;  // return, form, copy, field
  static std::string named(const Key& k) {
    return "return " + std::to_string(std::get<0>(k) + 1) + " " + std::get<1>(k) + " (copy " +
           std::to_string(std::get<2>(k) + 1) + ") " + std::get<3>(k);
  }
  template <class Fn>
  static void forEachCopy(Fn fn) {
    Engine& e = engine();
    for (int ret = 0; ret < e.taxpayerNumber; ++ret) {
      std::unordered_set<const FormBase*> seen;
      for (FormBase* type : e.taxpayer(ret).allForms.values()) {
        if (!type || !seen.insert(type).second) continue;
        for (std::size_t c = 0; c < type->formDatas.size(); ++c) fn(ret, *type, static_cast<int>(c), *type->formDatas[c]);
      }
    }
  }
  static bool holds(const FormData& copy) {
    for (const FieldData* f : copy.fields())
      if (!dispValueOf(f).empty()) return true;
    return false;
  }
  // The copy's place among the copies of its form that hold a value: a file
  // keeps no copy that holds nothing, and the copies after one move up.
  static int placeOf(const FormBase& type, int c) {
    int place = 0;
    for (int k = 0; k < c; ++k) place += holds(*type.formDatas[static_cast<std::size_t>(k)]) ? 1 : 0;
    return place;
  }
  struct Shown {
    std::string text;
    const FieldData* field;  // compared by address only
    bool operator==(const Shown& o) const { return text == o.text; }
  };
  static std::map<Key, Shown> shown() {
    std::map<Key, Shown> out;
    forEachCopy([&](int ret, FormBase& type, int c, FormData& copy) {
      if (!holds(copy) && c > 0) return;
      const int place = placeOf(type, c);
      for (const FieldData* f : copy.fields()) out[{ret, type.formName, place, nameOf(f)}] = {dispValueOf(f), f};
    });
    return out;
  }

  // Enters edge `round` into every field a person enters; returns what was
  // accepted, by field.
  static std::map<const FieldData*, std::string> enterEdges(std::size_t round) {
    std::map<const FieldData*, std::string> accepted;
    Engine& e = engine();
    forEachCopy([&](int ret, FormBase& type, int, FormData& copy) {
      // Only what a page the person can open shows.
      if (!formVisible(ret, type.formName)) return;
      e.currTaxpayer = ret;
      for (FieldData* f : copy.fields()) {
        if (!enteredField(*f)) continue;
        const std::vector<std::string> edges = edgesOf(*f);
        const std::string& value = edges[round % edges.size()];
        if (enterValue(*f, value).accepted) accepted[f] = value;
      }
    });
    e.currTaxpayer = 0;
    return accepted;
  }
};

TEST_F(EdgeValues, WhatTheEntryAcceptsAtTheEdgesOfEachTypeIsKeptFieldForField) {
  startedCouple();
  for (std::size_t round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    platform.clear();
    const std::map<const FieldData*, std::string> accepted = enterEdges(round);
    EXPECT_GT(accepted.size(), 1000u);
    // As every batch of the program (an open, an import) ends.
    applyLimitsAfterBatch();
    const std::map<Key, Shown> before = shown();
    const std::string text = taxFileText();
    ASSERT_FALSE(text.empty()) << (platform.alertTexts().empty() ? "" : platform.lastAlertText());
    TaxFile file;
    std::string message;
    ASSERT_TRUE(readTaxFileFromMemory(text, "edges.X19", file, message)) << message;
    openTaxFile(file, "edges.X19");
    const std::map<Key, Shown> after = shown();
    std::ostringstream lost;
    int count = 0;
    for (const auto& [key, was] : before) {
      auto it = after.find(key);
      const std::string reopened = it == after.end() ? "<no such field>" : it->second.text;
      if (reopened == was.text) continue;
      if (++count > 100000) continue;
      auto entered = accepted.find(was.field);
      lost << "\n  " << named(key) << ": shown \"" << was.text.substr(0, 80) << "\", reopened \""
           << reopened.substr(0, 80) << "\""
           << (entered == accepted.end() ? std::string(" (worked out)")
                                         : " (entered \"" + entered->second.substr(0, 80) + "\")");
    }
    EXPECT_EQ(count, 0) << "fields that differ after saving and reopening:" << lost.str();
  }
}

// A farm statement starts with its fiscal period ending on December 31;
// emptied, it stays empty in the file.
TEST_F(EdgeValues, AnInitialValueEmptiedOnAStatementStaysEmpty) {
  for (const char* form : {"T1273", "T1274"}) {
    SCOPED_TRACE(form);
    use(form);
    ASSERT_TRUE(enteredField(*findField("Dec31", form, "0", "0")));
    ASSERT_TRUE(enter(form, "Dec31", ""));
    ASSERT_EQ(disp("Dec31", form), "");
    TaxFile file;
    std::string message;
    ASSERT_TRUE(readTaxFileFromMemory(taxFileText(), "statement.X19", file, message)) << message;
    openTaxFile(file, "statement.X19");
    EXPECT_EQ(disp("Dec31", form), "");
    EXPECT_EQ(disp("fiscalYearChange", form), "False");
  }
}

}  // namespace
}  // namespace ledger::testing
