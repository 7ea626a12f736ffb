#pragma once
// How review checks read the return under review (the current return), by
// form and field name through the engine's access functions. A form, copy or
// field that does not exist reads empty: 0, "" or not ticked.

#include <set>
#include <string>

namespace ledger {
class FieldData;
class FormData;
}

namespace ledger::review {

// ---- the first copy of a form in the return under review
double amount(const std::string& form, const std::string& field);
// The amount cut towards zero (years, months, days, codes).
long long whole(const std::string& form, const std::string& field);
std::string text(const std::string& form, const std::string& field);
// A box or flag is ticked, a text filled, when its text is not empty.
bool ticked(const std::string& form, const std::string& field);
// What the page shows: empty for a numeric 0 unless an entered zero stays visible.
std::string shown(const std::string& form, const std::string& field);

// ---- over every copy of a form in the return under review
double sum(const std::string& form, const std::string& field);
double count(const std::string& form, const std::string& field);
double largest(const std::string& form, const std::string& field);
int copies(const std::string& form);
// A field of copy `index` (0-based) of the return under review.
FieldData* copyField(const std::string& form, int index, const std::string& field);
double copyAmount(const std::string& form, int index, const std::string& field);
std::string copyText(const std::string& form, int index, const std::string& field);
// Some amount entered on copy `index` is not 0 and not the amount its form
// starts it with: the copy holds amounts of the return.
bool copyHoldsAmount(const std::string& form, int index);

// ---- a given return (0 the principal, 1 the spouse)
FieldData* copyFieldIn(int ret, const std::string& form, int index, const std::string& field);
double copyAmountIn(int ret, const std::string& form, int index, const std::string& field);
std::string copyTextIn(int ret, const std::string& form, int index, const std::string& field);
bool inUseOrUnlistedIn(int ret, const std::string& form);
// First copy:
double amountIn(int ret, const std::string& form, const std::string& field);
std::string textIn(int ret, const std::string& form, const std::string& field);
std::string shownIn(int ret, const std::string& form, const std::string& field);
double sumIn(int ret, const std::string& form, const std::string& field);

// The other return of a couple, and whether the file holds one.
bool couple();
int otherReturn();

// The form is in use in the return under review (listed in its catalogue
// and marked used).
bool inUse(const std::string& form);
// The catalogue of the return under review lists the form.
bool listed(const std::string& form);

// Empties a box of the return under review as the user would: the stored
// change clears the review marks, is recorded for a re-filed return even
// though the review runs as batch work, and the page is refilled when the
// editor shows the form.
void clearBox(const std::string& form, const std::string& field);

// "FORM+field" of every read, since the last clear, of a form that does not
// exist or of a field its form (in use) does not declare: a misspelt name
// would read empty for ever, so the tests require this to stay empty.
const std::set<std::string>& unresolvedReads();
void clearUnresolvedReads();

// The province of residence on December 31.
const std::string& province();

}  // namespace ledger::review
