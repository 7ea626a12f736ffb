#pragma once
// The copy base of the statements that file coded lines of their own (the
// employment statements T777 and TL2): a coded filing table of up to 600
// rows (agency code, type, value source, mandatory flag, message, location)
// and two commodity tables, which the statement writers read in table order.
//
// A value source "(field)" is that field of the same copy, "(field,FORM)" a
// field of copy 0 of another form, "$name" a method called on the copy; any
// other text is the value itself. Type "$" is a whole-dollar amount.

#include <array>
#include <string>
#include <vector>

#include "engine/FormData.h"

namespace ledger {

class FormDataSFD : public FormData {
 public:
  static constexpr int kFilingRows = 600;
  static constexpr int kCommodityRows = 100;

  struct FilingRow {
    std::string code, type, source, mandatory, message, location;
  };
  struct CommodityRow {
    std::string code, type, source;
  };

  // The statement's coded rows; the base fills none.
  virtual void add_netfile_fields() {}
  // Appends one row (mandatory flag, message and location empty); a row past
  // the table's size is dropped.
  void add_netfile_field(const std::string& code, const std::string& type, const std::string& source);
  // Sorts rows low..high by agency code as text; high 0 sorts the whole table.
  void QuickSort(int low, int high);
  // The taxpayer's SIN from form ID, which the statement templates ask for.
  std::string SIN() const;

  const std::vector<FilingRow>& filingRows() const { return rows_; }
  // The number of rows filled (FormData::fieldCount counts the fields).
  int netfileRowCount() const { return static_cast<int>(rows_.size()); }
  const std::vector<CommodityRow>& commodityRows(int table) const { return commodities_[table]; }

 protected:
  // A new copy's table: its rows, sorted by code. Called by the statement's
  // add_fields once its fields exist.
  void initFilingTable();
  void clearFilingRows() { rows_.clear(); }

 private:
  std::vector<FilingRow> rows_;
  std::array<std::vector<CommodityRow>, 2> commodities_;
};

}  // namespace ledger
