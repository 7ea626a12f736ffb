/*
 * Collects a statement's coded filing rows and sorts them by code, so that add_netfile_fields,
 * which a statement overrides, may append them in any order.
 */
#include "forms/common/FormDataSFD.h"

#include <algorithm>

#include "engine/Access.h"

namespace ledger {

void FormDataSFD::add_netfile_field(const std::string& code, const std::string& type,
                                    const std::string& source) {
  if (static_cast<int>(rows_.size()) >= kFilingRows) return;
  rows_.push_back({code, type, source, "", "", ""});
}

void FormDataSFD::QuickSort(int low, int high) {
  if (high == 0) high = netfileRowCount() - 1;
  if (low < 0 || high >= netfileRowCount() || low >= high) return;
  // The sort is stable, so rows of equal code keep the order they were added in.
  std::stable_sort(rows_.begin() + low, rows_.begin() + high + 1,
                   [](const FilingRow& a, const FilingRow& b) { return a.code < b.code; });
}

std::string FormDataSFD::SIN() const { return getFieldValue("SIN", "ID").text(); }

void FormDataSFD::initFilingTable() {
  add_netfile_fields();
  QuickSort(0, netfileRowCount() - 1);
}

}  // namespace ledger
