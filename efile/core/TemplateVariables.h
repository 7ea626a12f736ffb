#pragma once
// The named values and conditions the filing templates ask of the template
// variables form "X12" of the current return: "$" + name in an element's
// text, "C:" + name in its `required`. The program installs the form's
// answers at start (`formX12Variables`); tests may install their own.
#include <optional>
#include <string>

namespace ledger::netfile {

struct TemplateVariables {
  virtual ~TemplateVariables() = default;
  // A text variable; nullopt for a name the form does not have.
  virtual std::optional<std::string> text(const std::string& name) const { return std::nullopt; }
  // A condition; nullopt for a name the form does not have.
  virtual std::optional<bool> condition(const std::string& name) const { return std::nullopt; }
};

// The variables the filing reads (never null).
TemplateVariables& templateVariables();
// Installs the form's answers (nullptr: none).
void setTemplateVariables(TemplateVariables* variables);
// The answers of form "X12" of the current return.
TemplateVariables& formX12Variables();

}  // namespace ledger::netfile
