#include "forms/common/RowRuns.h"

#include <charconv>
#include <cstring>

#include "engine/CalcReads.h"
#include "engine/FieldAccess.h"
#include "engine/FormBase.h"
#include "engine/SourceRows.h"

namespace ledger {

std::string rowName(const char* stem, int row, const char* suffix) {
  return std::string(stem) + std::to_string(row) + suffix;
}

RowNames::RowNames(const char* stem, const char* suffix) : text_(stem), stem_(text_.size()), suffix_(suffix) {
  text_.reserve(stem_ + 12 + std::strlen(suffix));
}

std::string_view RowNames::at(int row) {
  char digits[12];
  const auto made = std::to_chars(digits, digits + sizeof digits, row);
  text_.resize(stem_);
  text_.append(digits, made.ptr).append(suffix_);
  return text_;
}

void declareRuns(FormData& copy, std::span<const FieldRun> runs) {
  // Each row's name and wording are written into the same two texts, whose
  // room stays from one row to the next.
  std::string name, label;
  for (const FieldRun& run : runs) {
    const FieldSpec& s = run.spec;
    copy.pageNum = s.page;
    if (run.last < run.first) {
      copy.declare(std::span<const FieldSpec>(&s, 1));
      continue;
    }
    for (int row = run.first; row <= run.last; ++row) {
      char digits[12];
      const std::string_view number(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, row).ptr - digits));
      name.assign(s.name).append(number).append(run.suffix);
      copy.new_field(name, s.type, s.subType, s.dec, s.def, s.inChart, s.spouse);
      if (s.label)
        if (FieldData* f = copy.field(name)) {
          label.assign(s.label).append(" (row ").append(number).append(")");
          labelOf(f) = std::string_view(label);
        }
    }
  }
}

double rowSum(const char* stem, int first, int last, const char* suffix, const char* form) {
  return sourceRunSum(stem, first, last, suffix, form);
}

void addRowSources(FormBase& type, const std::string& dependant, const char* stem, int first,
                   int last, const char* suffix, const std::string& form) {
  RowNames source(stem, suffix);
  for (int row = first; row <= last; ++row) type.add_field_src(dependant, source.at(row), form);
}

}  // namespace ledger
