/*
 * Works out benefit estimates from tables of constants, with small stateless functions that take a
 * table and a child count or an income. A caller picks the table for a jurisdiction, gets an
 * amount or a percentage by number of children, measures the income above a threshold, and then
 * nets and divides the result into payments. The tables are constants handed out by reference, so
 * callers share one copy. Rates are in percent, so a caller must divide by 100 before applying one
 * to dollars.
 */
#include "forms/common/BenefitEstimates.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace ledger::benefits {

double amountForChild(const ChildScale& s, int children, int n) {
  if (n < 1 || n > children) return 0;
  return n <= s.listed ? s.nth[n - 1] : s.further;
}

// With 625, 825 and 900 for further children, a family of four gets (4 - 2) * 900 = 1800 here.
double amountForFurtherChildren(const ChildScale& s, int children) {
  return children > s.listed ? (children - s.listed) * s.further : 0;
}

double amountForChildren(const ChildScale& s, int children) {
  double total = amountForFurtherChildren(s, children);
  // Runs over the listed slots, not the children; amountForChild gives 0 for a slot beyond the
  // family, so one child at 625 and 825 totals 625.
  for (int n = 1; n <= s.listed; ++n) total += amountForChild(s, children, n);
  return total;
}

double rateForChildren(const ChildRates& r, int children) {
  if (children <= 0 || r.listed == 0) return 0;
  // The min keeps a large family on the last listed rate: three children with rates 2.5 and 5 read
  // 5.
  return r.byCount[std::min(children, r.listed) - 1];
}

double excessOver(double income, double threshold, double band) {
  // The inner max keeps the upper bound at or above 0, since std::clamp is undefined when its
  // bounds cross. With threshold 15921 and band 5000, an income of 30000 counts as 5000, not
  // 14079.
  return std::clamp(income - threshold, 0.0, std::max(band, 0.0));
}

double spreadRate(double amount, double from, double to) {
  const double width = to - from;
  // Written as a negation so that a NaN width also returns 0, as a reversed band does.
  if (!(width > 0)) return 0;
  // For example, 2444 spread from 31120 to 80000 is 2444 / 48880 * 100 = 5 percent.
  return amount / width * 100;
}

double netOf(double gross, double reduction) { return std::max(0.0, gross - reduction); }

double perPayment(double annual, int periods) { return periods > 0 ? annual / periods : 0; }

bool workedOut(double value) { return std::isfinite(value); }

// ---------------------------------------------------------------- the tables

const GstCredit& gstCredit() {
  static const GstCredit t{290, 290, 153, 153, "9412", "2", "37789", "5", 4};
  return t;
}

const ChildBenefit& childBenefit() {
  // The second threshold is held both as text and as a number; change the two together.
  static const ChildBenefit t{
      6639, 5602, "31120", "67426", 67426,
      {{7, 13.5, 19, 23}, 4},   // between the two thresholds
      {{3.2, 5.7, 8, 9.5}, 4},  // over the second threshold
      2832, 67426,
      {{3.2, 5.7}, 2},          // the disability benefit
      12};
  return t;
}

namespace {

// Rates in percent; base amounts in dollars.
const ProvincialSteps kSteps[] = {
    // province, working base and rate, base 4, flat rate 4, rate 4 by children,
    // rate 4 per child under 6, cap 4, base 5, rate 5 by children, spread 5 to
    {"AB", 2760, 11, 43302, 4, {}, 0, kNoLimit, 26769, {{7, 10.5, 14, 17.5}, 4}, 0},
    {"BC", 0, 0, 100000, 0, {}, 1.32, kNoLimit, 21480, {{6, 19, 7.6}, 3}, 0},
    {"NB", 3750, 4, 20000, 0, {{2.5, 5}, 2}, 0, kNoLimit, 20921, {{3, 5}, 2}, 0},
    {"NL", 0, 0, 17397, 0, {}, 0, kNoLimit, 0, {}, 0},
    {"NS", 0, 0, 18000, 0, {}, 0, kNoLimit, 0, {}, 0},
    {"NT", 0, 0, 0, 0, {}, 0, kNoLimit, 31120, {}, 80000},
    {"NU", 0, 0, 0, 0, {}, 0, kNoLimit, 20921, {{3, 5}, 2}, 0},
    {"ON", 0, 0, 21887, 2.0 / 3.0, {}, 0, kNoLimit, 0, {}, 0},
    {"SK", 0, 0, 15921, 0, {}, 0, 5000, 20921, {{5}, 1}, 0},
    {"YT", 0, 0, 35000, 0, {{2.5, 5}, 2}, 0, kNoLimit, 0, {}, 0},
};
// Its rates are all 0, so they give no reduction even though base 0 and no cap let the whole
// income count.
const ProvincialSteps kNoSteps{"", 0, 0, 0, 0, {}, 0, kNoLimit, 0, {}, 0};

}  // namespace

const ProvincialSteps& provincialSteps(const char* province) {
  for (const ProvincialSteps& s : kSteps)
    if (std::strcmp(s.province, province) == 0) return s;
  return kNoSteps;
}

const ProvincialChildBenefit& albertaChildBenefit() {
  // The further amount is 0, so a fifth child adds nothing: four or more children total 1155 + 3 *
  // 577 = 2886.
  static const ProvincialChildBenefit t{"AB", {{1155, 577, 577, 577}, 4, 0}, 4};
  return t;
}
const ProvincialChildBenefit& albertaEmploymentCredit() {
  static const ProvincialChildBenefit t{"AB", {{801, 729, 437, 146}, 4, 0}, 2};
  return t;
}
const ProvincialChildBenefit& bcEarlyChildhoodBenefit() {
  // With no listed amounts, each child falls through to the further amount: two children give 1320
  // a year, or 110 a payment.
  static const ProvincialChildBenefit t{"BC", {{}, 0, 660}, 12};
  return t;
}
const ProvincialChildBenefit& newBrunswickChildBenefit() {
  static const ProvincialChildBenefit t{"NB", {{}, 0, 250}, 12};
  return t;
}
const ProvincialChildBenefit& nunavutChildBenefit() {
  static const ProvincialChildBenefit t{"NU", {{}, 0, 330}, 12};
  return t;
}
const ProvincialChildBenefit& yukonChildBenefit() {
  static const ProvincialChildBenefit t{"YT", {{}, 0, 820}, 12};
  return t;
}
const ProvincialChildBenefit& ontarioChildBenefit() {
  // One payment, because the amount is already monthly and must not be divided again.
  static const ProvincialChildBenefit t{"ON", {{}, 0, 119.5}, 1};
  return t;
}
const ProvincialChildBenefit& novaScotiaChildBenefit() {
  static const ProvincialChildBenefit t{"NS", {{625, 825}, 2, 900}, 12};
  return t;
}

const TerritorialChildBenefit& northwestTerritoriesChildBenefit() {
  static const TerritorialChildBenefit t{
      "NT", {{815, 1467, 1997, 2445}, 367}, {{652, 1174, 1597, 1956}, 293}, 12};
  return t;
}

// Each entry of `byCount` is the total for the whole group, not one child's share, so entries are
// not summed. Six children under 6 give 2445 + 2 * 367 = 3179.
double amountForGroup(const AgeGroupScale& s, int children) {
  if (children <= 0) return 0;
  if (children <= 4) return s.byCount[children - 1];
  return s.byCount[3] + s.further * (children - 4);
}

const ReducedByChild& newfoundlandChildBenefit() {
  static const ReducedByChild t{"NL", {{405, 835, 1297}, 3, 1793}, {5.07, 10.45, 16.22}, 16.22, 6.19, 12};
  return t;
}

const StepRates& novaScotiaRates() {
  static const StepRates t{{7.81, 18.12}, 11.25};
  return t;
}

// Unlike the ChildRates overload, this rate keeps growing with the family: four children give
// 18.12 + 2 * 11.25 = 40.62.
double rateForChildren(const StepRates& r, int children) {
  if (children <= 0) return 0;
  if (children <= 2) return r.byCount[children - 1];
  return r.byCount[1] + (children - 2) * r.furtherStep;
}

const WorkingSupplement& nunavutWorkersSupplement() {
  static const WorkingSupplement t{"NU", {{275}, 1, 350}, 3750, 10000, 12};
  return t;
}

double supplementMaximum(const WorkingSupplement& s, int children) {
  if (children <= 0) return 0;
  // Picks one family amount instead of adding per child, although it uses a ChildScale: three
  // children give 350, not 275 plus more.
  return children <= s.maximum.listed ? s.maximum.nth[children - 1] : s.maximum.further;
}

// The supplement grows evenly over the band, from nothing at its foot to the
// maximum at its top.
double phasedIn(const WorkingSupplement& s, double maximum, double working) {
  const double width = s.phaseInTo - s.phaseInFrom;
  if (!(width > 0)) return 0;
  // Capping the income at the top of the band keeps the result from exceeding `maximum`. Income of
  // 5000 in the band 3750 to 10000 earns 350 * 1250 / 6250 = 70.
  return maximum * excessOver(std::min(working, s.phaseInTo), s.phaseInFrom) / width;
}

}  // namespace ledger::benefits
