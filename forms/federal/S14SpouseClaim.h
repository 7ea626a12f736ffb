#pragma once
// Schedule 14's spouse amount follows the T1 spouse claim: with the basic
// amount claimed, the spouse line is claimed and the schedule works its
// amounts out for the province of residence (current return). The
// identification form and the interview's spouse return call it when the
// claim changes.

namespace ledger {

void setF6011();

}  // namespace ledger
