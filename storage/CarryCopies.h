#pragma once
// Which copy of this year's form a copy of last year's file goes into.

#include <set>
#include <string>
#include <vector>

#include "storage/CarryForward.h"

namespace ledger {

class FormData;
class Taxpayer;

// Puts the form in use when it is not, then gives, in this order: a copy not
// yet taken in this run that already shows exactly these values (the same
// copy carried forward before), a copy not yet taken that holds nothing of the user's, or
// a copy appended for it. None when the form takes one copy and that one
// holds the user's entries, or when no copy can be added. The copy given is
// added to `taken`.
FormData* placeCopy(Taxpayer& t, const std::string& form, const std::vector<CarryWrite>& writes,
                    std::set<const FormData*>& taken);

}  // namespace ledger
