// Schedule 2: federal amounts transferred from the spouse or common-law
// partner. The parts of the spouse's age, infirm children, pension,
// disability and tuition amounts that the spouse does not need to bring his
// or her own federal tax to zero. Line 10 is what T1 line 32600 claims.
//
// With both returns prepared, the spouse lines are calculated from the other
// return; on a single return the engine calculates no spouse field and the
// user enters them.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/common/FederalAmounts.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/common/TuitionTransfer.h"
#include "forms/common/OwnCreditAmounts.h"

namespace ledger {

using namespace lines;

class FormS2 : public FormData {
 public:
  void add_fields() override;
  void init_value() override;
  bool form_validate(FieldData& f) override;
  int printNum() override;
  const MethodTable& methods() const override;

  // Married or living common-law, or the status changed during the year;
  // otherwise shows why the entry is refused.
  bool married();

  void line35200_cal() { store(amount("line30100", "T1")); }
  void line35300_cal() { store(amount("line30500", "T1")); }
  void line35500_cal() { store(amount("line31400", "T1")); }
  void line35700_cal();
  void line36000_cal();
  void line6_cal();
  void line7_cal();
  void line8_cal();
  void line36100_cal() { store(atLeastZero(amount("line7") - amount("line8"))); }
  void line36100_1_cal() { store(amount("line36100")); }
  void line10_cal();
};

namespace {

using rows::money;
using rows::wholeMoney;
using rows::spouse;


const FieldSpec kFields[] = {
    spouse(wholeMoney("line35200", 1, "35200 Age amount")),
    spouse(wholeMoney("line35300", 1, "35300 Canada caregiver amount for infirm children under 18")),
    spouse(wholeMoney("line35500", 1, "35500 Pension income amount")),
    spouse(wholeMoney("line35700", 1, "35700 Disability amount")),
    spouse(wholeMoney("line36000", 1, "36000 Tuition amount transferred")),
    money("line6", 1, "6 Total of the amounts above"),
    spouse(money("line7", 1, "7 Spouse's taxable income")),
    spouse(money("line8", 1, "8 Spouse's non-refundable tax credit amounts")),
    wholeMoney("line36100", 1, "36100 Line 7 minus line 8 (if negative, enter 0)"),
    money("line36100_1", 1, "Amount from line 36100"),
    money("line10", 1, "10 Line 6 minus line 36100 (if negative, enter 0)"),
};

static_assert(std::size(kFields) == 11, "Schedule 2 declares 11 fields");

// The 2019 limits of the transferred amounts.
constexpr double kAgeAmountMaximum = federal::kAgeAmount;
constexpr double kInfirmChildrenMaximum = 49060;  // 22 children at 2,230
constexpr double kPensionAmountMaximum = 2000;
constexpr double kDisabilityAmount = federal::kDisabilityAmount;
constexpr double kDisabilityWithSupplementMaximum = federal::kDisabilityWithSupplement;  // spouse under 18
constexpr double kTuitionTransferMaximum = 5000;
constexpr double kLowestFederalRate = 0.15;

const char kMaritalMessage[] =
    "You must be married or living common-law to claim the credit (form ID).\n"
    "If your marital status changed in this tax year, designate it on form APPENDIX.";
const char kNoSpouseBirthYear[] = "Date of birth for your spouse on form ID has not been entered.";

using F = FormS2;

const Calc<F> kCalcs[] = {
    {"line6", &F::line6_cal,
     {"line35200", "line35300", "line35500", "line35700", "line36000", "ID+rateS2"}},
    {"line36100", &F::line36100_cal, {"line7", "line8"}},
    {"line36100_1", &F::line36100_1_cal, {"line36100"}},
    {"line10", &F::line10_cal, {"line6", "line36100_1", "T1+line33500_noSpouse", "T1+line40400"}},
    {"line35200", &F::line35200_cal, {"T1+line30100"}},
    {"line35300", &F::line35300_cal, {"T1+line30500"}},
    {"line35500", &F::line35500_cal, {"T1+line31400"}},
    {"line35700", &F::line35700_cal, {"APPENDIX+spouseT2201_spouse", "T1+line31600"}},
    {"line36000", &F::line36000_cal, {"S11+line32700_1", "S11+line32700"}},
    {"line7", &F::line7_cal,
     {"T1+line26000", "T1+col2_line2", "T1+line43", "T1+line46_QC", "T1+col1_line4",
      "ID+dec31_province_internal", "T1206+line8A"}},
    {"line8", &F::line8_cal,
     {"T1+line30000", "T1+line30800", "T1+line31000", "T1+line31200", "T1+line31217",
      "T1+line31220", "T1+line31240", "T1+line31260", "T1+line31285", "T1+line31270",
      "T1+line31300", "T1+line32300", "T1+line31205", "T1+line31210", "T1+line31215",
      "ID+dec31_province_internal", "RC269+line51200"}},
};

}  // namespace

void FormS2::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

// An entered zero of the spouse's taxable income stays shown.
void FormS2::init_value() { noAutoClearOf(field("line7")) = true; }

int FormS2::printNum() { return numValueOf(field("line10")) != 0 ? 0 : -1; }

// The disability amount transfers only while this return says the agency
// holds an approved certificate for the spouse (read on the spouse's
// appendix, which mirrors this return's answer).
void FormS2::line35700_cal() {
  if (ticked("spouseT2201_spouse", "APPENDIX"))
    store(amount("line31600", "T1"));
  else
    storeWhole(0);
}

// The spouse's tuition transfer comes here unless the spouse's Schedule 11
// designates a parent or grandparent: one line 32700 serves both, and a
// parent's transfer must not be claimed here as well.
void FormS2::line36000_cal() {
  if (tuition::goesToSpouse("line32700_1", "S11"))
    store(amount("line32700", "S11"));
  else
    storeWhole(0);
}

void FormS2::line6_cal() {
  const double rate = amount("rateS2", "ID");
  store(amount("line35200") * rate + amount("line35300") * rate + amount("line35500") +
        amount("line35700") + amount("line36000"));
}

// The spouse's taxable income; above the first bracket, the income that
// would bear the spouse's federal tax at the lowest rate. Split income taxed
// on T1206 is added as the same kind of amount.
void FormS2::line7_cal() {
  const double taxable = amount("line26000", "T1");
  const double lowestRate = amount("col1_line4", "T1");
  double base = taxable;
  if (taxable > amount("col2_line2", "T1") && lowestRate != 0)
    base = (quebec() ? amount("line46_QC", "T1") : amount("line43", "T1")) / lowestRate;
  store(base + amount("line8A", "T1206"));
}

void FormS2::line8_cal() { store(ownCreditAmounts()); }

// With both returns, a taxpayer whose own credits already cover the federal
// tax claims no transfer.
void FormS2::line10_cal() {
  const double transfer = atLeastZero(amount("line6") - amount("line36100_1"));
  if (isCouple() &&
      kLowestFederalRate * amount("line33500_noSpouse", "T1") >= amount("line40400", "T1")) {
    store(0);
    return;
  }
  store(transfer);
}

bool FormS2::married() {
  if (!getFieldValue("married", "ID").text().empty() ||
      !getFieldValue("common_law", "ID").text().empty() ||
      !getFieldValue("marriageChange", "APPENDIX").text().empty())
    return true;
  setMsgBox(kMaritalMessage);
  return false;
}

// Each limit refuses only an amount above it.
bool FormS2::form_validate(FieldData& f) {
  const double value = leadingNumber(checkedEntry());
  if (value == 0) return true;
  const std::string& name = nameOf(f);
  const auto refuse = [](const char* message) {
    setMsgBox(message);
    return false;
  };
  const int spouseBirthYear = static_cast<int>(getFieldValue("spouse_DOB_year", "ID").num());

  if (name == "line35200") {
    if (spouseBirthYear == 0) return refuse(kNoSpouseBirthYear);
    if (spouseBirthYear > currTaxYear - 65)
      return refuse("Your spouse must be 65 or older to claim the credit. (Form ID)");
    if (value > kAgeAmountMaximum) return refuse("Line 35200 can't be more than $7,494.");
    return married();
  }
  if (name == "line35300") {
    if (value > kInfirmChildrenMaximum)
      return refuse("You can't claim more than 22 children (maximum $2,230 for each child).");
    return true;
  }
  if (name == "line35500") {
    if (value > kPensionAmountMaximum) return refuse("Line 35500 can't be more than $2,000.");
    return married();
  }
  if (name == "line35700") {
    if (spouseBirthYear == 0) return refuse(kNoSpouseBirthYear);
    if (spouseBirthYear > currTaxYear - 18) {
      if (value > kDisabilityWithSupplementMaximum)
        return refuse("Line 35700 can't be more than $13,325.");
    } else if (value > kDisabilityAmount) {
      return refuse("Line 35700 can't be more than $8,416.");
    }
    return married();
  }
  if (name == "line36000") {
    if (value > kTuitionTransferMaximum) return refuse("Line 36000 can't be more than $5,000.");
    return married();
  }
  if (name == "line7" || name == "line8") return married();
  return true;
}

const MethodTable& FormS2::methods() const {
  static const MethodTable table = methodsOf<FormS2>(kCalcs);
  return table;
}

class FormS2s : public FormTypeOf<FormS2> {
 public:
  FormS2s() : FormTypeOf("S2", "5000-S2") {}
  void add_cal_srcs() override { declareSources<FormS2>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormS2s)

}  // namespace ledger
