// The groups of the current rule table: finding an occurrence, walking its
// elements into one segment, the checks of each value, and subgroups.
#include <optional>
#include <string>
#include <vector>

#include "efile/core/NetfileXml.h"
#include "efile/core/RuleCalls.h"
#include "efile/core/RuleGenerator.h"
#include "engine/field/Value.h"
#include "engine/model/FormData.h"
#include "review/core/ReviewList.h"
#include "storage/WorkBook.h"

namespace ledger::rules {

namespace {

// The row is not checked against the table, so callers keep it below rulesCount. The reference is
// to the table itself: what is written through it stays there.
WorkBook::Row& ruleRow(int row) { return thisWorkBook().rules[static_cast<std::size_t>(row)]; }

std::size_t characters(const std::string& text) {
  std::size_t n = 0;
  // Continuation bytes are skipped, so "é" counts as one character against the length limits.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool onlyBlanks(const std::string& text) { return !text.empty() && text.find_first_not_of(' ') == std::string::npos; }

std::string withoutBlanksAround(const std::string& text) {
  const auto b = text.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

// The method a "$name" or "$name,n" cell calls on the current source's
// copy; a method the copy lacks is reported (the run stops). A value's
// method name loses the blanks around it; a condition's is taken exactly.
Called callCell(const std::string& cell, bool trimName) {
  const WorkBook& wb = thisWorkBook();
  // The cell must begin with "$", which both callers test. "$abc,2" gives the name "abc" and the
  // argument 2.
  const std::string rest = cell.substr(1);
  const std::size_t comma = rest.find(',');
  std::string name = comma == std::string::npos ? rest : rest.substr(0, comma);
  if (trimName) name = netfile::trim(name);
  std::optional<int> arg;
  if (comma != std::string::npos) arg = wholeCell(rest.substr(comma + 1));
  const Called c = callMethod(wb.currRulesSheet, name, arg);
  if (!c.found) reportMissingMethod(wb.currRulesSheet, name);
  return c;
}

// A condition of a "GROUP" row.
bool conditionHolds(const std::string& condition) {
  if (condition.empty()) return true;
  // A condition that is not a method call never holds, and its row is passed over without a
  // message.
  if (condition[0] != '$') return false;
  const Called c = callCell(condition, false);
  return c.found && c.yes;
}

// Resolves the value cell of an element row in place; false when a method
// it names is not there (the run stops).
bool resolveValue(WorkBook::Row& row) {
  WorkBook& wb = thisWorkBook();
  // The answer replaces the reference in the cell, so a later walk of the same row finds the value
  // and not its source.
  std::string& value = row[1];
  if (!value.empty() && value[0] == '$') {
    const Called c = callCell(value, true);
    if (!c.found) return false;
    value = c.text;
  } else if (!value.empty() && value[0] == '(') {
    // Kept as "field,form", the location lets addReviewError point to the field once the reference
    // is overwritten.
    row[7] = inParentheses(value);
    const std::vector<std::string> parts = commaParts(row[7]);
    const bool ofForm = parts.size() >= 2;
    const FormData* copy = ofForm ? firstCopy(parts[1]) : wb.currRulesSheet;
    const std::string form = ofForm ? parts[1] : wb.currRulesSheet ? wb.currRulesSheet->formName() : std::string();
    // A copy or field that is not there gives "0", so such an element does not count as missing.
    value = fieldText(copy, parts[0]);
    row[6] = parts[0] + " on form " + form;
  }
  return true;
}

// An element's value checked and written; false when the group must end
// (the run stops).
bool writeValue(WorkBook::Row& row) {
  WorkBook& wb = thisWorkBook();
  if (!resolveValue(row)) return false;
  const std::string& value = row[1];
  const std::string& requirement = row[3];
  const int least = wholeCell(row[4]);
  const int most = wholeCell(row[5]);
  const std::string& description = row[6];
  const std::string& location = row[7];
  // Blanks fail a mandatory element only when its length may vary; with equal limits they are a
  // legitimate fixed-width value. An "S" element fails only when empty.
  const bool missing = (requirement == "M" && value.empty()) ||
                       (requirement == "M" && least < most && onlyBlanks(value)) ||
                       (requirement == "S" && value.empty());
  if (missing) {
    addReviewError("Mandatory field is missing: " + description, location);
    // The review pass goes on after a problem so that it can list the later ones too; a filing run
    // stops at the first.
    if (!wb.inReview) {
      wb.errorno = 1;
      return false;
    }
  }
  const int length = static_cast<int>(characters(value));
  if (!value.empty() && (length < least || length > most)) {
    // Without a location there is no field to point a review item to, so this ends the group
    // during review as well.
    if (location.empty()) {
      errorMsg("Un-defined field in rule file: " + description);
      wb.errorno = 1;
      return false;
    }
    addReviewError("Invalid field length " + std::to_string(length) + ":" + description + "." +
                       "\nThe valid length is between " + std::to_string(least) + " and " +
                       std::to_string(most) + ".",
                   location);
    if (!wb.inReview) {
      wb.errorno = 1;
      return false;
    }
  }
  // The "*" stays in tmpBuff and goes out before the next value: "A", nothing and "B" give
  // "*A**B". Separators after the last value are never written.
  if (value.empty()) return true;
  std::string text = upperLatin(value);
  // Values of fixed length keep their blanks, as do "D" elements and an "S" element made only of
  // blanks. With limits 1 and 30, " Ann " becomes "ANN"; its length was checked before the trim.
  if (least < most && requirement != "D" && !(requirement == "S" && onlyBlanks(value)))
    text = withoutBlanksAround(text);
  wb.output_buff += wb.tmpBuff + text;
  wb.tmpBuff.clear();
  return true;
}

}  // namespace

void addReviewError(const std::string& text, const std::string& location) {
  const std::vector<std::string> parts = commaParts(location);
  if (parts.size() == 2) {
    review::add_review_list1(text, 1, parts[0], parts[1]);
    return;
  }
  // With no comma the whole location is a field of the current copy; without a current copy the
  // item is dropped.
  if (FormData* copy = thisWorkBook().currRulesSheet) review::add_review_list2(text, 1, location, *copy);
}

int find_Group(const std::string& group, const std::string& requirement, int occurrence) {
  WorkBook& wb = thisWorkBook();
  int counted = 0;
  for (int row = 0; row < wb.rulesCount; ++row) {
    const WorkBook::Row& cells = ruleRow(row);
    if (cells[0] != "GROUP" || cells[1] != group) continue;
    if (!conditionHolds(cells[2])) {
      // A condition also fails when its method is missing; errorno tells the two apart and ends
      // the search.
      if (wb.errorno != 0) return 0;
      continue;
    }
    // Only headings whose condition holds are counted: if the second of three fails, occurrence 2
    // is the third. The answer 0 means none, so a heading must stand on row 1 or later to be
    // found.
    if (++counted == occurrence) return row;
  }
  // Running past the last occurrence of a mandatory group is no error; only finding none at all
  // is.
  if (requirement == "M" && counted == 0) {
    errorMsg("No GROUP FOUND:" + group);
    return -1;
  }
  return 0;
}

int extract_Group(const std::string& id, const std::string& group, const std::string& requirement,
                  int occurrence) {
  WorkBook& wb = thisWorkBook();
  const int found = find_Group(group, requirement, occurrence);
  if (found < 0) {
    wb.errorno = 1;
    return 0;
  }
  if (found == 0) return 2;
  wb.output_buff = id;
  int row = found + 1;
  const int result = parse_Group(row);
  if (result == 0) {
    if (!wb.inReview && wb.file2) {
      std::string bytes;
      // The segment is converted whole at the last moment, since the checks and upper-casing
      // before it work on UTF-8.
      appendWindows1252(bytes, wb.output_buff + "!");
      std::fwrite(bytes.data(), 1, bytes.size(), wb.file2);
    }
    wb.output_buff.clear();
    // The counter moves in the review pass too, although nothing is written there.
    setVar("SENUM", getVar("SENUM") + 1);
  }
  return result;
}

// Returns 0 at the end of the group and 1 when its first element has no data or a value stops it.
// Several failures return 0 with errorno set, so the result alone does not show success.
int parse_Group(int& row) {
  WorkBook& wb = thisWorkBook();
  wb.tmpBuff.clear();
  for (int walked = 0; row < wb.rulesCount; ++row, ++walked) {
    wb.tmpBuff += "*";
    WorkBook::Row& cells = ruleRow(row);
    if (cells[0] == "ENDGROUP") return 0;
    const std::string& kind = cells[2];
    if (kind == "10") {
      const int sub = extract_Subgroup(cells[1]);
      if (sub == 1) {
        // Running out on the first row ends the group quietly, with nothing of the segment built
        // but its identifier. Further on, a half-built segment makes it an error.
        if (walked == 0) return 1;
        wb.errorno = 1;
        return 0;
      }
      // A subgroup that is not found, or that fails midway, also returns 0, so errorno has to be
      // read here.
      if (wb.errorno != 0) return 0;
    } else if (kind == "1") {
      if (!writeValue(cells)) return 1;
    } else if (kind == "2") {
      std::string text;
      const int found = find_Variable(cells[1], text);
      if (found == -1) {
        if (walked == 0) return 1;
        wb.errorno = 1;
        return 0;
      }
      if (found == -2) {
        wb.errorno = 1;
        return 0;
      }
      wb.output_buff += wb.tmpBuff + text;
      wb.tmpBuff.clear();
    } else if (kind == "3") {
      wb.output_buff += wb.tmpBuff + std::to_string(getVar(cells[1]));
      wb.tmpBuff.clear();
    }
  }
  return 0;
}

int find_Subgroup(const std::string& name) {
  const WorkBook& wb = thisWorkBook();
  for (int row = 0; row < wb.rulesCount; ++row) {
    const WorkBook::Row& cells = ruleRow(row);
    if (cells[0] == "SUBGROUP" && cells[1] == name) return row;
  }
  // Here -1 means absent, so unlike a group a subgroup may stand on row 0.
  return -1;
}

int extract_Subgroup(const std::string& name) {
  WorkBook& wb = thisWorkBook();
  const int found = find_Subgroup(name);
  if (found < 0) {
    errorMsg("No SUBGROUP FOUND:" + name);
    wb.errorno = 1;
    return 0;
  }
  ++wb.level;
  int row = found + 1;
  const int result = parse_Subgroup(row);
  --wb.level;
  return result;
}

int parse_Subgroup(int& row) {
  WorkBook& wb = thisWorkBook();
  for (bool first = true; row < wb.rulesCount; ++row, first = false) {
    const WorkBook::Row& cells = ruleRow(row);
    // The end row is tested before the "*" is added, so it leaves no separator behind for the
    // group's next element.
    if (cells[0] == "ENDSUBGROUP") return 0;
    wb.tmpBuff += "*";
    const std::string& kind = cells[2];
    if (kind == "1") {
      // The cell is written as it stands, without the lookup, length check and upper-casing of a
      // group's element.
      wb.output_buff += wb.tmpBuff + cells[1];
      wb.tmpBuff.clear();
    } else if (kind == "2") {
      std::string text;
      const int found = find_Variable(cells[1], text);
      // Only the first row may run out of lines quietly; parse_Group then decides whether the
      // group had begun. A mandatory line without a value (-2) is an error even here.
      if (found == -1 && first) return 1;
      if (found < 0) {
        wb.errorno = 1;
        return 0;
      }
      wb.output_buff += wb.tmpBuff + text;
      wb.tmpBuff.clear();
    }
  }
  return 0;
}

}  // namespace ledger::rules
