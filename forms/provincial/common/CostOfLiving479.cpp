#include "forms/common/LineBasics.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/CostOfLiving479.h"

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"

namespace ledger::prov {

namespace {

using lines::amount;

// The shares of the two kinds of foreign pension income that T1 line 25600
// deducts.
constexpr double kForeignPensionShare = 0.15, kTreatyPensionShare = 0.5;

}  // namespace

void AdjustedIncome479::addFields(FieldList& f, int page, const char* line62450Dec) {
  f.money("line1", page, "1 Net income (line 23600 of your return)").under("Adjusted net income");
  f.money("line2", page, "2 Amounts from lines 24400 and 25000 of your return");
  f.money("line3", page, "3 Line 1 minus line 2 (if negative, enter 0)");
  f.money("line62450_1", page, "Exempt part of your foreign pension income (included on line 25600 of your return)")
      .inner();
  f.add("line62450", kMoney, line62450Dec, page, nullptr,
        "62450 Other amounts deducted on line 25600 of your return")
      .inner();
}

void AdjustedIncome479::line2_cal() { store(amount("line24400", "T1") + amount("line25000", "T1")); }
void AdjustedIncome479::line3_cal() { store(atLeastZero(amount("line1") - amount("line2"))); }
// With 1,000 on line11500_1 and 2,000 on line11500_1_1 the exempt part is 150 + 1,000 = 1,150.
void AdjustedIncome479::line62450_1_cal() {
  store(kForeignPensionShare * amount("line11500_1", "APPENDIX") +
        kTreatyPensionShare * amount("line11500_1_1", "APPENDIX"));
}
void AdjustedIncome479::line5_cal() {
  store(atLeastZero(amount("line3") - amount("line62450_1") - amount("line62450")));
}

void AdjustedIncome479::addCalcs(CalcList& c) {
  using F = AdjustedIncome479;
  c.add("line2", &F::line2_cal, {"T1+line24400", "T1+line25000"});
  c.add("line3", &F::line3_cal, {"line1", "line2"});
  c.add("line62450_1", &F::line62450_1_cal, {"APPENDIX+line11500_1", "APPENDIX+line11500_1_1"});
  c.add("line5", &F::line5_cal, {"line3", "line62450_1", "line62450"});
}

}  // namespace ledger::prov
