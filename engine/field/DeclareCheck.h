#pragma once
// Built with LEDGER_CHECK_DECLARED_FIELDS, each field a copy makes the fast
// way (its declaration taken from the table's kept run, its default's store
// copied from the one made before) is checked on every call against what
// the row-by-row way makes, and a difference stops the program: one run of
// the whole test suite so built shows them equal.

#include <string>
#include <string_view>

namespace ledger {

struct FieldDecl;

#ifdef LEDGER_CHECK_DECLARED_FIELDS
inline constexpr bool kCheckDeclaredFields = true;
#else
inline constexpr bool kCheckDeclaredFields = false;
#endif

// Reports what differs from the row-by-row way and stops the program.
[[noreturn]] void declaredFieldDiffers(std::string_view what, std::string_view name);

inline void checkDeclaredRun(const FieldDecl& taken, const FieldDecl& matched, std::string_view name) {
  if (&taken != &matched) declaredFieldDiffers("declaration taken from the kept run", name);
}

}  // namespace ledger
