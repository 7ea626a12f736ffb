#pragma once
// Limits that the forms apply only outside batch work: a transfer above what
// may be transferred (Schedule 11 and its provincial twins), an entry of
// another form held down by a line of the return. While a file is opened,
// an import or a carry-forward runs, the amounts come in one by one and such
// a limit would cut an entry whose partner amount is not in yet; once the
// batch work ends, each limit is applied once, so an over-limit amount read
// from a file is brought within its limit.
//
// A form takes part by overriding `FormData::applyLimits()`.

namespace ledger {

// Runs `applyLimits()` of every copy of every form type of each return in
// use, that return being the current one. Does nothing inside batch work:
// the caller runs it after its batch scope has closed.
void applyLimitsAfterBatch();

}  // namespace ledger
