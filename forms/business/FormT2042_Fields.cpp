// The field tables of form T2042, page by page: identification (1), income
// (2), expenses and net income (3), partners and the home (4), the capital
// cost allowance (5), and the vehicle charts (6).
#include <string>

#include "engine/field/FieldTypes.h"
#include "forms/business/FormT2042.h"
#include "forms/business/FormT2042_Tables.h"
#include "forms/common/FieldRows.h"

namespace ledger::t2042 {

namespace {

using namespace rows;

// The choice is read back as text: line14100_cal and line54950_cal hand it to the farm loss rules,
// so a letter changed here has to change there too.
constexpr Choice kLossClasses[] = {
    {"F", "F Farming is a chief source of income: the whole loss is deductible"},
    {"P", "P Restricted farm loss: farming is not a chief source of income"},
    {"N", "N The operation is not a business: no loss is deductible"}};

// A copy has these rows while it still waits for its first use, so each field that kAtStartCalcs
// calculates or reads has to be among them.
void addFirst(prov::FieldList& out) {
  farm::addIdentityFields(out);
  // Holds "1" while line9659 or line9946 is not 0 and is empty otherwise. The field exists from
  // the start, but its calculation is declared on first use.
  out.add(text("netfile", 0));
  // Keeps losses out of a sum over the copies: with line14100 at 30,000 on one copy and -8,000 on
  // another, line14100 sums to 22,000 and only_income to 30,000.
  out.add(money("only_income", 0, "Net farming income of this statement (0 for a loss)"));
  out.add(money("earnedIncome", 0, "Earned income of this statement (0 for a loss)"));
  out.add(money("line14100", 0, "14100 Net farming income (loss)"));
  out.add(signedMoney("line14100_1", 0, "Restricted farm loss of this statement not deductible this year"));
  farm::addReconciledFields(out);
  out.add(wholeMoney("line54950", 0, "54950 Restricted farm loss of the operation"));
  out.add(text("communalOrg", 1, "Communal organization (section 143)").tick().under("Identification"));
  out.add(text("reconciliation", 1, "Fiscal period that does not end on December 31 (form T1139)").tick());
  out.add(text("farm_loss_type", 1, "Class of a farm loss").among(kLossClasses));
  out.add(date("fiscal_to_month", kMonth, 1, "Fiscal period to: month"));
  out.add(date("fiscal_to_day", kDay, 1, "Fiscal period to: day"));
  // This line and line9946 are declared here and so are left out of addIncome and addExpenses.
  out.add(wholeMoney("line9659", 2, "9659 Gross income").under("Income"));
  out.add(wholeMoney("line9946", 3, "9946 Your net income (loss)"));
}

void addIdentification(prov::FieldList& out) {
  out.add(money("net_income", 0));
  out.add(money("capitalGain_deduction", 0));
  // Counts only while `motor` is ticked: with chartA_line15 at 1,200 and 3,000 here, line9819 is
  // 4,200 when ticked and 1,200 when not.
  out.add(money("motor_expense", 0, "Motor vehicle expenses of form MOTOR", "0"));
  out.add(money("motor_interest", 0, "Interest and leasing costs of form MOTOR", "0"));
  out.add(text("motor", 1, "Motor vehicle expenses worked out on form MOTOR").tick());
  out.add(text("name", 1, "Your name"));
  out.add(sin("SIN", 1, "Your social insurance number"));
  farm::addFiscalPeriodStart(out, 1);
  out.add(text("last_year_farming_yes", 1, "Was 2019 the last year of the farming business: yes").tick());
  out.add(text("last_year_farming_no", 1, "Was 2019 the last year of the farming business: no").tick());
  out.add(text("farm_name", 1, "Name of the farm"));
  out.add(FieldSpec{"farm_address", kText, kStreet, nullptr, 1, nullptr, "Farm address"});
  out.add(text("industry_code", 1, "Industry code"));
  out.add(text("main_product", 1, "Main product"));
  out.add(text("township", 1, "City, town or township"));
  out.add(postalCode("postal_code", 1, "Postal code"));
  out.add(FieldSpec{"tax_shelter_id_number", kTaxShelter, 0, nullptr, 1, nullptr, "Tax shelter identification number"});
  out.add(FieldSpec{"partnership_id_number", kPartnership, 0, nullptr, 1, nullptr, "Partnership business number"});
  out.add(text("person_preparing_form", 1, "Name of the person or firm preparing this form"));
  out.add(FieldSpec{"business_number", kBusinessNumber, 0, nullptr, 1, nullptr, "Business number"});
  out.add(percent("percentage_of_partnership", 1, "4", "Your percentage of the partnership"));
  farm::addAccountingAndWebsites(out, 1);
}

// The rows come from the table that line9659 sums and takes its sources from, so a line added
// there is shown and counted together. The lines to file are listed apart, in kCodedLines.
void addIncome(prov::FieldList& out) {
  bool first = true;
  for (const Line& l : kIncomeLines) {
    // The three descriptions go in just above line9600, wherever the table puts it; without a line
    // of that name they are not declared at all. The conversion to std::string makes this a
    // comparison of text, not of addresses.
    if (std::string(l.name) == "line9600") {
      for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        out.add(text(("other_income" + n).c_str(), 2, ("Description of other income " + n).c_str()));
      }
    }
    auto row = out.add(l.cents ? money(l.name, 2, l.label) : wholeMoney(l.name, 2, l.label));
    row.inner();
    if (first) row.under("Income");
    first = false;
  }
}

void addExpenses(prov::FieldList& out) {
  out.add(money("line_a", 3, "Line a Gross income (line 9659)")).under("Expenses");
  for (const Line& l : kExpenseLines) out.add(wholeMoney(l.name, 3, l.label)).inner();
  out.add(text("other_expense1", 3, "Description of other expense 1"));
  out.add(text("other_expense2", 3, "Description of other expense 2"));
  out.add(money("other_expense_amount1", 3, "Other expense 1")).inner();
  out.add(money("other_expense_amount2", 3, "Other expense 2")).inner();
  // The two amounts add up here, and line9790_1 carries the sum into expenses_subtotal beside the
  // lines of kExpenseLines. Listing line9790 in that table as well would count it twice.
  out.add(wholeMoney("line9790", 3, "9790 Other expenses"));
  out.add(money("line9790_1", 3, "Other expenses (line 9790)")).inner();
  out.add(money("expenses_subtotal", 3, "Subtotal of the expenses"));
  // The floor of 0 applies before the Part XVII allowance is added: a total_CCA of 1,000, a
  // personal part of 1,200 and a Part XVII total of 300 give 300, not 100.
  out.add(wholeMoney("line9936", 3, "9936 Capital cost allowance (area A)")).inner();
  out.add(wholeMoney("line9898", 3, "9898 Total farm expenses"));
  out.add(money("line_b", 3, "Line b Total farm expenses (line 9898)"));
  out.add(wholeMoney("line9899", 3, "9899 Net income (loss) before adjustments: line a minus line b"));
  out.add(wholeMoney("line9941", 3, "9941 Optional inventory adjustment included in 2019")).inner();
  out.add(wholeMoney("line9942", 3, "9942 Mandatory inventory adjustment included in 2019")).inner();
  out.add(money("line_c", 3, "Line c Total of the three lines above"));
  // The names of lines c to f also stand in kTables, through which the shared methods read them,
  // so a line renamed here must be renamed there.
  out.add(money("line_d", 3, "Line d Your share of line c")).under("Your net income (loss)");
  out.add(wholeMoney("line9974", 3, "9974 GST/HST rebate for partners received in the year"));
  out.add(money("line_e", 3, "Line e Line d plus line 9974"));
  out.add(money("line_e_1", 3, "Line e")).inner();
  out.add(wholeMoney("line9943", 3, "9943 Other amounts deductible from your share of the net partnership income"));
  out.add(money("line_f", 3, "Line f Net income (loss) after adjustments: line e minus line 9943"));
  out.add(wholeMoney("line9945", 3, "9945 Business-use-of-home expenses"));
}

void addCapitalCost(prov::FieldList& out) {
  farm::addClassRows(out, 5, false);
  capital_cost::addPartXVIIFields(out, 5);
  // blockCalcs() binds the calculations of the areas from the same kAreas, which keeps fields and
  // methods in step; kCharts does the same for the vehicle charts.
  capital_cost::addAreasBToE(out, kAreas);
  out.add(wholeMoney("line9929", 5, "9929 Total of the capital cost of land additions of the year"));
  out.add(wholeMoney("line9930", 5, "9930 Total of the proceeds of land dispositions of the year"));
}

}  // namespace

void addFirstFields(prov::FieldList& out) { addFirst(out); }

// Runs once, and its list then serves every copy, so no row may depend on the state of one copy.
void addInternalFields(prov::FieldList& out) {
  addIdentification(out);
  addIncome(out);
  addExpenses(out);
  farm::addHomeAndPartners(out, kHome, farm::PartnersAfterEquity::yes);
  addCapitalCost(out);
  vehicle::addChartFields(out, kCharts);
  farm::addFiscalFlags(out, 0);
}

}  // namespace ledger::t2042
