#pragma once
// The low-income tax reductions of the Atlantic forms are family credits:
// they test the same spouse of the year, count the spouse's adjusted net
// income under the same conditions, and let only one return of a couple
// claim the basic reduction. Written once here.

#include <string>
#include <vector>

namespace ledger {
class FieldData;
}

namespace ledger::prov {

// A spouse or common-law partner for the year: married or common-law on ID,
// or widowed after a union begun in the year.
bool spouseOfTheYear();
// The spouse amount is claimed on this return or on the spouse's.
bool spouseAmountClaimed();
// The spouse's adjusted net income joins the family income: a resident
// spouse, married or common-law, or widowed after a union of the year with
// the spouse amount claimed.
bool spouseIncomeCounts();
extern const std::vector<std::string> kSpouseIncomeCountsSources;

// The couple rule of a basic reduction (`field` of `form`): a claim entered
// while the other return of the file already claims it is taken back to 0
// with the message every such credit shows.
void oneClaimPerCouple(FieldData& field, const std::string& form);

// An entry into one of two lines that exclude each other (the reduction
// claimed here and the one passed over by the spouse) is refused while the
// other holds an amount; an entry of 0 gives the claim up and is always
// accepted. Answers false after showing the message.
bool exclusiveClaimValid(FieldData& field, const char* other, const std::string& message);

}  // namespace ledger::prov
