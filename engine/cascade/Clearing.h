#pragma once
// Taking data and copies out of the returns: clearing every return before a
// file is started or opened, deleting one copy, and the two tests that
// decide what stays around them (which forms the tax file stores, which
// provinces are recalculated while clearing).
//
// A removed copy keeps no link: no field of either return reads it and no
// dependants record names it afterwards. Links that stood for "copy 0 of
// the form" pass to the copy that becomes copy 0.

#include <cstddef>
#include <string>

namespace ledger {

class FormBase;
class FormData;

// Empties every return in use (New, Open). Leaves batch mode as the caller
// had it. Afterwards currTaxpayer is the last return cleared.
void clearForms();

// Deletes copy `copyIndex` of a form of the current return: its child
// copies first; a copy split with the spouse asks whether the spouse's copy
// goes too. The only copy of a form is emptied and taken out of use instead.
void deleForm(const std::string& formName, int copyIndex);

// Empties what the user entered in one copy of the current return and
// restores its initial values; on a filed return a copy that existed at
// filing leaves a deletion record first.
void clearFields(const std::string& formName, int copyIndex);

// Whether the tax file stores the form of that return: type "D" always,
// "N" and "P" when in use, anything else (and an unknown form) never.
bool formVisible(int ret, const std::string& formName);

// Recalculates every spouse field of both returns.
void recal_spouse();

// ---- the provinces chosen since the last New or Open
void resetVisitedProvinces();
// Records a two-letter code (in capitals) once; other lengths are ignored.
void addProv(const std::string& code);
// True when the first two letters of `text`, in capitals, were recorded.
bool foundProv(const std::string& text);

// ---- shared with the child forms

// Takes `copy` out of its form type's visible copies (if it is still there),
// hands the links it held as copy 0 to the new copy 0, drops every other
// link to it and recalculates what read it.
void removeCopy(FormBase& type, FormData& copy);
// The fields of every copy the form types of both returns show.
std::size_t shownFields();
// Every copy the form types of both returns hold, shown, hidden or retired
// and not yet freed.
std::size_t heldCopies();

// On a filed return (or the other return of a couple, when filed), a copy
// that existed at filing leaves "number=snapshot" in its form type's
// deletion list; then its re-filing marks and change lists are emptied.
void recordDeletion(FormData& copy, int number);

}  // namespace ledger
