#pragma once
// The program's registry in which only the named forms calculate: every other
// built form keeps its fields, types and defaults but declares no sources, so
// a test sets them as those forms would and reads what the named forms make
// of them, whatever the other forms would compute in turn.

#include <initializer_list>
#include <string>

#include "engine/model/Engine.h"

namespace ledger::testing {

FormRegistry registryCalculating(std::initializer_list<const char*> calculatedForms);

}  // namespace ledger::testing
