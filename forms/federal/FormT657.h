#pragma once
// Form T657: the capital gains deduction of T1 line 25400. Lines 1 to 14 give
// the annual gains limit, lines 15 to 31 the cumulative gains limit (with the
// ten-row gains chart and chart 2, the deductions of other years converted
// to this year's rate); the twelve sections a to l each work out the
// deduction under one lifetime limit (FormT657_Sections.cpp).

#include <cstddef>

#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

class FormT657 : public FormData {
 public:
  void add_fields() override;
  void init_value() override;
  bool form_validate(FieldData& f) override;
  int printNum() override;
  void Form_Change(FieldData& f) override;
  const MethodTable& methods() const override;

  // ---- lines 1 to 31 (FormT657.cpp)
  void line1_cal();
  void line2_cal();
  void line3_cal();
  void line4_1_cal();
  void line4_cal();
  void line5_cal();
  void line6_1_cal();
  void line6_cal();
  void line7_cal();
  void line8_1_cal();
  void line8_cal();
  void line9_cal();
  void line10_cal();
  void line11_1_cal();
  void line11_cal();
  void line12_cal();
  void line13_1_cal();
  void line13_cal();
  void line14_cal();
  void line22_cal();
  void line23_1_cal();
  void line23_cal();
  void line26_cal();
  void line27_cal();
  void line28_cal();
  void line30_1_cal();
  void line30_cal();
  void line31_cal();

  // ---- the gains chart, one method per column given the row
  void colE_line_cal(int row);
  void colF_line_cal(int row);
  void colG_line_cal(int row);

  // ---- chart 2
  void chart2_line_c_cal();
  void chart2_line_e_cal();
  void chart2_line_g_cal();
  void chart2_line_i_cal();
  void chart2_line_k_cal();

  // ---- the sections (FormT657_Sections.cpp): one method per line of a
  // section, for section S (0 is section a)
  template <std::size_t S> void limit_cal();
  template <std::size_t S> void chartAmount_cal();
  template <std::size_t S> void roomBefore_cal();
  template <std::size_t S> void room_cal();
  template <std::size_t S, std::size_t I> void gain_cal();
  template <std::size_t S> void gainsTotal_cal();
  template <std::size_t S> void gainsHalf_cal();
  template <std::size_t S> void lesser_cal();
  template <std::size_t S> void earlier_cal();
  template <std::size_t S> void sum_cal();
  template <std::size_t S> void total_cal();

  // The questions and sections: their fields (pages 2 to 14), methods and
  // sources.
  void declareSections();
  static void addSectionMethods(MethodTable& table);
  static void declareSectionSources(FormBase& type);
  // The twelve yes and no boxes, set up when a copy starts.
  void initSections();
  void reactToAnswer(FieldData& f);
  bool anySectionTotal() const;

 private:
  void limit(std::size_t s);
  void chartAmount(std::size_t s);
  void roomBefore(std::size_t s);
  void gain(std::size_t s, std::size_t i);
  void gainsTotal(std::size_t s);
  void gainsHalf(std::size_t s);
  void lesser(std::size_t s);
  void earlier(std::size_t s);
  void sum(std::size_t s);
  void total(std::size_t s);
};

}  // namespace ledger
