// Form T1249, the partnership schedule of the British Columbia mining
// exploration tax credit: the exploration amounts of two columns, each less
// its assistance, at 20 % and 10 %, and the taxpayer's share of that credit,
// entered as a percentage. The share (line 22) goes to T88 line 22 and is
// limited by no tax. The form waits for its first use: line 22 exists from
// the start and reads 0 until then.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "forms/Registry.h"
#include "forms/provincial/bc/ExplorationCredit.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

constexpr int kProjects = 4;

// Names no form, so the lines read are those of this form itself.
double amount(const std::string& field) { return fieldValue(field).num(); }

// Joins a stem and a row number into a field name: "amount" and 3 give "amount3".
std::string numbered(const char* stem, int row) { return stem + std::to_string(row); }

// The suffix keeps the two periods apart on one form: the empty one gives fiscal_from_year, "1"
// gives fiscal_from_year1. Only the first of the six rows carries the heading, which stands for
// the whole group.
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

class FormT1249 : public DeferredCopy<FormT1249, ExplorationColumns> {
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
    // Each stem becomes four text fields, resource1 to resource4 and so on, grouped by kind of
    // detail and not by project.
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
    addCreditLines(f, 2);
    f.money("line20", 2, "20 Partnership's credit (line 14 plus line 19)");
    // There is no default share: the user has to enter it.
    f.add("line21", kPercent, "3", 2, nullptr, "21 Your share of the partnership (%)");
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1249;
    CalcList c;
    addIdCalcs(c, &F::name_cal, &F::SIN_cal);
    addCreditCalcs(c);
    c.add("line20", &F::line20_cal, {"line14", "line19"});
    c.add("line22", &F::line22_cal, {"line20", "line21"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "BC", "line22"); }

  void name_cal() { storeIdName(); }
  void SIN_cal() { storeIdSIN(); }
  // store() is given no field name: it writes to the line being worked out, so each method must be
  // bound to its own line in buildCalcs.
  void line20_cal() { store(amount("line14") + amount("line19")); }
  // There is no division by 100, so the product relies on a percent field reading as a fraction: a
  // credit of 3,000 and a share of 25 % give 750.
  void line22_cal() { store(amount("line20") * amount("line21")); }
};

// T88 refers to this form by the name given here, both in its source key "T1249+line22" and in
// line22_cal, so the three must agree.
class FormT1249s : public DeferredType<FormT1249> {
 public:
  FormT1249s() : DeferredType("T1249", "") {}
};

LEDGER_FORM_FACTORY(FormT1249s)

}  // namespace ledger
