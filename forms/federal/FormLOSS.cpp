// Form LOSS: the losses of earlier years still available, by kind, and what
// the return claims of each this year: limited partnership, restricted farm,
// farming and fishing, non-capital, net capital (with the older periods'
// balances converted to the current inclusion rate) and listed personal
// property losses. Each claim is held within the total of its kind: an
// entry above it is refused, and a total that falls later brings the claim
// down with it, so the T1 lines 25100 to 25300 never claim more than is
// available. Never printed.
#include <iterator>
#include <string>

#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/EntryCeilings.h"
#include "forms/common/RowRuns.h"
#include "forms/common/LineReads.h"
#include "forms/federal/LossRates.h"

namespace ledger {

using namespace lines;

class FormLOSS : public FormData {
 public:
  void add_fields() override;
  void init_value() override;
  bool form_validate(FieldData& f) override;
  const MethodTable& methods() const override;

  void limit_total_cal();
  void restrictFarm_total_cal() { storeTotal("restrictFarm", rowBalances("restrictFarm_amount", 1, 10)); }
  void farm_total_cal() { storeTotal("farm", rowBalances("farm_amount", 1, 10)); }
  void nonCapital_total_cal() {
    storeTotal("nonCapital", rowBalances("nonCapital_amount0", 1, 3) + rowBalances("nonCapital_amount", 1, 10));
  }
  void personal_total_cal() { storeTotal("personal", rowBalances("personal_amount", 1, 7)); }
  void capital_applied_total_cal() {
    store(rowSum("capital_amount", 1, 5, "_2") + rowSum("capital_amount", 1, 5, "_3"));
  }
  void capital_amount1_4_cal() { capitalBalance(1); }
  void capital_amount2_4_cal() { capitalBalance(2); }
  void capital_amount3_4_cal() { capitalBalance(3); }
  void capital_amount4_4_cal() { capitalBalance(4); }
  void capital_amount5_4_cal() { capitalBalance(5); }
  void capital_amount1_cal() { store(amount("capital_amount1_4")); }
  void capital_amount2_cal() { store(amount("capital_amount2_4") * kCapitalFactorRow2); }
  void capital_amount3_cal() { store(amount("capital_amount3_4") * kCapitalFactorRow3); }
  void capital_amount4_cal();
  void capital_amount5_cal() { store(amount("capital_amount5_4")); }
  void capital_total_cal();

 private:
  // Sum over rows first..last of (balance − the two amounts subtracted).
  static double rowBalances(const char* stem, int first, int last);
  // Row `row`'s net capital loss left after the amounts applied.
  static void capitalBalance(int row);
  // Stores the section's total (never below 0) and holds its claim within it.
  void storeTotal(const std::string& section, double sum);
};

namespace {

// The section each claim is held within, and the message of a refusal.
const EntryCeiling kClaims[] = {
    {"limit_thisyear", "limit_total",
     "You can't claim more than the total limited partnership losses from other years."},
    {"restrictFarm_thisyear", "restrictFarm_total",
     "You can't claim more than the total restricted farm losses from other years."},
    {"farm_thisyear", "farm_total", "You can't claim more than the total farm or fishing losses from other years."},
    {"nonCapital_thisyear", "nonCapital_total",
     "You can't claim more than the total non-capital losses from other years."},
    {"capital_thisyear", "capital_total",
     "You can't claim more than the total net capital losses from other years."},
    {"personal_thisyear", "personal_total",
     "You can't claim more than the total listed-personal-property losses from other years."},
};

constexpr int kCapitalRows = 5;

using F = FormLOSS;

const Calc<F> kCalcs[] = {
    {"limit_total", &F::limit_total_cal,
     {"limit_amount8687", "limit_amount1", "limit_amount8687_1", "limit_amount1_1", "limit_amount8687_2",
      "limit_amount1_2"}},
    {"restrictFarm_total", &F::restrictFarm_total_cal, {}},
    {"farm_total", &F::farm_total_cal, {}},
    {"nonCapital_total", &F::nonCapital_total_cal, {}},
    {"personal_total", &F::personal_total_cal, {}},
    {"capital_applied_total", &F::capital_applied_total_cal, {}},
    {"capital_amount1_4", &F::capital_amount1_4_cal, {}},
    {"capital_amount2_4", &F::capital_amount2_4_cal, {}},
    {"capital_amount3_4", &F::capital_amount3_4_cal, {}},
    {"capital_amount4_4", &F::capital_amount4_4_cal, {}},
    {"capital_amount5_4", &F::capital_amount5_4_cal, {}},
    {"capital_amount1", &F::capital_amount1_cal, {"capital_amount1_4"}},
    {"capital_amount2", &F::capital_amount2_cal, {"capital_amount2_4"}},
    {"capital_amount3", &F::capital_amount3_cal, {"capital_amount3_4"}},
    {"capital_amount4", &F::capital_amount4_cal, {"capital_amount4_4", "CARRY+IR"}},
    {"capital_amount5", &F::capital_amount5_cal, {"capital_amount5_4"}},
    {"capital_total", &F::capital_total_cal,
     {"capital_amount1", "capital_amount2", "capital_amount3", "capital_amount4", "capital_amount5",
      "unused_capital_total"}},
};

// The sections whose totals are sums over their rows (declared with the type).
struct RowTotal {
  const char* total;
  const char* stem;
  int first, last;
};
constexpr RowTotal kRowTotals[] = {
    {"restrictFarm_total", "restrictFarm_amount", 1, 10}, {"farm_total", "farm_amount", 1, 10},
    {"nonCapital_total", "nonCapital_amount0", 1, 3},     {"nonCapital_total", "nonCapital_amount", 1, 10},
    {"personal_total", "personal_amount", 1, 7},
};

std::string balanceField(int row) { return rowName("capital_amount", row, "_4"); }

}  // namespace

double FormLOSS::rowBalances(const char* stem, int first, int last) {
  return rowSum(stem, first, last) - rowSum(stem, first, last, "_1") - rowSum(stem, first, last, "_2");
}

void FormLOSS::storeTotal(const std::string& section, double sum) {
  const double total = atLeastZero(sum);
  store(total);
  lowerToCeiling(field(section + "_thisyear"), total);
}

void FormLOSS::limit_total_cal() {
  storeTotal("limit", amount("limit_amount8687") + amount("limit_amount1") - amount("limit_amount8687_1") -
                          amount("limit_amount1_1") - amount("limit_amount8687_2") - amount("limit_amount1_2"));
}

// The amounts applied are charged to the rows in order from row 1, each row
// absorbing at most its own loss.
void FormLOSS::capitalBalance(int row) {
  const double applied = amount("capital_applied_total");
  const double before = rowSum("capital_amount", 1, row - 1, "_1");
  const double loss = amount(rowName("capital_amount", row, "_1").c_str());
  store(atLeastZero(loss - atLeastZero(applied - before)));
}

// The losses of the year 2000 are converted by the rate carried on CARRY;
// a rate left empty counts as the highest rate of that year, so the row is
// never silently dropped and never converted to more than it can be worth.
void FormLOSS::capital_amount4_cal() {
  const double rate = year2000InclusionRate(fieldShownText("IR", "CARRY"), amount("IR", "CARRY"));
  if (rate == 0) return storeWhole(0);
  store(amount("capital_amount4_4") / (rate * 2));
}

// An entered total (an entered 0 included) stands in for the sum of the rows.
void FormLOSS::capital_total_cal() {
  double total = 0;
  if (!fieldShownText("unused_capital_total").empty()) {
    total = amount("unused_capital_total");
  } else {
    for (int row = 1; row <= kCapitalRows; ++row) total += amount(rowName("capital_amount", row).c_str());
  }
  store(total);
  lowerToCeiling(field("capital_thisyear"), total);
}

void FormLOSS::init_value() { noAutoClearOf(field("unused_capital_total")) = true; }

bool FormLOSS::form_validate(FieldData& f) { return withinCeiling(*this, f, kClaims); }

void FormLOSS::add_fields() {
  FormData::add_fields();
  pageNum = 0;
  new_field("AFRMsg", kText);
  pageNum = 1;
  auto add = [this](const std::string& name, const char* label) {
    new_field(name, kMoney);
    if (FieldData* made = field(name)) labelOf(made) = label;
  };
  for (const char* n : {"limit_amount8687", "limit_amount1", "limit_amount8687_1", "limit_amount1_1",
                        "limit_amount8687_2", "limit_amount1_2"})
    add(n, "Limited partnership losses");
  add("limit_total", "Limited partnership losses available");
  add("limit_thisyear", "25100 Limited partnership losses claimed this year");
  auto rows = [&](const char* stem, int first, int last, const char* label) {
    for (int r = first; r <= last; ++r)
      for (const char* suffix : {"", "_1", "_2"}) add(rowName(stem, r, suffix), label);
  };
  rows("restrictFarm_amount", 1, 10, "Restricted farm losses");
  add("restrictFarm_total", "Restricted farm losses available");
  add("restrictFarm_thisyear", "Restricted farm losses claimed this year");
  rows("farm_amount", 1, 10, "Farming and fishing losses");
  add("farm_total", "Farming and fishing losses available");
  add("farm_thisyear", "Farming and fishing losses claimed this year");
  rows("nonCapital_amount0", 1, 3, "Non-capital losses");
  rows("nonCapital_amount", 1, 10, "Non-capital losses");
  add("nonCapital_total", "Non-capital losses available");
  add("nonCapital_thisyear", "Non-capital losses claimed this year");
  for (int r = 1; r <= kCapitalRows; ++r) {
    for (const char* suffix : {"_1", "_2", "_3", "_4"}) add(rowName("capital_amount", r, suffix), "Net capital losses");
    add(rowName("capital_amount", r), "Net capital losses at the current rate");
  }
  add("capital_applied_total", "Net capital losses applied");
  add("unused_capital_total", "Unused net capital losses (replaces the total when entered)");
  add("capital_total", "Net capital losses available");
  add("capital_thisyear", "25300 Net capital losses claimed this year");
  rows("personal_amount", 1, 7, "Listed personal property losses");
  add("personal_total", "Listed personal property losses available");
  add("personal_thisyear", "Listed personal property losses claimed this year");
}

const MethodTable& FormLOSS::methods() const {
  static const MethodTable table = methodsOf<FormLOSS>(kCalcs);
  return table;
}

class FormLOSSs : public FormTypeOf<FormLOSS> {
 public:
  FormLOSSs() : FormTypeOf("LOSS", "") {}
  void add_cal_srcs() override {
    declareSources<FormLOSS>(*this, kCalcs);
    for (const RowTotal& t : kRowTotals)
      for (const char* suffix : {"", "_1", "_2"}) addRowSources(*this, t.total, t.stem, t.first, t.last, suffix);
    for (const char* suffix : {"_2", "_3"})
      addRowSources(*this, "capital_applied_total", "capital_amount", 1, kCapitalRows, suffix);
    for (int row = 1; row <= kCapitalRows; ++row) {
      add_field_src(balanceField(row), "capital_applied_total");
      addRowSources(*this, balanceField(row), "capital_amount", 1, row, "_1");
    }
  }
};

LEDGER_FORM_FACTORY(FormLOSSs)

}  // namespace ledger
