#pragma once
// The provincial and territorial tax and credits form (the "428" of every
// jurisdiction but Quebec), written once. Every 428 form has the same
// skeleton: the basic, age, spouse and eligible-dependant amounts (line 9),
// the credit lines that follow them, the medical expenses, the total of the
// credit amounts at the lowest rate, the donations credit (line 61500), and
// the tax chart on taxable income. What differs between jurisdictions is a
// constants table (`Jurisdiction428`): the year's amounts, which credit lines
// the form carries and in what order, the names of the few lines whose
// numbers differ, the chart's brackets and the pages. A jurisdiction's own
// source file holds its table and the lines truly its own (its tax after
// credits, its reductions and benefits), which it adds to the frame's fields
// and calculations; it may also give a shared line a rule of its own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FormData.h"
#include "forms/common/Brackets.h"
#include "forms/provincial/common/AmountWording.h"
#include "forms/provincial/common/CalcList.h"
#include "forms/provincial/mj/OtherJurisdictions.h"  // jurisdictionCalculates, the engine's one rule

namespace ledger::prov {

// A credit line that follows line 9 on the form. The frame knows the rule of
// each usual line by its name (list in Form428.cpp); a name it does not know
// is the jurisdiction's own: an entry, or calculated by the jurisdiction.
struct CreditLine {
  const char* name;
  const char* dec = "0";         // "0" whole dollars, nullptr cents
  const char* label = nullptr;   // nullptr: the usual wording
  // Added to the total with the spouse's transfer (line 58640), so left out
  // of `line58800_noSpouse`.
  bool afterTransfer = false;
};

// The dividend tax credit and minimum tax carryover rows that the forms'
// tax after credits declare one after the other, in the inner column and
// worded for the jurisdiction: line 61520, the entry line61520_1 where the
// form has it, the other credit line6153 with its federal amount line6153_1
// where `otherCredit` words it, then line 61540 and line61540_1 (the federal
// carryover it is worked out from).
struct CarryoverRows {
  bool dividendEntry = false;
  const char* otherCredit = nullptr;
  const char* otherCreditFederal = nullptr;
};

// The lines after the tax on taxable income, down to the tax after the
// foreign tax credit: the tax on split income added, the credits, dividend
// credit and minimum tax carryover taken off, the jurisdiction's share of
// the federal additional tax for minimum tax purposes added, the foreign tax
// credit taken off. Lines 61510, 61500_1, 61520, 61540 and 61540_1 carry the
// same numbers on every form; the others run on from `first`, in one of
// three orders:
//   the credits together (NT 47, NU 48, YT 46, BC 51, NS 42, MB 53)
//     first      the tax on taxable income (or `base`) plus line 61510
//     first + 4  lines 61500 to 61540 added (with its working copy "_1")
//     first + 5  first less first + 4, not below 0
//     (`copy` AfterCredits: first + 6 the amount of first + 5, and what
//     follows one line further on)
//     first + 6  the share of the federal additional tax (its federal
//                amount in "_1")
//     first + 7  first + 5 plus first + 6
//     first + 8  the foreign tax credit
//     first + 9  first + 7 less first + 8, not below 0
//   `copy` BeforeCredits (AB 48, NL 51, SK 51): first + 1 the amount of
//     first, from which the credits are taken; the rest one line further on
//   `donationsFirst` (NB 47, PE 49, ON 46): first + 2 first less line
//     61500, not below 0, first + 3 its amount, first + 6 lines 61520 and
//     61540 added, first + 7 first + 3 less first + 6, not below 0, then the
//     additional tax, its sum and the foreign tax credit as above.
// `through` ends the frame early where the form's own lines take over.
struct TaxAfterCredits {
  int first;
  double minimumTaxShare;  // of line 61540 and of the additional tax
  const char* name;        // the jurisdiction in the labels ("Northwest Territories")
  int page = 2;

  enum class Copy { None, BeforeCredits, AfterCredits };
  enum class Through { Copy, BeforeForeign, AfterForeign };
  Copy copy = Copy::None;
  bool donationsFirst = false;  // with `copy` BeforeCredits
  Through through = Through::AfterForeign;
  // The tax line 61510 is added to; nullptr: the tax on taxable income.
  const char* base = nullptr;
  // false: a line of the form's own before line 61510 opens Part C.
  bool opensPart = true;
  // The page from the copy on; 0: `page`.
  int copyPage = 0;
  // The federal additional tax: T691 line 111 less line 114 (not below 0)
  // instead of line 120.
  bool additionalLess114 = false;
  // The other credit line 6153 is taken off with the others.
  bool otherCreditInTotal = false;
  bool provincial = false;  // "Provincial foreign tax credit", else "Territorial"
  CarryoverRows rows{};
  // The worksheet's dividend lines (`returnDividendCredit`).
  const char* dividendWithOther = "line61520_line6";
  const char* dividendAllEligible = "line61520_line0";

  std::string line(int k) const { return "line" + std::to_string(first + k); }
  int creditsAt() const { return donationsFirst ? 6 : copy == Copy::BeforeCredits ? 5 : 4; }
  int copyAt() const { return donationsFirst ? 3 : copy == Copy::BeforeCredits ? 1 : creditsAt() + 2; }
  int additionalAt() const { return creditsAt() + (copy == Copy::AfterCredits ? 3 : 2); }
  std::string withSplit() const { return line(0); }
  std::string donationsOff() const { return line(2); }
  std::string copied() const { return line(copyAt()); }
  std::string credits() const { return line(creditsAt()); }
  std::string credits_1() const { return credits() + "_1"; }
  std::string afterCredits() const { return line(creditsAt() + 1); }
  std::string additional() const { return line(additionalAt()); }
  std::string additional_1() const { return additional() + "_1"; }
  std::string beforeForeign() const { return line(additionalAt() + 1); }
  std::string foreign() const { return line(additionalAt() + 2); }
  std::string afterForeign() const { return line(additionalAt() + 3); }
  // The line the credits are taken from, and the one the additional tax is
  // added to.
  std::string beforeCredits() const { return copy == Copy::BeforeCredits ? copied() : withSplit(); }
  std::string beforeAdditional() const { return copy == Copy::AfterCredits ? copied() : afterCredits(); }
};

struct Jurisdiction428 {
  const char* code;    // "MB": the forms are "MB428", "MB428WS", "MB(S2)", "MB(S11)"
  const char* number;  // agency form number of the 428 form

  // ---- the year's amounts (before proration by the residence factor)
  double basic;          // line 58040
  double spouseBase;     // lines 58120 and 58160: base amount
  double spouseCap;      // line 58120 at most this (× rate); 0: no limit of its own
  double dependantCap = 0;  // line 58160 at most this (× rate); 0: no limit of its own
  // true: the dependant chart's working line 58160_3 is held to
  // `dependantCap` (× rate) as the spouse chart's 58120_3 is to `spouseCap`
  // (Prince Edward Island); false: the cap is applied on line 58160 only.
  bool dependantLeftCapped = false;
  double pensionMax;     // line 58360
  double disability;     // line 58440: base amount
  double disabilityMax;  // line 58440 with the supplement, at most
  double medicalMax;     // medical expense threshold, at most
  double donationLowRate, donationHighRate;  // on the first 200 and on the rest

  // ---- the credit lines after line 9, in the form's order
  std::vector<CreditLine> credits;

  // ---- the lines whose numbers differ between the forms
  const char* subtotal;      // line 9 plus the credit lines (MB "line29"); nullptr: none
  const char* subtotalCopy;  // its copy at the head of the medical section (MB "line30"); nullptr: none
  const char* rateField;     // the credit rate (MB "line37"), a percent entry
  const char* rateDefault;   // its default text ("10.8")
  const char* donationLow;   // credit on the first 200 of donations (MB "line39")
  const char* donationLowBase;   // the first 200 (MB "line39_1")
  const char* donationHigh;      // credit on the rest (MB "line40")
  const char* donationHighBase;  // the rest (MB "line40_1")
  const char* taxable;       // taxable income at the head of the chart (MB "line43")
  const char* taxOnIncome;   // tax on taxable income, the chart's total (MB "line51")
  const char* s2Transfer;    // the line of the spouse-transfer schedule that line 58640 sums
  const char* s11Claim;      // the line of the tuition schedule that line 58560 copies

  // ---- the tax chart on taxable income (thresholds are the columns' tests)
  std::vector<Bracket> chart;

  // false: the form has no line 9 and no working lines of the spouse and
  // dependant amounts (the territories take those amounts from the T1); its
  // subtotal then adds the four amounts directly.
  bool line9 = true;

  // true: the dependant's net income of line 58160_2 is the largest one of
  // the S5A copies, for a claim marked on S5A (Alberta, British Columbia);
  // false: T1 line 30400_1.
  bool dependantIncomeOnS5A = false;
  // false: of the credit lines only the spouse and dependant amounts take the
  // bankruptcy factor (British Columbia); true: every line that prorates.
  bool bankruptcyOnCredits = true;

  // ---- pages
  int creditPage = 1;   // line 58040 to the subtotal
  int medicalPage = 1;  // the subtotal's copy to line 61500
  int chartPage = 2;    // the chart
  int taxPage = 0;      // the tax on taxable income; 0: the chart's page

  // The shared lines after the tax on taxable income, where the form has
  // them (`Form428::addTaxAfterCredits`); nullptr: the form writes its own.
  const TaxAfterCredits* afterCredits = nullptr;

  std::string form428() const { return std::string(code) + "428"; }
  std::string worksheet() const { return std::string(code) + "428WS"; }
  std::string schedule2() const { return std::string(code) + "(S2)"; }
  std::string schedule11() const { return std::string(code) + "(S11)"; }
};

// The copy class every 428 form derives from.
class Form428 : public FormData {
 public:
  explicit Form428(const Jurisdiction428& j) : j_(j) {}
  const Jurisdiction428& jurisdiction() const { return j_; }

  // The frame's fields, declared in the form's order: page 0 totals, the
  // credits, the medical expenses, the donations and the chart.
  static void addFields(const Jurisdiction428& j, FieldList& out);
  // The frame's calculations with their declared sources.
  static void addCalcs(const Jurisdiction428& j, CalcList& out);
  // The shared lines after the tax on taxable income (`j.afterCredits`).
  static void addTaxAfterCreditsFields(const Jurisdiction428& j, FieldList& out);
  static void addTaxAfterCreditsCalcs(const Jurisdiction428& j, CalcList& out);
  // The initial values of the amounts whose calculation waits for a source.
  void init_value() override;
  int printNum() override { return 0; }

  // The chart's column K of `col<K>_line<row>`.
  static std::string chartField(int column, int row);

  // ---- the frame's lines
  void line58040_cal();
  void line58080_cal();
  void line58120_1_cal();
  void line58120_2_cal();
  void line58120_3_cal();
  void line58120_cal();
  void line58160_1_cal();
  void line58160_2_cal();
  void line58160_3_cal();
  void line58160_cal();
  void line9_cal();
  void line58185_cal();
  void line58200_cal();
  void line58240_cal();
  void line58280_cal();
  void line58300_cal();
  void line58305_cal();
  void line58315_cal();
  void line58316_cal();
  void line58326_cal();
  void line58330_cal();
  void line58360_cal();
  void line58400_cal();
  void line58440_cal();
  void line58480_cal();
  void line58520_cal();
  void line58560_cal();
  void line58600_cal();
  void line58640_cal();
  void subtotal_cal();
  void subtotalCopy_cal();
  void line58689_cal();
  void line58689_1_cal();
  void line58689_2_cal();
  void line58729_cal();
  void line58769_cal();
  void line58769_1_cal();
  void line58800_noSpouse_cal();
  void line58480_dependent_cal();
  void line58800_cal();
  void line58840_cal();
  void donationLowBase_cal();
  void donationLow_cal();
  void donationHighBase_cal();
  void donationHigh_cal();
  void line58969_cal();
  void line58969_1_cal();
  void line61500_cal();
  void taxable_cal();
  template <int K> void chartIncome_cal();
  template <int K> void chartExcess_cal();
  template <int K> void chartProduct_cal();
  template <int K> void chartTax_cal();
  void taxOnIncome_cal();

  // ---- the shared lines after the tax on taxable income
  void line61510_cal();
  void withSplit_cal();
  void line61500_1_cal();
  void donationsOff_cal();
  void copied_cal();
  void line61520_cal();
  void line61540_1_cal();
  void line61540_cal();
  void credits_1_cal();
  void credits_cal();
  void afterCredits_cal();
  void additional_1_cal();
  void additional_cal();
  void beforeForeign_cal();
  void foreign_cal();
  void afterForeign_cal();

 protected:
  // This jurisdiction, where the province of residence is tested.
  bool resident() const;
  // A line of the S5A copies, for a resident only, × the bankruptcy factor.
  void residentDependants(const char* s5aField, bool prorated);
  // The bankruptcy factor of the credit lines other than the spouse and
  // dependant amounts (1 where the jurisdiction does not prorate them).
  double creditBankruptRate() const;
  // The chart's column (1-based) that taxes `income`: the last one whose
  // threshold (row 2, as the form holds it) the income exceeds.
  int chartColumn(double income) const;
  // A declared source (literal names read at the calculation's slots).
  double amount(const char* field, const char* form = "") const { return fieldNumber(field, form); }
  double amount(std::string_view field, std::string_view form = {}) const { return fieldNumber(field, form); }

  const Jurisdiction428& j_;
};

// ---- reads shared by the provincial forms

// The residence factor of form ID (1 for a full-year resident).
double residenceRate();
// The bankruptcy factor of APPENDIX: 1 whenever it holds nothing, so that a
// cleared appendix never takes every credit away, and kept within 0 to 1, so
// that a factor a file brings can neither raise a credit nor turn it negative.
double bankruptRate();
// Married or living common-law on form ID.
bool marriedOnID();

// ---- the spouse and eligible-dependant rules, which the 428 forms and the
// credit blocks of T2203 both follow. An empty result is the rule's "0"
// (stored as "0"); any other result is stored as it is.

// Line 58120_2: the spouse's net income; a part-year resident's is the one
// entered for the period of residence.
double spouseNetIncome();
// Lines 58120_3 and 58160_3: what the base leaves over the income, not below
// 0, and at most `cap` where `cap` is above 0.
double amountLeft(double base, double income, double cap = 0);
// The spouse amount can be claimed: the federal spouse amount is claimed and
// a spouse's net income shown on form ID (an entered 0 counts; no entry does
// not).
bool spouseAmountClaimable();
// Line 58120: the amount left (line 58120_3) times `factor`, claimed only
// while `spouseAmountClaimable`.
std::optional<double> spouseAmount(double left, double factor);
// Lines 58120_1 and 58120_2, the chart's working lines: the base amount (for
// the part of the year resident) and the spouse's net income, only while
// the amount can be claimed, so that no figure stands on the chart of a
// filer without a spouse amount.
std::optional<double> claimedSpouseBase(double base);
std::optional<double> claimedSpouseIncome();
// Line 58160_1: the base amount while a dependant's line 30400 claim is
// marked on S5A.
std::optional<double> dependantBase(double base);
// Line 58160_2: T1 line 30400_1, or (`onS5A`) the largest dependant's net
// income of the S5A copies while a claim is marked there.
std::optional<double> dependantNetIncome(bool onS5A);
// Line 58160 before the bankruptcy factor: the amount left (line 58160_3),
// at most `cap` where it is above 0, when no spouse amount is claimed and
// the marital status allows it (single, the marriage not held all year, a
// separation this year, or an S5A copy saying why); 0 without a dependant's
// base amount on S5A.
double eligibleDependantAmount(double spouse, double left, double cap);
// Stores a rule's result: "0" for an empty one.
void storeRule(std::optional<double> v);
// Ontario's caregiver amount (line 58185) for an infirm spouse or common-law
// partner whom no copy of `dependantForm` ("S5A", or "S5AMJ" with its
// copies of Ontario) stands for, as their `ontario_spouse_copy` marks add up: the spouse is infirm on the return by
// Schedule 5's caregiver addition, as for the federal amounts, and the chart
// is worked for the spouse with the spouse's net income for the amounts,
// less `spouseAmount` (line 58120) claimed for the same person. A copy for
// the spouse works the chart itself, so the amount is never counted twice.
// Before the bankruptcy factor of the credit lines.
double ontarioSpouseCaregiver(std::string_view dependantForm, double spouseAmount);
// Its sources, the copies' marks included.
std::vector<std::string> ontarioSpouseCaregiverSources(const std::string& dependantForm);
// The jurisdiction's dividend tax credit, from its worksheet: the line of the
// chart with dividends other than eligible ones (`withOther`, line 6) when
// the return has such dividends, else the credit as if all were eligible
// (`allEligible`). The choice is made on the return's total of them (T1
// line 12010, in whole dollars, which the worksheet's chart reads too), so
// the form and its worksheet never take the two apart.
double returnDividendCredit(const Jurisdiction428& j, const char* withOther = "line61520_line6",
                            const char* allEligible = "line61520_line0");
std::vector<std::string> returnDividendCreditSources(const Jurisdiction428& j,
                                                     const char* withOther = "line61520_line6",
                                                     const char* allEligible = "line61520_line0");
// The political contribution credit a form takes from the three-column chart
// `chart` ("line63_col") of its worksheet: its maximum once the contributions
// are above the chart's last band (with `fromCeiling`, at it too), else the
// columns' row 7, of which only the column holding the contributions is not 0.
double worksheetChartCredit(const Jurisdiction428& j, const std::string& chart, double contributions,
                            double ceiling, double maximum, bool fromCeiling = false);
// Its sources: the form's own contributions line and the three row-7 cells.
std::vector<std::string> worksheetChartCreditSources(const Jurisdiction428& j, const std::string& contributions,
                                                     const std::string& chart);
// The same on a worksheet named apart (the multiple-jurisdiction "BC(WS)MJ").
double worksheetChartCredit(const std::string& worksheet, const std::string& chart, double contributions,
                            double ceiling, double maximum, bool fromCeiling = false);
std::vector<std::string> worksheetChartCreditSources(const std::string& worksheet, const std::string& contributions,
                                                     const std::string& chart);
// The provincial foreign tax credit: the largest amount of each country over
// the T2036 copies, added up.
double foreignTaxByCountry();
std::vector<std::string> foreignTaxByCountrySources();

// ---- wording shared by the provincial forms' pages

// The line number a field is named after: "43" for "line43" or "line43_1".
std::string lineNumber(const std::string& field);

// The default texts of a tax chart's cells, written with "." whatever the
// desktop's locale: an amount in whole dollars, and a rate (a fraction) in
// percent with as many decimals as it has ("10.5").
std::string chartAmountDefault(double amount);
std::string chartRateDefault(double fraction);

// The rows naming child `k` of a form's list of children: "child<k>_name",
// "child<k>_relationship" and the date of birth "child<k><date>_year",
// "_month", "_day" (typed date boxes, or plain text where `typedDate` is
// false), worded "Child 2: name". Returns the name's row, for a heading.
RowShow addChildRows(FieldList& out, int page, int k, const std::string& date, bool typedDate);
// The rows of `CarryoverRows`.
void addDividendAndCarryoverRows(const Jurisdiction428& j, FieldList& out, int page, CarryoverRows rows = {});

// The political contribution credit's two rows: the contributions of the
// year, in the inner column under the credit's subheading (whole dollars
// unless `cents`; `def` their default), and the credit the form takes from
// its worksheet, "(use the <worksheet>)".
struct PoliticalRows {
  const char* contributions;  // "line61550"
  const char* credit;         // "line83"
  int page;
  const char* worksheet = "worksheet";
  bool cents = false;
  const char* def = nullptr;
};
void addPoliticalRows(FieldList& out, const std::string& code, const PoliticalRows& rows);

// "Child 2: " for child 2's own further rows.
std::string childWording(int k);

// The sources of `residenceRate` and `bankruptRate`.
inline const char* const kRate = "ID+rate";
inline const char* const kBankruptRate = "APPENDIX+bankruptRate";

}  // namespace ledger::prov
