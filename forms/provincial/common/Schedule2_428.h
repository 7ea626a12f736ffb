#pragma once
// The provincial spouse-transfer schedule ("MB(S2)", "ON(S2)", ...), written
// once: the part of the spouse's age, pension, disability (and, where the
// jurisdiction has it, tuition) amounts that the spouse does not need to
// bring the spouse's own provincial tax to zero.
//
// The transferred amounts, the spouse's taxable income and own credits are
// spouse fields: on a couple's file they are calculated from the other
// return; on a single return the user enters them and the schedule checks
// the entries. The line numbers of the totals differ between the forms, so
// the constants table names them.

#include <iterator>
#include <string>
#include <vector>

#include "engine/model/FormData.h"
#include "forms/common/CalcList.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/common/Worksheet428.h"

namespace ledger::prov {

// The names of the schedule's amount lines, which a multiple-jurisdiction
// schedule numbers apart (BC(S2)MJ: "line1" to "line4", "line8", "line8_1").
struct Schedule2Lines {
  const char* age = "line59020";
  const char* pension = "line59050";
  const char* disability = "line59070";
  const char* tuition = "line59090";
  const char* balance = "line59120";      // the spouse's income less own credits
  const char* balanceCopy = "line59120_1";
};

// Lines 1 to 4 and 8 of the multiple-jurisdiction schedules that number
// their amounts from line 1 (AB, BC, MB, NB, NL, NS, NT and PE(S2)MJ).
inline constexpr Schedule2Lines kLinesFromOne{.age = "line1",
                                              .pension = "line2",
                                              .disability = "line3",
                                              .tuition = "line4",
                                              .balance = "line8",
                                              .balanceCopy = "line8_1"};

// The spouse's own credits of a jurisdiction with none of its own before the
// tuition amount: the basic amount, the CPP or QPP and EI lines, and the
// tuition amount (the XX428 lines; a block names them "XX_line58040", ...).
inline constexpr const char* kBasicOwnCredits[] = {"line58040", "line58240", "line58280",
                                                   "line58300", "line58305", "line58560"};

// A supplement a jurisdiction adds to an amount for a low taxable income
// (Nova Scotia's age and basic amounts): its maximum, less `rate` of the
// taxable income (less S3 line 52300) above `threshold`, both at the share of
// the year; the amount with its supplement at most `cap`. No amount: none.
struct LowIncomeSupplement {
  double amount = 0;
  double threshold = 0;
  double rate = 0;
  double cap = 0;
};

// A multiple-jurisdiction schedule 2 ("BC(S2)MJ"): its spouse lines branch
// on the residence. A resident of the jurisdiction reads the spouse's XX428
// and XX(S11); any other the spouse's T2203 block, XX428MJ and XX(S11)MJ.
// Every branch line declares ID `dec31_province_internal` (in the spouse's
// return for a spouse line), so that a change of residence recalculates it.
struct Schedule2MJ {
  Schedule2Lines lines;
  // The spouse's XX428 lines of own credits.
  std::vector<const char*> residentCredits{std::begin(kBasicOwnCredits), std::end(kBasicOwnCredits)};
  std::vector<const char*> blockCredits;     // the same lines of the spouse's T2203 block
  const char* blockAge;                      // "BC_line58080"
  // The form that holds `blockAge` and `blockDisability`: the spouse's T2203,
  // or the spouse's T1 (PE(S2)MJ, whose other branch reads federal lines).
  const char* blockForm = "T2203";
  // "line56350"; nullptr: the spouse's XX428 on both branches, with no
  // residence source (Yukon, whose block copies the T1's amount).
  const char* blockDisability;
  // XX(S11)MJ's transfer ("line14"), with its mark; nullptr: the schedule
  // gives the tuition line a rule of its own (PE(S2)MJ).
  const char* tuitionTransfer = nullptr;
  const char* tuitionMark = nullptr;
  const char* tax;                           // the XX428MJ line of the couple test ("line11")
  // The block line of the scaled amount off the resident branch (Nunavut's
  // young children, "NU_line58230"); nullptr: the scaled amount is read on
  // the same form on both branches, with no residence source (Yukon's S2
  // line 35300).
  const char* blockScaled = nullptr;
  // The scaled amount is declared before the age amount (NU(S2)MJ line 1),
  // not right after it (YT(S2)MJ line 2).
  bool scaledFirst = false;
  // The spouse line whose entered zero stays shown (none: the frame's
  // choice is left out).
  const char* keepsZero = nullptr;
  // The amount lines, their total and the balance's copy stand with the
  // result from registration (another form reads them: MB(S2)MJ's, which
  // the family tax benefit of MB428MJ counts).
  bool amountsAtStart = false;
  // The jurisdiction's resident worksheet, whose age amount (its maximum,
  // threshold and the 15 % reduction) a spouse who allocates nothing to the
  // jurisdiction is given on the spouse's own net income; nullptr: the
  // federal age amount (Yukon, whose block copies it too).
  const Worksheet428& (*worksheet)() = nullptr;
  // The supplements of the age and basic amounts worked out so.
  LowIncomeSupplement ageSupplement{};
  LowIncomeSupplement basicSupplement{};
  // The jurisdiction's resident schedule 11, whose amounts of this year a
  // spouse who allocates nothing to the jurisdiction claims and transfers on
  // the spouse's own return (`ownTuitionClaimed`, `ownTuitionTransfer`);
  // nullptr: the schedule has no tuition line or a rule of its own.
  TuitionAmounts (*tuitionAmounts)() = nullptr;
};

struct Schedule2_428 {
  const Jurisdiction428& form;  // the jurisdiction's 428 form
  const char* number;           // agency form number of the schedule

  double ageMax;            // line 59020 at most
  double pensionMax;        // line 59050 at most
  double disability;        // line 59070 at most for a spouse 18 or older
  double disabilityMinor;   // at most for a spouse under 18
  double tuitionMax;        // line 59090 at most; 0: the schedule has no tuition line

  // The lines whose numbers differ between the forms (most number them 5,
  // 6, 7 and 9).
  const char* total = "line5";     // the transferable amounts
  const char* taxable = "line6";   // the spouse's taxable income for the schedule
  const char* credits = "line7";   // the spouse's own credit amounts
  const char* result = "line9";    // the amount transferred, to line 58640

  // The spouse's 428 lines that make the spouse's own credits.
  std::vector<const char*> spouseCredits{std::begin(kBasicOwnCredits), std::end(kBasicOwnCredits)};
  // This return's 428 line of tax before credits that line58800_noSpouse
  // at the lowest rate is compared with (MB "line53").
  const char* taxBeforeCredits;
  // Decimals of the transferred amounts and of line 59120 ("0" whole
  // dollars, nullptr cents).
  const char* amountDec = "0";
  // A further amount the total counts at the share of the year, like the age
  // amount (Yukon's line 59040, the federal amount for infirm children):
  // its line, the "FORM+field" it takes, and whether that is read in the
  // spouse's return. nullptr: the schedule has none.
  const char* scaledLine = nullptr;
  const char* scaledSource = nullptr;
  bool scaledFromSpouse = false;
  const char* scaledLabel = nullptr;
  // The pension amount is an entry checked against its cap (Alberta).
  bool pensionChecked = false;
  // The multiple-jurisdiction schedule's differences; nullptr: the resident one.
  const Schedule2MJ* mj = nullptr;

  const Schedule2Lines& lines() const {
    static const Schedule2Lines resident;
    return mj ? mj->lines : resident;
  }
  std::string name() const { return mj ? form.code + std::string("(S2)MJ") : form.schedule2(); }
};

// A jurisdiction's multiple-jurisdiction schedule 2: its resident schedule
// under the agency number of the multiple-jurisdiction form, with the
// differences `mj` (which must outlive it).
inline Schedule2_428 schedule2MJ(const Schedule2_428& resident, const char* number, const Schedule2MJ& mj) {
  Schedule2_428 s = resident;
  s.number = number;
  s.mj = &mj;
  return s;
}

// Built once: the multiple-jurisdiction schedule numbered `number` on
// `resident`, for `FrameCopy<FormSchedule2_428, &...>`.
template <const Schedule2_428& (*resident)(), const char* number, const Schedule2MJ& mj>
const Schedule2_428& schedule2MJOf() {
  static const Schedule2_428 s = schedule2MJ(resident(), number, mj);
  return s;
}

class FormSchedule2_428 : public FormData {
 public:
  explicit FormSchedule2_428(const Schedule2_428& s) : s_(s) {}

  static void addResultFields(const Schedule2_428& s, FieldList& out);
  static void addWorkingFields(const Schedule2_428& s, FieldList& out);
  static void addCalcs(const Schedule2_428& s, CalcList& out);
  // The age, pension (of a multiple-jurisdiction schedule), disability and
  // tuition lines, with a multiple-jurisdiction schedule's scaled amount
  // beside its age amount.
  static void addAmountFields(const Schedule2_428& s, FieldList& out);

  void init_value() override;
  bool form_validate(FieldData& f) override;
  int printNum() override;

  // Married or living common-law, or the status changed during the year;
  // otherwise shows why the entry is refused.
  bool married();
  // A multiple-jurisdiction schedule's spouse lines read the resident forms.
  bool residentBranch() const;
  // Off the resident branch: whether the spouse's T2203 block works out the
  // jurisdiction's amounts (the spouse allocates income there, or shows
  // column 2). A spouse who does not file for the jurisdiction has the
  // amounts worked out here, on the spouse's own return with the
  // jurisdiction's amounts, as the block would.
  bool spouseBlockOpen() const;
  double ownAgeAmount() const;
  double ownDisabilityAmount() const;
  double ownCredits() const;
  // The spouse's own claim of this year's tuition amounts with the
  // jurisdiction's amounts: within the room the spouse's income leaves after
  // the basic, age, disability, CPP and EI amounts.
  double ownTuitionClaimed() const;
  // What the spouse may transfer of them (at most the jurisdiction's maximum,
  // less the claim), while the spouse's Schedule 11 designates this taxpayer.
  double ownTuitionTransfer() const;

  void line59020_cal();
  void line59050_cal();
  void line59070_cal();
  void line59090_cal();
  void scaled_cal();
  void total_cal();
  void taxable_cal();
  void credits_cal();
  void line59120_cal();
  void line59120_1_cal();
  void result_cal();

 protected:
  // The entry limits of lines 59020 and 59070 (a jurisdiction may lift them
  // in some cases); infinity: no limit.
  virtual double ageLimit() const { return s_.ageMax; }
  virtual double disabilityLimit(bool minorSpouse) const {
    return minorSpouse ? s_.disabilityMinor : s_.disability;
  }

  const Schedule2_428& s_;
};

// The spouse's taxable income as a schedule 2 or 11 counts it: taxable
// income up to the second bracket, above it the tax on taxable income at the
// lowest rate, plus (where the schedule counts it) the split income taxed on
// T1206. A lowest rate of 0 (an edited chart) gives 0 for the quotient,
// never a division by zero.
double incomeAtLowestRate(const Jurisdiction428& j, bool withSplitIncome = true);
// The spouse's income figure of a multiple-jurisdiction schedule 2 in the
// spouse's return (the caller's sources are the spouse's): from the spouse's
// XX428MJ while the spouse's T2203 allocates to the jurisdiction (its
// allocation line, or column 2 shown); otherwise the spouse's taxable income
// on the jurisdiction's own chart, as its XX428MJ would hold it.
double spouseIncomeMJ(const Jurisdiction428& j);
std::vector<std::string> spouseIncomeMJSources(const Jurisdiction428& j);
std::vector<std::string> incomeAtLowestRateSources(const Jurisdiction428& j, bool withSplitIncome = true);
// The same on the tax form `form` with its taxable income and tax lines
// ("BC428MJ", "line1", "line9").
double incomeAtLowestRate(const std::string& form, const char* taxable, const char* tax, bool withSplitIncome = true);
std::vector<std::string> incomeAtLowestRateSources(const std::string& form, const char* taxable, const char* tax,
                                                   bool withSplitIncome = true);

}  // namespace ledger::prov
