// A field's value read as a value, and amounts shown in the program's
// separators. Its stores are engine/cascade/FieldStore.cpp.
#include "engine/model/FieldData.h"

#include <string>

#include "engine/field/NumberText.h"
#include "engine/model/Engine.h"

namespace ledger {

std::string FieldData::formatNumber(double number, int dec) {
  char out[kGroupedTextRoom];
  return std::string(out, writeGrouped(number, dec, engine().groupSep, engine().decimalSep, out));
}

Value FieldData::fieldValue() const {
  if (isNumericType()) {
    if (isPercentScaled()) return Value(value());
    return Value(numValue);
  }
  return Value(value());
}

Value FieldData::fieldRoundValue() const {
  if (fieldType == kMoney) return Value(roundValue());
  if (isNumericType()) return Value(numValue);
  return Value(value());
}

}  // namespace ledger
