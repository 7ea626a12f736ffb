#pragma once
// T5013 slip, statement of partnership income: one copy per slip. Shared by
// the translation units of the slip:
//   FormT5013.cpp         fields, the distribution of the coded rows, the
//                         income lines and derived amounts, registration;
//   FormT5013_Filing.cpp  the coded filing lines and the named accessors the
//                         statement filing and barcode writers call.
#include <string>
#include <vector>

#include "forms/common/FilingLines.h"
#include "forms/slips/SlipForm.h"

namespace ledger {

extern const SlipLayout kT5013Layout;

class FormT5013 : public SlipForm, public FilingLines {
 public:
  FormT5013();
  void add_fields() override;
  void init_value() override;
  bool form_validate(FieldData& f) override;
  void Form_Change(FieldData& f) override;
  const MethodTable& methods() const override;

  // ---- the distribution of the rows and the derived amounts
  void trigger_cal();
  void partnership_address_cal();
  void earnedIncome_cal();
  void only_income_cal();
  void netfile_cal();
  void line12599_cal();
  void line13499_cal();
  void line13699_cal();
  void line13899_cal();
  void line14099_cal();
  void line14299_cal();
  void boxPart_cal();  // box186_0 ... box187_12

  // ---- filing (FormT5013_Filing.cpp)
  FilingAnswer accessor(const std::string& name) const override;
  std::vector<std::string> accessorNames() const override;
  // A field of this copy as entered (the writers call the accessors outside
  // any calculation).
  std::string text(const char* field) const;
  double number(const char* field) const;

 private:
  void add_netfile_fields() override;
  // The wording and sections of the slip's page.
  void wordPage();
};

}  // namespace ledger
