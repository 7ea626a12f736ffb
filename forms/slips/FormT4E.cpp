// T4E slip, employment insurance and other benefits: one copy per slip. Each
// copy works out its benefits for line 11900 and, for a slip repayable at
// 30 %, its part of the year's benefit repayment. The repayment is 30 % of
// the lesser of the year's repayable benefits and the excess of net income
// over 66,375, so the slips take that excess in turn: each repays on what
// the slips before it left of it. The T1 worksheet adds the results of
// every copy.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/slips/SlipForm.h"

namespace ledger {

using namespace lines;

extern const SlipLayout kT4ELayout;

namespace {

constexpr double kRepaymentRate = 0.30;
constexpr double kRepaymentThreshold = 66375;

}  // namespace

class FormT4E : public SlipForm {
 public:
  FormT4E() : SlipForm(kT4ELayout) {}
  const MethodTable& methods() const override;

  void line11900_cal() { store(atLeastZero(amount("box14") - amount("box18"))); }
  // Line 0: the repayable benefits, on a slip repaid at 30 % only.
  void repay_eng_line0_cal() {
    const bool repayable = std::abs(amount("box7") - kRepaymentRate) < 1e-9;
    store(repayable ? atLeastZero(amount("box15") - amount("box30")) : 0);
  }
  // Line 1: net income for the repayment test.
  void repay_eng_line1_cal() {
    store(atLeastZero(amount("line21300", "T1") + amount("line23400", "T1") +
                      amount("line23200_23", "APPENDIX") - amount("line11700", "T1") -
                      amount("line12500", "T1")));
  }
  void repay_eng_line2_cal() { store(atLeastZero(amount("repay_eng_line1") - kRepaymentThreshold)); }
  // Line 3: the lesser of this slip's repayable benefits and what the slips
  // before it leave of line 2. The excess is the year's, not each slip's:
  // two slips of 3,000 against an excess of 3,625 repay on 3,625, not 6,000.
  void repay_eng_line3_cal() {
    const double left = atLeastZero(amount("repay_eng_line2") - fieldSumBeforeCopy("repay_eng_line0", "T4E", *this));
    store(std::min(amount("repay_eng_line0"), left));
  }
  void repay_eng_line4_cal() { store(amount("repay_eng_line3") * kRepaymentRate); }
  // The French worksheet shows the same lines.
  void repay_fre_cal();
};

namespace {

using rows::money;
using rows::text;

const FieldSpec kPage1[] = {
    slipRows::yearText().under("Slip"),
    rows::percent("box7", 1, nullptr, "7 Rate of benefit repayment"),
    money("box14", 1, "14 Total benefits paid").under("Amounts"),
    money("box15", 1, "15 Regular and other benefits paid"),
    money("box17", 1, "17 Employment benefits and support measures"),
    money("box20", 1, "20 Tax-exempt benefits"),
    money("box21", 1, "21 Training allowances"),
    money("box22", 1, "22 Income tax deducted"),
    money("box23", 1, "23 Quebec income tax deducted"),
    slipRows::sinCopy("box12", "12 Social insurance number").under("Recipient"),
    text("payer_name1", 1, "Payer's name").under("Payer"),
    text("payer_name2", 1, "Payer's name (line 2)"),
};

// The repayment worksheet, once in English and once in French; both hold
// the same values.
const FieldSpec kPage1AfterPairs[] = {
    money("repay_eng_line0", 1, "Repayable benefits: box 15 minus code 30")
        .under("Benefit repayment at the 30% rate"),
    money("repay_eng_line1", 1, "Net income for the repayment"),
    money("repay_eng_line2", 1, "Net income above $66,375"),
    money("repay_eng_line3", 1, "The lesser of line 0 and what the slips before this one leave of line 2"),
    money("repay_eng_line4", 1, "Benefit repayment: 30% of the lesser amount"),
    money("repay_fre_line0", 1, "Prestations remboursables : case 15 moins code 30")
        .under("Remboursement des prestations au taux de 30 %"),
    money("repay_fre_line1", 1, "Revenu net aux fins du remboursement"),
    money("repay_fre_line2", 1, "Revenu net au-dessus de 66 375 $"),
    money("repay_fre_line3", 1, "Le moins élevé de la ligne 0 et du reste de la ligne 2 après les feuillets précédents"),
    money("repay_fre_line4", 1, "Remboursement des prestations : 30 % du montant le moins élevé"),
};

const FieldSpec kPage0[] = {money("line11900", 0)};

constexpr const char* kCodes[] = {"18", "24", "26", "27", "30", "33", "35", "36"};
static_assert(std::size(kCodes) == 8, "the T4E has 8 other-information codes");

}  // namespace

const SlipLayout kT4ELayout = {
    .download = true,
    .notes = false,
    .sinCopy = "box12",
    .pairs = 6,
    .codeKind = SlipCodeKind::Number,
    .codes = kCodes,
    .page0First = kPage0,
    .page1 = kPage1,
    .page1AfterPairs = kPage1AfterPairs,
    .accumulate = false,
};

// repay_fre_line0 ... repay_fre_line4: the English line of the same number.
void FormT4E::repay_fre_cal() {
  const std::string& name = nameOf(lineWorkedOut());
  store(amount(("repay_eng_line" + name.substr(name.size() - 1)).c_str()));
}

namespace {

using F = FormT4E;

const Calc<F> kCalcs[] = {
    {"line11900", &F::line11900_cal, {"box14", "box18"}},
    {"repay_eng_line0", &F::repay_eng_line0_cal, {"box7", "box15", "box30"}},
    {"repay_eng_line1", &F::repay_eng_line1_cal,
     {"T1+line21300", "T1+line23400", "APPENDIX+line23200_23", "T1+line11700", "T1+line12500"}},
    {"repay_eng_line2", &F::repay_eng_line2_cal, {"repay_eng_line1"}},
    {"repay_eng_line3", &F::repay_eng_line3_cal, {"repay_eng_line0", "repay_eng_line2", "T4E+repay_eng_line0"}},
    {"repay_eng_line4", &F::repay_eng_line4_cal, {"repay_eng_line3"}},
    {"repay_fre_line0", &F::repay_fre_cal, {"repay_eng_line0"}},
    {"repay_fre_line1", &F::repay_fre_cal, {"repay_eng_line1"}},
    {"repay_fre_line2", &F::repay_fre_cal, {"repay_eng_line2"}},
    {"repay_fre_line3", &F::repay_fre_cal, {"repay_eng_line3"}},
    {"repay_fre_line4", &F::repay_fre_cal, {"repay_eng_line4"}},
};

}  // namespace

const MethodTable& FormT4E::methods() const {
  static const MethodTable t = slipMethods<F>(kT4ELayout, kCalcs);
  return t;
}

class FormT4Es : public SlipForms<FormT4E> {
 public:
  FormT4Es() : SlipForms("T4E", kT4ELayout, kCalcs) {}
};

LEDGER_FORM_FACTORY(FormT4Es)

}  // namespace ledger
