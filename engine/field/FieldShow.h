#pragma once
// How a form page shows a field, declared with the field in its form's table
// and kept on the field for the page generator. The engine never reads it:
// what is stored and calculated does not depend on how the page looks.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/memory/KeptText.h"

namespace ledger {

// One answer of a drop-down list: the text stored and the text shown.
struct Choice {
  const char* value;
  const char* text;
};

// Tick boxes that answer one question together and that their form keeps
// exclusive (a yes/no pair, the marital status boxes): the page shows the
// question once with a drop-down of the boxes' answers; each box still
// stores "X" or nothing.
struct BoxGroup {
  const char* question;
};

// Which amount column of the page an amount stands in: the right-hand
// column of the form's totals, or the inner column of the amounts that add
// up to them.
enum class Column : unsigned char { Right, Inner };

struct FieldShow {
  const char* heading = nullptr;     // a section heading opening before the field
  const char* subheading = nullptr;  // a heading within the section
  std::span<const Choice> choices{};  // a text field with a fixed set of answers
  const BoxGroup* group = nullptr;   // a tick box answering this group's question
  const char* answer = nullptr;      // ... with this text in the group's list
  Column column = Column::Right;
  bool tick = false;                 // a text field the user ticks ("X") or leaves empty
  bool quebecOnly = false;           // a row of Quebec: jurisdiction "QC"
  // A row of one jurisdiction ("YT"): shown only on that jurisdiction's
  // variant of a page that has one; a page without one shows it to everyone.
  const char* jurisdiction = nullptr;

  // The jurisdiction whose row this is; nullptr: a row for everyone.
  constexpr const char* rowOf() const { return quebecOnly ? "QC" : jurisdiction; }
};

// Whether two views show a field alike (the same texts, answers and marks).
bool sameView(const FieldShow& a, const FieldShow& b);

class HelpPage;

// What one field holds of its own beside its declaration, made when a form
// gives it a view or a help page of its own (few fields have either): the
// view stands first, where a view's address points.
struct OwnedView {
  FieldShow view;
  const std::string_view* help = nullptr;  // a kept text's record; nullptr: none
};

// How the page shows one field of a copy: its declaration's view until a
// form changes it on this one field, which then holds a view of its own
// (the copies of a form share one until then). It reads and is written like
// the FieldShow it stands for: `f->show.heading = "..."`, `f->show.tick`,
// `f->show = row.show`; a write that changes nothing keeps the shared view.
class ShownAs {
  friend class HelpPage;
  // Each member below is a view of the one word every member of the union
  // begins with: the view's address, its lowest bit set when the field owns
  // it (an OwnedView).
  static const FieldShow& seen(std::uintptr_t bits) {
    return *reinterpret_cast<const FieldShow*>(bits & ~std::uintptr_t{1});
  }
  static OwnedView& ownedRecord(std::uintptr_t& bits);
  static FieldShow& owned(std::uintptr_t& bits) { return ownedRecord(bits).view; }

  template <class T, T FieldShow::*M>
  struct Member {
    std::uintptr_t bits;
    operator T() const { return seen(bits).*M; }
    T operator->() const { return seen(bits).*M; }
    Member& operator=(T v) {
      if (!(seen(bits).*M == v)) owned(bits).*M = v;
      return *this;
    }
    Member& operator=(const Member& other) { return *this = static_cast<T>(other); }
  };
  struct Choices {
    std::uintptr_t bits;
    operator std::span<const Choice>() const { return seen(bits).choices; }
    Choices& operator=(std::span<const Choice> v) {
      const std::span<const Choice> now = seen(bits).choices;
      if (now.data() != v.data() || now.size() != v.size()) owned(bits).choices = v;
      return *this;
    }
    Choices& operator=(const Choices& other) { return *this = static_cast<std::span<const Choice>>(other); }
    bool empty() const { return seen(bits).choices.empty(); }
    std::size_t size() const { return seen(bits).choices.size(); }
  };

 public:
  explicit ShownAs(const FieldShow& declared) : bits_(reinterpret_cast<std::uintptr_t>(&declared)) {}
  ~ShownAs();
  ShownAs(const ShownAs&) = delete;
  ShownAs& operator=(const ShownAs& other) { return *this = other.get(); }
  ShownAs& operator=(const FieldShow& show);

  const FieldShow& get() const { return seen(bits_); }
  operator const FieldShow&() const { return get(); }
  const char* rowOf() const { return get().rowOf(); }

  union {
    std::uintptr_t bits_;
    Member<const char*, &FieldShow::heading> heading;
    Member<const char*, &FieldShow::subheading> subheading;
    Choices choices;
    Member<const BoxGroup*, &FieldShow::group> group;
    Member<const char*, &FieldShow::answer> answer;
    Member<Column, &FieldShow::column> column;
    Member<bool, &FieldShow::tick> tick;
    Member<bool, &FieldShow::quebecOnly> quebecOnly;
    Member<const char*, &FieldShow::jurisdiction> jurisdiction;
  };
};

// The anchor of a field's help page, read from the word its view is read
// from (it stands with `ShownAs` in one union of the field): none until a
// form gives the field one, which then holds it beside a view of its own.
// It reads like the std::string it stands for.
class HelpPage {
 public:
  // A kept text is followed by a NUL, and so is no anchor's empty text.
  std::string_view str() const {
    const std::string_view* help = bits_ & 1 ? reinterpret_cast<const OwnedView*>(bits_ & ~std::uintptr_t{1})->help : nullptr;
    return help ? *help : std::string_view("");
  }
  operator std::string_view() const { return str(); }
  bool empty() const { return str().empty(); }
  std::size_t size() const { return str().size(); }
  const char* c_str() const { return str().data(); }
  HelpPage& operator=(std::string_view anchor);
  HelpPage& operator=(const std::string& anchor) { return *this = std::string_view(anchor); }
  HelpPage& operator=(const char* anchor) { return *this = std::string_view(anchor ? anchor : ""); }
  HelpPage(const HelpPage&) = delete;
  HelpPage& operator=(const HelpPage& other) { return *this = other.str(); }

  friend bool operator==(const HelpPage& a, std::string_view b) { return a.str() == b; }
  friend std::string operator+(const HelpPage& a, std::string_view b) { return detail::joined(a.str(), b); }
  friend std::string operator+(std::string_view a, const HelpPage& b) { return detail::joined(a, b.str()); }

 private:
  std::uintptr_t bits_;  // ShownAs's word
};

// The province and territory codes, with "NR" outside Canada.
std::span<const Choice> provinceChoices();
// The same, and "MJ" for more than one jurisdiction.
std::span<const Choice> provinceOrMJChoices();

}  // namespace ledger
