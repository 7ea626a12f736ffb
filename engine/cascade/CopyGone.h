#pragma once
// What keeps something of a copy by its address (a record made while the
// program runs, never saved) hears of the copy as it goes, so that a copy
// made later at the same address is never taken for it.

namespace ledger {

class FormData;

using CopyGoneListener = void (*)(const FormData& copy);

// Adds a listener, once however often it is asked.
void listenForCopiesGone(CopyGoneListener listener);

}  // namespace ledger
