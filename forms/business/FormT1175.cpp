// Form T1175: the capital cost allowance and business-use-of-home expenses
// of one farm program statement copy (T1163, T1164, T1273, T1274), a child
// in its slot 2, coupled by the statement's `cca`. Area A's eight class rows
// and the Part XVII rows give the allowance, area B the home expenses, areas
// C to F the additions and dispositions; every total is stored straight into
// the parent copy's field of that role through the field's own store, so the
// statement works its lines out again at once.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/common/BlockCalls.h"
#include "forms/common/CapitalCost.h"
#include "forms/common/ChildTotals.h"
#include "forms/common/FieldRows.h"
#include "forms/common/RowRuns.h"
#include "forms/common/LineReads.h"

namespace ledger {

using lines::amount;

namespace {

constexpr int kClassRows = 8;
constexpr int kHomeLines = 8;

// Areas C and D the additions, E and F the dispositions, in numbered
// columns: class, property, amount, personal part, business part.
struct AssetArea {
  char letter;
  int rows;
  const char* total;
  const char* heading;
  const char* amountLabel;
};
constexpr AssetArea kAssetAreas[] = {
    {'C', 7, "line9925", "Area C - Details of equipment additions in the year", "Total cost"},
    {'D', 3, "line9927", "Area D - Details of building additions in the year", "Total cost"},
    {'E', 7, "line9926", "Area E - Details of equipment dispositions in the year", "Proceeds of disposition"},
    {'F', 3, "line9928", "Area F - Details of building dispositions in the year", "Proceeds of disposition"},
};

std::string column(const AssetArea& a, int col) {
  return std::string("area") + a.letter + "_col" + std::to_string(col) + "_line";
}

// The lines copied into the parent, each by a page-0 field "parent_<line>".
constexpr const char* kCopiedLines[] = {"line9925", "line9927", "line9926", "line9928", "line9923", "line9924",
                                        "line9929", "line9930", "line9931", "line9932", "line9933"};
constexpr const char* kEnteredLines[][2] = {
    {"line9923", "9923 Total of the capital cost of additions of the year"},
    {"line9924", "9924 Total of the proceeds of dispositions of the year"},
    {"line9929", "9929 Total cost of all land additions in the year"},
    {"line9930", "9930 Proceeds of disposition of all land in the year"},
    {"line9931", "9931 Total cost of quota additions in the year"},
    {"line9932", "9932 Proceeds of disposition of quotas in the year"},
    {"line9933", "9933 Total cost of other eligible capital property additions in the year"},
};

// What the child writes into its parent; zeroed, in this order, when the
// child is taken off.
constexpr const char* kParentFields[] = {"T1175_line_i", "T1175_line_ii", "T1175_areaB_line8", "home_expense",
                                         "line9925",     "line9927",      "line9926",          "line9928",
                                         "line9923",     "line9924",      "line9929",          "line9930",
                                         "line9931",     "line9932",      "line9933"};

}  // namespace

class FormT1175 : public BlockCalls<FormDataChild> {
 public:
  void add_fields() override;
  // An entered claim of 0 stays shown and claims nothing.
  void init_value() override {
    for (int row = 1; row <= kClassRows; ++row)
      if (FieldData* f = field(rowName("CCA_claim", row))) noAutoClearOf(f) = true;
  }
  int printNum() override {
    for (const char* total : {"total_CCA", "areaA_partXVII_total_CCA", "areaB_total"})
      if (const FieldData* f = field(total); f && numValueOf(f) != 0) return 0;
    return -1;
  }
  const MethodTable& methods() const override;

  // The allowance less its personal part is the parent's line i, not held
  // at 0: a personal part above the allowance lowers the parent's total.
  void total_CCA_cal() {
    store(capital_cost::totalCCA(kClassRows));
    const FieldData* self = field("total_CCA");
    storeInParent(*this, "T1175_line_i", (self ? numValueOf(self) : 0) - amount("personal_part"));
  }
  void areaA_partXVII_total_CCA_cal() {
    capital_cost::partXVIITotal();
    const FieldData* self = field("areaA_partXVII_total_CCA");
    storeInParent(*this, "T1175_line_ii", self ? numValueOf(self) : 0);
  }
  void areaB_subtotal_cal() { store(rowSum("areaB_line", 1, kHomeLines)); }
  void areaB_total_cal() { store(amount("areaB_subtotal") + amount("areaB_line10")); }
  void parent_home_expense_cal() { storeInParent(*this, "home_expense", amount("areaB_total")); }
  // Area B line 8 is an entry: this page-0 field follows it into the parent
  // on every change and when a file is opened.
  void parent_T1175_areaB_line8_cal() { storeInParent(*this, "T1175_areaB_line8", amount("areaB_line8")); }
  // "parent_<line>" copies the child's line into the parent's line.
  void parent_line_cal() {
    const std::string& name = nameOf(lineWorkedOut());
    const std::string line = name.substr(std::string_view("parent_").size());
    storeInParent(*this, line.c_str(), amount(line.c_str()));
  }

  void clearParentFields() {
    for (const char* name : kParentFields) zeroInParent(*this, {name});
  }
};

namespace {

using namespace rows;
using F = FormT1175;

template <int I>
void assetRowOf(int row) {
  const AssetArea& a = kAssetAreas[I];
  FormData::store(atLeastZero(fieldNumber(rowName(column(a, 3).c_str(), row)) -
                              fieldNumber(rowName(column(a, 4).c_str(), row))));
}
template <int I>
void assetTotalOf() {
  const AssetArea& a = kAssetAreas[I];
  FormData::store(rowSum(column(a, 5).c_str(), 1, a.rows));
}

template <int I = 0>
void addAssetCalcs(CalcList& calcs) {
  if constexpr (I < 4) {
    const AssetArea& a = kAssetAreas[I];
    const std::string business = column(a, 5);
    std::vector<std::string> parts;
    for (int row = 1; row <= a.rows; ++row) {
      calcs.add(rowName(business.c_str(), row), business, &F::blockRow<&assetRowOf<I>>,
                {rowName(column(a, 3).c_str(), row), rowName(column(a, 4).c_str(), row)});
      parts.push_back(rowName(business.c_str(), row));
    }
    calcs.add(a.total, &F::blockCall<&assetTotalOf<I>>, std::move(parts));
    addAssetCalcs<I + 1>(calcs);
  }
}

const FieldList& fieldList() {
  static const FieldList list = [] {
    FieldList l;
    for (const char* line : kCopiedLines) l.add(money((std::string("parent_") + line).c_str(), 0));
    l.add(money("parent_home_expense", 0));
    l.add(money("parent_T1175_areaB_line8", 0));
    capital_cost::addAreaAFields(l, kClassRows, 1);
    l.money("total_CCA", 1, "Total capital cost allowance");
    l.money("personal_part", 1, "Personal part of the capital cost allowance");
    capital_cost::addPartXVIIFields(l, 1);
    for (int line = 1; line <= kHomeLines; ++line) {
      static constexpr const char* kHome[] = {"Heat", "Electricity", "Insurance", "Maintenance",
                                              "Mortgage interest", "Property taxes", "Other expenses",
                                              "Capital cost allowance on the home"};
      auto r = l.money(rowName("areaB_line", line), 1,
                       "Line " + std::to_string(line) + " " + kHome[line - 1]);
      if (line == 1) r.under("Area B - Calculation of business-use-of-home expenses");
    }
    l.text("other_expenses", 1, "Description of the other expenses");
    l.money("areaB_subtotal", 1, "Subtotal of lines 1 to 8");
    l.money("areaB_line10", 1, "Line 10 Amount carried forward from the previous year");
    l.money("areaB_total", 1, "Business-use-of-home expenses");
    for (const AssetArea& a : kAssetAreas) {
      for (int row = 1; row <= a.rows; ++row) {
        const std::string n = " (row " + std::to_string(row) + ")";
        auto first = l.add(rowName(column(a, 1).c_str(), row), kText, nullptr, 2, nullptr, "Class number" + n,
                           false, true);
        if (row == 1) first.under(a.heading);
        l.add(rowName(column(a, 2).c_str(), row), kText, nullptr, 2, nullptr, "Property details" + n, false, true);
        l.add(rowName(column(a, 3).c_str(), row), kMoney, nullptr, 2, nullptr, a.amountLabel + n, false, true);
        l.add(rowName(column(a, 4).c_str(), row), kMoney, nullptr, 2, nullptr, "Personal part" + n, false, true);
        l.add(rowName(column(a, 5).c_str(), row), kMoney, nullptr, 2, nullptr, "Business part" + n, false, true);
      }
      l.money(a.total, 2, std::string(a.total + 4) + " Total business part of " + (a.heading + 9));
    }
    for (const auto& line : kEnteredLines) {
      auto r = l.money(line[0], 2, line[1]);
      if (&line == &kEnteredLines[0]) r.under("Other amounts");
    }
    return l;
  }();
  return list;
}

const CalcList& calcList() {
  static const CalcList list = [] {
    CalcList l;
    capital_cost::addAreaACalcs<F>(l, kClassRows);
    std::vector<std::string> total;
    for (int row = 1; row <= kClassRows; ++row) total.push_back(rowName("CCA", row));
    total.push_back("personal_part");
    l.add("total_CCA", &F::total_CCA_cal, std::move(total));
    std::vector<std::string> allowances;
    for (int row = 1; row <= capital_cost::kPartXVIIRows; ++row) allowances.push_back(rowName("areaA_partXVII_CCA", row));
    l.add("areaA_partXVII_total_CCA", &F::areaA_partXVII_total_CCA_cal, std::move(allowances));
    std::vector<std::string> home;
    for (int line = 1; line <= kHomeLines; ++line) home.push_back(rowName("areaB_line", line));
    l.add("areaB_subtotal", &F::areaB_subtotal_cal, std::move(home));
    l.add("areaB_total", &F::areaB_total_cal, {"areaB_subtotal", "areaB_line10"});
    l.add("parent_home_expense", &F::parent_home_expense_cal, {"areaB_total"});
    addAssetCalcs(l);
    for (const char* line : kCopiedLines) l.add(std::string("parent_") + line, &F::parent_line_cal, {line});
    l.add("parent_T1175_areaB_line8", &F::parent_T1175_areaB_line8_cal, {"areaB_line8"});
    return l;
  }();
  return list;
}

}  // namespace

void FormT1175::add_fields() {
  FormDataChild::add_fields();
  declare(fieldList().rows());
}

const MethodTable& FormT1175::methods() const {
  static const MethodTable table = calcList().methods();
  return table;
}

class FormT1175s : public FormBaseChild {
 public:
  FormT1175s() : FormBaseChild("T1175") {}
  std::unique_ptr<FormData> newCopy() override { return std::make_unique<FormT1175>(); }
  void add_cal_srcs() override { calcList().declare(*this); }
  // A child taken off leaves its parent as without it: a stale allowance
  // would come back when the box is ticked again.
  void delete_formData(FormData* child) override {
    if (std::find(formDatas.begin(), formDatas.end(), child) == formDatas.end()) return;
    static_cast<FormT1175*>(child)->clearParentFields();
  }
};

LEDGER_FORM_FACTORY(FormT1175s)

}  // namespace ledger
