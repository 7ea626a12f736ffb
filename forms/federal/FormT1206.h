#pragma once
// Form T1206, tax on split income: the split income (page 1), the federal tax
// on it (page 2) and the provincial or territorial tax on it (page 3). Its
// last line also carries the whole provincial or territorial tax of the
// province of residence into the return (T1 line 42800), so every return
// passes through it, with split income or without. One copy per return.

#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

class FormT1206 : public FormData {
 public:
  void add_fields() override;
  // Printed only when the return has split income.
  int printNum() override;
  const MethodTable& methods() const override;

  // ---- page 1: split income
  void lineD_1_cal();
  void lineD_cal();
  void lineE_cal();
  void lineG_cal();
  void reserve1_cal();
  void reserve2_cal();
  void line68330_cal();
  void line68340_cal();
  void line3_cal();
  void line68360_cal();
  void line5_cal();
  void line6_cal();

  // ---- page 2: federal tax on split income
  void line7_cal();
  void line8_cal();
  void line8_1_cal();
  void line8A_cal();
  void line9_cal();
  void line10_cal();
  void line11_cal();
  void line11_1_cal();
  void line12_cal();
  void line13_cal();
  void line14_cal();
  void line15_cal();
  void line16_cal();
  void line17_cal();
  void line18_cal();
  void line19_1_cal();
  void line19_cal();
  void line20_cal();
  void line68380_cal();
  void line21_1_cal();
  void line21_cal();
  void line22_cal();
  void line23_cal();
  void line24_cal();
  void line25_cal();
  void line26_cal();
  void line27_cal();
  void line28_cal();

  // ---- page 3: provincial or territorial tax on split income
  void line29_cal();
  void line30_cal();
  void line31_cal();
  void line31A_cal();
  void line31B_cal();
  void line31C_cal();
  void line32_cal();
  void line33_cal();
  void line34_cal();
  void line35_cal();
  void line36_1_cal();
  void line36_cal();
  void line37_cal();
  void line38_cal();
  void line39_cal();
  void line40_1_cal();
  void line40_cal();
  void line41_cal();
  void line42_cal();
  void line43_1_cal();
  void line43_cal();
  void line44_1_cal();
  void line44_cal();
  void line45_cal();
  void line68380_1_cal();
  void line46_1_cal();
  void line46_cal();
  void line47_cal();
  void line48_cal();
  void line49_cal();
};

class FormT1206s : public FormTypeOf<FormT1206> {
 public:
  FormT1206s() : FormTypeOf("T1206") {}
  void add_cal_srcs() override;
};

}  // namespace ledger
