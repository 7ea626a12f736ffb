#pragma once
// The program's private per-user folders. Nothing is ever written into the
// resource folder at run time; pages made at run time go here instead.

#include <string>

namespace ledger {

class Platform;

// The user's data folder of the program ($XDG_DATA_HOME/ledgerline, or
// ~/.local/share/ledgerline), created with mode 0700 when missing; the
// sub-folder `sub` is created inside it when given. Empty when it can't be made.
std::string userDataDir(const std::string& sub = {});

// Writes a page the program names itself, `name` in the sub-folder `sub`
// of the user's data folder, as itself (`writeOwnFileAtomically`: a link or
// anything else planted at its name is replaced, never written through).
// Its path; "" when it could not be written, with the reason in `reason`.
std::string writeUserPage(const std::string& sub, const std::string& name, const std::string& bytes,
                          std::string* reason = nullptr);

// The user's home folder, where the save panels start ("/" without one).
std::string homeFolder();

// The folder an Open panel starts in: the folder of the last file chosen in
// an Open or Save panel (the user setting "StartingDirectory"), else home.
std::string startingFolder(Platform& ui);
// Keeps the folder of a file chosen in an Open or Save panel for the next one.
void rememberFolderOf(Platform& ui, const std::string& chosen);

}  // namespace ledger
