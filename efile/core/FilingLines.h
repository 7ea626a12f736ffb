#pragma once
// The coded filing lines of a statement form: each copy carries its own
// table of lines (agency field code, type, value source, mandatory flag,
// message, location) and two commodity tables (code, type, value source),
// which the statement filing and barcode writers read by line index. A
// value source "$<name>" names one of the copy's accessors, answered by
// `accessor` from the copy's closed table of names.
//
// `FormDataSFD` is the copy class of the statement forms; a slip that is
// filed as a statement (T5013) carries the same tables next to the slip
// frame, and the writers reach both through `FilingLines`.
#include <array>
#include <string>
#include <vector>

#include "engine/FormData.h"

namespace ledger {

// What a named accessor answers: text, yes/no, or nothing for a name the
// copy's table does not hold.
struct FilingAnswer {
  enum class Kind { None, Text, YesNo };
  Kind kind = Kind::None;
  std::string text;
  bool yes = false;

  static FilingAnswer ofText(std::string t) { return {Kind::Text, std::move(t), false}; }
  static FilingAnswer ofYesNo(bool y) { return {Kind::YesNo, {}, y}; }
};

class FilingLines {
 public:
  static constexpr int kMaxLines = 600;
  static constexpr int kMaxCommodities = 100;

  FilingLines();
  virtual ~FilingLines() = default;

  // Puts one line at index `fieldCount` (mandatory flag, message and
  // location empty); false when the table is full.
  bool add_netfile_field(const std::string& code, const std::string& type,
                         const std::string& source);
  // Sorts lines `first` to `last` (inclusive) by code as text, moving whole
  // lines; a `last` of 0 sorts the whole table.
  void QuickSort(int first, int last);

  // "" for an index outside the table.
  std::string getNetfileFieldName(int line) const { return cell(line, 0); }
  std::string getNetfileFieldType(int line) const { return cell(line, 1); }
  std::string getNetfileFieldValueType(int line) const { return cell(line, 2); }

  // The copy's accessor of this name; `Kind::None` for a name it lacks.
  virtual FilingAnswer accessor(const std::string& name) const { return {}; }

  // Lines in use, filled from index 0 (a copy class that is also a
  // FormData names it FilingLines::fieldCount, apart from the field count).
  int fieldCount = 0;
  int salesCount = 0;
  int purchaseCount = 0;

 private:
  using Line = std::array<std::string, 6>;
  using Commodity = std::array<std::string, 3>;
  std::string cell(int line, int column) const;

  std::vector<Line> lines_;
  std::vector<Commodity> sales_;
  std::vector<Commodity> purchases_;
};

class FormDataSFD : public FormData, public FilingLines {};

}  // namespace ledger
