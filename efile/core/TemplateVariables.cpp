#include "efile/core/TemplateVariables.h"

#include "efile/core/FormX12.h"

namespace ledger::netfile {

namespace {
TemplateVariables*& installed() {
  static TemplateVariables* current = nullptr;
  return current;
}
}  // namespace

TemplateVariables& templateVariables() {
  static TemplateVariables none;
  return installed() ? *installed() : none;
}

void setTemplateVariables(TemplateVariables* variables) { installed() = variables; }


TemplateVariables& formX12Variables() {
  // Copy 0 of "X12" of the current return, by the names the templates give.
  struct FromForm : TemplateVariables {
    std::optional<std::string> text(const std::string& name) const override { return templateText(name); }
    std::optional<bool> condition(const std::string& name) const override { return templateCondition(name); }
  };
  static FromForm variables;
  return variables;
}

}  // namespace ledger::netfile
