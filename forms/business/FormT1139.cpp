// Form T1139: the reconciliation of business income for a fiscal period that
// does not end on December 31, a child of one statement copy (slot 1,
// coupled by the statement's `reconciliation`). From the parent's fiscal
// period, net income and date of death it prorates by days the income of
// the stub period to December 31, of a new period ending next year, or to
// the date of death, and stores lines G and L into the parent's
// `T1139_lineG` and `T1139_lineL`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/common/ChildTotals.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using lines::amount;

namespace {

constexpr int kTaxYear = 2019;
// Qualifies a read as one of the statement copy's fields; the source lists in kCalcs use the same
// word before the plus sign.
constexpr const char* kParent = "parent";

double parentNumber(const char* field) { return fieldNumber(field, kParent); }

// A date of the parent, complete when its three parts are entered and make a
// real day: an impossible date (April 31) counts as not entered.
std::optional<std::chrono::sys_days> parentDate(const char* year, const char* month, const char* day) {
  const auto y = static_cast<int>(parentNumber(year));
  // Going through int keeps a small negative entry defined, which a direct conversion from double
  // to unsigned would not.
  const auto m = static_cast<unsigned>(static_cast<int>(parentNumber(month)));
  const auto d = static_cast<unsigned>(static_cast<int>(parentNumber(day)));
  // The calendar accepts 0 as a real year, so the check with ok() below would not catch a missing
  // one.
  if (y == 0 || m == 0 || d == 0) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days{date};
}

std::optional<std::chrono::sys_days> periodStart() {
  return parentDate("fiscal_from_year", "fiscal_from_month", "fiscal_from_day");
}
std::optional<std::chrono::sys_days> periodEnd() {
  return parentDate("fiscal_to_year", "fiscal_to_month", "fiscal_to_day");
}
std::optional<std::chrono::sys_days> death() {
  return parentDate("deceased_year_ID", "deceased_month_ID", "deceased_day_ID");
}
// Looks at the year alone, so it can be true while the month or day is still blank; callers that
// need a full date test for it separately.
bool endsIn(int year) { return static_cast<int>(parentNumber("fiscal_to_year")) == year; }
bool diedThisYear() { return static_cast<int>(parentNumber("deceased_year_ID")) == kTaxYear; }
const std::chrono::sys_days kDecember31{std::chrono::year{kTaxYear} / std::chrono::December / 31};

// Leaves the first day out: June 30 to December 31, 2019 gives 184. Callers that count both ends
// add 1, and the result is negative when the second date is the earlier one.
double days(std::chrono::sys_days from, std::chrono::sys_days to) { return static_cast<double>((to - from).count()); }

// A count, or "0" when its dates are not there.
void storeCount(std::optional<double> count) {
  // A stored 0 in a D line also makes prorated() give 0, so incomplete dates produce no additional
  // income.
  if (!count) return FormData::storeWhole(0);
  FormData::store(*count);
}

// The days of the fiscal period, both ends counted, for a period ending in `year`.
std::optional<double> periodDays(int year) {
  const auto start = periodStart(), end = periodEnd();
  if (!start || !end || !endsIn(year)) return std::nullopt;
  // July 1, 2018 to June 30, 2019 is 364 days apart, hence 365 days in the period.
  return days(*start, *end) + 1;
}

// The death after the end of a period ending this year, in this year.
bool diedAfterThePeriod() {
  const auto end = periodEnd(), died = death();
  // The two dates are tested before they are dereferenced. The comparison is strict: a death on
  // the last day of the period is not after it, and line D then stays with the first chart.
  return end && died && endsIn(kTaxYear) && diedThisYear() && *died > *end;
}

// The year plays no part here. This one test decides whether the net income goes to line A or to
// line I, so both must keep using it.
bool endsOnDecember31() { return parentNumber("fiscal_to_month") == 12 && parentNumber("fiscal_to_day") == 31; }

// ((A - B) x C) / D of a block, "0" without a D line.
void prorated(const char* block) {
  // The block is "curr", "next" or "death"; the line names are built from it, so the fields of the
  // three charts must keep the same endings.
  const std::string b = block;
  const double d = amount((b + "_lineD").c_str());
  if (d == 0) return FormData::storeWhole(0);
  // With a net income of 36,500, nothing on line B, 184 days after the period and 365 days in it,
  // the result is 36,500 x 184 / 365 = 18,400.
  FormData::store((amount((b + "_lineA").c_str()) - amount((b + "_lineB").c_str())) * amount((b + "_lineC").c_str()) / d);
}

}  // namespace

// The calculation methods store into the line being calculated, without naming it, which lets one
// method serve several lines of kCalcs.
class FormT1139 : public FormDataChild {
 public:
  void add_fields() override;
  int printNum() override {
    const FieldData* l = field("business_lineL");
    const FieldData* g = field("business_lineG");
    // Compares with 0 and not for a positive amount, so a reconciled loss counts as well. A field
    // that is not there counts as 0.
    return (l && numValueOf(l) != 0) || (g && numValueOf(g) != 0) ? 0 : -1;
  }
  const MethodTable& methods() const override;

  // The page-0 line parent_lineL exists to run this method: its source is business_lineL, so each
  // recalculation of that line passes the amount on to the statement. parent_lineG does the same
  // for line G.
  void parent_lineL_cal() { storeInParent(*this, "T1139_lineL", amount("business_lineL")); }
  void parent_lineG_cal() { storeInParent(*this, "T1139_lineG", amount("business_lineG")); }
  void name_cal() {
    storeText(fieldValue("first_name_ID", kParent).text() + " " + fieldValue("last_name_ID", kParent).text());
  }
  void SIN_cal() { storeText(fieldValue("SIN", kParent).text()); }
  void business_lineA_cal() {
    if (endsOnDecember31()) return storeWhole(0);
    store(parentNumber("net_income"));
  }
  void business_lineI_cal() {
    if (endsOnDecember31()) return store(parentNumber("net_income"));
    storeWhole(0);
  }
  // Serves the first chart, the date of death chart and the repeat of line A on page 2. The chart
  // for a new period does not use it, as its income is entered.
  void copyOfLineA_cal() { store(amount("business_lineA")); }
  // Fills the deduction of the first and the date of death charts; that of the new period has no
  // calculation and is entered.
  void capitalGain_cal() { store(parentNumber("capitalGain_deduction")); }
  // Reserves of 5,000 against a deduction of 3,000 give 3,000; when one of the two is 0 and the
  // other positive, nothing is taken off the income.
  void curr_lineB_cal() { store(std::min(amount("curr_line_i"), amount("curr_line_ii"))); }
  void next_lineB_cal() { store(std::min(amount("next_line_i"), amount("next_line_ii"))); }
  void death_lineB_cal() { store(std::min(amount("death_line_i"), amount("death_line_ii"))); }
  // The days after the period end up to and including December 31.
  void curr_lineC_cal() {
    const auto end = periodEnd();
    // Only the end date is needed. An end on December 31 gives 0 days and so no additional income.
    storeCount(end && endsIn(kTaxYear) ? std::optional<double>(days(*end, kDecember31)) : std::nullopt);
  }
  void curr_lineD_cal() { storeCount(periodDays(kTaxYear)); }
  // The days of a new period that fall in this year, both ends counted.
  void next_lineC_cal() {
    const auto start = periodStart();
    // The start day belongs to the new period, hence the 1: a period from October 1, 2019 has 91 +
    // 1 = 92 days in this year.
    storeCount(start && endsIn(kTaxYear + 1) ? std::optional<double>(days(*start, kDecember31) + 1) : std::nullopt);
  }
  void next_lineD_cal() { storeCount(periodDays(kTaxYear + 1)); }
  // The days after the period end up to and including the date of death.
  void death_lineC_cal() {
    const auto end = periodEnd(), died = death();
    if (!end || !died || !endsIn(kTaxYear) || !diedThisYear()) return storeCount(std::nullopt);
    // A death before the end of the period would give a negative count; it is held at 0.
    store(std::max(0.0, days(*end, *died)));
  }
  void death_lineD_cal() { storeCount(periodDays(kTaxYear)); }
  void curr_result_cal() { prorated("curr"); }
  void next_result_cal() { prorated("next"); }
  void death_result_cal() { prorated("death"); }
  // The similar names differ in meaning: business_lineB is the result of the first chart, while
  // curr_lineB is the amount subtracted inside it.
  void business_lineB_cal() { store(amount("curr_result")); }
  void business_lineC_cal() { store(amount("next_result")); }
  void business_line3H_cal() { store(amount("death_result")); }
  void business_lineD_cal() {
    // The death must be tested first, because such a period also ends this year and would match
    // the next test. For a period ending June 30 and a death on September 30, 92 days count
    // instead of 184, so 36,500 adds 9,200 and not 18,400.
    if (diedAfterThePeriod()) return store(amount("business_line3H"));
    if (endsIn(kTaxYear)) return store(amount("business_lineB"));
    // Reached for a period that does not end this year. Unless it ends next year, the day counts
    // of the second chart are 0 and so is this amount.
    store(amount("business_lineC"));
  }
  void business_lineE_cal() { store(amount("business_lineA") + amount("business_lineD")); }
  // Line F is entered. With 36,500 on line A, 18,400 on line D and 18,000 on line F, line G is
  // 54,900 - 18,000 = 36,900.
  void business_lineG_cal() { store(amount("business_lineE") - amount("business_lineF")); }
  // Line H is entered and may be negative, so line J can fall below the net income of line I.
  void business_lineJ_cal() { store(amount("business_lineH") + amount("business_lineI")); }
  void business_lineL_cal() { store(amount("business_lineJ") - amount("business_lineK")); }

  // The parent's two lines back at 0, as without a reconciliation.
  void clearParentLines() {
    // The statement holds its own stored amounts, which would outlast this copy if they were not
    // set back.
    zeroInParent(*this, {"T1139_lineL", "T1139_lineG"});
  }

};

namespace {

using namespace rows;

// Lines without an entry in kCalcs, such as curr_line_i, next_lineA and lines F, H and K, are
// filled in by the user. A renamed field must be changed in kCalcs, in the methods that read it
// and, for chart lines, in line with the names prorated() builds.
const FieldSpec kFields[] = {
    money("parent_lineL", 0),
    money("parent_lineG", 0),
    text("name", 1, "Your name").under("Identification"),
    text("business_name", 1, "Name of the business"),
    sin("SIN", 1, "Your social insurance number"),
    rows::businessNumber("business_number", 1, "Business number"),
    money("business_lineA", 1, "Line A Net income (loss) for the fiscal period ending in 2019"),
    money("business_lineB", 1, "Line B Additional business income (from the first chart)"),
    money("business_lineC", 1, "Line C Additional business income of a new fiscal period (from the second chart)"),
    money("curr_lineA", 1, "Net income (loss) from line A").under("Additional business income: fiscal period ending in 2019"),
    money("curr_line_i", 1, "Reserves and deductions claimed for the fiscal period"),
    money("curr_line_ii", 1, "Capital gains deduction claimed"),
    money("curr_lineB", 1, "The lesser of the two amounts above"),
    number("curr_lineC", 1, "Days after the end of the fiscal period up to December 31, 2019"),
    number("curr_lineD", 1, "Days in the fiscal period ending in 2019"),
    money("curr_result", 1, "(Line A minus line B) x days after the period / days in the period"),
    money("next_lineA", 1, "Net income (loss) of the new fiscal period").under("Additional business income: new fiscal period"),
    money("next_line_i", 1, "Reserves and deductions claimed for the new fiscal period"),
    money("next_line_ii", 1, "Capital gains deduction claimed"),
    money("next_lineB", 1, "The lesser of the two amounts above"),
    number("next_lineC", 1, "Days of the new fiscal period in 2019"),
    number("next_lineD", 1, "Days in the new fiscal period"),
    money("next_result", 1, "(Net income minus the lesser amount) x days in 2019 / days in the period"),
    money("business_lineA_1", 2, "Line A Net income (loss) for the fiscal period ending in 2019").under("Reconciled business income"),
    money("business_line3H", 2, "Additional business income up to the date of death"),
    money("business_lineD", 2, "Line D Additional business income (line B, line C, or up to the date of death)"),
    money("business_lineE", 2, "Line E Line A plus line D"),
    money("business_lineF", 2, "Line F Additional business income reported in 2018 for this business"),
    money("business_lineG", 2, "Line G Business income for 2019: line E minus line F"),
    money("death_lineA", 2, "Net income (loss) from line A").under("Additional business income up to the date of death"),
    money("death_line_i", 2, "Reserves and deductions claimed for the fiscal period"),
    money("death_line_ii", 2, "Capital gains deduction claimed"),
    money("death_lineB", 2, "The lesser of the two amounts above"),
    number("death_lineC", 2, "Days after the end of the fiscal period up to the date of death"),
    number("death_lineD", 2, "Days in the fiscal period ending in 2019"),
    money("death_result", 2, "(Line A minus line B) x days to the date of death / days in the period"),
    signedMoney("business_lineH", 3, "Line H Additional business income of an election to keep a fiscal period").under("Fiscal period ending on December 31"),
    money("business_lineI", 3, "Line I Net income (loss) for the fiscal period ending on December 31, 2019"),
    money("business_lineJ", 3, "Line J Line H plus line I"),
    money("business_lineK", 3, "Line K Amounts deducted for the transition"),
    money("business_lineL", 3, "Line L Business income for 2019: line J minus line K"),
};

using F = FormT1139;

// Each line with its sources: "parent+..." in the statement copy.
const Calc<F> kCalcs[] = {
    {"name", &F::name_cal, {"parent+first_name_ID", "parent+last_name_ID"}},
    {"SIN", &F::SIN_cal, {"parent+SIN"}},
    {"business_lineI", &F::business_lineI_cal, {"parent+fiscal_to_month", "parent+fiscal_to_day", "parent+net_income"}},
    {"business_lineA", &F::business_lineA_cal, {"parent+fiscal_to_month", "parent+fiscal_to_day", "parent+net_income"}},
    {"curr_line_ii", &F::capitalGain_cal, {"parent+capitalGain_deduction"}},
    {"curr_lineC", &F::curr_lineC_cal, {"parent+fiscal_to_year", "parent+fiscal_to_month", "parent+fiscal_to_day"}},
    {"curr_lineD", &F::curr_lineD_cal,
     {"parent+fiscal_from_year", "parent+fiscal_from_month", "parent+fiscal_from_day", "parent+fiscal_to_year",
      "parent+fiscal_to_month", "parent+fiscal_to_day"}},
    {"next_lineC", &F::next_lineC_cal,
     {"parent+fiscal_from_year", "parent+fiscal_to_year", "parent+fiscal_from_month", "parent+fiscal_from_day"}},
    {"next_lineD", &F::next_lineD_cal,
     {"parent+fiscal_from_year", "parent+fiscal_from_month", "parent+fiscal_from_day", "parent+fiscal_to_year",
      "parent+fiscal_to_month", "parent+fiscal_to_day"}},
    {"death_line_ii", &F::capitalGain_cal, {"parent+capitalGain_deduction"}},
    {"death_lineC", &F::death_lineC_cal,
     {"parent+fiscal_to_year", "parent+fiscal_to_month", "parent+fiscal_to_day", "parent+deceased_year_ID",
      "parent+deceased_month_ID", "parent+deceased_day_ID"}},
    {"death_lineD", &F::death_lineD_cal,
     {"parent+fiscal_from_year", "parent+fiscal_from_month", "parent+fiscal_from_day", "parent+fiscal_to_year",
      "parent+fiscal_to_month", "parent+fiscal_to_day"}},
    {"curr_lineA", &F::copyOfLineA_cal, {"business_lineA"}},
    {"death_lineA", &F::copyOfLineA_cal, {"business_lineA"}},
    {"business_lineA_1", &F::copyOfLineA_cal, {"business_lineA"}},
    {"curr_lineB", &F::curr_lineB_cal, {"curr_line_i", "curr_line_ii"}},
    {"next_lineB", &F::next_lineB_cal, {"next_line_i", "next_line_ii"}},
    {"death_lineB", &F::death_lineB_cal, {"death_line_i", "death_line_ii"}},
    {"curr_result", &F::curr_result_cal, {"curr_lineA", "curr_lineB", "curr_lineC", "curr_lineD"}},
    {"next_result", &F::next_result_cal, {"next_lineA", "next_lineB", "next_lineC", "next_lineD"}},
    {"death_result", &F::death_result_cal, {"death_lineA", "death_lineB", "death_lineC", "death_lineD"}},
    {"business_lineB", &F::business_lineB_cal, {"curr_result"}},
    {"business_lineC", &F::business_lineC_cal, {"next_result"}},
    {"business_line3H", &F::business_line3H_cal, {"death_result"}},
    {"business_lineD", &F::business_lineD_cal,
     {"parent+fiscal_to_year", "parent+fiscal_to_month", "parent+fiscal_to_day", "parent+deceased_year_ID",
      "parent+deceased_month_ID", "parent+deceased_day_ID", "business_lineB", "business_lineC", "business_line3H"}},
    {"business_lineE", &F::business_lineE_cal, {"business_lineA", "business_lineD"}},
    {"business_lineG", &F::business_lineG_cal, {"business_lineE", "business_lineF"}},
    {"business_lineJ", &F::business_lineJ_cal, {"business_lineH", "business_lineI"}},
    {"business_lineL", &F::business_lineL_cal, {"business_lineJ", "business_lineK"}},
    {"parent_lineL", &F::parent_lineL_cal, {"business_lineL"}},
    {"parent_lineG", &F::parent_lineG_cal, {"business_lineG"}},
};

}  // namespace

void FormT1139::add_fields() {
  FormDataChild::add_fields();
  declare(kFields);
}

const MethodTable& FormT1139::methods() const {
  // Built once at the first call and shared by all copies, since it depends on kCalcs alone.
  static const MethodTable table = methodsOf<FormT1139>(kCalcs);
  return table;
}

class FormT1139s : public FormBaseChild {
 public:
  FormT1139s() : FormBaseChild("T1139") {}
  std::unique_ptr<FormData> newCopy() override { return std::make_unique<FormT1139>(); }
  void add_cal_srcs() override { declareSources<FormT1139>(*this, kCalcs); }
  void delete_formData(FormData* child) override {
    // The search compares pointers only, so a child that is not among this form's copies is left
    // alone before the cast below treats it as a FormT1139.
    if (std::find(formDatas.begin(), formDatas.end(), child) == formDatas.end()) return;
    static_cast<FormT1139*>(child)->clearParentLines();
  }
};

LEDGER_FORM_FACTORY(FormT1139s)

}  // namespace ledger
