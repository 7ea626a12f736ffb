#pragma once
// The check of a finished filing document against the agency's schema,
// before anything is sent or written.
#include <string>

namespace ledger::netfile {

// 1 valid; 0 not valid ("Netfile failed XSD validation." and the support
// sentence shown); -1 the schema cannot be read, -2 no schema parser, -3 the
// schema cannot be parsed, -4 no validation context; -5 the document cannot
// be read ("Failed to parse %s\n" with its path). The schema is read with the
// network off; what fails in the document is never shown or logged (it
// quotes the return's values).
int is_valid(const std::string& documentPath, const std::string& schemaPath);
// The same for a document held as text (`name` is what a parse failure
// calls it), read exactly as the saved file would be.
int isValidText(const std::string& documentText, const std::string& name, const std::string& schemaPath);

// What the filing says when the schema could not be used (results -1 to -4):
// the filing stops and nothing was sent.
std::string schemaUnusableMessage(const std::string& schemaPath);
// The sentence after "Netfile failed XSD validation.".
std::string supportSentence();

}  // namespace ledger::netfile
