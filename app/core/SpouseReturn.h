#pragma once
// The navigator's return selector without the panel: switching the editor
// between the two returns of a couple, and starting to use the spouse's
// return, with its checks, its copies from the principal's form ID and its
// clearing of amounts the principal's return already carries.

namespace ledger {

enum class ReturnChoice {
  Nothing,   // item 0, or the return already being edited
  Switched,  // the other return of a couple is now current
  Added,     // the spouse's return is now in use and current
  Refused,   // a check failed or the user answered "No": nothing changed
};

// Item `item` of the selector was chosen (item = return index + 1; 0 is the
// empty item). The caller puts the selector back on the current return after
// a refusal and renames item 2 to "Taxpayer 2" after an addition.
ReturnChoice chooseReturn(int item);

// After a return switch: the interview of the current return stands on its
// first page of questions.
void setInterview();

}  // namespace ledger
