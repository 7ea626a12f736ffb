#pragma once
// What each field of a copy shows when the copy starts: its declared
// default or what the form's init_value sets (a statement's fiscal period
// ending on December 31, the line its income goes to).

#include <map>
#include <memory>
#include <string>

namespace ledger {

class FormBase;
class FormData;

// A copy of the type declared on its own (its fields and internal fields,
// linked to nothing), for what its declarations say; the caller holds batch
// work while it lives.
std::unique_ptr<FormData> detachedCopy(FormBase& type);

// The texts a copy of `sample`'s class shows as it starts, by field (fields
// that start empty left out), found once per copy class on a detached copy:
// nothing it sets reaches another copy or form.
const std::map<std::string, std::string>& initialValues(FormBase& type, const FormData& sample);

}  // namespace ledger
