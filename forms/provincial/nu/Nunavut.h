#pragma once
// Nunavut's constants table of the 428 frame, shared by its forms.
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

struct Worksheet428;

const Jurisdiction428& nunavut428();

// Line 58230, the amount for young children: this much for each child the
// form lists with a name who was born in the last six years.
inline constexpr double kNUYoungChildAmount = 1200;
// Those children among the ten rows of `form` ("" for the copy being
// calculated), the rows' name and year fields declared sources of the line.
int youngChildrenNamed(const std::string& form);

// The amounts and rates of the worksheet, which the multiple-jurisdiction
// worksheet shares.
const Worksheet428& nunavutWS();

}  // namespace ledger::prov
