#pragma once
// Entries that a calculated ceiling of the same copy holds within: the entry
// check refuses an amount above the ceiling (equal is accepted), and when a
// later change lowers the ceiling the entry comes down with it, except in
// batch work (a file being opened or the forms cleared), where sources may
// not all be in yet and the entry is kept as it was.

#include <span>

#include "engine/model/FormData.h"

namespace ledger {

struct EntryCeiling {
  const char* entry;    // the entered field
  const char* ceiling;  // the calculated field of the same copy it may not exceed
  const char* message;  // shown when an entry above it is refused
};

// The entry check: false (with the ceiling's message) when `f` is one of the
// entries and the text under validation exceeds its ceiling.
bool withinCeiling(FormData& copy, const FieldData& f, std::span<const EntryCeiling> ceilings);

// Lowers the stored `entry` to `ceiling` (to 0 when the ceiling is negative)
// when it is above it, outside batch work.
void lowerToCeiling(FieldData* entry, double ceiling);

}  // namespace ledger
