#pragma once
// The registry of every form type of a return, in the fixed order in which
// both returns register them, with what the form catalogue ("form.lst") says
// of each: its type code, whether it takes several copies and its title.
//
// Each row makes its form type with FORM(<type class>); the form's source
// file defines that factory with LEDGER_FORM_FACTORY(<type class>). The
// filing layer's form types are rows without a maker: it installs theirs
// with installFormMaker.

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ledger {

class FormBase;
class Taxpayer;

using FormFactory = std::unique_ptr<FormBase> (*)();

struct FormRegistration {
  const char* name;
  bool deferred;         // its internal fields wait for its first use
  const char* typeCode;  // catalogue type: "D", "N", "P", "C"; "" for forms never listed
  bool multiCopy;        // catalogue multi-copy flag "Y"
  const char* number;    // the agency's form number, "" when none
  const char* title;     // catalogue title, words separated by blanks
  FormFactory make;      // makes the form type; nullptr for a type a higher layer installs
};

// Every form type in registration order (245 rows).
std::span<const FormRegistration> formRegistry();

// Installs the maker of a registry row that names none (the filing layer's
// form types), before the first return is made.
void installFormMaker(std::string_view name, FormFactory make);

// The maker of `row`: its own, or the one installed for its name; nullptr
// when neither is there.
FormFactory makerOf(const FormRegistration& row);

// Registers every form type of a return in the fixed order.
void registerAllForms(Taxpayer& taxpayer);

// The text of "form.lst": one line per listed form, "name type multi title"
// with the title's blanks written "_", each line ending in CR LF.
std::string formCatalogueText();

}  // namespace ledger

// Defines the factory that the registry row FORM(cls) calls; use it inside
// namespace ledger in the form's source file.
#define LEDGER_FORM_FACTORY(cls) \
  std::unique_ptr<::ledger::FormBase> make##cls() { return std::make_unique<cls>(); }
