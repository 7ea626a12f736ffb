#pragma once
// The tax form of one jurisdiction on a multiple-jurisdiction return
// (XX428MJ), written once. Every such form taxes the whole taxable income at
// the jurisdiction's own chart, takes off the credit total of the
// jurisdiction's block on T2203, keeps the share of the income allocated to
// the jurisdiction, and gives a resident of the jurisdiction back, at the
// block's credit rate, the part of the resident-only credits that the share
// cut off. The form's own lines after that (reductions, credits of its own)
// are the jurisdiction's; this frame holds the lines every form has, named
// by a table per jurisdiction.
//
// The tax on split income (T1206 line 31) is worked out for the province of
// residence only, so only the resident's form counts it, and in full: the
// form adds it before the credits with the other tax, and adds back the part
// the share cut off. A jurisdiction the taxpayer does not live in takes none
// of it, so the return pays it once whatever the allocation.

#include <string>
#include <string_view>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FormData.h"
#include "forms/common/LineBasics.h"
#include "forms/common/CalcList.h"
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

// The lines from the tax on split income to the credits given back run on
// from `first`, the tax with the split income added (BC and AB 11, SK 13):
//   first − 1   the tax on split income, a resident's only
//   first       the tax before it plus first − 1
//   first + 2   the resident's dividend credit (lineD_1, the block's total, before it)
//   first + 3   the minimum tax carryover (the federal amount in "_1")
//   first + 4   the credits added up (with its working copy "_1")
//   first + 5   first less first + 4, not below 0
//   first + 6   the additional tax for minimum tax purposes (T691 in "_1")
//   first + 7   first + 5 plus first + 6
//   first + 8   the share, a percent field; first + 9 first + 7 at the share
//   first + 10  the resident's block lines ("_1") at the block's credit rate
//   first + 11  the dividend credit again; first + 12 first + 10 plus first + 11
//   first + 13  100 less the share; first + 14 (and "_1") first + 12 at it
struct Jurisdiction428MJ {
  const Jurisdiction428& (*form428)();  // the jurisdiction's chart and code
  const char* number;                   // "9410-C"
  int chartColumns;                     // the chart's columns as the form prints them
  int first;
  double minimumTaxShare;               // of the carryover and of the additional tax
  // The federal additional tax: T691 line 111 less line 114, or line 120.
  bool additionalFromLine120;
  std::vector<const char*> addBackLines;  // the block's lines ("_58360" is "XX_line58360")
  // The split income's part the share cut off, given back to a resident.
  const char* splitBack;                // "line26_1"
  const char* splitBackIncome;          // the split income it reads ("line10")
  const char* splitBackShare;           // the unallocated percentage it reads ("line24")
  const char* foreignCredit;            // the resident's foreign tax credit ("line27")
  // The political contribution credit from the worksheet's three-column chart
  // (none where the form has no such credit, or works it out its own way).
  const char* political;                // "line43"
  const char* contributions;            // "line60400"
  const char* politicalChart;           // the worksheet's chart stem ("line43_col")
  double contributionCeiling;           // above it, the maximum
  double contributionMax;
  int firstPage = 1;
  // A form that numbers its share and 100 less it apart from `first`
  // (Ontario's lines 18 and 21) names them; nullptr: first + 8 and first + 13.
  const char* shareLine = nullptr;
  const char* unallocatedLine = nullptr;
  // The minimum tax carryover is a resident's only (Prince Edward Island).
  bool carryoverResidentOnly = false;
  // The worksheet's two dividend credit lines where it numbers them its own
  // way (Newfoundland and Labrador); otherwise "<line>_line6" and "_line0".
  const char* dividendWithOther = nullptr;
  const char* dividendEligibleOnly = nullptr;

  std::string line(int k) const { return "line" + std::to_string(first + k); }
  std::string taxOnIncome() const { return "line9"; }
  std::string before() const { return line(-2); }
  std::string splitIncome() const { return line(-1); }
  std::string withSplit() const { return line(0); }
  std::string dividendCredit() const { return line(2); }
  std::string dividendWithOtherLine() const {
    return dividendWithOther ? dividendWithOther : dividendCredit() + "_line6";
  }
  std::string dividendEligibleOnlyLine() const {
    return dividendEligibleOnly ? dividendEligibleOnly : dividendCredit() + "_line0";
  }
  std::string share() const { return shareLine ? shareLine : line(8); }
  std::string addBackSum() const { return line(10) + "_1"; }
  std::string addBack() const { return line(10); }
  std::string unallocated() const { return unallocatedLine ? unallocatedLine : line(13); }
  std::string givenBack() const { return line(14); }
  std::string afterGivenBack() const { return line(15); }

  std::string code() const { return form428().code; }
  std::string formName() const { return code() + "428MJ"; }
  std::string worksheet() const { return code() + "(WS)MJ"; }
  // The T2203 lines of the jurisdiction.
  std::string allocation() const;
  std::string column5() const { return "column5_" + code(); }
  std::string creditTotal() const;
  std::string blockRate() const { return code() + "_rate1"; }
  std::string blockLine(const char* token) const { return code() + "_line" + std::string(token + 1); }
};

// The copy class every 428MJ form derives from.
class Form428MJ : public FormData {
 public:
  explicit Form428MJ(const Jurisdiction428MJ& m) : m_(m) {}

  // `line1`, the chart and its total, declared first on the form.
  static void addChartFields(const Jurisdiction428MJ& m, FieldList& out);
  // The lines from the tax on split income to the credits given back
  // (first − 1 to first + 14), after the lines between the chart and them.
  static void addProratedFields(const Jurisdiction428MJ& m, FieldList& out, const std::string& addBackLabel);
  // The prorated tax less the credits given back plus the split income's
  // part (first + 15 and the split income line the table names), and, where
  // the foreign tax credit follows it (first + 16), that credit and the tax
  // after it (first + 17, `clamped` at 0 unless a later line holds it).
  static void addAfterGivenBackFields(const Jurisdiction428MJ& m, FieldList& out, bool clamped = true);
  // Their calculations: first + 15, and first + 17 where the foreign tax
  // credit is first + 16 and the line is `clamped` (otherwise the form's own).
  static void addAfterGivenBackCalcs(const Jurisdiction428MJ& m, CalcList& out, bool clamped = true);
  // A share of the income as a percent field.
  // The share starts at 0, what its rule gives before T2203 allocates
  // anything, so a form T2203 never touched reopens as it was saved.
  static void addShareField(const Jurisdiction428MJ& m, FieldList& out, const std::string& name, const std::string& label,
                            const char* def = nullptr);
  // The calculations of every frame line the table names.
  static void addCalcs(const Jurisdiction428MJ& m, CalcList& out);
  // Those of `line1`, the chart, its total and `lineD_1` alone, and those of
  // the share and 100 less it, for a form whose lines after the chart are
  // its own.
  static void addChartCalcs(const Jurisdiction428MJ& m, CalcList& out);
  static void addShareCalcs(const Jurisdiction428MJ& m, CalcList& out);
  // The sources of the resident's dividend credit (`dividendCredit_cal`).
  static std::vector<std::string> dividendCreditSources(const Jurisdiction428MJ& m);

  // Printed while income is allocated to the jurisdiction.
  int printNum() override;

  void line1_cal();
  template <int K> void chartIncome_cal();
  template <int K> void chartExcess_cal();
  template <int K> void chartProduct_cal();
  template <int K> void chartTax_cal();
  void taxOnIncome_cal();
  void lineD_1_cal();
  void splitIncome_cal();
  void dividendCredit_cal();
  void share_cal();
  void unallocated_cal();
  void addBackSum_cal();
  void addBack_cal();
  void splitBack_cal();
  void foreignCredit_cal();
  void political_cal();
  void withSplit_cal();
  void carryover_1_cal();
  void carryover_cal();
  void credits_1_cal();
  void credits_cal();
  void afterCredits_cal();
  void additional_1_cal();
  void additional_cal();
  void beforeShare_cal();
  void prorated_cal();
  void dividendAgain_cal();
  void givenBackBase_cal();
  void givenBack_1_cal();
  void givenBack_cal();
  // The prorated tax less the credits given back, not below 0, plus the
  // resident's tax on split income the share cut off (first + 15).
  void afterGivenBack_cal();
  static std::vector<std::string> afterGivenBackSources(const Jurisdiction428MJ& m);
  // That line less the resident's foreign tax credit, not below 0.
  void afterForeign_cal();
  static std::vector<std::string> afterForeignSources(const Jurisdiction428MJ& m);

 protected:
  bool resident() const;
  // A declared source (literal names read at the calculation's slots).
  double amount(const char* field, const char* form = "") const { return fieldNumber(field, form); }
  double amount(std::string_view field, std::string_view form = {}) const { return fieldNumber(field, form); }

  const Jurisdiction428MJ& m_;
};

}  // namespace ledger::prov
