#pragma once
// The older coded filing output: the return and the statements marked for
// filing written as one interchange file of segments (an identifier, its
// elements each after a "*", then "!"), in the order the structure table of
// "X12" lays out and with the groups of each filing source's rule table
// (efile/core/RuleTables.h). Nothing in the program starts it: every filing
// and the review go through the NETFILE document; it stands complete, and
// its tests drive it.
//
// A run never changes the forms' own coded-line tables: each filing source's
// lines are copied into a working table of the generator, which resolves its
// value sources in place while the walk reads it, so the NETFILE document,
// the barcode and the condensed return still read their sources afterwards.
#include <string>
#include <vector>

namespace ledger {
class FormData;
}

namespace ledger::rules {

inline constexpr int kSourceRows = 11;
inline constexpr int kCounterRows = 20;
inline constexpr int kMaxStatements = 6;
inline constexpr int kMaxSupplements = 3;

// ---- the run
// The review gate (outside the review pass), the filing source list, the
// save panel, the tables, the walk, the result sheet. During the review pass
// nothing is asked or written; problems become review items.
void output_netfile();

// ---- the filing source list (`x12Array`: form name, copy index, CAIS flag)
void clearX12Array();
// Main return; group 1 (the statements marked "1"); mark; group 2 (the
// harmonized statements' supplementary records); mark; group 3 (the
// statements marked "2"); mark; main return. False, with the agency's
// message and `errorno` -1, when the return has too many sources.
bool setX12Array();
// Makes entry `index` current: a group mark (or a place past the list's
// end) only sets `currRuleRow` 0;
// another entry makes its copy `currRulesSheet` (and `currVarSheet`) and
// takes that copy's coded lines into the working statement table.
void setCurr(int index);
// The rule table file of the current entry: its form type, or "CAIS".
std::string currentRuleFile();
// Opens output file 2, 10 or 20 for writing, cut to 0 bytes: 0, or -1 with
// a message. What the run writes to it is written to the file whole when it
// is closed (the way every file the filer names is written); a file that
// cannot be written then says so and sets `errorno`.
int openOutputFile(const std::string& path, int fileNumber);
void closeOutputFiles();

// ---- counters ("SENUM", "SEQNO")
void initVarArray();
void setVar(const std::string& name, int value);
int getVar(const std::string& name);

// ---- the walk of the structure table
int find_interchange();
void extract_X12();
// Walks structure rows from `row` with occurrence base `base` inside the
// loop `loopName`; the result of the last segment row walked (0 written,
// 1 no data or stopped, 2 an optional group absent).
int parse_Rules(int row, int base, const std::string& loopName);

// ---- groups of the current rule table
int extract_Group(const std::string& id, const std::string& group, const std::string& requirement,
                  int occurrence);
int find_Group(const std::string& group, const std::string& requirement, int occurrence);
int parse_Group(int& row);
int extract_Subgroup(const std::string& name);
int find_Subgroup(const std::string& name);
int parse_Subgroup(int& row);

// ---- the coded-line variables: 0 a value in `out`, -1 no more (or a name
// that is none of the six), -2 a mandatory line of the return without one.
int find_Variable(const std::string& name, std::string& out);

// ---- the working tables, as the variables read them
struct CodedLine {
  std::string code, type, source, mandatory, message, location;
};
struct WorkingTables {
  std::vector<CodedLine> field;      // copy 0 of "Field"
  std::vector<CodedLine> sfield;     // copy 0 of "Sfield"
  std::vector<CodedLine> statement;  // the current filing source's own
};
WorkingTables& working();

}  // namespace ledger::rules
