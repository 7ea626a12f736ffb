#pragma once
// The engine's start-up: both returns with every registered form type, their
// links, starting values and first-use watches. It sits above everything it
// builds; the state it fills (engine/model/Engine.h) knows none of it.

#include <string>

namespace ledger {

// Runs the engine start-up: both returns with every registered form type.
void startEngine();

// What the forms read from the resource folder at each start, before any
// return is built (the farm program code lists, forms/common/IndustryCodes.h),
// installed with the registry at start-up; nothing is read before.
using StartReader = void (*)(const std::string& configDir);
void installStartReader(StartReader read);

}  // namespace ledger
