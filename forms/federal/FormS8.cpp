// Schedule 8, CPP and QPP contributions: the field table, the months of the
// year in which contributions are due, the part-year factors and the year's
// maximums at the head of the employment parts. The contribution lines are
// in FormS8_Contributions.cpp, the Quebec worksheet in FormS8_Quebec.cpp.
#include "forms/federal/FormS8.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/FieldTypes.h"
#include "engine/Helpers.h"
#include "forms/Registry.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

// 2019: the basic exemption and the employee rates of both plans.
constexpr double kExemption = 3500;
constexpr double kCppRate = 0.051;
constexpr double kQppRate = 0.0555;

// A field of the schedule, each named in full so that a line is found by
// its name.
struct FieldRun {
  const char* name;
  int type;
  int page;
  const char* dec = nullptr;
  const char* def = nullptr;
};

constexpr FieldRun one(const char* name, int type, int page, const char* dec = nullptr,
                       const char* def = nullptr) {
  return {name, type, page, dec, def};
}
constexpr FieldRun money(const char* name, int page) { return one(name, kMoney, page); }

const FieldRun kFields[] = {
    // ---- page 0: internal
    one("CPPStart", kNumber, 0, nullptr, "0"),
    one("CPPStartRate", kNumber, 0, "10"),
    one("prorate", kNumber, 0, "10"),
    one("prorate_selfEmploy", kNumber, 0, "10"),
    one("CPPContributionLimit", kMoney, 0, nullptr, "57400"),
    money("nonQCEmploymentIncome", 0),
    one("month", kNumber, 0),
    one("monthQPP", kNumber, 0),
    one("trigger", kNumber, 0),
    one("RC381", kNumber, 0),
    money("QCpart2_line5_1", 0),
    money("QCpart2_line9_1", 0),
    money("part3_line4_1", 0),
    money("part3_line5_1", 0),
    money("part3_line9_1", 0),
    money("part5_line23_1", 0),
    money("QCpart4_line22_1", 0),
    // ---- page 1: elections to stop or start contributing
    one("CPT30_year", kYear, 1),
    one("CPT30_month", kMonth, 1),
    one("CPT30_revoke_year", kYear, 1),
    one("CPT30_revoke_month", kMonth, 1),
    one("S8_year", kYear, 1),
    one("S8_month", kMonth, 1),
    one("line50372", kMonth, 1),
    one("line50374", kMonth, 1),
    one("line_AQPP", kNumber, 1),
    // ---- page 2: QPP contributions on employment income
    one("line_A", kNumber, 2),
    money("QCpart2_line1", 2),
    money("line50329", 2),
    money("QCpart2_line3", 2),
    money("QCpart2_line4", 2),
    money("QCpart2_line4_1", 2),
    money("QCpart2_line5", 2),
    money("line50330", 2),
    money("QCpart2_line7", 2), money("QCpart2_line8", 2), money("QCpart2_line9", 2),
    money("QCpart2_line10", 2), money("QCpart2_line11", 2), money("QCpart2_line12", 2),
    // ---- page 3: CPP contributions on employment income; QPP on self-employment
    money("part3_line1", 3),
    money("line50339", 3),
    money("part3_line3", 3), money("part3_line4", 3), money("part3_line5", 3),
    money("line50340", 3),
    money("part3_line7", 3), money("part3_line8", 3), money("part3_line9", 3),
    money("part3_line10", 3), money("part3_line11", 3), money("part3_line12", 3),
    money("QCpart3_line3", 3), money("QCpart3_line4", 3), money("QCpart3_line5", 3),
    one("QCpart3_line6", kPercent, 3, "1", "11.1"),
    money("QCpart3_line7", 3), money("QCpart3_line8", 3), money("QCpart3_line9", 3),
    money("QCpart3_line10", 3), money("QCpart3_line11", 3),
    // ---- page 4: CPP on self-employment; QPP besides employment
    money("part4_line1", 4),
    money("part4_line3", 4), money("part4_line4", 4), money("part4_line5", 4),
    one("part4_line6", kPercent, 4, "1", "10.2"),
    money("part4_line7", 4), money("part4_line8", 4), money("part4_line9", 4),
    money("part4_line10", 4), money("part4_line11", 4),
    money("line50371_QC", 4),
    money("line50373_QC", 4),
    money("QCpart4_line3", 4), money("QCpart4_line4", 4), money("QCpart4_line5", 4),
    money("QCpart4_line6", 4),
    money("QCpart4_line7_1", 4),
    money("QCpart4_line7", 4), money("QCpart4_line8", 4), money("QCpart4_line9", 4),
    money("QCpart4_line10", 4), money("QCpart4_line11", 4), money("QCpart4_line12", 4),
    money("QCpart4_line13", 4), money("QCpart4_line14", 4), money("QCpart4_line15", 4),
    money("QCpart4_line16", 4), money("QCpart4_line17", 4),
    money("QCpart4_line18_1", 4),
    money("QCpart4_line18", 4), money("QCpart4_line19", 4), money("QCpart4_line20", 4),
    money("QCpart4_line21", 4), money("QCpart4_line22", 4),
    // ---- page 5: CPP besides employment; QPP overpayment and split
    money("part5_line1", 5),
    money("line50373", 5),
    money("line50399", 5),
    money("part5_line4", 5), money("part5_line5", 5), money("part5_line6", 5),
    money("part5_line7", 5),
    money("part5_line8_1", 5),
    money("part5_line8", 5), money("part5_line9", 5), money("part5_line10", 5),
    money("part5_line11", 5), money("part5_line12", 5), money("part5_line13", 5),
    money("part5_line14", 5), money("part5_line15", 5), money("part5_line16", 5),
    money("part5_line17", 5), money("part5_line18", 5),
    money("part5_line19_1", 5),
    money("part5_line19", 5), money("part5_line20", 5), money("part5_line21", 5),
    money("part5_line22", 5), money("part5_line23", 5),
    money("QCpart4_line23", 5), money("QCpart4_line24", 5), money("QCpart4_line25", 5),
    money("QCpart4_line26", 5), money("QCpart4_line27", 5), money("QCpart4_line28", 5),
    money("QCpart4_line29", 5), money("QCpart4_line30", 5), money("QCpart4_line31", 5),
    money("QCpart4_line32", 5), money("QCpart4_line33", 5), money("QCpart4_line34", 5),
    money("QCpart4_line35", 5), money("QCpart4_line36", 5), money("QCpart4_line37", 5),
    money("QCpart4_line38", 5), money("QCpart4_line39", 5), money("QCpart4_line40", 5),
    money("QCpart4_line41", 5),
    // ---- page 6: CPP overpayment and split; Quebec self-employment worksheet
    money("part5_line24", 6), money("part5_line25", 6), money("part5_line26", 6),
    money("part5_line27", 6), money("part5_line28", 6), money("part5_line29", 6),
    money("part5_line30", 6), money("part5_line31", 6), money("part5_line32", 6),
    money("part5_line33", 6), money("part5_line34", 6), money("part5_line35", 6),
    money("part5_line36", 6), money("part5_line37", 6), money("part5_line38", 6),
    money("part5_line39", 6), money("part5_line40", 6), money("part5_line41", 6),
    money("part5_line42", 6),
    money("sl_line12", 6), money("sl_line13", 6), money("sl_line14", 6), money("sl_line15", 6),
    money("sl_line16", 6),
    money("sl_line22", 6), money("sl_line23", 6), money("sl_line24", 6), money("sl_line25", 6),
    money("sl_line26", 6), money("sl_line27", 6), money("sl_line28", 6), money("sl_line29", 6),
    money("sl_line34", 6),
    money("sl_line40", 6),
    money("wc445_line1", 6), money("wc445_line2", 6), money("wc445_line3", 6),
    money("wc445_line4", 6),
    one("wc445_line4_1", kNumber, 6, "5", "18.01801"),
    money("wc445_line5", 6), money("wc445_line6", 6), money("wc445_line7", 6),
    money("wc445_line8", 6),
    money("wc445_line15", 6),
};

// Fields that trigger_cal writes, in the order the schedule shows them.
constexpr const char* kMaximums[] = {"QCpart2_line1", "QCpart2_line4_1", "QCpart2_line5_1",
                                     "QCpart2_line9_1", "part3_line1", "part3_line4_1",
                                     "part3_line5_1", "part3_line9_1"};

void storeText(const std::string& text) { FormData::storeText(text); }

// ---- what the month rules read
int year(const char* field, const char* form = "") { return static_cast<int>(amount(field, form)); }
// Without a year of birth the taxpayer counts as contributing the whole year
// (older than 18 and younger than 70 all year): an empty year read as 0 would
// make every month one of age 70 or more and refund all the CPP withheld.
constexpr int kContributingAllYear = currTaxYear - 40;
int birthYear() {
  const int b = year("DOB_year", "ID");
  return b == 0 ? kContributingAllYear : b;
}
int birthMonth() { return year("DOB_month", "ID"); }
int deathYear() { return year("deceased_year", "ID"); }
int deathMonth() { return year("deceased_month", "ID"); }
bool both(const char* a, const char* b) { return amount(a) != 0 && amount(b) != 0; }
bool revoked() { return both("CPT30_revoke_year", "CPT30_revoke_month"); }
bool electedOnCPT30() { return both("CPT30_year", "CPT30_month"); }
bool electedOnS8() { return both("S8_year", "S8_month"); }
double largestSlip(const char* field) { return fieldMaxValue(field, "T4A(P)"); }

double selfEmploymentLines() {
  return amount("line13500", "T1") + amount("line13700", "T1") + amount("line13900", "T1") +
         amount("line14100", "T1") + amount("line14300", "T1");
}

// Months up to the election to stop contributing at 70 (or, after a
// revocation, up to the revocation), for the month count.
int electionLimitForMonths() {
  if (revoked()) return year("CPT30_revoke_year") < currTaxYear ? 12 : 12 - year("CPT30_revoke_month");
  if (electedOnCPT30()) return year("CPT30_year") < currTaxYear ? 0 : year("CPT30_month");
  return 12;
}

// The same limit for the part-year factors, where the elections made on this
// schedule count too; `testEmployment` makes them count only without
// employment income outside Quebec (employment income keeps the CPP going).
int electionLimitForFactor(bool testEmployment) {
  const bool free = !testEmployment || amount("nonQCEmploymentIncome") == 0;
  if (electedOnS8() && free) return year("S8_year") < currTaxYear ? 0 : year("S8_month") - 1;
  if (amount("line50372") != 0 && free) return year("line50372") - 1;
  if (amount("line50374") != 0 && free) return 12 - year("line50374") + 1;
  if (revoked()) return year("CPT30_revoke_year") < currTaxYear ? 12 : 12 - year("CPT30_revoke_month");
  if (electedOnCPT30()) return year("CPT30_year") < currTaxYear ? 0 : year("CPT30_month");
  return 12;
}

// Months elected out of the plan, for the pension-start rate.
int electedOutMonths() {
  const bool free = amount("nonQCEmploymentIncome") == 0;
  if (electedOnS8() && free) return year("S8_year") < currTaxYear ? 12 : 12 - year("S8_month") + 1;
  if (amount("line50372") != 0 && free) return 12 - year("line50372") + 1;
  if (amount("line50374") != 0 && free) return year("line50374") - 1;
  if (revoked()) return year("CPT30_revoke_year") < currTaxYear ? 0 : year("CPT30_revoke_month");
  if (electedOnCPT30()) return year("CPT30_year") < currTaxYear ? 12 : 12 - year("CPT30_month");
  return 0;
}

// Shared by both part-year factors: the least of the months after the 18th
// birthday, before the election at 70, without benefits and before death.
void storeFactor(bool testEmployment, double exemptMonths) {
  if (amount("CPPStart") == 1) return storeText("1");
  const int b = birthYear();
  if (b > currTaxYear - 18 || b < currTaxYear - 70) return storeText("0");
  const int a18 = b == currTaxYear - 18 ? 12 - birthMonth() : 12;
  const int a70 = b == currTaxYear - 70 ? std::min(birthMonth(), electionLimitForFactor(testEmployment)) : 12;
  const double aD = deathMonth() != 0 ? deathMonth() : 12;
  const double least = std::min({static_cast<double>(a18), static_cast<double>(a70), exemptMonths, aD});
  // Kept to the field's ten decimals: "%f" would cut 8/12 to 0.666667 and
  // cost cents on the maximums it scales.
  storeText(fixedText(least / 12, 10));
}

}  // namespace

void FormS8::add_fields() {
  FormData::add_fields();
  for (const FieldRun& r : kFields) {
    pageNum = r.page;
    new_field(r.name, r.type, 0, r.dec, r.def);
  }
}

// ------------------------------------------------------------ who contributes

// Contributions withheld for the other plan: form RC381 takes over.
void FormS8::RC381_cal() {
  const bool other = quebec() ? total("T4", "box16") != 0 : total("T4", "box17") != 0;
  storeWhole(other ? 1 : 0);
}

void FormS8::nonQCEmploymentIncome_cal() {
  double v = total("T4", "box14noQC_1") + total("T2209", "foreign_employment_income_not_from_slips");
  if (!quebec()) v += amount("line10400", "T1");
  store(v);
}

// CPP months: from the 18th birthday, up to the election at 70, before
// death, and without months of CPP benefits.
void FormS8::month_cal() {
  const int y = currTaxYear, b = birthYear(), bm = birthMonth();
  int age;
  if (b > y - 18)
    age = 0;
  else if (b == y - 18)
    age = 12 - bm;
  else if (b < y - 70)
    age = 0;
  else if (b == y - 70)
    age = std::min(bm, electionLimitForMonths());
  else
    age = deathYear() == y ? deathMonth() : 12;

  const bool revokedThisYear = year("CPT30_revoke_year") >= y && amount("CPT30_revoke_month") != 0;
  double benefit;
  if (amount("line50374") != 0 && !revokedThisYear && amount("line10100", "T1") == 0)
    benefit = 12;
  else
    benefit = 12 - largestSlip("exemptMonth");
  storeText(format("%i", static_cast<int>(std::min<double>(age, benefit))));
}

// QPP months: as the CPP's, with no upper age.
void FormS8::monthQPP_cal() {
  const int y = currTaxYear, b = birthYear();
  int age;
  if (b > y - 18)
    age = 0;
  else if (b == y - 18)
    age = 12 - birthMonth();
  else
    age = deathYear() == y ? deathMonth() : 12;
  const double benefit = 12 - largestSlip("exemptMonthQPP");
  storeText(format("%i", static_cast<int>(std::min<double>(age, benefit))));
}

void FormS8::line_A_cal() { store(amount("month")); }
void FormS8::line_AQPP_cal() { store(amount("monthQPP")); }

// 1 when a CPP retirement pension started during the year, so that only the
// months without it count.
void FormS8::CPPStart_cal() {
  const double r = largestSlip("box23_CPP");
  const double db = largestSlip("box21_CPP");
  if (r == 0 || r == 12) return storeText("0");
  if (r > 12) return;  // refused on the slip; keeps its value
  if (currTaxYear - birthYear() < 70) return storeText(db + r >= 12 ? "0" : "1");
  const int d = deathYear();
  if (d != 0 && d != currTaxYear) return storeText("1");
  storeText(deathMonth() <= r ? "0" : "1");
}

// The share of the year's maximums that applies when the retirement pension
// covers part of the year.
void FormS8::CPPStartRate_cal() {
  if (amount("CPPStart") == 0) return storeText("1");
  const int y = currTaxYear;
  const double r = largestSlip("box23_CPP");
  const double db = largestSlip("box21_CPP");
  double uncovered;
  if (deathYear() != y)
    uncovered = 12 - r;
  else
    uncovered = deathMonth() <= r ? 0 : deathMonth() - r;
  const double rate = uncovered - db > 0 ? (uncovered - db) / 12 : 0;

  const double employment = total("T4", "line5554") + total("T4", "line5554_1");
  const double other = atLeastZero(selfEmploymentLines() + amount("line12200", "T1") +
                                   amount("line11", "CPT20") + amount("line12", "CPT20") -
                                   total("T2125", "noLine5554"));
  const double limit = amount("CPPContributionLimit");

  double finalMonths = 0;
  if (deathYear() == y)
    finalMonths = deathMonth();
  else if (y - birthYear() == 70)
    finalMonths = 12 - birthMonth();
  const double electedOut = atLeastZero(electedOutMonths() - finalMonths);

  double v = rate;
  if (limit * rate <= employment + other)
    v = rate + std::min((r - std::max(electedOut, finalMonths)) / 12,
                        (employment + other - limit * rate) / kExemption);
  storeText(fixedText(v, 10));
}

void FormS8::prorate_cal() {
  const bool revokedBefore = year("CPT30_revoke_year") < currTaxYear || amount("CPT30_revoke_month") == 0;
  double exempt;
  if (amount("line50374") != 0 && revokedBefore && amount("line10100", "T1") == 0)
    exempt = 12;
  else
    exempt = 12 - largestSlip("exemptMonth");
  storeFactor(true, exempt);
}

void FormS8::prorate_selfEmploy_cal() { storeFactor(false, 12 - largestSlip("exemptMonth_selfEmploy")); }

// Writes the year's maximums at the head of the employment parts. They go
// through each field's own store so that the lines under them recalculate;
// the trigger itself never holds a value. The contribution maximum of the
// plan the taxpayer does not belong to is written as 0: left as it was, it
// would keep whatever an earlier province or month count gave it, and a
// return would calculate differently depending on the order it was filled
// in (or reopened).
void FormS8::trigger_cal() {
  const double limit = amount("CPPContributionLimit");
  const double startRate = amount("CPPStartRate");
  const double months = quebec() ? amount("monthQPP") : amount("month");
  auto put = [this](const char* name, double v) { field(name)->setFieldValue(fixedText(v, 6)); };
  // The same maximums at the head of QPP part 2 and CPP part 3.
  auto putBoth = [&](double earnings, double exemption) {
    put("QCpart2_line1", earnings);
    put("QCpart2_line4_1", exemption);
    put("QCpart2_line5_1", earnings - exemption);
    put("part3_line1", earnings);
    put("part3_line4_1", exemption);
    put("part3_line5_1", earnings - exemption);
  };
  auto putPlanMaximum = [&](double contributory) {
    if (quebec()) {
      put("QCpart2_line9_1", contributory * kQppRate);
      put("part3_line9_1", 0);
    } else {
      put("part3_line9_1", contributory * kCppRate);
      put("QCpart2_line9_1", 0);
    }
  };

  const bool qppOnEmploymentOnly = !quebec() && total("T4", "box16") == 0 &&
                                   total("T4", "box17") != 0 && selfEmploymentLines() == 0;
  // QPP withheld on employment outside Quebec only (form RC381 takes
  // over): the full year's maximums, as for a pension that started.
  if (qppOnEmploymentOnly || startRate != 1) {
    putBoth(limit, startRate * kExemption);
    putPlanMaximum(limit - startRate * kExemption);
  } else if (months < 1 || months > 12) {
    for (const char* name : kMaximums) field(name)->setFieldValue("0");
  } else {
    const double p = months / 12;
    putBoth(limit * p, kExemption * p);
    putPlanMaximum((limit - kExemption) * p);
  }
}

namespace {

using F = FormS8;

#define LEDGER_S8_ELECTIONS "CPT30_year", "CPT30_month", "CPT30_revoke_year", "CPT30_revoke_month"
#define LEDGER_S8_FACTOR_ELECTIONS "S8_year", "S8_month", "line50372", "line50374", LEDGER_S8_ELECTIONS
#define LEDGER_S8_SELF_EMPLOYMENT \
  "T1+line13500", "T1+line13700", "T1+line13900", "T1+line14100", "T1+line14300"

std::vector<S8Calc> monthCalcs() {
  std::vector<S8Calc> calcs = {
      {"RC381", &F::RC381_cal, {"T4+box16", "T4+box17", "ID+dec31_province_internal"}},
      {"nonQCEmploymentIncome", &F::nonQCEmploymentIncome_cal,
       {"T4+box14noQC_1", "T2209+foreign_employment_income_not_from_slips", "T1+line10400",
        "ID+dec31_province_internal"}},
      {"month", &F::month_cal,
       {"ID+DOB_year", "ID+DOB_month", "ID+deceased_year", "ID+deceased_month", LEDGER_S8_ELECTIONS,
        "line50374", "T1+line10100", "T4A(P)+exemptMonth"}},
      {"monthQPP", &F::monthQPP_cal,
       {"ID+DOB_year", "ID+DOB_month", "ID+deceased_year", "ID+deceased_month",
        "T4A(P)+exemptMonthQPP"}},
      {"line_A", &F::line_A_cal, {"month"}},
      {"line_AQPP", &F::line_AQPP_cal, {"monthQPP"}},
      {"CPPStart", &F::CPPStart_cal,
       {"T4A(P)+box23_CPP", "T4A(P)+box21_CPP", "ID+DOB_year", "ID+deceased_year",
        "ID+deceased_month"}},
      {"CPPStartRate", &F::CPPStartRate_cal,
       {"CPPStart", "T4A(P)+box23_CPP", "T4A(P)+box21_CPP", "ID+DOB_year", "ID+DOB_month",
        "ID+deceased_year", "ID+deceased_month", "T4+line5554", "T4+line5554_1",
        LEDGER_S8_SELF_EMPLOYMENT, "T1+line12200", "CPT20+line11", "CPT20+line12",
        "T2125+noLine5554", "CPPContributionLimit", "nonQCEmploymentIncome",
        LEDGER_S8_FACTOR_ELECTIONS}},
      {"prorate", &F::prorate_cal,
       {"CPPStart", "ID+DOB_year", "ID+DOB_month", "ID+deceased_month", "nonQCEmploymentIncome",
        LEDGER_S8_FACTOR_ELECTIONS, "T1+line10100", "T4A(P)+exemptMonth"}},
      {"prorate_selfEmploy", &F::prorate_selfEmploy_cal,
       {"CPPStart", "ID+DOB_year", "ID+DOB_month", "ID+deceased_month", LEDGER_S8_FACTOR_ELECTIONS,
        "T4A(P)+exemptMonth_selfEmploy"}},
      {"trigger", &F::trigger_cal,
       {"CPPStartRate", "month", "monthQPP", "CPPContributionLimit", "T4+box16", "T4+box17",
        LEDGER_S8_SELF_EMPLOYMENT, "ID+dec31_province_internal"}},
  };
  for (const char* name : kMaximums) calcs.push_back({name, &F::maximum_cal, {"trigger"}});
  return calcs;
}

#undef LEDGER_S8_ELECTIONS
#undef LEDGER_S8_FACTOR_ELECTIONS
#undef LEDGER_S8_SELF_EMPLOYMENT

template <class Fn>
void eachCalc(Fn fn) {
  for (const auto* list : {&s8MonthCalcs(), &s8ContributionCalcs(), &s8QuebecCalcs()})
    for (const S8Calc& c : *list) fn(c);
}

}  // namespace

const std::vector<S8Calc>& s8MonthCalcs() {
  static const std::vector<S8Calc> calcs = monthCalcs();
  return calcs;
}

const MethodTable& FormS8::methods() const {
  static const MethodTable table = [] {
    MethodTable t;
    eachCalc([&t](const S8Calc& c) { t.add(c.field + "_cal", c.method); });
    return t;
  }();
  return table;
}

class FormS8s : public FormTypeOf<FormS8> {
 public:
  FormS8s() : FormTypeOf("S8", "5000-S8") {}
  void add_cal_srcs() override {
    eachCalc([this](const S8Calc& c) {
      for (const std::string& key : c.sources) add_src_key(c.field, key);
    });
  }
};

LEDGER_FORM_FACTORY(FormS8s)

}  // namespace ledger
