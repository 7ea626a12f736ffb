#pragma once
// The British Columbia mining exploration tax credit as T88 and its
// partnership schedule T1249 work it out: two columns of expenses (lines 1
// to 5, total on line 6) less their assistance (line 7 less line 8, on line
// 9); column 1 at the rate on line 13 (20 %), column 2 at the rate on line
// 18 (10 %), the rates being entries with those defaults.

#include <string>

#include "engine/model/FormData.h"
#include "forms/common/CalcList.h"

namespace ledger::prov {

// The copy base of both forms: lines 6, 9 and 10 to 19.
class ExplorationColumns : public FormData {
 public:
  // "col<column>_line<line>".
  static std::string cell(int column, int line);
  // Lines 10 to 19, in the form's order, on `page`.
  static void addCreditLines(FieldList& f, int page);
  // The rules of lines 6, 9 and 10 to 19 with their sources.
  static void addCreditCalcs(CalcList& c);

  void col1_line6_cal();
  void col2_line6_cal();
  void col1_line9_cal();
  void col2_line9_cal();
  void line10_cal();
  void line11_cal();
  void line12_cal();
  void line14_cal();
  void line15_cal();
  void line16_cal();
  void line17_cal();
  void line19_cal();
};

}  // namespace ledger::prov
