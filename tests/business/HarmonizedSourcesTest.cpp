// Every calculation of the harmonized statements T1273 and T1274 reads each
// source it declares. A declared source a calculation never reads works the
// line out again for nothing each time it changes; one it reads without
// declaring reads nothing, so the two lists must agree.
#include <gtest/gtest.h>

#include <set>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/field/SrcFields.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormData.h"
#include "forms/business/Harmonized.h"
#include "tests/business/FarmProgramFixture.h"

namespace ledger::testing {
namespace {

using Read = std::pair<const FieldData*, const FieldData*>;

void noteRead(const FieldData& calculated, const FieldData& source, void* reads) {
  static_cast<std::set<Read>*>(reads)->insert({&calculated, &source});
}

// A few states of a line's sources that take the rules' branches: all
// empty, then every source holding one value (a tick, a code, an amount, a
// loss), then a fiscal period that ends on 31 December.
std::string worldValue(int world, const std::string& source) {
  static const char* const kUniform[] = {"", "1", "X", "12", "-100", "2"};
  if (world < static_cast<int>(std::size(kUniform))) return kUniform[world];
  if (source.find("_month") != std::string::npos) return "12";
  if (source.find("_day") != std::string::npos) return "31";
  return "1";
}
constexpr int kWorlds = 7;

// The program record's mark is declared on rows 1 to 50 of sections 7 and
// 8 (a change on any row works it out again) and reads the rows filed.
bool declaredOnlyToMark(const FieldData& calculated, std::string_view source) {
  if (nameOf(calculated) != "CAIS") return false;
  for (const char* column : {"section7_endofyear_price", "section8_endofyear_price", "section8_unseedable_acres"})
    if (source.substr(0, std::string_view(column).size()) == column) {
      int row = 0;
      for (char c : source.substr(std::string_view(column).size())) row = row * 10 + (c - '0');
      return row > harmonized::kFiledSectionRows;
    }
  return false;
}

class HarmonizedSources : public FarmProgramTest {
 protected:
  // The declared sources of each calculated line of the copy that none of
  // its calculations read in any of the states above.
  std::vector<std::string> unreadSources(const std::string& form) {
    FormData* copy = copyOf(form);
    std::set<Read> reads;
    watchSourceReads(&noteRead, &reads);
    for (FieldData* f : copy->fields()) {
      if (sourcesOf(f).srcField.empty()) continue;
      for (int world = 0; world < kWorlds; ++world) {
        for (auto& [key, source] : sourcesOf(f).srcField)
          if (source && source != f) setValueOf(source, worldValue(world, nameOf(source)));
        calculateField(f);
      }
    }
    watchSourceReads(nullptr, nullptr);
    std::vector<std::string> unread;
    for (FieldData* f : copy->fields())
      for (auto& [key, source] : sourcesOf(f).srcField)
        if (source && !reads.count({f, source}) && !declaredOnlyToMark(*f, std::string_view(key)))
          unread.push_back(nameOf(f) + " <- " + std::string(key));
    return unread;
  }
};

TEST_F(HarmonizedSources, EveryCalculationReadsEachSourceItDeclares) {
  noReopenCheck("sources stored straight into every line, calculated ones too, to take each rule's branches");
  for (const char* form : {"T1273", "T1274"}) {
    SCOPED_TRACE(form);
    use("T1273");
    use(form);
    const std::vector<std::string> unread = unreadSources(form);
    std::string list;
    for (const std::string& u : unread) list += "\n  " + u;
    EXPECT_TRUE(unread.empty()) << unread.size() << " declared sources never read:" << list;
  }
}

}  // namespace
}  // namespace ledger::testing
