// What the farming statement T2042 and the fishing statement T2121 share.
#include <algorithm>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Helpers.h"
#include "forms/business/FormT2042.h"
#include "forms/business/ShareCheck.h"
#include "forms/common/FieldRows.h"
#include "forms/common/RowRuns.h"
#include "forms/common/VehicleCharts.h"
#include "forms/federal/LineReads.h"

namespace ledger::farm {

using namespace lines;

namespace {

// A part of the date of death as a whole number, "0" when empty.
void storeDatePart(const char* field) { FormData::storeText(std::to_string(static_cast<int>(amount(field, "ID")))); }

}  // namespace

// The calculated field needs each of these lines as a source. T2042 declares them in addRowSources
// from the same tables, so a line added to a table is both summed and watched.
double sumOf(std::span<const Line> lines) {
  double total = 0;
  for (const Line& l : lines) total += amount(l.name);
  return total;
}

// hasChildForm is set on every copy, whether or not a box that adds a child is ticked yet.
void StatementCopy::declareFirst(const prov::FieldList& first) {
  FormData::add_fields();
  hasChildForm = true;
  declare(first.rows());
  declareClassFilingLines();
}

// The answer 0 lets the copy print and -1 keeps it out. While the parent's internalField is set
// the form still waits for its first use, so no line is looked at.
int StatementCopy::printedWhenAny(std::initializer_list<const char*> lines) {
  if (parent && parent->internalField) return -1;
  for (const char* line : lines)
    if (const FieldData* f = field(line); f && numValueOf(f) != 0) return 0;
  // Reached when each of the lines is either 0 or not declared on this copy; a missing field
  // counts as nothing to print.
  return -1;
}

// A net of exactly 0 takes the second path here, while storeEarnedPart passes it to store(). A
// loss of 5,000 ends as a whole 0 in both.
void StatementCopy::storeIncomePart(double net) {
  if (net > 0) return store(net);
  storeWhole(0);
}
void StatementCopy::storeEarnedPart(double net) {
  if (net < 0) return storeWhole(0);
  store(net);
}

void StatementCopy::first_name_ID_cal() { storeFromID("first_name"); }
void StatementCopy::last_name_ID_cal() { storeFromID("last_name"); }
void StatementCopy::deceased_year_ID_cal() { storeDatePart("deceased_year"); }
void StatementCopy::deceased_month_ID_cal() { storeDatePart("deceased_month"); }
void StatementCopy::deceased_day_ID_cal() { storeDatePart("deceased_day"); }
// The blank stands between the names also when one of them is empty.
void StatementCopy::name_cal() {
  storeText(fieldValue("first_name", "ID").text() + " " + fieldValue("last_name", "ID").text());
}
void StatementCopy::SIN_cal() { storeFromID("SIN"); }
void StatementCopy::capitalGain_deduction_cal() { store(amount("line25400", "T1")); }
void StatementCopy::net_income_cal() { store(amount("line9946")); }
// The rows summed, the sources listed in sharedCalcs() and the fields declared by
// addPartnershipDeductions all run to kPartnershipDeductions. A row missing from the sources would
// not update the total when it is entered.
void StatementCopy::other_partnership_expense_total_cal() {
  store(rowSum("other_partnership_expense_amount", 1, kPartnershipDeductions));
}
void StatementCopy::line9943_cal() { store(amount("other_partnership_expense_total")); }
void StatementCopy::line9945_cal() { store(amount("home_expense16")); }
void StatementCopy::total_CCA_cal() { store(capital_cost::totalCCA(kClassRows)); }

// An entered 0 can not be told from an empty percentage, so it also leaves the whole amount. The
// share multiplies as it is read: 0.25 on 40,000 gives 10,000.
void StatementCopy::partnerShare_cal() {
  const char* const net = netLines().beforeShare;
  const double share = amount("percentage_of_partnership");
  store(share != 0 ? amount(net) * share : amount(net));
}
// The steps from here to line9946 form one chain, each reading the line stored before it. For
// T2042, a line_d of 20,000 with 500 on line9974 gives 20,500 on line_e and line_e_1; 1,500 on
// line9943 leaves 19,000 on line_f, and a home claim of 4,000 makes line9946 15,000.
void StatementCopy::withOther_cal() { store(amount(netLines().share) + amount("line9974")); }
void StatementCopy::carried_cal() { store(amount(netLines().withOther)); }
void StatementCopy::left_cal() { store(amount(netLines().carried) - amount("line9943")); }
// A loss leaves no room for a home claim: -1,500 gives a limit of 0. Only the limit is floored;
// line9946 starts again from the unfloored line and keeps the loss.
void StatementCopy::home_expense14_cal() { store(atLeastZero(amount(netLines().left))); }
void StatementCopy::line9946_cal() { store(amount(netLines().left) - amount("line9945")); }

// Without the tick the T1139 lines are ignored, whatever they hold. With it, an end of 12 and 31
// takes line L, while 6 and 30, or an empty month or day, takes line G.
double StatementCopy::reconciledNet() {
  if (!ticked("reconciliation")) return amount("line9946");
  const bool december31 = amount("fiscal_to_month") == 12 && amount("fiscal_to_day") == 31;
  return amount(december31 ? "T1139_lineL" : "T1139_lineG");
}

// Has to name each field reconciledNet() reads, or a change of that field would not work the net
// income out again. T2042 writes the same names out in kAtStartCalcs, so a new read goes into both
// lists.
std::vector<std::string> StatementCopy::reconciledSources() {
  return {"reconciliation", "line9946", "fiscal_to_month", "fiscal_to_day", "T1139_lineG", "T1139_lineL"};
}

// The 1 is the child slot that the T2042 form type ties to `reconciliation`; its MOTOR child has
// slot 3. Other fields pass through untouched, so Form_Change can call this for any change.
void StatementCopy::coupleReconciliation(FieldData& f) {
  if (nameOf(f) == "reconciliation") coupleForms(f, "T1139", 1);
}

// Each field is looked up first and skipped when this copy does not have it, as with the two
// flags, which are declared only on first use.
void StatementCopy::init_value() {
  if (FieldData* f = field("Dec31")) setValueOf(f, "True");
  if (FieldData* f = field("fiscalYearChange")) setValueOf(f, "False");
  // Emptied before the lease limits below are calculated, so that they are worked out for no
  // period and not for an earlier value.
  if (FieldData* f = field("lease_year")) setValueOf(f, "");
  for (const char* line : vehicle::kLeaseLimitFields)
    if (FieldData* f = field(line)) calculateField(f);
  const auto keepZero = [this](const std::string& name) {
    if (FieldData* f = field(name)) noAutoClearOf(f) = true;
  };
  keepZero("website_number");
  keepZero("website_percentage");
  for (int i = 1; i <= kPartners; ++i) keepZero("partner" + std::to_string(i) + "_first_name");
  for (int i = 1; i <= kClassRows; ++i) keepZero(rowName("CCA_claim", i));
  if (FieldData* f = field("accounting_method_accrual")) setValueOf(f, "X");
}

bool StatementCopy::printsField(const FieldData& f) const { return vehicle::chartFieldPrints(*this, f); }

// The checks stop at the first one that fails, so an entry brings up one message at a time.
bool StatementCopy::form_validate(FieldData& f) {
  return percentWithin100(f, "website_percentage",
                          "Percentage of gross income from website can't be greater than 100%.") &&
         partnershipShareWithin100(f);
}

// Built on the first call and then shared by the statements. A name like "ID+first_name" is a
// source on another form: the field first_name of form ID.
const prov::CalcList& identityCalcs() {
  static const prov::CalcList list = [] {
    using S = StatementCopy;
    prov::CalcList l;
    l.add("first_name_ID", &S::first_name_ID_cal, {"ID+first_name"});
    l.add("last_name_ID", &S::last_name_ID_cal, {"ID+last_name"});
    l.add("deceased_year_ID", &S::deceased_year_ID_cal, {"ID+deceased_year"});
    l.add("deceased_month_ID", &S::deceased_month_ID_cal, {"ID+deceased_month"});
    l.add("deceased_day_ID", &S::deceased_day_ID_cal, {"ID+deceased_day"});
    return l;
  }();
  return list;
}

const prov::CalcList& sharedCalcs() {
  static const prov::CalcList list = [] {
    using S = StatementCopy;
    prov::CalcList l;
    l.add("name", &S::name_cal, {"ID+first_name", "ID+last_name"});
    l.add("SIN", &S::SIN_cal, {"ID+SIN"});
    // The names are built with the same count as the sum in other_partnership_expense_total_cal,
    // so that each of its rows is a source.
    std::vector<std::string> deductions;
    for (int i = 1; i <= kPartnershipDeductions; ++i) deductions.push_back(rowName("other_partnership_expense_amount", i));
    l.add("other_partnership_expense_total", &S::other_partnership_expense_total_cal, std::move(deductions));
    l.add("line9943", &S::line9943_cal, {"other_partnership_expense_total"});
    l.add("line9945", &S::line9945_cal, {"home_expense16"});
    // net_income copies line9946, before any reconciliation; the amount after it is on line14100.
    l.add("net_income", &S::net_income_cal, {"line9946"});
    l.add("capitalGain_deduction", &S::capitalGain_deduction_cal, {"T1+line25400"});
    // One allowance for each class row. kClassRows also sets the rows that addClassRows declares
    // and total_CCA_cal adds, so the three change together.
    std::vector<std::string> allowances;
    for (int i = 1; i <= kClassRows; ++i) allowances.push_back(rowName("CCA", i));
    l.add("total_CCA", &S::total_CCA_cal, std::move(allowances));
    vehicle::addHomeCalcs<S>(l);
    return l;
  }();
  return list;
}

// The names match the list in identityCalcs() one for one; a field added to one belongs in the
// other.
void addIdentityFields(prov::FieldList& out) {
  using namespace rows;
  out.add(text("first_name_ID", 0));
  out.add(text("last_name_ID", 0));
  out.add(date("deceased_year_ID", kYear, 0));
  out.add(date("deceased_month_ID", kMonth, 0));
  out.add(date("deceased_day_ID", kDay, 0));
}

// Needed before first use, since they are sources of line14100.
void addReconciledFields(prov::FieldList& out) {
  using namespace rows;
  out.add(money("T1139_lineG", 0, "Income reconciled on form T1139 (line G)", "0"));
  out.add(money("T1139_lineL", 0, "Income reconciled on form T1139 (line L)", "0"));
}

void addFiscalPeriodStart(prov::FieldList& out, int page) {
  using namespace rows;
  out.add(date("fiscal_from_year", kYear, page, "Fiscal period from: year"));
  out.add(date("fiscal_from_month", kMonth, page, "Fiscal period from: month"));
  out.add(date("fiscal_from_day", kDay, page, "Fiscal period from: day"));
  out.add(date("fiscal_to_year", kYear, page, "Fiscal period to: year"));
}

// init_value() ticks the accrual box, and Form_Change pairs the two boxes by these names.
void addAccountingAndWebsites(prov::FieldList& out, int page) {
  using namespace rows;
  out.add(text("accounting_method_cash", page, "Accounting method: cash").tick());
  out.add(text("accounting_method_accrual", page, "Accounting method: accrual").tick());
  out.add(number("website_number", page, "Number of web sites that earn income")).under("Internet business activities");
  for (int i = 1; i <= kWebsites; ++i) {
    const std::string n = std::to_string(i);
    out.add(text(("url" + n).c_str(), page, ("Web page or site address " + n).c_str()));
  }
  out.add(percent("website_percentage", page, "0", "Percentage of gross income generated from the web sites"));
}

namespace {

void addPartnershipDeductions(prov::FieldList& out, int page) {
  using namespace rows;
  for (int i = 1; i <= kPartnershipDeductions; ++i) {
    const std::string n = std::to_string(i);
    auto row = out.add(text(("other_partnership_expense" + n).c_str(), page,
                            ("Other deduction from your share " + n + ": description").c_str()));
    if (i == 1) row.under("Other amounts deductible from your share of the net partnership income");
    out.add(money(("other_partnership_expense_amount" + n).c_str(), page,
                  ("Other deduction from your share " + n + ": amount").c_str()))
        .inner();
  }
  out.add(money("other_partnership_expense_total", page, "Total other amounts deductible (line 9943)"));
}

// init_value() builds the first-name fields by the same pattern, "partner1_first_name" and so on,
// to keep an entered 0. A pattern changed only here would make it skip them silently.
void addPartners(prov::FieldList& out, int page) {
  using namespace rows;
  for (int i = 1; i <= kPartners; ++i) {
    const std::string p = "partner" + std::to_string(i);
    const std::string w = "Partner " + std::to_string(i) + ": ";
    auto first = out.add(text((p + "_first_name").c_str(), page, (w + "first name").c_str()));
    if (i == 1) first.under("Details of other partners");
    out.add(text((p + "_last_name").c_str(), page, (w + "last name").c_str()));
    out.add(signedMoney((p + "_share").c_str(), page, (w + "share of net income or loss").c_str()));
    out.add(percent((p + "_percentage").c_str(), page, "4", (w + "percentage of the partnership").c_str()));
    out.add(text((p + "_address").c_str(), page, (w + "address").c_str()));
  }
}

void addEquity(prov::FieldList& out, int page) {
  using namespace rows;
  out.add(wholeMoney("line9931", page, "9931 Total business liabilities")).under("Details of equity");
  out.add(wholeMoney("line9932", page, "9932 Drawings in 2019"));
  out.add(wholeMoney("line9933", page, "9933 Capital contributions in 2019"));
}

}  // namespace

// All the rows go on the page of the home layout; `order` changes only the sequence of the last
// two blocks.
void addHomeAndPartners(prov::FieldList& out, const vehicle::HomeLayout& home, PartnersAfterEquity order) {
  addPartnershipDeductions(out, home.page);
  vehicle::addHomeFields(out, home);
  if (order == PartnersAfterEquity::yes) {
    addEquity(out, home.page);
    addPartners(out, home.page);
  } else {
    addPartners(out, home.page);
    addEquity(out, home.page);
  }
}

void addFiscalFlags(prov::FieldList& out, int page) {
  out.add(FieldSpec{"Dec31", kFlagText, 0, nullptr, page, nullptr, nullptr});
  out.add(FieldSpec{"fiscalYearChange", kFlagText, 0, nullptr, page, nullptr, nullptr});
}

// The flag changes only the order of the two rows. Calculations such as line9936 find them by
// name, so the amounts are the same either way.
void addClassRows(prov::FieldList& out, int page, bool personalPartFirst) {
  using namespace rows;
  capital_cost::addAreaAFields(out, kClassRows, page);
  const FieldSpec total = money("total_CCA", page, "Total capital cost allowance of area A");
  const FieldSpec personal = money("personal_part", page, "Personal part of the capital cost allowance");
  out.add(personalPartFirst ? personal : total);
  out.add(personalPartFirst ? total : personal);
}

}  // namespace ledger::farm
