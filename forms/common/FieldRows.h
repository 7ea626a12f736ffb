#pragma once
// Short builders for the rows of a form's field table: money with 2 decimals,
// whole-dollar money (declared with decimals "0", its rounded value in whole
// dollars), percent with its decimals, text, and tick boxes ("X" or nothing).

#include "engine/FieldData.h"
#include "engine/FieldTypes.h"
#include "engine/FormData.h"

namespace ledger::rows {

constexpr FieldSpec money(const char* name, int page, const char* label = nullptr,
                          const char* def = nullptr) {
  return {name, kMoney, 0, nullptr, page, def, label};
}
constexpr FieldSpec wholeMoney(const char* name, int page, const char* label = nullptr,
                               const char* def = nullptr) {
  return {name, kMoney, 0, "0", page, def, label};
}
constexpr FieldSpec percent(const char* name, int page, const char* dec, const char* label = nullptr,
                            const char* def = nullptr) {
  return {name, kPercent, 0, dec, page, def, label};
}
constexpr FieldSpec text(const char* name, int page, const char* label = nullptr,
                         const char* def = nullptr) {
  return {name, kText, 0, nullptr, page, def, label};
}

constexpr FieldSpec box(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kTickBox, nullptr, page, nullptr, label};
}

}  // namespace ledger::rows
