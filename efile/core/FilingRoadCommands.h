#pragma once
// The six filing commands of the Tax Return menu, after the entry being
// edited was committed: each command's own checks (T1135 in use, a return
// already sent, the online-mail offer, a return ready for ReFILE), then the
// filing road with its method code.

#include <functional>

#include "efile/core/FilingMethod.h"

namespace ledger::netfile {

// Runs the command of filing method `method`.
// `showEmailField` takes the user to form "ID"'s e-mail address, when the
// online-mail offer is taken up (nothing is filed then).
void filingCommand(FilingMethod method, const std::function<void()>& showEmailField);

}  // namespace ledger::netfile
