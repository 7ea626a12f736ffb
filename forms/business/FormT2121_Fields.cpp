// The field tables of form T2121, page by page: identification (1), income,
// expenses and net income (2), partners and the home (3), the capital cost
// allowance (4), and the vehicle charts (5).
#include <string>

#include "engine/field/FieldTypes.h"
#include "forms/business/FormT2121_Tables.h"
#include "forms/common/FieldRows.h"

namespace ledger::t2121 {

namespace {

using namespace rows;

// The values must stay the IDs that line14300fromT4_cal compares as text and appends to "EI" to
// name a field of Sfield: "2" reads EI2. Another choice here would give 0 there until that test
// and the sources in kAtStartCalcs also know it.
constexpr Choice kEmployerIds[] = {{"1", "Employer ID 1"}, {"2", "Employer ID 2"}, {"3", "Employer ID 3"}};

// The results of kAtStartCalcs and the entries they depend on, such as line9946 and the end of the
// fiscal period, belong here, because those calculations are bound before the form's first use.
// Page 0 is none of the form's five pages.
void addFirst(FieldList& out) {
  farm::addIdentityFields(out);
  out.add(text("netfile", 0));
  out.add(money("only_income", 0, "Net fishing income of this statement (0 for a loss)"));
  out.add(money("earnedIncome", 0, "Earned income of this statement (0 for a loss)"));
  out.add(money("line14300", 0, "14300 Net fishing income (loss)"));
  // Takes the whole of line14300, a loss too: with Employer ID 1 and a net of -2000 it is -2000
  // when EI1 is not 0, and 0 when it is.
  out.add(money("line14300fromT4", 0, "Fishing income also reported on a T4 slip of the same Employer ID"));
  farm::addReconciledFields(out);
  out.add(text("communalOrg", 1, "Communal organization (section 143)").tick().under("Identification"));
  out.add(text("employer_id", 1, "Employer ID of the T4 slip that reports this income").among(kEmployerIds));
  out.add(text("reconciliation", 1, "Fiscal period that does not end on December 31 (form T1139)").tick());
  out.add(date("fiscal_to_month", kMonth, 1, "Fiscal period to: month"));
  out.add(date("fiscal_to_day", kDay, 1, "Fiscal period to: day"));
  out.add(wholeMoney("line8299", 2, "8299 Gross fishing income").under("Income"));
  out.add(wholeMoney("line9946", 2, "9946 Your net income (loss)"));
}

void addIdentification(FieldList& out) {
  out.add(money("net_income", 0));
  out.add(money("capitalGain_deduction", 0));
  out.add(text("name", 1, "Your name"));
  out.add(sin("SIN", 1, "Your social insurance number"));
  farm::addFiscalPeriodStart(out, 1);
  // Form_Change pairs this tick with the next one by name, so a renamed field must be renamed
  // there too.
  out.add(text("final_year_fishing_yes", 1, "Was 2019 the last year of the fishing business: yes").tick());
  out.add(text("final_year_fishing_no", 1, "Was 2019 the last year of the fishing business: no").tick());
  out.add(text("boat_name", 1, "Name of the business or boat"));
  out.add(text("CFV_licence", 1, "Commercial fishing vessel (CFV) or licence number"));
  out.add(text("industry_code", 1, "Industry code"));
  out.add(text("main_species", 1, "Main species caught"));
  out.add(text("city_province", 1, "City and province or territory of the business"));
  out.add(postalCode("postal_code", 1, "Postal code"));
  out.add(rows::partnership("partnership_id_number", 1, "Partnership business number"));
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    out.add(text(("person_preparing_form" + n).c_str(), 1, ("Address of the business, line " + n).c_str()));
  }
  out.add(rows::taxShelter("tax_shelter_id_number", 1, "Tax shelter identification number"));
  out.add(rows::businessNumber("business_number", 1, "Business number"));
  out.add(percent("percentage_of_partnership", 1, "4", "Your percentage of the partnership"));
  farm::addAccountingAndWebsites(out, 1);
}

void addIncomeAndExpenses(FieldList& out) {
  // Names and labels are two arrays matched by index: i = 5 gives income6, "Sharesperson income".
  // line8299_cal sums the whole of kIncome, so an eighth item also needs this bound raised and a
  // source added to line8299 in kCalcs.
  for (int i = 0; i < 7; ++i) {
    auto row = out.add(money(kIncome[i], 2, kIncomeLabels[i]));
    row.inner();
    if (i == 0) row.under("Income");
  }
  out.add(text("sharesperson_income1", 2, "Sharesperson income: from whom, 1"));
  out.add(text("sharesperson_income2", 2, "Sharesperson income: from whom, 2"));
  out.add(text("other_income", 2, "Description of other income"));
  out.add(wholeMoney("line9600", 2, "9600 Other income")).inner();
  out.add(money("line8299_1", 2, "Gross fishing income (line 8299)"));
  bool first = true;
  // The same table feeds the sum in expense_subtotal2_cal and its sources in addRowSources, so a
  // line added to it is declared, summed and recalculated together. Filing it takes an entry in
  // kCodedLines as well. The first row of the table carries the heading.
  for (const Line& l : kExpenseLines) {
    auto row = out.add(wholeMoney(l.name, 2, l.label));
    row.inner();
    if (first) row.under("Expenses");
    first = false;
  }
  out.add(money("expense1", 2, "Repairs: boat")).inner();
  out.add(money("expense2", 2, "Repairs: engine")).inner();
  out.add(money("expense3", 2, "Repairs: gear and other")).inner();
  out.add(money("expense_subtotal1", 2, "Total repairs"));
  out.add(money("expense5", 2, "Minus: insurance recoveries of the repairs")).inner();
  out.add(wholeMoney("line8963", 2, "8963 Repairs (net of the recoveries)"));
  // Not in kExpenseLines, like line9270 below: expense_subtotal2_cal adds both by name.
  out.add(money("line8963_1", 2, "Repairs (line 8963)")).inner();
  out.add(text("other_expense1", 2, "Description of other expenses 1"));
  out.add(text("other_expense2", 2, "Description of other expenses 2"));
  out.add(wholeMoney("line9270", 2, "9270 Other expenses")).inner();
  out.add(money("expense_subtotal2", 2, "Subtotal of the expenses"));
  // Joins the expenses after the subtotal, in line9368_cal. A schedule total of 5000 less a
  // personal part of 1200 and a home allowance of 300 gives 3500; a total of 1000 with the same
  // deductions gives 0.
  out.add(wholeMoney("line9936", 2, "9936 Capital cost allowance (area A)")).inner();
  out.add(wholeMoney("line9368", 2, "9368 Total fishing expenses"));
  out.add(money("line_b", 2, "Line b Total fishing expenses (line 9368)"));
  out.add(wholeMoney("line9369", 2, "9369 Net income (loss) before adjustments"));
  out.add(money("line_c", 2, "Line c Your share of line 9369")).under("Your net income (loss)");
  out.add(wholeMoney("line9974", 2, "9974 GST/HST rebate for partners received in the year"));
  out.add(money("line_d_1", 2, "Line c plus line 9974")).inner();
  out.add(money("line_d", 2, "Line d Total"));
  out.add(wholeMoney("line9943", 2, "9943 Other amounts deductible from your share of the net partnership income"));
  out.add(money("line_e", 2, "Line e Net income (loss) after adjustments: line d minus line 9943"));
  out.add(wholeMoney("line9945", 2, "9945 Business-use-of-home expenses"));
}

void addCapitalCost(FieldList& out) {
  farm::addClassRows(out, 4, true);
  // blockCalcs binds the area calculations with this same kAreas, which keeps field names and row
  // counts in step; its personal_part is what line9936_cal takes off.
  capital_cost::addAreasBToE(out, kAreas);
}

}  // namespace

void addFirstFields(FieldList& out) { addFirst(out); }

// Runs on first use, through the pointer in kTables, and adds the fields that most of kCalcs and
// the block calculations work on.
void addInternalFields(FieldList& out) {
  addIdentification(out);
  addIncomeAndExpenses(out);
  farm::addHomeAndPartners(out, kHome, farm::PartnersAfterEquity::no);
  addCapitalCost(out);
  vehicle::addChartFields(out, kCharts);
  farm::addFiscalFlags(out, 0);
}

}  // namespace ledger::t2121
