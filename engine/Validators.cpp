#include "engine/Validators.h"

#include "engine/FieldData.h"
#include "engine/FormData.h"

namespace ledger {

// The type checks come with the entry validators; until then only the
// form's own check runs.
bool validate_call(FieldData& field) {
  return field.parent ? field.parent->form_validate(field) : true;
}

}  // namespace ledger
