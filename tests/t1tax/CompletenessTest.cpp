// Every field of the T1 and of T1206 that is not entered on the page has its
// calculation, and every field a calculation declares as its own exists.
#include "tests/t1tax/TaxFixture.h"

#include <set>
#include <string>

#include "engine/model/FieldAccess.h"
#include "forms/federal/FormT1.h"

namespace ledger::testing {
namespace {

using Completeness = TaxTest;

std::set<std::string> uncalculated(FormData& copy, const std::set<std::string>& entered) {
  std::set<std::string> missing;
  for (const FieldData* f : copy.fields())
    if (!entered.count(nameOf(f)) && !copy.methods().has(nameOf(f) + "_cal"))
      missing.insert(nameOf(f));
  return missing;
}

TEST_F(Completeness, EveryCalculatedT1LineHasItsCalculation) {
  std::set<std::string> entered = {
      "foreignCreditEntitle", "line12799", "line12800", "other_income", "line21999", "line22000",
      "other_deductions", "additional_deductions", "claim30300", "line31220", "line31240",
      "line31270", "claim31600", "line31900", "line31", "line34_QC", "line41300",
      "line43800_QC", "line47600_QC", "line46800", "line47600", "line486", "line46500",
      "telephone", "date", "fee_yes", "fee_no", "pro_name", "pro_telephone", "efile_number",
      "line48700", "line48800"};
  for (int n = 1; n <= 5; ++n)
    for (int line : {2, 4, 6}) entered.insert("col" + std::to_string(n) + "_line" + std::to_string(line));
  ASSERT_EQ(entered.size(), 47u);
  FormData* t1 = engine().taxpayer(0).form("T1")->copy(0);
  // The working fields that hold entries of other forms held down by a line.
  std::set<std::string> missing = uncalculated(*t1, entered);
  std::erase_if(missing, [](const std::string& n) { return n.rfind("held_", 0) == 0; });
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string s;
    for (const auto& n : missing) s += n + " ";
    return s;
  }();
}

TEST_F(Completeness, EveryCalculatedT1206LineHasItsCalculation) {
  const std::set<std::string> entered = {
      "line41NL", "lineA", "lineB", "lineC", "lineF", "gain1", "payable", "proceeds", "gain2",
      "percentage", "line68330_1", "line68340_1", "line3_1", "line68370", "line68370_1"};
  FormData* form = engine().taxpayer(0).form("T1206")->copy(0);
  EXPECT_EQ(uncalculated(*form, entered), std::set<std::string>());
}

TEST_F(Completeness, TaxSectionCalculatesOnlyDeclaredFields) {
  FormData* t1 = engine().taxpayer(0).form("T1")->copy(0);
  for (const auto& c : t1TaxCalcs()) EXPECT_NE(t1->field(c.field), nullptr) << c.field;
}

}  // namespace
}  // namespace ledger::testing
