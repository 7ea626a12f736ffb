// Form CARRY: the balances that pass from one tax year to the next: unused
// RRSP contributions, the Home Buyers' Plan and Lifelong Learning Plan
// repayments, unused moving expenses, the employee GST/HST rebate, unused
// tuition amounts, the cumulative net investment loss, the rate the capital
// loss forms use and the minimum tax carry-over. Most balances hold the
// opening amount (1), the amount used this year (2) and the closing amount
// carried to next year (3). Never printed; always saved.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/RowRuns.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

class FormCARRY : public FormData {
 public:
  void add_fields() override;
  void init_value() override;
  bool form_validate(FieldData& f) override;
  void Form_Change(FieldData& f) override;
  const MethodTable& methods() const override;

  void RRSP2_cal() { store(amount("line20800", "S7")); }
  void RRSP3_cal() { store(amount("line18", "S7")); }
  void moving3_cal() {
    store(amount("moving1") - amount("moving2") + total("T1-M", "carryForward"));
  }
  void GST2_cal() { store(amount("GST1")); }
  // The rebates of every employer and partnership of the year.
  void GST3_cal() { store(total("GST370", "line16")); }
  void federalTuition2_cal() { store(amount("line8", "S11")); }
  void federalTuition3_cal() { store(amount("line19", "S11")); }
  void provincialTuition2_cal() { store(provincialTuition(true)); }
  void provincialTuition3_cal() { store(provincialTuition(false)); }
  void CNIL2_cal() { store(amount("line16", "T936")); }
  void CNIL4_cal() { store(amount("line19", "T936")); }
  void AMT2_cal() { store(amount("line127", "T691")); }
  void AMT3_cal() { store(amount("line132", "T691")); }

 private:
  static double provincialTuition(bool claimed);
};

namespace {

using rows::money;
using rows::text;

const FieldRun kFields[] = {
    {text("AFRMsg", 0)},
    {text("gsthstReturn", 1, "Outstanding GST/HST returns")},
    {text("onlineEmail", 1, "Registered for online mail")},
    {text("directDeposit", 1, "Direct deposit")},
    {text("foreignProperty", 1, "Foreign property")},
    {text("returnedMail", 1, "Returned mail")},
    {text("dec31_province_prior", 1, "Province of residence last year")},
    {money("RRSP1", 1, "Unused RRSP contributions from previous years")},
    {money("RRSP2", 1, "RRSP deduction of this year")},
    {money("RRSP3", 1, "Unused RRSP contributions carried to next year")},
    {text("HBPDate", 1, "Home Buyers' Plan: date")},
    {money("HBPRepay", 1, "Home Buyers' Plan: repayment")},
    {money("HBPBalance", 1, "Home Buyers' Plan: balance")},
    {money("HBPRepayable", 1, "Home Buyers' Plan: amount repayable")},
    {text("LLPDate", 1, "Lifelong Learning Plan: date")},
    {money("LLPRepay", 1, "Lifelong Learning Plan: repayment")},
    {money("LLPBalance", 1, "Lifelong Learning Plan: balance")},
    {money("LLPRepayable", 1, "Lifelong Learning Plan: amount repayable")},
    {money("moving1", 1, "Unused moving expenses from previous years")},
    {money("moving2", 1, "Unused moving expenses claimed this year")},
    {money("moving3", 1, "Unused moving expenses carried to next year")},
    {money("GST1", 1, "Employee GST/HST rebate of last year")},
    {money("GST2", 1, "Rebate included in income this year")},
    {money("GST3", 1, "This year's rebate, included next year")},
    {money("federalTuition1", 1, "Unused federal tuition amounts from previous years")},
    {money("federalTuition2", 1, "Federal tuition amounts of previous years claimed this year")},
    {money("federalTuition3", 1, "Federal tuition amounts carried to a future year")},
    {money("provincialTuition1", 1, "Unused provincial tuition amounts from previous years")},
    {money("provincialTuition2", 1, "Provincial tuition amounts of previous years claimed this year")},
    {money("provincialTuition3", 1, "Provincial tuition amounts carried to a future year")},
    {money("CNIL1", 1, "Cumulative net investment loss of previous years")},
    {money("CNIL2", 1, "Cumulative net investment loss at the end of the year")},
    {money("CNIL3", 1, "Second cumulative net investment loss balance of previous years")},
    {money("CNIL4", 1, "Second balance at the end of the year")},
    {rows::percent("IR", 1, "4", "Rate carried from last year")},
    {money("AMT1", 1, "Minimum tax carry-over from previous years")},
    {money("AMT2", 1, "Minimum tax carry-over applied this year")},
    {money("AMT3", 1, "Minimum tax carry-over to next year")},
    {{"unfiledYear", kYear, 0, nullptr, 1, nullptr, "Year not filed"}, 1, 20},
};

// The schedule 11 lines of each province that hold the unused amounts of
// previous years claimed this year and those carried to a future year.
struct ProvincialTuitionLines {
  const char* province;
  const char* claimed;
  const char* carried;
};
constexpr ProvincialTuitionLines kTuition[] = {
    {"NU", "line14", "line25"}, {"BC", "line7", "line18"},  {"YT", "line7", "line18"},
    {"ON", "line5", "line8"},   {"SK", "line5", "line8"},   {"NB", "line9", "line20"},
    {"AB", "line10", "line21"}, {"MB", "line10", "line21"}, {"NL", "line10", "line21"},
    {"NS", "line10", "line21"}, {"NT", "line10", "line21"}, {"PE", "line10", "line21"},
};

std::string scheduleOf(const char* province) { return std::string(province) + "(S11)"; }

using F = FormCARRY;

// The provincial schedules are declared by the form type.
const Calc<F> kCalcs[] = {
    {"RRSP2", &F::RRSP2_cal, {"S7+line20800"}},
    {"RRSP3", &F::RRSP3_cal, {"S7+line18"}},
    {"moving3", &F::moving3_cal, {"moving1", "moving2", "T1-M+carryForward"}},
    {"GST2", &F::GST2_cal, {"GST1"}},
    {"GST3", &F::GST3_cal, {"GST370+line16"}},
    {"federalTuition2", &F::federalTuition2_cal, {"S11+line8"}},
    {"federalTuition3", &F::federalTuition3_cal, {"S11+line19"}},
    {"provincialTuition2", &F::provincialTuition2_cal, {"ID+dec31_province_internal"}},
    {"provincialTuition3", &F::provincialTuition3_cal, {"ID+dec31_province_internal"}},
    {"CNIL2", &F::CNIL2_cal, {"T936+line16"}},
    {"CNIL4", &F::CNIL4_cal, {"T936+line19"}},
    {"AMT2", &F::AMT2_cal, {"T691+line127"}},
    {"AMT3", &F::AMT3_cal, {"T691+line132"}},
};

}  // namespace

// Quebec, no province, or a code outside the twelve: no schedule 11, 0.
double FormCARRY::provincialTuition(bool claimed) {
  const std::string& province = residenceProvince();
  for (const ProvincialTuitionLines& t : kTuition)
    if (province == t.province) return amount(claimed ? t.claimed : t.carried, scheduleOf(t.province).c_str());
  return 0;
}

// The repayments keep an entered 0 shown. The rate tells an entered 0 from
// nothing entered (LOSS converts the year 2000 losses by it), so emptying a
// 0 reaches its readers too.
void FormCARRY::init_value() {
  noAutoClearOf(field("HBPRepay")) = true;
  noAutoClearOf(field("LLPRepay")) = true;
  noAutoClearOf(field("IR")) = true;
}

bool FormCARRY::form_validate(FieldData& f) {
  if (nameOf(f) == "moving2" && leadingNumber(checkedEntry()) > numValueOf(field("moving1"))) {
    setMsgBox("Can't be greater than the unused amount carry forward from last year.");
    return false;
  }
  return true;
}

// Lowering the unused moving expenses brings the claim down with them.
void FormCARRY::Form_Change(FieldData& f) {
  if (nameOf(f) != "moving1") return;
  FieldData* claimed = field("moving2");
  if (numValueOf(claimed) > numValueOf(f)) setValueOf(claimed, fixedText(numValueOf(f), 6));
}

void FormCARRY::add_fields() {
  FormData::add_fields();
  declareRuns(*this, kFields);
}

const MethodTable& FormCARRY::methods() const {
  static const MethodTable table = methodsOf<FormCARRY>(kCalcs);
  return table;
}

class FormCARRYs : public FormTypeOf<FormCARRY> {
 public:
  FormCARRYs() : FormTypeOf("CARRY", "") {}
  void add_cal_srcs() override {
    declareSources<FormCARRY>(*this, kCalcs);
    for (const ProvincialTuitionLines& t : kTuition) {
      add_field_src("provincialTuition2", t.claimed, scheduleOf(t.province));
      add_field_src("provincialTuition3", t.carried, scheduleOf(t.province));
    }
  }
};

LEDGER_FORM_FACTORY(FormCARRYs)

}  // namespace ledger
