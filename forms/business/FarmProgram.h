#pragma once
// The farm program statements of the AgriStability and AgriInvest programs:
// one calculation core for the statement of the first farming operation
// (T1163) and of each further one (T1164), which the harmonized statements
// can share. A statement copy lists commodity sales and other income,
// commodity purchases, allowable and non-allowable expenses, works out the
// net income with the inventory adjustments and the partner's share, adds
// back the business-use-of-home expenses up to the loss, and carries its
// farming income to the return under the restricted farm loss rule.
//
// Its three child copies write into it: T1139 (slot 1) the reconciled
// income, T1175 (slot 2) the capital cost allowance and the home expenses,
// MOTOR (slot 3) the vehicle expenses; each is read only while its switch
// (`reconciliation`, `cca`, `motor`) is ticked.
//
// Every amount of a statement is kept to the cent and shown in whole dollars.

#include <span>
#include <string>

#include "engine/cascade/BatchCascade.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/common/BlockCalls.h"
#include "forms/common/FilingLines.h"
#include "forms/common/CalcList.h"

namespace ledger {

namespace farm_program {

// Numbered rows of the statements.
inline constexpr int kSales = 29;
inline constexpr int kOtherIncome = 5;
inline constexpr int kPurchases = 14;
inline constexpr int kFirstOtherExpense = 2;  // the other non-allowable expenses are numbered 2 to 15
inline constexpr int kLastOtherExpense = 15;
inline constexpr int kPartners = 8;

// The provinces of main farmstead these statements serve.
inline constexpr const char* kFarmsteads[] = {"AB", "ON", "PE", "SK"};
inline constexpr const char* kFarmsteadReminder =
    "Designate your province/territory of main farmstead.\nIf your province/territory of main farmstead is BC, MB, "
    "NB, NS, NL or YT, use form T1273 instead of T1163.";

// A money field kept to the cent and shown in whole dollars.
constexpr FieldSpec dollars(const char* name, int page, const char* label = nullptr, const char* def = nullptr) {
  return {name, kMoney, kDecimals, "0", page, def, label};
}

// The pages of a statement's shared sections, and what the first statement
// has that the others do not: a preset first commodity purchase (the point of
// sale adjustment) and partners' names checked as names.
struct Layout {
  int income;
  int expenses;
  int net;
  bool firstStatement;
};

// What the return, the other forms and the children read of a statement,
// present while the form waits for its first use.
void addFirstFields(FieldList& out, const Layout& layout);
// The page-0 fields the child copies write and the copy's own worked-out
// values the children read.
void addChildFields(FieldList& out);
// The switches of the T1175 and MOTOR children.
void addChildSwitches(FieldList& out, int page);
// The farming operation: name, numbers, address, method, fiscal period start.
void addFarmIdentification(FieldList& out, int page);
// Commodity sales, program payments and other income, to the gross income.
void addIncome(FieldList& out, const Layout& layout);
// Commodity purchases, non-allowable and allowable expenses, to the total.
void addExpenses(FieldList& out, const Layout& layout);
// Net income, inventory adjustments, the share, the home add-back, and the
// partnership.
void addNetIncome(FieldList& out, const Layout& layout);

// The coded lines T1163 and T1164 file, in the order of the form; four
// always file, through their value methods.
void addCodedLines(FilingLines& table);

}  // namespace farm_program

// The copy class both statements derive from: the shared lines, the first
// use, the print decision and the farmstead reminder.
class FarmProgramCopy : public BlockCalls<FormDataSFD> {
 public:
  // The statement's field tables: those present from its creation, and
  // those declared on first use.
  virtual const FieldList& firstFields() const = 0;
  virtual const FieldList& internalFields() const = 0;
  void add_fields() override;
  void add_internal_fields() override;
  void init_value() override;
  // Refuses a share (the participant's, a partner's) above 100 %; accepts
  // every other entry, but while the stored province of main farmstead is
  // none these statements serve, an entry into any other field first reminds
  // the user to designate it (never during batch work or an import).
  bool form_validate(FieldData& f) override;
  int printNum() override;
  // The commodity sales and purchases the statement files, entries 1 to 29
  // and 1 to 14 in their order: each a code and an amount of the copy.
  void add_commodity_sale_fields() override;
  void add_commodity_purchase_fields() override;
  // Adds or drops the T1139, T1175 and MOTOR child copies by their switches.
  void coupleChildren(FieldData& f);

  // Identification, from form ID
  void first_name_ID_cal();
  void last_name_ID_cal();
  void deceased_year_ID_cal();
  void deceased_month_ID_cal();
  void deceased_day_ID_cal();
  void SIN_cal();
  void your_first_name_cal();
  void your_last_name_cal();
  void capitalGain_deduction_cal();
  // Income
  void line9950_cal();
  void line9600_cal();
  void farming_income_totalB_cal();
  void summary_of_income_totalA_cal();
  void summary_of_income_totalB_cal();
  void gross_farming_income_cal();
  void line9959_cal();
  // Expenses
  void line9960_cal();
  void allowable_expenses_totalD_cal();
  void line9819_cal();
  void line9829_cal();
  void line9936_cal();
  void line9896_cal();
  void non_allowable_expenses_totalE_cal();
  void summary_of_expenses_totalC_cal();
  void summary_of_expenses_totalD_cal();
  void summary_of_expenses_totalE_cal();
  void total_expenses_cal();
  void line9968_cal();
  // Net income
  void line9969_cal();
  void subtotal1_cal();
  void subtotal2_cal();
  void inventory_adjustment_total_cal();
  void inventory_adjustment_total_1_cal();
  void line_a_cal();
  void line_b_cal();
  void line9944_cal();
  void line9934_cal();
  void subtotal3_cal();
  void line9946_cal();
  void net_income_cal();
  // The first operation's statement (T1163, T1273): the participant's
  // names, the number it repeats, the contact address on a line of 30
  // characters and the rest, and whether it is filed.
  void first_name_cal();
  void last_name_cal();
  void your_PIN_cal();
  void contact_address1_cal();
  void contact_address2_cal();
  void netfile_cal();
  // What the copy carries to the return
  void line14100_cal();
  void only_income_cal();
  void earnedIncome_cal();
  void line54950_cal();

  // The lines every copy has from its creation (declared by add_cal_srcs,
  // so that they hold while the form waits for its first use), and the
  // others (add_internal_srcs).
  static std::span<const Calc<FarmProgramCopy>> atStartCalcs();
  static std::span<const Calc<FarmProgramCopy>> internalCalcs();
  // Total E, line b and the net income as T1163 and T1164 work them out
  // (through subtotals 1 and 3); part of internalCalcs for those two.
  static std::span<const Calc<FarmProgramCopy>> statementNetCalcs();
  // The numbered rows the sums read, declared with the internal sources.
  static void addRowSums(FormBase& type);
  // The shared lines' methods, for a statement's own table.
  static MethodTable sharedMethods();

 protected:
  // Appends the numbered commodity entries to the table as it stands.
  void addNumberedSales();
  void addNumberedPurchases();
  // Whether the copy holds amounts to file: gross income, the net income
  // before or after the inventory adjustments, or the net income.
  static bool holdsAmounts();
};

// The type class of a statement whose copy class `Copy` adds its own lines
// (`Copy::ownAtStart()`, `Copy::ownCalcs()`, spans of Calc<Copy>) to the
// shared ones; the form waits for its first use.
template <class Copy>
class FarmProgramType : public FormTypeOf<Copy> {
 public:
  FarmProgramType(const char* name, const char* alias) : FormTypeOf<Copy>(name, "", true), alias_(alias) {
    this->childSlots = {{1, "reconciliation"}, {2, "cca"}, {3, "motor"}};
    BatchCascade::passInOrder(name);
  }
  void init() override {
    FormBase::init();
    this->formAlias = alias_;
  }
  void add_cal_srcs() override {
    declareSources<FarmProgramCopy>(*this, FarmProgramCopy::atStartCalcs());
    declareSources<Copy>(*this, Copy::ownAtStart());
  }
  void add_internal_srcs() override {
    declareSources<FarmProgramCopy>(*this, FarmProgramCopy::internalCalcs());
    declareSources<FarmProgramCopy>(*this, FarmProgramCopy::statementNetCalcs());
    FarmProgramCopy::addRowSums(*this);
    declareSources<Copy>(*this, Copy::ownCalcs());
  }
  // The shared methods and the copy's own.
  static MethodTable methodTable() {
    MethodTable t = FarmProgramCopy::sharedMethods();
    for (const Calc<Copy>& c : Copy::ownAtStart()) t.add(std::string(c.field) + "_cal", c.method);
    for (const Calc<Copy>& c : Copy::ownCalcs()) t.add(std::string(c.field) + "_cal", c.method);
    return t;
  }

 private:
  const char* alias_;
};

}  // namespace ledger
