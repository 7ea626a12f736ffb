#include "forms/provincial/bc/ExplorationCredit.h"

#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "forms/common/LineBasics.h"

namespace ledger::prov {

namespace {

// Text, because it is the default of an entry: the rules multiply by what the field holds, not by
// this constant.
constexpr const char* kColumn1Rate = "20";  // line 13
constexpr const char* kColumn2Rate = "10";  // line 18
constexpr int kExpenseLines = 5;            // lines 1 to 5 of each column

double amount(const std::string& field) { return fieldValue(field).num(); }

void storeColumnTotal(int column) {
  double total = 0;
  for (int line = 1; line <= kExpenseLines; ++line) total += amount(ExplorationColumns::cell(column, line));
  FormData::store(total);
}

void storeNetAssistance(int column) {
  FormData::store(atLeastZero(amount(ExplorationColumns::cell(column, 7)) - amount(ExplorationColumns::cell(column, 8))));
}

}  // namespace

// The rules below also spell these names out, as in "col1_line6", so a change of format must be
// made there too.
std::string ExplorationColumns::cell(int column, int line) {
  return "col" + std::to_string(column) + "_line" + std::to_string(line);
}

void ExplorationColumns::addCreditLines(FieldList& f, int page) {
  f.money("line10", page, "10 Amount from line 6 of column 1").within("Credit on all qualified expenses");
  f.money("line11", page, "11 Amount from line 9 of column 1");
  f.money("line12", page, "12 Line 10 minus line 11 (if negative, enter 0)");
  f.add("line13", kPercent, nullptr, page, kColumn1Rate, "13 Credit rate");
  f.money("line14", page, "14 Line 12 multiplied by line 13");
  f.money("line15", page, "15 Amount from line 6 of column 2").within("Enhanced credit on expenses in prescribed areas");
  f.money("line16", page, "16 Amount from line 9 of column 2");
  f.money("line17", page, "17 Line 15 minus line 16 (if negative, enter 0)");
  f.add("line18", kPercent, nullptr, page, kColumn2Rate, "18 Enhanced credit rate");
  f.money("line19", page, "19 Line 17 multiplied by line 18");
}

void ExplorationColumns::addCreditCalcs(CalcList& c) {
  using F = ExplorationColumns;
  for (int col = 1; col <= 2; ++col) {
    std::vector<std::string> lines;
    for (int line = 1; line <= kExpenseLines; ++line) lines.push_back(cell(col, line));
    c.add(cell(col, 6), col == 1 ? &F::col1_line6_cal : &F::col2_line6_cal, lines);
    c.add(cell(col, 9), col == 1 ? &F::col1_line9_cal : &F::col2_line9_cal, {cell(col, 7), cell(col, 8)});
  }
  c.add("line10", &F::line10_cal, {"col1_line6"});
  c.add("line11", &F::line11_cal, {"col1_line9"});
  c.add("line12", &F::line12_cal, {"line10", "line11"});
  c.add("line14", &F::line14_cal, {"line12", "line13"});
  c.add("line15", &F::line15_cal, {"col2_line6"});
  c.add("line16", &F::line16_cal, {"col2_line9"});
  c.add("line17", &F::line17_cal, {"line15", "line16"});
  c.add("line19", &F::line19_cal, {"line17", "line18"});
}

void ExplorationColumns::col1_line6_cal() { storeColumnTotal(1); }
void ExplorationColumns::col2_line6_cal() { storeColumnTotal(2); }
void ExplorationColumns::col1_line9_cal() { storeNetAssistance(1); }
void ExplorationColumns::col2_line9_cal() { storeNetAssistance(2); }
void ExplorationColumns::line10_cal() { store(amount("col1_line6")); }
void ExplorationColumns::line11_cal() { store(amount("col1_line9")); }
void ExplorationColumns::line12_cal() { store(atLeastZero(amount("line10") - amount("line11"))); }
// Nothing is divided by 100 here, so the percent field must read as a fraction: 8,000 at 20 %
// gives 1,600.
void ExplorationColumns::line14_cal() { store(amount("line12") * amount("line13")); }
void ExplorationColumns::line15_cal() { store(amount("col2_line6")); }
void ExplorationColumns::line16_cal() { store(amount("col2_line9")); }
void ExplorationColumns::line17_cal() { store(atLeastZero(amount("line15") - amount("line16"))); }
void ExplorationColumns::line19_cal() { store(amount("line17") * amount("line18")); }

}  // namespace ledger::prov
