/*
 * Declares the fields of a farm income and expense statement and works out its amounts, from the
 * entered rows to the net income and the loss lines. The add functions fill a list of field
 * descriptions, with a Layout giving the pages and telling the first statement from later ones;
 * the tables pair a field with its calculation and the fields that calculation reads. Calculations
 * pass values on through the form's fields alone: sales and other income lead to line9959, the
 * three expense totals to line9968, and their difference runs through adjustments, share and home
 * expenses to line9946, which feeds line14100. A change to a formula therefore needs the same
 * change in the table's list of read fields.
 */
#include "forms/business/FarmProgram.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/business/ShareCheck.h"
#include "forms/common/FarmLoss.h"
#include "forms/common/FieldRows.h"
#include "forms/common/RowRuns.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

namespace farm_program {

namespace {

// The stored value is the number, the wording is only what is shown. init_value relies on "1"
// being the accrual method.
constexpr Choice kAccountingMethods[] = {{"1", "Accrual"}, {"2", "Cash"}};

// One amount line of the statement. The lists of these serve twice: addLines declares a field for
// each entry and sumOf adds the same entries up, so a line put in a list is both shown and
// totalled. The tables of calculations do not read these lists; a new line must also be named
// there among the fields its total reads.
struct Line {
  const char* name;
  const char* label;
};

// Program payments and other income, to total B.
constexpr Line kIncomeLines[] = {
    {"line9540", "9540 Program payments"},
    {"line9544", "9544 Insurance proceeds"},
    {"line9574", "9574 Resales, rebates and GST/HST for allowable expenses"},
    {"line9575", "9575 Resales, rebates and GST/HST for non-allowable expenses"},
    {"line9601", "9601 Custom or contract work"},
    {"line9605", "9605 Patronage dividends"},
    {"line9607", "9607 Interest income"},
    {"line9610", "9610 Gravel"},
    {"line9611", "9611 Trucking"},
    {"line9612", "9612 Resale of commodities purchased"},
    {"line9613", "9613 Leases (gas, oil well, surface, etc.)"},
    {"line9614", "9614 Machine rentals"},
};

// Expenses the programs do not allow, to total E (line 9896, the other
// expenses, closes the list).
constexpr Line kNonAllowableLines[] = {
    {"line9760", "9760 Machinery repairs, licences and insurance"},
    {"line9765", "9765 Machinery lease"},
    {"line9792", "9792 Advertising, marketing costs and promotion"},
    {"line9795", "9795 Building and fence repairs"},
    {"line9796", "9796 Clearing, levelling and draining land"},
    {"line9798", "9798 Agricultural contract work and custom work"},
    {"line9804", "9804 Other insurance premiums"},
    {"line9805", "9805 Interest and bank charges"},
    {"line9807", "9807 Professional fees"},
    {"line9808", "9808 Office expenses"},
    {"line9809", "9809 Memberships and subscriptions"},
    {"line9810", "9810 Property taxes"},
    {"line9811", "9811 Rent (land, buildings and pasture)"},
    {"line9816", "9816 Salaries not at arm's length"},
    {"line9819", "9819 Motor vehicle expenses (not including interest and leasing costs)"},
    {"line9820", "9820 Small tools"},
    {"line9821", "9821 Soil testing"},
    {"line9823", "9823 Licences and permits"},
    {"line9824", "9824 Telephone and utilities"},
    {"line9825", "9825 Quota rental"},
    {"line9826", "9826 Gravel"},
    {"line9827", "9827 Purchases of commodities resold"},
    {"line9829", "9829 Motor vehicle interest and leasing costs"},
    {"line9936", "9936 Capital cost allowance (form T1175)"},
    {"line9937", "9937 Optional inventory adjustment included in 2018"},
    {"line9938", "9938 Mandatory inventory adjustment included in 2018"},
    {"line9896", "9896 Other expenses (the lines below, and the business-use-of-home expenses of form T1175)"},
};

// Expenses the programs allow, to total D.
constexpr Line kAllowableLines[] = {
    {"line9661", "9661 Containers, twine and baling wire"},
    {"line9662", "9662 Fertilizers and lime"},
    {"line9663", "9663 Pesticides (herbicides, insecticides, fungicides)"},
    {"line9665", "9665 Production insurance premiums"},
    {"line9713", "9713 Veterinary fees, medicine and breeding fees"},
    {"line9714", "9714 Minerals and salts"},
    {"line9764", "9764 Machinery fuel"},
    {"line9799", "9799 Electricity"},
    {"line9801", "9801 Freight and trucking"},
    {"line9802", "9802 Heating fuel and curing fuel"},
    {"line9815", "9815 Salaries at arm's length"},
    {"line9822", "9822 Storage and drying"},
    {"line9836", "9836 Commissions and levies"},
    {"line9953", "9953 Other allowable expenses"},
};

// "<stem><row>" worded "<label> <row>", or "<label> (line <row>)" for the
// amounts of a list.
void numbered(prov::FieldList& out, const char* stem, int first, int last, int page, const std::string& label,
              bool money) {
  // The rows' names and wordings are made in one text each, which the
  // list copies: no text of each row's own.
  RowNames names(stem);
  // The space belongs to the fixed stem, so a row only has to append its number: the label
  // "Commodity code of sale" gives "Commodity code of sale 2" for row 2.
  std::string words = label + " ";
  const std::size_t wordsStem = words.size();
  for (int row = first; row <= last; ++row) {
    const std::string_view name = names.at(row);
    // Room for any 32-bit int, which takes at most 11 characters with its sign, so the conversion
    // cannot run out of space. to_chars writes no closing zero, which is why the digits are
    // appended by length.
    char digits[12];
    const auto made = std::to_chars(digits, digits + sizeof digits, row);
    // Cuts the previous row's number off before the next is added; without it row 2 would end in
    // "12" and row 3 in "123".
    words.resize(wordsStem);
    words.append(digits, made.ptr);
    out.add(money ? dollars(name.data(), page, words.c_str())
                  : FieldSpec{name.data(), kText, 0, nullptr, page, nullptr, words.c_str()});
  }
}

// Declares one dollar field for each entry, in list order. No row is handed back, so a caller that
// wants a heading over the list looks its first line up by name afterwards.
void addLines(prov::FieldList& out, std::span<const Line> lines, int page) {
  for (const Line& l : lines) out.add(dollars(l.name, page, l.label));
}

}  // namespace

// Fields kept for the statement as a whole: the person, the results passed on and the choices that
// steer the calculations. Layout decides what differs between statements: the first has the
// province choice and participant_id, a later one has netfile1 instead.
void addFirstFields(prov::FieldList& out, const Layout& l) {
  using namespace rows;
  static constexpr Choice kLossTypes[] = {{"P", "Restricted farm loss"}, {"N", "Farm loss not deductible"}};
  out.add(text("first_name_ID", 0));
  out.add(text("last_name_ID", 0));
  out.add(date("deceased_year_ID", kYear, 0));
  out.add(date("deceased_month_ID", kMonth, 0));
  out.add(date("deceased_day_ID", kDay, 0));
  out.add(text("netfile", 0));
  if (!l.firstStatement) out.add(text("netfile1", 0));
  out.add(dollars("only_income", 0, "Net farming income of this statement (0 for a loss)"));
  out.add(dollars("earnedIncome", 0, "Earned income of this statement (0 for a loss)"));
  out.add(dollars("line14100", 0, "14100 Net farming income"));
  out.add(dollars("line14100_1", 0, "Restricted farm loss not deducted this year"));
  // The two T1139 amounts are read by unrestrictedIncome only while "reconciliation" is ticked,
  // and then just one of them, picked by the end of the fiscal period.
  out.add(dollars("T1139_lineG", 0, "Farming income reconciled on form T1139 (line G)", "0"));
  out.add(dollars("T1139_lineL", 0, "Farming income reconciled on form T1139 (line L)", "0"));
  out.add(dollars("line54950", 0, "54950 Farm losses under the restricted farm loss rules"));
  // The first statement is where the province is chosen; the others show
  // none of their own.
  if (l.firstStatement)
    out.add(text("province_of_main_farmstead", 1, "Province or territory of the main farmstead"))
        .among(provinceChoices())
        .under("Program information");
  else
    out.add(text("province_of_main_farmstead", 0, "Province or territory of the main farmstead (form T1163)"));
  // On a later statement this is the first field on page 1, as the province went to page 0, so it
  // has to carry the "Program information" heading that the province carries on the first
  // statement.
  auto communal = out.add(text("communalOrg", 1, "Communal organization (section 143)")).tick();
  if (!l.firstStatement) communal.under("Program information");
  out.add(text("farm_loss_type", 1, "Type of farm loss")).among(kLossTypes);
  out.add(text("reconciliation", 1, "Fiscal period that does not end on December 31 (form T1139)")).tick();
  if (l.firstStatement)
    out.add(FieldSpec{"participant_id", kIdNumber, 0, nullptr, 1, nullptr, "Participant identification number (PIN)"});
  // Month and day of the period's end go on the income page, while the year is declared by
  // addFarmIdentification on the page given to it. unrestrictedIncome reads the month and day to
  // choose between the two T1139 lines.
  out.add(date("fiscal_to_month", kMonth, l.income, "Fiscal period to: month"));
  out.add(date("fiscal_to_day", kDay, l.income, "Fiscal period to: day"));
  // These two belong to the net income page but are declared here, and addNetIncome leaves them
  // out. Adding them there as well would declare them twice.
  out.add(dollars("line9959", l.net, "9959 Gross farming income"));
  out.add(dollars("line9946", l.net, "9946 Your net income (loss)"));
}

// Amounts that stand for the results of the forms T1175 and MOTOR, with a few further amounts of
// the statement. The calculations use the vehicle amounts only while "motor" is ticked, and the
// allowance and home expenses only while "cca" is ticked.
void addChildFields(prov::FieldList& out) {
  out.add(dollars("T1175_line_i", 0, "Capital cost allowance of form T1175 (line i)", "0"));
  out.add(dollars("T1175_line_ii", 0, "Capital cost allowance of form T1175 (line ii)", "0"));
  out.add(dollars("T1175_areaB_line8", 0, "Form T1175 area B line 8", "0"));
  out.add(dollars("net_income", 0));
  out.add(dollars("capitalGain_deduction", 0));
  out.add(dollars("motor_expense", 0, "Motor vehicle expenses of form MOTOR", "0"));
  out.add(dollars("motor_interest", 0, "Interest and leasing costs of form MOTOR", "0"));
  out.add(dollars("home_expense", 0, "Business-use-of-home expenses of form T1175", "0"));
  for (const char* line : {"line9925", "line9927", "line9926", "line9928", "line9923", "line9924", "line9929",
                           "line9930", "line9931", "line9932", "line9933"})
    out.add(dollars(line, 0));
}

void addChildSwitches(prov::FieldList& out, int page) {
  out.add(rows::text("cca", page, "Capital cost allowance and business-use-of-home expenses on form T1175")).tick();
  out.add(rows::text("motor", page, "Motor vehicle expenses worked out on form MOTOR")).tick();
}

void addFarmIdentification(prov::FieldList& out, int page) {
  using namespace rows;
  out.add(text("farm_name", page, "Name of the farming operation")).under("Farming operation");
  out.add(text("business_number", page, "Business number"));
  out.add(FieldSpec{"address", kText, kStreet, nullptr, page, nullptr, "Address of the farming operation"});
  out.add(postalCode("postal_code", page, "Postal code"));
  out.add(text("sole_proprietorship", page, "Type of operation: sole proprietorship")).tick();
  out.add(text("partnership", page, "Type of operation: partnership")).tick();
  out.add(text("method_of_accounting", page, "Method of accounting")).among(kAccountingMethods);
  out.add(date("fiscal_from_year", kYear, page, "Fiscal period from: year"));
  out.add(date("fiscal_from_month", kMonth, page, "Fiscal period from: month"));
  out.add(date("fiscal_from_day", kDay, page, "Fiscal period from: day"));
  // The one part of the period with a preset value; the other dates here start without one.
  out.add(FieldSpec{"fiscal_to_year", kYear, 0, nullptr, page, "2019", "Fiscal period to: year"});
  out.add(text("member_of_feeder_association", page, "Member of a feeder association")).tick();
  out.add(text("corp_share_landlord", page, "Crop share: landlord")).tick();
  out.add(text("corp_share_tenant", page, "Crop share: tenant")).tick();
}

void addIncome(prov::FieldList& out, const Layout& l) {
  const int p = l.income;
  // The descriptions have their own loop, because numbered() gives no row back and the first row
  // must carry the section heading. All descriptions are declared first, then all codes, then all
  // amounts, so the three fields of one sale do not follow each other in the list.
  for (int row = 1; row <= kSales; ++row) {
    auto r = out.text(rowName("commodity_sale", row), p, "Commodity sold " + std::to_string(row));
    if (row == 1) r.under("Income: commodity sales");
  }
  numbered(out, "commodity_sale_code", 1, kSales, p, "Commodity code of sale", false);
  numbered(out, "commodity_sale_amount", 1, kSales, p, "Amount of commodity sale", true);
  out.add(dollars("line9950", p, "9950 Total commodity sales"));
  addLines(out, kIncomeLines, p);
  // The heading can be set only now: row() looks up a field that addLines has just declared.
  out.row("line9540").under("Program payments and other income");
  // line9600 is kept out of kIncomeLines because it is a total of the rows below; total B adds it
  // separately.
  out.add(dollars("line9600", p, "9600 Other income (total of the other income amounts)"));
  numbered(out, "other_farming_income", 1, kOtherIncome, p, "Other income: description", false);
  numbered(out, "other_farming_income_line", 1, kOtherIncome, p, "Other income: line", false);
  numbered(out, "other_farming_income_amount", 1, kOtherIncome, p, "Other income: amount", true);
  out.add(dollars("farming_income_totalB", p, "Total B: program payments and other income"));
  out.add(dollars("summary_of_income_totalA", p, "Total A: commodity sales")).under("Summary of income");
  out.add(dollars("summary_of_income_totalB", p, "Total B: program payments and other income (summary)"));
  out.add(dollars("gross_farming_income", p, "Gross farming income: total A plus total B"));
}

void addExpenses(prov::FieldList& out, const Layout& l) {
  const int p = l.expenses;
  for (int row = 1; row <= kPurchases; ++row) {
    // Only row 1 of the first statement is filled in beforehand, here with its description and in
    // the next loop with its code. The two presets belong together and must change together.
    // numbered() has no way to give a row a preset, hence the separate loops.
    const char* def = l.firstStatement && row == 1 ? "Point of Sale Adjustment" : nullptr;
    auto r = out.add(rowName("commodity_purchase", row), kText, nullptr, p, def,
                     "Commodity purchased " + std::to_string(row));
    if (row == 1) r.under("Expenses: commodity purchases");
  }
  for (int row = 1; row <= kPurchases; ++row) {
    const char* def = l.firstStatement && row == 1 ? "575" : nullptr;
    out.add(rowName("commodity_purchase_code", row), kText, nullptr, p, def,
            "Commodity code of purchase " + std::to_string(row));
  }
  numbered(out, "commodity_purchase_amount", 1, kPurchases, p, "Amount of commodity purchase", true);
  out.add(dollars("line9960", p, "9960 Total commodity purchases"));
  addLines(out, kNonAllowableLines, p);
  out.row("line9760").under("Non-allowable expenses");
  // The rows of other expenses need not start at 1. The same two bounds are used for all three
  // fields of a row, in addRowSums and in line9896_cal; a bound changed in one place only would
  // leave entered amounts out of the total.
  numbered(out, "other_non_allowable_expenses", kFirstOtherExpense, kLastOtherExpense, p,
           "Other expense: description", false);
  numbered(out, "other_non_allowable_expenses_line", kFirstOtherExpense, kLastOtherExpense, p, "Other expense: line",
           false);
  numbered(out, "other_non_allowable_expenses_amount", kFirstOtherExpense, kLastOtherExpense, p,
           "Other expense: amount", true);
  out.add(dollars("non_allowable_expenses_totalE", p, "Total E: non-allowable expenses"));
  addLines(out, kAllowableLines, p);
  out.row("line9661").under("Allowable expenses");
  out.add(dollars("allowable_expenses_totalD", p, "Total D: allowable expenses"));
  // The summary repeats totals worked out above in fields of their own. total_expenses adds these
  // copies, not the totals they come from.
  out.add(dollars("summary_of_expenses_totalC", p, "Total C: commodity purchases")).under("Summary of expenses");
  out.add(dollars("summary_of_expenses_totalD", p, "Total D: allowable expenses (summary)"));
  out.add(dollars("summary_of_expenses_totalE", p, "Total E: non-allowable expenses (summary)"));
  out.add(dollars("total_expenses", p, "Total expenses: totals C, D and E"));
}

void addNetIncome(prov::FieldList& out, const Layout& l) {
  using namespace rows;
  const int p = l.net;
  out.add(dollars("line9968", p, "9968 Total farm expenses")).under("Net income");
  out.add(dollars("line9969", p, "9969 Net income (loss) before adjustments: gross income minus expenses"));
  out.add(dollars("subtotal1", p, "Net income (loss) before adjustments (line 9969)"));
  out.add(dollars("line9940", p, "9940 Other deductions"));
  out.add(dollars("subtotal2", p, "Subtotal: line 9969 minus line 9940"));
  out.add(dollars("line9941", p, "9941 Optional inventory adjustment included in 2019"));
  out.add(dollars("line9942", p, "9942 Mandatory inventory adjustment included in 2019"));
  out.add(dollars("inventory_adjustment_total", p, "Total inventory adjustments of 2019"));
  // A second field with the same total; line_a reads this one, so the amount passes through both.
  out.add(dollars("inventory_adjustment_total_1", p, "Total inventory adjustments of 2019 (lines 9941 and 9942)"));
  out.add(dollars("line_a", p, "Line a Net income (loss) after adjustments"));
  out.add(dollars("line_b", p, "Line b Your share of line a"));
  out.add(dollars("line9944", p, "9944 Your net income (loss) before business-use-of-home expenses"));
  out.add(dollars("line9934", p, "9934 Business-use-of-home expenses added back (at most the loss)"));
  out.add(dollars("subtotal3", p, "Subtotal: line 9944 plus line 9934"));
  out.add(dollars("line9974", p, "9974 GST/HST rebate for partners received in the year"));
  out.add(text("partnership_name", p, "Name of the partnership")).under("Partnership information");
  out.add(FieldSpec{"partnership_number", kPartnership, 0, nullptr, p, nullptr, "Partnership business number"});
  out.add(name("your_first_name", p, "Your first name"));
  out.add(name("your_last_name", p, "Your last name"));
  out.add(percent("your_share", p, "4", "Your percentage share of the operation"));
  out.add(FieldSpec{"your_PIN", kIdNumber, 0, nullptr, p, nullptr, "Your participant identification number (PIN)"});
  // The first statement checks partners' names with the rule for names, later ones with the rule
  // for general text. Corporation names below get neither.
  const int nameCheck = l.firstStatement ? kName : kGeneralText;
  for (const char* part : {"_first_name", "_last_name"})
    for (int i = 1; i <= kPartners; ++i) {
      const std::string field = "partner" + std::to_string(i) + part;
      // The field name and the wording are texts that end with the loop step and the statement, so
      // this relies on the list copying them. The character after the underscore tells the two
      // passes apart: 'f' in "_first_name", 'l' in "_last_name".
      out.add(FieldSpec{field.c_str(), kText, nameCheck, nullptr, p, nullptr,
                        ("Partner " + std::to_string(i) + (part[1] == 'f' ? ": first name" : ": last name")).c_str()});
    }
  for (int i = 1; i <= kPartners; ++i)
    out.text("corporation" + std::to_string(i) + "_name", p, "Partner " + std::to_string(i) + ": corporation name");
  for (int i = 1; i <= kPartners; ++i) {
    const std::string field = "partner" + std::to_string(i) + "_share";
    out.add(percent(field.c_str(), p, "4", ("Partner " + std::to_string(i) + ": percentage share").c_str()));
  }
  for (int i = 1; i <= kPartners; ++i) {
    const std::string field = "partner" + std::to_string(i) + "_PIN";
    out.add(FieldSpec{field.c_str(), kIdNumber, 0, nullptr, p, nullptr,
                      ("Partner " + std::to_string(i) + ": participant identification number (PIN)").c_str()});
  }
  // Two internal flags without page or wording; init_value gives them "True" and "False" on a new
  // statement.
  out.add(FieldSpec{"Dec31", kFlagText, 0, nullptr, 0, nullptr, nullptr});
  out.add(FieldSpec{"fiscalYearChange", kFlagText, 0, nullptr, 0, nullptr, nullptr});
}

}  // namespace farm_program

using namespace farm_program;

namespace {

using F = FarmProgramCopy;

// Copies a number from the ID form as plain digits, so that a year held as 2018.0 becomes "2018".
// The cast drops any fraction, and a value of zero is passed on as the text "0", not as an empty
// text.
void storeWholeNumberOfID(const char* field) {
  char text[32];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(amount(field, "ID")));
  FormData::storeText(text);
}

// Adds up this form's fields named in the list; an empty list gives 0. Negative amounts are
// counted as they are, so a negative line9819 lowers total E.
double sumOf(std::span<const Line> lines) {
  double sum = 0;
  for (const Line& l : lines) sum += amount(l.name);
  return sum;
}

// The unrestricted farming income: the net income, or the income the T1139
// child reconciles (line L for a period ending on December 31, else line G).
double unrestrictedIncome() {
  // Without the tick the T1139 amounts are ignored whatever they hold, and the statement's own net
  // income counts.
  if (!ticked("reconciliation")) return amount("line9946");
  // Month and day must both match: 12 and 31 take line L, while 12 and 30 or 6 and 30 take line G.
  // The year plays no part.
  const bool december31 = amount("fiscal_to_month") == 12 && amount("fiscal_to_day") == 31;
  return amount(december31 ? "T1139_lineL" : "T1139_lineG");
}

// Each entry names the field, its method and the fields the method reads; a prefix such as "ID+"
// or "T1+" names another form. The order of entries is not the order of dependence: only_income
// stands before line14100, which it reads. Since unrestrictedIncome reads up to five fields for
// line14100, they are all listed with it, along with the loss type.
const Calc<F> kAtStart[] = {
    {"first_name_ID", &F::first_name_ID_cal, {"ID+first_name"}},
    {"last_name_ID", &F::last_name_ID_cal, {"ID+last_name"}},
    {"deceased_year_ID", &F::deceased_year_ID_cal, {"ID+deceased_year"}},
    {"deceased_month_ID", &F::deceased_month_ID_cal, {"ID+deceased_month"}},
    {"deceased_day_ID", &F::deceased_day_ID_cal, {"ID+deceased_day"}},
    {"only_income", &F::only_income_cal, {"line14100"}},
    {"line14100", &F::line14100_cal,
     {"reconciliation", "line9946", "fiscal_to_month", "fiscal_to_day", "T1139_lineG", "T1139_lineL",
      "farm_loss_type"}},
    {"earnedIncome", &F::earnedIncome_cal, {"line14100"}},
    {"line54950", &F::line54950_cal, {"farm_loss_type", "line9946"}},
};

// The sums over numbered rows declare their rows in addRowSums.
const Calc<F> kInternal[] = {
    {"SIN", &F::SIN_cal, {"ID+SIN"}},
    {"your_first_name", &F::your_first_name_cal, {"ID+first_name"}},
    {"your_last_name", &F::your_last_name_cal, {"ID+last_name"}},
    {"capitalGain_deduction", &F::capitalGain_deduction_cal, {"T1+line25400"}},
    {"line9950", &F::line9950_cal, {}},
    {"line9600", &F::line9600_cal, {}},
    {"farming_income_totalB", &F::farming_income_totalB_cal,
     {"line9540", "line9544", "line9574", "line9575", "line9601", "line9605", "line9607", "line9610", "line9611",
      "line9612", "line9613", "line9614", "line9600"}},
    {"summary_of_income_totalA", &F::summary_of_income_totalA_cal, {"line9950"}},
    {"summary_of_income_totalB", &F::summary_of_income_totalB_cal, {"farming_income_totalB"}},
    {"gross_farming_income", &F::gross_farming_income_cal, {"summary_of_income_totalA", "summary_of_income_totalB"}},
    {"line9959", &F::line9959_cal, {"gross_farming_income"}},
    {"line9960", &F::line9960_cal, {}},
    {"allowable_expenses_totalD", &F::allowable_expenses_totalD_cal,
     {"line9661", "line9662", "line9663", "line9665", "line9713", "line9714", "line9764", "line9799", "line9801",
      "line9802", "line9815", "line9822", "line9836", "line9953"}},
    {"line9819", &F::line9819_cal, {"motor", "motor_expense", "motor_interest"}},
    {"line9829", &F::line9829_cal, {"motor", "motor_interest"}},
    {"line9936", &F::line9936_cal, {"cca", "T1175_line_i", "T1175_line_ii", "T1175_areaB_line8"}},
    {"line9896", &F::line9896_cal, {"cca", "home_expense"}},  // and the other expenses
    {"summary_of_expenses_totalC", &F::summary_of_expenses_totalC_cal, {"line9960"}},
    {"summary_of_expenses_totalD", &F::summary_of_expenses_totalD_cal, {"allowable_expenses_totalD"}},
    {"summary_of_expenses_totalE", &F::summary_of_expenses_totalE_cal, {"non_allowable_expenses_totalE"}},
    {"total_expenses", &F::total_expenses_cal,
     {"summary_of_expenses_totalC", "summary_of_expenses_totalD", "summary_of_expenses_totalE"}},
    {"line9968", &F::line9968_cal, {"total_expenses"}},
    {"line9969", &F::line9969_cal, {"line9959", "line9968"}},
    {"subtotal2", &F::subtotal2_cal, {"line9969", "line9940"}},
    {"inventory_adjustment_total", &F::inventory_adjustment_total_cal, {"line9941", "line9942"}},
    {"inventory_adjustment_total_1", &F::inventory_adjustment_total_1_cal, {"inventory_adjustment_total"}},
    {"line_a", &F::line_a_cal, {"subtotal2", "inventory_adjustment_total_1"}},
    {"line9944", &F::line9944_cal, {"line_b", "line_a", "your_share"}},
    {"line9934", &F::line9934_cal, {"line9944", "cca", "home_expense"}},
    {"net_income", &F::net_income_cal, {"line9946"}},
};

// The lines of T1163 and T1164 the harmonized statements work out their own
// way: their total E has one line more, the share of a line a and the net
// income run without the two subtotals.
const Calc<F> kStatementNet[] = {
    {"non_allowable_expenses_totalE", &F::non_allowable_expenses_totalE_cal,
     {"line9760", "line9765", "line9792", "line9795", "line9796", "line9798", "line9804", "line9805", "line9807",
      "line9808", "line9809", "line9810", "line9811", "line9816", "line9819", "line9820", "line9821", "line9823",
      "line9824", "line9825", "line9826", "line9827", "line9829", "line9936", "line9937", "line9938", "line9896"}},
    {"subtotal1", &F::subtotal1_cal, {"line9969"}},
    {"line_b", &F::line_b_cal, {"line_a", "your_share"}},
    {"subtotal3", &F::subtotal3_cal, {"line9944", "line9934"}},
    {"line9946", &F::line9946_cal, {"subtotal3", "line9974"}},
};

}  // namespace

// The three tables are handed out separately so that a form can take the common calculations
// without those of kStatementNet. The spans point at constant arrays of this file that last as
// long as the program.
std::span<const Calc<F>> FarmProgramCopy::atStartCalcs() { return kAtStart; }
std::span<const Calc<F>> FarmProgramCopy::internalCalcs() { return kInternal; }
std::span<const Calc<F>> FarmProgramCopy::statementNetCalcs() { return kStatementNet; }

// Adds the numbered rows to the fields that the four sums read. The tables list no rows: line9950,
// line9600 and line9960 have an empty list there, and line9896 names only its tick and the home
// expenses. The stems and bounds must match the rowSum calls of the same lines, or a changed row
// would not be tied to its total.
void FarmProgramCopy::addRowSums(FormBase& type) {
  addRowSources(type, "line9950", "commodity_sale_amount", 1, kSales);
  addRowSources(type, "line9600", "other_farming_income_amount", 1, kOtherIncome);
  addRowSources(type, "line9960", "commodity_purchase_amount", 1, kPurchases);
  addRowSources(type, "line9896", "other_non_allowable_expenses_amount", kFirstOtherExpense, kLastOtherExpense);
}

// Lists the calculations of all three tables under the field's name plus "_cal", for example
// "line9950_cal". No field stands in two of the tables, so no name is added twice; a new entry
// should keep to that.
MethodTable FarmProgramCopy::sharedMethods() {
  MethodTable t;
  for (const Calc<F>& c : kAtStart) t.add(std::string(c.field) + "_cal", c.method);
  for (const Calc<F>& c : kInternal) t.add(std::string(c.field) + "_cal", c.method);
  for (const Calc<F>& c : kStatementNet) t.add(std::string(c.field) + "_cal", c.method);
  return t;
}

// The base class declares its fields first, then this statement adds its own and the filing lines.
// hasChildForm is set because ticks on this form can couple T1139, T1175 and MOTOR.
void FarmProgramCopy::add_fields() {
  FormData::add_fields();
  hasChildForm = true;
  declare(firstFields());
  declareClassFilingLines();
}

void FarmProgramCopy::add_internal_fields() { declare(internalFields()); }

// A new statement: a calendar-year period, the accrual method; the partners'
// first names keep an entered 0.
void FarmProgramCopy::init_value() {
  // Each field is looked up and passed over when the form does not have it, so one start-up
  // routine serves statements with different fields.
  if (FieldData* f = field("Dec31")) setValueOf(f, "True");
  if (FieldData* f = field("fiscalYearChange")) setValueOf(f, "False");
  for (int i = 1; i <= kPartners; ++i)
    if (FieldData* f = field("partner" + std::to_string(i) + "_first_name")) noAutoClearOf(f) = true;
  if (FieldData* f = field("method_of_accounting")) setValueOf(f, "1");
}

// Only the share check can refuse an entry. The test of the province ends in a reminder and still
// returns true, so the farmer can go on entering.
bool FarmProgramCopy::form_validate(FieldData& f) {
  if (!programShareWithin100(f)) return false;
  // No message box during a batch run or an import, and none while the province itself is being
  // entered, since that entry is what the reminder asks for.
  if (inBatch() || importing() || nameOf(f) == "province_of_main_farmstead") return true;
  const FieldData* province = field("province_of_main_farmstead");
  // A statement without the province field is treated like one with an empty province.
  const std::string stored = province ? valueOf(province).str() : std::string();
  if (std::none_of(std::begin(kFarmsteads), std::end(kFarmsteads), [&](const char* p) { return stored == p; }))
    MsgBox(kFarmsteadReminder);
  return true;
}

// Gives 0 for a statement with something to show and -1 otherwise, and -1 whenever the parent form
// is marked internal. Both amounts are tested because either can be zero alone: sales of 100 with
// expenses of 100 leave line9969 at 0 but line9959 at 100, and expenses without any sales do the
// reverse.
int FarmProgramCopy::printNum() {
  if (parent && parent->internalField) return -1;
  const FieldData* gross = field("line9959");
  const FieldData* net = field("line9969");
  return (gross && numValueOf(gross) != 0) || (net && numValueOf(net) != 0) ? 0 : -1;
}

// Ties a child form to the tick that asks for it; other fields pass through without effect. Each
// of the three children has its own number.
void FarmProgramCopy::coupleChildren(FieldData& f) {
  if (nameOf(f) == "reconciliation") coupleForms(f, "T1139", 1);
  if (nameOf(f) == "cca") coupleForms(f, "T1175", 2);
  if (nameOf(f) == "motor") coupleForms(f, "MOTOR", 3);
}

bool FarmProgramCopy::holdsAmounts() {
  return amount("line9959") != 0 || amount("subtotal2") != 0 || amount("line_a") != 0 || amount("line9946") != 0;
}

void FarmProgramCopy::first_name_ID_cal() { storeText(fieldValue("first_name", "ID").text()); }
void FarmProgramCopy::last_name_ID_cal() { storeText(fieldValue("last_name", "ID").text()); }
void FarmProgramCopy::deceased_year_ID_cal() { storeWholeNumberOfID("deceased_year"); }
void FarmProgramCopy::deceased_month_ID_cal() { storeWholeNumberOfID("deceased_month"); }
void FarmProgramCopy::deceased_day_ID_cal() { storeWholeNumberOfID("deceased_day"); }
void FarmProgramCopy::SIN_cal() { storeFromID("SIN"); }
void FarmProgramCopy::your_first_name_cal() { storeFromID("first_name"); }
void FarmProgramCopy::your_last_name_cal() { storeFromID("last_name"); }
void FarmProgramCopy::capitalGain_deduction_cal() { store(amount("line25400", "T1")); }

void FarmProgramCopy::line9950_cal() { store(rowSum("commodity_sale_amount", 1, kSales)); }
void FarmProgramCopy::line9600_cal() { store(rowSum("other_farming_income_amount", 1, kOtherIncome)); }
// line9600 is added by hand as it is not in kIncomeLines. Putting it in that list too would count
// the other income twice.
void FarmProgramCopy::farming_income_totalB_cal() { store(sumOf(kIncomeLines) + amount("line9600")); }
void FarmProgramCopy::summary_of_income_totalA_cal() { store(amount("line9950")); }
void FarmProgramCopy::summary_of_income_totalB_cal() { store(amount("farming_income_totalB")); }
void FarmProgramCopy::gross_farming_income_cal() {
  store(amount("summary_of_income_totalA") + amount("summary_of_income_totalB"));
}
void FarmProgramCopy::line9959_cal() { store(amount("gross_farming_income")); }

void FarmProgramCopy::line9960_cal() { store(rowSum("commodity_purchase_amount", 1, kPurchases)); }
void FarmProgramCopy::allowable_expenses_totalD_cal() { store(sumOf(kAllowableLines)); }
// The vehicle's expenses less its interest and leasing costs, which have a
// line of their own; a larger interest leaves a negative amount.
void FarmProgramCopy::line9819_cal() {
  // With expenses of 5,000 of which 800 is interest, this line gets 4,200 and line9829 gets 800.
  // Both lines are in total E, so together they bring in the full 5,000 once.
  store(ticked("motor") ? amount("motor_expense") - amount("motor_interest") : 0);
}
void FarmProgramCopy::line9829_cal() { store(ticked("motor") ? amount("motor_interest") : 0); }
// The allowance of form T1175 less its area B line 8, never below nothing.
void FarmProgramCopy::line9936_cal() {
  if (!ticked("cca")) return store(0);
  // Amounts of 3,000 and 500 less 1,000 give 2,500; 200 and 0 less 600 would give -400 and are
  // stored as 0.
  store(atLeastZero(amount("T1175_line_i") + amount("T1175_line_ii") - amount("T1175_areaB_line8")));
}
void FarmProgramCopy::line9896_cal() {
  const double others = rowSum("other_non_allowable_expenses_amount", kFirstOtherExpense, kLastOtherExpense);
  // The home expenses are counted in full here, even when they cause a loss. The correction comes
  // later, in line9934_cal, which reads the same tick and the same amount; the two must stay in
  // step.
  store(others + (ticked("cca") ? amount("home_expense") : 0));
}
// The other expense rows reach total E only through line9896, the last entry of the list, so they
// must not be added again here.
void FarmProgramCopy::non_allowable_expenses_totalE_cal() { store(sumOf(kNonAllowableLines)); }
void FarmProgramCopy::summary_of_expenses_totalC_cal() { store(amount("line9960")); }
void FarmProgramCopy::summary_of_expenses_totalD_cal() { store(amount("allowable_expenses_totalD")); }
void FarmProgramCopy::summary_of_expenses_totalE_cal() { store(amount("non_allowable_expenses_totalE")); }
void FarmProgramCopy::total_expenses_cal() {
  store(amount("summary_of_expenses_totalC") + amount("summary_of_expenses_totalD") +
        amount("summary_of_expenses_totalE"));
}
void FarmProgramCopy::line9968_cal() { store(amount("total_expenses")); }

// No floor at zero: income of 50,000 and expenses of 62,000 give -12,000, and that sign is what
// line9934 and the loss lines work from.
void FarmProgramCopy::line9969_cal() { store(amount("line9959") - amount("line9968")); }
void FarmProgramCopy::subtotal1_cal() { store(amount("line9969")); }
// Reads line9969 itself; subtotal1 is a copy for display that no calculation here reads.
void FarmProgramCopy::subtotal2_cal() { store(amount("line9969") - amount("line9940")); }
void FarmProgramCopy::inventory_adjustment_total_cal() { store(amount("line9941") + amount("line9942")); }
void FarmProgramCopy::inventory_adjustment_total_1_cal() { store(amount("inventory_adjustment_total")); }
void FarmProgramCopy::line_a_cal() { store(amount("subtotal2") + amount("inventory_adjustment_total_1")); }
// The share is multiplied as amount() returns it, with no division by 100 here. Without a share
// this line is 0, and line9944 then goes back to line_a.
void FarmProgramCopy::line_b_cal() {
  const double share = amount("your_share");
  if (share == 0) return storeWhole(0);
  store(amount("line_a") * share);
}
// A share of zero means none was entered, and the whole of line_a counts. Taking line_b in that
// case would turn the income of a sole owner into 0.
void FarmProgramCopy::line9944_cal() { store(amount(amount("your_share") != 0 ? "line_b" : "line_a")); }
// The home expenses counted in line 9896 come back up to the loss, so that
// they never make or deepen a loss.
void FarmProgramCopy::line9934_cal() {
  const double net = amount("line9944");
  if (net >= 0 || !ticked("cca")) return storeWhole(0);
  // With no share entered, income of 1,000 before home expenses of 1,500 makes line9944 -500; the
  // smaller of 1,500 and 500 comes back and the result is 0. A loss of 200 before home expenses of
  // 300 makes -500; 300 comes back and the loss of 200 stays.
  store(std::min(amount("home_expense"), -net));
}
void FarmProgramCopy::subtotal3_cal() { store(amount("line9944") + amount("line9934")); }
// The rebate is added after the home expenses have been added back, so it does not reduce the
// amount that comes back.
void FarmProgramCopy::line9946_cal() { store(amount("subtotal3") + amount("line9974")); }
void FarmProgramCopy::net_income_cal() { store(amount("line9946")); }

namespace {

constexpr std::size_t kAddressLine = 30;  // characters on the first contact address line

// Where the first `n` characters of a UTF-8 text end.
std::size_t charactersEnd(const std::string& text, std::size_t n) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == n) return i;
  return text.size();
}

}  // namespace

// This and the next methods down to netfile_cal stand in none of the three tables, so
// sharedMethods() does not list them.
void FarmProgramCopy::first_name_cal() { storeFromID("first_name"); }
void FarmProgramCopy::last_name_cal() { storeFromID("last_name"); }
void FarmProgramCopy::your_PIN_cal() { storeText(fieldValue("participant_id").text()); }
void FarmProgramCopy::contact_address1_cal() {
  const std::string address = fieldValue("contact_address").text();
  // Both address lines cut at the same place, so joined together they give back the whole address,
  // with nothing lost or repeated. The cut goes by count alone and may fall inside a word.
  storeText(address.substr(0, charactersEnd(address, kAddressLine)));
}
void FarmProgramCopy::contact_address2_cal() {
  const std::string address = fieldValue("contact_address").text();
  // An address of up to 30 characters leaves this line empty: the cut is then at the end of the
  // text, where substr is still allowed and returns nothing.
  storeText(address.substr(charactersEnd(address, kAddressLine)));
}
// The mark is written either way, so it is emptied again when the amounts go back to zero.
void FarmProgramCopy::netfile_cal() { storeText(holdsAmounts() ? "1" : ""); }

// The net income is chosen first, with or without T1139, and the type of farm loss is applied to
// it afterwards by the shared farm loss code.
void FarmProgramCopy::line14100_cal() {
  farm_loss::storeNetFarmIncome(unrestrictedIncome(), fieldValue("farm_loss_type").text());
}
// A net income of 8,000 is passed on as it is; 0 or a loss of 12,000 gives 0. earnedIncome_cal
// reaches the same amounts by testing for a loss instead.
void FarmProgramCopy::only_income_cal() {
  const double net = amount("line14100");
  if (net > 0) return store(net);
  storeWhole(0);
}
void FarmProgramCopy::earnedIncome_cal() {
  const double net = amount("line14100");
  if (net < 0) return storeWhole(0);
  store(net);
}
// Starts from line9946 directly, so its table entry names only that line and the loss type, unlike
// that of line14100.
void FarmProgramCopy::line54950_cal() {
  farm_loss::storeRestrictedLoss(amount("line9946"), fieldValue("farm_loss_type").text());
}

}  // namespace ledger
