#include "planner/core/ReturnAccess.h"

#include "engine/Access.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/NumberText.h"
#include "planner/core/ReturnsKept.h"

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
    const FieldData* f = findField(ref.field, ref.form, "0", std::to_string(ret));
    return f ? f->dispValue.str() : std::string();
  }
  std::string stored(const FieldRef& ref, int ret) override {
    const FieldData* f = findField(ref.field, ref.form, "0", std::to_string(ret));
    return f ? f->value.str() : std::string();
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
  return std::string(out, writeFixed(amount, 6, out));
}

}  // namespace ledger::planner
