#pragma once
// The carry templates (".car" files of the help folder): for each statement
// form of last year, which fields its statements take over into this year's
// form and how. The format is described in CarryStatements.cpp; the files
// are written at build time by tools/gen_cartemplates.cpp.

#include <string>
#include <vector>

namespace ledger {

struct CarryRecord {
  int kind = 0;        // 0 text, 1 whole number plus one, 2 renamed text, 3 constant, 4 sum
  std::string first;   // part 1
  std::string third;   // part 3 (kinds 2, 3 and 4)
};

// The records of a template's text, comments, empty lines and records of
// unknown kinds left out.
std::vector<CarryRecord> parseCarryTemplate(const std::string& text);
// The template of last year's form, none when it is missing or unreadable.
std::vector<CarryRecord> readCarryTemplate(const std::string& form);

}  // namespace ledger
