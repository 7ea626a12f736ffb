#pragma once
// How a form page shows a field, declared with the field in its form's table
// and kept on the field for the page generator. The engine never reads it:
// what is stored and calculated does not depend on how the page looks.

#include <span>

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

// The province and territory codes, with "NR" outside Canada.
std::span<const Choice> provinceChoices();
// The same, and "MJ" for more than one jurisdiction.
std::span<const Choice> provinceOrMJChoices();

}  // namespace ledger
