#pragma once
// The fields of CARRY and LOSS that the tax-data import may write: only the
// forms' entry fields (opening balances, indicators, rows of losses, claims
// and the import's note field "AFRMsg"), never a calculated field or a name
// the form does not have. The import asks before every write.

#include <string_view>

namespace ledger {

// True when `field` of form `form` ("CARRY" or "LOSS") is one of the entry
// fields the import may write; false for any other form or field.
bool importMayWrite(std::string_view form, std::string_view field);

}  // namespace ledger
