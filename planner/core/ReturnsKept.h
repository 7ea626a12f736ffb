#pragma once
// Both returns kept aside whole and put back exactly: every field of every
// copy (its texts and numbers), each copy's re-file records, the review
// marks and the file's saved state. A planner tries amounts through the
// ordinary recalculation and must then leave no trace: a line that was
// empty stays empty, an entry a falling ceiling lowered on the way comes
// back, and nothing is marked changed for re-filing.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/field/FieldHeld.h"

namespace ledger {
class FieldData;
class FormData;
}

namespace ledger::planner {

class ReturnsKept {
 public:
  // Keeps the returns as they stand now.
  void keep();
  // Puts back what differs from what was kept; true when something did.
  bool putBack();
  bool empty() const { return fields_.empty(); }

 private:
  struct KeptField {
    FieldData* field;
    FieldHeld held;
  };
  struct KeptCopy {
    FormData* copy;
    std::string fields4ReFile, spouseFields4ReFile;
  };
  struct KeptMarks {
    bool returnReviewed, reviewDone, barcodeReviewDone;
  };
  std::vector<KeptField> fields_;
  std::vector<KeptCopy> copies_;
  std::vector<KeptMarks> marks_;
  bool saved_ = true;
};

}  // namespace ledger::planner
