#pragma once
// Schedule 8, CPP and QPP contributions (one copy per return). Shared by the
// translation units of the schedule:
//   FormS8.cpp               field table, contributory months, part-year
//                            factors, the year's maximums, registration;
//   FormS8_Contributions.cpp the contribution lines of both plans (CPP parts
//                            3 to 5, QPP parts 2 to 4), written once;
//   FormS8_Quebec.cpp        the Quebec self-employment summary and
//                            worksheet, printing and the entry check.
#include <span>
#include <string>
#include <vector>

#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

class FormS8 : public FormData {
 public:
  void add_fields() override;
  bool form_validate(FieldData& f) override;
  int printNum() override;
  const MethodTable& methods() const override;

  // ---- contributory months and factors (FormS8.cpp)
  void RC381_cal();
  void nonQCEmploymentIncome_cal();
  void month_cal();
  void monthQPP_cal();
  void line_A_cal();
  void line_AQPP_cal();
  void CPPStart_cal();
  void CPPStartRate_cal();
  void prorate_cal();
  void prorate_selfEmploy_cal();
  void trigger_cal();
  // The maximums that trigger_cal writes; their own recalculation keeps them.
  void maximum_cal() {}

  // ---- lines of one plan only (FormS8_Contributions.cpp)
  void line50339_cal();
  void line50329_cal();
  void part3_line7_cal();
  void QCpart2_line7_cal();
  void line50373_cal();
  void line50373_QC_cal();
  void part4_line1_cal();
  void line50371_QC_cal();
  void part5_line1_cal();
  void line50399_cal();
  void part5_line4_cal();
  void QCpart4_line3_cal();
  void part5_line12_cal();
  void QCpart4_line11_cal();

  // ---- lines of both plans, named after the CPP line (FormS8_Contributions.cpp)
  void part3_line3_cal();
  void part3_line4_cal();
  void part3_line5_cal();
  void line50340_cal();
  void part3_line8_cal();
  void part3_line9_cal();
  void part3_line10_cal();
  void part3_line11_cal();
  void part3_line12_cal();
  void part4_line3_cal();
  void part4_line4_cal();
  void part4_line5_cal();
  void part4_line7_cal();
  void part4_line8_cal();
  void part4_line9_cal();
  void part4_line10_cal();
  void part4_line11_cal();
  void part5_line5_cal();
  void part5_line6_cal();
  void part5_line7_cal();
  void part5_line8_1_cal();
  void part5_line8_cal();
  void part5_line9_cal();
  void part5_line10_cal();
  void part5_line11_cal();
  void part5_line13_cal();
  void part5_line14_cal();
  void part5_line15_cal();
  void part5_line16_cal();
  void part5_line17_cal();
  void part5_line18_cal();
  void part5_line19_1_cal();
  void part5_line19_cal();
  void part5_line20_cal();
  void part5_line21_cal();
  void part5_line22_cal();
  void part5_line23_1_cal();
  void part5_line23_cal();
  void part5_line24_cal();
  void part5_line25_cal();
  void part5_line26_cal();
  void part5_line27_cal();
  void part5_line28_cal();
  void part5_line29_cal();
  void part5_line30_cal();
  void part5_line31_cal();
  void part5_line32_cal();
  void part5_line33_cal();
  void part5_line34_cal();
  void part5_line35_cal();
  void part5_line36_cal();
  void part5_line37_cal();
  void part5_line38_cal();
  void part5_line39_cal();
  void part5_line40_cal();
  void part5_line41_cal();
  void part5_line42_cal();

  // ---- Quebec self-employment summary and worksheet (FormS8_Quebec.cpp)
  void t1Line_cal();  // sl_line12 to sl_line26: a line of the T1
  void sl_line27_cal();
  void sl_line34_cal();
  void wc445_line1_cal();
  void wc445_line2_cal();
  void wc445_line4_cal();
  void wc445_line5_cal();
  void wc445_line6_cal();
  void wc445_line7_cal();
  void wc445_line15_cal();
};

// One calculated field of Schedule 8 with its method and declared sources.
using S8Calc = BuiltCalc<FormS8>;

// The calculated fields of each translation unit.
const std::vector<S8Calc>& s8MonthCalcs();
const std::vector<S8Calc>& s8ContributionCalcs();
const std::vector<S8Calc>& s8QuebecCalcs();

}  // namespace ledger
