#pragma once
// Which copy of this year's form a copy of last year's file goes into.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "storage/CarryForward.h"

namespace ledger {

class FormBase;
class FormData;
class Taxpayer;

// The copies one carry-forward run has given, and for each form the copies it
// had before the run appended any (only those can still be free) with the
// first of them not yet given: a run of thousands of copies looks at each
// copy about once.
struct CopiesTaken {
  struct Span {
    std::size_t existing = 0;  // copies before the run appended any
    std::size_t firstFree = 0;  // every copy before this one is given
  };
  std::set<const FormData*> copies;
  std::map<const FormBase*, Span> forms;
};

// Puts the form in use when it is not, then gives, in this order: a copy not
// yet taken in this run that already shows exactly these values (the same
// copy carried forward before), a copy not yet taken that holds nothing of the user's, or
// a copy appended for it. None when the form takes one copy and that one
// holds the user's entries, or when no copy can be added. The copy given is
// added to `taken`.
FormData* placeCopy(Taxpayer& t, const std::string& form, const std::vector<CarryWrite>& writes,
                    CopiesTaken& taken);

}  // namespace ledger
