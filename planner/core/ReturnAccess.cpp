/*
 * Carries a planner's reads and writes to the engine's fields, addressing copy 0 of a form except
 * when summing, and hands keeping and putting back to one ReturnsKept held by the object. keep()
 * and putBack() therefore have to go through the same object. The free functions work on the
 * engine directly, for the steps that follow a planner's changes.
 */
#include "planner/core/ReturnAccess.h"

#include "engine/cascade/Access.h"
#include "engine/field/NumberText.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "planner/core/ReturnsKept.h"
#include "review/core/ReviewClock.h"

namespace ledger::planner {

namespace {

class EngineReturns : public ReturnAccess {
 public:
  double number(const FieldRef& ref, int ret) override {
    return getFieldValue(ref.field, ref.form, "0", std::to_string(ret)).num();
  }
  double sum(const FieldRef& ref, int ret) override {
    return getFieldSumValue(ref.field, ref.form, std::to_string(ret));
  }
  std::string shown(const FieldRef& ref, int ret) override {
    // A field that is not found gives an empty text, the same answer as one that shows nothing.
    const FieldData* f = findField(ref.field, ref.form, "0", std::to_string(ret));
    return f ? dispValueOf(f).str() : std::string();
  }
  std::string stored(const FieldRef& ref, int ret) override {
    const FieldData* f = findField(ref.field, ref.form, "0", std::to_string(ret));
    return f ? valueOf(f).str() : std::string();
  }
  void write(const FieldRef& ref, int ret, const std::string& text) override {
    setFieldValue(text, ref.field, ref.form, "0", std::to_string(ret));
  }
  void keep() override { kept_.keep(); }
  void putBack() override { kept_.putBack(); }
  int current() override { return engine().currTaxpayer; }

 private:
  ReturnsKept kept_;
};

}  // namespace

std::unique_ptr<ReturnAccess> engineReturns() { return std::make_unique<EngineReturns>(); }

std::string fixedText(double amount) {
  char out[kFixedTextRoom];
  // Six decimals, so 1234.5 becomes 1234.500000.
  return std::string(out, writeFixed(amount, 6, out));
}

void showReturns() {
  if (editorHooks().restoreValue) editorHooks().restoreValue();
  refreshChart();
}

void stampAmended(int ret) {
  const std::string r = std::to_string(ret);
  // A return whose returnNetfiled is empty keeps its returnAmended as it is.
  if (!getFieldValue("returnNetfiled", "ID", "0", r).text().empty())
    setFieldValue(review::today().text(), "returnAmended", "ID", "0", r);
}

void putInUse(const char* form) {
  Engine& e = engine();
  for (int r = 0; r < e.taxpayerNumber && r < static_cast<int>(e.taxpayers.size()); ++r) {
    Taxpayer& t = *e.taxpayers[static_cast<std::size_t>(r)];
    const int row = t.formList ? t.formList->indexOf(form) : -1;
    // A negative row, as when the return has no form list, is passed over. So are type D and forms
    // already used, so no form in use is added again.
    if (row >= 0 && t.formList->getFormType(row) != "D" && !t.formList->getFormUsed(row)) t.addForm(form);
  }
}

}  // namespace ledger::planner
