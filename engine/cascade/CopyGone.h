#pragma once
// What keeps something of a copy by its address (a record made while the
// program runs, never saved) hears of the copy as it goes, so that a copy
// made later at the same address is never taken for it.

namespace ledger {

class FormData;

using CopyGoneListener = void (*)(const FormData& copy);

// Adds a listener, once however often it is asked.
void listenForCopiesGone(CopyGoneListener listener);

// Tells the listeners the copy is gone as what it was: as it is freed, and
// as the clearing empties a form's first copy, which a form always keeps, to
// start it anew (the form deleted, or the return left for a new or opened
// file).
void copyGone(const FormData& copy);

}  // namespace ledger
