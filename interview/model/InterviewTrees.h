#pragma once
// Gives the engine and the forms their view of each return's interview
// (engine/model/InterviewLink.h). Called once at start-up; calling it again
// changes nothing.

namespace ledger::interview {

void installInterviewLink();

}  // namespace ledger::interview
