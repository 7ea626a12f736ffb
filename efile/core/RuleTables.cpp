/*
 * Fills the work book's two row tables from tab-separated files: the text is cut into lines, the
 * lines into cells, and `read` drops blank and "#" rows and copies in the rest. parseRulesStruct
 * has to run before parseRules for "X12", because it leaves in `X12ReadLine` the line where that
 * file's second table begins. Both parse functions set the row count back to 0 but do not blank
 * old rows; the clear functions do that. A file that cannot be read gives no rows and still
 * returns true.
 */
#include "efile/core/RuleTables.h"

#include <vector>

#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "platform/Files.h"
#include "storage/WorkBook.h"

namespace ledger::rules {

namespace {

// A rule file is a few hundred lines; anything near this is not one.
constexpr std::size_t kMaxFileBytes = 4u << 20;

// The file's lines, cut at each "\r\n" (a bare "\n" stays inside its line);
// a missing or unreadable file has none.
std::vector<std::string> linesOf(const std::string& path) {
  std::string text;
  std::vector<std::string> lines;
  if (readRegularFile(path, kMaxFileBytes, text) != FileRefusal::None) return lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

// A line with n tabs gives n + 1 cells: "a\t\tb" becomes "a", "" and "b". The result has at least
// one cell even for an empty line, so `read` may look at cells[0] without a test.
std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return cells;
    start = tab + 1;
  }
}

std::string trimmedBlanks(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

void clear(std::vector<WorkBook::Row>& table, int rows) {
  table.assign(static_cast<std::size_t>(rows), WorkBook::Row{});
}

// Reads `lines` from `first` into `table` by the readers' rules; false when
// the table has no room for a row.
bool read(const std::vector<std::string>& lines, std::size_t first, bool structure,
          std::vector<WorkBook::Row>& table, int& count, int* linesTaken) {
  for (std::size_t i = first; i < lines.size(); ++i) {
    // Counted before any line is skipped, so blank lines, "#" rows and the "EOF" row are included:
    // with "EOF" at index 40 the count ends at 41, the index of the line after it.
    if (linesTaken) ++*linesTaken;
    if (lines[i].empty()) continue;
    std::vector<std::string> cells = cellsOf(lines[i]);
    if (cells[0] == "EOF") return true;
    if (structure)
      for (std::string& c : cells) c = trimmedBlanks(c);
    if (!cells[0].empty() && cells[0][0] == '#') continue;
    if (structure && cells[0].empty() && (cells.size() < 2 || cells[1].empty())) continue;
    if (cells.size() > static_cast<std::size_t>(kCells)) {
      MsgBox("Too many column");
      cells.resize(kCells);
    }
    // Tested only when a row is about to be stored, so a table of 150 rows takes exactly 150, and
    // blank or "#" lines after the last one do no harm.
    if (count >= static_cast<int>(table.size())) return false;
    WorkBook::Row& row = table[static_cast<std::size_t>(count)];
    // Cells beyond the end of a short line keep what the table held before.
    for (std::size_t c = 0; c < cells.size(); ++c) row[c] = cells[c];
    ++count;
  }
  return true;
}

}  // namespace

void clearRulesStructArray() {
  WorkBook& wb = thisWorkBook();
  clear(wb.rulesStruct, kStructRows);
  wb.rulesStructCount = 0;
}

void clearRulesArray() {
  WorkBook& wb = thisWorkBook();
  clear(wb.rules, kRuleRows);
  wb.rulesCount = 0;
}

bool parseRulesStruct(const std::string& helpDir) {
  WorkBook& wb = thisWorkBook();
  info("Loading rules structure table X12");
  wb.rulesStructCount = 0;
  wb.X12ReadLine = 0;
  if (read(linesOf(helpDir + "X12"), 0, true, wb.rulesStruct, wb.rulesStructCount, &wb.X12ReadLine)) return true;
  MsgBox(format("The structure table of X12 holds more than %d rows.", kStructRows));
  clearRulesStructArray();
  return false;
}

bool parseRules(const std::string& helpDir, const std::string& name) {
  WorkBook& wb = thisWorkBook();
  info("Loading rules table " + name);
  wb.rulesCount = 0;
  const std::size_t first = name == "X12" ? static_cast<std::size_t>(wb.X12ReadLine) : 0;
  if (read(linesOf(helpDir + name), first, false, wb.rules, wb.rulesCount, nullptr)) return true;
  MsgBox(format("The rule table %s holds more than %d rows.", name.c_str(), kRuleRows));
  clearRulesArray();
  return false;
}

}  // namespace ledger::rules
