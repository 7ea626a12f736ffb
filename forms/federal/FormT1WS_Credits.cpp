// Form "T1WS": the credit charts. Each turns a few amounts of the return into
// the one result a T1 line takes: the age amount (30100), home accessibility
// expenses (31285), the pension income amount (31400, with the variant before
// age 65 that pension splitting reads), the disability supplement for a
// person under 18 (31600), the political contribution credit (41000) and the
// refundable medical expense supplement (45200).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/federal/FederalAmounts.h"
#include "forms/federal/FormT1WS.h"
#include "forms/federal/LineReads.h"
#include "forms/federal/MedicalSupplement.h"

namespace ledger {

using namespace lines;

namespace {

// The 2019 amounts of the charts.
constexpr double kAgeAmount = federal::kAgeAmount;
constexpr double kAgeThreshold = 37790;
// Share of the income above the threshold that is taken off the age amount. With a rate of 1, net
// income of 50,000 is 12,210 over the threshold and takes off 1,831.50.
constexpr double kAgeReductionRate = 0.15;
constexpr int kAgeFrom = 65;  // age reached by the end of the year

constexpr double kHomeAccessibilityCeiling = 10000;

constexpr double kDisabilitySupplement = federal::kDisabilitySupplement;
// Care expenses up to this amount, scaled by the rate, leave the supplement whole; what exceeds it
// is taken off dollar for dollar.
constexpr double kCareExpenseThreshold = 2875;
constexpr int kDisabilitySupplementUnder = 18;

// Bounds of the three political contribution columns: a total goes into the
// column whose upper bound it does not pass and whose lower bound it passes.
constexpr std::array<double, 3> kPoliticalUpper = {400, 750, 1275};
// Contributions of 1,275 or more earn the maximum credit. The third column's
// rate, printed 33.33 %, would leave that maximum a few cents short.
constexpr double kPoliticalMaximumFrom = 1275;
constexpr double kPoliticalMaximumCredit = 650;

constexpr double kMedicalShare = 0.25;
constexpr double kMedicalSupplementMaximum = 1248;
constexpr double kMedicalReductionRate = 0.05;

constexpr int kExpenseRows = 16;

// The year of birth of the identification form, the tax year when empty.
int birthYear() {
  // The entry is cut to a whole year before the test for 0. An empty year becomes the tax year,
  // which makes the person the youngest possible, so the age amount isn't granted by accident.
  const int year = static_cast<int>(std::trunc(amount("DOB_year", "ID")));
  return year == 0 ? currTaxYear : year;
}

// Builds a field name from column and line: political(2, 1) gives "line41000_col2_line1". The
// names in the calculation table have to follow the same pattern.
std::string political(int column, int line) {
  return format("line41000_col%d_line%d", column, line);
}
double politicalAmount(int column, int line) { return fieldValue(political(column, line)).num(); }

}  // namespace

// ---------------------------------------------- refundable medical expense supplement

void FormT1WS::line45200_line1_cal() {
  store(atLeastZero(amount("line23600_TOSI", "T1") - amount("line52300", "S3")));
}
void FormT1WS::line45200_line2_cal() {
  store(atLeastZero(amount("spouse_net_income_TOSI", "ID") - amount("line52300", "APPENDIX")));
}
void FormT1WS::line45200_line3_1_cal() { store(amount("line45200_line1") + amount("line45200_line2")); }
void FormT1WS::line45200_line3_cal() { store(amount("line45200_line3_1")); }
void FormT1WS::line45200_line4_cal() {
  store(amount("adjusted_spouse_UCCB", "ID") + amount("adjusted_line11700", "T1"));
}
void FormT1WS::line45200_line5_cal() {
  store(amount("line55370", "APPENDIX") + amount("line12500", "T1"));
}
void FormT1WS::line45200_line6_1_cal() { store(amount("line45200_line4") + amount("line45200_line5")); }
void FormT1WS::line45200_line6_cal() { store(amount("line45200_line6_1")); }
void FormT1WS::line45200_line7_cal() {
  store(atLeastZero(amount("line45200_line3") - amount("line45200_line6")));
}
void FormT1WS::line45200_line8_cal() {
  store(amount("spouse_UCCB_repayment", "ID") + amount("line21300", "T1"));
}
void FormT1WS::line45200_line9_cal() {
  store(amount("line55380", "APPENDIX") + amount("line23200_23", "APPENDIX"));
}
void FormT1WS::line45200_line10_1_cal() { store(amount("line45200_line8") + amount("line45200_line9")); }
void FormT1WS::line45200_line10_cal() { store(amount("line45200_line10_1")); }
void FormT1WS::line45200_line11_cal() { store(amount("line45200_line7") + amount("line45200_line10")); }
void FormT1WS::line45200_line13_cal() {
  store(atLeastZero(amount("line45200_line11") - amount("line45200_line12")));
}
void FormT1WS::line45200_line14_cal() {
  // Amounts of 3,000 in total give 750. Amounts of 6,000 would give 1,500 and are held to 1,248.
  const double share = (amount("line21500", "T1") + amount("line33200", "T1")) * kMedicalShare;
  store(std::min(share, kMedicalSupplementMaximum));
}
void FormT1WS::line45200_line15_cal() { store(amount("line45200_line13") * kMedicalReductionRate); }
// The amount for line 45200: nothing for a filer who can't claim it.
void FormT1WS::line45200_line16_cal() {
  if (!medical_supplement::claimable("T1")) return storeWhole(0);
  store(atLeastZero(amount("line45200_line14") - amount("line45200_line15")));
}

// ---------------------------------------------- age amount

// Also the return's "65 or older" mark: 0 for anyone younger.
void FormT1WS::line30100_line1_cal() {
  // Compares years only, so a birthday on any day of the year counts. For tax year 2019 the limit
  // is 1954: someone born in 1954 gets the amount, someone born in 1955 gets 0. An empty year of
  // birth is read as the tax year and gives 0 as well.
  if (birthYear() > currTaxYear - kAgeFrom)
    storeWhole(0);
  else
    store(kAgeAmount * amount("rate", "ID"));
}
void FormT1WS::line30100_line2_cal() {
  store(atLeastZero(amount("line23600_TOSI", "T1") - amount("line52300", "S3")));
}
void FormT1WS::line30100_line3_cal() { store(kAgeThreshold * amount("rate", "ID")); }
void FormT1WS::line30100_line4_cal() {
  store(atLeastZero(amount("line30100_line2") - amount("line30100_line3")));
}
void FormT1WS::line30100_line5_cal() { store(amount("line30100_line4") * kAgeReductionRate); }
void FormT1WS::line30100_line6_cal() {
  store(atLeastZero(amount("line30100_line1") - amount("line30100_line5")));
}

// ---------------------------------------------- pension income amount

// May be negative; line 6 clamps.
void FormT1WS::line31400_line1_cal() {
  store(amount("line11500", "T1") - total("T4A", "SPP_pension"));
}
void FormT1WS::line31400_line1_1_cal() { store(amount("line11500_under65", "T1")); }
void FormT1WS::line31400_line2_cal() {
  // Takes 15 % of the first amount, 50 % of the second and the whole of the third. With 2,000,
  // 1,000 and 100 that is 300 + 500 + 100 = 900.
  store(amount("line11500_1", "APPENDIX") * 15 / 100 + amount("line11500_1_1", "APPENDIX") * 50 / 100 +
        amount("line25600_0", "APPENDIX"));
}
void FormT1WS::line31400_line5_1_cal() {
  store(amount("line31400_line2") + amount("line31400_line3") + amount("line31400_line4"));
}
void FormT1WS::line31400_line5_cal() { store(amount("line31400_line5_1")); }
void FormT1WS::line31400_line6_cal() {
  store(atLeastZero(amount("line31400_line1") - amount("line31400_line5")));
}
void FormT1WS::line31400_line6_1_cal() {
  store(atLeastZero(amount("line31400_line1_1") - amount("line31400_line5")));
}
void FormT1WS::line31400_line7_cal() {
  store(total("T4RSP", "pensionAmount") + total("T4RSP", "pensionAmount1"));
}
void FormT1WS::line31400_line7_1_cal() { store(total("T4RSP", "pensionAmount1")); }
void FormT1WS::line31400_lineA_cal() { store(amount("line31400_line6") + amount("line31400_line7")); }
void FormT1WS::line31400_lineA_1_cal() {
  store(amount("line31400_line6_1") + amount("line31400_line7_1"));
}

// ---------------------------------------------- disability amount supplement

// Only for a person under 18 at the end of the year whose disability amount
// is claimed; an empty year of birth never qualifies.
void FormT1WS::line31600_line1_cal() {
  // For tax year 2019 the year of birth has to be 2002 or later. The year is read directly and not
  // through birthYear(), which turns an empty entry into the tax year and would make everyone
  // without one qualify.
  if (amount("DOB_year", "ID") > currTaxYear - kDisabilitySupplementUnder && ticked("claim31600", "T1"))
    store(kDisabilitySupplement * amount("rate", "ID"));
  else
    storeWhole(0);
}
void FormT1WS::line31600_line3_cal() { store(kCareExpenseThreshold * amount("rate", "ID")); }
void FormT1WS::line31600_line4_1_cal() {
  store(atLeastZero(amount("line31600_line2") - amount("line31600_line3")));
}
void FormT1WS::line31600_line4_cal() { store(amount("line31600_line4_1")); }
void FormT1WS::line31600_line5_cal() {
  // Falls to 0 once the expenses exceed the threshold by the whole supplement.
  store(atLeastZero(amount("line31600_line1") - amount("line31600_line4")));
}

// ---------------------------------------------- political contributions

// Line 1: the total of line 40900 when it falls in this column.
template <int Column>
void FormT1WS::politicalLine1_cal() {
  // The three instances read the same total, and at most one keeps it. A total of 500 is stored in
  // column 2; column 1 rejects it because it passes 400, column 3 because it doesn't pass 750. A
  // total of exactly 400 still belongs to column 1.
  const double contributions = amount("line40900", "T1");
  bool aboveLower = true;  // the first column takes every total up to its bound
  // Column counts from 1 and the array from 0, so the lower bound is the upper bound of the column
  // before. The "if constexpr" drops this line for column 1, where the index would be -1.
  if constexpr (Column > 1) aboveLower = contributions > kPoliticalUpper[Column - 2];
  if (aboveLower && contributions <= kPoliticalUpper[Column - 1])
    store(contributions);
  else
    storeWhole(0);
}

template <int Column>
void FormT1WS::politicalLine3_cal() {
  store(atLeastZero(politicalAmount(Column, 1) - politicalAmount(Column, 2)));
}

template <int Column>
void FormT1WS::politicalLine5_cal() {
  store(politicalAmount(Column, 3) * politicalAmount(Column, 4));
}

template <int Column>
void FormT1WS::politicalLine7_cal() {
  const double line5 = politicalAmount(Column, 5);
  if (line5 == 0)
    storeWhole(0);
  else if (Column == kPoliticalUpper.size() && politicalAmount(Column, 1) >= kPoliticalMaximumFrom)
    store(kPoliticalMaximumCredit);
  else
    store(line5 + politicalAmount(Column, 6));
}

// ---------------------------------------------- home accessibility expenses

void FormT1WS::line1_cal() {
  double sum = 0;
  // Field names are built as "amount1" to "amount16", starting at 1 to match the form.
  for (int row = 1; row <= kExpenseRows; ++row) sum += fieldValue(format("%s%d", "amount", row)).num();
  store(sum);
}
// Expenses of 12,500 count as 10,000.
void FormT1WS::line2_cal() { store(std::min(amount("line1"), kHomeAccessibilityCeiling)); }
void FormT1WS::line4_cal() { store(atLeastZero(amount("line2") - amount("line3"))); }

namespace {

using W = FormT1WS;

// In the order of the charts: medical supplement, age, pension, disability
// supplement, political contributions (row by row across the columns), home
// accessibility.
const Calc<W> kCreditCalcs[] = {
    {"line45200_line1", &W::line45200_line1_cal, {"T1+line23600_TOSI", "S3+line52300"}},
    {"line45200_line2", &W::line45200_line2_cal, {"ID+spouse_net_income_TOSI", "APPENDIX+line52300"}},
    {"line45200_line3_1", &W::line45200_line3_1_cal, {"line45200_line1", "line45200_line2"}},
    {"line45200_line3", &W::line45200_line3_cal, {"line45200_line3_1"}},
    {"line45200_line4", &W::line45200_line4_cal, {"ID+adjusted_spouse_UCCB", "T1+adjusted_line11700"}},
    {"line45200_line5", &W::line45200_line5_cal, {"APPENDIX+line55370", "T1+line12500"}},
    {"line45200_line6_1", &W::line45200_line6_1_cal, {"line45200_line4", "line45200_line5"}},
    {"line45200_line6", &W::line45200_line6_cal, {"line45200_line6_1"}},
    {"line45200_line7", &W::line45200_line7_cal, {"line45200_line3", "line45200_line6"}},
    {"line45200_line8", &W::line45200_line8_cal, {"ID+spouse_UCCB_repayment", "T1+line21300"}},
    {"line45200_line9", &W::line45200_line9_cal, {"APPENDIX+line55380", "APPENDIX+line23200_23"}},
    {"line45200_line10_1", &W::line45200_line10_1_cal, {"line45200_line8", "line45200_line9"}},
    {"line45200_line10", &W::line45200_line10_cal, {"line45200_line10_1"}},
    {"line45200_line11", &W::line45200_line11_cal, {"line45200_line7", "line45200_line10"}},
    {"line45200_line13", &W::line45200_line13_cal, {"line45200_line11", "line45200_line12"}},
    {"line45200_line14", &W::line45200_line14_cal, {"T1+line21500", "T1+line33200"}},
    {"line45200_line15", &W::line45200_line15_cal, {"line45200_line13"}},
    {"line45200_line16", &W::line45200_line16_cal,
     {"line45200_line14", "line45200_line15", "T1+line21500", "T1+line33200", "ID+rate", "ID+entry_month",
      "ID+entry_day", "ID+departure_month", "ID+departure_day", "ID+DOB_year", "T1+line10100", "T1+line10400",
      "T4A+box107", "T1+line20700", "T1+line21200", "T1+line22900", "T1+line23100", "T1+line13500",
      "T1+line13700", "T1+line13900", "T1+line14100", "T1+line14300"}},

    {"line30100_line1", &W::line30100_line1_cal, {"ID+DOB_year", "ID+rate"}},
    {"line30100_line2", &W::line30100_line2_cal, {"T1+line23600_TOSI", "S3+line52300"}},
    {"line30100_line3", &W::line30100_line3_cal, {"ID+rate"}},
    {"line30100_line4", &W::line30100_line4_cal, {"line30100_line2", "line30100_line3"}},
    {"line30100_line5", &W::line30100_line5_cal, {"line30100_line4"}},
    {"line30100_line6", &W::line30100_line6_cal, {"line30100_line1", "line30100_line5"}},

    {"line31400_line1", &W::line31400_line1_cal, {"T1+line11500", "T4A+SPP_pension"}},
    {"line31400_line1_1", &W::line31400_line1_1_cal, {"T1+line11500_under65"}},
    {"line31400_line2", &W::line31400_line2_cal,
     {"APPENDIX+line11500_1", "APPENDIX+line11500_1_1", "APPENDIX+line25600_0"}},
    {"line31400_line5_1", &W::line31400_line5_1_cal,
     {"line31400_line2", "line31400_line3", "line31400_line4"}},
    {"line31400_line5", &W::line31400_line5_cal, {"line31400_line5_1"}},
    {"line31400_line6", &W::line31400_line6_cal, {"line31400_line1", "line31400_line5"}},
    {"line31400_line6_1", &W::line31400_line6_1_cal, {"line31400_line1_1", "line31400_line5"}},
    {"line31400_line7", &W::line31400_line7_cal, {"T4RSP+pensionAmount", "T4RSP+pensionAmount1"}},
    {"line31400_line7_1", &W::line31400_line7_1_cal, {"T4RSP+pensionAmount1"}},
    {"line31400_lineA", &W::line31400_lineA_cal, {"line31400_line6", "line31400_line7"}},
    {"line31400_lineA_1", &W::line31400_lineA_1_cal, {"line31400_line6_1", "line31400_line7_1"}},

    {"line31600_line1", &W::line31600_line1_cal, {"ID+DOB_year", "ID+rate", "T1+claim31600"}},
    {"line31600_line3", &W::line31600_line3_cal, {"ID+rate"}},
    {"line31600_line4_1", &W::line31600_line4_1_cal, {"line31600_line2", "line31600_line3"}},
    {"line31600_line4", &W::line31600_line4_cal, {"line31600_line4_1"}},
    {"line31600_line5", &W::line31600_line5_cal, {"line31600_line1", "line31600_line4"}},

    {"line41000_col1_line1", &W::politicalLine1_cal<1>, {"T1+line40900"}},
    {"line41000_col2_line1", &W::politicalLine1_cal<2>, {"T1+line40900"}},
    {"line41000_col3_line1", &W::politicalLine1_cal<3>, {"T1+line40900"}},
    {"line41000_col1_line3", &W::politicalLine3_cal<1>, {"line41000_col1_line1", "line41000_col1_line2"}},
    {"line41000_col2_line3", &W::politicalLine3_cal<2>, {"line41000_col2_line1", "line41000_col2_line2"}},
    {"line41000_col3_line3", &W::politicalLine3_cal<3>, {"line41000_col3_line1", "line41000_col3_line2"}},
    {"line41000_col1_line5", &W::politicalLine5_cal<1>, {"line41000_col1_line3", "line41000_col1_line4"}},
    {"line41000_col2_line5", &W::politicalLine5_cal<2>, {"line41000_col2_line3", "line41000_col2_line4"}},
    {"line41000_col3_line5", &W::politicalLine5_cal<3>, {"line41000_col3_line3", "line41000_col3_line4"}},
    {"line41000_col1_line7", &W::politicalLine7_cal<1>, {"line41000_col1_line5", "line41000_col1_line6"}},
    {"line41000_col2_line7", &W::politicalLine7_cal<2>, {"line41000_col2_line5", "line41000_col2_line6"}},
    // Line 1 as well: the maximum credit at the top of the column.
    {"line41000_col3_line7", &W::politicalLine7_cal<3>,
     {"line41000_col3_line5", "line41000_col3_line6", "line41000_col3_line1"}},

    {"line1", &W::line1_cal,
     {"amount1", "amount2", "amount3", "amount4", "amount5", "amount6", "amount7", "amount8",
      "amount9", "amount10", "amount11", "amount12", "amount13", "amount14", "amount15", "amount16"}},
    {"line2", &W::line2_cal, {"line1"}},
    {"line4", &W::line4_cal, {"line2", "line3"}},
};

}  // namespace

// The table sits in an unnamed namespace, so other code reaches it through this function. The span
// copies nothing; it stays valid because the array lives as long as the program.
std::span<const Calc<FormT1WS>> t1wsCreditCalcs() { return kCreditCalcs; }

}  // namespace ledger
