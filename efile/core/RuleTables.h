#pragma once
// The tables of the older coded filing output: the structure table of the
// interchange and the rule table of the current filing source, read from
// tab-separated resource files of the help folder ("X12" holds the structure
// table, then the main return's rule table, each ended by a row "EOF"; each
// statement form and "CAIS" have a rule table of their own) into the work
// book's `rulesStruct` and `rules`.
#include <string>

namespace ledger::rules {

inline constexpr int kStructRows = 150;
inline constexpr int kRuleRows = 2000;
inline constexpr int kCells = 8;

// Every cell of the table set to "".
void clearRulesStructArray();
void clearRulesArray();

// The structure table from "X12" of `helpDir`, from row 0 on; sets
// `rulesStructCount` and `X12ReadLine` (the lines taken, up to and with
// its "EOF"). A file of more rows than the table holds is refused with a
// message naming it: false, the table left empty.
bool parseRulesStruct(const std::string& helpDir);
// The rule table of file `name` of `helpDir` ("X12": from line
// `X12ReadLine` on), from row 0 on; sets `rulesCount`. False, the table
// left empty, for a file of more rows than the table holds.
bool parseRules(const std::string& helpDir, const std::string& name);

}  // namespace ledger::rules
