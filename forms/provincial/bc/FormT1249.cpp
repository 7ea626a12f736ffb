// Form T1249, the partnership schedule of the British Columbia mining
// exploration tax credit: the exploration amounts of two columns, each less
// its assistance, at 20 % and 10 %, and the taxpayer's share of that credit,
// entered as a percentage. The share (line 22) goes to T88 line 22 and is
// limited by no tax. The form waits for its first use: line 22 exists from
// the start and reads 0 until then.
#include <string>

#include "engine/CalcReads.h"
#include "engine/FieldTypes.h"
#include "forms/Registry.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

// The year's rates of the two columns, entries with these defaults.
constexpr const char* kColumn1Rate = "20";  // line 13
constexpr const char* kColumn2Rate = "10";  // line 18
constexpr int kProjects = 4;

double amount(const std::string& field) { return fieldValue(field).num(); }
double atLeastZero(double v) { return v < 0 ? 0 : v; }

std::string numbered(const char* stem, int row) { return stem + std::to_string(row); }
std::string cell(int column, int line) { return "col" + std::to_string(column) + "_line" + std::to_string(line); }

void addFiscalPeriod(FieldList& f, const char* suffix, const std::string& heading) {
  const std::string s = suffix;
  f.add("fiscal_from_year" + s, kYear, nullptr, 1, nullptr, "From: year").under(heading);
  f.add("fiscal_from_month" + s, kMonth, nullptr, 1, nullptr, "From: month");
  f.add("fiscal_from_day" + s, kDay, nullptr, 1, nullptr, "From: day");
  f.add("fiscal_to_year" + s, kYear, nullptr, 1, nullptr, "To: year");
  f.add("fiscal_to_month" + s, kMonth, nullptr, 1, nullptr, "To: month");
  f.add("fiscal_to_day" + s, kDay, nullptr, 1, nullptr, "To: day");
}

}  // namespace

class FormT1249 : public DeferredCopy<FormT1249> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.money("line22", 2, "22 Your share of the credit (line 20 multiplied by the percentage on line 21)");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    addFiscalPeriod(f, "", "Fiscal period of the partnership");
    f.text("name", 1, "Name");
    f.add("SIN", kSIN, nullptr, 1, nullptr, "Social insurance number");
    addFiscalPeriod(f, "1", "Second fiscal period");
    f.text("name1", 1, "Name of the partnership");
    f.text("HA_number", 1, "Partnership account number");
    f.text("certificate_number", 1, "Certificate number");
    const struct {
      const char *stem, *wording;
    } kProjectColumns[] = {
        {"resource", "resource"}, {"project_name", "project name"},
        {"mineral_title", "mineral title"}, {"mining_division", "mining division"}};
    for (const auto& p : kProjectColumns)
      for (int row = 1; row <= kProjects; ++row)
        f.text(numbered(p.stem, row), 1, "Project " + std::to_string(row) + ": " + p.wording);
    for (int column = 1; column <= 2; ++column)
      for (int line = 1; line <= kProjects; ++line)
        f.money(cell(column, line), 1, "Column " + std::to_string(column) + ": exploration amount of project " + std::to_string(line));
    for (int row = 1; row <= kProjects; ++row) f.text(numbered("description", row), 1, "Description " + std::to_string(row));
    for (int row = 1; row <= kProjects; ++row) f.money(numbered("amount", row), 1, "Amount " + std::to_string(row));
    f.money("col1_line5", 1, "5 Column 1: other qualified mining exploration expenses");
    f.money("col1_line6", 1, "6 Column 1: total of lines 1 to 5");
    f.money("col2_line5", 1, "5 Column 2: other qualified mining exploration expenses");
    f.money("col2_line6", 1, "6 Column 2: total of lines 1 to 5");
    f.money("col1_line7", 2, "7 Column 1: assistance received or receivable");
    f.money("col1_line8", 2, "8 Column 1: assistance repaid");
    f.money("col1_line9", 2, "9 Column 1: line 7 minus line 8");
    f.money("col2_line7", 2, "7 Column 2: assistance received or receivable");
    f.money("col2_line8", 2, "8 Column 2: assistance repaid");
    f.money("col2_line9", 2, "9 Column 2: line 7 minus line 8");
    f.money("line10", 2, "10 Column 1 total (line 6)");
    f.money("line11", 2, "11 Column 1 assistance (line 9)");
    f.money("line12", 2, "12 Line 10 minus line 11");
    f.add("line13", kPercent, nullptr, 2, kColumn1Rate, "13 Rate for column 1");
    f.money("line14", 2, "14 Line 12 multiplied by the rate on line 13");
    f.money("line15", 2, "15 Column 2 total (line 6)");
    f.money("line16", 2, "16 Column 2 assistance (line 9)");
    f.money("line17", 2, "17 Line 15 minus line 16");
    f.add("line18", kPercent, nullptr, 2, kColumn2Rate, "18 Rate for column 2");
    f.money("line19", 2, "19 Line 17 multiplied by the rate on line 18");
    f.money("line20", 2, "20 Partnership's credit (line 14 plus line 19)");
    f.add("line21", kPercent, "3", 2, nullptr, "21 Your share of the partnership (%)");
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1249;
    CalcList c;
    addIdCalcs(c, &F::name_cal, &F::SIN_cal);
    c.add("col1_line6", &F::col1_line6_cal, {"col1_line1", "col1_line2", "col1_line3", "col1_line4", "col1_line5"});
    c.add("col2_line6", &F::col2_line6_cal, {"col2_line1", "col2_line2", "col2_line3", "col2_line4", "col2_line5"});
    c.add("col1_line9", &F::col1_line9_cal, {"col1_line7", "col1_line8"});
    c.add("col2_line9", &F::col2_line9_cal, {"col2_line7", "col2_line8"});
    c.add("line10", &F::line10_cal, {"col1_line6"});
    c.add("line11", &F::line11_cal, {"col1_line9"});
    c.add("line12", &F::line12_cal, {"line10", "line11"});
    c.add("line14", &F::line14_cal, {"line12", "line13"});
    c.add("line15", &F::line15_cal, {"col2_line6"});
    c.add("line16", &F::line16_cal, {"col2_line9"});
    c.add("line17", &F::line17_cal, {"line15", "line16"});
    c.add("line19", &F::line19_cal, {"line17", "line18"});
    c.add("line20", &F::line20_cal, {"line14", "line19"});
    c.add("line22", &F::line22_cal, {"line20", "line21"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "BC", "line22"); }

  void name_cal() { storeIdName(); }
  void SIN_cal() { storeIdSIN(); }
  void col1_line6_cal() { store(columnTotal(1)); }
  void col2_line6_cal() { store(columnTotal(2)); }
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
  void line20_cal() { store(amount("line14") + amount("line19")); }
  void line22_cal() { store(amount("line20") * amount("line21")); }

 private:
  static double columnTotal(int column) {
    double total = 0;
    for (int line = 1; line <= 5; ++line) total += amount(cell(column, line));
    return total;
  }
};

class FormT1249s : public DeferredType<FormT1249> {
 public:
  FormT1249s() : DeferredType("T1249", "") {}
};

LEDGER_FORM_FACTORY(FormT1249s)

}  // namespace ledger
