#pragma once
// Which files are this year's tax files. Open reads and Save writes only a
// file whose name has this year's extension (".X19"): last year's ".X18" is
// read only by File > Start from Last Year's Return, and a save in this
// year's format over it would lose last year's return and every carry from
// it. A name is only the way to a file: through a symbolic link (or a chain
// of them) the file it leads to is the one read and written, so that file
// must be this year's too.

#include <string>

#include "platform/Files.h"  // kLastYearsTaxFileType, which no write replaces

namespace ledger {

// The path names a tax file of this year: its extension is ".X19" (in any
// case of letters), and so is that of the file it leads to.
bool isThisYearsTaxFile(const std::string& path);

// The path or the file it leads to is a tax file of this year, which
// carry-forward never reads as last year's.
bool leadsToThisYearsTaxFile(const std::string& path);

// Why Open does not read the file as this year's return; "" when it does.
std::string openRefusal(const std::string& path);

// Why Save does not write over the file; "" when it may.
std::string saveRefusal(const std::string& path);
// The same of `file`, the file `path` was found to lead to (empty when its
// links cannot be followed to an end): the writer asks it of the file it
// is about to replace, so that the file checked is the file written.
std::string saveRefusalOf(const std::string& path, const std::string& file);

// The file a tax file's path leads to, which Open reads and Save writes
// (the path itself when it is no link); empty when its links cannot be
// followed to an end.
std::string taxFileBehind(const std::string& path);

// The file name with this year's extension in place of its own, or added
// when it has none: "lastyear.X18" gives "lastyear.X19".
std::string withThisYearsExtension(const std::string& name);

}  // namespace ledger
