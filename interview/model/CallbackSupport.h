#pragma once
// What the callback bodies share: the terms every interview callback uses
// (current return, current page, the page's form copy, a flag of a return)
// and the rules of the families that write.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/field/Value.h"
#include "interview/model/InterviewCallbacks.h"

namespace ledger {
class FieldData;
class FormData;
class Taxpayer;
}

namespace ledger::interview::cb {

// Flag `name` of return `ret` (0 or 1) is set; a name no flag bears is not set.
bool flagOf(int ret, std::string_view name);
// Flag `name` of the current return is set; a couple's one answer
// (`coupleAnswer`) is set when either return holds it.
bool flag(std::string_view name);
// Writes flag `name` of return `ret` (a name no flag bears writes nothing).
void writeFlag(int ret, std::string_view name, bool value);

bool couple();
int currentReturn();
// The page the current return's interview stands on (nullptr before any).
InterviewPages* currentPage();
// The copy of the current page's form that the interview works on.
FormData* pageCopy();

// Field `field` of copy `copy` of `form` in the current return (copy 0 when
// none is given); absent when any of them does not exist.
Value fieldOf(const std::string& field, const std::string& form, int copy = 0);
// A field of a given copy; absent without a copy or field.
Value copyField(const FormData* copy, const std::string& field);

bool filled(const Value& v);  // a text of one character or more
bool nonZero(const Value& v);  // a number other than 0

// An amount as the interview pages show it: "#,##0.00", and 0 as an empty text.
std::optional<std::string> money(double amount);

// Field-marking: keeps the marker field of the page's form copy in step with
// `shown`. A page shown gets its marker ticked (which attaches the child
// copy) when the caller may write; a page not shown keeps its marker and its
// child copy: answers are never cleared behind the user's back.
bool markField(const CallArg& arg, bool shown, const char* marker);
// A box of the statement the user ticks for a child form (the motor vehicle
// form, the capital cost form): the page about that child form is shown
// while the box of the page's copy is ticked, as it stands now, ticks given
// on the pages before included; a forward step records `flagName` from it.
// The walk never ticks nor clears the box: it stays as the user left it.
// Without a page copy the recorded flag decides.
bool boxTicked(const CallArg& arg, const char* flagName, const char* box);
// Enters a text into a field of the page's copy as the user would (the
// entry's checks, the form's reaction); false when it is refused.
bool enterOnPage(FieldData& field, const std::string& text);

// Flag-recording: each flag of the current return from a field of the
// page's form copy ("True" when `isTrue`, else any text), when the caller may
// write; always shown.
struct Recorded {
  const char* flag;
  const char* field;
  bool isTrue;
};
bool record(const CallArg& arg, std::initializer_list<Recorded> pairs);

// Puts the first unused catalogue item of the form into use in the current
// return; false when there is none.
bool useFirstForm(const std::string& form);

}  // namespace ledger::interview::cb
