#include "engine/cascade/Entry.h"

#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

namespace {

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The checks and reactions read the current return (the spouse's is "the
// other one"): during the entry it is the return that owns the field.
class OwnReturn {
 public:
  explicit OwnReturn(const FieldData& field) : saved_(engine().currTaxpayer) {
    if (Taxpayer* t = field.parent ? field.parent->taxpayer() : nullptr) engine().currTaxpayer = t->index;
  }
  ~OwnReturn() { engine().currTaxpayer = saved_; }
  OwnReturn(const OwnReturn&) = delete;
  OwnReturn& operator=(const OwnReturn&) = delete;

 private:
  int saved_;
};

EntryResult enter(FieldData& field, const std::string& entered) {
  Engine& e = engine();
  OwnReturn own(field);
  EntryResult r;
  const std::string text = trimmed(entered);
  // The checks read what will be stored: " 12.50" is the amount 12.50.
  e.validValue = text.empty() ? entered : text;
  if (text.empty()) {
    r.before = field.dispValue();
    field.setFieldValue(field.noAutoClear ? entered : text);
    r.cleared = true;
  } else {
    if (!field.validate()) return r;
    r.before = field.dispValue();
    field.setFieldValue(text);
  }
  r.accepted = true;
  r.changed = field.dispValue() != r.before;
  if (r.changed && field.parent) field.parent->Form_Change(field);
  return r;
}

}  // namespace

const char* const kCalculatedFieldRefusal =
    "This line is calculated from other lines of the return and can't be entered. Enter the amounts it is "
    "worked out from.";

bool calculatedField(const FieldData& field) {
  return !field.calculationLocal.srcField.empty() && !(field.spouse_field && engine().taxpayerNumber == 1);
}

bool enteredField(const FieldData& field) { return field.pageNum > 0 && !calculatedField(field); }

EntryResult enterValue(FieldData& field, const std::string& entered) {
  if (calculatedField(field)) {
    OwnReturn own(field);
    // Its page shows what it holds: the same text back is no entry at all.
    if (entered == field.dispValue()) {
      EntryResult nothing;
      nothing.accepted = true;
      nothing.before = entered;
      return nothing;
    }
    setMsgBox(kCalculatedFieldRefusal);
    return {};
  }
  return enter(field, entered);
}

EntryResult enterImportedValue(FieldData& field, const std::string& entered) { return enter(field, entered); }

}  // namespace ledger
