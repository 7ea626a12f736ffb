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

#include <string>
#include <vector>

#include "engine/FormData.h"
#include "forms/provincial/common/CalcList.h"
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

struct Schedule2_428 {
  const Jurisdiction428& form;  // the jurisdiction's 428 form
  const char* number;           // agency form number of the schedule

  double ageMax;            // line 59020 at most
  double pensionMax;        // line 59050 at most
  double disability;        // line 59070 at most for a spouse 18 or older
  double disabilityMinor;   // at most for a spouse under 18
  double tuitionMax;        // line 59090 at most; 0: the schedule has no tuition line

  // The lines whose numbers differ (MB: "line5", "line6", "line7", "line9").
  const char* total;     // the transferable amounts
  const char* taxable;   // the spouse's taxable income for the schedule
  const char* credits;   // the spouse's own credit amounts
  const char* result;    // the amount transferred, to line 58640

  // The spouse's 428 lines that make the spouse's own credits.
  std::vector<const char*> spouseCredits;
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

  std::string name() const { return form.schedule2(); }
};

class FormSchedule2_428 : public FormData {
 public:
  explicit FormSchedule2_428(const Schedule2_428& s) : s_(s) {}

  static void addResultFields(const Schedule2_428& s, FieldList& out);
  static void addWorkingFields(const Schedule2_428& s, FieldList& out);
  static void addCalcs(const Schedule2_428& s, CalcList& out);

  void init_value() override;
  bool form_validate(FieldData& f) override;
  int printNum() override;

  // Married or living common-law, or the status changed during the year;
  // otherwise shows why the entry is refused.
  bool married();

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
std::vector<std::string> incomeAtLowestRateSources(const Jurisdiction428& j, bool withSplitIncome = true);
// The same on the tax form `form` with its taxable income and tax lines
// ("BC428MJ", "line1", "line9").
double incomeAtLowestRate(const std::string& form, const char* taxable, const char* tax, bool withSplitIncome = true);
std::vector<std::string> incomeAtLowestRateSources(const std::string& form, const char* taxable, const char* tax,
                                                   bool withSplitIncome = true);

}  // namespace ledger::prov
