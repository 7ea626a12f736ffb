#pragma once
// Which copy of this year's form a copy of last year's file goes into, and
// what each carry of the session wrote into the copies it gave.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "storage/CarryForward.h"

namespace ledger {

class FieldData;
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

// What a carry wrote into a copy it gave: last year's copy it came from (its
// caption, "T2125 (1)") and each field the carry writes there as the copy
// showed it afterwards, those of its child copies by their place (from 1;
// 0 the copy itself). Kept while the program runs, so that a carry of a
// corrected file knows the copies an earlier carry gave, and whether the
// person has changed any of what it wrote since.
struct CarriedField {
  int slot = 0;
  std::string field;
  std::string shown;
  bool written = false;  // the carry entered it (else it only looked at it)
};
struct CarriedCopy {
  std::string form;    // this year's form
  std::string source;  // last year's copy, as the notes name it
  std::vector<CarriedField> fields;
};

// The record of the copy, none when no carry of this session gave it.
const CarriedCopy* carriedInto(const FormData& c);
// Whether the copy still shows everything the carry recorded wrote.
bool untouched(const FormData& c, const CarriedCopy& record);
void recordCarried(const FormData& c, CarriedCopy record);
// A field of a copy or of its child copy in place `slot` (from 1; 0 the copy).
FieldData* fieldIn(const FormData& c, int slot, const std::string& field);

// What the field shows as its copy starts: its declared default, or what
// the form sets then.
std::string startText(const FieldData& f);
// The field shows nothing, or what it shows as its copy starts.
bool showsAsItStarts(const FieldData& f);

// Puts the form in use when it is not, then gives, in this order: a copy not
// yet taken in this run that already shows exactly these values (the same
// copy carried forward before), a copy not yet taken that an earlier carry
// of the session gave from the same copy of last year (`source`) and that
// shows all that carry wrote and nothing of the person's where this one
// writes (a corrected file carried after the first), a copy not yet taken
// that holds nothing of the user's, or a copy appended for it. None when the
// form takes one copy and that one holds the user's entries, or when no copy
// can be added. The copy given is added to `taken`.
// How `placeCopy` gave a copy, in its order.
enum class Placement { Same, Replaced, Blank, Appended };
FormData* placeCopy(Taxpayer& t, const std::string& form, const std::vector<CarryWrite>& writes,
                    CopiesTaken& taken, const std::string& source, Placement* how = nullptr);

// A copy the form held before the run, not taken by it and given by no
// carry of the session, that names the same statement or dependant as the
// copy `placed` now holds (the same texts where the carry writes texts): the
// same statement entered by the person, or carried from a file before the
// program last started. None when there is none.
const FormData* sameStatement(Taxpayer& t, const std::string& form, const std::vector<CarryWrite>& writes,
                              const CopiesTaken& taken, const FormData& placed);

}  // namespace ledger
