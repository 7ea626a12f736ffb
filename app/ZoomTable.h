#pragma once
// The per-form zoom of the form pages, read once from "zoom.lst": lines of
// "<form> <screen steps> <print steps>" ending in CR LF, an empty line ends
// the table, at most 300 rows. A missing file gives an empty table.

#include <string>
#include <vector>

namespace ledger {

struct ZoomRow {
  std::string form;
  int screen = 0;
  int print = 0;  // kept; nothing applies it
};

class ZoomTable {
 public:
  static constexpr int kCapacity = 300;

  void readText(const std::string& text);
  bool readFile(const std::string& path);

  // The row of a form (the part of the name before its first blank), or -1.
  int zoomIndex(const std::string& formName) const;
  int count() const { return static_cast<int>(rows_.size()); }
  ZoomRow& row(int index) { return rows_.at(static_cast<std::size_t>(index)); }
  const ZoomRow& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<ZoomRow> rows_;
};

}  // namespace ledger
