#pragma once
// How the generator's rule rows reach the copy of the current filing source:
// a method called by name (copy 0 of "X12" answers its variables and
// conditions, a statement copy its named accessors), a field read, and the
// messages of the run. Shared by the generator's parts only.
#include <optional>
#include <string>
#include <vector>

namespace ledger {
class FormData;
}

namespace ledger::rules {

// What a method of the current copy answered; nothing for a name the copy
// does not have, which the caller reports and which stops the run.
struct Called {
  bool found = false;
  bool yes = false;
  std::string text;
};
// `name` with no argument, or with ":" appended and the whole number `arg`.
Called callMethod(const FormData* copy, const std::string& name, std::optional<int> arg);
// The message for a method the copy lacks, with `errorno` set to 1.
void reportMissingMethod(const FormData* copy, const std::string& name);

// A field of a copy: its rounded value, a number written "%.0f" (or with
// `decimals`) and a text as it stands; "0" for a copy or field not there.
std::string fieldText(const FormData* copy, const std::string& field, int decimals = 0);
// Copy 0 of `form` of the current return; null when there is none.
FormData* firstCopy(const std::string& form);

// A cell's whole number (0 for an empty or non-numeric cell).
int wholeCell(const std::string& cell);
// The parts of a text between its commas, each without the blanks around it.
std::vector<std::string> commaParts(const std::string& text);
// What a reference "(field,form)" holds between its parentheses (to the
// end when it lacks its ")").
std::string inParentheses(const std::string& reference);

// A zero written as the coded tables do ("", "0", "-0", "0.00", "-0.00", with
// a point or a comma) files nothing.
bool emptyValue(const std::string& value);

// The text in upper case, Latin letters with their accents included.
std::string upperLatin(const std::string& text);

// A review Error item at the location a rule or line names: a field and a
// form ("first_name,ID"), or a field of the current filing source's copy.
void addReviewError(const std::string& text, const std::string& location);

// The run's modal messages.
void errorMsg(const std::string& text);

// Appends `text` (UTF-8) to `out` in the Windows-1252 code page; a
// character the page cannot hold becomes "?".
void appendWindows1252(std::string& out, const std::string& text);

}  // namespace ledger::rules
