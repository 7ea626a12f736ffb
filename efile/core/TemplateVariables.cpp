#include "efile/core/TemplateVariables.h"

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

bool templateVariablesInstalled() { return installed() != nullptr; }

}  // namespace ledger::netfile
