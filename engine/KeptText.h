#pragma once
// Texts the program makes, kept once for the process and shared.

#include <cstddef>
#include <string>
#include <string_view>

namespace ledger {

// A text kept once for the whole process (a link's key, a wording a form
// gives its fields): every holder of the same text shares it. It lives as
// long as the process, so only texts the program makes, never what a user
// enters, are kept.
const std::string& keptText(std::string_view text);
// The memory the kept texts of the process hold, for measurement.
std::size_t keptTextBytes();

}  // namespace ledger
