// Form "T1WS", the federal worksheet: its 226 fields, its start values, and
// the income side of the charts (dividends, interest, carrying charges and
// the social benefits repayment). The credit charts are in
// FormT1WS_Credits.cpp.
#include "forms/federal/FormT1WS.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

using rows::money;
using rows::text;
using rows::dateText;

// The old age security repayment takes this share of the adjusted net income
// above the base amount of line 16.
constexpr double kOasRepaymentRate = 0.15;

// Each of the 16 rows makes five fields in buildFields(), so a change of one here moves the size
// of the table by five.
constexpr int kExpenseRows = 16;     // rows of the home accessibility list
// This count drives the description and amount loops in buildFields() and the sum in
// line12100_cal(). The sources of line12100 in kIncomeCalcs are written out by hand from interest1
// to interest10, so a new row must be added there as well, or an entry in it would be summed
// without being a declared source.
constexpr int kInterestRows = 10;    // entered interest lines
// Also the size of kPoliticalDefaults. Raising it without a further row there would leave null
// pointers as the defaults of the new column.
constexpr int kPoliticalColumns = 3;

// The suffix _1 marks the "before age 65" counterpart of a pension line on page 3 here. Elsewhere,
// as in line31400_line5_1 or line23500_line10_1, the same suffix marks a subtotal that the next
// line repeats.
const FieldSpec kPage0[] = {
    money("line31400_line1_1", 0, "Pension income that qualifies before age 65"),
    money("line31400_line6_1", 0, "Pension income before age 65 minus the amounts that do not qualify"),
    money("line31400_line7_1", 0, "Annuity payments before age 65 that qualify"),
    money("line31400_lineA_1", 0, "Eligible pension income before age 65"),
};

// The numbering has a gap: dividend_desc4 is a note without an amount, and the amounts go from
// dividend3 straight to dividend5. The sums in line12010_cal() and line12000_cal() follow the same
// gap. A heading is attached to the first row of its group, so a row put in front of that one must
// take the heading over.
const FieldSpec kDividends[] = {
    text("dividend_desc1", 1, "Other than eligible dividends: slips").under("Lines 12000 and 12010 - Taxable amount of dividends").within("Other than eligible dividends"),
    text("dividend_desc2", 1, "Other than eligible dividends: description"),
    text("dividend_desc3", 1, "Other than eligible dividends: description"),
    text("dividend_desc4", 1, "Other than eligible dividends: note"),
    money("dividend1", 1, "Taxable other than eligible dividends from slips"),
    money("dividend2", 1, "Other taxable other than eligible dividends"),
    money("dividend3", 1, "Other taxable other than eligible dividends"),
    money("line12010", 1, "12010 Taxable amount of other than eligible dividends"),
    text("dividend_desc5", 1, "Eligible dividends: slips").within("Eligible dividends"),
    text("dividend_desc6", 1, "Eligible dividends: description"),
    text("dividend_desc7", 1, "Eligible dividends: description"),
    money("dividend5", 1, "Taxable eligible dividends from slips"),
    money("dividend6", 1, "Other taxable eligible dividends"),
    money("dividend7", 1, "Other taxable eligible dividends"),
    money("line12000", 1, "12000 Taxable amount of dividends (eligible and other than eligible)"),
};

// A table of one row, because this description has to fall between the ten interest descriptions
// and the ten interest amounts that buildFields() makes in loops.
const FieldSpec kForeignInterestDesc[] = {
    text("foreign_interest_desc", 1, "Foreign interest and investment income: description"),
};

const FieldSpec kInterestAndCharges[] = {
    money("foreign_interest", 1, "Foreign interest and investment income").inner(),
    {"line12100", kMoney, 0, "0", 1, nullptr, "12100 Interest and other investment income"},
    text("carrying_charge_desc1", 1, "Carrying charges: description").under("Line 22100 - Carrying charges, interest expenses and other expenses"),
    text("carrying_charge_desc2", 1, "Carrying charges: description"),
    text("interest_expenses_desc", 1, "Interest expenses: description"),
    text("other_expenses_desc", 1, "Other expenses: description"),
    money("carrying_charge1", 1, "Carrying charges from slips"),
    money("carrying_charge11", 1, "Carrying charges counted on line 2 of form T691"),
    money("carrying_charge12", 1, "Carrying charges counted on line 14 of form T691"),
    money("carrying_charge2", 1, "Other carrying charges"),
    money("interest_expenses", 1, "Interest expenses"),
    money("other_expenses", 1, "Other expenses"),
    money("line22100", 1, "22100 Carrying charges, interest expenses and other expenses"),
    money("bank_interest", 1, "Interest from bank accounts").under("Interest and investment income by source"),
    money("bond_interest", 1, "Interest from bonds"),
    money("trust_interest", 1, "Interest from trusts"),
    money("mortgage_interest", 1, "Interest from mortgages"),
    money("joint_account", 1, "Interest from joint accounts"),
};

const FieldSpec kPage2[] = {
    money("line23500_line1", 2, "1 Old age security pension (line 11300)").under("Line 23500 - Social benefits repayment"),
    money("line23500_line2", 2, "2 Net federal supplements (line 14600)"),
    money("line23500_line3", 2, "3 Line 1 plus line 2"),
    money("line23500_line4", 2, "4 Old age security already recovered (T4A(OAS) box 20)"),
    money("line23500_line5", 2, "5 Line 3 minus line 4"),
    money("line23500_line6", 2, "6 Net income before adjustments (line 23400)"),
    money("line23500_line7", 2, "7 Employment insurance benefits to repay"),
    money("line23500_line8", 2, "8 Universal child care benefit (line 11700)"),
    money("line23500_line9", 2, "9 Registered disability savings plan income (line 12500)"),
    money("line23500_line10_1", 2, "Lines 7, 8 and 9"),
    money("line23500_line10", 2, "10 Total of lines 7, 8 and 9"),
    money("line23500_line11", 2, "11 Line 6 minus line 10"),
    money("line23500_line12", 2, "12 Universal child care benefit repayment (line 21300)"),
    money("line23500_line13", 2, "13 Registered disability savings plan income repaid"),
    money("line23500_line14_1", 2, "Lines 12 and 13"),
    money("line23500_line14", 2, "14 Line 12 plus line 13"),
    money("line23500_line15", 2, "15 Adjusted net income: line 11 plus line 14"),
    money("line23500_line16", 2, "16 Base amount", "77580"),
    money("line23500_line17", 2, "17 Line 15 minus line 16"),
    money("line23500_line18", 2, "18 Line 17 multiplied by 15%"),
    money("line23500_line19", 2, "19 Old age security repayment: the smaller of line 5 and line 18"),
    money("line23500_line20", 2, "20 Employment insurance repayment (line 7)"),
    money("line23500_line21", 2, "21 Social benefits repayment: line 19 plus line 20"),
    money("line30100_line1", 2, "1 Maximum age amount").under("Line 30100 - Age amount"),
    money("line30100_line2", 2, "2 Net income (line 23600)"),
    money("line30100_line3", 2, "3 Base amount", "37790"),
    money("line30100_line4", 2, "4 Line 2 minus line 3"),
    money("line30100_line5", 2, "5 Line 4 multiplied by 15%"),
    money("line30100_line6", 2, "30100 Age amount: line 1 minus line 5"),
};

const FieldSpec kPage3Totals[] = {
    money("line1", 3, "1 Total eligible home accessibility expenses").within("Totals"),
    money("line2", 3, "2 The smaller of line 1 and $10,000"),
    money("line3", 3, "3 Expenses claimed by other eligible individuals"),
    money("line4", 3, "31285 Home accessibility expenses: line 2 minus line 3"),
    money("line31400_line1", 3, "1 Pension income (line 11500) minus T4A pension amounts marked SPP").under("Line 31400 - Pension income amount"),
    money("line31400_line2", 3, "2 Amounts included on line 11500 that do not qualify"),
    money("line31400_line3", 3, "3 Other amounts that do not qualify"),
    money("line31400_line4", 3, "4 Further amounts that do not qualify"),
    money("line31400_line5_1", 3, "Lines 2, 3 and 4"),
    money("line31400_line5", 3, "5 Total of lines 2, 3 and 4"),
    money("line31400_line6", 3, "6 Line 1 minus line 5"),
    money("line31400_line7", 3, "7 Annuity payments from RRSP slips that qualify"),
    money("line31400_lineA", 3, "31400 Eligible pension income: line 6 plus line 7"),
};

const FieldSpec kPage4[] = {
    money("line31600_line1", 4, "1 Maximum supplement").under("Line 31600 - Supplement for a person under 18"),
    money("line31600_line2", 4, "2 Child care and attendant care expenses"),
    money("line31600_line3", 4, "3 Base amount", "2875"),
    money("line31600_line4_1", 4, "Line 2 minus line 3"),
    money("line31600_line4", 4, "4 Line 2 minus line 3"),
    money("line31600_line5", 4, "5 Supplement: line 1 minus line 4"),
};

const FieldSpec kPage6[] = {
    money("line45200_line1", 6, "1 Net income (line 23600)").under("Line 45200 - Refundable medical expense supplement"),
    money("line45200_line2", 6, "2 Spouse's net income"),
    money("line45200_line3_1", 6, "Line 1 plus line 2"),
    money("line45200_line3", 6, "3 Line 1 plus line 2"),
    money("line45200_line4", 6, "4 Universal child care benefits of you and your spouse"),
    money("line45200_line5", 6, "5 Registered disability savings plan income of you and your spouse"),
    money("line45200_line6_1", 6, "Line 4 plus line 5"),
    money("line45200_line6", 6, "6 Line 4 plus line 5"),
    money("line45200_line7", 6, "7 Line 3 minus line 6"),
    money("line45200_line8", 6, "8 Universal child care benefit repayments"),
    money("line45200_line9", 6, "9 Registered disability savings plan income repaid"),
    money("line45200_line10_1", 6, "Line 8 plus line 9"),
    money("line45200_line10", 6, "10 Line 8 plus line 9"),
    money("line45200_line11", 6, "11 Adjusted family net income: line 7 plus line 10"),
    money("line45200_line12", 6, "12 Base amount", "27639"),
    money("line45200_line13", 6, "13 Line 11 minus line 12"),
    money("line45200_line14", 6, "14 25% of lines 21500 and 33200 (at most $1,248)"),
    money("line45200_line15", 6, "15 Line 13 multiplied by 5%"),
    money("line45200_line16", 6, "16 Supplement: line 14 minus line 15"),
};

// Line 2, rate and credit on line 2 of each political contribution column.
struct PoliticalColumn {
  // Start values are kept as text because FieldSpec takes them as strings.
  const char* line2;
  // Decimals of the rate field: 33.33 needs two, the whole rates 75 and 50 need none.
  const char* rateDecimals;
  const char* rate;
  const char* line6;
};
constexpr std::array<PoliticalColumn, kPoliticalColumns> kPoliticalDefaults = {{
    {"0", "0", "75", "0"},
    {"400", "0", "50", "300"},
    {"750", "2", "33.33", "475"},
}};

// The whole table in declaration order. Rows that repeat by number are made
// here; their names and labels live as long as the table.
std::vector<FieldSpec> buildFields() {
  // A deque does not move its elements when it grows at the end, so the pointers handed out by
  // keep() stay valid. In a vector, growth would move the strings and break the pointers to short
  // ones, whose characters sit inside the string object. It is static because the FieldSpec rows
  // hold bare pointers and outlive this call.
  static std::deque<std::string> texts;
  // Every name or label built at run time has to pass through here. The result of format() is a
  // temporary, and its c_str() would dangle at the end of the statement.
  auto keep = [](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };

  std::vector<FieldSpec> rows;
  // Copies a fixed part to the end of the table. The order of these calls and of the loops between
  // them is the declaration order of the fields.
  auto add = [&rows](std::span<const FieldSpec> part) { rows.insert(rows.end(), part.begin(), part.end()); };

  add(kPage0);
  add(kDividends);
  // All descriptions come first and the amounts follow in a second loop. Numbering starts at 1 to
  // match the field names, and the first row carries the heading.
  for (int i = 1; i <= kInterestRows; ++i)
    rows.push_back(i == 1 ? text(keep(format("interest_desc%d", i)), 1, "Interest and investment income: description")
                                .under("Line 12100 - Interest and other investment income")
                          : text(keep(format("interest_desc%d", i)), 1, "Interest and investment income: description"));
  add(kForeignInterestDesc);
  // Row 1 stands apart because it is the calculated total from slips and has its own label. The
  // loop for the other amounts therefore starts at 2.
  rows.push_back(money("interest1", 1, "Interest and other investment income from slips"));
  for (int i = 2; i <= kInterestRows; ++i)
    rows.push_back(money(keep(format("interest%d", i)), 1, "Other interest and investment income"));
  add(kInterestAndCharges);
  add(kPage2);
  // Row 3, for example, gives date3, name3, GST3, desc3 and amount3, with labels that start with
  // "Expense 3: ".
  for (int i = 1; i <= kExpenseRows; ++i) {
    const std::string row = format("Expense %d: ", i);
    const FieldSpec date = dateText(keep(format("%s%d", "date", i)), 3, keep(row + "date"));
    rows.push_back(i == 1 ? date.under("Line 31285 - Home accessibility expenses") : date);
    rows.push_back(text(keep(format("%s%d", "name", i)), 3, keep(row + "paid to")));
    rows.push_back(text(keep(format("%s%d", "GST", i)), 3, keep(row + "GST/HST registration number")));
    rows.push_back(text(keep(format("%s%d", "desc", i)), 3, keep(row + "description")));
    rows.push_back(money(keep(format("%s%d", "amount", i)), 3, keep(row + "amount")));
  }
  add(kPage3Totals);
  add(kPage4);
  for (int c = 1; c <= kPoliticalColumns; ++c) {
    // Columns count from 1 in the field names, the array from 0: column 2 reads entry 1, with the
    // bound 400.
    const PoliticalColumn& d = kPoliticalDefaults[static_cast<std::size_t>(c - 1)];
    auto name = [&](int line) { return keep(format("line41000_col%d_line%d", c, line)); };
    auto label = [&](const char* text) { return keep(format("Column %d: %s", c, text)); };
    const FieldSpec first = money(name(1), 5, label("1 Total federal political contributions (line 40900)"));
    rows.push_back(c == 1 ? first.under("Line 41000 - Federal political contribution tax credit") : first);
    rows.push_back(money(name(2), 5, label("2 Amount of the column's lower bound"), d.line2));
    rows.push_back(money(name(3), 5, label("3 Line 1 minus line 2")));
    // Written out in full because the rate is a percent field with its own number of decimals,
    // which the money() rows do not set.
    rows.push_back({name(4), kPercent, 0, d.rateDecimals, 5, d.rate, label("4 Rate")});
    rows.push_back(money(name(5), 5, label("5 Line 3 multiplied by line 4")));
    rows.push_back(money(name(6), 5, label("6 Credit on the amount of line 2"), d.line6));
    rows.push_back(money(name(7), 5, label("7 Credit: line 5 plus line 6")));
  }
  add(kPage6);
  // The count adds up as 105 fixed rows, 20 interest rows, 80 expense fields and 21 political
  // fields, 226 in all.
  return rows;
}

// Built on the first call and then shared by all copies. This also keeps buildFields() to a single
// run; a second run would add all the texts to its static deque again.
const std::vector<FieldSpec>& fieldTable() {
  static const std::vector<FieldSpec> table = buildFields();
  return table;
}

}  // namespace

void FormT1WS::add_fields() {
  // The override replaces the base version, so the base fields have to be declared by this call,
  // ahead of the worksheet's own.
  FormData::add_fields();
  declare(fieldTable());
}

// An entered zero in the two carrying-charge lines that form T691 reads stays
// shown, and every entry there reaches T691 and line 22100.
void FormT1WS::init_value() {
  // A name that field() does not find is skipped without a message. If one of these fields is
  // renamed in kInterestAndCharges, it must be renamed here too, or it silently loses the flag.
  for (const char* name : {"carrying_charge11", "carrying_charge12"})
    if (FieldData* f = field(name)) noAutoClearOf(f) = true;
}

// ---------------------------------------------- dividends, interest, charges

void FormT1WS::dividend1_cal() {
  // store() is given no field name; the link to dividend1 comes from the row in kIncomeCalcs. The
  // boxes read here must also match the sources in that row, so a new slip box is added in both
  // places. The same holds for the other calculations below.
  store(total("T5", "box11") + total("T4PS", "box25") + total("T3", "box32") + total("T5013", "box130"));
}

void FormT1WS::dividend5_cal() {
  // The same four slip types as in dividend1_cal(), but the boxes for eligible dividends.
  store(total("T5", "box25") + total("T4PS", "box31") + total("T3", "box50") + total("T5013", "box133"));
}

void FormT1WS::line12010_cal() {
  store(amount("dividend1") + amount("dividend2") + amount("dividend3"));
}

void FormT1WS::line12000_cal() {
  store(amount("line12010") + amount("dividend5") + amount("dividend6") + amount("dividend7"));
}

void FormT1WS::interest1_cal() {
  store(total("T3", "box25") + total("T5", "box13") + total("T5", "box14") + total("T5", "box15") +
        total("T5", "box17-121") + total("T5", "box30") + total("T5013", "box128") +
        total("T5013", "box135") + total("T5013", "box146"));
}

void FormT1WS::foreign_interest_cal() {
  store(total("T2209", "foreign_investment_income_not_from_slips"));
}

void FormT1WS::line12100_cal() {
  double sum = amount("foreign_interest");
  // Starts at 1 so that the slip total in interest1 is counted together with the entered rows 2 to
  // 10.
  for (int i = 1; i <= kInterestRows; ++i) sum += fieldValue(format("interest%d", i)).num();
  store(sum);
}

void FormT1WS::carrying_charge1_cal() {
  store(total("T5013", "box145") + total("T5013", "box210") + total("T5003", "box10"));
}

void FormT1WS::line22100_cal() {
  // Slip amounts come in through carrying_charge1; the other five terms are fields of this form
  // without a calculation here.
  store(amount("carrying_charge1") + amount("carrying_charge11") + amount("carrying_charge12") +
        amount("carrying_charge2") + amount("interest_expenses") + amount("other_expenses"));
}

// ---------------------------------------------- social benefits repayment

void FormT1WS::line23500_line1_cal() { store(amount("line11300", "T1")); }
void FormT1WS::line23500_line2_cal() { store(amount("line14600", "T1")); }
void FormT1WS::line23500_line3_cal() { store(amount("line23500_line1") + amount("line23500_line2")); }
void FormT1WS::line23500_line4_cal() {
  // Besides the slip box named in the label, this takes in an amount from the APPENDIX form.
  store(total("T4A(OAS)", "box20") + amount("line23200_11", "APPENDIX"));
}
void FormT1WS::line23500_line5_cal() {
  store(atLeastZero(amount("line23500_line3") - amount("line23500_line4")));
}
// May be negative: the chart clamps at line 11.
void FormT1WS::line23500_line6_cal() {
  store(amount("line23400_TOSI", "T1") - amount("line52300", "S3"));
}
void FormT1WS::line23500_line7_cal() { store(total("T4E", "repay_eng_line4")); }
// Note the argument order: total() takes the form first and then the field, while amount() takes
// the field first and then the form.
void FormT1WS::line23500_line8_cal() { store(total("T1", "line11700")); }
void FormT1WS::line23500_line9_cal() { store(total("T1", "line12500")); }
void FormT1WS::line23500_line10_1_cal() {
  store(amount("line23500_line7") + amount("line23500_line8") + amount("line23500_line9"));
}
void FormT1WS::line23500_line10_cal() { store(amount("line23500_line10_1")); }
void FormT1WS::line23500_line11_cal() {
  store(atLeastZero(amount("line23500_line6") - amount("line23500_line10")));
}
void FormT1WS::line23500_line12_cal() { store(total("T1", "line21300")); }
void FormT1WS::line23500_line13_cal() { store(total("APPENDIX", "line23200_23")); }
void FormT1WS::line23500_line14_1_cal() {
  store(amount("line23500_line12") + amount("line23500_line13"));
}
void FormT1WS::line23500_line14_cal() { store(amount("line23500_line14_1")); }
void FormT1WS::line23500_line15_cal() {
  store(amount("line23500_line11") + amount("line23500_line14"));
}
void FormT1WS::line23500_line17_cal() {
  // Income at or below the base amount gives 0, so no old age security is repaid. An adjusted
  // income of 90,000 against 77,580 gives 12,420.
  store(atLeastZero(amount("line23500_line15") - amount("line23500_line16")));
}
// Continuing the example, 15% of 12,420 is 1,863.
void FormT1WS::line23500_line18_cal() { store(amount("line23500_line17") * kOasRepaymentRate); }
void FormT1WS::line23500_line19_cal() {
  store(std::min(amount("line23500_line18"), amount("line23500_line5")));
}
void FormT1WS::line23500_line20_cal() { store(amount("line23500_line7")); }
void FormT1WS::line23500_line21_cal() {
  store(amount("line23500_line19") + amount("line23500_line20"));
}

namespace {

using W = FormT1WS;

// Each row ties a field to its method and to the fields the method reads. A bare source name is a
// field of this form; "T5+box11" is a field of another form, with the form name before the plus
// sign. A method that starts to read another field needs that field added to its row.
// line23500_line16 appears as a source only, since nothing calculates it.
const Calc<W> kIncomeCalcs[] = {
    {"dividend1", &W::dividend1_cal, {"T5+box11", "T4PS+box25", "T3+box32", "T5013+box130"}},
    {"dividend5", &W::dividend5_cal, {"T5+box25", "T4PS+box31", "T3+box50", "T5013+box133"}},
    {"line12010", &W::line12010_cal, {"dividend1", "dividend2", "dividend3"}},
    {"line12000", &W::line12000_cal, {"line12010", "dividend5", "dividend6", "dividend7"}},
    {"interest1", &W::interest1_cal,
     {"T3+box25", "T5+box13", "T5+box14", "T5+box15", "T5+box17-121", "T5+box30", "T5013+box128",
      "T5013+box135", "T5013+box146"}},
    {"foreign_interest", &W::foreign_interest_cal, {"T2209+foreign_investment_income_not_from_slips"}},
    {"line12100", &W::line12100_cal,
     {"interest1", "interest2", "interest3", "interest4", "interest5", "interest6", "interest7",
      "interest8", "interest9", "interest10", "foreign_interest"}},
    {"carrying_charge1", &W::carrying_charge1_cal, {"T5013+box145", "T5013+box210", "T5003+box10"}},
    {"line22100", &W::line22100_cal,
     {"carrying_charge1", "carrying_charge11", "carrying_charge12", "carrying_charge2",
      "interest_expenses", "other_expenses"}},

    {"line23500_line1", &W::line23500_line1_cal, {"T1+line11300"}},
    {"line23500_line2", &W::line23500_line2_cal, {"T1+line14600"}},
    {"line23500_line3", &W::line23500_line3_cal, {"line23500_line1", "line23500_line2"}},
    {"line23500_line4", &W::line23500_line4_cal, {"T4A(OAS)+box20", "APPENDIX+line23200_11"}},
    {"line23500_line5", &W::line23500_line5_cal, {"line23500_line3", "line23500_line4"}},
    {"line23500_line6", &W::line23500_line6_cal, {"T1+line23400_TOSI", "S3+line52300"}},
    {"line23500_line7", &W::line23500_line7_cal, {"T4E+repay_eng_line4"}},
    {"line23500_line8", &W::line23500_line8_cal, {"T1+line11700"}},
    {"line23500_line9", &W::line23500_line9_cal, {"T1+line12500"}},
    {"line23500_line10_1", &W::line23500_line10_1_cal,
     {"line23500_line7", "line23500_line8", "line23500_line9"}},
    {"line23500_line10", &W::line23500_line10_cal, {"line23500_line10_1"}},
    {"line23500_line11", &W::line23500_line11_cal, {"line23500_line6", "line23500_line10"}},
    {"line23500_line12", &W::line23500_line12_cal, {"T1+line21300"}},
    {"line23500_line13", &W::line23500_line13_cal, {"APPENDIX+line23200_23"}},
    {"line23500_line14_1", &W::line23500_line14_1_cal, {"line23500_line12", "line23500_line13"}},
    {"line23500_line14", &W::line23500_line14_cal, {"line23500_line14_1"}},
    {"line23500_line15", &W::line23500_line15_cal, {"line23500_line11", "line23500_line14"}},
    {"line23500_line17", &W::line23500_line17_cal, {"line23500_line15", "line23500_line16"}},
    {"line23500_line18", &W::line23500_line18_cal, {"line23500_line17"}},
    {"line23500_line19", &W::line23500_line19_cal, {"line23500_line5", "line23500_line18"}},
    {"line23500_line20", &W::line23500_line20_cal, {"line23500_line7"}},
    {"line23500_line21", &W::line23500_line21_cal, {"line23500_line19", "line23500_line20"}},
};

// Both methods() and add_cal_srcs() go through this list, so a row in either half gets its method
// and its sources together. The spans only refer to the tables and copy nothing. A third table
// would need the array size raised.
std::array<std::span<const Calc<W>>, 2> halves() { return {t1wsIncomeCalcs(), t1wsCreditCalcs()}; }

}  // namespace

// Stands outside the unnamed namespace because the header declares it for other translation units,
// while the table itself stays private to this one.
std::span<const Calc<FormT1WS>> t1wsIncomeCalcs() { return kIncomeCalcs; }

const MethodTable& FormT1WS::methods() const {
  // Built once on first use and shared by all copies of the form, as it holds member pointers and
  // no data of a single copy.
  static const MethodTable table = [] {
    MethodTable t;
    // The key is the field name plus "_cal", so the row for dividend1 is filed as "dividend1_cal".
    // It comes from the text in the table and not from the C++ method name, so a misspelt field
    // name still compiles.
    for (auto calcs : halves())
      for (const auto& c : calcs) t.add(std::string(c.field) + "_cal", c.method);
    return t;
  }();
  return table;
}

void FormT1WSs::add_cal_srcs() {
  // Sources are declared on the form type, whereas methods() belongs to the single copy. FormT1WS
  // is named explicitly as the copy class whose calculation rows are passed.
  for (auto calcs : halves()) declareSources<FormT1WS>(*this, calcs);
}

// Takes the form type FormT1WSs, not the copy class FormT1WS.
LEDGER_FORM_FACTORY(FormT1WSs)

}  // namespace ledger
