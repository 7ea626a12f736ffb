// Form T936: the cumulative net investment loss (CNIL) at the end of the
// year. Line A is this year's investment expenses, line B this year's
// investment income; each is added to what CARRY holds of the years before
// (CNIL1, CNIL3), and line C, the loss that lowers the capital gains
// deduction on T657, is the excess of the expenses, never below 0. Chart A
// works out the net taxable capital gains that do not qualify for the
// deduction, which count as both an expense and an income.
#include <algorithm>

#include "engine/cascade/Access.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

class FormT936 : public FormData {
 public:
  void add_fields() override;
  // line68100_cal treats an empty line68100_1 and one holding 0 differently, so this field gets
  // the flag that keeps it out of automatic clearing.
  void init_value() override { noAutoClearOf(field("line68100_1")) = true; }
  bool form_validate(FieldData& f) override;
  int printNum() override;
  const MethodTable& methods() const override;

  void line1_cal() { store(amount("line22100", "T1")); }
  void line2_cal() { store(atLeastZero(-amount("line12600", "T1"))); }
  void line5_cal() { store(amount("line22400", "T1") * 0.5); }
  void line7_cal() { store(std::min(amount("chartA_line14"), amount("line25300", "T1"))); }
  void lineA_1_cal();
  void lineA_cal() { store(amount("lineA_1")); }
  void line8_cal() { store(amount("line12000", "T1") + amount("line12100", "T1")); }
  void line9_cal() { store(atLeastZero(amount("line12600", "T1"))); }
  void line68100_cal();
  void line13_cal() { store(amount("chartA_line14")); }
  void lineB_1_cal();
  void lineB_cal() { store(amount("lineB_1")); }

  void line14_cal() { store(amount("lineA")); }
  void line15_cal() { store(amount("CNIL1", "CARRY")); }
  void line16_1_cal() { store(amount("line14") + amount("line15")); }
  void line16_cal() { store(amount("line16_1")); }
  void line17_cal() { store(amount("lineB")); }
  void line18_cal() { store(amount("CNIL3", "CARRY")); }
  void line19_1_cal() { store(amount("line17") + amount("line18")); }
  void line19_cal() { store(amount("line19_1")); }
  // Expenses of 12,000 and 8,000 brought forward make 20,000; income of 15,000 and 2,000 brought
  // forward make 17,000; the loss is 3,000. With the two sides swapped the result is 0, not
  // -3,000.
  void lineC_cal() { store(atLeastZero(amount("line16") - amount("line19"))); }

  void chartA_line1_cal() { store(amount("line19900", "S3")); }
  void chartA_line2_cal() { store(amount("line10700", "S3")); }
  void chartA_line3_cal() { store(amount("line11000", "S3")); }
  void chartA_line4_cal() { store(amount("line12400", "S3")); }
  void chartA_line5_cal() { store(amount("chartA_line2") + amount("chartA_line3") + amount("chartA_line4")); }
  void chartA_line6_cal();
  void chartA_line7_cal() { store(atLeastZero(amount("chartA_line5") + amount("chartA_line6"))); }
  void chartA_line8_cal() { store(amount("chartA_line7") / 2); }
  void chartA_line9_cal() { store(atLeastZero(amount("chartA_line1") - amount("chartA_line8"))); }
  void line68140_cal() { store(atLeastZero(total("T3", "box21"))); }
  void chartA_line11_cal() { store(total("T3", "box30")); }
  void line68150_cal() { store(atLeastZero(amount("line68140") - amount("chartA_line11"))); }
  void chartA_line13_cal() { store(amount("line68150") / 2); }
  void chartA_line14_cal();
};

namespace {

using rows::money;
using rows::wholeMoney;

const FieldSpec kPage1[] = {
    money("line1", 1, "1 Carrying charges and interest expenses (line 22100)").under("Investment expenses"),
    money("line2", 1, "2 Net rental losses (line 12600)"),
    money("line3", 1, "3 Limited or non-active partnership losses other than allowable capital losses"),
    money("line4", 1, "4 Other expenses added to line A"),
    money("line5", 1, "5 50 % of exploration and development expenses (line 22400)"),
    wholeMoney("line68080", 1, "68080 Other investment expenses"),
    money("line7", 1, "7 Net capital losses of other years deducted, up to chart A line 14"),
    money("lineA_1", 1, "Total of lines 1 to 7"),
    money("lineA", 1, "A Total investment expenses"),
    money("line8", 1, "8 Investment income (lines 12000 and 12100)").under("Investment income"),
    money("line9", 1, "9 Net rental income (line 12600)"),
    money("line10", 1, "10 Other income added to line B"),
    money("line68100_1", 1, "Other property income you enter instead of the amount worked out"),
    wholeMoney("line68100", 1, "68100 Other property income"),
    wholeMoney("line68110", 1, "68110 Recovery of exploration and development expenses included in line 13000"),
    money("line13", 1, "13 Net taxable capital gains not eligible for the deduction (chart A line 14)"),
    money("lineB_1", 1, "Total of lines 8 to 13"),
    money("lineB", 1, "B Total investment income"),
};

const FieldSpec kPage2[] = {
    money("line14", 2, "14 Investment expenses of 2019 (line A)").under("Cumulative net investment loss"),
    money("line15", 2, "15 Investment expenses of earlier years"),
    money("line16_1", 2, "Line 14 plus line 15"),
    money("line16", 2, "16 Cumulative investment expenses"),
    money("line17", 2, "17 Investment income of 2019 (line B)"),
    money("line18", 2, "18 Investment income of earlier years"),
    money("line19_1", 2, "Line 17 plus line 18"),
    money("line19", 2, "19 Cumulative investment income"),
    money("lineC", 2, "C Cumulative net investment loss: line 16 minus line 19 (if negative, enter 0)"),
    money("chartA_line1", 2, "1 Taxable capital gains (line 19900 of schedule 3)").under("Chart A"),
    money("chartA_line2", 2, "2 Capital gains on qualified small business corporation shares (line 10700)"),
    money("chartA_line3", 2, "3 Capital gains on qualified farm or fishing property (line 11000)"),
    money("chartA_line4", 2, "4 Capital gains on mortgage foreclosures of such property (line 12400)"),
    money("chartA_line5", 2, "5 Lines 2 to 4"),
    money("chartA_line6", 2, "6 Reserves of such property (lines C and D of form T2017)"),
    money("chartA_line7", 2, "7 Line 5 plus line 6 (if negative, enter 0)"),
    money("chartA_line8", 2, "8 Line 7 x 1/2"),
    money("chartA_line9", 2, "9 Line 1 minus line 8 (if negative, enter 0)"),
    wholeMoney("line68140", 2, "68140 Capital gains of T3 slips (box 21)"),
    money("chartA_line11", 2, "11 Capital gains of T3 slips eligible for the deduction (box 30)"),
    wholeMoney("line68150", 2, "68150 Line 68140 minus line 11 (if negative, enter 0)"),
    money("chartA_line13", 2, "13 Line 68150 x 1/2"),
    money("chartA_line14", 2, "14 Line 9 minus line 13 (if negative, enter 0)"),
};

using F = FormT936;

const Calc<F> kCalcs[] = {
    {"line1", &F::line1_cal, {"T1+line22100"}},
    {"line2", &F::line2_cal, {"T1+line12600"}},
    {"line5", &F::line5_cal, {"T1+line22400"}},
    {"line7", &F::line7_cal, {"chartA_line14", "T1+line25300"}},
    {"lineA_1",
     &F::lineA_1_cal,
     {"line1", "line2", "line3", "line4", "line5", "line68080", "T1+line14100", "T1+line23200", "line7"}},
    {"lineA", &F::lineA_cal, {"lineA_1"}},
    {"line8", &F::line8_cal, {"T1+line12000", "T1+line12100"}},
    {"line9", &F::line9_cal, {"T1+line12600"}},
    {"line68100",
     &F::line68100_cal,
     {"line68100_1", "T3+box26", "APPENDIX+line9907", "T1+line25100", "T4A(P)+box18", "T1+line11400",
      "T1+line11500", "T1+line13000", "T1+line14100"}},
    {"line13", &F::line13_cal, {"chartA_line14"}},
    {"lineB_1", &F::lineB_1_cal, {"line8", "line9", "line10", "line68100", "line68110", "T1+line13000", "line13"}},
    {"lineB", &F::lineB_cal, {"lineB_1"}},
    {"line14", &F::line14_cal, {"lineA"}},
    {"line15", &F::line15_cal, {"CARRY+CNIL1"}},
    {"line16_1", &F::line16_1_cal, {"line14", "line15"}},
    {"line16", &F::line16_cal, {"line16_1"}},
    {"line17", &F::line17_cal, {"lineB"}},
    {"line18", &F::line18_cal, {"CARRY+CNIL3"}},
    {"line19_1", &F::line19_1_cal, {"line17", "line18"}},
    {"line19", &F::line19_cal, {"line19_1"}},
    {"lineC", &F::lineC_cal, {"line16", "line19"}},
    {"chartA_line1", &F::chartA_line1_cal, {"S3+line19900"}},
    {"chartA_line2", &F::chartA_line2_cal, {"S3+line10700"}},
    {"chartA_line3", &F::chartA_line3_cal, {"S3+line11000"}},
    {"chartA_line4", &F::chartA_line4_cal, {"S3+line12400"}},
    {"chartA_line5", &F::chartA_line5_cal, {"chartA_line2", "chartA_line3", "chartA_line4"}},
    {"chartA_line6", &F::chartA_line6_cal, {"S3+line19200", "T2017+lineC", "T2017+lineD"}},
    {"chartA_line7", &F::chartA_line7_cal, {"chartA_line5", "chartA_line6"}},
    {"chartA_line8", &F::chartA_line8_cal, {"chartA_line7"}},
    {"chartA_line9", &F::chartA_line9_cal, {"chartA_line1", "chartA_line8"}},
    {"line68140", &F::line68140_cal, {"T3+box21"}},
    {"chartA_line11", &F::chartA_line11_cal, {"T3+box30"}},
    {"line68150", &F::line68150_cal, {"line68140", "chartA_line11"}},
    {"chartA_line13", &F::chartA_line13_cal, {"line68150"}},
    {"chartA_line14", &F::chartA_line14_cal, {"chartA_line1", "chartA_line9", "chartA_line13"}},
};

}  // namespace

// The other investment expenses count only with farming income or other
// deductions to which they belong.
void FormT936::lineA_1_cal() {
  double v = amount("line1") + amount("line2") + amount("line3") + amount("line4") + amount("line5") +
             amount("line7");
  if (amount("line14100", "T1") != 0 || amount("line23200", "T1") != 0) v += amount("line68080");
  store(v);
}

// Worked out from the slips while nothing is entered; an entry (0 included)
// takes its place, and counts only when the return has income of the kinds
// it can come from.
void FormT936::line68100_cal() {
  // The shown text is tested, not the amount, because an amount of 0 could not tell an empty field
  // from an entered 0. With 400 in box 26 and 100 in box 18 and nothing else, an empty field gives
  // 500, while an entered 0 gives 0.
  if (fieldShownText("line68100_1").empty()) {
    store(total("T3", "box26") + total("T1", "line25100") + total("T4A(P)", "box18") +
          amount("line9907", "APPENDIX"));
    return;
  }
  const bool hasIncome = amount("line11400", "T1") != 0 || amount("line11500", "T1") != 0 ||
                         amount("line13000", "T1") != 0 || amount("line14100", "T1") != 0 ||
                         amount("line25100", "T1") != 0;
  store(hasIncome ? amount("line68100_1") : 0);
}

// The recovery counts only while line 13000, which includes it, holds something.
void FormT936::lineB_1_cal() {
  double v = amount("line8") + amount("line9") + amount("line10") + amount("line68100") + amount("line13");
  if (amount("line13000", "T1") != 0) v += amount("line68110");
  store(v);
}

void FormT936::chartA_line6_cal() {
  if (amount("line19200", "S3") == 0) return storeWhole(0);
  store(amount("lineC", "T2017") + amount("lineD", "T2017"));
}

void FormT936::chartA_line14_cal() {
  if (amount("chartA_line1") == 0 || amount("chartA_line9") == 0) return store(0);
  store(atLeastZero(amount("chartA_line9") - amount("chartA_line13")));
}

bool FormT936::form_validate(FieldData& f) {
  if (nameOf(f) != "line68110") return true;
  if (enteredAmount() <= getFieldValue("line13000", "T1").num()) return true;
  setMsgBox("Line 68110 can't be greater than line 13000 on form T1.");
  return false;
}

int FormT936::printNum() {
  // The first non-zero field settles the answer. A form whose lineC is 0 still answers 0 when one
  // of the three coded lines holds an amount; -1 is left for a form with none of the four.
  for (const char* line : {"lineC", "line68080", "line68100", "line68110"})
    if (numValueOf(field(line)) != 0) return 0;
  return -1;
}

void FormT936::add_fields() {
  FormData::add_fields();
  declare(kPage1);
  declare(kPage2);
}

const MethodTable& FormT936::methods() const {
  // Built on the first call and shared by every copy of the form. The table depends only on
  // kCalcs, so nothing belonging to one copy may go into it.
  static const MethodTable table = methodsOf<FormT936>(kCalcs);
  return table;
}

class FormT936s : public FormTypeOf<FormT936> {
 public:
  FormT936s() : FormTypeOf("T936") {}
  // The source lists come from the table that also binds the methods, so a new calculated line
  // needs a single row in kCalcs for both.
  void add_cal_srcs() override { declareSources<FormT936>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT936s)

}  // namespace ledger
