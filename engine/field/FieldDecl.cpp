#include "engine/field/FieldDecl.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

// A declaration's report of a fast declaration that differs, and its text
// written out. The tables of a form's declarations are
// engine/field/FieldDeclTable.cpp, and so are the declaration's constructor
// and label: a start makes and compares every declaration there, and the
// calls stay within it.
namespace ledger {

void declaredFieldDiffers(std::string_view what, std::string_view name) {
  std::fprintf(stderr, "Field declared the fast way differs from the row-by-row way: %.*s, %.*s\n",
               static_cast<int>(what.size()), what.data(), static_cast<int>(name.size()), name.data());
  std::abort();
}

std::ostream& operator<<(std::ostream& out, const DeclText& t) { return out << t.str(); }

}  // namespace ledger
