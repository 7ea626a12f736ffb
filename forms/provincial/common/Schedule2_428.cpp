// The shared provincial spouse-transfer schedule.
#include "forms/common/LineBasics.h"
#include "forms/common/ResidenceSource.h"
#include "forms/common/TuitionTransfer.h"
#include "forms/federal/LineReads.h"
#include "forms/provincial/common/Schedule2_428.h"

#include <algorithm>
#include <cmath>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/common/Brackets.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "platform/Platform.h"

namespace ledger::prov {

namespace {

using lines::amount;

const char kMaritalMessage[] =
    "You must be married or living common-law to claim the credit (form ID).\n"
    "If your marital status changed in this tax year, designate it on form APPENDIX.";
const char kNoSpouseBirthYear[] = "Date of birth for your spouse on form ID has not been entered.";

std::string limitMessage(const char* line, double limit) {
  return std::string("Line ") + line + " can't be more than $" + formatNumber(limit, 0) + ".";
}
// "59020" for "line59020".
const char* numberOf(const char* field) { return field + 4; }

constexpr double kAgeReduction = 0.15;  // of the net income above the age amount's threshold

// The T1 line a block's CPP or EI credit line copies ("58240": "line30800").
const char* federalCreditLine(std::string_view number) {
  if (number == "58240") return "line30800";
  if (number == "58280") return "line31000";
  if (number == "58300") return "line31200";
  if (number == "58305") return "line31217";
  return nullptr;
}

// `amount` with its supplement on the return's taxable income (the spouse's,
// in a spouse line).
double withSupplement(double amount, const LowIncomeSupplement& s) {
  if (s.amount == 0) return amount;
  const double rate = residenceRate();
  const double income = atLeastZero(lines::amount("line26000", "T1") - lines::amount("line52300", "S3"));
  const double supplement = atLeastZero(s.amount * rate - s.rate * atLeastZero(income - s.threshold * rate));
  return std::min(amount + supplement, s.cap);
}

// What a spouse line reads of the spouse's own return when the spouse's
// T2203 block is closed.
std::vector<std::string> ownReturnSources(const Schedule2_428& s) {
  if (!s.mj || std::string_view(s.mj->blockForm) != "T2203") return {};
  const std::string code = s.form.code;
  std::vector<std::string> v{src("T2203", lineFromProvMJ(code)), src("T2203", "column2_" + code), kRate};
  return v;
}

// This year's tuition amounts of the spouse's certificates (Schedule 11's
// fees and months) with the jurisdiction's amount of each month; a student
// marked on line 32005 counts the part-time months as full-time, as the
// jurisdiction's own schedule does.
double thisYearTuition(const TuitionAmounts& t) {
  const double partTime = amount("line32010", "S11");
  double fullTime = amount("line32020", "S11");
  double partTimeCounted = partTime;
  if (lines::ticked("line32005", "S11")) {
    fullTime += partTime;
    partTimeCounted = 0;
  }
  return amount("line32000", "S11") + amount("line32001", "S11") + partTimeCounted * t.partTimeMonthly +
         fullTime * t.fullTimeMonthly;
}

// What the spouse's own tuition claim reads: the certificates on Schedule 11,
// the income and the credits claimed before it.
std::vector<std::string> ownTuitionSources(const Schedule2_428& s, const std::vector<std::string>& ownAge) {
  // The room left after the spouse's own credits (`ownCredits`), the CPP and EI amounts among them.
  std::vector<std::string> v{"S11+line32000", "S11+line32001", "S11+line32005", "S11+line32010", "S11+line32020",
                             "RC269+line51200", "T1+line31600", "T1+line30800", "T1+line31000", "T1+line31200",
                             "T1+line31217"};
  const std::vector<std::string> income = spouseIncomeMJSources(s.form);
  v.insert(v.end(), income.begin(), income.end());
  v.insert(v.end(), ownAge.begin(), ownAge.end());
  return v;
}

}  // namespace

double incomeAtLowestRate(const std::string& f, const char* taxableLine, const char* taxLine, bool withSplitIncome) {
  const double taxable = amount(taxableLine, f);
  double base = taxable;
  if (taxable > amount("col2_line2", f)) {
    const double lowestRate = amount("col1_line4", f);
    base = lowestRate != 0 ? amount(taxLine, f) / lowestRate : 0;
  }
  return base + (withSplitIncome ? amount("line31C", "T1206") : 0);
}

std::vector<std::string> incomeAtLowestRateSources(const std::string& f, const char* taxableLine, const char* taxLine,
                                                   bool withSplitIncome) {
  std::vector<std::string> sources = {src(f, taxableLine), src(f, "col2_line2"), src(f, taxLine),
                                      src(f, "col1_line4")};
  if (withSplitIncome) sources.push_back("T1206+line31C");
  return sources;
}

double spouseIncomeMJ(const Jurisdiction428& j) {
  const std::string mj = j.code + std::string("428MJ");
  if (amount(lineFromProvMJ(j.code), "T2203") != 0) return incomeAtLowestRate(mj, "line1", "line9");
  // Nothing allocated: the spouse's 428MJ taxes nothing, but the spouse's
  // income still takes up the amounts the spouse could transfer.
  const double taxable = amount("line26000", "T1");
  const BracketChart chart(j.chart);
  double base = taxable;
  if (chart.size() > 1 && taxable > chart[1].threshold)
    base = chart[0].rate != 0 ? bracketTax(chart, taxable) / chart[0].rate : 0;
  return base + amount("line31C", "T1206");
}

std::vector<std::string> spouseIncomeMJSources(const Jurisdiction428& j) {
  std::vector<std::string> sources =
      incomeAtLowestRateSources(j.code + std::string("428MJ"), "line1", "line9");
  sources.push_back(src("T2203", lineFromProvMJ(j.code)));
  sources.push_back("T1+line26000");
  return sources;
}

double incomeAtLowestRate(const Jurisdiction428& j, bool withSplitIncome) {
  return incomeAtLowestRate(j.form428(), j.taxable, j.taxOnIncome, withSplitIncome);
}

std::vector<std::string> incomeAtLowestRateSources(const Jurisdiction428& j, bool withSplitIncome) {
  return incomeAtLowestRateSources(j.form428(), j.taxable, j.taxOnIncome, withSplitIncome);
}

// A multiple-jurisdiction schedule declares only its result at registration
// (T2203 reads it), the amounts in the order of the form at first use.
void FormSchedule2_428::addResultFields(const Schedule2_428& s, FieldList& out) {
  if (s.mj) {
    if (s.mj->amountsAtStart) {
      addAmountFields(s, out);
      out.money(s.total, 1, std::string(s.total).substr(4) + " Total of the amounts above");
      out.money(s.mj->lines.balanceCopy, 1, "Amount from line " + std::string(numberOf(s.mj->lines.balance)));
    }
    out.money(s.result, 1,
              std::string(s.result).substr(4) + " Amounts transferred from your spouse or common-law partner");
    return;
  }
  addAmountFields(s, out);
  out.money(s.total, 1, std::string(s.total).substr(4) + " Total of the amounts above");
  out.money("line59120_1", 1, "Amount from line 59120");
  out.money(s.result, 1,
            std::string(s.result).substr(4) + " Amounts transferred from your spouse or common-law partner");
}

void FormSchedule2_428::addAmountFields(const Schedule2_428& s, FieldList& out) {
  constexpr bool kSpouse = true;
  const Schedule2Lines& n = s.lines();
  const bool scaledHere = s.mj && s.scaledLine;
  const auto scaled = [&] {
    out.add(s.scaledLine, kMoney, s.amountDec, 1, nullptr, s.scaledLabel ? s.scaledLabel : "", s.scaledFromSpouse);
  };
  if (scaledHere && s.mj->scaledFirst) scaled();
  out.add(n.age, kMoney, s.amountDec, 1, nullptr, numberOf(n.age) + std::string(" Age amount"), kSpouse);
  if (scaledHere && !s.mj->scaledFirst) scaled();
  if (s.mj) out.add(n.pension, kMoney, s.amountDec, 1, nullptr, numberOf(n.pension) + std::string(" Pension income amount"));
  out.add(n.disability, kMoney, s.amountDec, 1, nullptr, numberOf(n.disability) + std::string(" Disability amount"),
          kSpouse);
  if (s.tuitionMax > 0)
    out.add(n.tuition, kMoney, s.amountDec, 1, nullptr,
            numberOf(n.tuition) + std::string(" Tuition and education amounts"), kSpouse);
}

void FormSchedule2_428::addWorkingFields(const Schedule2_428& s, FieldList& out) {
  constexpr bool kSpouse = true;
  const Schedule2Lines& n = s.lines();
  const bool amountsDeclared = s.mj && s.mj->amountsAtStart;
  if (s.mj) {
    if (!amountsDeclared) {
      addAmountFields(s, out);
      out.money(s.total, 1, std::string(s.total).substr(4) + " Total of the amounts above");
    }
  } else {
    out.add(n.pension, kMoney, s.amountDec, 1, nullptr, "59050 Pension income amount");
  }
  if (s.scaledLine && !s.mj)
    out.add(s.scaledLine, kMoney, s.amountDec, 1, nullptr, s.scaledLabel ? s.scaledLabel : "", s.scaledFromSpouse);
  out.add(s.taxable, kMoney, nullptr, 1, nullptr,
          std::string(s.taxable).substr(4) + " Spouse's or common-law partner's taxable income", kSpouse);
  out.add(s.credits, kMoney, nullptr, 1, nullptr,
          std::string(s.credits).substr(4) + " Spouse's or common-law partner's non-refundable tax credits",
          kSpouse);
  out.add(n.balance, kMoney, s.amountDec, 1, nullptr, numberOf(n.balance) + std::string(" Line ") +
                                                        std::string(s.taxable).substr(4) + " minus line " +
                                                        std::string(s.credits).substr(4) + " (if negative, enter 0)");
  if (s.mj && !amountsDeclared) out.money(n.balanceCopy, 1, "Amount from line " + std::string(numberOf(n.balance)));
}

// An entered zero of the spouse's taxable income stays shown.
void FormSchedule2_428::init_value() {
  const char* kept = s_.mj ? s_.mj->keepsZero : s_.taxable;
  if (FieldData* f = kept ? field(kept) : nullptr) noAutoClearOf(f) = true;
}

int FormSchedule2_428::printNum() {
  if (s_.mj) return multiJurisdictionPrintNum(*this, s_.form, s_.result);
  const FieldData* f = field(s_.result);
  return f && numValueOf(f) != 0 ? 0 : -1;
}

bool FormSchedule2_428::residentBranch() const { return !s_.mj || residenceProvince() == s_.form.code; }

// The block's own reading: its allocation line, or column 2 shown. A schedule
// whose other branch reads the federal lines (PE(S2)MJ) has no block to wait for.
bool FormSchedule2_428::spouseBlockOpen() const {
  if (std::string_view(s_.mj->blockForm) != "T2203") return true;
  const std::string code = s_.form.code;
  return amount(lineFromProvMJ(code), "T2203") != 0 || !fieldShownText("column2_" + code, "T2203").empty();
}

// The jurisdiction's age amount on the spouse's net income, as its worksheet
// works it out: the maximum (65 or older), less 15 % of the net income above
// the threshold, both at the share of the year.
double FormSchedule2_428::ownAgeAmount() const {
  if (!s_.mj->worksheet) return amount("line30100", "T1");
  const Worksheet428& w = s_.mj->worksheet();
  if (amount("line30100_line1", "T1WS") == 0) return 0;
  const double rate = residenceRate();
  const double income = atLeastZero(amount(w.netIncome, "T1") - amount("line52300", "S3"));
  return withSupplement(atLeastZero(w.ageMax * rate - kAgeReduction * atLeastZero(income - w.ageThreshold * rate)),
                        s_.mj->ageSupplement);
}

// The jurisdiction's disability amount while the spouse claims the federal one.
double FormSchedule2_428::ownDisabilityAmount() const {
  return amount("line31600", "T1") != 0 ? s_.form.disability * residenceRate() : 0;
}

// The credits of the block's own-credit lines the spouse's return gives
// without the block: the basic amount at the share of the year and the CPP
// and EI amounts of the return; the block's other own credits (the
// jurisdiction's own amounts) are claimed on forms of a jurisdiction the
// spouse files for, but for the tuition claim (`ownTuitionClaimed`).
double FormSchedule2_428::ownCredits() const {
  double v = 0;
  for (const char* line : s_.mj->blockCredits) {
    const std::string_view l = line;
    const std::string_view number = l.substr(l.size() - 5);
    if (number == "58040")
      v += withSupplement(s_.form.basic * residenceRate(), s_.mj->basicSupplement);
    else if (const char* federal = federalCreditLine(number))
      v += amount(federal, "T1");
  }
  return v;
}

// Of this year's amounts at most the room the spouse's income leaves; the
// spouse has no unused amounts of earlier years of a jurisdiction the spouse
// never filed for.
double FormSchedule2_428::ownTuitionClaimed() const {
  if (!s_.mj->tuitionAmounts) return 0;
  const double room = atLeastZero(spouseIncomeMJ(s_.form) - amount("line51200", "RC269") - ownCredits() -
                                  ownAgeAmount() - ownDisabilityAmount());
  return std::min(thisYearTuition(s_.mj->tuitionAmounts()), room);
}

// The unused tuition goes to the taxpayer unless the spouse designates a
// parent or grandparent on Schedule 11 (the box of line 32700); the federal
// amount itself is not the jurisdiction's, whose amounts of this year may
// count the months the federal ones no longer do.
double FormSchedule2_428::ownTuitionTransfer() const {
  if (!s_.mj->tuitionAmounts || !tuition::goesToSpouse("line32700_1", "S11")) return 0;
  const TuitionAmounts t = s_.mj->tuitionAmounts();
  return atLeastZero(std::min(thisYearTuition(t), t.transferMax) - ownTuitionClaimed());
}

void FormSchedule2_428::line59020_cal() {
  if (residentBranch())
    store(amount("line58080", s_.form.form428()));
  else if (!spouseBlockOpen())
    store(ownAgeAmount());
  else
    store(amount(s_.mj->blockAge, s_.mj->blockForm));
}
void FormSchedule2_428::line59050_cal() { store(std::min(amount("line35500", "S2"), s_.pensionMax)); }

// Only while this return says the agency holds an approved certificate for
// the spouse (read on the spouse's appendix, which mirrors this answer).
void FormSchedule2_428::line59070_cal() {
  if (fieldValue("spouseT2201_spouse", "APPENDIX").text().empty())
    storeWhole(0);
  else if (residentBranch() || !s_.mj->blockDisability)
    store(amount("line58440", s_.form.form428()));
  else if (!spouseBlockOpen())
    store(ownDisabilityAmount());
  else
    store(amount(s_.mj->blockDisability, s_.mj->blockForm));
}

// A tuition amount the spouse designates to a parent or grandparent is not
// available.
void FormSchedule2_428::line59090_cal() {
  const bool resident = residentBranch();
  if (!resident && !spouseBlockOpen()) {
    store(ownTuitionTransfer());
    return;
  }
  const std::string s11 = resident ? s_.form.schedule11() : s_.form.code + std::string("(S11)MJ");
  const char* transfer = resident ? "line59200" : s_.mj->tuitionTransfer;
  const char* mark = resident ? "line59200_1" : s_.mj->tuitionMark;
  if (tuition::goesToSpouse(mark, s11))
    store(amount(transfer, s11));
  else
    storeWhole(0);
}

void FormSchedule2_428::scaled_cal() {
  if (!s_.scaledSource) return;
  if (s_.mj && s_.mj->blockScaled && !residentBranch()) {
    store(amount(s_.mj->blockScaled, "T2203"));
    return;
  }
  const std::string key = s_.scaledSource;
  const auto plus = key.find('+');
  store(amount(key.substr(plus + 1), key.substr(0, plus)));
}

void FormSchedule2_428::total_cal() {
  const Schedule2Lines& n = s_.lines();
  const double rate = amount("rateS2", "ID");
  double v = amount(n.age) * rate + amount(n.pension) + amount(n.disability);
  if (s_.scaledLine) v += amount(s_.scaledLine) * rate;
  if (s_.tuitionMax > 0) v += amount(n.tuition);
  store(v);
}

void FormSchedule2_428::taxable_cal() {
  store(residentBranch() ? incomeAtLowestRate(s_.form) : spouseIncomeMJ(s_.form));
}

void FormSchedule2_428::credits_cal() {
  double v = amount("line51200", "RC269");
  if (!s_.mj)
    for (const char* line : s_.spouseCredits) v += amount(line, s_.form.form428());
  else if (residentBranch())
    for (const char* line : s_.mj->residentCredits) v += amount(line, s_.form.form428());
  else if (!spouseBlockOpen())
    v += ownCredits() + ownTuitionClaimed();
  else
    for (const char* line : s_.mj->blockCredits) v += amount(line, "T2203");
  store(v);
}

void FormSchedule2_428::line59120_cal() { store(atLeastZero(amount(s_.taxable) - amount(s_.credits))); }
void FormSchedule2_428::line59120_1_cal() { store(amount(s_.lines().balance)); }

// With both returns, a taxpayer whose own credits already cover the
// provincial tax claims no transfer. The credits are compared in cents, as
// the tax is: credits that come exactly to the tax cover it, though their
// product in binary may fall a trifle short.
void FormSchedule2_428::result_cal() {
  if (isCouple()) {
    const bool resident = residentBranch();
    const std::string f = resident ? s_.form.form428() : s_.form.code + std::string("428MJ");
    const double own = resident ? amount("line58800_noSpouse", f)
                                : amount(s_.form.code + std::string("_subtotal_noSpouse"), "T2203");
    const double ownCredits = std::round(own * amount("col1_line4", f) * 100) / 100;
    if (ownCredits >= amount(resident ? s_.taxBeforeCredits : s_.mj->tax, f)) {
      store(0);
      return;
    }
  }
  store(atLeastZero(amount(s_.total) - amount(s_.lines().balanceCopy)));
}

void FormSchedule2_428::addCalcs(const Schedule2_428& s, CalcList& c) {
  using F = FormSchedule2_428;
  const Schedule2Lines& n = s.lines();
  const std::string f = s.form.form428();
  // A multiple-jurisdiction line reads both branches, and the residence.
  const std::string code = s.form.code;
  const auto branch = [&](std::vector<std::string> resident, const std::vector<std::string>& other) {
    if (!s.mj) return resident;
    resident.insert(resident.begin(), kResidenceSource);
    resident.insert(resident.end(), other.begin(), other.end());
    return resident;
  };
  // Off the resident branch with the spouse's block closed, the spouse's own
  // return: its allocation, the age, net income, disability and CPP and EI
  // lines.
  const auto withOwn = [&](std::vector<std::string> other, std::vector<std::string> own) {
    const std::vector<std::string> gate = ownReturnSources(s);
    if (gate.empty()) return other;
    other.insert(other.end(), gate.begin(), gate.end());
    other.insert(other.end(), own.begin(), own.end());
    return other;
  };
  std::vector<std::string> ownAge{"T1+line30100"};
  if (s.mj && s.mj->worksheet)
    ownAge = {"T1WS+line30100_line1", src("T1", s.mj->worksheet().netIncome), "S3+line52300", "T1+line26000"};
  c.add(n.age, &F::line59020_cal,
        branch({src(f, "line58080")}, withOwn({s.mj ? src(s.mj->blockForm, s.mj->blockAge) : ""}, ownAge)));
  c.add(n.pension, &F::line59050_cal, {"S2+line35500"});
  const std::vector<std::string> disability{"APPENDIX+spouseT2201_spouse", src(f, "line58440")};
  if (s.mj && !s.mj->blockDisability)
    c.add(n.disability, &F::line59070_cal, disability);
  else
    c.add(n.disability, &F::line59070_cal,
          branch(disability, withOwn({s.mj ? src(s.mj->blockForm, s.mj->blockDisability) : ""}, {"T1+line31600"})));
  std::vector<std::string> total{n.age, "ID+rateS2", n.pension, n.disability};
  if (s.scaledLine) {
    if (s.mj && s.mj->blockScaled)
      c.add(s.scaledLine, &F::scaled_cal, branch({s.scaledSource}, {src("T2203", s.mj->blockScaled)}));
    else
      c.add(s.scaledLine, &F::scaled_cal, {s.scaledSource});
    total.push_back(s.scaledLine);
  }
  // The spouse's own tuition claim, where the schedule works it out.
  const std::vector<std::string> ownTuition =
      s.mj && s.mj->tuitionAmounts ? ownTuitionSources(s, ownAge) : std::vector<std::string>{};
  if (s.tuitionMax > 0) {
    const std::string s11 = s.form.schedule11(), s11mj = code + "(S11)MJ";
    std::vector<std::string> own = ownTuition;
    if (!own.empty()) own.push_back("S11+line32700_1");
    c.add(n.tuition, &F::line59090_cal,
          branch({src(s11, "line59200_1"), src(s11, "line59200")},
                 s.mj && s.mj->tuitionTransfer
                     ? withOwn({src(s11mj, s.mj->tuitionMark), src(s11mj, s.mj->tuitionTransfer)}, own)
                     : std::vector<std::string>{}));
    total.push_back(n.tuition);
  }
  c.add(s.total, &F::total_cal, total);
  c.add(s.taxable, &F::taxable_cal, branch(incomeAtLowestRateSources(s.form), spouseIncomeMJSources(s.form)));
  std::vector<std::string> credits, block;
  for (const char* line : s.mj ? s.mj->residentCredits : s.spouseCredits) credits.push_back(src(f, line));
  credits.push_back("RC269+line51200");
  if (s.mj)
    for (const char* line : s.mj->blockCredits) block.push_back(src("T2203", line));
  std::vector<std::string> ownCredits{"T1+line30800", "T1+line31000", "T1+line31200", "T1+line31217",
                                      "T1+line26000", "S3+line52300"};
  ownCredits.insert(ownCredits.end(), ownTuition.begin(), ownTuition.end());
  c.add(s.credits, &F::credits_cal, branch(credits, withOwn(block, ownCredits)));
  c.add(n.balance, &F::line59120_cal, {s.taxable, s.credits});
  c.add(n.balanceCopy, &F::line59120_1_cal, {n.balance});
  const std::string mjForm = code + "428MJ";
  c.add(s.result, &F::result_cal,
        branch({s.total, n.balanceCopy, src(f, "line58800_noSpouse"), src(f, "col1_line4"), src(f, s.taxBeforeCredits)},
               s.mj ? std::vector<std::string>{src("T2203", code + "_subtotal_noSpouse"), src(mjForm, "col1_line4"),
                                               src(mjForm, s.mj->tax)}
                    : std::vector<std::string>{}));
}

bool FormSchedule2_428::married() {
  if (!getFieldValue("married", "ID").text().empty() ||
      !getFieldValue("common_law", "ID").text().empty() ||
      !getFieldValue("marriageChange", "APPENDIX").text().empty())
    return true;
  setMsgBox(kMaritalMessage);
  return false;
}

// The entries of a single return: each within the year's limit, and only by
// a taxpayer with a spouse. An entry of 0 is always accepted.
bool FormSchedule2_428::form_validate(FieldData& f) {
  const double value = leadingNumber(checkedEntry());
  if (value == 0) return true;
  const Schedule2Lines& n = s_.lines();
  const std::string& name = nameOf(f);
  const double birthYear = getFieldValue("spouse_DOB_year", "ID").num();
  if (name == n.age) {
    if (birthYear == 0) {
      setMsgBox(kNoSpouseBirthYear);
      return false;
    }
    if (birthYear > currTaxYear - 65) {
      setMsgBox("Your spouse must be 65 or older to claim the credit. (Form ID)");
      return false;
    }
    if (value > ageLimit()) {
      setMsgBox(limitMessage(numberOf(n.age), ageLimit()));
      return false;
    }
    return married();
  }
  if (name == n.pension && s_.pensionChecked) {
    if (value > s_.pensionMax) {
      setMsgBox(limitMessage(numberOf(n.pension), s_.pensionMax));
      return false;
    }
    return married();
  }
  if (name == n.disability) {
    if (birthYear == 0) {
      setMsgBox(kNoSpouseBirthYear);
      return false;
    }
    const double limit = disabilityLimit(birthYear > currTaxYear - 18);
    if (value > limit) {
      setMsgBox(limitMessage(numberOf(n.disability), limit));
      return false;
    }
    return married();
  }
  if (name == n.tuition && s_.tuitionMax > 0) {
    if (value > s_.tuitionMax) {
      setMsgBox(limitMessage(numberOf(n.tuition), s_.tuitionMax));
      return false;
    }
    return married();
  }
  if (name == s_.taxable || name == s_.credits) return married();
  return true;
}

}  // namespace ledger::prov
