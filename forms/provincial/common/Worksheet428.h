#pragma once
// The provincial worksheet ("MB428WS", "ON428WS", ...), written once: the
// charts every worksheet has (the age amount of line 58080, the disability
// supplement of a person under 18 of line 58440 and the dividend tax credit
// of line 61520), parameterised by the jurisdiction's amounts and rates. A
// jurisdiction adds its own charts (Manitoba's political contribution credit,
// Ontario's additional tax for minimum tax purposes) to the frame's.
//
// The worksheet waits for its first use: its result lines exist from the
// start (the 428 form declares them as sources), its working lines and every
// source come with the first use.

#include <optional>

#include "engine/model/FormData.h"
#include "forms/common/CalcList.h"
#include "forms/provincial/common/ContributionChart.h"

namespace ledger::prov {

struct Worksheet428 {
  const char* code;  // "MB"
  double ageMax;             // chart of line 58080, line 1
  double ageThreshold;       // line 3
  double supplementMax;      // chart of line 58440, line 1
  double supplementThreshold;  // line 3
  double dividendEligible;   // on eligible dividends, as a fraction
  double dividendOther;      // on other than eligible dividends, as a fraction
  int agePage = 1, supplementPage = 1, dividendPage = 2;
  // The political contribution chart, where the worksheet has it.
  const ContributionChart* contributions = nullptr;
  // false: the worksheet has no age amount and no disability supplement
  // chart (the 428 form takes those amounts from the federal return).
  bool ageAndSupplement = true;
  // The T1 net income the age amount is reduced by.
  const char* netIncome = "line23600_TOSI";
  // The appendix's income of the period after a bankruptcy that the year of
  // the bankruptcy adds to the age amount's net income (Nova Scotia's
  // resident worksheet adds the taxable income of that period).
  const char* postBankruptcy = "postBankruptcyNetIncome";
  // false: line 7 of the age amount is a working line, not at the share of a
  // bankruptcy year, which the worksheet's own lines add to (Nova Scotia's
  // age supplement and line 15).
  bool ageIsResult = true;
  // The names of the dividend chart's lines: the taxable amount of all
  // dividends and its credit as if all were eligible, then lines 1 to 6 as
  // `dividendLine` followed by the number.
  const char* dividendAll = "line61520_line0_1";
  const char* dividendAllCredit = "line61520_line0";
  const char* dividendLine = "line61520_line";

  // The multiple-jurisdiction worksheet ("BC(WS)MJ"): no net income gate
  // (the form follows its sources whatever the residence, and T2203's block
  // gates what it takes), its amounts for the tax form "BC428MJ" and T2203,
  // and, with `mirrorsBlock`, the block's spouse, eligible dependant and
  // medical expense lines shown line for line. Built from the resident
  // worksheet's table by `multiJurisdictionWorksheet`.
  bool multiJurisdiction = false;
  bool mirrorsBlock = false;
  // false: only the medical expense lines are shown, for a block that
  // copies the spouse and dependant amounts from the federal return (Yukon).
  bool mirrorsSpouse = true;
  int medicalPage = 2;
  // The medical expense lines 1 and 2 exist from the start too (T2203's
  // Ontario block reads line 1 back).
  bool medicalResults = false;

  std::string dividend(int line) const { return dividendLine + std::to_string(line); }

  std::string name() const { return std::string(code) + (multiJurisdiction ? "(WS)MJ" : "428WS"); }
  // The tax form the worksheet serves ("BC428", "BC428MJ").
  std::string taxForm() const { return std::string(code) + (multiJurisdiction ? "428MJ" : "428"); }
};

// What a multiple-jurisdiction worksheet names apart from the resident one:
// its dividend lines ("line13_line0_1", "line13_line0", then "line13_line"
// followed by 1 to 6) and their page, and its political chart's stem
// ("line43_col") with the tax form's contributions line it reads
// ("BC428MJ+line60400").
struct Worksheet428MJ {
  // The dividend lines, line 13 of the XX428MJ form unless it numbers them
  // apart, on page 3 unless given.
  const char* dividendAll = "line13_line0_1";
  const char* dividendAllCredit = "line13_line0";
  const char* dividendLine = "line13_line";
  int dividendPage = 3;
  const char* chartPrefix = nullptr;
  const char* chartContributions = nullptr;
  int chartPage = 3;
  bool mirrorsBlock = true;
  bool medicalResults = false;
  bool mirrorsSpouse = true;
};

// The resident chart's bands under the multiple-jurisdiction names.
ContributionChart multiJurisdictionChart(const ContributionChart& resident, const Worksheet428MJ& mj);
// The resident worksheet's amounts and rates with the multiple-jurisdiction
// names; `chart` is the chart above (kept by the caller), or nullptr.
Worksheet428 multiJurisdictionWorksheet(const Worksheet428& resident, const Worksheet428MJ& mj,
                                        const ContributionChart* chart);
// Both, built once: the table of the multiple-jurisdiction worksheet of
// `resident` named by `mj`, for `FrameCopy<FormWorksheet428, &...>`.
template <const Worksheet428& (*resident)(), const Worksheet428MJ& mj>
const Worksheet428& multiJurisdictionWorksheetOf() {
  static const std::optional<ContributionChart> chart =
      resident().contributions ? std::optional(multiJurisdictionChart(*resident().contributions, mj)) : std::nullopt;
  static const Worksheet428 w = multiJurisdictionWorksheet(resident(), mj, chart ? &*chart : nullptr);
  return w;
}

class FormWorksheet428 : public FormData {
 public:
  explicit FormWorksheet428(const Worksheet428& w) : w_(w) {}
  int printNum() override { return -1; }

  // The result lines (declared at registration) and the working lines.
  static void addResultFields(const Worksheet428& w, FieldList& out);
  static void addWorkingFields(const Worksheet428& w, FieldList& out);
  static void addCalcs(const Worksheet428& w, CalcList& out);
  // The same by section, for a worksheet that puts sections of its own
  // between them (NS428WS): the age amount, the disability supplement, the
  // block's medical expense lines (working lines 1 and 2) and the dividend
  // tax credit; the mirrored block lines' calculations.
  static void addAgeFields(const Worksheet428& w, FieldList& out);
  static void addSupplementFields(const Worksheet428& w, FieldList& out);
  static void addMedicalFields(const Worksheet428& w, FieldList& out);
  static void addDividendFields(const Worksheet428& w, FieldList& out);
  static void addAgeCalcs(const Worksheet428& w, CalcList& out);
  static void addSupplementCalcs(const Worksheet428& w, CalcList& out);
  static void addDividendCalcs(const Worksheet428& w, CalcList& out);
  static void addMirrorCalcs(const Worksheet428& w, CalcList& out);
  // The heading of the result lines on each page ("Amounts for Form MB428"),
  // for a jurisdiction's result on a page the frame has none on.
  static std::string resultsHeading(const Worksheet428& w);

  void line58080_line1_cal();
  void line58080_line2_cal();
  void line58080_line3_cal();
  void line58080_line4_cal();
  void line58080_line6_1_cal();
  void line58080_line6_cal();
  void line58080_line7_cal();
  void line58440_line1_cal();
  void line58440_line2_cal();
  void line58440_line3_cal();
  void line58440_line4_1_cal();
  void line58440_line4_cal();
  void line58440_line5_cal();
  void line61520_line0_1_cal();
  void line61520_line0_cal();
  void line61520_line1_cal();
  void line61520_line2_cal();
  void line61520_line3_cal();
  void line61520_line4_cal();
  void line61520_line5_cal();
  void line61520_line6_cal();
  void contribution_cal();
  void blockLine_cal();

 protected:
  const Worksheet428& w_;
};

// Net income added for a bankruptcy year: the in-bankruptcy and
// post-bankruptcy incomes when the appendix records a bankruptcy of this
// year with its date; otherwise 0. The appendix's field of the period after
// the bankruptcy may be named (NS428WS adds its taxable income).
double bankruptcyIncome(const char* postBankruptcy = "postBankruptcyNetIncome");
// Its sources.
extern const std::vector<std::string> kBankruptcySources;
std::vector<std::string> bankruptcySources(const char* postBankruptcy);

}  // namespace ledger::prov
