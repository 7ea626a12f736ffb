#pragma once
// The links of one field: its sources (by source key) or its dependants (by
// dependant key). Keys are a field name, or "FORM+field", or "parent+field".
// No code relies on an order among the links of one record.

#include <string>
#include <unordered_map>

namespace ledger {

class FieldData;

class SrcFields {
 public:
  std::unordered_map<std::string, FieldData*> srcField;
  std::unordered_map<std::string, FieldData*> destField;
};

}  // namespace ledger
