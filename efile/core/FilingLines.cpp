#include "efile/core/FilingLines.h"

#include <algorithm>

namespace ledger {

// The table holds the lines up to the last one filled; the lines after it
// read as empty, as the rest of a full table would.
FilingLines::FilingLines() = default;

bool FilingLines::add_netfile_field(const std::string& code, const std::string& type,
                                    const std::string& source) {
  if (fieldCount < 0 || fieldCount >= kMaxLines) return false;
  if (lines_.size() <= static_cast<std::size_t>(fieldCount)) lines_.resize(static_cast<std::size_t>(fieldCount) + 1);
  lines_[static_cast<std::size_t>(fieldCount)] = {code, type, source, "", "", ""};
  ++fieldCount;
  return true;
}

void FilingLines::QuickSort(int first, int last) {
  if (last == 0) last = kMaxLines - 1;
  first = std::max(first, 0);
  last = std::min(last, kMaxLines - 1);
  if (first >= last) return;
  // Empty lines sort first: a range past the lines filled sorts them too.
  if (lines_.size() <= static_cast<std::size_t>(last)) lines_.resize(static_cast<std::size_t>(last) + 1);
  std::stable_sort(lines_.begin() + first, lines_.begin() + last + 1,
                   [](const Line& a, const Line& b) { return a[0] < b[0]; });
}

std::string FilingLines::cell(int line, int column) const {
  if (line < 0 || static_cast<std::size_t>(line) >= lines_.size()) return {};
  return lines_[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
}

}  // namespace ledger
