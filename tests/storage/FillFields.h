#pragma once
// Puts a value of the right kind into every field a user can enter on a
// copy, for tests and benchmarks that need a return with everything filled.

#include <string>

#include "engine/FieldData.h"
#include "engine/FieldTypes.h"
#include "engine/FormData.h"

namespace ledger::testing {

inline std::string sampleValue(const FieldData& f, int salt) {
  const std::string n = std::to_string(salt % 90 + 10);
  switch (f.fieldType) {
    case kMoney: return n + "." + n;
    case kNumber: return n;
    case kPercent: return std::to_string(salt % 50 + 1);
    case kFlagText: return "X";
    case kSIN: return "046454286";
    case kYear: return "1980";
    case kYear2: return "80";
    case kMonth: return std::to_string(salt % 12 + 1);
    case kDay: return std::to_string(salt % 28 + 1);
    case kPhone: return "6135551234";
    case kIdNumber: return "12345678";
    default: return "Entry " + n + " & <" + f.fieldName + ">";
  }
}

// Every field on a page that has no calculation; returns how many.
inline int fillEntryFields(FormData& copy, int salt) {
  int filled = 0;
  for (FieldData* f : copy.fields()) {
    if (f->pageNum == 0 || !f->calculationLocal.srcField.empty()) continue;
    f->setFieldValue(sampleValue(*f, salt + filled));
    ++filled;
  }
  return filled;
}

}  // namespace ledger::testing
