#pragma once
// The descriptions of the farm program codes, shown beside each code a
// farmer enters on the harmonized statements. They ship with the form pages
// as option lists, one file a section ("CAIS/agri<N>.js": 1 the commodity
// sales and purchases, 7 to 12 the sections of those numbers), each entry
//   <option value=''>CODE?DESCRIPTION</option>
// where ? is one separator character of any kind; in file 9 the description
// is followed by a tab and the code's unit.
//
// A file is read once, at its first use, and kept; an entry answers only for
// its whole code (the entry of "123" never answers for "12"), the first entry
// of a code in the file counting. A missing file, an empty code or a code
// without an entry gives "".

#include <string>

namespace ledger::code_descriptions {

// The description part of `code`'s entry in list file `file`.
std::string describe(int file, const std::string& code);
// The part of the description before its first tab, and the part after it
// up to the next tab (the unit of a section 9 code; "" without a tab).
std::string descriptionOf(int file, const std::string& code);
std::string unitOf(int file, const std::string& code);

// How many list files have been read so far (each at most once a folder).
int filesRead();

}  // namespace ledger::code_descriptions
