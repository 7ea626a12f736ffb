#pragma once
// The return-line writer of the filing document: one row of a coded table
// ("Field", "Sfield") becomes a "comm:FieldCode" and "comm:FieldValue" pair,
// its value source resolved against the return, with the rules of a return
// whose self-employment income is allocated to several jurisdictions.
#include <array>
#include <string>
#include <vector>

#include <libxml/tree.h>

namespace ledger {
class FilingLines;
}

namespace ledger::netfile {

// A row's value source, cut once when its table is first written.
struct RowSource {
  enum class Kind { Method, Field, Province, Literal };
  // How an item of a province list is read.
  enum class Rule {
    Resident,     // a form of the province of residence
    T2203Own,     // "T2203R" + J: J's own line, J the residence
    T2203Share,   // "T2203-" + J: J's line while J has allocated income
    T2203Line,    // "T2203" + J: the line itself, or 1 (see below)
    MJForm,       // J + "428MJ"
    MJCredit,     // J + "479MJ": read from J + "479"
    MJOwnForm,    // J + "428MJR": from J + "428MJ", J the residence
    MJOwnCredit,  // J + "479MJR": from J + "479", J the residence
  };
  struct Item {
    std::string name;  // as written
    Rule rule = Rule::Resident;
    std::string jurisdiction;
    std::string form;  // the form read (rules other than the T2203 ones)
  };
  Kind kind = Kind::Literal;
  std::string name;  // the method, or the field
  std::string form;  // Field: the form read
  std::vector<Item> items;
};
RowSource parseSource(const std::string& source);

// The value of a source against the current return ("" for nothing).
std::string sourceValue(const FilingLines& table, const RowSource& source);
// The text "FieldValue" holds for a value of a row type; `ok` false for a
// type outside "A", "N", "$", "$/C" and "M".
std::string typedValue(const std::string& type, const std::string& value, bool& ok);

// Fills `element` from row `row` of `table` (copy 0 of "Field" or
// "Sfield"); leaves it empty when the value files nothing. `scope` is where
// the target's prefixes are declared.
void createXMLField(xmlNode* element, xmlNode* scope, const FilingLines& table, int row);

// The twelve jurisdictions with their T2203 lines by position ("50000" where
// the jurisdiction has none).
struct MJRow {
  const char* code;
  std::array<const char*, 8> lines;
};
const std::array<MJRow, 12>& MJFields();

}  // namespace ledger::netfile
