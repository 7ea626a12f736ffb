#pragma once
// The adjusted net income of the territorial cost of living credits ("NT479",
// "NU479"), lines 1 to 5: net income less the deductions of T1 lines 24400
// and 25000, less the exempt part of foreign pension income and a further
// amount the user enters (line 62450). The form gives line 1 its rule.

#include "engine/model/FormData.h"
#include "forms/common/CalcList.h"

namespace ledger::prov {

class AdjustedIncome479 : public FormData {
 public:
  // Lines 1 to 5 on `page`, line 62450 with `line62450Dec` decimals.
  static void addFields(FieldList& f, int page, const char* line62450Dec);
  // Lines 2 to 5 with their sources.
  static void addCalcs(CalcList& c);

  void line2_cal();
  void line3_cal();
  void line62450_1_cal();
  void line5_cal();
};

}  // namespace ledger::prov
