/*
 * Supplies the rows, rules and entry checks of the credit forms from tables of line names, so the
 * same methods serve forms numbered differently. The tax line limits the claim, the claim leaves a
 * credit, and the assigned amounts come out of what is left. form_validate refuses an entry that
 * is too large, while holdAssigned lowers entries already made when the credit left shrinks
 * beneath them. CarriedCredit puts the year's credit, the earlier balance and the claim in front
 * of that frame. The tables are held by reference and must outlive the forms.
 */
#include "forms/provincial/common/CreditForm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/common/EntryCeilings.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/AmountWording.h"

namespace ledger::prov {

int creditFormPrintNum(FormData& copy, const char* code, const char* field) {
  return creditFormPrintNum(copy, code, {field});
}

int creditFormPrintNum(FormData& copy, const char* code, std::initializer_list<const char*> fields) {
  if (copy.parent && copy.parent->internalField) return -1;
  if (FormFrame::residenceProvince() != code) return -1;
  // A name the copy has no field for is passed over and counts as no amount.
  for (const char* name : fields)
    if (const FieldData* f = copy.field(name); f && numValueOf(f) != 0) return 0;
  return -1;
}

void storeIdName() {
  FormData::storeText(fieldValue("first_name", "ID").text() + " " + fieldValue("last_name", "ID").text());
}

void storeIdSIN() { FormData::storeText(fieldValue("SIN", "ID").text()); }

void addTextDateFields(FieldList& f, int page) {
  f.text("year", page, "Date: year").under("Certification");
  f.text("month", page, "Date: month");
  f.text("day", page, "Date: day");
}

void addDateFields(FieldList& f, int page) {
  f.add("year", kYear, nullptr, page, nullptr, "Date: year").under("Certification");
  f.add("month", kMonth, nullptr, page, nullptr, "Date: month");
  f.add("day", kDay, nullptr, page, nullptr, "Date: day");
}

namespace {

using lines::amount;

// Amounts are compared as the forms show them, in cents: amounts that add
// up exactly to a line are within it, though their binary sum may not be.
long long countOfCents(double v) { return std::llround(v * 100); }

// "line61700" -> "61700"; "line13_1" -> "13".
std::string number(const char* line) {
  // The first four characters are dropped unread, so names must begin with "line"; substr throws
  // on a name shorter than that. Without an underscore, find gives npos and the rest is kept
  // whole.
  std::string n = std::string(line).substr(4);
  return n.substr(0, n.find('_'));
}

}  // namespace

// ---- CreditForm

void CreditForm::init_value() {
  // claimChosen treats an empty entry as the full claim and a shown 0 as no claim; this flag keeps
  // the two apart.
  for (const char* entry : k_.chosen)
    if (FieldData* f = field(entry)) noAutoClearOf(f) = true;
}

bool CreditForm::form_validate(FieldData& f) {
  const double entered = lines::enteredAmount();
  for (const EntryCap& c : k_.caps)
    if (nameOf(f) == c.field && countOfCents(entered) > countOfCents(c.most)) {
      setMsgBox(c.message);
      return false;
    }
  if (!k_.assigned) return true;
  const AssignedAmounts& a = *k_.assigned;
  for (std::size_t i = 0; i < a.lines.size(); ++i) {
    if (nameOf(f) != a.lines[i]) continue;
    // The line being entered counts with its new amount and the other two with what they hold: 300
    // entered beside 500 and 400 makes 1,200, refused when 1,000 is left.
    double total = entered;
    for (std::size_t j = 0; j < a.lines.size(); ++j)
      if (j != i)
        if (const FieldData* other = field(a.lines[j])) total += numValueOf(other);
    const FieldData* left = field(k_.left.left);
    // Without a field for the credit left the limit is 0, so a positive total is refused.
    const bool overLeft = countOfCents(total) > countOfCents(left ? numValueOf(left) : 0);
    if (overLeft || (a.most > 0 && countOfCents(entered) > countOfCents(a.most))) {
      setMsgBox(a.messages[i]);
      return false;
    }
  }
  return true;
}

int CreditForm::printNum() { return creditFormPrintNum(*this, k_.province, k_.printedWhen); }

void CreditForm::taxLimit_cal() {
  const TaxLimit& t = k_.tax;
  const bool mj = fieldValue("self_employ_province", "ID").text() == "MJ";
  store(mj ? amount(t.lineMJ, t.formMJ) : amount(t.line, t.form));
}

double CreditForm::claimChosen(const char* entry, double maximum) const {
  const FieldData* e = field(entry);
  // Emptiness is judged by the displayed text, since the number alone would not tell an empty
  // entry from a 0. With a maximum of 800, an empty entry claims 800, 0 claims 0, 500 claims 500
  // and 900 claims 800.
  if (!e || dispValueOf(e).empty()) return maximum;
  return std::min(amount(entry), maximum);
}

void CreditForm::availableCopy_cal() { store(amount(k_.left.available)); }
void CreditForm::claimedCopy_cal() { store(amount(k_.left.claimed)); }
void CreditForm::creditLeft_cal() {
  store(atLeastZero(amount(k_.left.availableCopy) - amount(k_.left.claimedCopy)));
  // Must follow the store, because holdAssigned measures the entries against the credit left just
  // written.
  holdAssigned();
}

void CreditForm::assignedSum_cal() {
  // Used without a null test: addCreditCalcs binds the assigned rules only where the form has this
  // table.
  const AssignedAmounts& a = *k_.assigned;
  store(amount(a.lines[0]) + amount(a.lines[1]) + amount(a.lines[2]));
}
void CreditForm::assignedTotal_cal() { store(amount(k_.assigned->sum)); }
void CreditForm::assignedRest_cal() {
  const AssignedAmounts& a = *k_.assigned;
  store(atLeastZero(amount(k_.left.left) - amount(a.total)));
}

void CreditForm::holdAssigned() {
  if (!k_.assigned || inBatch()) return;
  const AssignedAmounts& a = *k_.assigned;
  const FieldData* left = field(k_.left.left);
  std::array<FieldData*, 3> entries{};
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = field(a.lines[i]);
  if (!left || !entries[0] || !entries[1] || !entries[2]) return;  // still waiting for its first use
  // Runs i through 2, 1, 0, and each pass sees the amounts already lowered. With 1,000 left and
  // 600, 300 and 200 assigned, the third may hold 1,000 - 900 = 100; after that the second and
  // first fit as they are.
  for (std::size_t i = entries.size(); i-- > 0;) {
    double others = 0;
    for (std::size_t j = 0; j < entries.size(); ++j)
      if (j != i) others += numValueOf(entries[j]);
    // Rounding the ceiling to cents keeps a binary remainder from cutting an entry: 0.30 - 0.10
    // comes out just under 0.20, and an entry of 0.20 must stay.
    lowerToCeiling(entries[i], static_cast<double>(countOfCents(numValueOf(left) - others)) / 100);
  }
}

// The rule reads one of the two tax lines, but ID decides which, so both are sources.
std::vector<std::string> taxLimitSources(const TaxLimit& t) {
  return {"ID+self_employ_province", sourceKey(t.formMJ, t.lineMJ), sourceKey(t.form, t.line)};
}

std::string taxLimitWording(const TaxLimit& t) {
  return "line " + number(t.line) + " of Form " + t.form + " (line " + number(t.lineMJ) + " of Form " + t.formMJ +
         " for more than one jurisdiction)";
}

void addCreditCalcs(CalcList& c, const CreditConstants& k) {
  c.add(k.taxLine, &CreditForm::taxLimit_cal, taxLimitSources(k.tax));
  if (const CreditLeft& l = k.left; l.left) {
    c.add(l.availableCopy, &CreditForm::availableCopy_cal, {l.available});
    c.add(l.claimedCopy, &CreditForm::claimedCopy_cal, {l.claimed});
    c.add(l.left, &CreditForm::creditLeft_cal, {l.availableCopy, l.claimedCopy});
  }
  // A form that assigns amounts must name its credit left too: the rest line below takes it as a
  // source, and the entry check and holdAssigned measure against it.
  if (!k.assigned) return;
  const AssignedAmounts& a = *k.assigned;
  c.add(a.sum, &CreditForm::assignedSum_cal, {a.lines[0], a.lines[1], a.lines[2]});
  c.add(a.total, &CreditForm::assignedTotal_cal, {a.sum});
  c.add(a.rest, &CreditForm::assignedRest_cal, {k.left.left, a.total});
}

void addCreditLeftFields(FieldList& f, const CreditLeft& l, int page, const std::string& heading) {
  // The printed numbers are cut from the field names, so renaming a line also changes its wording.
  f.money(l.availableCopy, page, number(l.availableCopy) + " Amount from line " + number(l.available))
      .under(heading);
  f.money(l.claimedCopy, page, number(l.claimedCopy) + " Amount from line " + number(l.claimed));
  f.money(l.left, page, number(l.left) + " Unused credit: line " + number(l.availableCopy) + " minus line " +
                            number(l.claimedCopy) + " (if negative, enter 0)");
}

void addAssignedFields(FieldList& f, const AssignedAmounts& a, const char* leftLine, int page, bool entries,
                       bool totals) {
  const std::string left = number(leftLine);
  if (entries) {
    static constexpr const char* kOrdinal[] = {"First", "Second", "Third"};
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
      RowShow row = f.money(a.lines[i], page,
                            number(a.lines[i]) + " " + kOrdinal[i] + " amount assigned out of line " + left);
      if (i == 0) row.under("Credit assigned");
    }
  }
  if (!totals) return;
  const std::string lines = number(a.lines[0]) + ", " + number(a.lines[1]) + " and " + number(a.lines[2]);
  f.money(a.sum, page, "Total of lines " + lines).inner();
  f.money(a.total, page, number(a.total) + " Total of lines " + lines);
  f.money(a.rest, page, number(a.rest) + " Credit left: line " + left + " minus line " + number(a.total) +
                            " (if negative, enter 0)");
}

// ---- CarriedCredit

namespace {

// Compares text rather than pointers, so the same name written in two tables still matches.
bool isResult(const CarriedCreditLines& k, const std::string& name) {
  return std::find(k.results.begin(), k.results.end(), name) != k.results.end();
}

// Every row of the layout in the form's order; `results` chooses the rows
// declared at registration or the others.
void addCarriedRows(const CarriedCreditLines& k, FieldList& f, bool results) {
  const std::string year = number(k.yearLine);
  // Used without a null test, so the table of a carried credit must have assigned amounts.
  const AssignedAmounts& a = *k.credit.assigned;
  auto add = [&](const char* name, const std::string& label) {
    // The two passes share out these rows: a name listed in k.results is declared in one, any
    // other name in the other, and none in both.
    if (isResult(k, name) == results) f.money(name, 1, label);
  };
  const bool chosen = !k.credit.chosen.empty();
  add(k.yearLine, year + " " + k.creditName + " for 2019");
  add("line2", "2 Unused credit from earlier years");
  add("line3", "3 Credit available: line " + year + " plus line 2");
  add("line4", "4 Line 3, at most " + dollarsAndCents(k.most));
  add("line5", "5 Provincial tax that limits the claim: " + taxLimitWording(k.credit.tax));
  if (chosen) add("line6_1", "Claim less than the smaller of lines 4 and 5 (leave empty to claim it all)");
  add("line6", std::string("6 ") + k.creditName + " claimed: the smaller of lines 4 and 5");
  // These rows, like the totals and the date, belong to the working pass whatever k.results lists.
  if (!results) addCreditLeftFields(f, k.credit.left, 1, "Credit left");
  // The first assigned line decides for all three, so k.results should name them together or not
  // at all.
  const bool entries = isResult(k, a.lines[0]) == results;
  addAssignedFields(f, a, k.credit.left.left, 1, entries, !results);
  if (!results) addDateFields(f, 1);
}

}  // namespace

void CarriedCredit::addResultFields(const CarriedCreditLines& k, FieldList& f) { addCarriedRows(k, f, true); }
void CarriedCredit::addWorkingFields(const CarriedCreditLines& k, FieldList& f) { addCarriedRows(k, f, false); }

void CarriedCredit::addCalcs(const CarriedCreditLines& k, CalcList& c) {
  using F = CarriedCredit;
  c.add("line3", &F::line3_cal, {k.yearLine, "line2"});
  c.add("line4", &F::line4_cal, {"line3"});
  // Declares the tax rule on k.credit.taxLine, while line6 reads "line5" by name; the two must be
  // the same line for the tax to limit the claim.
  addCreditCalcs(c, k.credit);
  // line6_1 is declared only on forms that let the user choose, so it is a source only there.
  if (!k.credit.chosen.empty())
    c.add("line6", &F::line6_cal, {"line4", "line5", "line6_1"});
  else
    c.add("line6", &F::line6_cal, {"line4", "line5"});
}

bool CarriedCredit::form_validate(FieldData& f) {
  if (lines_.adultEntry && nameOf(f) == lines_.adultEntry) {
    const int year = static_cast<int>(getFieldValue("DOB_year", "ID").num());
    // Goes by the year of birth alone, so turning 18 at any time in the tax year is enough: for
    // tax year 2019, 2001 passes and 2002 is refused. A missing year reads as 0 and is refused as
    // well.
    if (year == 0 || year > currTaxYear - 18) {
      setMsgBox(lines_.adultMessage);
      return false;
    }
  }
  // The age test comes on top of the caps and the assigned amounts, which still apply to the same
  // entry.
  return CreditForm::form_validate(f);
}

void CarriedCredit::line3_cal() { store(amount(lines_.yearLine) + amount("line2")); }
void CarriedCredit::line4_cal() { store(std::min(amount("line3"), lines_.most)); }
void CarriedCredit::line6_cal() {
  const double most = std::min(amount("line4"), amount("line5"));
  store(chosenClaim() ? claimChosen("line6_1", most) : most);
}

}  // namespace ledger::prov
