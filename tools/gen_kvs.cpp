// Writes the export descriptions "HelpFiles/<form>.kvs" of the forms whose
// copies can be exported, from the forms' own declarations: the entry fields
// of the form and of the child forms its copies own (`enteredField`).
// Usage: gen_kvs <HelpFiles folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/CoreStartup.h"
#include "app/core/FormExchange.h"
#include "engine/Start.h"
#include "engine/cascade/Entry.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "tools/GeneratedFile.h"

namespace fs = std::filesystem;
using namespace ledger;

namespace {

// A copy to read the declarations from.
FormData* declarations(FormBase* type) { return type ? type->copy(0) : nullptr; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <HelpFiles folder>\n", argv[0]);
    return 2;
  }
  const fs::path out = argv[1];
  std::error_code ec;
  fs::create_directories(out, ec);
  installLedgerCore();
  engine().catalogueText = formCatalogueText();
  startEngine();
  Taxpayer& ret = engine().taxpayer(0);
  // A copy that owns child copies says so by its marker fields, one per slot.
  const char* const markers[] = {"reconciliation", "cca", "motor"};
  const char* const childForms[] = {"T1139", "T1175", "MOTOR"};
  for (const std::string& form : exchange::exportForms()) {
    FormBase* type = ret.form(form);
    if (type && type->internalField) ret.addForm(form);
    FormData* copy = declarations(ret.form(form));
    if (!copy) {
      std::fprintf(stderr, "gen_kvs: no form %s\n", form.c_str());
      return 1;
    }
    // The child copies are made as the person makes them, by ticking their
    // markers, so they carry the calculations a child copy has: a line a
    // child works out is no entry field of its section.
    std::vector<const FormData*> children(3, nullptr);
    for (int slot = 0; slot < 3; ++slot) {
      FieldData* marker = copy->field(markers[slot]);
      if (!marker) continue;
      const FormData* child = enterValue(*marker, "X").accepted ? childForm(*copy, slot) : nullptr;
      if (!child || !child->parent || child->parent->formName != childForms[slot]) {
        std::fprintf(stderr, "gen_kvs: %s makes no %s copy\n", form.c_str(), childForms[slot]);
        return 1;
      }
      children[static_cast<std::size_t>(slot)] = child;
    }
    if (!writeIfChanged(out / (form + ".kvs"), exchange::describe(*copy, children))) {
      std::fprintf(stderr, "gen_kvs: cannot write %s.kvs\n", form.c_str());
      return 1;
    }
  }
  return 0;
}
