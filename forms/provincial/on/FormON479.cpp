// Form ON479, Ontario credits, with its worksheet ON479WS: the child care
// credit of ON479-A, the seniors' public transit credit, the political
// contribution credit, the credit on the amount of T1221 and the
// apprenticeship and co-operative education credits of ON-WSA, totalled in
// line 9, which T1 line 47900 takes.
#include <algorithm>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kTransitRate = 0.15;
constexpr double kTransitMaximum = 3000;       // line 63100
// The transit credit is for a filer 65 or older at the end of the year.
constexpr int kTransitBornBy = currTaxYear - 65;
// The years are fixed text, whereas kTransitBornBy follows currTaxYear (2019 - 65 = 1954), so the
// wording has to be changed along with the tax year.
constexpr char kTransitAgeRule[] =
    "You must be 65 or older at the end of 2019 (born in 1954 or earlier) to claim line 63100.";
constexpr double kContributionsCeiling = 3149; // above it the maximum credit
// The last number of each band below is the credit earned in the bands before it: 415 at 75 % is
// 311.25, and 969 at 50 % added to that is 795.75. A change to one band therefore alters the
// starting credit of those after it.
constexpr double kContributionCreditMax = 1384;
constexpr double kT1221Rate = 0.05;

// 75 % of the first 415, 50 % of the next 969, 33.33 % of the next 1,765;
// the credit never passes 1,384 (the printed 33.33 % would give 1,384.02 at
// the top of the last band).
const ContributionChart kContributions{
    .prefix = "line4_col",
    .contributions = "ON479+line63110",
    .bands = {{0, 415, "75", nullptr, 0},
              {415, 1384, "50", nullptr, 311.25},
              {1384, kContributionsCeiling, "33.33", "2", 795.75}},
    .page = 1,
    .maximum = kContributionCreditMax,
    .wording = &kPoliticalContributionWording,
};

using lines::amount;

}  // namespace

// ---------------------------------------------------------------- ON479WS

class FormON_WS1_ : public DeferredCopy<FormON_WS1_> {
 public:
  static FieldList buildResults() {
    FieldList f;
    addContributionResults(kContributions, f);
    // The row has to exist before it can be given its heading, so this follows
    // addContributionResults.
    f.row(kContributions.cell(1, 7)).under("Amounts for line 4 of Form ON479");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    addContributionRows(kContributions, f);
    return f;
  }
  static CalcList buildCalcs() {
    CalcList c;
    // One method serves the cells of the chart. It is handed only the chart, not a cell, so it
    // depends on being run as the calculation of the cell concerned.
    addContributionCalcs(kContributions, c, &FormON_WS1_::contribution_cal);
    return c;
  }
  // -1 keeps the worksheet out of the printed return.
  int printNum() override { return -1; }

  void contribution_cal() { contributionCell(kContributions); }
};

class FormON_WS1_s : public DeferredType<FormON_WS1_> {
 public:
  // ON479 uses this code in its reads and in its source lists, so it can't be renamed here alone.
  FormON_WS1_s() : DeferredType("ON479WS", "5006-D1") {}
};

LEDGER_FORM_FACTORY(FormON_WS1_s)

// ------------------------------------------------------------------ ON479

class FormON479 : public DeferredCopy<FormON479> {
 public:
  static FieldList buildResults();
  static FieldList buildFields();
  static CalcList buildCalcs();

  int printNum() override { return 0; }
  bool form_validate(FieldData& f) override;
  void Form_Change(FieldData& f) override;

  void line63050_cal() { store(fieldSumValue("line8", "ON479-A")); }
  // No year of birth entered: no age test (the review asks for the date).
  static bool transitAgeMet(double birthYear) { return birthYear <= kTransitBornBy; }
  void line63100_1_cal() {
    store(transitAgeMet(fieldValue("DOB_year", "ID").num()) ? amount("line63100") * kTransitRate : 0);
  }
  void line4_cal();
  void line63220_cal() {
    if (!fieldValue("preBankrupt", "APPENDIX").text().empty())
      storeWhole(0);
    else
      store(amount("line11", "T1221"));
  }
  void line63220_1_cal() { store(amount("line63220") * kT1221Rate); }
  void line6_cal() {
    if (residenceProvince() == "ON")
      store(amount("line63100_1") + amount("line4") + amount("line63220_1"));
    else
      storeWhole(0);
  }
  void line63255_cal() { store(fieldSumValue("ATTC_line16_2", "ON-WSA")); }
  void line63260_cal() { store(fieldSumValue("CETC_line12_2", "ON-WSA")); }
  void line63280_cal() { store(fieldSumValue("ATTC_line16_1", "ON-WSA")); }
  void line63300_cal() { store(fieldSumValue("CETC_line12_1", "ON-WSA")); }
  void line9_cal() {
    store(amount("line63050") + amount("line6") + amount("line63280") + amount("line63300"));
  }
};

void FormON479::line4_cal() {
  // Above 3,149 the maximum is stored without the chart. Exactly 3,149 still goes through the
  // chart, where the min below trims the rounding excess.
  if (amount("line63110") > kContributionsCeiling) {
    store(kContributionCreditMax);
    return;
  }
  // The sum is right only while a single column is filled for a given contribution, since the
  // starting credit of a band already includes the lower bands. For 1,000 the second column gives
  // 311.25 + 585 x 50 % = 603.75.
  store(std::min(amount("line4_col1_line7", "ON479WS") + amount("line4_col2_line7", "ON479WS") +
                     amount("line4_col3_line7", "ON479WS"),
                 kContributionCreditMax));
}

bool FormON479::form_validate(FieldData& f) {
  // The limit is tested before the age, so an entry of 3,500 gets the message about the maximum
  // even from someone too young. Exactly 3,000 is accepted.
  if (nameOf(f) == "line63100" && leadingNumber(checkedEntry()) > kTransitMaximum) {
    setMsgBox("You can claim maximum $3,000 on line 63100.");
    return false;
  }
  // An entry of 0 passes at any age, so an amount can be taken back after the date of birth is
  // corrected.
  if (nameOf(f) == "line63100" && leadingNumber(checkedEntry()) != 0 &&
      !transitAgeMet(getFieldValue("DOB_year", "ID").num())) {
    setMsgBox(kTransitAgeRule);
    return false;
  }
  // The number entered is not examined; the entry is refused simply because Yes is not chosen.
  if (nameOf(f) == "line63270" && valueOf(field("line63265_yes")).empty()) {
    setMsgBox("Select Yes in line 63265.");
    return false;
  }
  return true;
}

// The partnership number goes with the Yes answer of line 63265.
void FormON479::Form_Change(FieldData& f) {
  optionBox("line63265_yes", "line63265_no", f);
  if ((nameOf(f) == "line63265_yes" || nameOf(f) == "line63265_no") &&
      valueOf(field("line63265_yes")).empty())
    setValueOf(field("line63270"), "");
}

namespace {
// Both answers refer to this one group, which is what joins the Yes and No boxes under a single
// question.
constexpr BoxGroup kPartnershipQuestion{"Are you claiming the credits as a member of a partnership?"};
}  // namespace

// The lines other forms read exist before the form's first use, so they
// lead the page, above the steps that work them out.
FieldList FormON479::buildResults() {
  FieldList f;
  f.whole("line63110", 1, "63110 Ontario political contributions made in 2019")
      .under("Ontario tax credits")
      .within("Ontario political contribution tax credit");
  f.money("line63220_1", 1, "Ontario focused flow-through share tax credit: line 63220 multiplied by 5 %")
      .within("Ontario focused flow-through share tax credit");
  f.money("line9", 1, "9 Ontario tax credits: add lines 63050, 6, 63280 and 63300 (enter on line 47900 of your return)")
      .within("Total Ontario tax credits");
  return f;
}

FieldList FormON479::buildFields() {
  FieldList f;
  f.money("line63050", 1, "63050 Ontario childcare access and relief from expenses (CARE) tax credit (form ON479-A)")
      .under("Ontario childcare access and relief from expenses tax credit")
      .inner();
  f.money("line63100", 1, "63100 Eligible public transit expenses (maximum $3,000)")
      .under("Ontario seniors' public transit tax credit")
      .inner();
  f.money("line63100_1", 1, "Ontario seniors' public transit tax credit: line 63100 multiplied by 15 %").inner();
  f.money("line4", 1, "4 Ontario political contribution tax credit (chart of form ON479WS; maximum $1,384)")
      .under("Ontario political contribution tax credit")
      .inner();
  f.money("line63220", 1, "63220 Ontario focused flow-through share expenses (form T1221)")
      .under("Ontario focused flow-through share tax credit")
      .inner();
  f.money("line6", 1, "6 Add the public transit, political contribution and flow-through share credits");
  f.add("line63255", kNumber, nullptr, 1, nullptr, "63255 Number of apprentices (form ON-WSA)")
      .under("Ontario tax credits for self-employed individuals");
  f.add("line63260", kNumber, nullptr, 1, nullptr, "63260 Number of co-operative education work placements (form ON-WSA)");
  f.text("line63265_yes", 1, "63265 Yes").answers(kPartnershipQuestion, "Yes");
  f.text("line63265_no", 1, "63265 No").answers(kPartnershipQuestion, "No");
  f.add("line63270", kPartnership, nullptr, 1, nullptr, "63270 Business number of the partnership");
  f.money("line63280", 1, "63280 Apprenticeship training tax credit (form ON-WSA)").inner();
  f.money("line63300", 1, "63300 Co-operative education tax credit (form ON-WSA)").inner();
  return f;
}

CalcList FormON479::buildCalcs() {
  using F = FormON479;
  CalcList c;
  c.add("line63050", &F::line63050_cal, {"ON479-A+line8"});
  c.add("line63100_1", &F::line63100_1_cal, {"line63100", "ID+DOB_year"});
  // The contribution itself is a source besides the three chart results, because line4_cal
  // compares it with the ceiling before it looks at the chart.
  c.add("line4", &F::line4_cal,
        {"line63110", "ON479WS+line4_col1_line7", "ON479WS+line4_col2_line7", "ON479WS+line4_col3_line7"});
  c.add("line63220", &F::line63220_cal, {"APPENDIX+preBankrupt", "T1221+line11"});
  c.add("line63220_1", &F::line63220_1_cal, {"line63220"});
  c.add("line6", &F::line6_cal, {"line63100_1", "line4", "line63220_1", "ID+dec31_province_internal"});
  c.add("line63255", &F::line63255_cal, {"ON-WSA+ATTC_line16_2"});
  c.add("line63260", &F::line63260_cal, {"ON-WSA+CETC_line12_2"});
  c.add("line63280", &F::line63280_cal, {"ON-WSA+ATTC_line16_1"});
  c.add("line63300", &F::line63300_cal, {"ON-WSA+CETC_line12_1"});
  c.add("line9", &F::line9_cal, {"line63050", "line6", "line63280", "line63300"});
  return c;
}

class FormON479s : public DeferredType<FormON479> {
 public:
  FormON479s() : DeferredType("ON479", "5006-TC") {}
};

LEDGER_FORM_FACTORY(FormON479s)

}  // namespace ledger
