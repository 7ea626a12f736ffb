#pragma once
// The claims ticked on a dependant's copy of Schedule 5A that give no amount,
// each with its reason: a relationship the amount is not given for (an
// empty one, one typed before the row was a list that names none of its
// relationships, or one of the list the line is not for), and for line
// 30400 the other reasons the copy or the return gives (the dependant's age
// without an infirmity, the dependant's net income, the spouse amount or a
// spouse on December 31). The copy's own check (Form_Change) says them when
// the person ticks the claim or chooses the relationship; the review lists
// them for every copy.

#include <string>
#include <vector>

namespace ledger {

class FormData;

namespace s5a {

struct ClaimShortfall {
  const char* line;       // the line claimed: "30400", "30450", "31800", "32400", "58400" or "58175"
  bool relationship;      // the relationship is the reason
  std::string reason;     // why, as a clause of the sentence (`shortfallMessage`)
  const char* field;      // the field the person mends it in (form S5A, or T1)
  const char* form;
};

// The shortfalls of `copy`, a copy of S5A, read from its fields and from
// forms T1 and ID of its return; empty when every ticked claim gives its
// amount.
std::vector<ClaimShortfall> claimShortfalls(const FormData& copy);

// A dependant's name as a message gives it: the first and the last name
// with one blank between them, the one given when the other is empty, ""
// when neither is.
std::string dependantName(const std::string& first, const std::string& last);

// The whole sentence: "Line 30400 claimed for Finn Hale on form S5A (1) is 0:
// <reason>."; `number` counts the copies from 1.
std::string shortfallMessage(const ClaimShortfall& s, const std::string& dependant, int number);

}  // namespace s5a
}  // namespace ledger
