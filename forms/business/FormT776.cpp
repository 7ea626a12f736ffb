// Form T776: the statement of real estate rentals, one copy per statement
// with up to three properties. Gross rents, thirteen expenses less their
// personal portions (never below 0), the partner's share, the recapture of
// capital cost allowance on the class rows that went below 0, and the
// allowance itself, which can not make or increase the rental loss of all
// the statements together: the net rental income of every copy before the
// allowance is the limit, which the copies take in copy order and each
// copy's class rows in row order (a partnership's statement keeps its own
// limit, the partnership's income). T1 lines 12599 and 12600 sum lines 8299
// and 9946 of every copy.
#include <algorithm>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/business/ShareCheck.h"
#include "forms/business/StatementAccessors.h"
#include "forms/business/StatementLines.h"
#include "forms/common/BlockCalls.h"
#include "forms/common/CapitalCost.h"
#include "forms/common/FieldRows.h"
#include "forms/common/FilingLines.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

namespace t776 {

inline constexpr int kClassRows = 8;
inline constexpr int kPartners = 8;
inline constexpr int kProperties = 3;
inline constexpr capital_cost::AreasLayout kAreas{
    3, "personal_portion", "rental_portion", "Personal portion", "Rental portion", false, {3, 4, 4, 4}};
// The class rows deduct no more than the copy's part of the rental limit.
inline constexpr capital_cost::AllowanceLimit kRentalLimit{"CCA_limit", "your_share_of_CCA"};

// The thirteen expenses, each with its personal portion ("_1").
inline constexpr const char* kExpenses[][2] = {
    {"line8521", "8521 Advertising"},
    {"line8690", "8690 Insurance"},
    {"line8710", "8710 Interest and bank charges"},
    {"line8960", "8960 Maintenance and repairs"},
    {"line8871", "8871 Management and administration fees"},
    {"line9281", "9281 Motor vehicle expenses (not including CCA)"},
    {"line8810", "8810 Office expenses"},
    {"line8860", "8860 Legal, accounting and other professional fees"},
    {"line9180", "9180 Property taxes"},
    {"line9060", "9060 Salaries, wages and benefits (including employer's contributions)"},
    {"line9200", "9200 Travel"},
    {"line9220", "9220 Utilities"},
    {"line9270", "9270 Other expenses"},
};

}  // namespace t776

namespace {

// The lines whose amount files the statement (a loss too).
constexpr const char* kFiledLines[] = {"line8299", "line9369", "subtotal2", "subtotal3", "line17"};

}  // namespace

class FormT776 : public BlockCalls<FormDataSFD> {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  void init_value() override;
  bool form_validate(FieldData& f) override { return partnershipShareWithin100(f); }
  // The coded lines the statement files, and the texts the templates ask for.
  void add_netfile_fields() override;
  FilingAnswer accessor(const std::string& name) const override {
    return statement::t776Accessors().answer(*this, name);
  }
  std::vector<std::string> accessorNames() const override { return statement::t776Accessors().names(); }
  // Filed when one of its tested lines is not 0.
  void netfile_cal() { statement::storeFiledFlag(kFiledLines); }
  void Form_Change(FieldData& f) override {
    optionBox("accounting_method_cash", "accounting_method_accrual", f);
    optionBox("final_year_operation_yes", "final_year_operation_no", f);
    if (nameOf(f) == "motor") coupleForms(f, "MOTOR", 3);
  }
  int printNum() override;
  const MethodTable& methods() const override;

  void name_cal() {
    storeText(fieldValue("first_name", "ID").text() + " " + fieldValue("last_name", "ID").text());
  }
  void SIN_cal() { storeText(fieldValue("SIN", "ID").text()); }
  void line8141_cal() {
    store(amount("property1_gross_rent") + amount("property2_gross_rent") + amount("property3_gross_rent"));
  }
  void line8299_cal() { store(amount("line8141") + amount("line8230")); }
  void line9281_cal() {
    if (ticked("motor")) return store(amount("motor_expense"));
    storeWhole(0);
  }
  void line9949_1_cal() { store(expenses("")); }
  void line9949_cal() { store(expenses("_1")); }
  void line7_cal() { store(atLeastZero(amount("line9949_1") - amount("line9949"))); }
  void line9369_cal() { store(amount("line8299") - amount("line7")); }
  void line9_cal() { store(share(amount("line9369"))); }
  void subtotal1_cal() { store(amount("line9") - amount("line9945")); }
  // Recapture: what the class rows that went below 0 took back, at the share.
  void line9947_cal() {
    double recaptured = 0;
    for (int row = 1; row <= t776::kClassRows; ++row)
      recaptured += std::max(0.0, -fieldNumber(rowName("after_UCC", row)));
    store(share(recaptured));
  }
  void subtotal2_cal() { store(amount("subtotal1") + amount("line9947")); }
  void subtotal3_cal() { store(amount("subtotal2") - amount("line9948")); }
  // The allowance can not make or increase the rental loss of all the
  // statements together.
  void line9936_cal() { store(std::min(amount("total_CCA"), amount("CCA_limit"))); }
  // What the copy brings to that limit: its net income before the allowance,
  // or a partner's amount, after the allowance the partnership took itself.
  void rental_income_before_CCA_cal() {
    if (partnership()) return store(amount("line18") + amount("line9974") - amount("line9943"));
    store(amount("subtotal3"));
  }
  // What the copy's rows ask of the limit; a partnership's statement asks
  // nothing of it.
  void CCA_before_limit_cal() {
    if (partnership()) return storeWhole(0);
    if (amount("your_share_of_CCA") != 0) return store(amount("your_share_of_CCA"));
    store(capital_cost::allowanceOfRows(t776::kClassRows));
  }
  // What the net rental income of every copy leaves this one, after what the
  // copies before it ask of it, and no more than this copy's rows ask: so a
  // change on one of many statements reaches the others' rows only where the
  // limit cuts their claim. A partnership's own income is its statement's
  // limit.
  void CCA_limit_cal() {
    if (partnership()) return store(atLeastZero(amount("subtotal3")));
    const double income = atLeastZero(fieldSumValue("rental_income_before_CCA", "T776"));
    const double left = atLeastZero(income - fieldSumBeforeCopy("CCA_before_limit", "T776", *this));
    store(std::min(left, amount("CCA_before_limit")));
  }
  void line17_cal() { store(amount("subtotal3") - amount("line9936")); }
  void line9946_cal() {
    if (amount("line18") == 0) return store(amount("line17"));
    store(amount("line18") + amount("line9974") - amount("line9943"));
  }
  // The partner's share replaces the rows' total when entered.
  void total_CCA_cal() {
    if (amount("your_share_of_CCA") != 0) return store(amount("your_share_of_CCA"));
    store(capital_cost::totalCCA(t776::kClassRows));
  }

 private:
  static double expenses(const char* suffix) {
    double sum = 0;
    for (const auto& e : t776::kExpenses) sum += fieldNumber(std::string(e[0]) + suffix);
    return sum;
  }
  // A partner's share of the partnership's line 17 (or the slip's amount).
  static bool partnership() { return lines::amount("line18") != 0; }
  // At the taxpayer's percentage of the partnership; none given: all of it.
  static double share(double amount) {
    const double fraction = lines::amount("percentage_of_partnership");
    return fraction != 0 ? amount * fraction : amount;
  }
};

namespace {

using namespace rows;
using F = FormT776;

const FieldSpec kFirst[] = {
    text("netfile", 0),
    money("line8299", 1, "8299 Gross rental income"),
    money("line9946", 2, "9946 Your net income (loss)"),
};

void addIdentification(FieldList& out) {
  out.add(money("motor_expense", 0, "Motor vehicle expenses of form MOTOR", "0"));
  out.add(money("motor_interest", 0, "Interest and leasing costs of form MOTOR", "0"));
  out.add(text("motor", 1, "Motor vehicle expenses worked out on form MOTOR").tick().under("Identification"));
  out.add(text("name", 1, "Your name"));
  out.add(text("business_name", 1, "Name of the rental business"));
  out.add(sin("SIN", 1, "Your social insurance number"));
  out.add(date("from_year", kYear, 1, "Fiscal period from: year"));
  out.add(date("from_month", kMonth, 1, "Fiscal period from: month"));
  out.add(date("from_day", kDay, 1, "Fiscal period from: day"));
  out.add(date("to_year", kYear, 1, "Fiscal period to: year"));
  out.add(rows::date("to_month", kMonth, 1, "Fiscal period to: month", "12"));
  out.add(rows::date("to_day", kDay, 1, "Fiscal period to: day", "31"));
  out.add(text("final_year_operation_yes", 1, "Was 2019 the final year of the rental operation: yes").tick());
  out.add(text("final_year_operation_no", 1, "Was 2019 the final year of the rental operation: no").tick());
  out.add(text("accounting_method_cash", 1, "Accounting method: cash").tick());
  out.add(text("accounting_method_accrual", 1, "Accounting method: accrual").tick());
  out.add(rows::partnership("partnership_id_number", 1, "Partnership business number"));
  out.add(text("person_preparing_form", 1, "Name of the person or firm preparing this form"));
  out.add(postalCode("postal_code", 1, "Your postal code"));
  out.add(rows::street("business_address", 1, "Your address"));
  out.add(postalCode("postal_code1", 1, "Postal code of the person or firm preparing this form"));
  out.add(rows::street("address_of_person_preparing_form", 1, "Address of the person or firm preparing this form"));
  out.add(rows::taxShelter("tax_shelter_id_number", 1, "Tax shelter identification number"));
  out.add(text("account_number", 1, "Account number"));
  out.add(rows::businessNumber("business_number", 1, "Business number"));
  out.add(percent("percentage_of_partnership", 1, "4", "Your percentage of the partnership"));
  for (int i = 1; i <= t776::kPartners; ++i) {
    const std::string p = "partner" + std::to_string(i);
    const std::string w = "Partner " + std::to_string(i) + ": ";
    auto first = out.add(text((p + "_first_name").c_str(), 1, (w + "first name").c_str()));
    if (i == 1) first.under("Details of other co-owners and partners");
    out.add(text((p + "_last_name").c_str(), 1, (w + "last name").c_str()));
    out.add(signedMoney((p + "_share").c_str(), 1, (w + "share of net income or loss").c_str()));
    out.add(percent((p + "_percentage").c_str(), 1, "4", (w + "percentage of ownership").c_str()));
  }
  const char* kProperty[] = {"_address", "_postal_code", "_number_of_units", "_gross_rent"};
  for (const char* part : kProperty)
    for (int i = 1; i <= t776::kProperties; ++i) {
      const std::string name = "property" + std::to_string(i) + part;
      const std::string n = " of property " + std::to_string(i);
      const std::string p = part;
      if (p == "_address") {
        auto row = out.add(text(name.c_str(), 1, ("Address" + n).c_str()));
        if (i == 1) row.under("Income");
      } else if (p == "_postal_code") {
        out.add(postalCode(name.c_str(), 1, ("Postal code" + n).c_str()));
      } else if (p == "_number_of_units") {
        out.add(number(name.c_str(), 1, ("Number of units" + n).c_str()));
      } else {
        out.add(money(name.c_str(), 1, ("Gross rents" + n).c_str())).inner();
      }
    }
  out.add(money("line8141", 1, "8141 Total gross rents"));
  out.add(money("line8230", 1, "8230 Other related income"));
}

void addExpenses(FieldList& out) {
  bool first = true;
  for (const auto& e : t776::kExpenses) {
    auto row = out.add(money(e[0], 2, e[1]));
    if (first) row.under("Expenses");
    first = false;
    out.add(money((std::string(e[0]) + "_1").c_str(), 2, (std::string(e[1]) + ": personal portion").c_str())).inner();
  }
  out.add(money("line9949_1", 2, "Total expenses"));
  out.add(money("line9949", 2, "9949 Minus: total personal portion"));
  out.add(money("line7", 2, "Allowable expenses (if negative, enter 0)"));
  out.add(money("line9369", 2, "9369 Net income (loss) before adjustments"));
  out.add(money("line9", 2, "Your share of line 9369"));
  out.add(money("line9945", 2, "9945 Minus: other expenses of the co-owner"));
  out.add(money("subtotal1", 2, "Subtotal"));
  out.add(money("line9947", 2, "9947 Plus: recaptured capital cost allowance"));
  out.add(money("subtotal2", 2, "Subtotal"));
  out.add(money("line9948", 2, "9948 Minus: terminal loss"));
  out.add(money("subtotal3", 2, "Subtotal"));
  out.add(money("line9936", 2, "9936 Minus: capital cost allowance (area A)"));
  out.add(money("line17", 2, "Net income (loss) after capital cost allowance"));
  out.add(signedMoney("line18", 2, "Partnerships: your share of line 17 or the amount from your T5013 slip"));
  out.add(money("line9974", 2, "9974 Minus: GST/HST rebate for partners received in the year"));
  out.add(money("line9943", 2, "9943 Minus: other expenses of the partner"));
}

const FieldList& internalFields() {
  static const FieldList list = [] {
    FieldList l;
    addIdentification(l);
    addExpenses(l);
    capital_cost::addAreaAFields(l, t776::kClassRows, 3);
    l.add(money("total_CCA", 3, "Total capital cost allowance of area A"));
    l.add(money("your_share_of_CCA", 3, "Your share of the capital cost allowance (partnerships and co-owners)"));
    l.add(money("rental_income_before_CCA", 0, "Net rental income (loss) before the capital cost allowance"));
    l.add(money("CCA_before_limit", 0, "Capital cost allowance of the class rows before the rental limit"));
    l.add(money("CCA_limit", 0, "Capital cost allowance this statement may deduct within the rental limit"));
    for (const capital_cost::Area& area : capital_cost::kAreas) capital_cost::addAreaFields(l, t776::kAreas, area);
    return l;
  }();
  return list;
}

const Calc<F> kCalcs[] = {
    {"name", &F::name_cal, {"ID+first_name", "ID+last_name"}},
    {"SIN", &F::SIN_cal, {"ID+SIN"}},
    {"line8141", &F::line8141_cal, {"property1_gross_rent", "property2_gross_rent", "property3_gross_rent"}},
    {"line8299", &F::line8299_cal, {"line8141", "line8230"}},
    {"line9281", &F::line9281_cal, {"motor", "motor_expense"}},
    {"line9949_1", &F::line9949_1_cal, {}},  // the thirteen expenses
    {"line9949", &F::line9949_cal, {}},      // their personal portions
    {"line7", &F::line7_cal, {"line9949_1", "line9949"}},
    {"line9369", &F::line9369_cal, {"line8299", "line7"}},
    {"line9", &F::line9_cal, {"percentage_of_partnership", "line9369"}},
    {"subtotal1", &F::subtotal1_cal, {"line9", "line9945"}},
    {"line9947", &F::line9947_cal, {}},  // after_UCC of the class rows, the share
    {"subtotal2", &F::subtotal2_cal, {"subtotal1", "line9947"}},
    {"subtotal3", &F::subtotal3_cal, {"subtotal2", "line9948"}},
    {"line9936", &F::line9936_cal, {"total_CCA", "CCA_limit"}},
    {"rental_income_before_CCA", &F::rental_income_before_CCA_cal, {"line18", "line9974", "line9943", "subtotal3"}},
    {"CCA_before_limit", &F::CCA_before_limit_cal, {"line18", "your_share_of_CCA"}},  // and the class rows
    {"CCA_limit", &F::CCA_limit_cal,
     {"line18", "subtotal3", "CCA_before_limit", "T776+rental_income_before_CCA", "T776+CCA_before_limit"}},
    {"line17", &F::line17_cal, {"subtotal3", "line9936"}},
    {"line9946", &F::line9946_cal, {"line18", "line17", "line9974", "line9943"}},
    {"total_CCA", &F::total_CCA_cal, {"your_share_of_CCA"}},  // and CCA of the class rows
    {"netfile", &F::netfile_cal, {}},  // the filed lines, below
};

// The coded lines, in the form's order; a marked line's value is its method.
constexpr statement::CodedLine kCodedLines[] = {
    {"8141", false}, {"8230", false}, {"8299", true}, {"8521", false}, {"8690", false}, {"8710", false},
    {"8960", false}, {"8871", false}, {"9281", false}, {"8810", false}, {"8860", false}, {"9180", false},
    {"9060", false}, {"9200", false}, {"9220", false}, {"9270", false}, {"9949", false}, {"9369", true},
    {"9945", false}, {"9947", false}, {"9948", false}, {"9936", false}, {"9974", false}, {"9943", false},
    {"9946", true}, {"9925", false}, {"9927", false}, {"9926", false}, {"9928", false}, {"9923", false},
    {"9924", false},
};

const CalcList& blockCalcs() {
  static const CalcList list = [] {
    CalcList l;
    capital_cost::addAreaACalcs<FormT776, &t776::kRentalLimit>(l, t776::kClassRows);
    capital_cost::addAreaCalcs<FormT776, t776::kAreas>(l);
    return l;
  }();
  return list;
}

// The lines whose amount puts the copy in print, in the order they are asked.
constexpr const char* kPrintedLines[] = {"line8299", "line7",   "line9945", "line9947", "line9948",
                                         "line9936", "line18", "line9974", "line9943", "line9946"};

}  // namespace

void FormT776::add_fields() {
  FormData::add_fields();
  hasChildForm = true;
  declare(kFirst);
  declareClassFilingLines();
}

void FormT776::add_netfile_fields() { statement::addCodedLines(*this, kCodedLines); }

void FormT776::add_internal_fields() { declare(internalFields().rows()); }

// A calendar year's fiscal period; an entered 0 stays shown on the
// partners' names and the class claims (a claim of 0 claims nothing).
void FormT776::init_value() {
  if (FieldData* f = field("to_month")) setValueOf(f, "12");
  if (FieldData* f = field("to_day")) setValueOf(f, "31");
  for (int i = 1; i <= t776::kPartners; ++i)
    if (FieldData* f = field("partner" + std::to_string(i) + "_first_name")) noAutoClearOf(f) = true;
  for (int i = 1; i <= t776::kClassRows; ++i)
    if (FieldData* f = field(rowName("CCA_claim", i))) noAutoClearOf(f) = true;
}

int FormT776::printNum() {
  if (parent && parent->internalField) return -1;
  for (const char* line : kPrintedLines)
    if (const FieldData* f = field(line); f && numValueOf(f) != 0) return 0;
  return -1;
}

const MethodTable& FormT776::methods() const {
  static const MethodTable table = [] {
    MethodTable t = blockCalcs().methods();
    for (const Calc<F>& c : kCalcs) t.add(std::string(c.field) + "_cal", c.method);
    return t;
  }();
  return table;
}

class FormT776s : public FormTypeOf<FormT776> {
 public:
  FormT776s() : FormTypeOf("T776", "", true) { childSlots = {{3, "motor"}}; }
  void init() override {
    FormBase::init();
    formAlias = "Rental Property";
  }
  void add_internal_srcs() override {
    declareSources<FormT776>(*this, kCalcs);
    for (const auto& e : t776::kExpenses) {
      add_field_src("line9949_1", e[0]);
      add_field_src("line9949", std::string(e[0]) + "_1");
    }
    addRowSources(*this, "line9947", "after_UCC", 1, t776::kClassRows);
    add_field_src("line9947", "percentage_of_partnership");
    addRowSources(*this, "total_CCA", "CCA", 1, t776::kClassRows);
    for (int row = 1; row <= t776::kClassRows; ++row)
      for (const std::string& cell : capital_cost::allowanceSources(row)) add_field_src("CCA_before_limit", cell);
    for (const char* line : kFiledLines) add_field_src("netfile", line);
    blockCalcs().declare(*this);
  }
};

LEDGER_FORM_FACTORY(FormT776s)

}  // namespace ledger
