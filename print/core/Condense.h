#pragma once
// The condensed T1 pages of the return printed for mailing: the lines of
// the T1 listed with the agency's line numbers and amounts, every line with
// nothing to report left out, written as page files numbered from 3 from a
// layout template ("CONDENSE") and two page templates ("T1-C.htm",
// "T1-C1.htm"). The amounts come through the filing-code tables "Condense",
// "Field" and "Sfield".

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ledger {

// One row of a filing-code table: the agency's field number, its type code
// ("$", "$/C", "N", "M", "A", ...) and where its value comes from.
struct FilingCodeRow {
  std::string number;
  std::string type;
  std::string source;
};

// A filing-code table as the condensed pages read it.
class FilingCodeTable {
 public:
  virtual ~FilingCodeTable() = default;
  virtual const std::vector<FilingCodeRow>& rows() const = 0;
  // The value of a method named by a "$" source; nullopt when the table's
  // copy has no such method.
  virtual std::optional<std::string> callValue(const std::string& method) const { return {}; }
  // Calls the row's own method ("line" and the number) for the flags it
  // sets; false when there is none.
  virtual bool callLine(const std::string& method) const { return false; }
};

// Flags the tables' value methods set for a grid line.
struct CondenseFlags {
  bool condenseField = false;    // print an empty amount box even when zero
  bool condenseFieldP = false;   // an amount of exactly 1 prints without decimals
  bool condenseNoField = false;  // leave the line out
};
CondenseFlags& condenseFlags();

// The coded filing lines of copy 0 of a form of the current return ("Field",
// "Sfield", "Condense") as a table; empty while the form has none.
std::shared_ptr<const FilingCodeTable> returnTable(const std::string& form);

// The three tables in the order they are searched: by default the return's
// own "Condense", "Field" and "Sfield"; a table set to nullptr is empty.
struct CondenseTables {
  std::shared_ptr<const FilingCodeTable> condense = returnTable("Condense");
  std::shared_ptr<const FilingCodeTable> field = returnTable("Field");
  std::shared_ptr<const FilingCodeTable> sfield = returnTable("Sfield");
};
CondenseTables& condenseTables();

// The row index of `number` in the table, or -1.
int getField(const std::string& number, const FilingCodeTable& table);

// Writes the condensed pages of the current return into `outDir` ("T1-C-3.htm",
// "T1-C-4.htm", ...) and sets the WorkBook's pageCount and currCondense.
void generate_condense(const std::string& formsDir, const std::string& helpDir,
                       const std::string& outDir);

// "#,##0.00" (or `decimals` places): grouping comma, decimal point, halves
// away from zero.
std::string groupedNumber(double value, int decimals);

}  // namespace ledger
