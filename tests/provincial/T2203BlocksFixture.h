#pragma once
// The credit blocks of T2203 under test: the identification form and T2203
// calculate, every other form holds what a test stores, on a
// multiple-jurisdiction return of a resident of Newfoundland and Labrador.

#include <set>
#include <string>
#include <vector>

#include "engine/field/SrcFields.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/JurisdictionNames.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {

using Sources = std::set<std::string>;

class T2203Blocks : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("NL", {"ID", "T2203"});
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  }
  double t(const std::string& line) { return value("T2203", line); }
  std::string stored(const std::string& line) { return valueOf(copyOf("T2203")->field(line)); }
  // A typed 0 in the jurisdiction's column 2 opens its block.
  void open(const std::string& code) { ASSERT_TRUE(enter("T2203", "column2_" + code, "0")); }
  // The declared sources of a T2203 field, in their order.
  std::vector<std::string> sourcesOf(const std::string& field) {
    std::vector<std::string> out;
    for (const auto& [key, src] : ledger::sourcesOf(copyOf("T2203")->field(field)).srcField) out.emplace_back(key.str());
    return out;
  }
  // The calculated lines of a block: every field that reads both the
  // jurisdiction's allocation line and its column 2.
  std::vector<std::string> blockLines(const std::string& code) {
    std::vector<std::string> out;
    for (const FieldData* f : copyOf("T2203")->fields()) {
      const std::vector<std::string> s = sourcesOf(nameOf(f));
      const Sources set(s.begin(), s.end());
      if (set.count(lineFromProvMJ(code)) && set.count("column2_" + code)) out.push_back(nameOf(f));
    }
    return out;
  }
  // A spouse's net income shown on ID, with the federal spouse amount claimed.
  void spouse(const char* income) {
    EXPECT_TRUE(enter("T1", "claim30300", "X"));
    EXPECT_TRUE(enter("ID", "spouse_net_income", income));
  }
  // A dependant of S5A copy `copy` claimed for line 30400, as S5A holds it.
  void dependant(int copy, const char* netIncome, bool claimed = true) {
    copies("S5A", copy + 1);
    set("S5A", "chart2_net_income_2", netIncome, copy);
    if (!claimed) return;
    // One dependant a return claims for line 30400: a second claim, which
    // the entry check refuses, is stored to reach the block's largest one.
    if (copy == 0) {
      EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X", copy));
    } else {
      noReopenCheck("two dependants claimed for line 30400, which the entry check refuses");
      set("S5A", "chart2_claim30400", "X", copy);
    }
    set("S5A", "line30400_line1", "12069", copy);
  }
};

}  // namespace ledger::testing
