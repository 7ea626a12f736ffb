#pragma once
// Nunavut's tuition schedule: this year's tuition with the education and
// textbook amounts of each part-time and full-time month make line 9; from
// line 10 the schedule runs the shared claim of the unused amounts of
// earlier years and this year's amounts within the room the Nunavut tax
// leaves, and the transfer of at most 5,000. The resident schedule
// ("NU(S11)") and the multiple-jurisdiction one ("NU(S11)MJ") number the
// fees and the two subtotals of the months apart.
#include "forms/common/CalcList.h"
#include "forms/provincial/common/TuitionSchedule11.h"

namespace ledger::prov {

struct NunavutS11 {
  const TuitionSchedule11& tuition;
  const char* partTimeTotal;  // education and textbook amounts of the part-time months
  const char* fullTimeTotal;  // of the full-time months
};

// The resident schedule's table, which the multiple-jurisdiction one shares.
const NunavutS11& nunavutS11();
// This year's amounts: the fees with the education and textbook amounts of
// each month.
TuitionAmounts nunavutTuitionAmounts();

class FormNunavutS11 : public FormTuitionSchedule11 {
 public:
  explicit FormNunavutS11(const NunavutS11& s) : FormTuitionSchedule11(s.tuition), nu_(s) {}

  static void addResultFields(const NunavutS11& s, FieldList& out);
  static void addWorkingFields(const NunavutS11& s, FieldList& out);
  static void addCalcs(const NunavutS11& s, CalcList& out);

  // ---- part-time months
  void line3_1_cal();
  void line3_cal();
  void line4_1_cal();
  void line4_cal();
  void partTimeTotal1_cal();
  void partTimeTotal_cal();
  // ---- full-time months
  void line6_1_cal();
  void line6_cal();
  void line7_1_cal();
  void line7_cal();
  void fullTimeTotal1_cal();
  void fullTimeTotal_cal();
  // ---- this year's amounts
  void line9_1_cal();
  void line9_cal();

 private:
  const NunavutS11& nu_;
};

}  // namespace ledger::prov
