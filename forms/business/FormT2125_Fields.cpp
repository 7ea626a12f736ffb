// The field tables of form T2125, page by page. Page 5 holds the capital
// cost allowance schedule, page 6 its areas E and the vehicle charts.
#include <string>

#include "engine/field/FieldTypes.h"
#include "forms/business/FormT2125.h"
#include "forms/common/FieldRows.h"

namespace ledger::t2125 {

namespace {

using namespace rows;

// The digits repeat the names of the fields line13500 and line13900 in kFirst, so a change to a
// stored value has to be matched wherever line_in_T1 is compared. Professional income has its own
// line13700 and is not a choice here.
constexpr Choice kBusinessLines[] = {{"13500", "13500 Business income"}, {"13900", "13900 Commission income"}};
constexpr Choice kEmployerIds[] = {{"1", "Employer ID 1"}, {"2", "Employer ID 2"}, {"3", "Employer ID 3"}};

// These fields exist while the rest of the form is still undeclared, so whatever is read before
// first use has to stand here. Each name is declared once: line8299, line9946 and the month and
// day of the fiscal period's end are left out of the page functions below for that reason. Moving
// an entry to internalFields() would hide it from those early readers. Page 0 marks a field that
// belongs to none of the form's numbered pages.
constexpr FieldSpec kFirst[] = {
    name("first_name_ID", 0),
    name("last_name_ID", 0),
    date("deceased_year_ID", kYear, 0),
    date("deceased_month_ID", kMonth, 0),
    date("deceased_day_ID", kDay, 0),
    text("netfile", 0),
    text("netfile135", 0),
    text("netfile139", 0),
    text("netfile137", 0),
    money("only_income", 0, "Net self-employment income of this statement (0 for a loss)"),
    money("earnedIncome", 0, "Earned income of this statement (0 for a loss)"),
    money("line13500", 0, "13500 Net business income"),
    money("line13500fromT4", 0, "Business income also reported on a T4 slip of the same Employer ID"),
    money("line13900", 0, "13900 Net commission income"),
    money("line13900fromT4", 0, "Commission income also reported on a T4 slip of the same Employer ID"),
    money("line13700", 0, "13700 Net professional income"),
    money("line13700fromT4", 0, "Professional income also reported on a T4 slip of the same Employer ID"),
    money("line13499", 0, "13499 Gross business income"),
    money("line13899", 0, "13899 Gross commission income"),
    money("line13699", 0, "13699 Gross professional income"),
    money("T1139_lineG", 0, "Business income reconciled on form T1139 (line G)", "0"),
    money("T1139_lineL", 0, "Business income reconciled on form T1139 (line L)", "0"),
    money("noLine5554", 0, "Net income already exempt from CPP contributions on a T4 slip"),
    text("communalOrg", 1, "Communal organization (section 143)").tick().under("Part 1 - Identification"),
    text("line_in_T1", 1, "Line of the return that receives the business income").among(kBusinessLines),
    text("employer_id", 1, "Employer ID of the T4 slip that reports this income").among(kEmployerIds),
    text("reconciliation", 1, "Fiscal period that does not end on December 31 (form T1139)").tick(),
    date("fiscal_to_month", kMonth, 1, "Fiscal period to: month"),
    date("fiscal_to_day", kDay, 1, "Fiscal period to: day"),
    text("part1", 2, "Part 3A Business income").tick().under("Part 3 - Gross business or professional income"),
    text("part2", 2, "Part 3B Professional income").tick(),
    wholeMoney("line8299", 2, "8299 Gross business or professional income"),
    wholeMoney("line9946", 2, "9946 Your net income (loss)"),
};

// Page 1: the identification of the business and its web sites.
void addIdentification(prov::FieldList& out) {
  // These four amounts carry page 0 like the working fields of kFirst, but can wait for the first
  // use of the form.
  out.add(money("net_income", 0));
  out.add(money("capitalGain_deduction", 0));
  out.add(money("motor_expense", 0, "Motor vehicle expenses of form MOTOR", "0"));
  out.add(money("motor_interest", 0, "Interest and leasing costs of form MOTOR", "0"));
  // Form T776 declares the same tick with the same two MOTOR amounts. There the tick decides
  // whether line9281 takes motor_expense or 0.
  out.add(text("motor", 1, "Motor vehicle expenses worked out on form MOTOR").tick());
  out.add(text("name", 1, "Your name"));
  out.add(sin("SIN", 1, "Your social insurance number"));
  out.add(text("business_name", 1, "Name of the business"));
  // Spelled out as a FieldSpec because the field needs its own type, kBusinessNumber. The fifth
  // value is the page and the last the label, as in the shorter helper calls; the address below
  // also fills the third value, with kStreet.
  out.add(FieldSpec{"business_number", kBusinessNumber, 0, nullptr, 1, nullptr, "Business number"});
  out.add(FieldSpec{"business_address", kText, kStreet, nullptr, 1, nullptr, "Business address"});
  out.add(text("city", 1, "City"));
  out.add(postalCode("postal_code", 1, "Postal code"));
  out.add(date("fiscal_from_year", kYear, 1, "Fiscal period from: year"));
  out.add(date("fiscal_from_month", kMonth, 1, "Fiscal period from: month"));
  out.add(date("fiscal_from_day", kDay, 1, "Fiscal period from: day"));
  // Only the year of the period's end is declared here. Its month and day are already in kFirst,
  // and adding them again would declare them twice.
  out.add(date("fiscal_to_year", kYear, 1, "Fiscal period to: year"));
  out.add(text("last_year_business_yes", 1, "Was 2019 the last year of the business: yes").tick());
  out.add(text("last_year_business_no", 1, "Was 2019 the last year of the business: no").tick());
  out.add(text("main_product", 1, "Main product or service"));
  out.add(text("industry_code", 1, "Industry code"));
  out.add(FieldSpec{"tax_shelter_id_number", kTaxShelter, 0, nullptr, 1, nullptr, "Tax shelter identification number"});
  out.add(FieldSpec{"partnership_id_number", kPartnership, 0, nullptr, 1, nullptr,
                    "Partnership business number"});
  out.add(percent("percentage_of_partnership", 1, "4", "Your percentage of the partnership"));
  out.add(text("person_preparing_form", 1, "Name of the person or firm preparing this form"));
  out.add(text("accounting_method_cash", 1, "Accounting method: cash").tick());
  out.add(text("accounting_method_accrual", 1, "Accounting method: accrual").tick());
  // The number of sites is a field of its own, independent of the address fields: a count of 8
  // still leaves kWebsites addresses, url1 to url5.
  out.add(number("website_number", 1, "Number of web sites that earn income"))
      .under("Internet business activities");
  // Numbering starts at 1, giving url1 to url5. The joined name and label are temporaries that die
  // at the end of the statement, so add has to take its own copy of the text during the call; a
  // kept pointer would dangle. The same holds for the numbered rows of page 4.
  for (int i = 1; i <= kWebsites; ++i)
    out.add(text(("url" + std::to_string(i)).c_str(), 1, ("Web page or site address " + std::to_string(i)).c_str()));
  out.add(percent("website_percentage", 1, "0", "Percentage of gross income generated from the web sites"));
}

// Page 2: gross income and the cost of goods sold.
void addGrossIncome(prov::FieldList& out) {
  out.add(money("line_A", 2, "Line A Gross sales, commissions or fees (including GST/HST collected or collectible)"))
      .under("Part 3A - Business income");
  // Parts 3A and 3B both number their lines i to iv, so the prefixes part1_ and part2_ keep the
  // names apart. They follow the ticks part1 and part2 of kFirst, not the printed part numbers.
  out.add(money("part1_line_i", 2, "Line i GST/HST, PST and HST included in sales")).inner();
  out.add(money("line_B", 2, "Line B Subtotal: line A minus line i"));
  out.add(money("part1_line_ii", 2, "Line ii Reserves deducted last year")).inner();
  out.add(money("part1_line_iii", 2, "Line iii Reserves claimed this year")).inner();
  out.add(money("part1_line_iv", 2, "Line iv Line ii minus line iii (if negative, enter 0)"));
  out.add(money("line_C", 2, "Line C Adjusted gross sales: line B plus line iv"));
  out.add(money("line_D", 2, "Line D Professional fees (includes work-in-progress)"))
      .under("Part 3B - Professional income");
  out.add(money("part2_line_i", 2, "Line i GST/HST, PST and HST included in fees")).inner();
  out.add(money("line_E", 2, "Line E Subtotal: line D minus line i"));
  out.add(money("part2_line_ii", 2, "Line ii Work in progress at the start of the year")).inner();
  out.add(money("part2_line_iii", 2, "Line iii Work in progress at the end of the year")).inner();
  out.add(money("part2_line_iv", 2, "Line iv Line ii minus line iii (if negative, enter 0)"));
  out.add(money("part2_line_v", 2, "Line v Other adjustments to professional fees"));
  out.add(money("line_F", 2, "Line F Adjusted professional fees: line E plus lines iv and v"));
  // From here to page 4, lines with a four-digit code are declared with wholeMoney, while lettered
  // lines and subtotals use money. A new line should follow the same split.
  out.add(wholeMoney("line8000", 2, "8000 Adjusted gross sales plus adjusted professional fees"))
      .under("Part 3C - Gross income");
  // A separate field from part1_line_ii, although both labels speak of reserves deducted last
  // year: that one enters the sales adjustment of part 3A, this one the other income of part 3C.
  out.add(wholeMoney("line8290", 2, "8290 Reserves deducted last year")).inner();
  out.add(wholeMoney("line8230", 2, "8230 Other income")).inner();
  // One total in two fields, the first marked inner and the second not. Page 3 repeats the pattern
  // with line_O_1 and line_O.
  out.add(money("line_H_1", 2, "Line H Total of lines 8290 and 8230")).inner();
  out.add(money("line_H", 2, "Line H Total other income"));
  out.add(money("line_I", 2, "Line I Gross business income (part 3A)"));
  out.add(wholeMoney("line8300", 2, "8300 Opening inventory (include raw materials, goods in process and finished goods)"))
      .under("Part 4 - Cost of goods sold");
  out.add(wholeMoney("line8320", 2, "8320 Purchases during the year (net of returns, allowances and discounts)"));
  out.add(wholeMoney("line8360", 2, "8360 Direct wage costs"));
  out.add(wholeMoney("line8340", 2, "8340 Subcontracts"));
  out.add(wholeMoney("line8450", 2, "8450 Other costs"));
  out.add(money("income_subtotal", 2, "Total of lines 8300 to 8450"));
  out.add(wholeMoney("line8500", 2, "8500 Closing inventory (include raw materials, goods in process and finished goods)"));
  out.add(wholeMoney("line8518", 2, "8518 Cost of goods sold"));
  out.add(money("line_J", 2, "Line J Cost of goods sold (line 8518)"));
  out.add(wholeMoney("line8519", 2, "8519 Gross profit: line I minus line J"));
}

// Both members are plain pointers, so swapping name and label in a row would still compile. The
// string literals behind them last for the whole run.
struct Expense {
  const char* name;
  const char* label;
};
constexpr Expense kExpenses[] = {
    {"line8521", "8521 Advertising"},
    {"line8523", "8523 Meals and entertainment (allowable part only)"},
    {"line8590", "8590 Bad debts"},
    {"line8690", "8690 Insurance"},
    {"line8710", "8710 Interest and bank charges"},
    {"line8760", "8760 Business taxes, licences and memberships"},
    {"line8810", "8810 Office expenses"},
    {"line8811", "8811 Office stationery and supplies"},
    {"line8860", "8860 Professional fees (includes legal and accounting fees)"},
    {"line8871", "8871 Management and administration fees"},
    {"line8910", "8910 Rent"},
    {"line8960", "8960 Repairs and maintenance"},
    {"line9060", "9060 Salaries, wages and benefits (including employer's contributions)"},
    {"line9180", "9180 Property taxes"},
    {"line9200", "9200 Travel expenses"},
    {"line9220", "9220 Utilities"},
    {"line9224", "9224 Fuel costs (except for motor vehicles)"},
    {"line9275", "9275 Delivery, freight and express"},
};

// Page 3: expenses, net income and the partner's share.
void addExpenses(prov::FieldList& out) {
  out.add(money("line_K", 3, "Line K Gross profit or gross professional income")).under("Part 5 - Net income (loss) before adjustments");
  for (const Expense& e : kExpenses) out.add(wholeMoney(e.name, 3, e.label)).inner();
  out.add(wholeMoney("line9281", 3, "9281 Motor vehicle expenses (not including CCA)")).inner();
  out.add(wholeMoney("line9936", 3, "9936 Capital cost allowance (area A)")).inner();
  // Differs by one digit from other_expenses1, the name kHome hands to the home-expense fields of
  // page 4. Searches and renames have to tell the two apart.
  out.add(text("other_expenses", 3, "Description of the other expenses"));
  out.add(wholeMoney("line9270", 3, "9270 Other expenses")).inner();
  out.add(wholeMoney("line9368", 3, "9368 Total expenses")).inner();
  out.add(money("line_L", 3, "Line L Total expenses (line 9368)"));
  out.add(wholeMoney("line9369", 3, "9369 Net income (loss) before adjustments: line K minus line L"));
  out.add(money("line_M", 3, "Line M Your share of line 9369")).under("Part 6 - Your net income (loss)");
  out.add(wholeMoney("line9974", 3, "9974 GST/HST rebate for partners received in the year"));
  out.add(money("line_O_1", 3, "Line M plus line 9974")).inner();
  out.add(money("line_O", 3, "Line O Total"));
  out.add(wholeMoney("line9943", 3, "9943 Other amounts deductible from your share of the net partnership income"));
  out.add(money("line_Q", 3, "Line Q Net income (loss) after adjustments: line O minus line 9943"));
  out.add(wholeMoney("line9945", 3, "9945 Business-use-of-home expenses (part 7)"));
}

// Page 4: deductions from the partner's share, business-use-of-home
// expenses, the partners and the equity lines.
void addHomeAndPartners(prov::FieldList& out) {
  // Each pass adds a pair sharing one number: for 2, other_partnership_expense2 for the
  // description and other_partnership_expense_amount2 for the amount.
  for (int i = 1; i <= kPartnershipDeductions; ++i) {
    const std::string n = std::to_string(i);
    auto row = out.add(text(("other_partnership_expense" + n).c_str(), 4, ("Other deduction from your share " + n + ": description").c_str()));
    // Only the first row opens the heading; without the test it would be set on all five rows.
    if (i == 1) row.under("Other amounts deductible from your share of the net partnership income");
    out.add(money(("other_partnership_expense_amount" + n).c_str(), 4, ("Other deduction from your share " + n + ": amount").c_str())).inner();
  }
  out.add(money("other_partnership_expense_total", 4, "Total other amounts deductible (line 9943)"));
  // Stands between the deductions and the partners so that part 7 keeps its place on the page. The
  // page number and the heading come from kHome.
  vehicle::addHomeFields(out, kHome);
  for (int i = 1; i <= kPartners; ++i) {
    // For the third partner the two prefixes give the name partner3_first_name and the label
    // "Partner 3: first name". Form T776 builds its partner names from the same pattern.
    const std::string p = "partner" + std::to_string(i);
    const std::string w = "Partner " + std::to_string(i) + ": ";
    auto first = out.add(text((p + "_first_name").c_str(), 4, (w + "first name").c_str()));
    if (i == 1) first.under("Part 8 - Details of other partners");
    out.add(text((p + "_last_name").c_str(), 4, (w + "last name").c_str()));
    // Declared with signedMoney since a partner's share can be a loss.
    out.add(signedMoney((p + "_share").c_str(), 4, (w + "share of net income or loss").c_str()));
    out.add(percent((p + "_percentage").c_str(), 4, "4", (w + "percentage of the partnership").c_str()));
    out.add(text((p + "_address").c_str(), 4, (w + "address").c_str()));
  }
  out.add(wholeMoney("line9931", 4, "9931 Total business liabilities")).under("Part 9 - Details of equity");
  out.add(wholeMoney("line9932", 4, "9932 Drawings in 2019"));
  out.add(wholeMoney("line9933", 4, "9933 Capital contributions in 2019"));
  // Two flags with page 0 and no label; they are added along with page 4 but are not among its
  // lines.
  out.add(FieldSpec{"Dec31", kFlagText, 0, nullptr, 0, nullptr, nullptr});
  out.add(FieldSpec{"fiscalYearChange", kFlagText, 0, nullptr, 0, nullptr, nullptr});
}

// Pages 5 and 6: the capital cost allowance schedule, then the charts.
void addCapitalCost(prov::FieldList& out) {
  // Eight class rows on page 5. The row count has to agree with the one used by the calculations
  // that walk these rows.
  capital_cost::addAreaAFields(out, kClassRows, 5);
  out.add(money("total_CCA", 5, "Total capital cost allowance of area A"));
  // kAreas passes the same text, personal_part, to addAreasBToE with the label "Personal part", so
  // a rename has to consider both uses.
  out.add(money("personal_part", 5, "Personal part of the capital cost allowance"));
  // The page list in kAreas keeps areas B to D on page 5 and moves area E to page 6, ahead of the
  // charts.
  capital_cost::addAreasBToE(out, kAreas);
  vehicle::addChartFields(out, kCharts);
}

}  // namespace

// The span points straight at kFirst without copying it, which is sound for the whole run because
// the array has static storage.
std::span<const FieldSpec> firstFields() { return kFirst; }

const prov::FieldList& internalFields() {
  // Built by the first call and shared by every later one, so the list can not depend on the data
  // of a particular copy of the form. C++ runs this initialisation once even when threads meet
  // here.
  static const prov::FieldList list = [] {
    prov::FieldList l;
    // The calls follow the pages, so the fields enter the list in page order. A new group belongs
    // at its page's place, not simply at the end.
    addIdentification(l);
    addGrossIncome(l);
    addExpenses(l);
    addHomeAndPartners(l);
    addCapitalCost(l);
    return l;
  }();
  return list;
}

}  // namespace ledger::t2125
