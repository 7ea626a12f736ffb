// The coded-line variables of the rule tables: the next line of the return
// or of the current statement that has a value, then that line's amount as
// the coded file writes it.
#include <cmath>
#include <string>
#include <vector>

#include "efile/core/NetfileXml.h"
#include "efile/core/RuleCalls.h"
#include "efile/core/RuleGenerator.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "storage/WorkBook.h"

namespace ledger::rules {

namespace {

std::vector<std::string> parts(const std::string& source) { return commaParts(inParentheses(source)); }

bool deferred(const std::string& form) {
  FormBase* type = engine().current().form(form);
  return type && type->internalField;
}

// Resolves an entry's value source in place: the return's tables write
// amounts with cents, a statement's whole dollars. `methods` answers "$".
// False when the method is not there (the run stops).
bool resolve(CodedLine& line, const FormData* methods, bool statement, bool sfield) {
  WorkBook& wb = thisWorkBook();
  std::string& source = line.source;
  const int decimals = statement ? 0 : 2;
  if (!source.empty() && source[0] == '$') {
    const std::string name = netfile::trim(source.substr(1));
    const Called c = callMethod(methods, name, std::nullopt);
    if (!c.found) {
      reportMissingMethod(methods, name);
      return false;
    }
    source = c.text;
  } else if (!source.empty() && source[0] == '(') {
    const std::vector<std::string> p = parts(source);
    if (p.size() >= 2 && p[1] == "province") {
      std::string value = "0";
      const std::string& province = engine().currProvince;
      for (std::size_t i = 2; i < p.size(); ++i) {
        if (province.size() < 2 || p[i].compare(0, 2, province) != 0) continue;
        value = fieldText(firstCopy(p[i]), p[0], decimals);
        line.message = p[0] + " on form " + p[i];
      }
      source = value;
    } else if (p.size() >= 2) {
      source = sfield && deferred(p[1]) ? std::string("0") : fieldText(firstCopy(p[1]), p[0], decimals);
      line.message = p[0] + " on form " + p[1];
    } else {
      source = fieldText(statement ? wb.currVarSheet : wb.currRulesSheet, p[0], decimals);
      line.message = p[0];
    }
  }
  return true;
}

// The next line of the return with a value: "Field" first, then "Sfield".
int returnCode(std::string& out) {
  WorkBook& wb = thisWorkBook();
  std::vector<CodedLine>& field = working().field;
  const FormData* fieldCopy = firstCopy("Field");
  const auto hasCode = [&](int i) { return i >= 0 && i < static_cast<int>(field.size()) && !field[static_cast<std::size_t>(i)].code.empty(); };
  if (hasCode(wb.fieldCurr)) {
    wb.in_field = 1;
    for (; hasCode(wb.fieldCurr); ++wb.fieldCurr) {
      CodedLine& line = field[static_cast<std::size_t>(wb.fieldCurr)];
      if (line.type != "A" && !resolve(line, fieldCopy, false, false)) return -1;
      if (line.type != "A" && !emptyValue(line.source)) {
        out = line.code;
        ++wb.fieldCurr;
        return 0;
      }
      if (line.mandatory == "M") {
        addReviewError("Mandatory field is missing: " + line.message, line.location);
        if (!wb.inReview) return -2;
      }
    }
  }
  wb.in_field = 0;
  std::vector<CodedLine>& sfield = working().sfield;
  const FormData* sfieldCopy = firstCopy("Sfield");
  for (; wb.subFieldCurr >= 0 && wb.subFieldCurr < static_cast<int>(sfield.size()) &&
         !sfield[static_cast<std::size_t>(wb.subFieldCurr)].code.empty();
       ++wb.subFieldCurr) {
    CodedLine& line = sfield[static_cast<std::size_t>(wb.subFieldCurr)];
    if (!resolve(line, sfieldCopy, false, true)) return -1;
    if (!emptyValue(line.source)) {
      out = line.code;
      ++wb.subFieldCurr;
      return 0;
    }
  }
  return -1;
}

// The next line of the current statement with a value; its code may itself
// be a method or a field.
int statementCode(std::string& out) {
  WorkBook& wb = thisWorkBook();
  std::vector<CodedLine>& table = working().statement;
  for (; wb.fieldCurr >= 0 && wb.fieldCurr < static_cast<int>(table.size()); ++wb.fieldCurr) {
    CodedLine& line = table[static_cast<std::size_t>(wb.fieldCurr)];
    if (!line.code.empty() && line.code[0] == '$') {
      const std::string name = netfile::trim(line.code.substr(1));
      const Called c = callMethod(wb.currVarSheet, name, std::nullopt);
      if (!c.found) {
        reportMissingMethod(wb.currVarSheet, name);
        return -1;
      }
      line.code = c.text;
    } else if (!line.code.empty() && line.code[0] == '(') {
      const std::vector<std::string> p = parts(line.code);
      line.code = p.size() >= 2 ? fieldText(firstCopy(p[1]), p[0]) : fieldText(wb.currVarSheet, p[0]);
    }
    if (line.code.empty()) continue;
    if (!resolve(line, wb.currVarSheet, true, false)) return -1;
    if (!emptyValue(line.source)) {
      out = line.code;
      ++wb.fieldCurr;
      return 0;
    }
  }
  return -1;
}

std::string wholeText(double value) { return fixedText(std::round(value) + 0.0, 0); }

// The amount of a line as the coded file writes it; -1 (with its message)
// for a type that has none. A return line's value that starts with "*" is
// already written so.
int amountOf(const CodedLine& line, bool starredAsIs, std::string& out) {
  const std::string& v = line.source;
  const double value = leadingNumber(v);
  if (line.type == "N") {
    out = "*" + fixedText(std::trunc(value) + 0.0, 0);
  } else if (line.type == "$") {
    out = starredAsIs && !v.empty() && v[0] == '*' ? v : wholeText(value);
  } else if (line.type == "$/C") {
    out = starredAsIs && !v.empty() && v[0] == '*' ? v : wholeText(value * 100);
  } else {
    errorMsg("Wrong format " + line.type + " found in field:" + line.code);
    return -1;
  }
  return 0;
}

}  // namespace

int find_Variable(const std::string& name, std::string& out) {
  WorkBook& wb = thisWorkBook();
  out.clear();
  if (name == "TIA_3_817") return returnCode(out);
  if (name == "TIA_7_817" || name == "TIA_9_817") return statementCode(out);
  if (name == "TIA_3_782") {
    const std::vector<CodedLine>& table = wb.in_field ? working().field : working().sfield;
    const int at = (wb.in_field ? wb.fieldCurr : wb.subFieldCurr) - 1;
    if (at < 0 || at >= static_cast<int>(table.size())) return -1;
    return amountOf(table[static_cast<std::size_t>(at)], true, out);
  }
  if (name == "TIA_7_782" || name == "TIA_9_782") {
    const std::vector<CodedLine>& table = working().statement;
    const int at = wb.fieldCurr - 1;
    if (at < 0 || at >= static_cast<int>(table.size())) return -1;
    return amountOf(table[static_cast<std::size_t>(at)], false, out);
  }
  return -1;
}

}  // namespace ledger::rules
