// Form T88, British Columbia mining exploration tax credit of an
// individual: the expenditures of column 1 less what reduces them at 20 %,
// those of column 2 at 10 %, plus a partnership's credit from T1249. BC479
// takes the total (line 60510) and the partnership's part (line 60530). The
// form waits for its first use.
#include <string>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "forms/Registry.h"
#include "forms/provincial/bc/ExplorationCredit.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

// An empty form name means this form; only line22_cal passes another one.
double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}

}  // namespace

class FormT88 : public DeferredCopy<FormT88, ExplorationColumns> {
 public:
  // The credit lines exist before the form's first use (BC479 reads them),
  // so they come first on their page.
  static FieldList buildResults() {
    FieldList f;
    f.money("line20", 2, "20 Credit on all qualified mining exploration expenses (amount from line 14)")
        .under("Part 4 - British Columbia mining exploration tax credit");
    f.money("line21", 2, "21 Enhanced credit on expenses in prescribed areas (amount from line 19)");
    f.money("line22", 2, "22 Your share of a partnership's credit (form T1249)");
    f.money("line23", 2, "23 British Columbia mining exploration tax credit: add lines 20 to 22 (enter on line 60510 of form BC479)");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.text("name", 1, "Name").under("Part 1 - Identification");
    f.text("address", 1, "Address");
    f.add("SIN", kSIN, nullptr, 1, nullptr, "Social insurance number");
    f.text("certificate_number", 1, "Certificate number");
    // Each pair is the stem of the field names and the wording of their labels. The stems match
    // the project fields of T1249, the wordings do not.
    const char* const properties[][2] = {{"resource", "Resource"},
                                         {"project_name", "Project name"},
                                         {"mineral_title", "Mineral title or claim number"},
                                         {"mining_division", "Mining division"}};
    for (const auto& [stem, wording] : properties)
      for (int n = 1; n <= 4; ++n) {
        // Gives names such as project_name3, labelled "Project name, property 3".
        auto row = f.text(stem + std::to_string(n), 1, std::string(wording) + ", property " + std::to_string(n));
        // This compares pointers and not text, which works because stem is read from the same
        // array. The part heading lands on resource1 alone, the first row of the group.
        if (stem == properties[0][0] && n == 1) row.under("Part 2 - Mineral properties");
      }
    // The kinds of expense of lines 1 to 4, the same in both columns.
    const char* const expenses[] = {"1 Prospecting", "2 Geological, geophysical or geochemical surveys",
                                    "3 Drilling by rotary, diamond, percussion or other methods",
                                    "4 Trenching, digging test pits and preliminary sampling"};
    const char* const columns[] = {"Column 1 - All qualified mining exploration expenses",
                                   "Column 2 - Qualified mining exploration expenses in prescribed mountain pine "
                                   "beetle affected areas"};
    for (int col = 1; col <= 2; ++col)
      for (int line = 1; line <= 4; ++line) {
        auto row = f.money(cell(col, line), 2, expenses[line - 1]);
        row.inner();
        if (line == 1) row.within(columns[col - 1]);
        if (col == 1 && line == 1) row.under("Part 3 - Qualified mining exploration expenses");
      }
    f.text("other_expenses", 2, "Other expenses (specify)").within("Other expenses and assistance");
    for (int col = 1; col <= 2; ++col) {
      // From here both columns stand under one subheading, so the label itself has to say which
      // column a line belongs to.
      const std::string column = " (column " + std::to_string(col) + ")";
      f.money(cell(col, 5), 2, "5 Other expenses" + column).inner();
      f.money(cell(col, 6), 2, "6 Total expenses: add lines 1 to 5" + column);
      f.money(cell(col, 7), 2, "7 Assistance you received or are entitled to receive" + column).inner();
      f.money(cell(col, 8), 2, "8 Assistance you repaid" + column).inner();
      f.money(cell(col, 9), 2, "9 Line 7 minus line 8 (if negative, enter 0)" + column);
    }
    // Goes together with addCreditCalcs in buildCalcs: one helper adds lines, the other
    // calculations, and T1249 calls the same pair.
    addCreditLines(f, 2);
    addDateFields(f, 2);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT88;
    CalcList c;
    addIdCalcs(c, &F::name_cal, &F::SIN_cal);
    addCreditCalcs(c);
    c.add("line20", &F::line20_cal, {"line14"});
    c.add("line21", &F::line21_cal, {"line19"});
    // A source on another form is written as form, plus sign, field. It has to name the same line
    // that line22_cal reads.
    c.add("line22", &F::line22_cal, {"T1249+line22"});
    c.add("line23", &F::line23_cal, {"line20", "line21", "line22"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "BC", "line23"); }

  void name_cal() { storeIdName(); }
  void SIN_cal() { storeIdSIN(); }
  void line20_cal() { store(amount("line14")); }
  void line21_cal() { store(amount("line19")); }
  void line22_cal() { store(amount("line22", "T1249")); }
  void line23_cal() { store(amount("line20") + amount("line21") + amount("line22")); }
};

// The name given here is the one by which the type is known as a form; the class name plays no
// part in it.
class FormT88s : public DeferredType<FormT88> {
 public:
  FormT88s() : DeferredType("T88", "") {}
};

LEDGER_FORM_FACTORY(FormT88s)

}  // namespace ledger
