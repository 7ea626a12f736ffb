#pragma once
// What a field holds (its text, display and numbers), kept aside to be put
// back exactly (`FieldData::held`, `FieldData::putBack`).

#include <string>

namespace ledger {

struct FieldHeld {
  std::string value, dispValue;
  double numValue = 0, roundValue = 0;
};

}  // namespace ledger
