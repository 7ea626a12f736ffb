#pragma once
// A provincial or territorial form of a jurisdiction that is neither the
// return's residence nor given income on T2203 takes no part in the return:
// no change made elsewhere reaches it, so it keeps what it worked out while
// its jurisdiction did take part (or at start-up), and the user's entries in
// it wait for the jurisdiction to come back, when choosing it works the form
// out again. The tax file keeps such a form exactly as it stands and opening
// puts it back so, working nothing out; a form that still stands as it did
// at start-up is left out of the file and put back as it stood then.

#include <string>
#include <string_view>

// The recalculation filter these rules answer for (recalculationGroup,
// groupCalculates, takesNoPart), which the engine asks.
#include "engine/cascade/RecalculationFilter.h"

namespace ledger {

class FieldData;
class FormBase;
class Taxpayer;

// The jurisdiction a provincial form belongs to, the one table every rule
// of provincial forms reads (taking part, the recalculation filter, the
// province's sheets, the tax file): a "P" form's name's first two letters
// ("BC" for BC428), and the credit forms named after their agency number
// (T89, T224, T1258, ...) by name; "" for every other form and for the
// multiple-jurisdiction forms, which always work out.
std::string_view jurisdictionOfForm(const FormBase& type);
std::string_view jurisdictionOfForm(std::string_view name, std::string_view kind);

// Whether return `ret` is a multiple-jurisdiction return: "MJ" is its
// province of self-employment on ID.
bool multipleJurisdictions(int ret);

// The forms that serve only a multiple-jurisdiction return: T2203 and the
// multiple-jurisdiction forms ("ON428MJ", "ON428-AMJ", "BC(S2)MJ", "S5AMJ").
bool servesMultipleJurisdictions(const FormBase& type);
bool servesMultipleJurisdictions(std::string_view name, std::string_view kind);
// Whether those forms of return `ret` follow their sources: while the
// returns are cleared, on a multiple-jurisdiction return, and while one of
// them is in use or T2203 shows an entry in a column (a page or the review
// may show them). Otherwise no change made elsewhere reaches them: they
// keep what they were worked out to when they last followed (no allocation
// line, block or tax a reader outside a multiple-jurisdiction return takes
// can differ then), and the tax file keeps them exactly, as it keeps
// another jurisdiction's forms.
bool multipleJurisdictionFormsFollow(int ret);
// While it stands, return `ret`'s multiple-jurisdiction forms follow their
// sources whatever the return shows (they are being worked out whole).
class MultipleJurisdictionFormsWhole {
 public:
  explicit MultipleJurisdictionFormsWhole(int ret);
  ~MultipleJurisdictionFormsWhole();
  MultipleJurisdictionFormsWhole(const MultipleJurisdictionFormsWhole&) = delete;
  MultipleJurisdictionFormsWhole& operator=(const MultipleJurisdictionFormsWhole&) = delete;

 private:
  int saved_;
};

// The one rule of a jurisdiction taking part in a multiple-jurisdiction
// return: T2203 gives it income (its allocation line is not 0) or shows an
// entry in its column 2 (an entered 0 counts). Never on another return, and
// never for a T2203 waiting for its first use. The provincial filter, the
// provincial forms, the credit forms and T1 line 47900 all follow it.
bool jurisdictionOnT2203(std::string_view j, int ret);
// Whether the jurisdiction's multiple-jurisdiction forms (XX...MJ) are in
// use: on a multiple-jurisdiction return, its columns 2 and 3 add up to
// something or its column 2 shows an entry.
bool multipleJurisdictionFormsApply(std::string_view j, int ret);

// The province of residence of return `ret` on December 31, as its ID
// gives it (the engine's givenProvince), or else the current province.
std::string_view provinceOfReturn(int ret);

// The one rule of whether a provincial form of jurisdiction `j` follows its
// sources now, in the current return: while the returns are cleared, the
// jurisdictions visited since the last clearing; otherwise the return's
// province of residence (provinceOfReturn), or T2203 giving the
// jurisdiction a part. The
// engine's recalculation filter asks it, and so does a form line that must
// not keep a snapshot of sources it would then stop following.
bool jurisdictionCalculates(std::string_view j);
// The same for a form of return `ret`, which need not be the current one (a
// change in one return of a couple reaches the other's forms).
bool jurisdictionCalculates(std::string_view j, int ret);

// Whether `type` is a provincial form that takes no part in return `t`, or
// a form serving only a multiple-jurisdiction return while those do not
// follow their sources there: the engine's takesNoPart answers so.

// Keeps what the first copy of every provincial form (and every form serving
// only a multiple-jurisdiction return) holds once the program has started
// (the end of start-up calls it).
void keepStartingState();
// Whether the form has one copy at most and it shows what it showed at
// start-up.
bool standsAsAtStart(const FormBase& type);
// Puts the form's first copy back as it stood at start-up, passing nothing on.
void putBackStartingState(FormBase& type);

// Whether the current return is a multiple-jurisdiction return whose T2203
// shows an entry in column 2 of jurisdiction `code` and one of whose filed
// statements (T2125, T2042, T2121, T1163, T1164, T1273, T1274) gives a
// postal code of that jurisdiction.
bool if_self_employ_province(const std::string& code);

// Installs these rules as the ones the engine asks (its recalculation
// filter, the batch's provinces, clearing and the end of start-up).
void installProvincialRules();

}  // namespace ledger
