// T1 return: federal tax (the bracket chart and lines 40400 to 42900, with
// the variants for residents of Quebec), net federal tax (line 42000), the
// total payable (line 43500), the refundable credits (lines 43700 to 47900)
// and the refund or balance owing (lines 48200 to 48500).
#include <algorithm>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/model/Dates.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Taxpayer.h"
#include "forms/common/Brackets.h"
#include "forms/common/ChartCells.h"
#include "forms/common/LineReads.h"
#include "forms/common/ProvinceLinks.h"
#include "forms/federal/FormT1.h"
#include "forms/federal/MedicalSupplement.h"

namespace ledger {

using namespace lines;

namespace {

// The 2019 constants of this section.
constexpr double kDividendCreditEligible = 0.150198;  // line 40425 on eligible dividends
constexpr double kDividendCreditOther = 0.090301;     // and on other than eligible ones
// This and the next constant belong together: contributions above 1,275 get the fixed 650, while
// 1,275 or less is worked out on the worksheet.
constexpr double kPoliticalCreditMaximum = 650;
constexpr double kPoliticalContributionsForMaximum = 1275;
constexpr double kLabourFundRate = 0.15;
// Reached at a cost of 5,000, since 5,000 * 0.15 = 750; a larger purchase adds nothing to the
// credit.
constexpr double kLabourFundMaximum = 750;
constexpr double kQuebecAbatementRate = 0.165;
// Shared by line43700_QC_cal, which holds the entry down, and quebecTaxTransferCeiling, which
// reports the limit, so both use the same share.
constexpr double kQuebecTaxTransferShare = 0.45;
constexpr double kSchoolSuppliesRate = 0.15;
// A limit on the supplies and not on the credit: the largest credit is 1,000 * 0.15 = 150.
constexpr double kSchoolSuppliesMaximum = 1000;
constexpr double kSmallestEiOverpayment = 1;  // 1.00 or less is not refunded

bool province(const char* code) { return FormFrame::residenceProvince() == code; }
bool multipleJurisdictions() { return fieldTextIs("self_employ_province", "ID", "MJ"); }
// Cuts off decimals instead of rounding. It is used for the parts of the dates of death, where 0
// is treated as not filled in.
int whole(const char* field, const char* form) { return static_cast<int>(amount(field, form)); }


// Income tax deducted on the slips, the same for both sets of lines.
double taxDeductedOnSlips() {
  // T4E counts with two boxes, 22 and 24. Box 23 of T4E and T4A(OAS) and box E of the RL-1 are
  // left out on purpose, because line43700_before_pension_split_cal adds them for the set of lines
  // where they belong. A slip added here also has to go into LEDGER_SLIP_TAX_DEDUCTED.
  return total("T4", "box22") + total("T4A", "box022") + total("T4E", "box22") + total("T4E", "box24") +
         total("T4A(P)", "box22") + total("T4A(OAS)", "box22") + total("T4A-RCA", "box22") +
         total("T4RSP", "box30") + total("T4RIF", "box28") + total("T5013", "box168");
}

// ---- provincial and territorial refundable credits (line 47900)

struct CreditLine {
  // A null form marks an entry without a credit, as in kNone; credit() tests this before it reads
  // an amount.
  const char* form;
  const char* field;
};

// One row per jurisdiction, read by line47900_cal in two passes. The first takes the row of the
// home province, with resident or residentMJ; the second takes rows of other jurisdictions, with
// residentMJ.
struct JurisdictionCredit {
  const char* code;
  CreditLine resident;    // the credit of a resident
  CreditLine residentMJ;  // of a resident whose income is allocated on T2203
  // Added in the pass for the home province alone. Alberta's T89 amount is therefore not claimed
  // by a resident of another province who has income allocated to Alberta.
  CreditLine alsoResident;  // a second credit of a resident, either way
  // The T2203 line of the jurisdiction when its credit is also claimed by a
  // resident of another one with income allocated to it; nullptr: never.
  const char* allocatedLine;
};

constexpr CreditLine kNone{nullptr, nullptr};

// In the order in which the credits of other jurisdictions are added.
constexpr JurisdictionCredit kCredits[] = {
    {"NL", {"T1129", "line6"}, {"T1129", "line6"}, kNone, "line52100"},
    {"PE", {"PE428", "line63510"}, {"PE428MJ", "line63510"}, kNone, nullptr},
    {"NS", {"NS428", "line62400"}, {"NS428MJ", "line62400"}, kNone, nullptr},
    {"NB", {"NB(S12)", "line7"}, {"NB(S12)", "line7"}, kNone, nullptr},
    {"ON", {"ON479", "line9"}, {"ON479", "line9"}, kNone, "line52150"},
    {"MB", {"MB479", "line80"}, {"MB479", "line80"}, kNone, "line52160"},
    {"AB", {"AB428", "line64"}, {"AB428MJ", "line39"}, {"T89", "line3"}, "line52180"},
    {"BC", {"BC479", "line28"}, {"BC479", "line28"}, kNone, "line52190"},
    {"YT", {"YT479", "line31"}, {"YT479", "line31"}, kNone, "line52210"},
    {"NT", {"NT479", "line62510"}, {"NT479", "line62510"}, kNone, nullptr},
    {"NU", {"NU479", "line21"}, {"NU479", "line21"}, kNone, "line52230"},
};

// The null test makes it possible to add alsoResident without asking first whether the row has
// one.
double credit(const CreditLine& c) { return c.form ? amount(c.field, c.form) : 0; }

}  // namespace

// ================================================================ federal tax

void FormT1::line35_cal() { store(amount("line26000")); }
// Holds the same amount as line35. Both are filled whatever the province, and line1_cal picks the
// one that belongs to the return.
void FormT1::line38_QC_cal() { store(amount("line26000")); }
void FormT1::line1_cal() { store(quebec() ? amount("line38_QC") : amount("line35")); }

// The chart chooses the one column whose range holds the taxable income; the
// ranges are those of the federal brackets.
template <int N>
void FormT1::chartIncome_cal() {
  // Columns count from 1 and bracketIndex from 0, hence N - 1. An income in the second bracket has
  // index 1, so column 2 holds it and the other four hold 0, which the later chart lines rely on
  // to tell the column in use.
  const double income = amount("line1");
  store(bracketIndex(kFederalBrackets2019, income) == N - 1 ? income : 0);
}

template <int N>
void FormT1::chartExcess_cal() {
  chart::Cells cell;
  store(atLeastZero(cell(N, 1) - cell(N, 2)));
}

template <int N>
void FormT1::chartRate_cal() {
  chart::Cells cell;
  store(cell(N, 3) * cell(N, 4));
}

template <int N>
void FormT1::chartTax_cal() {
  chart::Cells cell;
  if (cell(N, 1) != 0)
    store(cell(N, 5) + cell(N, 6));
  else
    store(0);
}

namespace {

// The tax of the column in use: the largest of the columns' taxes.
double chartTax() {
  chart::Cells cell;
  double tax = 0;
  // With at most one column above zero, the largest value is the tax of the column in use, and
  // there is no need to look up the bracket again. An income of zero leaves all five at 0 and so
  // gives 0.
  for (int n = 1; n <= 5; ++n) tax = std::max(tax, cell(n, 7));
  return tax;
}

}  // namespace

// Both this line and line46_QC receive the chart's tax for any province; line40400_1_cal reads one
// of them, so the tax isn't counted twice.
void FormT1::line43_cal() { store(chartTax()); }
void FormT1::line46_QC_cal() { store(chartTax()); }

void FormT1::line40424_cal() { store(total("T1206", "line8")); }

void FormT1::line40400_1_cal() {
  store((quebec() ? amount("line46_QC") : amount("line43")) + amount("line40424"));
}

void FormT1::line40400_cal() { store(amount("line40400_1")); }
void FormT1::line35000_1_cal() { store(amount("line35000")); }

void FormT1::line40425_cal() {
  const double other = amount("line12010");
  store(other * kDividendCreditOther + (amount("line12000") - other) * kDividendCreditEligible);
}

void FormT1::line40427_cal() { store(amount("line127", "T691")); }

void FormT1::line49_1_cal() {
  store(amount("line35000_1") + amount("line40425") + amount("line40427"));
}

void FormT1::line49_cal() { store(amount("line49_1")); }

// The same sum as line49_1, for the Quebec set of lines. A credit added to one has to be added to
// the other, and to the sources of both in kCalcs.
void FormT1::line52_1_QC_cal() {
  store(amount("line35000_1") + amount("line40425") + amount("line40427"));
}

void FormT1::line52_QC_cal() { store(amount("line52_1_QC")); }

// Basic federal tax before the credits of lines 40500 onward.
void FormT1::line42900_cal() {
  // Exactly one of the two credit totals is used, by residence. Credits larger than the tax bring
  // the line to 0, and the excess is not carried into any refund here.
  const double credits = quebec() ? amount("line52_QC") : amount("line49");
  store(atLeastZero(amount("line40400") - credits));
}

void FormT1::federal_surtax_outside_cal() {
  store(amount("line98", "T691") != 0 ? 0 : amount("line10", "T2203"));
}

// Federal foreign tax credit: per country slot the largest amount over the
// T2209 copies, the five slots added.
void FormT1::line40500_cal() {
  // Form T2209 has two sets of amounts, and residents of Quebec and Yukon use the one with the
  // leading M. The slot number 0 to 4 is appended, which gives names such as "MamountCountry0";
  // both sets are listed as sources because the province decides at run time.
  const char* stem = province("QC") || province("YT") ? "MamountCountry" : "amountCountry";
  double credit = 0;
  for (int i = 0; i < 5; ++i) credit += fieldMaxValue(stem + std::to_string(i), "T2209");
  store(credit);
}

void FormT1::line40600_cal() {
  // The amount of T2038(IND) is added after the floor, so an unused foreign tax credit can't eat
  // into it. A tax of 100 with a foreign credit of 150 gives 0, and with 20 from the form the line
  // is 20, not -30.
  store(atLeastZero(amount("line42900") + amount("federal_surtax_outside") - amount("line40500")) +
        amount("partC_line8", "T2038(IND)"));
}

void FormT1::federal_logging_tax_credit_cal() {
  const double deductions = amount("line20700") + amount("line21200") + amount("line21700") +
                            amount("line22100") + amount("line22200") + amount("line22215") +
                            amount("line22400") + amount("line22900") + amount("line23100") +
                            amount("line23200");
  // A tenth of the income left after the deductions, one of the two limits of the credit. It can
  // be negative; the floor at the end turns that into 0.
  const double x =
      (amount("line15000") - deductions - amount("line23500") - amount("line25700_1")) / 10;
  // Stays 0 outside British Columbia and Quebec, which makes the credit 0 there.
  double logging = 0;
  if (province("BC"))
    logging = std::min(amount("BCLoggingTax", "APPENDIX"), amount("BCLoggingIncome", "APPENDIX") / 10);
  else if (province("QC"))
    logging = std::min(amount("QCLoggingTax", "APPENDIX"), amount("QCLoggingIncome", "APPENDIX") / 10);
  // For a tax of 900 on logging income of 12,000, the smaller of 900 and 1,200 is 900, and two
  // thirds of it are 600. That is the credit as long as x is at least 600.
  store(atLeastZero(std::min(x, logging * 2 / 3)));
}

void FormT1::line40900_cal() {
  store(total("T5013", "box184") + total("T5003", "box14") + amount("line40900_1", "APPENDIX"));
}

// Federal political contribution tax credit.
void FormT1::line41000_cal() {
  // Starts at the maximum and is replaced by the worksheet's result when the contributions are
  // 1,275 or less. Each worksheet column stands for one range, and the largest of the three
  // results is taken.
  double v = kPoliticalCreditMaximum;
  if (amount("line40900") <= kPoliticalContributionsForMaximum)
    v = std::max({amount("line41000_col1_line7", "T1WS"), amount("line41000_col2_line7", "T1WS"),
                  amount("line41000_col3_line7", "T1WS")});
  if (amount("line98", "T691") == 0) v = std::min(v, amount("line40600"));
  store(v);
}

// Investment tax credit.
void FormT1::line41200_cal() {
  // Column 6 takes precedence; column 7 counts only while column 6 is zero. The two are never
  // added.
  const double col6 = amount("col6", "T2038(IND)");
  store(col6 != 0 ? col6 : amount("col7", "T2038(IND)"));
}

// Labour-sponsored funds tax credit.
void FormT1::line41400_cal() {
  store(std::min(amount("line41300") * kLabourFundRate, kLabourFundMaximum));
}

void FormT1::line41500_cal() { store(total("RC210", "box10")); }

void FormT1::line41600_cal() {
  store(amount("line41000") + amount("line41200") + amount("line41400"));
}

void FormT1::line41600_1_cal() { store(amount("line41600")); }

void FormT1::line41700_cal() {
  if (amount("line98", "T691") != 0)
    store(atLeastZero(amount("line67930", "T691")));
  else
    store(atLeastZero(amount("line40600") - amount("line41600_1") - amount("federal_logging_tax_credit")));
}

void FormT1::line41800_cal() {
  // Quebec adds two amounts, while elsewhere the larger of two lines of T1172 counts. The total of
  // RC359 comes on top in both cases.
  double v = quebec() ? amount("line16", "T1172") + amount("line68200", "APPENDIX")
                      : std::max(amount("line10", "T1172"), amount("line13", "T1172"));
  store(v + total("RC359", "line10"));
}

// Net federal tax: with split income, the larger tax of form T1206.
void FormT1::line42000_cal() {
  const double tax = amount("line40424") != 0 ? amount("line28", "T1206")
                                              : amount("line41700") + amount("line41500");
  store(tax + amount("line41800"));
}

void FormT1::basic_federal_tax_cal() {
  // The test is needed because line44000_QC_cal works out an amount for any province, so reading
  // it without asking would take the abatement off for everyone.
  const double abatement = quebec() ? amount("line44000_QC") : 0;
  store(atLeastZero(amount("line40425") + amount("line42900") + amount("federal_surtax_outside") -
                    abatement - amount("line44100")));
}

void FormT1::disability_child_cal() { store(total("S5A", "disability_child")); }
void FormT1::line42000_1_cal() { store(amount("line42000")); }

// CPP contributions payable on self-employment and other earnings.
void FormT1::line42100_cal() {
  if (quebec())
    store(0);
  else if (total("T4", "box17") != 0)
    store(amount("part4_line46", "RC381"));
  else if (amount("line50339", "S8") != 0)
    store(amount("part5_line36", "S8"));
  else
    store(amount("part4_line7", "S8"));
}

void FormT1::line42120_cal() { store(total("S13", "line9")); }
void FormT1::line42200_cal() { store(amount("line23500")); }

// The provincial or territorial tax: through T1206, which carries the tax of
// the province of residence, or from T2203 for income earned in several.
void FormT1::line42800_cal() {
  store(multipleJurisdictions() ? amount("part5_line13", "T2203") : amount("line49", "T1206"));
}

// The same calculation serves both lines, because the result is stored in the line being worked
// out. Line43500_cal reads the one for the residence.
void FormT1::line42800_QC_cal() { line42800_cal(); }

// ================================================== total payable and credits

void FormT1::line43200_cal() { store(province("YT") ? amount("line9", "YT432") : 0); }

void FormT1::line43500_cal() {
  store(amount("line42000") + amount("line42100") + amount("line42120") + amount("line42200") +
        (quebec() ? amount("line42800_QC") : amount("line42800")) +
        (province("YT") ? amount("line43200") : 0));
}

void FormT1::spouse_pension_tax_cal() { store(amount("line68050", "T1032")); }

void FormT1::line43700_before_pension_split_cal() {
  double v = taxDeductedOnSlips() + total("RL-1", "boxE");
  // Box 23 of the two slips counts outside Quebec alone; the Quebec lines start from
  // taxDeductedOnSlips without box 23 and without the RL-1.
  if (!quebec()) v += total("T4E", "box23") + total("T4A(OAS)", "box23");
  store(v);
}

// The tax deducted moves with a split pension: out of the return that holds
// form T1032, into the spouse's.
void FormT1::line43700_cal() {
  store(amount("line43700_before_pension_split") - amount("line68050", "T1032") +
        amount("spouse_pension_tax"));
}

void FormT1::line44000_cal() { store(total("T2203", "line15")); }
void FormT1::line44100_cal() {
  if (province("YT"))
    store(amount("line3", "YT432"));
  else
    storeWhole(0);
}

// CPP overpayment.
void FormT1::line44800_cal() {
  // Two yes-or-no facts give the cases: whether Schedule 8 is marked for form RC381, and whether
  // there are no self-employed earnings.
  const bool bothPlans = amount("RC381", "S8") == 1;
  const bool employedOnly = FormT1::selfEmployedEarnings() == 0;
  // This case has to stay ahead of the Quebec test: an employee under both plans gets the amount
  // of RC381 part 3 in Quebec too, while a Quebec resident in another situation gets 0. Outside
  // Quebec the remaining cases are RC381 part 4, Schedule 8 part 3 for employees and Schedule 8
  // part 5 for the self-employed.
  if (bothPlans && employedOnly)
    store(amount("part3_line50", "RC381"));
  else if (quebec())
    storeWhole(0);
  else if (bothPlans)
    store(amount("part4_line41", "RC381"));
  else if (employedOnly)
    store(amount("part3_line12", "S8"));
  else
    store(amount("part5_line31", "S8"));
}

// Climate action incentive of Schedule 14. Nobody can claim it for a person
// who died before April 1 of the following year, nor for one who left Canada
// during the year.
void FormT1::line45110_cal() {
  double v = 0;
  // In a province other than these four the amount stays 0, whatever Schedule 14 holds.
  if (province("AB") || province("MB") || province("ON") || province("SK")) v = amount("line7", "S14");
  if (leftCanadaInYear()) v = 0;
  const int year = whole("deceased_year", "ID");
  const int month = whole("deceased_month", "ID");
  const int day = whole("deceased_day", "ID");
  // A date of death counts when all three parts are filled in. For tax year 2019 a death on 31
  // March 2020 removes the amount, and one on 1 April 2020 leaves it; a death during 2019 is
  // earlier than the limit and removes it as well.
  if (year != 0 && month != 0 && day != 0 &&
      DateSerial(year, month, day) < DateSerial(currTaxYear + 1, 4, 1))
    v = 0;
  store(v);
}

// EI overpayment: the smaller of the form's two amounts, only above $1.
void FormT1::line45000_cal() {
  // Quebec residents take the result of Schedule 10, and the limit of 1.00 below isn't applied to
  // it.
  if (quebec()) {
    store(amount("line25", "S10"));
    return;
  }
  const double candidate = std::min(amount("part2_line9", "T2204"), amount("part2_line12", "T2204"));
  // Strictly greater: an overpayment of exactly 1.00 gives 0, and one of 1.01 is refunded in full,
  // not just the part above 1.00.
  if (candidate > kSmallestEiOverpayment)
    store(candidate);
  else
    storeWhole(0);
}

// Refundable medical expense supplement: the worksheet's amount, for a
// filer who may claim it.
void FormT1::line45200_internal_cal() {
  // The condition is tested here once, and line45200 and line45200_QC both copy the result, so
  // neither has to repeat it.
  if (!medical_supplement::claimable("")) return storeWhole(0);
  store(amount("line45200_line16", "T1WS"));
}

void FormT1::line45200_cal() { store(amount("line45200_internal")); }

// Canada workers benefit of Schedule 6, not for a person who died before June
// of the year.
void FormT1::line45300_cal() {
  const int year = whole("deceased_year", "ID");
  // Year 0 means no death was entered. In the tax year itself a month from 1 to 5 excludes the
  // benefit and June keeps it; an earlier year excludes it whatever the month, and a later year
  // keeps it.
  const bool diedEarly =
      year != 0 && (year < currTaxYear || (year == currTaxYear && whole("deceased_month", "ID") < 6));
  store(diedEarly ? 0 : amount("line42", "S6"));
}

void FormT1::line45400_cal() { store(amount("lineN", "T2038(IND)")); }
void FormT1::line45600_cal() { store(total("T3", "box38") + total("T5013", "box209")); }
void FormT1::line45700_cal() { store(total("GST370", "line16")); }

// Eligible educator school supply tax credit: 15 % of at most $1,000 of
// supplies.
void FormT1::line46900_cal() {
  // The supplies are limited before the rate applies: 1,200 of supplies count as 1,000 and give
  // 150.
  store(std::min(amount("line46800"), kSchoolSuppliesMaximum) * kSchoolSuppliesRate);
}

// Provincial and territorial refundable credits: the resident's, and with
// income allocated to other jurisdictions on T2203 also theirs.
void FormT1::line47900_cal() {
  const bool mj = multipleJurisdictions();
  const std::string& home = residenceProvince();
  double v = 0;
  for (const JurisdictionCredit& j : kCredits)
    if (home == j.code) v += credit(mj ? j.residentMJ : j.resident) + credit(j.alsoResident);
  // The link may be unset, so it is tested together with the taxpayer before it is called in the
  // loop.
  const auto onT2203 = provinceLinks().jurisdictionOnT2203;
  if (mj && taxpayer() && onT2203) {
    // The credits of every other jurisdiction that takes part in this return
    // (an allocation entered as 0 counts).
    for (const JurisdictionCredit& j : kCredits) {
      // The home province is skipped because the first loop has already counted it. Here
      // allocatedLine is just tested for being set; whether the jurisdiction takes part is
      // answered by onT2203.
      if (!j.allocatedLine || home == j.code) continue;
      if (onT2203(j.code, taxpayer()->index)) v += credit(j.residentMJ);
    }
  }
  store(v);
}

void FormT1::line48200_cal() {
  if (quebec()) {
    store(amount("line43900_QC") + amount("line44000_QC") + amount("line45100_QC") +
          amount("line45200_QC") + amount("line45300") + amount("line45400_QC") +
          amount("line45600_QC") + amount("line45700_QC") + amount("line46900") +
          amount("line47600_QC"));
    return;
  }
  store(amount("line43700") + amount("line44000") + amount("line44100") + amount("line44800") +
        amount("line45110") + amount("line45000") + amount("line45200") + amount("line45300") +
        amount("line45400") + amount("line45600") + amount("line45700") + amount("line46900") +
        amount("line47600") + amount("line47900"));
}

void FormT1::line48200_1_cal() { store(amount("line48200")); }

// Negative for a refund, positive for a balance owing.
void FormT1::line48400_48500_cal() { store(amount("line43500") - amount("line48200_1")); }

void FormT1::line48400_cal() {
  const double difference = amount("line48400_48500");
  store(difference < 0 ? -difference : 0);
}

void FormT1::line48500_cal() {
  const double difference = amount("line48400_48500");
  store(difference > 0 ? difference : 0);
}

void FormT1::ON_fund1_cal() {
  if (province("ON"))
    store(amount("line48400"));
  else
    storeWhole(0);
}

// The refund left after a donation to the Ontario opportunities fund.
void FormT1::line46600_cal() { store(atLeastZero(amount("ON_fund1") - amount("line46500"))); }

void FormT1::adjusted_line11700_cal() {
  store(std::min(amount("line11700"), amount("line23600")));
}

// ---- residents of Quebec

void FormT1::line43700_QC_before_pension_split_cal() { store(taxDeductedOnSlips()); }

// The tax transfer to Quebec (line 43800) is at most 45 % of the tax
// deducted: an entry above it is held down, except while a file is loaded.
// The entry is kept, so it comes back once the tax deducted allows it again,
// and a negative tax deducted holds it at zero.
void FormT1::line43700_QC_cal() {
  store(amount("line43700_QC_before_pension_split") - amount("line68050", "T1032") +
        amount("spouse_pension_tax"));
  // The new value is read back from the line just stored, so the store has to come first. Without
  // a line, or during a batch, the ceiling isn't applied.
  FieldData* deducted = lineWorkedOut();
  if (!deducted || inBatch()) return;
  // Selects the taxpayer for holdDown and has to be paired with the restore below; the early
  // return stands before it so that it can't leave the selection changed.
  setLocalTaxpayer();
  holdDown("T1", "line43800_QC", "held_T1_line43800_QC", kQuebecTaxTransferShare * numValueOf(deducted));
  restoreLocalTaxpayer();
}

// The ceiling as a plain number, for callers that need it without changing the entry. A missing
// line counts as 0, and tax deducted of -200 gives 0 and not -90.
double FormT1::quebecTaxTransferCeiling() {
  const FieldData* deducted = field("line43700_QC");
  return atLeastZero(kQuebecTaxTransferShare * (deducted ? numValueOf(deducted) : 0));
}

// What is left of the tax deducted after the transfer to Quebec; line43900_QC copies it into the
// total of credits.
void FormT1::line43900_1_QC_cal() {
  store(atLeastZero(amount("line43700_QC") - amount("line43800_QC")));
}

void FormT1::line43900_QC_cal() { store(amount("line43900_1_QC")); }

// Refundable Quebec abatement.
void FormT1::line44000_QC_cal() {
  if (amount("line98", "T691") != 0)
    store(amount("line105", "T691") * kQuebecAbatementRate);
  else
    store(std::max(amount("line42900"), amount("line20", "T1206")) * kQuebecAbatementRate);
}

void FormT1::line45000_QC_cal() { store(amount("line25", "S10")); }
void FormT1::lineB_QC_cal() { store(amount("line31210")); }
void FormT1::line45100_1_QC_cal() { store(atLeastZero(amount("line45000_QC") - amount("lineB_QC"))); }
void FormT1::line45100_QC_cal() { store(amount("line45100_1_QC")); }
void FormT1::line45200_QC_cal() { store(amount("line45200_internal")); }
void FormT1::line45400_QC_cal() { store(amount("lineN", "T2038(IND)")); }
void FormT1::line45600_QC_cal() { store(total("T3", "box38") + total("T5013", "box209")); }
void FormT1::line45700_QC_cal() { store(total("GST370", "line16")); }

// ============================================================ declared sources

namespace {

using T1 = FormT1;

#define LEDGER_CHART_COLUMN(N)                                                               \
  {"col" #N "_line1", &T1::chartIncome_cal<N>, {"line1"}},                                    \
      {"col" #N "_line3", &T1::chartExcess_cal<N>, {"col" #N "_line1", "col" #N "_line2"}},  \
      {"col" #N "_line5", &T1::chartRate_cal<N>, {"col" #N "_line3", "col" #N "_line4"}},    \
      {"col" #N "_line7", &T1::chartTax_cal<N>, {"col" #N "_line1", "col" #N "_line5", "col" #N "_line6"}}

#define LEDGER_PROVINCIAL_TAX_LINES                                                           \
  "NL428+line94", "PE428+line93", "NS428+line86", "NB428+line88", "ON428+line82",             \
      "MB428+line76", "SK428+line74", "AB428+line61", "BC428+line80", "YT428+line58",         \
      "NT428+line59", "NU428+line59", "T1206+line49", "T2203+part5_line13"

// Mirrors taxDeductedOnSlips, with box E of the RL-1 added for line43700_before_pension_split. The
// Quebec line shares the list without reading that box; for it, the extra source just means a
// recalculation that gives the same result.
#define LEDGER_SLIP_TAX_DEDUCTED                                                              \
  "T4+box22", "T4A+box022", "T4E+box22", "T4E+box24", "T4A(P)+box22", "T4A(OAS)+box22",       \
      "T4A-RCA+box22", "T4RSP+box30", "T4RIF+box28", "T5013+box168", "RL-1+boxE"

// A name without a plus sign is a line of the T1 itself, and "S14+line7" is a line of another
// form. Reads made inside helpers have to be listed as well, as line45200_internal does for its
// condition; a source left out would leave a line at its old value after a change.
const Calc<FormT1> kCalcs[] = {
    {"line35", &T1::line35_cal, {"line26000"}},
    {"line38_QC", &T1::line38_QC_cal, {"line26000"}},
    {"line1", &T1::line1_cal, {"line35", "line38_QC"}},
    LEDGER_CHART_COLUMN(1),
    LEDGER_CHART_COLUMN(2),
    LEDGER_CHART_COLUMN(3),
    LEDGER_CHART_COLUMN(4),
    LEDGER_CHART_COLUMN(5),
    {"line43", &T1::line43_cal, {"col1_line7", "col2_line7", "col3_line7", "col4_line7", "col5_line7"}},
    {"line46_QC", &T1::line46_QC_cal, {"col1_line7", "col2_line7", "col3_line7", "col4_line7", "col5_line7"}},
    {"line40424", &T1::line40424_cal, {"T1206+line8"}},
    {"line40400_1", &T1::line40400_1_cal, {"ID+dec31_province_internal", "line43", "line46_QC", "line40424"}},
    {"line40400", &T1::line40400_cal, {"line40400_1"}},
    {"line35000_1", &T1::line35000_1_cal, {"line35000"}},
    {"line40425", &T1::line40425_cal, {"line12000", "line12010"}},
    {"line40427", &T1::line40427_cal, {"T691+line127"}},
    {"line49_1", &T1::line49_1_cal, {"line35000_1", "line40425", "line40427"}},
    {"line49", &T1::line49_cal, {"line49_1"}},
    {"line52_1_QC", &T1::line52_1_QC_cal, {"line35000_1", "line40425", "line40427"}},
    {"line52_QC", &T1::line52_QC_cal, {"line52_1_QC"}},
    {"line42900", &T1::line42900_cal, {"line40400", "ID+dec31_province_internal", "line49", "line52_QC"}},
    {"federal_surtax_outside", &T1::federal_surtax_outside_cal, {"T691+line98", "T2203+line10"}},
    {"line40500", &T1::line40500_cal,
     {"ID+dec31_province_internal", "T2209+amountCountry0", "T2209+MamountCountry0",
      "T2209+amountCountry1", "T2209+MamountCountry1", "T2209+amountCountry2",
      "T2209+MamountCountry2", "T2209+amountCountry3", "T2209+MamountCountry3",
      "T2209+amountCountry4", "T2209+MamountCountry4"}},
    {"line40600", &T1::line40600_cal,
     {"line42900", "federal_surtax_outside", "line40500", "T2038(IND)+partC_line8"}},
    {"federal_logging_tax_credit", &T1::federal_logging_tax_credit_cal,
     {"line15000", "line20700", "line21200", "line21700", "line22100", "line22200", "line22215",
      "line22400", "line22900", "line23100", "line23200", "line23500", "line25700_1",
      "ID+dec31_province_internal", "APPENDIX+BCLoggingIncome", "APPENDIX+BCLoggingTax",
      "APPENDIX+QCLoggingIncome", "APPENDIX+QCLoggingTax"}},
    {"line40900", &T1::line40900_cal, {"T5013+box184", "T5003+box14", "APPENDIX+line40900_1"}},
    {"line41000", &T1::line41000_cal,
     {"line40900", "T1WS+line41000_col1_line7", "T1WS+line41000_col2_line7",
      "T1WS+line41000_col3_line7", "T691+line98", "line40600"}},
    {"line41200", &T1::line41200_cal, {"T2038(IND)+col6", "T2038(IND)+col7"}},
    {"line41400", &T1::line41400_cal, {"line41300"}},
    {"line41500", &T1::line41500_cal, {"RC210+box10"}},
    {"line41600", &T1::line41600_cal, {"line41000", "line41200", "line41400"}},
    {"line41600_1", &T1::line41600_1_cal, {"line41600"}},
    {"line41700", &T1::line41700_cal,
     {"T691+line98", "T691+line67930", "line40600", "line41600_1", "federal_logging_tax_credit"}},
    {"line41800", &T1::line41800_cal,
     {"ID+dec31_province_internal", "T1172+line16", "T1172+line10", "T1172+line13", "RC359+line10",
      "APPENDIX+line68200"}},
    {"line42000", &T1::line42000_cal, {"line40424", "T1206+line28", "line41700", "line41500", "line41800"}},
    {"basic_federal_tax", &T1::basic_federal_tax_cal,
     {"line40425", "line42900", "federal_surtax_outside", "ID+dec31_province_internal",
      "line44000_QC", "line44100"}},
    {"disability_child", &T1::disability_child_cal, {"S5A+disability_child"}},
    {"line42000_1", &T1::line42000_1_cal, {"line42000"}},
    {"line42100", &T1::line42100_cal,
     {"ID+dec31_province_internal", "T4+box17", "RC381+part4_line46", "S8+line50339",
      "S8+part4_line7", "S8+part5_line36"}},
    {"line42120", &T1::line42120_cal, {"S13+line9"}},
    {"line42200", &T1::line42200_cal, {"line23500"}},
    // The provincial tax lines are declared only so that a change of the
    // provincial tax recalculates the line; it arrives through T1206.
    {"line42800", &T1::line42800_cal,
     {"ID+dec31_province_internal", "ID+self_employ_province", LEDGER_PROVINCIAL_TAX_LINES}},
    {"line42800_QC", &T1::line42800_QC_cal,
     {"ID+dec31_province_internal", "ID+self_employ_province", LEDGER_PROVINCIAL_TAX_LINES}},

    {"line43200", &T1::line43200_cal, {"ID+dec31_province_internal", "YT432+line9"}},
    {"line43500", &T1::line43500_cal,
     {"ID+dec31_province_internal", "line42000", "line42100", "line42120", "line42200",
      "line42800_QC", "line42800", "line43200"}},
    {"spouse_pension_tax", &T1::spouse_pension_tax_cal, {"T1032+line68050"}},
    {"line43700_before_pension_split", &T1::line43700_before_pension_split_cal,
     {LEDGER_SLIP_TAX_DEDUCTED, "ID+dec31_province_internal", "T4E+box23", "T4A(OAS)+box23"}},
    {"line43700", &T1::line43700_cal,
     {"line43700_before_pension_split", "T1032+line68050", "spouse_pension_tax"}},
    {"line44000", &T1::line44000_cal, {"T2203+line15"}},
    {"line44100", &T1::line44100_cal, {"ID+dec31_province_internal", "YT432+line3"}},
    {"line44800", &T1::line44800_cal,
     {"S8+RC381", "line13500", "line13700", "line13900", "line14100", "line14300", "line12200",
      "CPT20+line11", "CPT20+line12", "ID+dec31_province_internal", "RC381+part4_line41",
      "RC381+part3_line50", "S8+part3_line12", "S8+part5_line31"}},
    {"line45110", &T1::line45110_cal,
     {"ID+dec31_province_internal", "S14+line7", "ID+departure_month", "ID+departure_day",
      "ID+deceased_year", "ID+deceased_month", "ID+deceased_day"}},
    {"line45000", &T1::line45000_cal,
     {"ID+dec31_province_internal", "S10+line25", "T2204+part2_line12", "T2204+part2_line9"}},
    {"line45200_internal", &T1::line45200_internal_cal,
     {"line21500", "line33200", "ID+rate", "ID+entry_month", "ID+entry_day", "ID+departure_month",
      "ID+departure_day", "ID+DOB_year", "line10100", "line10400", "T4A+box107",
      "line20700", "line21200", "line22900", "line23100", "line13500", "line13700", "line13900",
      "line14100", "line14300", "T1WS+line45200_line16"}},
    {"line45200", &T1::line45200_cal, {"line45200_internal"}},
    {"line45300", &T1::line45300_cal, {"S6+line42", "ID+deceased_year", "ID+deceased_month"}},
    {"line45400", &T1::line45400_cal, {"T2038(IND)+lineN"}},
    {"line45600", &T1::line45600_cal, {"T3+box38", "T5013+box209"}},
    {"line45700", &T1::line45700_cal, {"GST370+line16"}},
    {"line46900", &T1::line46900_cal, {"line46800"}},
    {"line47900", &T1::line47900_cal,
     {"ID+dec31_province_internal", "AB428MJ+line39", "AB428+line64", "T89+line3", "BC479+line28",
      "MB479+line80", "NB(S12)+line7", "T1129+line6", "NS428MJ+line62400", "NS428+line62400",
      "NT479+line62510", "NU479+line21", "ON479+line9", "PE428MJ+line63510", "PE428+line63510",
      "YT479+line31", "ID+self_employ_province", "T2203+line52100", "T2203+line52110",
      "T2203+line52120", "T2203+line52150", "T2203+line52160", "T2203+line52190",
      "T2203+line52180", "T2203+line52210", "T2203+line52230", "T2203+column2_NL",
      "T2203+column2_PE", "T2203+column2_NS", "T2203+column2_ON", "T2203+column2_MB",
      "T2203+column2_AB", "T2203+column2_BC", "T2203+column2_YT", "T2203+column2_NU"}},
    {"line48200", &T1::line48200_cal,
     {"ID+dec31_province_internal", "line43900_QC", "line44000_QC", "line45100_QC", "line45200_QC",
      "line45400_QC", "line45600_QC", "line45700_QC", "line47600_QC", "line43700", "line44000",
      "line44100", "line44800", "line45110", "line45000", "line45200", "line45300", "line45400",
      "line45600", "line45700", "line46900", "line47600", "line47900"}},
    {"line48200_1", &T1::line48200_1_cal, {"line48200"}},
    {"line48400_48500", &T1::line48400_48500_cal, {"line43500", "line48200_1"}},
    {"line48400", &T1::line48400_cal, {"line48400_48500"}},
    {"line48500", &T1::line48500_cal, {"line48400_48500"}},
    {"ON_fund1", &T1::ON_fund1_cal, {"ID+dec31_province_internal", "line48400"}},
    {"line46600", &T1::line46600_cal, {"ON_fund1", "line46500"}},
    {"adjusted_line11700", &T1::adjusted_line11700_cal, {"line11700", "line23600"}},

    {"line43700_QC_before_pension_split", &T1::line43700_QC_before_pension_split_cal,
     {LEDGER_SLIP_TAX_DEDUCTED}},
    {"line43700_QC", &T1::line43700_QC_cal,
     {"line43700_QC_before_pension_split", "T1032+line68050", "spouse_pension_tax"}},
    {"line43900_1_QC", &T1::line43900_1_QC_cal, {"line43700_QC", "line43800_QC"}},
    {"line43900_QC", &T1::line43900_QC_cal, {"line43900_1_QC"}},
    {"line44000_QC", &T1::line44000_QC_cal, {"T691+line98", "T691+line105", "line42900", "T1206+line20"}},
    {"line45000_QC", &T1::line45000_QC_cal, {"S10+line25"}},
    {"lineB_QC", &T1::lineB_QC_cal, {"line31210"}},
    {"line45100_1_QC", &T1::line45100_1_QC_cal, {"line45000_QC", "lineB_QC"}},
    {"line45100_QC", &T1::line45100_QC_cal, {"line45100_1_QC"}},
    {"line45200_QC", &T1::line45200_QC_cal, {"line45200_internal"}},
    {"line45400_QC", &T1::line45400_QC_cal, {"T2038(IND)+lineN"}},
    {"line45600_QC", &T1::line45600_QC_cal, {"T3+box38", "T5013+box209"}},
    {"line45700_QC", &T1::line45700_QC_cal, {"GST370+line16"}},
};

#undef LEDGER_CHART_COLUMN
#undef LEDGER_PROVINCIAL_TAX_LINES
#undef LEDGER_SLIP_TAX_DEDUCTED

}  // namespace

// Gives code outside this unit a view of the table, which itself is visible here alone. The span
// doesn't own the entries; it stays valid because the table is static.
std::span<const Calc<FormT1>> t1TaxCalcs() { return kCalcs; }

}  // namespace ledger
