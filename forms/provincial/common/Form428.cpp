// The shared 428 frame: fields, rules and sources of the lines every
// provincial and territorial tax form has.
#include "engine/model/FieldAccess.h"
#include "forms/common/LineBasics.h"
#include "forms/common/ResidenceSource.h"
#include "forms/provincial/common/Form428.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Text.h"
#include "forms/common/ChartCells.h"
#include "forms/common/LineReads.h"
#include "forms/common/S5AWorksheets.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/mj/OtherJurisdictions.h"

namespace ledger::prov {

// ------------------------------------------------------------------ reads

double residenceRate() { return fieldNumber("rate", "ID"); }

// The share of the amounts kept on a bankruptcy return, as a factor from 0 to 1 that the credit
// methods multiply by.
double bankruptRate() {
  // The shown text is tested before the number, so an empty field means no proration and not a
  // factor taken from an empty field.
  if (fieldShownText("bankruptRate", "APPENDIX").empty()) return 1;
  // An entry outside the range is pulled to its nearer end: 1.2 counts as 1 and -0.1 as 0, so
  // proration can neither raise a credit nor turn it negative.
  return std::clamp(fieldNumber("bankruptRate", "APPENDIX"), 0.0, 1.0);
}

// Married and common-law count alike: one mark with any text in it is enough.
bool marriedOnID() { return !fieldTextIs("married", "ID", {}) || !fieldTextIs("common_law", "ID", {}); }

// ---- the spouse and eligible-dependant rules

namespace {
bool marked(const char* field, const char* form) { return !fieldTextIs(field, form, {}); }
}  // namespace

// At a residence rate of exactly 1 the income comes from ID, otherwise from APPENDIX. Rules that
// call this have to list both fields and the rate among their sources, since the choice is made
// only at calculation time.
double spouseNetIncome() {
  return residenceRate() == 1 ? fieldNumber("spouse_net_income_TOSI", "ID") : fieldNumber("line52630", "APPENDIX");
}

// Works out the caregiver amount for an infirm spouse from the base and cap of the S5A worksheet,
// then takes off what the spouse amount already gives. The result is 0 without a spouse or without
// an amount on line51090 of S5.
double ontarioSpouseCaregiver(std::string_view dependantForm, double spouseAmount) {
  if (!marriedOnID() || fieldNumber("line51090", "S5") == 0) return 0;
  // A copy standing for the spouse works the chart itself.
  if (fieldSumValue("ontario_spouse_copy", dependantForm) != 0) return 0;
  // Base and cap are both scaled by the residence rate, so a part-year return keeps the same
  // proportion between them.
  const double rate = residenceRate();
  // A negative net income is raised to 0 first; otherwise it would be added to the base by the
  // subtraction in amountLeft.
  const double left = amountLeft(s5a::kONCaregiverBase * rate, std::max(0.0, spouseNetIncome()),
                                 s5a::kONCaregiverCap * rate);
  // The spouse amount is taken off after the cap. With 7000 left and 3000 already given, 4000
  // remains; with 8000 given, the result is 0.
  return std::max(0.0, left - spouseAmount);
}

// Names the fields of both branches of spouseNetIncome and the copy marker of the given form. Keep
// it in step with the reads in ontarioSpouseCaregiver.
std::vector<std::string> ontarioSpouseCaregiverSources(const std::string& dependantForm) {
  std::vector<std::string> out{"ID+married",          "ID+common_law",           "S5+line51090",
                               "ID+rate",             "APPENDIX+line52630",      "ID+spouse_net_income_TOSI",
                               dependantForm + "+ontario_spouse_copy"};
  return out;
}

// A cap of 0 or less means no cap, not a limit of 0. For a base of 10000 and an income of 4000, a
// cap of 5000 gives 5000 and a cap of 0 gives 6000.
double amountLeft(double base, double income, double cap) {
  const double left = std::max(0.0, base - income);
  return cap > 0 ? std::min(left, cap) : left;
}

// Needs both the claim mark and an income shown on ID. The income is tested as text, so an empty
// field is told apart from an entered amount; the spouse rules below return nothing when this
// fails.
bool spouseAmountClaimable() {
  return marked("claim30300", "T1") && !fieldShownText("spouse_net_income", "ID").empty();
}

// An empty result means nobody claimed the amount, as distinct from a claim that works out to 0.
// storeRule turns the empty result into a whole 0.
std::optional<double> spouseAmount(double left, double factor) {
  if (!spouseAmountClaimable()) return std::nullopt;
  return left * factor;
}

// The base is scaled by the residence rate here, so the subtraction that follows already works
// with the part-year base.
std::optional<double> claimedSpouseBase(double base) {
  if (!spouseAmountClaimable()) return std::nullopt;
  return base * residenceRate();
}

std::optional<double> claimedSpouseIncome() {
  if (!spouseAmountClaimable()) return std::nullopt;
  return spouseNetIncome();
}

// The base appears once at least one S5A copy is marked with the claim; how many copies are marked
// does not change it.
std::optional<double> dependantBase(double base) {
  if (fieldCountValue("chart2_claim30400", "S5A") == 0) return std::nullopt;
  return base * residenceRate();
}

// The income comes from S5A or from the return, as the jurisdiction's table says. Only the S5A
// branch can give an empty result, when no copy carries the claim.
std::optional<double> dependantNetIncome(bool onS5A) {
  if (!onS5A) return fieldNumber("line30400_1", "T1");
  if (fieldCountValue("chart2_claim30400", "S5A") == 0) return std::nullopt;
  // With several copies the largest income is taken, and a negative one counts as 0, so it cannot
  // raise what is left of the base.
  return std::max(0.0, fieldMaxValue("chart2_net_income_2", "S5A"));
}

// Decides first whether the claim is allowed, then caps what is left. An amount already given for
// the spouse rules this one out altogether.
double eligibleDependantAmount(double spouse, double left, double cap) {
  if (spouse != 0 || fieldSumValue("line30400_line1", "S5A") == 0) return 0;
  const bool married = marriedOnID();
  // Both marks set for last year cancel the effect of a marriage change in the test below; a
  // single one does not.
  const bool bothLastYear = marked("marriedLastYear", "APPENDIX") && marked("commonLawLastYear", "APPENDIX");
  // One of these is enough: no spouse now, a marriage change without both of last year's marks, a
  // separation in the year, or a spouse together with line55290 marked on some S5A copy.
  const bool allowed = !married || (marked("marriageChange", "APPENDIX") && !bothLastYear) ||
                       marked("currYearSeparation", "APPENDIX") ||
                       (married && fieldCountValue("line55290", "S5A") != 0);
  if (!allowed) return 0;
  // As in amountLeft, a cap of 0 or less leaves the amount unlimited.
  return cap > 0 ? std::min(left, cap) : left;
}

// An absent value is stored as a whole 0 so that a line keeps no amount from an earlier claim
// after the claim is withdrawn.
void storeRule(std::optional<double> v) {
  if (v)
    FormData::store(*v);
  else
    FormData::storeWhole(0);
}

double returnDividendCredit(const Jurisdiction428& j, const char* withOther, const char* allEligible) {
  const std::string ws = j.worksheet();
  return fieldNumber("line12010", "T1") != 0 ? fieldValue(withOther, ws).num() : fieldValue(allEligible, ws).num();
}

std::vector<std::string> returnDividendCreditSources(const Jurisdiction428& j, const char* withOther,
                                                     const char* allEligible) {
  const std::string ws = j.worksheet();
  return {"T1+line12010", ws + "+" + withOther, ws + "+" + allEligible};
}

// Forwards to the overload that takes the worksheet's name, so the jurisdiction's worksheet and an
// explicitly named one follow the same rule.
double worksheetChartCredit(const Jurisdiction428& j, const std::string& chart, double contributions,
                            double ceiling, double maximum, bool fromCeiling) {
  return worksheetChartCredit(j.worksheet(), chart, contributions, ceiling, maximum, fromCeiling);
}

double worksheetChartCredit(const std::string& ws, const std::string& chart, double contributions, double ceiling,
                            double maximum, bool fromCeiling) {
  // fromCeiling settles the case of contributions exactly at the ceiling. With a ceiling of 1000
  // and contributions of 1000, true gives the maximum and false adds up the columns.
  if (contributions > ceiling || (fromCeiling && contributions == ceiling)) return maximum;
  double credit = 0;
  for (int column = 1; column <= 3; ++column)
    credit += fieldValue(chart + std::to_string(column) + "_line7", ws).num();
  return credit;
}

std::vector<std::string> worksheetChartCreditSources(const Jurisdiction428& j, const std::string& contributions,
                                                     const std::string& chart) {
  return worksheetChartCreditSources(j.worksheet(), contributions, chart);
}

std::vector<std::string> worksheetChartCreditSources(const std::string& ws, const std::string& contributions,
                                                     const std::string& chart) {
  // The contributions come first, since they decide between the maximum and the columns; the
  // ceiling and the maximum are passed as plain numbers and have no source.
  std::vector<std::string> out{contributions};
  for (int column = 1; column <= 3; ++column) out.push_back(ws + "+" + chart + std::to_string(column) + "_line7");
  return out;
}

double foreignTaxByCountry() {
  double v = 0;
  // Copies of T2036 for one country count once, through their largest amount, and the five
  // countries are then added. Two copies showing 100 and 250 for one country add 250, and a
  // negative amount adds 0.
  for (int k = 0; k < 5; ++k) v += std::max(0.0, fieldMaxValue("amountCountry" + std::to_string(k), "T2036"));
  return v;
}

// The same five names as in foreignTaxByCountry; the loop bounds have to change together.
std::vector<std::string> foreignTaxByCountrySources() {
  std::vector<std::string> out;
  for (int k = 0; k < 5; ++k) out.push_back("T2036+amountCountry" + std::to_string(k));
  return out;
}

bool Form428::resident() const { return residenceProvince() == j_.code; }

std::string Form428::chartField(int column, int row) { return chart::cellName(column, row); }

namespace {

// The usual wording of the credit lines.
const std::map<std::string, const char*>& usualLabels() {
  // Built on the first call and kept for later ones. The amounts that differ by jurisdiction are
  // not in here; labelOf puts them in for the pension and disability lines.
  static const std::map<std::string, const char*> labels = {
      {"line58040", "58040 Basic personal amount"},
      {"line58080", "58080 Age amount (if you were born in 1954 or earlier) (use the provincial worksheet)"},
      {"line58120", "58120 Spouse or common-law partner amount"},
      {"line58160", "58160 Amount for an eligible dependant"},
      {"line58185", "58185 Caregiver amount (use the provincial worksheet)"},
      {"line58200", "58200 Amount for infirm dependants age 18 or older (use the provincial worksheet)"},
      {"line58240", "58240 CPP or QPP contributions through employment (amount from line 30800 of your return)"},
      {"line58280",
       "58280 CPP or QPP contributions on self-employment and other earnings (amount from line 31000 of your "
       "return)"},
      {"line58300", "58300 Employment insurance premiums through employment (amount from line 31200 of your return)"},
      {"line58305",
       "58305 Employment insurance premiums on self-employment and other eligible earnings (amount from line "
       "31217 of your return)"},
      {"line58315", "58315 Volunteer firefighters' amount (amount from line 31220 of your return)"},
      {"line58316", "58316 Search and rescue volunteers' amount (amount from line 31240 of your return)"},
      {"line58325", "58325 Child fitness amount"},
      {"line58326", "58326 Children's arts amount"},
      {"line58330", "58330 Adoption expenses"},
      {"line58360", "58360 Pension income amount"},
      {"line58400", "58400 Caregiver amount (use the provincial worksheet)"},
      {"line58440", "58440 Disability amount for self (use the provincial worksheet if you were under 18)"},
      {"line58480", "58480 Disability amount transferred from a dependant (use the provincial worksheet)"},
      {"line58520", "58520 Interest paid on your student loans (amount from line 31900 of your return)"},
      {"line58560", "58560 Your tuition and education amounts (attach the provincial Schedule 11)"},
      {"line58600", "58600 Tuition and education amounts transferred from a child"},
      {"line58640",
       "58640 Amounts transferred from your spouse or common-law partner (attach the provincial Schedule 2)"},
  };
  return labels;
}

// The usual wording for the jurisdiction: a territory's forms speak of the
// territorial worksheet and schedules.
std::string usualLabel(const std::string& name, const Jurisdiction428& j) {
  // A name without a usual wording gives an empty label and no error, so a jurisdiction with a
  // credit line outside the map has to bring its own label.
  auto it = usualLabels().find(name);
  std::string label = it == usualLabels().end() ? std::string() : it->second;
  const std::string code = j.code;
  // The three territories get "territorial" for "provincial". One replacement is enough, as no
  // wording in the map holds the word twice; 10 is the length of "provincial".
  if (code == "YT" || code == "NT" || code == "NU")
    if (const auto at = label.find("provincial"); at != std::string::npos) label.replace(at, 10, "territorial");
  return label;
}

// The usual wording, with the jurisdiction's own amount where the form
// prints it.
std::string labelOf(const CreditLine& c, const Jurisdiction428& j) {
  // The table's own label wins over the wordings below, even for the two lines whose wording shows
  // an amount.
  if (c.label) return c.label;
  const std::string name = c.name;
  if (name == "line58360") return "58360 Pension income amount (maximum $" + dollars(j.pensionMax) + ")";
  // The worksheet's adjective is taken from what usualLabel made of this line's wording, so the
  // list of territories stays in one place.
  if (name == "line58440")
    return "58440 Disability amount for self (claim $" + dollars(j.disability) + ", or use the " +
           (usualLabel(name, j).find("territorial") != std::string::npos ? "territorial" : "provincial") +
           " worksheet if you were under 18)";
  return usualLabel(name, j);
}

// Default texts of the chart: whole dollars, and the rate in percent with
// as many decimals as it has.
std::string wholeText(double v) { return fixedText(v, 0); }
// Trims trailing zeros from a text with four decimals: 0.0506 gives "5.0600" and then "5.06".
std::string percentText(double fraction) {
  // Written with ".", whatever the desktop's number locale: the text is the
  // field's default, which is parsed with "." as the decimal separator.
  std::string s = fixedText(fraction * 100, 4);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The point is dropped after the zeros. For 0.1 the text goes from "10.0000" to "10." to "10";
  // the point stops the loop before it reaches the zero of the ten.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}
// Counts the digits after the point as text, for use as a field's decimals: "5.06" gives "2" and
// "10" gives "0".
std::string decimalsOf(const std::string& text) {
  const auto dot = text.find('.');
  return std::to_string(dot == std::string::npos ? 0 : text.size() - dot - 1);
}

constexpr int kMaxColumns = chart::kMaxColumns;

}  // namespace

std::string chartAmountDefault(double amount) { return wholeText(amount); }
std::string chartRateDefault(double fraction) { return percentText(fraction); }

// A code that is not among the choices is returned as it is, so labels still name something.
std::string jurisdictionName(const std::string& code) {
  for (const Choice& c : provinceChoices())
    if (code == c.value) return c.text;
  return code;
}

// Drops both the "line" prefix and a working suffix: "line58120_1" gives "58120". A name without
// the prefix is kept up to its first underscore.
std::string lineNumber(const std::string& field) {
  std::string number = field.rfind("line", 0) == 0 ? field.substr(4) : field;
  return number.substr(0, number.find('_'));
}

// `cents` selects the decimals of the contributions entry: null leaves the field type's own, "0"
// asks for whole dollars. The credit row below is not affected by it.
void addPoliticalRows(FieldList& out, const std::string& code, const PoliticalRows& r) {
  const std::string name = jurisdictionName(code);
  out.add(r.contributions, kMoney, r.cents ? nullptr : "0", r.page, r.def,
          lineNumber(r.contributions) + " " + name + " political contributions made in 2019")
      .within(name + " political contribution tax credit")
      .inner();
  out.money(r.credit, r.page,
            lineNumber(r.credit) + " " + name + " political contribution tax credit (use the " + r.worksheet + ")");
}

// Adds the rows with their order fixed. The optional dividend entry and the other credit with its
// federal amount appear only when `rows` asks for them; the label otherCredit doubles as the
// switch for both of its rows.
void addDividendAndCarryoverRows(const Jurisdiction428& j, FieldList& out, int page, CarryoverRows rows) {
  const std::string name = jurisdictionName(j.code);
  out.money("line61520", page, "61520 " + name + " dividend tax credit").inner();
  if (rows.dividendEntry) out.money("line61520_1", page, "Dividend tax credit: other amount").inner();
  if (rows.otherCredit) {
    out.money("line6153", page, rows.otherCredit).inner();
    out.money("line6153_1", page, rows.otherCreditFederal).inner();
  }
  out.money("line61540", page, "61540 " + name + " minimum tax carryover").inner();
  out.money("line61540_1", page, "Federal minimum tax carryover applied (line 40427 of your return)").inner();
}

std::string childWording(int k) { return "Child " + std::to_string(k) + ": "; }

// Names are built as "child", the number, then the part, so child 2 gets "child2_name". The name's
// row is returned to let the caller set further options on it.
RowShow addChildRows(FieldList& out, int page, int k, const std::string& date, bool typedDate) {
  const std::string row = "child" + std::to_string(k), child = childWording(k);
  RowShow name = out.text(row + "_name", page, child + "name");
  out.text(row + "_relationship", page, child + "relationship to you");
  const std::string stem = row + date;
  // The three date parts are typed as year, month and day only when typedDate is set; otherwise
  // they take free text.
  out.add(stem + "_year", typedDate ? kYear : kText, nullptr, page, nullptr, child + "date of birth: year");
  out.add(stem + "_month", typedDate ? kMonth : kText, nullptr, page, nullptr, child + "date of birth: month");
  out.add(stem + "_day", typedDate ? kDay : kText, nullptr, page, nullptr, child + "date of birth: day");
  return name;
}

// ------------------------------------------------------------------ fields

void Form428::addFields(const Jurisdiction428& j, FieldList& out) {
  // Two running totals with page 0 in place of a page of the form. line58800_cal builds on the
  // first one, so the field is needed although it is no printed line.
  out.money("line58800_noSpouse", 0, "Total of the credit amounts without the transfer from the spouse");
  out.money("line58480_dependent", 0);

  const std::string name = jurisdictionName(j.code);
  const int p1 = j.creditPage;
  out.whole("line58040", p1, usualLabel("line58040", j) + " (claim $" + dollars(j.basic) + ")", "0")
      .under("Part A - " + name + " non-refundable tax credits");
  out.whole("line58080", p1, usualLabel("line58080", j));
  // A credit's working lines follow it in the inner column.
  out.whole("line58120", p1, usualLabel("line58120", j));
  // line9 also switches on addSpouseLines in addCalcs. These working rows and their calculations
  // have to come and go together; without line9 the two amount lines get no calculation from this
  // frame.
  if (j.line9) {
    out.money("line58120_1", p1, "Base amount", "0").inner();
    out.money("line58120_2", p1, "Minus: your spouse's or common-law partner's net income from page 1 of your return")
        .inner();
    out.money("line58120_3", p1, "Result (if negative, enter \"0\")").inner();
  }
  out.whole("line58160", p1, usualLabel("line58160", j));
  if (j.line9) {
    out.money("line58160_1", p1, "Base amount", "0").inner();
    out.money("line58160_2", p1, "Minus: your dependant's net income from line 23600 of their return").inner();
    out.money("line58160_3", p1, "Result (if negative, enter \"0\")").inner();
    out.money("line9", p1, "9 Add lines 58040 to 58160").within("Total of the personal amounts");
  }
  // The order of the jurisdiction's table is the order on the page, and it also decides what
  // line58480_dependent adds, so it is more than layout.
  for (std::size_t k = 0; k < j.credits.size(); ++k) {
    auto row = out.add(j.credits[k].name, kMoney, j.credits[k].dec, p1, nullptr, labelOf(j.credits[k], j));
    if (k == 0) row.within("Other credit amounts");
  }
  if (j.subtotal) {
    std::string added = j.line9 ? "line 9" : "lines 58040 to 58160";
    if (!j.credits.empty())
      added += " and lines " + lineNumber(j.credits.front().name) + " to " + lineNumber(j.credits.back().name);
    out.money(j.subtotal, p1, lineNumber(j.subtotal) + " Add " + added);
  }

  const int p2 = j.medicalPage;
  // The copy is offered only with a subtotal to copy; addCalcs makes the same double test.
  if (j.subtotal && j.subtotalCopy)
    out.money(j.subtotalCopy, p2, lineNumber(j.subtotalCopy) + " Amount from line " + lineNumber(j.subtotal))
        .within("Total of the amounts above");
  out.whole("line58689", p2,
            "58689 Medical expenses for self, spouse or common-law partner, and your dependent children born in "
            "2002 or later")
      .within("Medical expenses")
      .inner();
  out.money("line58689_1", p2,
            "Enter $" + dollars(j.medicalMax) + " or 3 % of line 23600 of your return, whichever is less")
      .inner();
  out.money("line58689_2", p2, "Line 58689 minus the amount above (if negative, enter \"0\")").inner();
  out.whole("line58729", p2, "58729 Allowable amount of medical expenses for other dependants").inner();
  out.whole("line58769", p2, "58769 Add the two amounts above").inner();
  out.money("line58769_1", p2, "Allowable medical expenses (amount from line 58769)");
  out.whole("line58800", p2, "58800 Total of the credit amounts, with the allowable medical expenses")
      .within("Total credit amounts");
  // The field's decimals follow the default's text, so a default rate of "5.05" is shown with both
  // of its decimals.
  out.add(j.rateField, kPercent, decimalsOf(j.rateDefault).c_str(), p2, j.rateDefault,
          lineNumber(j.rateField) + " " + name + " non-refundable tax credit rate")
      .inner();
  out.whole("line58840", p2, "58840 Line 58800 multiplied by the credit rate");
  out.money(j.donationLow, p2,
            lineNumber(j.donationLow) + " Credit on the first $200 of donations (" +
                percentText(j.donationLowRate) + " % of the amount below)")
      .within("Donations and gifts")
      .inner();
  // The base follows its credit on the page although the credit is worked out from it; the order
  // of calculation comes from the sources in addCalcs.
  out.money(j.donationLowBase, p2, "Donations up to $200 (amount from line 16 of your federal Schedule 9)").inner();
  out.money(j.donationHigh, p2,
            lineNumber(j.donationHigh) + " Credit on donations above $200 (" + percentText(j.donationHighRate) +
                " % of the amount below)")
      .inner();
  out.money(j.donationHighBase, p2, "Donations above $200 (amount from line 17 of your federal Schedule 9)")
      .inner();
  out.whole("line58969", p2,
            "58969 Donations and gifts: line " + lineNumber(j.donationLow) + " plus line " + lineNumber(j.donationHigh))
      .inner();
  out.money("line58969_1", p2, "Donations and gifts credit (amount from line 58969)");
  out.money("line61500", p2, "61500 " + name + " non-refundable tax credits: line 58840 plus line 58969");

  const int p3 = j.chartPage;
  const std::string taxable = lineNumber(j.taxable);
  out.money(j.taxable, p3, taxable + " Taxable income from line 26000 of your return")
      .under("Part B - " + name + " tax on taxable income");
  auto rowLine = [&j](int row) { return std::to_string(std::stoi(lineNumber(j.taxable)) + row); };
  for (std::size_t k = 0; k < j.chart.size(); ++k) {
    const int col = static_cast<int>(k) + 1;
    const Bracket& b = j.chart[k];
    const std::string rate = percentText(b.rate);
    std::string column = "Column " + std::to_string(col) + ": line " + taxable + " is ";
    // The first column is worded from 0 and the last one without an upper end; in between, a
    // column ends at the next one's threshold.
    column += bandWording(k == 0 ? 0 : b.threshold,
                          k + 1 == j.chart.size() ? INFINITY : j.chart[k + 1].threshold);
    out.money(chartField(col, 1), p3, rowLine(1) + " Amount from line " + taxable).within(column);
    // Rows 2, 4 and 6 start from the table's threshold, rate and base and have no calculation in
    // addCalcs, while rows 1, 3, 5 and 7 are calculated from them.
    out.money(chartField(col, 2), p3, rowLine(2) + " Minus: the threshold of the column", wholeText(b.threshold).c_str());
    out.money(chartField(col, 3), p3,
              rowLine(3) + " Line " + rowLine(1) + " minus line " + rowLine(2) + " (cannot be negative)");
    out.add(chartField(col, 4), kPercent, decimalsOf(rate).c_str(), p3, rate.c_str(), rowLine(4) + " Tax rate")
        .inner();
    out.money(chartField(col, 5), p3, rowLine(5) + " Line " + rowLine(3) + " multiplied by the rate on line " + rowLine(4));
    // The base stands for the tax on the income below this column. With 10 % up to 40000 the
    // second column starts from 4000; an income of 50000 at 12 % there gives 1200 plus 4000, or
    // 5200.
    out.money(chartField(col, 6), p3, rowLine(6) + " Plus: the tax on the threshold", wholeText(b.base).c_str());
    out.money(chartField(col, 7), p3, rowLine(7) + " Line " + rowLine(5) + " plus line " + rowLine(6));
  }
  // A zero taxPage puts the result on the chart's own page.
  out.money(j.taxOnIncome, j.taxPage ? j.taxPage : p3,
            lineNumber(j.taxOnIncome) + " " + name + " tax on taxable income (line " + rowLine(7) +
                " of the column you completed)")
      .within(name + " tax on taxable income");
}

void Form428::init_value() {
  // Starts at the full basic amount, without proration; line58040_cal applies the residence and
  // bankruptcy factors. The test covers a form without the field.
  if (FieldData* f = field("line58040")) setValueOf(f, wholeText(j_.basic));
  // The spouse's and the dependant's base amounts (lines 58120_1 and
  // 58160_1) come with the claim, by their calculations: they never start at
  // the base, so a form first shown, or reopened after the province changed,
  // holds no amount nobody claimed.
}

// ------------------------------------------------------------- the credits

double Form428::creditBankruptRate() const { return j_.bankruptcyOnCredits ? bankruptRate() : 1; }

// Both factors multiply the same amount: 10000 at a residence rate of 0.5 and a bankruptcy factor
// of 0.5 gives 2500.
void Form428::line58040_cal() { store(j_.basic * residenceRate() * creditBankruptRate()); }
void Form428::line58080_cal() { store(amount("line58080_line7", j_.worksheet())); }
void Form428::line58120_1_cal() { storeRule(claimedSpouseBase(j_.spouseBase)); }
void Form428::line58120_2_cal() { storeRule(claimedSpouseIncome()); }
void Form428::line58120_3_cal() {
  // The cap is scaled like the base. A spouseCap of 0 stays 0 and so means no cap in amountLeft.
  store(amountLeft(amount("line58120_1"), amount("line58120_2"), j_.spouseCap * residenceRate()));
}
// Uses bankruptRate directly and not creditBankruptRate, so this line is prorated even where the
// jurisdiction does not prorate its other credits. Its source list keeps the factor for the same
// reason.
void Form428::line58120_cal() { storeRule(spouseAmount(amount("line58120_3"), bankruptRate())); }
void Form428::line58160_1_cal() { storeRule(dependantBase(j_.spouseBase)); }
void Form428::line58160_2_cal() { storeRule(dependantNetIncome(j_.dependantIncomeOnS5A)); }
void Form428::line58160_3_cal() {
  // The flag decides whether the working line already shows the capped amount. Passing 0 leaves it
  // uncapped, and line58160_cal applies the cap in either case.
  const double cap = j_.dependantLeftCapped ? j_.dependantCap * residenceRate() : 0;
  store(amountLeft(amount("line58160_1"), amount("line58160_2"), cap));
}
void Form428::line58160_cal() {
  // The spouse amount is passed in because a claim there excludes this one, so line58120 is a
  // source of this line.
  const double v = eligibleDependantAmount(amount("line58120"), amount("line58160_3"), j_.dependantCap * residenceRate());
  store(v * bankruptRate());
}

void Form428::line9_cal() {
  store(amount("line58040") + amount("line58080") + amount("line58120") + amount("line58160"));
}

// Shared by the credits summed over the S5A copies. A return of another jurisdiction gets 0 here,
// and `prorated` is false for the medical expenses, which take no bankruptcy factor.
void Form428::residentDependants(const char* s5aField, bool prorated) {
  if (!resident()) {
    storeWhole(0);
    return;
  }
  store(fieldSumValue(s5aField, "S5A") * (prorated ? creditBankruptRate() : 1));
}

// The copies' charts, and an infirm spouse whom no copy stands for.
void Form428::line58185_cal() {
  if (!resident()) {
    storeWhole(0);
    return;
  }
  // line58120 is passed so that the spouse's caregiver amount is reduced by what the spouse amount
  // gave. The sum with the copies' charts is prorated afterwards, as one amount.
  const double spouse = ontarioSpouseCaregiver("S5A", amount("line58120"));
  store((fieldSumValue("chart58185_line5", "S5A") + spouse) * creditBankruptRate());
}
void Form428::line58200_cal() { residentDependants("chart58200_line5", true); }
void Form428::line58400_cal() { residentDependants("chart58400_line5", true); }
void Form428::line58480_cal() { residentDependants("chart58480_line7_2", true); }
void Form428::line58729_cal() { residentDependants("chart58729_line3", false); }

void Form428::line58240_cal() { store(amount("line30800", "T1")); }
void Form428::line58280_cal() { store(amount("line31000", "T1")); }
void Form428::line58300_cal() { store(amount("line31200", "T1")); }
void Form428::line58305_cal() { store(amount("line31217", "T1")); }
void Form428::line58315_cal() { store(amount("line31220", "T1")); }
void Form428::line58316_cal() { store(amount("line31240", "T1")); }
void Form428::line58326_cal() { store(fieldSumValue("chart2_amount58326", "S5A")); }

void Form428::line58330_cal() {
  // The adoption amount is read from a different S5A field with a spouse than without one, which
  // is why both fields are among the sources.
  store(fieldSumValue(marriedOnID() ? "chart2_amount58330" : "chart2_amount58330_1", "S5A"));
}

void Form428::line58360_cal() { store(std::min(amount("line31400", "T1"), j_.pensionMax)); }

void Form428::line58440_cal() {
  if (amount("line31600", "T1") == 0) {
    store(0);
    return;
  }
  const double r = residenceRate();
  // The worksheet's supplement is added before the cap. With 8000, a maximum of 12000, a rate of
  // 0.5 and a supplement of 5000, the sum is 9000 and the cap 6000, so 6000 is prorated.
  store(std::min(j_.disability * r + amount("line58440_line5", j_.worksheet()), j_.disabilityMax * r) *
        creditBankruptRate());
}

void Form428::line58520_cal() { store(amount("line31900", "T1")); }
void Form428::line58560_cal() { store(amount(j_.s11Claim, j_.schedule11())); }

void Form428::line58600_cal() {
  store(fieldSumValue("chart2_amount58600", "S5A") * residenceRate() * creditBankruptRate());
}

void Form428::line58640_cal() {
  // The transfer needs a spouse on ID or a 1 on line57730 of APPENDIX; otherwise 0 is stored,
  // whatever the schedule's copies hold.
  if (marriedOnID() || amount("line57730", "APPENDIX") == 1)
    store(fieldSumValue(j_.s2Transfer, j_.schedule2()) * creditBankruptRate());
  else
    storeWhole(0);
}

void Form428::subtotal_cal() {
  // With line9 the four personal amounts are already added there, so adding them again would count
  // them twice.
  double v = j_.line9 ? amount("line9")
                      : amount("line58040") + amount("line58080") + amount("line58120") + amount("line58160");
  // Takes in the spouse's transfer and the afterTransfer credits too, unlike line58800_noSpouse.
  for (const CreditLine& c : j_.credits) v += amount(c.name);
  store(v);
}

void Form428::subtotalCopy_cal() { store(amount(j_.subtotal)); }

// ------------------------------------------------ medical expenses, totals

void Form428::line58689_cal() { store(amount("line33099", "T1")); }
// With a maximum of 2000, an income of 50000 gives 1500 and one of 100000 gives 2000 in place of
// 3000.
void Form428::line58689_1_cal() { store(std::min(0.03 * amount("line23600", "T1"), j_.medicalMax)); }
void Form428::line58689_2_cal() { store(atLeastZero(amount("line58689") - amount("line58689_1"))); }
void Form428::line58769_cal() { store(amount("line58689_2") + amount("line58729")); }
void Form428::line58769_1_cal() { store(amount("line58769")); }

void Form428::line58800_noSpouse_cal() {
  // Starts from the four lines and not from line9, which not every jurisdiction has.
  double v = amount("line58040") + amount("line58080") + amount("line58120") + amount("line58160");
  // This condition is the exact opposite of the one in line58800_cal, so each credit of the table
  // is counted in one of the two totals and not in both.
  for (const CreditLine& c : j_.credits)
    if (!c.afterTransfer && std::string(c.name) != "line58640") v += amount(c.name);
  store(v + amount("line58769_1") + amount("line51200", "RC269"));
}

// The amounts before the disability amount, the base of the transfer of a
// dependant's disability amount.
void Form428::line58480_dependent_cal() {
  double v = amount("line58040") + amount("line58080") + amount("line58120") + amount("line58160");
  for (const CreditLine& c : j_.credits) {
    // Stops at the disability line, so the result depends on the order of the table. Moving a
    // credit across line58440 changes the base; a table without that line adds its credits to the
    // end.
    if (std::string(c.name) == "line58440") break;
    v += amount(c.name);
  }
  store(v);
}

void Form428::line58800_cal() {
  double v = amount("line58800_noSpouse");
  // Adds just what line58800_noSpouse left out. Changing one test without the other, or without
  // the split in addCalcs, would drop a credit or count it twice.
  for (const CreditLine& c : j_.credits)
    if (c.afterTransfer || std::string(c.name) == "line58640") v += amount(c.name);
  store(v);
}

void Form428::line58840_cal() { store(amount("line58800") * amount(j_.rateField)); }
void Form428::donationLowBase_cal() { store(amount("line16", "S9")); }
void Form428::donationLow_cal() { store(amount(j_.donationLowBase) * j_.donationLowRate); }
void Form428::donationHighBase_cal() { store(amount("line17", "S9")); }
void Form428::donationHigh_cal() { store(amount(j_.donationHighBase) * j_.donationHighRate); }
void Form428::line58969_cal() { store(amount(j_.donationLow) + amount(j_.donationHigh)); }
void Form428::line58969_1_cal() { store(amount("line58969")); }
void Form428::line61500_cal() { store(amount("line58840") + amount("line58969_1")); }

// ------------------------------------------------------------- the chart

void Form428::taxable_cal() { store(amount("line26000", "T1")); }

// The column is chosen by the thresholds of row 2, the amounts the columns
// subtract: an edited threshold moves the choice of column with it, so the
// income never sits in a column below that column's floor.
int Form428::chartColumn(double income) const {
  chart::Cells cell;
  int column = 1;
  // Starts from column 1 and keeps the last column whose threshold the income exceeds. With
  // thresholds of 40000 and 80000 for columns 2 and 3, exactly 40000 stays in column 1 and 40001
  // goes to column 2. The thresholds need to rise from column to column.
  for (std::size_t k = 2; k <= j_.chart.size() && k <= kMaxColumns; ++k)
    if (income > cell(static_cast<int>(k), 2)) column = static_cast<int>(k);
  return column;
}

template <int K>
void Form428::chartIncome_cal() {
  const double income = amount(j_.taxable);
  // Each column makes the same choice and compares it with its own number. Storing 0 in the others
  // also clears a column the income has just left.
  store(chartColumn(income) == K ? income : 0);
}

template <int K>
void Form428::chartExcess_cal() {
  chart::Cells cell;
  // A column not chosen has 0 in row 1, so its difference would be minus the threshold; the floor
  // keeps it at 0.
  store(atLeastZero(cell(K, 1) - cell(K, 2)));
}

template <int K>
void Form428::chartProduct_cal() {
  chart::Cells cell;
  store(cell(K, 3) * cell(K, 4));
}

template <int K>
void Form428::chartTax_cal() {
  chart::Cells cell;
  // Without this test a column not in use would still carry its row 6. For an income of 30000 in
  // column 1, a second column with a base of 4000 would add 4000 to the tax.
  if (cell(K, 1) != 0)
    store(cell(K, 5) + cell(K, 6));
  else
    store(0);
}

void Form428::taxOnIncome_cal() {
  chart::Cells cell;
  // Adding the columns works as a selection, because chartTax_cal leaves 0 in those not chosen.
  double v = 0;
  for (std::size_t k = 1; k <= j_.chart.size(); ++k) v += cell(static_cast<int>(k), 7);
  store(v);
}

// ------------------------------------------------------------- the sources

namespace {

using F = Form428;
using Method = void (Form428::*)();

// The four calculated rows of one column: 1, 3, 5 and 7.
struct ChartMethods {
  Method income, excess, product, tax;
};

// A column number is a template argument, so it cannot come from a loop variable at run time. The
// index pack makes one entry per column, with I + 1 because columns count from 1 and the array
// from 0.
template <std::size_t... I>
constexpr std::array<ChartMethods, sizeof...(I)> chartMethods(std::index_sequence<I...>) {
  return {ChartMethods{&F::chartIncome_cal<I + 1>, &F::chartExcess_cal<I + 1>,
                       &F::chartProduct_cal<I + 1>, &F::chartTax_cal<I + 1>}...};
}

constexpr auto kChartMethods = chartMethods(std::make_index_sequence<kMaxColumns>{});

// The spouse and dependant amounts worked out on the form, and line 9.
void addSpouseLines(const Jurisdiction428& j, CalcList& c) {
  // The claim and the spouse's income shown are sources of the working
  // lines: without them the chart stays empty, as its line does.
  c.add("line58120_1", &F::line58120_1_cal, {kRate, "T1+claim30300", "ID+spouse_net_income"});
  // Lists both places spouseNetIncome may read from, the rate that chooses between them, and the
  // two fields that decide whether there is a claim at all.
  c.add("line58120_2", &F::line58120_2_cal,
        {kRate, "ID+spouse_net_income_TOSI", "APPENDIX+line52630", "T1+claim30300", "ID+spouse_net_income"});
  c.add("line58120_3", &F::line58120_3_cal, {"line58120_1", "line58120_2", kRate});
  c.add("line58120", &F::line58120_cal,
        {"line58120_3", "T1+claim30300", "ID+spouse_net_income", kBankruptRate});
  // The claim mark is declared with the amount, so ticking the box alone
  // brings the base amount in.
  c.add("line58160_1", &F::line58160_1_cal, {"S5A+chart2_claim30400", "S5A+chart2_amount30400", kRate});
  // The sources follow the same flag that dependantNetIncome receives, so the line depends on S5A
  // or on the return, not on both.
  if (j.dependantIncomeOnS5A)
    c.add("line58160_2", &F::line58160_2_cal,
          {"S5A+chart2_claim30400", "S5A+chart2_amount30400", "S5A+chart2_net_income_2"});
  else
    c.add("line58160_2", &F::line58160_2_cal, {"T1+line30400_1"});
  // The residence rate enters this line only through the cap, so it is a source only where the cap
  // applies.
  if (j.dependantLeftCapped)
    c.add("line58160_3", &F::line58160_3_cal, {"line58160_1", "line58160_2", kRate});
  else
    c.add("line58160_3", &F::line58160_3_cal, {"line58160_1", "line58160_2"});
  // Besides the two amounts, these are the marks that eligibleDependantAmount tests, the rate that
  // scales the cap and the bankruptcy factor. A new condition there needs its field added here.
  c.add("line58160", &F::line58160_cal,
        {"line58160_3", "line58120", "ID+married", "ID+common_law", "APPENDIX+marriageChange",
         "APPENDIX+marriedLastYear", "APPENDIX+commonLawLastYear", "APPENDIX+currYearSeparation",
         "S5A+line30400_line1", "S5A+line55290", kBankruptRate, kRate});
  c.add("line9", &F::line9_cal, {"line58040", "line58080", "line58120", "line58160"});
}

}  // namespace

namespace {

// The usual credit lines after line 9, declared when a jurisdiction has
// them. Three sources are the jurisdiction's own: they stand here as marks
// filled in for it.
const char kWorksheetLine5[] = "the worksheet's line58440_line5";
const char kSchedule11Claim[] = "Schedule 11's claim";
const char kSchedule2Transfer[] = "Schedule 2's transfer";

// One credit line with its method and sources. The marks above are recognised by their address,
// not their text, so a table entry must use the constant itself and not a literal with the same
// words.
struct UsualCredit {
  const char* name;
  Method method;
  std::array<const char*, 5> sources;  // up to the first null

  std::vector<std::string> sourcesFor(const Jurisdiction428& j, const std::string& ws) const {
    std::vector<std::string> out;
    out.reserve(sources.size());
    for (const char* s : sources) {
      // Unused places of the array are null, which ends the list. A line with five sources fills
      // the array and has no null.
      if (!s) break;
      if (s == kWorksheetLine5)
        out.push_back(sourceKey(ws, "line58440_line5"));
      else if (s == kSchedule11Claim)
        out.push_back(sourceKey(j.schedule11(), j.s11Claim));
      else if (s == kSchedule2Transfer)
        out.push_back(sourceKey(j.schedule2(), j.s2Transfer));
      else
        out.emplace_back(s);
    }
    return out;
  }
};

// Found by name, so the order here has no effect; the jurisdiction's own table sets the order. A
// credit that is not listed, such as line58325, gets no calculation from addCalcs but still enters
// the totals.
const UsualCredit kUsualCredits[] = {
    {"line58185", &F::line58185_cal, {kResidenceSource, "S5A+chart58185_line5", kBankruptRate}},
    {"line58200", &F::line58200_cal, {kResidenceSource, "S5A+chart58200_line5", kBankruptRate}},
    {"line58240", &F::line58240_cal, {"T1+line30800"}},
    {"line58280", &F::line58280_cal, {"T1+line31000"}},
    {"line58300", &F::line58300_cal, {"T1+line31200"}},
    {"line58305", &F::line58305_cal, {"T1+line31217"}},
    {"line58315", &F::line58315_cal, {"T1+line31220"}},
    {"line58316", &F::line58316_cal, {"T1+line31240"}},
    {"line58326", &F::line58326_cal, {"S5A+chart2_amount58326"}},
    {"line58330", &F::line58330_cal,
     {"ID+married", "ID+common_law", "S5A+chart2_amount58330", "S5A+chart2_amount58330_1"}},
    {"line58360", &F::line58360_cal, {"T1+line31400"}},
    {"line58400", &F::line58400_cal, {kResidenceSource, "S5A+chart58400_line5", kBankruptRate}},
    {"line58440", &F::line58440_cal, {"T1+line31600", kRate, kWorksheetLine5, kBankruptRate}},
    {"line58480", &F::line58480_cal, {kResidenceSource, "S5A+chart58480_line7_2", kBankruptRate}},
    {"line58520", &F::line58520_cal, {"T1+line31900"}},
    {"line58560", &F::line58560_cal, {kSchedule11Claim}},
    {"line58600", &F::line58600_cal, {"S5A+chart2_amount58600", kRate, kBankruptRate}},
    {"line58640", &F::line58640_cal,
     {"ID+married", "ID+common_law", "APPENDIX+line57730", kSchedule2Transfer, kBankruptRate}},
};

// Null tells addCalcs that the line has no shared calculation and is not an error.
const UsualCredit* usualCredit(std::string_view name) {
  for (const UsualCredit& u : kUsualCredits)
    if (name == u.name) return &u;
  return nullptr;
}

}  // namespace

void Form428::addCalcs(const Jurisdiction428& j, CalcList& c) {
  const std::string ws = j.worksheet();

  // The credit lines' sources without the bankruptcy factor where the
  // jurisdiction does not prorate them.
  auto credit = [&j](std::vector<std::string> sources) {
    // Matches creditBankruptRate, which is a constant 1 for such a jurisdiction, so the lines
    // would otherwise depend on a field that cannot change them.
    if (!j.bankruptcyOnCredits) std::erase(sources, std::string(kBankruptRate));
    return sources;
  };
  c.add("line58040", &F::line58040_cal, credit({kRate, kBankruptRate}));
  c.add("line58080", &F::line58080_cal, {sourceKey(ws, "line58080_line7")});
  if (j.line9) addSpouseLines(j, c);

  // The declaration order matters: subtotal and dependent are copied from noSpouse while it still
  // holds just the four personal lines.
  std::vector<std::string> noSpouse{"line58040", "line58080", "line58120", "line58160"},
      subtotal = j.line9 ? std::vector<std::string>{"line9"} : noSpouse, dependent = noSpouse,
      total{"line58800_noSpouse"};
  bool beforeDisability = true;
  for (const CreditLine& line : j.credits) {
    const std::string name = line.name;
    if (const UsualCredit* u = usualCredit(name)) {
      std::vector<std::string> sources = credit(u->sourcesFor(j, ws));
      // The Ontario spouse rule reads much more than the S5A chart, so its sources and line58120
      // are added here. This comes after credit(), which strips nothing but the bankruptcy factor.
      if (name == "line58185") {
        sources.emplace_back("line58120");
        std::ranges::copy(ontarioSpouseCaregiverSources("S5A"), std::back_inserter(sources));
      }
      c.add(name, u->method, std::move(sources));
    }
    // Done outside the test for a usual credit, so lines calculated by the jurisdiction itself
    // also feed the totals.
    subtotal.push_back(name);
    // Set before the next test so that the disability line itself stays out, as the break in
    // line58480_dependent_cal does.
    if (name == "line58440") beforeDisability = false;
    if (beforeDisability) dependent.push_back(name);
    (line.afterTransfer || name == "line58640" ? total : noSpouse).push_back(name);
  }
  // Added after the loop to noSpouse alone: the medical amount and line51200 of RC269 belong to
  // the total but not to the subtotal or the disability transfer's base.
  noSpouse.push_back("line58769_1");
  noSpouse.push_back("RC269+line51200");
  // A jurisdiction without a subtotal line skips it; line58800 does not read the subtotal and is
  // unaffected.
  if (j.subtotal) c.add(j.subtotal, &F::subtotal_cal, subtotal);
  if (j.subtotal && j.subtotalCopy) c.add(j.subtotalCopy, &F::subtotalCopy_cal, {j.subtotal});

  c.add("line58689", &F::line58689_cal, {"T1+line33099"});
  c.add("line58689_1", &F::line58689_1_cal, {"T1+line23600"});
  c.add("line58689_2", &F::line58689_2_cal, {"line58689", "line58689_1"});
  c.add("line58729", &F::line58729_cal, {kResidenceSource, "S5A+chart58729_line3"});
  c.add("line58769", &F::line58769_cal, {"line58689_2", "line58729"});
  c.add("line58769_1", &F::line58769_1_cal, {"line58769"});
  c.add("line58800_noSpouse", &F::line58800_noSpouse_cal, noSpouse);
  c.add("line58480_dependent", &F::line58480_dependent_cal, dependent);
  c.add("line58800", &F::line58800_cal, total);
  c.add("line58840", &F::line58840_cal, {"line58800", j.rateField});
  c.add(j.donationLowBase, &F::donationLowBase_cal, {"S9+line16"});
  c.add(j.donationLow, &F::donationLow_cal, {j.donationLowBase});
  c.add(j.donationHighBase, &F::donationHighBase_cal, {"S9+line17"});
  c.add(j.donationHigh, &F::donationHigh_cal, {j.donationHighBase});
  c.add("line58969", &F::line58969_cal, {j.donationLow, j.donationHigh});
  c.add("line58969_1", &F::line58969_1_cal, {"line58969"});
  c.add("line61500", &F::line61500_cal, {"line58840", "line58969_1"});

  c.add(j.taxable, &F::taxable_cal, {"T1+line26000"});
  std::vector<std::string> columns, thresholds{j.taxable};
  // Gathers row 2 from the second column on. The first column's threshold is left out because
  // chartColumn falls back to that column without reading it.
  for (std::size_t k = 1; k < j.chart.size() && k < kChartMethods.size(); ++k)
    thresholds.push_back(chartField(static_cast<int>(k) + 1, 2));
  for (std::size_t k = 0; k < j.chart.size() && k < kChartMethods.size(); ++k) {
    const int col = static_cast<int>(k) + 1;
    const ChartMethods& m = kChartMethods[k];
    // Each column's income depends on the taxable income and on those thresholds, since an edit to
    // one of them can move the income into or out of any column.
    c.add(chartField(col, 1), m.income, thresholds);
    c.add(chartField(col, 3), m.excess, {chartField(col, 1), chartField(col, 2)});
    c.add(chartField(col, 5), m.product, {chartField(col, 3), chartField(col, 4)});
    // Row 1 is a source although its amount is not added: chartTax_cal tests it to see whether the
    // column is in use.
    c.add(chartField(col, 7), m.tax, {chartField(col, 1), chartField(col, 5), chartField(col, 6)});
    columns.push_back(chartField(col, 7));
  }
  // Bound last, once the loop has gathered row 7 of the columns, the cells that taxOnIncome_cal
  // adds up.
  c.add(j.taxOnIncome, &F::taxOnIncome_cal, columns);
}

}  // namespace ledger::prov
