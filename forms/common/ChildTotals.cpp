/*
 * Writes a child copy's figures, as text, into fields of its parent looked up by name; a name that
 * isn't found is passed over and zeroInParent goes on to the next.
 */
#include "forms/common/ChildTotals.h"

#include "engine/model/FieldAccess.h"
#include "engine/model/FormData.h"
#include "engine/model/Text.h"

namespace ledger {

void storeInParent(FormDataChild& child, const char* name, double value) {
  if (FieldData* f = child.parentForm ? child.parentForm->field(name) : nullptr) setValueOf(f, fixedText(value, 6));
}

void zeroInParent(FormDataChild& child, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (FieldData* f = child.parentForm ? child.parentForm->field(name) : nullptr) setValueOf(f, "0");
}

}  // namespace ledger
