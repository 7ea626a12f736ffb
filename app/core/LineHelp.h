#pragma once
// Where a line's help opens: the help page its anchor names ("<anchor>.htm"
// in the step-help folder's "ref/"), at the line's own section, since one
// page explains several lines. The help page generator names each line's
// section by the same rule, so the two cannot drift apart. A tick box that
// claims a line ("claim31600") opens the help of that line.

#include <optional>
#include <string>

namespace ledger {

class FieldData;

struct LineHelpPlace {
  std::string page;     // "s3rf3.htm"
  std::string section;  // "line10400": the id of the line's section on that page
};

// The id of a line's section on its help page.
std::string lineHelpSection(const FieldData& field);

// The page and section of a line's help; none for a line without a page.
std::optional<LineHelpPlace> lineHelpPlace(const FieldData& field);

// What names a line's help: its form and its own wording, "T1: 10400 Other
// employment income" (the field's name for a line declared without one).
std::string lineHelpTitle(const FieldData& field);

}  // namespace ledger
