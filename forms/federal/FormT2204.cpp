// Form T2204: the employee's overpayment of employment insurance premiums.
// The premiums deducted on the T4 slips (and the self-employed premiums of
// Schedule 13) are compared with the premiums payable on the insurable
// earnings, at the Quebec rate for a resident of Quebec and at the general
// rate otherwise; earnings of $2,000 or less carry no premium at all. T1
// lines 31200 and 45000 read lines 7, 9, 10 and 12 outside Quebec.
#include <algorithm>
#include <iterator>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

class FormT2204 : public FormData {
 public:
  void add_fields() override;
  int printNum() override { return numValueOf(field("part2_line12")) != 0 ? 0 : -1; }
  const MethodTable& methods() const override;

  void part2_line1_cal();
  void part2_line2_cal() { store(amount("line1", "S13")); }
  void part2_line3_cal() { store(amount("part2_line1") + amount("part2_line2")); }
  void part2_line4_cal() { store(total("T4", "EIpremium")); }
  void part2_line5_cal() { store(amount("line9", "S13")); }
  void part2_line6_1_cal() { store(amount("part2_line4") + amount("part2_line5")); }
  void part2_line6_cal() { store(amount("part2_line6_1")); }
  void part2_line7_cal() { store(atLeastZero(amount("part2_line3") - kNoPremiumEarnings)); }
  void part2_line8_cal() { store(atLeastZero(amount("part2_line6") - amount("part2_line7"))); }
  void part2_line9_cal() { store(amount("part2_line4")); }
  void part2_line10_cal();
  void part2_line11_cal() { store(atLeastZero(amount("part2_line9") - amount("part2_line10"))); }
  void part2_line12_cal() { store(std::max(amount("part2_line8"), amount("part2_line11"))); }

  // The 2019 maximum insurable earnings and the earnings that carry no premium.
  static constexpr double kMaximumInsurableEarnings = 53100;
  static constexpr double kNoPremiumEarnings = 2000;
};

namespace {

using rows::money;

// The premium rate, the year's maximum premium and the earnings below which
// a self-employed person's premiums are refunded in full.
struct PremiumRule {
  double rate;
  double ceiling;
  double threshold;
};
constexpr PremiumRule kQuebecRule{0.0125, 663.75, 2026};
constexpr PremiumRule kGeneralRule{0.0162, 860.22, 2033};

const FieldSpec kFields[] = {
    money("part2_line1", 1, "1 Insurable earnings from T4 slips (maximum $53,100)"),
    money("part2_line2", 1, "2 Self-employment and other eligible earnings (Schedule 13)"),
    money("part2_line3", 1, "3 Line 1 plus line 2"),
    money("part2_line4", 1, "4 EI premiums deducted on T4 slips"),
    money("part2_line5", 1, "5 EI premiums payable on self-employment earnings (Schedule 13)"),
    money("part2_line6_1", 1, "Line 4 plus line 5"),
    money("part2_line6", 1, "6 Total premiums"),
    money("part2_line7", 1, "7 Line 3 minus $2,000 (if negative, enter 0)"),
    money("part2_line8", 1, "8 Line 6 minus line 7 (if negative, enter 0)"),
    money("part2_line9", 1, "9 Premiums deducted (line 4)"),
    money("part2_line10", 1, "10 Premiums payable on the insurable earnings"),
    money("part2_line11", 1, "11 Line 9 minus line 10 (if negative, enter 0)"),
    money("part2_line12", 1, "12 Overpayment: the larger of line 8 and line 11"),
};

static_assert(std::size(kFields) == 13, "T2204 declares 13 fields");

using F = FormT2204;

const Calc<F> kCalcs[] = {
    {"part2_line1", &F::part2_line1_cal, {"T4+line54780", "S13+agreement"}},
    {"part2_line2", &F::part2_line2_cal, {"S13+line1"}},
    {"part2_line3", &F::part2_line3_cal, {"part2_line1", "part2_line2"}},
    {"part2_line4", &F::part2_line4_cal, {"T4+EIpremium"}},
    {"part2_line5", &F::part2_line5_cal, {"S13+line9"}},
    {"part2_line6_1", &F::part2_line6_1_cal, {"part2_line4", "part2_line5"}},
    {"part2_line6", &F::part2_line6_cal, {"part2_line6_1"}},
    {"part2_line7", &F::part2_line7_cal, {"part2_line3"}},
    {"part2_line8", &F::part2_line8_cal, {"part2_line6", "part2_line7"}},
    {"part2_line9", &F::part2_line9_cal, {"part2_line4"}},
    {"part2_line10", &F::part2_line10_cal,
     {"part2_line1", "part2_line2", "part2_line3", "part2_line6", "ID+dec31_province_internal"}},
    {"part2_line11", &F::part2_line11_cal, {"part2_line9", "part2_line10"}},
    {"part2_line12", &F::part2_line12_cal, {"part2_line8", "part2_line11"}},
};

}  // namespace

// Insurable earnings under $2,000 carry no premium unless Schedule 13 adds
// self-employment earnings to them.
void FormT2204::part2_line1_cal() {
  double earnings = total("T4", "line54780");
  if (earnings < kNoPremiumEarnings && !ticked("agreement", "S13")) earnings = 0;
  store(std::min(earnings, kMaximumInsurableEarnings));
}

void FormT2204::part2_line10_cal() {
  const PremiumRule& rule = residenceProvince() == "QC" ? kQuebecRule : kGeneralRule;
  double premium = std::min(amount("part2_line1") * rule.rate, rule.ceiling);
  // Self-employed earnings that leave the total below the threshold, with
  // T4 earnings that carry no premium: nothing is payable.
  if (amount("part2_line2") != 0 && amount("part2_line3") < rule.threshold &&
      amount("part2_line1") < kNoPremiumEarnings &&
      amount("part2_line3") - amount("part2_line6") >= kNoPremiumEarnings)
    premium = 0;
  store(premium);
}

void FormT2204::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

const MethodTable& FormT2204::methods() const {
  static const MethodTable table = methodsOf<FormT2204>(kCalcs);
  return table;
}

class FormT2204s : public FormTypeOf<FormT2204> {
 public:
  FormT2204s() : FormTypeOf("T2204", "") {}
  void add_cal_srcs() override { declareSources<FormT2204>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT2204s)

}  // namespace ledger
