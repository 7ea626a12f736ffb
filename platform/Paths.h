#pragma once
// The program's private per-user folders. Nothing is ever written into the
// resource folder at run time; pages made at run time go here instead.

#include <string>

namespace ledger {

// The user's data folder of the program ($XDG_DATA_HOME/ledgerline, or
// ~/.local/share/ledgerline), created with mode 0700 when missing; the
// sub-folder `sub` is created inside it when given. Empty when it can't be made.
std::string userDataDir(const std::string& sub = {});

// The user's home folder, where the save panels start ("/" without one).
std::string homeFolder();

}  // namespace ledger
