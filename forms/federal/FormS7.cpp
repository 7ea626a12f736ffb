// Schedule 7: RRSP and PRPP unused contributions, transfers, and HBP and LLP
// activities. Adds last year's unused contributions to this year's receipts,
// takes off the designated repayments, caps what is deducted by the
// deduction limit (less the employer's PRPP contributions) and carries the
// rest forward. One copy per return.
#include <algorithm>
#include <iterator>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

class FormS7 : public FormData {
 public:
  void add_fields() override;
  void init_value() override;
  int printNum() override;
  const MethodTable& methods() const override;

  void line1_cal() { store(amount("RRSP1", "CARRY")); }
  void line2_cal() { store(total("RRSP(R)", "prior_year_amount") + total("PRPP(R)", "prior_year_amount")); }
  void line3_cal() { store(total("RRSP(R)", "curr_year_amount") + total("PRPP(R)", "curr_year_amount")); }
  void line24500_cal() { store(amount("line2") + amount("line3")); }
  void line24500_1_cal() { store(amount("line24500")); }
  void line5_cal() { store(amount("line1") + amount("line24500_1")); }
  void line6_cal() { store(amount("line5")); }
  void line24600_1_cal() { store(amount("HBPRepay", "CARRY")); }
  void line24620_1_cal() { store(amount("LLPRepay", "CARRY")); }
  void line9_1_cal() { store(amount("line24600") + amount("line24620")); }
  void line9_cal() { store(amount("line9_1")); }
  void line10_cal() { store(atLeastZero(amount("line6") - amount("line9"))); }
  void line11_cal() { store(amount("RRSPLimit")); }
  void line12_cal() { store(total("PRPP(R)", "employer_amount")); }
  void line13_cal() { store(atLeastZero(amount("line11") - amount("line12"))); }
  void line15_cal();
  void line16_cal() { store(amount("line15") + amount("line24640")); }
  void line20800_cal() { store(std::min(amount("line10"), amount("line16"))); }
  void line18_cal() { store(amount("line10") - amount("line20800")); }
  void field129_cal();
  void line24700_cal() { store(total("T4RSP", "box27")); }
  void line26300_cal() { store(total("T4RSP", "box25")); }

 private:
  // An entry the user made, a zero included: its shown text is not empty.
  bool entered(const char* name) const {
    const FieldData* f = field(name);
    return f && !dispValueOf(f).empty();
  }
};

namespace {

using rows::money;
using rows::wholeMoney;
using rows::text;

const FieldSpec kFields[] = {
    money("field129", 0, "HBP and LLP repayments required but not designated"),
    wholeMoney("line24600_1", 0, "HBP repayment required this year"),
    wholeMoney("line24620_1", 0, "LLP repayment required this year"),

    // ---- page 1: contributions
    money("RRSPLimit", 1, "RRSP/PRPP deduction limit for 2019").under("Contributions"),
    money("line1", 1, "1 Unused RRSP/PRPP contributions from previous years"),
    money("line2", 1, "2 Contributions made from March 2, 2019, to December 31, 2019"),
    money("line3", 1, "3 Contributions made from January 1, 2020, to March 2, 2020"),
    wholeMoney("line24500", 1, "24500 Total contributions: line 2 plus line 3"),
    money("line24500_1", 1, "Total contributions from line 24500"),
    money("line5", 1, "5 Total available: line 1 plus line 24500"),

    // ---- page 2: repayments and the deduction
    money("line6", 2, "6 Amount from line 5").under("Repayments and the deduction"),
    wholeMoney("line24600", 2, "24600 Repayments under the Home Buyers' Plan"),
    wholeMoney("line24620", 2, "24620 Repayments under the Lifelong Learning Plan"),
    money("line9", 2, "9 Line 24600 plus line 24620"),
    money("line9_1", 2, "Line 24600 plus line 24620, worked out"),
    money("line10", 2, "10 Line 6 minus line 9 (if negative, enter 0)"),
    money("line11", 2, "11 RRSP/PRPP deduction limit for 2019"),
    money("line12", 2, "12 Employer PRPP contributions"),
    money("line13", 2, "13 Line 11 minus line 12 (if negative, enter 0)"),
    money("line15", 2, "15 Contributions you are deducting for 2019"),
    money("line15_1", 2, "Amount you choose to deduct (empty: as much as allowed)"),
    wholeMoney("line24640", 2, "24640 Transfers"),
    money("line16", 2, "16 Line 15 plus line 24640"),
    money("line20800", 2, "20800 RRSP/PRPP deduction: the smaller of line 10 and line 16"),
    money("line18", 2, "18 Unused contributions available to carry forward: line 10 minus line 20800"),

    // ---- page 3: withdrawals
    wholeMoney("line24700", 3, "24700 Withdrawals under the Home Buyers' Plan").under("Withdrawals"),
    text("line25900", 3, "25900 HBP withdrawal mark"),
    wholeMoney("line26300", 3, "26300 Withdrawals under the Lifelong Learning Plan"),
    text("line26400", 3, "26400 LLP withdrawal mark"),
    wholeMoney("line26700", 3, "26700"),
};

static_assert(std::size(kFields) == 30, "Schedule 7 declares 30 fields");

using F = FormS7;

// In the order the form type declares them.
const Calc<F> kCalcs[] = {
    {"line1", &F::line1_cal, {"CARRY+RRSP1"}},
    {"line2", &F::line2_cal, {"RRSP(R)+prior_year_amount", "PRPP(R)+prior_year_amount"}},
    {"line3", &F::line3_cal, {"RRSP(R)+curr_year_amount", "PRPP(R)+curr_year_amount"}},
    {"line24500", &F::line24500_cal, {"line2", "line3"}},
    {"line24500_1", &F::line24500_1_cal, {"line24500"}},
    {"line5", &F::line5_cal, {"line1", "line24500_1"}},
    {"line6", &F::line6_cal, {"line5"}},
    {"line24600_1", &F::line24600_1_cal, {"CARRY+HBPRepay"}},
    {"line24620_1", &F::line24620_1_cal, {"CARRY+LLPRepay"}},
    {"line9_1", &F::line9_1_cal, {"line24600", "line24620"}},
    {"line9", &F::line9_cal, {"line9_1"}},
    {"line10", &F::line10_cal, {"line6", "line9"}},
    {"line11", &F::line11_cal, {"RRSPLimit"}},
    {"line12", &F::line12_cal, {"PRPP(R)+employer_amount"}},
    {"line13", &F::line13_cal, {"line11", "line12"}},
    {"line15", &F::line15_cal, {"line10", "line24640", "RRSPLimit", "line13", "line15_1"}},
    {"line16", &F::line16_cal, {"line15", "line24640"}},
    {"line20800", &F::line20800_cal, {"line10", "line16"}},
    {"line18", &F::line18_cal, {"line10", "line20800"}},
    {"field129", &F::field129_cal, {"line24600", "line24600_1", "line24620", "line24620_1"}},
    {"line24700", &F::line24700_cal, {"T4RSP+box27"}},
    {"line26300", &F::line26300_cal, {"T4RSP+box25"}},
};

}  // namespace

void FormS7::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

// An entered 0 stays shown: a limit of 0 is not the same as no limit entered.
void FormS7::init_value() {
  noAutoClearOf(field("RRSPLimit")) = true;
  noAutoClearOf(field("line15_1")) = true;
}

int FormS7::printNum() {
  const auto nonZero = [this](const char* n) { return numValueOf(field(n)) != 0; };
  const auto marked = [this](const char* n) { return !valueOf(field(n)).empty(); };
  if (nonZero("line9_1") || nonZero("line16") || nonZero("line18") || marked("line25900") ||
      marked("line26400"))
    return 0;
  return -1;
}

// The contributions deducted: what is available after the transfers, held to
// the limit left after the employer's contributions when a limit is entered,
// and to the amount the user chooses when one is entered. A limit left empty
// does not cap the deduction; a limit entered as 0 caps it at 0.
void FormS7::line15_cal() {
  double deducted = atLeastZero(amount("line10") - amount("line24640"));
  if (entered("RRSPLimit")) deducted = std::min(deducted, amount("line13"));
  if (entered("line15_1")) deducted = std::min(deducted, amount("line15_1"));
  store(deducted);
}

// Required repayments not designated are added to income; designating more
// than required adds nothing and takes nothing off.
void FormS7::field129_cal() {
  const double hbp = atLeastZero(amount("line24600_1") - amount("line24600"));
  const double llp = atLeastZero(amount("line24620_1") - amount("line24620"));
  store(hbp + llp);
}

const MethodTable& FormS7::methods() const {
  static const MethodTable table = methodsOf<FormS7>(kCalcs);
  return table;
}

class FormS7s : public FormTypeOf<FormS7> {
 public:
  FormS7s() : FormTypeOf("S7", "5000-S7") {}
  void add_cal_srcs() override { declareSources<FormS7>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormS7s)

}  // namespace ledger
