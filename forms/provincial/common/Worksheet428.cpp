// The charts every provincial worksheet shares.
#include "forms/common/LineBasics.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/Worksheet428.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Text.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger::prov {

namespace {

using lines::amount;

}  // namespace

// The post-bankruptcy key has to stay last, because bankruptcySources replaces the last element by
// position. The list names the six appendix fields that bankruptcyIncome reads with its default
// argument.
const std::vector<std::string> kBankruptcySources = {
    "APPENDIX+preBankrupt",      "APPENDIX+bankrupt_year",          "APPENDIX+bankrupt_month",
    "APPENDIX+bankrupt_day",     "APPENDIX+inBankruptcyNetIncome", "APPENDIX+postBankruptcyNetIncome"};

// Works on a copy, so the shared list keeps its default last key. The name given here must be the
// one passed to bankruptcyIncome, or a line would follow one field and add another.
std::vector<std::string> bankruptcySources(const char* postBankruptcy) {
  std::vector<std::string> sources = kBankruptcySources;
  sources.back() = std::string("APPENDIX+") + postBankruptcy;
  return sources;
}

// Each test ends with 0 unless the appendix has an entry in preBankrupt, the current tax year, and
// a month and day other than 0. With 12,000 in bankruptcy and 8,000 after it the result is 20,000;
// with the day still blank or 0 it is 0.
double bankruptcyIncome(const char* postBankruptcy) {
  if (fieldValue("preBankrupt", "APPENDIX").text().empty()) return 0;
  if (static_cast<int>(amount("bankrupt_year", "APPENDIX")) != currTaxYear) return 0;
  if (static_cast<int>(amount("bankrupt_month", "APPENDIX")) == 0) return 0;
  if (static_cast<int>(amount("bankrupt_day", "APPENDIX")) == 0) return 0;
  return amount("inBankruptcyNetIncome", "APPENDIX") + amount(postBankruptcy, "APPENDIX");
}

namespace {

// "0.7835%": a rate as the chart prints it.
std::string percentText(double fraction) { return format("%g", fraction * 100) + "%"; }

std::string form428(const Worksheet428& w) { return "Form " + w.taxForm(); }
// The form that takes the age amount and the supplement: the tax form, or on
// a multiple-jurisdiction return the jurisdiction's block of T2203.
std::string creditsForm(const Worksheet428& w) { return w.multiJurisdiction ? "Form T2203" : form428(w); }
// The tax form's line of the dividend tax credit ("61520", or "13" for the
// chart "line13_line").
std::string dividendTaxLine(const Worksheet428& w) {
  if (!w.multiJurisdiction) return "61520";
  const std::string stem = w.dividendLine;
  // Takes what stands between the four letters of "line" and the first underscore: in
  // "line13_line" the underscore is at index 6, so two characters from index 4 give "13". A
  // dividendLine for this worksheet has to keep that shape.
  return stem.substr(4, stem.find('_') - 4);
}

// The block lines a multiple-jurisdiction worksheet shows: its field, the
// T2203 line it takes ("_58120_1" is "BC_line58120_1") and its wording.
struct BlockMirror {
  // The worksheet's own field name, which mirrorOf compares with the line being calculated.
  const char* field;
  // What follows the jurisdiction's code in the T2203 field name, with its leading underscore.
  const char* token;
  const char* label;
};
// The "_line3" ending matters: addWorkingFields skips those entries because addResultFields has
// already declared them, with a wording of its own.
const BlockMirror kSpouseMirrors[] = {
    {"line58120_line1", "_line58120_1", "1 Base amount"},
    {"line58120_line2", "_line58120_2", "2 Spouse's or common-law partner's net income"},
    {"line58120_line3", "_line58120_3", "3 Spouse or common-law partner amount: line 1 minus line 2"},
    {"line58160_line1", "_line58160_1", "1 Base amount"},
    {"line58160_line2", "_line58160_2", "2 Dependant's net income"},
    {"line58160_line3", "_line58160_3", "3 Amount for an eligible dependant: line 1 minus line 2"},
};
const BlockMirror kMedicalMirrors[] = {
    {"lineME_line1", "_line58689", "1 Medical expenses"},
    {"lineME_line2", "_line58689_1", "2 The lesser of 3 % of net income and the year's maximum"},
    {"lineME_line3", "_lineME", "3 Allowable medical expenses: line 1 minus line 2"},
};
const char kMedicalHeading[] = "Line 58689 - Medical expenses (from Form T2203)";
// Gives the source key of a mirrored line, for example "T2203+BC_line58120_1". blockLine_cal
// builds the same field name without the form prefix when it reads the amount, so the two must
// change together.
std::string blockSource(const Worksheet428& w, const BlockMirror& m) {
  return std::string("T2203+") + w.code + m.token;
}
// Returns a pointer into the static tables above, or nullptr for a field that mirrors nothing.
const BlockMirror* mirrorOf(const std::string& field) {
  for (const BlockMirror& m : kSpouseMirrors)
    if (field == m.field) return &m;
  for (const BlockMirror& m : kMedicalMirrors)
    if (field == m.field) return &m;
  return nullptr;
}

}  // namespace

std::string FormWorksheet428::resultsHeading(const Worksheet428& w) { return "Amounts for " + form428(w); }

// The result lines come first on their pages (they exist before the
// worksheet is first used), under a heading of their own on each page.
void FormWorksheet428::addResultFields(const Worksheet428& w, FieldList& out) {
  const std::string to = form428(w), credits = creditsForm(w), dividendLine = dividendTaxLine(w);
  // Both flags are needed: mirrorsBlock has no effect on a resident worksheet, which has no T2203
  // block to show.
  const bool mirrors = w.multiJurisdiction && w.mirrorsBlock;
  if (w.ageAndSupplement)
    out.money("line58080_line7", w.agePage, "7 Age amount for line 58080 of " + credits + ": line 1 minus line 6");
  if (mirrors && w.mirrorsSpouse) {
    out.money("line58120_line3", w.agePage, "3 Spouse or common-law partner amount (line 58120 of Form T2203)");
    out.money("line58160_line3", w.agePage, "3 Amount for an eligible dependant (line 58160 of Form T2203)");
  }
  if (w.ageAndSupplement)
    out.money("line58440_line5", w.supplementPage,
              "5 Supplement for a person under 18, for line 58440 of " + credits + ": line 1 minus line 4");
  if (mirrors && w.medicalResults) {
    // The heading is attached with within here, while addMedicalFields uses under for the same
    // text: the loop at the end of this method gives the first row of each page its heading
    // through under.
    out.money("lineME_line1", w.medicalPage, kMedicalMirrors[0].label).within(kMedicalHeading);
    out.money("lineME_line2", w.medicalPage, kMedicalMirrors[1].label);
  }
  if (mirrors) out.money("lineME_line3", w.medicalPage, "3 Allowable medical expenses (Form T2203)");
  out.money(w.dividendAllCredit, w.dividendPage,
            "Dividend tax credit for line " + dividendLine + " of " + to + " when all dividends are eligible dividends");
  out.money(w.dividend(6), w.dividendPage,
            "6 Dividend tax credit for line " + dividendLine + " of " + to + ": line 4 plus line 5");
  if (w.contributions) addContributionResults(*w.contributions, out);
  // insert reports true only the first time a page number is seen, so one row per page gets the
  // heading. With the default pages that is line58080_line7 on page 1 and the all-eligible
  // dividend credit on page 2. The walk covers every row in the list, including those a caller put
  // there before this call.
  std::set<int> headed;
  for (const FieldSpec& r : out.rows())
    if (headed.insert(r.page).second) out.row(r.name).under(resultsHeading(w));
}

void FormWorksheet428::addWorkingFields(const Worksheet428& w, FieldList& out) {
  if (w.ageAndSupplement) addAgeFields(w, out);
  if (w.multiJurisdiction && w.mirrorsBlock && w.mirrorsSpouse) {
    for (const BlockMirror& m : kSpouseMirrors) {
      if (std::string_view(m.field).ends_with("_line3")) continue;  // a result line
      RowShow row = out.money(m.field, w.agePage, m.label);
      if (std::string_view(m.field) == "line58120_line1")
        row.under("Line 58120 - Spouse or common-law partner amount (from Form T2203)");
      if (std::string_view(m.field) == "line58160_line1")
        row.under("Line 58160 - Amount for an eligible dependant (from Form T2203)");
    }
  }
  if (w.ageAndSupplement) addSupplementFields(w, out);
  if (w.multiJurisdiction && w.mirrorsBlock && !w.medicalResults) addMedicalFields(w, out);
  addDividendFields(w, out);
  if (w.contributions) addContributionRows(*w.contributions, out);
}

void FormWorksheet428::addAgeFields(const Worksheet428& w, FieldList& out) {
  const int a = w.agePage;
  const std::string threshold = std::to_string(static_cast<long long>(w.ageThreshold));
  out.money("line58080_line1", a, "1 Maximum amount")
      .under("Line 58080 - Age amount (if you were born in 1954 or earlier)");
  out.money("line58080_line2", a, "2 Your net income (line 23600 of your return, less line 52300 of Schedule 3)");
  out.money("line58080_line3", a, "3 Base amount", threshold.c_str());
  out.money("line58080_line4", a, "4 Line 2 minus line 3 (if negative, enter 0)");
  out.add("line58080_line5", kPercent, nullptr, a, "15", "5 Applicable rate");
  out.money("line58080_line6_1", a, "Line 4 multiplied by the rate on line 5").inner();
  out.money("line58080_line6", a, "6 Amount from the line above");
  if (!w.ageIsResult) out.money("line58080_line7", a, "7 Line 1 minus line 6 (if negative, enter 0)");
}

void FormWorksheet428::addSupplementFields(const Worksheet428& w, FieldList& out) {
  const int s = w.supplementPage;
  const std::string expenses = std::to_string(static_cast<long long>(w.supplementThreshold));
  out.money("line58440_line1", s, "1 Maximum supplement")
      .under("Line 58440 - Disability amount supplement (if you were under 18 on December 31, 2019)");
  out.money("line58440_line2", s,
            "2 Child care and attendant care expenses claimed for you by anyone (lines 21400 and 21500)");
  out.money("line58440_line3", s, "3 Base amount", expenses.c_str());
  out.money("line58440_line4", s, "4 Line 2 minus line 3 (if negative, enter 0)");
  out.money("line58440_line4_1", s, "Expenses above the base amount, for line 4").inner();
}

void FormWorksheet428::addMedicalFields(const Worksheet428& w, FieldList& out) {
  out.money("lineME_line1", w.medicalPage, kMedicalMirrors[0].label).under(kMedicalHeading);
  out.money("lineME_line2", w.medicalPage, kMedicalMirrors[1].label);
}

void FormWorksheet428::addDividendFields(const Worksheet428& w, FieldList& out) {
  const int d = w.dividendPage;
  // The row names come from the table, which lets the same code declare "line61520_line1" on a
  // resident worksheet and "line13_line1" on a multiple-jurisdiction one.
  out.money(w.dividendAll, d, "Taxable amount of all dividends (line 12000 of your return), if all are eligible dividends")
      .under("Line " + dividendTaxLine(w) + " - " + jurisdictionName(w.code) + " dividend tax credit");
  out.money(w.dividend(1), d, "1 Taxable amount of all dividends (line 12000 of your return)");
  out.money(w.dividend(2), d,
            "2 Taxable amount of dividends other than eligible dividends (line 12010 of your return)");
  out.money(w.dividend(3), d, "3 Taxable amount of eligible dividends: line 1 minus line 2");
  // The printed rate is made from the same fraction that line61520_line4_cal multiplies by, so
  // wording and amount cannot drift apart. The %g format drops trailing zeros: 0.08 prints as
  // "8%".
  out.money(w.dividend(4), d, "4 Line 2 multiplied by " + percentText(w.dividendOther)).inner();
  out.money(w.dividend(5), d, "5 Line 3 multiplied by " + percentText(w.dividendEligible)).inner();
}

// ---- age amount: the maximum less 15 % of net income over the threshold

void FormWorksheet428::line58080_line1_cal() {
  if (amount("line30100_line1", "T1WS") != 0)
    store(w_.ageMax * residenceRate());
  else
    storeWhole(0);
}

// The net income a worksheet first used for a jurisdiction that is not
// calculating would be a snapshot of sources it then stops following (and
// a reopened file would not show it): 0 until the jurisdiction calculates.
// A multiple-jurisdiction worksheet follows its sources whatever the
// residence, and T2203's block gates what it takes.
void FormWorksheet428::line58080_line2_cal() {
  if (!w_.multiJurisdiction && !jurisdictionCalculates(w_.code)) {
    store(0);
    return;
  }
  store(atLeastZero(bankruptcyIncome(w_.postBankruptcy) + amount(w_.netIncome, "T1") - amount("line52300", "S3")));
}

void FormWorksheet428::line58080_line3_cal() { store(w_.ageThreshold * residenceRate()); }
void FormWorksheet428::line58080_line4_cal() {
  store(atLeastZero(amount("line58080_line2") - amount("line58080_line3")));
}
void FormWorksheet428::line58080_line6_1_cal() {
  store(amount("line58080_line4") * amount("line58080_line5"));
}
void FormWorksheet428::line58080_line6_cal() { store(amount("line58080_line6_1")); }
void FormWorksheet428::line58080_line7_cal() {
  const double v = atLeastZero(amount("line58080_line1") - amount("line58080_line6"));
  // A result line is taken at the bankruptcy share here. When ageIsResult is false the full amount
  // is kept, because the worksheet's own lines still add to it. addAgeCalcs lists kBankruptRate as
  // a source under the same condition.
  store(w_.ageIsResult ? v * bankruptRate() : v);
}

// ---- disability supplement of a person under 18

void FormWorksheet428::line58440_line1_cal() {
  // As with the age amount, the federal line only decides whether there is a supplement; its size
  // comes from the provincial maximum.
  store(amount("line31600_line1", "T1WS") != 0 ? w_.supplementMax * residenceRate() : 0);
}
void FormWorksheet428::line58440_line2_cal() { store(amount("line31600_line2", "T1WS")); }
void FormWorksheet428::line58440_line3_cal() { store(w_.supplementThreshold * residenceRate()); }
void FormWorksheet428::line58440_line4_1_cal() {
  store(atLeastZero(amount("line58440_line2") - amount("line58440_line3")));
}
void FormWorksheet428::line58440_line4_cal() { store(amount("line58440_line4_1")); }
void FormWorksheet428::line58440_line5_cal() {
  // Expenses over the base reduce the supplement dollar for dollar until it reaches 0: a maximum
  // of 3,000 with 1,200 of excess leaves 1,800.
  store(atLeastZero(amount("line58440_line1") - amount("line58440_line4")));
}

// ---- dividend tax credit

void FormWorksheet428::line61520_line0_1_cal() { store(amount("line12000", "T1")); }
void FormWorksheet428::line61520_line0_cal() { store(amount(w_.dividendAll) * w_.dividendEligible); }
void FormWorksheet428::line61520_line1_cal() {
  if (amount("line12010", "T1") != 0)
    store(amount("line12000", "T1"));
  else
    storeWhole(0);
}
void FormWorksheet428::line61520_line2_cal() { store(amount("line12010", "T1")); }
void FormWorksheet428::line61520_line3_cal() {
  store(atLeastZero(amount(w_.dividend(1)) - amount(w_.dividend(2))));
}
void FormWorksheet428::line61520_line4_cal() { store(amount(w_.dividend(2)) * w_.dividendOther); }
void FormWorksheet428::line61520_line5_cal() { store(amount(w_.dividend(3)) * w_.dividendEligible); }
void FormWorksheet428::line61520_line6_cal() { store(amount(w_.dividend(4)) + amount(w_.dividend(5))); }

void FormWorksheet428::contribution_cal() {
  // One method serves the cells of the contribution chart. A worksheet without a chart has nothing
  // to store.
  if (w_.contributions) contributionCell(*w_.contributions);
}

// A line of T2203's block shown as it stands there.
void FormWorksheet428::blockLine_cal() {
  // The method is shared by the mirrored lines, so it finds out which one it is working on from
  // the field being calculated. If there is none, or its name is in neither table, nothing is
  // stored.
  const FieldData* f = lineWorkedOut();
  if (const BlockMirror* m = f ? mirrorOf(nameOf(f)) : nullptr)
    store(amount(std::string(w_.code) + m->token, "T2203"));
}

ContributionChart multiJurisdictionChart(const ContributionChart& resident, const Worksheet428MJ& mj) {
  // Starts from a full copy, so whatever is not renamed below, such as the bands, stays as in the
  // resident chart.
  ContributionChart c = resident;
  c.prefix = mj.chartPrefix;
  c.contributions = mj.chartContributions;
  c.page = mj.chartPage;
  return c;
}

Worksheet428 multiJurisdictionWorksheet(const Worksheet428& resident, const Worksheet428MJ& mj,
                                        const ContributionChart* chart) {
  // Amounts, rates, code, net income field and the age options carry over from the resident table;
  // only what is assigned below differs. A rate changed in the resident table therefore reaches
  // both worksheets.
  Worksheet428 w = resident;
  w.multiJurisdiction = true;
  w.mirrorsBlock = mj.mirrorsBlock;
  w.mirrorsSpouse = mj.mirrorsSpouse;
  w.agePage = 1;
  w.supplementPage = 2;
  w.medicalPage = 2;
  w.dividendPage = mj.dividendPage;
  w.dividendAll = mj.dividendAll;
  w.dividendAllCredit = mj.dividendAllCredit;
  w.dividendLine = mj.dividendLine;
  w.medicalResults = mj.medicalResults;
  // Assigned even when chart is nullptr, so that the resident chart, with its resident field
  // names, is not carried over by the copy. The table keeps only the pointer, so the chart has to
  // outlive it.
  w.contributions = chart;
  return w;
}

// Ties each line to its method and to the sources that make it recalculate. When a method starts
// to read another field, that field has to be added to its source list as well, or the line would
// keep an old amount.
void FormWorksheet428::addCalcs(const Worksheet428& w, CalcList& c) {
  if (w.ageAndSupplement) {
    addAgeCalcs(w, c);
    addSupplementCalcs(w, c);
  }
  addDividendCalcs(w, c);
  if (w.contributions) addContributionCalcs(*w.contributions, c, &FormWorksheet428::contribution_cal);
  addMirrorCalcs(w, c);
}

void FormWorksheet428::addAgeCalcs(const Worksheet428& w, CalcList& c) {
  using F = FormWorksheet428;
  std::vector<std::string> netIncome = bankruptcySources(w.postBankruptcy);
  netIncome.insert(netIncome.end(), {sourceKey("T1", w.netIncome), "S3+line52300", "ID+dec31_province_internal"});
  c.add("line58080_line1", &F::line58080_line1_cal, {"T1WS+line30100_line1", kRate});
  c.add("line58080_line2", &F::line58080_line2_cal, netIncome);
  c.add("line58080_line3", &F::line58080_line3_cal, {kRate});
  c.add("line58080_line4", &F::line58080_line4_cal, {"line58080_line2", "line58080_line3"});
  c.add("line58080_line6_1", &F::line58080_line6_1_cal, {"line58080_line4", "line58080_line5"});
  c.add("line58080_line6", &F::line58080_line6_cal, {"line58080_line6_1"});
  if (w.ageIsResult)
    c.add("line58080_line7", &F::line58080_line7_cal, {"line58080_line1", "line58080_line6", kBankruptRate});
  else
    c.add("line58080_line7", &F::line58080_line7_cal, {"line58080_line1", "line58080_line6"});
}

void FormWorksheet428::addSupplementCalcs(const Worksheet428&, CalcList& c) {
  using F = FormWorksheet428;
  c.add("line58440_line1", &F::line58440_line1_cal, {"T1WS+line31600_line1", kRate});
  c.add("line58440_line2", &F::line58440_line2_cal, {"T1WS+line31600_line2"});
  c.add("line58440_line3", &F::line58440_line3_cal, {kRate});
  c.add("line58440_line4_1", &F::line58440_line4_1_cal, {"line58440_line2", "line58440_line3"});
  c.add("line58440_line4", &F::line58440_line4_cal, {"line58440_line4_1"});
  c.add("line58440_line5", &F::line58440_line5_cal, {"line58440_line1", "line58440_line4"});
}

void FormWorksheet428::addDividendCalcs(const Worksheet428& w, CalcList& c) {
  using F = FormWorksheet428;
  // The methods keep their line61520 names but are registered under the table's names, and they
  // read their inputs through the same table, so one set serves both kinds of worksheet.
  c.add(w.dividendAll, &F::line61520_line0_1_cal, {"T1+line12000"});
  c.add(w.dividendAllCredit, &F::line61520_line0_cal, {w.dividendAll});
  c.add(w.dividend(1), &F::line61520_line1_cal, {"T1+line12000", "T1+line12010"});
  c.add(w.dividend(2), &F::line61520_line2_cal, {"T1+line12010"});
  c.add(w.dividend(3), &F::line61520_line3_cal, {w.dividend(1), w.dividend(2)});
  c.add(w.dividend(4), &F::line61520_line4_cal, {w.dividend(2)});
  c.add(w.dividend(5), &F::line61520_line5_cal, {w.dividend(3)});
  c.add(w.dividend(6), &F::line61520_line6_cal, {w.dividend(4), w.dividend(5)});
}

void FormWorksheet428::addMirrorCalcs(const Worksheet428& w, CalcList& c) {
  using F = FormWorksheet428;
  if (!w.multiJurisdiction || !w.mirrorsBlock) return;
  if (w.mirrorsSpouse)
    for (const BlockMirror& m : kSpouseMirrors) c.add(m.field, &F::blockLine_cal, {blockSource(w, m)});
  for (const BlockMirror& m : kMedicalMirrors) c.add(m.field, &F::blockLine_cal, {blockSource(w, m)});
}

}  // namespace ledger::prov
