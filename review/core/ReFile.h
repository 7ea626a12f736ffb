#pragma once
// Last filed values: what a field held when the agency last confirmed a
// transmission of the return, read from the filing snapshot of its form.

#include <string>

namespace ledger::review {

// The last filed value of a field in the first copy of a form of the current
// return; "0" for an empty numeric field or when the form has no snapshot.
std::string getFieldValue4ReFile(const std::string& field, const std::string& form);

}  // namespace ledger::review
