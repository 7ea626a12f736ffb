#pragma once
// The credit blocks of T2203, written once. Every block works out its
// jurisdiction's non-refundable credits by the same lines (the pattern):
// the amounts of its 428 table, the lines its block table names by role,
// and the few lines its frame adds (`BlockFrame`). Each kind of line is one
// method bound under the name of that line in every block; it finds its
// block from the field being calculated.
//
// Every line first asks the block's guard: with nothing allocated to the
// jurisdiction and its column 2 blank it stores "0"; an entry in column 2,
// an entered 0 included, lets the block compute.

#include <string>

#include "engine/model/FormData.h"
#include "forms/common/CalcList.h"

namespace ledger::mj {

// A field of T2203 that a block on its frame calculates.
bool blockCalculates(const std::string& field);

class CreditBlockLines : public FormData {
 public:
  // Declares the lines of every block that has its frame, in the form's
  // order, each with its jurisdiction's allocation line and column 2 as its
  // first two sources.
  static void addCalcs(CalcList& c);

  // ---- the pattern
  void basic_cal();
  void age_cal();
  void spouseBase_cal();
  void spouseIncome_cal();
  void spouseLeft_cal();
  void spouse_cal();
  void dependantBase_cal();
  void dependantIncome_cal();
  void dependantLeft_cal();
  void dependant_cal();
  void infirm_cal();
  void cpp_cal();
  void cppSelf_cal();
  void ei_cal();
  void eiSelf_cal();
  void pension_cal();
  void caregiver_cal();
  void disability_cal();
  void dependent_cal();
  void disabilityTransfer_cal();
  void studentLoan_cal();
  void tuition_cal();
  void otherDependants_cal();
  void spouseTransfer_cal();
  void medical_cal();
  void medicalThreshold_cal();
  void medicalLeft_cal();
  void othersMedical_cal();
  void medicalTotal_cal();
  void medicalCopy_cal();
  void noSpouse_cal();
  void donation1_cal();
  void subtotal_cal();
  void lineA_cal();
  void donation2_cal();
  void lineB_cal();
  void lineC_cal();
  void total_cal();
  void line35_cal();
  void farmersCredit_cal();

  // ---- the lines a frame adds (`BlockRule`)
  void copy_cal();
  void residentCopy_cal();
  void adoption_cal();
  void copyLine_cal();
  void SK_line58210_cal();
  void SK_line58220_cal();
  void PE_line58230_cal();
  void NS_line58230_cal();
  void NU_line63710_cal();
  void NU_line58230_cal();
  void ON_line58185_cal();
};

}  // namespace ledger::mj
