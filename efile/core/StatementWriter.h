#pragma once
// The statement and T1135 writers: which copies of the return get a section
// in the filing document, with which template, and the limits on how many
// statements one return may file.
#include <string>

#include <libxml/tree.h>

namespace ledger {
class FormData;
}

namespace ledger::netfile {

inline constexpr const char* kTooManySupplements =
    "You aren't eligible to Netfile: more than 3 AgriStability and AgriInvest Programs Supplementary form SFD.";
inline constexpr const char* kTooManyStatements =
    "You aren't eligible to Netfile: more than 6 sources of self-employment and/or AgriStability and AgriInvest "
    "Programs and/or rental income(loss) and/or employment expense.";

// The section template a marked statement copy is written with ("" when it
// is not marked or has none: a T5013 of another business code), and whether
// a "CAIS" record follows it.
struct StatementTemplate {
  std::string name;
  bool marked = false;
  bool cais = false;
  bool firstPass = true;  // the statements of the first pass; the others follow
};
StatementTemplate statementTemplate(FormData& copy);

// Appends the sections of the return's marked statements under `parent`, in
// registration order; more than 6 statements ("CAIS" records included) or
// more than 3 supplements show their message, set the work book's `errorno`
// to -1 and end the writer.
void createXMLSFD1(xmlNode* parent, xmlNode* scope);
// Appends the records of T1135 category `category` (1 to 7) under `element`.
void createXMLT1135(xmlNode* element, xmlNode* scope, int category);

}  // namespace ledger::netfile
