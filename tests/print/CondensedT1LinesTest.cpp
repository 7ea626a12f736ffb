// The condensed T1 the program ships against the T1 itself: every line of
// the T1's pages that can hold an amount has its place in the layout, and a
// T1 whose every line holds an amount with cents prints each of them, to
// the cent, beside its line number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/field/FieldTypes.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "print/core/Condense.h"
#include "print/core/PrintNames.h"
#include "print/core/PrintText.h"
#include "storage/WorkBook.h"
#include "tests/print/PrintFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

const std::string kConfig = std::string(LEDGER_SOURCE_CONFIG_DIR) + "/";

std::string readAll(const std::string& path) { return printtext::readFile(path); }

// A T1 line that can hold an amount: a number or an amount whose words
// begin with its five-digit line number.
struct T1Line {
  std::string field, number;
  int type;
  const char* row;  // the jurisdiction whose page alone shows it, or nullptr
};
std::vector<T1Line> t1Lines() {
  std::vector<T1Line> out;
  const FormBase* t1 = engine().current().form("T1");
  for (const FieldData* f : t1->copy(0)->fields()) {
    const std::string label(labelOf(f).str());
    const int type = fieldTypeOf(f);
    if ((type != kMoney && type != kNumber) || label.size() < 6 || label[5] != ' ') continue;
    if (!std::all_of(label.begin(), label.begin() + 5, [](unsigned char c) { return std::isdigit(c); })) continue;
    out.push_back({nameOf(f), label.substr(0, 5), type, showOf(*f).rowOf()});
  }
  return out;
}

// The line numbers the layout lists, whatever the line's kind.
std::set<std::string> layoutNumbers() {
  std::set<std::string> numbers;
  for (const std::string& line : printtext::split(readAll(kConfig + "HelpFiles/CONDENSE"), "\r\n")) {
    if (line.empty() || line[0] == '#') continue;
    const auto f = printtext::split(line, "|");
    if (f.size() < 2 || f[0] == "1" || f[0] == "2") continue;
    for (const std::string& item : printtext::split(f[1], "\\"))
      numbers.insert(item.substr(0, item.find_first_of("_,")));
  }
  return numbers;
}

class CondensedT1Lines : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    // The T1 keeps its lines as set; the three tables read them.
    boot(registryCalculating({"Field", "Sfield", "Condense"}));
    condenseTables() = {};
  }
  // Every condensed page written, one after the other.
  std::string pages() const {
    std::string all;
    for (int n = 3; n < 3 + thisWorkBook().pageCount; ++n)
      all += readAll((folder / ("T1-C-" + std::to_string(n) + ".htm")).string());
    return all;
  }
  // The amount printed in the box beside line `number`, or nullopt when the
  // line is not on the pages.
  static std::optional<std::string> printed(const std::string& pages, const std::string& number) {
    const auto at = pages.find("<td class='S0236'>" + number + "</td>");
    if (at == std::string::npos) return std::nullopt;
    const auto value = pages.find("value='", at);
    if (value == std::string::npos) return std::string();
    return pages.substr(value + 7, pages.find('\'', value + 7) - value - 7);
  }
};

TEST_F(CondensedT1Lines, TheLayoutListsEveryLineOfTheT1) {
  const std::set<std::string> listed = layoutNumbers();
  const std::vector<T1Line> lines = t1Lines();
  ASSERT_GT(lines.size(), 150u) << "the T1's numbered lines are found";
  for (const T1Line& l : lines) EXPECT_TRUE(listed.count(l.number)) << l.number << " (" << l.field << ")";
}

// Each numbered line of an Ontario resident's T1 holds its own amount with
// cents (a count for the one line that counts children): each prints once,
// beside its number, as the T1 holds it, the cents of a whole-dollar line
// (13500, 12600) included, not the filing's rounded value nor the "1" a
// statement's zero line files.
TEST_F(CondensedT1Lines, EveryLineWithAnAmountPrintsAsTheT1HoldsIt) {
  engine().currProvince = "ON";
  set("ID", "dec31_province", "ON");
  // Lines the return of an Ontario resident never fills: the rows of
  // Quebec's page, Quebec's parental insurance deduction and a Yukon First
  // Nations citizen's abatement (the filing tables read them only there).
  const std::set<std::string> otherJurisdictions = {"22300", "44100"};
  std::vector<std::pair<T1Line, std::string>> expected;
  int i = 0;
  for (const T1Line& l : t1Lines()) {
    if (l.row || otherJurisdictions.count(l.number)) continue;
    ++i;
    if (l.type == kNumber) {
      set("T1", l.field, std::to_string(i));
      expected.push_back({l, std::to_string(i)});
      continue;
    }
    // 1,000 and the line's place, and 25 cents: "1,017.25" on a grid
    // line, "1,017" and the cents separator and "25" on a described one.
    const double amount = 1000 + i + 0.25;
    set("T1", l.field, format("%.2f", amount));
    expected.push_back({l, groupedNumber(amount, 2)});
  }
  const std::set<std::string> grid = [] {
    std::set<std::string> g;
    for (const std::string& line : printtext::split(readAll(kConfig + "HelpFiles/CONDENSE"), "\r\n"))
      if (line.rfind("5|", 0) == 0) g.insert(line.substr(2, 5));
    return g;
  }();
  platform.alerts.clear();
  generate_condense(kConfig + "Forms/", kConfig + "HelpFiles/", dir());
  for (const auto& alert : platform.alerts) ADD_FAILURE() << alert.text;
  const std::string p = pages();
  for (const auto& [line, amount] : expected) {
    std::string want = amount;
    if (!grid.count(line.number)) want = replaceDecimal(amount);
    EXPECT_EQ(printed(p, line.number).value_or("(not printed)"), want) << line.number << " (" << line.field << ")";
  }
  EXPECT_GT(thisWorkBook().pageCount, 1) << "so many lines take more than a page";
}

// Quebec's lines after the tax transfer stand on the T1's Quebec rows, which
// the T1 works out whatever the province: they print for a Quebec resident
// only.
TEST_F(CondensedT1Lines, QuebecLinesAfterTheTaxTransferPrintForAQuebecResidentOnly) {
  set("T1", "line43900_QC", "4321.05");
  set("T1", "line45100_QC", "210.40");
  for (const char* province : {"QC", "ON"}) {
    engine().currProvince = province;
    generate_condense(kConfig + "Forms/", kConfig + "HelpFiles/", dir());
    const std::string p = pages();
    const bool quebec = std::string(province) == "QC";
    EXPECT_EQ(printed(p, "43900").value_or("(not printed)"), quebec ? "4,321&#9474;05" : "(not printed)") << province;
    EXPECT_EQ(printed(p, "45100").value_or("(not printed)"), quebec ? "210&#9474;40" : "(not printed)") << province;
  }
}

}  // namespace
}  // namespace ledger::testing
