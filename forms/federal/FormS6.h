#pragma once
// Schedule 6: Canada workers benefit. Column 1 is the taxpayer, column 2
// the eligible spouse; with both returns prepared, the spouse's working
// income lines are read from the other return, otherwise the user enters
// them. Pages 0 to 2 hold the eligibility test, the family working income
// (line 8) and the adjusted family net income (line 15) (FormS6.cpp); page 3
// turns them into the basic benefit and the disability supplement with the
// province's parameters (FormS6_Benefit.cpp). Line 42 is what T1 line 45300
// reads.

#include <string_view>

#include "engine/model/FormData.h"

namespace ledger {

class FieldData;

class FormS6 : public FormData {
 public:
  void add_fields() override;
  void init_value() override;
  int printNum() override;
  void Form_Change(FieldData& f) override;
  const MethodTable& methods() const override;

  // ---- eligibility and the spouse's answers
  void spouseNonEligible_cal();
  void eligible_cal();
  void spouse_line38101_yes_cal();
  void spouse_spouseNonEligible_cal();
  void line38105_yes_spouse_cal();

  // ---- working income
  void line3_col1_cal();
  void line4_col1_cal();
  void line5_col1_cal();
  void line6_col1_cal();
  void line3_col2_cal();
  void line38106_cal();
  void line5_col2_cal();
  void line38107_cal();
  void line7_col1_cal();
  void line38108_cal();
  void line8_cal();

  // ---- adjusted net income
  void line9_col1_cal();
  void line9_col2_cal();
  void line10_col1_cal();
  void line38109_cal();
  void line11_col1_cal();
  void line11_col2_cal();
  void line12_col1_cal();
  void line12_col2_cal();
  void line13_col1_cal();
  void line13_col2_cal();
  void line14_col1_cal();
  void line38110_cal();
  void line15_cal();

  // ---- basic benefit
  void line16_cal();
  void line17_cal();
  void line18_cal();
  void line19_cal();
  void line20_cal();
  void line21_cal();
  void line22_1_cal();
  void line22_cal();
  void line23_cal();
  void line24_cal();
  void line25_cal();
  void line26_cal();
  void line27_1_cal();
  void line27_cal();
  void line28_cal();

  // ---- disability supplement and total
  void line29_cal();
  void line30_cal();
  void line31_cal();
  void line32_cal();
  void line33_cal();
  void line34_1_cal();
  void line34_cal();
  void line35_cal();
  void line36_cal();
  void line37_cal();
  void line38_cal();
  void line39_1_cal();
  void line39_cal();
  void line40_cal();
  void line41_cal();
  void line42_cal();
};

namespace s6 {

// The dependant of a Schedule 5A copy that the benefit counts as the
// return's eligible dependant while line 38100 is unanswered: a person under
// 19 at the end of the year (`birthYear`) who is the filer's child
// (`relationship` as the copy holds it) or is dependent on the filer for
// support, as the line 30400 claim has it (its worksheet's base stands:
// `line30400Base` of line30400_line1), whether or not line 30400 is claimed
// for that person (living with the filer, as the benefit asks, is the
// filer's to say). A single parent who leaves the question unanswered is not
// worked out as a single filer.
bool countsAsEligibleDependant(double line30400Base, int birthYear, std::string_view relationship);

// Inside a calculation of Schedule 6 that declares what it reads (both
// answers of line 38100 and S5A workers_dependant, each copy's mark of
// `countsAsEligibleDependant`): the return has an eligible dependant, by
// line 38100's answer, or while it is unanswered by a dependant of Schedule
// 5A the benefit counts.
bool eligibleDependant();

}  // namespace s6

}  // namespace ledger
