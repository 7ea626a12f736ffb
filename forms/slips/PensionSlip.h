#pragma once
// The slips that pay pension-type amounts (T4A, T4RIF, T4RSP) sort them the
// same way: an amount received because of the spouse's death is pension
// income at any age; otherwise it is pension income from 65 on and other
// income before. The tax deducted on such a slip goes with the pension
// income (for pension splitting) only when the slip carries some.
//
// A calculation that routes an amount declares the sources the route reads:
// "death_of_spouse" and "T1WS+line30100_line1" (not 0 from 65 on), or
// "spouse_line30100_line1" for the spouse's side.
#include "forms/slips/SlipForm.h"
#include "forms/common/FieldRows.h"

namespace ledger {

enum class PensionRoute { Pension, OnSpouseDeath, NotPension };

class PensionSlip : public SlipForm {
 public:
  using SlipForm::SlipForm;

  // The spouse's age test, for the spouse's side of the split (a spouse
  // field declared with the source "T1WS+line30100_line1").
  void spouse_line30100_line1_cal();

 protected:
  // 65 or older at the end of the year.
  static bool aged();
  static PensionRoute route();
  // The same by the spouse's age.
  static PensionRoute spouseRoute();
  // `amount` when the slip's amounts take `wanted`, else 0.
  static double part(double amount, PensionRoute wanted);
  static double spousePart(double amount, PensionRoute wanted) {
    return spouseRoute() == wanted ? amount : 0;
  }
  // The tax deducted that goes with the slip's pension income: none when
  // the slip has no pension income.
  static double pensionTax(double pensionIncome, double tax) { return pensionIncome == 0 ? 0 : tax; }
};

// The page-0 row of the spouse's age test.
constexpr FieldSpec spouseAgeTestRow() {
  FieldSpec s = rows::money("spouse_line30100_line1", 0);
  s.spouse = true;
  return s;
}

}  // namespace ledger
