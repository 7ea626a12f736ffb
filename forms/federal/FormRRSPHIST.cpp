// Form RRSPHIST: the year-by-year record of the taxpayer's RRSP
// contributions, 60 rows. It is a record only: nothing is calculated,
// checked or printed, and no other form reads it.
#include "engine/field/FieldTypes.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/RowRuns.h"

namespace ledger {

class FormRRSPHIST : public FormData {
 public:
  static constexpr int kRows = 60;
  void add_fields() override;
};

namespace {

using rows::money;

// The seven cells of one row, in order.
constexpr FieldSpec kRow[] = {
    {"taxYear", kYear, 0, nullptr, 1, nullptr, "Year"},
    money("undeducted", 1, "Undeducted contributions carried into the year"),
    money("currYear", 1, "Contributions made for the year"),
    money("totalAvailable", 1, "Contributions available for deduction"),
    money("repayment", 1, "Repayments for the year"),
    money("deducted", 1, "Amount deducted for the year"),
    money("totalUnclaimed", 1, "Contributions left unclaimed at the end of the year"),
};

}  // namespace

void FormRRSPHIST::add_fields() {
  FormData::add_fields();
  for (int row = 1; row <= kRows; ++row)
    for (const FieldSpec& cell : kRow) {
      const FieldRun run[] = {{cell, row, row}};
      declareRuns(*this, run);
    }
}

class FormRRSPHISTs : public FormTypeOf<FormRRSPHIST> {
 public:
  FormRRSPHISTs() : FormTypeOf("RRSPHIST", "") {}
};

LEDGER_FORM_FACTORY(FormRRSPHISTs)

}  // namespace ledger
