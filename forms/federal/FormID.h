#pragma once
// Form "ID": who the return is for. Every return has one copy; the rest of
// the program reads it by name: the province of residence on December 31
// (which also sets the engine's current province), the marital status, the
// part-year proration `rate` and the spouse's identity and income.

#include <string>

#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

class FormID : public FormData {
 public:
  void add_fields() override;
  void init_value() override;
  bool form_validate(FieldData& field) override;
  int printNum() override { return -1; }
  void Form_Change(FieldData& field) override;
  const MethodTable& methods() const override;

  // On a couple's file the marital status cannot change: shows why, puts the
  // boxes back to the status saved in the work book and answers true. The
  // survivor of a spouse who died in the year may be widowed (and back).
  bool checkMSEntry();
  // Zeroes and caps the spouse age amounts of the Schedule 2 forms for a
  // spouse born in `year` (0: not entered).
  void spouse_DOB(int year);
  void clearSpouseIndicators();
  void clearSpouseFields();
  void clearS2();

  // ---- calculations
  void YT_first_nation_name_cal();
  void arrive_cal();
  void leave_cal();
  void diff_cal();
  void rate_cal();
  void rateSpouse_cal();
  void rateS2_cal();
  void dec31_province_internal_cal();
  void spouse_SIN_cal();
  void spouse_first_name_cal();
  void spouse_DOB_year_cal();
  void spouse_DOB_month_cal();
  void spouse_DOB_day_cal();
  void spouse_net_income_cal();
  void spouse_net_income_1_cal();
  void spouse_net_income_TOSI_cal();
  void spouse_UCCB_cal();
  void spouse_UCCB_repayment_cal();
  void adjusted_spouse_UCCB_cal();

 private:
  void onProvinceChange(const std::string& province);
  void onMultipleJurisdictionsChange(bool chosen);
  void renameReturn();
  void askDeceasedSIN();
  void askOnlineMail();
  // Writes a field of copy 0 of a form of this copy's return.
  void write(const std::string& form, const std::string& field, const std::string& value) const;
  std::string text(const std::string& field) const;
  double number(const std::string& field) const;
};

class FormIDs : public FormTypeOf<FormID> {
 public:
  FormIDs() : FormTypeOf("ID", "5000-R") {}
  void add_cal_srcs() override;
};

// On a couple's file, whether the return other than `ret` (0 or 1) is the
// final return of a spouse who died in the year: its ID gives a whole date
// of death. That return's survivor may say widowed and keep the transfers.
bool spouseDiedInTheYear(int ret);

// The name of a Yukon First Nation from its code; "" for a code without one.
std::string yukonFirstNationName(int code);

}  // namespace ledger
