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

#include "engine/field/FieldShow.h"
#include "engine/memory/KeptText.h"

namespace ledger {

// The declarations of one form name. They live as long as the process: a
// declaration is found again, not made again, when a form starts once more.
class DeclTable;

// A text of a field that reads its declaration until it is given one of its
// own; it reads like the text it stands for, followed by a NUL. A text
// given to a field is kept once for the process (`keptText`): the copies of
// both returns that a form words alike share it.
class DeclText {
 public:
  DeclText() = default;
  // `number`: a kept text's number, kNoKeptText for none.
  explicit DeclText(std::uint32_t number) : number_(number) {}
  DeclText& operator=(std::string_view text) {
    number_ = detail::keptTextNumber(text);
    return *this;
  }
  DeclText& operator=(const std::string& text) { return *this = std::string_view(text); }
  DeclText& operator=(const char* text) { return *this = std::string_view(text ? text : ""); }

  std::string_view str() const { return number_ == kNoKeptText ? std::string_view("") : detail::keptTextAt(number_); }
  operator std::string_view() const { return str(); }
  bool empty() const { return str().empty(); }
  std::size_t size() const { return str().size(); }
  const char* c_str() const { return str().data(); }
  std::string substr(std::size_t pos, std::size_t n = std::string::npos) const {
    return std::string(str().substr(pos, n));
  }

  friend bool operator==(const DeclText& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const DeclText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const DeclText& a, const char* b) { return a.str() == b; }
  friend bool operator==(const DeclText& a, const DeclText& b) { return a.str() == b.str(); }
  friend std::string operator+(const DeclText& a, std::string_view b) { return detail::joined(a.str(), b); }
  friend std::string operator+(std::string_view a, const DeclText& b) { return detail::joined(a, b.str()); }
  friend std::ostream& operator<<(std::ostream& out, const DeclText& t);

 private:
  std::uint32_t number_ = kNoKeptText;
};

struct FieldDecl {
  // `defaultValue`: the number of the default's kept text.
  FieldDecl(std::string_view name, std::uint32_t defaultValue, const char* label, const FieldShow& show);
  FieldDecl(const FieldDecl&) = delete;
  FieldDecl& operator=(const FieldDecl&) = delete;

  // The declared default, kept once for the process.
  const std::string_view& defaultValue() const { return detail::keptTextAt(default_); }
  // The form's wording for the line, kept once for the process (`keptText`):
  // the forms word many lines alike. Empty when the form gave none.
  DeclText label() const { return DeclText(label_); }
  // The literal of the program's read-only image the wording was copied
  // from, nullptr when it came from elsewhere: a copy declaring from the
  // same literal again is matched without reading the wording.
  const char* labelAt() const;

  // A declaration takes 56 bytes (a couple's forms declare about twelve
  // thousand): its texts are held as kept texts' numbers, and where its
  // wording came from as an offset in the read-only image.
  std::string name;  // first: a field finds its declaration from its name (FieldData::declaration)
  const FieldShow* show;  // kept once for the process: most fields show alike
  std::uint32_t slot = 0;  // the name's place among the form's field names

  // Read through the members above (public, as the layout's rule asks).
  static constexpr std::uint32_t kNotInImage = 0xffffffffu;
  std::uint32_t default_;  // kept text numbers
  std::uint32_t label_ = kNoKeptText;
  std::uint32_t labelFrom_ = kNotInImage;  // offset in the read-only image
};

static_assert(sizeof(FieldDecl) <= 56, "a couple's forms declare about twelve thousand fields");
static_assert(std::is_standard_layout_v<FieldDecl>, "a declaration is found from the address of its name");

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
