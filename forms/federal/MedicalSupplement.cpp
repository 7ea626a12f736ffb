/*
 * Tests the conditions of the supplement one after another on T1 and ID fields, each failure
 * ending with false, so the earnings are added up only for a filer who passed the others.
 */
#include "forms/federal/MedicalSupplement.h"

#include "engine/model/FormFrame.h"
#include "forms/federal/LineReads.h"

namespace ledger::medical_supplement {

namespace {

constexpr double kEarnedIncomeFloor = 3645;
constexpr int kAdultAge = 18;

}  // namespace

bool claimable(const char* t1) {
  using lines::amount;
  if (amount("line21500", t1) == 0 && amount("line33200", t1) == 0) return false;
  if (amount("rate", "ID") != 1 || !lines::residentThroughoutYear()) return false;
  // Only the year of birth counts: for 2019 the limit is 2001, so someone born in December 2001
  // passes and someone born in 2002 does not.
  if (amount("DOB_year", "ID") > currTaxYear - kAdultAge) return false;
  const double earned = atLeastZero(amount("line10100", t1) + amount("line10400", t1) -
                                           lines::total("T4A", "box107") - amount("line20700", t1) -
                                           amount("line21200", t1) - amount("line22900", t1) -
                                           amount("line23100", t1));
  // Clamped apart from the employment part, so a business loss can't reduce it: 4,000 earned with
  // a loss of 1,000 stays 4,000 and passes the floor, where one clamp over both would give 3,000.
  const double business = atLeastZero(amount("line13500", t1) + amount("line13700", t1) +
                                             amount("line13900", t1) + amount("line14100", t1) +
                                             amount("line14300", t1));
  return earned + business >= kEarnedIncomeFloor;
}

}  // namespace ledger::medical_supplement
