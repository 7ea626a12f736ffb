// The shared provincial spouse-transfer schedule.
#include "forms/provincial/common/Schedule2_428.h"

#include <algorithm>
#include <cmath>

#include "engine/Access.h"
#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "engine/Helpers.h"
#include "platform/Platform.h"

namespace ledger::prov {

namespace {

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
double atLeastZero(double v) { return v < 0 ? 0 : v; }

const char kMaritalMessage[] =
    "You must be married or living common-law to claim the credit (form ID).\n"
    "If your marital status changed in this tax year, designate it on form APPENDIX.";
const char kNoSpouseBirthYear[] = "Date of birth for your spouse on form ID has not been entered.";

std::string limitMessage(const char* line, double limit) {
  return std::string("Line ") + line + " can't be more than $" + FieldData::formatNumber(limit, 0) + ".";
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

double incomeAtLowestRate(const Jurisdiction428& j, bool withSplitIncome) {
  return incomeAtLowestRate(j.form428(), j.taxable, j.taxOnIncome, withSplitIncome);
}

std::vector<std::string> incomeAtLowestRateSources(const Jurisdiction428& j, bool withSplitIncome) {
  return incomeAtLowestRateSources(j.form428(), j.taxable, j.taxOnIncome, withSplitIncome);
}

void FormSchedule2_428::addResultFields(const Schedule2_428& s, FieldList& out) {
  constexpr bool kSpouse = true;
  out.add("line59020", kMoney, s.amountDec, 1, nullptr, "59020 Age amount", kSpouse);
  out.add("line59070", kMoney, s.amountDec, 1, nullptr, "59070 Disability amount", kSpouse);
  if (s.tuitionMax > 0)
    out.add("line59090", kMoney, s.amountDec, 1, nullptr, "59090 Tuition and education amounts", kSpouse);
  out.money(s.total, 1, std::string(s.total).substr(4) + " Total of the amounts above");
  out.money("line59120_1", 1, "Amount from line 59120");
  out.money(s.result, 1,
            std::string(s.result).substr(4) + " Amounts transferred from your spouse or common-law partner");
}

void FormSchedule2_428::addWorkingFields(const Schedule2_428& s, FieldList& out) {
  constexpr bool kSpouse = true;
  out.add("line59050", kMoney, s.amountDec, 1, nullptr, "59050 Pension income amount");
  if (s.scaledLine)
    out.add(s.scaledLine, kMoney, s.amountDec, 1, nullptr, s.scaledLabel ? s.scaledLabel : "", s.scaledFromSpouse);
  out.add(s.taxable, kMoney, nullptr, 1, nullptr,
          std::string(s.taxable).substr(4) + " Spouse's or common-law partner's taxable income", kSpouse);
  out.add(s.credits, kMoney, nullptr, 1, nullptr,
          std::string(s.credits).substr(4) + " Spouse's or common-law partner's non-refundable tax credits",
          kSpouse);
  out.add("line59120", kMoney, s.amountDec, 1, nullptr, "59120 Line " + std::string(s.taxable).substr(4) +
                                                     " minus line " + std::string(s.credits).substr(4) +
                                                     " (if negative, enter 0)");
}

// An entered zero of the spouse's taxable income stays shown.
void FormSchedule2_428::init_value() {
  if (FieldData* f = field(s_.taxable)) f->noAutoClear = true;
}

int FormSchedule2_428::printNum() {
  const FieldData* f = field(s_.result);
  return f && f->numValue != 0 ? 0 : -1;
}

void FormSchedule2_428::line59020_cal() { store(amount("line58080", s_.form.form428())); }
void FormSchedule2_428::line59050_cal() { store(std::min(amount("line35500", "S2"), s_.pensionMax)); }

// Only while this return says the agency holds an approved certificate for
// the spouse (read on the spouse's appendix, which mirrors this answer).
void FormSchedule2_428::line59070_cal() {
  if (!fieldValue("spouseT2201_spouse", "APPENDIX").text().empty())
    store(amount("line58440", s_.form.form428()));
  else
    storeWhole(0);
}

// A tuition amount the spouse transfers to someone else is not available.
void FormSchedule2_428::line59090_cal() {
  const std::string s11 = s_.form.schedule11();
  if (!fieldValue("line59200_1", s11).text().empty())
    storeWhole(0);
  else
    store(amount("line59200", s11));
}

void FormSchedule2_428::scaled_cal() {
  if (!s_.scaledSource) return;
  const std::string key = s_.scaledSource;
  const auto plus = key.find('+');
  store(amount(key.substr(plus + 1), key.substr(0, plus)));
}

void FormSchedule2_428::total_cal() {
  const double rate = amount("rateS2", "ID");
  double v = amount("line59020") * rate + amount("line59050") + amount("line59070");
  if (s_.scaledLine) v += amount(s_.scaledLine) * rate;
  if (s_.tuitionMax > 0) v += amount("line59090");
  store(v);
}

void FormSchedule2_428::taxable_cal() { store(incomeAtLowestRate(s_.form)); }

void FormSchedule2_428::credits_cal() {
  double v = amount("line51200", "RC269");
  for (const char* line : s_.spouseCredits) v += amount(line, s_.form.form428());
  store(v);
}

void FormSchedule2_428::line59120_cal() { store(atLeastZero(amount(s_.taxable) - amount(s_.credits))); }
void FormSchedule2_428::line59120_1_cal() { store(amount("line59120")); }

// With both returns, a taxpayer whose own credits already cover the
// provincial tax claims no transfer. The credits are compared in cents, as
// the tax is: credits that come exactly to the tax cover it, though their
// product in binary may fall a trifle short.
void FormSchedule2_428::result_cal() {
  const std::string f = s_.form.form428();
  const double ownCredits = std::round(amount("line58800_noSpouse", f) * amount("col1_line4", f) * 100) / 100;
  if (engine().taxpayerNumber == 2 && ownCredits >= amount(s_.taxBeforeCredits, f)) {
    store(0);
    return;
  }
  store(atLeastZero(amount(s_.total) - amount("line59120_1")));
}

void FormSchedule2_428::addCalcs(const Schedule2_428& s, CalcList& c) {
  using F = FormSchedule2_428;
  const std::string f = s.form.form428();
  c.add("line59020", &F::line59020_cal, {src(f, "line58080")});
  c.add("line59050", &F::line59050_cal, {"S2+line35500"});
  c.add("line59070", &F::line59070_cal, {"APPENDIX+spouseT2201_spouse", src(f, "line58440")});
  std::vector<std::string> total{"line59020", "ID+rateS2", "line59050", "line59070"};
  if (s.scaledLine) {
    c.add(s.scaledLine, &F::scaled_cal, {s.scaledSource});
    total.push_back(s.scaledLine);
  }
  if (s.tuitionMax > 0) {
    const std::string s11 = s.form.schedule11();
    c.add("line59090", &F::line59090_cal, {src(s11, "line59200_1"), src(s11, "line59200")});
    total.push_back("line59090");
  }
  c.add(s.total, &F::total_cal, total);
  c.add(s.taxable, &F::taxable_cal, incomeAtLowestRateSources(s.form));
  std::vector<std::string> credits;
  for (const char* line : s.spouseCredits) credits.push_back(src(f, line));
  credits.push_back("RC269+line51200");
  c.add(s.credits, &F::credits_cal, credits);
  c.add("line59120", &F::line59120_cal, {s.taxable, s.credits});
  c.add("line59120_1", &F::line59120_1_cal, {"line59120"});
  c.add(s.result, &F::result_cal,
        {s.total, "line59120_1", src(f, "line58800_noSpouse"), src(f, "col1_line4"),
         src(f, s.taxBeforeCredits)});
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
  const double value = leadingNumber(engine().validValue);
  if (value == 0) return true;
  const std::string& name = f.fieldName;
  const double birthYear = getFieldValue("spouse_DOB_year", "ID").num();
  if (name == "line59020") {
    if (birthYear == 0) {
      setMsgBox(kNoSpouseBirthYear);
      return false;
    }
    if (birthYear > currTaxYear - 65) {
      setMsgBox("Your spouse must be 65 or older to claim the credit. (Form ID)");
      return false;
    }
    if (value > ageLimit()) {
      setMsgBox(limitMessage("59020", ageLimit()));
      return false;
    }
    return married();
  }
  if (name == "line59070") {
    if (birthYear == 0) {
      setMsgBox(kNoSpouseBirthYear);
      return false;
    }
    const double limit = disabilityLimit(birthYear > currTaxYear - 18);
    if (value > limit) {
      setMsgBox(limitMessage("59070", limit));
      return false;
    }
    return married();
  }
  if (name == "line59090" && s_.tuitionMax > 0) {
    if (value > s_.tuitionMax) {
      setMsgBox(limitMessage("59090", s_.tuitionMax));
      return false;
    }
    return married();
  }
  if (name == s_.taxable || name == s_.credits) return married();
  return true;
}

}  // namespace ledger::prov
