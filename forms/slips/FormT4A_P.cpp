// T4A(P) slip, CPP and QPP benefits: one copy per slip. Each copy works out
// its benefits for the return and the months of the year in which the
// taxpayer is exempt from contributions because of them: months of
// disability benefits, and, for a retirement pensioner of 65 to 70, the
// months an election on Schedule 8 or form CPT30 leaves out of the plan.
// Schedule 8 takes the largest of each count over every copy.
#include <algorithm>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/slips/SlipForm.h"

namespace ledger {

using namespace lines;

extern const SlipLayout kT4A_P_Layout;

namespace {

constexpr int kMonths = 12;
// A retirement pensioner may elect out of the plan from 65 to 70.
constexpr int kElectionFrom = 65;
constexpr int kElectionTo = 70;

int whole(const char* field, const char* form = "") { return static_cast<int>(amount(field, form)); }
bool both(const char* a, const char* b) { return whole(a, "S8") != 0 && whole(b, "S8") != 0; }

// Which rule counts the elected months: employment income is tested
// against employment outside Quebec, self-employment earnings are not.
enum class Earnings { Employment, SelfEmployment };

// Months left out of the plan by the first election that applies. An S8
// election starts in its own month and its revocation (line 50374) ends
// with the month before; a CPT30 election starts the month after its month
// and its revocation ends with its own month.
int electedMonths(Earnings earnings) {
  const bool employment = earnings == Earnings::Employment;
  const bool free = !employment || fieldSumValue("nonQCEmploymentIncome", "S8") == 0;
  if (both("S8_year", "S8_month") && free) {
    if (whole("S8_year", "S8") >= currTaxYear) return kMonths - whole("S8_month", "S8") + 1;
    if (!employment && whole("line50374", "S8") != 0) return whole("line50374", "S8") - 1;
    return kMonths;
  }
  if (whole("line50372", "S8") != 0 && free) return kMonths - whole("line50372", "S8") + 1;
  if (whole("line50374", "S8") != 0 && free) return whole("line50374", "S8") - 1;
  if (both("CPT30_revoke_year", "CPT30_revoke_month"))
    return whole("CPT30_revoke_year", "S8") < currTaxYear ? 0 : whole("CPT30_revoke_month", "S8");
  if (both("CPT30_year", "CPT30_month"))
    return whole("CPT30_year", "S8") < currTaxYear ? kMonths : kMonths - whole("CPT30_month", "S8");
  return 0;
}

// Disability months and elected months together, never more than the year.
int exemptMonths(Earnings earnings) {
  const int disability = amount("box16") != 0 ? whole("box21") : 0;
  int elected = 0;
  const int age = currTaxYear - whole("DOB_year", "ID");
  if (amount("box14") != 0 && age >= kElectionFrom && age <= kElectionTo)
    elected = std::min(electedMonths(earnings), whole("box23_CPP"));
  return std::min(disability + elected, kMonths);
}

}  // namespace

class FormT4A_P_ : public SlipForm {
 public:
  FormT4A_P_() : SlipForm(kT4A_P_Layout) {}
  bool form_validate(FieldData& f) override;
  const MethodTable& methods() const override;

  void box21_cal() { storeWhole(amount("box21")); }  // box21_CPP and box21_QPP alike
  void box23_CPP_cal() { storeWhole(ticked("QPP") ? 0 : amount("box23")); }
  void box23_QPP_cal() { storeWhole(ticked("QPP") ? amount("box23") : 0); }
  // A death benefit stays in line 11400 for a living taxpayer who did not
  // receive it as a beneficiary; a beneficiary reports it on line 13000 and
  // a deceased taxpayer's return leaves it out.
  void line11400_cal() {
    const bool deceased = whole("deceased_year", "ID") != 0 && whole("deceased_month", "ID") != 0 &&
                          whole("deceased_day", "ID") != 0;
    store(ticked("beneficiary") || deceased ? atLeastZero(amount("box20") - amount("box18"))
                                            : amount("box20"));
  }
  void line13000_cal() { store(ticked("beneficiary") ? amount("box18") : 0); }
  void exemptMonthQPP_cal() { storeWhole(amount("box16") != 0 ? amount("box21") : 0); }
  void exemptMonth_cal() { storeWhole(exemptMonths(Earnings::Employment)); }
  void exemptMonth_selfEmploy_cal() { storeWhole(exemptMonths(Earnings::SelfEmployment)); }
};

namespace {

using rows::money;
using rows::text;

constexpr FieldSpec months(const char* name, int page, const char* label = nullptr) {
  return {name, kNumber, 0, nullptr, page, nullptr, label};
}

const FieldSpec kPage0[] = {
    months("exemptMonth", 0),
    months("exemptMonthQPP", 0),
    months("exemptMonth_selfEmploy", 0),
    months("box21_CPP", 0),
    months("box21_QPP", 0),
    months("box23_CPP", 0),
    months("box23_QPP", 0),
    money("line11400", 0),
    money("line13000", 0),
    text("beneficiary", 0),
};

const FieldSpec kPage1[] = {
    slipRows::yearText().under("Slip"),
    text("QPP", 1, "Tick if the slip reports QPP benefits (issued by Retraite Québec)").tick(),
    money("box20", 1, "20 Taxable CPP benefits").under("Amounts"),
    months("box21", 1, "21 Number of months for disability benefit"),
    money("box22", 1, "22 Income tax deducted"),
    months("box23", 1, "23 Number of months for retirement benefit"),
    slipRows::sinCopy("box12", "12 Social insurance number").under("Recipient"),
    text("box13", 1, "13 Year of entitlement"),
    money("box14", 1, "14 Retirement benefit").under("Benefits included in box 20"),
    money("box15", 1, "15 Child benefit"),
    money("box16", 1, "16 Disability benefit"),
    money("box17", 1, "17 Survivor benefit"),
    money("box18", 1, "18 Death benefit"),
    money("box19", 1, "19 Post-retirement benefit"),
    text("benefit_number", 1, "Benefit number").under("Recipient's name and address"),
};
const FieldSpec kRecipientLine[] = {text("recipient%d", 1, "Recipient's name and address")};
const SlipRowGroup kRecipient[] = {{kRecipientLine, 8}};
const FieldSpec kPage1End[] = {
    money("exemptIncome", 1, "Tax-exempt CPP benefits included in box 20").under("About this slip"),
};

}  // namespace

const SlipLayout kT4A_P_Layout = {
    .download = true,
    .notes = true,
    .sinCopy = "box12",
    .page0First = kPage0,
    .page1 = kPage1,
    .rowGroups = kRecipient,
    .page1AfterPairs = kPage1End,
};

bool FormT4A_P_::form_validate(FieldData& f) {
  const bool box21 = nameOf(f) == "box21";
  if (!box21 && nameOf(f) != "box23") return true;
  if (leadingNumber(checkedEntry()) <= kMonths) return true;
  setMsgBox(box21 ? "Box 21 can't be greater than 12." : "Box 23 can't be greater than 12.");
  return false;
}

namespace {

using F = FormT4A_P_;

#define LEDGER_T4AP_ELECTIONS                                                              \
  "ID+DOB_year", "S8+S8_year", "S8+S8_month", "S8+line50372", "S8+line50374",            \
      "S8+CPT30_revoke_year", "S8+CPT30_revoke_month", "S8+CPT30_year", "S8+CPT30_month"

const Calc<F> kCalcs[] = {
    {"box21_CPP", &F::box21_cal, {"box21", "QPP"}},
    {"box21_QPP", &F::box21_cal, {"box21", "QPP"}},
    {"box23_CPP", &F::box23_CPP_cal, {"box23", "QPP"}},
    {"box23_QPP", &F::box23_QPP_cal, {"box23", "QPP"}},
    {"line11400", &F::line11400_cal,
     {"beneficiary", "box20", "box18", "ID+deceased_year", "ID+deceased_month", "ID+deceased_day"}},
    {"line13000", &F::line13000_cal, {"beneficiary", "box18"}},
    {"exemptMonthQPP", &F::exemptMonthQPP_cal, {"box16", "box21"}},
    {"exemptMonth", &F::exemptMonth_cal,
     {"box16", "box21", "box14", "box23_CPP", LEDGER_T4AP_ELECTIONS, "S8+nonQCEmploymentIncome"}},
    {"exemptMonth_selfEmploy", &F::exemptMonth_selfEmploy_cal,
     {"box16", "box21", "box14", "box23_CPP", LEDGER_T4AP_ELECTIONS}},
};

#undef LEDGER_T4AP_ELECTIONS

}  // namespace

const MethodTable& FormT4A_P_::methods() const {
  static const MethodTable t = slipMethods<F>(kT4A_P_Layout, kCalcs);
  return t;
}

class FormT4A_P_s : public SlipForms<FormT4A_P_> {
 public:
  FormT4A_P_s() : SlipForms("T4A(P)", kT4A_P_Layout, kCalcs) {}
};

LEDGER_FORM_FACTORY(FormT4A_P_s)

}  // namespace ledger
