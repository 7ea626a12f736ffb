/*
 * Turns the rows of a filing table into FieldCode and FieldValue pairs under an XML element.
 * createXMLField drives it: a row's source text is parsed once and kept, sourceValue reads the
 * value from an accessor, a field, a list of provincial forms or a literal, zero values are
 * dropped, and typedValue shapes the rest. Provincial lists are the involved part: itemOf gives
 * each form name a rule, and applyItem applies that rule to the current return, whose income may
 * belong to one province or to several.
 */
#include "efile/core/ReturnLines.h"

#include <map>
#include <utility>

#include "efile/core/NetfileXml.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/JurisdictionNames.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "forms/common/FilingLines.h"
#include "forms/provincial/mj/OtherJurisdictions.h"

namespace ledger::netfile {

namespace {

// Gives at least one part, an empty one for an empty text, so parseSource may read parts[0]
// unchecked.
std::vector<std::string> splitTrimmed(const std::string& s) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = s.find(',', start);
    parts.push_back(trim(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

RowSource::Item itemOf(const std::string& name) {
  using R = RowSource::Rule;
  // Starts as the resident's rule, so "ON428" reads form ON428 for jurisdiction ON.
  RowSource::Item it{name, R::Resident, name.substr(0, 2), name};
  const std::size_t n = name.size();
  if (name.rfind("T2203", 0) == 0 && n >= 7) {
    it.jurisdiction = name.substr(n - 2);
    // The character before the jurisdiction picks the rule: T2203RON is Own, T2203-ON is Share,
    // and T2203ON, where it is the '3', is Line.
    const char third = name[n - 3];
    it.rule = third == 'R' ? R::T2203Own : third == '-' ? R::T2203Share : R::T2203Line;
    it.form = "T2203";
  } else if (endsWith(name, "428MJ")) {
    it.rule = R::MJForm;
  } else if (endsWith(name, "479MJ")) {
    it.rule = R::MJCredit;
    it.form = name.substr(0, 5);
  } else if (endsWith(name, "28MJR")) {
    // Suffixes are tested from specific to general: "ON428MJR" reads form ON428MJ here and
    // "ON479MJR" reads ON479 below. The plain MJ test further down would otherwise clear their
    // form.
    it.rule = R::MJOwnForm;
    it.form = name.substr(0, 7);
  } else if (endsWith(name, "79MJR")) {
    it.rule = R::MJOwnCredit;
    it.form = name.substr(0, 5);
  } else if (endsWith(name, "MJ") || endsWith(name, "MJR")) {
    it.form.clear();  // another multiple-jurisdiction form: never read as the resident's
  }
  return it;
}

// A field of copy 0 of a form of the current return as the writers read it;
// nothing for a form, copy or field the return lacks or a form still
// waiting for its first use.
Value roundRead(const std::string& field, const std::string& form) {
  FormBase* type = findForm(form, engine().currTaxpayer);
  if (!type || type->internalField) return {};
  FormData* copy = type->copy(0);
  FieldData* f = copy ? copy->field(field) : nullptr;
  return f ? roundValueOf(f) : Value();
}

// A text as it is, a number with two decimals; false when nothing was read.
bool readCents(const std::string& field, const std::string& form, std::string& out) {
  const Value v = roundRead(field, form);
  // out is left alone when nothing was read, so in applyItem an earlier item's value survives a
  // later miss. A number 12.5 comes out as "12.50".
  if (v.absent()) return false;
  out = v.isNumber() ? format("%.2f", v.num()) : v.text();
  return true;
}

double number(const std::string& field, const std::string& form) { return roundRead(field, form).num(); }

bool hasAllocatedIncome(const std::string& j) {
  const std::string line = lineFromProvMJ(j);
  return !line.empty() && number(line, "T2203") != 0;
}

// A zero T2203 line still files 1 when another jurisdiction with allocated
// income has a non-zero line at the same position.
bool sharedPositionFiles(const std::string& field) {
  if (field.size() <= 4) return false;
  // Drops the leading "line": "line56340" gives 56340, AB's entry at index 2, so BC's line56350 or
  // ON's line56320 can make it file when that jurisdiction has allocated income.
  const std::string code = field.substr(4);
  for (const MJRow& x : MJFields())
    for (std::size_t p = 0; p < x.lines.size(); ++p) {
      if (code != x.lines[p]) continue;
      for (const MJRow& y : MJFields()) {
        if (std::string(y.code) == x.code || std::string(y.lines[p]) == "50000") continue;
        if (hasAllocatedIncome(y.code) && number(std::string("line") + y.lines[p], "T2203") != 0)
          return true;
      }
    }
  return false;
}

void applyItem(const RowSource::Item& it, const std::string& field, bool mj, std::string& value) {
  using R = RowSource::Rule;
  const std::string& province = engine().currProvince;
  if (it.rule == R::Resident) {
    if (it.form.empty() || it.name.substr(0, 2) != province) return;
    // In the MJ case the residence's own 428 and (S11) items give nothing; its other plain forms
    // are still read.
    if (mj && (it.name == province + "428" || it.name == province + "(S11)")) return;
    readCents(field, it.form, value);
    return;
  }
  if (!mj) return;
  const std::string& j = it.jurisdiction;
  // A jurisdiction goes on if it has allocated income, passes if_self_employ_province or is the
  // current province; some of the rules below narrow that further.
  if (!hasAllocatedIncome(j) && !if_self_employ_province(j) && j != province) return;
  switch (it.rule) {
    case R::T2203Own:
      if (j == province) readCents(j + "_" + field, "T2203", value);
      return;
    case R::T2203Share:
      if (hasAllocatedIncome(j)) readCents(j + "_" + field, "T2203", value);
      return;
    case R::T2203Line: {
      const Value v = roundRead(field, "T2203");
      if (v.absent()) return;
      double d = v.num();
      // Filing 1.00 instead of 0.00 gets the line past the zero test in createXMLField.
      if (d == 0 && sharedPositionFiles(field)) d = 1;
      value = format("%.2f", d);
      return;
    }
    case R::MJForm:
    case R::MJCredit:
      readCents(field, it.form, value);
      return;
    case R::MJOwnForm:
    case R::MJOwnCredit:
      if (j == province) readCents(field, it.form, value);
      return;
    case R::Resident:
      return;
  }
}

// The parsed sources of a table, kept by the table's address and version
// (versions are unique in the process, so a later table never matches).
const std::vector<RowSource>& parsedRows(const FilingLines& table) {
  struct Kept {
    std::uint64_t version = 0;
    std::vector<RowSource> rows;
  };
  static std::map<const FilingLines*, Kept> kept;
  // std::map keeps its nodes in place, so the reference returned stays good while other tables are
  // added; the rows behind it are replaced when this table's version or row count changes.
  Kept& k = kept[&table];
  if (k.version != table.linesVersion() || k.rows.size() != static_cast<std::size_t>(table.fieldCount)) {
    k.rows.clear();
    for (int i = 0; i < table.fieldCount; ++i) k.rows.push_back(parseSource(table.getNetfileFieldValueType(i)));
    k.version = table.linesVersion();
  }
  return k.rows;
}

}  // namespace

const std::array<MJRow, 12>& MJFields() {
  // The column matters: sharedPositionFiles compares rows by index, so a code moved to another
  // column would be matched with the wrong lines.
  static const std::array<MJRow, 12> table = {{
      {"AB", {"56200", "56270", "56340", "56410", "57790", "56480", "57860", "57940"}},
      {"BC", {"50000", "50000", "56350", "56420", "57800", "56490", "57870", "57950"}},
      {"MB", {"56860", "56870", "56880", "56890", "56900", "56910", "56920", "56930"}},
      {"NB", {"59310", "59320", "59330", "59340", "59350", "59360", "59370", "56940"}},
      {"NL", {"56150", "56220", "56290", "56360", "57740", "56430", "57810", "57890"}},
      {"NS", {"56170", "56240", "56310", "56380", "57760", "56450", "57830", "57910"}},
      {"NT", {"56760", "56780", "56800", "56820", "57960", "56840", "58000", "57980"}},
      {"NU", {"56770", "56790", "56810", "56830", "57970", "56850", "58010", "57990"}},
      {"ON", {"50000", "50000", "56320", "56390", "50000", "56460", "57840", "57920"}},
      {"PE", {"56160", "56230", "56300", "56370", "57750", "56440", "57820", "57900"}},
      {"SK", {"56190", "56260", "56330", "56400", "50000", "56470", "57850", "57930"}},
      {"YT", {"50000", "50000", "59430", "59440", "59450", "59460", "59470", "56950"}},
  }};
  return table;
}

RowSource parseSource(const std::string& s) {
  RowSource r;
  if (!s.empty() && s[0] == '$') {
    r.kind = RowSource::Kind::Method;
    r.name = trim(s.substr(1));
    return r;
  }
  // A lone "(" fails the size test, which keeps size() - 2 from wrapping, and falls through to the
  // plain text case.
  if (!s.empty() && s[0] == '(' && s.size() >= 2) {
    const std::vector<std::string> parts = splitTrimmed(s.substr(1, s.size() - 2));
    r.name = parts[0];
    // "(x, province, ON428, T2203-AB)" gives field x with two items to try; "(x, T1)" gives field
    // x of form T1.
    if (parts.size() >= 2 && parts[1] == "province") {
      r.kind = RowSource::Kind::Province;
      for (std::size_t i = 2; i < parts.size(); ++i) r.items.push_back(itemOf(parts[i]));
      return r;
    }
    r.kind = RowSource::Kind::Field;
    if (parts.size() >= 2) r.form = parts[1];
    return r;
  }
  r.name = s;
  return r;
}

std::string sourceValue(const FilingLines& table, const RowSource& s) {
  switch (s.kind) {
    case RowSource::Kind::Method: {
      const FilingAnswer a = table.accessor(s.name);
      if (a.kind == FilingAnswer::Kind::Text) return a.text;
      // A no becomes "0", which createXMLField drops, so such a row files only a yes.
      if (a.kind == FilingAnswer::Kind::YesNo) return a.yes ? "1" : "0";
      return {};
    }
    case RowSource::Kind::Field: {
      std::string v;
      readCents(s.name, s.form, v);
      return v;
    }
    case RowSource::Kind::Province: {
      const bool mj = getFieldValue("self_employ_province", "ID").text() == "MJ";
      std::string v;
      // Items run in list order, and a later one that reads a value replaces the earlier one.
      for (const RowSource::Item& it : s.items) applyItem(it, s.name, mj, v);
      return v;
    }
    case RowSource::Kind::Literal:
      return s.name;
  }
  return {};
}

std::string typedValue(const std::string& type, const std::string& value, bool& ok) {
  ok = true;
  if (type == "A") return value;
  // Type "$" rounds 12.75 to "13", "$/C" files 12.34 as "1234", and "M" pads 3 to "03".
  const double n = leadingNumber(value);
  if (type == "N" || type == "$") return format("%.0f", n);
  if (type == "$/C") return format("%.0f", n * 100);
  if (type == "M") return format("%02.0f", n);
  ok = false;
  return {};
}

void createXMLField(xmlNode* element, xmlNode* scope, const FilingLines& table, int row) {
  const std::vector<RowSource>& rows = parsedRows(table);
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return;
  const std::string value = sourceValue(table, rows[static_cast<std::size_t>(row)]);
  // The test is on the source text before typing, so type "A" also files nothing for "0".
  if (isZeroValue(value)) return;
  const std::string code = table.getNetfileFieldName(row);
  const std::string type = table.getNetfileFieldType(row);
  bool ok = true;
  const std::string filed = typedValue(type, value, ok);
  if (!ok) MsgBox(format("Wrong format %s found in field: %s", type.c_str(), code.c_str()));
  addChild(element->doc, scope, element, "comm", "FieldCode", code);
  addChild(element->doc, scope, element, "comm", "FieldValue", filed);
}

}  // namespace ledger::netfile
