// RRSP and PRPP contribution receipts, one copy per receipt: records whose
// amounts Schedule 7 adds up over every copy. Only the RRSP receipt's SIN
// copy is worked out.
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/slips/SlipForm.h"

namespace ledger {

using rows::money;
using rows::text;

// Declared before the classes because their constructors need the layouts, while the definitions
// have to wait for the field tables further down. The extern also gives these constants external
// linkage, which a plain const at namespace scope lacks.
extern const SlipLayout kRRSPReceiptLayout;
extern const SlipLayout kPRPPReceiptLayout;

class FormRRSP_R_ : public SlipForm {
 public:
  FormRRSP_R_() : SlipForm(kRRSPReceiptLayout) {}
  const MethodTable& methods() const override {
    // Built once, on the first call, and handed out by reference after that. The empty list says
    // that the receipt has no calculations of its own.
    static const MethodTable t = slipMethods<FormRRSP_R_>(kRRSPReceiptLayout, {});
    return t;
  }
};

class FormPRPP_R_ : public SlipForm {
 public:
  FormPRPP_R_() : SlipForm(kPRPPReceiptLayout) {}
  const MethodTable& methods() const override {
    static const MethodTable t = slipMethods<FormPRPP_R_>(kPRPPReceiptLayout, {});
    return t;
  }
};

namespace {

// A contribution of June 2019 belongs in prior_year_amount and one of January 2020 in
// curr_year_amount: the names count from the 60-day period, not from the year 2019.
const FieldSpec kRRSP[] = {
    slipRows::yearText().under("Receipt"),
    money("curr_year_amount", 1, "Contributions in the first 60 days of 2020").under("Contributions"),
    money("prior_year_amount", 1, "Contributions from March 2 to December 31, 2019"),
    slipRows::sinCopy("SIN").under("Contributor"),
    text("spouse_RRSP", 1, "Tick if the contribution is to a spousal or common-law partner plan")
        .tick(),
    text("contract_number", 1, "Contract number").under("Plan"),
    text("issuer_name", 1, "Name of the issuer"),
    text("plan_number", 1, "Plan number"),
};

const FieldSpec kPRPP[] = {
    text("issuer_name", 1, "Name of the issuer").under("Receipt"),
    slipRows::yearText(),
    money("prior_year_amount", 1, "Contributions from March 2 to December 31, 2019")
        .under("Contributions"),
    money("curr_year_amount", 1, "Contributions in the first 60 days of 2020"),
    money("curr_year_exempt_amount", 1, "Exempt amount of the first 60 days of 2020"),
    money("prior_year_exempt_amount", 1, "Exempt amount from March 2 to December 31, 2019"),
    money("employer_amount", 1, "Employer contributions"),
    text("plan_number", 1, "Plan number").under("Plan"),
};

}  // namespace

// The sinCopy name has to match the SIN row of kRRSP. The PRPP table has no such row, so its
// layout names none.
const SlipLayout kRRSPReceiptLayout = {.download = true, .sinCopy = "SIN", .page1 = kRRSP};
const SlipLayout kPRPPReceiptLayout = {.download = true, .page1 = kPRPP};

class FormRRSP_R_s : public SlipForms<FormRRSP_R_> {
 public:
  // Gets the same empty list as methods(); a calculation added to one belongs in the other.
  FormRRSP_R_s() : SlipForms("RRSP(R)", kRRSPReceiptLayout, {}) {}
};

class FormPRPP_R_s : public SlipForms<FormPRPP_R_> {
 public:
  FormPRPP_R_s() : SlipForms("PRPP(R)", kPRPPReceiptLayout, {}) {}
};

LEDGER_FORM_FACTORY(FormRRSP_R_s)
LEDGER_FORM_FACTORY(FormPRPP_R_s)

}  // namespace ledger
