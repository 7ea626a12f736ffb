#include "forms/common/RowRuns.h"

#include <charconv>
#include <cstring>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/SourceRows.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"

namespace ledger {

std::string rowName(const char* stem, int row, const char* suffix) {
  // Made in one text of its final size: a long name takes one allocation.
  char digits[12];
  const auto made = std::to_chars(digits, digits + sizeof digits, row);
  const std::size_t stemSize = std::strlen(stem), suffixSize = std::strlen(suffix);
  std::string name;
  name.reserve(stemSize + static_cast<std::size_t>(made.ptr - digits) + suffixSize);
  name.append(stem, stemSize).append(digits, made.ptr).append(suffix, suffixSize);
  return name;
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

namespace {

// A row's wording, "<label> (row <number>)", written into `room` when it
// fits, else into `text`.
std::string_view rowLabel(const char* label, std::string_view number, char* room, std::size_t roomSize,
                          std::string& text) {
  constexpr std::string_view kRow = " (row ";
  const std::size_t labelSize = std::strlen(label);
  const std::size_t size = labelSize + kRow.size() + number.size() + 1;
  if (size > roomSize) {
    text.assign(label, labelSize).append(kRow).append(number).append(")");
    return text;
  }
  char* at = room;
  std::memcpy(at, label, labelSize);
  at += labelSize;
  std::memcpy(at, kRow.data(), kRow.size());
  at += kRow.size();
  std::memcpy(at, number.data(), number.size());
  at += number.size();
  *at = ')';
  return {room, size};
}

}  // namespace

void declareRuns(FormData& copy, std::span<const FieldRun> runs) {
  // Each row's name is written into the same text, whose room stays from
  // one row to the next; its wording is written on the stack (a wording too
  // long for it takes a text of its own).
  std::string name;
  constexpr std::size_t kLabelRoom = 256;
  char labelRoom[kLabelRoom];
  std::string longLabel;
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
          labelOf(f) = rowLabel(s.label, number, labelRoom, kLabelRoom, longLabel);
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
