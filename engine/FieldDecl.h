#pragma once
// What a form type declares of a field once (its name, default, wording and
// how its page shows it), shared by every copy of the form in both returns,
// and the text of a field that reads its declaration until a form gives the
// field its own.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/FieldShow.h"
#include "engine/KeptText.h"

namespace ledger {

// A text of a field that reads its declaration until it is given one of its
// own; it reads like the std::string it stands for. A text given to a field
// is kept once for the process (`keptText`): the copies of both returns
// that a form words alike share it.
class DeclText {
 public:
  DeclText() = default;
  explicit DeclText(const std::string& shared) : text_(&shared) {}
  DeclText& operator=(std::string_view text) {
    text_ = &keptText(text);
    return *this;
  }
  DeclText& operator=(const std::string& text) { return *this = std::string_view(text); }
  DeclText& operator=(const char* text) { return *this = std::string_view(text ? text : ""); }

  const std::string& str() const { return text_ ? *text_ : none(); }
  operator const std::string&() const { return str(); }
  bool empty() const { return str().empty(); }
  std::size_t size() const { return str().size(); }
  const char* c_str() const { return str().c_str(); }
  std::string substr(std::size_t pos, std::size_t n = std::string::npos) const { return str().substr(pos, n); }

  friend bool operator==(const DeclText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const DeclText& a, const char* b) { return a.str() == b; }
  friend bool operator==(const std::string& a, const DeclText& b) { return a == b.str(); }
  friend bool operator==(const char* a, const DeclText& b) { return b.str() == a; }
  friend bool operator==(const DeclText& a, const DeclText& b) { return a.str() == b.str(); }
  friend std::string operator+(const DeclText& a, const std::string& b) { return a.str() + b; }
  friend std::string operator+(const std::string& a, const DeclText& b) { return a + b.str(); }
  friend std::string operator+(const DeclText& a, const char* b) { return a.str() + b; }
  friend std::string operator+(const char* a, const DeclText& b) { return a + b.str(); }
  friend std::ostream& operator<<(std::ostream& out, const DeclText& t);

 private:
  static const std::string& none();
  const std::string* text_ = nullptr;
};

struct FieldDecl {
  FieldDecl(std::string_view name, const std::string& defaultValue, const char* label, const FieldShow& show);
  FieldDecl(const FieldDecl&) = delete;
  FieldDecl& operator=(const FieldDecl&) = delete;

  // What a copy declaring the field again is matched by stands first, in
  // one cache line: the name, the default, where the label came from and
  // its hash, and the page view.
  std::string name;  // first: a field finds its declaration from its name (FieldData::declaration)
  const std::string* defaultValue;  // kept once for the process
  // The text the label was copied from, and the label's hash: a copy
  // declaring from the same table again is matched without reading the
  // label kept here.
  const char* labelFrom = nullptr;
  std::uint64_t labelHash = 0;
  const FieldShow* show;  // kept once for the process: most fields show alike
  // Kept once for the process (`keptText`): the forms word many lines alike.
  DeclText label;
  FieldDecl* sameName = nullptr;  // the next declaration of this name
  std::uint32_t slot = 0;  // the name's place among the form's field names
};

static_assert(std::is_standard_layout_v<FieldDecl>, "a declaration is found from the address of its name");

// The declarations of one form name. They live as long as the process: a
// declaration is found again, not made again, when a form starts once more.
class DeclTable;

DeclTable& declTable(std::string_view formName);
// The declaration with these attributes, made on first use.
const FieldDecl& declareField(DeclTable& table, std::string_view name, const char* def, const char* label,
                              const FieldShow& show);
// The place of a field name in the table; false when no copy declared it.
bool findSlot(const DeclTable& table, std::string_view name, std::uint32_t& slot);
// The field name at a place of the table.
const std::string& slotName(const DeclTable& table, std::uint32_t slot);
// How many field names the table holds.
std::size_t declaredNames(const DeclTable& table);
// The declaration of no field, for fields made outside a form.
const FieldDecl& undeclaredField();
// The memory every declaration of the process holds (with the kept keys
// of the links), for measurement.
std::size_t declarationBytes();

}  // namespace ledger
