// Form T1229, the statement of exploration and development expenses and
// depletion allowance. Part I gathers the expenses renounced to the taxpayer
// and the assistance for them from the T5013 and T101 slips, with a row the
// user fills in; Part II keeps the three cumulative pools (exploration at
// 100 %, development at 30 %, oil and gas property at 10 %, each rate an
// editable default): balance, maximum claim, the claim chosen and the
// balance at the end of the year. A negative oil and gas balance reduces the
// development pool; a negative exploration or development balance is income
// (T1 line 13000). Part III is the deduction of T1 line 22400, Part V the
// depletion allowance of T1 line 23200.
#include <algorithm>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

// Part I: each amount's rows from the slips, the user's row and the total.
struct SlipAmount {
  // These are field names, not amounts. rowTotal_cal looks the three rows up by them, so a
  // spelling here must match the one in kFields and in the rows of kCalcs.
  const char* fromT5013;  // row 1
  const char* fromT101;   // row 2
  // No row of kCalcs fills this field, so the user's entry stays as typed and is simply added to
  // the two slip rows.
  const char* entered;    // row 3
  const char* rowTotal;
};
constexpr SlipAmount kAmounts[] = {
    {"CEE_renunciation1", "CEE_renunciation2", "CEE_renunciation3", "CEE_renunciation_total"},
    {"CEE_assistance1", "CEE_assistance2", "CEE_assistance3", "CEE_assistance_total"},
    {"CDE_renunciation1", "CDE_renunciation2", "CDE_renunciation3", "CDE_renunciation_total"},
    {"CDE_assistance1", "CDE_assistance2", "CDE_assistance3", "CDE_assistance_total"},
    {"qualifying_expense1", "qualifying_expense2", "qualifying_expense3", "qualifying_expense_total"},
};
// The slip boxes of each amount, in the order of kAmounts.
constexpr const char* kT5013Boxes[] = {"box190", "box192", "box191", "box193", "box194"};
// The box numbers do not rise with the position: position 1 is assistance for exploration (box
// 124) and position 2 is renounced development (box 121). Sorting the list would put development
// expenses in the assistance row and assistance in the development row.
constexpr const char* kT101Boxes[] = {"box120", "box124", "box121", "box125", "box128"};

// Part II: the lines every pool has, by pool.
struct Pool {
  const char* line1;
  const char* subtotal2;
  // The reductions of the pool, held as a positive sum that lineA_cal subtracts.
  const char* subtotal3;
  // The balance keeps its sign. The claim and the closing balance floor their own results instead.
  const char* lineA;
  // A rate the user may change. line14_cal reads the field, so no rate is fixed in the
  // calculations.
  const char* line13;
  const char* line14;
  // What the user asks for. An empty field and a 0 mean different things here, see lineB_cal.
  const char* line16;
  const char* lineB;
};
// Indexes into kPools and template arguments of the shared Part II calculations. The order must
// stay that of the rows of kPools, or a calculation would read the lines of another pool.
enum { kCCEE, kCCDE, kCCOGPE };
constexpr Pool kPools[] = {
    {"CCEE_line1", "CCEE_subtotal2", "CCEE_subtotal3", "CCEE_lineA", "CCEE_line13", "CCEE_line14",
     "CCEE_line16", "CCEE_lineB"},
    {"CCDE_line1", "CCDE_subtotal2", "CCDE_subtotal3", "CCDE_lineA", "CCDE_line13", "CCDE_line14",
     "CCDE_line16", "CCDE_lineB"},
    {"CCOGPE_line1", "CCOGPE_subtotal2", "CCOGPE_subtotal3", "CCOGPE_lineA", "CCOGPE_line13",
     "CCOGPE_line14", "CCOGPE_line16", "CCOGPE_lineB"},
};

// The provincial credit that reduces the exploration pool, by province of
// residence; any other province has none.
struct ProvincialCredit {
  // Compared as text with the province in the ID form, so it must be the same two-letter code.
  const char* province;
  const char* form;
  const char* line;
};
// A province added here also needs its credit line among the sources of CCEE_line8 in kCalcs,
// which names these three lines one by one.
constexpr ProvincialCredit kCredits[] = {
    {"BC", "T1231", "line68800"},
    {"MB", "T1241", "line68850"},
    {"ON", "ON479", "line63220_1"},
};

using namespace rows;

const FieldSpec kFields[] = {
    // Part I
    money("CEE_renunciation1", 1, "Canadian exploration expenses renounced: T5013 slips (box 190)")
        .under("Part I - Expenses renounced and assistance")
        .inner(),
    money("CEE_renunciation2", 1, "Canadian exploration expenses renounced: T101 slips (box 120)").inner(),
    money("CEE_renunciation3", 1, "Canadian exploration expenses renounced: other").inner(),
    money("CEE_renunciation_total", 1, "Total Canadian exploration expenses renounced"),
    money("CEE_assistance1", 1, "Assistance for Canadian exploration expenses: T5013 slips (box 192)").inner(),
    money("CEE_assistance2", 1, "Assistance for Canadian exploration expenses: T101 slips (box 124)").inner(),
    money("CEE_assistance3", 1, "Assistance for Canadian exploration expenses: other").inner(),
    money("CEE_assistance_total", 1, "Total assistance for Canadian exploration expenses"),
    money("CDE_renunciation1", 1, "Canadian development expenses renounced: T5013 slips (box 191)").inner(),
    money("CDE_renunciation2", 1, "Canadian development expenses renounced: T101 slips (box 121)").inner(),
    money("CDE_renunciation3", 1, "Canadian development expenses renounced: other").inner(),
    money("CDE_renunciation_total", 1, "Total Canadian development expenses renounced"),
    money("CDE_assistance1", 1, "Assistance for Canadian development expenses: T5013 slips (box 193)").inner(),
    money("CDE_assistance2", 1, "Assistance for Canadian development expenses: T101 slips (box 125)").inner(),
    money("CDE_assistance3", 1, "Assistance for Canadian development expenses: other").inner(),
    money("CDE_assistance_total", 1, "Total assistance for Canadian development expenses"),
    money("qualifying_expense1", 1, "Expenses qualifying for a provincial credit: T5013 slips (box 194)").inner(),
    money("qualifying_expense2", 1, "Expenses qualifying for a provincial credit: T101 slips (box 128)").inner(),
    money("qualifying_expense3", 1, "Expenses qualifying for a provincial credit: other").inner(),
    money("qualifying_expense_total", 1, "Total expenses qualifying for a provincial credit"),
    text("id_number3", 1, "Identification number of the other amounts"),
    money("interest_free_reduction", 1, "Reduction for the interest-free period (T5013 box 196, T101 box 130)"),
    money("interest_free_expenses", 1, "Expenses eligible for the interest-free period (T5013 box 195, T101 box 129)"),
    // Part II: cumulative Canadian exploration expense
    money("CCEE_line1", 1, "1 Balance at the start of the year")
        .under("Part II - Cumulative Canadian exploration expense (CCEE)"),
    money("CCEE_line2", 1, "2 Exploration expenses renounced (Part I)").inner(),
    money("CCEE_line3", 1, "3 Exploration expenses from T5013 slips (boxes 173 and 206)").inner(),
    money("CCEE_line4", 1, "4 Other additions").inner(),
    money("CCEE_subtotal2", 1, "Additions: lines 2 to 4"),
    money("CCEE_line6", 1, "6 Assistance for exploration expenses (Part I)").inner(),
    money("CCEE_line7", 1, "7 Other reduction").inner(),
    money("CCEE_line8", 1, "8 Provincial credit of your province of residence").inner(),
    money("CCEE_line9", 1, "9 Reductions from T5013 slips (box 179)").inner(),
    money("CCEE_line10", 1, "10 Other reductions").inner(),
    money("CCEE_subtotal3", 1, "Reductions: lines 6 to 10"),
    money("CCEE_lineA", 1, "A Balance: line 1 plus additions minus reductions (if negative, include it in income)"),
    percent("CCEE_line13", 1, "0", "13 Rate", "100"),
    money("CCEE_line14", 1, "14 Maximum claim: line A x line 13 (if negative, enter 0)"),
    money("CCEE_line16", 1, "16 Claim you want (leave empty to claim the maximum)"),
    money("CCEE_lineB", 1, "B Claim for the year"),
    money("CCEE_line17", 1, "17 Balance at the end of the year: line A minus line B (if negative, enter 0)"),
    // Part II: cumulative Canadian development expense
    money("CCDE_line1", 1, "1 Balance at the start of the year")
        .under("Part II - Cumulative Canadian development expense (CCDE)"),
    money("CCDE_line2", 1, "2 Development expenses renounced (Part I)").inner(),
    money("CCDE_line3", 1, "3 Development expenses from T5013 slips (box 174)").inner(),
    money("CCDE_line4", 1, "4 Other additions").inner(),
    money("CCDE_subtotal2", 1, "Additions: lines 2 to 4"),
    money("CCDE_line6", 1, "6 Assistance for development expenses (Part I)").inner(),
    money("CCDE_line9", 1, "9 Reductions from T5013 slips (box 180)").inner(),
    money("CCDE_line10", 1, "10 Other reductions").inner(),
    money("CCDE_subtotal3", 1, "Reductions: lines 6, 9 and 10"),
    money("CCDE_lineA", 1,
          "A Balance: line 1 plus additions minus reductions, less a negative oil and gas property balance "
          "(if negative, include it in income)"),
    percent("CCDE_line13", 1, "0", "13 Rate", "30"),
    money("CCDE_line14", 1, "14 Maximum claim: line A x line 13 (if negative, enter 0)"),
    money("CCDE_line16", 1, "16 Claim you want (leave empty to claim the maximum)"),
    money("CCDE_lineB", 1, "B Claim for the year"),
    money("CCDE_line17", 1, "17 Balance at the end of the year: line A minus line B (if negative, enter 0)"),
    // Part II: cumulative Canadian oil and gas property expense
    money("CCOGPE_line1", 1, "1 Balance at the start of the year")
        .under("Part II - Cumulative Canadian oil and gas property expense (CCOGPE)"),
    money("CCOGPE_line3", 1, "3 Oil and gas property expenses from T5013 slips (box 175)").inner(),
    money("CCOGPE_line4", 1, "4 Other additions").inner(),
    money("CCOGPE_subtotal2", 1, "Additions: lines 3 and 4"),
    money("CCOGPE_line9", 1, "9 Reductions from T5013 slips (box 181)").inner(),
    money("CCOGPE_line10", 1, "10 Other reductions").inner(),
    money("CCOGPE_subtotal3", 1, "Reductions: lines 9 and 10"),
    money("CCOGPE_lineA", 1, "A Balance: line 1 plus additions minus reductions (if negative, it reduces line A of the CCDE)"),
    percent("CCOGPE_line13", 1, "0", "13 Rate", "10"),
    money("CCOGPE_line14", 1, "14 Maximum claim: line A x line 13 (if negative, enter 0)"),
    money("CCOGPE_line16", 1, "16 Claim you want (leave empty to claim the maximum)"),
    money("CCOGPE_lineB", 1, "B Claim for the year"),
    money("CCOGPE_line17", 1, "17 Balance at the end of the year: line A minus line B (if negative, enter 0)"),
    text("other_expenses", 1, "Other expenses").under("Part II - Other information"),
    text("other_credits", 1, "Other credits"),
    // Part III
    money("partIII_line1", 1, "1 Claims for the year (lines B) and T5003 slips (line 22400)")
        .under("Part III - Deduction for resource expenses"),
    money("partIII_line2", 1, "2 Resource expenses from T5013 slips (box 176)"),
    money("partIII_line2_1", 1, "Other resource expenses"),
    money("resource_profit", 1, "Resource profits").inner(),
    percent("inclusion_rate", 1, "2", "Rate").inner(),
    money("partIII_line3", 1, "3 Resource profits x rate"),
    money("partIII_line4", 1, "4 Exploration and development expenses: lines 1 to 3 (line 22400 of your return)"),
    // Part IV
    money("partIV_line1", 1, "1 Expenses qualifying for a provincial credit (Part I)")
        .under("Part IV - Qualifying expenses net of the provincial credit"),
    money("partIV_line2", 1, "2 Provincial credit (line 8 of the CCEE)"),
    money("partIV_line3", 1, "3 Line 1 minus line 2 (if negative, enter 0)"),
    // Part V
    money("partV_line1", 1, "1 Depletion allowance (include on line 23200 of your return)")
        .under("Part V - Depletion allowance"),
    text("depletion_allowances", 1, "Depletion allowances: details"),
};

}  // namespace

class FormT1229 : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    declare(kFields);
  }
  // An empty claim takes the maximum; an entered 0 claims nothing.
  void init_value() override {
    // lineB_cal tells an empty claim from a 0 by the text shown in the field. The flag is set on
    // the claim line of all three pools so that an entered 0 remains visible as an entry.
    for (const Pool& p : kPools) noAutoClearOf(field(p.line16)) = true;
  }
  // A negative exploration or development balance is income and prints the
  // form; a negative oil and gas balance only reduces the development pool.
  int printNum() override {
    // The maximum claims are tested rather than the claims taken. A user who has a maximum of
    // 3,000 and enters 0 to keep the balance still gets the form printed.
    for (const char* line : {"CCEE_line14", "CCDE_line14", "CCOGPE_line14", "partIII_line4", "partIV_line3",
                             "partV_line1"})
      if (numValueOf(field(line)) != 0) return 0;
    // A negative line A gives a maximum of 0, so the loop above misses it. With an oil and gas
    // balance of -2,000 and a development balance of 2,000 before it, the development line A is 0
    // and nothing here asks for printing; with a development balance of 0 it becomes -2,000 and
    // the form prints.
    return numValueOf(field("CCEE_lineA")) < 0 || numValueOf(field("CCDE_lineA")) < 0 ? 0 : -1;
  }
  const MethodTable& methods() const override;

  // Part I
  template <int A>
  void fromT5013_cal() {
    // A selects the box, and the row of kCalcs that uses the same A selects the field it goes to.
    // The two must agree, for instance position 2 with CDE_renunciation1 and box 191.
    store(total("T5013", kT5013Boxes[A]));
  }
  template <int A>
  void fromT101_cal() {
    // Works like fromT5013_cal with the T101 boxes, which follow the same order of amounts.
    store(total("T101", kT101Boxes[A]));
  }
  template <int A>
  void rowTotal_cal() {
    const SlipAmount& a = kAmounts[A];
    // Slip rows of 1,000 and 250 with a user's row of 50 give a total of 1,300. The pools read
    // this total, so the user's row reaches them as well.
    store(amount(a.fromT5013) + amount(a.fromT101) + amount(a.entered));
  }
  // Both slips go into one field here, with no separate rows and no row for other amounts, so
  // these two lines stay outside kAmounts.
  void interest_free_reduction_cal() { store(total("T5013", "box196") + total("T101", "box130")); }
  void interest_free_expenses_cal() { store(total("T5013", "box195") + total("T101", "box129")); }

  // Part II
  void CCEE_line2_cal() { store(amount("CEE_renunciation_total")); }
  void CCDE_line2_cal() { store(amount("CDE_renunciation_total")); }
  // Two boxes of the same slip feed this line, and both must be listed as sources in kCalcs.
  void CCEE_line3_cal() { store(total("T5013", "box173") + total("T5013", "box206")); }
  void CCDE_line3_cal() { store(total("T5013", "box174")); }
  void CCOGPE_line3_cal() { store(total("T5013", "box175")); }
  void CCEE_subtotal2_cal() { store(amount("CCEE_line2") + amount("CCEE_line3") + amount("CCEE_line4")); }
  void CCDE_subtotal2_cal() { store(amount("CCDE_line2") + amount("CCDE_line3") + amount("CCDE_line4")); }
  void CCOGPE_subtotal2_cal() { store(amount("CCOGPE_line3") + amount("CCOGPE_line4")); }
  void CCEE_line6_cal() { store(amount("CEE_assistance_total")); }
  void CCDE_line6_cal() { store(amount("CDE_assistance_total")); }
  void CCEE_line8_cal();
  void CCEE_line9_cal() { store(total("T5013", "box179")); }
  void CCDE_line9_cal() { store(total("T5013", "box180")); }
  void CCOGPE_line9_cal() { store(total("T5013", "box181")); }
  void CCEE_subtotal3_cal() {
    store(amount("CCEE_line6") + amount("CCEE_line7") + amount("CCEE_line8") + amount("CCEE_line9") +
          amount("CCEE_line10"));
  }
  void CCDE_subtotal3_cal() { store(amount("CCDE_line6") + amount("CCDE_line9") + amount("CCDE_line10")); }
  void CCOGPE_subtotal3_cal() { store(amount("CCOGPE_line9") + amount("CCOGPE_line10")); }
  // The balance may be negative; the development pool also takes a negative
  // oil and gas balance.
  template <int P>
  void lineA_cal() {
    const Pool& p = kPools[P];
    // An opening balance of 5,000 with additions of 1,000 and reductions of 500 gives 5,500.
    double balance = amount(p.line1) + amount(p.subtotal2) - amount(p.subtotal3);
    // The test is settled at compile time, so the other two pools contain no read of the oil and
    // gas balance. That keeps CCOGPE_lineA from depending on itself.
    if constexpr (P == kCCDE) {
      // The amount is already negative, so adding it reduces the balance: 5,500 with an oil and
      // gas balance of -2,000 becomes 3,500. A positive oil and gas balance stays in its own pool.
      if (const double oilAndGas = amount("CCOGPE_lineA"); oilAndGas < 0) balance += oilAndGas;
    }
    // The result is not floored. printNum needs the sign for exploration and development, and the
    // development pool needs it from oil and gas.
    store(balance);
  }
  template <int P>
  void line14_cal() {
    // A balance of 10,000 at 30 % allows 3,000. A negative balance would give a negative product,
    // which becomes 0.
    store(atLeastZero(amount(kPools[P].lineA) * amount(kPools[P].line13)));
  }
  // An empty claim takes the maximum; an entry takes at most the maximum.
  template <int P>
  void lineB_cal() {
    const Pool& p = kPools[P];
    const double maximum = amount(p.line14);
    // The shown text is checked because the amount alone could not separate an empty field from an
    // entered 0.
    if (fieldShownText(p.line16).empty()) return store(maximum);
    // With a maximum of 3,000, an entry of 5,000 gives 3,000, an entry of 1,200 gives 1,200 and an
    // entered 0 gives 0. The entry itself is left as typed.
    store(std::min(maximum, amount(p.line16)));
  }
  template <int P>
  void line17_cal() {
    // A balance of 10,000 less a claim of 3,000 leaves 7,000. A negative balance closes at 0,
    // since it has been taken up as income or by the development pool and must not count again
    // next year.
    store(atLeastZero(amount(kPools[P].lineA) - amount(kPools[P].lineB)));
  }

  // Part III
  void partIII_line1_cal() {
    // The T5003 amount joins the claims directly: it is a deduction already worked out, so it
    // passes through no pool and no maximum.
    store(amount("CCEE_lineB") + amount("CCDE_lineB") + amount("CCOGPE_lineB") + total("T5003", "line22400"));
  }
  void partIII_line2_cal() { store(total("T5013", "box176")); }
  // Neither factor is calculated here, so the line stays at 0 until both the profit and the rate
  // are filled in.
  void partIII_line3_cal() { store(amount("resource_profit") * amount("inclusion_rate")); }
  void partIII_line4_cal() {
    store(amount("partIII_line1") + amount("partIII_line2") + amount("partIII_line2_1") + amount("partIII_line3"));
  }

  // Part IV
  void partIV_line1_cal() { store(amount("qualifying_expense_total")); }
  void partIV_line2_cal() { store(amount("CCEE_line8")); }
  // Expenses of 4,000 with a credit of 1,500 leave 2,500; a credit above the expenses leaves 0.
  void partIV_line3_cal() { store(atLeastZero(amount("partIV_line1") - amount("partIV_line2"))); }
};

void FormT1229::CCEE_line8_cal() {
  // The province comes from the ID form, not from a field of this form.
  const std::string province = fieldValue("dec31_province_internal", "ID").text();
  // The first match stores that province's credit and returns, so the credits of several provinces
  // are not added together.
  for (const ProvincialCredit& c : kCredits)
    if (province == c.province) return store(amount(c.line, c.form));
  // Reached when no row matches, which includes an empty province. Storing 0 also replaces a
  // credit left from a province chosen before.
  storeWhole(0);
}

namespace {

using F = FormT1229;

const Calc<FormT1229> kCalcs[] = {
    {"CEE_renunciation1", &F::fromT5013_cal<0>, {"T5013+box190"}},
    {"CEE_assistance1", &F::fromT5013_cal<1>, {"T5013+box192"}},
    {"CDE_renunciation1", &F::fromT5013_cal<2>, {"T5013+box191"}},
    {"CDE_assistance1", &F::fromT5013_cal<3>, {"T5013+box193"}},
    {"qualifying_expense1", &F::fromT5013_cal<4>, {"T5013+box194"}},
    {"CEE_renunciation2", &F::fromT101_cal<0>, {"T101+box120"}},
    {"CEE_assistance2", &F::fromT101_cal<1>, {"T101+box124"}},
    {"CDE_renunciation2", &F::fromT101_cal<2>, {"T101+box121"}},
    {"CDE_assistance2", &F::fromT101_cal<3>, {"T101+box125"}},
    {"qualifying_expense2", &F::fromT101_cal<4>, {"T101+box128"}},
    {"CEE_renunciation_total", &F::rowTotal_cal<0>, {"CEE_renunciation1", "CEE_renunciation2", "CEE_renunciation3"}},
    {"CEE_assistance_total", &F::rowTotal_cal<1>, {"CEE_assistance1", "CEE_assistance2", "CEE_assistance3"}},
    {"CDE_renunciation_total", &F::rowTotal_cal<2>, {"CDE_renunciation1", "CDE_renunciation2", "CDE_renunciation3"}},
    {"CDE_assistance_total", &F::rowTotal_cal<3>, {"CDE_assistance1", "CDE_assistance2", "CDE_assistance3"}},
    {"qualifying_expense_total", &F::rowTotal_cal<4>,
     {"qualifying_expense1", "qualifying_expense2", "qualifying_expense3"}},
    {"interest_free_reduction", &F::interest_free_reduction_cal, {"T5013+box196", "T101+box130"}},
    {"interest_free_expenses", &F::interest_free_expenses_cal, {"T5013+box195", "T101+box129"}},
    {"CCEE_line2", &F::CCEE_line2_cal, {"CEE_renunciation_total"}},
    {"CCDE_line2", &F::CCDE_line2_cal, {"CDE_renunciation_total"}},
    {"CCEE_line3", &F::CCEE_line3_cal, {"T5013+box173", "T5013+box206"}},
    {"CCDE_line3", &F::CCDE_line3_cal, {"T5013+box174"}},
    {"CCOGPE_line3", &F::CCOGPE_line3_cal, {"T5013+box175"}},
    {"CCEE_subtotal2", &F::CCEE_subtotal2_cal, {"CCEE_line2", "CCEE_line3", "CCEE_line4"}},
    {"CCDE_subtotal2", &F::CCDE_subtotal2_cal, {"CCDE_line2", "CCDE_line3", "CCDE_line4"}},
    {"CCOGPE_subtotal2", &F::CCOGPE_subtotal2_cal, {"CCOGPE_line3", "CCOGPE_line4"}},
    {"CCEE_line6", &F::CCEE_line6_cal, {"CEE_assistance_total"}},
    {"CCDE_line6", &F::CCDE_line6_cal, {"CDE_assistance_total"}},
    {"CCEE_line8", &F::CCEE_line8_cal,
     {"ID+dec31_province_internal", "T1231+line68800", "T1241+line68850", "ON479+line63220_1"}},
    {"CCEE_line9", &F::CCEE_line9_cal, {"T5013+box179"}},
    {"CCDE_line9", &F::CCDE_line9_cal, {"T5013+box180"}},
    {"CCOGPE_line9", &F::CCOGPE_line9_cal, {"T5013+box181"}},
    {"CCEE_subtotal3", &F::CCEE_subtotal3_cal, {"CCEE_line6", "CCEE_line7", "CCEE_line8", "CCEE_line9", "CCEE_line10"}},
    {"CCDE_subtotal3", &F::CCDE_subtotal3_cal, {"CCDE_line6", "CCDE_line9", "CCDE_line10"}},
    {"CCOGPE_subtotal3", &F::CCOGPE_subtotal3_cal, {"CCOGPE_line9", "CCOGPE_line10"}},
    {"CCEE_lineA", &F::lineA_cal<kCCEE>, {"CCEE_line1", "CCEE_subtotal2", "CCEE_subtotal3"}},
    {"CCOGPE_lineA", &F::lineA_cal<kCCOGPE>, {"CCOGPE_line1", "CCOGPE_subtotal2", "CCOGPE_subtotal3"}},
    {"CCDE_lineA", &F::lineA_cal<kCCDE>, {"CCDE_line1", "CCDE_subtotal2", "CCDE_subtotal3", "CCOGPE_lineA"}},
    {"CCEE_line14", &F::line14_cal<kCCEE>, {"CCEE_lineA", "CCEE_line13"}},
    {"CCDE_line14", &F::line14_cal<kCCDE>, {"CCDE_lineA", "CCDE_line13"}},
    {"CCOGPE_line14", &F::line14_cal<kCCOGPE>, {"CCOGPE_lineA", "CCOGPE_line13"}},
    {"CCEE_lineB", &F::lineB_cal<kCCEE>, {"CCEE_line14", "CCEE_line16"}},
    {"CCDE_lineB", &F::lineB_cal<kCCDE>, {"CCDE_line14", "CCDE_line16"}},
    {"CCOGPE_lineB", &F::lineB_cal<kCCOGPE>, {"CCOGPE_line14", "CCOGPE_line16"}},
    {"CCEE_line17", &F::line17_cal<kCCEE>, {"CCEE_lineA", "CCEE_lineB"}},
    {"CCDE_line17", &F::line17_cal<kCCDE>, {"CCDE_lineA", "CCDE_lineB"}},
    {"CCOGPE_line17", &F::line17_cal<kCCOGPE>, {"CCOGPE_lineA", "CCOGPE_lineB"}},
    {"partIII_line1", &F::partIII_line1_cal, {"CCEE_lineB", "CCDE_lineB", "CCOGPE_lineB", "T5003+line22400"}},
    {"partIII_line2", &F::partIII_line2_cal, {"T5013+box176"}},
    {"partIII_line3", &F::partIII_line3_cal, {"resource_profit", "inclusion_rate"}},
    {"partIII_line4", &F::partIII_line4_cal, {"partIII_line1", "partIII_line2", "partIII_line2_1", "partIII_line3"}},
    {"partIV_line1", &F::partIV_line1_cal, {"qualifying_expense_total"}},
    {"partIV_line2", &F::partIV_line2_cal, {"CCEE_line8"}},
    {"partIV_line3", &F::partIV_line3_cal, {"partIV_line1", "partIV_line2"}},
};

}  // namespace

const MethodTable& FormT1229::methods() const {
  // Built on the first call and then shared by all instances of the form, which is sound because
  // kCalcs is constant.
  static const MethodTable table = methodsOf<FormT1229>(kCalcs);
  return table;
}

class FormT1229s : public FormTypeOf<FormT1229> {
 public:
  FormT1229s() : FormTypeOf("T1229") {}
  // The sources come from the same kCalcs as the methods, so a calculation and its dependencies
  // are maintained in one place.
  void add_cal_srcs() override { declareSources<FormT1229>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT1229s)

}  // namespace ledger
