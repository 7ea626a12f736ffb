#pragma once
// The named accessors of the business, rental, farming and fishing
// statements (T2125, T776, T2042, T2121, T1163, T1164): identification
// numbers, period, name and address, answers, partnership share, web sites,
// partners 1 to 8, the value methods of the coded lines that always file
// ("$line8299" and the like), and on the farm program statements the
// telephone, contact person and program answers. One closed table per form,
// built once, from one family with the few rules that differ.

#include <string>
#include <vector>

#include "engine/model/FormData.h"
#include "forms/common/NamedAccessors.h"

namespace ledger::statement {

const AccessorTable<FormData>& t2125Accessors();
const AccessorTable<FormData>& t776Accessors();
const AccessorTable<FormData>& t2042Accessors();
const AccessorTable<FormData>& t2121Accessors();
const AccessorTable<FormData>& t1163Accessors();
const AccessorTable<FormData>& t1164Accessors();

// The reads of the family, straight from a copy's fields: the entered text
// of a text or check box, the number of an amount, a percentage (as its
// fraction) or a date part, the text the page shows. A field the copy lacks
// reads as empty and 0.
std::string copyText(const FormData& c, const std::string& name);
double copyNumber(const FormData& c, const std::string& name);
std::string copyShown(const FormData& c, const std::string& name);
bool copyFilled(const FormData& c, const std::string& name);
// The first T1163 copy of the return that owns `c` (of T1273 for a
// harmonized statement), whose contact, method, last year and telephone
// every T1164 (T1274) repeats; none while that form waits for its first use
// or holds no copy.
const FormData* firstProgramCopy(const FormData& c);
// The farm program statements' own names (telephone and fax, contact
// person, program answers, line 9969); `borrowsFirst` reads the first
// T1163 copy where a T1164 repeats it.
std::vector<AccessorTable<FormData>::Entry> programEntries(bool borrowsFirst);
// What the harmonized statements answer alike with T1163 and T1164: their
// identification, period, partners, telephone, contact person, program
// answers and the lines that always file, by the harmonized rules
// (`additional`: T1274, which repeats the first T1273).
std::vector<AccessorTable<FormData>::Entry> harmonizedEntries(bool additional);

}  // namespace ledger::statement
