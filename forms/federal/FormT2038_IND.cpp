// Form T2038(IND): the individual's investment tax credit. Page 1 turns the
// year's qualifying amounts into credits; page 2 gives the recapture that T1
// line 40600 adds and the credit claimed against federal tax, the ordinary
// way (lines F to H) or, with minimum tax (T691 line 98 above 0), with the
// minimum amount (lines I and J); page 3 the unused credit (line K), the
// refundable part (line N, T1 line 45400) and the balance carried forward.
// The form waits for its first use: until then only the five lines other
// forms read exist, and read 0.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/FilingLines.h"
#include "forms/common/RowRuns.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

// Its lines are filed through the supplementary filing table; it has no
// coded lines of its own.
class FormT2038_IND_ : public FormDataSFD {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  // An entered 0 in a limit claims nothing; an empty limit claims the most.
  void init_value() override {
    // The limits are internal lines, so the lookup can come back null, and the test skips one that
    // is not there. The flag goes on exactly the lines that withinLimit reads, because that
    // function treats a 0 and an empty line differently.
    for (const char* limit : kLimits)
      if (FieldData* f = field(limit)) noAutoClearOf(f) = true;
  }
  bool form_validate(FieldData& f) override;
  void Form_Change(FieldData& f) override { optionBox("code6_yes", "code6_no", f); }
  int printNum() override;
  const MethodTable& methods() const override;

  // ---- page 1: the year's credits
  void line67120_1_cal() { store(amount("line67120") * kGeneralRate); }
  void line67130_1_cal() { store(amount("line67130") * kGeneralRate); }
  void line67135_cal();
  // Research is credited at 10%, not at the 15% of the two lines above: 1,000 gives 100.
  void line67140_1_cal() { store(amount("line67140") * kAtlanticResearchRate); }
  void lineA_cal() {
    store(amount("line67120_1") + amount("line67130_1") + amount("line67135") + amount("line67140_1"));
  }
  void lineB_cal() { store(amount("line67170") * kGeneralRate); }
  // This total is for the form only: lineC_cal goes back to the separate rows, since its cap
  // applies to each apprentice and cannot be worked out from the sum.
  void line67180_cal() { store(rowSum("payable", 1, kApprentices)); }
  void lineC_cal();
  void line67190_2_cal() { store(amount("line67190_3") * kChildCareSpaceLimit); }
  // The number of spaces bounds the spending that counts. For 100,000 spent on 2 spaces the bound
  // is 80,000, and line D is 25% of that, 20,000. With no spaces entered the bound is 0, and so is
  // the credit.
  void line67190_cal() { store(std::min(amount("line67190_1"), amount("line67190_2"))); }
  void lineD_cal() { store(amount("line67190") * kChildCareRate); }
  void lineE_cal() { store(amount("lineB") + amount("lineC") + amount("lineD")); }

  // ---- page 2: recapture and the credit claimed
  void partC_line1_cal() { store(amount("line67193") * 0.15); }
  // The two recapture rates are written in place and not taken from kGeneralRate, so a change to
  // that constant leaves Part C as it is.
  void partC_line2_cal() { store(amount("line67195") * 0.2); }
  void partC_line3_cal() { store(amount("partC_line1") + amount("partC_line2")); }
  void partC_line7_cal() { store(std::min(amount("partC_line5"), amount("partC_line6"))); }
  void line67197_cal() { store(amount("partC_line4") + amount("partC_line7")); }
  void partC_line8_cal() { store(amount("partC_line3") + amount("line67197")); }
  // Page 2 takes its credit from a column of page 3. This makes no circle, because column 5 rests
  // on columns 1 to 4 only, and none of those reads a claim.
  void lineF_cal() { store(amount("col5")); }
  void partD_line1_cal() { store(amount("line40600", "T1")); }
  void partD_line2_cal() { store(amount("line41000", "T1")); }
  // Held at 0 here and again in lineG_1_cal, so a political credit larger than the tax leaves
  // nothing to claim against and never a negative limit.
  void partD_line3_cal() { store(atLeastZero(amount("partD_line1") - amount("partD_line2"))); }
  void partD_line4_cal() { store(amount("line41400", "T1")); }
  void lineG_1_cal() { store(atLeastZero(amount("partD_line3") - amount("partD_line4"))); }
  void lineG_cal() { store(amount("lineG_1")); }
  // The entered limit is applied last, so it can lower the claim but not raise it. With line F
  // 5,000 and line G 3,000 the claim is 3,000; a limit of 1,000 makes it 1,000, a limit of 4,000
  // changes nothing, and an entered 0 gives 0. The line is worked out with minimum tax too;
  // col6_cal then leaves it out.
  void lineH_cal() { store(withinLimit(std::min(amount("lineF"), amount("lineG")), "lineH_1")); }
  void partD_line5_cal() { minimumTax() ? store(amount("lineG")) : storeWhole(0); }
  void partD_line6_cal() { minimumTax() ? store(amount("line40500", "T1")) : storeWhole(0); }
  void partD_line7_cal() { store(amount("partD_line5") + amount("partD_line6")); }
  void partD_line8_cal() { store(amount("line61", "T691")); }
  // The room left above the minimum amount. With line G 3,000, a dividend tax credit of 500 and a
  // minimum amount of 2,800, it is 3,500 - 2,800 = 700.
  void lineI_1_cal() { store(atLeastZero(amount("partD_line7") - amount("partD_line8"))); }
  void lineI_cal() { store(amount("lineI_1")); }
  void lineJ_cal() { store(withinLimit(std::min(amount("lineF"), amount("lineI")), "lineJ_1")); }

  // ---- page 3: unused credit, the refund and the balance
  void partE_line1_cal() { store(atLeastZero(amount("col5") - amount("col1"))); }
  // The claim is taken from the opening balance first, and only the excess uses up credit of this
  // year: with 1,000 in column 1 and a claim of 1,500, 500 does. One of columns 6 and 7 is
  // normally 0, so their sum is the claim made either way.
  void partE_line2_cal() { store(atLeastZero(amount("col6") + amount("col7") - amount("col1"))); }
  void lineK_cal() { store(atLeastZero(amount("partE_line1") - amount("partE_line2"))); }
  // The amounts are added as entered. The bound at line K is checked in form_validate at the time
  // of entry, not here.
  void lineL_cal() { store(amount("line67200") + amount("line67210") + amount("line67220")); }
  // Only column 2, the credits on investments and research, can lead to a refund; column 3 never
  // enters this line.
  void partE_line3_cal() { store(atLeastZero(amount("col2") - amount("col4"))); }
  // The credit claimed beyond the opening balance, held at 0 as line 2 is:
  // an opening balance larger than the claim must not raise the refund.
  void partE_line4_cal() { store(atLeastZero(amount("col6") + amount("col7") - amount("col1"))); }
  void partE_line5_cal() { store(amount("lineL")); }
  void partE_line6_cal() { store(amount("partE_line4") + amount("partE_line5")); }
  void partE_line7_cal() { store(amount("col3")); }
  void partE_line8_1_cal() { store(atLeastZero(amount("partE_line6") - amount("partE_line7"))); }
  void partE_line8_cal() { store(amount("partE_line8_1")); }
  void lineM_cal() { store(atLeastZero(amount("partE_line3") - amount("partE_line8"))); }
  void partE_line9_cal() { store(withinLimit(amount("lineM"), "partE_line9_1")); }
  // The rate is a line of the form, not a constant, and no calculation sets it. At a rate of 0.4,
  // an eligible 1,800 refunds 720.
  void lineN_cal() { store(amount("partE_line9") * amount("partE_line10")); }
  void col2_cal() { store(amount("lineA")); }
  void col3_cal() { store(amount("lineE")); }
  // Everything available before any claim: the opening balance and the credits of the year less
  // column 4, held at 0 when column 4 is the larger.
  void col5_cal() { store(atLeastZero(amount("col1") + amount("col2") + amount("col3") - amount("col4"))); }
  // With minimum tax the claim is line J in column 7. Line H must then be left out, or column 9
  // would take two claims from the same credit.
  void col6_cal() { minimumTax() ? storeWhole(0) : store(amount("lineH")); }
  void col7_cal() { store(amount("lineJ")); }
  void col8_cal() { store(amount("lineL") + amount("lineN")); }
  // The refund is taken off through column 8, so it is not carried forward as well. With 3,300
  // available, 1,500 claimed and 720 refunded, 1,080 remains.
  void col9_cal() { store(amount("col5") - amount("col6") - amount("col7") - amount("col8")); }

  static constexpr int kApprentices = 4;
  // These must be the same names that lineH_cal, lineJ_cal and partE_line9_cal pass to
  // withinLimit; a new limit has to be added here too.
  static constexpr const char* kLimits[] = {"lineH_1", "lineJ_1", "partE_line9_1"};
  // 2019 rates and limits.
  static constexpr double kGeneralRate = 0.15;
  static constexpr double kAtlanticResearchRate = 0.1;
  static constexpr double kApprenticeRate = 0.1;
  // The cap is on the credit, not on the salary. At 10% it is reached with a salary of 20,000.
  static constexpr double kApprenticeLimit = 2000;
  static constexpr double kChildCareRate = 0.25;
  static constexpr double kChildCareSpaceLimit = 40000;

 private:
  static bool minimumTax() { return amount("line98", "T691") != 0; }
  // An amount within an entered limit, as its shown text has it: none
  // entered, the whole amount; an entered 0, nothing.
  static double withinLimit(double v, const char* limit) {
    // The shown text is tested because the amount alone reads 0 both for an empty line and for an
    // entered 0, and the two mean opposite things here.
    if (fieldShownText(limit).empty()) return v;
    return std::min(v, amount(limit));
  }
};

namespace {

using rows::date;
using rows::money;
using rows::number;
using rows::text;
using rows::wholeMoney;

constexpr int kApprentices = FormT2038_IND_::kApprentices;

// The investment tax credit amounts of the partnership slips.
constexpr const char* kSlipBoxes[] = {"box186_0", "box186_4B", "box186_5", "box186_6", "box186_7", "box186_12",
                                      "box187_0", "box187_4B", "box187_5", "box187_6", "box187_7", "box187_12"};

// The lines other forms read, there from the start.
const FieldSpec kReadFields[] = {
    money("partC_line8", 2, "Part C line 8 Recapture of investment tax credit (added to line 40600)"),
    money("lineH", 2, "H Credit you can claim: the lesser of line F and line G"),
    money("lineN", 3, "N Refundable investment tax credit (line 45400)"),
    money("col6", 3, "Column 6 Credit claimed against federal tax (line 41200)"),
    money("col7", 3, "Column 7 Credit claimed with minimum tax (line 41200)"),
};

// No calculation reads these lines. The two ticks of code 6 are the only ones with behaviour,
// through Form_Change.
const FieldSpec kPage1[] = {
    rows::taxYear("tax_year", 1).under("Part A - Identification"),
    text("code3A", 1, "Specified percentage code 3A"),
    text("code3B", 1, "Specified percentage code 3B"),
    text("code3B_1", 1, "Code 3B, second line"),
    text("code4B", 1, "Code 4B"),
    text("code4C", 1, "Code 4C"),
    text("code12", 1, "Code 12"),
    text("code12_1", 1, "Code 12, second line"),
    text("code5", 1, "Code 5"),
    text("code6", 1, "Code 6"),
    text("code6_yes", 1, "Code 6: yes").tick(),
    text("code6_no", 1, "Code 6: no").tick(),
    text("code7", 1, "Code 7"),
};

// One apprentice: the contract, the trade and the salary payable.
const FieldSpec kApprenticeRow[] = {
    text("contract", 1, "Apprenticeship contract number"),
    text("trade", 1, "Red Seal trade"),
    money("payable", 1, "Eligible salary and wages payable"),
};

// Lines with no row in kCalcs, such as 67120, 67170 or the number of spaces, are entered. The
// percentages and dollar limits in the labels are plain text, so a new rate means changing both
// the constant and its label.
const FieldSpec kCredits[] = {
    wholeMoney("line67120", 1, "67120 Qualified property acquired primarily for use in Atlantic Canada")
        .under("Part B - Credits of the year"),
    money("line67120_1", 1, "Line 67120 x 15%").inner(),
    wholeMoney("line67130", 1, "67130 Qualified resource property"),
    money("line67130_1", 1, "Line 67130 x 15%").inner(),
    wholeMoney("line67135", 1, "67135 Investment tax credit allocated by partnerships (T5013 slips)"),
    wholeMoney("line67140", 1, "67140 Qualified expenditures for scientific research in Atlantic Canada"),
    money("line67140_1", 1, "Line 67140 x 10%").inner(),
    money("lineA", 1, "A Credits on investments and research"),
    wholeMoney("line67170", 1, "67170 Pre-production mining expenditures"),
    money("lineB", 1, "B Line 67170 x 15%"),
    wholeMoney("line67180", 1, "67180 Eligible salaries and wages of apprentices"),
    money("lineC", 1, "C Apprenticeship job creation credit: 10% of each apprentice's salary (at most $2,000 each)"),
    wholeMoney("line67190", 1, "67190 Eligible child care space expenditures: the lesser of the two lines below"),
    money("lineD", 1, "D Line 67190 x 25%"),
    money("line67190_1", 1, "Child care space expenditures incurred").inner(),
    number("line67190_3", 1, "Number of child care spaces created", "0"),
    money("line67190_2", 1, "Number of spaces x $40,000").inner(),
    money("lineE", 1, "E Line B plus line C plus line D"),
};

const FieldSpec kPage2[] = {
    wholeMoney("line67193", 2, "67193 Recapture: property at 15%").under("Part C - Recapture of investment tax credit"),
    money("partC_line1", 2, "1 Line 67193 x 15%"),
    wholeMoney("line67195", 2, "67195 Recapture: property at 20%"),
    money("partC_line2", 2, "2 Line 67195 x 20%"),
    money("partC_line3", 2, "3 Line 1 plus line 2"),
    money("partC_line4", 2, "4 Recapture allocated by partnerships"),
    money("partC_line5", 2, "5 Credit earned on the property"),
    money("partC_line6", 2, "6 Proceeds of the property x the rate"),
    money("partC_line7", 2, "7 The lesser of line 5 and line 6"),
    money("line67197", 2, "67197 Line 4 plus line 7"),
    money("lineF", 2, "F Total credit available (column 5)").under("Part D - Credit claimed"),
    money("partD_line1", 2, "1 Federal tax (line 40600)"),
    money("partD_line2", 2, "2 Federal political contribution tax credit (line 41000)"),
    money("partD_line3", 2, "3 Line 1 minus line 2 (if negative, enter 0)"),
    money("partD_line4", 2, "4 Labour-sponsored funds tax credit (line 41400)"),
    money("lineG_1", 2, "Line 3 minus line 4 (if negative, enter 0)").inner(),
    money("lineG", 2, "G Federal tax the credit can reduce"),
    money("lineH_1", 2, "Credit you choose to claim (empty: the most)"),
    money("partD_line5", 2, "5 Line G, with minimum tax").within("With minimum tax"),
    money("partD_line6", 2, "6 Federal dividend tax credit (line 40500), with minimum tax"),
    money("partD_line7", 2, "7 Line 5 plus line 6"),
    money("partD_line8", 2, "8 Net minimum amount (line 61 of form T691)"),
    money("lineI_1", 2, "Line 7 minus line 8 (if negative, enter 0)").inner(),
    money("lineI", 2, "I Federal tax the credit can reduce, with minimum tax"),
    money("lineJ_1", 2, "Credit you choose to claim with minimum tax (empty: the most)"),
    money("lineJ", 2, "J Credit you can claim with minimum tax: the lesser of line F and line I"),
};

// Line N and columns 6 and 7 are likewise left to kReadFields. Columns 1 and 4, the carryback
// amounts and the refund rate are entered; the carryback years and the date are read by no
// calculation.
const FieldSpec kPage3[] = {
    money("partE_line1", 3, "1 Column 5 minus column 1 (if negative, enter 0)").under("Part E - Unused credit and refund"),
    money("partE_line2", 3, "2 Column 6 plus column 7 minus column 1 (if negative, enter 0)"),
    money("lineK", 3, "K Unused credit of the year: line 1 minus line 2 (if negative, enter 0)"),
    text("line67200_year", 3, "Year to which you carry back the first amount"),
    text("line67210_year", 3, "Year to which you carry back the second amount"),
    text("line67220_year", 3, "Year to which you carry back the third amount"),
    money("line67200", 3, "67200 Credit carried back to the first year"),
    money("line67210", 3, "67210 Credit carried back to the second year"),
    money("line67220", 3, "67220 Credit carried back to the third year"),
    money("lineL", 3, "L Total carried back (at most line K)"),
    date("line67240_year", kYear, 3, "Date the credit was earned: year"),
    date("line67240_month", kMonth, 3, "Date the credit was earned: month"),
    date("line67240_day", kDay, 3, "Date the credit was earned: day"),
    money("partE_line3", 3, "3 Column 2 minus column 4 (if negative, enter 0)"),
    money("partE_line4", 3, "4 Column 6 plus column 7 minus column 1 (if negative, enter 0)"),
    money("partE_line5", 3, "5 Amount from line L"),
    money("partE_line6", 3, "6 Line 4 plus line 5"),
    money("partE_line7", 3, "7 Amount from column 3"),
    money("partE_line8_1", 3, "Line 6 minus line 7 (if negative, enter 0)").inner(),
    money("partE_line8", 3, "8 Credit used of the year's investments"),
    money("lineM", 3, "M Line 3 minus line 8 (if negative, enter 0)"),
    money("partE_line9_1", 3, "Amount you choose to have refunded (empty: the most)"),
    money("partE_line9", 3, "9 Credit eligible for the refund"),
    number("partE_line10", 3, "10 Refund rate", "2", "0.4"),
    money("col1", 3, "Column 1 Balance at the end of last year").under("Balance of the credit"),
    money("col2", 3, "Column 2 Credits on investments and research (line A)"),
    money("col3", 3, "Column 3 Other credits of the year (line E)"),
    money("col4", 3, "Column 4 Credit expired or recaptured"),
    money("col5", 3, "Column 5 Credit available"),
    money("col8", 3, "Column 8 Credit carried back and refunded"),
    money("col9", 3, "Column 9 Balance at the end of the year"),
};

using F = FormT2038_IND_;

// Each row names a line, the method that stores it and the lines that method reads, with the form
// in front when the line is on another form. Keep the list in step with the method, including
// reads made through minimumTax or withinLimit. The rows follow the form and not the order of
// calculation: line F stands well before column 5, which it reads.
const Calc<F> kCalcs[] = {
    {"line67120_1", &F::line67120_1_cal, {"line67120"}},
    {"line67130_1", &F::line67130_1_cal, {"line67130"}},
    {"line67140_1", &F::line67140_1_cal, {"line67140"}},
    {"lineA", &F::lineA_cal, {"line67120_1", "line67130_1", "line67135", "line67140_1"}},
    {"lineB", &F::lineB_cal, {"line67170"}},
    {"line67190_2", &F::line67190_2_cal, {"line67190_3"}},
    {"line67190", &F::line67190_cal, {"line67190_1", "line67190_2"}},
    {"lineD", &F::lineD_cal, {"line67190"}},
    {"lineE", &F::lineE_cal, {"lineB", "lineC", "lineD"}},
    {"partC_line1", &F::partC_line1_cal, {"line67193"}},
    {"partC_line2", &F::partC_line2_cal, {"line67195"}},
    {"partC_line3", &F::partC_line3_cal, {"partC_line1", "partC_line2"}},
    {"partC_line7", &F::partC_line7_cal, {"partC_line5", "partC_line6"}},
    {"line67197", &F::line67197_cal, {"partC_line4", "partC_line7"}},
    {"partC_line8", &F::partC_line8_cal, {"partC_line3", "line67197"}},
    {"lineF", &F::lineF_cal, {"col5"}},
    {"partD_line1", &F::partD_line1_cal, {"T1+line40600"}},
    {"partD_line2", &F::partD_line2_cal, {"T1+line41000"}},
    {"partD_line3", &F::partD_line3_cal, {"partD_line1", "partD_line2"}},
    {"partD_line4", &F::partD_line4_cal, {"T1+line41400"}},
    {"lineG_1", &F::lineG_1_cal, {"partD_line3", "partD_line4"}},
    {"lineG", &F::lineG_cal, {"lineG_1"}},
    {"lineH", &F::lineH_cal, {"lineF", "lineG", "lineH_1"}},
    {"partD_line5", &F::partD_line5_cal, {"lineG", "T691+line98"}},
    {"partD_line6", &F::partD_line6_cal, {"T1+line40500", "T691+line98"}},
    {"partD_line7", &F::partD_line7_cal, {"partD_line5", "partD_line6"}},
    {"partD_line8", &F::partD_line8_cal, {"T691+line61"}},
    {"lineI_1", &F::lineI_1_cal, {"partD_line7", "partD_line8"}},
    {"lineI", &F::lineI_cal, {"lineI_1"}},
    {"lineJ", &F::lineJ_cal, {"lineF", "lineI", "lineJ_1"}},
    {"partE_line1", &F::partE_line1_cal, {"col5", "col1"}},
    {"partE_line2", &F::partE_line2_cal, {"col6", "col7", "col1"}},
    {"lineK", &F::lineK_cal, {"partE_line1", "partE_line2"}},
    {"lineL", &F::lineL_cal, {"line67200", "line67210", "line67220"}},
    {"partE_line3", &F::partE_line3_cal, {"col2", "col4"}},
    {"partE_line4", &F::partE_line4_cal, {"col6", "col7", "col1"}},
    {"partE_line5", &F::partE_line5_cal, {"lineL"}},
    {"partE_line6", &F::partE_line6_cal, {"partE_line4", "partE_line5"}},
    {"partE_line7", &F::partE_line7_cal, {"col3"}},
    {"partE_line8_1", &F::partE_line8_1_cal, {"partE_line6", "partE_line7"}},
    {"partE_line8", &F::partE_line8_cal, {"partE_line8_1"}},
    {"lineM", &F::lineM_cal, {"partE_line3", "partE_line8"}},
    {"partE_line9", &F::partE_line9_cal, {"lineM", "partE_line9_1"}},
    {"lineN", &F::lineN_cal, {"partE_line9", "partE_line10"}},
    {"col2", &F::col2_cal, {"lineA"}},
    {"col3", &F::col3_cal, {"lineE"}},
    {"col5", &F::col5_cal, {"col1", "col2", "col3", "col4"}},
    {"col6", &F::col6_cal, {"lineH", "T691+line98"}},
    {"col7", &F::col7_cal, {"lineJ"}},
    {"col8", &F::col8_cal, {"lineL", "lineN"}},
    {"col9", &F::col9_cal, {"col5", "col6", "col7", "col8"}},
    // Their sources are declared by the type (the slips' boxes, the rows).
    {"line67135", &F::line67135_cal, {}},
    {"line67180", &F::line67180_cal, {}},
    {"lineC", &F::lineC_cal, {}},
};

}  // namespace

// kSlipBoxes drives both this loop and the sources that add_internal_srcs declares, so a box added
// to the array is read and watched alike.
void FormT2038_IND_::line67135_cal() {
  double sum = 0;
  for (const char* box : kSlipBoxes) sum += total("T5013", box);
  store(sum);
}

// Each apprentice's credit is capped on its own.
void FormT2038_IND_::lineC_cal() {
  // Salaries of 30,000 and 15,000 give 2,000 (3,000 capped) and 1,500, together 3,500. Capping the
  // 10% of the summed salaries would give only 2,000. An empty row adds 0.
  double sum = 0;
  for (int row = 1; row <= kApprentices; ++row)
    sum += std::min(amount(rowName("payable", row).c_str()) * kApprenticeRate, kApprenticeLimit);
  store(sum);
}

// The credit carried back cannot exceed the year's unused credit.
bool FormT2038_IND_::form_validate(FieldData& f) {
  static constexpr const char* kCarriedBack[] = {"line67200", "line67210", "line67220"};
  // Fields other than the three carryback amounts are accepted at once.
  if (std::find_if(std::begin(kCarriedBack), std::end(kCarriedBack),
                   [&](const char* name) { return nameOf(f) == name; }) == std::end(kCarriedBack))
    return true;
  // The line being edited counts with the amount just entered, so the loop leaves out its stored
  // value and adds only the other two.
  double sum = enteredAmount();
  for (const char* other : kCarriedBack)
    if (nameOf(f) != other) sum += numValueOf(field(other));
  if (sum > numValueOf(field("lineK"))) {
    setMsgBox("Total can't be more than line K.");
    return false;
  }
  return true;
}

int FormT2038_IND_::printNum() {
  if (parent && parent->internalField) return -1;
  const auto nonZero = [this](const char* name) { return numValueOf(field(name)) != 0; };
  if (nonZero("partC_line8")) return 0;
  if (nonZero("lineF") && (nonZero("lineG") || nonZero("lineI"))) return 0;
  return nonZero("lineN") ? 0 : -1;
}

void FormT2038_IND_::add_fields() {
  FormData::add_fields();
  declare(kReadFields);
}

// Adds the rest of the form at its first use. The lines of kReadFields are there already and must
// not appear in these tables as well.
void FormT2038_IND_::add_internal_fields() {
  declare(kPage1);
  for (int row = 1; row <= kApprentices; ++row)
    for (const FieldSpec& cell : kApprenticeRow) {
      // A run of a single row, so that the fields come apprentice by apprentice: contract, trade
      // and salary of the first, then of the second. One run over all rows for each cell would
      // group them by column.
      const FieldRun run[] = {{cell, row, row}};
      declareRuns(*this, run);
    }
  declare(kCredits);
  declare(kPage2);
  declare(kPage3);
}

const MethodTable& FormT2038_IND_::methods() const {
  // Built at the first call and then shared by every copy of the form, so it can hold nothing that
  // belongs to one return.
  static const MethodTable table = methodsOf<FormT2038_IND_>(kCalcs);
  return table;
}

class FormT2038_IND_s : public FormTypeOf<FormT2038_IND_> {
 public:
  // The last argument goes with the wait for first use, which is why the sources are declared in
  // add_internal_srcs, next to the internal fields they belong to.
  FormT2038_IND_s() : FormTypeOf("T2038(IND)", "", true) {}
  void add_internal_srcs() override {
    declareSources<FormT2038_IND_>(*this, kCalcs);
    // From here on come the sources of the three lines whose lists in kCalcs are empty, since
    // theirs are built from an array or a range of rows.
    for (const char* box : kSlipBoxes) add_field_src("line67135", box, "T5013");
    addRowSources(*this, "line67180", "payable", 1, kApprentices);
    addRowSources(*this, "lineC", "payable", 1, kApprentices);
  }
};

LEDGER_FORM_FACTORY(FormT2038_IND_s)

}  // namespace ledger
