/*
 * Builds the text of the return's 2D barcode and of the statements' barcodes, and leaves them in
 * the shared Barcodes slots: 0 and 1 for the return, 2 and 3 for the statements. Each text is a
 * head laid out by a template's column widths, then code-and-value records joined by "-", framed
 * by a length and an end mark. Values come from form fields, methods called by name, or literals.
 * A text too long for one slot is split over its pair, and one over the limit is not placed. The
 * condense tables and barcode variables must be installed before generate_2D for their values to
 * appear.
 */
#include "print/core/Barcode2D.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/JurisdictionNames.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/common/FilingLines.h"
#include "print/core/Condense.h"
#include "print/core/PrintLists.h"
#include "print/core/PrintText.h"
#include "storage/WorkBook.h"

namespace ledger {

// Returns the pointer itself by reference, so a caller installs its own variables by assignment;
// they must outlive their use here. It starts at a default object, so calling through it works
// before anything is installed.
BarcodeVariables*& barcodeVariables() {
  static BarcodeVariables none;
  static BarcodeVariables* current = &none;
  return current;
}

namespace {

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Cuts, or pads with spaces on the right, to exactly `w` characters: "AB" at width 4 becomes "AB"
// and two spaces.
std::string fit(const std::string& v, std::size_t w) {
  const std::size_t n = charCount(v);
  return n >= w ? firstChars(v, w) : v + std::string(w - n, ' ');
}

// A value put in front of zeros to its width; a longer one is reported and kept whole.
std::string zeroPad(const std::string& v, std::size_t w, const std::string& what) {
  const std::size_t n = charCount(v);
  // This test has to precede the subtraction below: both counts are unsigned, so a longer value
  // would wrap to a huge run of zeros.
  if (n > w) {
    MsgBox("Field over size: " + what);
    return v;
  }
  return std::string(w - n, '0') + v;
}

// Gives whole units or, with `cents`, hundredths without a decimal point. A negative is marked by
// "&", which leaves "-" to separate records: -12.5 with cents becomes "&1250". `month` pads to two
// digits, so 3 becomes "03".
std::string amount(double d, bool cents, bool month = false) {
  const double r = std::round(cents ? d * 100 : d);
  const char* f = month ? "%02.0f" : "%.0f";
  return d < 0 ? "&" + format(f, -r) : format(f, r);
}

// Drops dashes because one inside a value would read as the separator before the next record.
std::string stripped(const std::string& v) {
  std::string out;
  for (char c : v)
    if (c != '-' && c != ' ') out += c;
  return out;
}

// A "$" source's result (from `call`) or a literal, as text for type "A" and
// as a number for every other type.
template <class Call>
void methodOrLiteral(const std::string& s, bool text, Call call, std::string& v, double& d) {
  // Only one of `v` and `d` is set; the other keeps the caller's empty or zero start, which
  // appendRecord needs to recognize a line with nothing to report.
  const std::string raw = !s.empty() && s[0] == '$' ? call(s.substr(1)) : s;
  if (text)
    v = raw;
  else
    d = Value(raw).num();
}

// Appends the record of a line with something to report: "-" between
// records, the agency code, the value formatted by the line's type.
void appendRecord(std::string& body, bool& first, const std::string& code, const std::string& type,
                  double d, const std::string& v, bool months, const std::string& unknownType) {
  // A skipped line leaves `first` alone, so the separator appears only between records really
  // written.
  if (d == 0 && v.empty()) return;
  std::string value;
  if (type == "$" || type == "N") value = amount(d, false);
  else if (type == "$/C") value = amount(d, true);
  else if (months && type == "M") value = amount(d, false, true);
  else if (type == "A") value = stripped(latin1Text(v));
  else MsgBox("Undefined field type on form Field: " + unknownType);
  if (!first) body += "-";
  first = false;
  body += code + value;
}

// The template's lines that carry a value: four columns, neither empty nor a comment.
std::vector<std::vector<std::string>> templateLines(const std::string& path) {
  std::vector<std::vector<std::string>> out;
  for (const std::string& line : printtext::split(printtext::readFile(path), "\r\n")) {
    if (line.empty() || line[0] == '#') continue;
    auto cols = printtext::split(line, "|");
    if (cols.size() < 4) continue;  // a line without its four columns gives nothing
    out.push_back(std::move(cols));
  }
  return out;
}

// The framed text: a 4-digit length (of the whole text, in characters),
// the head and records, "-EOD".
std::string frame(const std::string& body) {
  // The 8 is the four length digits plus the four characters of "-EOD": a body of 100 characters
  // starts with "0108".
  return format("%04d", static_cast<int>(charCount(body)) + 8) + body + "-EOD";
}

// Puts a framed text into pair `pair` (slots first and first + 1).
int place(const std::string& text, std::size_t first, std::size_t slot) {
  // The result is the number of slots used (0, 1 or 2), which run_generate_SFD_2D adds up.
  Barcodes& b = barcodes();
  const std::size_t n = charCount(text);
  if (n > static_cast<std::size_t>(BARCODELENGTHLIMIT)) {
    b.text[first] = b.text[first + 1] = "";
    return 0;
  }
  if (n > static_cast<std::size_t>(MAXBARCODELENGTH)) {
    const std::size_t k = n / 2 + 1;  // (N + 1) / 2, halves rounded up
    b.text[first] = firstChars(text, k);
    // The cut is taken at the byte size of the first `k` characters, so no multibyte character is
    // divided. A text of 1000 characters splits into 501 and 499, one of 1001 into 501 and 500.
    b.text[first + 1] = text.substr(firstChars(text, k).size());
    b.split[first] = b.split[first + 1] = true;
    return 2;
  }
  b.text[slot] = text;
  return 1;
}

bool hasT2203Income(const std::string& j) {
  const std::string line = lineFromProvMJ(j);
  // The amount is rounded first, so 0.4 counts as no income.
  return !line.empty() && std::round(getFieldValue(line, "T2203").num()) != 0;
}

// Takes a source split as field, "province", then candidate forms. Each candidate that applies
// overwrites `d`, so the last one wins and their order in the table matters; 0 when none applies.
double provincialValue(const std::vector<std::string>& parts) {
  const std::string& field = parts[0];
  const std::string& p = engine().currProvince;
  const bool mj = getFieldValue("self_employ_province", "ID").text() == "MJ";
  double d = 0;
  for (std::size_t i = 2; i < parts.size(); ++i) {
    const std::string& c = parts[i];
    if (!p.empty() && c.compare(0, 2, p) == 0 && !printtext::endsWith(c, "MJ") && !printtext::endsWith(c, "MJR")) {
      // In the "MJ" case the province's plain 428 and (S11) are passed over, so "ON428" does not
      // supply the value but "ON428MJ" can, further down.
      if (mj && (c == p + "428" || c == p + "(S11)")) continue;
      d = getFieldValue(field, c).num();
      continue;
    }
    if (!mj || c.size() < 2) continue;
    const std::string first2 = c.substr(0, 2);
    if (c.rfind("T2203", 0) == 0 && c.size() > 5) {
      const std::string j = c.substr(c.size() - 2);
      if (!hasT2203Income(j)) continue;
      // The character before the two-letter jurisdiction picks the field: "T2203-AB" reads "AB_"
      // and the field name, "R" there does so only for the current province, and anything else
      // reads the field name without a prefix.
      const char third = c[c.size() - 3];
      if (third == 'R') {
        if (j == p) d = getFieldValue(j + "_" + field, "T2203").num();
      } else if (third == '-') {
        d = getFieldValue(j + "_" + field, "T2203").num();
      } else {
        d = getFieldValue(field, "T2203").num();
      }
    } else if (printtext::endsWith(c, "428MJ")) {
      if (hasT2203Income(first2)) d = getFieldValue(field, c).num();
    } else if (printtext::endsWith(c, "479MJ")) {
      // The "MJ" ending only marks the condition; the value is read from the five-character form
      // name, "ON479" for "ON479MJ".
      if (hasT2203Income(first2)) d = getFieldValue(field, c.substr(0, 5)).num();
    }
  }
  return d;
}

// The records of a return table ("Field" or "Sfield").
void tableRecords(const FilingCodeTable& table, std::string& body, bool& first) {
  for (const FilingCodeRow& r : table.rows()) {
    const bool text = r.type == "A";
    std::string v;
    double d = 0;
    const std::string& s = r.source;
    if (!s.empty() && s[0] == '(') {
      // The parentheses are dropped before splitting; a lone "(" yields an empty string instead of
      // a wrapped length.
      const auto parts = printtext::split(s.size() >= 2 ? s.substr(1, s.size() - 2) : std::string(), ",");
      if (parts.size() >= 3 && parts[1] == "province")
        d = provincialValue(parts);
      else if (parts.size() >= 2 && text)
        v = getFieldValue(parts[0], parts[1]).text();
      else if (parts.size() >= 2)
        d = getFieldValue(parts[0], parts[1]).num();
    } else {
      methodOrLiteral(s, text, [&](const std::string& m) { return table.callValue(m).value_or(""); }, v, d);
    }
    appendRecord(body, first, r.number, r.type, d, v, true, r.type);
  }
}



}  // namespace

void generate_2D(const std::string& helpDir) {
  WorkBook& wb = thisWorkBook();
  // The flag stays set while the head and both tables read their values, and is cleared once the
  // text is placed.
  wb.in2D = true;
  std::string body;
  // The name is appended directly, so `helpDir` must end with its separator.
  for (const auto& c : templateLines(helpDir + "2D")) {
    // A negative width becomes 0 before the cast, which would otherwise turn it into an enormous
    // size.
    const std::size_t w = static_cast<std::size_t>(std::max(0, std::atoi(c[0].c_str())));
    const std::string &kind = c[1], &type = c[2], &source = c[3];
    std::string v;
    if (kind == "0") {
      v = source;
    } else if (kind == "1") {
      const auto ref = printtext::split(source, ",");
      const Value value = getFieldValue(ref[0], ref.size() > 1 ? ref[1] : std::string());
      v = value.text();
      if (value.isNumber()) {
        const auto dot = v.find('.');
        // Two or more decimals are cut off, not rounded: "12.99" becomes "12", while "12.5" stays
        // whole.
        if (dot != std::string::npos && v.size() - dot > 2) v.erase(dot);
      }
    } else if (kind == "2") {
      v = barcodeVariables()->call(source).value_or("");
    } else {
      MsgBox("Undefined second parameter: " + kind);
    }
    // Conversion comes before fitting, so widths are measured on the text that goes into the
    // barcode.
    v = latin1Text(v);
    if (type == "@") {
      v = fit(v, w);
    } else if (type == "A") {
      std::string digits;
      for (char ch : v)
        if (ch != '.') digits += ch;
      v = fit(digits, w);
    } else if (type == "N") {
      v = zeroPad(v, w, source);
    } else if (type == "$+") {
      // A negative amount is reported as all zeros in this column.
      v = zeroPad(!v.empty() && v[0] == '-' ? std::string(w, '0') : v, w, source);
    } else {
      MsgBox("Undefined third parameter: " + type);
    }
    body += v;
  }
  // One flag serves both tables, so the second continues the first's records with a "-".
  bool first = true;
  const CondenseTables& t = condenseTables();
  if (t.field) tableRecords(*t.field, body, first);
  if (t.sfield) tableRecords(*t.sfield, body, first);
  Barcodes& b = barcodes();
  // Both slots are emptied first because an unsplit text fills only slot 0, and slot 1 would keep
  // an earlier second half.
  b.text[0] = b.text[1] = "";
  const std::string text = frame(body);
  if (place(text, 0, 0) == 0)
    b.withheld = "No 2D barcode: its text would hold " + std::to_string(charCount(text)) + " characters, more than the " +
                 std::to_string(BARCODELENGTHLIMIT) + " its symbols take.";
  wb.in2D = false;
}

namespace {

struct StatementMark {
  const char* prefix;
  const char* mark;
};
constexpr StatementMark kStatements[] = {
    {"T776", "1"},  {"T2125", "1"}, {"T2121", "1"},      {"T2042", "1"}, {"T5013", "1"},
    {"T777", "2"},  {"TL2", "2"},   {"T2091(IND)", "2"}, {"T1255", "2"},
};

bool marked(const FormData& copy) {
  const std::string& name = copy.formName();
  const FieldData* f = copy.field("netfile");
  // The first matching prefix decides: the copy counts only if its "netfile" field displays that
  // prefix's mark, and a copy without the field does not count.
  for (const StatementMark& m : kStatements)
    if (name.rfind(m.prefix, 0) == 0) return f && dispValueOf(f) == m.mark;
  return false;
}

std::string answerText(const FilingAnswer& a) {
  if (a.kind == FilingAnswer::Kind::YesNo) return a.yes ? "Y" : "N";
  return a.text;
}

}  // namespace

// `n` is the number of statement slots already used, 0 or 1 as called below; it gives both the
// printed statement number (n + 1) and the slot (2 + n).
int generate_2D_SFD(FormData& copy, int n, const std::string& helpDir) {
  // For a form that is not a FilingLines this is null: method sources come out empty and no
  // records follow the head.
  const FilingLines* lines = dynamic_cast<const FilingLines*>(&copy);
  const std::string form = copy.formName();
  const std::string copyText = std::to_string(copy.copyIndex());
  const std::string retText = std::to_string(copy.taxpayer() ? copy.taxpayer()->index : 0);
  std::string body;
  for (const auto& c : templateLines(helpDir + form + ".2D")) {
    const std::size_t w = static_cast<std::size_t>(std::max(0, std::atoi(c[0].c_str())));
    const std::string &kind = c[1], &type = c[2], &source = c[3];
    std::string v;
    if (kind == "0") {
      v = source == "SFD_number" ? format("%d", n + 1) : source;
    } else if (kind == "1") {
      const auto ref = printtext::split(source, ",");
      // A field named alone is read from this very copy of this return; one with a form name goes
      // through the ordinary lookup.
      v = ref.size() == 1 ? getFieldValue(source, form, copyText, retText).text()
                          : getFieldValue(ref[0], ref[1]).text();
    } else if (kind == "2") {
      v = lines ? answerText(lines->accessor(source)) : std::string();
    } else {
      MsgBox("Undefined second parameter: " + form + " " + kind);
    }
    v = latin1Text(v);
    if (type == "A ") {
      v = fit(trim(v), w);
    } else if (type == "A+") {
      v = trim(v).empty() ? std::string(w, '0') : fit(trim(v), w);
    } else if (type == "N ") {
      // Here an empty or "0" value leaves the column blank, whereas "N+" fills it with zeros.
      v = trim(v).empty() || v == "0" ? std::string(w, ' ') : zeroPad(v, w, source);
    } else if (type == "N+") {
      v = zeroPad(v, w, source);
    } else if (type == "$+") {
      v = zeroPad(!v.empty() && v[0] == '-' ? std::string(w, '0') : v, w, source);
    } else {
      MsgBox("Undefined third parameter: " + form + " " + type);
    }
    body += v;
  }
  bool first = true;
  for (int i = 0; lines && i < lines->fieldCount; ++i) {
    const std::string code = lines->getNetfileFieldName(i), type = lines->getNetfileFieldType(i),
                      s = lines->getNetfileFieldValueType(i);
    const bool text = type == "A";
    std::string v;
    double d = 0;
    if (!s.empty() && s[0] == '(') {
      const std::string inner = s.size() >= 2 ? s.substr(1, s.size() - 2) : std::string();
      // Only the name before the first comma is used; the form is always the copy's own.
      d = getFieldValue(inner.substr(0, inner.find(',')), form, copyText, retText).num();
    } else {
      methodOrLiteral(s, text, [&](const std::string& m) { return answerText(lines->accessor(m)); }, v, d);
    }
    appendRecord(body, first, code, type, d, v, false, form + " " + type);
  }
  return place(frame(body), 2, static_cast<std::size_t>(2 + n));
}

void run_generate_SFD_2D(const std::string& helpDir) {
  Barcodes& b = barcodes();
  int s = 0;
  // Registration order, so that which statement is number 1 never depends
  // on how the form table happens to be enumerated.
  for (FormBase* type : engine().current().allForms.values())
    for (FormData* copy : type->formDatas) {
      if (marked(*copy)) {
        // Once two slots are used, further statements are only counted, not generated; the count
        // going past 2 is what matters.
        if (s >= 2)
          ++s;
        else
          s += generate_2D_SFD(*copy, s, helpDir);
      }
      // Statements appear only if all fit in the two slots. One plain text followed by a split one
      // gives 1 + 2 = 3, so both slots are blanked rather than printing a partial set; a count of
      // 0 clears what an earlier run left.
      if (s == 0 || s > 2) b.text[2] = b.text[3] = "";
    }
}

}  // namespace ledger
