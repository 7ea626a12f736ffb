#pragma once
// The T1 return: one copy per return holding every line of the federal
// return. The copy class is split over several translation units, one per
// section of the return; each section exports its table of calculated fields
// (method and sources together), and the form merges them.

#include <span>
#include <string>

#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

class FormT1 : public FormData {
 public:
  void add_fields() override;
  // Earnings outside employment on which contributions are paid or elected
  // (read from the T1 being calculated).
  static double selfEmployedEarnings();
  void add_internal_fields() override;
  // The entries of other forms that lines of this return hold down.
  void applyLimits() override;
  void init_value() override;
  bool form_validate(FieldData& field) override;
  int printNum() override { return -1; }  // printed from its own page list
  void Form_Change(FieldData& field) override;
  const MethodTable& methods() const override;

  // ---- total income (FormT1_Income.cpp)
  void line10100_cal();
  void line10105_cal();
  void line10120_cal();
  void line10130_cal();
  void line10400_cal();
  void line11300_cal();
  void line11400_cal();
  void line11410_cal();
  void line11500_1_cal();
  void line11500_cal();
  void line11500_under65_cal();
  void line11600_cal();
  void line11700_cal();
  void line11701_cal();
  void line11900_cal();
  void line11905_cal();
  void line12000_cal();
  void line12010_cal();
  void line12100_cal();
  void line12200_cal();
  void line12500_cal();
  void line12599_cal();
  void line12600_cal();
  void line12700_cal();
  void line12900_1_cal();
  void line12900_cal();
  void line13000_1_cal();
  void line13000_cal();
  void line13010_cal();
  void line13499_cal();
  void line13500_cal();
  void line13699_cal();
  void line13700_cal();
  void line13899_cal();
  void line13900_cal();
  void line14099_cal();
  void line14100_cal();
  void line14299_cal();
  void line14300_cal();
  void line14400_cal();
  void line14500_2_cal();
  void line14500_1_cal();
  void line14500_cal();
  void line14600_cal();
  void line14700_1_cal();
  void line14700_cal();
  void line15000_0_cal();
  void line15000_cal();
  void line15000_1_cal();
  void line15000_2_cal();

  // ---- deductions and net income (FormT1_Income.cpp)
  void line20600_cal();
  void line20700_cal();
  void line20800_cal();
  void line20810_cal();
  void line21000_cal();
  void line21200_cal();
  void line21300_cal();
  void line21400_cal();
  void line21500_cal();
  void line21699_cal();
  void line21700_cal();
  void line21900_cal();
  void line22100_cal();
  void line22200_cal();
  void line22215_cal();
  void line22300_cal();
  void line22400_cal();
  void line22900_cal();
  void line23100_cal();
  void line23200_cal();
  void line23300_cal();
  void line23300_1_cal();
  void line23400_cal();
  void line23400_TOSI_cal();
  void line23500_cal();
  void line23600_cal();
  void line23600_negative_cal();
  void line23600_TOSI_cal();
  void line23600_1_cal();

  // ---- taxable income (FormT1_Income.cpp)
  void line24400_cal();
  void line24500_cal();
  void line24900_cal();
  void line25000_cal();
  void line25100_cal();
  void line25200_cal();
  void line25300_cal();
  void line25400_cal();
  void line25500_cal();
  void line25600_cal();
  void line25700_cal();
  void line25700_1_cal();
  void line26000_cal();

  // ---- non-refundable credits (FormT1_Credits.cpp)
  void line30000_cal();
  void line30100_cal();
  void line30300_1_cal();
  void spouse_claim30300_cal();
  void line30300_cal();
  void line30425_cal();
  void line30400_1_cal();
  void line30400_cal();
  void line30450_cal();
  void line30499_cal();
  void line30500_cal();
  void line30800_cal();
  void line31000_cal();
  void line31200_cal();
  void line31217_cal();
  void line31260_cal();
  void line31285_cal();
  void line31205_cal();
  void line31210_cal();
  void line31215_cal();
  void line31300_cal();
  void spouse_lineG_T1032_cal();
  void spouse_lineN_T1032_cal();
  void line31400_cal();
  void line31600_cal();
  void line31800_cal();
  void line31800_dependent_cal();
  void line32300_cal();
  void line32400_cal();
  void line32600_cal();
  void line33099_cal();
  void line33099_1_cal();
  void line33099_2_cal();
  void line33199_cal();
  void line33200_1_cal();
  void line33200_cal();
  void line33500_noSpouse_cal();
  void line33500_cal();
  void line33800_cal();
  void line34900_cal();
  void line35000_cal();

  // ---- federal tax, refundable credits and refund (FormT1_Tax.cpp)
  void line35_cal();
  void line38_QC_cal();
  void line1_cal();
  // The bracket chart, column N: its income, the part over the threshold,
  // that part at the rate, and the tax of the column.
  template <int N> void chartIncome_cal();
  template <int N> void chartExcess_cal();
  template <int N> void chartRate_cal();
  template <int N> void chartTax_cal();
  void line43_cal();
  void line46_QC_cal();
  void line40424_cal();
  void line40400_1_cal();
  void line40400_cal();
  void line35000_1_cal();
  void line40425_cal();
  void line40427_cal();
  void line49_1_cal();
  void line49_cal();
  void line52_1_QC_cal();
  void line52_QC_cal();
  void line42900_cal();
  void federal_surtax_outside_cal();
  void line40500_cal();
  void line40600_cal();
  void federal_logging_tax_credit_cal();
  void line40900_cal();
  void line41000_cal();
  void line41200_cal();
  void line41400_cal();
  void line41500_cal();
  void line41600_cal();
  void line41600_1_cal();
  void line41700_cal();
  void line41800_cal();
  void line42000_cal();
  void basic_federal_tax_cal();
  void disability_child_cal();
  void line42000_1_cal();
  void line42100_cal();
  void line42120_cal();
  void line42200_cal();
  void line42800_cal();
  void line42800_QC_cal();
  void line43200_cal();
  void line43500_cal();
  void spouse_pension_tax_cal();
  void line43700_before_pension_split_cal();
  void line43700_cal();
  void line44000_cal();
  void line44100_cal();
  void line44800_cal();
  void line45110_cal();
  void line45000_cal();
  void line45200_internal_cal();
  void line45200_cal();
  void line45300_cal();
  void line45400_cal();
  void line45600_cal();
  void line45700_cal();
  void line46900_cal();
  void line47900_cal();
  void line48200_cal();
  void line48200_1_cal();
  void line48400_48500_cal();
  void line48400_cal();
  void line48500_cal();
  void ON_fund1_cal();
  void line46600_cal();
  void adjusted_line11700_cal();
  void line43700_QC_before_pension_split_cal();
  void line43700_QC_cal();
  void line43900_1_QC_cal();
  void line43900_QC_cal();
  void line44000_QC_cal();
  void line45000_QC_cal();
  void lineB_QC_cal();
  void line45100_1_QC_cal();
  void line45100_QC_cal();
  void line45200_QC_cal();
  void line45400_QC_cal();
  void line45600_QC_cal();
  void line45700_QC_cal();

 private:
  // Holding down entries of other forms that are part of an income or
  // deduction line (FormT1_Income.cpp).
  void capT691(bool cap1, bool cap2);
  void holdDown(const char* form, const char* field, const char* record, double line);
  // The most the tax transfer to Quebec (line 43800) may be: 45 % of the tax
  // deducted, never below 0.
  double quebecTaxTransferCeiling();
};

// The calculated fields of each section, with their declared sources.
std::span<const Calc<FormT1>> t1IncomeCalcs();  // FormT1_Income.cpp
std::span<const Calc<FormT1>> t1CreditCalcs();  // FormT1_Credits.cpp
std::span<const Calc<FormT1>> t1TaxCalcs();     // FormT1_Tax.cpp

class FormT1s : public FormTypeOf<FormT1> {
 public:
  FormT1s() : FormTypeOf("T1", "5000-R") {}
  void add_cal_srcs() override;
};

}  // namespace ledger
