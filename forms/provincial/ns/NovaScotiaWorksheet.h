#pragma once
// The Nova Scotia worksheet, written once for the resident form (NS428WS)
// and the multiple-jurisdiction one (NS(WS)MJ): the basic personal, age,
// spouse and eligible dependant amounts with the supplements of a taxpayer
// with a low taxable income, the disability supplement and the dividend tax
// credit. The sections every worksheet has are the frame's (Worksheet428.h);
// the two differ by the names and the few rules of their table.
//
// The worksheet waits for its first use: its result lines exist from the
// start (the forms that take them declare them as sources), its working
// lines and every source come with the first use.

#include <string>
#include <vector>

#include "engine/model/FormData.h"
#include "forms/common/CalcList.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/ns/NovaScotia.h"

namespace ledger::prov {

struct NovaScotiaWorksheet {
  // The sections every worksheet has (the age amount's lines 1 to 7, the
  // disability supplement, the dividend tax credit, and on the
  // multiple-jurisdiction worksheet the block's medical expense lines), with
  // Nova Scotia's amounts and the worksheet's line names.
  Worksheet428 frame;
  // Where the amounts go, as the labels say it: the form ("Form NS428",
  // "Form T2203") and its line of the disability supplement ("58440", or
  // the block's "56310").
  const char* amountsForm;
  const char* supplementLine;
  // The tax form of the dividend tax credit and its line ("Form NS428MJ", "13").
  const char* dividendForm;
  const char* dividendTaxLine;
  // The spouse amount the return claims for Nova Scotia, which rules out the
  // amount for an eligible dependant: "FORM+field", or a line of the
  // worksheet itself.
  const char* spouseClaimed;

  // The multiple-jurisdiction worksheet: its income lines follow the return
  // whatever the residence (T2203's block gates what it takes), the basic
  // amount's taxable income is less Schedule 3 line 52300 as the others are,
  // and it shows the medical expense lines of T2203's Nova Scotia block.
  bool multiJurisdiction() const { return frame.multiJurisdiction; }
};

// The resident worksheet's table.
const NovaScotiaWorksheet& novaScotiaWS();
// The basic amount with its supplement, and the age amount with its own, at
// most their sums (not prorated): the worksheet's caps, and Schedule 2's.
inline double novaScotiaBasicWithSupplement() { return novaScotia428().basic + kNSSupplement; }
inline double novaScotiaAgeWithSupplement() { return novaScotiaWS().frame.ageMax + kNSAgeSupplement; }

class FormNovaScotiaWorksheet : public FormWorksheet428 {
 public:
  explicit FormNovaScotiaWorksheet(const NovaScotiaWorksheet& w) : FormWorksheet428(w.frame), n_(w) {}

  // The result lines (declared at registration), the working lines and the
  // calculations with their sources.
  static void addResultFields(const NovaScotiaWorksheet& w, FieldList& out);
  static void addWorkingFields(const NovaScotiaWorksheet& w, FieldList& out);
  static void addCalcs(const NovaScotiaWorksheet& w, CalcList& out);

  // ---- basic personal amount
  void line58040_line1_cal();
  void line58040_line2_cal();
  void line58040_line3_cal();
  void line58040_line4_cal();
  void line58040_line5_cal();
  void line58040_line7_1_cal();
  void line58040_line7_cal();
  void line58040_line8_1_cal();
  void line58040_line8_cal();
  void line58040_line9_cal();
  // ---- age supplement (lines 1 to 7 are the frame's)
  void line58080_line8_cal();
  void line58080_line9_cal();
  void line58080_line10_cal();
  void line58080_line11_cal();
  void line58080_line13_1_cal();
  void line58080_line13_cal();
  void line58080_line14_1_cal();
  void line58080_line14_cal();
  void line58080_line15_cal();
  // ---- spouse or common-law partner amount
  void line58120_line1_cal();
  void line58120_line2_cal();
  void line58120_line3_1_cal();
  void line58120_line3_cal();
  void line58120_line4_cal();
  void line58120_line5_cal();
  void line58120_line6_cal();
  void line58120_line7_cal();
  void line58120_line9_1_cal();
  void line58120_line9_cal();
  void line58120_line10_cal();
  void line58120_line11_cal();
  void line58120_line12_1_cal();
  void line58120_line12_cal();
  void line58120_line13_cal();
  // ---- amount for an eligible dependant
  void line58160_line1_cal();
  void line58160_line2_cal();
  void line58160_line3_1_cal();
  void line58160_line3_cal();
  void line58160_line4_cal();
  void line58160_line5_cal();
  void line58160_line6_cal();
  void line58160_line7_cal();
  void line58160_line9_1_cal();
  void line58160_line9_cal();
  void line58160_line10_cal();
  void line58160_line11_cal();
  void line58160_line12_1_cal();
  void line58160_line12_cal();
  void line58160_line13_cal();

 private:
  // The income added for a bankruptcy of this year, with its date.
  double bankruptcyAddition() const;
  // The income lines read the return only while Nova Scotia's forms follow
  // their sources, unless the worksheet is the multiple-jurisdiction one.
  bool followsIncome() const;
  // Taxable income plus the bankruptcy addition less Schedule 3 line 52300,
  // not below 0, as the supplements shrink on it.
  double taxableLessCapitalGains() const;
  // The amount for an eligible dependant: not with a spouse amount; a married
  // person only when the union did not hold all year or a dependant copy says
  // why; and nothing without a dependant's amount.
  bool dependantTest() const;
  double dependantAmount(double v) const;

  const NovaScotiaWorksheet& n_;
};

}  // namespace ledger::prov
