#pragma once
// Numbered rows of a form's chart: fields named stem + row number (+ an
// optional suffix such as "_1" for a second column), rows counted from 1.
// A run declares the rows of one column in one table line; sums and source
// declarations over a run go through the same names, so a row added to a
// run reaches every reader at once.

#include <span>
#include <string>
#include <string_view>

#include "engine/model/FormData.h"

namespace ledger {

class FormBase;

struct FieldRun {
  FieldSpec spec;            // spec.name is the stem; the label gets " (row N)"
  int first = 0;             // rows first..last; last < first: the field alone
  int last = -1;
  const char* suffix = "";   // written after the row number
};

// A field of one row: stem + row + suffix ("chart01_amount3_1").
std::string rowName(const char* stem, int row, const char* suffix = "");

// The names of a run's rows made one after the other in one text, for
// declarations that name a run row by row without a text of each row's
// own: what `at` gives stands until the next call.
class RowNames {
 public:
  explicit RowNames(const char* stem, const char* suffix = "");
  std::string_view at(int row);

 private:
  std::string text_;
  std::size_t stem_;
  const char* suffix_;
};

// Declares every run in order (pages and labels as in declare()).
void declareRuns(FormData& copy, std::span<const FieldRun> runs);

// The sum of rows first..last of a run of declared sources of the field
// being calculated (of copy 0 of `form` when given).
double rowSum(const char* stem, int first, int last, const char* suffix = "", const char* form = "");

// Declares rows first..last of a run as sources of `dependant`.
void addRowSources(FormBase& type, const std::string& dependant, const char* stem, int first,
                   int last, const char* suffix = "", const std::string& form = {});

}  // namespace ledger
