#pragma once
// A form that waits for its first use declares its calculations' sources
// only then, so an amount another form sends it before that would reach
// nothing. Such a form, when another form reads its lines (so that what it
// takes in counts), watches from the start the amounts it would read of the
// other optional forms that wait for their first use too (catalogue types
// "N" and "P", the forms serving a multiple-jurisdiction return apart, which
// follow that return) and that no form in use reads besides: the amounts
// sent to it. A non-zero amount stored in one of them works the form's
// lines out (its first use, which takes the amount in), and puts the form in
// use, as adding it does, once a line another form reads holds an amount.
//
// The watch is one field of the form's copy 0 (`kFirstUseWatch`, on no
// page, never stored) linked to those sources; it has no calculation method,
// so the engine asks `takeFirstUse` for it where it finds none.

#include <string>
#include <string_view>
#include <vector>

namespace ledger {

class FieldData;
class FormBase;
class Taxpayer;

inline constexpr const char* kFirstUseWatch = "firstUseWatch";

// Whether form type `t` (deferred, not yet used, one copy) watches amounts
// sent to it: it does when another form reads one of its lines, so that
// what it takes in counts in the return.
bool watchesFirstUse(const FormBase& t);
// The "FORM+field" sources in other forms that the calculations of `t`'s
// internal fields read, as its declarations name them; recorded once for
// the process (the same declarations every time).
const std::vector<std::string>& otherFormSources(FormBase& t);
// The field `key` ("FORM+field") names in return `r` when it is an amount
// sent to `t`: a money line of another waiting optional form that no form working
// out its lines reads but that form itself and the forms still waiting for
// their first use (so that, read by no one yet, it would be lost).
FieldData* sentAmount(const Taxpayer& r, const FormBase& t, std::string_view key);
// Links the watch of every form type of return `r` still waiting for its
// first use to the amounts of `sender` it reads (every form type of the
// return when `sender` is nullptr: at a start), where those fields exist.
void linkFirstUseWatches(Taxpayer& r, const FormBase* sender = nullptr);
// The watch's turn: works its form out when a source holds an amount, and
// puts it in use when what it sends on does too.
// False for any other field.
bool takeFirstUse(FieldData& watch);

}  // namespace ledger
