// Form T88, British Columbia mining exploration tax credit of an
// individual: the expenditures of column 1 less what reduces them at 20 %,
// those of column 2 at 10 %, plus a partnership's credit from T1249. BC479
// takes the total (line 60510) and the partnership's part (line 60530). The
// form waits for its first use.
#include <string>
#include <vector>

#include "engine/CalcReads.h"
#include "forms/Registry.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
double atLeastZero(double v) { return v < 0 ? 0 : v; }
std::string cell(int col, int line) { return "col" + std::to_string(col) + "_line" + std::to_string(line); }

}  // namespace

class FormT88 : public DeferredCopy<FormT88> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.money("line20", 2, "20 Credit on column 1 expenditures (line 14)");
    f.money("line21", 2, "21 Credit on column 2 expenditures (line 19)");
    f.money("line22", 2, "22 Share of a partnership's credit (form T1249)");
    f.money("line23", 2, "23 British Columbia mining exploration tax credit");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.text("name", 1, "Name");
    f.text("address", 1, "Address");
    f.add("SIN", kSIN, nullptr, 1, nullptr, "Social insurance number");
    f.text("certificate_number", 1, "Certificate number");
    for (const char* stem : {"resource", "project_name", "mineral_title", "mining_division"})
      for (int n = 1; n <= 4; ++n) f.text(stem + std::to_string(n), 1);
    for (int col = 1; col <= 2; ++col)
      for (int line = 1; line <= 4; ++line) f.money(cell(col, line), 2);
    f.text("other_expenses", 2, "Other expenses");
    for (int col = 1; col <= 2; ++col) {
      f.money(cell(col, 5), 2, "5 Other expenses");
      f.money(cell(col, 6), 2, "6 Total expenditures");
      f.money(cell(col, 7), 2, "7 Assistance");
      f.money(cell(col, 8), 2, "8 Assistance repaid");
      f.money(cell(col, 9), 2, "9 Line 7 minus line 8 (if negative, enter 0)");
    }
    f.money("line10", 2, "10 Column 1 total expenditures");
    f.money("line11", 2, "11 Column 1 reduction");
    f.money("line12", 2, "12 Line 10 minus line 11 (if negative, enter 0)");
    f.add("line13", kPercent, nullptr, 2, "20", "13 Rate");
    f.money("line14", 2, "14 Line 12 multiplied by the rate");
    f.money("line15", 2, "15 Column 2 total expenditures");
    f.money("line16", 2, "16 Column 2 reduction");
    f.money("line17", 2, "17 Line 15 minus line 16 (if negative, enter 0)");
    f.add("line18", kPercent, nullptr, 2, "10", "18 Rate");
    f.money("line19", 2, "19 Line 17 multiplied by the rate");
    addDateFields(f, 2);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT88;
    CalcList c;
    addIdCalcs(c, &F::name_cal, &F::SIN_cal);
    for (int col = 1; col <= 2; ++col) {
      std::vector<std::string> lines;
      for (int line = 1; line <= 5; ++line) lines.push_back(cell(col, line));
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
    c.add("line20", &F::line20_cal, {"line14"});
    c.add("line21", &F::line21_cal, {"line19"});
    c.add("line22", &F::line22_cal, {"T1249+line22"});
    c.add("line23", &F::line23_cal, {"line20", "line21", "line22"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "BC", "line23"); }

  void name_cal() { storeIdName(); }
  void SIN_cal() { storeIdSIN(); }
  void total(int col) {
    double v = 0;
    for (int line = 1; line <= 5; ++line) v += amount(cell(col, line));
    store(v);
  }
  void col1_line6_cal() { total(1); }
  void col2_line6_cal() { total(2); }
  void col1_line9_cal() { store(atLeastZero(amount("col1_line7") - amount("col1_line8"))); }
  void col2_line9_cal() { store(atLeastZero(amount("col2_line7") - amount("col2_line8"))); }
  void line10_cal() { store(amount("col1_line6")); }
  void line11_cal() { store(amount("col1_line9")); }
  void line12_cal() { store(atLeastZero(amount("line10") - amount("line11"))); }
  void line14_cal() { store(amount("line12") * amount("line13")); }
  void line15_cal() { store(amount("col2_line6")); }
  void line16_cal() { store(amount("col2_line9")); }
  void line17_cal() { store(atLeastZero(amount("line15") - amount("line16"))); }
  void line19_cal() { store(amount("line17") * amount("line18")); }
  void line20_cal() { store(amount("line14")); }
  void line21_cal() { store(amount("line19")); }
  void line22_cal() { store(amount("line22", "T1249")); }
  void line23_cal() { store(amount("line20") + amount("line21") + amount("line22")); }
};

class FormT88s : public DeferredType<FormT88> {
 public:
  FormT88s() : DeferredType("T88", "") {}
};

LEDGER_FORM_FACTORY(FormT88s)

}  // namespace ledger
