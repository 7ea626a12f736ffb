// Tuition certificates, one copy per certificate: T2202 and TL11ABCD (the
// certificates TL11A to TL11D of studies outside Canada). Each totals its
// four study periods and routes the fees to the domestic or the foreign
// total; Schedule 11 adds the totals of every certificate and applies the
// limits on months.
#include <array>

#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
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

// The wording the two certificates give their study periods and totals: the
// T2202 numbers its boxes, the TL11 certificates do not.
struct CertificateWords {
  const char* to;
  const char* toMonth;
  const char* from;
  const char* fromMonth;
  const char* fees;
  const char* partTime;
  const char* fullTime;
  const char* feesTotal;
  const char* partTimeTotal;
  const char* fullTimeTotal;
};

constexpr CertificateWords kT2202Words{
    "23 Session period to: year",
    "23 Session period to: month",
    "23 Session period from: year",
    "23 Session period from: month",
    "24 Eligible tuition fees, part-time and full-time",
    "25 Number of months part-time",
    "26 Number of months full-time",
    "24 Total eligible tuition fees",
    "25 Total number of months part-time",
    "26 Total number of months full-time"};
constexpr CertificateWords kTL11Words{
    "Session to: year",
    "Session to: month",
    "Session from: year",
    "Session from: month",
    "Eligible tuition fees",
    "Number of months part-time",
    "Number of months full-time",
    "Total eligible tuition fees",
    "Total number of months part-time",
    "Total number of months full-time"};

// One study period per row, "tuition1" to "tuition4".
constexpr std::array<FieldSpec, 7> periodCells(const CertificateWords& w) {
  // A period is read from its start to its end, as the certificate gives it.
  return {cell(text("fromYear%d", 1, w.from)).under("Session periods"),
          cell(text("fromMonth%d", 1, w.fromMonth)),
          cell(text("toYear%d", 1, w.to)),
          cell(text("toMonth%d", 1, w.toMonth)),
          cell(money("tuition%d", 1, w.fees)),
          months("partTime%d", 1, true, w.partTime),
          months("fullTime%d", 1, true, w.fullTime)};
}
constexpr auto kT2202Period = periodCells(kT2202Words);
constexpr auto kTL11Period = periodCells(kTL11Words);
const SlipRowGroup kT2202Periods[] = {{kT2202Period, 4, "Session period %d"}};
const SlipRowGroup kTL11Periods[] = {{kTL11Period, 4, "Session period %d"}};

const FieldSpec kT2202Header[] = {
    slipRows::yearText().under("Certificate"),
    text("foreign", 1, "Tick if the fees are for studies outside Canada").tick(),
    text("name", 1, "Student's name").under("Student"),
    text("schoolType", 1, "School type").under("Educational institution"),
    text("flyingSchool", 1, "Tick if the institution is a flying school or club").tick(),
    text("studentNumber", 1, "Student number"),
    text("acctNumber", 1, "Filer account number"),
};
const FieldSpec kTL11Header[] = {
    text("foreign", 1, "Tick if the fees are for studies outside Canada")
        .tick()
        .under("Certificate"),
    text("name", 1, "Student's name").under("Student"),
    text("studentNumber", 1, "Student number"),
};

// The totals and the institution's first two lines, which both certificates have.
constexpr std::array<FieldSpec, 5> footer(const CertificateWords& w) {
  return {money("tuitionTotal", 1, w.feesTotal).under("Totals"),
          months("partTimeTotal", 1, false, w.partTimeTotal),
          months("fullTimeTotal", 1, false, w.fullTimeTotal),
          text("institution1", 1, "Name and address of the educational institution")
              .under("Educational institution's name and address"),
          text("institution2", 1, "Name and address of the educational institution (line 2)")};
}
constexpr auto kT2202Totals = footer(kT2202Words);
constexpr auto kTL11Footer = footer(kTL11Words);
// The T2202 has a third line of the institution's address.
const FieldSpec kT2202Footer[] = {
    kT2202Totals[0], kT2202Totals[1], kT2202Totals[2], kT2202Totals[3], kT2202Totals[4],
    text("institution3", 1, "Name and address of the educational institution (line 3)")};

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
    .rowGroups = kT2202Periods,
    .page1AfterPairs = kT2202Footer,
};

const SlipLayout kTL11ABCDLayout = {
    .page0First = kTotals,
    .page1 = kTL11Header,
    .rowGroups = kTL11Periods,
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
