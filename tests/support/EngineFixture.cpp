#include "tests/support/EngineFixture.h"

#include "engine/FieldData.h"

namespace ledger::testing {

void freshEngine(ScriptedPlatform& platform, FormRegistry registry, std::optional<std::string> catalogue) {
  resetEngine();
  Engine& e = engine();
  e.ui = &platform;
  if (registry) e.registry = std::move(registry);
  if (catalogue) e.catalogueText = std::move(catalogue);
}

std::string EngineTest::disp(const std::string& field, const std::string& form, int copy, int ret) {
  FieldData* f = findField(field, form, std::to_string(copy), std::to_string(ret));
  return f ? f->dispValue : std::string();
}

double EngineTest::num(const std::string& field, const std::string& form, int copy, int ret) {
  FieldData* f = findField(field, form, std::to_string(copy), std::to_string(ret));
  return f ? f->numValue : 0;
}

void EngineTest::set(const std::string& form, const std::string& field, const std::string& value,
                     int copy, int ret) {
  setFieldValue(value, field, form, std::to_string(copy), std::to_string(ret));
}

}  // namespace ledger::testing
