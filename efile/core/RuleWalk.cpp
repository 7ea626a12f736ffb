// The walk of the structure table: segment rows, loops over passes and over
// the filing sources, "SE" rows, and the two counters.
#include <string>

#include "efile/core/NetfileXml.h"
#include "efile/core/RuleCalls.h"
#include "efile/core/RuleGenerator.h"
#include "efile/core/RuleTables.h"
#include "engine/field/Value.h"
#include "storage/WorkBook.h"

namespace ledger::rules {

namespace {

// Counters are looked up by name in the first ten rows of `varArray` only.
constexpr int kNamedCounters = 10;

const WorkBook::Row& structRow(int row) { return thisWorkBook().rulesStruct[static_cast<std::size_t>(row)]; }

// Loads the rule table of the entry just made current.
void readCurrentRules() {
  WorkBook& wb = thisWorkBook();
  // parseRules has already shown its message and blanked the table by then; `errorno` is what
  // makes the callers stop the walk.
  if (!parseRules(netfile::helpDir(), currentRuleFile())) wb.errorno = 1;
}

void stopWithErrorNumber() { errorMsg("Error number:" + std::to_string(thisWorkBook().errorno)); }

// The group a loop named "LOOP_" + group ends on ("" for a shorter name).
std::string loopGroup(const std::string& loopName) { return loopName.size() < 6 ? std::string() : loopName.substr(5); }

// A segment row: its occurrences of the group, from the occurrence base.
// Sets `result` to the last one's; false when the walk must return at once
// (with `result` as the walk's).
bool segmentRow(const WorkBook::Row& row, int base, const std::string& loopName, int& r) {
  // Cell 2 is the mode and cell 4 the highest number of repeats. In mode "0" the occurrence number
  // runs on across the passes of the loop around it: with base 2 and 3 repeats it is 4, 5, 6. In
  // mode "1" it is 1 each time.
  WorkBook& wb = thisWorkBook();
  const std::string& mode = row[2];
  if (mode != "0" && mode != "1") {
    errorMsg("Unexpected type found:" + mode);
    wb.errorno = 1;
    return false;
  }
  const int most = wholeCell(row[4]);
  int last = 0;
  ++wb.level;
  for (int i = 1; i <= most; ++i) {
    const int occurrence = mode == "0" ? (base - 1) * most + i : 1;
    last = extract_Group(row[0], row[1], row[3], occurrence);
    if (wb.errorno != 0) return false;
    // A result of 2 from the group the loop is named after ends the whole pass. parse_Rules hands
    // the 2 up, and `loop` stops on it as on any result other than 0.
    if (mode == "0" && last == 2 && row[1] == loopGroup(loopName)) {
      --wb.level;
      r = 2;
      return false;
    }
    // Any other result than 0 ends only the repeats of this row; the walk goes on with the next
    // row.
    if (last != 0) break;
  }
  --wb.level;
  r = last;
  return true;
}

// The row after the loop's "ENDLOOP", or -1 (with its message) when the
// interchange ends first.
int afterLoop(int loopRow) {
  WorkBook& wb = thisWorkBook();
  const std::string& name = structRow(loopRow)[1];
  // Matching the name as well steps over the "ENDLOOP" rows of differently named loops nested
  // inside this one.
  for (int row = loopRow + 1; row < wb.rulesStructCount; ++row) {
    const WorkBook::Row& cells = structRow(row);
    if (cells[0] == "ENDLOOP" && cells[1] == name) return row + 1;
    if (cells[0] == "ENDINTERCHANGE") break;
  }
  errorMsg("End of INTERCHANGE when searching for ENDLOOP" + name);
  wb.errorno = 1;
  return -1;
}

// A loop's passes; false when the walk must return at once.
bool loop(int loopRow, int base) {
  WorkBook& wb = thisWorkBook();
  const WorkBook::Row& cells = structRow(loopRow);
  const std::string name = cells[1];
  const int most = wholeCell(cells[4]);
  // A loop whose name starts with "LOOP_TFS" makes one pass per filing source; other loops just
  // count passes.
  const bool sources = name.compare(0, 8, "LOOP_TFS") == 0;
  ++wb.level;
  // Each loop starts the "Sfield" lines from the top again; find_Variable moves this cursor on as
  // it hands out their codes.
  wb.subFieldCurr = 0;
  for (int i = 1; i <= most; ++i) {
    int pass = i;
    if (sources) {
      // While the index is still 0 nothing is loaded, and the pass works with the rule table
      // already in place. Later passes load the table of their own source, and a `currRuleRow` of
      // 0 after setCurr means there is no further source.
      if (wb.currx12arraynum > 0) {
        clearRulesArray();
        setCurr(wb.currx12arraynum);
        if (wb.currRuleRow == 0) {
          ++wb.currx12arraynum;
          break;
        }
        readCurrentRules();
      }
      // extract_X12 starts SEQNO at -1, so the first source pass makes it 0.
      setVar("SEQNO", getVar("SEQNO") + 1);
      if (wb.errorno != 0) {
        stopWithErrorNumber();
        return false;
      }
      ++wb.currx12arraynum;
      wb.fieldCurr = 0;
      pass = 1;
    }
    // The body gets a running pass number as its base: in an inner loop of 5 passes under base 2,
    // the passes are 6 to 10. Source loops use pass 1 throughout, so their occurrences start over
    // for each source.
    const int body = parse_Rules(loopRow + 1, pass + (base - 1) * most, name);
    if (wb.errorno != 0) return false;
    if (body != 0) break;
  }
  --wb.level;
  return true;
}

}  // namespace

void initVarArray() {
  WorkBook& wb = thisWorkBook();
  wb.varArray.assign(kCounterRows, {});
  wb.varArray[0] = {"SENUM", "0", ""};
  wb.varArray[1] = {"SEQNO", "0", ""};
}

// A name that is not in the table is passed over without a message, so initVarArray has to run
// first; getVar answers 0 for such a name.
void setVar(const std::string& name, int value) {
  WorkBook& wb = thisWorkBook();
  for (int i = 0; i < kNamedCounters && i < static_cast<int>(wb.varArray.size()); ++i)
    if (wb.varArray[static_cast<std::size_t>(i)][0] == name) wb.varArray[static_cast<std::size_t>(i)][1] = std::to_string(value);
}

int getVar(const std::string& name) {
  const WorkBook& wb = thisWorkBook();
  for (int i = 0; i < kNamedCounters && i < static_cast<int>(wb.varArray.size()); ++i)
    if (wb.varArray[static_cast<std::size_t>(i)][0] == name) return wholeCell(wb.varArray[static_cast<std::size_t>(i)][1]);
  return 0;
}

int find_interchange() {
  const WorkBook& wb = thisWorkBook();
  for (int row = 0; row < wb.rulesStructCount; ++row)
    if (structRow(row)[0] == "INTERCHANGE") return row;
  errorMsg("No INTERCHANGE start point");
  return -1;
}

void extract_X12() {
  WorkBook& wb = thisWorkBook();
  const int start = find_interchange();
  if (start < 0) {
    wb.errorno = 1;
    closeOutputFiles();
    return;
  }
  setVar("SENUM", -1);
  setVar("SEQNO", -1);
  wb.level = 1;
  // The output files are closed after this call whether or not the walk stopped on an error.
  parse_Rules(start + 1, 1, "");
  closeOutputFiles();
}

// Walks rows from `first` until an end row or an error, calling itself through `loop` for each
// nested loop body. The return value is the result of the last segment row, which `loop` reads as
// "stop" when it is not 0; errors travel separately in `errorno`.
int parse_Rules(int first, int base, const std::string& loopName) {
  WorkBook& wb = thisWorkBook();
  int r = 0;
  for (int row = first; row < wb.rulesStructCount;) {
    const WorkBook::Row& cells = structRow(row);
    const std::string& kind = cells[0];
    // An "SE" row first switches to the next source's rules and then falls through to segmentRow,
    // so it is also written as a segment under those rules.
    if (kind == "SE") {
      clearRulesArray();
      setCurr(wb.currx12arraynum);
      readCurrentRules();
      if (wb.errorno != 0) {
        stopWithErrorNumber();
        return r;
      }
      ++wb.currx12arraynum;
      wb.fieldCurr = 0;
    } else if (kind == "INTERCHANGE") {
      errorMsg("INTERCHANGE in INTERCHANGE");
      wb.errorno = 1;
      return r;
    } else if (kind == "ENDINTERCHANGE") {
      // The level is 1 outside all loops and one higher inside each, so another value here means a
      // loop was still open.
      if (wb.level != 1) {
        errorMsg("End of INTERCHANGE at level " + std::to_string(wb.level));
        wb.errorno = 1;
      }
      return r;
    } else if (kind == "LOOP") {
      if (!loop(row, base)) return r;
      row = afterLoop(row);
      if (row < 0) return r;
      continue;
    } else if (kind == "ENDLOOP") {
      return r;
    }
    if (!segmentRow(cells, base, loopName, r)) return r;
    if (wb.errorno != 0) return r;
    ++row;
  }
  return r;
}

}  // namespace ledger::rules
