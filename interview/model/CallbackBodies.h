#pragma once
// The callbacks whose bodies no family rule fully gives, one function each;
// the table in InterviewCallbacks.cpp names them.

#include <optional>
#include <string>

#include "interview/model/InterviewCallbacks.h"

namespace ledger::interview::body {

using Text = std::optional<std::string>;

// Identification, employment and self-employment
bool I2mn2(const CallArg&);
bool I2mn5(const CallArg&);
bool I2mn31(const CallArg&);
bool I4mn43NT(const CallArg&);
bool I3mn14(const CallArg&);
bool I3mn043(const CallArg&);
bool I3mn024(const CallArg&);
bool recordMotor(const CallArg&);
bool I3mn0451(const CallArg&);
bool I3mn025(const CallArg&);
bool I3mn026(const CallArg&);
bool IfCCA(const CallArg&);
bool IfMotor(const CallArg&);
bool I3mn042(const CallArg&);
bool I3mn044(const CallArg&);
bool Dec31(const CallArg&);
bool election(const CallArg&);
Text amountL(const CallArg&);
Text amountG(const CallArg&);

// Investment, rental, RRSP and deductions
bool I3mn119(const CallArg&);
bool I3mn301(const CallArg&);
bool I3mn302(const CallArg&);
bool I3mn312(const CallArg&);
bool I3mn032(const CallArg&);
bool I3mn0321(const CallArg&);
bool I3mn0322(const CallArg&);
bool I3mn32(const CallArg&);
bool I3mn321(const CallArg&);
bool I3mn322(const CallArg&);
bool RRSPOver(const CallArg&);
bool HBPIncome(const CallArg&);
bool LLPIncome(const CallArg&);
bool RPPIncome(const CallArg&);
Text overContribution(const CallArg&);
Text HBPAmount(const CallArg&);
Text LLPAmount(const CallArg&);
Text RPPAmount(const CallArg&);

// Province choice
bool I4mn35(const CallArg&);
bool I4mn36(const CallArg&);

// Federal credits and closing pages
bool I5mn2(const CallArg&);
bool foreignProperty(const CallArg&);
bool dependantCredit(const CallArg&);
bool noDependantCredit(const CallArg&);
bool claim32400(const CallArg&);
bool claim31300(const CallArg&);
bool claim30500(const CallArg&);
bool line31205(const CallArg&);
bool line31210(const CallArg&);
bool line31215(const CallArg&);
bool line47900(const CallArg&);

// Provincial credit summaries
bool provS2(const CallArg&);
bool NUS2(const CallArg&);
bool SKS2(const CallArg&);

}  // namespace ledger::interview::body
