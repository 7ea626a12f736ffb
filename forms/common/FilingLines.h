#pragma once
// The coded filing lines of a form: each copy carries its own table of up
// to 600 lines (agency field code, type, value source, mandatory flag,
// message, location) and two commodity tables of up to 100 entries (code,
// type, value source), which the filing, barcode and condensed-return
// writers read by index. A value source "$<name>" names one of the copy's
// accessors (forms/common/NamedAccessors.h), which every table also answers.
//
// `FormDataSFD` is the copy class of the mapping forms and the statement
// forms, with the reads their accessors make of the return; a slip that is
// filed as a statement (T5013) carries the same tables next to the slip
// frame, and the writers reach both through `FilingLines`.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/FormData.h"
#include "forms/common/NamedAccessors.h"

namespace ledger {

class FilingLines : public NamedAccessors {
 public:
  static constexpr int kMaxLines = 600;
  static constexpr int kMaxCommodities = 100;

  FilingLines();
  virtual ~FilingLines() = default;

  // What a form declares: its lines (from row 0, `fieldCount` set to 0
  // first) and, for the farm statements, its commodity entries.
  virtual void add_netfile_fields() {}
  virtual void add_commodity_sale_fields() {}
  virtual void add_commodity_purchase_fields() {}
  // Declares the copy's lines and sorts them by code, then its commodity
  // entries (in declaration order). A table of one line or none is left as
  // declared: sorting rows 0 to 0 would sort the whole table.
  void declareFilingLines();
  // The same for a copy class that declares the same lines for every copy
  // (its add_… methods read nothing of the copy): the first copy of the
  // class declares them, and every later copy of the process shares that
  // table, read as its own until it changes a line (then it takes a copy).
  void declareClassFilingLines();

  // Puts one line at index `fieldCount`; false (nothing written) when the
  // table is full. The texts are taken, not copied: most are made for the call.
  bool add_netfile_field(std::string code, std::string type, std::string source, std::string mandatory = {},
                         std::string message = {}, std::string location = {});
  // One commodity entry at the end of its table; false when it is full.
  bool add_commodity_sale_field(const std::string& code, const std::string& type,
                                const std::string& source);
  bool add_commodity_purchase_field(const std::string& code, const std::string& type,
                                    const std::string& source);

  // Sorts lines `first` to `last` (inclusive) by code compared as text,
  // moving whole lines, lines of equal codes kept in their order; a `last`
  // of 0 sorts the whole table, its empty lines first.
  void QuickSort(int first, int last);

  // "" for an index outside the table.
  std::string getNetfileFieldName(int line) const { return cell(line, 0); }
  std::string getNetfileFieldType(int line) const { return cell(line, 1); }
  std::string getNetfileFieldValueType(int line) const { return cell(line, 2); }
  std::string getNetfileFieldMandatory(int line) const { return cell(line, 3); }
  std::string getNetfileFieldMsg(int line) const { return cell(line, 4); }
  std::string getNetfileFieldLocation(int line) const { return cell(line, 5); }
  std::string getCommoditySaleFieldName(int i) const { return entry(sales(), i, 0); }
  std::string getCommoditySaleFieldType(int i) const { return entry(sales(), i, 1); }
  std::string getCommoditySaleFieldValueType(int i) const { return entry(sales(), i, 2); }
  std::string getCommodityPurchaseFieldName(int i) const { return entry(purchases(), i, 0); }
  std::string getCommodityPurchaseFieldType(int i) const { return entry(purchases(), i, 1); }
  std::string getCommodityPurchaseFieldValueType(int i) const { return entry(purchases(), i, 2); }

  // Overwrite one cell of a line; false (nothing written) for an index
  // outside the table.
  bool setNetfileFieldName(int line, const std::string& text) { return setCell(line, 0, text); }
  bool setNetfileFieldValueType(int line, const std::string& text) { return setCell(line, 2, text); }
  bool setNetfileFieldMsg(int line, const std::string& text) { return setCell(line, 4, text); }
  bool setNetfileFieldLocatione(int line, const std::string& text) { return setCell(line, 5, text); }

  // Changes with every change of a line, so that a reader may keep what it
  // made of the lines until then; two tables share a version only while
  // they share their lines (the copies of a class, declareClassFilingLines).
  std::uint64_t linesVersion() const { return version_; }

  // Lines in use, filled from index 0 (a copy class that is also a
  // FormData names it FilingLines::fieldCount, apart from the field count).
  int fieldCount = 0;
  int commoditySaleCount = 0;
  int commodityPurchaseCount = 0;

 private:
  using Line = std::array<std::string, 6>;
  using Commodity = std::array<std::string, 3>;
  std::string cell(int line, int column) const;
  bool setCell(int line, int column, const std::string& text);
  static std::string entry(const std::vector<Commodity>& table, int i, int column);
  static bool addEntry(std::vector<Commodity>& table, int& count, Commodity entry);
  // The lines a class's copies share, kept for the process.
  struct Shared;
  const std::vector<Line>& lines() const;
  const std::vector<Commodity>& sales() const;
  const std::vector<Commodity>& purchases() const;
  // Before a change: a copy reading shared lines takes them as its own.
  void own();

  const Shared* shared_ = nullptr;
  std::vector<Line> lines_;
  std::vector<Commodity> sales_;
  std::vector<Commodity> purchases_;
  std::uint64_t version_ = 0;
};

// The copy class of the forms whose copies supply coded filing lines, with
// the reads their accessors make of the return. A copy or return index is
// given as text, as the engine's access functions take it; none is copy 0
// of the current return.
class FormDataSFD : public FormData, public FilingLines {
 public:
  using OptText = std::optional<std::string>;

  // The field's rounded value (money to its decimals, numbers as they are,
  // other texts by their leading number). 0 for a form or copy the return
  // lacks and, silently, for a form still waiting for its first use; a field
  // the form lacks shows "Can't find field <field> on form <form>" and reads 0.
  static double getRoundValue(const std::string& field, const std::string& form,
                              OptText copy = std::nullopt, OptText ret = std::nullopt);
  // The field's value as text; "" wherever getRoundValue reads 0, silently.
  static std::string getStringValue(const std::string& field, const std::string& form,
                                    OptText copy = std::nullopt, OptText ret = std::nullopt);
  // The total of the field's rounded values over every copy of the form in
  // the return that owns this copy (whichever return is current); an empty
  // form name is this copy's own form type.
  double roundSumValue(const std::string& field, const std::string& form = {}) const;
  // The largest value of the field over those copies, never below 0.
  double roundMaxValue(const std::string& field, const std::string& form = {}) const;
  // Where the code stands in industry code list `list` of the form pages
  // ("NAICS/inducode<list>.js"); 0 for an empty code, a list that cannot be
  // read or a code it does not hold.
  static int getCode(int list, const std::string& code);

 private:
  const FormBase* ownedForm(const std::string& form) const;
};

}  // namespace ledger
