#pragma once
// The interview's flags, read and set from the forms: a name may end in
// "_1" (the first return), "_2" (the spouse's), "_3" (both) or nothing (the
// current return).

#include <string>

namespace ledger {

bool getFlag(const std::string& name);
bool getDisabled(const std::string& name);
void setFlag(const std::string& name, bool value);
void setFlagChild(int ret, const std::string& name, bool value);

}  // namespace ledger
