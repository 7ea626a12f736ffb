#include "efile/core/FilingLines.h"

#include <algorithm>

namespace ledger {

FilingLines::FilingLines()
    : lines_(kMaxLines), sales_(kMaxCommodities), purchases_(kMaxCommodities) {}

bool FilingLines::add_netfile_field(const std::string& code, const std::string& type,
                                    const std::string& source) {
  if (fieldCount < 0 || fieldCount >= kMaxLines) return false;
  lines_[static_cast<std::size_t>(fieldCount)] = {code, type, source, "", "", ""};
  ++fieldCount;
  return true;
}

void FilingLines::QuickSort(int first, int last) {
  if (last == 0) last = kMaxLines - 1;
  first = std::max(first, 0);
  last = std::min(last, kMaxLines - 1);
  if (first >= last) return;
  std::stable_sort(lines_.begin() + first, lines_.begin() + last + 1,
                   [](const Line& a, const Line& b) { return a[0] < b[0]; });
}

std::string FilingLines::cell(int line, int column) const {
  if (line < 0 || line >= kMaxLines) return {};
  return lines_[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
}

}  // namespace ledger
