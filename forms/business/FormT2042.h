#pragma once
// Form T2042, the statement of farming activities, and what its fishing twin
// T2121 takes from it: the identification copied from form ID, the fiscal
// period reconciled on a T1139 child, the partner's other deductions, the
// business-use-of-home claim, the initial values, the entry checks and the
// field rows both declare alike. Internal to the two forms' sources.

#include <span>

#include "engine/cascade/BatchCascade.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/business/StatementLines.h"
#include "forms/common/BlockCalls.h"
#include "forms/common/CapitalCost.h"
#include "forms/common/FilingLines.h"
#include "forms/common/NamedAccessors.h"
#include "forms/common/VehicleCharts.h"
#include "forms/provincial/common/CalcList.h"

namespace ledger::farm {

inline constexpr int kClassRows = 6;
inline constexpr int kPartners = 8;
inline constexpr int kWebsites = 5;
inline constexpr int kPartnershipDeductions = 5;

// A line of a statement's income or expense table.
struct Line {
  const char* name;
  const char* label;
  bool cents = false;  // kept to the cent on the page (the grain lines)
};
// The sum of the table's lines, declared sources of the field being calculated.
double sumOf(std::span<const Line> lines);

// The lines from the net income before the partner's share down to the net
// income, which both statements work out alike under letters of their own.
struct NetLines {
  const char* beforeShare;  // the net income before the partner's share
  const char* share;        // the partner's share of it (all of it when no share is given)
  const char* withOther;    // plus the other amounts of line 9974
  const char* carried;      // that line carried to the next column
  const char* left;         // less line 9943: the income the home claim is limited to
};

// The copy class both statements derive from.
class StatementCopy : public BlockCalls<FormDataSFD> {
 public:
  // A fiscal period ending on December 31 until the interview says
  // otherwise, the accrual method, the lease limits of an empty period; an
  // entered 0 stays shown on the web site lines, the partners' names and the
  // class claims (a claim of 0 claims nothing).
  void init_value() override;
  // No percentage (of the partnership, a partner's, of the income from web
  // sites) may be above 100.
  bool form_validate(FieldData& f) override;
  // The vehicle charts print only where they are used.
  bool printsField(const FieldData& f) const override;

  void first_name_ID_cal();
  void last_name_ID_cal();
  void deceased_year_ID_cal();
  void deceased_month_ID_cal();
  void deceased_day_ID_cal();
  void name_cal();
  void SIN_cal();
  void capitalGain_deduction_cal();
  void net_income_cal();
  void other_partnership_expense_total_cal();
  void line9943_cal();
  void line9945_cal();
  void total_CCA_cal();

  // The lines named by netLines(), in their order; then the home claim's
  // limit, the income left (0 when negative), and line 9946, the net income.
  void partnerShare_cal();
  void withOther_cal();
  void carried_cal();
  void left_cal();
  void home_expense14_cal();
  void line9946_cal();

 protected:
  // The statement's names of the lines the net income runs through.
  virtual const NetLines& netLines() const = 0;
  // The base's fields of a copy that carries child copies, then `first`.
  void declareFirst(const prov::FieldList& first);
  // Printed once the form is in use, when any of `lines` is not 0.
  int printedWhenAny(std::initializer_list<const char*> lines);
  // The income part of the net income (0 for a loss), and the earned income
  // part (the same, an income of exactly 0 kept as calculated).
  static void storeIncomePart(double net);
  static void storeEarnedPart(double net);
  // The operation's net income for the return: line 9946, or with a
  // reconciliation the T1139 child's line L (a fiscal period ending on
  // December 31) or line G (any other end, none included).
  static double reconciledNet();
  // The sources of reconciledNet().
  static std::vector<std::string> reconciledSources();
  // Adds or removes the T1139 child when `reconciliation` changed.
  void coupleReconciliation(FieldData& f);
};

// The identification lines every copy has from its creation (declared while
// the form waits for its first use), and the rest of the shared lines.
const prov::CalcList& identityCalcs();
const prov::CalcList& sharedCalcs();

// The method table of a statement's copy class `Copy`: the blocks' and the
// shared lines' methods and its own, which `Copy` gives as
//   static const prov::CalcList& blockCalcs();
//   static std::span<const Calc<Copy>> atStartCalcs();  // declared while waiting
//   static std::span<const Calc<Copy>> ownCalcs();      // declared on first use
//   static void addRowSources(FormBase& type);          // sources built from tables
template <class Copy>
MethodTable statementMethods() {
  MethodTable t = Copy::blockCalcs().methods();
  identityCalcs().bindInto(t);
  sharedCalcs().bindInto(t);
  for (const Calc<Copy>& c : Copy::atStartCalcs()) t.add(std::string(c.field) + "_cal", c.method);
  for (const Calc<Copy>& c : Copy::ownCalcs()) t.add(std::string(c.field) + "_cal", c.method);
  return t;
}

// A field table built once, by `Build`.
template <void (*Build)(prov::FieldList&)>
const prov::FieldList& builtOnce() {
  static const prov::FieldList list = [] {
    prov::FieldList l;
    Build(l);
    return l;
  }();
  return list;
}

// What a statement names of its own for the copy class: its two field
// tables, the coded lines it files, the accessors its templates ask for and
// its letters of the lines the net income runs through.
struct StatementTables {
  void (*firstFields)(prov::FieldList&);     // every copy has these from its creation
  void (*internalFields)(prov::FieldList&);  // declared on first use
  std::span<const statement::CodedLine> codedLines;
  const AccessorTable<FormData>& (*accessors)();
  NetLines net;
};

// The copy class of statement `Copy`, with what every statement does alike
// bound to its tables `T`; `Copy` adds its own lines (see statementMethods).
template <class Copy, const StatementTables& T>
class StatementOf : public StatementCopy {
 public:
  void add_fields() override { declareFirst(builtOnce<T.firstFields>()); }
  void add_internal_fields() override { declare(builtOnce<T.internalFields>().rows()); }
  const MethodTable& methods() const override {
    static const MethodTable table = statementMethods<Copy>();
    return table;
  }
  // The coded lines the statement files, and the texts the templates ask for.
  void add_netfile_fields() override { statement::addCodedLines(*this, T.codedLines); }
  FilingAnswer accessor(const std::string& name) const override { return T.accessors().answer(*this, name); }
  std::vector<std::string> accessorNames() const override { return T.accessors().names(); }

 protected:
  const NetLines& netLines() const override { return T.net; }
};

// The form type of a statement, several copies, deferred until first used.
template <class Copy>
class StatementType : public FormTypeOf<Copy> {
 public:
  StatementType(const char* name, const char* alias) : FormTypeOf<Copy>(name, "", true), alias_(alias) {
    BatchCascade::passInOrder(name);
  }
  void init() override {
    FormBase::init();
    this->formAlias = alias_;
  }
  void add_cal_srcs() override {
    identityCalcs().declare(*this);
    declareSources<Copy>(*this, Copy::atStartCalcs());
  }
  void add_internal_srcs() override {
    sharedCalcs().declare(*this);
    declareSources<Copy>(*this, Copy::ownCalcs());
    Copy::addRowSources(*this);
    Copy::blockCalcs().declare(*this);
  }

 private:
  const char* alias_;
};

// Shared rows of the field tables.
// Page 0: the five identification lines, first of the fields every copy has.
void addIdentityFields(prov::FieldList& out);
// The two lines the T1139 child writes.
void addReconciledFields(prov::FieldList& out);
// The fiscal period's start and its end year, after its end month and day.
void addFiscalPeriodStart(prov::FieldList& out, int page);
// The accounting method's two boxes, the web sites and their share.
void addAccountingAndWebsites(prov::FieldList& out, int page);
// On the page of the home lines: the other amounts deductible from the
// partner's share with their total, the home lines, then lines 9931 to 9933
// and the other partners, in the order the statement gives them.
enum class PartnersAfterEquity : bool { no, yes };
void addHomeAndPartners(prov::FieldList& out, const vehicle::HomeLayout& home, PartnersAfterEquity order);
// The two flags the interview's fiscal-period questions write.
void addFiscalFlags(prov::FieldList& out, int page);

// Area A's rows and its two totals, the personal part before or after the
// total of the allowances.
void addClassRows(prov::FieldList& out, int page, bool personalPartFirst);

}  // namespace ledger::farm
