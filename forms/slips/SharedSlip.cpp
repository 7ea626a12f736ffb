/*
 * Starts a copy's percentage at 100 and has the trigger fill the foreign boxes' country slots from
 * the "foreign_country" amount.
 */
#include "forms/slips/SharedSlip.h"

#include "engine/field/WholeCount.h"
#include "engine/model/FieldAccess.h"
#include "forms/common/LineReads.h"

namespace ledger {

void SharedSlip::init_value() {
  if (FieldData* f = field("percentage_internal")) setValueOf(f, "100");
}

void SharedSlip::trigger1_cal() {
  share::fillSlots(*this, foreign_, wholeCount(lines::amount("foreign_country")));
}

}  // namespace ledger
