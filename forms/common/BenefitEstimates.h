#pragma once
// Estimates of the benefits a return's figures give: the constants of each
// benefit in one table per benefit and jurisdiction, and one routine per
// kind of estimate, which every jurisdiction's lines share:
// - an amount by child (the first, second, third ... child each have their
//   own amount, or one amount for every child);
// - a reduction rate chosen by the number of children;
// - the part of an income over a threshold, within a band when the step has
//   an upper end;
// - a rate that spreads a whole benefit over an income band;
// - a net amount (a gross amount less its reduction, never below 0) and a
//   payment per period.
// The routines never divide by zero; an amount that cannot be worked out is
// not a number, and the summary form shows it empty.

#include <limits>

namespace ledger::benefits {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// An amount for each child in turn: `nth[0]` for the first child, `nth[1]`
// for the second, ...; children after the last listed one get `further`
// each (0: they add nothing).
struct ChildScale {
  double nth[4] = {};
  int listed = 0;  // how many of `nth` apply
  double further = 0;
};

// The amount for the `n`th child (from 1) of a family of `children`.
double amountForChild(const ChildScale& s, int children, int n);
// The amount for every child after the listed ones, together.
double amountForFurtherChildren(const ChildScale& s, int children);
// The amounts for all `children`.
double amountForChildren(const ChildScale& s, int children);

// A rate (in percent) by the number of children: `byCount[k - 1]` for k
// children up to the last listed, the last listed rate for more; 0 without
// children.
struct ChildRates {
  double byCount[4] = {};
  int listed = 0;
};
double rateForChildren(const ChildRates& r, int children);

// The income over `threshold`, never below 0, and at most `band` (the width
// of a step that ends at a higher threshold).
double excessOver(double income, double threshold, double band = kNoLimit);

// The rate (in percent) that takes a whole `amount` away over the incomes
// from `from` to `to`; 0 for a band of no width.
double spreadRate(double amount, double from, double to);

// A gross amount less its reduction, never below 0.
double netOf(double gross, double reduction);

// An annual amount paid in `periods` payments; 0 payments pay nothing.
double perPayment(double annual, int periods);

// A value that can be stored: finite.
bool workedOut(double value);

// ---- the federal benefits (the benefit year July 2019 to June 2020, whose figures the
// summary shows and says so on its pages)

struct GstCredit {
  double basic;                 // for the person (line 1)
  double spouse;                // for a spouse or an eligible dependant in its place
  double child;                 // for each child
  double singleSupplement;      // the supplement's maximum
  const char* supplementThreshold;  // default texts of the form's lines
  const char* supplementRate;       // percent
  const char* reductionThreshold;
  const char* reductionRate;        // percent
  int payments;
};
const GstCredit& gstCredit();

struct ChildBenefit {
  double under6;             // per child under 6
  double aged6to17;          // per child aged 6 to 17
  const char* firstThreshold;  // default texts of the form's lines
  const char* secondThreshold;
  double secondThresholdAmount;
  ChildRates firstRates;     // between the two thresholds
  ChildRates secondRates;    // over the second threshold
  double disabilityAmount;   // per child with the disability amount
  double disabilityThreshold;
  ChildRates disabilityRates;
  int payments;
};
const ChildBenefit& childBenefit();

// ---- the provincial steps: working income and the two net-income steps

struct ProvincialSteps {
  const char* province;
  double workingBase;
  double workingRate;     // percent
  double base4;
  double flatRate4;       // percent, whatever the children
  ChildRates rate4;       // percent by children
  double rate4PerUnder6;  // percent for each child under 6
  double cap4;            // the most of the income over base4 that counts
  double base5;
  ChildRates rate5;       // percent by children
  double spread5To;       // not 0: rate 5 spreads the whole benefit up to this income
};
// The steps of `province`; a province without its own gives the zero steps.
const ProvincialSteps& provincialSteps(const char* province);

// ---- the provincial and territorial benefits

// A benefit by children, reduced by a step's income excess and rate.
struct ProvincialChildBenefit {
  const char* province;
  ChildScale scale;
  int payments;
};
const ProvincialChildBenefit& albertaChildBenefit();
const ProvincialChildBenefit& albertaEmploymentCredit();
const ProvincialChildBenefit& bcEarlyChildhoodBenefit();   // per child under 6
const ProvincialChildBenefit& newBrunswickChildBenefit();
const ProvincialChildBenefit& nunavutChildBenefit();
const ProvincialChildBenefit& yukonChildBenefit();
const ProvincialChildBenefit& ontarioChildBenefit();       // a monthly amount
const ProvincialChildBenefit& novaScotiaChildBenefit();

constexpr double kAlbertaEmploymentCreditMaximum = 2064;

// The Northwest Territories benefit: by the children of each age group.
struct AgeGroupScale {
  double byCount[4];  // for 1 to 4 children of the group
  double further;     // for each child after the fourth
};
struct TerritorialChildBenefit {
  const char* province;
  AgeGroupScale under6;
  AgeGroupScale aged6to17;
  int payments;
};
const TerritorialChildBenefit& northwestTerritoriesChildBenefit();
// The amount for `children` of one age group.
double amountForGroup(const AgeGroupScale& s, int children);

// Newfoundland and Labrador: each child's amount reduced by its own rate.
struct ReducedByChild {
  const char* province;
  ChildScale scale;
  double rates[3];        // percent, for the first, second and third child
  double furtherRate;     // percent, for the further children together
  double furtherRateStep;  // percent added for each child after the third
  int payments;
};
const ReducedByChild& newfoundlandChildBenefit();

// Nova Scotia's reduction rate: percent by the number of children, and
// a step for each child after the second.
struct StepRates {
  double byCount[2];
  double furtherStep;
};
const StepRates& novaScotiaRates();
double rateForChildren(const StepRates& r, int children);

// A working income supplement: phased in over a band of working income,
// the family's maximum (by its children) reached at the top of the band.
struct WorkingSupplement {
  const char* province;
  ChildScale maximum;     // the family's maximum: one child; more children
  double phaseInFrom;
  double phaseInTo;
  int payments;
};
const WorkingSupplement& nunavutWorkersSupplement();
// The family's maximum for `children`.
double supplementMaximum(const WorkingSupplement& s, int children);
// The part of `maximum` that `working` income earns in the band.
double phasedIn(const WorkingSupplement& s, double maximum, double working);

// New Brunswick's working income supplement: a rate of the working income
// over the province's working base, held to a maximum after its reduction.
constexpr double kNewBrunswickSupplementMaximum = 290;

}  // namespace ledger::benefits
