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

#include "engine/FieldShow.h"

namespace ledger {

struct FieldDecl {
  std::string name;
  std::string defaultValue;
  std::string label;
  FieldShow show;
  std::uint32_t slot = 0;  // the name's place among the form's field names
  FieldDecl* sameName = nullptr;  // the next declaration of this name
  // The text the label was copied from, and the label's hash: a copy
  // declaring from the same table again is matched without reading the
  // label kept here.
  const char* labelFrom = nullptr;
  std::uint64_t labelHash = 0;
};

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

// A text of a field that reads its declaration until it is given one of its
// own; it reads like the std::string it stands for.
class DeclText {
 public:
  DeclText() = default;
  explicit DeclText(const std::string& shared) : text_(reinterpret_cast<std::uintptr_t>(&shared)) {}
  DeclText(const DeclText& other) { *this = other; }
  DeclText& operator=(const DeclText& other) {
    if (this != &other) {
      if (other.owned()) return *this = std::string(other.str());
      release();
      text_ = other.text_;
    }
    return *this;
  }
  DeclText& operator=(std::string text) {
    if (owned()) {
      *held() = std::move(text);
    } else {
      text_ = reinterpret_cast<std::uintptr_t>(new std::string(std::move(text))) | kOwned;
    }
    return *this;
  }
  DeclText& operator=(const char* text) { return *this = std::string(text ? text : ""); }
  ~DeclText() { release(); }

  const std::string& str() const { return text_ ? *held() : none(); }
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
  // One word: the text read, its lowest bit set when the field owns it (a
  // string is never at an odd address).
  static constexpr std::uintptr_t kOwned = 1;
  static const std::string& none();
  bool owned() const { return (text_ & kOwned) != 0; }
  std::string* held() const { return reinterpret_cast<std::string*>(text_ & ~kOwned); }
  void release() {
    if (owned()) delete held();
    text_ = 0;
  }
  std::uintptr_t text_ = 0;
};

}  // namespace ledger
