#pragma once
// For the engine's own use when it builds copies: the declaration of a
// field found by its place in the copy, where the copies of a form (after
// the first) find theirs without a look-up by name.

#include <cstddef>

#include "engine/FieldDecl.h"

namespace ledger {

// As declareField, trying first the declaration made `position`-th for the
// table's form: the one a copy declaring its fields in the form's usual
// order wants there.
const FieldDecl& declareFieldAt(DeclTable& table, std::size_t position, std::string_view name, const char* def,
                                const char* label, const FieldShow& show);

}  // namespace ledger
