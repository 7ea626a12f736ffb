#pragma once
// A child copy (a vehicle, a fiscal period) writes its totals into named
// fields of the copy it belongs to, through each parent field's own store.

#include <initializer_list>

namespace ledger {

class FormDataChild;

// Stores `value` as the parent's field `name` ("%f", written with a point
// whatever the desktop's locale); nothing when the child has no parent or the
// parent no such field.
void storeInParent(FormDataChild& child, const char* name, double value);

// Puts the parent's fields back at 0, as without the child.
void zeroInParent(FormDataChild& child, std::initializer_list<const char*> names);

}  // namespace ledger
