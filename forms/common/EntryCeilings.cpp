#include "forms/common/EntryCeilings.h"

#include "engine/field/Value.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"

namespace ledger {

bool withinCeiling(FormData& copy, const FieldData& f, std::span<const EntryCeiling> ceilings) {
  for (const EntryCeiling& c : ceilings) {
    if (nameOf(f) != c.entry) continue;
    const FieldData* ceiling = copy.field(c.ceiling);
    if (ceiling && leadingNumber(FormFrame::checkedEntry()) > numValueOf(ceiling)) {
      setMsgBox(c.message);
      return false;
    }
    return true;
  }
  return true;
}

void lowerToCeiling(FieldData* entry, double ceiling) {
  // A ceiling below zero holds the entry at zero: an amount claimed,
  // carried or transferred is never negative.
  if (ceiling < 0) ceiling = 0;
  if (!entry || FormFrame::inBatch() || numValueOf(entry) <= ceiling) return;
  setValueOf(entry, fixedText(ceiling, 6));
}

}  // namespace ledger
