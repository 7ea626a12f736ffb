#pragma once
// Form RC381, CPP and QPP contributions of a worker whose employment income
// came under both plans (one copy per return). Shared by the translation
// units of the form:
//   FormRC381.cpp               the field table, the contributory months
//                               (parts 1 and 2), the employment lines of
//                               part 3 and registration;
//   FormRC381_SelfEmployment.cpp parts 4 (outside Quebec, CPP) and 5
//                               (Quebec, QPP): one set of lines run over the
//                               constants and inputs of each part.
#include <string>
#include <vector>

#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

class FormRC381 : public FormData {
 public:
  void add_fields() override;
  int printNum() override;
  const MethodTable& methods() const override;

  // ---- parts 1 to 3 (FormRC381.cpp)
  void line50372_cal();
  void line50374_cal();
  void part2_lineA_cal();
  void part2_lineB_cal();
  void part3_line1_cal();
  void part3_line2_cal();
  void line50329_cal();
  void line50339_cal();
  void part3_line5_cal();
  void part3_line6_cal();
  void part3_line7_cal();
  void part3_line8_cal();
  void part3_line9_cal();
  void part3_line10_cal();
  void part3_line11_cal();
  void part3_line12_cal();
  void part3_line13_cal();
  void part3_line14_1_cal();
  void part3_line14_cal();
  void part3_line15_cal();
  void line50340_cal();
  void part3_line17_cal();
  void part3_line18_cal();
  void part3_line19_cal();
  void part3_line20_cal();
  void part3_line21_cal();
  void part3_line22_cal();
  void part3_line23_cal();
  void part3_line24_cal();
  void part3_line25_cal();
  void part3_line26_cal();
  void part3_line27_cal();
  void part3_line28_1_cal();
  void part3_line28_cal();
  void part3_line29_cal();
  void line50330_cal();
  void part3_line31_cal();
  void part3_line32_cal();
  void part3_line33_cal();
  void part3_line34_cal();
  void part3_line35_cal();
  void part3_line36_cal();
  void part3_line37_cal();
  void part3_line38_1_cal();
  void part3_line38_cal();
  void part3_line39_cal();
  void part3_line40_cal();
  void part3_line41_1_cal();
  void part3_line41_cal();
  void part3_line42_cal();
  void part3_line43_cal();
  void part3_line44_cal();
  void part3_line45_1_cal();
  void part3_line45_cal();
  void part3_line46_cal();
  void part3_line47_cal();
  void part3_line48_1_cal();
  void part3_line48_cal();
  void part3_line49_cal();
  void part3_line50_cal();

  // ---- parts 4 and 5 (FormRC381_SelfEmployment.cpp): each method serves
  // the line of both parts, part 5 numbered one lower; the part and the
  // lines a method reads come from the field being calculated.
  void part4_line1_cal();
  void line50373_cal();
  void line50399_cal();
  void line50371_QC_cal();
  void line50373_QC_cal();
  void earnings_cal();          // 4
  void excessDeducted_cal();    // 8_1, 14_1
  void excessKept_cal();        // 8, 14
  void counted_cal();           // 9, 15
  void cppEarnings_cal();       // 10
  void qppEarnings_cal();       // 16
  void contributions_cal();     // 31
  void overpaymentSetOff_cal(); // 32
  void balance_cal();           // 33
  void negativeBalance_cal();   // 40
  void positiveBalance_cal();   // 46
  void sameAs_cal();            // a line carried from another line
  void lesser_cal();            // 23
  void excess_cal();            // a difference, not below 0
  void sum_cal();               // two lines added
  void baseShare_cal();         // 42, 47
  void half_cal();              // 41, 49
};

// One calculated field of RC381 with its method and declared sources.
using RC381Calc = BuiltCalc<FormRC381>;

// The calculated fields of each translation unit.
const std::vector<RC381Calc>& rc381EmploymentCalcs();
const std::vector<RC381Calc>& rc381SelfEmploymentCalcs();
// The fields of parts 4 and 5, in declaration order (pages 5 to 8).
std::vector<FieldSpec> rc381SelfEmploymentFields();

}  // namespace ledger
