#pragma once
// Text put into a page, as element content or a quoted attribute value:
// markup in it stays text.

#include <string>
#include <string_view>

namespace ledger {

std::string htmlText(std::string_view text);

}  // namespace ledger
