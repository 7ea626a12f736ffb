#pragma once
// For the engine's own use when it builds copies: the declaration of a
// field found by its place in the copy, where the copies of a form (after
// the first) find theirs without a look-up by name, and the sources a form
// declares, resolved to places once for the process.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/FieldDecl.h"
#include "engine/SrcFields.h"

namespace ledger {

// As declareField, trying first the declaration made `position`-th for the
// table's form: the one a copy declaring its fields in the form's usual
// order wants there.
const FieldDecl& declareFieldAt(DeclTable& table, std::size_t position, std::string_view name, const char* def,
                                const char* label, const FieldShow& show);

// One source a form declares for a field, as it resolved once: the
// dependant's place in the form, the table of the copy the source was
// found in and the source's place there, with the link's two keys. A copy
// of the form declaring the same source again links through it without a
// look-up by name, once its dependant's name (the one at that place) and
// its key are seen to be the same words.
struct DeclaredSource {
  LinkKey key;      // as the form gave it: "field", "FORM+field" or "parent+field"
  LinkKey destKey;  // the dependant's key in the source's record
  const DeclTable* sourceTable;
  std::uint32_t dependantSlot;
  std::uint32_t sourceSlot;
};

// The sources a form has declared, in the order it first declared them.
std::vector<DeclaredSource>& declaredSources(DeclTable& table);
// Gives back the room the lists of declared sources hold beyond what they
// list, once a start has declared them.
void trimDeclaredSources();

}  // namespace ledger
