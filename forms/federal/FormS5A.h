#pragma once
// Schedule 5A: the dependant chart of Schedule 5, one copy per dependant.
// A copy holds the dependant's identity, the claim boxes, the dependant's net
// income and one worksheet per amount: the federal amounts (FormS5A.cpp) and
// their provincial and territorial counterparts for the province of
// residence (FormS5A_Provincial.cpp). Other forms read the copies only as a
// whole: sums, counts and maxima over every copy of the return.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/common/S5AWorksheets.h"

namespace ledger {

class FormS5A : public FormData {
 public:
  void add_fields() override;
  void init_value() override;
  bool form_validate(FieldData& f) override;
  int printNum() override;
  bool printsField(const FieldData& f) const override;
  void Form_Change(FieldData& f) override;
  const MethodTable& methods() const override;

  // ---- page 1: the chart and its worksheet copies
  void line30400_name_cal();
  void line30400_address_cal();
  void line30400_year_cal();
  void line30400_relationship_cal();
  void line30400_infirmity_yes_cal();
  void line30400_infirmity_no_cal();
  void line30450_name_cal();
  void line30450_address_cal();
  void line30450_year_cal();
  void line30450_relationship_cal();
  void chart2_net_income_1_cal();
  void chart2_net_income_2_cal();
  void chart2_amount30400_cal();
  void chart2_amount30450_cal();
  void chart2_amount31800_cal();
  void chart2_amount33199_cal();
  void chart2_amount30500_cal();
  void chart2_line30499_cal();
  void disability_child_cal();
  void dependent_child_cal();
  void workers_dependant_cal();

  // ---- page 2: federal worksheets
  void line30400_line1_cal();
  void line51100_cal();
  void line30400_line3_cal();
  void line51106_cal();
  void line30400_line5_cal();
  void line30425_line1_cal();
  void line30425_line2_cal();
  void line30425_line3_cal();
  void line30425_line4_cal();
  void line30425_line5_cal();
  void line30450_line1_cal();
  void line30450_line2_cal();
  void line30450_line3_cal();
  void line51120_1_cal();
  void line51120_cal();
  void line31600_line1_cal();
  void line31600_line2_cal();
  void spouse_T778_name_child_cal(int row);
  void spouse_T778_year_child_cal(int row);
  void spouse_T778_claimed_child_cal(int row);
  static bool namesThisChild(const std::string& t778Name, double t778Year);
  void line31600_line4_1_cal();
  void line31600_line4_cal();
  void line31600_line5_cal();
  void line31800_line1_cal();
  void chart2_amount32400_1_cal();
  void line31800_line2_cal();
  void line31800_line3_cal();
  void line31800_line5_cal();
  void line31800_line7_cal();
  void line33199_cost_cal();
  void line33199_van_cal();
  void line33199_moving_cal();
  void line33199_line2_cal();
  void line33199_line3_cal();
  void line33199_line4_cal();

  // ---- page 3 and the internal provincial lines
  void chart58200_line1_cal();
  void chart58200_line2_cal();
  void chart58200_line3_cal();
  void chart58200_line4_cal();
  void chart58200_line5_cal();
  void chart58400_line1_cal();
  void chart58400_line2_cal();
  void chart58400_line3_cal();
  void chart58400_line4_cal();
  void chart58400_line5_cal();
  void chart2_amount58400_cal();
  void chart58175_line1_cal();
  void chart58175_line2_cal();
  void chart58175_line3_cal();
  void chart58175_line4_cal();
  void chart58175_line5_cal();
  void chart2_amount58175_cal();
  void chart58185_line1_cal();
  void chart58185_line2_cal();
  void ontario_spouse_copy_cal();
  void chart58185_line3_cal();
  void chart58185_line4_cal();
  void chart58185_line5_cal();
  void chart58480_line1_cal();
  void chart58480_line2_cal();
  void chart58480_line3_cal();
  void chart58480_line5_cal();
  void chart58480_line6_cal();
  void chart58480_line7_cal();
  void chart58480_line7_2_cal();
  void line33199_ONCost_cal();
  void line33199_ONVan_cal();
  void line33199_ONMoving_cal();
  void chart58729_line1_cal();
  void chart58729_line2_cal();
  void chart58729_line3_cal();
  void line58180_YT_cal();
  void line58189_YT_cal();
  void chart2_amount58330_1_cal();
};

// The provincial and territorial calculations, with their sources.
std::span<const Calc<FormS5A>> provincialS5ACalcs();


}  // namespace ledger
