#pragma once
// The federal worksheet "T1WS": the charts behind single lines of the T1
// (dividends, interest and carrying charges; the social benefits repayment;
// the age, home accessibility, pension and disability supplement amounts; the
// political contribution credit; the refundable medical expense supplement).
// One copy per return. The copy class is split over two translation units:
// FormT1WS.cpp holds the form and its income and repayment lines,
// FormT1WS_Credits.cpp the credit charts; each exports its calculated fields
// with their sources.

#include <span>

#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

class FormT1WS : public FormData {
 public:
  void add_fields() override;
  void init_value() override;
  const MethodTable& methods() const override;

  // ---- dividends, interest and carrying charges (FormT1WS.cpp)
  void dividend1_cal();
  void dividend5_cal();
  void line12010_cal();
  void line12000_cal();
  void interest1_cal();
  void foreign_interest_cal();
  void line12100_cal();
  void carrying_charge1_cal();
  void line22100_cal();

  // ---- social benefits repayment (FormT1WS.cpp)
  void line23500_line1_cal();
  void line23500_line2_cal();
  void line23500_line3_cal();
  void line23500_line4_cal();
  void line23500_line5_cal();
  void line23500_line6_cal();
  void line23500_line7_cal();
  void line23500_line8_cal();
  void line23500_line9_cal();
  void line23500_line10_1_cal();
  void line23500_line10_cal();
  void line23500_line11_cal();
  void line23500_line12_cal();
  void line23500_line13_cal();
  void line23500_line14_1_cal();
  void line23500_line14_cal();
  void line23500_line15_cal();
  void line23500_line17_cal();
  void line23500_line18_cal();
  void line23500_line19_cal();
  void line23500_line20_cal();
  void line23500_line21_cal();

  // ---- medical expense supplement (FormT1WS_Credits.cpp)
  void line45200_line1_cal();
  void line45200_line2_cal();
  void line45200_line3_1_cal();
  void line45200_line3_cal();
  void line45200_line4_cal();
  void line45200_line5_cal();
  void line45200_line6_1_cal();
  void line45200_line6_cal();
  void line45200_line7_cal();
  void line45200_line8_cal();
  void line45200_line9_cal();
  void line45200_line10_1_cal();
  void line45200_line10_cal();
  void line45200_line11_cal();
  void line45200_line13_cal();
  void line45200_line14_cal();
  void line45200_line15_cal();
  void line45200_line16_cal();

  // ---- age amount (FormT1WS_Credits.cpp)
  void line30100_line1_cal();
  void line30100_line2_cal();
  void line30100_line3_cal();
  void line30100_line4_cal();
  void line30100_line5_cal();
  void line30100_line6_cal();

  // ---- pension income amount (FormT1WS_Credits.cpp)
  void line31400_line1_cal();
  void line31400_line1_1_cal();
  void line31400_line2_cal();
  void line31400_line5_1_cal();
  void line31400_line5_cal();
  void line31400_line6_cal();
  void line31400_line6_1_cal();
  void line31400_line7_cal();
  void line31400_line7_1_cal();
  void line31400_lineA_cal();
  void line31400_lineA_1_cal();

  // ---- disability amount supplement (FormT1WS_Credits.cpp)
  void line31600_line1_cal();
  void line31600_line3_cal();
  void line31600_line4_1_cal();
  void line31600_line4_cal();
  void line31600_line5_cal();

  // ---- political contributions, one column each (FormT1WS_Credits.cpp)
  template <int Column> void politicalLine1_cal();
  template <int Column> void politicalLine3_cal();
  template <int Column> void politicalLine5_cal();
  template <int Column> void politicalLine7_cal();

  // ---- home accessibility expenses (FormT1WS_Credits.cpp)
  void line1_cal();
  void line2_cal();
  void line4_cal();
};

// The calculated fields of each half, with their declared sources.
std::span<const Calc<FormT1WS>> t1wsIncomeCalcs();  // FormT1WS.cpp
std::span<const Calc<FormT1WS>> t1wsCreditCalcs();  // FormT1WS_Credits.cpp

class FormT1WSs : public FormTypeOf<FormT1WS> {
 public:
  FormT1WSs() : FormTypeOf("T1WS", "5000-D1") {}
  void add_cal_srcs() override;
};

}  // namespace ledger
