#pragma once
// Entry checks: the rule of the field's type and sub-type, then the form's own.
namespace ledger {
class FieldData;
// Checks engine().validValue for the field; shows the message of a refusal.
bool validate_call(FieldData& field);
}  // namespace ledger
