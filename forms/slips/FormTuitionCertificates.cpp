// Tuition certificates, one copy per certificate: T2202 and TL11ABCD (the
// certificates TL11A to TL11D of studies outside Canada). Each totals its
// four study periods and routes the fees to the domestic or the foreign
// total; Schedule 11 adds the totals of every certificate and applies the
// limits on months.
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"
#include "forms/slips/SlipForm.h"

namespace ledger {

using namespace lines;

// The calculations both certificates share.
class TuitionCertificate : public SlipForm {
 public:
  using SlipForm::SlipForm;

  void tuitionTotal_cal() { store(periods("tuition")); }
  void partTimeTotal_cal() { store(periods("partTime")); }
  void fullTimeTotal_cal() { store(periods("fullTime")); }
  // Any text in `foreign` makes the certificate's fees foreign tuition.
  void tuitionTotal_domestic_cal() {
    ticked("foreign") ? storeWhole(0) : store(amount("tuitionTotal"));
  }
  void tuitionTotal_foreign_cal() {
    ticked("foreign") ? store(amount("tuitionTotal")) : storeWhole(0);
  }

 private:
  static double periods(const std::string& base) {
    double s = 0;
    for (int i = 1; i <= 4; ++i) s += amount((base + std::to_string(i)).c_str());
    return s;
  }
};

namespace {

using rows::money;
using rows::text;
using C = TuitionCertificate;

constexpr FieldSpec months(const char* name, int page = 1, bool chart = false,
                           const char* label = nullptr) {
  FieldSpec s{name, kNumber, 0, "1", page, nullptr, label};
  s.inChart = chart;
  return s;
}
constexpr FieldSpec cell(FieldSpec s) {
  s.inChart = true;
  return s;
}

const FieldSpec kTotals[] = {
    money("tuitionTotal_domestic", 0),
    money("tuitionTotal_foreign", 0),
};

// One study period per row, "tuition1" to "tuition4".
const FieldSpec kPeriod[] = {
    cell(text("toYear%d", 1, "To: year")),   cell(text("toMonth%d", 1, "To: month")),
    cell(text("fromYear%d", 1, "From: year")), cell(text("fromMonth%d", 1, "From: month")),
    cell(money("tuition%d", 1, "Eligible tuition fees")),
    months("partTime%d", 1, true, "Months part-time"),
    months("fullTime%d", 1, true, "Months full-time"),
};
const SlipRowGroup kPeriods[] = {{kPeriod, 4}};

const FieldSpec kT2202Header[] = {
    slipRows::yearText(),
    text("foreign", 1, "The fees are for studies outside Canada"),
    text("name", 1, "Student's name"),
    text("schoolType", 1, "School type"),
    text("flyingSchool", 1, "Flying school or club"),
    text("studentNumber", 1, "Student number"),
    text("acctNumber", 1, "Filer account number"),
};
const FieldSpec kTL11Header[] = {
    text("foreign", 1, "The fees are for studies outside Canada"),
    text("name", 1, "Student's name"),
    text("studentNumber", 1, "Student number"),
};

#define LEDGER_CERTIFICATE_TOTALS                                                  \
  money("tuitionTotal", 1, "Total eligible tuition fees"),                        \
      months("partTimeTotal", 1, false, "Total months part-time"),                \
      months("fullTimeTotal", 1, false, "Total months full-time"),                \
      text("institution1", 1, "Name and address of the educational institution"), \
      text("institution2", 1)

const FieldSpec kT2202Footer[] = {LEDGER_CERTIFICATE_TOTALS, text("institution3", 1)};
const FieldSpec kTL11Footer[] = {LEDGER_CERTIFICATE_TOTALS};

#undef LEDGER_CERTIFICATE_TOTALS

const Calc<C> kCalcs[] = {
    {"tuitionTotal", &C::tuitionTotal_cal, {"tuition1", "tuition2", "tuition3", "tuition4"}},
    {"partTimeTotal", &C::partTimeTotal_cal, {"partTime1", "partTime2", "partTime3", "partTime4"}},
    {"fullTimeTotal", &C::fullTimeTotal_cal, {"fullTime1", "fullTime2", "fullTime3", "fullTime4"}},
    {"tuitionTotal_domestic", &C::tuitionTotal_domestic_cal, {"foreign", "tuitionTotal"}},
    {"tuitionTotal_foreign", &C::tuitionTotal_foreign_cal, {"foreign", "tuitionTotal"}},
};

}  // namespace

const SlipLayout kT2202Layout = {
    .download = true,
    .page0First = kTotals,
    .page1 = kT2202Header,
    .rowGroups = kPeriods,
    .page1AfterPairs = kT2202Footer,
};

const SlipLayout kTL11ABCDLayout = {
    .page0First = kTotals,
    .page1 = kTL11Header,
    .rowGroups = kPeriods,
    .page1AfterPairs = kTL11Footer,
};

class FormT2202 : public TuitionCertificate {
 public:
  FormT2202() : TuitionCertificate(kT2202Layout) {}
  const MethodTable& methods() const override {
    static const MethodTable t = slipMethods<C>(kT2202Layout, kCalcs);
    return t;
  }
};

class FormTL11ABCD : public TuitionCertificate {
 public:
  FormTL11ABCD() : TuitionCertificate(kTL11ABCDLayout) {}
  const MethodTable& methods() const override {
    static const MethodTable t = slipMethods<C>(kTL11ABCDLayout, kCalcs);
    return t;
  }
};

class FormT2202s : public SlipForms<FormT2202, C> {
 public:
  FormT2202s() : SlipForms("T2202", kT2202Layout, kCalcs) {}
};

class FormTL11ABCDs : public SlipForms<FormTL11ABCD, C> {
 public:
  FormTL11ABCDs() : SlipForms("TL11ABCD", kTL11ABCDLayout, kCalcs) {}
};

LEDGER_FORM_FACTORY(FormT2202s)
LEDGER_FORM_FACTORY(FormTL11ABCDs)

}  // namespace ledger
