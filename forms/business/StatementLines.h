#pragma once
// What the business and rental statements share of their filing lines: the
// table of coded lines (every line a whole-dollar amount, its value the
// copy's own line or, for a line that always files, its value method of the
// same name) and the flag that says whether a copy is filed at all.

#include <span>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FormData.h"
#include "forms/common/FilingLines.h"

namespace ledger::statement {

struct CodedLine {
  const char* code;
  bool method;  // the value is the accessor "line<code>", not the field
};

// Puts the lines into the copy's table in the order given (the table sorts
// them by code once they are declared).
inline void addCodedLines(FilingLines& table, std::span<const CodedLine> lines) {
  table.fieldCount = 0;
  for (const CodedLine& l : lines) {
    const std::string line = std::string("line") + l.code;
    table.add_netfile_field(l.code, "$", l.method ? "$" + line : "(" + line + ")");
  }
}

// "1" when one of the lines (declared sources of the flag) is not 0, a loss
// included; "" otherwise.
inline void storeFiledFlag(std::span<const char* const> lines) {
  for (const char* l : lines)
    if (fieldNumber(l) != 0) return FormData::storeWhole(1);
  FormData::storeText("");
}

}  // namespace ledger::statement
